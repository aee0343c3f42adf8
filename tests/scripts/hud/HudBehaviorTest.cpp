// The HUD: its set-up and gauges (the X counted from the right edge), the
// enter latch, the message lines and their ageing, the prompt line's
// two-frame lease and the action-trigger queue, blows through the shield
// and the invincibility after one, healing and movement points, the end of
// a life with the reload or the game-over scene, and the game timer; and
// the win screen's summary.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BehaviorTestSupport.h"
#include "RoomStage.h"

#include "com/corvex/Data.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/graphics/transitions/FadeOutTransition.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/ClassTable.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/Design_398_398_WinScreenBehavior.h"

namespace hud_test {

/// A behaviour that notes what it is told: the sounds it is asked to play,
/// the states it is asked to take, and every other message by name.
class Recorder : public com::corvex::behavior::SceneScript {
    // Registers the class with the runtime's reflection, so attach can build it from the name
    // "hud_test.Recorder" and the HUD can reach it by its display name alone. One class can thus
    // stand in for the jukebox, a bar, an icon, a state manager or a trigger.
    RUNTIME_CLASS(Recorder, SceneScript)
    Recorder(std::int32_t, runtime::Dynamic) {}
    std::vector<std::string> heard;
    std::string _PromptString;
    // Receives messages by name when the class table has no method for them. That is why an
    // unlisted event is noted with its full name, as "_customEvent_UpdatePct", while DoAction
    // below is noted in its short form.
    void forwardMessage(const std::string& msg) override { heard.push_back(msg); }
    // A null sound is noted as "sfx -1", so a request made without a sound still shows up in a
    // comparison instead of crashing the test.
    void _customBlock_jb2_playsfx(const SoundPtr& s) { heard.push_back("sfx " + std::to_string(s ? s->ID : -1)); }
    void _customBlock_sm_setstate(const std::string& s) { heard.push_back("state " + s); }
    void _customEvent_DoAction() { heard.push_back("DoAction"); }
};

// Whatever the tests expect to be reached by name must be listed here. _PromptString is a listed
// field because the HUD compares a trigger's prompt with the line it shows; a message left out of
// the table ends in forwardMessage.
RUNTIME_CLASS_TABLE(Recorder, "hud_test.Recorder")
    RUNTIME_FIELD(_PromptString)
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_jb2_playsfx)
    RUNTIME_METHOD(_customBlock_sm_setstate)
    RUNTIME_METHOD(_customEvent_DoAction)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Recorder)

namespace {

using runtime::Dynamic;
using Hud = scripts::Design_319_319_HUDBehavior;
using Win = scripts::Design_398_398_WinScreenBehavior;
using Strings = std::vector<std::string>;
using room_test::RoomStage;
using iso_test::ActorPtr;
using iso_test::ActorTypePtr;
using Script = com::corvex::behavior::Script;

Dynamic num(double v) { return Dynamic(v); }
Dynamic text(const std::string& s) { return Dynamic(s); }

/// The texts of the HUD's message records, newest first.
Strings recorded(const Hud& hud) {
    Strings out;
    // A HUD without a message list gives an empty result. Of each record just element 0, the text,
    // is read; a record that is not a list becomes "?", so it fails the comparison visibly.
    if (hud._Messages)
        for (const Dynamic& r : *hud._Messages) out.push_back(r.list() ? (*r.list())[0].toText() : "?");
    return out;
}

// The stage for most HUD tests: a room with a jukebox that notes sounds, and helpers to build the
// HUD, put recorders on actors and fill engine groups. The HUD is not made in SetUp, because many
// tests must first register gauge types or set attributes.
struct HudStage : RoomStage {
    std::shared_ptr<Hud> hud;
    std::shared_ptr<Recorder> jukebox;
    ActorTypePtr body;

