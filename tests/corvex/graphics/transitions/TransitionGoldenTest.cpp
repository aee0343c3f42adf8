/*
 * Draws screen transitions at three fixed moments and compares the frames, joined into one strip,
 * with a stored picture for each case. A table says how to build each transition, whether the
 * scene changes after its start, and what to adjust before the first frame. The loop takes each
 * entry through start, scene change, stepping and cleanup on a TransitionStage of its own. The
 * order matters: a transition into a scene has to start while the old one is still in place, and
 * random placement must be overridden before anything is drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/graphics/transitions/BlindsTransition.h"
#include "com/corvex/graphics/transitions/BubblesTransition.h"
#include "com/corvex/graphics/transitions/CircleTransition.h"
#include "com/corvex/graphics/transitions/CrossfadeTransition.h"
#include "com/corvex/graphics/transitions/FadeInTransition.h"
#include "com/corvex/graphics/transitions/FadeOutTransition.h"
#include "com/corvex/graphics/transitions/PixelizeTransition.h"
#include "com/corvex/graphics/transitions/RectangleTransition.h"
#include "com/corvex/graphics/transitions/SlideTransition.h"
#include "corvex/graphics/ScreenTestSupport.h"
#include "corvex/graphics/transitions/TransitionStage.h"
#include "platform/display/Point.h"

using namespace com::corvex::graphics::transitions;
using transition_test::TransitionStage;

namespace {

// The cast keeps the bits of an opaque colour that is too large for a positive int32, so the
// constant is the negative number -13408615.
constexpr std::int32_t kGoldenCover = static_cast<std::int32_t>(0xFF336699u);

// The name appears in failure messages and also in the golden file's name, so fade_in is compared
// with transition_fade_in.png. make receives the stage because crossfade and slide need objects
// from it.
struct GoldenCase {
    const char* name;
    std::function<std::shared_ptr<Transition>(TransitionStage&)> make;
    bool enter;  // started over the old scene, which the new one then replaces
    std::function<void(Transition&)> afterStart = nullptr;
};

// The bubbles at the centres of their cells (8 x 6 cells of 6 pixels on
// this screen), so that the picture does not depend on the random placement.
void centreBubbles(Transition& t) {
    // The cast is unchecked, so this may be set as afterStart for bubble cases alone.
    auto& bubbles = static_cast<BubblesTransition&>(t);
    // A fatal assertion leaves just this helper; the test that called it goes on.
    ASSERT_EQ(bubbles.bubblePositions->size(), 48u);
    for (size_t i = 0; i < 48; ++i) {
        // Moves the existing points in place. Index 10 is column 2, row 1, giving x = 2 x 6 + 3 =
        // 15 and y = 1 x 6 + 3 = 9.
        auto p = (*bubbles.bubblePositions)[i].objectAs<platform::Point>();
        p->x = static_cast<double>(i % 8) * 6 + 3;
        p->y = static_cast<double>(i / 8) * 6 + 3;
    }
}

}  // namespace

// Each transition of 0.1 s drawn right after its start, after 4 of its 10
// update steps and in the step it ends, beside each other in one picture.
TEST(TransitionGolden, FramesAtSetPointsMatchTheGoldenPictures) {
    const GoldenCase cases[] = {
        {"fade_out", [](auto&) { return std::make_shared<FadeOutTransition>(0.1, 0x123456); }, false},
        {"fade_in", [](auto&) { return std::make_shared<FadeInTransition>(0.1, 0x123456); }, true},
        {"crossfade", [](auto& s) { return std::make_shared<CrossfadeTransition>(s.root, 0.1); }, true},
        {"slide_left",
         [](auto& s) { return std::make_shared<SlideTransition>(s.engine->master, s.engine->colorLayer, 0.1, "left"); },
         true},
        {"slide_up",
         [](auto& s) { return std::make_shared<SlideTransition>(s.engine->master, s.engine->colorLayer, 0.1, "up"); },
         true},
        {"rectangle_in", [](auto&) { return std::make_shared<RectangleTransition>("in", 0.1, kGoldenCover); }, true},
        {"rectangle_out", [](auto&) { return std::make_shared<RectangleTransition>("out", 0.1, kGoldenCover); }, false},
        {"pixelize_in", [](auto&) { return std::make_shared<PixelizeTransition>(0.1, 8, 1); }, true},
        {"pixelize_out", [](auto&) { return std::make_shared<PixelizeTransition>(0.1, 1, 8); }, false},
        {"circle_in", [](auto&) { return std::make_shared<CircleTransition>("in", 0.1, kGoldenCover); }, true},
        {"circle_out", [](auto&) { return std::make_shared<CircleTransition>("out", 0.1, kGoldenCover); }, false},
        {"bubbles_in", [](auto&) { return std::make_shared<BubblesTransition>("in", 0.1, 50, kGoldenCover); }, true,
         centreBubbles},
        {"bubbles_out", [](auto&) { return std::make_shared<BubblesTransition>("out", 0.1, 50, kGoldenCover); },
         false, centreBubbles},
        {"blinds_in", [](auto&) { return std::make_shared<BlindsTransition>("in", 0.1, 4, kGoldenCover); }, true},
        {"blinds_out", [](auto&) { return std::make_shared<BlindsTransition>("out", 0.1, 4, kGoldenCover); }, false},
    };
    for (const GoldenCase& c : cases) {
        TransitionStage s(48, 36);
        auto t = c.make(s);
        t->start();
        // Runs after start(), when the positions exist, and before the first frame is taken.
        if (c.afterStart) c.afterStart(*t);
        if (c.enter) s.nextScene();
        std::vector<platform::Image> frames;
        frames.push_back(s.frame(*t));
        // Ten steps fill the 0.1 s, so four steps stand at 40 percent and the six below reach the
        // end exactly.
        s.step(*t, 4);
        frames.push_back(s.frame(*t));
        s.step(*t, 6);
        EXPECT_TRUE(t->isComplete()) << c.name;
        // Completion does not deactivate a transition. It keeps covering the screen, and can still
        // be drawn, until cleanup() is called.
        EXPECT_TRUE(t->isActive()) << c.name;
        frames.push_back(s.frame(*t));
        screen_test::expectGolden(transition_test::strip(frames),
                                  std::string("tests/corvex/graphics/transitions/golden/transition_") + c.name +
                                      ".png",
                                  2);
        t->cleanup();
        // Cleanup must take everything the transition added off the layer again.
        EXPECT_EQ(s.onLayer(), 0) << c.name;
    }
}
