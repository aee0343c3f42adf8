// The inventory screen's behaviours: a card's lifecycle and its Enter key,
// its layout, statistics pages and action buttons, its release events; the
// inventory manager's buttons and pages; the button's highlight and
// action; the chest's card, contents and flag; and the card on click.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "InventoryStage.h"
#include "game/ObjectBuilders.h"
#include "game/actors/YActor.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectAction.h"
#include "game/actors/YObjectData.h"
#include "game/map/MetaActor.h"
#include "game/player/CharacterData.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/inventory/Design_551_551_CardBehavior.h"
#include "scripts/hud/inventory/InventoryBehaviors.h"

namespace inventory_test {

// The recorder's table: it is registered once for the tests of this folder.
RUNTIME_CLASS_TABLE(Heard, "inventory_test.Heard")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_hud_setmessage)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Heard)

namespace {

using Card = scripts::Design_551_551_CardBehavior;
using Manager = scripts::Design_659_659_InventoryManager;
using Button = scripts::Design_658_658_InventoryButton;
using Chest = scripts::Design_666_666_ChestManager;
using Click = scripts::Design_552_552_CardonClick;
using Hud = scripts::Design_319_319_HUDBehavior;
using game::actors::YObject;
using game::player::Player;

// The fixture for the card, button and click tests: it gives the stage the actor types that the
// scripts create and the helpers that make a card, a manager and a list of button actions. Chests
// builds on it.
struct Cards : InventoryStage {
    // Kept so that tests can create cards of a type and count the live actors of it with liveOf.
    ActorTypePtr cardType, buttonType, highlightType;
    std::shared_ptr<Heard> hudHeard;

    // The types must exist before any test makes a card or button. The button and highlight types
    // take their ids from the scripts' own constants, so the actors those scripts make can be
    // found again through these fields.
    void SetUp() override {
        InventoryStage::SetUp();
        Player::resetStatics();
        cardType = kind(3220, "Sword Card", 32, 32, {"off", "on"}, {CARD});
        // Each action has an animation of the same name, because a button shows its action by
        // switching to that animation; the row test compares the two.
        buttonType = kind(Manager::BUTTON_TYPE, "Inventory Button", 40, 12,
                          {"back", "equip", "disarm", "read", "light", "putout", "take", "open", "stats"}, {BUTTON});
        highlightType = kind(Button::HIGHLIGHT_TYPE, "Button Highlight", 40, 12, {"Frame"}, {});
    }
    // The player's data is static, so an inventory or character left here would reach the next
    // test.
    void TearDown() override {
        Player::resetStatics();
        InventoryStage::TearDown();
    }

    /// A card actor, made and past its first 10 ms.
    std::pair<ActorPtr, std::shared_ptr<Card>> card(bool ready = true) {
        // With ready false the card is handed back inside its first 10 ms, while _Ready is still
        // false and Enter is ignored. A test that passes false must run those 10 ms itself.
        const ActorPtr a = Script::createRecycledActor(cardType, 0, 0, Script::FRONT);
        updated.push_back(a);
        if (ready) run(10);
        return {a, script<Card>(a, "Card Behavior")};
    }
    // Attached to the scene, not to an actor. Cards write their object's name and type into it
    // when selected, so a test that checks those must call this before it selects a card.
    std::shared_ptr<Manager> manager() {
        return attach<Manager>(nullptr, "Inventory Manager", "scripts.Design_659_659_InventoryManager", [](Manager&) {});
    }
    // Reads the actions in the order given, so the result also checks the order of a row. Each
    // actor must carry the "Inventory Button" behaviour, as the script is used without a null
    // check.
    static Strings labels(const std::vector<ActorPtr>& buttons) {
        Strings out;
        for (const auto& b : buttons) out.push_back(script<Button>(b, "Inventory Button")->_Action);
        return out;
    }
};

// ---- the card's lifecycle ---------------------------------------------------------------------

TEST_F(Cards, ACardsEventsSetItsFlagsAndPictureAsTheLifecycleSays) {
    auto im = manager();
    auto [a, c] = card(false);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->_Ready) << "init";
    // Page and font are set at init already, before the card is ready.
    EXPECT_EQ(c->_StatsPage, "generalstats");
    EXPECT_TRUE(c->_StatsFont);
    run(10);
    EXPECT_TRUE(c->_Ready);
    EXPECT_EQ(a->getAnimation(), "off");