    void SetUp() override {
        RoomStage::SetUp();
        // Sounds are looked up as resources by ID, so they have to exist before a HUD is made. 794
        // and 795 come back in the blow tests as "sfx 794" on death and "sfx 795" on a hit.
        for (int id : {794, 795, 777, 778, 779, 780})
            resources->set(id, Dynamic(std::make_shared<com::corvex::models::Sound>(id, "s" + std::to_string(id),
                                                                                    false, false, 0, 1, "ogg", 0)));
        // A null actor attaches the recorder to the scene. It is in place before any HUD, so no
        // sound request of the HUD goes unheard.
        jukebox = attach<Recorder>(nullptr, "Jukebox", "hud_test.Recorder", [](Recorder&) {});
        body = type(1, 16, 16);
    }
    template <class Setup>
    std::shared_ptr<Hud> makeHud(Setup setup) {
        // Replaces the fixture's pointer but does not detach a HUD made earlier. A test that makes
        // several has to clear the scene's behaviours between them, or two would answer to the
        // same display name.
        hud = attach<Hud>(nullptr, "HUD Behavior", "scripts.Design_319_319_HUDBehavior", setup);
        return hud;
    }
    std::shared_ptr<Hud> makeHud() {
        return makeHud([](Hud&) {});
    }
    /// A recorder under the display name on the actor.
    std::shared_ptr<Recorder> listen(const ActorPtr& a, const std::string& name) {
        return attach<Recorder>(a, name, "hud_test.Recorder", [](Recorder&) {});
    }
    /// A group of the engine with that ID and those members.
    void group(std::int32_t id, std::initializer_list<ActorPtr> members) {
        // The engine's group map is created on first use. Calling this again with the same ID puts
        // a new group in place of the old one, which is how the player test changes the members of
        // the player group between frames.
        if (!engine->groups) engine->groups = std::make_shared<runtime::IntMap>();
        auto g = std::make_shared<com::corvex::models::actor::Group>(id, "Group " + std::to_string(id));
        for (const auto& m : members) g->addChild(m);
        (*engine->groups)[id] = Dynamic(g);
    }
    // Keeps just the sound entries of the jukebox, in the order they were asked for, so other
    // messages that reach it do not disturb the comparison.
    Strings sounds() const {
        Strings out;
        for (const auto& h : jukebox->heard)
            if (h.rfind("sfx ", 0) == 0) out.push_back(h);
        return out;
    }
    // A missing attribute gives NAN rather than 0. NAN equals nothing, itself included, so a
    // comparison with any number fails when the attribute was never set.
    static double n(const char* name) { return attribute(name).isNull() ? NAN : attribute(name).toFloat(); }
};

// ---- set-up and gauges ----------------------------------------------------------------------

TEST_F(HudStage, HudSetUpRecordsTheRoomNameAndMakesTheGaugesWithTheirXCountedFromTheRightEdge) {
    registered(Hud::HP_BAR_TYPE, 40, 8);
    registered(Hud::MV_BAR_TYPE, 30, 6);
    registered(Hud::A2_ICON_TYPE, 16, 16);
    set("HP", num(7));
    set("Saved Cards", Dynamic::newList());
    makeHud([](Hud& h) {
        h.RoomName = "Hall of Echoes";
        h._HPBarX = -1;
        h._HPBarY = 5;
        h._MVBarX = 0;
        h._MVBarY = -4;
        h._A2IconX = 7;
    });
    EXPECT_EQ(hud->_MainFont, nullptr);  // no such fonts in this stage: none taken
    // Initialize sets the refresh rate at once but leaves the room name and the gauges for later:
    // after 90 ms there is still nothing, and the next 10 ms step, at 100 ms, brings them all.
    hud->_customEvent_Initialize();
    EXPECT_EQ(hud->_MVRefreshRate, 1);
    run(90);
    EXPECT_TRUE(recorded(*hud).empty());
    EXPECT_FALSE(hud->_HPBar);
    run(10);
    EXPECT_EQ(recorded(*hud), Strings{"Hall of Echoes"});
    EXPECT_EQ(hud->_DisplayHP, 7);
    ASSERT_TRUE(hud->_HPBar && hud->_MVBar && hud->_A2Icon);
    EXPECT_FALSE(hud->_LightMeterIcon);  // no light meter type given
    // The right edge -X inside the screen's right edge; only X is mirrored.
    EXPECT_DOUBLE_EQ(hud->_HPBar->getX(), 640 - 40 - 1);
    EXPECT_DOUBLE_EQ(hud->_HPBar->getY(), 5);
    // Zero is not negative, so it is taken as a plain left position and not mirrored. The Y of -4
    // below stays -4, which puts the bar partly above the screen's top edge.
    EXPECT_DOUBLE_EQ(hud->_MVBar->getX(), 0);
    EXPECT_DOUBLE_EQ(hud->_MVBar->getY(), -4);
    EXPECT_DOUBLE_EQ(hud->_A2Icon->getX(), 7);
    ASSERT_TRUE(hud->_InventoryTypes);
    EXPECT_EQ(hud->_InventoryTypes->size(), 8u);
    EXPECT_EQ((*hud->_InventoryTypes)[0].toText(), "menu");
    EXPECT_EQ((*hud->_InventoryTypes)[7].toText(), "items");
    // A second set-up in the same scene: the names twice, a second set of gauges.
    auto first = hud->_HPBar;
    // Calling InitializeHUD directly skips the 100 ms wait. It appends its eight inventory names
    // to the list already there, giving 16, and makes a new bar instead of keeping the first.
    hud->_customEvent_InitializeHUD();
    EXPECT_EQ(hud->_InventoryTypes->size(), 16u);
    EXPECT_NE(hud->_HPBar, first);
}

TEST_F(HudStage, HudSetUpSkipsGaugeTypesTheGameLacksAndBadSavedCards) {
    // Only the icon's type exists; the bars' types are missing from the data.
    registered(Hud::A2_ICON_TYPE, 16, 16);
    auto card = registered(2, 16, 16);
    // Being a known actor type is not enough for a saved card: its group must be the card group
    // too. This line is what sets this type apart from "Explorer" below.
    card->groupID = Hud::CARD_GROUP;
    // A type of another group, as the player's or an enemy's.
    auto player = registered(3, 16, 16);
    // Saved cards name their type by text, so the names must resolve through the game data's
    // resource map. "No Such Type" is deliberately left out of it.
    auto names = std::make_shared<com::corvex::utils::LazyStringMap>(std::make_shared<runtime::TextMap>(), nullptr);
    names->set("Card Type", Dynamic(card));
    names->set("Explorer", Dynamic(player));
    com::corvex::Data::instance->resourceMap = names;
    set("Saved Cards", Dynamic::newList({Dynamic::newList({text("Card Type"), Dynamic(true), text("12")}),
                                         Dynamic::newList({text("No Such Type"), num(1), num(1)}), num(5),
                                         Dynamic::newList({}), Dynamic::newList({text("Explorer"), num(1), num(1)})}));
    makeHud([](Hud& h) { h._A2IconX = -5; });
    hud->_customEvent_Initialize();
    // Passes the 100 ms at which the set-up makes the gauges and cards. Of the five saved entries
    // one is good; the others have an unknown name, no list, an empty list and a type of the wrong
    // group, and each is skipped without stopping the rest.
    run(100);
    EXPECT_FALSE(hud->_HPBar);
    EXPECT_FALSE(hud->_MVBar);
    ASSERT_TRUE(hud->_A2Icon);
    // The icon is 16 wide and its X is -5, so its left edge lies at 640 - 16 - 5 = 619. It is
    // placed although both bar types are missing, so one absent gauge does not hold up another.
    EXPECT_DOUBLE_EQ(hud->_A2Icon->getX(), 640 - 16 - 5);
    auto made = Script::getActorsOfType(card);
    ASSERT_TRUE(made);
    ASSERT_EQ(made->size(), 1u);
    auto a = (*made)[0].objectAs<com::corvex::models::Actor>();
    EXPECT_DOUBLE_EQ(a->getX(), 1);  // true as x counts as 1
    EXPECT_DOUBLE_EQ(a->getY(), 12);
    const auto others = Script::getActorsOfType(player);
    EXPECT_TRUE(!others || others->empty()) << "no player made as a card";
}

TEST_F(HudStage, HudLabModeHidesTheBarsAndShowHudShowsTheOthers) {
    registered(Hud::HP_BAR_TYPE, 40, 8);
    registered(Hud::MV_BAR_TYPE, 30, 6);
    registered(Hud::A2_ICON_TYPE, 16, 16);
    set("Lab Mode", Dynamic(true));
    makeHud();
    hud->_customEvent_InitializeHUD();
    EXPECT_FALSE(hud->_HPBar->drawActor);
    EXPECT_FALSE(hud->_MVBar->drawActor);
    auto icon = listen(hud->_A2Icon, "A2 Icon Behavior");
    // The engine's HUD group is filled by hand with the three gauges before the hide and show
    // messages are sent.
    group(Hud::HUD_GROUP, {hud->_HPBar, hud->_MVBar, hud->_A2Icon});
    hud->_customEvent_HideHUD();
    // Hiding does two things to the icon: it stops drawing it and tells its behaviour to
    // deactivate. Showing undoes both, so a change to one side needs its counterpart on the other.
    EXPECT_FALSE(hud->_A2Icon->drawActor);
    EXPECT_EQ(icon->heard.back(), "_customEvent_Deactivate");
    hud->_customEvent_ShowHUD();
    EXPECT_TRUE(hud->_A2Icon->drawActor);
    EXPECT_EQ(icon->heard.back(), "_customEvent_Activate");
    EXPECT_FALSE(hud->_HPBar->drawActor);
    EXPECT_FALSE(hud->_MVBar->drawActor);
    set("Lab Mode", Dynamic(false));
    // Lab Mode is consulted at each ShowHUD and not remembered from the set-up: once the attribute
    // is false, the same call that left the bars hidden shows them.
    hud->_customEvent_ShowHUD();
    EXPECT_TRUE(hud->_HPBar->drawActor);
}

TEST_F(HudStage, HudEnterLatchHoldsEnterForOneStepAndNotWhileDisabled) {
    makeHud();
    // _EnterTemp is the pending press and _Enter the one in force. A step moves the first into the
    // second and clears the first, so _Enter is true for exactly one step unless a new press
    // arrives.
    hud->_EnterTemp = true;
    run(10);
    EXPECT_TRUE(hud->_Enter);
    EXPECT_FALSE(hud->_EnterTemp);
    run(10);
    EXPECT_FALSE(hud->_Enter);
    hud->_EnterTemp = true;
    Script::disableBehaviorForScene("HUD Behavior");
    run(30);
    // A disabled behaviour gets no steps, so the pending press is neither used nor dropped: after
    // three steps it is still waiting.
    EXPECT_TRUE(hud->_EnterTemp);
    EXPECT_FALSE(hud->_Enter);
}

TEST_F(HudStage, HudAnswersMessagesItDoesNotDefineAndTheInventoryMessagesWithoutOpening) {
    makeHud();
    // The first name has no handler in the HUD, the others are inventory and card messages. With
    // nothing open, none of them may open the inventory, select a card or pause the engine.
    for (const char* m : {"_customEvent_NoSuchThing", "_customEvent_OpenInventory", "_customEvent_InventoryToggle",
                          "_customEvent_SaveCards", "_customEvent_CloseCard", "_customEvent_KillInventory"})
        Script::sayToScene("HUD Behavior", m, nullptr);
    EXPECT_FALSE(hud->_InventoryShowing);
    EXPECT_FALSE(hud->_CardSelected);
    EXPECT_FALSE(engine->isPaused());
}

// ---- message lines ---------------------------------------------------------------------------

TEST_F(HudStage, HudMessageLinesAreRecordedNewestFirstAndMsg2SkipsRecordedTexts) {
    makeHud();
    // Sends through the message system, not by a direct call, so the lookup by name and the
    // unpacking of the argument list are tested as well. The value stays a Dynamic because numbers
    // are accepted too: 3 is recorded as "3".
    auto say = [](const char* block, const Dynamic& v) {
        Script::sayToScene("HUD Behavior", block, std::make_shared<runtime::List>(runtime::List{v}));
    };
    say("_customBlock_hud_setmessage", text("one"));
    say("_customBlock_hud_setmessage", text("one"));
    say("_customBlock_hud_setmessage", num(3));
    // setmessage records "one" twice, but msg2 looks for the text among the records first and
    // drops this one. The match is case-sensitive, so "ONE" is new. Six calls therefore leave five
    // records.
    say("_customBlock_hud_msg2", text("one"));
    say("_customBlock_hud_msg2", text("ONE"));
    say("_customBlock_hud_msg2", num(2.5));
    EXPECT_EQ(recorded(*hud), (Strings{"2.5", "ONE", "3", "one", "one"}));
    ASSERT_TRUE(hud->_MessageData);
    // The display data is a flat list that starts with the newest line's text, followed by the
    // ticks it has left. With a tick each 250 ms of play, 22 ticks last about 5.5 seconds.
    EXPECT_EQ((*hud->_MessageData)[0].toText(), "2.5");
    EXPECT_EQ((*hud->_MessageData)[1].toFloat(), 22);
}

TEST_F(HudStage, HudMessageLinesAgeAwayWhileThePlayGoesOn) {
    makeHud();
    hud->_customBlock_hud_setmessage(text("old"));
    // Puts a second between "old" and the four lines after it, so their ages differ: "old" runs
    // out at 5500 ms of play, "a" to "d" at 6500 ms.
    run(1000);
    for (const char* t : {"a", "b", "c", "d"}) hud->_customBlock_hud_setmessage(text(t));
    // The four newest are shown.
    EXPECT_EQ(hud->shownLines(), (Strings{"d", "c", "b", "a"}));
    // Brings the play clock to 5490 ms. The 5000 ms spent paused below add nothing to it, so "e"
    // is also added at 5490 ms.
    run(22 * 250 - 1000 - 10);
    EXPECT_EQ(hud->shownLines(), (Strings{"d", "c", "b", "a"}));
    // No ageing while paused.
    engine->pause();
    run(5000);
    engine->unpause();
    hud->_customBlock_hud_setmessage(text("e"));
    EXPECT_EQ(hud->shownLines(), (Strings{"e", "d", "c", "b"}));
    run(1000);
    EXPECT_EQ(hud->shownLines(), (Strings{"e", "d", "c", "b"}));
    run(250);  // "a" to "d" have had their 22 ticks
    EXPECT_EQ(hud->shownLines(), Strings{"e"});
    // The clock goes from 6740 to 10740 ms. "e" had its first tick at 5500 ms, so its 22nd falls
    // at 5500 + 21 x 250 = 10750 ms: it is still shown here and gone after the next 10 ms.
    run(4000);
    EXPECT_EQ(hud->shownLines(), Strings{"e"});
    run(10);
    EXPECT_TRUE(hud->shownLines().empty());
    // Aged lines stay recorded: msg2 still finds them.
    hud->_customBlock_hud_msg2(text("old"));
    // The six records are "old", "a", "b", "c", "d" and "e". Had ageing removed a record, or had
    // msg2 added "old" again, the count would differ.
    EXPECT_EQ(recorded(*hud).size(), 6u);
}

// ---- the overlay and the prompt line ---------------------------------------------------------

TEST_F(HudStage, HudPromptLineIsATwoFrameLease) {
    makeHud();
    ActorPtr trigger = actor(body, 0, 0);
    struct Case {
        bool clearFlag;
        std::vector<bool> shown;  // the prompt text still there after each frame
    };
    // A false flag means the prompt was renewed since the last frame: the first frame keeps the
    // text and raises the flag, the second clears the text. With the flag already true, the first
    // frame clears it at once. A trigger therefore has to renew its prompt to keep it up.
    for (const Case& c : {Case{false, {true, false, false}}, Case{true, {false, false, false}}}) {
        hud->_PromptString = "Open";
        hud->_ClearPromptString = c.clearFlag;
        hud->_customBlock_hud_add_action(trigger);
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) {
            frame();
            shown.push_back(!hud->_PromptString.empty());
        }
        EXPECT_EQ(shown, c.shown) << c.clearFlag;
        // The queue of triggers shares the prompt's lease and is emptied by the end of it, so a
        // claim does not outlive the prompt it came with.
        EXPECT_TRUE(hud->_ActionTriggerQueue->empty());
        // Each frame of play sets "n" to 100 and "y" above the bottom edge.
        EXPECT_EQ(hud->_n, 100);
        EXPECT_EQ(hud->_y, 480 - 2);
    }
}

