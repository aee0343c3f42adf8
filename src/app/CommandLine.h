#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace app {

/// What the game was started with.
struct GameOptions {
    bool headless = false;   ///< render offscreen, without a display
    long frames = 0;         ///< stop after this many frames; 0 runs until the window closes
    std::string screenshot;  ///< write the last frame to this PNG file at the end
    std::string gameDir;     ///< the game's folder (manifest, data, configuration); empty: the program's folder
    bool help = false;
};

/// A command line the game does not understand.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the arguments after the program name; throws UsageError.
GameOptions parseCommandLine(const std::vector<std::string>& args);

/// The help text, ending with a line feed.
std::string usageText(const std::string& program);

}  // namespace app
