/*
 * Loads scene 5 from files that the tests write themselves and compares the resulting models with
 * the records. Settings, actors, layers, joints and regions come from a JSON .tdx file, and the
 * cells of the tile layers from a binary .scn file made with ScnWriter. The fixture registers the
 * game, the scene header and the resources first, because the scene's records refer to resources
 * by id. A test then puts its files in place and calls load, in that order. The remaining tests
 * cover simple physics, damaged files, which must leave the loaded scene untouched, and the
 * cutting of polygons into convex pieces.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameDataFixture.h"
#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/background/ColorBackground.h"
#include "com/corvex/models/background/GradientBackground.h"
#include "com/corvex/models/collision/Grid.h"
#include "com/corvex/models/scene/ActorInstance.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/RegionDef.h"
#include "com/corvex/models/scene/TerrainDef.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/Tileset.h"
#include "com/corvex/models/scene/layers/BackgroundLayer.h"
#include "com/corvex/physics/B2Joint.h"
#include "com/corvex/physics/B2Shape.h"
#include "platform/display/Rectangle.h"

namespace scene_loading_test {
namespace {

using namespace game_data_fixture;
using namespace com::corvex::models;
using Run = ScnWriter::Run;

// Atlas 3 is marked for all scenes and atlas 2 is not, a difference that the atlas check after
// loading relies on.
const char* GAME = R"({"$type": "TdxGame", "atlases": [
    {"$type": "TdxAtlas", "id": 2, "name": "level"},
    {"$type": "TdxAtlas", "id": 3, "name": "everywhere", "allScenes": true}]})";

// The resources differ where the tests look: tile 0 has collision 1 and the others -1, tile 2
// alone has two durations and so counts as animated, and the tileset describes no tile 9. The
// actor type belongs to group 3, while a placement in the scene claims group 5. Background 41 is a
// resource that is not an actor type.
const char* RESOURCES = R"([
  {"$type": "TdxTileset", "id": 10, "name": "Ground", "atlasID": 2, "across": 4, "down": 2,
   "tileWidth": 16, "tileHeight": 16,
   "tiles": [{"$type": "TdxTile", "id": 0, "collision": 1, "durations": [100], "autotile": -1},
             {"$type": "TdxTile", "id": 1, "collision": -1, "durations": [100], "autotile": -1},
             {"$type": "TdxTile", "id": 2, "collision": -1, "durations": [100, 100], "autotile": -1}]},
  {"$type": "TdxActorType", "id": 30, "name": "Hero", "atlasID": 2, "groupID": 3, "eventSnippetID": -1},
  {"$type": "TdxBackground", "id": 41, "name": "Hill", "atlasID": 2}
])";

// A scene of 4 by 3 cells of 16 pixels, with every kind of record.
std::string sceneFile(int depth = 2, int tileWidth = 16) {
    // The depth is the number of blocks to read from the .scn file, so tests that pass 0 need no
    // such file. Several records are odd on purpose: a scale of 0, actor 2 placed twice, actors 3
    // and 4 pointing at an absent resource and at a background, a region among the joints, and
    // atlas 2 listed twice.
    return R"({"root": {"$type": "TdxScene", "id": 5, "width": 64, "height": 48, "tileWidth": )" +
           std::to_string(tileWidth) + R"(, "tileHeight": 16,
      "depth": )" + std::to_string(depth) + R"(, "gravityY": 9.5, "eventSnippetID": 0,
      "atlasMembers": [2, 3, 2],
      "actorInstances": [
        {"$type": "TdxActorInstance", "aid": 1, "id": 30, "x": 10, "y": 20, "scaleX": 0, "scaleY": 2.5,
         "angle": 45.7, "groupID": 5, "z": 1},
        {"$type": "TdxActorInstance", "aid": 2, "id": 30, "scaleX": -1, "scaleY": 1, "angle": -45.7,
         "customized": true, "snippets": [{"$type": "TdxSnippet", "id": 4, "enabled": true}]},
        {"$type": "TdxActorInstance", "aid": 2, "id": 30, "x": 99, "scaleX": 1, "scaleY": 1},
        {"$type": "TdxActorInstance", "aid": 3, "id": 999},
        {"$type": "TdxActorInstance", "aid": 4, "id": 41}],
      "snippets": [{"$type": "TdxSnippet", "id": 0, "enabled": true,
                    "properties": [{"$type": "TdxAttribute", "id": 1, "type": "text", "value": "x"}]}],
      "layers": {"$list": "dynamic", "items": [
        {"$type": "TdxColorBackground", "color": 255},
        {"$type": "TdxGradientBackground", "color1": 1, "color2": 2},
        {"$type": "TdxInteractiveLayer", "id": 1, "name": "Ground", "order": 2, "opacity": 50,
         "blendmode": "multiply", "scrollFactorX": 1, "scrollFactorY": 1},
        {"$type": "TdxInteractiveLayer", "id": 2, "name": "Empty", "order": 1, "opacity": 100,
         "blendmode": "normal", "scrollFactorX": 1, "scrollFactorY": 1},
        {"$type": "TdxImageBackground", "id": 3, "name": "Back", "order": 0, "opacity": 100,
         "resourceID": 41, "customScroll": true, "scrollFactorX": 0.5}]},
      "joints": {"$list": "dynamic", "items": [
        {"$type": "TdxStickJoint", "id": 1, "actor1": 1, "actor2": 2, "damping": 0.25, "frequency": 3},
        {"$type": "TdxRegion", "id": 9},
        {"$type": "TdxSlidingJoint", "id": 2, "collide": true, "x": 0, "y": 1, "lower": -2, "upper": 4}]},
      "regions": [{"$type": "TdxRegion", "id": 7, "name": "Pit", "x": 100, "y": 50,
                   "shape": {"$type": "TdxCircle", "radius": 25}}],
      "terrainRegions": [{"$type": "TdxTerrainRegion", "id": 8, "name": "Lava", "x": 100, "y": 50, "color": 7,
                          "groupID": 1, "shape": {"$type": "TdxCircle", "radius": 5}}]
    }})";
}

// Prepares scene 5 from its header but does not load its contents, since the tests first write
// different files or switch physics off.
class SceneLoadingTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        putGame(GAME, R"([{"$type": "TdxSceneHeader", "id": 5, "name": "Cave"}])", RESOURCES);
        GameModel::get()->loadScenes();
        scene = (*GameModel::get()->scenes)[5].objectAs<Scene>();
        ASSERT_TRUE(scene);
    }
    std::shared_ptr<Scene> scene;
    // Fetches the tile object from tileset 10, so that cells can be compared by identity. The
    // index equals the tile id here because the tileset lists ids 0 to 2 in order.
    std::shared_ptr<scene::Tile> tile(int index) {
        auto tileset = Data::get()->resources->get(10).objectAs<scene::Tileset>();
        return (*tileset->tiles)[static_cast<std::size_t>(index)].objectAs<scene::Tile>();
    }
    // Returns the failure message, or an empty string when the load succeeds. An unexpected
    // success therefore shows up as a message that lacks the wanted text.
    std::string loadFailure() {
        try {
            scene->load();
        } catch (const runtime::Failure& f) {
            return f.what();
        }
        return "";
    }
};

TEST_F(SceneLoadingTest, EveryRecordKindReachesItsModel) {
    // A depth of 0 keeps this test to the JSON records, with no tile blocks involved.
    putData("assets/data/scene-5.tdx", sceneFile(0));
    scene->load();
    EXPECT_EQ(scene->sceneWidth, 64);
    EXPECT_DOUBLE_EQ(scene->gravityY, 9.5);

    // Placements: scale fixed, angle truncated, group of the type, duplicates replaced, others dropped.
    ASSERT_EQ(scene->actors->size(), 2u);
    // Of the five placements, actors 1 and 2 remain. Actor 3 names resource 999, which does not
    // exist, and actor 4 names a background.
    auto first = (*scene->actors)[1].objectAs<scene::ActorInstance>();
    // The record holds 0 and 2.5, yet both scales read 1.
    EXPECT_DOUBLE_EQ(first->scaleX, 1.0);
    EXPECT_DOUBLE_EQ(first->scaleY, 1.0);
    EXPECT_EQ(first->angle, 45);
    // The 5 in the record loses to the group of actor type 30.
    EXPECT_EQ(first->groupID, 3);
    EXPECT_EQ(first->layerID, 1);
    auto second = (*scene->actors)[2].objectAs<scene::ActorInstance>();
    // The later record replaces the earlier one as a whole: x is 99, and the snippets of the
    // customized first record are gone.
    EXPECT_EQ(second->x, 99);
    EXPECT_EQ(second->behaviorValues, nullptr);

    // The scene's snippet and its event sheet 0 (which replaces it).
    ASSERT_EQ(scene->behaviorValues->size(), 1u);
    // The scene's own snippet 0 carried a property, so the empty values show that the event sheet
    // took over key "0".
    auto sheet = (*scene->behaviorValues)["0"].objectAs<com::corvex::behavior::BehaviorInstance>();
    EXPECT_TRUE(sheet->values->empty());

    // Layers: the last colour record is the background; interactive layers get empty tile layers.
    EXPECT_TRUE(std::dynamic_pointer_cast<background::GradientBackground>(scene->colorBackground));
    // Layers are keyed by their ids 1, 2 and 3; the colour and gradient records are not counted
    // among them.
    ASSERT_EQ(scene->layers->size(), 3u);
    auto ground = (*scene->layers)[1].objectAs<scene::Layer>();
    ASSERT_TRUE(ground && ground->tiles);
    // The file states opacity in percent, so 50 becomes 0.5.
    EXPECT_DOUBLE_EQ(ground->opacity, 0.5);
    // The grid size comes from the scene in pixels: 64 / 16 gives 4 columns and 48 / 16 gives 3
    // rows.
    EXPECT_EQ(ground->tiles->numCols, 4);
    EXPECT_EQ(ground->tiles->numRows, 3);
    // The tile layer exists even without a block, but its collision grid does not, so code that
    // uses the grid has to allow for null.
    EXPECT_EQ(ground->tiles->grid, nullptr);
    // The tile layer refers to its scene weakly and does not keep it alive.
    EXPECT_EQ(ground->tiles->scene.lock(), scene);
    auto back = (*scene->layers)[3].objectAs<scene::layers::BackgroundLayer>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->resourceID, 41);
    EXPECT_TRUE(back->customScroll);

    // Physics definitions.
    ASSERT_EQ(scene->joints->size(), 2u);
    // The region record between the two joints is skipped, which leaves a stick joint as a
    // distance joint and a sliding joint as a line joint.
    auto stick = (*scene->joints)[1].objectAs<com::corvex::physics::B2DistanceJointDef>();
    ASSERT_TRUE(stick);
    EXPECT_DOUBLE_EQ(stick->dampingRatio, 0.25);
    EXPECT_EQ(stick->actor2, 2);
    auto sliding = (*scene->joints)[2].objectAs<com::corvex::physics::B2LineJointDef>();
    ASSERT_TRUE(sliding);
    EXPECT_TRUE(sliding->collideConnected);
    EXPECT_DOUBLE_EQ(sliding->localAxisA->y, 1);
    EXPECT_DOUBLE_EQ(sliding->lowerTranslation, -2);
    auto pit = (*scene->regions)[7].objectAs<scene::RegionDef>();
    auto circle = std::dynamic_pointer_cast<com::corvex::physics::B2CircleShape>(pit->shape);
    ASSERT_TRUE(circle);
    // Physics lengths are a tenth of the pixel lengths: the radius of 25 becomes 2.5, and the
    // terrain position (100, 50) below becomes (10, 5).
    EXPECT_DOUBLE_EQ(circle->getRadius(), 2.5);
    auto lava = (*scene->terrainRegions)[8].objectAs<scene::TerrainDef>();
    EXPECT_DOUBLE_EQ(lava->x, 10);
    EXPECT_DOUBLE_EQ(lava->y, 5);
    EXPECT_EQ(lava->fillColor, 7);
    EXPECT_TRUE(scene->wireframes->empty());

    // Atlases: the one of all scenes is left out.
    ASSERT_EQ(scene->atlases->size(), 2u);
    // The file lists 2, 3, 2. Leaving out atlas 3 gives 2, 2, so the size of 2 also shows that
    // duplicates are kept.
    EXPECT_EQ((*scene->atlases)[0].toInt(), 2);

    // Unloading releases layers and actors, but the atlas list remains readable afterwards.
    scene->unload();
    EXPECT_EQ(scene->layers, nullptr);
    EXPECT_EQ(scene->actors, nullptr);
    EXPECT_EQ(scene->atlases->size(), 2u);
}

TEST_F(SceneLoadingTest, SimplePhysicsRegionsGetBoxes) {
    // The switch must be set before load, because the kind of region shape is chosen while the
    // records are read.
    Engine::NO_PHYSICS = true;
    putData("assets/data/scene-5.tdx", sceneFile(0));
    scene->load();
    auto pit = (*scene->regions)[7].objectAs<scene::RegionDef>();
    EXPECT_EQ(pit->shape, nullptr);
    ASSERT_TRUE(pit->simpleBounds);
    // The box is as wide as the circle, 2 * 25 = 50, and both size and position stay in pixels: x
    // is 100 here, not 10.
    EXPECT_DOUBLE_EQ(pit->simpleBounds->width, 50);
    EXPECT_DOUBLE_EQ(pit->x, 100);
    // Terrain regions keep their shapes.
    EXPECT_TRUE((*scene->terrainRegions)[8].objectAs<scene::TerrainDef>()->shape);
}

TEST_F(SceneLoadingTest, RawLayersRunAcrossRowsAndSeekByTheirLengths) {
    putData("assets/data/scene-5.tdx", sceneFile(2));
    // In a run the second number is the tileset, the third the tile and the last the count of
    // cells, filled row by row. Six cells of tile 2 cover row 0 and the first two of row 1, two
    // empty cells finish row 1, then come tile 0 at (2, 0) and the unknown tile 9 at (2, 1). Block
    // 7 matches no layer of the scene, so reaching block 1 depends on stepping over it by its
    // stated length.
    putBytes("assets/data/scene-5.scn",
             ScnWriter::file({ScnWriter::block(7, {}, 4),  // 12 bytes: no record, the next block follows
                              ScnWriter::block(1, {{-1, 10, 2, 6}, {-3, -1, 4, 2}, {-2, 10, 0, 1}, {0, 10, 9, 1}})}));
    SKIP_IF_UNBUILT(scene->load());
    auto ground = (*scene->layers)[1].objectAs<scene::Layer>();
    auto tiles = ground->tiles;
    ASSERT_TRUE(tiles->grid);
    for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {1, 0}, {1, 1}})
        EXPECT_EQ(tiles->getTileAt(r, c), tile(2)) << r << "," << c;
    EXPECT_EQ(tiles->getTileAt(1, 2), nullptr);
    EXPECT_EQ(tiles->getTileAt(1, 3), nullptr);
    EXPECT_EQ(tiles->getTileAt(2, 0), tile(0));
    EXPECT_EQ(tiles->getTileAt(2, 1), nullptr);  // tile 9 is not in the tileset
    EXPECT_EQ((*(*tiles->autotileData)[2].list())[0].toInt(), 1);  // -2 reads as 1
    // The collision grid takes the column first, unlike getTileAt: (0, 2) is the cell in row 2
    // that holds tile 0, which has collision 1. Cell (0, 0) holds tile 2, whose collision is -1.
    EXPECT_TRUE(tiles->grid->getTile(0, 2));
    EXPECT_FALSE(tiles->grid->getTile(0, 0));
    // Six cells show tile 2, but the list of animated tiles must not repeat it, or it would be
    // animated several times per step.
    ASSERT_EQ(scene->animatedTiles->size(), 1u);  // tile 2, listed once
    EXPECT_EQ((*scene->animatedTiles)[0].objectAs<scene::Tile>(), tile(2));
    auto empty = (*scene->layers)[2].objectAs<scene::Layer>();
    EXPECT_EQ(empty->tiles->grid, nullptr);  // no block for layer 2
}

// Damaged files are refused with a message naming the scene, and the scene
// loaded before stays whole.
TEST_F(SceneLoadingTest, ADamagedSceneIsRefusedAndThePreviousOneStays) {
    putData("assets/data/scene-5.tdx", sceneFile(0));
    scene->load();
    // These pointers identify the loaded contents, so the checks in the loop can tell whether a
    // failed load replaced them.
    auto layers = scene->layers;
    auto actors = scene->actors;
    struct Case {
        const char* what;
        std::string tdx;
        std::vector<std::uint8_t> scn;
        const char* message;
    };
    ScnWriter negative;
    negative.int32(-16);
    ScnWriter shortTable;
    // The table has one length per block. The scene's depth of 2 calls for two lengths and this
    // file ends after the first.
    shortTable.int32(8);
    auto shortBlock = ScnWriter::file({ScnWriter::block(1, {{0, 10, 1, 1}})});
    // The table still states the full length, so the block now runs three bytes beyond the end of
    // the file.
    shortBlock.resize(shortBlock.size() - 3);
    // The fourth case asks for 12 + 1 = 13 cells where the grid has 4 * 3 = 12. The last one has a
    // tile width of 0, by which the number of columns cannot be computed.
    const Case cases[] = {
        {"negative length", sceneFile(1), negative.bytes, "states a length of -16 bytes"},
        {"short table", sceneFile(2), shortTable.bytes, "shorter than its table"},
        {"short block", sceneFile(1), shortBlock, "ends inside block 0"},
        {"runs past the grid", sceneFile(1), ScnWriter::file({ScnWriter::block(1, {{0, 10, 1, 12}, {0, 10, 1, 1}})}),
         "13 cells, more than its 4 by 3 grid"},
        {"no tile size", sceneFile(0, 0), {}, "its tiles measure 0 by 16 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putData("assets/data/scene-5.tdx", c.tdx);
        if (!c.scn.empty()) putBytes("assets/data/scene-5.scn", c.scn);
        const std::string failure = loadFailure();
        EXPECT_NE(failure.find("Could not load scene 5 (Cave): "), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.message), std::string::npos) << failure;
        // The same objects must still be there, so load may not touch the scene until everything
        // has been read and checked.
        EXPECT_EQ(scene->layers, layers);
        EXPECT_EQ(scene->actors, actors);
        // This matters most for the last case, whose file says 0: simple settings must survive a
        // failure as well as the lists.
        EXPECT_EQ(scene->tileWidth, 16);
    }
}

// Writes an outline as a region shape, with the points in the order given. The box is fixed at 40
// by 40, so points should lie between 0 and 40.
std::string polygon(const std::vector<std::pair<int, int>>& points) {
    std::string out = R"({"$type": "TdxPolyRegion", "width": 40, "height": 40, "points": [)";
    for (std::size_t i = 0; i < points.size(); ++i)
        out += std::string(i ? ", " : "") + R"({"$type": "TdxPoint", "x": )" + std::to_string(points[i].first) +
               R"(, "y": )" + std::to_string(points[i].second) + "}";
    return out + "]}";
}

// Concave outlines become convex pieces, and no piece keeps more than the 8
// vertices Box2D holds.
TEST_F(SceneLoadingTest, PolygonRegionsBecomeConvexPiecesOfAtMostEightVertices) {
    // Twelve corners, 30 degrees apart on a circle of radius 19 around (20, 20), cut to whole
    // pixels. The first is (39, 20). The outline has no inward corner, so it is split for its
    // number of vertices alone.
    std::vector<std::pair<int, int>> round;
    for (int i = 0; i < 12; ++i)
        round.emplace_back(static_cast<int>(20 + 19 * std::cos(i * M_PI / 6)), static_cast<int>(20 + 19 * std::sin(i * M_PI / 6)));
    const std::string file = R"({"root": {"$type": "TdxScene", "width": 64, "height": 48, "tileWidth": 16,
        "tileHeight": 16, "eventSnippetID": -1, "regions": [
        {"$type": "TdxRegion", "id": 1, "shape": )" + polygon({{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}}) + R"(},
        {"$type": "TdxRegion", "id": 2, "shape": )" + polygon(round) + R"(},
        {"$type": "TdxRegion", "id": 3, "shape": )" + polygon({{0, 0}, {10, 0}}) + R"(}]}})";
    putData("assets/data/scene-5.tdx", file);
    SKIP_IF_UNBUILT(scene->load());
    // Looks the region up at the time of the call, so it may be used only after the scene has
    // loaded.
    auto shapes = [&](int id) { return (*scene->regions)[id].objectAs<scene::RegionDef>()->shapes; };
    // The inward corner at (10, 10) rules out a single convex piece.
    EXPECT_GE(shapes(1)->size(), 2u);  // the L is concave
    EXPECT_GE(shapes(2)->size(), 2u);  // twelve corners: cut for Box2D
    for (int id : {1, 2})
        for (const auto& s : *shapes(id)) {
            auto polygonShape = s.objectAs<com::corvex::physics::B2PolygonShape>();
            ASSERT_TRUE(polygonShape);
            EXPECT_LE(polygonShape->getVertexCount(), 8);
            // A piece with fewer than three vertices would enclose no area and could not serve as
            // a polygon.
            EXPECT_GE(polygonShape->getVertexCount(), 3);
        }
    // Two points enclose nothing. The region itself is still kept, with an empty list and a null
    // shape, so users of a region have to allow for both.
    EXPECT_TRUE(shapes(3)->empty());
    EXPECT_EQ((*scene->regions)[3].objectAs<scene::RegionDef>()->shape, nullptr);
}

}  // namespace
}  // namespace scene_loading_test
