#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "game/resources/ElementRuns.h"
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
    /// The runs cut out of the text before its parse, or null when none
    /// were: each stands in the document as its mark.
    const ElementRuns* runs = nullptr;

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
    /// An element of a run cut out before the parse (ElementRuns.h), by its
    /// name where it stands in the run's text, `runText`.
    XmlElement(std::shared_ptr<const pugi::xml_document> document, const char* runName, SourceText runText);

    /// The first element of a definition text, or null when it holds none or
    /// is not well formed (then `error`, when given, says why). An attribute
    /// may follow the previous attribute's closing quote with no blank
    /// between them, as the files' attributes do once their line breaks and
    /// tabs are taken out.
    static std::shared_ptr<XmlElement> parse(std::string text, std::string* error = nullptr);
    /// The same of a definition file's text as it is stored, read as the
    /// readers read it: its line feeds, carriage returns and tabs taken out
    /// first.
    /// With `cutRuns`, a saved map's runs of small elements are cut out
    /// before the parse (ElementRuns.h): the elements read the same.
    static std::shared_ptr<XmlElement> parseStored(const std::string& stored, std::string* error = nullptr,
                                                   bool cutRuns = false);

    std::string name() const;
    bool has(const std::string& attribute) const;
    /// The attribute's value; none when absent.
    std::optional<std::string> att(const std::string& attribute) const;
    /// Every attribute, name and value, in the order written.
    std::vector<std::pair<std::string, std::string>> attributes() const;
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
    /// object per child; a null node for an element of a run, which has no
    /// node of the document (`runName`).
    pugi::xml_node node() const { return node_; }
    /// The name of an element of a run where it stands, or null for an
    /// element of the document.
    const char* runName() const { return runName_; }
    /// The text the document was parsed from, as the parse left it (valid
    /// as long as `node()`); empty for a document without one.
    const SourceText& source() const { return source_; }

private:
    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node node_;
    const char* runName_ = nullptr;
    SourceText source_;

    // The children, those named `wanted` only when it is given.
    std::vector<std::shared_ptr<XmlElement>> children(const std::string* wanted) const;
};

}  // namespace game::resources
