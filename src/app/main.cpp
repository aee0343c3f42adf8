// Process entry of the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/Guard.h"
#include "platform/app/ErrorBox.h"

int main(int argc, char** argv) {
    const std::string program = argc > 0 && argv[0] ? argv[0] : "brenic";
    // Leaves out the program name; with argc 0 both ends of the range are argv, so args is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    app::GameOptions options;
    try {
        options = app::parseCommandLine(args);
        // A request for help is answered without looking for a game folder, so a bad folder cannot
        // keep the usage text from showing.
        if (!options.help) {
            // The game's files are read relative to its folder: the --game
            // folder, else the program's own.
            options.rootPath = app::gameFolder(options, program);
            app::enterGameFolder(options, options.rootPath);
        }
    } catch (const app::UsageError& e) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), e.what(), app::usageText(program).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(app::usageText(program).c_str(), stdout);
        return 0;
    }
    // The exit status is what runGuarded returns; headless is passed inverted as the last argument
    // of showFatalError.
    return app::runGuarded([&] { return app::runGame(options); },
                           [&](const std::string& text) { platform::showFatalError("Error", text, !options.headless); });
}
