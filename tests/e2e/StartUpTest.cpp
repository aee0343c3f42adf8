// The scenario runner starts a game through the program's own start-up: the
// program's top display object on the stage with the root display object
// beneath it, the game's preloader display shown there and stepped down once
// the preload sets are in, the entry reachable by name for a reload, and the
// game's saves kept apart under its package's name.

#include <gtest/gtest.h>

#include <filesystem>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "app/ApplicationMain.h"
#include "com/corvex/Universal.h"
#include "com/corvex/utils/ToolsetInterface.h"
#include "platform/display/Stage.h"
#include "platform/storage/SharedObject.h"
#include "scripts/scene/CorvexPreloader.h"

namespace {

namespace fs = std::filesystem;
using e2e::ScenarioRunner;

TEST(StartUp, TheRunnerStartsTheGameAsTheProgramDoes) {
    if (!fs::exists(e2e::sampleGame() / "assets/data/game.tdx")) GTEST_SKIP() << "the sample game is not built";
    ScenarioRunner runner(e2e::sampleGame());
    const auto& root = app::ApplicationMain::universal;
    ASSERT_TRUE(root);
    const auto* top = root->parent();
    ASSERT_TRUE(top) << "the root display object hangs under the program's top display object";
    EXPECT_NE(top, static_cast<platform::DisplayObjectContainer*>(runner.host().stage().get()));
    EXPECT_EQ(top->parent(), static_cast<platform::DisplayObjectContainer*>(runner.host().stage().get()))
        << "which is the stage's child";
    const auto& shown = runner.preloader();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown, app::ApplicationMain::preloaderShown) << "the program's own preloader display";
    EXPECT_TRUE(shown->finished());
    EXPECT_EQ(shown->parent(), nullptr) << "stepped down once the preload sets were in";
    ASSERT_TRUE(com::corvex::Universal::am) << "the entry, by name, for a reload";
    EXPECT_TRUE(com::corvex::utils::ToolsetInterface::ready) << "no link to the game-creation tool is configured";
    EXPECT_NE(platform::SharedObjectStore::get().directory(), platform::SharedObjectStore::get().sharedDirectory())
        << "the game's saves in a folder of its own";
    runner.frames(30);
    EXPECT_EQ(ScenarioRunner::sceneID(), 0) << "the engine runs the first scene";
}

}  // namespace
