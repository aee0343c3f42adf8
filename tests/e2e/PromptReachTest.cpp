// The prompt line at the foot of the screen shows exactly where Enter acts,
// played on the built game as a player plays it: walking up to a chest's
// star, the temple door's star, a chest of the gallery and the monster
// engine (from each of its open sides), the prompt comes up only once the
// player stands on the thing's cell, and Enter pressed in the very frame it
// comes up acts on it (the star's find, the door's answer, the chest's
// card, the engine's answer), never opening the inventory instead; a step
// back off the cell the prompt is gone, and no line on the screen still
// asks for Enter. And beside the runes' chamber's wooden chest, an object
// of its map as the map editor's palette makes one, its name stands at the
// foot of the screen, and Enter shows its card; emptied, Enter says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "IsoSteering.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "game/actors/World.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "game/ui/YPrompt.h"
#include "platform/storage/SaveCodec.h"
#include "platform/storage/SharedObject.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"

using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace {

using temple_run::player;
using temple_run::TILE;
using HUD = scripts::Design_319_319_HUDBehavior;

std::shared_ptr<HUD> hud() { return temple_run::sceneBehavior<HUD>("HUD Behavior"); }
std::string prompt() { return hud() ? hud()->_PromptString : std::string(); }
bool onCell(int row, int col) {
    const auto p = player();
    return p && std::floor(p->gy / TILE) == row && std::floor(p->gx / TILE) == col;
}
/// Whether the picture shows the text in the HUD's letters in the bottom
/// line of the screen, centred and as wide as the text in the HUD's font.
::testing::AssertionResult drawnAtTheFoot(const platform::Image& shot, const std::string& text) {
    const auto h = hud();
    const double lineH = scripts::support::lineHeight(h->_MainFont) / com::corvex::Engine::SCALE;
    const double width = scripts::support::textWidth(h->_MainFont, text) / com::corvex::Engine::SCALE;
    int x0 = shot.width, x1 = -1;
    for (int y = std::max(0, int(shot.height - lineH - 2)); y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (temple_run::colourNear(0xE8B64C, 24)(shot.at(x, y))) x0 = std::min(x0, x), x1 = std::max(x1, x);
    if (x1 < 0) return ::testing::AssertionFailure() << "no letters at the foot of the screen";
    const double seen = x1 - x0 + 1, middle = 0.5 * (x0 + x1 + 1);
    if (std::fabs(seen - width) > 3 || std::fabs(middle - 0.5 * shot.width) > 3)
        return ::testing::AssertionFailure() << "letters from x " << x0 << " to " << x1 << ", \"" << text << "\" is "
                                             << width << " wide";
    return ::testing::AssertionSuccess();
}
/// Whether the picture shows the prompt line at the foot of the screen.
::testing::AssertionResult promptDrawn(const platform::Image& shot) { return drawnAtTheFoot(shot, prompt()); }
/// Whether a line the HUD shows holds the text.
bool saidOnScreen(const std::string& part) {
    for (const auto& l : hud()->shownLines())
        if (l.find(part) != std::string::npos) return true;
    return prompt().find(part) != std::string::npos;
}

class PromptReach : public temple_run::TempleRun {
protected:
    /// From the middle of the cell (fromRow, fromCol) the keys held toward
    /// the cell (row, col), frame by frame, until the prompt line comes up;
    /// the keys let go at once. Every frame on the way, the prompt is up only
    /// with the player on that cell.
    void walkUpTo(int row, int col, int fromRow, int fromCol, const char* a, const char* b = nullptr) {
        ASSERT_TRUE(walkTo(fromRow, fromCol)) << temple_run::where();
        ASSERT_TRUE(prompt().empty()) << "no prompt a cell away: " << prompt();
        runner->press(a);
        if (b) runner->press(b);
        bool up = false;
        for (int f = 0; f < 120 && !up; ++f) {
            runner->frames(1);
            up = !prompt().empty();
            if (up) {
                EXPECT_TRUE(onCell(row, col)) << "the prompt \"" << prompt() << "\" at " << temple_run::where();
            }
        }
        runner->release(a);
        if (b) runner->release(b);
        ASSERT_TRUE(up) << "the prompt comes up on the cell (" << row << ", " << col << "), at " << temple_run::where();
    }
    /// Enter, pressed at once, as the HUD and the triggers take it.
    void enterNow() {
        runner->tap("ENTER", 2);
        runner->frames(20);
    }
    /// Back the way it came until off the cell; then the prompt is gone and
    /// no line on the screen asks for Enter.
    void stepOff(int row, int col, const char* a, const char* b = nullptr) {
        runner->press(a);
        if (b) runner->press(b);
        runner->until([&] { return !onCell(row, col); }, 120);
        runner->release(a);
        if (b) runner->release(b);
        runner->frames(20);
        EXPECT_FALSE(onCell(row, col));
        EXPECT_EQ(prompt(), "") << temple_run::where();
        EXPECT_FALSE(saidOnScreen("Press Enter")) << "a line still asks for Enter off the cell";
    }
    /// From the middle of (fromRow, fromCol), the keys held until the player
    /// stands on (row, col), and let go.
    void walkOnto(int row, int col, int fromRow, int fromCol, const char* a, const char* b) {
        ASSERT_TRUE(walkTo(fromRow, fromCol)) << temple_run::where();
        runner->press(a);
        runner->press(b);
        const bool on = runner->until([&] { return onCell(row, col); }, 120);
        runner->release(a);
        runner->release(b);
        runner->frames(10);
        ASSERT_TRUE(on && onCell(row, col)) << temple_run::where();
    }
    /// Once its deed is done, a star offers it no more: on its cell no
    /// prompt, Enter gives its answer at the foot of the screen, and no line
    /// still asks for Enter.
    void spentStarAnswers(const std::string& answer) {
        EXPECT_EQ(prompt(), "") << "the offer of a deed done";
        enterNow();
        expectNoInventory();
        EXPECT_FALSE(hud()->_CardSelected);
        EXPECT_TRUE(saidOnScreen(answer));
        EXPECT_EQ(prompt(), "");
        EXPECT_FALSE(saidOnScreen("Press Enter")) << "a line still asks for Enter";
        EXPECT_TRUE(drawnAtTheFoot(runner->screenshot(), answer)) << "the answer is the foot line";
    }
    void expectNoInventory() {
        EXPECT_FALSE(hud()->_InventoryShowing) << "Enter opened the inventory";
        EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }
};

TEST_F(PromptReach, InTheHallAndTheGalleryThePromptShowsWhereEnterActs) {
    newGameInTheHall();
    if (HasFatalFailure()) return;

    // The old chest's star, from the west along row 4 (the grid's east:
    // Right and Down together).
    walkUpTo(4, 3, 4, 1, "RIGHT", "DOWN");
    if (HasFatalFailure()) return;
    EXPECT_EQ(prompt(), "Press Enter to open it.");
    EXPECT_TRUE(saidOnScreen("An old chest."));
    EXPECT_TRUE(promptDrawn(runner->screenshot()));
    enterNow();
    expectNoInventory();
    EXPECT_TRUE(temple_run::flag("Has Key 1")) << "the star gives the ivory key";
    EXPECT_TRUE(saidOnScreen("You found an ivory key."));
    runner->frames(130);  // the find's pause
    stepOff(4, 3, "LEFT", "UP");
    // Back on the emptied chest's star: no "open it" under its answer.
    walkOnto(4, 3, 4, 1, "RIGHT", "DOWN");
    if (HasFatalFailure()) return;
    spentStarAnswers("The chest is empty...");
    runner->frames(130);
    stepOff(4, 3, "LEFT", "UP");

    // The temple door's star, from the south along column 1 (the grid's
    // north: Up and Right): with the key, Enter unlocks the door.
    walkUpTo(2, 1, 4, 1, "UP", "RIGHT");
    if (HasFatalFailure()) return;
    EXPECT_EQ(prompt(), "Press Enter to unlock it.");
    enterNow();
    expectNoInventory();
    EXPECT_TRUE(saidOnScreen("You open the door."));
    EXPECT_EQ(prompt(), "") << "\"unlock it\" under \"You open the door.\"";
    stepOff(2, 1, "DOWN", "LEFT");
    // Back on the open door's star: no "unlock it" under its answer.
    walkOnto(2, 1, 4, 1, "UP", "RIGHT");
    if (HasFatalFailure()) return;
    spentStarAnswers("The door is open.");
    stepOff(2, 1, "DOWN", "LEFT");

    // The gallery's chest of the sword, from the south: its card.
    ASSERT_TRUE(walkTo(4, 6)) << "through the doorway, " << temple_run::where();
    walkUpTo(3, 9, 5, 9, "UP", "RIGHT");
    if (HasFatalFailure()) return;
    EXPECT_EQ(prompt(), "A wooden chest. Press Enter to open it.");
    enterNow();
    EXPECT_TRUE(hud()->_CardSelected) << "the chest's card";
    EXPECT_FALSE(hud()->_InventoryShowing);
    runner->tap("ESCAPE", 2);
    runner->frames(20);
    EXPECT_FALSE(hud()->_CardSelected);
    stepOff(3, 9, "DOWN", "LEFT");
}

TEST_F(PromptReach, AtTheMonsterEngineThePromptShowsWhereEnterActs) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto cellar = game::resources::ResourceHandler::getMapData(std::string("Cellar"));
    ASSERT_TRUE(cellar);
    game::actors::World::changeMap(cellar, 2.5 * TILE, 1.5 * TILE, 0);
    ASSERT_TRUE(runner->untilScene(temple_run::CELLAR, 120));
    arrivedIn("Cellar");
    if (HasFatalFailure()) return;
    // To the engine's cell from each side, the keys of the grid's way held
    // until the prompt comes up; Enter at once acts wherever it came up.
    const struct {
        const char* side;
        int fromRow, fromCol;
        const char *a, *b, *backA, *backB;
    } sides[] = {
        {"west", 3, 2, "RIGHT", "DOWN", "LEFT", "UP"},
        {"north", 1, 4, "DOWN", "LEFT", "UP", "RIGHT"},
        {"east", 3, 5, "LEFT", "UP", "RIGHT", "DOWN"},  // the statue stands beyond
        {"south", 5, 4, "UP", "RIGHT", "DOWN", "LEFT"},
    };
    const std::string answer = "It's the monster engine!";
    for (const auto& s : sides) {
        SCOPED_TRACE(std::string("from the ") + s.side);
        walkUpTo(3, 4, s.fromRow, s.fromCol, s.a, s.b);
        if (HasFatalFailure()) return;
        EXPECT_EQ(prompt(), "Press Enter to destroy it.");
        EXPECT_TRUE(promptDrawn(runner->screenshot()));
        const auto lines = temple_run::hudLines();
        const auto said = std::count(lines.begin(), lines.end(), answer);
        enterNow();
        expectNoInventory();
        const auto now = temple_run::hudLines();
        EXPECT_EQ(std::count(now.begin(), now.end(), answer), said + 1) << "the engine's answer, without the bomb";
        EXPECT_TRUE(saidOnScreen(answer));
        stepOff(3, 4, s.backA, s.backB);
    }
}

// Room 27's chest at row 3, column 6 stands near its cell's north-west
// corner, as a map stands its objects; the player comes to its west side.
TEST_F(PromptReach, BesideTheChambersWoodenChestEnterShowsItsCardAndThenThatItIsEmpty) {
    newGameIn("Room 27");
    if (HasFatalFailure()) return;
    ASSERT_FALSE(BrenicEngine::isNearObject()) << "at the start flag";
    ASSERT_TRUE(walkTo(2.5, 5)) << temple_run::where();
    // West of the chest, then up to it until the player touches it.
    e2e::steerTo(*runner, 6 * TILE - 14, 3 * TILE + 12, 300);
    runner->press("RIGHT");
    const bool touching = runner->until([] { return BrenicEngine::isNearObject(); }, 60);
    runner->release("RIGHT");
    runner->frames(10);
    ASSERT_TRUE(touching && BrenicEngine::isNearObject()) << "beside the chest, " << temple_run::where();
    EXPECT_EQ(BrenicEngine::nearObjectType(), "chest");
    runner->frames(2);
    // Its name in brackets, centred at the foot of the screen.
    EXPECT_TRUE(drawnAtTheFoot(runner->screenshot(), "[ Wooden Chest ]"));
    // Enter: the chest's card, "open", its contents' card, "take".
    EXPECT_FALSE(game::player::Player::hasInventoryByName("Healing Potion"));
    takeFromTheChest();
    EXPECT_TRUE(game::player::Player::hasInventoryByName("Healing Potion")) << "taken from the chest";
    runner->frames(60);
    ASSERT_FALSE(hud()->_InventoryShowing);
    ASSERT_FALSE(hud()->_CardSelected);
    // Emptied: Enter beside it says so, and opens nothing.
    ASSERT_TRUE(BrenicEngine::isNearObject());
    enterNow();
    const auto said = BrenicEngine::getPrompt();
    ASSERT_TRUE(said && !said->empty()) << "the prompt line's word";
    EXPECT_EQ(said->back().objectAs<game::ui::YPrompt>()->text, "Empty!");
    EXPECT_FALSE(hud()->_CardSelected);
    expectNoInventory();
}


// The atrium's shield chest emptied, its card's "open" chosen: a word that
// it is empty, no blank list. Then at the shrine beside it, Enter under
// "Press Enter to rest here." rests there: the game is saved at the shrine,
// and the chest, which claimed the press of "open" while its card stood on
// the screen, is not what Enter opens.
TEST_F(PromptReach, AtTheShrineBesideAnEmptiedChestEnterRestsThere) {
    newGameIn("Atrium");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(4, 4)) << temple_run::where();
    takeFromTheChest();
    ASSERT_TRUE(game::player::Player::hasInventoryByName("Round Shield"));
    runner->frames(60);
    // Its card again, and "open" (the button after "back").
    enterNow();
    ASSERT_TRUE(hud()->_CardSelected) << "the emptied chest's card";
    runner->frames(30);
    runner->tap("DOWN", 2), runner->frames(5);
    enterNow();
    runner->frames(10);
    EXPECT_FALSE(hud()->_InventoryShowing) << "a list of nothing";
    EXPECT_FALSE(hud()->_CardSelected);
    EXPECT_FALSE(com::corvex::Engine::engine->isPaused()) << "the game goes on";
    const auto said = BrenicEngine::getPrompt();
    ASSERT_TRUE(said && !said->empty()) << "the prompt line's word";
    EXPECT_EQ(said->back().objectAs<game::ui::YPrompt>()->text, "Empty!");
    runner->frames(60);

    // Up to the shrine, next to the chest.
    ASSERT_TRUE(walkTo(3, 4)) << temple_run::where();
    runner->frames(5);
    ASSERT_EQ(prompt(), "Press Enter to rest here.");
    std::shared_ptr<com::corvex::models::Actor> shrine;
    for (const auto& a : temple_run::actorsOf("Star Tile"))
        if (a->getValue("Star Tile Behavior", "Event").toText() == "SaveGame") shrine = a;
    ASSERT_TRUE(shrine);
    enterNow();
    EXPECT_FALSE(hud()->_CardSelected) << "Enter opened the chest's card";
    expectNoInventory();
    EXPECT_TRUE(saidOnScreen("You feel safe here."));
    // The save holds the shrine's place.
    auto& store = platform::SharedObjectStore::get();
    store.settle();
    std::ifstream in(store.directory() / platform::SharedObjectStore::fileNameFor("mySave"));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto fields = platform::decodeSave(text);
    ASSERT_TRUE(fields) << "the save is written";
    const auto field = [&](const char* name) {
        const auto at = fields->find(name);
        return at == fields->end() ? runtime::Dynamic() : at->second;
    };
    EXPECT_EQ(field("Current Scene").toText(), "Atrium");
    EXPECT_EQ(field("Entrance X").toFloat(), shrine->getX());
    EXPECT_EQ(field("Entrance Y").toFloat(), shrine->getY());
}

}  // namespace
