#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "runtime/Class.h"

namespace game::resources {

/// The parse's options of every definition text: pugixml's default ones,
/// which keep no comment, declaration, document type or processing
/// instruction, so that an element's children are elements, text and CDATA
/// sections alone, and a child with a name is an element.
inline constexpr unsigned int PARSE_OPTIONS = pugi::parse_default;
static_assert((PARSE_OPTIONS & (pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration |
                                pugi::parse_doctype)) == 0);

/// The text a document was parsed from in place, [parsed, parsed + size), as
/// the parse left it: each name and value of a start tag ends in a zero,
/// written over the byte that followed it (a blank, '=', '/' or '>' after a
/// name, the closing quote of a value), and the rest stands as it was. A
/// reader of many small elements reads their start tags there rather than
/// through a call into the parser's library for each attribute, name and
/// value.
struct SourceText {
    const char* parsed = nullptr;
    std::size_t size = 0;

    /// The text from `at` to the end, or empty when `at` lies outside it
    /// (the parser made a copy of its own, converting the encoding, or
    /// there is no such text).
    std::string_view from(const char* at) const {
        if (!parsed || at < parsed || at >= parsed + size) return {};
        return {at, size - std::size_t(at - parsed)};
    }
};

/// The read-only view of one element of a parsed definition file that the
/// asset readers work on. It keeps its document alive.
class XmlElement : public runtime::Object {
    RUNTIME_CLASS(XmlElement, runtime::Object)

    XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node, SourceText source = {});

    /// The first element of a definition text, or null when it holds none or
    /// is not well formed (then `error`, when given, says why). An attribute
    /// may follow the previous attribute's closing quote with no blank
    /// between them, as the files' attributes do once their line breaks and
    /// tabs are taken out.
    static std::shared_ptr<XmlElement> parse(std::string text, std::string* error = nullptr);
    /// The same of a definition file's text as it is stored, read as the
    /// readers read it: its line feeds, carriage returns and tabs taken out
    /// first.
    static std::shared_ptr<XmlElement> parseStored(const std::string& stored, std::string* error = nullptr);

    std::string name() const;
    bool has(const std::string& attribute) const;
    /// The attribute's value; none when absent.
    std::optional<std::string> att(const std::string& attribute) const;
    /// Child elements in document order (text and comments are not elements).
    std::vector<std::shared_ptr<XmlElement>> elements() const;
    std::vector<std::shared_ptr<XmlElement>> elementsNamed(const std::string& name) const;
    /// The value of the element's single text child; none for an element
    /// without text or with elements beside its text.
    std::optional<std::string> innerData() const;
    /// The same of a node of a parsed document.
    static std::optional<std::string> innerDataOf(pugi::xml_node node);
    /// The parsed node itself, valid while this element (or another of its
    /// document) lives: for readers that walk large files without an element
    /// object per child.
    pugi::xml_node node() const { return node_; }
    /// The text the document was parsed from, as the parse left it (valid
    /// as long as `node()`); empty for a document without one.
    const SourceText& source() const { return source_; }

private:
    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node node_;
    SourceText source_;
};

}  // namespace game::resources
