#pragma once

// A test fixture of the built isometric game: skipped when the game is not
// built, its saves in a folder of its own (the player's own folder comes
// back at its end), copies of the game folder made beneath a folder of its
// own, and the runner that plays one of them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "platform/storage/SharedObject.h"

namespace e2e {

class OnIsoGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(isoGame() / "assets/data/game.tdx"))
            GTEST_SKIP() << "the isometric game is not built in " << isoGame();
        players = platform::SharedObjectStore::get().sharedDirectory();
        platform::SharedObjectStore::get().setDirectory(saves.path());
    }
    void TearDown() override {
        runner.reset();
        platform::SharedObjectStore::get().setDirectory(players);
    }

    /// From a silent boot of `game` (a copy starting on scene 3) through
    /// the splash to the title, in a window of the game's size; a runner
    /// before it ends first.
    void toTheTitle(const std::filesystem::path& game) {
        runner.reset();
        runner = std::make_unique<ScenarioRunner>(game, ScenarioRunner::startTheGame, 480, 272);
        ASSERT_TRUE(runner->untilScene(16, 400)) << "the silent boot launches the game";
        runner->frames(5);
        runner->tap("A");
        ASSERT_TRUE(runner->untilScene(15, 120)) << "a key skips the splash";
        runner->frames(20);
    }

    TempFolder copies;
    TempFolder saves;
    std::filesystem::path players;
    std::unique_ptr<ScenarioRunner> runner;
};

}  // namespace e2e
