// The title scene: its menu's commands with the save slot "mySave", the
// debris' delays, and the menu buttons' keyboard group.

#include "BehaviorTestSupport.h"

#include <cmath>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/graphics/transitions/CrossfadeTransition.h"
#include "com/corvex/graphics/transitions/FadeInTransition.h"
#include "com/corvex/graphics/transitions/FadeOutTransition.h"
#include "com/corvex/models/actor/Group.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/Game.h"
#include "game/resources/ResourceHandler.h"
#include "game/player/Player.h"
#include "platform/storage/SharedObject.h"
#include "runtime/ClassTable.h"
#include "scripts/scene/TitleBehaviors.h"

namespace scripts_test {

/// A scene behaviour that notes the messages shouted to the scene and the
/// jukebox's fades it is sent.
class SceneRecorder : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(SceneRecorder, SceneScript)
    SceneRecorder(std::int32_t, runtime::Dynamic) {}
    // Shouted messages and fades share this one vector, so a test that compares it whole also
    // checks their order and that nothing else arrived.
    std::vector<std::string> heard;
    void forwardMessage(const std::string& msg) override { heard.push_back(msg); }
    // std::to_string prints a double with six decimals, so 1.5 is noted as "fade 1.500000", the
    // exact text the tests compare with.
    void _customBlock_jb2_fademusic(double seconds) { heard.push_back("fade " + std::to_string(seconds)); }
};

// Both fixtures add the recorder under the string given here, so a change to it has to be made in
// their SetUp methods too.
RUNTIME_CLASS_TABLE(SceneRecorder, "scripts_test.SceneRecorder")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_jb2_fademusic)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(SceneRecorder)

namespace {

using com::corvex::graphics::transitions::CrossfadeTransition;
using com::corvex::graphics::transitions::FadeInTransition;
using com::corvex::graphics::transitions::FadeOutTransition;
using game::facade::BrenicEngine;
using scripts::Design_438_438_TitleScreenBehavior;
using scripts::Design_547_547_TitleDebrisExplosion;
using scripts::Design_708_708_SimpleButton;
using Button = Design_708_708_SimpleButton;

// Runs the title behaviour beside a recorder that stands in as the jukebox. Tests send a command
// with say(), then read the game attributes, the jukebox's notes and the engine's pending scene
// switch.
class TitleTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        savesFolder();
        // The commands lead to these ids: 30 for a new or continued game, 32 for About, 29 for
        // Instructions and 6 for Quit.
        scenes({6, 15, 29, 30, 32});
        jukebox = add<SceneRecorder>("Jukebox", "scripts_test.SceneRecorder", [](SceneRecorder&) {});
        title = add<Design_438_438_TitleScreenBehavior>("Title Screen Behavior",
                                                        "scripts.Design_438_438_TitleScreenBehavior",
                                                        [](Design_438_438_TitleScreenBehavior&) {});
    }
    // The event is addressed by the behaviour's name, which must stay the same as the one SetUp
    // adds it under.
    void say(const std::string& event) { Script::sayToScene("Title Screen Behavior", event, nullptr); }
    static runtime::Dynamic attribute(const std::string& name) { return Script::getGameAttribute(name); }
    /// The game "ZEK" starting on the map "Atrium", with more assets.
    void game(const std::string& more = "") {
        dataFolder();
        // The extra assets are spliced in as raw XML between the map and the game, so they have to
        // be complete elements. The game's startMap is what New Game later shows as "Current
        // Scene".
        write("lib.xml", "<library>" + mapAsset("Atrium") + more + R"(
            <asset type="game" name="ZEK" startMap="Atrium"><map name="Atrium"/></asset></library>)");
        BrenicEngine::readAssets("lib.xml");
        Script::setGameAttribute("Game", runtime::Dynamic(std::string("ZEK")));
    }

    std::shared_ptr<SceneRecorder> jukebox;
    std::shared_ptr<Design_438_438_TitleScreenBehavior> title;
};