TEST_F(HudStage, HudOverlayKeepsThePlayerCurrentFromGroupZero) {
    makeHud();
    ActorPtr dead = actor(body, 0, 0), a = actor(body, 0, 0), b = actor(body, 0, 0);
    // Marks the middle member dead but leaves it in the group, so the search has to pass over it
    // to find the last live one.
    dead->dead = true;
    group(Hud::PLAYER_GROUP, {a, dead, b});
    frame();
    EXPECT_EQ(hud->_Player, b);  // the last live member
    // The player in hand is no longer a member of the group but is still alive, and that is enough
    // to keep it. A new one is looked for once the current one has been recycled or has died, as
    // the next steps show.
    group(Hud::PLAYER_GROUP, {a});
    frame();
    EXPECT_EQ(hud->_Player, b);  // alive: kept
    Script::recycleActor(b);
    group(Hud::PLAYER_GROUP, {});
    frame();
    EXPECT_EQ(hud->_Player, b);  // no live member: kept as it was
    engine->pause();
    group(Hud::PLAYER_GROUP, {a});
    frame();
    EXPECT_EQ(hud->_Player, b);  // a paused frame does no upkeep
    engine->unpause();
    frame();
    EXPECT_EQ(hud->_Player, a);
}

TEST_F(HudStage, HudEnterServesTheFirstQueuedTriggerOrOpensTheInventory) {
    makeHud();
    ActorPtr first = actor(body, 0, 0), second = actor(body, 0, 0);
    auto t1 = listen(first, "Action Trigger");
    auto s1 = listen(first, "Star Tile Behavior");
    auto t2 = listen(second, "Star Tile Behavior");
    hud->_customBlock_hud_add_action(first);
    hud->_customBlock_hud_add_action(second);
    control("enter", true);
    EXPECT_TRUE(t1->heard.empty());  // 10 ms later, once the triggers have queued
    run(10);
    // Every behaviour on the served actor that acts as a trigger gets DoAction, here both the
    // action trigger and the star tile. The second actor gets nothing, and its claim is thrown
    // away with the rest of the queue, so one press serves one actor.
    EXPECT_EQ(t1->heard, Strings{"DoAction"});
    EXPECT_EQ(s1->heard, Strings{"DoAction"});
    EXPECT_TRUE(t2->heard.empty());
    EXPECT_TRUE(hud->_ActionTriggerQueue->empty());
    // A release does nothing; with the inventory or a card shown a press only plays a sound.
    hud->_customBlock_hud_add_action(second);
    control("enter", false);
    // Set by hand to stand for an open card. The press is then taken by the card, which is why the
    // queued claim stays unserved and in the queue.
    hud->_CardSelected = true;
    control("enter", true);
    run(20);
    EXPECT_TRUE(t2->heard.empty());
    EXPECT_EQ(hud->_ActionTriggerQueue->size(), 1u);
    // That claim belonged to the press the card took. The card gone, a
    // later press that nothing claims serves no one, though a prompt's
    // lease kept the queue through the frame between.
    hud->_CardSelected = false;
    control("enter", false);
    // Renews the prompt's lease, without which the next frame would empty the queue and the stale
    // claim could not be tested.
    hud->_ClearPromptString = false;
    frame();
    ASSERT_EQ(hud->_ActionTriggerQueue->size(), 1u);
    control("enter", true);
    run(20);
    EXPECT_TRUE(t2->heard.empty()) << "a claim of an earlier press served";
    EXPECT_TRUE(hud->_ActionTriggerQueue->empty());
    EXPECT_TRUE(hud->_InventoryShowing) << "the press's own answer, the inventory";
    hud->_customEvent_CloseInventory();
    // And one that claims the press it is made in is served.
    control("enter", false);
    frame();
    hud->_ClearPromptString = false;
    hud->_customBlock_hud_add_action(second);
    control("enter", true);
    run(20);
    EXPECT_EQ(t2->heard, Strings{"DoAction"});
}

