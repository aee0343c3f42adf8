/*
 * Turns the game file's root record into lookup tables: shapes, atlases and autotile formats by
 * ID, groups and collision pairs as lists, and attributes by name. The first get() builds the
 * single instance, whose constructor runs the read methods and then derives the collision matrix
 * and the per-group lists from the pairs. Scenes come from a second file and are filled in by a
 * separate call to loadScenes(). Each source is dropped from Data once read, so it can be read
 * only once. The matrix is static and is reset together with the instance.
 */
#include "com/corvex/models/GameModel.h"

#include <algorithm>
#include <vector>

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/io/AttributeValues.h"
#include "com/corvex/io/ReaderSupport.h"
#include "com/corvex/io/ShapeReader.h"
#include "com/corvex/io/tdx/game/TdxAtlas.h"
#include "com/corvex/io/tdx/game/TdxCollisionGroup.h"
#include "com/corvex/io/tdx/game/TdxCollisionPair.h"
#include "com/corvex/io/tdx/game/TdxCollisionShape.h"
#include "com/corvex/io/tdx/game/autotile/TdxAutotileFormat.h"
#include "com/corvex/io/tdx/game/autotile/TdxCorners.h"
#include "com/corvex/io/tdx/scene/TdxSceneHeader.h"
#include "com/corvex/io/tdx/shape/TdxPoint.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/AutotileFormat.h"
#include "com/corvex/models/scene/Corners.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2Vec2.h"
#include "platform/display/Point.h"
#include "runtime/Failure.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxTypedLists.h"
#include "com/corvex/io/tdx/game/TdxGame.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models {

GroupDef::GroupDef(std::int32_t ID, const std::string& name) : ID(ID), name(name) {}

// The order of the two groups carries no meaning, because GameModel enters each pair in both
// directions.
CollisionGroupDef::CollisionGroupDef(std::int32_t group1, std::int32_t group2) : group1(group1), group2(group2) {}

// An atlas meant for all scenes starts active; any other starts inactive.
Atlas::Atlas(std::int32_t ID, const std::string& name, bool allScenes, const runtime::ListPtr& members)
    : ID(ID), name(name), allScenes(allScenes), active(allScenes), members(members) {}

namespace {

using io::tdx::game::TdxGame;

}  // namespace

// The order matters in the second half: the groups must be complete before the matrix is sized,
// and the pairs complete before it is filled.
GameModel::GameModel() {
    auto data = Data::get();
    // The pointer is cleared at the end of a successful construction, so building a second model
    // from the same Data ends here.
    if (!data->gameTdx) throw runtime::Failure("The game file has been read already.");
    auto game = data->gameTdx->getRootRecord<TdxGame>();
    shapes = readShapes(game);
    atlases = readAtlases(game);
    autotileFormats = readAutotileFormats(game);
    groups = readGroups(game);
    // The built-in groups are not taken from the file. They are added before the matrix is sized
    // so that their IDs count towards its size too.
    groups->push_back(std::make_shared<GroupDef>(REGION_ID, "Regions"));
    groups->push_back(std::make_shared<GroupDef>(PLAYER_ID, "Players"));
    groups->push_back(std::make_shared<GroupDef>(TERRAIN_ID, "Terrain"));
    groups->push_back(std::make_shared<GroupDef>(DOODAD_ID, "Doodads"));
    groups->push_back(std::make_shared<GroupDef>(ACTOR_ID, "Actors"));
    groupsCollidesWith = std::make_shared<runtime::IntMap>();
    collisionGroups = readCollisionGroups(game);

    collisionMap = std::make_shared<runtime::List>();
    // The matrix is indexed by group ID, not by position in `groups`, so its size follows the
    // highest ID. IDs 0, 2 and 5 give m = 5 and a 6 by 6 matrix in which rows 1, 3 and 4 stay
    // unused.
    std::int32_t m = 0;
    for (const auto& g : *groups)
        if (auto def = g.objectAs<GroupDef>()) m = std::max(m, def->ID);
    // Each row needs a list of its own; rows sharing one list would all change with a single
    // write.
    for (std::int32_t r = 0; r <= m; ++r)
        collisionMap->push_back(std::make_shared<runtime::List>(static_cast<std::size_t>(m) + 1, runtime::Dynamic(false)));

    // Without physics every group, the regions themselves included, is paired with the regions.
    // This has to happen before the loop below, which carries the pairs into the matrix and the
    // lists.
    if (Engine::NO_PHYSICS)
        for (const auto& g : *groups)
            if (auto def = g.objectAs<GroupDef>())
                collisionGroups->push_back(std::make_shared<CollisionGroupDef>(def->ID, REGION_ID));

    // Enters each pair both ways: (1, 4) sets cells [1][4] and [4][1], adds 4 to the list of group
    // 1 and 1 to the list of group 4. A repeated pair leaves the matrix as it is but lengthens the
    // lists again.
    for (const auto& pair : *collisionGroups) {
        auto def = pair.objectAs<CollisionGroupDef>();
        if (!def) continue;
        const std::int32_t g1 = def->group1, g2 = def->group2;
        // Both lists must exist before the push_back calls below reach into them.
        if (groupsCollidesWith->find(g1) == groupsCollidesWith->end())
            (*groupsCollidesWith)[g1] = std::make_shared<runtime::List>();
        if (groupsCollidesWith->find(g2) == groupsCollidesWith->end())
            (*groupsCollidesWith)[g2] = std::make_shared<runtime::List>();
        // A pair from the file may name an ID outside the matrix. It then gets no cell, so
        // groupsCollide() answers false for it, but it still appears in groupsCollidesWith.
        if (g1 >= 0 && g1 <= m && g2 >= 0 && g2 <= m) {
            (*(*collisionMap)[static_cast<std::size_t>(g1)].list())[static_cast<std::size_t>(g2)] = true;
            (*(*collisionMap)[static_cast<std::size_t>(g2)].list())[static_cast<std::size_t>(g1)] = true;
        }
        (*groupsCollidesWith)[g1].list()->push_back(g2);
        (*groupsCollidesWith)[g2].list()->push_back(g1);
    }
    gameAttributes = readGameAttributes(game);
    // Comes last, when all read methods are done with the record, and marks the game file as read.
    data->gameTdx = nullptr;
}

