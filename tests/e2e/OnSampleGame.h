#pragma once

// A test fixture that starts the sample game through the scenario runner and
// waits for its first scene, the meadow.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "SampleGame.h"
#include "ScenarioRunner.h"

namespace e2e {

class OnSampleGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(sampleGame() / "assets/data/game.tdx"))
            GTEST_SKIP() << "the sample game is not built in " << sampleGame();
        runner = std::make_unique<ScenarioRunner>(sampleGame());
        runner->frames(2);
        ASSERT_EQ(ScenarioRunner::sceneID(), 0) << "the first scene is the meadow";
    }

    std::unique_ptr<ScenarioRunner> runner;
};

}  // namespace e2e
