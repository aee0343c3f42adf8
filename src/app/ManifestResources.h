#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class AssetLibrary;
}

namespace app {

/// Registers the asset manifest of the single asset library "default" and
/// collects the libraries the preloader loads. Class-level only.
class ManifestResources : public runtime::Object {
    RUNTIME_CLASS(ManifestResources, runtime::Object)
    ManifestResources() = delete;

    /// Libraries already registered, handed to the preloader.
    static inline std::vector<std::shared_ptr<platform::AssetLibrary>> preloadLibraries;
    /// Libraries the preloader loads by name.
    static inline std::vector<std::string> preloadLibraryNames;
    /// The folder that holds the manifest, ending in "/"; none until init.
    static inline runtime::NullableText rootPath;

    /// Registers the manifest; the field "rootPath" of `config`, an optional
    /// object, names its folder (else the running program's folder).
    static void init(const runtime::Dynamic& config);

    /// The manifest file registered for each library name.
    static inline std::map<std::string, std::string> libraryPaths;
    /// The library of that name: the one the platform holds, else the one
    /// its registered manifest describes (registered then), else one listing
    /// the files under rootPath when the manifest cannot be read (traced).
    static std::shared_ptr<platform::AssetLibrary> loadLibrary(const std::string& name);
};

}  // namespace app
