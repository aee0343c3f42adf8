#pragma once

// Temple of Orvane played as a player or a map maker plays it, for the
// end-to-end tests of its rooms and tools: the silent boot to the title,
// New Game or Continue, the player steered by the arrow keys from cell to
// cell, Enter, and the walk out of a map into the next; the boot console's
// prompt and its commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "IsoSteering.h"
#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/player/Player.h"
#include "platform/assets/Image.h"
#include "platform/display/Point.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "scripts/console/Design_202_202_LoadGameBehavior.h"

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
inline double hp() { return ScenarioRunner::gameAttribute("HP").toFloat(); }

using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
/// The live actors of the named actor type, and the first of them.
inline const auto actorsOf = &ScenarioRunner::actorsOf;
inline const auto firstOf = &ScenarioRunner::firstOf;
/// The game's record of an engine actor (its grid place), or null.
inline std::shared_ptr<game::actors::YActor> recordOf(const ActorPtr& a) {
    return a ? std::dynamic_pointer_cast<game::actors::YActor>(a->brenicData) : nullptr;
}
/// A rectangle of the stage, from (x0, y0) to before (x1, y1).
struct ScreenBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
/// The stage rectangle the actor's box covers, `dx` wider and `dy` taller
/// on each side.
inline ScreenBox screenBoxOf(const ActorPtr& a, int dx = 0, int dy = 0) {
    const platform::Point p0 = a->localToGlobal(platform::Point(0, 0));
    const platform::Point p1 = a->localToGlobal(platform::Point(a->getWidth(), a->getHeight()));
    return {int(std::floor(std::min(p0.x, p1.x))) - dx, int(std::floor(std::min(p0.y, p1.y))) - dy,
            int(std::ceil(std::max(p0.x, p1.x))) + dx, int(std::ceil(std::max(p0.y, p1.y))) + dy};
}
/// The screen box round the projected grid point (an actor's, a cell's),
/// `r` pixels each way.
inline ScreenBox aroundGridPoint(double gx, double gy, double gz, int r) {
    const int x = int(BrenicEngine::drawActorX(gx, gy, gz)), y = int(BrenicEngine::drawActorY(gx, gy, gz));
    return {x - r, y - r, x + r, y + r};
}
/// How many pixels of the picture of the screen inside the box pass the
/// colour's test: what the player sees there.
template <class Colour>
int pixelsIn(const platform::Image& shot, const ScreenBox& b, Colour colour) {
    int n = 0;
    for (int y = std::max(0, b.y0); y < std::min(shot.height, b.y1); ++y)
        for (int x = std::max(0, b.x0); x < std::min(shot.width, b.x1); ++x) n += colour(shot.at(x, y));
    return n;
}
/// The explorer's coat (its art's blue under the room's light) inside the
/// player's box on the screen, 4 pixels wider each way: how much of the
/// player the screen shows, where nothing is drawn over it.
inline int coatPixels(const platform::Image& shot, const ActorPtr& explorer) {
    return pixelsIn(shot, screenBoxOf(explorer, 4, 4), [](std::uint32_t p) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        return b > r + 40 && b > g + 15;
    });
}
/// How many pixels differ between two pictures of the screen inside the box.
inline int changedPixels(const platform::Image& a, const platform::Image& b, const ScreenBox& box) {
    int n = 0;
    for (int y = std::max(0, box.y0); y < std::min({box.y1, a.height, b.height}); ++y)
        for (int x = std::max(0, box.x0); x < std::min({box.x1, a.width, b.width}); ++x) n += a.at(x, y) != b.at(x, y);
    return n;
}
/// The colour tests: that colour (alpha ignored), or within `tolerance` of
/// it in each channel.
inline auto colourIs(std::uint32_t rgb) {
    return [rgb](std::uint32_t c) { return (c & 0xFFFFFFu) == rgb; };
}
inline auto colourNear(std::uint32_t rgb, int tolerance) {
    return [rgb, tolerance](std::uint32_t c) {
        for (int k = 0; k < 24; k += 8)
            if (std::abs(int((c >> k) & 0xFF) - int((rgb >> k) & 0xFF)) > tolerance) return false;
        return true;
    };
}

