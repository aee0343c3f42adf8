// The master index, library files and the dispatch of their assets to the
// reader of each kind; the element view the readers work on.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/facade/BrenicIsometric.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/TextResource.h"
#include "game/resources/XmlElement.h"
#include "platform/files/DataFiles.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace game::resources {

XmlElement::XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node, SourceText source)
    : document_(std::move(document)), node_(node), source_(source) {}

XmlElement::XmlElement(std::shared_ptr<const pugi::xml_document> document, const char* runName, SourceText runText)
    : document_(std::move(document)), runName_(runName), source_(runText) {}

std::string XmlElement::name() const { return runName_ ? runName_ : node_.name(); }

bool XmlElement::has(const std::string& attribute) const {
    return runName_ ? runAttribute(runName_, attribute) != nullptr : bool(node_.attribute(attribute.c_str()));
}

std::optional<std::string> XmlElement::att(const std::string& attribute) const {
    if (runName_) {
        const char* v = runAttribute(runName_, attribute);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    pugi::xml_attribute a = node_.attribute(attribute.c_str());
    if (!a) return std::nullopt;
    return std::string(a.value());
}

std::vector<std::pair<std::string, std::string>> XmlElement::attributes() const {
    std::vector<std::pair<std::string, std::string>> out;
    if (runName_) {
        eachRunAttribute(runName_, [&](std::string_view name, const char* value) {
            out.emplace_back(std::string(name), value);
            return true;
        });
    } else {
        for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
            out.emplace_back(a.name(), a.value());
    }
    return out;
}

std::vector<std::shared_ptr<XmlElement>> XmlElement::children(const std::string* wanted) const {
    std::vector<std::shared_ptr<XmlElement>> out;
    // An element of a run has no children; a run's mark stands for the
    // run's elements.
    const ElementRuns* runs = source_.runs;
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (const ElementRuns::Run* run = runs ? runs->marked(c.name()) : nullptr) {
            const SourceText runText{runs->text, runs->size};
            for (std::uint32_t i = 0; i < run->count; ++i) {
                const char* name = runs->names[run->first + i];
                if (!wanted || *wanted == name) out.push_back(std::make_shared<XmlElement>(document_, name, runText));
            }
        } else if (!wanted || *wanted == c.name()) {
            out.push_back(std::make_shared<XmlElement>(document_, c, source_));
        }
    }
    return out;
}

std::vector<std::shared_ptr<XmlElement>> XmlElement::elements() const { return children(nullptr); }

std::vector<std::shared_ptr<XmlElement>> XmlElement::elementsNamed(const std::string& wanted) const {
    return children(&wanted);
}

std::optional<std::string> XmlElement::innerData() const {
    return runName_ ? std::nullopt : innerDataOf(node_);
}

std::optional<std::string> XmlElement::innerDataOf(pugi::xml_node node) {
    pugi::xml_node only = node.first_child();
    if (!only || only.next_sibling()) return std::nullopt;
    if (only.type() != pugi::node_pcdata && only.type() != pugi::node_cdata) return std::nullopt;
    return std::string(only.value());
}

namespace {

// The first `c` in [from, end), or end.
const char* nextOf(char c, const char* from, const char* end) {
    const void* at = std::memchr(from, c, std::size_t(end - from));
    return at ? static_cast<const char*>(at) : end;
}

bool isLineEndOrTab(char c) { return c == '\n' || c == '\r' || c == '\t'; }

// Bytes made to be overwritten: a text's copy that is parsed in place.
struct Bytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0, room = 0;
    /// Room for `n` bytes in all (what was there moved when it grows).
    void reserve(std::size_t n) {
        if (n <= room) return;
        n = std::max(n, room * 2);
        auto larger = std::make_unique_for_overwrite<char[]>(n);
        if (size > 0) std::memcpy(larger.get(), data.get(), size);
        data = std::move(larger);
        room = n;
    }
    std::string text() const { return std::string(data.get(), size); }
};

// The room the copy below takes beyond the bytes it puts.
constexpr std::size_t SPARE_ROOM = 16;

