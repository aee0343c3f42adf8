// Map processing, one map per call in registry order, and the scene loading
// as far as it goes without the World, the draw stacks and actor types:
// the reports, the counters, the scene size and one placement per chunk.

#include <gtest/gtest.h>

#include <algorithm>

#include "com/corvex/Engine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricLight.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/world/Wall.h"
#include "map/MapTestSupport.h"

namespace map_loading_test {

using game::map::MapNode;
using game::resources::ResourceHandler;

class MapLoadingTest : public map_test::KeepTest {
protected:
    /// The keep under another name, its exit pointing at itself.
    std::string keepNamed(const std::string& name) const {
        std::string t = keepText;
        for (const std::string from : {"name=\"keep\"", "mapname=\"keep\""}) {
            const auto at = t.find(from);
            t.replace(at, from.size(), from.substr(0, from.find('"') + 1) + name + "\"");
        }
        return t;
    }
    /// The keep with that many placements without an asset (the actor types
    /// belong to the game data, which these tests go without).
    std::shared_ptr<MapNode> keepWithPlacements(int count) {
        auto m = readMap(keepText);
        for (int i = 0; m && i < count; ++i) m->addPlacement(nullptr, i % 3, 0, 0, {std::string()});
        return m;
    }
    static std::size_t count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<std::size_t>(std::count(list.begin(), list.end(), item));
    }
};

TEST_F(MapLoadingTest, ProcessingQueuesEveryMapAndBuildsOnePerCallInRegistryOrder) {
    const char* names[] = {"keep", "yard", "gate"};
    for (const char* n : names) ASSERT_NE(readMap(keepNamed(n), n), nullptr) << n;
    EXPECT_TRUE(codes().empty());
    ResourceHandler::startMapProcessing();
    EXPECT_EQ(count(traces, "Number of maps: 3/3"), 1u);
    EXPECT_EQ(ResourceHandler::mapCount, 3);
    for (const char* n : names) {
        // the first map of the queue is the one built
        ASSERT_FALSE(ResourceHandler::mapsToProcess.empty());
        EXPECT_EQ(ResourceHandler::mapsToProcess.front()->name, std::optional<std::string>(n));
        auto m = ResourceHandler::getMapData(n);
        EXPECT_TRUE(m->sectors[0]->walls.empty()) << n;
        EXPECT_FALSE(ResourceHandler::processNextMap()) << n;
        EXPECT_FALSE(m->sectors[0]->walls.empty()) << n;
    }
    EXPECT_TRUE(ResourceHandler::processNextMap());
    EXPECT_TRUE(ResourceHandler::processNextMap());
    // a second start without a restart queues every map again
    ResourceHandler::startMapProcessing();
    EXPECT_EQ(count(traces, "Number of maps: 6/3"), 1u);
    EXPECT_EQ(ResourceHandler::mapsToProcess.size(), 3u);
    ResourceHandler::restart();
    EXPECT_EQ(ResourceHandler::mapCount, 0);
    EXPECT_TRUE(ResourceHandler::mapsToProcess.empty());
    EXPECT_TRUE(ResourceHandler::processNextMap());
}

TEST_F(MapLoadingTest, ChunkedLoadingNeedsTheWorldsMap) {
    ASSERT_NE(readMap(keepText), nullptr);
    EXPECT_FALSE(ResourceHandler::startLoadingSequence(0));
    EXPECT_EQ(codes(), std::vector<std::string>{"RHAM"});
    EXPECT_EQ(messages(), std::vector<std::string>{"No such map as World.currentWorld.map."});
    EXPECT_EQ(ResourceHandler::mData, nullptr);
    // without a started loading a chunk finds nothing to place and finishes
    EXPECT_TRUE(ResourceHandler::loadNextChunk());
    EXPECT_EQ(ResourceHandler::chunksLoaded, 0);
}

TEST_F(MapLoadingTest, StepOnePreparesTheSceneAndTheLightMap) {
    EXPECT_FALSE(ResourceHandler::loadSceneFromMeta1("nowhere", std::nullopt));
    EXPECT_EQ(messages(), std::vector<std::string>{"No such map as \"nowhere\"."});
    clearErrors();
    auto m = keepWithPlacements(2);
    ASSERT_NE(m, nullptr);
    ResourceHandler::cIndex = ResourceHandler::sIndex = ResourceHandler::dIndex = 5;
    ASSERT_TRUE(ResourceHandler::loadSceneFromMeta1("keep", std::nullopt));
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(ResourceHandler::mData, m);
    EXPECT_EQ(ResourceHandler::cPlacements(), m->placements);
    EXPECT_EQ(ResourceHandler::cIndex, 0);
    EXPECT_EQ(ResourceHandler::sIndex, 0);
    EXPECT_EQ(ResourceHandler::dIndex, 0);
    // levels side by side: 4 columns x 32 pixels x 2 levels, 3 rows x 32;
    // the engine's set-up then leaves room for the projected grid
    EXPECT_GE(com::corvex::Engine::sceneWidth, 256);
    EXPECT_GE(com::corvex::Engine::sceneHeight, 96);
    EXPECT_EQ(game::facade::BrenicIsometric::tileSize, 32);
    EXPECT_EQ(game::facade::BrenicIsometric::tileDepth, 64);
    EXPECT_EQ(game::facade::BrenicIsometric::gridDepth, 128);
    EXPECT_EQ(game::facade::BrenicIsometric::conversionMode, 0);
    EXPECT_EQ(count(traces, "MAX_SECTOR_LOADED=1"), 1u);
    ASSERT_TRUE(m->lightData.has_value());
    EXPECT_EQ(m->lightData->size(), 24u);
    EXPECT_EQ(std::count(m->lightData->begin(), m->lightData->end(), 0), 24);
}

