#pragma once

#include <string>

#include "runtime/Dynamic.h"

namespace app {

/// The name that keeps a game's saves apart from every other game's: the
/// configuration's "package", else its "title" (texts that are not empty),
/// else the name of the game's folder.
std::string gameSaveName(const runtime::TextMapPtr& config, const std::string& gameFolder);

/// Points the process's save store at the folder of the game whose folder is
/// `gameFolder`, named by the loaded configuration (gameSaveName).
void keepSavesOfGame(const std::string& gameFolder);

}  // namespace app
