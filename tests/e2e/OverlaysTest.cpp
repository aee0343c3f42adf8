// The engine's two text channels on the screen: the prompt line of the
// rooms' overlay, when the Trap Hall's lever is pulled again while its gate
// still moves, and its floating labels, the atrium's spikes' damage over the
// player; the older overlay of the lighting test, which stacks every
// prompt at the left and writes the labels where they stand, and shows
// nothing while the game is paused. And the room's loading run again for
// the lab's sight map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IsoSteering.h"
#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/YLabel.h"
#include "game/ui/YPrompt.h"
#include "platform/assets/Image.h"
#include "runtime/List.h"
#include "scripts/scene/RoomBehaviors.h"

using com::corvex::behavior::Script;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace overlays {

using temple_run::ScreenBox;
using temple_run::TILE;

/// The newest entry of the engine's prompt list, "" without one.
std::string newestPrompt() {
    const auto list = BrenicEngine::getPrompt();
    if (!list || list->empty()) return "";
    const auto last = list->back().objectAs<game::ui::YPrompt>();
    return last ? last->text : "";
}
/// The pixels of the box that are neither the scene's background nor black.
int written(const platform::Image& shot, const ScreenBox& box, std::uint32_t background) {
    return temple_run::pixelsIn(shot, box, [background](std::uint32_t c) {
        c &= 0xFFFFFFu;
        return c != background && c != 0;
    });
}

class Overlays : public temple_run::TempleRun {};

/// The engine's floating labels now on the list.
std::vector<std::shared_ptr<game::ui::YLabel>> labels() {
    std::vector<std::shared_ptr<game::ui::YLabel>> out;
    if (const auto list = BrenicEngine::getMessages())
        for (const auto& entry : *list)
            if (auto label = entry.objectAs<game::ui::YLabel>()) out.push_back(label);
    return out;
}

// The lever pulled, and pulled again a moment later, while the gate is on
// its way up: the engine says the lever will not move, and the rooms'
// overlay shows it as the prompt line, a bar across the foot of the screen;
// when its time is up, line and bar are gone.
TEST_F(Overlays, TheLeverPulledAgainWhileTheGateMovesSaysSoOnThePromptLine) {
    newGameIn("Trap Hall");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(e2e::steerTo(*runner, 157, 5)) << "to the lever, on the court's north side";
    runner->tap("ENTER", 2);
    runner->frames(10);
    runner->tap("ENTER", 2);
    runner->frames(2);
    ASSERT_EQ(newestPrompt(), "The lever will not move.");
    const platform::Image shot = runner->screenshot();
    for (const int x : {1, shot.width / 2 - 100, shot.width - 2})
        EXPECT_EQ(shot.at(x, shot.height - 2) & 0xFFFFFFu, 0x111E25u) << "the prompt bar at x " << x;
    EXPECT_GT(written(shot, {shot.width / 2 - 60, shot.height - 12, shot.width / 2 + 60, shot.height}, 0x111E25u), 40)
        << "its words over the bar";
    ASSERT_TRUE(runner->until([] { return newestPrompt().empty(); }, 65 * 10)) << "the line's time runs out";
    runner->frames(2);
    EXPECT_NE(runner->screenshot().at(1, shot.height - 2) & 0xFFFFFFu, 0x111E25u) << "and the bar goes";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// Stepping onto the atrium's risen spikes costs hit points, and the rooms'
// overlay floats the loss over the player, "-" and the points in the
// enemy-damage gold on its black shadow, rising; when its time is up it is
// gone from the screen.
TEST_F(Overlays, TheSpikesStrikeFloatsItsDamageOverThePlayer) {
    newGameIn("Atrium");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(2, 2)) << "beside the spikes, " << temple_run::where();
    const double before = temple_run::hp();
    e2e::steerTo(*runner, 1.5 * TILE + 12, 2.5 * TILE, 300, 2);
    ASSERT_LT(temple_run::hp(), before) << "the risen points hurt";
    ASSERT_TRUE(runner->until([] { return !labels().empty(); }, 5)) << "a label for the blow";
    const auto label = labels().back();
    EXPECT_EQ(label->text, "-" + std::to_string(int(before - temple_run::hp())));
    EXPECT_EQ(label->type, 3) << "an enemy's damage";
    const auto explorer = ScenarioRunner::firstOf("Explorer");
    ASSERT_TRUE(explorer);
    EXPECT_NEAR(label->sx, explorer->getScreenX() + explorer->getWidth() / 2, 2) << "over the player's middle";
    EXPECT_LT(label->sy, explorer->getScreenY()) << "above its head";
    runner->frames(1);
    const auto boxAt = [](const game::ui::YLabel& l) {
        return ScreenBox{int(l.sx) - 16, int(l.sy) - 2, int(l.sx) + 16, int(l.sy) + 12};
    };
    const ScreenBox first = boxAt(*label);
    const platform::Image shot = runner->screenshot();
    EXPECT_GT(temple_run::pixelsIn(shot, first, temple_run::colourNear(0xE8B64C, 24)), 6) << "its gold figures";
    EXPECT_GT(temple_run::pixelsIn(shot, first, temple_run::colourIs(0x000000)), 6) << "on their shadow";
    const double firstY = label->sy;
    runner->frames(20);
    EXPECT_LT(label->sy, firstY - 2) << "it rises";

    ASSERT_TRUE(walkTo(2, 3)) << "off the spikes, " << temple_run::where();
    ASSERT_TRUE(runner->until([] { return labels().empty(); }, 200)) << "its time runs out";
    runner->frames(2);
    EXPECT_EQ(temple_run::pixelsIn(runner->screenshot(), boxAt(*label), temple_run::colourNear(0xE8B64C, 24)), 0)
        << "and it is gone from the screen";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The lighting test carries the older overlay: a label is written with its
// left edge where it stands, the prompts one above the other from the foot
// of the screen at its left, oldest lowest; while the game is paused
// neither shows.
TEST_F(Overlays, TheLightingTestsOlderOverlayStacksThePromptsAndWritesTheLabels) {
    game = e2e::copyStartingOn(copies.path(), 6);
    runner = std::make_unique<ScenarioRunner>(game, ScenarioRunner::startTheGame, 480, 272);
    runner->frames(2);
    ASSERT_TRUE(untilPrompt());
    command("ltest");
    ASSERT_TRUE(runner->untilScene(42, 120));
    runner->until([] { return !Script::isTransitioning(); }, 120);
    runner->frames(2);
    ASSERT_TRUE(ScenarioRunner::sceneBehavior("Label Display Old"));
    const platform::Image before = runner->screenshot();
    game::ui::YLabel::create("-12", 300, 140, 500, 3, std::nullopt, std::nullopt);
    BrenicEngine::send_to_char_gb("The first thing said.");
    BrenicEngine::send_to_char_gb("The second.");
    runner->frames(2);
    const platform::Image after = runner->screenshot();
    const auto changed = [&](const ScreenBox& b) {
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) n += (after.at(x, y) != before.at(x, y));
        return n;
    };
    const int h = after.height;
    EXPECT_GT(changed({3, h - 12, 120, h}), 30) << "the oldest prompt on the bottom line";
    EXPECT_GT(changed({3, h - 24, 60, h - 12}), 20) << "the newer one above it";
    EXPECT_EQ(changed({0, 0, 3, h}), 0) << "both from x 3";
    EXPECT_GT(changed({300, 140, 330, 152}), 10) << "the label from its place";
    EXPECT_EQ(changed({285, 130, 299, 160}), 0) << "not centred on it";

    com::corvex::Engine::engine->pause();
    runner->frames(2);
    const platform::Image paused = runner->screenshot();
    const auto same = [&](const ScreenBox& b) {
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                if (paused.at(x, y) != before.at(x, y)) return false;
        return true;
    };
    EXPECT_TRUE(same({0, h - 24, 120, h})) << "paused, no prompt is shown";
    EXPECT_TRUE(same({300, 140, 330, 152})) << "nor the label";
    com::corvex::Engine::engine->unpause();
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace overlays

namespace overlays {

using Loader = scripts::Design_207_207_LoadMetaScene;

// In the lab (the console's "lanternfish"), the room's loading stays ready
// once the map stands: asked to regenerate the sight map, it has the map's
// draw stacks built again and runs its loading steps again, but the room is
// set up once: the HUD keeps its one set of gauges. Outside the lab the
// loading is done with once the room stands, and the request does nothing.
TEST_F(Overlays, TheLabsSightMapRegenerationRunsTheRoomsLoadingAgain) {
    toTheTitleOf("Room A");
    if (HasFatalFailure()) return;
    Script::setGameAttribute("Lab Mode", runtime::Dynamic(true));
    choose(false);
    if (HasFatalFailure()) return;
    std::shared_ptr<Loader> loader;
    ASSERT_TRUE(runner->until([&] {
        loader = temple_run::sceneBehavior<Loader>("Load Meta Scene");
        return loader && loader->_LoadingComplete && ScenarioRunner::actorCount("HP Bar") == 1;
    }, 400));
    EXPECT_TRUE(ScenarioRunner::sceneBehavior("Load Meta Scene")->enabled) << "kept ready in the lab";
    Script::sayToScene("Load Meta Scene", "_customEvent_RegenerateSightMap", nullptr);
    EXPECT_FALSE(loader->_LoadingComplete) << "the loading runs again";
    ASSERT_TRUE(runner->until([&] { return loader->_LoadingComplete; }, 200));
    runner->frames(30);
    EXPECT_EQ(ScenarioRunner::actorCount("HP Bar"), 1) << "the room is not set up a second time";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();

    // The same copy of the game started again, out of the lab.
    bootToTheTitle(copies.path() / "game");
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    madeInTheRoom();
    if (HasFatalFailure()) return;
    loader = temple_run::sceneBehavior<Loader>("Load Meta Scene");
    ASSERT_TRUE(loader && loader->_LoadingComplete);
    EXPECT_FALSE(ScenarioRunner::sceneBehavior("Load Meta Scene")->enabled);
    Script::sayToScene("Load Meta Scene", "_customEvent_RegenerateSightMap", nullptr);
    runner->frames(5);
    EXPECT_TRUE(loader->_LoadingComplete) << "outside the lab nothing is loaded again";
}

}  // namespace overlays