// Two triggers claim one press: the one whose prompt the line shows acts,
// though the other heard the key first; with no prompt of theirs shown,
// the first.
TEST_F(HudStage, HudEnterServesTheTriggerWhosePromptIsShown) {
    makeHud();
    ActorPtr chest = actor(body, 0, 0), shrine = actor(body, 0, 0);
    auto c = listen(chest, "Action Trigger");
    auto s = listen(shrine, "Action Trigger");
    // The prompts are set on the recorders in the same field a real trigger has. The HUD tells the
    // two apart by comparing these texts with its own prompt line.
    c->_PromptString = "A wooden chest. Press Enter to open it.";
    s->_PromptString = "Press Enter to rest here.";
    // The chest is queued first in each case. The shrine wins just where its own text is on the
    // line; a text that belongs to neither falls back to the chest, the first in the queue.
    const struct {
        std::string shown;
        Strings chestHeard, shrineHeard;
    } cases[] = {{"Press Enter to rest here.", {}, {"DoAction"}},
                 {"A wooden chest. Press Enter to open it.", {"DoAction"}, {}},
                 {"Something else.", {"DoAction"}, {}}};
    for (const auto& k : cases) {
        c->heard.clear();
        s->heard.clear();
        frame();
        hud->_PromptString = k.shown;
        hud->_ClearPromptString = false;
        hud->_customBlock_hud_add_action(chest);
        hud->_customBlock_hud_add_action(shrine);
        control("enter", true);
        run(20);
        control("enter", false);
        EXPECT_EQ(c->heard, k.chestHeard) << k.shown;
        EXPECT_EQ(s->heard, k.shrineHeard) << k.shown;
        EXPECT_TRUE(hud->_ActionTriggerQueue->empty());
    }
}

