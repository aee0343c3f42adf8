// Enter where the player stands with nothing to act on opens the player's
// inventory overview, as I does: the game pauses, the type selector stands
// at its first type, "menu", and the overview covers the room; down to
// "status" shows the journal's card, a new game's one item.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"

namespace {

using namespace temple_run;
using InventoryOverview = TempleRun;

TEST_F(InventoryOverview, EnterInOpenSpaceOpensItAtItsFirstType) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto hud = sceneBehavior<scripts::Design_319_319_HUDBehavior>("HUD Behavior");
    ASSERT_TRUE(hud);
    ASSERT_TRUE(runner->until([&] { return hud->_PromptString.empty() && !BrenicEngine::isNearObject(); }, 60))
        << "nothing to act on at the start, " << where() << ": " << hud->_PromptString;
    ASSERT_FALSE(hud->_InventoryShowing);
    const platform::Image room = runner->screenshot();

    runner->tap("ENTER", 2);
    runner->frames(10);
    EXPECT_TRUE(hud->_InventoryShowing) << "Enter opened the inventory";
    EXPECT_TRUE(hud->_MainInventory) << "the player's own overview";
    EXPECT_FALSE(hud->_CardSelected);
    EXPECT_TRUE(com::corvex::Engine::engine->isPaused());
    EXPECT_EQ(hud->_InventoryType, "menu");
    const auto selectors = actorsOf("Inventory Selector");
    ASSERT_EQ(selectors.size(), 1u);
    EXPECT_EQ(selectors.front()->getAnimation(), "menu") << "the selector shows the first type";
    const platform::Image menu = runner->screenshot();
    const ScreenBox whole{0, 0, menu.width, menu.height};
    EXPECT_GT(changedPixels(room, menu, whole), menu.width * menu.height / 4) << "the overview covers the room";

    // Down to "status": the journal's card.
    for (int i = 0; i < 8 && hud->_InventoryType != "status"; ++i) runner->tap("DOWN", 2), runner->frames(5);
    ASSERT_EQ(hud->_InventoryType, "status");
    EXPECT_EQ(selectors.front()->getAnimation(), "status");
    ASSERT_TRUE(hud->_VisibleIconList);
    ASSERT_EQ(hud->_VisibleIconList->size(), 1u) << "a new game's one item";
    const auto card = (*hud->_VisibleIconList)[0].objectAs<com::corvex::models::Actor>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->getType()->name, "Journal Card");
    EXPECT_GT(changedPixels(menu, runner->screenshot(), screenBoxOf(card)), 50) << "its card drawn";

    // I closes it, and the game goes on.
    runner->tap("I", 2);
    runner->frames(10);
    EXPECT_FALSE(hud->_InventoryShowing);
    EXPECT_FALSE(com::corvex::Engine::engine->isPaused());
}

}  // namespace
