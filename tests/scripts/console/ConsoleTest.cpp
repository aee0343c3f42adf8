// The boot console: its boot chain on a data folder of small libraries, the
// unrecoverable and silent ends, the re-entry after a boot, the typing and
// the command parser, the commands that stay, and those that leave for
// another scene.

#include "BehaviorTestSupport.h"

#include <fstream>
#include <iterator>

#include "com/corvex/graphics/transitions/CrossfadeTransition.h"
#include "com/corvex/graphics/transitions/FadeInTransition.h"
#include "com/corvex/graphics/transitions/FadeOutTransition.h"
#include "game/editor/MapEditor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "scripts/console/Design_202_202_LoadGameBehavior.h"

namespace scripts_test {

namespace {

using game::facade::BrenicEngine;
using Console = scripts::Design_202_202_LoadGameBehavior;
using Lines = std::vector<std::string>;

// The tail of a clean boot, compared line for line. The last entry is the prompt itself, which a
// typed command then extends in place.
const Lines READY = {"Initialization complete.", "Type 'launch' to run game.", "Type 'help' to list commands.",
                     ">> "};

// Fixture for the console tests. The order matters: the library files and any game attributes are
// written first, then console() adds the behavior, and only the frames run after that carry out
// the boot.
class ConsoleTest : public SceneTest {
protected:
    // Scene 27, where the map editor opens, is left out of the list here. Tests that reach it call
    // scenes() again with 27 in it.
    void SetUp() override {
        SceneTest::SetUp();
        dataFolder();
        scenes({6, 16, 17, 18, 19, 20, 22, 25, 28, 33});
    }

    /// A master index of the libraries, each holding `maps` map assets
    /// (named after the library) and, in the first, the game "ZEK" that
    /// starts on its first map.
    void library(const std::vector<std::pair<std::string, int>>& libraries) {
        // Map names keep the file's extension: {"a.xml", 2} writes the maps "a.xml-0" and
        // "a.xml-1", so the single map of {"lib.xml", 1} is called "lib.xml-0" throughout the
        // tests.
        std::string index = "<index type=\"master\">";
        bool first = true;
        for (const auto& [file, maps] : libraries) {
            index += "<library>" + file + "</library>";
            std::string lib = "<library>";
            for (int i = 0; i < maps; ++i)
                lib += mapAsset(file + "-" + std::to_string(i));
            // The game's start map must exist, so a first library with no maps writes no game at
            // all.
            if (first && maps > 0)
                lib += "<asset type=\"game\" name=\"ZEK\" startMap=\"" + file + "-0\"><map name=\"" + file +
                       "-0\"/></asset>";
            // Cleared after the first library even when it was empty, so a later library never
            // receives the game instead.
            first = false;
            write(file, lib + "</library>");
        }
        write("brenic.xml", index + "</index>");
    }

