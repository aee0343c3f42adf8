// The map reader: one map asset element of a definition file becomes a
// registered map node with its sectors, cells, placements, flags, doorways,
// exits, specials, lights, graphs and stored wall records.
//
// A map file is outside input. Every stop reports its code and leaves the
// map unregistered; the grid is bounded by the map's own set-up (MN37) before
// anything is allocated for it, boxes of cells are walked only where they
// meet the grid, and numbers that are not numbers take the neutral value of
// their use (an empty grid entry, a cell outside the grid).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "game/actors/YObject.h"
#include "game/actors/YLight.h"
#include "game/ai/Doorway.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricLight.h"
#include "game/map/CellMath.h"
#include "game/map/Links.h"
#include "game/map/MapExit.h"
#include "game/map/MapFileFormat.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/MetaActor.h"
#include "game/map/Sector.h"
#include "game/player/Flag.h"
#include "game/player/ImageResource.h"
#include "game/player/Mobile.h"
#include "game/render/DrawStack.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "game/world/Tile.h"
#include "game/world/WallIndexData.h"
#include "platform/files/DataFiles.h"

namespace game::resources {

using map::MapNode;
using map::Sector;
namespace F = map::file;

namespace {

// A grid text entry: the id it names, or -1 for an empty cell (negative,
// empty, not a number, or beyond the 32-bit range).
std::int32_t gridEntry(std::string_view text) {
    // Up to nine digits are the id they spell (as the number reader gives
    // them); any other text as every number is read.
    if (!text.empty() && text.size() <= 9) {
        std::int32_t whole = 0;
        std::size_t i = 0;
        for (unsigned d; i < text.size() && (d = unsigned(text[i]) - unsigned('0')) <= 9; ++i)
            whole = whole * 10 + std::int32_t(d);
        if (i == text.size()) return whole;
    }
    const double v = detail::number(text);
    if (!(v >= 0 && v < 2147483648.0)) return -1;
    return std::int32_t(std::trunc(v));
}

// A cell coordinate computed in 64 bits: beyond the 32-bit range it lies
// outside every grid.
std::int32_t cell(std::int64_t v) { return v < INT32_MIN || v > INT32_MAX ? -1 : std::int32_t(v); }

// The three codes of a behaviour value element by where it stands.
struct ValueCodes {
    const char* behavior;
    const char* attribute;
    const char* image;
};
constexpr ValueCodes PLACE_VALUE{"RH12", "RH13", "RH14"};
constexpr ValueCodes FLAG_VALUE{"RH56", "RH57", "RH58"};
constexpr ValueCodes TEXT_VALUE{"RH39", "RH40", "RH41"};

// Whether the name of the parsed file is that name (without measuring it).
bool isNamed(const char* name, std::string_view wanted) {
    for (const char w : wanted)
        if (*name++ != w) return false;  // the name's end differs from every letter
    return *name == '\0';
}

// Whether the text of the parsed file, from `from` on, is the rest of the
// name from that letter (its end included): a name known when compiled,
// compared in a loop of fixed length, stopping at the first letter that
// differs (so never past the text's end).
template <std::size_t L>
bool restIs(const char* text, const char (&name)[L], std::size_t from) {
    for (std::size_t i = from; i < L; ++i)
        if (text[i] != name[i]) return false;
    return true;
}

// The attributes of a grid node of the in-sector graph: "r", "c".
struct NodeAttributes {
    static constexpr std::size_t count = 2;
    static int entry(const char* n) {
        if (n[0] == '\0' || n[1] != '\0') return -1;
        return n[0] == 'r' ? 0 : n[0] == 'c' ? 1 : -1;
    }
};
// The attributes of a link of the in-sector graph, in the order written:
// "fromrow", "fromcol", "torow", "tocol", "cost", "color", "name".
struct LinkAttributes {
    static constexpr std::size_t count = 7;
    static int entry(const char* n) {
        switch (n[0]) {
        case 'f':
            if (n[1] != 'r' || n[2] != 'o' || n[3] != 'm') return -1;
            return restIs(n, "fromrow", 4) ? 0 : restIs(n, "fromcol", 4) ? 1 : -1;
        case 't':
            if (n[1] != 'o') return -1;
            return restIs(n, "torow", 2) ? 2 : restIs(n, "tocol", 2) ? 3 : -1;
        case 'c':
            if (n[1] != 'o') return -1;
            return restIs(n, "cost", 2) ? 4 : restIs(n, "color", 2) ? 5 : -1;
        case 'n':
            return restIs(n, "name", 1) ? 6 : -1;
        default:
            return -1;
        }
    }
};

// The attributes of a cell: "r", "c", "l", "ts", "tid", "sec".
struct CellAttributes {
    static constexpr std::size_t count = 6;
    static int entry(const char* n) {
        switch (n[0]) {
        case 'r': return n[1] == '\0' ? 0 : -1;
        case 'c': return n[1] == '\0' ? 1 : -1;
        case 'l': return n[1] == '\0' ? 2 : -1;
        case 't': return restIs(n, "ts", 1) ? 3 : restIs(n, "tid", 1) ? 4 : -1;
        case 's': return restIs(n, "sec", 1) ? 5 : -1;
        default: return -1;
        }
    }
};

// The bytes that may stand in an attribute value read from the parsed text:
// all but the zero the parse put in place of its closing quote, a quote, a
// character reference's '&' (the parse decodes such a value where it stands
// and leaves bytes of the old one after its end) and line ends and tabs.
constexpr auto plainValueByte = [] {
    std::array<bool, 256> plain{};
    for (auto& b : plain) b = true;
    for (unsigned char c : {'"', '&', '\0', '\t', '\n', '\r'}) plain[c] = false;
    return plain;
}();

// The number of the digits at `v`, at most four (a row, column or colour is
// written with no more) and at most `room`, and where they stop.
[[gnu::always_inline]] inline const char* fourDigits(const char* v, std::size_t room, std::int32_t& whole) {
    const char* q = v;
    for (std::size_t n = room < 4 ? room : 4; n > 0 && unsigned(*q) - unsigned('0') <= 9; --n, ++q)
        whole = whole * 10 + std::int32_t(unsigned(*q) - unsigned('0'));
    return q;
}

// The start tag of one of the map's many small elements (a cell, a node or
// a link of an in-sector graph) read from the text the parse accepted and
// left behind (SourceText): each attribute asked for in turn, as the map's
// writer lays them out (` name="value"`, the names in its order), which
// the parse leaves as `name\0"value\0`, the blank before the first one
// made a zero too. A zero stands in a start tag only where the parse put
// one at a name's or a value's end: a text with a zero byte of its own, or
// a reference to the character 0 that the parse would write as one, is
// refused before it is parsed (firstCharacterZero). A tag
// laid out otherwise (other blanks, single quotes, a character reference
// in a value, other names or order) is not read here, and its reader falls
// back on the parsed document, which gives the same values.
class WrittenTag {
public:
    explicit WrittenTag(std::string_view rest) : p_(rest.data()), end_(rest.data() + rest.size()) {}

    /// The next attribute is `name`: its value (valid as long as the text).
    template <std::size_t L>
    [[gnu::always_inline]] bool value(const char (&name)[L], std::string_view& out) {
        const char* const v = valueAfter(name);
        if (!v) return false;
        const char* q = v;
        while (q < end_ && plainValueByte[static_cast<unsigned char>(*q)]) ++q;
        if (q == end_ || *q != '\0') return false;
        out = std::string_view(v, std::size_t(q - v));
        p_ = q + 1;
        return true;
    }
    /// The same of a value of one to four digits, the most a row, column
    /// or colour is written with: its number. Any other text is read by the
    /// parsed document's way, as every number is.
    template <std::size_t L>
    [[gnu::always_inline]] bool digits(const char (&name)[L], std::int32_t& out) {
        const char* const v = valueAfter(name);
        if (!v) return false;
        // A fifth digit stands where the value's end must: the value goes
        // to the other reading.
        std::int32_t whole = 0;
        const char* q;
        if (end_ - v > 4) {
            // Four digits and the end are within the text: read in a row.
            unsigned d = unsigned(v[0]) - unsigned('0');
            if (d > 9) return false;
            whole = std::int32_t(d);
            q = v + 1;
            for (int i = 1; i < 4 && (d = unsigned(*q) - unsigned('0')) <= 9; ++i, ++q)
                whole = whole * 10 + std::int32_t(d);
            if (*q != '\0') return false;
        } else {
            q = fourDigits(v, std::size_t(end_ - v), whole);
            if (q == v || q == end_ || *q != '\0') return false;
        }
        out = whole;
        p_ = q + 1;
        return true;
    }
    /// Where the reading stands: the blank (or zero) before the next
    /// attribute.
    const char* at() const { return p_; }
    /// The text from here on begins with `bytes` (not empty): stepped over.
    bool same(std::string_view bytes) {
        if (bytes.empty() || std::size_t(end_ - p_) < bytes.size() || std::memcmp(p_, bytes.data(), bytes.size()) != 0)
            return false;
        p_ += bytes.size();
        return true;
    }
    /// The next attribute is `name` and its value is `text` (plain bytes,
    /// as `value` gives them), the same again.
    template <std::size_t L>
    [[gnu::always_inline]] bool valueIs(const char (&name)[L], std::string_view text) {
        const char* const v = valueAfter(name);
        if (!v || std::size_t(end_ - v) <= text.size() || v[text.size()] != '\0' ||
            std::memcmp(v, text.data(), text.size()) != 0)
            return false;
        p_ = v + text.size() + 1;
        return true;
    }

private:
    // The start of the value of the attribute `name` when it is the next,
    // or null.
    template <std::size_t L>
    [[gnu::always_inline]] const char* valueAfter(const char (&name)[L]) const {
        constexpr std::size_t n = L - 1;
        // The blank before it (a zero for the first) is the one byte that
        // is a zero or a blank once its 0x20 bit is set.
        if (std::size_t(end_ - p_) < n + 3 || (static_cast<unsigned char>(p_[0]) | 0x20u) != 0x20u ||
            std::memcmp(p_ + 1, name, n) != 0 || std::memcmp(p_ + n + 1, "\0\"", 2) != 0)
            return nullptr;
        return p_ + n + 3;
    }