// The text without its line feeds, carriage returns and tabs, put after the
// bytes `out` holds.
#if defined(__SSE2__)
// Sixteen bytes at a time: each block is stored whole, and where it holds
// one of them the output moves on only to its first, the run of them (a
// line end and the next line's indent) is passed over and the next block
// starts after it. A block stored ahead of the output is overwritten by
// the next: the output never runs ahead of the input, and its room holds a
// block beyond the text's length.
void appendWithoutLineEndsAndTabs(Bytes& out, std::string_view text) {
    constexpr std::size_t BLOCK = SPARE_ROOM;
    out.reserve(out.size + text.size() + BLOCK);
    const char* p = text.data();
    const char* const end = p + text.size();
    char* o = out.data.get() + out.size;
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), tab = _mm_set1_epi8('\t');
    while (std::size_t(end - p) >= BLOCK) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)),
                                         _mm_cmpeq_epi8(v, tab));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
        const unsigned mask = unsigned(_mm_movemask_epi8(hit));
        if (mask == 0) {
            p += BLOCK;
            o += BLOCK;
            continue;
        }
        const unsigned kept = unsigned(__builtin_ctz(mask));
        // The run's length within the block; one that reaches its end goes
        // on byte by byte.
        const unsigned run = unsigned(__builtin_ctz(~(mask >> kept)));
        p += kept + run;
        o += kept;
        if (kept + run == BLOCK)
            while (p < end && isLineEndOrTab(*p)) ++p;
    }
    for (; p < end; ++p)
        if (!isLineEndOrTab(*p)) *o++ = *p;
    out.size = std::size_t(o - out.data.get());
}
#else
// Span by span between them. A run of them (a line end and the next line's
// indent) is passed over at once, and only the next place of each kind
// that the run passed is looked for again.
void appendWithoutLineEndsAndTabs(Bytes& out, std::string_view text) {
    out.reserve(out.size + text.size() + SPARE_ROOM);
    auto append = [&out](const char* from, const char* to) {
        std::memcpy(out.data.get() + out.size, from, std::size_t(to - from));
        out.size += std::size_t(to - from);
    };
    const char* p = text.data();
    const char* const end = p + text.size();
    const char* lf = nextOf('\n', p, end);
    const char* cr = nextOf('\r', p, end);
    const char* tab = nextOf('\t', p, end);
    while (p < end) {
        const char* stop = std::min({lf, cr, tab});
        append(p, stop);
        if (stop == end) break;
        p = stop + 1;
        while (p < end && isLineEndOrTab(*p)) ++p;
        if (lf < p) lf = nextOf('\n', p, end);
        if (cr < p) cr = nextOf('\r', p, end);
        if (tab < p) tab = nextOf('\t', p, end);
    }
}
#endif

Bytes withoutLineEndsAndTabs(std::string_view text) {
    Bytes out;
    appendWithoutLineEndsAndTabs(out, text);
    return out;
}

// The bytes that stop the walk through a tag: a quote or its end.
constexpr auto tagStop = [] {
    std::array<bool, 256> stop{};
    stop[std::size_t('"')] = stop[std::size_t('\'')] = stop[std::size_t('>')] = true;
    return stop;
}();

// With the line ends and tabs removed, a start tag written one attribute per
// line runs its attributes together (name="a"type="b"). The definition files'
// reader takes such a tag as the attributes it spells: a blank is put after
// every attribute value that a name follows directly. Text, comments, CDATA
// sections, declarations and processing instructions are left as they are.
// The positions that take a blank, in order.
std::vector<std::size_t> blanksBetweenAttributes(const std::string& text) {
    std::vector<std::size_t> blanks;
    const std::size_t n = text.size();
    const char* const t = text.data();
    auto startsWith = [&](std::size_t at, const char* s) { return text.compare(at, std::strlen(s), s) == 0; };
    // The position after the end of `close` found from `from`, or the end.
    auto through = [&](std::size_t from, const char* close) {
        const std::size_t end = text.find(close, from);
        return end == std::string::npos ? n : std::min(n, end + std::strlen(close));
    };
    // The position after the tag whose name starts at `i` (or the end); the
    // quoted values are passed whole.
    auto throughTag = [&](std::size_t i) {
        while (i < n) {
            while (i < n && !tagStop[static_cast<unsigned char>(t[i])]) ++i;
            if (i >= n || t[i] == '>') break;
            const char* close = nextOf(t[i], t + i + 1, t + n);
            i = close == t + n ? n : std::size_t(close - t) + 1;
            if (i < n && startsAName(static_cast<unsigned char>(t[i]))) blanks.push_back(i);
        }
        return i < n ? i + 1 : n;
    };
    std::size_t i = 0;
    while (i < n) {
        if (t[i] != '<') {
            const char* lt = nextOf('<', t + i, t + n);
            i = std::size_t(lt - t);
        } else if (i + 1 < n && t[i + 1] != '!' && t[i + 1] != '?') {
            // A tag (the common case, told by its second character): quoted
            // values are passed whole.
            i = throughTag(i + 1);
        } else if (startsWith(i, "<!--")) {
            i = through(i, "-->");
        } else if (startsWith(i, "<![CDATA[")) {
            i = through(i, "]]>");
        } else if (startsWith(i, "<?")) {
            i = through(i, "?>");
        } else if (startsWith(i, "<!")) {
            // A declaration; its internal subset may hold '>' inside brackets.
            std::size_t depth = 0, j = i;
            for (; j < n; ++j) {
                if (t[j] == '[') ++depth;
                else if (t[j] == ']' && depth > 0) --depth;
                else if (t[j] == '>' && depth == 0) break;
            }
            i = j < n ? j + 1 : n;
        } else {
            i = throughTag(i + 1);
        }
    }
    return blanks;
}