    c->_ObjectName = "Sword";
    c->_TypeName = "weapon";
    c->_customEvent_Select();
    EXPECT_TRUE(c->_Selected);
    EXPECT_EQ(a->getAnimation(), "off") << "the picture follows 10 ms later";
    EXPECT_EQ(im->_ObjectName, "Sword");
    EXPECT_EQ(im->_ObjectType, "weapon");
    run(10);
    EXPECT_EQ(a->getAnimation(), "on");
    c->_customEvent_Unselect();
    EXPECT_FALSE(c->_Selected);
    EXPECT_EQ(a->getAnimation(), "off") << "at once";

    // Select then Unselect within 10 ms: the delayed switch still comes.
    c->_customEvent_Select();
    c->_customEvent_Unselect();
    run(10);
    EXPECT_EQ(a->getAnimation(), "on");

    // Brings the picture and the flag back to unselected, which also shows that Activate needs no
    // selection: it sets _Active and _InMotion on this unselected card.
    c->_customEvent_Unselect();
    c->_customEvent_Activate();
    EXPECT_TRUE(c->_Active);
    EXPECT_TRUE(c->_InMotion);
    // The two runs close in on the end of the motion: still moving at 240 ms, at rest at 240 + 10
    // = 250.
    run(240);
    EXPECT_TRUE(c->_InMotion);
    run(10);
    EXPECT_FALSE(c->_InMotion) << "250 ms after Activate";
    c->_customEvent_Deactivate();
    EXPECT_FALSE(c->_Active);
}

// Each step takes away one condition and keeps the others, so an unchanged message count points to
// that one condition: ready, a press, at rest, selected, and an event name the card knows.
TEST_F(Cards, EnterFiresTheReleaseEventOnlyOnAReadySelectedCardAtRest) {
    auto hud = heard("HUD Behavior");
    auto [a, c] = card(false);
    // The name is resolved to the card's own click event; ClickBack in turn sends the HUD its
    // inventory toggle, which is what the recorder hears.
    c->_ReleaseEvent = "ClickBack";
    c->_customEvent_Select();
    // The card is already selected and at rest here, so only _Ready holds the event back.
    control("enter", true);
    EXPECT_TRUE(hud->messages.empty()) << "in the first 10 ms";
    run(10);
    control("enter", true);
    EXPECT_EQ(hud->messages, Strings{"_customEvent_InventoryToggle"});
    control("enter", false);
    EXPECT_EQ(hud->messages.size(), 1u) << "a release does nothing";

    // The card stays selected; only the motion started here blocks the key.
    c->_customEvent_Activate();
    control("enter", true);
    EXPECT_EQ(hud->messages.size(), 1u) << "in motion";
    // Waits out the whole 250 ms, so that the missing selection is the only reason left for
    // silence.
    run(250);
    c->_customEvent_Unselect();
    control("enter", true);
    EXPECT_EQ(hud->messages.size(), 1u) << "active but not selected";
    // Ready, selected and at rest again: the unknown name alone must make Enter do nothing,
    // without an error that ends the test.
    c->_customEvent_Select();
    c->_ReleaseEvent = "NoSuchEvent";
    control("enter", true);
    EXPECT_EQ(hud->messages.size(), 1u) << "a name the card does not define";
}

// ---- the card's drawing -----------------------------------------------------------------------