// The key toggles on its press and ignores its release. Were the release handled too, one tap
// would pause and resume at once.
TEST_F(HudStage, HudPauseKeyPausesAndResumes) {
    makeHud();
    control("pause", true);
    EXPECT_TRUE(engine->isPaused());
    control("pause", false);
    EXPECT_TRUE(engine->isPaused());
    control("pause", true);
    EXPECT_FALSE(engine->isPaused());
}

// ---- damage, healing and movement points -----------------------------------------------------

TEST_F(HudStage, HudBlowsGoThroughTheShieldAndKillAtZeroOrFromAHugeBlow) {
    registered(Hud::HP_BAR_TYPE, 40, 8);
    registered(Hud::MV_BAR_TYPE, 30, 6);
    // One blow with the state before and after it. hp is a Dynamic so that a missing attribute can
    // be tried as well; rdmg is the damage left after the shield.
    struct Case {
        Dynamic hp;
        double maxHP;
        bool shield;
        double damage;
        double hpAfter, mvAfter, rdmg;
        Strings lines;
        Strings sounds;
        bool dead;
    };
    // The shield halves a blow, with halves going up: 3 becomes 2, 1 stays 1, 99999 becomes 50000.
    // From 4 HP a blow of 5 stops at 0 and does not kill, but a blow at 0 HP, or at none set,
    // does. A blow of 5 against a maximum of 10 also sets MV to -10, while 4 does not. At 0.5
    // nothing happens at all.
    const Case cases[] = {
        {num(5), 10, false, 3, 2, 8, 3, {"You take 3."}, {"sfx 795"}, false},
        {num(5), 10, true, 3, 3, 8, 2, {"You take 2."}, {"sfx 795"}, false},
        {num(5), 10, true, 1, 4, 8, 1, {"You take 1."}, {"sfx 795"}, false},
        {num(5), 10, false, 0.5, 5, 8, 0.5, {}, {}, false},
        {num(4), 10, false, 5, 0, -10, 5, {"You feel weak.", "That really did HURT!"}, {"sfx 795"}, false},
        {num(8), 10, false, 4, 4, 8, 4, {"You take 4."}, {"sfx 795"}, false},
        {num(8), 0, false, 2, 6, -10, 2, {"You take 2.", "That really did HURT!"}, {"sfx 795"}, false},
        {num(0), 10, false, 0, -1, 0, 0, {}, {"sfx 794"}, true},
        {Dynamic(), 10, false, 1, -1, 0, 1, {}, {"sfx 794"}, true},
        {num(50), 100, true, 99999, -1, 0, 50000, {}, {"sfx 794"}, true},
        {num(100000), 300000, false, 99998, 2, 8, 99998, {"You take 99998."}, {"sfx 795"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp.toText() + " hp, damage " + std::to_string(c.damage));
        makeHud();
        hud->_customEvent_InitializeHUD();
        auto hpBar = listen(hud->_HPBar, "Bar Behavior");
        auto mvBar = listen(hud->_MVBar, "Bar Behavior");
        ActorPtr player = actor(body, 0, 0);
        auto states = listen(player, "State Manager");
        hud->_Player = player;
        set("HP", c.hp);
        set("Max HP", num(c.maxHP));
        set("MV", num(8));
        set("Has Shield", Dynamic(c.shield));
        // Drops whatever the set-up asked the jukebox for, so the sounds compared below come from
        // the blow alone.
        jukebox->heard.clear();
        Script::sayToScene("HUD Behavior", "_customBlock_hud_dmgplayer",
                           std::make_shared<runtime::List>(runtime::List{num(c.damage)}));
        EXPECT_EQ(n("HP"), c.hpAfter);
        EXPECT_EQ(n("MV"), c.mvAfter);
        EXPECT_EQ(hud->_rdmg, c.rdmg);
        EXPECT_EQ(recorded(*hud), c.lines);
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(player->recycled, c.dead);
        // A case counts as hurt when it made a sound without killing. That one condition goes with
        // the HP bar's update, the "dmg" state and the start of invincibility; the 0.5 blow has
        // none of them.
        const bool hurt = !c.sounds.empty() && !c.dead;
        EXPECT_EQ(hpBar->heard, hurt ? Strings{"_customEvent_UpdatePct"} : Strings{});
        // The MV bar is told on death alone, even though a heavy blow also changes MV to -10.
        EXPECT_EQ(mvBar->heard, c.dead ? Strings{"_customEvent_UpdatePct"} : Strings{});
        if (c.dead) {
            EXPECT_EQ(states->heard, (Strings{"state dmg", "_customEvent_explode"}));
        } else {
            EXPECT_EQ(states->heard, hurt ? Strings{"state dmg"} : Strings{});
        }
        EXPECT_EQ(hud->_Invincible, hurt);
        // The scene ends: its behaviours and their tasks go.
        if (engine->tasks) engine->tasks->clear();
        // Tasks are cleared first, so a delayed one, such as the end of invincibility, cannot run
        // into the next case. Destroying the manager takes the jukebox with it, so a new manager
        // is installed and a new jukebox attached before the next HUD is made.
        engine->behaviors->destroy();
        engine->behaviors = std::make_shared<com::corvex::behavior::BehaviorManager>();
        managers.push_back(engine->behaviors);
        jukebox = attach<Recorder>(nullptr, "Jukebox", "hud_test.Recorder", [](Recorder&) {});
    }
}

TEST_F(HudStage, HudInvincibilityLastsTwoHundredMillisecondsOfUnpausedPlayButDoesNotSaveFromDeath) {
    makeHud();
    set("HP", num(10));
    set("Max HP", num(100));
    hud->_customBlock_hud_dmgplayer(2);
    EXPECT_EQ(n("HP"), 8);
    // Falls within the invincibility started by the first blow: HP stays at 8 and no second
    // message is recorded.
    hud->_customBlock_hud_dmgplayer(2);
    EXPECT_EQ(n("HP"), 8);
    EXPECT_EQ(recorded(*hud).size(), 1u);
    run(100);
    engine->pause();
    // Paused time does not count. 100 ms of play have passed before it, so the blow after it is
    // still ignored, and another 100 ms of play are needed to reach the 200.
    run(500);
    engine->unpause();
    hud->_customBlock_hud_dmgplayer(2);
    EXPECT_EQ(n("HP"), 8);
    run(100);
    EXPECT_FALSE(hud->_Invincible);
    // Takes exactly the 8 HP left. Reaching 0 is survived, which sets up the last blow: the check
    // for 0 HP comes before the one for invincibility, so even a blow of 0 ends at -1.
    hud->_customBlock_hud_dmgplayer(8);
    EXPECT_EQ(n("HP"), 0);
    // Still invincible, but at 0 the next blow of any size kills.
    hud->_customBlock_hud_dmgplayer(0);
    EXPECT_EQ(n("HP"), -1);
}

TEST_F(HudStage, HudHealingAndMovementPoints) {
    registered(Hud::HP_BAR_TYPE, 40, 8);
    registered(Hud::MV_BAR_TYPE, 30, 6);
    makeHud();
    hud->_customEvent_InitializeHUD();
    auto hpBar = listen(hud->_HPBar, "Bar Behavior");
    auto mvBar = listen(hud->_MVBar, "Bar Behavior");
    struct Heal {
        double hp, maxHP, amount, after;
    };
    // Healing stops at the maximum: 9 + 5 gives 10, not 14. HP already above it is left alone, so
    // 12 of 10 stays 12 and is not cut down.
    for (const Heal& h : {Heal{9, 10, 5, 10}, Heal{10, 10, 5, 10}, Heal{2, 10, 3, 5}, Heal{12, 10, 1, 12}}) {
        set("HP", num(h.hp));
        set("Max HP", num(h.maxHP));
        hpBar->heard.clear();
        hud->_customBlock_hud_healplayer(h.amount);
        EXPECT_EQ(n("HP"), h.after) << h.hp;
        EXPECT_EQ(hpBar->heard, Strings{"_customEvent_UpdatePct"});  // told also when nothing changed
    }
    EXPECT_TRUE(recorded(*hud).empty());

    struct Spend {
        Dynamic mv;
        double maxMV, amount, after, rate;
        bool told;
    };
    // Spending may take MV below zero but not past -5: 3 - 10 would be -7 and becomes -5. With MV
    // at 0 or not set, nothing is spent, the refresh rate is untouched and the bar is not told.
    const Spend spends[] = {{num(3), 60, 10, -5, 3, true}, {num(20), 10, 4, 16, 1, true},
                            {num(0), 60, 1, 0, 0, false}, {Dynamic(), 60, 1, NAN, 0, false}};
    for (const Spend& s : spends) {
        set("MV", s.mv);
        set("Max MV", num(s.maxMV));
        // Reset for each case, so a rate of 0 afterwards proves that the call did not set it.
        hud->_MVRefreshRate = 0;
        mvBar->heard.clear();
        hud->_customBlock_hud_reducemv(s.amount);
        // NAN in the table stands for an attribute that must still be missing. It needs its own
        // branch because NAN would not compare equal to itself.
        if (std::isnan(s.after)) EXPECT_TRUE(attribute("MV").isNull());
        else EXPECT_EQ(n("MV"), s.after);
        EXPECT_EQ(hud->_MVRefreshRate, s.rate);
        EXPECT_EQ(mvBar->heard.size(), s.told ? 1u : 0u);
    }

    set("HP", num(3));
    set("Max HP", num(10));
    // Shouted to the whole scene with no behaviour named, as an item might do. The first call
    // fills HP from 3 to its maximum of 10; the second finds it full and says so, and the newest
    // line comes first.
    Script::shoutToScene("_customEvent_HPHeal", nullptr);
    EXPECT_EQ(n("HP"), 10);
    Script::shoutToScene("_customEvent_HPHeal", nullptr);
    EXPECT_EQ(recorded(*hud), (Strings{"No effect.", "You feel warm inside."}));
}

// ---- icons ------------------------------------------------------------------------------------

TEST_F(HudStage, HudIconsFollowTheEquipmentAndTheLight) {
    registered(Hud::A2_ICON_TYPE, 16, 16);
    auto meter = registered(5, 8, 8);
    // The meter's type has to be given before the set-up runs, since the HUD makes no light meter
    // without one.
    makeHud([meter](Hud& h) { h._LightMeterIconType = meter; });
    hud->_customEvent_InitializeHUD();
    ASSERT_TRUE(hud->_A2Icon && hud->_LightMeterIcon);
    auto label = listen(hud->_A2Icon, "A2 Icon Behavior");
    auto bar = listen(hud->_LightMeterIcon, "Bar Behavior");
    // Turns drawing on first, so the check below can pass just by the HUD having hidden the meter.
    hud->_LightMeterIcon->enableActorDrawing();
    Script::sayToScene("HUD Behavior", "_customEvent_UpdateA2Icon", nullptr);
    EXPECT_EQ(label->heard, Strings{"_customEvent_UpdateLabel"});
    // No player carries a light here: the meter hides and is still told.
    Script::sayToScene("HUD Behavior", "_customEvent_UpdateLightIcon", nullptr);
    EXPECT_FALSE(hud->_LightMeterIcon->drawActor);
    EXPECT_EQ(bar->heard, Strings{"_customEvent_UpdatePct"});
}

// ---- the game timer ---------------------------------------------------------------------------

TEST_F(HudStage, HudTimerCountsDownAndAnnouncesTheMinutesLeft) {
    makeHud();
    struct Case {
        Dynamic before;
        double after;
        Strings lines;
    };
    // The value after the tick decides the message. Whole minutes are announced for the last five,
    // as 240 gives 4, and for 55, but 3240, which is 54 minutes, is silent. 0 goes on to -1 and
    // stays there; a missing or non-numeric timer also becomes -1. 119.5 is no whole minute and
    // says nothing.
    const Case cases[] = {
        {num(301), 300, {"5 minutes remain."}}, {num(241), 240, {"4 minutes remain."}},
        {num(61), 60, {"1 minutes remain."}},   {num(1), 0, {"0 minutes remain."}},
        {num(0), -1, {}},                       {num(-1), -1, {}},
        {num(3301), 3300, {"55 minutes remain."}}, {num(3241), 3240, {}},
        {num(316), 315, {}},                    {Dynamic(), -1, {}},
        {text("soon"), -1, {}},                 {num(120.5), 119.5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toText());
        set("Game Timer", c.before);
        hud->_Messages->clear();
        // Calls the tick directly, so each case sees exactly one and no time has to pass.
        hud->timerTick();
        EXPECT_EQ(n("Game Timer"), c.after);
        EXPECT_EQ(recorded(*hud), c.lines);
    }
}

TEST_F(HudStage, HudTimerStopsWhenTheGeneratorIsDestroyedAndWhilePaused) {
    makeHud();
    set("Game Timer", num(100));
    // One second of play is one tick, driven by the HUD's own timer. The direct call below shows
    // that the tick itself checks for the pause.
    run(1000);
    EXPECT_EQ(n("Game Timer"), 99);
    engine->pause();
    hud->timerTick();
    EXPECT_EQ(n("Game Timer"), 99);
    engine->unpause();
    set("Generator Destroyed", Dynamic(true));
    jukebox->heard.clear();
    // Three seconds would be three ticks, yet the timer stays at 99 and no sound is played: the
    // attribute stops the countdown without the HUD being told.
    run(3000);
    EXPECT_EQ(n("Game Timer"), 99);
    EXPECT_TRUE(sounds().empty());
}

// ---- the end of a life ------------------------------------------------------------------------

class HudLives : public scripts_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // 30 is the room being played and 9 the scene the game ends in. Both must exist for the
        // switch to be made.
        scenes({9, 30});
        engine->scene = std::make_shared<com::corvex::models::Scene>(30, "Room");
        hud = add<Hud>("HUD Behavior", "scripts.Design_319_319_HUDBehavior", [](Hud&) {});
    }
    std::shared_ptr<Hud> hud;
};

