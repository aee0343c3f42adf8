/*
 * Writes game descriptions into the asset layer, lets GameModel read them through Data, and checks
 * the registry that results. It covers groups and the collision matrix, atlases, attributes,
 * autotile formats, scene headers and a missing game file. GameModel and Data keep their state in
 * statics, so a test puts its files first, then calls GameModel::get(), and the fixture resets
 * everything around it.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/AutotileFormat.h"
#include "com/corvex/models/scene/Corners.h"
#include "platform/display/Point.h"
#include "runtime/List.h"

namespace game_model_test {
namespace {

using namespace game_data_fixture;
using com::corvex::models::Atlas;
using com::corvex::models::CollisionGroupDef;
using com::corvex::models::GameModel;
using com::corvex::models::GroupDef;
using com::corvex::models::Scene;
using com::corvex::models::scene::AutotileFormat;

// The value must hold a list, since it is dereferenced unchecked. Order and duplicates are kept,
// and the collision tests depend on both.
std::vector<std::int32_t> ints(const runtime::Dynamic& list) {
    std::vector<std::int32_t> out;
    for (const auto& v : *list.list()) out.push_back(v.toInt());
    return out;
}

// The inherited reset also empties the replaced assets, so no test sees another's game files or a
// model cached from them.
class GameModelTest : public GameDataTest {};

// A game that defines nothing still has five groups, and the one with ID -2 comes first.
TEST_F(GameModelTest, BuiltInGroupsAndAnEmptyMatrix) {
    putGame(R"({"$type": "TdxGame"})");
    auto model = GameModel::get();
    std::vector<std::pair<int, std::string>> groups;
    for (const auto& g : *model->groups) groups.emplace_back(g.objectAs<GroupDef>()->ID, g.objectAs<GroupDef>()->name);
    EXPECT_EQ(groups, (std::vector<std::pair<int, std::string>>{
                          {-2, "Regions"}, {0, "Players"}, {1, "Terrain"}, {2, "Doodads"}, {3, "Actors"}}));
    // The matrix is indexed by group ID from 0, so the highest ID, 3, makes it 4 by 4. Regions, at
    // -2, has no row or column.
    ASSERT_EQ(GameModel::collisionMap->size(), 4u);
    for (const auto& row : *GameModel::collisionMap) {
        ASSERT_EQ(row.list()->size(), 4u);
        for (const auto& v : *row.list()) EXPECT_FALSE(v.toBool());
    }
    EXPECT_TRUE(model->groupsCollidesWith->empty());
    // A second call gives the same cached object until resetStatics() clears it.
    EXPECT_EQ(GameModel::get(), model);
    EXPECT_EQ(Data::get()->gameTdx, nullptr);  // read once, then dropped
    GameModel::resetStatics();
    EXPECT_EQ(GameModel::collisionMap, nullptr);
}

TEST_F(GameModelTest, SimplePhysicsPairsEveryGroupWithRegions) {
    // The flag must be set before the first GameModel::get(), because the pairs are made while the
    // model is built.
    Engine::NO_PHYSICS = true;
    putGame(R"({"$type": "TdxGame"})");
    auto model = GameModel::get();
    std::vector<std::pair<int, int>> pairs;
    for (const auto& p : *model->collisionGroups)
        pairs.emplace_back(p.objectAs<CollisionGroupDef>()->group1, p.objectAs<CollisionGroupDef>()->group2);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{-2, -2}, {0, -2}, {1, -2}, {2, -2}, {3, -2}}));
    // Each pair is entered from both sides. The pair (-2, -2) therefore adds -2 twice, and the
    // other four pairs add 0 to 3 once each.
    EXPECT_EQ(ints((*model->groupsCollidesWith)[-2]), (std::vector<int>{-2, -2, 0, 1, 2, 3}));
    for (int g = 0; g <= 3; ++g) EXPECT_EQ(ints((*model->groupsCollidesWith)[g]), (std::vector<int>{-2}));
    // Each of these pairs involves the negative ID, which has no cell in the matrix, so the matrix
    // stays false although groupsCollidesWith is filled.
    for (const auto& row : *GameModel::collisionMap)
        for (const auto& v : *row.list()) EXPECT_FALSE(v.toBool());
}

TEST_F(GameModelTest, PairsFillTheMatrixBothWaysAndOutsideIDsReadAsNoCollision) {
    putGame(R"({"$type": "TdxGame",
        "groups": [{"$type": "TdxCollisionGroup", "id": 7, "name": "Bats"},
                   {"$type": "TdxCollisionGroup", "id": 4, "name": "Bees"}],
        "cgroups": [{"$type": "TdxCollisionPair", "group1": 4, "group2": 4},
                    {"$type": "TdxCollisionPair", "group1": 0, "group2": 7},
                    {"$type": "TdxCollisionPair", "group1": 0, "group2": 7},
                    {"$type": "TdxCollisionPair", "group1": 2, "group2": 99}]})");
    auto model = GameModel::get();
    // The highest defined group is 7, which gives 8 rows. The 99 that appears in a pair alone does
    // not enlarge the matrix.
    ASSERT_EQ(GameModel::collisionMap->size(), 8u);
    // A group paired with itself is listed twice, once for each side. The repeated pair 0 and 7
    // below is not merged either, so 7 also appears twice.
    EXPECT_EQ(ints((*model->groupsCollidesWith)[4]), (std::vector<int>{4, 4}));
    EXPECT_EQ(ints((*model->groupsCollidesWith)[0]), (std::vector<int>{7, 7}));
    // The lists are keyed by whatever ID a pair names, so 99 gets an entry without being a defined
    // group.
    EXPECT_EQ(ints((*model->groupsCollidesWith)[99]), (std::vector<int>{2}));
    EXPECT_TRUE(GameModel::groupsCollide(4, 4));
    EXPECT_TRUE(GameModel::groupsCollide(0, 7));
    EXPECT_TRUE(GameModel::groupsCollide(7, 0));
    EXPECT_FALSE(GameModel::groupsCollide(2, 99));  // past the matrix
    // Negative and oversized IDs on either side must answer false instead of indexing outside the
    // matrix.
    EXPECT_FALSE(GameModel::groupsCollide(-1, 0));
    EXPECT_FALSE(GameModel::groupsCollide(0, -5));
    EXPECT_FALSE(GameModel::groupsCollide(1000000, 3));
}

TEST_F(GameModelTest, AtlasesAttributesAndAutotileFormats) {
    // The table has one flag for each of the 256 masks: mask 3 gets 9, mask 255 gets 1 and the
    // rest get 0. Each flag is the index of a corner set, and just sets 0 and 1 exist below.
    std::string flags = "[";
    for (int m = 0; m < 256; ++m) flags += std::string(m ? "," : "") + (m == 255 ? "1" : m == 3 ? "9" : "0");
    flags += "]";
    putGame(R"({"$type": "TdxGame",
        "atlases": [{"$type": "TdxAtlas", "id": 1, "name": "all", "allScenes": true, "members": [5, 6]},
                    {"$type": "TdxAtlas", "id": 2, "name": "some", "members": [7]}],
        "gameAttributes": [{"$type": "TdxMapElement", "key": "hp", "value": 10},
                           {"$type": "TdxMapElement", "key": "bag", "value":
                               {"$list": "TdxMapElement", "items": [{"$type": "TdxMapElement", "key": "x", "value": 1}]}}],
        "autotileFormats": [{"$type": "TdxAutotileFormat", "id": 3, "name": "blob", "across": 4, "down": 6,
            "corners": [{"$type": "TdxCorners", "topLeft": {"x": 0, "y": 0}, "topRight": {"x": 1, "y": 0},
                         "bottomLeft": {"x": 0, "y": 1}, "bottomRight": {"x": 1, "y": 1}},
                        {"$type": "TdxCorners", "topLeft": {"x": 2, "y": 0}, "topRight": {"x": 3, "y": 0},
                         "bottomLeft": {"x": 2, "y": 1}, "bottomRight": {"x": 3, "y": 1}}],
            "flags": )" + flags + "}]}");
    auto model = GameModel::get();
    auto all = (*model->atlases)[1].objectAs<Atlas>();
    auto some = (*model->atlases)[2].objectAs<Atlas>();
    // An atlas starts active when allScenes is set. The second one leaves it out and starts
    // inactive.
    EXPECT_TRUE(all->active);
    EXPECT_FALSE(some->active);
    EXPECT_EQ(ints(runtime::Dynamic(all->members)), (std::vector<int>{5, 6}));
    EXPECT_EQ((*model->gameAttributes)["hp"].toInt(), 10);
    // A value that is itself a list of map elements becomes a nested map, read by key like the
    // outer one.
    EXPECT_EQ((*(*model->gameAttributes)["bag"].textMap())["x"].toInt(), 1);

    auto format = (*model->autotileFormats)[3].objectAs<AutotileFormat>();
    ASSERT_TRUE(format);
    EXPECT_EQ(format->tilesAcross, 4);
    // Corner set 0, a null one (flag 9 names none), then corner set 1.
    EXPECT_EQ(format->autotileArrayLength, 3);
    // Variants are numbered in the order their flags first appear: flag 0 at mask 0 is variant 0,
    // flag 9 at mask 3 is variant 1, and flag 1 at mask 255 is variant 2.
    EXPECT_EQ((*format->animIndex)[3].toInt(), 1);
    EXPECT_EQ(format->defaultAnimationIndex, 2);
    auto variant2 = (*format->animCorners)[2].objectAs<com::corvex::models::scene::Corners>();
    ASSERT_TRUE(variant2);
    EXPECT_EQ(variant2->tl->x, 2);
    EXPECT_EQ(variant2->toString(), "TL: (x=2, y=0), TR: (x=3, y=0), BL: (x=2, y=1), BR: (x=3, y=1)");
}

TEST_F(GameModelTest, SceneHeadersAreReadOnce) {
    putGame(R"({"$type": "TdxGame"})", R"([{"$type": "TdxSceneHeader", "id": 4, "name": "Cave"},
                                          {"$type": "TdxSceneHeader", "id": 0, "name": "Title"}])");
    auto model = GameModel::get();
    // Building the model leaves the scenes unread, so loadScenes() has to run before the map is
    // used.
    EXPECT_EQ(model->scenes, nullptr);
    model->loadScenes();
    ASSERT_EQ(model->scenes->size(), 2u);
    // Scenes are keyed by their ID and not by their place in the file, so the first header is
    // found under 4.
    auto cave = (*model->scenes)[4].objectAs<Scene>();
    EXPECT_EQ(cave->getID(), 4);
    EXPECT_EQ(cave->name, "Cave");
    // A header brings the ID and name, while the layers stay null. The parsed header list is
    // released once it has been turned into scenes.
    EXPECT_EQ(cave->layers, nullptr);
    EXPECT_EQ(Data::get()->sceneListTdx, nullptr);
}

TEST_F(GameModelTest, AMissingGameFileStopsTheRegistry) {
    try {
        // No putGame() call comes first, so the registry has no replaced game file to read.
        Data::get();
        // FAIL() records the failure and returns from the test, so the catch below does not
        // swallow it.
        FAIL() << "a registry without its game file";
    } catch (const runtime::Failure& f) {
        EXPECT_EQ(std::string(f.what()), "Data - Could not load game. Check your logs for a possible cause.");
    }
    // The failed load must not leave a half-built instance behind for the next Data::get() to
    // return.
    EXPECT_EQ(Data::instance, nullptr);
}

}  // namespace
}  // namespace game_model_test