std::string separateAttributes(std::string text) {
    const std::vector<std::size_t> blanks = blanksBetweenAttributes(text);
    if (blanks.empty()) return text;
    std::string out;
    out.reserve(text.size() + blanks.size());
    std::size_t from = 0;
    for (std::size_t at : blanks) {
        out.append(text, from, at - from);
        out.push_back(' ');
        from = at;
    }
    out.append(text, from, std::string::npos);
    return out;
}

// The end of a character reference to the character 0 at `p` (its '&'), or
// null when none stands there. The parse reads a reference as "&#" and
// decimal digits or "&#x" and hexadecimal ones (of either case), then ';',
// its number taken modulo 2^32, and writes the character 0 as a zero byte
// (every other number gives bytes of which none is zero); any other form
// it leaves as it stands.
const char* zeroReferenceEnd(const char* p, const char* end) {
    if (end - p < 4 || p[1] != '#') return nullptr;
    const char* q = p + 2;
    const bool hex = *q == 'x';
    if (hex) ++q;
    std::uint32_t value = 0;
    const char* const digits = q;
    for (; q < end; ++q) {
        const auto c = static_cast<unsigned char>(*q);
        if (c >= '0' && c <= '9') {
            value = value * (hex ? 16u : 10u) + (c - '0');
        } else if (hex && (c | 0x20u) >= 'a' && (c | 0x20u) <= 'f') {
            value = value * 16u + ((c | 0x20u) - 'a' + 10u);
        } else {
            break;
        }
    }
    if (q == digits || q == end || *q != ';' || value != 0) return nullptr;
    return q + 1;
}

// The first reference to the character 0 in [from, end), or null.
const char* zeroReferenceIn(const char* from, const char* end) {
    for (const char* p = from; p < end; ++p) {
        p = nextOf('&', p, end);
        if (p == end) break;
        if (zeroReferenceEnd(p, end)) return p;
    }
    return nullptr;
}

// The first zero byte or '&' in [p, end), or end; sixteen bytes at a time
// where sixteen are left.
const char* nextZeroOrAmpersand(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i amp = _mm_set1_epi8('&'), nul = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned mask =
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, nul))));
        if (mask != 0) return p + __builtin_ctz(mask);
        p += 16;
    }
#endif
    while (p < end && *p != '&' && *p != '\0') ++p;
    return p;
}

