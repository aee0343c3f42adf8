#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace game::resources {

/// Whether the byte may start a name as the parser takes names: a letter,
/// '_', ':' or a byte of a longer character.
inline bool startsAName(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

/// The many small elements of a map saved by the editor (its cells, and the
/// nodes and links of its in-sector graphs), cut out of the text before the
/// parse and read where they stand: a run of them, one sibling after
/// another, is one mark element ("_", empty) in the text the parser gets,
/// and the elements of the run stay in the text they were cut from, laid
/// out as the parse leaves a start tag (each name and value ended by a
/// zero written over the byte after it: the blank, '=' or '/' or '>' after
/// a name, the closing quote of a value). A parse of the map's own text
/// builds the thousands of nodes and attributes of the document that no
/// reader keeps; a run's elements cost an entry here.
///
/// Only elements of exactly one form are cut: `<pt .../>` children of an
/// asset whose type is "map", `<node .../>` and `<cons .../>` children of an
/// "insectorgraph" of such an asset, each with its attributes one blank
/// apart in double quotes, the values without a character reference or a
/// '<', and empty (`/>` or the end tag right after the start tag). Any
/// other form is left to the parse, and a text whose markup is not plain
/// (a comment, a CDATA section, a declaration or processing instruction, a
/// tag the walk does not follow) is given to it whole: what is cut is
/// always a whole element of the document the parse would build, with the
/// same name, attributes and values.
struct ElementRuns {
    struct Run {
        const char* mark;     // the mark's name, as the parse leaves it
        std::uint32_t first;  // its first element in `names`
        std::uint32_t count;
    };
    /// The runs, in the order of their marks in the parsed text.
    std::vector<Run> runs;
    /// Each element's name in the text it was cut from, run after run.
    std::vector<const char*> names;
    /// The text the elements lie in, [text, text + size).
    const char* text = nullptr;
    std::size_t size = 0;

    /// The run's text from `at` to its end, or empty when `at` lies outside.
    std::string_view from(const char* at) const {
        if (!text || at < text || at >= text + size) return {};
        return {at, size - std::size_t(at - text)};
    }
    /// The run whose mark's name is that one, or null.
    const Run* at(const char* mark) const;
    /// The run of that name of an element of the parsed text when it is a
    /// mark's, else null (told by its name first: a file may hold an
    /// element "_" of its own).
    const Run* marked(const char* name) const { return name[0] == '_' && name[1] == '\0' ? at(name) : nullptr; }

    /// Cuts the runs out of the text at [data, data + size) (no line end,
    /// tab or zero in it): what the parse is to read is written to `out`,
    /// which has room for `size` bytes, and its length returned; the text
    /// keeps the runs' elements, their zeros written. Nothing is cut, and
    /// the text is left as it was, when it holds no run or its markup is
    /// not plain: then 0 is returned.
    std::size_t cut(char* data, std::size_t size, char* out);
};

/// Each attribute of an element of a run, in the order written: `each(name,
/// value)` until it returns false. `name` is the element's name where it
/// stands in the run's text.
template <class Each>
void eachRunAttribute(const char* name, Each&& each) {
    const char* p = name;
    while (*p != '\0') ++p;
    // At the zero or blank before the next attribute's name, or the end of
    // the start tag ('>' or '/', or a zero written over one).
    while ((*p == '\0' || *p == ' ') && p[1] != '\0' && p[1] != '<' && p[1] != '>' && p[1] != '/') {
        const char* const attribute = p + 1;
        const char* v = attribute;
        while (*v != '\0') ++v;
        v += 2;  // the zero over '=', the opening quote
        const char* q = v;
        while (*q != '\0') ++q;
        if (!each(std::string_view(attribute), v)) return;
        p = q + 1;
    }
}

/// The value of the first attribute of that name of an element of a run,
/// or null.
inline const char* runAttribute(const char* name, std::string_view attribute) {
    const char* found = nullptr;
    eachRunAttribute(name, [&](std::string_view n, const char* value) {
        if (n != attribute) return true;
        found = value;
        return false;
    });
    return found;
}

}  // namespace game::resources
