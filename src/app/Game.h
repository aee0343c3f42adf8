#pragma once

#include "app/CommandLine.h"

namespace app {

/// Opens the game's window and runs the frame loop until the window closes
/// (or, with `frames`, for that many frames); returns the exit code.
int runGame(const GameOptions& options);

}  // namespace app