// The first character 0 of a text that the parse would put in its document,
// or null when there is none: a zero byte anywhere, or a reference to the
// character in a value or a text. No XML text holds the character, and the
// document cannot hold it either: a name or value there ends at its first
// zero, the rest of the value lost to every reader of the document, and
// the bytes after it read as more of the tag by a reader of the parsed
// text. A reference in a comment, a CDATA section or a processing
// instruction is not read as one and stays; in a declaration's internal
// subset it is taken as read, since its form is not followed here.
const char* firstCharacterZero(const char* text, std::size_t size) {
    const char* const end = text + size;
    // Most texts hold no zero byte and no reference to the character 0
    // anywhere, told in one pass: the walk through their markup is not made.
    const char* p = text;
    for (;; ++p) {
        p = nextZeroOrAmpersand(p, end);
        if (p == end) return nullptr;
        if (*p == '\0') return p;
        if (zeroReferenceEnd(p, end)) break;
    }
    if (const void* zero = std::memchr(p, '\0', std::size_t(end - p))) return static_cast<const char*>(zero);
    auto startsWith = [end](const char* at, std::string_view s) {
        return std::size_t(end - at) >= s.size() && std::memcmp(at, s.data(), s.size()) == 0;
    };
    // The position after the first `close` from `from`, or the end.
    auto through = [end](const char* from, std::string_view close) {
        const std::string_view rest(from, std::size_t(end - from));
        const std::size_t at = rest.find(close);
        return at == std::string_view::npos ? end : from + at + close.size();
    };
    p = text;
    while (p < end) {
        const char* const lt = nextOf('<', p, end);
        // Text up to the next markup: its references are read.
        if (const char* z = zeroReferenceIn(p, lt)) return z;
        if (lt == end) break;
        if (startsWith(lt, "<!--")) {
            p = through(lt + 4, "-->");
        } else if (startsWith(lt, "<![CDATA[")) {
            p = through(lt + 9, "]]>");
        } else if (startsWith(lt, "<?")) {
            p = through(lt + 2, "?>");
        } else if (startsWith(lt, "<!")) {
            return zeroReferenceIn(lt, end);
        } else {
            // A tag, to its end past its quoted values, whose references
            // are read.
            const char* q = lt + 1;
            while (q < end && *q != '>') {
                if (*q == '"' || *q == '\'') {
                    const char* const close = nextOf(*q, q + 1, end);
                    q = close == end ? end : close + 1;
                } else {
                    ++q;
                }
            }
            if (const char* z = zeroReferenceIn(lt, q)) return z;
            p = q == end ? end : q + 1;
        }
    }
    return nullptr;
}

// What the refusal of a text for its character 0 says.
std::string characterZeroError(const char* at, const char* text, const char* textEnd) {
    const std::string offset = " at offset " + std::to_string(at - text);
    if (*at == '\0') return "Zero byte, which no XML text may hold," + offset;
    const char* const end = zeroReferenceEnd(at, textEnd);
    const std::size_t shown = std::min<std::size_t>(std::size_t(end - at), 24);
    return "Character reference \"" + std::string(at, shown) + (shown < std::size_t(end - at) ? "...\"" : "\"") +
           " to the character 0, which no XML text may hold," + offset;
}

}  // namespace

namespace {

// A parsed document with the text it was parsed from in place: its names and
// values point into that text (one or the other of the two holders), which
// its readers may read as the parse left it (SourceText).
struct ParsedText {
    std::string text;
    Bytes bytes;
    // The text parsed when runs were cut out of `bytes`, which then holds
    // their elements.
    Bytes cut;
    ElementRuns runs;
    pugi::xml_document document;
};

// pugixml's options for a text that holds no line feed, carriage return or
// tab (a stored text once they are taken out): the same document as its
// default ones give, without the two that only change those three bytes
// (a line end made one line feed; each of them in an attribute value made
// a blank). Those written as character references are the parse's own
// output, which neither option touches.
constexpr unsigned int LINE_END_FREE = PARSE_OPTIONS & ~(pugi::parse_eol | pugi::parse_wconv_attribute);

// The first element of the text that `parsedText` holds at [data, data +
// size), parsed in place with those options; null when there is none or the
// text is not well formed (then `error`, when given, says why).
std::shared_ptr<XmlElement> parsedInPlace(std::shared_ptr<ParsedText> parsedText, char* data, std::size_t size,
                                          unsigned int options, std::string* error,
                                          const ElementRuns* runs = nullptr) {
    if (const char* zero = firstCharacterZero(data, size)) {
        if (error) *error = characterZeroError(zero, data, data + size);
        return nullptr;
    }
    pugi::xml_parse_result parsed = parsedText->document.load_buffer_inplace(data, size, options);
    if (!parsed) {
        if (error) *error = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
        return nullptr;
    }
    pugi::xml_node root = parsedText->document.document_element();
    if (!root) return nullptr;
    const SourceText source{data, size, runs};
    std::shared_ptr<const pugi::xml_document> document(parsedText, &parsedText->document);
    return std::make_shared<XmlElement>(std::move(document), root, source);
}

std::shared_ptr<XmlElement> parsedInPlace(std::string text, unsigned int options, std::string* error) {
    auto parsedText = std::make_shared<ParsedText>();
    parsedText->text = std::move(text);
    std::string& buffer = parsedText->text;
    return parsedInPlace(parsedText, buffer.data(), buffer.size(), options, error);
}

// A text without line ends and tabs; with `cutRuns`, its runs cut out first
// (ElementRuns.h).
std::shared_ptr<XmlElement> parsedInPlace(Bytes bytes, std::string* error, bool cutRuns) {
    auto parsedText = std::make_shared<ParsedText>();
    parsedText->bytes = std::move(bytes);
    const Bytes& buffer = parsedText->bytes;
    if (cutRuns) {
        Bytes& cut = parsedText->cut;
        cut.reserve(buffer.size);
        cut.size = parsedText->runs.cut(buffer.data.get(), buffer.size, cut.data.get());
        if (cut.size > 0)
            return parsedInPlace(parsedText, cut.data.get(), cut.size, LINE_END_FREE, error, &parsedText->runs);
        cut = Bytes();
    }
    return parsedInPlace(parsedText, buffer.data.get(), buffer.size, LINE_END_FREE, error);
}

}  // namespace

