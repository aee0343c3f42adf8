// Temple of Orvane played from the first screen to its end, as a player
// plays it: the silent boot, the splash, New Game on the title, the rooms
// with their star tiles (the ivory key, the temple's door, the shrine, the
// bomb, the monster engine) and their exits, to the win screen; a second
// game lost on the atrium's spike floor; a third saved at the shrine and
// continued from the title.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "IsoSteering.h"
#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YObject.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/player/CharacterData.h"
#include "game/player/Player.h"
#include "platform/display/Point.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Dynamic.h"

namespace {

using namespace temple_run;
using PlayThrough = TempleRun;

// The ivory key in the hall unlocks the temple's door, which will not
// budge while the monster engine runs; the bomb from the atrium destroys
// the engine in the cellar, and the open door leads out to the win screen.
TEST_F(PlayThrough, TheTempleIsWonFromTheTitleToTheWinScreen) {
    newGameInTheHall();
    if (HasFatalFailure()) return;

    ASSERT_TRUE(walkTo(4, 3)) << "to the chest" << ", " << where();
    EXPECT_TRUE(playerSeen()) << "at the chest";
    enter();
    EXPECT_TRUE(flag("Has Key 1")) << "the chest gives the ivory key";
    // The star before the door, where nothing tall hides whoever stands
    // on it.
    ASSERT_TRUE(walkTo(2, 1)) << "to the door's star" << ", " << where();
    EXPECT_TRUE(playerSeen()) << "on the door's star";
    enter();
    EXPECT_EQ(ScenarioRunner::gameAttribute("Temple Door").toFloat(), 0) << "the door is unlocked";
    EXPECT_EQ(ScenarioRunner::actorCount("Open Door"), 1) << "and shows open";
    ASSERT_TRUE(walkTo(2, 0)) << "into the open door" << ", " << where();
    enter();
    runner->frames(60);
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM) << "the door won't budge while the engine runs";

