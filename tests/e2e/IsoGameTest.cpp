// The isometric game played from its start as a player plays it: the
// preloading screen, the boot console typed at, the splash, the title's menu
// and the first room; the console's exit; and the silent boot of the real
// executable on a copy of the game whose library is damaged.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "app/ApplicationMain.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Wall.h"
#include "platform/assets/Image.h"
#include "platform/audio/SoundChannel.h"
#include "platform/storage/SharedObject.h"
#include "runtime/List.h"
#include "runtime/Statics.h"
#include "scripts/console/Design_202_202_LoadGameBehavior.h"
#include "scripts/scene/CorvexPreloader.h"
#include "scripts/scene/TitleBehaviors.h"
#include "support/DrawOrderReference.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;

namespace {

using temple_run::Console;
using temple_run::consoleLines;
using temple_run::sceneBehavior;

using e2e::copyStartingOn;

// The fixture sends the saves of each test to a folder of its own.
class IsoGame : public temple_run::TempleRun {
protected:
    void start(const fs::path& folder = e2e::isoGame()) {
        runner = std::make_unique<ScenarioRunner>(folder, ScenarioRunner::startTheGame, 480, 272);
        runner->frames(2);
    }
    bool until(const std::function<bool()>& done, long most) { return runner->until(done, most); }
    bool untilScene(int id, long most = 600) { return runner->untilScene(id, most); }
    /// From the start to the console's prompt.
    void toTheConsole() {
        start();
        ASSERT_EQ(ScenarioRunner::sceneID(), 25) << "the preloading scene first";
        runner->tap("ENTER");
        ASSERT_TRUE(untilScene(6)) << "the pattern's three fonts, then the console";
        ASSERT_TRUE(untilPrompt());
    }
    /// The console's prompt on a copy of the game that starts on the
    /// console: the preloading screen's pattern, a second of full-screen
    /// text drawing a frame, is played by the road's own test.
    void straightToTheConsole() {
        start(copyStartingOn(copies.path(), 6));
        ASSERT_EQ(ScenarioRunner::sceneID(), 6);
        ASSERT_TRUE(untilPrompt());
    }

    /// New Game on the title, into the room with its player made.
    void newGameIntoTheRoom() {
        choose(false);
        if (HasFatalFailure()) return;
        playerMade();
        if (HasFatalFailure()) return;
        runner->frames(30);
        ASSERT_EQ(ScenarioRunner::sceneID(), 30) << game::facade::BrenicEngine::errorCodes();
    }
};

TEST_F(IsoGame, EveryBehaviourOfTheGameIsAScriptClassAndTheSheetsComeWithTheirScenes) {
    straightToTheConsole();
    auto engine = com::corvex::Engine::engine;
    ASSERT_TRUE(engine && engine->behaviors);
    // The console scene carries the console and its own event sheet.
    auto sheet = ScenarioRunner::sceneBehavior("Scene Events 6");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->classname, "scripts.SceneEvents_6");
    EXPECT_TRUE(sheet->script && &sheet->script->classInfo() != &com::corvex::behavior::Script::staticClassInfo());
    EXPECT_TRUE(sceneBehavior<Console>("Load Game Behavior"));
    // The boot read every library of the index and processed both maps.
    const std::vector<std::string> lines = consoleLines();
    ASSERT_GE(lines.size(), 10u);
    // The index's libraries, counted in its text: one a map among them.
    const std::string index = e2e::fileText(e2e::sourceTree() / "isogame/data/brenic.xml");
    std::size_t listed = 0;
    for (std::size_t at = index.find("<library>"); at != std::string::npos; at = index.find("<library>", at + 1))
        ++listed;
    ASSERT_GT(listed, 8u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"Brenic Engine 0.9.6 -- 7 2017", "Initializing...",
                                        "Reading master resource list...",
                                        std::to_string(listed) + " libraries listed."}));
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()),
              (std::vector<std::string>{"All libraries read correctly.", "All maps processed successfully.",
                                        "Initialization complete.", "Type 'launch' to run game.",
                                        "Type 'help' to list commands.", ">> "}));
    EXPECT_TRUE(ScenarioRunner::gameAttribute("did_load_editor").toBool());
    // Both maps came through the map reader and were built: each sector has
    // its cells and walls, and the atrium's exits lead to the cellar, the
    // hall, the guard room and the Trap Hall.
    EXPECT_FALSE(game::facade::BrenicEngine::errorState()) << game::facade::BrenicEngine::errorCodes();
    const std::pair<const char*, std::size_t> maps[] = {{"Atrium", 1}, {"Cellar", 1}};
    for (const auto& [name, sectors] : maps) {
        auto m = game::resources::ResourceHandler::getMapData(name);
        ASSERT_TRUE(m) << name;
        ASSERT_EQ(m->sectors.size(), sectors) << name;
        for (const auto& s : m->sectors) {
            EXPECT_FALSE(s->myNodes.empty()) << name << " sector " << s->id;
            EXPECT_FALSE(s->walls.empty()) << name << " sector " << s->id;
        }
    }
    auto atrium = game::resources::ResourceHandler::getMapData("Atrium");
    // Its four ways out, then the four places of arrival inside them.
    ASSERT_EQ(atrium->mapExits.size(), 8u);
    EXPECT_EQ(atrium->mapExits[0]->mapName, std::optional<std::string>("Cellar"));
    EXPECT_EQ(atrium->mapExits[1]->mapName, std::optional<std::string>("Room A"));
    EXPECT_EQ(atrium->mapExits[2]->mapName, std::optional<std::string>("Guard Room"));
    EXPECT_EQ(atrium->mapExits[3]->mapName, std::optional<std::string>("Trap Hall"));
}

