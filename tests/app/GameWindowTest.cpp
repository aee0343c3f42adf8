/*
 * Pins the window settings the game asks for, so that a changed size, rate or buffer shows up
 * here.
 */
#include <gtest/gtest.h>

#include "app/GameWindow.h"

TEST(GameWindow, TheGamesWindowAndContext) {
    platform::WindowSettings s = app::gameWindowSettings();
    EXPECT_EQ(s.title, "Kelmarth GB 201902V");
    EXPECT_EQ(s.width, 480);
    EXPECT_EQ(s.height, 432);
    EXPECT_EQ(s.frameRate, 65);
    EXPECT_FALSE(s.resizable);
    EXPECT_FALSE(s.fullscreen);
    EXPECT_FALSE(s.borderless);
    EXPECT_TRUE(s.hardware);
    EXPECT_TRUE(s.vsync);
    EXPECT_EQ(s.colorDepth, 32);
    EXPECT_TRUE(s.depth);
    EXPECT_TRUE(s.stencil);
    EXPECT_EQ(s.background, 0u);
    EXPECT_EQ(s.antialiasing, 0);
    // The argument changes antialiasing from 0 to 2; the call without it gives 0.
    EXPECT_EQ(app::gameWindowSettings(true).antialiasing, 2);
}