    ASSERT_TRUE(walkTo(1, 1)) << "to the lamp" << ", " << where();
    EXPECT_TRUE(playerSeen()) << "on the lamp's star";
    enter();
    EXPECT_TRUE(flag("Has Lamp")) << "the lamp's star gives the lamp";
    ASSERT_TRUE(walkTo(0, 1)) << "to the hall's north side" << ", " << where();
    leaveThrough("UP", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(3, 4)) << "to the shrine" << ", " << where();
    EXPECT_TRUE(playerSeen()) << "at the shrine";
    enter();
    // The round shield from the chest beside the shrine: its card, "open",
    // the shield's card, "take". Found as a star tile's would be.
    ASSERT_TRUE(walkTo(4, 4)) << "to the shield's chest" << ", " << where();
    takeFromTheChest();
    EXPECT_TRUE(flag("Has Shield")) << "taken from the chest";
    ASSERT_TRUE(walkTo(1, 2)) << "to the heavy chest beside the pillar" << ", " << where();
    EXPECT_TRUE(playerSeen()) << "at the heavy chest";
    enter();
    EXPECT_TRUE(flag("Has Bomb"));
    ASSERT_TRUE(walkTo(0, 3)) << where();
    ASSERT_TRUE(walkTo(0, 5)) << "to the stair down" << ", " << where();
    leaveThrough("UP", "RIGHT", "Cellar");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioRunner::sceneID(), CELLAR) << "the dark cellar's own scene";
    EXPECT_TRUE(player()->light) << "the lamp lights the cellar";
    ASSERT_TRUE(walkTo(3, 4)) << "to the monster engine" << ", " << where();
    // The engine's picture on the screen (with a margin for the shaking of
    // the screen): its glowing panel, the burst's white flash, which the
    // running engine never shows, and the burnt-out wreck.
    const ActorPtr engine = firstOf("Monster Engine");
    ASSERT_TRUE(engine && engine->currAnimation);
    const platform::Point corner = engine->currAnimation->localToGlobal(platform::Point(0, 0));
    const int ex = int(std::lround(corner.x)), ey = int(std::lround(corner.y));
    const ScreenBox picture{ex - 4, ey - 4, ex + 28, ey + 22};
    const auto fiery = [](std::uint32_t c) {
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        return r > 0xC0 && g > 0x30 && b < 0x80;
    };
    const auto flash = [](std::uint32_t c) {
        return ((c >> 16) & 0xFF) > 0xF0 && ((c >> 8) & 0xFF) > 0xE0 && (c & 0xFF) > 0x90;
    };
    const auto shotNow = [&] { return withoutHudLines(runner->screenshot()); };
    EXPECT_EQ(pixelsIn(shotNow(), picture, flash), 0) << "the running engine";
    const int glowing = pixelsIn(shotNow(), picture, fiery);
    EXPECT_GT(glowing, 30) << "its panel glows";
    enter();
    EXPECT_TRUE(flag("Generator Destroyed"));
    // The fuse burns a second; then the engine bursts, and stays a wreck.
    int flashed = 0;
    for (int f = 0; f < 130; ++f) {
        runner->frames(1);
        flashed = std::max(flashed, pixelsIn(shotNow(), picture, flash));
    }
    EXPECT_GT(flashed, 20) << "the burst's flash";
    EXPECT_LT(pixelsIn(shotNow(), picture, fiery), glowing / 4) << "the burnt-out wreck";
    runner->frames(70);

    ASSERT_TRUE(walkTo(0, 2)) << "back to the stair" << ", " << where();
    leaveThrough("UP", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM) << "back in the rooms' scene";
    ASSERT_TRUE(walkTo(0, 3)) << "along the north side" << ", " << where();
    ASSERT_TRUE(walkTo(2, 3)) << where();
    ASSERT_TRUE(walkTo(5, 2)) << "to the atrium's south side, past the spikes" << ", " << where();
    leaveThrough("DOWN", "LEFT", "Room A");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioRunner::actorCount("Open Door"), 1) << "the door opened before shows open";
    ASSERT_TRUE(walkTo(2, 0)) << "into the open door" << ", " << where();
    enter();
    ASSERT_TRUE(runner->untilScene(WIN, 600)) << "out to the win screen";
    runner->frames(120);
    // The key, the lamp, the bomb and the chest's shield: four of its ten
    // objects, drawn "Items Found: 4 of 10" (the chest's shield was not
    // counted).
    const auto win = ScenarioRunner::sceneBehavior("Win Screen Behavior");
    ASSERT_TRUE(win && win->script);
    EXPECT_EQ(win->script->getFieldByName("_ItemsFound").toFloat(), 4);
    EXPECT_TRUE(e2e::matchesGolden(runner->screenshot(), e2e::sourceTree() / "tests/e2e/golden/iso-win.png"));
}

}  // namespace