std::shared_ptr<XmlElement> XmlElement::parse(std::string text, std::string* error) {
    return parsedInPlace(separateAttributes(std::move(text)), PARSE_OPTIONS, error);
}

namespace {

// The first element of a stored text, given without its line ends and tabs
// as well.
std::shared_ptr<XmlElement> parsedStored(Bytes withoutLineEnds, const std::string& stored, std::string* error,
                                         bool cutRuns) {
    // pugixml refuses a tag whose attributes run together, and most files
    // have none: the text is parsed as it stands first, without the walk
    // that looks for them (a sixth of the reading of a large map). Only a
    // text refused is read again with its attributes separated; its error,
    // if it has one still, is that of the second reading.
    if (auto root = parsedInPlace(std::move(withoutLineEnds), nullptr, cutRuns)) return root;
    return parsedInPlace(separateAttributes(withoutLineEndsAndTabs(stored).text()), LINE_END_FREE, error);
}

}  // namespace

std::shared_ptr<XmlElement> XmlElement::parseStored(const std::string& stored, std::string* error, bool cutRuns) {
    return parsedStored(withoutLineEndsAndTabs(stored), stored, error, cutRuns);
}

RUNTIME_CLASS_TABLE(XmlElement, "game.resources.XmlElement")
    RUNTIME_METHOD(name)
    RUNTIME_METHOD(has)
    RUNTIME_METHOD(att)
    RUNTIME_METHOD(elements)
    RUNTIME_METHOD(elementsNamed)
    RUNTIME_METHOD(innerData)
RUNTIME_CLASS_TABLE_END(XmlElement)

namespace {

using detail::report;

using Reader = void (*)(const std::string& file, const std::string& kind, const std::shared_ptr<XmlElement>& x);

struct AssetKind {
    const char* word;
    Reader reader;  // null: definitions of this kind are recognised and passed over
};

const AssetKind assetKinds[] = {
    {"actor", [](const std::string& f, const std::string& k, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readMetaActor(f, k, x);
     }},
    {"flag", [](const std::string& f, const std::string& k, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readMetaActor(f, k, x);
     }},
    {"game", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readGame(f, x);
     }},
    {"icon", [](const std::string& f, const std::string& k, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readMetaActor(f, k, x);
     }},
    {"image", [](const std::string& f, const std::string& k, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readImageNode(f, runtime::Dynamic(k), x);
     }},
    {"map", [](const std::string& f, const std::string& k, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readMap(f, k, x);
     }},
    {"normal", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readFaceData(f, x);
     }},
    {"npc", [](const std::string& f, const std::string& k, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readNPC(f, k, x);
     }},
    {"object", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readObject(f, x);
     }},
    {"palettelib", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readPaletteLib(f, x);
     }},
    {"player", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readPlayerData(f, x);
     }},
    {"projectile", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readProjectileType(f, x);
     }},
    {"sound", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readSound(f, x);
     }},
    {"spriteplane", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readSpritePlane(f, x);
     }},
    {"structure", [](const std::string& f, const std::string& k, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readMetaActor(f, k, x);
     }},
    {"text", [](const std::string& f, const std::string& k, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readAssetText(f, runtime::Dynamic(k), x);
     }},
    {"tileplane", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readTilePlane(f, x);
     }},
    {"tileset", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readTileset(f, x);
     }},
    {"trigger", [](const std::string& f, const std::string& k, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readMetaActor(f, k, x);
     }},
    {"yactor", [](const std::string& f, const std::string&, const std::shared_ptr<XmlElement>& x) {
         ResourceHandler::readYActorType(f, x);
     }},
};


const AssetKind* findKind(const std::string& word) {
    for (const AssetKind& k : assetKinds)
        if (word == k.word) return &k;
    return nullptr;
}

}  // namespace