    const char* p_;
    const char* end_;
};

// One element of the parsed file as the reader sees it: the node borrowed
// from the document (which the file's XmlElement keeps), no object made per
// child, or an element of a run cut out before the parse (ElementRuns.h),
// read where it stands. Attributes are looked up from the one found last, so
// that reading them in the order written finds each at once.
class Element {
public:
    /// `name`: the node's name when the caller has it (else asked for);
    /// with `run`, the name of an element of one of the source's runs.
    Element(pugi::xml_node node, const SourceText* source, const char* name = nullptr, bool run = false)
        : node_(node), source_(source), name_(name ? name : node.name()), run_(run) {}

    std::string_view name() const { return name_; }
    /// The same as the parsed text holds it.
    const char* tag() const { return name_; }
    /// The start tag after its name (`tag`, as that returns it, `length`
    /// letters long) as the file wrote it, or empty when the text is not at
    /// hand.
    std::string_view tagText(const char* tag, std::size_t length) const {
        const std::string_view t = !source_ ? std::string_view()
                                   : run_   ? source_->runs->from(tag)
                                            : source_->from(tag);
        return t.size() > length ? t.substr(length) : std::string_view();
    }
    /// The attribute's value, or null when absent (the format's attribute
    /// names are all far shorter than the key's room).
    const char* value(std::string_view attribute) const {
        if (run_) return runAttribute(name_, attribute);
        char key[64];
        if (attribute.size() >= sizeof key) return nullptr;
        attribute.copy(key, attribute.size());
        key[attribute.size()] = '\0';
        pugi::xml_attribute a = node_.attribute(key, hint_);
        return a ? a.value() : nullptr;
    }
    /// The values of the named attributes (null for one absent), read in
    /// one walk over the element's attributes: the first of each name. The
    /// names' table (`NodeAttributes`, `LinkAttributes`, `CellAttributes`)
    /// tells an attribute's entry by its first letters, each name compared
    /// once.
    template <class Names>
    void values(const char* (&out)[Names::count]) const {
        for (auto& v : out) v = nullptr;
        std::size_t left = Names::count;
        // The walk ends at the last name found: the attributes after it are
        // not stepped to.
        auto found = [&](const char* name, const char* value) {
            const int i = Names::entry(name);
            if (i >= 0 && !out[i]) {
                out[i] = value;
                if (--left == 0) return false;
            }
            return true;
        };
        if (run_) {
            eachRunAttribute(name_, [&](std::string_view n, const char* v) { return found(n.data(), v); });
            return;
        }
        for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
            if (!found(a.name(), a.value())) break;
    }
    /// The child elements in document order (text and comments skipped), a
    /// run's mark giving way to the run's elements.
    class Children {
    public:
        class iterator {
        public:
            iterator(pugi::xml_node at, const SourceText* source) : at_(at), source_(source) { skip(); }
            Element operator*() const {
                if (run_) return Element(pugi::xml_node(), source_, source_->runs->names[run_->first + i_], true);
                return Element(at_, source_, name_);
            }
            iterator& operator++() {
                if (run_ && ++i_ < run_->count) return *this;
                run_ = nullptr;
                i_ = 0;
                at_ = at_.next_sibling();
                skip();
                return *this;
            }
            bool operator!=(const iterator& o) const {
                if (atEnd_ || o.atEnd_) return atEnd_ != o.atEnd_;
                return at_ != o.at_ || run_ != o.run_ || i_ != o.i_;
            }

        private:
            // On to the next element, or the end: a child with a name is an
            // element (PARSE_OPTIONS), so that an element costs one call,
            // which gives its name; a text or the end (no node) has none.
            void skip() {
                for (;; at_ = at_.next_sibling()) {
                    name_ = at_.name();
                    if (*name_ != '\0') {
                        if (source_ && source_->runs) run_ = source_->runs->marked(name_);
                        return;
                    }
                    if (at_.type() == pugi::node_null) break;
                }
                atEnd_ = true;
            }
            pugi::xml_node at_;
            const SourceText* source_;
            const char* name_ = "";
            bool atEnd_ = false;
            // The run the element at hand stands for, and the place in it.
            const ElementRuns::Run* run_ = nullptr;
            std::uint32_t i_ = 0;
        };
        iterator begin() const { return iterator(parent_.first_child(), source_); }
        iterator end() const { return iterator(pugi::xml_node(), source_); }
        bool empty() const { return !(begin() != end()); }

    private:
        Children(pugi::xml_node parent, const SourceText* source) : parent_(parent), source_(source) {}
        friend class Element;
        pugi::xml_node parent_;
        const SourceText* source_;
    };
    Children elements() const { return Children(node_, source_); }
    std::optional<std::string> innerData() const {
        return run_ ? std::nullopt : XmlElement::innerDataOf(node_);
    }

private:
    pugi::xml_node node_;
    const SourceText* source_;
    const char* name_;  // as the document holds it
    bool run_ = false;
    // The attribute found last (none at first: the look-up then walks from
    // the first).
    mutable pugi::xml_attribute hint_;
};

class MapReader {
public:
    /// A reader that registers its map, or one that leaves it apart.
    explicit MapReader(const std::string& file, bool registers = true) : file_(file), registers_(registers) {}

    void read(const Element& x);
    /// The map read, complete or not; null before a name was read.
    const std::shared_ptr<MapNode>& map() const { return map_; }
    /// Whether the reading came to its end.
    bool finished() const { return finished_; }

private:
    std::string file_;
    bool registers_ = true, finished_ = false;
    std::shared_ptr<MapNode> map_;
    // The cells of the grid that the doorways read so far cover.
    std::int64_t doorwayCells_ = 0;
    // The tileset of the last cell read, by its name.
    std::string lastTilesetName_;
    std::shared_ptr<world::Tileset> lastTileset_;
    // The text after the column of the last two cells read from the text
    // whose tiles make a cell's node, with the level and the tile it gave
    // (the same bytes read the same): the writer puts a column's levels one
    // after the other, so that a cell's level and tile are most often those
    // of the cell two before it. The texts lie in the parsed text, which
    // outlives the reading.
    struct CellRest {
        std::string_view text;
        std::int32_t level = 0;
        std::shared_ptr<world::Tile> tile;
    };
    CellRest cellRests_[2];
    std::size_t nextCellRest_ = 0;

    std::string in() const { return "In file \"" + file_ + "\", "; }
    bool stop(const char* code, const std::string& message) const {
        facade::BrenicIsometric::brenicError(code, in() + message);
        return false;
    }
    void note(const char* code, const std::string& message) const {
        facade::BrenicIsometric::brenicError(code, in() + message);
    }
    // The failure of the element view: an element read for its text that
    // has none, or an attribute asked for directly that is missing.
    bool xmlFailure(const std::string& message) const {
        facade::BrenicIsometric::brenicError("RH0F", in() + message);
        return false;
    }

