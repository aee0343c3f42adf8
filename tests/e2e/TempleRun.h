#pragma once

// Temple of Orvane played as a player plays it, for the end-to-end tests
// of its rooms: the silent boot to the title, New Game or Continue, the
// player steered by the arrow keys from cell to cell, Enter, and the walk
// out of a map into the next.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "IsoSteering.h"
#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/player/Player.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Dynamic.h"

namespace temple_run {

namespace fs = std::filesystem;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

constexpr int ROOM = 30, CELLAR = 40, WIN = 11, TITLE = 15;
constexpr double TILE = 32;

inline std::shared_ptr<game::actors::YActor> player() { return game::player::Player::yactor; }
inline std::string mapName() {
    const auto m = game::map::MapNode::currentMap;
    return m ? m->nameText() : std::string();
}
inline bool flag(const char* name) { return ScenarioRunner::gameAttribute(name).toBool(); }
/// Where the player stands: map, row, column and grid z.
inline std::string where() {
    const auto p = player();
    if (!p) return "nowhere";
    return mapName() + " at row " + std::to_string(p->gy / TILE) + ", column " + std::to_string(p->gx / TILE) +
           ", z " + std::to_string(p->gz);
}

class TempleRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(e2e::isoGame() / "assets/data/game.tdx"))
            GTEST_SKIP() << "the isometric game is not built in " << e2e::isoGame();
        players = platform::SharedObjectStore::get().sharedDirectory();
        platform::SharedObjectStore::get().setDirectory(saves.path());
    }
    void TearDown() override {
        runner.reset();
        platform::SharedObjectStore::get().setDirectory(players);
    }

    /// From the silent boot through the splash to the title.
    /// The same copy of the game each time, as a player starts it again.
    void toTheTitle() {
        runner.reset();
        if (game.empty()) game = e2e::copyStartingOn(copies.path(), 3);
        runner = std::make_unique<ScenarioRunner>(game, ScenarioRunner::startTheGame, 480, 272);
        ASSERT_TRUE(runner->untilScene(16, 400)) << "the silent boot launches the game";
        runner->frames(5);
        runner->tap("A");
        ASSERT_TRUE(runner->untilScene(TITLE, 120)) << "a key skips the splash";
        runner->frames(20);
    }
    /// The title's first button (New Game) or second (Continue Game).
    void choose(bool continueGame) {
        if (continueGame) runner->tap("DOWN", 2), runner->frames(5);
        runner->tap("ENTER");
        ASSERT_TRUE(runner->untilScene(ROOM, 120)) << "the title enters the room scene";
    }
    /// The player made in `map` and at rest.
    void arrivedIn(const std::string& map) {
        ASSERT_TRUE(runner->until([&] { return player() && mapName() == map &&
                                               ScenarioRunner::actorCount("Explorer") == 1; }, 600))
            << "into " << map << "; in " << mapName() << ", errors: " << BrenicEngine::errorCodes();
        runner->frames(40);
        ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }

    /// New Game from the title, the player made in the hall.
    void newGameInTheHall() {
        toTheTitle();
        if (::testing::Test::HasFatalFailure()) return;
        choose(false);
        if (::testing::Test::HasFatalFailure()) return;
        arrivedIn("Room A");
    }

    bool walkTo(double row, double col, long most = 900) { return e2e::walkTo(*runner, row, col, most, TILE); }
    /// Enter, as the star tiles and the HUD take it.
    void enter() {
        runner->tap("ENTER", 2);
        runner->frames(30);
    }
    /// Walks out of the map across the cell's edge in a grid direction
    /// (keys `a`, `b`) until the next map is loaded.
    void leaveThrough(const char* a, const char* b, const std::string& next) {
        runner->press(a);
        runner->press(b);
        runner->until([&] { return mapName() == next; }, 300);
        runner->release(a);
        runner->release(b);
        arrivedIn(next);
    }

    e2e::TempFolder copies;
    fs::path game;
    e2e::TempFolder saves;
    fs::path players;
    std::unique_ptr<ScenarioRunner> runner;
};

}  // namespace temple_run
