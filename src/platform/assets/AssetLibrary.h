#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetManifest.h"
#include "platform/assets/Image.h"
#include "platform/audio/Sound.h"

namespace platform {

using Bytes = std::vector<uint8_t>;
using BytesPtr = std::shared_ptr<Bytes>;
using ImagePtr = std::shared_ptr<Image>;

/// A library of packaged assets, found by id through its manifest. Files are
/// read from under the library's root only: a manifest path or an id that
/// would leave it is refused. An id the manifest lacks is still served when
/// a file of that path lies under the root's "assets/" folder (files the
/// editors wrote while the game runs). Main thread only.
class AssetLibrary {
public:
    AssetLibrary(AssetManifest manifest, std::filesystem::path root);

    /// Reads "manifest/<name>.json" style files; the root is the manifest's
    /// rootPath taken from the folder above the manifest's folder.
    static std::shared_ptr<AssetLibrary> fromManifestFile(const std::filesystem::path& file, std::string* error = nullptr);

    /// A library of everything under `root`/assets, listed now (for runs
    /// without a generated manifest).
    static std::shared_ptr<AssetLibrary> fromFolder(const std::filesystem::path& root, std::string name = "default");

    const std::string& name() const { return manifest_.name; }
    const std::filesystem::path& root() const { return root_; }
    const AssetManifest& manifest() const { return manifest_; }

    bool exists(std::string_view id) const;
    std::optional<AssetType> typeOf(std::string_view id) const;

    /// The decoded picture; with `useCache` the library keeps it and returns
    /// the kept one next time. Null when absent or not a picture.
    ImagePtr getImage(std::string_view id, bool useCache = true);
    /// The sound decoded whole (music included); cached like pictures.
    SoundPtr getSound(std::string_view id, bool useCache = true);
    /// The file as UTF-8 text; none when absent.
    std::optional<std::string> getText(std::string_view id);
    /// The file's bytes; null when absent.
    BytesPtr getBytes(std::string_view id);
    /// The file's path on disk; none when absent.
    std::optional<std::string> getPath(std::string_view id) const;

    /// Marks an asset for the preloader (ids the library lacks are ignored).
    void markPreload(std::string_view id);
    /// The ids to preload: marked ones and those the manifest flags.
    std::vector<std::string> preloadIds() const;
    /// Loads one asset into the caches; false when it could not be loaded.
    bool preloadOne(std::string_view id);
    uint64_t sizeOf(std::string_view id) const;

    /// Drops every cached picture, sound and byte buffer.
    void clearCache();
    /// The last failure to read or decode, for messages.
    const std::string& lastError() const { return lastError_; }

private:
    const AssetEntry* entry(std::string_view id) const;
    /// The name under the root that the id's file has, when it may be read.
    std::optional<std::string_view> fileName(std::string_view id) const;
    std::optional<std::filesystem::path> file(std::string_view id) const;
    BytesPtr readBytes(std::string_view id);

    AssetManifest manifest_;
    std::filesystem::path root_;
    std::map<std::string, size_t, std::less<>> byId_;
    std::set<std::string, std::less<>> marked_;
    std::map<std::string, ImagePtr, std::less<>> images_;
    std::map<std::string, SoundPtr, std::less<>> sounds_;
    std::map<std::string, BytesPtr, std::less<>> preloaded_;
    std::string lastError_;
};

using AssetLibraryPtr = std::shared_ptr<AssetLibrary>;

/// The registered libraries by name, and the calls that take a library-
/// qualified id ("default:assets/x.png" or just "assets/x.png" for "default").
namespace assets {

/// Registers a library under its name; the "default" library also moves the
/// data folder of DataFiles to its root's "assets/data".
void registerLibrary(AssetLibraryPtr library);
AssetLibraryPtr library(std::string_view name = "default");
/// Forgets every library (tests and the game's reload of its libraries).
void clearLibraries();

ImagePtr getBitmapData(std::string_view id, bool useCache = true);
SoundPtr getSound(std::string_view id, bool useCache = true);
std::optional<std::string> getText(std::string_view id);
BytesPtr getBytes(std::string_view id);
std::optional<std::string> getPath(std::string_view id);
bool exists(std::string_view id);

}  // namespace assets

}  // namespace platform
