#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace app {

/// What the game was started with.
struct GameOptions {
    bool headless = false;   ///< render offscreen, without a display
    long frames = 0;         ///< stop after this many frames; 0 runs until the window closes
    std::string screenshot;  ///< write the last frame to this PNG file (its name ends in .png) at the end
    std::string gameDir;     ///< the game folder given with --game; empty: the program's own folder
    std::string rootPath;    ///< the game folder in use, absolute, ending in "/" (set by the entry)
    bool help = false;
};

/// A command line the game does not understand.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the arguments after the program name; throws UsageError.
GameOptions parseCommandLine(const std::vector<std::string>& args);

/// The folder of the game to run, absolute and ending in "/": the --game
/// folder, else the folder of the running program (`programPath`, as the
/// process was started; relative to the working folder), or its folder
/// "game/" when only that holds a game (the build's layout). A folder holds
/// a game when it has one of "config/", "manifest/" and "assets/". Throws
/// UsageError when the --game folder does not exist or holds no game.
std::string gameFolder(const GameOptions& options, const std::string& programPath);

/// Makes `folder` the working folder, so that the game's relative paths
/// ("config/game-config.json") are read from it; a relative screenshot path
/// is made absolute first, so that it still names the file it named.
/// Throws UsageError when the folder cannot be entered or the screenshot's
/// folder does not exist.
void enterGameFolder(GameOptions& options, const std::string& folder);

/// The help text, ending with a line feed.
std::string usageText(const std::string& program);

}  // namespace app