// `instance` is set only after the constructor has returned. A failed read therefore leaves it
// null and the next call tries again. Code run by the constructor must not call get() or
// findAtlas(), which would start building another model.
std::shared_ptr<GameModel> GameModel::get() {
    if (!instance) {
        Data::get();  // a failure of the other files is traced with its own file
        instance = io::detail::whileReading(Data::GAME_FILE, [] { return std::make_shared<GameModel>(); });
    }
    return instance;
}

// The collision map is static and would otherwise outlive its model; until the next model is
// built, groupsCollide() answers false.
void GameModel::resetStatics() {
    instance = nullptr;
    collisionMap = nullptr;
}

// Builds the model if there is none yet. A Failure while doing so gives null, just like an unknown
// ID, so callers cannot tell the two apart; other exceptions pass through.
std::shared_ptr<Atlas> GameModel::findAtlas(std::int32_t atlasID) {
    std::shared_ptr<GameModel> model = instance;
    if (!model) {
        try {
            model = get();
        } catch (const runtime::Failure&) {
            return nullptr;
        }
    }
    if (!model->atlases) return nullptr;
    auto it = model->atlases->find(atlasID);
    return it == model->atlases->end() ? nullptr : it->second.objectAs<Atlas>();
}

// Unlike findAtlas() this never builds the model: before one exists the answer is false. IDs
// outside the matrix are also false; with a highest ID of 5, groupsCollide(2, 6) fails the row
// size check because a row ends at index 5.
bool GameModel::groupsCollide(std::int32_t a, std::int32_t b) {
    if (!collisionMap || a < 0 || b < 0) return false;
    if (static_cast<std::size_t>(a) >= collisionMap->size()) return false;
    auto row = (*collisionMap)[static_cast<std::size_t>(a)].list();
    if (!row || static_cast<std::size_t>(b) >= row->size()) return false;
    return (*row)[static_cast<std::size_t>(b)].toBool();
}

