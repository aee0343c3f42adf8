/*
 * Checks the command line options and the game window's settings together: the parsed defaults and
 * values, the argument lists that must throw a UsageError, and the window's title, size, rate and
 * buffers.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameWindow.h"

using app::GameOptions;
using app::parseCommandLine;

TEST(CommandLine, ReadsTheOptions) {
    GameOptions none = parseCommandLine({});
    EXPECT_FALSE(none.headless);
    // The list below shows "--frames 0" refused, so a count of 0 in the options means that no
    // count was given.
    EXPECT_EQ(none.frames, 0);
    EXPECT_EQ(none.screenshot, "");

    GameOptions all = parseCommandLine({"--headless", "--frames", "12", "--screenshot", "out.png"});
    EXPECT_TRUE(all.headless);
    EXPECT_EQ(all.frames, 12);
    EXPECT_EQ(all.screenshot, "out.png");
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
}

TEST(CommandLine, RefusesWhatItDoesNotUnderstand) {
    // The cases are a missing or empty value, a frame count that is not a whole number above 0 or
    // is too large, an unknown option and a stray word.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},          {"--frames", "0"},     {"--frames", "-3"},   {"--frames", "12x"},
        {"--frames", ""},      {"--frames", "99999999999999999999"},        {"--screenshot"},
        {"--screenshot", ""},  {"--fullscreen"},      {"extra"},
    };
    for (const auto& args : bad) {
        // Built anew for each list, so a failure message shows just the arguments it happened on.
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_THROW(parseCommandLine(args), app::UsageError) << joined;
    }
}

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
    // Passing true changes antialiasing from 0 to 2.
    EXPECT_EQ(app::gameWindowSettings(true).antialiasing, 2);
}