TEST_F(TitleTest, NewGameSavesAFreshGameAndEntersTheRoom) {
    game();
    // What an earlier game left: a life spent, the engine destroyed. A new
    // game has the game's own lives and nothing of the rest.
    Script::setGameAttribute("Lives", runtime::Dynamic(4));
    // Checked below with isNull: the attribute has to be gone after New Game, and a value of false
    // would not do.
    Script::setGameAttribute("Generator Destroyed", runtime::Dynamic(true));
    // Starting from true makes the saved value telling. New Game has to turn it false, save, and
    // then turn it true again; the slot is expected to hold false while the live attribute reads
    // true.
    Script::setGameAttribute("Load Bit", runtime::Dynamic(true));
    say("_customEvent_NewGame");
    EXPECT_TRUE(attribute("Generator Destroyed").isNull());
    struct Row {
        const char* name;
        std::string text;
    };
    // Values are compared as text, so "1" would match a number as well as a string; the checks
    // after the loop pin down the types that matter. "Lives" must read -1 here, not the 4 left by
    // the earlier game.
    const Row rows[] = {{"Current Lamp", ""},       {"Game Exists", "true"},  {"Start Game", "false"},
                        {"Entrance X", "-1"},        {"Entrance Y", "-1"},     {"Entrance Z", "-1"},
                        {"Player State", "idle"},    {"Player Direction", "1"}, {"Current Scene", "Atrium"},
                        {"Load Bit", "true"},        {"Current Track", "restart"}, {"Lives", "-1"}};
    for (const Row& r : rows) EXPECT_EQ(attribute(r.name).toText(), r.text) << r.name;
    EXPECT_TRUE(attribute("Player Direction").isText());
    EXPECT_TRUE(attribute("Saved Cards").isList());
    EXPECT_TRUE(attribute("Saved Inventory List").isList());
    // This game defines none of the tools, so an attempt to add one would leave a "No object" line
    // in the errors, as the Lab Mode test shows.
    EXPECT_TRUE(BrenicEngine::errors()->empty()) << "Lab Mode off: the inventory stays";

    // The slot holds the attributes as they were before "Load Bit" was set.
    auto slot = platform::SharedObjectStore::get().getLocal("mySave");
    platform::SharedObjectStore::get().settle();
    ASSERT_TRUE(std::filesystem::exists(saves / platform::SharedObjectStore::fileNameFor("mySave")));
    // Both attributes are set to the opposite of what the slot should hold, so the checks after
    // loadGame can pass only if the load overwrote them.
    Script::setGameAttribute("Game Exists", runtime::Dynamic(false));
    Script::setGameAttribute("Load Bit", runtime::Dynamic(true));
    Script::loadGame("mySave", runtime::Dynamic());
    EXPECT_EQ(attribute("Load Bit").toText(), "false");
    EXPECT_EQ(attribute("Game Exists").toText(), "true");

    EXPECT_EQ(jukebox->heard, std::vector<std::string>{"fade 1.500000"});
    EXPECT_EQ(switchedTo(), 30);
    // The casts give null for any other kind of transition, and the ASSERT below stops the test
    // before a null is dereferenced.
    auto out = std::dynamic_pointer_cast<FadeOutTransition>(engine->leave);
    auto in = std::dynamic_pointer_cast<FadeInTransition>(entering());
    ASSERT_TRUE(out && in);
    EXPECT_DOUBLE_EQ(out->duration, 0.05);
    // The mask drops whatever lies above the 24 colour bits, so an alpha value does not affect the
    // comparison.
    EXPECT_EQ(out->color & 0xFFFFFF, 0x000000);
    EXPECT_DOUBLE_EQ(in->duration, 0.05);
}

TEST_F(TitleTest, NewGameInLabModeStartsWithTheFiveTools) {
    // Two of the tools are defined; the player's earlier inventory goes.
    game(R"(<asset type="object" name="Tool LOD"/><asset type="object" name="Tool Reload"/>
            <asset type="object" name="Old Boot"/>)");
    // "Old Boot" is defined as an asset above so that adding it succeeds. Undefined, it would put
    // a line of its own into the error list that is compared whole at the end.
    game::player::Player::addInventoryByName("Old Boot");
    Script::setGameAttribute("Lab Mode", runtime::Dynamic(true));
    say("_customEvent_NewGame");
    std::vector<std::string> saved;
    const runtime::ListPtr list = attribute("Saved Inventory List").list();
    ASSERT_TRUE(list);
    // Each saved row is itself a list, with the item's name at 0 and a flag at 1; they are joined
    // as "name/flag" so that one comparison covers content and order.
    for (const auto& row : *list)
        saved.push_back(row.list()->at(0).toText() + "/" + row.list()->at(1).toText());
    EXPECT_EQ(saved, (std::vector<std::string>{"Tool LOD/false", "Tool Reload/false"}));
    // Checks the live inventory as well as the saved list: two defined tools and no "Old Boot".
    EXPECT_EQ(game::player::Player::inventory.size(), 2u);
    // The undefined tools are reported, in order.
    std::vector<std::string> missing;
    // The comparison covers the whole list, so the two defined tools must have been added without
    // a report: five tools, two added, three lines.
    for (const auto& line : *BrenicEngine::errors()) missing.push_back(line.toText());
    EXPECT_EQ(missing, (std::vector<std::string>{
                           "PL02: addInventoryByName: No object \"Tool Graph\" defined.",
                           "PL02: addInventoryByName: No object \"Tool Export\" defined.",
                           "PL02: addInventoryByName: No object \"Tool Generate\" defined."}));
}