// Every sector the boot built of the temple's maps is drawn in the order
// that the plain reference (tests/support/DrawOrderReference.h) gives its
// walls and subsectors: every ordered pair tested on polygons of its own,
// the edges made in the order of the pairs, a depth-first sort. The same
// edges, the same order of every canvas and the same draw-stack positions.
TEST_F(IsoGame, TheBootsDrawOrderOfEverySectorIsThePlainReferences) {
    straightToTheConsole();
    namespace ref = draw_order_reference;
    const auto& maps = game::resources::ResourceHandler::maps;
    ASSERT_GE(maps.size(), 8u);
    std::size_t sectors = 0, canvases = 0, edges = 0;
    for (const auto& m : maps) {
        ASSERT_TRUE(m);
        for (const auto& s : m->sectors) {
            // A sector of stored wall records takes their order, not the sort's.
            if (!s || !s->renderer || s->wids) continue;
            SCOPED_TRACE(m->nameText() + " sector " + std::to_string(s->id));
            const auto& r = *s->renderer;
            ASSERT_TRUE(r.canvases && r.visibleWalls);
            const ref::Order want = ref::reference(*r.canvases), got = ref::ofRenderer(r);
            EXPECT_FALSE(want.bothWays || want.cycle);
            EXPECT_EQ(got.edges, want.edges);
            EXPECT_EQ(got.sorted, want.sorted);
            std::vector<std::shared_ptr<game::world::Wall>> walls;
            for (std::size_t k : want.sorted)
                if (const auto& c = (*r.canvases)[k]; c && c->isWall()) walls.push_back(c->wall.lock());
            EXPECT_EQ(*r.visibleWalls, walls);
            for (std::size_t k = 0; k < walls.size(); ++k)
                EXPECT_EQ(walls[k]->drawStackPosition, std::int32_t(k));
            ++sectors;
            canvases += r.canvases->size();
            for (const auto& e : want.edges) edges += e.size();
        }
    }
    std::cout << "[ order    ] " << maps.size() << " maps, " << sectors << " sectors, " << canvases
              << " canvases, " << edges << " edges\n";
    EXPECT_GE(sectors, maps.size());
    EXPECT_GT(edges, canvases);
}