    std::shared_ptr<Console> console(bool noDraw = false) {
        // The drawing flag is set through the callback given to add, so it belongs to the
        // console's set-up and not to a change made after console() has returned.
        return add<Console>("Load Game Behavior", "scripts.Design_202_202_LoadGameBehavior",
                            [noDraw](Console& c) { c._NoDraw = noDraw; });
    }
    /// Frames until the console is ready; the number of frames drawn.
    int boot(Console& c, int most = 200) {
        // The limit ends the loop for a console that never becomes ready. The result is then the
        // limit itself, so a test that cares about readiness must check more than the loop having
        // ended.
        int n = 0;
        while (!c._Ready && n < most) {
            frame();
            ++n;
        }
        return n;
    }
    // Copies the messages out as plain strings, so a result taken earlier does not change when the
    // console edits its last line. A console with no list yet counts as having no lines.
    static Lines lines(const Console& c) {
        Lines out;
        if (c._MessagesList)
            for (const auto& l : *c._MessagesList) out.push_back(l.toText());
        return out;
    }
    // Press and release together, so the key is not left held down when the next line is entered.
    void enter() {
        control("enter", true);
        control("enter", false);
    }
    /// The lines a typed command line adds, the new prompt included.
    Lines answer(Console& c, const std::string& line) {
        // Typing extends the prompt line in place and adds no line, so counting before the typing
        // leaves exactly the output in the result. "cd" on a list of 9 lines makes it 11, and the
        // two new ones, "What node?" and the prompt, are returned.
        const std::size_t before = lines(c).size();
        type(line);
        enter();
        const Lines all = lines(c);
        // The smaller of the two counts keeps the start iterator within the list if a command
        // shortened it: 12 lines before and 3 after give an empty result, not a range that begins
        // past the end.
        return Lines(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end());
    }
    /// A booted visible console on one library with a map and the game.
    std::shared_ptr<Console> ready() {
        // No "editor.xml" is listed, so map editing is off after this boot. Tests of the editor
        // commands switch _CanMapEdit on themselves.
        library({{"lib.xml", 1}});
        auto c = console();
        boot(*c);
        return c;
    }
    // Gives the attribute as text, so a boolean attribute is compared with "true" or "false" as a
    // string.
    static std::string attribute(const std::string& name) { return Script::getGameAttribute(name).toText(); }
};

// Checks the whole text of a clean boot, its length in frames, and the flags and registries it
// leaves behind.
TEST_F(ConsoleTest, ACleanBootReadsEachLibraryAndMapAndEndsAtThePrompt) {
    struct Case {
        std::vector<std::pair<std::string, int>> libraries;
        Lines middle;  // the lines between the libraries-listed line and the ready lines
    };
    // The "maps loaded" line appears only in the second case, which has a map and no "editor.xml".
    // The first case has five maps but lists the editor, and the third has no map.
    const Case cases[] = {
        {{{"a.xml", 2}, {"b.xml", 0}, {"editor.xml", 3}},
         {"3 libraries listed.", "All libraries read correctly.", "All maps processed successfully."}},
        {{{"a.xml", 1}}, {"1 libraries listed.", "All libraries read correctly.", "1 maps loaded",
                          "All maps processed successfully."}},
        {{{"a.xml", 0}}, {"1 libraries listed.", "All libraries read correctly.", "All maps processed successfully."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.middle.front());
        // The cases share one fixture, so each must begin from a fresh state. Otherwise the maps
        // and the "Game Initialized" flag of the case before would carry over.
        restart();
        library(k.libraries);
        auto c = console();
        int maps = 0;
        for (const auto& l : k.libraries) maps += l.second;
        // One frame per queued event, one more for the empty queue.
        const int expected = 1 + 1 + static_cast<int>(k.libraries.size()) + (maps + 1) + 1;
        // Three libraries with 2, 0 and 3 maps give 1 + 1 + 3 + 6 + 1 = 12 frames, and one library
        // without maps gives 5. The map part counts one frame more than there are maps, so it
        // takes a frame even at zero.
        EXPECT_EQ(boot(*c), expected);
        Lines want = {"Brenic Engine 0.9.6 -- 7 2017", "Initializing...", "Reading master resource list..."};
        want.insert(want.end(), k.middle.begin(), k.middle.end());
        want.insert(want.end(), READY.begin(), READY.end());
        EXPECT_EQ(lines(*c), want);
        EXPECT_TRUE(Script::getGameAttribute("Game Initialized").toBool());
        // Only the last library is looked at, which suffices because the one case with the editor
        // lists it last. The list must not be empty for back() to be valid.
        const bool editor = k.libraries.back().first == "editor.xml";
        EXPECT_EQ(c->_CanMapEdit, editor);
        // The attribute outlives the console, and a console entered later takes its _CanMapEdit
        // from it.
        EXPECT_EQ(Script::getGameAttribute("did_load_editor").toBool(), editor);
        EXPECT_EQ(BrenicEngine::listResources("map").list()->size(), static_cast<std::size_t>(maps));
        EXPECT_FALSE(BrenicEngine::errorState());
        // Every line but the prompt is traced.
        EXPECT_EQ(std::count(traces.begin(), traces.end(), ">> "), 0);
        EXPECT_EQ(std::count(traces.begin(), traces.end(), "Initialization complete."), 1);
    }
}

TEST_F(ConsoleTest, AnIndexListingItselfOrALibraryTwiceReadsEachFileOnce) {
    write("a.xml", "<library>" + mapAsset("Atrium") + "</library>");
    write("brenic.xml",
          R"(<index type="master"><library>a.xml</library><library>brenic.xml</library><library>a.xml</library></index>)");
    auto c = console();
    boot(*c);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    // Three lines always come first, so index 3 is the count. The index has three entries, but its
    // own name and the second "a.xml" are dropped before counting, which leaves 1.
    EXPECT_EQ(lines(*c)[3], "1 libraries listed.");
    EXPECT_EQ(BrenicEngine::listResources("map").list()->size(), 1u);
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "Library \"brenic.xml\" is listed again: read once."), 1);
    EXPECT_EQ(std::count(traces.begin(), traces.end(),
                         "Notice. Library \"a.xml\" is listed before in \"brenic.xml\"; it is read once."),
              1);
    // import of a library read before reads nothing again.
    EXPECT_EQ(answer(*c, "import a.xml"), (Lines{"Reading library a.xml", "Library \"a.xml\" was read already.", ">> "}));
    EXPECT_EQ(BrenicEngine::listResources("map").list()->size(), 1u);
}

// "bad.xml" has an asset element that is never closed, so the file is not well formed. Such a
// fault stops the whole boot, unlike a readable file with one unusable map.
TEST_F(ConsoleTest, ABootStepThatReportsAnErrorEndsTheBootUnrecoverable) {
    write("a.xml", "<library>" + mapAsset("Atrium") + "</library>");
    write("bad.xml", "<library><asset type=\"map\" name=\"x\"></library>");
    write("c.xml", "<library>" + mapAsset("Cellar") + "</library>");
    write("brenic.xml",
          R"(<index type="master"><library>a.xml</library><library>bad.xml</library><library>c.xml</library></index>)");
    auto c = console();
    boot(*c);
    const Lines got = lines(*c);
    ASSERT_GE(got.size(), 6u);
    EXPECT_EQ(got[4], "Reading library 2 of 3: bad.xml");
    EXPECT_EQ(got[5], "* * *  SYSTEM UNRECOVERABLE CHECK DEFINES  * * *");
    // Six lines stand before the errors, the heading included, and then each error gets one line
    // of its own. No prompt follows them.
    EXPECT_EQ(got.size(), 6u + BrenicEngine::errors()->size());
    EXPECT_EQ(got[6].substr(0, 6), "RH0E: ");
    EXPECT_TRUE(c->_Unrecoverable);
    EXPECT_TRUE(Script::getGameAttribute("Game Initialized").toBool()) << "set once the queue is found empty";
    EXPECT_EQ(BrenicEngine::listResources("map").list()->size(), 1u) << "c.xml is never read";
    // No command is run, no prompt shown.
    EXPECT_EQ(answer(*c, "help"), Lines{});
    EXPECT_EQ(answer(*c, ""), Lines{});
}

// With _NoDraw set, a clean boot goes on to the game and a failed boot goes to scene 33, without
// waiting for a command in either case.
TEST_F(ConsoleTest, SilentModeLaunchesTheGameOrShowsTheErrorScene) {
    // A clean boot: nothing drawn, "launch ZEK" run by itself.
    library({{"lib.xml", 1}});
    auto c = console(true);
    boot(*c);
    EXPECT_EQ(lines(*c).back(), "Loading \"Temple of Orvane\"");
    EXPECT_EQ(attribute("Game"), "ZEK");
    EXPECT_TRUE(c->_Closing);
    // The switch is due 500 after the launch. Checking at 490 and again at 500 shows that it comes
    // neither early nor late; switchedTo() is 0 as long as no switch has been asked for.
    run(490);
    EXPECT_EQ(switchedTo(), 0);
    run(10);
    EXPECT_EQ(switchedTo(), 16);
    EXPECT_NE(std::find(traces.begin(), traces.end(), "Scene Switch"), traces.end());

    // An error during the boot: the error scene, and the console disabled.
    restart();
    write("brenic.xml", R"(<index type="master"><library>missing.xml</library></index>)");
    c = console(true);
    frames(6);
    EXPECT_EQ(switchedTo(), 33);
    // The cast gives null for a transition of another type, so the assertion below must stop the
    // test before the duration is read.
    auto fadeIn = std::dynamic_pointer_cast<com::corvex::graphics::transitions::FadeInTransition>(entering());
    ASSERT_TRUE(fadeIn);
    EXPECT_DOUBLE_EQ(fadeIn->duration, 0.05);
    EXPECT_FALSE(c->wrapper.lock()->enabled);
}

// "Game Initialized" decides between booting and merely re-entering. The library is on disk in
// both rounds, yet its map must not be registered, which proves that the boot was skipped.
TEST_F(ConsoleTest, EnteringTheConsoleAgainShowsAPromptOrPausesOnAnError) {
    for (bool error : {false, true}) {
        SCOPED_TRACE(error ? "error pending" : "clean");
        restart();
        library({{"lib.xml", 1}});
        // Both attributes are set before the console is added, because the first frame already
        // acts on them.
        Script::setGameAttribute("Game Initialized", runtime::Dynamic(true));
        Script::setGameAttribute("did_load_editor", runtime::Dynamic(true));
        if (error) BrenicEngine::userError("RH0E", "damaged");
        auto c = console();
        frame();
        EXPECT_TRUE(c->_Ready);
        EXPECT_TRUE(c->_CanMapEdit);
        EXPECT_EQ(c->_ErrorPause, error);
        EXPECT_TRUE(BrenicEngine::listResources("map").list()->empty()) << "no file is read again";
        // The prompt is delayed: nothing is shown at 90, and it has appeared by 100. With an error
        // pending it does not come by itself, and the console waits for Enter.
        run(90);
        EXPECT_EQ(lines(*c), Lines{});
        run(10);
        EXPECT_EQ(lines(*c), error ? Lines{} : Lines{">> "});
        if (!error) continue;
        // The next Enter only brings the prompt.
        enter();
        EXPECT_EQ(lines(*c), Lines{">> "});
        EXPECT_FALSE(c->_ErrorPause);
        // The pause hid the error without dropping it, so the command can still list it once the
        // prompt is back.
        EXPECT_EQ(answer(*c, "errors"), (Lines{"* * *  ERRORS ENCOUNTERED  * * *", "RH0E: damaged", ">> "}));
    }
}

TEST_F(ConsoleTest, TypingEditsTheLastLineAndTheParserAnswersEachLine) {
    auto c = ready();
    // Backspace cannot erase the prompt.
    key(8, 8);
    EXPECT_EQ(lines(*c).back(), ">> ");
    type("a");
    key(8, 8);
    EXPECT_EQ(lines(*c).back(), ">> ");
    type("x\x01");
    EXPECT_EQ(lines(*c).back(), ">> x") << "a control character adds nothing";
    // Takes the "x" off again. Left in place, it would become the start of the first command in
    // the table.
    key(8, 8);

    struct Case {
        const char* line;
        Lines answer;
    };
    // The cases run in this order on one console, and the current node carries over. "cd image"
    // typed inside "map" prints only a prompt and stays in "map", as the next "ls" shows. Command
    // names ignore case ("CD map" works), while node names do not ("cd MAP" is refused).
    const Case cases[] = {
        {"", {"ENTER key works!", ">> "}},
        {"bogus", {"Command disabled or not recognized.", ">> "}},
        {"cd", {"What node?", ">> "}},
        {"cd MAP", {"Node not recognized.", ">> "}},
        {"CD map", {">> "}},
        {"cd image", {">> "}},
        {"ls", {"Contents of node: \"map\":", "  lib.xml-0", ">> "}},
        {"cd root", {">> "}},
        {"cd sound", {">> "}},
        {"ls", {"Node is empty or invalid. Reverting to root level.", ">> "}},
        {"errors", {"No errors encountered.", ">> "}},
        {"play", {"Syntax is sound volume1,volume2,...", ">> "}},
        {"play beep", {"Syntax is sound volume1,volume2,...", ">> "}},
        {"play beep 100", {"Could not playbeep! Invalid volume array or something else...", ">> "}},
        {"resize", {">> "}},
        {"import", {"Specify resource file.", ">> "}},
        {"import ../outside.xml",
         {"A name of a file or map may hold no \"/\", \"\\\" or \"..\": \"../outside.xml\" is refused.", ">> "}},
        {"import sub/lib.xml",
         {"A name of a file or map may hold no \"/\", \"\\\" or \"..\": \"sub/lib.xml\" is refused.", ">> "}},
        {"vmap a\\b", {"A name of a file or map may hold no \"/\", \"\\\" or \"..\": \"a\\b\" is refused.", ">> "}},
        {"bake ..", {"A name of a file or map may hold no \"/\", \"\\\" or \"..\": \"..\" is refused.", ">> "}},
        {"edmap", {"Specify map name or \"NEW\" to create a new map.", ">> "}},
        {"edmap lib.xml-0", {"Library \"editor\" not found.", ">> "}},
        {"bake", {"Specify map name.", ">> "}},
        {"bake Atrium", {"Map not found or unreadable.", ">> "}},
        {"vmap", {"View what map?", ">> "}},
        {"view", {"View what image?", ">> "}},
        {"ysedit", {"Specify sound name", ">> "}},
        {"ysedit nothing", {"Sound data not found or unreadable.", ">> "}},
    };
    for (const Case& k : cases) EXPECT_EQ(answer(*c, k.line), k.answer) << k.line;
    // The "ls" on the empty "sound" node sent the console back to the root, and no later command
    // in the table moves it.
    EXPECT_EQ(c->_path, "");

    // A capital letter and a surplus word change nothing about the command. The 13 lines are 12 of
    // help text and the new prompt.
    const Lines help = answer(*c, "Help again");
    ASSERT_EQ(help.size(), 13u);
    EXPECT_EQ(help[0], "cd      -- Change node");
    EXPECT_EQ(help[9], "");
    EXPECT_EQ(help[11], "exit    -- Exits program");

    const Lines root = answer(*c, "ls");
    // Counts the heading at index 0, the last node at index 14 and the prompt at index 15.
    ASSERT_EQ(root.size(), 16u);
    EXPECT_EQ(root[0], "Contents of root node:");
    EXPECT_EQ(root[2], "  image");
    EXPECT_EQ(root[14], "  projectile");

    // A line typed after an output line (while the console boots) is no
    // command and leaves that line as it was: it waits for the next prompt.
    c->_customBlock_lgb_append("note");
    // The waiting text can be edited unseen: "help" loses its "p", then gets it back. Enter
    // neither runs nor clears it, so the next prompt opens as ">> help".
    type("help");
    key(8, 8);
    type("p");
    enter();
    EXPECT_EQ(lines(*c).back(), "note");
    c->_customEvent_ResetPrompt();
    EXPECT_EQ(lines(*c).back(), ">> help");
}

TEST_F(ConsoleTest, TheSwitchesImportAndErrorsChangeTheEnginesState) {
    auto c = ready();
    // Each command flips its own flag, so two rounds are needed: the first must leave both on and
    // the second both off again.
    for (int i = 0; i < 2; ++i) {
        answer(*c, "marble");
        answer(*c, "lanternfish");
        EXPECT_EQ(Script::getGameAttribute("Debug Enabled").toBool(), i == 0);
        EXPECT_EQ(Script::getGameAttribute("Lab Mode").toBool(), i == 0);
    }
    // The valid map comes before an asset of an unknown type. The import keeps the map, bringing
    // the total to 2, but raises an error that its own answer does not mention.
    write("more.xml", "<library>" + mapAsset("Cellar") + "<asset type=\"nothing\"/></library>");
    EXPECT_EQ(answer(*c, "import more.xml"), (Lines{"Reading library more.xml", ">> "}));
    EXPECT_EQ(BrenicEngine::listResources("map").list()->size(), 2u);
    ASSERT_TRUE(BrenicEngine::errorState());
    // The header text is renewed by a frame and not by the command, so a frame must pass before _m
    // is compared.
    frame();
    EXPECT_EQ(c->_m, BrenicEngine::errorCodes()) << "the halt header names the codes";
    const Lines listed = answer(*c, "errors");
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], "* * *  ERRORS ENCOUNTERED  * * *");
    EXPECT_EQ(listed[1].substr(0, 6), "RH04: ");
    // Listing the errors also clears them, so a second request finds none and the header returns
    // to normal after the next frame.
    EXPECT_EQ(answer(*c, "errors"), (Lines{"No errors encountered.", ">> "}));
    frame();
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix. The figure behind it varies and is not compared.
    EXPECT_EQ(c->_m.rfind("RAM Usage Megabytes: ", 0), 0u) << "the normal header again";

    // reboot empties the registries and boots again in scene 25; the
    // switch under way shows no prompt.
    EXPECT_EQ(answer(*c, "reboot"), Lines{});
    EXPECT_FALSE(Script::getGameAttribute("Game Initialized").toBool());
    EXPECT_FALSE(Script::getGameAttribute("did_load_editor").toBool());
    EXPECT_TRUE(BrenicEngine::listResources("map").list()->empty());
    // The switch is asked for as soon as the command is entered. The launching commands wait for
    // their delay first.
    EXPECT_EQ(switchedTo(), 25);
    auto crossfade = std::dynamic_pointer_cast<com::corvex::graphics::transitions::CrossfadeTransition>(entering());
    ASSERT_TRUE(crossfade);
    EXPECT_DOUBLE_EQ(crossfade->duration, 0.01);
}