// Builds one polygon per shape, keyed by ID; if an ID occurs twice, the later shape replaces the
// earlier one.
runtime::IntMapPtr GameModel::readShapes(const std::shared_ptr<TdxGame>& game) {
    auto result = std::make_shared<runtime::IntMap>();
    const auto& list = game->getShapes();
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& shape = list->next<io::tdx::game::TdxCollisionShape>();
        const std::int32_t id = shape.getId();
        auto points = io::ShapeReader::readPoints(shape.getPoints());
        auto vertices = std::make_shared<runtime::List>();
        // Both axes use the same factor, so the shape keeps its proportions: a point (10, 20)
        // becomes the vertex (31, 62).
        for (const auto& p : points) vertices->push_back(std::make_shared<physics::B2Vec2>(p->x * 3.1, p->y * 3.1));
        io::ShapeReader::EnsureCorrectVertexDirection(vertices);
        // The array is filled only after the direction call above, so the polygon receives the
        // vertices as that call leaves them.
        std::vector<physics::B2Vec2Ptr> array;
        for (const auto& v : *vertices) array.push_back(v.objectAs<physics::B2Vec2>());
        auto polygon = std::make_shared<physics::B2PolygonShape>();
        polygon->setAsArray(array, static_cast<std::int32_t>(array.size()));
        (*result)[id] = polygon;
    }
    return result;
}

// Reads each atlas with the IDs of its members. The members are stored as plain integers and are
// not resolved to resources here.
runtime::IntMapPtr GameModel::readAtlases(const std::shared_ptr<TdxGame>& game) {
    auto result = std::make_shared<runtime::IntMap>();
    const auto& list = game->getAtlases();
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& atlas = list->next<io::tdx::game::TdxAtlas>();
        const std::int32_t id = atlas.getId();
        const std::string atlasName = atlas.getName();
        const bool allScenes = atlas.getAllScenes();
        auto members = std::make_shared<runtime::List>();
        const auto& ids = atlas.getMembers();
        const std::int32_t m = ids->length();
        // readInt() moves through the list, so it is called exactly once per member.
        for (std::int32_t k = 0; k < m; ++k) members->push_back(ids->readInt());
        (*result)[id] = std::make_shared<Atlas>(id, atlasName, allScenes, members);
    }
    return result;
}

// A format holds a table of corner sets and a list of flags that index into it. Only the resolved
// flags are passed to the AutotileFormat; the table itself is local to this method.
runtime::IntMapPtr GameModel::readAutotileFormats(const std::shared_ptr<TdxGame>& game) {
    using io::tdx::game::autotile::TdxAutotileFormat;
    using io::tdx::game::autotile::TdxCorners;
    auto result = std::make_shared<runtime::IntMap>();
    const auto& list = game->getAutotileFormats();
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& format = list->next<TdxAutotileFormat>();
        const std::string formatName = format.getName();
        const std::int32_t id = format.getId();
        const std::int32_t across = format.getAcross();
        const std::int32_t down = format.getDown();
        // The table must be complete before the flags are read, since they refer to it by
        // position.
        std::vector<std::shared_ptr<scene::Corners>> corners;
        const auto& cornerList = format.getCorners();
        const std::int32_t c = cornerList->length();
        for (std::int32_t k = 0; k < c; ++k) {
            auto& set = cornerList->next<TdxCorners>();
            auto point = [](const std::shared_ptr<io::tdx::shape::TdxPoint>& p) {
                return std::make_shared<platform::Point>(p->getX(), p->getY());
            };
            auto tl = point(set.getTopLeft());
            auto tr = point(set.getTopRight());
            auto bl = point(set.getBottomLeft());
            auto br = point(set.getBottomRight());
            corners.push_back(std::make_shared<scene::Corners>(tl, tr, bl, br));
        }
        std::vector<std::shared_ptr<scene::Corners>> flags;
        const auto& flagList = format.getFlags();
        const std::int32_t f = flagList->length();
        for (std::int32_t k = 0; k < f; ++k) {
            const std::int32_t index = flagList->readInt();
            // Flags with the same index share one Corners object. With three corner sets, the
            // flags 0, 2, 2, 7 give set 0, set 2, set 2 and null. The null keeps later flags in
            // their places, so users of the format must expect null entries.
            flags.push_back(index >= 0 && static_cast<std::size_t>(index) < corners.size()
                                ? corners[static_cast<std::size_t>(index)]
                                : nullptr);
        }
        (*result)[id] = std::make_shared<scene::AutotileFormat>(formatName, id, across, down, flags);
    }
    return result;
}