// The golden pictures, tests/e2e/golden/iso-console.png and iso-title.png,
// were written by the runs of this test with BRENIC_UPDATE_GOLDEN set and
// looked at before they were kept.
TEST_F(IsoGame, LaunchThenNewGameRunsTheScenesInOrderAndSavesAFreshGame) {
    toTheConsole();
    // The start stood the game's preloader on the stage while the preload
    // libraries loaded: it reported them loaded whole and stepped down.
    const auto& preloader = runner->preloader();
    ASSERT_TRUE(preloader);
    EXPECT_TRUE(preloader->finished());
    EXPECT_TRUE(preloader->loadInformation().complete);
    EXPECT_GT(preloader->loadInformation().bytesTotal, 0);
    EXPECT_EQ(preloader->loadInformation().bytesLoaded, preloader->loadInformation().bytesTotal);
    EXPECT_EQ(preloader->parent(), nullptr);
    // The console, its memory line (the header's third) masked: the figure
    // is the process's own. A frame shows the lines of the frame before.
    runner->frames(2);
    platform::Image console = runner->screenshot();
    for (int y = 29; y < 42; ++y)
        for (int x = 0; x < console.width; ++x) console.at(x, y) = 0xFF000000u;
    EXPECT_TRUE(e2e::matchesGolden(console, e2e::sourceTree() / "tests/e2e/golden/iso-console.png"));

    command("");
    const auto answered = consoleLines();
    EXPECT_EQ(answered[answered.size() - 2], "ENTER key works!");
    command("launch");
    EXPECT_EQ(consoleLines().back(), "Loading \"Temple of Orvane\"");
    ASSERT_TRUE(untilScene(16)) << "the splash";
    EXPECT_EQ(ScenarioRunner::gameAttribute("Game").toText(), "ZEK");
    EXPECT_EQ(ScenarioRunner::gameAttribute("Lives").toText(), "3");
    EXPECT_EQ(ScenarioRunner::gameAttribute("HP").toText(), "20");

    // The splash moves on to the title by itself after 4.5 s.
    ASSERT_TRUE(untilScene(15, 65 * 6)) << "the title";
    // The debris has burst and its sparks are gone after 3.5 s.
    runner->frames(65 * 7 / 2);
    EXPECT_EQ(ScenarioRunner::actorCount("Debris"), 0);
    EXPECT_EQ(ScenarioRunner::actorCount("Spark"), 0);
    EXPECT_TRUE(e2e::matchesGolden(runner->screenshot(), e2e::sourceTree() / "tests/e2e/golden/iso-title.png"));
    // The title plays its music.
    auto music = (*com::corvex::Engine::engine->channels)[31].objectAs<com::corvex::models::SoundChannel>();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->currentSound && music->currentSound->playing());

    // New Game is highlighted first: Enter runs it.
    runner->tap("ENTER");
    ASSERT_TRUE(untilScene(30, 120)) << "the room";
    // The room's loader takes the request: it restores the save and clears
    // the bit.
    ASSERT_TRUE(until([] { return !ScenarioRunner::gameAttribute("Load Bit").toBool(); }, 10));

    // What the slot holds: a fresh game, saved before "Load Bit" was set, in
    // the folder of the game's own package.
    auto& store = platform::SharedObjectStore::get();
    EXPECT_EQ(store.directory(), saves.path() / "brenic.orvane");
    store.settle();  // the store's writer done with the disk
    ASSERT_TRUE(fs::exists(store.directory() / platform::SharedObjectStore::fileNameFor("mySave")));
    runner.reset();
    store.setDirectory(saves.path());
    auto slot = store.getLocal("mySave");
    ASSERT_TRUE(slot);
    struct Row {
        const char* name;
        const char* text;
    };
    const Row rows[] = {{"Game Exists", "true"},   {"Load Bit", "false"},        {"Start Game", "false"},
                        {"Entrance X", "-1"},      {"Entrance Y", "-1"},         {"Entrance Z", "-1"},
                        {"Player State", "idle"},  {"Player Direction", "1"},    {"Current Scene", "Room A"},
                        {"Current Track", "restart"}, {"Current Lamp", ""},      {"Game", "ZEK"}};
    for (const Row& r : rows) {
        ASSERT_TRUE(slot->data()->count(r.name)) << r.name;
        EXPECT_EQ(slot->data()->at(r.name).toText(), r.text) << r.name;
    }
}

TEST_F(IsoGame, TheTitlesMenuWorksByKeysAndQuitReturnsToTheConsole) {
    straightToTheConsole();
    command("launch");
    ASSERT_TRUE(untilScene(16));
    runner->frames(10);
    runner->tap("A");
    ASSERT_TRUE(untilScene(15, 120)) << "a key skips the splash";
    runner->frames(20);
    // Down five times from New Game: the sixth button, Quit.
    for (int i = 0; i < 5; ++i) runner->tap("DOWN");
    runner->tap("ENTER");
    ASSERT_TRUE(untilScene(6, 120));
    ASSERT_TRUE(untilPrompt()) << "the console again, without a second boot";
    const auto lines = consoleLines();
    EXPECT_EQ(lines, std::vector<std::string>{">> "});
}

