#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace gamec {

/// A mistake in a source of the game: the file, the line and what is wrong.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + what), file_(file), line_(line) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

/// One JSON source file, parsed, with the line on which each value begins,
/// so that a mistake found while compiling names the line it stands on.
class SourceFile {
public:
    /// Reads and parses `path`; `shown` is the name used in messages.
    static SourceFile load(const std::filesystem::path& path, const std::string& shown);
    /// Parses `text` (for tests).
    static SourceFile parse(const std::string& text, const std::string& shown);

    const nlohmann::ordered_json& root() const { return doc_; }
    const std::string& name() const { return name_; }
    /// The line of the value at the JSON pointer `pointer` ("/actors/3/x"),
    /// or of its nearest enclosing value.
    int lineOf(const std::string& pointer) const;
    [[noreturn]] void fail(const std::string& pointer, const std::string& what) const {
        throw SourceError(name_, lineOf(pointer), what);
    }

private:
    std::string name_;
    nlohmann::ordered_json doc_;
    std::map<std::string, int> lines_;
};

/// `pointer` + "/" + the escaped key.
std::string childPointer(const std::string& pointer, const std::string& key);
std::string childPointer(const std::string& pointer, std::size_t index);

/// A text file read whole; a missing file is a SourceError at line 0.
std::string readText(const std::filesystem::path& path, const std::string& shown);

}  // namespace gamec
