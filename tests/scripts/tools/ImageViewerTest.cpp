// The image viewer with and without its image.

#include "BehaviorTestSupport.h"

#include <memory>

#include "com/corvex/graphics/transitions/FadeInTransition.h"
#include "platform/display/BitmapData.h"
#include "scripts/tools/Design_697_697_ViewerBehavior.h"

namespace scripts_test {

namespace {

using scripts::Design_697_697_ViewerBehavior;

using ImageViewerTest = SceneTest;

TEST_F(ImageViewerTest, TheImageViewerSaysWhenItHasNoImageAndEscapeReturnsToTheConsole) {
    scenes({6, 19});
    // The attribute is set before the behaviour is added, here and in the second half, because the
    // viewer's state is checked straight after adding, with no time run between.
    Script::setGameAttribute("imagetoload", runtime::Dynamic());
    auto v = add<Design_697_697_ViewerBehavior>("Viewer Behavior", "scripts.Design_697_697_ViewerBehavior",
                                                [](Design_697_697_ViewerBehavior&) {});
    EXPECT_TRUE(v->_NullImage);
    restart();
    // The scenes are given again after the restart, since Escape needs scene 6 to return to.
    scenes({6, 19});
    // Width and height differ, so the check for 4 would notice the two being swapped.
    Script::setGameAttribute("imagetoload", runtime::Dynamic(std::make_shared<platform::BitmapData>(4, 3, true, 0)));
    v = add<Design_697_697_ViewerBehavior>("Viewer Behavior", "scripts.Design_697_697_ViewerBehavior",
                                           [](Design_697_697_ViewerBehavior&) {});
    EXPECT_FALSE(v->_NullImage);
    EXPECT_EQ(v->_img->width(), 4);
    control("escape", true);
    EXPECT_EQ(switchedTo(), 6);
    // The cast gives null for another kind of transition, and the ASSERT stops the test before the
    // duration is read.
    auto fade = std::dynamic_pointer_cast<com::corvex::graphics::transitions::FadeInTransition>(entering());
    ASSERT_TRUE(fade);
    EXPECT_DOUBLE_EQ(fade->duration, 0.25);
}

}  // namespace

}  // namespace scripts_test
