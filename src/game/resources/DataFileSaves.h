#pragma once

// The names under which the editors write into the game's data folder: a
// map under its own name or an exported one, a sound library exported. Both
// editors refuse the same names, by this one check, so that neither writes
// over the index, the game's definitions or another thing's file.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace game::resources {

class XmlElement;

/// Whether an existing file of the data folder is the written thing's own
/// (the map's file, the sound library's), from its text's first element:
/// null for a file that holds none or is not well formed.
using OwnFileTest = std::function<bool(const XmlElement* root)>;

/// The longest file name the data folder's file system keeps, in bytes.
constexpr std::size_t MAX_FILE_NAME_BYTES = 255;

/// Why a text names no file of the data folder an editor may write: empty,
/// longer than the file system keeps, a NUL, a folder separator, "." or "..", hidden (a leading ".": the atomic
/// writer's temporary files, which a later save sweeps away); none when it
/// names one. The reason reads after "not saved: ".
std::optional<std::string> refusedSaveName(const std::string& fileName);

/// Whether writing the file would replace the master index, or an existing
/// regular file of the data folder that `isOwn` does not take for the
/// written thing's own (the game's data, a library, another map's file).
/// What is no regular file the atomic writer refuses with its own word.
bool replacesGameFile(const std::string& fileName, const OwnFileTest& isOwn);

/// Both tests: why a save under the name is refused, in words that read
/// after "not saved: "; none when it may be written.
std::optional<std::string> refusedSave(const std::string& fileName, const OwnFileTest& isOwn);

}  // namespace game::resources
