#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Image.h"
#include "platform/files/TextPieces.h"

namespace platform {

/// Text, byte and picture files of the game's data folder ("assets/data/"),
/// which the editors write into. A name is relative to the folder; a leading
/// "assets/data/", "/assets/data/" or "./assets/data/" is taken as the folder
/// itself. Names that would leave the folder are refused, and every file is
/// opened beneath the folder (openBeneath), so that a link swapped in after
/// the check cannot lead a read or a write outside; every write goes through
/// a temporary file in the target's folder and a rename. Main thread only.
class DataFiles {
public:
    /// The largest file read: a larger one (a definition file of a
    /// gigabyte, even one of holes that takes no disk) is refused from its
    /// size, before anything is read.
    static constexpr uint64_t MAX_FILE_BYTES = uint64_t(64) << 20;

    explicit DataFiles(std::filesystem::path root) : root_(std::move(root)) {}

    /// The game's data folder: "assets/data" under the working directory
    /// until the "default" asset library is registered, then under its root.
    static DataFiles& get();

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }

    /// The file of a name, or none (with `error`) when the name is refused.
    std::optional<std::filesystem::path> resolve(std::string_view name, std::string* error = nullptr) const;
    /// The name within the folder written one way (the folder's prefix and
    /// "." steps dropped: "b.png", "./b.png" and "assets/data/b.png" give
    /// "b.png"); none for a name that is refused by its text.
    static std::optional<std::string> fileKey(std::string_view name);
    /// fileKey, or for a name refused by its text that name itself, marked so
    /// that it equals no key: two names of one file give one text.
    static std::string fileKeyOrName(std::string_view name);
    /// Something (a file, a folder, a FIFO ...) stands at the name; false for
    /// a refused name.
    bool exists(std::string_view name) const;

    /// The whole file; none (with `error`) when its name is refused, it is
    /// missing, no regular file or larger than MAX_FILE_BYTES.
    std::optional<std::vector<uint8_t>> loadBytes(std::string_view name, std::string* error = nullptr) const;
    /// The file as UTF-8 text; each piece of it handed to `eachPiece` (when
    /// given) as it is read (readConfinedText).
    std::optional<std::string> loadText(std::string_view name, std::string* error = nullptr,
                                        const TextPieces& eachPiece = nullptr) const;
    std::optional<Image> loadImage(std::string_view name, std::string* error = nullptr) const;

    bool saveBytes(std::string_view name, const std::vector<uint8_t>& bytes, std::string* error = nullptr) const;
    bool saveText(std::string_view name, std::string_view text, std::string* error = nullptr) const;
    /// Writes the picture as PNG.
    bool saveImage(std::string_view name, const Image& image, std::string* error = nullptr) const;

private:
    std::filesystem::path root_;
};

}  // namespace platform
