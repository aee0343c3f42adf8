// The HUD's inventory views: the overview's rows by item type and its
// browsing with the keys, a container's list laid out across the screen,
// a card shown alone and closed again, bad display rows left out, and the
// cards on screen saved.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ObjectBuilders.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectData.h"
#include "game/map/MetaActor.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "inventory/InventoryStage.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/inventory/Design_551_551_CardBehavior.h"

namespace inventory_test {
namespace {

using Hud = scripts::Design_319_319_HUDBehavior;
using Card = scripts::Design_551_551_CardBehavior;
using game::player::Player;
using Points = std::vector<std::pair<double, double>>;

// Fixture with a HUD, two card types of different sizes and a selector. Tests fill the player's
// inventory with carry() or the HUD's own list with row(), open a view, and then compare the HUD's
// fields with the actors still alive.
struct Views : InventoryStage {
    ActorTypePtr cardType, wideCard, selector;
    std::shared_ptr<Hud> hud;

    void SetUp() override {
        InventoryStage::SetUp();
        // The player's state is static, so it is reset both before and after a test; initialize()
        // then builds on a clean start.
        Player::resetStatics();
        Player::initialize();
        cardType = kind(3220, "Item Card", 32, 32, {"off", "on"}, {CARD});
        wideCard = kind(3221, "Wide Card", 50, 30, {"off", "on"}, {CARD});
        // The animations bear the names of the inventory types in browsing order, and the selector
        // shows the current type by playing the one of that name.
        selector = kind(Hud::SELECTOR_TYPE, "Inventory Selector", 40, 11,
                        {"menu", "status", "weapon", "armor", "elixir", "books", "keys", "items"}, {});
        // Carried things name no card type themselves: their icon, looked up as "itemcard", leads
        // to "Item Card", which is why their cards count as cardType.
        auto icon = std::make_shared<game::map::MetaActor>(std::string("actor"), std::string("Item Card"),
                                                           std::string("itemcard"));
        icon->event = std::string("Initialize");
        game::resources::ResourceHandler::metaActors.push_back(icon);
        // The HUD is attached without an actor, and its setup event is called by hand before any
        // test uses it.
        hud = attach<Hud>(nullptr, "HUD Behavior", "scripts.Design_319_319_HUDBehavior", [](Hud&) {});
        hud->_customEvent_InitializeHUD();
    }
    void TearDown() override {
        Player::resetStatics();
        InventoryStage::TearDown();
    }