TEST_F(HudLives, HudKillPlayerSpendsALifeThenReloadsOrEndsTheGame) {
    struct Case {
        Dynamic lives;
        Dynamic livesAfter;
        int scene;
        bool loadBit;
    };
    // 3 lives become 2 and the room is loaded again with "Load Bit" set. The last life, none left
    // or no attribute at all leads to scene 9. A negative count is not spent and reloads the room
    // each time.
    const Case cases[] = {{num(3), num(2), 30, true},
                          {num(1), num(0), 9, false},
                          {num(0), num(0), 9, false},
                          {Dynamic(), Dynamic(), 9, false},
                          {num(-1), num(-1), 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives.toText());
        Script::setGameAttribute("Lives", c.lives);
        Script::setGameAttribute("Load Bit", Dynamic(false));
        Script::sayToScene("HUD Behavior", "_customEvent_KillPlayer", nullptr);
        // The game's end says so, the newest line first.
        const Strings said = c.scene == 9 ? Strings{"That was your last life. The game is over.",
                                                    "You've met with a terrible fate, haven't you?"}
                                          : Strings{"You've met with a terrible fate, haven't you?"};
        EXPECT_EQ(recorded(*hud), said);
        EXPECT_TRUE(hud->_PlayerDead);
        EXPECT_EQ(Script::getGameAttribute("Lives").toText(), c.livesAfter.toText());
        // The switch comes 2000 ms after the death; 0 from switchedTo means that none has been
        // asked for yet. The life is already spent by then, as the check above shows.
        run(1990);
        EXPECT_EQ(switchedTo(), 0);
        run(10);
        EXPECT_EQ(switchedTo(), c.scene);
        EXPECT_EQ(Script::getGameAttribute("Load Bit").toBool(), c.loadBit);
        auto out = std::dynamic_pointer_cast<com::corvex::graphics::transitions::FadeOutTransition>(engine->leave);
        ASSERT_TRUE(out);
        EXPECT_DOUBLE_EQ(out->duration, 4);
        ASSERT_TRUE(engine->enter);
        EXPECT_DOUBLE_EQ(engine->enter->duration, 0.5);
        restart();
    }
}

