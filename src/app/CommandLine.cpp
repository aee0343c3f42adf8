#include "app/CommandLine.h"

#include <charconv>

namespace app {

namespace {

long parseFrames(const std::string& text) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || p != end || value <= 0)
        throw UsageError("--frames needs a positive whole number, not \"" + text + "\"");
    return value;
}

}  // namespace

GameOptions parseCommandLine(const std::vector<std::string>& args) {
    GameOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            options.frames = parseFrames(value());
        } else if (arg == "--screenshot") {
            options.screenshot = value();
            if (options.screenshot.empty()) throw UsageError("--screenshot needs a file name");
        } else if (arg == "--game") {
            options.gameDir = value();
            if (options.gameDir.empty()) throw UsageError("--game needs a folder");
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            throw UsageError("unknown argument \"" + arg + "\"");
        }
    }
    return options;
}

std::string usageText(const std::string& program) {
    return "Usage: " + program + " [--game DIR] [--headless] [--frames N] [--screenshot FILE.png]\n"
           "  --game DIR         run the game in DIR (default: the program's folder)\n"
           "  --headless         render offscreen, without a display\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG picture\n"
           "Without a display the game runs headless by itself.\n";
}

}  // namespace app
