/*
 * Decides whether an editor may save under a name, and gives the reason when it may not.
 * refusedSave judges the name as plain text first, and only a name that passes is looked up in the
 * data folder. There the caller's isOwn test, given the root element of the existing file, settles
 * whether it may be replaced.
 */
#include "game/resources/DataFileSaves.h"

#include <filesystem>
#include <system_error>

#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "platform/files/DataFiles.h"

namespace game::resources {

std::optional<std::string> refusedSaveName(const std::string& fileName) {
    if (fileName.empty()) return std::string("the file name is empty");
    // The name itself is not repeated: it is too long for the line that
    // would show it.
    if (fileName.size() > MAX_FILE_NAME_BYTES)
        return "the file name is " + std::to_string(fileName.size()) + " bytes long, more than the " +
               std::to_string(MAX_FILE_NAME_BYTES) + " a file name may have";
    if (fileName.find('\0') != std::string::npos) return std::string("the file name holds a NUL character");
    if (fileName.find_first_of("/\\") != std::string::npos)
        return "\"" + fileName + "\" is no plain file name (a file is saved in the data folder itself)";
    if (fileName == "." || fileName == "..") return "\"" + fileName + "\" is no file name";
    // Comes after the test for "." and "..", which would otherwise get this reason.
    if (fileName[0] == '.') return "\"" + fileName + "\" begins with \".\" (a hidden file)";
    return std::nullopt;
}

bool replacesGameFile(const std::string& fileName, const OwnFileTest& isOwn) {
    const auto& files = platform::DataFiles::get();
    // Keys are compared instead of raw names, so that another spelling of the index's file name is
    // caught too.
    const std::string key = platform::DataFiles::fileKeyOrName(fileName);
    if (key == platform::DataFiles::fileKeyOrName(ResourceHandler::MASTER_INDEX)) return true;
    std::error_code ec;
    const auto path = files.resolve(fileName);
    // symlink_status does not follow links, so a link counts as no regular file. The error code
    // keeps a failed lookup from throwing.
    if (!path || !std::filesystem::is_regular_file(std::filesystem::symlink_status(*path, ec))) return false;
    const auto text = files.loadText(fileName);
    // A file that cannot be read counts as foreign and is not replaced.
    if (!text) return true;
    const auto root = XmlElement::parseStored(*text);
    return !isOwn(root.get());
}

std::optional<std::string> refusedSave(const std::string& fileName, const OwnFileTest& isOwn) {
    if (auto why = refusedSaveName(fileName)) return why;
    if (replacesGameFile(fileName, isOwn)) return "\"" + fileName + "\" is another file of the game";
    return std::nullopt;
}

}  // namespace game::resources
