#include "platform/assets/AssetLibrary.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/DataFiles.h"
#include "platform/files/SafePath.h"

namespace platform {

namespace fs = std::filesystem;

AssetLibrary::AssetLibrary(AssetManifest manifest, fs::path root) : manifest_(std::move(manifest)), root_(std::move(root)) {
    for (size_t i = 0; i < manifest_.assets.size(); ++i) byId_[manifest_.assets[i].id] = i;
}

std::shared_ptr<AssetLibrary> AssetLibrary::fromManifestFile(const fs::path& file, std::string* error) {
    auto m = AssetManifest::read(file, error);
    if (!m) return nullptr;
    fs::path base = file.parent_path().parent_path();
    fs::path root = fs::path(m->rootPath).is_absolute() ? fs::path(m->rootPath) : base / m->rootPath;
    return std::make_shared<AssetLibrary>(std::move(*m), root.lexically_normal());
}

std::shared_ptr<AssetLibrary> AssetLibrary::fromFolder(const fs::path& root, std::string name) {
    return std::make_shared<AssetLibrary>(AssetManifest::scan(root, std::move(name)), root);
}

const AssetEntry* AssetLibrary::entry(std::string_view id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &manifest_.assets[it->second];
}

std::optional<std::string_view> AssetLibrary::fileName(std::string_view id) const {
    if (const AssetEntry* e = entry(id)) {
        if (!confinedPath(root_, e->path)) return std::nullopt;
        return std::string_view(e->path);
    }
    if (id.substr(0, 7) != "assets/") return std::nullopt;
    auto p = confinedPath(root_, id);
    std::error_code ec;
    if (p && fs::is_regular_file(*p, ec)) return id;
    return std::nullopt;
}

std::optional<fs::path> AssetLibrary::file(std::string_view id) const {
    auto name = fileName(id);
    if (!name) return std::nullopt;
    return confinedPath(root_, *name);
}

bool AssetLibrary::exists(std::string_view id) const { return file(id).has_value(); }

std::optional<AssetType> AssetLibrary::typeOf(std::string_view id) const {
    if (const AssetEntry* e = entry(id)) return e->type;
    if (exists(id)) return assetTypeOf(std::string(id));
    return std::nullopt;
}

uint64_t AssetLibrary::sizeOf(std::string_view id) const {
    const AssetEntry* e = entry(id);
    return e ? e->size : 0;
}

BytesPtr AssetLibrary::readBytes(std::string_view id) {
    if (auto it = preloaded_.find(id); it != preloaded_.end()) return it->second;
    // A listed asset's file is read as the reading confines it (beneath the
    // root, no link leading out): asking the same of its name first would
    // only walk the folders twice.
    const AssetEntry* e = entry(id);
    auto name = e ? std::optional<std::string_view>(e->path) : fileName(id);
    if (!name) {
        lastError_ = "There is no asset with an ID of \"" + std::string(id) + "\"";
        return nullptr;
    }
    auto bytes = readConfinedFile(root_, *name, &lastError_);
    if (!bytes) return nullptr;
    return std::make_shared<Bytes>(std::move(*bytes));
}

ImagePtr AssetLibrary::getImage(std::string_view id, bool useCache) {
    // Pictures can be drawn on: only callers that share the cache see it.
    if (useCache)
        if (auto it = images_.find(id); it != images_.end()) return it->second;
    auto t = typeOf(id);
    if (t != AssetType::Image) return nullptr;
    auto bytes = readBytes(id);
    if (!bytes) return nullptr;
    auto img = decodeImage(*bytes, &lastError_);
    if (!img) return nullptr;
    auto out = std::make_shared<Image>(std::move(*img));
    if (useCache) images_.emplace(std::string(id), out);
    return out;
}

SoundPtr AssetLibrary::getSound(std::string_view id, bool useCache) {
    // A sound can be closed by its user: only cache sharers get the kept one.
    if (useCache)
        if (auto it = sounds_.find(id); it != sounds_.end()) return it->second;
    auto t = typeOf(id);
    if (t != AssetType::Sound && t != AssetType::Music) return nullptr;
    auto bytes = readBytes(id);
    if (!bytes) return nullptr;
    auto s = Sound::fromBytes(*bytes, &lastError_);
    if (s && useCache) sounds_.emplace(std::string(id), s);
    return s;
}

std::optional<std::string> AssetLibrary::getText(std::string_view id) {
    auto bytes = readBytes(id);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

BytesPtr AssetLibrary::getBytes(std::string_view id) {
    auto bytes = readBytes(id);
    // Callers may change what they get; a preloaded buffer stays the library's.
    if (bytes && preloaded_.count(id)) return std::make_shared<Bytes>(*bytes);
    return bytes;
}

std::optional<std::string> AssetLibrary::getPath(std::string_view id) const {
    auto p = file(id);
    if (!p) return std::nullopt;
    return p->string();
}

void AssetLibrary::markPreload(std::string_view id) {
    if (entry(id)) marked_.emplace(id);
}

std::vector<std::string> AssetLibrary::preloadIds() const {
    std::vector<std::string> out;
    for (const AssetEntry& a : manifest_.assets)
        if (a.preload || marked_.count(a.id)) out.push_back(a.id);
    return out;
}

bool AssetLibrary::preloadOne(std::string_view id) {
    // Music streams from its file when played; everything else is read into
    // memory and checked now, so that a broken file shows at start.
    auto type = typeOf(id).value_or(AssetType::Binary);
    if (type == AssetType::Music) return exists(id);
    auto b = readBytes(id);
    if (!b) return false;
    preloaded_.emplace(std::string(id), b);
    if (type == AssetType::Image) return getImage(id, true) != nullptr;
    if (type == AssetType::Sound) return getSound(id, true) != nullptr;
    return true;
}

void AssetLibrary::clearCache() {
    images_.clear();
    sounds_.clear();
    preloaded_.clear();
}

namespace assets {
namespace {

std::map<std::string, AssetLibraryPtr, std::less<>>& libraries() {
    static std::map<std::string, AssetLibraryPtr, std::less<>> libs;
    return libs;
}

// "lib:id" names a library; ids without one are in "default". A colon that
// is part of a plain path ("assets/a:b.png") names no registered library.
std::pair<AssetLibraryPtr, std::string_view> split(std::string_view id) {
    if (auto colon = id.find(':'); colon != std::string_view::npos)
        if (auto lib = library(id.substr(0, colon))) return {lib, id.substr(colon + 1)};
    return {library("default"), id};
}

}  // namespace

void registerLibrary(AssetLibraryPtr lib) {
    if (!lib) return;
    // The editors write into the data folder that the game then reads back.
    if (lib->name() == "default") DataFiles::get().setRoot(lib->root() / "assets" / "data");
    libraries()[lib->name()] = std::move(lib);
}

AssetLibraryPtr library(std::string_view name) {
    auto it = libraries().find(name);
    return it == libraries().end() ? nullptr : it->second;
}

void clearLibraries() { libraries().clear(); }

ImagePtr getBitmapData(std::string_view id, bool useCache) {
    auto [lib, rest] = split(id);
    return lib ? lib->getImage(rest, useCache) : nullptr;
}

SoundPtr getSound(std::string_view id, bool useCache) {
    auto [lib, rest] = split(id);
    return lib ? lib->getSound(rest, useCache) : nullptr;
}

std::optional<std::string> getText(std::string_view id) {
    auto [lib, rest] = split(id);
    return lib ? lib->getText(rest) : std::nullopt;
}

BytesPtr getBytes(std::string_view id) {
    auto [lib, rest] = split(id);
    return lib ? lib->getBytes(rest) : nullptr;
}

std::optional<std::string> getPath(std::string_view id) {
    auto [lib, rest] = split(id);
    return lib ? lib->getPath(rest) : std::nullopt;
}

bool exists(std::string_view id) {
    auto [lib, rest] = split(id);
    return lib && lib->exists(rest);
}

}  // namespace assets

}  // namespace platform