TEST_F(Cards, TheCardLaysOutItsHeadingDescriptionTableAndExtraLines) {
    const auto c = card().second;
    // Words of four letters are 20 wide and a blank 5: two words a line
    // between 40 and 100.
    c->_Active = true;
    c->_Caption = "Weapon";
    c->_ObjectName = "Sword";
    // Worked through: the words start at 40 and 65, and a third would start at 90 and end at 110,
    // past Max X 100, so it wraps to the next line at 40.
    c->_MinX = 40;
    c->_MaxX = 100;
    c->_MinY = 12;
    // The values' column, apart from Min X where the captions start.
    c->_MinX2 = 90;
    c->_DescriptionWords = list({text("abcd"), text("efgh"), text("ijkl"), text("mnop")});
    c->_StatsCaptions = list({text("AC:"), text("HP:")});
    // One value more than there are captions. The table has as many rows as captions, so the third
    // value is not drawn.
    c->_StatsValues = list({num(3), text("7 / 9"), num(1)});
    c->_GenText = list({text("abc")});
    // Sets the two flags, draws onto a new context and returns the places of the texts alone, in
    // drawing order; shapes that are not text are dropped. The flags stay set on the card after
    // the call.
    const auto at = [&](bool selected, bool motion) {
        c->_Selected = selected;
        c->_InMotion = motion;
        auto g = painted::context();
        c->draw(g);
        std::vector<std::pair<double, double>> out;
        for (const auto& s : painted::shapes(*g))
            if (s.text) out.emplace_back(s.x, s.y);
        return out;
    };
    using Points = std::vector<std::pair<double, double>>;
    // The heading in the band above Min Y; the description on two lines;
    // the table 8 below it, a line and 1 apart; the extra line 3 further.
    const Points body{{40, 12}, {65, 12}, {40, 22}, {65, 22}, {40, 40}, {90, 40}, {40, 51}, {90, 51}, {40, 65}};
    Points all{{40, 1}};
    all.insert(all.end(), body.begin(), body.end());
    EXPECT_EQ(at(false, false), all);
    EXPECT_EQ(c->_m, "Weapon");
    // Called only for its effect: draw stores the heading it chose in _m, and the places are not
    // needed.
    at(true, false);
    EXPECT_EQ(c->_m, "Sword") << "a selected card's heading is its object's name";
    EXPECT_EQ(at(false, true), body) << "no heading while in motion";
    c->_Caption = "";
    EXPECT_EQ(at(true, false), body) << "no heading without a caption";
    // The caption is still blank, so the first text drawn is the table's first caption; without a
    // description it moves up from 40 to 12.
    c->_DescriptionWords = list({});
    EXPECT_EQ(at(false, false).front(), (std::pair<double, double>(40, 12))) << "the table at Min Y";
    c->_Active = false;
    EXPECT_TRUE(at(true, false).empty()) << "an inactive card draws nothing";
}

// ---- the statistics pages ---------------------------------------------------------------------

TEST_F(Cards, TheGeneralPageShowsTheVisibleStatisticsTheCountAndTheEmptyChest) {
    auto [a, c] = card();
    // An entry is a caption, a value and an optional hidden flag. "Secret" is hidden by its true
    // flag, while "Weight" has no flag and is shown. The second "Damage" is listed as a row of its
    // own.
    c->_ObjectStatsArray = list({Dynamic(list({text("Damage"), num(4), Dynamic(false)})),
                                 Dynamic(list({text("Secret"), num(9), Dynamic(true)})),
                                 Dynamic(list({text("Weight"), text("3")})),
                                 Dynamic(list({text("Damage"), num(7), Dynamic(false)}))});
    // A count above one and an empty chest each add a row with a blank caption, so three visible
    // statistics become five rows.
    c->_Tally = 2;
    c->_TypeName = "chest";
    c->_HasContents = false;
    c->_Description = "An old chest";
    c->_customEvent_generalstats();
    Strings captions, values;
    for (const auto& v : *c->_StatsCaptions) captions.push_back(v.toText());
    // Numbers and texts are brought to one form, since a value keeps the kind it was given: 4 is a
    // number, "3" a text.
    for (const auto& v : *c->_StatsValues) values.push_back(v.isNumber() ? std::to_string(v.toInt()) : v.toText());
    EXPECT_EQ(captions, (Strings{"Damage:", "Weight:", "Damage:", " ", " "}));
    EXPECT_EQ(values, (Strings{"4", "3", "7", " x2", "(Empty)"}));
    EXPECT_EQ(c->_MinX, 40);
    // The widest caption, "Damage:": six letters of 5 (the box font has no colon).
    EXPECT_EQ(c->_MinX2, 40 + 6 * 5 + 6);
    EXPECT_EQ(c->_MaxX, 480 * 0.9);
    EXPECT_EQ(c->_MinY, 12);
    EXPECT_EQ(c->_DescriptionWords->size(), 3u);
    // The lookup searches the raw statistics, not the rows shown: it finds hidden entries, reads
    // the text "3" as 3 and gives 0 for a name that is not there.
    EXPECT_EQ(c->_customBlock_getnumstat("Damage"), 4) << "the first of two";
    EXPECT_EQ(c->_customBlock_getnumstat("Secret"), 9) << "a hidden one still reads";
    EXPECT_EQ(c->_customBlock_getnumstat("Weight"), 3);
    EXPECT_EQ(c->_customBlock_getnumstat("None"), 0);

    // The same card builds its page a second time. The five rows from before must be gone, so the
    // page starts its lists anew and does not add to them.
    c->_ObjectStatsArray = list({});
    c->_Tally = 1;
    c->_HasContents = true;
    c->_customEvent_generalstats();
    EXPECT_TRUE(c->_StatsCaptions->empty()) << "no count for one, no (Empty) for a full chest";
    // With no captions the widest is 0, which leaves 40 + 0 + 6.
    EXPECT_EQ(c->_MinX2, 46);

    // The lamp's retriever puts its fuel first, in units of 1500, rounded up.
    c->_StatsRetriever = "StatsLamp";
    // 1501 / 1500 is just above 1 and rounds up to 2, 1500 gives exactly 1, and an empty lamp
    // gives 0.
    for (const auto& [fuel, shown] : std::vector<std::pair<double, double>>{{1501, 2}, {1500, 1}, {0, 0}}) {
        // The fuel entry is marked hidden, so the ordinary listing skips it and the retriever's
        // row is the only one.
        c->_ObjectStatsArray = list({Dynamic(list({text("Fuel"), num(fuel), Dynamic(true)}))});
        c->_customEvent_generalstats();
        ASSERT_EQ(c->_StatsCaptions->size(), 1u);
        EXPECT_EQ((*c->_StatsCaptions)[0].toText(), "Fuel: ");
        EXPECT_EQ((*c->_StatsValues)[0].toFloat(), shown) << fuel;
    }
}

