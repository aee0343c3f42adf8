#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <system_error>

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

std::string gameFolder(const GameOptions& options, const std::string& programPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder;
    if (!options.gameDir.empty()) {
        folder = fs::absolute(options.gameDir, ec);
        if (ec || !fs::is_directory(folder, ec))
            throw UsageError("--game: \"" + options.gameDir + "\" is not a folder");
        if (!fs::is_directory(folder / "config", ec) && !fs::is_directory(folder / "manifest", ec) &&
            !fs::is_directory(folder / "assets", ec))
            throw UsageError("--game: \"" + options.gameDir + "\" holds no game (no config/, manifest/ or assets/)");
    } else {
        // The program's own folder: where the process was started from, as
        // the kernel knows it, else as the command line named it.
        fs::path self = fs::read_symlink("/proc/self/exe", ec);
        if (ec || self.empty()) self = fs::absolute(programPath, ec);
        folder = self.parent_path();
    }
    std::string text = folder.lexically_normal().generic_string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

void enterGameFolder(GameOptions& options, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!options.screenshot.empty()) options.screenshot = fs::absolute(options.screenshot, ec).string();
    fs::current_path(folder, ec);
    if (ec) throw UsageError("cannot enter the game folder \"" + folder + "\": " + ec.message());
}

std::string usageText(const std::string& program) {
    return "Usage: " + program + " [--game DIR] [--headless] [--frames N] [--screenshot FILE.png]\n"
           "  --game DIR         run the game in DIR (its config/, manifest/ and assets/);\n"
           "                     without it, the game next to the program\n"
           "  --headless         render offscreen, without a display\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG picture\n"
           "Without a display the game runs headless by itself.\n";
}

}  // namespace app
