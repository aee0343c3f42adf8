/*
 * Every call that opens or checks a file first strips one folder prefix from the name, then hands
 * the rest with root_ to the confined helpers, which refuse or open it. Loads and saves go to
 * those helpers by name and do not reuse a path from resolve. Pictures are coded to and from bytes
 * here, and bytes are saved as text, so every write ends in saveText.
 */
#include "platform/files/DataFiles.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/SafePath.h"

namespace platform {

namespace {

std::string_view stripFolderPrefix(std::string_view name) {
    // At most one prefix goes: "assets/data/assets/data/b.png" gives "assets/data/b.png". Any
    // other absolute path keeps its slash and is refused later.
    for (std::string_view prefix : {"./assets/data/", "/assets/data/", "assets/data/"})
        if (name.substr(0, prefix.size()) == prefix) return name.substr(prefix.size());
    return name;
}

bool report(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

DataFiles& DataFiles::get() {
    static DataFiles files("assets/data");
    return files;
}

std::optional<std::filesystem::path> DataFiles::resolve(std::string_view name, std::string* error) const {
    return confinedPath(root_, stripFolderPrefix(name), error);
}

std::optional<std::string> DataFiles::fileKey(std::string_view name) {
    return normalRelativeName(stripFolderPrefix(name));
}

std::string DataFiles::fileKeyOrName(std::string_view name) {
    if (auto key = fileKey(name)) return *key;
    // An accepted name holds no NUL, so a leading one keeps "../x" apart from every key.
    std::string marked(1, '\0');
    marked.append(name);
    return marked;
}

bool DataFiles::exists(std::string_view name) const {
    auto path = resolve(name);
    std::error_code ec;
    // The last step is not followed: a link whose target inside the folder is missing still counts
    // as present.
    return path && std::filesystem::exists(std::filesystem::symlink_status(*path, ec));
}

std::optional<std::vector<uint8_t>> DataFiles::loadBytes(std::string_view name, std::string* error) const {
    return readConfinedFile(root_, stripFolderPrefix(name), error, MAX_FILE_BYTES);
}

std::optional<std::string> DataFiles::loadText(std::string_view name, std::string* error,
                                              const TextPieces& eachPiece) const {
    return readConfinedText(root_, stripFolderPrefix(name), error, MAX_FILE_BYTES, eachPiece);
}

std::optional<Image> DataFiles::loadImage(std::string_view name, std::string* error) const {
    auto b = loadBytes(name, error);
    if (!b) return std::nullopt;
    return decodeImage(*b, error);
}

bool DataFiles::saveBytes(std::string_view name, const std::vector<uint8_t>& bytes, std::string* error) const {
    return saveText(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

bool DataFiles::saveText(std::string_view name, std::string_view text, std::string* error) const {
    if (auto why = writeConfinedFileAtomic(root_, stripFolderPrefix(name), text)) return report(error, *why);
    return true;
}

bool DataFiles::saveImage(std::string_view name, const Image& image, std::string* error) const {
    std::string why;
    auto png = encodePng(image, &why);
    // No bytes means the encoding failed; returning here leaves an existing file untouched.
    if (png.empty()) return report(error, why);
    return saveBytes(name, png, error);
}

}  // namespace platform
