/*
 * Builds the list of a library's assets, either from manifest JSON or by walking a folder, and
 * writes such a list back as JSON. read loads a file's bytes and hands them to parse, which turns
 * every failure into a message and an empty result. scan derives each entry from the file's place
 * and extension through assetTypeOf and sorts the entries by id, while parse keeps the order of
 * the document. toJson writes the same keys that parse reads, so the two must change together.
 */
#include "platform/assets/AssetManifest.h"

#include <algorithm>
#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/files/AtomicFile.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 names pass through
// untouched.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

const char* assetTypeName(AssetType t) {
    switch (t) {
        case AssetType::Image: return "IMAGE";
        case AssetType::Sound: return "SOUND";
        case AssetType::Music: return "MUSIC";
        case AssetType::Text: return "TEXT";
        case AssetType::Binary: return "BINARY";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "BINARY";
}

std::optional<AssetType> assetTypeFromName(const std::string& n) {
    // Searches through assetTypeName, so both directions share one set of names. The match is
    // exact: "image" gives none. A new enumerator must be added to this list too, or parse will
    // refuse its name.
    for (AssetType t : {AssetType::Image, AssetType::Sound, AssetType::Music, AssetType::Text, AssetType::Binary})
        if (n == assetTypeName(t)) return t;
    return std::nullopt;
}

AssetType assetTypeOf(const std::string& path) {
    std::string ext = lower(fs::path(path).extension().string());
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return AssetType::Image;
    // Searching backwards from position 0 tests only the start of the path.
    // "assets/music/Theme.OGG" is music, while "mods/assets/music/a.ogg" is a sound; the extension
    // ignores case, the folder does not.
    if (ext == ".ogg" || ext == ".wav")
        return path.rfind("assets/music/", 0) == 0 ? AssetType::Music : AssetType::Sound;
    static const std::array<const char*, 12> text = {".txt", ".xml", ".json", ".fnt", ".glsl", ".frag",
                                                     ".vert", ".csv", ".cfg", ".ini", ".md", ".hx"};
    for (const char* t : text)
        if (ext == t) return AssetType::Text;
    return AssetType::Binary;
}

std::optional<AssetManifest> AssetManifest::parse(const std::string& text, std::string* error) {
    try {
        json doc = json::parse(text);
        if (!doc.is_object() || doc.value("brenic-assets", 0) != 1) throw std::runtime_error("not an asset manifest");
        AssetManifest m;
        m.name = doc.value("name", std::string("default"));
        m.rootPath = doc.value("rootPath", std::string("."));
        // at throws when the list or an id is missing, whereas value falls back to its default for
        // an absent key and still throws when the key holds the wrong kind of value.
        for (const json& e : doc.at("assets")) {
            AssetEntry a;
            a.id = e.at("id").get<std::string>();
            a.path = e.value("path", a.id);
            auto t = assetTypeFromName(e.value("type", std::string("BINARY")));
            // An absent type means BINARY, but an unknown one refuses the whole manifest, not just
            // this entry.
            if (!t) throw std::runtime_error("unknown asset type of " + a.id);
            a.type = *t;
            a.size = e.value("size", uint64_t(0));
            a.preload = e.value("preload", false);
            m.assets.push_back(std::move(a));
        }
        return m;
    } catch (const std::exception& e) {
        if (error) *error = std::string("asset manifest: ") + e.what();
        return std::nullopt;
    }
}

std::optional<AssetManifest> AssetManifest::read(const fs::path& file, std::string* error) {
    auto bytes = readWholeFile(file, error, uint64_t(256) << 20);
    if (!bytes) return std::nullopt;
    return parse(std::string(bytes->begin(), bytes->end()), error);
}

std::string AssetManifest::toJson() const {
    json list = json::array();
    for (const AssetEntry& a : assets) {
        json e = {{"id", a.id}, {"path", a.path}, {"type", assetTypeName(a.type)}, {"size", a.size}};
        // Left out when false, which parse reads back as false.
        if (a.preload) e["preload"] = true;
        list.push_back(e);
    }
    json doc = {{"brenic-assets", 1}, {"name", name}, {"rootPath", rootPath}, {"assets", list}};
    return doc.dump(1, '\t') + "\n";
}

AssetManifest AssetManifest::scan(const fs::path& root, std::string name) {
    AssetManifest m;
    m.name = std::move(name);
    std::error_code ec;
    fs::path base = root / "assets";
    // A root without an "assets" folder gives an empty manifest that still carries its name, not
    // an error.
    if (!fs::is_directory(base, ec)) return m;
    for (auto it = fs::recursive_directory_iterator(base, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string leaf = it->path().filename().string();
        if (!leaf.empty() && leaf[0] == '.') {
            // Without this the continue would skip only the hidden folder's own entry and the walk
            // would still go down into it.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        AssetEntry a;
        // Forward slashes on every platform, so the id fits the "assets/music/" test in
        // assetTypeOf.
        a.id = it->path().lexically_relative(root).generic_string();
        a.path = a.id;
        a.type = assetTypeOf(a.id);
        a.size = it->file_size(ec);
        m.assets.push_back(std::move(a));
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(m.assets.begin(), m.assets.end(), [](const AssetEntry& a, const AssetEntry& b) { return a.id < b.id; });
    return m;
}

}  // namespace platform