TEST_F(TitleTest, ContinueGameShakesWithoutASaveAndEntersTheRoomWithOne) {
    Script::setGameAttribute("Game Exists", runtime::Dynamic(false));
    // The 7 is deliberately not a list. The isList check below shows that the command replaces the
    // value even when there is nothing to continue.
    Script::setGameAttribute("Saved Inventory List", runtime::Dynamic(7));
    say("_customEvent_ContinueGame");
    // Zero means that no switch was asked for, as in the table of the other commands.
    EXPECT_EQ(switchedTo(), 0);
    EXPECT_EQ(engine->shakeTimer, 500);
    EXPECT_DOUBLE_EQ(engine->shakeIntensity, 0.005);
    EXPECT_TRUE(attribute("Saved Inventory List").isList());
    EXPECT_EQ(attribute("Current Track").toText(), "restart");
    EXPECT_TRUE(jukebox->heard.empty());
    EXPECT_EQ(title->_Line, "There is no saved game to continue.");
}

// A save that cannot be continued leaves the running game as it is and
// says why on the title's line, until a save that can be is continued.
TEST_F(TitleTest, ASaveThatCannotBeContinuedIsSaidOnTheTitlesLine) {
    game();
    // A reference to the static itself, so the assignment below sets the running game and the
    // change to startLives reaches it.
    auto& running = game::facade::BrenicIsometric::game;
    running = game::resources::ResourceHandler::getGame(std::string("ZEK"));
    ASSERT_TRUE(running);
    running->startLives = 3;
    // The slot is written while the attributes name another game and 9 lives, then both are put
    // back. A value leaking out of the refused save would show up as 9 instead of 3.
    Script::setGameAttribute("Game", runtime::Dynamic(std::string("Another")));
    Script::setGameAttribute("Game Exists", runtime::Dynamic(true));
    Script::setGameAttribute("Lives", runtime::Dynamic(9));
    Script::saveGame("mySave", runtime::Dynamic());
    Script::setGameAttribute("Game", runtime::Dynamic(std::string("ZEK")));
    Script::setGameAttribute("Lives", runtime::Dynamic(3));
    say("_customEvent_ContinueGame");
    EXPECT_EQ(title->_Line, "The saved game belongs to another game.");
    EXPECT_EQ(engine->shakeTimer, 500);
    EXPECT_EQ(switchedTo(), 0);
    EXPECT_EQ(attribute("Lives").toText(), "3") << "nothing of the save is taken";

    // This save replaces the first in the same slot and names the right game, so it is accepted
    // although its lives are not a number. The live attribute holds "nine" as well, so the 3
    // expected below cannot be a leftover; it comes from startLives.
    Script::setGameAttribute("Lives", runtime::Dynamic(std::string("nine")));
    Script::saveGame("mySave", runtime::Dynamic());
    say("_customEvent_ContinueGame");
    EXPECT_EQ(title->_Line, "");
    EXPECT_EQ(switchedTo(), 30);
    EXPECT_EQ(attribute("Lives").toText(), "3") << "the refused lives are the game's start";
}

TEST_F(TitleTest, ContinueGameLoadsTheSaveAndEntersTheRoomThroughTheConsolesBlue) {
    game(R"(<asset type="object" name="rope"/>)");
    Script::setGameAttribute("Game Exists", runtime::Dynamic(true));
    Script::setGameAttribute("Player State", runtime::Dynamic(std::string("idle")));
    // A row has the shape that New Game saves, a name and a flag as text, and the attribute is a
    // list of such rows.
    auto row = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(std::string("rope")),
                                                             runtime::Dynamic(std::string("false"))});
    Script::setGameAttribute("Saved Inventory List",
                             runtime::Dynamic(std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(row)})));
    Script::saveGame("mySave", runtime::Dynamic());
    // With the attributes emptied after the save, "Player State" and the inventory can come back
    // only from the slot. "Game Exists" is then set to false so that its later true must be a
    // loaded value too.
    engine->gameAttributes->clear();
    Script::setGameAttribute("Game Exists", runtime::Dynamic(false));
    say("_customEvent_ContinueGame");
    EXPECT_EQ(attribute("Game Exists").toText(), "true");
    // This test does not set the attribute before saving, so the true comes from the Continue
    // command.
    EXPECT_EQ(attribute("Load Bit").toText(), "true");
    EXPECT_EQ(attribute("Player State").toText(), "idle");
    EXPECT_EQ(engine->shakeTimer, 0);
    EXPECT_EQ(jukebox->heard, std::vector<std::string>{"fade 1.500000"});
    EXPECT_EQ(switchedTo(), 30);
    auto out = std::dynamic_pointer_cast<FadeOutTransition>(engine->leave);
    ASSERT_TRUE(out);
    // The colour tells this path from New Game's, which fades out through black with the same kind
    // of transition.
    EXPECT_EQ(out->color & 0xFFFFFF, 0x111E25);
    // The saved inventory is the player's again.
    EXPECT_EQ(game::player::Player::countInventoryByName("rope"), 1);
}