    /// The player carries an object of that name, shown under the display type.
    void carry(const std::string& name, const std::string& displayType) {
        auto t = object_builders::kind(name, "thing");
        t->icon = game::resources::ResourceHandler::getMetaActor(std::string("itemcard"));
        t->displayType = displayType;
        Player::addInventory(object_builders::thing(t));
    }
    /// A display row of a card of the type.
    static Dynamic row(const std::string& name, const std::string& cardType, const std::string& displayType = "items") {
        return Dynamic(list({text(name), text("itemcard"), text(cardType), num(1), text(""), text("take"), text("thing"),
                             Dynamic(false), Dynamic(list({})), text(name), Dynamic(), Dynamic(false),
                             text(displayType)}));
    }
    // Copies the list into a vector, so the cards can still be compared after the HUD has changed
    // its own list; a null list gives an empty vector.
    static std::vector<ActorPtr> actors(const runtime::ListPtr& l) {
        std::vector<ActorPtr> out;
        if (l)
            for (const auto& v : *l) out.push_back(v.objectAs<com::corvex::models::Actor>());
        return out;
    }
    static Points places(const std::vector<ActorPtr>& cards) {
        Points out;
        for (const auto& c : cards) out.emplace_back(c->getX(), c->getY());
        return out;
    }
    static bool selected(const ActorPtr& a) { return a->getValue("Card Behavior", "_Selected").toBool(); }
    static Strings names(const std::vector<ActorPtr>& cards) {
        Strings out;
        for (const auto& c : cards) out.push_back(c->getValue("Card Behavior", "_ObjectName").toText());
        return out;
    }
    // Press and release together make one step. The parameter hides the method of the same name,
    // hence this->.
    void key(const std::string& control) {
        this->control(control, true);
        this->control(control, false);
    }
};

TEST_F(Views, TheOverviewLaysOutARowPerTypeAndTheKeysBrowseTypesAndCards) {
    // Types are mixed on purpose of the grouping: the cards must come out by type, status before
    // weapon before elixir, and within a type as carried.
    carry("Potion 1", "elixir");
    carry("Sword", "weapon");
    for (int i = 2; i <= 5; ++i) carry("Potion " + std::to_string(i), "elixir");
    carry("Journal", "status");
    carry("Axe", "weapon");
    key("inventory");
    EXPECT_TRUE(hud->_InventoryShowing);
    EXPECT_TRUE(hud->_MainInventory);
    EXPECT_TRUE(engine->isPaused());
    EXPECT_EQ(hud->_InventoryType, "menu");
    ASSERT_TRUE(hud->_InventorySelector);
    // Every type's row is made, each 10 below the one before; up to three
    // cards 40 apart, five share 80.
    const auto made = actors(hud->_IconList);
    EXPECT_EQ(names(made), (Strings{"Journal", "Sword", "Axe", "Potion 1", "Potion 2", "Potion 3", "Potion 4",
                                    "Potion 5"}));
    // A row's height follows from its type's place in the list: status, the second, is at 29,
    // weapon at 39, and elixir at 59 because the empty armor row keeps its place at 49. Five
    // potions share 80 in four gaps of 20.
    EXPECT_EQ(places(made), (Points{{42, 29}, {42, 39}, {82, 39}, {42, 59}, {62, 59}, {82, 59}, {102, 59}, {122, 59}}));
    EXPECT_EQ(hud->_SelectedCardIndex, -1) << "no card of the first type";
    // The cards all exist from the start but stay undrawn until their type is chosen.
    for (const auto& c : made) EXPECT_FALSE(c->drawActor);

    key("up");
    EXPECT_EQ(hud->_InventoryType, "items") << "up from the first type wraps to the last";
    EXPECT_EQ(hud->_InventorySelector->getAnimation(), "items");
    // Going down wraps too: from "items" to "menu", then "status", then "weapon". Passing through
    // "status" highlights the journal, which must lose its highlight again.
    key("down");
    key("down");
    key("down");
    EXPECT_EQ(hud->_InventoryType, "weapon");
    // _IconList holds the cards of all types, _VisibleIconList those of the chosen one, and
    // _SelectedCardIndex counts within the latter.
    const auto weapons = actors(hud->_VisibleIconList);
    ASSERT_EQ(names(weapons), (Strings{"Sword", "Axe"}));
    EXPECT_TRUE(weapons[0]->drawActor);
    EXPECT_FALSE(made[0]->drawActor) << "the status row is hidden";
    EXPECT_TRUE(selected(weapons[0]));
    EXPECT_FALSE(selected(made[0])) << "the status card lost its highlight";
    key("right");
    EXPECT_EQ(hud->_SelectedCardIndex, 1);
    EXPECT_TRUE(selected(weapons[1]));
    EXPECT_FALSE(selected(weapons[0]));
    key("right");
    EXPECT_EQ(hud->_SelectedCardIndex, 1) << "no wrap at the end";
    // The first press goes from 1 to 0, the second stays there: the left end does not wrap either.
    key("left");
    key("left");
    EXPECT_EQ(hud->_SelectedCardIndex, 0);
    EXPECT_TRUE(selected(weapons[0]));

    // The card alone: the others and the selector go, the keys walk its buttons.
    hud->_customEvent_InventorySelect();
    EXPECT_TRUE(hud->_CardSelected);
    EXPECT_FALSE(hud->_MainInventory);
    // The chosen card is the same actor as in the row, not a new one; the other seven are removed.
    EXPECT_EQ(hud->_Card, weapons[0]);
    EXPECT_TRUE(liveOf(selector).empty());
    EXPECT_EQ(liveOf(cardType).size(), 1u);
    EXPECT_EQ(hud->_CardsWidth, 1);
    EXPECT_TRUE(hud->_Card->getValue("Card Behavior", "_Active").toBool());
    EXPECT_FALSE(selected(hud->_Card));
    // Closed again, it leads back to the overview at its first type.
    key("escape");
    EXPECT_FALSE(hud->_CardSelected);
    EXPECT_TRUE(hud->_InventoryShowing);
    EXPECT_TRUE(hud->_MainInventory);
    EXPECT_EQ(hud->_InventoryType, "menu");
    // The cards removed for the single view are made again, so the pointers taken earlier no
    // longer stand for the cards on screen.
    EXPECT_EQ(liveOf(cardType).size(), 8u);
    // "pause" with the overview open closes it and the game runs again.
    key("pause");
    EXPECT_FALSE(hud->_InventoryShowing);
    EXPECT_FALSE(engine->isPaused());
    EXPECT_TRUE(liveOf(cardType).empty());
    EXPECT_TRUE(liveOf(selector).empty());
}

TEST_F(Views, AContainersCardsFillRowsAcrossTheScreenAndUpAndDownStepARow) {
    // With this flag off, OpenInventory shows the rows in _Inventory instead of what the player
    // carries.
    hud->_MainInventory = false;
    hud->_Inventory = list({});
    for (int i = 0; i < 10; ++i) hud->_Inventory->push_back(row("Thing " + std::to_string(i), "Wide Card"));
    hud->_customEvent_OpenInventory();
    const auto cards = actors(hud->_IconList);
    ASSERT_EQ(cards.size(), 10u);
    Points expected;
    // A card of 50 and a gap of 4 make 54. The eighth starts at 378 and ends at 428; a ninth would
    // end at 482, beyond 480. The next row lies 30 lower, the card's height with no gap.
    for (int i = 0; i < 8; ++i) expected.emplace_back(54.0 * i, 0);
    expected.emplace_back(0, 30);
    expected.emplace_back(54, 30);
    EXPECT_EQ(places(cards), expected) << "eight 50-wide cards and their gaps fit in 480";
    EXPECT_EQ(hud->_CardsWidth, 8);
    EXPECT_EQ(hud->_CardsHeight, 2);
    EXPECT_TRUE(selected(cards[0]));
    EXPECT_TRUE(liveOf(selector).empty()) << "no type selector for a container";
    key("down");
    EXPECT_EQ(hud->_SelectedCardIndex, 8);
    EXPECT_TRUE(selected(cards[8]));
    EXPECT_FALSE(selected(cards[0]));
    // A row down from 8 would be 16, past the ten cards, so the index stops at 9; up from there is
    // 9 - 8 = 1.
    key("down");
    EXPECT_EQ(hud->_SelectedCardIndex, 9) << "at most the last card";
    key("up");
    EXPECT_EQ(hud->_SelectedCardIndex, 1);
    // A row up from 1 would be -7, yet after this and a step left the index is 0.
    key("up");
    key("left");
    EXPECT_EQ(hud->_SelectedCardIndex, 0);
    key("right");
    key("right");
    EXPECT_EQ(hud->_SelectedCardIndex, 2);

    // A card picked from the container, closed, leads to the player's overview.
    hud->_customEvent_InventorySelect();
    EXPECT_EQ(hud->_Card, cards[2]);
    EXPECT_EQ(liveOf(wideCard).size(), 1u);
    hud->_customEvent_CloseCard();
    // The flag was off for the container and is turned on by closing the card. The player carries
    // nothing here, so the overview opens without cards.
    EXPECT_TRUE(hud->_MainInventory);
    EXPECT_TRUE(liveOf(wideCard).empty());
    EXPECT_EQ(hud->_InventoryType, "menu");
}

TEST_F(Views, ACardShownFromTheRoomClosesToTheRunningGame) {
    hud->_customBlock_hud_createcard(row("Chest", "Item Card").list(), 0, 0);
    // The card must be fetched right after it is made, before another actor is created, and
    // ShowCard works on the one in _Card.
    hud->_Card = Script::getLastCreatedActor();
    hud->_customEvent_ShowCard();
    EXPECT_TRUE(hud->_CardSelected);
    EXPECT_TRUE(engine->isPaused());
    key("enter");
    EXPECT_TRUE(hud->_CardSelected) << "enter on a card only plays its sound";
    // No inventory was open when the card was shown, so closing it resumes the game instead of
    // leading to the overview.
    key("inventory");
    EXPECT_FALSE(hud->_CardSelected);
    EXPECT_FALSE(hud->_InventoryShowing);
    EXPECT_FALSE(engine->isPaused());
    EXPECT_TRUE(liveOf(cardType).empty());
    // Nothing shown: escape opens the overview.
    key("escape");
    EXPECT_TRUE(hud->_InventoryShowing);
    key("escape");
    EXPECT_FALSE(hud->_InventoryShowing);
}

TEST_F(Views, RowsThatMakeNoCardAreLeftOutAndTheCardsOnScreenAreSaved) {
    // A row with too few fields and one naming an unknown card type both give null. The unknown
    // name is also traced, but the engine is not put into its error state.
    EXPECT_EQ(hud->_customBlock_hud_createcard(list({text("Short")}), 0, 0), nullptr);
    EXPECT_EQ(hud->_customBlock_hud_createcard(row("Ghost", "No Such Card").list(), 0, 0), nullptr);
    EXPECT_TRUE(traces.contains("\"No Such Card\""));
    EXPECT_FALSE(BrenicEngine::errorState());
    hud->_MainInventory = false;
    // Two unusable entries, an unknown type and a plain number, stand among two good ones; they
    // are skipped and the rest still opens.
    hud->_Inventory = list({row("Ghost", "No Such Card"), Dynamic(5), row("Gem", "Item Card"),
                            row("Ring", "Wide Card")});
    hud->_customEvent_OpenInventory();
    EXPECT_EQ(names(actors(hud->_IconList)), (Strings{"Gem", "Ring"}));

    // The camera is moved so that room and screen positions differ: the first card at 0 is saved
    // as 0 - 100 = -100. The field is static and is set back at once.
    Engine::cameraX = 100;
    hud->_customEvent_SaveCards();
    Engine::cameraX = 0;
    const auto saved = attribute("Saved Cards").list();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2u);
    const auto first = (*saved)[0].list();
    ASSERT_EQ(first->size(), 3u);
    EXPECT_EQ((*first)[0].toText(), "Item Card");
    EXPECT_EQ((*first)[1].toFloat(), -100) << "its x on the screen";
    EXPECT_EQ((*(*saved)[1].list())[0].toText(), "Wide Card");
    // Saving with no card on screen replaces the earlier list by an empty one; the two old entries
    // do not linger.
    hud->_customEvent_CloseInventory();
    hud->_customEvent_SaveCards();
    EXPECT_TRUE(attribute("Saved Cards").list()->empty());
}

}  // namespace
}  // namespace inventory_test