TEST_F(ConsoleTest, LaunchingCommandsCloseTheConsoleAndSwitchLater) {
    struct Case {
        const char* line;
        const char* label;
        int delay, scene;
        double fadeOut, fadeIn;
    };
    // "Atrium" is not among the maps that ready() registers, yet "vmap" still closes the console
    // and switches. "edmap" checks the map's name before it leaves.
    const Case cases[] = {
        {"launch", "Temple of Orvane", 500, 16, 0.01, 0.01}, {"vmap Atrium", "Map Viewer", 500, 20, 0.5, 0.1},
        {"view nothing", "Image Viewer", 500, 19, 0.5, 0.1},  {"gtest", "Graphics Test", 500, 18, 0.5, 0.1},
        {"stest", "Squares Test", 500, 22, 0.5, 0.1},         {"bresenham", "Bresenham Super Test", 500, 17, 0.5, 0.1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        restart();
        auto c = ready();
        // An old error is planted so that the check below shows the launch clearing it, rather
        // than finding a list that was empty all along.
        BrenicEngine::userError("XX00", "old");
        EXPECT_EQ(answer(*c, k.line), Lines{std::string("Loading \"") + k.label + "\""}) << "no prompt";
        EXPECT_TRUE(c->_Closing);
        EXPECT_FALSE(BrenicEngine::errorState()) << "errors reset";
        EXPECT_EQ(attribute("Custom Launch"), "false");
        // Typing and commands are ignored while closing.
        EXPECT_EQ(answer(*c, "help"), Lines{});
        // Stops 10 short of the delay to show that no switch has been made yet; the remaining 10
        // must then bring it.
        run(k.delay - 10);
        EXPECT_EQ(switchedTo(), 0);
        run(10);
        EXPECT_EQ(switchedTo(), k.scene);
        auto in = std::dynamic_pointer_cast<com::corvex::graphics::transitions::FadeInTransition>(entering());
        // The two transitions are held apart: the one for the scene being left is read from the
        // engine, the one for the new scene through entering().
        auto out = std::dynamic_pointer_cast<com::corvex::graphics::transitions::FadeOutTransition>(engine->leave);
        ASSERT_TRUE(in && out);
        EXPECT_DOUBLE_EQ(in->duration, k.fadeIn);
        EXPECT_DOUBLE_EQ(out->duration, k.fadeOut);
    }
    EXPECT_TRUE(Script::getGameAttribute("imagetoload").isNull());
}

TEST_F(ConsoleTest, AGameThatCannotBeginOrASceneTheGameLacksLeavesTheConsoleUsable) {
    auto c = ready();
    // The loading line shows the same title whatever name was typed. The name is stored in the
    // "Game" attribute and is looked up only once the delay is over, so the failure appears after
    // 500 and not at once.
    EXPECT_EQ(answer(*c, "launch Other Game"), Lines{"Loading \"Temple of Orvane\""});
    EXPECT_EQ(attribute("Game"), "Other Game");
    run(500);
    EXPECT_EQ(switchedTo(), 0);
    EXPECT_EQ(lines(*c).back(), ">> ");
    // The prompt is the last line, so the message is the one before it.
    EXPECT_EQ(lines(*c)[lines(*c).size() - 2], "Game definition \"Other Game\" not declared or fault.");
    EXPECT_FALSE(c->_Closing);
    // The map editor's scene is not part of this game: a line, and a prompt.
    c->_CanMapEdit = true;
    EXPECT_EQ(answer(*c, "edmap Atrium"), (Lines{"Map not found or unreadable.", ">> "})) << "no such map";
    // Leaves scene 20 out of the game. The command is still accepted and the console closes; the
    // refusal comes when the switch is due, and it must reopen the console for typing.
    scenes({6});
    EXPECT_EQ(answer(*c, "vmap Atrium"), Lines{"Loading \"Map Viewer\""});
    run(500);
    EXPECT_EQ(switchedTo(), 0);
    EXPECT_EQ(lines(*c)[lines(*c).size() - 2], "Scene 20 is not part of this game.");
    EXPECT_FALSE(c->_Closing);
}

TEST_F(ConsoleTest, BakeWritesTheMapsFileAndEdmapOpensTheMapInTheEditor) {
    auto c = ready();
    // The written file is the map's name with ".xml" added, so "lib.xml-0" becomes
    // "lib.xml-0.xml". It must not exist beforehand, or finding it later would prove nothing.
    const auto file = folder / "lib.xml-0.xml";
    ASSERT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(answer(*c, "bake lib.xml-0"), (Lines{"Working...", "Okay. Writing to file.", ">> "}));
    ASSERT_TRUE(std::filesystem::exists(file));
    // The written map reads back as the map of that name.
    std::ifstream in(file);
    // The extra parentheses round the first iterator are needed: without them C++ reads the line
    // as the declaration of a function. The default-made iterator marks the end of the stream.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Resets the engine but keeps the console, so the map found below must come from the text that
    // was written and not from the first boot.
    BrenicEngine::restart();
    write("again.xml", "<library>" + text + "</library>");
    BrenicEngine::readAssets("again.xml");
    EXPECT_FALSE(BrenicEngine::errorState());
    EXPECT_TRUE(BrenicEngine::setCurrentMap("lib.xml-0"));

    scenes({27});
    // Set by hand because this boot read no "editor.xml"; without it "edmap" answers that the
    // library "editor" is not found.
    c->_CanMapEdit = true;
    EXPECT_EQ(answer(*c, "edmap lib.xml-0"), Lines{"Loading \"Map Editor\""});
    run(500);
    EXPECT_EQ(switchedTo(), 27);
}

TEST_F(ConsoleTest, TheNewestRowsAreDrawnBelowTheHeader) {
    auto c = ready();
    c->_MessagesList->clear();
    for (int i = 1; i <= 25; ++i) c->_customBlock_lgb_append("line " + std::to_string(i));
    const double hue = c->_Hue;
    frame();
    EXPECT_EQ(c->_start, 5);
    EXPECT_EQ(c->_Row, 24) << "20 lines from row 4";
    EXPECT_EQ(c->_Hue, hue + 1);
    // With fewer lines than rows the start must stay at 0 instead of turning negative, and _Row
    // ends at 4 + 3 = 7.
    c->_MessagesList->resize(3);
    frame();
    EXPECT_EQ(c->_start, 0);
    EXPECT_EQ(c->_Row, 7);
}


// The new-map dialogue: each answer goes to the map editor's set-up stage
// that is open, whose refusals come back as error lines with the same
// question open; an empty answer cancels.
TEST_F(ConsoleTest, TheNewMapDialogueAsksForTheNameTheSizeAndTheTilesThenOpensTheEditor) {
    auto c = ready();
    scenes({6, 27});
    c->_CanMapEdit = true;
    EXPECT_EQ(answer(*c, "edmap NEW"), (Lines{"Name of the NEW map?", ">> "}));
    // _EnterBehavior names the handler that gets the next entered line. While the dialogue is
    // open, a line is an answer and not a command.
    EXPECT_EQ(c->_EnterBehavior, "NewMapParser");
    const Lines dimensions = {"Enter the dimensions of the map.", "Like this: rows,columns,levels", ">> "};
    const Lines tiles = {"Enter the tile dimensions of the map.", "Like this: tilesize,tiledepth", ">> "};
    // The order matters, since a refused answer leaves the same question open. "10, 12, 3" fails
    // for its blanks, "0,5,5" has the right form but a value below 1, and "32" lacks the second
    // number. Each correct answer moves on one stage.
    const struct {
        const char* answer;
        Lines lines;
    } steps[] = {
        {"Keep", dimensions},
        {"10, 12, 3", {"Not the correct format.", "Enter the dimensions of the map.", "Like this: rows,columns,levels",
                       ">> "}},
        {"0,5,5", {"ME09: Value must be element of [1,128].", "Enter the dimensions of the map.",
                   "Like this: rows,columns,levels", ">> "}},
        {"10,12,3", tiles},
        {"32", {"Not the correct format.", "Enter the tile dimensions of the map.", "Like this: tilesize,tiledepth",
                ">> "}},
        {"32,16", {"OK, got it.", "Loading \"Map Editor\""}},
    };
    for (const auto& step : steps) EXPECT_EQ(answer(*c, step.answer), step.lines) << step.answer;
    EXPECT_TRUE(c->_Closing);
    EXPECT_FALSE(BrenicEngine::errorState());
    run(500);
    EXPECT_EQ(switchedTo(), 27);
    const auto m = game::editor::MapEditor::currentMap;
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, std::optional<std::string>("Keep"));
    // Rows become the height, columns the width and levels the depth. Five different numbers are
    // used, so a mix-up of any two would show.
    EXPECT_EQ(std::vector<int>({m->height, m->width, m->depth, m->tileSize, m->tileDepth}),
              (std::vector<int>{10, 12, 3, 32, 16}));
}