    // Attributes by their entry of the format (MapFileFormat.h).
    static std::optional<std::string> att(const Element& x, const F::Attribute& a) {
        const char* v = x.value(a.name);
        if (!v) return std::nullopt;
        return std::string(v);
    }
    static bool has(const Element& x, const F::Attribute& a) { return x.value(a.name) != nullptr; }
    // Required attributes: false (after the report of the attribute's code)
    // when missing.
    // The message is made only when it is reported.
    template <class Message>
    bool text(const Element& x, const F::Attribute& a, std::string& out, Message&& message) const {
        const char* v = x.value(a.name);
        if (!v) return stop(a.missing, std::string(message));
        out = v;
        return true;
    }
    template <class Message>
    bool integer(const Element& x, const F::Attribute& a, std::int32_t& out, Message&& message) const {
        const char* v = x.value(a.name);
        if (!v) return stop(a.missing, std::string(message));
        out = detail::integer(v);
        return true;
    }
    template <class Message>
    bool number(const Element& x, const F::Attribute& a, double& out, Message&& message) const {
        const char* v = x.value(a.name);
        if (!v) return stop(a.missing, std::string(message));
        out = detail::number(v);
        return true;
    }
    // The same of a value already looked up (null when absent); read where
    // it is called, a few times for each link and cell, the report apart.
    [[gnu::always_inline]] bool integerOf(const char* v, const F::Attribute& a, std::int32_t& out,
                                          const char* message) const {
        if (!v) [[unlikely]]
            return missing(a, message);
        out = shortInteger(v);
        return true;
    }
    // A number of the file as an integer: the rows, columns and colours are
    // mostly of a few digits, read here; any other text as every number is.
    [[gnu::always_inline]] static std::int32_t shortInteger(const char* v) {
        std::int32_t whole = 0;
        const char* const q = fourDigits(v, 4, whole);
        return q > v && *q == '\0' ? whole : detail::integer(v);
    }
    [[gnu::cold, gnu::noinline]] bool missing(const F::Attribute& a, const char* message) const {
        return stop(a.missing, message);
    }
    static std::int32_t intOr(const Element& x, const F::Attribute& a, std::int32_t fallback) {
        const char* v = x.value(a.name);
        return v ? detail::integer(v) : fallback;
    }
    bool content(const Element& x, std::string& out) const {
        auto d = x.innerData();
        if (!d)
            return xmlFailure(std::string(x.name()) +
                              (x.elements().empty() ? " does not have data" : " does not only have data"));
        out = *d;
        return true;
    }
    // Grid text from the "file" attribute (line feeds made commas, one
    // trailing comma dropped) or from the element's text.
    bool gridText(const Element& x, bool fileAllowed, std::vector<std::string>& entries) const {
        std::string t;
        if (auto f = fileAllowed ? att(x, F::floorplan::file) : std::nullopt) {
            t = ResourceHandler::readTextData(*f);
            for (char& ch : t)
                if (ch == '\n') ch = ',';
            if (!t.empty() && t.back() == ',') t.pop_back();
        } else if (!content(x, t)) {
            return false;
        }
        entries = detail::splitAtCommas(t);
        return true;
    }
    bool valueOf(const Element& m, const ValueCodes& codes, runtime::NullableText& behavior,
                 runtime::NullableText& attribute, std::string& value) const;
    std::string sectorList() const { return map_->listSectors(); }

