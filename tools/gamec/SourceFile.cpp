/*
 * Parses JSON source text and remembers the line on which each value starts, so that later
 * mistakes can name their place. The text is read twice: nlohmann builds the document, then
 * LineScanner walks the same characters and fills a map from JSON pointer to line. Both sides must
 * build pointers alike, which is why childPointer does it for the scanner and is declared in the
 * header for callers too. The scanner checks no syntax itself, so it must run after the parser has
 * accepted the text.
 */
#include "SourceFile.h"

#include <fstream>
#include <sstream>

namespace gamec {

namespace {

/// Walks a JSON text that nlohmann has already accepted and notes the line
/// on which each value starts, keyed by its JSON pointer.
class LineScanner {
public:
    LineScanner(const std::string& text, std::map<std::string, int>& lines) : s_(text), lines_(lines) {}
    void run() { value(""); }

private:
    void skipSpace() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n')) {
            if (s_[i_] == '\n') ++line_;
            ++i_;
        }
    }
    // Leaves line_ alone: JSON allows no raw newline inside a string, so skipSpace is the one
    // place that has to count lines.
    std::string string() {
        std::string out;
        ++i_;  // opening quote
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) {
                ++i_;
                // Keys with escapes are rare in the sources; the escaped
                // character stands for itself, which is exact for \" and \\.
            }
            out += s_[i_++];
        }
        ++i_;  // closing quote
        return out;
    }
    void value(const std::string& pointer) {
        skipSpace();
        if (i_ >= s_.size()) return;
        // Noted after the leading space is skipped, so the line is that of the value's first
        // character, not of its key. The root is stored under the empty pointer.
        lines_.emplace(pointer, line_);
        const char c = s_[i_];
        if (c == '{') {
            ++i_;
            for (;;) {
                skipSpace();
                if (i_ >= s_.size() || s_[i_] == '}') break;
                if (s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                std::string key = string();
                skipSpace();
                ++i_;  // colon
                value(childPointer(pointer, key));
            }
            ++i_;
        } else if (c == '[') {
            ++i_;
            std::size_t index = 0;
            for (;;) {
                skipSpace();
                if (i_ >= s_.size() || s_[i_] == ']') break;
                if (s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                value(childPointer(pointer, index++));
            }
            ++i_;
        } else if (c == '"') {
            string();
        } else {
            while (i_ < s_.size() && s_[i_] != ',' && s_[i_] != '}' && s_[i_] != ']' && s_[i_] != ' ' &&
                   s_[i_] != '\n' && s_[i_] != '\r' && s_[i_] != '\t')
                ++i_;
        }
    }

    const std::string& s_;
    std::map<std::string, int>& lines_;
    std::size_t i_ = 0;
    int line_ = 1;
};

int lineAtByte(const std::string& text, std::size_t byte) {
    int line = 1;
    for (std::size_t i = 0; i < text.size() && i < byte; ++i)
        if (text[i] == '\n') ++line;
    return line;
}

}  // namespace

// Escapes as JSON pointers require, one character at a time so that no escape is escaped again:
// the key "a/b~c" below "/x" gives "/x/a~1b~0c".
std::string childPointer(const std::string& pointer, const std::string& key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return pointer + "/" + escaped;
}

std::string childPointer(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

std::string readText(const std::filesystem::path& path, const std::string& shown) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(shown, 0, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

SourceFile SourceFile::load(const std::filesystem::path& path, const std::string& shown) {
    return parse(readText(path, shown), shown);
}

SourceFile SourceFile::parse(const std::string& text, const std::string& shown) {
    SourceFile f;
    f.name_ = shown;
    try {
        f.doc_ = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
        auto colon = what.find(": ");
        throw SourceError(shown, lineAtByte(text, e.byte == 0 ? 0 : e.byte - 1),
                          "not valid JSON: " + (colon == std::string::npos ? what : what.substr(colon + 2)));
    }
    LineScanner(text, f.lines_).run();
    return f;
}

// Cuts the last segment off until a noted pointer is found: a missing "/actors/3/x" tries
// "/actors/3", then "/actors", then the empty root pointer. This lets a caller report a key that
// is absent.
int SourceFile::lineOf(const std::string& pointer) const {
    std::string p = pointer;
    for (;;) {
        auto it = lines_.find(p);
        if (it != lines_.end()) return it->second;
        auto slash = p.rfind('/');
        if (slash == std::string::npos) return 1;
        p = p.substr(0, slash);
    }
}

}  // namespace gamec
