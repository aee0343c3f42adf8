#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ApplicationMain.h"

namespace {

TEST(Startup, PreloadPathsTakeTheAssetScaleFolder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(app::preloadPathsOf("", "2x"), V{});
    EXPECT_EQ(app::preloadPathsOf("assets/graphics/IMG_BASE/a.png\n\nb/IMG_BASE/IMG_BASE.png\n", "2x"),
              (V{"assets/graphics/2x/a.png", "b/2x/2x.png"}));
    // A file saved with carriage returns keeps them at the ends of its paths.
    EXPECT_EQ(app::preloadPathsOf("x/IMG_BASE.png\r\ny.png", "1.5x"), (V{"x/1.5x.png\r", "y.png"}));
}

}  // namespace