/// The picture with the HUD's message lines at its foot blacked out: they
/// come and go with the game timer's words, which are no part of the room.
inline platform::Image withoutHudLines(platform::Image picture) {
    for (int y = std::max(0, picture.height - 30); y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = 0xFF000000u;
    return picture;
}

/// A bar of the HUD: the left end and the middle row of its picture on the
/// screen, 100 pixels long; the black cover hides the missing share from
/// its right end.
struct HudBar {
    int x0, y;
};
constexpr HudBar HP_BAR{31, 13}, MV_BAR{54, 28};
/// The share of the bar the screen shows filled, 0 to 1, to a pixel: its
/// pixels in a bright colour of the bar (neither the cover nor the empty
/// bar's grey).
inline double barShown(const platform::Image& shot, HudBar bar) {
    int filled = 0;
    for (int x = bar.x0; x < bar.x0 + 100 && x < shot.width; ++x) {
        const std::uint32_t c = shot.at(x, bar.y);
        filled += std::max({(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF}) > 0x80;
    }
    return filled / 100.0;
}

/// The running scene's behaviour of that name, as its script's class; null
/// without one.
template <class T>
std::shared_ptr<T> sceneBehavior(const std::string& name) {
    auto b = ScenarioRunner::sceneBehavior(name);
    return b ? std::dynamic_pointer_cast<T>(b->script) : nullptr;
}
/// The boot console, and its lines: the last the prompt where it waits.
using Console = scripts::Design_202_202_LoadGameBehavior;
inline std::vector<std::string> consoleLines() {
    std::vector<std::string> out;
    if (auto c = sceneBehavior<Console>("Load Game Behavior"); c && c->_MessagesList)
        for (const auto& l : *c->_MessagesList) out.push_back(l.toText());
    return out;
}
/// The console's last line but `back`, "" without one.
inline std::string lastConsoleLine(int back = 0) {
    auto c = sceneBehavior<Console>("Load Game Behavior");
    if (!c || !c->_MessagesList || c->_MessagesList->size() <= std::size_t(back)) return "";
    return (*c->_MessagesList)[c->_MessagesList->size() - 1 - back].toText();
}

/// The HUD's message lines, the newest first.
inline std::vector<std::string> hudLines() {
    std::vector<std::string> out;
    if (const auto messages = ScenarioRunner::sceneBehavior("HUD Behavior")
                                  ? com::corvex::behavior::Script::getValueForScene("HUD Behavior", "_Messages").list()
                                  : nullptr)
        for (const auto& m : *messages)
            if (const auto record = m.list(); record && !record->empty()) out.push_back(record->front().toText());
    return out;
}
/// A field of an enemy's "Enemy Manager", and one set.
inline runtime::Dynamic em(const ActorPtr& a, const char* field) {
    return a ? a->getValue("Enemy Manager", field) : runtime::Dynamic();
}
inline void setEm(const ActorPtr& a, const char* field, runtime::Dynamic v) { a->setValue("Enemy Manager", field, v); }
/// Whether the HUD holds that line.
inline bool hudSaid(const std::string& line) {
    const auto lines = hudLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

/// Where the player stands: map, row, column and grid z.
inline std::string where() {
    const auto p = player();
    if (!p) return "nowhere";
    return mapName() + " at row " + std::to_string(p->gy / TILE) + ", column " + std::to_string(p->gx / TILE) +
           ", z " + std::to_string(p->gz);
}

/// The fixture of the tests that play the built isometric game: skipped
/// where it is not built; the game's saves go to a scratch folder of the
/// test's own, and its copies of the game to another.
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

    /// The game in `folder` (a copy that starts on the silent console)
    /// started by `start` on a stage of that size, from its boot through the
    /// splash to the title.
    void bootToTheTitle(const fs::path& folder, const ScenarioRunner::GameStart& start = ScenarioRunner::startTheGame,
                        int width = 480, int height = 272) {
        runner.reset();
        runner = std::make_unique<ScenarioRunner>(folder, start, width, height);
        ASSERT_TRUE(runner->untilScene(16, 400)) << "the silent boot launches the game";
        runner->frames(5);
        runner->tap("A");
        ASSERT_TRUE(runner->untilScene(TITLE, 120)) << "a key skips the splash";
        runner->frames(20);
    }
    /// From the silent boot through the splash to the title.
    /// The same copy of the game each time, as a player starts it again.
    void toTheTitle() {
        runner.reset();
        if (game.empty()) game = e2e::copyStartingOn(copies.path(), 3);
        bootToTheTitle(game);
    }
    /// A new copy of the game whose new game begins on `map`, booted to the
    /// title; `edit` may change the copy's game folder first.
    void toTheTitleOf(const std::string& map, const std::function<void(const fs::path&)>& edit = nullptr) {
        const fs::path folder = e2e::copyStartingOnMap(copies.path(), map);
        ASSERT_FALSE(folder.empty()) << "the game's library names its start";
        if (edit) edit(folder);
        bootToTheTitle(folder);
    }
    /// The title's first button (New Game) or second (Continue Game).
    void choose(bool continueGame) {
        if (continueGame) runner->tap("DOWN", 2), runner->frames(5);
        runner->tap("ENTER");
        ASSERT_TRUE(runner->untilScene(ROOM, 120)) << "the title enters the room scene";
    }
    /// The player made: one explorer, within `most` frames.
    void playerMade(long most = 400) {
        ASSERT_TRUE(runner->until([] { return player() && ScenarioRunner::actorCount("Explorer") == 1; }, most))
            << "the player is made; errors: " << BrenicEngine::errorCodes();
    }
    /// The player made in the room scene and landed, without an error.
    void madeInTheRoom() {
        playerMade();
        if (::testing::Test::HasFatalFailure()) return;
        // Ready follows in the first update steps; the player lands.
        runner->frames(30);
        ASSERT_EQ(ScenarioRunner::sceneID(), ROOM) << BrenicEngine::errorCodes();
        ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }
    /// The room reloads and its player is made again, without an error.
    void madeAgain() {
        ASSERT_TRUE(runner->until([] { return ScenarioRunner::actorCount("Explorer") == 0; }, 120))
            << "the room reloads";
        madeInTheRoom();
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

    /// New Game in a copy of the game whose new game begins on `map` (which
    /// `edit` may change first), the player arrived there.
    void newGameIn(const std::string& map, const std::function<void(const fs::path&)>& edit = nullptr) {
        toTheTitleOf(map, edit);
        if (::testing::Test::HasFatalFailure()) return;
        choose(false);
        if (::testing::Test::HasFatalFailure()) return;
        arrivedIn(map);
    }
    /// A click on the explorer, the pointer moved over it first, as a
    /// player's hand moves it.
    void clickOnTheExplorer() {
        const double x = ScenarioRunner::actorValue("Explorer", "getScreenX").toFloat() +
                         ScenarioRunner::actorValue("Explorer", "getWidth").toFloat() / 2;
        const double y = ScenarioRunner::actorValue("Explorer", "getScreenY").toFloat() +
                         ScenarioRunner::actorValue("Explorer", "getHeight").toFloat() / 2;
        runner->moveMouse(x, y);
        runner->frames(2);
        runner->click(x, y);
        runner->frames(5);
    }

    /// Frames until the boot console waits at a new prompt.
    bool untilPrompt(long most = 300) {
        return runner->until(
            [] {
                auto c = sceneBehavior<Console>("Load Game Behavior");
                return c && c->_Ready && lastConsoleLine() == ">> ";
            },
            most);
    }
    /// A command line typed at the console and entered.
    void command(const std::string& line) {
        runner->type(line);
        runner->tap("ENTER");
        runner->frames(1);
    }
    /// From the console's prompt: launch (the splash within `most`
    /// frames), and a key skips the splash.
    void launchToTheTitle(long most = 600) {
        command("launch");
        ASSERT_TRUE(runner->untilScene(16, most)) << "the splash";
        runner->frames(10);
        runner->tap("A");
        ASSERT_TRUE(runner->untilScene(TITLE, 120)) << "a key skips the splash";
        runner->frames(20);
    }

    bool walkTo(double row, double col, long most = 900) { return e2e::walkTo(*runner, row, col, most, TILE); }
    /// The player seen where it stands: its whole box on the screen and at
    /// least `least` pixels of its coat (about a third of what the hall's
    /// light shows in the open), nothing drawn over the most of it.
    ::testing::AssertionResult playerSeen(int least = 12) {
        const auto p = player();
        const auto explorer = p ? p->ownerActor() : nullptr;
        if (!explorer) return ::testing::AssertionFailure() << "no player";
        const ScreenBox box = screenBoxOf(explorer);
        const platform::Image shot = runner->screenshot();
        const int coat = coatPixels(shot, explorer);
        if (box.x0 < 0 || box.y0 < 0 || box.x1 > shot.width || box.y1 > shot.height || coat < least)
            return ::testing::AssertionFailure() << "the player's box " << box.x0 << "," << box.y0 << " to " << box.x1
                                                 << "," << box.y1 << " shows " << coat << " pixels of its coat, at "
                                                 << where();
        return ::testing::AssertionSuccess();
    }
    /// The red bar comes to the share of the hit points the player has,
    /// within `most` frames. It steps 2 % a frame toward its value, so 55
    /// frames take it anywhere; where enemies still strike, a blow in those
    /// frames moves the value again, so the HP is read on each frame shown.
    ::testing::AssertionResult hpBarShowsTheHp(long most = 120) {
        const double top = ScenarioRunner::gameAttribute("Max HP").toFloat();
        platform::Image shot;
        double shown = 0, share = 0;
        for (long f = 0; f <= most; ++f) {
            if (f > 0) runner->frames(1);
            runner->screenshot(shot);
            shown = barShown(shot, HP_BAR);
            share = hp() / top;
            if (std::fabs(shown - share) <= 0.011) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "after " << most << " frames the red bar shows " << shown << " for HP "
                                             << hp() << " of " << top;
    }
    /// Holds two keys until `done` (at most `most` frames), then lets the
    /// player come to rest.
    bool walk(const std::string& a, const std::string& b, const std::function<bool()>& done, long most) {
        runner->press(a);
        runner->press(b);
        const bool ok = runner->until(done, most);
        runner->release(a);
        runner->release(b);
        runner->frames(20);
        return ok;
    }
    /// Enter, as the star tiles and the HUD take it.
    void enter() {
        runner->tap("ENTER", 2);
        runner->frames(30);
    }
    /// At a chest: its card, "open", the first card of its contents, "take".
    void takeFromTheChest() {
        enter();
        runner->frames(30);
        runner->tap("DOWN", 2), runner->frames(5);
        enter();
        enter();
        runner->frames(30);
        runner->tap("DOWN", 2), runner->frames(5);
        enter();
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