TEST_F(ConsoleTest, AnEmptyAnswerCancelsTheNewMapAndANameTakenOrNoFileIsRefused) {
    auto c = ready();
    c->_CanMapEdit = true;
    answer(*c, "edmap NEW");
    // The name of a map the game has, of one of its files, or no plain file
    // name: the error line, and the question again.
    const std::string again = "Enter the (ID) name of the map.";
    // ready() has registered a map of this name, so it is taken.
    EXPECT_EQ(answer(*c, "lib.xml-0"),
              (Lines{"ME55: Cannot name the map \"lib.xml-0\": there is a map \"lib.xml-0\" already.", again,
                     ">> "}));
    // No map is called "brenic", but saving one would write "brenic.xml", the index that the boot
    // reads.
    EXPECT_EQ(answer(*c, "brenic"),
              (Lines{"ME56: Cannot name the map \"brenic\": \"brenic.xml\" is another file of the game.", again,
                     ">> "}));
    EXPECT_EQ(answer(*c, "../up"), (Lines{"ME56: Cannot name the map \"../up\": \"../up.xml\" is no plain file name "
                                          "(a file is saved in the data folder itself).",
                                          again, ">> "}));
    // The name answered after a refusal is taken as the name, whole.
    EXPECT_EQ(answer(*c, "Vault One"),
              (Lines{"Enter the dimensions of the map.", "Like this: rows,columns,levels", ">> "}));
    // The name reaches the editor's map as soon as it is accepted, before the sizes are known and
    // before any switch of scene.
    EXPECT_EQ(game::editor::MapEditor::currentMap->name, std::optional<std::string>("Vault One"));
    EXPECT_EQ(answer(*c, ""), (Lines{"Cancel new map.", ">> "}));
    // Cancelling must give Enter back to the command parser; otherwise the next command would be
    // taken as an answer.
    EXPECT_EQ(c->_EnterBehavior, "CommandParser");
    EXPECT_EQ(answer(*c, "help").front(), "cd      -- Change node") << "the commands again";
}