TEST_F(TitleTest, TheOtherCommandsSwitchOrDoNothing) {
    struct Case {
        const char* event;
        int scene;
        bool crossfade;
        double seconds;
    };
    // A scene of 0 marks a command that switches nowhere; its last two fields are then not looked
    // at.
    const Case cases[] = {{"_customEvent_About", 32, true, 0.01},
                          {"_customEvent_Instructions", 29, true, 0.1},
                          {"_customEvent_Quit", 6, false, 0.05},
                          {"_customEvent_Options", 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Each case needs a fresh scene, or the switch asked for by the one before would still be
        // pending.
        restart();
        say(c.event);
        EXPECT_EQ(switchedTo(), c.scene);
        // Options is done once no switch is found, as there is no transition to examine.
        if (!c.scene) continue;
        if (c.crossfade) {
            auto in = std::dynamic_pointer_cast<CrossfadeTransition>(entering());
            ASSERT_TRUE(in);
            EXPECT_DOUBLE_EQ(in->duration, c.seconds);
        } else {
            auto out = std::dynamic_pointer_cast<FadeOutTransition>(engine->leave);
            ASSERT_TRUE(out);
            EXPECT_DOUBLE_EQ(out->duration, c.seconds);
        }
    }
}

TEST_F(TitleTest, DebrisBurstsAfterADelaySetByItsPosition) {
    struct Case {
        double x;
        int burstMs;  // the first whole 10 ms step at or past the delay
    };
    // (51 - 1) / 99 * 1000 = 505.05 ms; x = 1 bursts at the first step.
    const Case cases[] = {{51, 510}, {1, 10}, {100, 1000}};
    // The delay grows linearly with x, from 0 ms at 1 to 1000 ms at 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        restart();
        auto actor = std::make_shared<com::corvex::models::Actor>();
        actor->realX = c.x;
        auto d = addToActor<Design_547_547_TitleDebrisExplosion>(
            actor, "Title Debris Explosion", "scripts.Design_547_547_TitleDebrisExplosion",
            [](Design_547_547_TitleDebrisExplosion& b) { b._ParticleCount = 0; });
        ASSERT_TRUE(d);
        // Adding the behaviour must have scheduled exactly one task; the ASSERT also makes the
        // index 0 below valid.
        ASSERT_EQ(engine->tasks->size(), 1u);
        auto task = (*engine->tasks)[0].objectAs<com::corvex::behavior::TimedTask>();
        // The interval is whole milliseconds, rounded down: 505.05 becomes 505 for x = 51.
        EXPECT_EQ(task->interval, static_cast<int>(std::floor((c.x - 1) / 99 * 1000)));
        // Stops one step short of the burst, at 500, 0 and 990 ms, where the actor must still be
        // there.
        run(c.burstMs - 10);
        EXPECT_FALSE(actor->recycled);
    }
}

