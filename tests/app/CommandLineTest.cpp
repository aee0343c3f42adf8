/*
 * Checks the command line parser: the defaults and values it returns, and the argument lists it
 * must refuse with a UsageError.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using app::GameOptions;
using app::parseCommandLine;

TEST(CommandLine, ReadsTheOptions) {
    GameOptions none = parseCommandLine({});
    EXPECT_FALSE(none.headless);
    EXPECT_EQ(none.frames, 0);
    EXPECT_EQ(none.screenshot, "");

    // The extension may be in capitals, and the path comes back unchanged.
    EXPECT_EQ(parseCommandLine({"--screenshot", "dir/LAST.PNG"}).screenshot, "dir/LAST.PNG");
    GameOptions all = parseCommandLine({"--headless", "--frames", "12", "--screenshot", "out.png"});
    EXPECT_TRUE(all.headless);
    EXPECT_EQ(all.frames, 12);
    EXPECT_EQ(all.screenshot, "out.png");
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
}

TEST(CommandLine, RefusesWhatItDoesNotUnderstand) {
    // A frame count must be a whole number above 0 that fits its type, so 0, -3, 12x, an empty
    // text and twenty nines are all refused, as is an option without its value.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},          {"--frames", "0"},     {"--frames", "-3"},   {"--frames", "12x"},
        {"--frames", ""},      {"--frames", "99999999999999999999"},        {"--screenshot"},
        {"--screenshot", ""},  {"--fullscreen"},      {"extra"},
        // A screenshot is a PNG picture: another name would hold the wrong kind.
        {"--screenshot", "x.jpg"}, {"--screenshot", "shot"}, {"--screenshot", "shot.png.txt"},
    };
    for (const auto& args : bad) {
        // Joined so that a failure shows the argument list it happened on.
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_THROW(parseCommandLine(args), app::UsageError) << joined;
    }
}
