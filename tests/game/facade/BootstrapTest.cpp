// The boot of the game's engine: the worker threads and the AI layer's
// start, the maps' processing one map per call, and the start of a game
// with its numbers and flags.

#include "resources/ResourcesTestSupport.h"

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/Game.h"
#include "platform/thread/WorkerPool.h"

namespace bootstrap_test {

using game::facade::BrenicEngine;
using game::facade::BrenicIsometric;
using game::resources::ResourceHandler;
using com::corvex::behavior::Script;

class BootstrapTest : public resources_test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        Script::engine = std::make_shared<com::corvex::Engine>();
    }
    void TearDown() override {
        Script::engine = nullptr;
        DataFolderTest::TearDown();
    }
    static std::string attribute(const std::string& name) { return Script::getGameAttribute(name).toText(); }
};

TEST_F(BootstrapTest, BootupStartsEightWorkersOnceAndTheAiLayer) {
    BrenicEngine::bootup();
    platform::WorkerPool* pool = BrenicEngine::workerPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->size(), 8);
    for (int i = 0; i < pool->size(); ++i) EXPECT_TRUE(pool->running(i)) << i;
    BrenicEngine::bootup();
    EXPECT_EQ(BrenicEngine::workerPool(), pool) << "one pool per run";
    EXPECT_EQ(traces, (std::vector<std::string>{"It's Alive!", "It's Alive!"}));
    EXPECT_FALSE(BrenicEngine::errorState());
}

TEST_F(BootstrapTest, MapsAreProcessedOnePerCallInReadingOrder) {
    EXPECT_TRUE(BrenicEngine::processNextMap()) << "nothing queued";
    readLibrary(R"(<library><asset type="map" name="Atrium"/><asset type="map"/><asset type="map" name="Cellar"/></library>)");
    EXPECT_EQ(codes(), std::vector<std::string>{"RH16"});
    EXPECT_EQ(latest(), (std::vector<std::string>{"Map: Atrium", "Map: Cellar"}));
    traces.clear();
    BrenicEngine::startMapProcessing();
    EXPECT_EQ(BrenicEngine::mapCount(), 2);
    EXPECT_EQ(traces, std::vector<std::string>{"Number of maps: 2/2"});
    EXPECT_EQ(ResourceHandler::mapsToProcess, (std::vector<std::string>{"Atrium", "Cellar"}));
    EXPECT_FALSE(BrenicEngine::processNextMap());
    EXPECT_EQ(ResourceHandler::mapsToProcess, std::vector<std::string>{"Cellar"});
    EXPECT_FALSE(BrenicEngine::processNextMap());
    EXPECT_TRUE(BrenicEngine::processNextMap());
    // A second start queues the maps again and counts on.
    BrenicEngine::startMapProcessing();
    EXPECT_EQ(BrenicEngine::mapCount(), 4);
    BrenicEngine::restart();
    EXPECT_EQ(BrenicEngine::mapCount(), 0);
    EXPECT_TRUE(BrenicEngine::processNextMap());
    EXPECT_EQ(BrenicEngine::listResources("map").list()->size(), 0u);
}

TEST_F(BootstrapTest, BeginGameSetsTheNumbersAndFlagsOrSaysWhatIsMissing) {
    readLibrary(R"(<library>
        <asset type="map" name="Atrium"/>
        <asset type="game" name="ZEK" startMap="Atrium" startLives="3" startHP="12" startMaxHP="30" startMV="5"
               startMaxMV="6" startMVRefresh="7" startTime="99">
            <map name="Atrium"/><chestflags>chest</chestflags><generalflags>door,lamp</generalflags></asset>
        <asset type="game" name="Lost" startMap="Nowhere"><map name="Nowhere"/></asset>
    </library>)");
    ASSERT_TRUE(codes().empty());

    EXPECT_FALSE(BrenicEngine::beginGame("Other"));
    EXPECT_TRUE(codes().empty()) << "no such game: no report";
    EXPECT_FALSE(BrenicEngine::beginGame("Lost"));
    EXPECT_EQ(codes(), std::vector<std::string>{"BI07"});
    EXPECT_EQ(messages(), std::vector<std::string>{R"(No such map as "Nowhere".)"});
    clearErrors();

    EXPECT_TRUE(BrenicEngine::beginGame("ZEK"));
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(BrenicIsometric::game, ResourceHandler::getGame("ZEK"));
    const std::pair<const char*, const char*> expected[] = {
        {"HP", "12"}, {"Max HP", "30"}, {"MV", "5"}, {"Max MV", "6"}, {"MV Refresh Rate", "7"},
        {"Game Timer", "99"}, {"Lives", "3"}, {"chest", "0"}, {"door", "0"}, {"lamp", "0"}};
    for (const auto& [name, value] : expected) EXPECT_EQ(attribute(name), value) << name;
    EXPECT_TRUE(Script::getGameAttribute("HP").isInt());
    EXPECT_TRUE(Script::getGameAttribute("door").isText());

    EXPECT_EQ(BrenicEngine::getStartMap("ZEK"), "Atrium");
    EXPECT_EQ(BrenicEngine::getStartMap("Other"), "");
    EXPECT_EQ(codes(), std::vector<std::string>{"BI05"});
    EXPECT_EQ(messages(), std::vector<std::string>{R"(Game "Other" not defined.)"});
    EXPECT_EQ(BrenicEngine::listResources("game").list()->size(), 2u);
}

TEST_F(BootstrapTest, ALibraryCountsAsReadOnceItsTextIsInUntilTheRegistriesEmpty) {
    EXPECT_FALSE(BrenicEngine::libraryRead("lib.xml"));
    readLibrary(R"(<library><asset type="map" name="Atrium"/></library>)");
    EXPECT_TRUE(BrenicEngine::libraryRead("lib.xml"));
    BrenicEngine::readAssets("missing.xml");
    EXPECT_FALSE(BrenicEngine::libraryRead("missing.xml")) << "a file that could not be read may be read again";
    BrenicEngine::restart();
    EXPECT_FALSE(BrenicEngine::libraryRead("lib.xml"));
}

}  // namespace bootstrap_test