// Returns only the groups in the file, in file order; the constructor appends the built-in ones.
runtime::ListPtr GameModel::readGroups(const std::shared_ptr<TdxGame>& game) {
    auto result = std::make_shared<runtime::List>();
    const auto& list = game->getGroups();
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& group = list->next<io::tdx::game::TdxCollisionGroup>();
        result->push_back(std::make_shared<GroupDef>(group.getId(), group.getName()));
    }
    return result;
}

// Returns the pairs as written in the file, one entry each; mirroring them is left to the
// constructor.
runtime::ListPtr GameModel::readCollisionGroups(const std::shared_ptr<TdxGame>& game) {
    auto result = std::make_shared<runtime::List>();
    const auto& list = game->getCgroups();
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& pair = list->next<io::tdx::game::TdxCollisionPair>();
        result->push_back(std::make_shared<CollisionGroupDef>(pair.getGroup1(), pair.getGroup2()));
    }
    return result;
}

// An absent map becomes an empty one, so gameAttributes is not null after construction.
runtime::TextMapPtr GameModel::readGameAttributes(const std::shared_ptr<TdxGame>& game) {
    auto map = io::AttributeValues::readMap(game->getGameAttributes());
    return map ? map : std::make_shared<runtime::TextMap>();
}

// Must be called separately, as the constructor leaves `scenes` untouched. The map is replaced
// before the check, so a call that throws leaves it empty or partly filled.
void GameModel::loadScenes() {
    scenes = std::make_shared<runtime::IntMap>();
    auto data = Data::get();
    if (!data->sceneListTdx) throw runtime::Failure("The scene list has been read already.");
    io::detail::whileReading(Data::SCENES_FILE, [&] {
        auto list = data->sceneListTdx->getRootRecordList();
        // A missing record list counts as no scenes and gives an empty map instead of an error.
        const std::int32_t n = list ? list->length() : 0;
        for (std::int32_t i = 0; i < n; ++i) {
            // Only the ID and the name from the header go into the Scene at this point.
            auto& header = list->next<io::tdx::scene::TdxSceneHeader>();
            const std::int32_t id = header.getId();
            (*scenes)[id] = std::make_shared<Scene>(id, header.getName());
        }
    });
    // Reached only if every header was read; after a failure the list stays in Data.
    data->sceneListTdx = nullptr;
}

// The tables below name members by their C++ identifiers, so renaming a field or method means
// changing its entry too. GameModel has no constructor entry, while the three small record types
// do.
RUNTIME_CLASS_TABLE(GroupDef, "com.corvex.models.GroupDef")
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(name)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string)
RUNTIME_CLASS_TABLE_END(GroupDef)

RUNTIME_CLASS_TABLE(CollisionGroupDef, "com.corvex.models.CollisionGroupDef")
    RUNTIME_FIELD(group1)
    RUNTIME_FIELD(group2)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(CollisionGroupDef)

RUNTIME_CLASS_TABLE(Atlas, "com.corvex.models.Atlas")
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(allScenes)
    RUNTIME_FIELD(active)
    RUNTIME_FIELD(members)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, bool, runtime::ListPtr)
RUNTIME_CLASS_TABLE_END(Atlas)

RUNTIME_CLASS_TABLE(GameModel, "com.corvex.models.GameModel")
    RUNTIME_FIELD(groups)
    RUNTIME_FIELD(groupsCollidesWith)
    RUNTIME_FIELD(collisionGroups)
    RUNTIME_FIELD(gameAttributes)
    RUNTIME_FIELD(shapes)
    RUNTIME_FIELD(atlases)
    RUNTIME_FIELD(scenes)
    RUNTIME_FIELD(autotileFormats)
    RUNTIME_METHOD(loadScenes)
    RUNTIME_METHOD(readShapes)
    RUNTIME_METHOD(readGroups)
    RUNTIME_METHOD(readAtlases)
    RUNTIME_METHOD(readAutotileFormats)
    RUNTIME_METHOD(readCollisionGroups)
    RUNTIME_STATIC_METHOD(get)
    RUNTIME_STATIC_FIELD(instance)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_FIELD(collisionMap)
    RUNTIME_STATIC_METHOD(readGameAttributes)
    RUNTIME_STATIC_METHOD(groupsCollide)
    RUNTIME_STATIC_METHOD(findAtlas)
RUNTIME_CLASS_TABLE_END(GameModel)

// With the other models: the next game reads its own model and collision map.
RUNTIME_STATICS_RESET(GameModel, 200)

}  // namespace com::corvex::models
