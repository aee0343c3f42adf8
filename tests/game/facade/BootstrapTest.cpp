// The boot of the game's engine: the worker threads and the AI layer's
// start, and the start of a game with its numbers, flags and map specials.

#include "resources/ResourcesTestSupport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "game/actors/World.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapSpecial.h"
#include "game/player/Game.h"
#include "game/player/Player.h"
#include "platform/thread/WorkerPool.h"

namespace bootstrap_test {

using game::facade::BrenicEngine;
using game::facade::BrenicIsometric;
using game::resources::ResourceHandler;
using com::corvex::behavior::Script;

// Runs the engine's boot, the start of a game and the tracking of read libraries against a data
// folder. A test hands library XML to readLibrary, calls BrenicEngine, then compares the reported
// codes and messages with what the registries, the world and the player hold. The reports pile up
// in state shared by the calls, so clearErrors stands between steps whose codes are compared. The
// fixture also puts an engine behind Script, through which the game attributes are read back.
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

TEST_F(BootstrapTest, BootupStartsThePlatformsWorkersOnceAndTheAiLayer) {
    // A map save killed before its rename, in a run before this one, left
    // its temporary file beside the map: the boot takes it away.
    write("Atrium.xml", "<asset/>");
    const auto killed = folder / ".Atrium.xml.tmp-4242-0";
    std::ofstream(killed) << "<asset type=\"map\"";
    // The file was written a moment ago, so its time is set back an hour to make it look like the
    // remains of an earlier run.
    std::filesystem::last_write_time(killed, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    BrenicEngine::bootup();
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(folder / "Atrium.xml"));
    platform::WorkerPool* pool = BrenicEngine::workerPool();
    // Stops the test on null, because the lines below dereference the pool.
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool, &platform::WorkerPool::shared()) << "the platform's pool";
    EXPECT_GE(pool->size(), 8);
    for (int i = 0; i < pool->size(); ++i) EXPECT_TRUE(pool->running(i)) << i;
    BrenicEngine::bootup();
    EXPECT_EQ(BrenicEngine::workerPool(), pool) << "one pool per run";
    // The AI layer traces its line once for each bootup call, so two boots give two lines although
    // the pool is reused.
    EXPECT_EQ(traces, (std::vector<std::string>{"It's Alive!", "It's Alive!"}));
    EXPECT_FALSE(BrenicEngine::errorState());
}

TEST_F(BootstrapTest, BeginGameSetsTheNumbersAndFlagsOrSaysWhatIsMissing) {
    readLibrary(R"(<library>
        <asset type="map" name="Atrium" width="2" height="1" depth="1" tilesize="32" tiledepth="32">
            <sector id="0" cameraX="0" cameraY="0" cameraZ="0" row="0" col="0" level="0" width="2" height="1"
                    depth="1"/>
            <sectormap>0,0</sectormap>
            <special name="chest" row="0" col="1" lvl="0" spritespecial="true"><param string="lamp"/></special>
            <special name="marker" row="0" col="0" lvl="0" spritespecial="true"/></asset>
        <asset type="game" name="ZEK" startMap="Atrium" startLives="3" startHP="12" startMaxHP="30" startMV="5"
               startMaxMV="6" startMVRefresh="7" startTime="99">
            <map name="Atrium"/><chestflags>chest</chestflags><generalflags>door,lamp</generalflags></asset>
        <asset type="game" name="Lost" startMap="Nowhere"><map name="Nowhere"/></asset>
    </library>)");
    // The library must load without reports, otherwise the codes compared below could come from
    // reading and not from beginGame.
    ASSERT_TRUE(codes().empty());

    EXPECT_FALSE(BrenicEngine::beginGame("Other"));
    EXPECT_TRUE(codes().empty()) << "no such game: no report";
    // The game exists but its start map does not, which is reported, unlike the unknown game
    // above.
    EXPECT_FALSE(BrenicEngine::beginGame("Lost"));
    EXPECT_EQ(codes(), std::vector<std::string>{"BI07"});
    EXPECT_EQ(messages(), std::vector<std::string>{R"(No such map as "Nowhere".)"});
    clearErrors();

    const auto& specials = game::map::MapSpecial::allSpecials;
    ASSERT_EQ(specials.size(), 2u);
    // Puts the marker in the state an earlier game leaves behind, so the start below meets a
    // special that is already used.
    specials[1]->used = true;
    EXPECT_TRUE(BrenicEngine::beginGame("ZEK"));
    // Every special is set up afresh: the chest finds no object in its cell
    // (objects are not in this build), the marker is used again.
    EXPECT_EQ(codes(), std::vector<std::string>{"SP03"});
    // The place reads map, row, column, level: the chest stands at row 0, col 1, lvl 0.
    EXPECT_EQ(messages(), std::vector<std::string>{"Object was not found at Atrium,0,1,0"});
    // The chest counts as used too, even though its object was not found.
    for (const auto& special : specials) EXPECT_TRUE(special->used);
    clearErrors();
    // Both specials are marked used by now. The chest's report coming back shows that the mark
    // does not make a new game skip them.
    EXPECT_TRUE(BrenicEngine::beginGame("ZEK"));
    EXPECT_EQ(codes(), std::vector<std::string>{"SP03"}) << "a second game sets the specials up again";
    clearErrors();
    EXPECT_EQ(BrenicIsometric::game, ResourceHandler::getGame("ZEK"));
    // The numbers come from the start attributes of the game's asset, such as startMVRefresh="7"
    // for "MV Refresh Rate". The names in chestflags and generalflags each become an attribute
    // that starts at 0.
    const std::pair<const char*, const char*> expected[] = {
        {"HP", "12"}, {"Max HP", "30"}, {"MV", "5"}, {"Max MV", "6"}, {"MV Refresh Rate", "7"},
        {"Game Timer", "99"}, {"Lives", "3"}, {"chest", "0"}, {"door", "0"}, {"lamp", "0"}};
    for (const auto& [name, value] : expected) EXPECT_EQ(attribute(name), value) << name;
    // The attribute helper turns values into text and so hides their type: numbers are kept as
    // integers, flags as text.
    EXPECT_TRUE(Script::getGameAttribute("HP").isInt());
    EXPECT_TRUE(Script::getGameAttribute("door").isText());

    EXPECT_EQ(BrenicEngine::getStartMap("ZEK"), "Atrium");
    // An unknown name gives an empty text and a report here, whereas beginGame only returns false
    // for it.
    EXPECT_EQ(BrenicEngine::getStartMap("Other"), "");
    EXPECT_EQ(codes(), std::vector<std::string>{"BI05"});
    EXPECT_EQ(messages(), std::vector<std::string>{R"(Game "Other" not defined.)"});
    // The list counts defined games, so "Lost" is in it although it cannot start.
    EXPECT_EQ(BrenicEngine::listResources("game").list()->size(), 2u);
}