// ---- the win screen ---------------------------------------------------------------------------

class HudWinScreen : public scripts_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The win screen must do without fonts here, so its results are read from its fields and
        // lines() and not from what is drawn.
        scenes({11});  // a game of no fonts
    }
};

TEST_F(HudWinScreen, WinScreenSumsUpTheObjectsTreasuresTimeAndScore) {
    const char* const all[] = {"Has Sword",  "Has Key 1", "Has Key 3",    "Has Key 2",   "Has Lamp",  "Has Shield",
                               "Has Bow",    "Has Arrows", "Has Wand",    "Has Necklace", "Has Emerald", "Has Coins",
                               "Has Goblet", "Has Gold",  "Has Crown",    "Has Bomb"};
    struct Case {
        std::vector<const char*> flags;
        Dynamic timer;
        double items, treasures, score;
        std::string timeLine, scoreLine;
    };
    const std::vector<const char*> every(std::begin(all), std::end(all));
    // The expected scores fit 250 an item, 1000 a treasure and 125 times the square root of the
    // seconds left, rounded up. All flags with 3600 s: 2500 + 6000 + 7500 = 16000. With 61 s the
    // time gives 976.3, so 977. A timer of -1 or none counts as no time.
    const Case cases[] = {
        {every, num(3600), 10, 6, 16000, "Time Left: 60 minutes, 0 seconds", "Score: 16,000"},
        {{}, num(900), 0, 0, 3750, "Time Left: 15 minutes, 0 seconds", "Score: 3,750"},
        {{}, num(1800), 0, 0, 5304, "Time Left: 30 minutes, 0 seconds", "Score: 5,304"},
        {{}, num(4000), 0, 0, 7906, "Time Left: 66 minutes, 40 seconds", "Score: 7,906"},
        {{}, num(-1), 0, 0, 0, "Time Left: 0 minutes, 0 seconds", "Score: 0"},
        {{}, Dynamic(), 0, 0, 0, "Time Left: 0 minutes, 0 seconds", "Score: 0"},
        {{"Has Shield", "Has Crown", "Has Key 2"}, num(61), 2, 1, 500 + 1000 + 977,
         "Time Left: 1 minutes, 1 second", "Score: 2,477"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scoreLine);
        // Game attributes outlast a case, so all flags are set back to false before those of this
        // case are raised.
        for (const char* f : all) Script::setGameAttribute(f, Dynamic(false));
        for (const char* f : c.flags) Script::setGameAttribute(f, Dynamic(true));
        // A flag that is not a boolean counts as false.
        if (c.flags.empty()) Script::setGameAttribute("Has Wand", text("yes"));
        Script::setGameAttribute("Game Timer", c.timer);
        // Added after the attributes are set, because the totals are there as soon as the
        // behaviour has been added and no step is run in between.
        auto win = add<Win>("Win Screen Behavior", "scripts.Design_398_398_WinScreenBehavior", [](Win&) {});
        EXPECT_EQ(win->_ItemsFound, c.items);
        EXPECT_EQ(win->_TreasuresFound, c.treasures);
        EXPECT_EQ(win->_Score, c.score);
        const Strings lines = win->lines();
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[1], "Items Found: " + std::to_string(static_cast<int>(c.items)) + " of 10");
        EXPECT_EQ(lines[3], c.timeLine);
        EXPECT_EQ(lines[4], c.scoreLine);
        frame();  // draws without a font
        restart();
    }
}

}  // namespace
}  // namespace hud_test