// A map the boot cannot use, whether its reading or its build reports it,
// is refused alone with a line naming it; the other maps boot and the
// console takes commands.
TEST_F(ConsoleTest, AMapTheBootCannotUseIsRefusedAloneAndTheRestBoots) {
    write("a.xml", "<library>" + mapAsset("Atrium") + "</library>");
    // No width: refused while read.
    write("bad.xml", "<asset type=\"map\" name=\"Broken\" height=\"1\" depth=\"1\" tilesize=\"32\" "
                     "tiledepth=\"32\"/>");
    write("c.xml", "<library>" + mapAsset("Cellar") + "</library>");
    write("brenic.xml", R"(<index type="master"><library>a.xml</library><library>bad.xml</library>)"
                        R"(<library>c.xml</library></index>)");
    auto c = console();
    boot(*c);
    const Lines got = lines(*c);
    EXPECT_FALSE(c->_Unrecoverable);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    std::string all;
    // Joined into one text because the lines are searched for by their known parts; the wording
    // after "RH17: " is left open.
    for (const auto& l : got) all += l + "\n";
    EXPECT_NE(all.find("Map \"Broken\" (bad.xml) refused: RH17: "), std::string::npos) << all;
    EXPECT_NE(all.find("All maps processed; 1 map refused."), std::string::npos) << all;
    // The refusal must not disturb the end of the boot: the last four lines are the same as after
    // a clean one.
    EXPECT_EQ(Lines(got.end() - 4, got.end()), READY);
    EXPECT_EQ(BrenicEngine::listResources("map").list()->size(), 2u) << "the atrium and the cellar";
    EXPECT_EQ(answer(*c, "errors"), (Lines{"No errors encountered.", ">> "}));
}

// A map's name is the rest of the line: "Room A" is one name.
TEST_F(ConsoleTest, AMapsNameIsTheRestOfTheLineBlanksAndAll) {
    library({{"Room A.xml", 1}});
    auto c = console();
    boot(*c);
    scenes({6, 27});
    c->_CanMapEdit = true;
    // Only the first blank separates the command from its argument. Splitting at every blank would
    // look for a map called "Room".
    EXPECT_EQ(answer(*c, "edmap Room A.xml-0"), Lines{"Loading \"Map Editor\""});
    EXPECT_EQ(attribute("maptoload"), "Room A.xml-0");
    EXPECT_EQ(game::editor::MapEditor::currentMap->name, std::optional<std::string>("Room A.xml-0"));
}

}  // namespace

}  // namespace scripts_test