TEST_F(BootstrapTest, BeginGameStartsTheWorldOnTheStartMapAndGivesThePlayerItsInventory) {
    readLibrary(R"(<library>
        <asset type="map" name="Atrium" width="1" height="1" depth="1" tilesize="32" tiledepth="32">
            <sector id="0" cameraX="0" cameraY="0" cameraZ="0" row="0" col="0" level="0" width="1" height="1"
                    depth="1"/>
            <sectormap>0</sectormap></asset>
        <asset type="object" name="rope" typename="tool"/>
        <asset type="object" name="sword" typename="weapon"/>
        <asset type="game" name="ZEK" startMap="Atrium"><map name="Atrium"/>
            <inventory>rope,sword,ghost</inventory><equip>sword,rope</equip></asset>
    </library>)");
    ASSERT_TRUE(codes().empty());
    using game::player::Player;
    Player::initialize();
    Player::addInventoryByName("rope");  // a game before: the new one starts afresh

    EXPECT_TRUE(BrenicEngine::beginGame("ZEK"));
    EXPECT_NE(game::actors::World::currentWorld, nullptr);
    // The world must hold the very map object of the registry, as pointers are compared here.
    EXPECT_EQ(game::actors::World::currentWorld->map, ResourceHandler::getMapData("Atrium"));
    std::vector<std::string> rows;
    const runtime::ListPtr inventory = Player::inventoryAsList();
    // The first two entries of a row are the item's name and whether it is equipped, giving
    // "rope/true".
    for (const auto& row : *inventory)
        rows.push_back(row.list()->at(0).toText() + "/" + row.list()->at(1).toText());
    // Rope appears once despite the one added before the start, and the order is that of the
    // inventory element, not of equip.
    EXPECT_EQ(rows, (std::vector<std::string>{"rope/true", "sword/true"}));
    EXPECT_TRUE(Player::typeIsEquipped("weapon"));
    EXPECT_EQ(Player::firstTypeEquipped("weapon"), "sword");
    // An item the game names but no library defines is reported, the rest kept.
    EXPECT_EQ(codes(), std::vector<std::string>{"PL02"});
}

TEST_F(BootstrapTest, ALibraryCountsAsReadOnceItsTextIsInUntilTheRegistriesEmpty) {
    EXPECT_FALSE(BrenicEngine::libraryRead("lib.xml"));
    readLibrary(R"(<library><asset type="normal" name="up" id="1" x="0" y="0" z="1"/></library>)");
    EXPECT_TRUE(BrenicEngine::libraryRead("lib.xml"));
    // A failed read must leave the name unmarked, or a later attempt would take the library as
    // loaded.
    BrenicEngine::readAssets("missing.xml");
    EXPECT_FALSE(BrenicEngine::libraryRead("missing.xml")) << "a file that could not be read may be read again";
    // Restarting empties the registries, so the mark has to go with them for the library to be
    // read again.
    BrenicEngine::restart();
    EXPECT_FALSE(BrenicEngine::libraryRead("lib.xml"));
}

}  // namespace bootstrap_test
