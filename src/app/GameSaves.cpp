/*
 * Chooses the name a game's saves are kept under and hands it to the process-wide store. The name
 * comes from Config::data, so the configuration has to be loaded before keepSavesOfGame runs.
 */
#include "app/GameSaves.h"

#include <filesystem>

#include "com/corvex/config/Config.h"
#include "platform/storage/SharedObject.h"

namespace app {

std::string gameSaveName(const runtime::TextMapPtr& config, const std::string& gameFolder) {
    if (config)
        for (const char* key : {"package", "title"}) {
            // "package" is tried first; a missing, non-text or empty entry falls through to
            // "title".
            auto found = config->find(key);
            if (found != config->end() && found->second.isText() && !found->second.toText().empty())
                return found->second.toText();
        }
    // "/games/meadow/" names the folder "meadow".
    std::filesystem::path folder = std::filesystem::path(gameFolder).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.filename().string();
}

void keepSavesOfGame(const std::string& gameFolder) {
    platform::SharedObjectStore::get().setGame(gameSaveName(com::corvex::Config::data, gameFolder));
}

}  // namespace app