namespace {

// Every life spent on the atrium's spike floor, as the player sees it:
// stepping onto its points, risen as the player comes near, costs hit
// points, which the red bar shows; walking onto its middle, or jumping
// onto it, takes the life, and the bar is empty. Each death takes a life
// and brings back the game saved at its start, in the hall, with the hit
// points filled again; the last leads to the end of the game, scene 9.
TEST_F(PlayThrough, TheSpikeFloorTakesEveryLifeAndTheGameEnds) {
    toTheTitle();
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    const auto barShows = [&](double share) {
        return std::fabs(barShown(runner->screenshot(), HP_BAR) - share) <= 0.011;
    };
    const double centreX = 1.5 * TILE, centreY = 2.5 * TILE;  // the spike floor's cell (2, 1)
    for (int lives = 3; lives >= 1; --lives) {
        SCOPED_TRACE("lives " + std::to_string(lives));
        arrivedIn("Room A");
        if (HasFatalFailure()) return;
        EXPECT_EQ(ScenarioRunner::gameAttribute("Lives").toFloat(), lives);
        const double most = ScenarioRunner::gameAttribute("Max HP").toFloat();
        EXPECT_EQ(hp(), most);
        EXPECT_TRUE(barShows(1)) << "full again";
        ASSERT_TRUE(walkTo(0, 1)) << "to the hall's north side, " << where();
        leaveThrough("UP", "RIGHT", "Atrium");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(walkTo(2, 2)) << "beside the spikes, " << where();
        if (lives == 3) {
            // Onto the points' east side, off the middle.
            e2e::steerTo(*runner, centreX + 12, centreY, 300, 2);
            EXPECT_LT(hp(), most) << "the risen points hurt";
            EXPECT_GT(hp(), 0);
            runner->frames(55);
            EXPECT_TRUE(barShows(hp() / most)) << hp() << " of " << most << ", the bar shows "
                                               << barShown(runner->screenshot(), HP_BAR);
        }
        if (lives == 2) {
            // A jump west from beside the spikes lands on their middle.
            runner->press("LEFT");
            runner->press("UP");
            runner->tap("A", 2);
        } else {
            walkTo(2, 1, 300);
        }
        const bool killed = runner->until(
            [&] { return ScenarioRunner::gameAttribute("Lives").toFloat() == lives - 1; }, 300);
        runner->release("LEFT");
        runner->release("UP");
        ASSERT_TRUE(killed) << "the spikes kill the player, " << where() << ", HP "
                            << ScenarioRunner::gameAttribute("HP").toFloat() << ", lives "
                            << ScenarioRunner::gameAttribute("Lives").toFloat();
        runner->frames(55);
        EXPECT_TRUE(barShows(0)) << "the bar shows " << barShown(runner->screenshot(), HP_BAR);
        if (lives > 1) {
            ASSERT_TRUE(runner->until([] { return mapName() == "Room A"; }, 600))
                << "back to the hall saved at the start, " << where() << ", " << BrenicEngine::errorCodes();
        }
    }
    ASSERT_TRUE(runner->untilScene(9, 600)) << "the last life leads to the game's end, in scene "
                                            << ScenarioRunner::sceneID() << ", " << BrenicEngine::errorCodes();
}

// Saved at the shrine in the atrium, the game is left and started again:
// Continue on the title puts the player back at the shrine, in the atrium,
// with the key and the opened door kept.
TEST_F(PlayThrough, ContinueGameGoesOnFromTheShrine) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(4, 3)) << where();
    enter();
    ASSERT_TRUE(walkTo(2, 1)) << where();
    enter();
    ASSERT_EQ(ScenarioRunner::actorCount("Open Door"), 1);
    ASSERT_TRUE(walkTo(0, 1)) << where();
    leaveThrough("UP", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(3, 4)) << "to the shrine, " << where();
    enter();
    const double savedAt = player()->gx;

    // Out of the game and into it again, as a player closes it and comes back.
    toTheTitle();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(flag("Has Key 1")) << "a new run starts from the game's first values";
    choose(true);
    if (HasFatalFailure()) return;
    arrivedIn("Atrium");
    if (HasFatalFailure()) return;
    EXPECT_NEAR(player()->gx, savedAt, TILE) << "at the shrine, " << where();
    EXPECT_EQ(std::floor(player()->gy / TILE), 3) << where();
    EXPECT_TRUE(flag("Has Key 1"));
    EXPECT_EQ(ScenarioRunner::gameAttribute("Temple Door").toFloat(), 0);
    ASSERT_TRUE(walkTo(5, 2)) << where();
    leaveThrough("DOWN", "LEFT", "Room A");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioRunner::actorCount("Open Door"), 1) << "the door opened before the save shows open";
}

