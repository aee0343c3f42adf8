// The stress player's rounds: Temple of Orvane played by the seeded bot
// (StressPlayer.h) for some minutes a seed, every frame checked as a player
// would look at it; and the proof of its replay, the same seed played twice
// giving the same keys and the same end.
//
// The seeds and the minutes of each come from the environment:
//   BRENIC_STRESS_SEEDS=7,8,9 BRENIC_STRESS_MINUTES=30 build/test/src/e2e_tests --gtest_filter='*Stress*'
// tools/stress/long-round.sh plays many seeds in parallel on the release
// build and sums their reports (docs/STRESS.md). BRENIC_STRESS_SURVEY=1
// counts every fault the eyes' checks meet (a New Game's world, the player
// hidden, Enter, the exits, a key lost, the text) in the report instead of
// failing at the first, to survey a build; the faults known to be being
// mended are counted so always (knownFaults() in StressPlayer.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "StressPlayer.h"
#include "TempleRun.h"
#include "com/corvex/behavior/Script.h"
#include "game/actors/World.h"
#include "game/resources/ResourceHandler.h"
#include "platform/assets/Image.h"
#include "platform/storage/SharedObject.h"

namespace {

namespace fs = std::filesystem;
using e2e::stress::StressPlayer;

/// The short round of every test run: these seeds, five minutes of game
/// time each, twenty in all (docs/STRESS.md).
const std::vector<std::uint32_t> SHORT_ROUND = {1, 2, 3, 8};
constexpr double MINUTES_A_SEED = 5;

std::string summary(const e2e::stress::Report& r) {
    std::string out = "seed " + std::to_string(r.seed) + ": " + std::to_string(r.frames) + " frames;";
    for (const auto& [map, frames] : r.framesIn) {
        out += " " + map + " " + std::to_string(frames * 100 / std::max(r.frames, 1L)) + "%";
        if (const auto it = r.cells.find(map); it != r.cells.end())
            out += " (" + std::to_string(it->second.visited.size()) + " of " + std::to_string(it->second.reachable.size()) +
                   " cells";
        if (const auto it = r.hiddenFrames.find(map); it != r.hiddenFrames.end())
            out += ", hidden " + std::to_string(it->second * 100 / std::max(frames, 1L)) + "%";
        if (r.cells.count(map)) out += ")";
    }
    out += "; exits " + std::to_string(r.exitsTaken.size()) + " of " + std::to_string(r.exitsKnown.size()) +
           " taken, " + std::to_string(r.exitsDrawn.size()) + " seen drawn;";
    for (const auto& [what, n] : r.known) out += " known fault \"" + what + "\" met " + std::to_string(n) + ",";
    out += ";";
    for (const auto& [what, n] : r.counts) out += " " + what + " " + std::to_string(n) + ",";
    char cpu[200];
    std::snprintf(cpu, sizeof cpu, " frame CPU p50 %.2f ms, p99 %.2f ms, max %.2f ms, %ld above a whole frame",
                  r.playCpu.percentile(0.5), r.playCpu.percentile(0.99), r.playCpu.maxMs, r.framesOverAWhole);
    return out + cpu;
}

class StressRound : public temple_run::TempleRun, public ::testing::WithParamInterface<std::uint32_t> {};

// A seed played for its minutes without a fault a player would notice.
TEST_P(StressRound, PlaysWithoutAFault) {
    game = e2e::copyStartingOn(copies.path(), 3);
    StressPlayer bot(runner, game, GetParam());
    bot.play(e2e::stress::framesFromEnvironment(MINUTES_A_SEED));
    e2e::stress::appendReport(bot.report());
    std::printf("%s\n", summary(bot.report()).c_str());
    for (const auto& [what, first] : bot.report().knownFirst) std::printf("  %s: %s\n", what.c_str(), first.c_str());
    EXPECT_TRUE(bot.report().failure.empty()) << bot.failureMessage();
}

INSTANTIATE_TEST_SUITE_P(Seeds, StressRound, ::testing::ValuesIn(e2e::stress::seedsFromEnvironment(SHORT_ROUND)),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "seed" + std::to_string(info.param);
                         });

class StressReplay : public temple_run::TempleRun {
protected:
    /// The seed played for thirty seconds from a new copy of the game.
    e2e::stress::Report played(std::uint32_t seed) {
        game = e2e::copyStartingOn(copies.path(), 3);
        StressPlayer bot(runner, game, seed);
        bot.play(long(30 * e2e::stress::FRAME_RATE));
        EXPECT_TRUE(bot.report().failure.empty()) << bot.failureMessage();
        return bot.report();
    }
    /// How many times the bot did `what` (0 for never).
    static long times(const e2e::stress::Report& r, const std::string& what) {
        const auto it = r.counts.find(what);
        return it == r.counts.end() ? 0 : it->second;
    }
};

/// The picture's pixels folded into one number (FNV-1a).
std::uint64_t pictureHash(const platform::Image& shot) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::uint32_t p : shot.pixels) h = (h ^ p) * 1099511628211ull;
    return h;
}