TEST_F(Cards, TheShieldSkillsAndPlayerPagesReadTheEngine) {
    // Must come before charData is used below, as the reference is taken from it without a check.
    Player::initialize();
    // The engine answers the player's figures only while the player is in play.
    Player::yactor = std::make_shared<game::actors::YActor>();
    auto& cd = *Player::charData;
    cd.setSkill("Shield Block", 1, true);
    // A negative figure, to show that the page does not go below zero: it reads "0 / 20".
    cd.hp = -3;
    cd.max_hp = 20;
    cd.en = 5;
    cd.max_en = 20;
    cd.experience = 16000;
    cd.earned_exp = 99;
    const auto made = card();
    const ActorPtr a = made.first;
    const auto c = made.second;
    // The shield page finds its figures by these captions. The strike figure stands with a skill
    // at level 1 and is shown as 12; the projectile's skill is at level 0 and its figure is shown
    // as "0/6", nothing of the possible 6.
    c->_ObjectStatsArray = list({Dynamic(list({text("Shield Block Strike HP"), num(12)})),
                                 Dynamic(list({text("Shield Block Projectile HP"), num(6)})),
                                 Dynamic(list({text("Shield Block Max Move Cost"), num(2)}))});
    // Joins each caption with the value at the same index, so a page must supply at least as many
    // values as captions.
    const auto page = [&] {
        Strings out;
        for (std::size_t i = 0; i < c->_StatsCaptions->size(); ++i) {
            const Dynamic& v = (*c->_StatsValues)[i];
            out.push_back((*c->_StatsCaptions)[i].toText() + "=" + (v.isNumber() ? std::to_string(v.toInt()) : v.toText()));
        }
        return out;
    };
    // This page and the next are given empty lists first. The skills page further down is not, and
    // still ends with just its own rows, so it must clear the lists itself.
    c->_StatsCaptions = list({});
    c->_StatsValues = list({});
    c->_customEvent_StatsShield();
    EXPECT_EQ(page(), (Strings{"vs Strike=12", "Skill Lv:=1", " = ", "vs Projectile=0/6", "Skill Lv:=0", " = ",
                               "Move Cost=2"}));
    c->_StatsCaptions = list({});
    c->_StatsValues = list({});
    c->_customEvent_StatsMarika();
    EXPECT_EQ(page(), (Strings{"HP:=0 / 20", "EN:=5 / 20", "AC:=0", "EXP:=16000", "AU:=0"}));

    set("skill_parry", num(2));
    set("skill_3rdattack", Dynamic(true));
    // Skills are read from game attributes whose names start with "skill_". The level is shown as
    // the attribute's text, so a flag of true reads "(Lv true)". The rows do not follow the order
    // of setting: parry was set first and is listed last.
    c->_customEvent_playerskills();
    EXPECT_EQ(page(), (Strings{"Experience Points: =16,000", "Total Experience Earned: =99", "Third Attack: =(Lv true)",
                               "Parry: =(Lv 2)"}));
    // For a card at screen x 0 and 32 wide this is 0 + 32 + 8 = 40.
    EXPECT_EQ(c->_MinX, a->getScreenX() + a->getWidth() + 8) << "beside the card's picture";
    EXPECT_TRUE(c->_DescriptionWords->empty());
}

// ---- the action buttons -----------------------------------------------------------------------