// A room whose data the game refuses (its keeper's brain is one the game
// does not know) ends in the error screen with its code. Escape returns to
// the title, and Continue goes on from the shrine as the save there left
// it; Enter leaves the error screen too. It had no way out.
TEST_F(PlayThrough, TheErrorScreenLeadsBackToTheTitleWithTheSaveKept) {
    toTheTitleOf("Room A", [](const fs::path& folder) {
        ASSERT_TRUE(
            e2e::replaceInFile(folder / "assets/data/traps.xml", "aihandler=\"none\"", "aihandler=\"AIGhost\""));
    });
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    arrivedIn("Room A");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(0, 1)) << where();
    leaveThrough("UP", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(3, 4)) << "to the shrine, " << where();
    enter();
    auto& store = platform::SharedObjectStore::get();
    store.settle();
    const fs::path save = store.fileFor("mySave");
    const std::string saved = e2e::fileText(save);
    ASSERT_FALSE(saved.empty());

    for (const char* key : {"ESCAPE", "ENTER"}) {
        SCOPED_TRACE(key);
        // East into the Trap Hall, whose keeper the game cannot make.
        runner->press("RIGHT");
        runner->press("DOWN");
        const bool failed = runner->untilScene(33, 600);
        runner->release("RIGHT");
        runner->release("DOWN");
        ASSERT_TRUE(failed) << "the error screen, in " << mapName() << ", " << BrenicEngine::errorCodes();
        runner->frames(30);
        EXPECT_GT(pixelsIn(runner->screenshot(), {0, 0, 60, 30}, [](std::uint32_t c) {
                      return std::max({(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF}) > 0xA0;
                  }),
                  10)
            << "its code at the top left";
        runner->tap(key, 2);
        ASSERT_TRUE(runner->untilScene(TITLE, 120)) << "back to the title";
        EXPECT_FALSE(BrenicEngine::errorState());
        store.settle();
        EXPECT_EQ(e2e::fileText(save), saved) << "the save as the shrine left it";
        runner->frames(20);
        choose(true);
        if (HasFatalFailure()) return;
        arrivedIn("Atrium");
        if (HasFatalFailure()) return;
        EXPECT_EQ(std::floor(player()->gy / TILE), 3) << "at the shrine, " << where();
        EXPECT_EQ(std::floor(player()->gx / TILE), 4) << where();
    }
}

}  // namespace

namespace {

/// The HUD's attribute by field name.
runtime::Dynamic hud(const char* field) {
    const auto b = ScenarioRunner::sceneBehavior("HUD Behavior");
    return b && b->script ? b->script->getFieldByName(field) : runtime::Dynamic();
}
/// How many objects of the template the player carries, and how many of
/// them are equipped.
int carried(const std::string& name, bool equippedOnly = false) {
    int n = 0;
    for (const auto& o : game::player::Player::inventory)
        if (o && o->templateName() == name && (!equippedOnly || o->equipped)) ++n;
    return n;
}
bool paused() { return com::corvex::Engine::engine && com::corvex::Engine::engine->isPaused(); }

// The gallery's chests give the sword and two potions through their cards;
// the sword, equipped from the inventory, is the weapon the fight reads,
// a potion drunk raises the hit points, and the inventory saved at the
// atrium's shrine comes back with Continue.
TEST_F(PlayThrough, TheGallerysChestsGiveTheSwordAndThePotionsKeptByASave) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    EXPECT_EQ(carried("Journal"), 1) << "the game's first object";

    ASSERT_TRUE(walkTo(4, 6)) << "through the doorway, " << where();
    ASSERT_TRUE(walkTo(3, 9)) << "onto the sword's chest beside the stair, " << where();
    EXPECT_EQ(hud("_PromptString").toText(), "A wooden chest. Press Enter to open it.");
    enter();
    EXPECT_TRUE(hud("_CardSelected").toBool()) << "the chest's card is shown";
    EXPECT_TRUE(paused());
    runner->frames(30);
    EXPECT_EQ(ScenarioRunner::actorCount("Inventory Button"), 2) << "back and open";
    EXPECT_TRUE(e2e::matchesGolden(runner->screenshot(), e2e::sourceTree() / "tests/e2e/golden/iso-chest-card.png"));

    // Down to "open", Enter: the chest's contents, one card selected.
    runner->tap("DOWN", 2), runner->frames(5);
    enter();
    EXPECT_TRUE(hud("_InventoryShowing").toBool());
    EXPECT_FALSE(hud("_MainInventory").toBool()) << "the chest's list, not the player's";
    EXPECT_EQ(ScenarioRunner::actorCount("Sword Card"), 1);
    // The sword's card, then "take".
    enter();
    runner->frames(30);
    runner->tap("DOWN", 2), runner->frames(5);
    enter();
    EXPECT_EQ(carried("Sword"), 1) << "taken from the chest";
    EXPECT_TRUE(flag("Has Sword")) << "found, as the win screen counts it";
    EXPECT_EQ(ScenarioRunner::gameAttribute("gallery_chest").toText(), "1") << "the chest is empty";
    EXPECT_FALSE(paused()) << "the last thing taken closes the chest";

