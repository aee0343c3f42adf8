/*
 * Keeps the class-level record of where the game's assets lie and finds asset libraries from it.
 * init fills the root folder and the manifest paths, and loadLibrary reads both, so init comes
 * first. Libraries found by loadLibrary are registered with the platform, which is asked before
 * anything is read from disk.
 */
#include "app/ManifestResources.h"

#include <filesystem>

#include "platform/assets/AssetLibrary.h"
#include "platform/files/DataFiles.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace app {

namespace {

std::string programFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec).string();
    return exe.parent_path().string();
}

}  // namespace

void ManifestResources::init(const runtime::Dynamic& config) {
    // Everything is emptied first, so a repeated init leaves no entries from the run before.
    preloadLibraries.clear();
    preloadLibraryNames.clear();
    rootPath.reset();
    libraryPaths.clear();

    if (config.isTextMap()) {
        auto it = config.textMap()->find("rootPath");
        if (it != config.textMap()->end() && !it->second.isNull()) rootPath = it->second.toText();
    }
    if (!rootPath) rootPath = programFolder() + "/";
    // The paths below are made by plain joining: "/games/meadow" becomes "/games/meadow/" and
    // gives "/games/meadow/manifest/default.json".
    if (!rootPath->empty() && rootPath->back() != '/') *rootPath += "/";

    platform::DataFiles::get().setRoot(std::filesystem::path(*rootPath) / "assets" / "data");
    libraryPaths["default"] = *rootPath + "manifest/default.json";

    // "default" lands in exactly one of the two lists: as an object if the platform already holds
    // it, else as a name still to be loaded.
    if (auto lib = platform::assets::library("default")) preloadLibraries.push_back(lib);
    else preloadLibraryNames.push_back("default");
}

std::shared_ptr<platform::AssetLibrary> ManifestResources::loadLibrary(const std::string& name) {
    if (auto lib = platform::assets::library(name)) return lib;
    auto it = libraryPaths.find(name);
    std::shared_ptr<platform::AssetLibrary> lib;
    if (it != libraryPaths.end()) {
        std::string error;
        lib = platform::AssetLibrary::fromManifestFile(it->second, &error);
        if (!lib) {
            RUNTIME_TRACE("Asset manifest " + it->second + ": " + error + "; the files under " +
                          rootPath.value_or("") + "assets are listed instead");
        }
    }
    // Reached both for a name without a manifest path and for a manifest that failed to load; only
    // the second is traced. Before init there is no root, and "./" is used.
    if (!lib) lib = platform::AssetLibrary::fromFolder(rootPath.value_or("./"), name);
    platform::assets::registerLibrary(lib);
    return lib;
}

// The platform's asset libraries are not runtime objects and answer nothing
// by name.
RUNTIME_CLASS_TABLE(ManifestResources, "ManifestResources")
    RUNTIME_STATIC_FIELD(preloadLibraryNames)
    RUNTIME_STATIC_FIELD(rootPath)
    RUNTIME_STATIC_METHOD(init)
RUNTIME_CLASS_TABLE_END(ManifestResources)

}  // namespace app