TEST_F(Cards, AnActivatedCardMakesBackAndTheActionsThatApplyInOneRow) {
    // The real HUD behaviour and not the recorder, because the buttons made are collected in its
    // _IconList.
    auto hud = attach<Hud>(nullptr, "HUD Behavior", "scripts.Design_319_319_HUDBehavior", [](Hud&) {});
    auto im = manager();
    set("Current Lamp", text("Lantern"));
    // The rules behind the rows: "equip" needs an object not worn and "remove" one that is; a
    // light offers "putout" when it is the current lamp and "light" when it is not; an object of
    // another type keeps "light". "back" comes first even with no actions at all.
    const struct Row {
        const char* name;
        const char* actions;
        const char* type;
        const char* object;
        bool equipped;
        Strings buttons;
    } rows[] = {
        {"equipped", "equip,read", "weapon", "Sword", true, {"back", "read"}},
        {"not equipped", "equip,read", "weapon", "Sword", false, {"back", "equip", "read"}},
        {"removing needs it worn", "remove,disarm", "armor", "Mail", false, {"back"}},
        {"the lamp in use", "light,putout", "light", "Lantern", false, {"back", "putout"}},
        {"another lamp", "light,putout", "light", "Torch", false, {"back", "light"}},
        {"light on no lamp", "light", "weapon", "Sword", false, {"back", "light"}},
        {"no actions", "", "weapon", "Sword", false, {"back"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new list for each row, or the buttons of the row before would be counted too.
        hud->_IconList = list({});
        auto [a, c] = card();
        c->_Actions = r.actions;
        c->_TypeName = r.type;
        c->_ObjectName = r.object;
        c->_Equipped = r.equipped;
        // The object takes the row's name and type, in step with the card's own fields; the
        // buttons are later checked to carry this same object.
        const Dynamic object(runtime::ObjectPtr(object_builders::thing(object_builders::kind(r.object, r.type))));
        c->_YObjectData = object;
        c->_customEvent_Activate();
        run(250);
        std::vector<ActorPtr> buttons;
        for (const auto& v : *hud->_IconList) buttons.push_back(v.objectAs<com::corvex::models::Actor>());
        EXPECT_EQ(labels(buttons), r.buttons);
        EXPECT_EQ(im->_CallingCard, a);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // The buttons are 40 wide and stand edge to edge: 0, 40, 80.
            EXPECT_EQ(buttons[i]->getX(), 40.0 * double(i)) << "left to right from 0";
            EXPECT_EQ(buttons[i]->getY(), Card::BUTTON_ROW_Y);
            const auto b = script<Button>(buttons[i], "Inventory Button");
            // Compares identity, not content: an action must reach the card's own object and not
            // an equal copy.
            EXPECT_EQ(b->_YObjectData.object(), object.object());
            EXPECT_EQ(b->_Selected, i == 0) << "only back is selected";
            EXPECT_EQ(buttons[i]->getAnimation(), b->_Action);
        }
        // The buttons and the card go before the next row, which leaves the highlight count after
        // the loop to show whether any highlight outlived its button.
        for (const auto& b : buttons) Script::recycleActor(b);
        Script::recycleActor(a);
    }
    EXPECT_TRUE(liveOf(highlightType).empty()) << "a recycled button takes its highlight with it";
}

TEST_F(Cards, TakeAllMovesAContainersObjectsToThePlayerAndTheToolsCloseTheInventory) {
    auto hud = heard("HUD Behavior");
    auto debug = heard("Debug Behavior");
    auto [a, c] = card();
    // The chest is filled through putInObject, so its contents list holds the gem and then the
    // ring; the player receives them in that order.
    const auto chest = object_builders::thing(object_builders::kind("Chest", "chest"));
    object_builders::thing(object_builders::kind("Gem", "gem"))->putInObject(chest);
    object_builders::thing(object_builders::kind("Ring", "ring"))->putInObject(chest);
    c->_YObjectData = Dynamic(runtime::ObjectPtr(chest));
    c->_customEvent_ClickTakeAll();
    EXPECT_TRUE(chest->contents.empty());
    ASSERT_EQ(Player::inventory.size(), 2u);
    EXPECT_EQ(Player::inventory[0]->templateName(), runtime::NullableText("Gem"));
    // Even with no object the event still sends the HUD its toggle, which is why two toggles are
    // expected below.
    c->_YObjectData = Dynamic();
    c->_customEvent_ClickTakeAll();
    EXPECT_EQ(Player::inventory.size(), 2u) << "a card without an object takes nothing";
    EXPECT_EQ(hud->messages, (Strings{"_customEvent_InventoryToggle", "_customEvent_InventoryToggle"}));
    // Starts the record afresh, so that what follows comes from the two tools alone. They send
    // CloseInventory, where taking all sends the toggle.
    hud->messages.clear();
    c->_customEvent_tGraph();
    c->_customEvent_tLOD();
    EXPECT_EQ(debug->messages, (Strings{"_customEvent_ToggleViewSGraph", "_customEvent_ToggleLOD"}));
    EXPECT_EQ(hud->messages, (Strings{"_customEvent_CloseInventory", "_customEvent_CloseInventory"}));
}

// ---- the inventory manager and its buttons ---------------------------------------------------------

TEST_F(Cards, TheManagerPlacesButtonsFromTheScreenCornerAndSwitchesTheCallingCardsPage) {
    auto hud = attach<Hud>(nullptr, "HUD Behavior", "scripts.Design_319_319_HUDBehavior", [](Hud&) {});
    hud->_IconList = list({});
    auto im = manager();
    // A moved camera tells screen places from scene places: the button asked for at 0, 128 must
    // stand at 300 + 0, 40 + 128 = 168, and the second at 300 + 40 = 340.
    Engine::cameraX = 300;
    Engine::cameraY = 40;
    im->_customBlock_im_makebutton(text("back"), 0, 128);
    im->_customBlock_im_makebutton(text("stats"), 40, 128);
    // Put back for the cards made later. The buttons keep the scene places they were given, so the
    // checks below still expect 300 and 340.
    Engine::cameraX = Engine::cameraY = 0;
    ASSERT_EQ(hud->_IconList->size(), 2u);
    const auto first = (*hud->_IconList)[0].objectAs<com::corvex::models::Actor>();
    const auto second = (*hud->_IconList)[1].objectAs<com::corvex::models::Actor>();
    EXPECT_EQ(first->getX(), 300);
    EXPECT_EQ(first->getY(), 168);
    EXPECT_EQ(second->getX(), 340);
    EXPECT_EQ(labels({first, second}), (Strings{"back", "stats"}));
    EXPECT_FALSE(script<Button>(first, "Inventory Button")->_Selected) << "the card selects, not the manager";

    im->_customEvent_stats();  // no calling card yet: nothing
    auto [a, c] = card();
    auto [b, older] = card();
    // The second assignment replaces the first: the manager knows one calling card, and the page
    // switch must leave the earlier card on its initial page.
    im->_CallingCard = b;
    im->_CallingCard = a;
    im->_customEvent_skills();
    EXPECT_EQ(c->_StatsPage, "playerskills");
    EXPECT_EQ(older->_StatsPage, "generalstats") << "only the card that called last";
    im->_customEvent_stats();
    EXPECT_EQ(c->_StatsPage, "generalstats");
}

TEST_F(Cards, AButtonsHighlightComesOnceAndEnterCarriesOutItsAction) {
    auto hud = heard("HUD Behavior");
    auto im = manager();
    // Drops anything sent during setup, so the exact comparison below sees only what Enter causes.
    hud->messages.clear();
    // The new button is fetched as the last created actor, so this must happen before anything
    // else is made; selecting a button, for one, creates a highlight actor. A null object leaves
    // the button with an empty value.
    const auto make = [&](const char* action, const std::shared_ptr<YObject>& object) {
        im->_customBlock_im_makebutton(text(action), 0, 128);
        const auto b = script<Button>(Script::getLastCreatedActor(), "Inventory Button");
        b->_YObjectData = object ? Dynamic(runtime::ObjectPtr(object)) : Dynamic();
        return b;
    };
    // The damage figure of 4 is what "Wielded Mean" must show once the sword is equipped.
    const auto sword = object_builders::thing(object_builders::kind("Sword", "weapon"), {{"Damage Mean", num(4)}});
    Player::initialize();
    Player::addInventory(sword);

    auto back = make("back", sword);
    back->_customEvent_Select();
    back->_customEvent_Select();
    EXPECT_EQ(liveOf(highlightType).size(), 1u) << "Select twice, one highlight";
    back->_customEvent_Unselect();
    EXPECT_EQ(liveOf(highlightType).size(), 0u);
    // A second Unselect finds no highlight to remove and must simply leave the button unselected.
    back->_customEvent_Unselect();
    EXPECT_FALSE(back->_Selected);

    auto equip = make("equip", sword);
    // Both buttons exist and hear the same key; the selection decides which one acts.
    back->_customEvent_Select();
    control("enter", true);
    EXPECT_EQ(hud->messages, Strings{"_customEvent_CloseCard"}) << "back closes the card";
    EXPECT_FALSE(sword->equipped) << "the unselected equip button did nothing";
    // Carrying out the action also unselects the button and removes its highlight, so the next
    // Enter does not close the card again.
    EXPECT_FALSE(back->_Selected);
    EXPECT_EQ(liveOf(highlightType).size(), 0u);

    equip->_customEvent_Select();
    control("enter", true);
    EXPECT_TRUE(sword->equipped);
    EXPECT_TRUE(attribute("Weapon Equipped").toBool()) << "the fight's weapon follows at once";
    EXPECT_EQ(attribute("Wielded Mean").toFloat(), 4);

    // Enter on a selected button without an object records an error under the behaviour's name and
    // does not end the test.
    auto none = make("equip", nullptr);
    none->_customEvent_Select();
    control("enter", true);
    EXPECT_EQ(BrenicEngine::errorCodes(), "Inventory Button") << "a button without an object";
}

// ---- the chest ----------------------------------------------------------------------------------

struct Chests : Cards {
    ActorTypePtr chestCard;
    std::shared_ptr<Hud> hud;
    std::shared_ptr<Manager> im;

    // Adds a chest whose icon names the card's actor type, then the HUD and the manager that the
    // chest writes to when it is inspected.
    void SetUp() override {
        Cards::SetUp();
        // Has the same name as the icon below, "Chest Card"; the card the HUD opens for the chest
        // is expected to be of this type.
        chestCard = kind(3224, "Chest Card", 32, 32, {"off", "on"}, {CARD});
        auto icon = std::make_shared<game::map::MetaActor>(std::string("actor"), std::string("Chest Card"),
                                                           std::string("chestcard"));
        icon->event = std::string("Initialize");
        game::resources::ResourceHandler::metaActors.push_back(icon);
        auto t = object_builders::kind("Wooden Chest", "chest");
        t->icon = icon;
        t->actions = std::string("open");
        t->displayType = std::string("items");
        game::resources::ResourceHandler::objects.push_back(t);
        // The sword is registered and "Crown" is not, which the test of left-out contents relies
        // on.
        game::resources::ResourceHandler::objects.push_back(object_builders::kind("Sword", "weapon"));
        hud = attach<Hud>(nullptr, "HUD Behavior", "scripts.Design_319_319_HUDBehavior", [](Hud&) {});
        im = manager();
    }
    // The flag is the name of a game attribute and not its value, and the contents are object
    // names separated by commas. The fields are filled after the actor is made, so they must be
    // set before InspectChest reads them.
    std::shared_ptr<Chest> chest(const std::string& flag, const std::string& contents = "Sword") {
        const ActorPtr a = Script::createRecycledActor(kind(3230, "Chest", 16, 12, {"Closed"}, {CHEST}), 0, 0,
                                                       Script::FRONT);
        auto c = script<Chest>(a, "Chest Manager");
        c->ChestObject = "Wooden Chest";
        c->Contents = contents;
        c->ChestFlag = flag;
        return c;
    }
};

// A flag of 0 fills the chest and one of 1 leaves it empty, as a number or as text. With no value
// or a value of true the card is made but not shown, and an error is recorded.
TEST_F(Chests, AChestsFlagDecidesItsContentsAndWhetherItsCardIsShown) {
    const struct Row {
        const char* name;
        Dynamic flag;
        bool shown;
        const char* contents;  // the manager's "Chest Contents"
        const char* recordedFlag;
        int held;
        const char* error;
    } rows[] = {
        {"full, the number 0", num(0), true, "Sword", "full", 1, ""},
        {"full, the text 0", text("0"), true, "Sword", "full", 1, ""},
        {"empty, the number 1", num(1), true, "", "before", 0, ""},
        {"empty, the text 1", text("1"), true, "", "before", 0, ""},
        {"no flag in the game", Dynamic(), false, "before", "before", 0, "Chest Manager"},
        {"a flag of true", Dynamic(true), false, "before", "before", 0, "Chest Manager"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The HUD and the manager serve all rows, so their state is put back each time. The text
        // "before" is a marker: where it survives, the inspection did not write that field.
        BrenicEngine::resetErrors();
        hud->_CardSelected = false;
        im->_OpeningChest = false;
        im->_ChestContents = "before";
        im->_Flag = "before";
        set("full", r.flag);
        auto c = chest("full");
        c->_customEvent_InspectChest();
        EXPECT_EQ(BrenicEngine::errorCodes(), r.error);
        ASSERT_TRUE(hud->_Card && !hud->_Card->recycled) << "the card is made whatever the flag says";
        EXPECT_EQ(hud->_Card->getType(), chestCard);
        EXPECT_EQ(hud->_CardSelected, r.shown);
        EXPECT_EQ(im->_OpeningChest, r.shown);
        EXPECT_EQ(im->_ChestContents, r.contents);
        // Only a full chest hands its flag's name to the manager; the other rows keep the marker.
        EXPECT_EQ(im->_Flag, r.recordedFlag);
        // The container is made even when the flag is unusable; it then holds nothing.
        ASSERT_TRUE(c->container());
        EXPECT_EQ(c->container()->contents.size(), std::size_t(r.held));
        EXPECT_EQ(hud->_Card->getValue("Card Behavior", "_HasContents").toBool(), r.held > 0);
        // The card works on the chest's own container, so what is taken through the card leaves
        // the chest.
        EXPECT_EQ(hud->_Card->getValue("Card Behavior", "_YObjectData").object(), c->container());
        // Closes the card so that the next row starts with none open.
        hud->_customEvent_CloseCard();
    }
}

TEST_F(Chests, AChestLeavesOutContentsTheGameLacksAndRecordsItsFlagOnceEmptied) {
    set("store", text("0"));
    // A name listed twice gives two objects, so three names of which one is unknown leave two.
    auto c = chest("store", "Sword,Crown,Sword");
    c->_customEvent_InspectChest();
    EXPECT_FALSE(BrenicEngine::errorState()) << "a missing object is only traced: " << BrenicEngine::errorCodes();
    EXPECT_TRUE(traces.contains("\"Crown\""));
    const auto container = c->container();
    ASSERT_EQ(container->contents.size(), 2u) << "both swords, the crown left out";
    // Taking the sword takes both: the chest is empty, and says so.
    game::actors::YObjectAction::objectAction(container->contents.front(), "take");
    EXPECT_EQ(Player::inventory.size(), 2u);
    // The flag goes from "0" to "1", the value that the table above reads as an empty chest.
    EXPECT_EQ(attribute("store").toText(), "1");
    // Inspected again in the same room, the chest shows its empty container,
    // on the card actor the pool hands out again, twice in a row.
    for (int i = 0; i < 2; ++i) {
        // The first inspection left its card open, so each round closes one before it opens the
        // next.
        hud->_customEvent_CloseCard();
        c->_customEvent_InspectChest();
        EXPECT_TRUE(hud->_CardSelected) << i;
    }
    // The same container and not a new one: a chest keeps what it made at the first inspection.
    EXPECT_EQ(c->container(), container);
    EXPECT_EQ(im->_ChestContents, "");

    BrenicEngine::resetErrors();
    auto nameless = chest("");
    nameless->_customEvent_InspectChest();
    EXPECT_EQ(BrenicEngine::errorCodes(), "Chest Manager") << "no chest flag defined";
    // Without a flag name the inspection stops before it makes a container, unlike a named flag
    // that has no value in the game.
    EXPECT_FALSE(nameless->container());
}

// ---- the card on click ------------------------------------------------------------------------

TEST_F(Cards, AClickOpensOneCardOfItsTypeAtATime) {
    const ActorPtr portrait = actor(type(900, 16, 16), 50, 50);
    // The card type is set in the setup step, as the behaviour has to know which type to create
    // and to look for.
    auto click = attach<Click>(portrait, "Card on Click", "scripts.Design_552_552_CardonClick",
                               [&](Click& k) { k._CardType = cardType; });
    click->mouseOver(3);
    EXPECT_TRUE(liveOf(cardType).empty()) << "a press on the actor";
    // Of the two states tried here, 5 opens the card and 3 does not.
    click->mouseOver(5);
    ASSERT_EQ(liveOf(cardType).size(), 1u);
    // The card has a place of its own and does not take the portrait's x of 50.
    EXPECT_EQ(liveOf(cardType)[0]->getX(), 2);
    click->mouseOver(5);
    EXPECT_EQ(liveOf(cardType).size(), 1u) << "the card is open";
    // What blocks a second card is a live one of the same type, so recycling it is enough to let
    // the next click open another.
    Script::recycleActor(liveOf(cardType)[0]);
    click->mouseOver(5);
    EXPECT_EQ(liveOf(cardType).size(), 1u) << "a new one once it is gone";
}

}  // namespace
}  // namespace inventory_test