// Every map is read at the start, each setting the light reach as it is
// read; the map played gives the reach it was read with, not the last read.
TEST_F(MapLoadingTest, TheMapPlayedGivesTheLightReach) {
    std::string lit = keepText;
    const auto close = lit.rfind("</asset>");
    ASSERT_NE(close, std::string::npos);
    lit.insert(close, "<light maxradius=\"300\"/>");
    ASSERT_NE(readMap(lit), nullptr);
    ASSERT_NE(readMap(keepNamed("yard"), "yard"), nullptr);
    EXPECT_EQ(game::iso::IsometricLight::sceneLightReach, 0.0) << "the last read has no light element";
    ASSERT_TRUE(ResourceHandler::loadSceneFromMeta1("keep", std::nullopt));
    EXPECT_EQ(game::iso::IsometricLight::sceneLightReach, 300.0);
    ASSERT_TRUE(ResourceHandler::loadSceneFromMeta1("yard", std::nullopt));
    EXPECT_EQ(game::iso::IsometricLight::sceneLightReach, 0.0);
}

TEST_F(MapLoadingTest, OnePlacementPerChunkAndAFailedOneIsSkipped) {
    const struct {
        int placements;
        std::vector<bool> finished;  // loadNextChunk, call by call
        std::vector<int> loaded;     // chunksLoaded after each call
    } cases[] = {
        {0, {true}, {0}},
        {1, {true}, {0}},
        {3, {false, false, true}, {3, 6, 6}},
    };
    for (const auto& c : cases) {
        ResourceHandler::restart();
        clearErrors();
        readLibrary(map_test::fixtureText("base.xml"), "base.xml");
        auto m = keepWithPlacements(c.placements);
        ASSERT_NE(m, nullptr) << c.placements;
        ASSERT_EQ(m->placements.size(), std::size_t(c.placements));
        ASSERT_TRUE(ResourceHandler::loadSceneFromMeta1("keep", std::nullopt));
        ResourceHandler::chunksLoaded = 0;
        for (std::size_t call = 0; call < c.finished.size(); ++call) {
            EXPECT_EQ(ResourceHandler::loadNextChunk(), c.finished[call]) << c.placements << " call " << call;
            EXPECT_EQ(ResourceHandler::chunksLoaded, c.loaded[call]) << c.placements << " call " << call;
        }
        // every placement without an asset reports and the next is taken
        EXPECT_EQ(codes(), std::vector<std::string>(std::size_t(c.placements), "RHB1")) << c.placements;
        EXPECT_EQ(ResourceHandler::cIndex, c.placements);
        if (c.placements > 0) { EXPECT_EQ(messages()[0], "Placement node with null asset in \"keep\"."); }
        // a finished loading stays finished
        EXPECT_TRUE(ResourceHandler::loadNextChunk());
        EXPECT_FALSE(ResourceHandler::loadSceneFromMeta2("keep", std::nullopt));
    }
}

TEST_F(MapLoadingTest, TheOtherStepsAndOneActorFromAMetaActor) {
    ResourceHandler::mData = nullptr;
    EXPECT_FALSE(ResourceHandler::loadSceneFromMeta2("keep", std::nullopt));
    EXPECT_FALSE(ResourceHandler::loadSceneFromMeta2B("keep", std::nullopt));
    // without a sector limit only sector 0 is optimised
    EXPECT_FALSE(ResourceHandler::loadSceneFromMeta3("keep", std::nullopt));
    EXPECT_EQ(ResourceHandler::sIndex, 1);
    EXPECT_FALSE(ResourceHandler::loadSceneFromMeta4("keep", std::string("go")));
    EXPECT_TRUE(codes().empty());

    EXPECT_EQ(ResourceHandler::createActorFromMeta("nobody", 0, 0, 0), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{"Could not create actor from name \"nobody\"."});

    clearErrors();
    ResourceHandler::loadSceneFromMeta("nowhere", std::string("go"));
    EXPECT_EQ(codes(), std::vector<std::string>{"RHA0"});
    EXPECT_EQ(count(traces, "loadSceneFromMeta: nowhere"), 1u);
    // the one-call loading stops at its first failed placement
    clearErrors();
    ASSERT_NE(keepWithPlacements(2), nullptr);
    ResourceHandler::loadSceneFromMeta("keep", std::string("go"));
    EXPECT_EQ(codes(), std::vector<std::string>{"RHA1"});
    EXPECT_EQ(count(traces, "loadSceneFromMeta: [[Done]]"), 0u);
}

}  // namespace map_loading_test
