/*
 * Turns the process's arguments into a GameOptions, then settles which folder the game runs from.
 * parseCommandLine works on the text alone, while gameFolder and enterGameFolder consult the file
 * system. Both resolve relative paths against the working folder, which enterGameFolder changes as
 * its last step, so gameFolder has to run before it. Input they refuse ends in a UsageError.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace app {

namespace {

namespace fs = std::filesystem;

// One of the three folders is enough. With the error_code overloads, a path that is absent or
// cannot be queried counts as "no" instead of throwing.
bool holdsAGame(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "config", ec) || fs::is_directory(folder / "manifest", ec) ||
           fs::is_directory(folder / "assets", ec);
}

// A screenshot is written as a PNG picture: a name that says otherwise is
// refused rather than given a PNG under another name.
bool namesAPng(const std::string& file) {
    // Only the last extension counts: "shot.PNG" passes, "shot.png.bak" fails, and a bare ".png"
    // fails because the standard library treats it as a name without extension.
    std::string ext = fs::path(file).extension().string();
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".png";
}

long parseFrames(const std::string& text) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "60x" is caught by `p != end`.
    // "+5", " 5" and values too large for long set `ec`; "0" and "-3" parse but fail the range
    // check.
    if (ec != std::errc() || p != end || value <= 0)
        throw UsageError("--frames needs a positive whole number, not \"" + text + "\"");
    return value;
}

}  // namespace

GameOptions parseCommandLine(const std::vector<std::string>& args) {
    GameOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Taking a value advances `i`, so the loop never reads it as an option. The next argument
        // is taken whatever it looks like: "--game --headless" names a folder "--headless".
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
            if (!namesAPng(options.screenshot))
                throw UsageError("--screenshot writes a PNG picture: \"" + options.screenshot +
                                 "\" does not end in .png");
        } else if (arg == "--game") {
            options.gameDir = value();
            if (options.gameDir.empty()) throw UsageError("--game needs a folder");
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so an unknown argument later in the line still throws.
            options.help = true;
        } else {
            throw UsageError("unknown argument \"" + arg + "\"");
        }
    }
    return options;
}

std::string gameFolder(const GameOptions& options, const std::string& programPath) {
    std::error_code ec;
    fs::path folder;
    if (!options.gameDir.empty()) {
        folder = fs::absolute(options.gameDir, ec);
        if (ec || !fs::is_directory(folder, ec))
            throw UsageError("--game: \"" + options.gameDir + "\" is not a folder");
        if (!holdsAGame(folder))
            throw UsageError("--game: \"" + options.gameDir + "\" holds no game (no config/, manifest/ or assets/)");
    } else {
        // The program's own folder: where the process was started from, as
        // the kernel knows it, else as the command line named it. The build
        // writes the game beside the program, into its folder "game/".
        fs::path self = fs::read_symlink("/proc/self/exe", ec);
        // Without a readable /proc link, the name the process was started by is resolved against
        // the working folder.
        if (ec || self.empty()) self = fs::absolute(programPath, ec);
        folder = self.parent_path();
        // The program's own folder wins when both hold a game. When neither does, it is kept
        // without an error, unlike a --game folder.
        if (!holdsAGame(folder) && holdsAGame(folder / "game")) folder /= "game";
    }
    std::string text = folder.lexically_normal().generic_string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

void enterGameFolder(GameOptions& options, const std::string& folder) {
    std::error_code ec;
    if (!options.screenshot.empty()) {
        // Must come before the working folder changes: "out.png" given in "/home/me" becomes
        // "/home/me/out.png" and not a file in the game folder.
        options.screenshot = fs::absolute(options.screenshot, ec).string();
        // Found now, not after every frame has run.
        const fs::path folder = fs::path(options.screenshot).parent_path();
        // Inside this block `folder` is the screenshot's folder and hides the parameter, which the
        // lines after the block use again.
        if (!fs::is_directory(folder, ec))
            throw UsageError("--screenshot: the folder \"" + folder.string() + "\" does not exist");
    }
    fs::current_path(folder, ec);
    if (ec) throw UsageError("cannot enter the game folder \"" + folder + "\": " + ec.message());
}

std::string usageText(const std::string& program) {
    return "Usage: " + program + " [--game DIR] [--headless] [--frames N] [--screenshot FILE.png]\n"
           "  --game DIR         run the game in DIR (its config/, manifest/ and assets/);\n"
           "                     without it, the game next to the program (or in the\n"
           "                     folder game/ beside it, where the build puts it)\n"
           "  --headless         render offscreen, without a display\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG picture\n"
           "Without a display the game runs headless by itself.\n";
}

}  // namespace app