    // The inventory: its third type holds the weapons; the sword's card,
    // then "equip".
    runner->tap("I", 2), runner->frames(10);
    EXPECT_TRUE(hud("_MainInventory").toBool());
    for (int i = 0; i < 2; ++i) runner->tap("DOWN", 2), runner->frames(5);
    EXPECT_EQ(hud("_InventoryType").toText(), "weapon");
    EXPECT_TRUE(e2e::matchesGolden(runner->screenshot(), e2e::sourceTree() / "tests/e2e/golden/iso-inventory-weapons.png"));
    enter();
    runner->frames(30);
    EXPECT_TRUE(e2e::matchesGolden(runner->screenshot(), e2e::sourceTree() / "tests/e2e/golden/iso-sword-card.png"));
    runner->tap("DOWN", 2), runner->frames(5);
    enter();
    EXPECT_EQ(carried("Sword", true), 1) << "equipped";
    EXPECT_TRUE(flag("Weapon Equipped")) << "what the fight reads";
    EXPECT_EQ(ScenarioRunner::gameAttribute("Wielded Mean").toFloat(), 4);
    EXPECT_EQ(ScenarioRunner::gameAttribute("Wielded Name").toText(), "Sword");

    ASSERT_TRUE(walkTo(3, 11)) << "along the corridor, " << where();
    ASSERT_TRUE(walkTo(5, 11)) << "past the villagers, " << where();
    ASSERT_TRUE(walkTo(6, 11)) << "to the potions' chest, " << where();
    takeFromTheChest();
    EXPECT_EQ(carried("Healing Potion"), 2) << "both potions of the chest";

    // Hurt, the explorer drinks one.
    game::player::Player::charData->hp = 8;
    runner->tap("I", 2), runner->frames(10);
    for (int i = 0; i < 4; ++i) runner->tap("DOWN", 2), runner->frames(5);
    EXPECT_EQ(hud("_InventoryType").toText(), "elixir");
    enter();
    runner->frames(30);
    runner->tap("DOWN", 2), runner->frames(5);
    enter();
    EXPECT_EQ(BrenicEngine::player_hp(), 18) << "the potion restores 10";
    EXPECT_EQ(carried("Healing Potion"), 1);

    // Saved at the shrine, out of the game and back with Continue.
    ASSERT_TRUE(walkTo(5, 11)) << where();
    ASSERT_TRUE(walkTo(3, 11)) << where();
    ASSERT_TRUE(walkTo(3, 7)) << where();
    ASSERT_TRUE(walkTo(4, 6)) << where();
    ASSERT_TRUE(walkTo(3, 2)) << where();
    ASSERT_TRUE(walkTo(0, 1)) << where();
    leaveThrough("UP", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    EXPECT_EQ(carried("Sword", true), 1) << "the change of map keeps what the explorer carries";
    ASSERT_TRUE(walkTo(3, 4)) << "to the shrine, " << where();
    enter();
    toTheTitle();
    if (HasFatalFailure()) return;
    choose(true);
    if (HasFatalFailure()) return;
    arrivedIn("Atrium");
    if (HasFatalFailure()) return;
    EXPECT_EQ(carried("Sword", true), 1) << "the sword, still equipped";
    EXPECT_EQ(carried("Healing Potion"), 1);
    EXPECT_EQ(carried("Journal"), 1);
    EXPECT_TRUE(flag("Weapon Equipped"));
    EXPECT_EQ(ScenarioRunner::gameAttribute("gallery_chest").toText(), "1") << "and the chests stay empty";
    EXPECT_EQ(ScenarioRunner::gameAttribute("potion_chest").toText(), "1");

    // A click on the explorer shows the journal's card, one at a time.
    clickOnTheExplorer();
    EXPECT_EQ(ScenarioRunner::actorCount("Journal Card"), 1);
    clickOnTheExplorer();
    EXPECT_EQ(ScenarioRunner::actorCount("Journal Card"), 1);
}

}  // namespace