/// The villagers of the room's hall, as the hall's sector holds them.
int villagersInTheHall() {
    auto map = game::map::MapNode::currentMap;
    if (!map || map->sectors.empty() || !map->sectors[0]) return -1;
    int n = 0;
    for (const auto& ya : map->sectors[0]->population) {
        auto owner = ya ? ya->owner.lock() : nullptr;
        if (owner && owner->getType() && owner->getType()->name == "Villager") ++n;
    }
    return n;
}

// Quit on the title, then a second launch and New Game: the room is as the
// first launch makes it, with its villagers standing in the hall.
TEST_F(IsoGame, PlayingTwiceInOneRunFindsTheVillagersAgain) {
    straightToTheConsole();
    ASSERT_NO_FATAL_FAILURE(launchToTheTitle());
    for (int i = 0; i < 5; ++i) runner->tap("DOWN");
    runner->tap("ENTER");
    ASSERT_TRUE(untilScene(6, 120)) << "Quit returns to the console";
    ASSERT_TRUE(untilPrompt());
    ASSERT_NO_FATAL_FAILURE(launchToTheTitle());
    ASSERT_NO_FATAL_FAILURE(newGameIntoTheRoom());
    EXPECT_EQ(ScenarioRunner::actorCount("Villager"), 20);
    EXPECT_EQ(villagersInTheHall(), 10);
    EXPECT_FALSE(game::facade::BrenicEngine::errorState()) << game::facade::BrenicEngine::errorCodes();
}

// A reboot boots the console again from empty registries: every library
// is read again without an error, the prompt answers, and the game
// launched from it has its room and villagers.
TEST_F(IsoGame, RebootBootsAgainAndTheGameLaunchesFromIt) {
    straightToTheConsole();
    command("reboot");
    ASSERT_TRUE(untilScene(25, 60)) << "the preloading screen again";
    runner->frames(5);
    runner->tap("ENTER");
    ASSERT_TRUE(untilScene(6)) << "then the console";
    ASSERT_TRUE(untilPrompt()) << "the second boot ends at the prompt: " << game::facade::BrenicEngine::errorCodes();
    const auto lines = consoleLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()),
              (std::vector<std::string>{"All libraries read correctly.", "All maps processed successfully.",
                                        "Initialization complete.", "Type 'launch' to run game.",
                                        "Type 'help' to list commands.", ">> "}));
    EXPECT_FALSE(game::facade::BrenicEngine::errorState()) << game::facade::BrenicEngine::errorCodes();
    command("help");
    EXPECT_EQ(consoleLines().back(), ">> ") << "the console answers";
    ASSERT_NO_FATAL_FAILURE(launchToTheTitle());
    ASSERT_NO_FATAL_FAILURE(newGameIntoTheRoom());
    EXPECT_EQ(ScenarioRunner::actorCount("Villager"), 20);
    EXPECT_EQ(villagersInTheHall(), 10);
}

TEST_F(IsoGame, BakeOnTheConsoleWritesTheMapBackAsItReads) {
    straightToTheConsole();
    const auto atrium = game::resources::ResourceHandler::getMapData("Atrium");
    ASSERT_TRUE(atrium);
    const std::size_t sectors = atrium->sectors.size();
    const std::int32_t width = atrium->width, height = atrium->height, depth = atrium->depth;
    // The map's own file, which the boot read: the bake writes it again.
    const fs::path file = copies.path() / "game/assets/data/Atrium.xml";
    ASSERT_TRUE(fs::exists(file));
    const std::string handWritten = e2e::fileText(file);
    command("bake Atrium");
    ASSERT_TRUE(untilPrompt());
    const auto lines = consoleLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"Working...", "Okay. Writing to file.", ">> "}));
    ASSERT_TRUE(fs::exists(file));
    EXPECT_NE(e2e::fileText(file), handWritten) << "the file was not written again";

    runner.reset();
    game::facade::BrenicEngine::restart();
    // What a map refers to is read first, as the boot does.
    for (const char* library : {"images.xml", "tiles.xml", "actors.xml", "sounds.xml", "folk.xml", "Atrium.xml"})
        game::facade::BrenicEngine::readAssets(library);
    EXPECT_FALSE(game::facade::BrenicEngine::errorState());
    const auto again = game::resources::ResourceHandler::getMapData("Atrium");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->sectors.size(), sectors);
    EXPECT_EQ(std::vector<std::int32_t>({again->width, again->height, again->depth}),
              std::vector<std::int32_t>({width, height, depth}));
    // What was read here, outside a runner, goes as a runner's end takes it
    // (the engine's game data too, which the folk's types asked for their
    // templates): the next test starts from the start values.
    app::ApplicationMain::shutDown();
    runtime::resetAllStatics();
}

