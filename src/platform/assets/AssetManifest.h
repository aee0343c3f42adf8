#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AssetType { Image, Sound, Music, Text, Binary };

/// "IMAGE", "SOUND", "MUSIC", "TEXT" or "BINARY".
const char* assetTypeName(AssetType type);
std::optional<AssetType> assetTypeFromName(const std::string& name);
/// The type a file gets by its folder and extension: pictures (.png, .jpg,
/// .jpeg) are images; sound files (.ogg, .wav) under "assets/music/" are
/// music (streamed), elsewhere sounds; known text formats are text; anything
/// else is binary.
AssetType assetTypeOf(const std::string& path);

struct AssetEntry {
    std::string id;    ///< the name the game asks for ("assets/graphics/x.png")
    std::string path;  ///< the file, relative to the library's root
    AssetType type = AssetType::Binary;
    uint64_t size = 0;  ///< bytes, for preload progress
    bool preload = false;
};

/// A library's manifest, "manifest/<library>.json":
///
///     {"brenic-assets": 1, "name": "default", "rootPath": "..",
///      "assets": [{"id": "assets/data/game.tdx", "path": "assets/data/game.tdx",
///                  "type": "BINARY", "size": 1234, "preload": false}, ...]}
///
/// "rootPath" is the folder the asset paths are relative to, itself relative
/// to the folder that holds the "manifest" folder (absolute paths are taken
/// as they are). Entries are sorted by id; "preload" may be left out.
struct AssetManifest {
    std::string name = "default";
    std::string rootPath = ".";
    std::vector<AssetEntry> assets;

    /// Reads a manifest file; none, with `error` set, when it is malformed.
    static std::optional<AssetManifest> read(const std::filesystem::path& file, std::string* error = nullptr);
    static std::optional<AssetManifest> parse(const std::string& text, std::string* error = nullptr);
    std::string toJson() const;

    /// Every file under `root`/assets (hidden files and folders skipped),
    /// with ids and paths relative to `root`.
    static AssetManifest scan(const std::filesystem::path& root, std::string name = "default");
};

}  // namespace platform
