// The screens around play: the preloading screen's pattern and its move on
// to the console, the error screen's code and the manual's paging.

#include "BehaviorTestSupport.h"

#include "com/corvex/input/Input.h"
#include "com/corvex/graphics/transitions/CrossfadeTransition.h"
#include "com/corvex/graphics/transitions/FadeInTransition.h"
#include "game/facade/BrenicEngine.h"
#include "scripts/scene/SceneBehaviors.h"

namespace scripts_test {

namespace {

using game::facade::BrenicEngine;
using scripts::Design_720_720_PreloadingSceneBehavior;
using scripts::Design_741_741_ManualPagesBehavior;
using scripts::Design_778_778_ErrorScreenBehavior;

using ScreensTest = SceneTest;

// The key and the mouse go through the same steps, so both must give the same font count, timing
// and transition.
TEST_F(ScreensTest, ThePreloadingScreenWaitsForEnterOrTheMouseThenShowsThreeFontsAndMovesOn) {
    for (bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "enter");
        restart();
        scenes({6, 9});
        auto p = add<Design_720_720_PreloadingSceneBehavior>(
            "Preloading Scene Behavior", "scripts.Design_720_720_PreloadingSceneBehavior",
            [](Design_720_720_PreloadingSceneBehavior&) {});
        run(1000);
        EXPECT_EQ(p->_F, 0) << "waiting";
        // A release comes first, while the screen still waits: a behaviour that took either edge
        // of the key would already count fonts in the next 330 ms.
        control("enter", false);
        run(330);
        EXPECT_EQ(p->_F, 0) << "a release is no press";
        if (mouse)
            mousePress();
        else
            control("enter", true);
        EXPECT_TRUE(p->_Active);
        // Each tick of 330 ms shows the next font; the clock had run 1320 ms.
        std::vector<double> seen;
        for (int i = 0; i < 4; ++i) {
            run(330);
            frame();
            seen.push_back(p->_F);
            // switchedTo() reads 0 until a scene is asked for. The first three ticks stay on this
            // screen; the fourth, i = 3, brings _F to 4 and asks for scene 6.
            EXPECT_EQ(switchedTo(), i < 3 ? 0 : 6) << "tick " << i;
        }
        EXPECT_EQ(seen, (std::vector<double>{1, 2, 3, 4}));
        auto crossfade = std::dynamic_pointer_cast<com::corvex::graphics::transitions::CrossfadeTransition>(entering());
        ASSERT_TRUE(crossfade);
        EXPECT_DOUBLE_EQ(crossfade->duration, 0.01);
    }
}

TEST_F(ScreensTest, TheErrorScreenShowsTheFirstCodesFourCharacters) {
    scenes({33});
    auto e = add<Design_778_778_ErrorScreenBehavior>("Error Screen Behavior",
                                                      "scripts.Design_778_778_ErrorScreenBehavior",
                                                      [](Design_778_778_ErrorScreenBehavior&) {});
    frame();
    EXPECT_EQ(e->_m, "") << "no error: nothing drawn";
    BrenicEngine::userError("FSTP", "FAST parse error.");
    // This second error must not replace the first: the screen goes on to show FSTP, not IN00.
    BrenicEngine::userError("IN00", "Library error check syntax.");
    frame();
    EXPECT_EQ(e->_m, "FSTP");
    BrenicEngine::resetErrors();
    // This code has three characters, and the screen shows just those, without padding or a piece
    // of the message.
    BrenicEngine::userError("RH0", "short");
    frame();
    EXPECT_EQ(e->_m, "RH0");
    // The errors are held by BrenicEngine itself and not by this test's scene, so they are cleared
    // again for the tests that follow.
    BrenicEngine::resetErrors();
}

TEST_F(ScreensTest, TheManualPagesWrapBothWaysAndEscapeLeaves) {
    scenes({15, 29});
    auto m = add<Design_741_741_ManualPagesBehavior>("Manual Pages Behavior",
                                                      "scripts.Design_741_741_ManualPagesBehavior",
                                                      [](Design_741_741_ManualPagesBehavior& b) { b._PagesCount = 3; });
    EXPECT_EQ(m->_Page, 0);
    struct Step {
        const char* control;
        double page;
    };
    // The three pages are numbered 0 to 2 and each step starts where the last ended, so the order
    // matters: right from 2 wraps to 0, left from 0 wraps to 2, and the three downs run 1, 0, 2.
    const Step steps[] = {{"right", 1}, {"up", 2}, {"right", 0}, {"left", 2}, {"down", 1}, {"down", 0}, {"down", 2}};
    for (const Step& s : steps) {
        control(s.control, true);
        control(s.control, false);
        EXPECT_EQ(m->_Page, s.page) << s.control;
    }
    // A press on the screen's left half goes back, on its right half on.
    com::corvex::Engine::screenWidth = 480;
    // With a width of 480 the middle is 240: 100 turns back from page 2 to 1, and 300 turns on to
    // 2 again.
    com::corvex::Input::mouseX = 100;
    mousePress();
    EXPECT_EQ(m->_Page, 1);
    com::corvex::Input::mouseX = 300;
    mousePress();
    EXPECT_EQ(m->_Page, 2);
    EXPECT_EQ(switchedTo(), 0);
    control("escape", true);
    EXPECT_EQ(switchedTo(), 15);
    auto fade = std::dynamic_pointer_cast<com::corvex::graphics::transitions::FadeInTransition>(entering());
    ASSERT_TRUE(fade);
    EXPECT_DOUBLE_EQ(fade->duration, 0.05);
}

}  // namespace

}  // namespace scripts_test