// The same seed, from the same start (a new copy of the game, no save),
// presses the same keys in the same frames and ends in the same state on
// the same picture.
TEST_F(StressReplay, TheSameSeedPlaysTheSameFrames) {
    constexpr std::uint32_t seed = 3;
    const long frames = long(30 * e2e::stress::FRAME_RATE);
    std::string keys[2], state[2];
    std::uint64_t picture[2] = {0, 0};
    long inTheRooms = 0;
    for (int run = 0; run < 2; ++run) {
        for (const auto& f : fs::directory_iterator(saves.path())) fs::remove_all(f.path());
        const fs::path folder = copies.path() / ("run" + std::to_string(run));
        fs::create_directories(folder);
        game = e2e::copyStartingOn(folder, 3);
        StressPlayer bot(runner, game, seed);
        bot.play(frames);
        ASSERT_TRUE(bot.report().failure.empty()) << bot.failureMessage();
        keys[run] = bot.keyLogText();
        state[run] = bot.finalState();
        picture[run] = pictureHash(runner->screenshot());
        inTheRooms = 0;
        for (const auto& [map, n] : bot.report().framesIn) inTheRooms += n;
        runner.reset();
    }
    EXPECT_GT(std::count(keys[0].begin(), keys[0].end(), '\n'), 50) << "the bot pressed keys";
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_EQ(state[0], state[1]);
    EXPECT_EQ(picture[0], picture[1]) << "the last frame";
    EXPECT_GT(inTheRooms, 20 * e2e::stress::FRAME_RATE) << "it played in the rooms: " << state[0];
}

// Seed 79 takes Continue first, with no saved game: the title stays and
// leaves its menu unlit, where Enter runs nothing. The bot, as a player
// does, lights it again by an arrow key and goes on into the game well
// within the title's forty seconds.
TEST_F(StressReplay, OnTheTitleLeftUnlitTheBotLightsTheMenuAndPlays) {
    const auto report = played(79);
    if (HasFailure()) return;
    EXPECT_GE(times(report, "continues"), 1) << summary(report);
    EXPECT_FALSE(report.framesIn.empty()) << "it played in a room: " << summary(report);
}

// Seed 1607 took Continue at the title eleven times in a row with no saved
// game and stayed there forty seconds. Told there is no saved game, the bot
// takes New Game, as a player would, and plays.
TEST_F(StressReplay, ToldThereIsNoSavedGameTheBotTakesNewGame) {
    const auto report = played(1607);
    if (HasFailure()) return;
    EXPECT_GE(times(report, "continues"), 1) << summary(report);
    EXPECT_GE(times(report, "new games"), 1) << summary(report);
    EXPECT_FALSE(report.framesIn.empty()) << "it played in a room: " << summary(report);
}

class NewGameOverASave : public temple_run::TempleRun {
protected:
    /// The temple's rooms, each entered at a cell of its floor, and what the
    /// world of each holds after a second of play: the game attributes as
    /// the hall first showed them, every room's placements and actors.
    std::map<std::string, std::string> theRooms() {
        using temple_run::CELLAR;
        using temple_run::ROOM;
        struct Room {
            const char* map;
            int scene, row, col;
        };
        const Room rooms[] = {{"Room A", ROOM, 3, 3},     {"Atrium", ROOM, 3, 3},     {"Trap Hall", ROOM, 3, 3},
                              {"Guard Room", ROOM, 3, 3}, {"Cellar", CELLAR, 2, 3}, {"Room 27", ROOM, 2, 4}};
        auto world = e2e::stress::worldOfANewGame();
        for (const auto& room : rooms) {
            const auto data = game::resources::ResourceHandler::getMapData(std::string(room.map));
            EXPECT_TRUE(data) << room.map;
            if (!data) continue;
            game::actors::World::changeMap(data, (room.col + 0.5) * temple_run::TILE, (room.row + 0.5) * temple_run::TILE, 0);
            EXPECT_TRUE(runner->untilScene(room.scene, 120)) << room.map << "'s scene";
            EXPECT_TRUE(runner->until([&] { return temple_run::mapName() == room.map && temple_run::player(); }, 600))
                << room.map;
            runner->frames(2);
            for (auto& [k, v] : e2e::stress::worldOfANewGame())
                if (k.rfind("attribute ", 0) != 0) world[k] = v;
        }
        return world;
    }
};

// A New Game over a save that holds what play adds (the engine destroyed,
// the temple's door open, the lamp in use) is a new game: every game
// attribute, and every room's placements and moving actors, as the first
// New Game on an empty store gives them.
TEST_F(NewGameOverASave, IsTheFirstNewGamesWorld) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto first = theRooms();
    // The save of a game played: what the shrine writes, with the flags
    // play adds that the game's data do not begin with.
    using com::corvex::behavior::Script;
    Script::setGameAttribute("Generator Destroyed", runtime::Dynamic(true));
    Script::setGameAttribute("Temple Door", runtime::Dynamic(std::int32_t{0}));
    Script::setGameAttribute("Using Lamp", runtime::Dynamic(true));
    Script::setGameAttribute("Has Lamp", runtime::Dynamic(true));
    Script::saveGame("mySave", runtime::Dynamic());
    platform::SharedObjectStore::get().settle();
    runner.reset();

    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto again = theRooms();
    const auto unknown = e2e::stress::differences(first, again);
    EXPECT_GT(first.size(), 40u) << "the world looked at";
    std::string diff;
    for (const auto& d : unknown) diff += "\n  " + d;
    EXPECT_TRUE(unknown.empty()) << "a New Game over a save differs from the first New Game:" << diff;
}

}  // namespace