// Sets up a group for the buttons and a recorder for the events they shout. Buttons are made by
// each test, since their scroll positions decide which one is the master.
class ButtonTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The group is registered before any button is made, under a key equal to its own id.
        engine->groups = std::make_shared<runtime::IntMap>();
        group = std::make_shared<com::corvex::models::actor::Group>(12, "Buttons");
        (*engine->groups)[12] = runtime::Dynamic(group);
        scene = add<SceneRecorder>("Recorder", "scripts_test.SceneRecorder", [](SceneRecorder&) {});
        over = sound(2202, 50);
    }
    std::shared_ptr<Button> button(double position, const std::string& event, bool inGroup = true) {
        auto a = std::make_shared<com::corvex::models::Actor>();
        // The actor joins the group before its behaviour is attached, so the button finds itself
        // listed when it starts.
        if (inGroup) group->list->push_back(runtime::Dynamic(a));
        // Kept in order of creation, so actors[0] belongs to the first button a test makes.
        actors.push_back(a);
        return addToActor<Button>(a, "Simple Button", "scripts.Design_708_708_SimpleButton", [&](Button& b) {
            b._ScrollPosition = position;
            b._SceneEvent = event;
            b._DecrementIndex = std::string("up");
            b._IncrementIndex = std::string("down");
            b._ActionKey = std::string("action");
            b._OverSFX = over;
        });
    }
    // Releases the control after pressing it, so that the next tap is a new press.
    void tap(const std::string& name) {
        control(name, true);
        control(name, false);
    }
    // Gives one character per button in the order passed, 'O' for highlighted: "-O-" is the second
    // of three.
    static std::string looks(const std::vector<std::shared_ptr<Button>>& buttons) {
        std::string out;
        for (const auto& b : buttons) out += b->_Over ? 'O' : '-';
        return out;
    }
    // Looks through all the channels, so the tests need not know which one the sound was given.
    bool anyPlaying() const {
        for (int i = 0; i < Script::CHANNELS; ++i)
            if (playing(i)) return true;
        return false;
    }

    std::shared_ptr<com::corvex::models::actor::Group> group;
    std::shared_ptr<SceneRecorder> scene;
    std::vector<std::shared_ptr<com::corvex::models::Actor>> actors;
    std::shared_ptr<com::corvex::models::Sound> over;
};

TEST_F(ButtonTest, TheMasterCountsItsGroupAndTheControlsMoveTheHighlight) {
    // A braced list is evaluated left to right, so the button at position 0, the master, owns
    // actors[0], on which the _Master checks rely.
    const std::vector<std::shared_ptr<Button>> b = {button(0, "NewGame"), button(1, "ContinueGame"),
                                                    button(2, "Quit")};
    auto mouseOnly = button(-1, "About");
    EXPECT_EQ(looks(b), "O--") << "the master starts highlighted";
    EXPECT_TRUE(b[0]->_IsMaster);
    EXPECT_EQ(b[0]->_Tally, 0);
    // The tally is still 0 right after the buttons are made and is filled in once time runs, so
    // the master can count buttons added after it.
    run(10);
    EXPECT_EQ(b[0]->_Tally, 3) << "the mouse-only button is not counted";
    EXPECT_EQ(b[1]->_Master, actors[0]);
    EXPECT_EQ(b[2]->_Master, actors[0]);

    struct Step {
        const char* control;
        const char* looks;
    };
    // The highlight wraps at both ends: from index 0, down gives 1, 2, 0, and up then gives 2, 1.
    const Step steps[] = {{"down", "-O-"}, {"down", "--O"}, {"down", "O--"}, {"up", "--O"}, {"up", "-O-"}};
    for (const Step& s : steps) {
        // Silences what the step before started; otherwise that sound could satisfy the check
        // below.
        for (auto& c : channels) c->stopSound();
        tap(s.control);
        EXPECT_EQ(looks(b), s.looks) << s.control;
        EXPECT_TRUE(anyPlaying()) << "the master's Over SFX";
    }
    EXPECT_FALSE(mouseOnly->_Over);

    // The action control runs the highlighted button's event and leaves it up.
    tap("action");
    EXPECT_EQ(scene->heard, std::vector<std::string>{"_customEvent_ContinueGame"});
    EXPECT_EQ(looks(b), "---");
    tap("action");
    EXPECT_EQ(scene->heard.size(), 1u) << "nothing until the highlight moves";
    // The position outlives the highlight: the action left it at index 1, so one step down reaches
    // 2, which is Quit.
    tap("down");
    tap("action");
    EXPECT_EQ(scene->heard.back(), "_customEvent_Quit");
}

TEST_F(ButtonTest, AGroupWithoutAMasterTracesAndStops) {
    // Positions 1 and 2 leave the group without a button at 0, the position that makes a master.
    auto a = button(1, "NewGame");
    auto b = button(2, "Quit");
    run(10);
    // One trace is expected from each of the two buttons, and the checks below see both behaviours
    // disabled.
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const std::string& t) {
                                return t.find(" could not find \"Master\". No button has Scroll Position set to 0?") !=
                                       std::string::npos;
                            }),
              2);
    EXPECT_FALSE(a->wrapper.lock()->enabled);
    EXPECT_FALSE(b->wrapper.lock()->enabled);
}

}  // namespace

}  // namespace scripts_test