TEST_F(IsoGame, ExitEndsTheProgramWithCodeZero) {
    straightToTheConsole();
    runner->type("exit");
    runner->press("ENTER");
    const long before = runner->frameCount();
    const int code = runner->frames(60);
    EXPECT_EQ(code, 0);
    EXPECT_LT(runner->frameCount() - before, 60) << "the loop ended early";
    const auto lines = consoleLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), ">> ");
    EXPECT_EQ(lines[lines.size() - 2], "Goodbye!");
}

/// Runs the real executable on a game folder, headless, and keeps its last
/// frame; the exit status.
int runExecutable(const fs::path& game, long frames, const fs::path& shot, const fs::path& temp) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" +
                                (e2e::binaryTree() / "brenic").string() + "' --game '" + game.string() +
                                "' --headless --frames " + std::to_string(frames) + " --screenshot '" +
                                shot.string() + "' >'" + (temp / "out.txt").string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST_F(IsoGame, ASilentBootLaunchesTheGameOrShowsTheErrorSceneWithTheCode) {
    if (!fs::exists(e2e::binaryTree() / "brenic")) GTEST_SKIP() << "brenic is not built";
    e2e::TempFolder temp;
    const fs::path game = copyStartingOn(temp.path(), 3);
    // Clean: the boot runs unseen and the game's splash follows.
    const fs::path clean = temp.path() / "clean.png";
    ASSERT_EQ(runExecutable(game, 130, clean, temp.path()), 0) << e2e::fileText(temp.path() / "out.txt");
    const std::string out = e2e::fileText(temp.path() / "out.txt");
    EXPECT_NE(out.find("AutoExecute"), std::string::npos) << out;
    EXPECT_NE(out.find("Scene Switch"), std::string::npos) << out;
    EXPECT_NE(out.find("Switching to scene 16"), std::string::npos) << out;

    // A damaged library: the error scene with the reader's code.
    std::ofstream(game / "assets/data/Atrium.xml") << "<asset type=\"map\" name=\"Atrium\">";
    const fs::path broken = temp.path() / "broken.png";
    ASSERT_EQ(runExecutable(game, 130, broken, temp.path()), 0) << e2e::fileText(temp.path() / "out.txt");
    const std::string failed = e2e::fileText(temp.path() / "out.txt");
    EXPECT_NE(failed.find("Switching to scene 33"), std::string::npos) << failed;
    EXPECT_EQ(failed.find("Switching to scene 16"), std::string::npos) << failed;
    auto picture = platform::decodeImage(e2e::fileBytes(broken));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(e2e::matchesGolden(*picture, e2e::sourceTree() / "tests/e2e/golden/iso-error.png"));
}

TEST_F(IsoGame, ABrokenLibraryHaltsTheVisibleConsoleWithItsHeader) {
    const fs::path game = copyStartingOn(copies.path(), 6);
    std::ofstream(game / "assets/data/Atrium.xml") << "<asset type=\"map\" name=\"Atrium\">";
    start(game);
    ASSERT_EQ(ScenarioRunner::sceneID(), 6);
    ASSERT_TRUE(until([] { return ScenarioRunner::gameAttribute("Game Initialized").toBool(); }, 120));
    runner->frames(2);
    auto c = sceneBehavior<Console>("Load Game Behavior");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->_Unrecoverable);
    EXPECT_EQ(c->_m.substr(0, 4), "RH0E") << "the halt header names the code";
    const auto lines = consoleLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "* * *  SYSTEM UNRECOVERABLE CHECK DEFINES  * * *"), lines.end());
    // Commands are refused: no prompt, no answer.
    command("help");
    EXPECT_EQ(consoleLines().size(), lines.size());
}

}  // namespace