bool ResourceHandler::isAssetKind(const std::string& kind) { return findKind(kind) != nullptr; }

std::shared_ptr<XmlElement> ResourceHandler::parseData(const std::string& file) {
    // A file loaded now is made the parse's text piece by piece as it is
    // read, each piece while it is in the cache; one registered before is
    // made so from its registered text.
    Bytes pieces;
    bool loadedNow = false;
    const std::shared_ptr<TextResource> data = textData(file, [&](std::string_view piece, std::uint64_t reported) {
        if (!loadedNow) {
            const auto most = std::min<std::uint64_t>(reported, platform::DataFiles::MAX_FILE_BYTES);
            pieces.reserve(std::size_t(most) + SPARE_ROOM);
        }
        loadedNow = true;
        appendWithoutLineEndsAndTabs(pieces, piece);
    });
    if (!data->text || data->text->find_first_not_of("\n\r\t") == std::string::npos) {
        report("RH01", "No content for file \"" + file + "\".");
        return nullptr;
    }
    std::string error;
    // A saved map's runs of small elements are cut out before the parse.
    std::shared_ptr<XmlElement> root = loadedNow ? parsedStored(std::move(pieces), *data->text, &error, true)
                                                 : XmlElement::parseStored(*data->text, &error, true);
    if (!root && !error.empty()) report("RH0E", "File \"" + file + "\" is not well-formed XML: " + error + ".");
    return root;
}

std::vector<std::string> ResourceHandler::readIndex(const std::string& file) {
    std::vector<std::string> result;
    std::shared_ptr<XmlElement> x = parseData(file);
    if (!x) return result;
    if (!x->has("type")) {
        report("RH00", "No type declaration for index \"" + file + "\".");
        return result;
    }
    // A library named twice (in any spelling of its file) is read once:
    // an index of a few kilobytes naming one library a hundred thousand
    // times would otherwise read it that often.
    std::unordered_set<std::string> listed;
    for (const auto& child : x->elements()) {
        if (child->name() != "library") {
            report("RH0A", "In file \"" + file + "\", there is no such element as \"" + child->name() + "\".");
            continue;
        }
        std::optional<std::string> library = child->innerData();
        if (!library) {
            report("RH0F", "In file \"" + file + "\", element \"library\" holds no file name.");
            continue;
        }
        if (!listed.insert(platform::DataFiles::fileKeyOrName(*library)).second) {
            RUNTIME_TRACE("Notice. Library \"" + *library + "\" is listed before in \"" + file + "\"; it is read once.");
            continue;
        }
        result.push_back(std::move(*library));
    }
    return result;
}

void ResourceHandler::readAssets(const std::string& file) {
    std::shared_ptr<XmlElement> x = parseData(file);
    latestAssets = std::make_shared<runtime::List>();
    if (!x) return;
    const std::string root = x->name();
    if (root == "asset") {
        readAsset(file, x);
    } else if (root == "library") {
        for (const auto& a : x->elementsNamed("asset")) readAsset(file, a);
    } else {
        report("RH02", "File \"" + file + "\" contains no asset or library declaration. Name=\"" + root + "\"");
    }
}

void ResourceHandler::readAsset(const std::string& file, const std::shared_ptr<XmlElement>& element) {
    if (!element) return;
    if (element->has("cancel")) {
        if (auto name = element->att("name"))
            RUNTIME_TRACE("Notice. Cancel flag set for \"" + file + "." + *name + "\".");
        else
            RUNTIME_TRACE("Notice. Cancel flag set for unnamed asset in \"" + file + "\".");
        return;
    }
    std::optional<std::string> type = element->att("type");
    if (!type) {
        report("RH03", "In file \"" + file + "\", asset with no type.");
        return;
    }
    const AssetKind* kind = findKind(*type);
    if (!kind) {
        report("RH04", "In file \"" + file + "\", there is no such type as \"" + *type + "\".");
        return;
    }
    if (kind->reader) kind->reader(file, *type, element);
}

void ResourceHandler::readAssetText(const std::string& file, const runtime::Dynamic&,
                                    const std::shared_ptr<XmlElement>& element) {
    if (!element) return;
    if (auto fileName = element->att("filename")) {
        readTextData(*fileName);
    } else {
        report("RH75", "In file \"" + file + "\", no file specified found for \"" + element->name() + "\".");
    }
}

}  // namespace game::resources