    bool root(const Element& x);
    bool child(const Element& c);
    bool sector(const Element& x);
    bool sectorMap(const Element& x);
    bool sectorMap3D(const Element& x);
    bool floorPlan(const Element& x);
    bool pt(const Element& x);
    bool place(const Element& x);
    bool flag(const Element& x);
    bool textValue(const Element& x);
    bool doorway(const Element& x);
    bool mapExit(const Element& x);
    bool special(const Element& x);
    bool ylight(const Element& x);
    bool light(const Element& x);
    bool viewbox(const Element& x);
    bool sectorGraph(const Element& x);
    bool inSectorGraph(const Element& x);
    bool wid(const Element& x);
    bool wsd(const Element& x);
    // Whether every sector's draw can hold the buckets of the view box
    // (SE14 when not).
    bool bucketsFit() const;
    // Whether every built cell of a sector lies in the view box as seen
    // from the sector's camera cell, where its draw keeps it (RHG1 when
    // not: each such cell would be reported by the build).
    bool cellsInViewBox() const;
    void finish();
};

void MapReader::read(const Element& x) {
    if (!root(x)) return;
    for (const Element c : x.elements())
        if (!child(c)) return;
    finish();
}

bool MapReader::root(const Element& x) {
    std::string name;
    if (!text(x, F::asset::name, name, "no name specified for map asset.")) return false;
    map_ = MapNode::create(name);
    auto& m = *map_;
    const std::string forMap = " specified for \"" + name + "\".";
    if (!integer(x, F::asset::width, m.width, "no width" + forMap)) return false;
    if (!integer(x, F::asset::height, m.height, "no height" + forMap)) return false;
    if (!integer(x, F::asset::depth, m.depth, "no depth" + forMap)) return false;
    m.initialize();
    // A grid that cannot be made (MN37, already reported) ends the map.
    if (!m.initialized) return false;
    if (!integer(x, F::asset::tilesize, m.tileSize, "no tilesize" + forMap)) return false;
    if (!integer(x, F::asset::tiledepth, m.tileDepth, "no tiledepth" + forMap)) return false;
    if (auto d = att(x, F::asset::description)) m.description = *d;
    if (auto d = att(x, F::asset::shortdesc)) m.short_description = *d;
    if (has(x, F::asset::importFile)) return stop("RH76", "importFile feature deprecated.");
    m.viewboxWidth = map::detail::wrapMul(m.width, m.tileSize);
    m.viewboxHeight = map::detail::wrapMul(m.height, m.tileSize);
    m.viewboxDepth = map::detail::wrapMul(m.depth, m.tileDepth);
    iso::IsometricLight::setLightReach(0);
    return true;
}

bool MapReader::child(const Element& c) {
    const std::string_view n = c.name();
    if (n == F::sector::element) return sector(c);
    if (n == F::sectormap::element) return sectorMap(c);
    if (n == F::sectormap3D::element) return sectorMap3D(c);
    if (n == F::floorplan::element) return floorPlan(c);
    if (n == F::pt::element) return pt(c);
    if (n == F::place::element) return place(c);
    if (n == F::flag::element) return flag(c);
    if (n == F::text::element) return textValue(c);
    if (n == F::doorway::element) return doorway(c);
    if (n == F::mapexit::element) return mapExit(c);
    if (n == F::special::element) return special(c);
    if (n == F::ylight::element) return ylight(c);
    if (n == F::light::element) return light(c);
    if (n == F::viewbox::element) return viewbox(c);
    if (n == F::sectorgraph::element) return sectorGraph(c);
    if (n == F::insectorgraph::element) return inSectorGraph(c);
    if (n == F::wid::element) return wid(c);
    if (n == F::wsd::element) return wsd(c);
    if (n == F::ignored::pn || n == F::ignored::sun) return true;
    return stop("RH20", "no such element as \"" + std::string(n) + "\".");
}

bool MapReader::sector(const Element& x) {
    double id = 0;
    if (!number(x, F::sector::id, id, "id not specified for sector.")) return false;
    const std::string q = "\"" + F::numberText(id) + "\"", s = q + ".";
    if (map_->getSector(id)) return stop("RH49", "sector " + q + " already defined.");
    std::int32_t cx, cy, cz, row, col, level, w, h, d;
    if (!integer(x, F::sector::cameraX, cx, "cameraX not specified for sector " + s)) return false;
    if (!integer(x, F::sector::cameraY, cy, "cameraY not specified for sector " + s)) return false;
    if (!integer(x, F::sector::cameraZ, cz, "cameraZ not specified for sector " + s)) return false;
    if (!integer(x, F::sector::row, row, "row not specified for sector " + s)) return false;
    if (!integer(x, F::sector::col, col, "col not specified for sector " + s)) return false;
    if (!integer(x, F::sector::level, level, "level not specified for sector " + s)) return false;
    if (!integer(x, F::sector::width, w, "width not specified for sector " + s)) return false;
    if (!integer(x, F::sector::height, h, "height not specified for sector " + s)) return false;
    if (!integer(x, F::sector::depth, d, "depth not specified for sector " + s)) return false;
    auto sec = Sector::create(id);
    if (auto a = att(x, F::sector::displayname)) sec->displayName = *a;
    if (auto a = att(x, F::sector::refname)) sec->referenceName = *a;
    auto ba = att(x, F::sector::baseambient);
    sec->baseAmbient = ba ? detail::number(*ba) : F::sector::baseambientDefault;
    auto ma = att(x, F::sector::multambient);
    sec->multAmbient = ma ? detail::number(*ma) : F::sector::multambientDefault;
    sec->setX(cx);
    sec->setY(cy);
    sec->setZ(cz);
    using map::detail::wrapAdd;
    sec->min_row = row;
    sec->max_row = wrapAdd(wrapAdd(row, h), -1);
    sec->min_column = col;
    sec->max_column = wrapAdd(wrapAdd(col, w), -1);
    sec->min_level = level;
    sec->max_level = wrapAdd(wrapAdd(level, d), -1);
    sec->width = w;
    sec->height = h;
    sec->depth = d;
    map_->addSector(sec);
    sec->setScreenOffset();
    return true;
}

bool MapReader::sectorMap(const Element& x) {
    std::vector<std::string> entries;
    if (!gridText(x, true, entries)) return false;
    auto& m = *map_;
    const std::int64_t w = m.width;
    const bool oneLevel = has(x, F::sectormap::level);
    const std::int32_t level = intOr(x, F::sectormap::level, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int32_t id = gridEntry(entries[i]);
        if (id < 0) continue;
        // A map 0 columns wide has no cell for any entry.
        if (w <= 0) continue;
        const std::int32_t r = cell(std::int64_t(i) / w), c = cell(std::int64_t(i) % w);
        if (oneLevel)
            m.setSectorAt(r, c, level, id);
        else
            for (std::int32_t l = 0; l < m.depth; ++l) m.setSectorAt(r, c, l, id);
    }
    m.sectorMapLoaded = true;
    return true;
}

bool MapReader::sectorMap3D(const Element& x) {
    std::string text;
    if (!content(x, text)) return false;
    auto& m = *map_;
    const std::int64_t w = m.width, hw = std::int64_t(m.height) * m.width;
    // The entries between the commas (empty ones kept), read where they
    // stand.
    std::size_t start = 0;
    for (std::size_t i = 0;; ++i) {
        // Most entries are a digit or two: the comma is looked for in place.
        std::size_t end = start;
        while (end < text.size() && text[end] != ',') ++end;
        const std::size_t comma = end < text.size() ? end : std::string::npos;
        const std::int32_t id = gridEntry(std::string_view(text).substr(start, end - start));
        if (id >= 0 && w > 0 && hw > 0) {
            const std::int64_t L = std::int64_t(i) / hw;
            const std::int64_t row = (std::int64_t(i) - L * hw) / w;
            const std::int64_t col = std::int64_t(i) - w * (row + L * m.height);
            m.setSectorAt(cell(row), cell(col), cell(L), id);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    m.sectorMapLoaded = true;
    m.autoSector();
    return true;
}

bool MapReader::floorPlan(const Element& x) {
    std::string tsName;
    if (!text(x, F::floorplan::tileset, tsName, "tileset for floorplan not defined.")) return false;
    auto tileset = ResourceHandler::getTileset(tsName);
    if (!tileset) return stop("RH35", "specified tileset does not exist.");
    std::int32_t level;
    if (!integer(x, F::floorplan::level, level, "level for floorplan not defined.")) return false;
    // Without the attribute the plan names no sectors: its placements get
    // the list of one empty id, as a "place" without one does.
    const std::optional<std::string> sectorsGiven = att(x, F::floorplan::sector);
    const std::string sectors = sectorsGiven.value_or("");
    const bool byMap = sectors == F::floorplan::sectorFromMap;
    if (byMap) {
        if (!map_->sectorMapLoaded) return stop("RH77", "tried to load floorplan with no sector map.");
    } else if (sectorsGiven && !map_->checkSector(sectors)) {
        return stop("RH45", "there is no sector \"" + sectors + "\" defined among [" + sectorList() + "]");
    }
    const std::int64_t w = intOr(x, F::floorplan::width, map_->width);
    std::vector<std::string> entries;
    if (!gridText(x, true, entries)) return false;
    const std::int64_t ro = intOr(x, F::floorplan::rowOffset, 0), co = intOr(x, F::floorplan::colOffset, 0),
                       lo = intOr(x, F::floorplan::levelOffset, 0);
    std::vector<runtime::NullableText> fixedSectors;
    for (const auto& s : detail::splitAtCommas(sectors)) fixedSectors.emplace_back(s);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int32_t id = gridEntry(entries[i]);
        if (id < 0) continue;
        auto tile = tileset->getTileID(id);
        if (!tile)
            return stop("RH42", "could not find tile with ID=" + std::to_string(id) + "from tileset \"" + tsName +
                                    "\".");
        // A grid row of no width places every entry outside the grid.
        const std::int32_t row = w > 0 ? cell(std::int64_t(i) / w + ro) : -1;
        const std::int32_t column = w > 0 ? cell(std::int64_t(i) % w + co) : -1;
        const std::int32_t lvl = cell(std::int64_t(level) + lo);
        if (tile->makesGraphNode()) map_->addYGraphNode(tile, row, column, lvl);
        if (tile->asset) {
            std::vector<runtime::NullableText> list =
                byMap ? std::vector<runtime::NullableText>{std::to_string(map_->sectorAt(row, column, lvl))}
                      : fixedSectors;
            map_->addPlacement(tile->asset, row, column, lvl, list);
        }
    }
    return true;
}

bool MapReader::pt(const Element& x) {
    static_assert(F::pt::r.name == "r" && F::pt::c.name == "c" && F::pt::l.name == "l" && F::pt::ts.name == "ts" &&
                  F::pt::tid.name == "tid" && F::pt::sec.name == "sec");
    // A cell as the map's writer lays it out, whose tile makes a cell's
    // graph node (nearly every cell): its attributes read from the text.
    // Anything else, and every fault, is read and reported below.
    {
        std::int32_t r = 0, c = 0, l = 0, tid = 0;
        std::string_view ts;
        WrittenTag t(x.tagText(x.tag(), F::pt::element.size()));
        if (t.digits("r", r) && t.digits("c", c)) {
            const char* const rest = t.at();
            for (const CellRest& k : cellRests_)
                if (t.same(k.text)) {
                    map_->addYGraphNode(k.tile, r, c, k.level);
                    return true;
                }
            if (t.digits("l", l) && t.value("ts", ts) && t.digits("tid", tid)) {
                if (!lastTileset_ || lastTilesetName_ != ts) {
                    lastTilesetName_ = ts;
                    lastTileset_ = ResourceHandler::getTileset(lastTilesetName_);
                }
                if (lastTileset_) {
                    auto tile = lastTileset_->getTileID(tid);
                    if (tile && tile->makesGraphNode()) {
                        cellRests_[nextCellRest_] = {std::string_view(rest, std::size_t(t.at() - rest)), l, tile};
                        nextCellRest_ = 1 - nextCellRest_;
                        map_->addYGraphNode(tile, r, c, l);
                        return true;
                    }
                }
            }
        }
    }
    // The cell's attributes in one walk, read where they stand.
    const char* v[CellAttributes::count];
    x.values<CellAttributes>(v);
    const char* const tsName = v[3];
    if (!tsName) return stop(F::pt::ts.missing, "tileset (ts) for pt not defined.");
    // A map's cells name one or two tilesets: the one named last is kept.
    if (!lastTileset_ || lastTilesetName_ != tsName) {
        lastTilesetName_ = tsName;
        lastTileset_ = ResourceHandler::getTileset(lastTilesetName_);
    }
    const auto& tileset = lastTileset_;
    if (!tileset) return stop("RHAX", "specified tileset does not exist.");
    std::int32_t tid = 0, r = 0, c = 0, l = 0;
    if (!integerOf(v[4], F::pt::tid, tid, "tile (tid) for pt not defined.")) return false;
    auto tile = tileset->getTileID(tid);
    if (!tile)
        return stop("RHAZ", "specified tile id \"" + std::to_string(tid) + "\" for \"" + std::string(tsName) +
                                "\" does not exist.");
    if (!integerOf(v[0], F::pt::r, r, "r for pt not defined.")) return false;
    if (!integerOf(v[1], F::pt::c, c, "c for pt not defined.")) return false;
    if (!integerOf(v[2], F::pt::l, l, "l for pt not defined.")) return false;
    // Every tile that makes a cell's graph node builds the cell, as in a
    // floor plan: a map of plain tiles saved by the editor reads back whole.
    if (tile->makesGraphNode()) {
        map_->addYGraphNode(tile, r, c, l);
        return true;
    }
    const std::string tileName = tile->name.value_or("null");
    const std::string at = "(" + std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(l) + ")";
    switch (tile->tileType) {
        case 3: {
            map_->setPNTileAtGrid(r, c, l, tile);
            if (!tile->asset)
                return stop("RHBJ", "there is no meta defined for tilen \"" + tileName + "\" at PT " + at);
            const std::optional<std::string> sec = v[5] ? std::optional<std::string>(v[5]) : std::nullopt;
            if (!sec)
                return stop("RHBI", "there is no sector string \"sec\" defined for tilen \"" + tileName +
                                        "\" at PT " + at);
            if (!map_->checkSector(*sec))
                return stop("RHBH", "there is no sector \"" + *sec + "\" defined among [" + sectorList() + "]");
            std::vector<runtime::NullableText> list;
            for (const auto& s : detail::splitAtCommas(*sec)) list.emplace_back(s);
            map_->addPlacement(tile->asset, r, c, l, list);
            return true;
        }
        case 4: {
            map_->setPNTileAtGrid(r, c, l, tile);
            if (!tile->mobileIndexData)
                return stop("RHCL", "tile \"" + tileName + "\" at " + at + " is null MobileIndexData.");
            if (const auto mob = player::Mobile::create(tile->mobileIndexData, false)) {
                mob->init_row = r;
                mob->init_col = c;
                mob->init_lvl = l;
                mob->putInMap(map_, r, c, l);
                if (mob->map.lock() == map_) map_->placedMobiles.push_back(mob);
            }
            return true;
        }
        case 5: {
            map_->setPNTileAtGrid(r, c, l, tile);
            if (!tile->objectIndexData)
                return stop("RHE6", "tile \"" + tileName + "\" at " + at + " is null YObjectData.");
            // Maps are read before a game begins: the object waits for the World.
            actors::YObject::create(tile->objectIndexData, false)->putInMapRCL(map_, r, c, l);
            return true;
        }
        default: return stop("RHBG", "tile \"" + tileName + "\" at " + at + " is not supported by pt constructor.");
    }
}

bool MapReader::valueOf(const Element& m, const ValueCodes& codes, runtime::NullableText& behavior,
                        runtime::NullableText& attribute, std::string& value) const {
    const std::string tag(m.name());
    behavior = att(m, F::value::behavior);
    if (!behavior) {
        note(codes.behavior, "node \"" + tag + "\" has no behavior declaration.");
        behavior = std::string(F::value::none);
    }
    attribute = att(m, F::value::attribute);
    if (!attribute) {
        note(codes.attribute, "node \"" + tag + "\" has no attribute declaration.");
        attribute = std::string(F::value::none);
    }
    if (!content(m, value)) return false;
    if (value.size() >= 4 && value.compare(value.size() - 4, 4, ".png") == 0 &&
        !ResourceHandler::getImageResource(value)) {
        note(codes.image, "reference to an image not loaded: " + value);
        value.clear();
    }
    return true;
}

bool MapReader::place(const Element& x) {
    std::string asset;
    std::int32_t row, col, level;
    if (!text(x, F::place::asset, asset, "no asset specified for place instruction.")) return false;
    if (!integer(x, F::place::row, row, "no row specified for place instruction.")) return false;
    if (!integer(x, F::place::col, col, "no col specified for place instruction.")) return false;
    if (!integer(x, F::place::level, level, "no level specified for place instruction.")) return false;
    auto meta = ResourceHandler::getMetaActor(asset);
    if (!meta) return stop("RH28", "asset \"" + asset + "\" does not exist.");
    std::vector<runtime::NullableText> list{std::string()};
    if (auto s = att(x, F::place::sector)) {
        if (!map_->checkSector(*s))
            return stop("RH51", "there is no sector \"" + *s + "\" defined among [" + sectorList() + "]");
        list.clear();
        for (const auto& p : detail::splitAtCommas(*s)) list.emplace_back(p);
    }
    map_->addPlacement(meta, row, col, level, list);
    for (const Element c : x.elements()) {
        runtime::NullableText b, a;
        std::string v;
        if (!valueOf(c, PLACE_VALUE, b, a, v)) return false;
        map_->lastPlacement->addNode(b, a, std::string(c.name()), v);
    }
    return true;
}

bool MapReader::flag(const Element& x) {
    std::string modifies;
    std::int32_t row, col, level;
    if (!text(x, F::flag::modifies, modifies, "flag has no field \"modifies\".")) return false;
    if (!integer(x, F::flag::row, row, "flag has no row.")) return false;
    if (!integer(x, F::flag::col, col, "flag has no col.")) return false;
    if (!integer(x, F::flag::level, level, "flag has no level.")) return false;
    auto f = player::Flag::create(modifies, double(row) + intOr(x, F::flag::rowOffset, 0),
                                  double(col) + intOr(x, F::flag::colOffset, 0),
                                  double(level) + intOr(x, F::flag::levelOffset, 0));
    if (auto s = att(x, F::flag::saves)) f->saves = *s == F::special::trueText;
    for (const Element c : x.elements()) {
        runtime::NullableText b, a;
        std::string v;
        if (!valueOf(c, FLAG_VALUE, b, a, v)) return false;
        f->addNode(b, a, std::string(c.name()), v);
    }
    map_->addFlag(f);
    return true;
}

bool MapReader::textValue(const Element& x) {
    runtime::NullableText b, a;
    std::string v;
    if (!valueOf(x, TEXT_VALUE, b, a, v)) return false;
    map_->addNode(b, a, std::string(F::text::element), v);
    return true;
}

bool MapReader::doorway(const Element& x) {
    std::int32_t ownerId, toId;
    if (!integer(x, F::doorway::ownerid, ownerId, "no ownerid for doorway.")) return false;
    if (!integer(x, F::doorway::toid, toId, "no toid for doorway.")) return false;
    auto owner = map_->getSector(ownerId);
    if (!owner) return stop("RHBS", "no owner sector for doorway " + std::to_string(ownerId));
    auto target = map_->getSector(toId);
    if (!target) return stop("RHBT", "no to sector for doorway " + std::to_string(toId));
    auto d = ai::Doorway::create(owner, target);
    if (!owner->doorways) owner->doorways.emplace();
    owner->doorways->push_back(d);
    std::int32_t r0, r1, c0, c1, l0, l1;
    if (!integer(x, F::doorway::minrow, r0, "no minrow for doorway.")) return false;
    if (!integer(x, F::doorway::maxrow, r1, "no maxrow for doorway.")) return false;
    if (!integer(x, F::doorway::mincol, c0, "no mincol for doorway.")) return false;
    if (!integer(x, F::doorway::maxcol, c1, "no maxcol for doorway.")) return false;
    if (!integer(x, F::doorway::minlvl, l0, "no minlvl for doorway.")) return false;
    if (!integer(x, F::doorway::maxlvl, l1, "no maxlvl for doorway.")) return false;
    // Only the part of the box inside the grid holds nodes.
    const auto rows = map::detail::gridSpan(r0, r1, map_->height);
    const auto cols = map::detail::gridSpan(c0, c1, map_->width);
    const auto lvls = map::detail::gridSpan(l0, l1, map_->depth);
    // A doorway is a passage at a sector's edge: the doorways of a map
    // together hold no more cells than the grid has (the editor makes them
    // without a shared cell). Boxes that cover the grid again and again are
    // refused before they are walked.
    auto span = [](const map::detail::Span& s) { return s.last < s.first ? 0 : std::int64_t(s.last) - s.first + 1; };
    const std::int64_t cells = span(rows) * span(cols) * span(lvls);  // each at most MAX_CELLS
    doorwayCells_ += cells;
    if (doorwayCells_ > map_->cellCount())
        return stop("RHG0", "doorway from sector " + std::to_string(ownerId) + " to sector " + std::to_string(toId) +
                                " over rows " + std::to_string(r0) + " to " + std::to_string(r1) + ", columns " +
                                std::to_string(c0) + " to " + std::to_string(c1) + ", levels " +
                                std::to_string(l0) + " to " + std::to_string(l1) + ": the doorways of the map cover " +
                                std::to_string(doorwayCells_) + " cells, more than the " +
                                std::to_string(map_->cellCount()) + " of its grid.");
    for (std::int32_t r = rows.first; r <= rows.last; ++r)
        for (std::int32_t c = cols.first; c <= cols.last; ++c)
            for (std::int32_t l = lvls.first; l <= lvls.last; ++l)
                if (auto node = map_->nodeAtGrid(r, c, l)) d->addNode(node);
    return true;
}

bool MapReader::mapExit(const Element& x) {
    std::int32_t r0, c0, l0, r1, c1, l1, sec;
    std::string ref, mapName, target;
    if (!integer(x, F::mapexit::minrow, r0, "no minrow for mapexit.")) return false;
    if (!integer(x, F::mapexit::mincol, c0, "no mincol for mapexit.")) return false;
    if (!integer(x, F::mapexit::minlvl, l0, "no minlvl for mapexit.")) return false;
    if (!integer(x, F::mapexit::maxrow, r1, "no maxrow for mapexit.")) return false;
    if (!integer(x, F::mapexit::maxcol, c1, "no maxcol for mapexit.")) return false;
    if (!integer(x, F::mapexit::maxlvl, l1, "no maxlvl for mapexit.")) return false;
    if (!text(x, F::mapexit::referencename, ref, "no referencename for mapexit.")) return false;
    if (!text(x, F::mapexit::mapname, mapName, "no mapname for mapexit.")) return false;
    if (!text(x, F::mapexit::targetname, target, "no targetname for mapexit.")) return false;
    if (!integer(x, F::mapexit::sector, sec, "no sector for mapexit.")) return false;
    auto exit = map::MapExit::create(r0, c0, l0, r1, c1, l1);
    exit->referenceName = ref;
    exit->mapName = mapName;
    exit->targetName = target;
    exit->map = map_;
    auto s = map_->getSector(sec);
    if (!s) return stop("RHDO", "no sector \"" + std::to_string(sec) + "\" found defined in mapexit.");
    exit->sector = s;
    s->mapExits.push_back(exit);
    map_->mapExits.push_back(exit);
    return true;
}

bool MapReader::special(const Element& x) {
    std::string name;
    std::int32_t row, col, lvl;
    if (!text(x, F::special::name, name, "no name for special.")) return false;
    const std::string forIt = " for special \"" + name + "\".";
    if (!integer(x, F::special::row, row, "no row" + forIt)) return false;
    if (!integer(x, F::special::col, col, "no col" + forIt)) return false;
    if (!integer(x, F::special::lvl, lvl, "no lvl" + forIt)) return false;
    bool tileSpecial = false, spriteSpecial = false;
    if (auto t = att(x, F::special::tilespecial)) {
        tileSpecial = *t == F::special::trueText;
    } else if (auto s = att(x, F::special::spritespecial)) {
        spriteSpecial = *s == F::special::trueText;
    }
    if (!tileSpecial && !spriteSpecial)
        return stop("RHDW", "special \"" + name + "\" is tile or sprite special???");
    auto sp = map::MapSpecial::create(map_, name, row, col, lvl);
    sp->tileSpecial = tileSpecial;
    sp->spriteSpecial = spriteSpecial;
    for (const Element c : x.elements()) {
        if (c.name() != F::special::param)
            return stop("RHDV", "no special element \"" + std::string(c.name()) + "\".");
        if (auto v = att(c, F::special::integer)) sp->parameters->push_back(detail::integer(*v));
        if (auto v = att(c, F::special::number)) sp->parameters->push_back(detail::number(*v));
        if (auto v = att(c, F::special::string)) sp->parameters->push_back(*v);
    }
    sp->link();
    return true;
}

bool MapReader::ylight(const Element& x) {
    double row = 0, col = 0, level = 0;
    if (!number(x, F::ylight::row, row, "ylight has no row")) return false;
    if (!number(x, F::ylight::col, col, "ylight has no col")) return false;
    if (!number(x, F::ylight::level, level, "ylight has no level")) return false;
    const double ts = map_->tileSize, td = map_->tileDepth;
    const auto lightObject = actors::YLight::create(runtime::truncateToInt(ts * col), runtime::truncateToInt(ts * row),
                                                    runtime::truncateToInt(td * level));
    lightObject->fileCell = std::array<double, 3>{row, col, level};
    map_->myLights.push_back(lightObject);
    std::shared_ptr<Sector> sec;
    if (auto s = att(x, F::ylight::sector)) {
        const std::int32_t id = detail::integer(*s);
        sec = map_->getSector(id);
        if (!sec) return stop("RHBP", "no sector \"" + std::to_string(id) + "\" for ylight");
    } else {
        const std::int32_t id =
            map_->sectorAt(map::detail::truncCell(row), map::detail::truncCell(col), map::detail::truncCell(level));
        if (id < 0)
            return stop("RHBO", "no sector at RCL=(" + F::numberText(row) + "," + F::numberText(col) + "," + F::numberText(level) + ") for ylight");
        sec = map_->getSector(id);
    }
    lightObject->sector = sec;
    auto clamp01 = [](double v) { return std::max(std::min(v, 1.0), 0.0); };
    if (auto a = att(x, F::ylight::radius)) lightObject->radius = detail::number(*a);
    if (auto a = att(x, F::ylight::fullradius)) lightObject->fRadius = detail::number(*a);
    if (auto a = att(x, F::ylight::sectorambient)) lightObject->sectorAmbient = detail::number(*a);
    if (auto a = att(x, F::ylight::power)) lightObject->power = clamp01(detail::number(*a));
    if (auto a = att(x, F::ylight::red)) lightObject->redMultiplier = clamp01(detail::number(*a));
    if (auto a = att(x, F::ylight::green)) lightObject->greenMultiplier = clamp01(detail::number(*a));
    if (auto a = att(x, F::ylight::blue)) lightObject->blueMultiplier = clamp01(detail::number(*a));
    if (auto a = att(x, F::ylight::spot)) {
        const double s = std::max(std::min(detail::number(*a), 179.0), 0.0);
        if (s > 0) {
            const std::string at = " for ylight at RCL=(" + F::numberText(row) + "," + F::numberText(col) + "," + F::numberText(level) + ")";
            double dx, dy, dz;
            if (!number(x, F::ylight::dirx, dx, "no dirx" + at)) return false;
            if (!number(x, F::ylight::diry, dy, "no diry" + at)) return false;
            if (!number(x, F::ylight::dirz, dz, "no dirz" + at)) return false;
            lightObject->setSpot(s, dx, dy, dz);
        }
    }
    return true;
}

bool MapReader::light(const Element& x) {
    if (auto a = att(x, F::light::maxradius)) {
        map_->lightReach = detail::number(*a);
        iso::IsometricLight::setLightReach(map_->lightReach);
    }
    return true;
}

bool MapReader::viewbox(const Element& x) {
    std::int32_t W, H, D;
    if (!integer(x, F::viewbox::width, W, "width not specified for viewbox.")) return false;
    if (!integer(x, F::viewbox::height, H, "height not specified for viewbox.")) return false;
    if (!integer(x, F::viewbox::depth, D, "depth not specified for viewbox.")) return false;
    auto& m = *map_;
    m.viewboxWidth = W;
    m.viewboxHeight = H;
    m.viewboxDepth = D;
    // Refused here, before the cells after it are made, rather than by each
    // sector's draw when the map is built.
    if (!bucketsFit()) return false;
    const double S = com::corvex::Engine::SCALE, T = m.tileSize, TD = m.tileDepth;
    using com::corvex::behavior::Script;
    // A view box wider or taller than the screen gives no negative margin:
    // that would put the map's west or north cells before the scene's edge,
    // where the camera, held inside the scene, never shows them.
    m.margin_x = std::max(0, runtime::truncateToInt(Script::getScreenWidth() / S - (double(W) + H) * T / S));
    m.margin_y =
        std::max(0, runtime::truncateToInt(Script::getScreenHeight() / S - double(std::max(W, H)) * T + D * TD / S));
    // Sectors read before the view box took their screen offsets with the
    // old margins and view box; the actors and the camera use these.
    for (const auto& s : m.sectors)
        if (s) s->setScreenOffset();
    return true;
}

bool MapReader::sectorGraph(const Element& x) {
    auto& m = *map_;
    m.sectorGraph = ai::GenGraph::create(runtime::Dynamic("SG." + m.nameText()));
    for (const Element c : x.elements()) {
        if (c.name() == F::sectorgraph::node) {
            std::int32_t sec;
            if (!integer(c, F::sectorgraph::sec, sec, "no sec for sectorgraph node.")) return false;
            auto s = m.getSector(sec);
            if (!s) return stop("RHCB", "no sector for sectorgraph node " + std::to_string(sec));
            auto node = std::make_shared<ai::GenNode>(0, sec);
            m.sectorGraph->add(node);
            node->sector = s;
            s->sectorGraphNode = node;
        } else if (c.name() == F::sectorgraph::cons) {
            std::int32_t from, to;
            if (!integer(c, F::sectorgraph::from, from, "no from for sectorgraph cons.")) return false;
            if (!integer(c, F::sectorgraph::to, to, "no to for sectorgraph cons.")) return false;
            auto a = m.getSector(from);
            if (!a) return stop("RHCE", "no owner sector for sectorgraph cons " + std::to_string(from));
            auto b = m.getSector(to);
            if (!b) return stop("RHCF", "no to sector for sectorgraph cons " + std::to_string(to));
            double cost = has(c, F::sectorgraph::cost) ? detail::integer(*att(c, F::sectorgraph::cost)) : 0;
            if (cost == 0) {
                auto centre = [](std::int32_t lo, std::int32_t hi) { return (double(lo) + hi) * 0.5; };
                const double dr = centre(a->min_row, a->max_row) - centre(b->min_row, b->max_row);
                const double dc = centre(a->min_column, a->max_column) - centre(b->min_column, b->max_column);
                const double dl = centre(a->min_level, a->max_level) - centre(b->min_level, b->max_level);
                cost = std::sqrt(dr * dr + dc * dc + dl * dl);
            }
            if (!a->sectorGraphNode)
                return stop("RHCG", "no osector sectorGraphNode cons " + std::to_string(a->id));
            if (!b->sectorGraphNode)
                return stop("RHCH", "no tsector sectorGraphNode cons " + std::to_string(b->id));
            m.sectorGraph->connectNode(a->sectorGraphNode, b->sectorGraphNode, cost);
            m.sectorGraph->connectNode(b->sectorGraphNode, a->sectorGraphNode, cost);
        }
    }
    return true;
}

bool MapReader::inSectorGraph(const Element& x) {
    auto& m = *map_;
    std::int32_t sec;
    if (!integer(x, F::insectorgraph::sector, sec, "no sector for insectorgraph.")) return false;
    auto s = m.getSector(sec);
    if (!s) return stop("RHCT", "sector " + std::to_string(sec) + " is not defined.");
    if (!s->inSectorGraph) s->inSectorGraph = ai::GenGraph::create(runtime::Dynamic());
    ai::GenGraph& graph = *s->inSectorGraph;
    graph.name = "ISG." + m.nameText() + "." + std::to_string(s->id);
    // The cell stored at (row, graph column), null outside what is stored.
    static const ai::YGraphNodePtr none;
    auto stored = [&](std::int32_t r, std::int32_t c) -> const ai::YGraphNodePtr& {
        if (r < 0 || std::size_t(r) >= m.mapNodes.size() || c < 0) return none;
        const auto& row = m.mapNodes[std::size_t(r)];
        return std::size_t(c) < row.size() ? row[std::size_t(c)] : none;
    };
    auto rc = [](std::int32_t r, std::int32_t c) { return std::to_string(r) + "," + std::to_string(c) + "."; };
    namespace G = F::insectorgraph;
    // The tables of names agree with the format's.
    static_assert(G::r.name == "r" && G::c.name == "c");
    static_assert(G::fromrow.name == "fromrow" && G::fromcol.name == "fromcol" && G::torow.name == "torow" &&
                  G::tocol.name == "tocol" && G::cost.name == "cost" && G::color.name == "color" &&
                  G::name.name == "name");
    // Room for the nodes listed first (the writer lists a graph's nodes in
    // one element and its links in another).
    std::size_t leadingNodes = 0;
    for (const Element c : x.elements()) {
        if (!isNamed(c.tag(), G::node)) break;
        ++leadingNodes;
    }
    if (leadingNodes > 0) graph.reserve(graph.nodes.size() + leadingNodes);
    // The links of one node are written one after the other: they are made
    // together once the run ends (any other element, or a link from another
    // node, ends it), so that its list of edges grows once.
    std::vector<ai::GenLink> run;
    // The run's links that have a name, by their place in it.
    std::vector<std::pair<std::size_t, std::string_view>> named;
    // A graph's costs are a few texts written again and again (1, the
    // square root of 2): the last one that is no plain whole number is kept
    // with its value, so that a repeat is compared instead of read again.
    std::string lastCostText;
    bool costKept = false;
    double lastCost = 0;
    // The same of the links read from the written text: there a cost
    // whose text is that of the last long one read there is found by
    // comparing the text where it stands (its bytes are all plain).
    std::string writtenCostText;
    bool writtenCostKept = false;
    double writtenCost = 0;
    // The links of a node follow one another, most with the same values
    // after their targets: the text of the last link read from the text
    // that gave its source, and the one that gave its values after the
    // target, with what they gave (the texts lie in the parsed text, which
    // outlives the reading).
    struct {
        std::string_view text;
        std::int32_t row = 0, column = 0;
    } lastSource;
    struct {
        std::string_view text;
        double cost = 1;
        std::int32_t color = 1;
        std::size_t nameAt = 0, nameSize = 0;
    } lastValues;
    auto costOf = [&](std::string_view text) {
        // Up to 15 digits, a minus sign before them or not, are the number
        // they spell (as every number of the file is read).
        const bool negative = !text.empty() && text[0] == '-';
        const std::size_t first = negative ? 1 : 0;
        if (text.size() > first && text.size() <= first + 15) {
            std::int64_t whole = 0;
            std::size_t i = first;
            for (unsigned d; i < text.size() && (d = unsigned(text[i]) - unsigned('0')) <= 9; ++i)
                whole = whole * 10 + std::int64_t(d);
            if (i == text.size()) return negative ? -double(whole) : double(whole);
        }
        if (costKept && text == lastCostText) return lastCost;
        const double cost = detail::number(text);
        lastCostText.assign(text);
        costKept = true;
        lastCost = cost;
        return cost;
    };
    ai::GenNode* from = nullptr;
    std::int32_t fromRow = 0, fromCol = 0;
    auto flush = [&] {
        if (run.empty()) return;
        // The run goes into the graph's array in one piece (a file that
        // interleaves nodes moves a node's links to the end, growing as
        // appending would).
        auto& list = from->connections;
        const std::size_t first = list.size();
        from->linkAll(run.data(), run.size());
        for (const auto& [at, name] : named) list[first + at]->setName(std::string(name));
        run.clear();
        named.clear();
    };
    // A stop ends the run first: what was read before it is made, as when
    // each link is made at once.
    auto halt = [&](const char* code, const std::string& message) {
        flush();
        return stop(code, message);
    };
    for (const Element c : x.elements()) {
        const char* const tag = c.tag();
        if (isNamed(tag, G::node)) {
            flush();
            from = nullptr;
            std::int32_t r = 0, col = 0;
            WrittenTag t(c.tagText(tag, G::node.size()));
            if (!t.digits("r", r) || !t.digits("c", col)) {
                const char* v[2];
                c.values<NodeAttributes>(v);
                if (!integerOf(v[0], G::r, r, "no r for node of insectorgraph.")) return false;
                if (!integerOf(v[1], G::c, col, "no c for node of insectorgraph.")) return false;
            }
            const auto& cellNode = stored(r, col);
            if (!cellNode) return stop("RHCW", "no ygraphnode at " + rc(r, col));
            auto node = graph.makeNode(r, col);
            graph.add(node);
            node->ygNode = cellNode;
            cellNode->inSectorGraphNode = std::move(node);
        } else if (isNamed(tag, G::cons)) {
            std::int32_t fr = 0, fc = 0, tr = 0, tc = 0, color = 1;
            double cost = 1;
            std::string_view name;
            WrittenTag t(c.tagText(tag, G::cons.size()));
            // The link's source and the values after its target, each
            // read from the text or known to be the last link's by their
            // bytes (the same bytes read the same).
            auto source = [&] {
                if (t.same(lastSource.text)) {
                    fr = lastSource.row;
                    fc = lastSource.column;
                    return true;
                }
                const char* const at = t.at();
                if (!t.digits("fromrow", fr) || !t.digits("fromcol", fc)) return false;
                lastSource = {std::string_view(at, std::size_t(t.at() - at)), fr, fc};
                return true;
            };
            auto values = [&] {
                const char* const at = t.at();
                if (t.same(lastValues.text)) {
                    cost = lastValues.cost;
                    color = lastValues.color;
                    if (lastValues.nameSize > 0) name = std::string_view(at + lastValues.nameAt, lastValues.nameSize);
                    return true;
                }
                std::string_view costText;
                bool costAgain = false;
                if (!((writtenCostKept && (costAgain = t.valueIs("cost", writtenCostText))) ||
                      t.value("cost", costText)) ||
                    !t.digits("color", color) || !t.value("name", name))
                    return false;
                if (costAgain) {
                    cost = writtenCost;
                } else {
                    cost = costOf(costText);
                    if (costText.size() > 2) {
                        writtenCostText.assign(costText);
                        writtenCostKept = true;
                        writtenCost = cost;
                    }
                }
                lastValues = {std::string_view(at, std::size_t(t.at() - at)), cost, color,
                              name.empty() ? 0 : std::size_t(name.data() - at), name.size()};
                return true;
            };
            // Any other layout is read through the parsed document.
            if (!(source() && t.digits("torow", tr) && t.digits("tocol", tc) && values())) {
                const char* v[7];
                c.values<LinkAttributes>(v);
                if (!v[0] || !v[1] || !v[2] || !v[3]) flush();
                if (!integerOf(v[0], G::fromrow, fr, "no fromrow for connection of insectorgraph.")) return false;
                if (!integerOf(v[1], G::fromcol, fc, "no fromcol for connection of insectorgraph.")) return false;
                if (!integerOf(v[2], G::torow, tr, "no torow for connection of insectorgraph.")) return false;
                if (!integerOf(v[3], G::tocol, tc, "no tocol for connection of insectorgraph.")) return false;
                cost = v[4] ? costOf(v[4]) : 1.0;
                color = v[5] ? shortInteger(v[5]) : 1;
                name = v[6] ? std::string_view(v[6]) : std::string_view();
            }
            if (!from || fr != fromRow || fc != fromCol) {
                flush();
                from = nullptr;
                const auto& a = stored(fr, fc);
                if (!a) return stop("RHD1", "no ygraphnode at " + rc(fr, fc));
                const auto& b = stored(tr, tc);
                if (!b) return stop("RHD2", "no ygraphnode at " + rc(tr, tc));
                if (!a->inSectorGraphNode) return stop("RHD3", "null inSectorGraphNode at " + rc(fr, fc));
                from = a->inSectorGraphNode.get();
                fromRow = fr;
                fromCol = fc;
            }
            const auto& b = stored(tr, tc);
            if (!b) return halt("RHD2", "no ygraphnode at " + rc(tr, tc));
            if (!b->inSectorGraphNode) return halt("RHD4", "null inSectorGraphNode at " + rc(tr, tc));
            if (!name.empty()) named.emplace_back(run.size(), name);
            run.push_back({b->inSectorGraphNode.get(), cost, color, 0});
        }
    }
    flush();
    return true;
}

bool MapReader::wid(const Element& x) {
    std::int32_t se;
    if (!integer(x, F::wid::se, se, "wid has no sector.")) return false;
    auto s = map_->getSector(se);
    if (!s) return stop("RHF2", "wid references null sector \"" + std::to_string(se) + "\".");
    if (!s->wids) s->wids.emplace();
    auto d = world::WallIndexData::create(s);
    s->wids->push_back(d);
    std::int32_t id;
    if (!integer(x, F::wid::id, id, "wid for sector \"" + std::to_string(se) + "\" has no id.")) return false;
    d->id = id;
    const std::string wall = "wid for sector \"" + std::to_string(se) + "\" wall \"" + std::to_string(id) + "\"has no ";
    std::int32_t a1;
    std::string a2;
    if (!integer(x, F::wid::nt, d->nodeType, wall + "nt.")) return false;
    if (!number(x, F::wid::nx, d->nx, wall + "nx.")) return false;
    if (!number(x, F::wid::ny, d->ny, wall + "ny.")) return false;
    if (!number(x, F::wid::nz, d->nz, wall + "nz.")) return false;
    if (!integer(x, F::wid::a1, a1, wall + "a1.")) return false;
    if (!text(x, F::wid::a2, a2, wall + "a2.")) return false;
    d->wparray.clear();
    // An empty list is a wall of no planes, as the editor writes one.
    if (!a2.empty())
        for (const auto& p : detail::splitAtCommas(a2)) d->wparray.push_back(detail::integer(p));
    if (!integer(x, F::wid::vw, d->visibleWallPosition, wall + "vw.")) return false;
    if (!integer(x, F::wid::ds, d->drawStackPosition, wall + "ds.")) return false;
    if (!integer(x, F::wid::li, d->layerIndex, wall + "li.")) return false;
    if (has(x, F::wid::su)) {
        d->hasSubs = true;
        auto sv = att(x, F::wid::sv);
        if (!sv) return xmlFailure("wid is missing attribute sv");
        d->subsLayerIndex = detail::integer(*sv);
    }
    return true;
}

bool MapReader::wsd(const Element& x) {
    std::int32_t se;
    if (!integer(x, F::wsd::se, se, "wsd has no sector.")) return false;
    auto s = map_->getSector(se);
    if (!s) return stop("RHFQ", "wsd references null sector \"" + std::to_string(se) + "\".");
    return integer(x, F::wsd::wl, s->widLayers, "wsd for sector \"" + std::to_string(se) + "\" has no wl.");
}

bool MapReader::bucketsFit() const {
    const auto& m = *map_;
    // A map whose aspect ratio is no whole number is refused by its build
    // (MN16) before any sector asks for buckets.
    if (m.tileSize <= 0 || m.tileDepth % m.tileSize != 0) return true;
    const auto size = Sector::bucketArraySize(m.tileDepth / m.tileSize, m.viewboxWidth, m.viewboxHeight, m.viewboxDepth);
    if (size.fits) return true;
    return stop("SE14", "view box " + std::to_string(m.viewboxWidth) + " x " + std::to_string(m.viewboxHeight) + " x " +
                            std::to_string(m.viewboxDepth) + " of map \"" + m.nameText() + "\" asks " +
                            std::to_string(size.across) + " x " + std::to_string(size.down) +
                            " buckets of each sector, beyond the " + std::to_string(Sector::MAX_BUCKETS) +
                            " a sector's draw can take.");
}

bool MapReader::cellsInViewBox() const {
    const auto& m = *map_;
    std::unordered_map<std::int32_t, const Sector*> byId;
    for (const auto& s : m.sectors)
        if (s) byId.emplace(s->id, s.get());
    // Most cells lie in the sector of the cell before them: its entry is
    // kept.
    std::int32_t lastId = 0;
    const Sector* last = nullptr;
    bool known = false;
    for (std::int32_t r = 0; r < m.height; ++r)
        for (std::int32_t c = 0; c < m.width; ++c)
            for (std::int32_t l = 0; l < m.depth; ++l) {
                const std::int32_t id = m.sectorAt(r, c, l);
                if (!known || id != lastId) {
                    const auto it = byId.find(id);
                    last = it == byId.end() ? nullptr : it->second;
                    lastId = id;
                    known = true;
                }
                if (!last || !m.nodeRefAtGrid(r, c, l)) continue;
                const Sector& s = *last;
                const std::int64_t dr = std::int64_t(r) - s.cameraY, dc = std::int64_t(c) - s.cameraX,
                                   dl = std::int64_t(l) - s.cameraZ;
                if (dr >= 0 && dr < m.viewboxHeight && dc >= 0 && dc < m.viewboxWidth && dl >= 0 &&
                    dl < m.viewboxDepth)
                    continue;
                return stop("RHG1", "the cell (" + std::to_string(r) + "," + std::to_string(c) + "," +
                                        std::to_string(l) + ") of sector " + std::to_string(s.id) + " of map \"" +
                                        m.nameText() + "\" lies outside its view box of " +
                                        std::to_string(m.viewboxWidth) + " x " + std::to_string(m.viewboxHeight) +
                                        " x " + std::to_string(m.viewboxDepth) + " cells from the sector's camera cell (" +
                                        std::to_string(s.cameraY) + "," + std::to_string(s.cameraX) + "," +
                                        std::to_string(s.cameraZ) + ").");
            }
    return true;
}

void MapReader::finish() {
    auto& m = *map_;
    // The view box as the map ends (its own, or the one made from the grid).
    if (!bucketsFit() || !cellsInViewBox()) return;
    for (const auto& p : m.placements) {
        if (!p || !p->asset) continue;
        if (auto f = m.getFlag(p->asset->name, p->row, p->column, p->level)) p->addNodesFromFlag(f);
    }
    m.copySectorData();
    m.setYLights();
    for (const auto& mobile : m.mobiles) {
        if (!mobile) continue;
        mobile->mapSpecials = m.mapSpriteSpecialsAt(mobile->init_row, mobile->init_col, mobile->init_lvl);
    }
    finished_ = true;
    if (!registers_) return;
    ResourceHandler::maps.push_back(map_);
    ResourceHandler::latestAssets->push_back("Map: " + m.nameText());
}

}  // namespace

void ResourceHandler::readMap(const std::string& file, const std::string&, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    const auto from = render::DrawStack::errorMark();
    const std::size_t registered = maps.size();
    if (registered >= MAX_MAPS) {
        // Said once, at the first map refused: the index may list thousands.
        if (mapsRefused++ == 0)
            detail::report("RHG1", "Map \"" + x->att("name").value_or(std::string()) + "\" of " + file +
                                       " is not read, nor any map after it: a game has at most " +
                                       std::to_string(MAX_MAPS) + " maps.");
    } else {
        MapReader(file).read(Element(x->node(), &x->source()));
    }
    const auto to = render::DrawStack::errorMark();
    if (to == from) return;
    faultyMaps.push_back({file, x->att("name").value_or(std::string()),
                          maps.size() > registered ? maps.back() : nullptr, from, to});
}

std::vector<std::string> ResourceHandler::bootReportsOf(const std::string& file) {
    const auto from = render::DrawStack::errorMark();
    // What the reading and the build register beyond the map (its specials,
    // the light reach) is put back as it was: the map read here is dropped.
    const std::size_t specials = map::MapSpecial::allSpecials.size();
    const double reach = iso::IsometricLight::sceneLightReach;
    std::string error;
    const auto text = platform::DataFiles::get().loadText(file, &error);
    std::shared_ptr<XmlElement> root;
    if (!text) {
        detail::report("RH01", "No content for file \"" + file + "\": " + error);
    } else {
        root = XmlElement::parseStored(*text, &error, true);
        if (!root) detail::report("RH0E", "File \"" + file + "\" is not well-formed XML: " + error + ".");
    }
    std::vector<std::shared_ptr<XmlElement>> assets;
    if (root && root->name() == "library") assets = root->elementsNamed("asset");
    else if (root) assets.push_back(root);
    for (const auto& a : assets) {
        if (!a || a->att("type") != std::optional<std::string>("map") || a->has("cancel")) continue;
        MapReader reader(file, false);
        reader.read(Element(a->node(), &a->source()));
        if (reader.finished()) reader.map()->buildSectors();
    }
    if (map::MapSpecial::allSpecials.size() > specials) map::MapSpecial::allSpecials.resize(specials);
    iso::IsometricLight::setLightReach(reach);
    return render::DrawStack::takeErrors(from, render::DrawStack::errorMark());
}

}  // namespace game::resources
