#include "platform/files/SafePath.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

bool within(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // trailing separator of the root
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

}  // namespace

std::optional<fs::path> confinedPath(const fs::path& root, std::string_view relative, std::string* error) {
    std::string shown(relative);
    if (relative.empty()) return fail(error, "empty file name"), std::nullopt;
    if (relative.find('\0') != std::string_view::npos) return fail(error, "file name with a NUL byte"), std::nullopt;
    fs::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return fail(error, "absolute path not allowed: " + shown), std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return fail(error, "path leaves its folder: " + shown), std::nullopt;
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return fail(error, "folder not usable: " + root.string()), std::nullopt;
    fs::path full = (base / rel).lexically_normal();
    // Symbolic links inside the folder may point anywhere; resolve what exists.
    fs::path resolved = fs::weakly_canonical(full, ec);
    if (ec || !within(resolved, base)) return fail(error, "path leaves its folder through a link: " + shown), std::nullopt;
    return full;
}

}  // namespace platform
