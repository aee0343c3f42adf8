// The map file writer: a map node as the text the map reader reads back,
// element by element in the order of the format (game/map/MapFileFormat.h),
// escaped as XML. What the reader would refuse (and so lose the whole map
// for) is left out and listed instead.

#include "game/editor/MapWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/actors/YLight.h"
#include "game/ai/Doorway.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapExit.h"
#include "game/map/MapFileFormat.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/MetaActor.h"
#include "game/map/Sector.h"
#include "game/player/Flag.h"
#include "game/render/SectorRenderer.h"
#include "game/world/Tile.h"
#include "game/world/WallIndexData.h"
#include "platform/files/AtomicFile.h"
#include "runtime/Dynamic.h"

namespace game::editor {

namespace F = map::file;

// ---- escaping ---------------------------------------------------------------

namespace {

// The length of the well-formed UTF-8 sequence starting at p (1 to 4), or
// 0 when the bytes there are none (overlong forms, surrogates and values
// above U+10FFFF included).
std::size_t utf8Length(const unsigned char* p, std::size_t left) {
    const unsigned char b = p[0];
    auto cont = [&](std::size_t i) { return i < left && (p[i] & 0xC0) == 0x80; };
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return cont(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (b == 0xE0 && p[1] < 0xA0) return 0;  // overlong
        if (b == 0xED && p[1] >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (b == 0xF0 && p[1] < 0x90) return 0;  // overlong
        if (b == 0xF4 && p[1] >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

namespace {

// Whether the byte is written as it stands: printable ASCII that XML gives
// no meaning.
constexpr bool plainByte(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
}

// The text escaped at `out`, which has room for ESCAPED_MAX bytes a byte of
// text; the end of what was written.
constexpr std::size_t ESCAPED_MAX = 6;
char* writeEscaped(char* out, std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    auto put = [&](const char* s, std::size_t len) {
        std::memcpy(out, s, len);
        out += len;
    };
    for (std::size_t i = 0; i < n;) {
        // Runs of plain bytes are copied whole.
        std::size_t j = i;
        while (j < n && plainByte(p[j])) ++j;
        if (j > i) {
            put(text.data() + i, j - i);
            i = j;
            if (i == n) break;
        }
        const unsigned char c = p[i];
        switch (c) {
            case '&': put("&amp;", 5); ++i; continue;
            case '<': put("&lt;", 4); ++i; continue;
            case '>': put("&gt;", 4); ++i; continue;
            case '"': put("&quot;", 6); ++i; continue;
            case '\'': put("&apos;", 6); ++i; continue;
            case '\t': put("&#9;", 4); ++i; continue;
            case '\n': put("&#10;", 5); ++i; continue;
            case '\r': put("&#13;", 5); ++i; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            ++i;
            continue;
        }
        const std::size_t len = utf8Length(p + i, n - i);
        if (len == 0) {
            put("\xEF\xBF\xBD", 3);
            ++i;
            continue;
        }
        put(text.data() + i, len);
        i += len;
    }
    return out;
}

}  // namespace

void appendEscaped(std::string& out, std::string_view text) {
    const std::size_t at = out.size();
    out.resize(at + text.size() * ESCAPED_MAX);
    char* end = writeEscaped(out.data() + at, text);
    out.resize(std::size_t(end - out.data()));
}

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

// ---- numbers ----------------------------------------------------------------

std::string exactNumberText(double v) {
    // A whole number below 10^15 is its digits in either form.
    if (v == std::trunc(v) && std::abs(v) < 1e15 && !(v == 0 && std::signbit(v))) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::int64_t(v)).ptr;
        return std::string(buffer, end);
    }
    std::string text = F::numberText(v);
    if (!std::isfinite(v) || runtime::readLeadingNumber(text) == v) return text;
    // Fifteen digits do not name the value: the shortest text that does.
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

std::string positionText(double v, double scale) {
    const double q = v / scale;
    std::string text = F::numberText(q);
    if (!std::isfinite(q) || !std::isfinite(v) || !std::isfinite(scale) || scale == 0) return text;
    const std::int32_t wanted = runtime::truncateToInt(v);
    auto readBack = [&](const std::string& t) {
        return runtime::truncateToInt(scale * runtime::readLeadingNumber(t));
    };
    if (readBack(text) == wanted) return text;
    char buffer[40];
    auto longForm = [&](double x) {
        std::snprintf(buffer, sizeof buffer, "%.17g", x);
        return std::string(buffer);
    };
    // Seventeen digits name q itself; when even q falls on the wrong side of
    // the whole pixel, step it toward the side that reads back right.
    double p = q;
    for (int step = 0; step < 64; ++step) {
        const std::string t = longForm(p);
        const std::int32_t got = readBack(t);
        if (got == wanted) return t;
        const bool up = (got < wanted) == (scale > 0);
        p = std::nextafter(p, up ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
    }
    return text;
}

// ---- the writer -------------------------------------------------------------

namespace {

using map::MapNode;
using map::Sector;
using SectorPtr = std::shared_ptr<Sector>;

std::string rcl(std::int32_t r, std::int32_t c, std::int32_t l) {
    return "(" + std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(l) + ")";
}

class Writer {
public:
    /// A writer of the whole text, or of pieces handed to `put` as its
    /// buffer fills.
    explicit Writer(const MapNode& map, const platform::FilePut* put = nullptr) : m_(map), put_(put) {}

    /// The text (empty when written in pieces) and what was left out.
    MapText write();

private:
    const MapNode& m_;
    MapText result_;
    /// The text is written at `at_` in `buffer_` (room() before each piece
    /// of a line makes room, uninitialised). Written whole, the buffer grows
    /// and becomes the result's text at the end; written in pieces, it stays
    /// at PIECE bytes (or the one longest piece of a line) and is handed to
    /// `put_` whenever it cannot take the next piece.
    static constexpr std::size_t PIECE = MAP_PIECE_BYTES;
    const platform::FilePut* put_;
    bool stopped_ = false;  // `put_` failed: the rest is not wanted
    std::unique_ptr<char[]> buffer_;
    char* at_ = nullptr;
    char* end_ = nullptr;
    void handOut() {
        const std::size_t used = std::size_t(at_ - buffer_.get());
        if (used && !stopped_) stopped_ = !(*put_)(std::string_view(buffer_.get(), used));
        at_ = buffer_.get();
    }
    void room(std::size_t n) {
        if (std::size_t(end_ - at_) >= n) return;
        if (put_) {
            handOut();
            if (std::size_t(end_ - at_) >= n) return;
        }
        const std::size_t used = std::size_t(at_ - buffer_.get());
        const std::size_t capacity =
            put_ ? std::max(PIECE, n) : std::max(std::size_t(end_ - buffer_.get()) * 2, used + n + 4096);
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (used) std::memcpy(grown.get(), buffer_.get(), used);
        buffer_ = std::move(grown);
        at_ = buffer_.get() + used;
        end_ = buffer_.get() + capacity;
    }
    void put(std::string_view text) {
        room(text.size());
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    void put(char c) {
        room(1);
        *at_++ = c;
    }
    /// A whole number's digits, with room already made.
    void digits(std::int32_t value) { at_ = std::to_chars(at_, at_ + 12, value).ptr; }
    /// The sectors written, by id; a later sector of an id already written
    /// is left out (a reader refuses the second).
    std::set<std::int32_t> ids_;

    // Pieces of a line.
    void open(int indent, std::string_view element) {
        room(std::size_t(indent) + 1 + element.size());
        for (int i = 0; i < indent; ++i) *at_++ = '\t';
        *at_++ = '<';
        std::memcpy(at_, element.data(), element.size());
        at_ += element.size();
    }
    /// ` name="`, with room made for `more` bytes after it.
    void name(const F::Attribute& a, std::size_t more) {
        room(a.name.size() + 3 + more);
        *at_++ = ' ';
        std::memcpy(at_, a.name.data(), a.name.size());
        at_ += a.name.size();
        *at_++ = '=';
        *at_++ = '"';
    }
    void attr(const F::Attribute& a, std::string_view value) {
        name(a, value.size() * ESCAPED_MAX + 1);
        at_ = writeEscaped(at_, value);
        *at_++ = '"';
    }
    void attr(const F::Attribute& a, std::int32_t value) {
        name(a, 13);
        digits(value);
        *at_++ = '"';
    }
    /// The texts of the fractional numbers written so far (a map's link
    /// costs are a few values many times), at most NUMBERS_KEPT of them.
    std::unordered_map<std::uint64_t, std::string> numbers_;
    static constexpr std::size_t NUMBERS_KEPT = 4096;
    void number(const F::Attribute& a, double value) {
        // A whole number below 10^15 is its digits (as exactNumberText).
        if (value == std::trunc(value) && std::abs(value) < 1e15 && !(value == 0 && std::signbit(value))) {
            name(a, 21);
            at_ = std::to_chars(at_, at_ + 20, std::int64_t(value)).ptr;
            *at_++ = '"';
            return;
        }
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        if (auto it = numbers_.find(bits); it != numbers_.end()) return attr(a, it->second);
        std::string text = exactNumberText(value);
        attr(a, text);
        if (value != std::trunc(value) && numbers_.size() < NUMBERS_KEPT) numbers_.emplace(bits, std::move(text));
    }
    /// Ends a start tag with its end tag and the line.
    void close(std::string_view element) {
        room(element.size() + 5);
        *at_++ = '>';
        *at_++ = '<';
        *at_++ = '/';
        std::memcpy(at_, element.data(), element.size());
        at_ += element.size();
        *at_++ = '>';
        *at_++ = '\n';
    }
    /// Ends a start tag whose children follow on lines of their own.
    void openEnd() { put(">\n"); }
    void end(int indent, std::string_view element) {
        room(std::size_t(indent) + element.size() + 4);
        for (int i = 0; i < indent; ++i) *at_++ = '\t';
        *at_++ = '<';
        *at_++ = '/';
        std::memcpy(at_, element.data(), element.size());
        at_ += element.size();
        *at_++ = '>';
        *at_++ = '\n';
    }
    /// What the map stores for the cell in one of its row grids (`mapNodes`,
    /// `mapPNTiles`), by reference; null where the grid holds nothing.
    template <class T>
    const T& stored(const std::vector<std::vector<T>>& grid, std::int32_t r, std::int32_t c, std::int32_t l) const {
        static const T none;
        if (r < 0 || std::size_t(r) >= grid.size()) return none;
        const std::int64_t packed = std::int64_t(c) + std::int64_t(l) * m_.width;
        const auto& row = grid[std::size_t(r)];
        return packed >= 0 && std::uint64_t(packed) < row.size() ? row[std::size_t(packed)] : none;
    }

    void leaveOut(std::string line) { result_.leftOut.push_back(std::move(line)); }

    /// The six attributes of a box of cells, as an element names them.
    struct BoxNames {
        const F::Attribute &minrow, &mincol, &minlvl, &maxrow, &maxcol, &maxlvl;
    };
    template <class Thing>
    void box(const BoxNames& n, const Thing& t) {
        attr(n.minrow, t.min_row);
        attr(n.mincol, t.min_col);
        attr(n.minlvl, t.min_lvl);
        attr(n.maxrow, t.max_row);
        attr(n.maxcol, t.max_col);
        attr(n.maxlvl, t.max_lvl);
    }
    /// A "pt" line's cell and tile, its start tag left open.
    void cellTile(std::int32_t r, std::int32_t c, std::int32_t l, const std::string& tileset, std::int32_t tile) {
        open(1, F::pt::element);
        attr(F::pt::r, r);
        attr(F::pt::c, c);
        attr(F::pt::l, l);
        attr(F::pt::ts, tileset);
        attr(F::pt::tid, tile);
    }
    /// A number attribute a reader defaults to `fallback` when absent:
    /// written only when the value is another, so that a save adds nothing
    /// the file did not say.
    void numberUnless(const F::Attribute& a, double value, double fallback) {
        if (value != fallback || std::signbit(value) != std::signbit(fallback)) number(a, value);
    }
    /// Ends the start tag of an element that may hold values: with its end
    /// tag when it holds none, else with the values on lines of their own.
    void withValues(std::string_view element, const std::vector<const map::MetaNode*>& values,
                    const std::string& owner) {
        if (values.empty()) return close(element);
        openEnd();
        for (const auto* n : values) value(2, *n, owner);
        end(1, element);
    }
    /// Each doorway written: between two sectors written, in the order of
    /// the sectors and of their doorways.
    template <class Body>
    void eachDoorway(const Body& body) {
        for (const auto& s : m_.sectors) {
            if (!written(s) || !s->doorways) continue;
            for (const auto& d : *s->doorways) {
                if (!d) continue;
                auto to = d->to.lock();
                if (written(to)) body(*s, *d, *to);
            }
        }
    }
    /// One "insectorgraph" element per sector written that has its graph,
    /// its lines written by `body`.
    template <class Body>
    void eachInSectorGraph(const Body& body) {
        namespace G = F::insectorgraph;
        for (const auto& s : m_.sectors) {
            if (!written(s) || !s->inSectorGraph) continue;
            open(1, G::element);
            attr(G::sector, s->id);
            openEnd();
            body(s->inSectorGraph->nodes);
            end(1, G::element);
        }
    }
    /// Each sector's camera cell (column, row, level) and the view box as
    /// written, so that every built cell lies in the view box seen from its
    /// sector's camera cell (a reader refuses a map with a cell outside, and
    /// the editor lets a sector grow wider, or its camera lie past a cell):
    /// a camera is moved back before the sector's first cells, the map's
    /// view box grown to hold the sector's last.
    void frame();
    std::unordered_map<std::int32_t, std::array<std::int32_t, 3>> cameras_;
    std::array<std::int32_t, 3> viewBox_{};

    /// The sector of that id as written, or null.
    bool written(std::int32_t id) const { return ids_.count(id) != 0; }
    bool written(const SectorPtr& s) const { return s && written(s->id) && m_.getSector(s->id) == s; }

    void root();
    void sectors();
    void sectorMap();
    void lights();
    void nodes();
    void placedTiles();
    void doorways();
    void exits();
    void placements();
    void flags();
    void mapValues();
    /// A behaviour value as the element of its type; false (left out) for a
    /// type the reader does not take.
    bool value(int indent, const map::MetaNode& node, const std::string& owner);
    /// The cells whose actor tile was written: its placement goes with it.
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> actorTiles_;
    /// The cells whose placed tile was left out: a chest, a door or a switch
    /// special there would find no object of its cell.
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> tilesLeftOut_;
    void sectorGraph();
    void inSectorGraphs();
    void specials();
    void wallRecords();
};

MapText Writer::write() {
    // Room for the usual file at once: the sector map, a line a cell node,
    // a few links a path node (growing past that costs a copy).
    std::size_t estimate = std::size_t(std::max<std::int64_t>(m_.cellCount(), 0)) * 3 + 4096;
    for (const auto& s : m_.sectors)
        if (s && s->inSectorGraph) estimate += s->inSectorGraph->nodes.size() * 512;
    room(put_ ? PIECE : estimate);
    root();
    frame();
    open(1, F::viewbox::element);
    attr(F::viewbox::width, viewBox_[0]);
    attr(F::viewbox::height, viewBox_[1]);
    attr(F::viewbox::depth, viewBox_[2]);
    close(F::viewbox::element);
    // The reach the map was read with; a map read without one keeps none.
    if (m_.lightReach != 0) {
        open(1, F::light::element);
        number(F::light::maxradius, m_.lightReach);
        close(F::light::element);
    }
    sectors();
    sectorMap();
    lights();
    nodes();
    placedTiles();
    doorways();
    exits();
    placements();
    flags();
    mapValues();
    sectorGraph();
    inSectorGraphs();
    specials();
    wallRecords();
    end(0, F::asset::element);
    if (put_) handOut();
    else result_.text.assign(buffer_.get(), std::size_t(at_ - buffer_.get()));
    buffer_.reset();
    return std::move(result_);
}

void Writer::frame() {
    // The sectors written: the first of each id (a reader refuses the second).
    for (const auto& s : m_.sectors)
        if (s && !ids_.insert(s->id).second)
            leaveOut("Sector " + std::to_string(s->id) + " not saved: its id is taken by an earlier sector.");
    std::unordered_map<std::int32_t, const Sector*> byId;
    for (const auto& s : m_.sectors)
        if (written(s)) {
            byId.emplace(s->id, s.get());
            cameras_[s->id] = {s->cameraX, s->cameraY, s->cameraZ};
        }
    // Each built cell of a sector written, with its sector's camera.
    auto eachCell = [&](const auto& body) {
        for (std::int32_t l = 0; l < m_.depth; ++l)
            for (std::int32_t r = 0; r < m_.height; ++r)
                for (std::int32_t c = 0; c < m_.width; ++c) {
                    const auto it = byId.find(m_.sectorAt(r, c, l));
                    if (it != byId.end() && stored(m_.mapNodes, r, c, l)) body(cameras_[it->first], r, c, l);
                }
    };
    eachCell([](std::array<std::int32_t, 3>& camera, std::int32_t r, std::int32_t c, std::int32_t l) {
        camera = {std::min(camera[0], c), std::min(camera[1], r), std::min(camera[2], l)};
    });
    std::array<std::int64_t, 3> box{m_.viewboxWidth, m_.viewboxHeight, m_.viewboxDepth};
    eachCell([&](const std::array<std::int32_t, 3>& camera, std::int32_t r, std::int32_t c, std::int32_t l) {
        box = {std::max(box[0], std::int64_t(c) - camera[0] + 1), std::max(box[1], std::int64_t(r) - camera[1] + 1),
               std::max(box[2], std::int64_t(l) - camera[2] + 1)};
    });
    for (std::size_t i = 0; i < 3; ++i) viewBox_[i] = std::int32_t(std::min<std::int64_t>(box[i], INT32_MAX));
    for (const auto& [id, sector] : byId) {
        const auto& camera = cameras_[id];
        if (camera != std::array<std::int32_t, 3>{sector->cameraX, sector->cameraY, sector->cameraZ})
            leaveOut("Sector " + std::to_string(id) + " saved with its camera cell at " +
                     rcl(camera[1], camera[0], camera[2]) + ", before its first cells.");
    }
}

void Writer::root() {
    put('<');
    put(F::asset::element);
    attr(F::asset::type, F::asset::mapType);
    attr(F::asset::name, m_.name.value_or(std::string()));
    attr(F::asset::description, m_.description);
    if (m_.short_description) attr(F::asset::shortdesc, *m_.short_description);
    attr(F::asset::tilesize, m_.tileSize);
    attr(F::asset::tiledepth, m_.tileDepth);
    attr(F::asset::width, m_.width);
    attr(F::asset::height, m_.height);
    attr(F::asset::depth, m_.depth);
    openEnd();
}

void Writer::sectors() {
    namespace S = F::sector;
    for (const auto& s : m_.sectors) {
        if (!written(s)) continue;
        open(1, S::element);
        attr(S::id, s->id);
        const auto& camera = cameras_[s->id];
        attr(S::cameraX, camera[0]);
        attr(S::cameraY, camera[1]);
        attr(S::cameraZ, camera[2]);
        attr(S::col, s->min_column);
        attr(S::row, s->min_row);
        attr(S::level, s->min_level);
        attr(S::width, s->width);
        attr(S::height, s->height);
        attr(S::depth, s->depth);
        attr(S::refname, s->referenceName);
        attr(S::displayname, s->displayName);
        numberUnless(S::baseambient, s->baseAmbient, S::baseambientDefault);
        numberUnless(S::multambient, s->multAmbient, S::multambientDefault);
        close(S::element);
    }
}

void Writer::sectorMap() {
    open(1, F::sectormap3D::element);
    put('>');
    bool first = true;
    for (std::int32_t l = 0; l < m_.depth; ++l)
        for (std::int32_t r = 0; r < m_.height; ++r)
            for (std::int32_t c = 0; c < m_.width; ++c) {
                room(13);
                if (!first) *at_++ = ',';
                first = false;
                digits(m_.sectorAt(r, c, l));
            }
    end(0, F::sectormap3D::element);
}

void Writer::lights() {
    namespace Y = F::ylight;
    const double ts = m_.tileSize, td = m_.tileDepth;
    const actors::YLight fresh;
    for (const auto& light : m_.myLights) {
        if (!light) continue;
        if (light->autoSun) continue;
        const double x = light->x, y = light->y, z = light->z;
        // The light's sector, or the one a reader gives a light without one:
        // the sector of its cell.
        const auto sector = light->sector.lock();
        std::int32_t id = -1;
        if (written(sector)) {
            id = sector->id;
        } else {
            const std::int32_t cellSector =
                m_.safeSectorAt(runtime::truncateToInt(y / ts), runtime::truncateToInt(x / ts),
                                runtime::truncateToInt(z / td));
            if (cellSector >= 0 && written(cellSector)) id = cellSector;
        }
        if (id < 0) {
            leaveOut("Light at (" + F::numberText(x) + "," + F::numberText(y) + "," + F::numberText(z) +
                     ") not saved: it lies in no sector.");
            continue;
        }
        // The file's own numbers while they still name the light's pixels.
        const auto& cell = light->fileCell;
        auto stays = [](double at, double scale, double pixel) {
            return runtime::truncateToInt(scale * at) == runtime::truncateToInt(pixel);
        };
        const bool kept = cell && stays((*cell)[0], ts, y) && stays((*cell)[1], ts, x) && stays((*cell)[2], td, z);
        open(1, Y::element);
        attr(Y::row, kept ? exactNumberText((*cell)[0]) : positionText(y, ts));
        attr(Y::col, kept ? exactNumberText((*cell)[1]) : positionText(x, ts));
        attr(Y::level, kept ? exactNumberText((*cell)[2]) : positionText(z, td));
        // A reader gives a light what a new one has for what the file
        // leaves out.
        numberUnless(Y::radius, light->radius, fresh.radius);
        numberUnless(Y::fullradius, light->fRadius, fresh.fRadius);
        numberUnless(Y::power, light->power, fresh.power);
        numberUnless(Y::sectorambient, light->sectorAmbient, fresh.sectorAmbient);
        numberUnless(Y::red, light->redMultiplier, fresh.redMultiplier);
        numberUnless(Y::green, light->greenMultiplier, fresh.greenMultiplier);
        numberUnless(Y::blue, light->blueMultiplier, fresh.blueMultiplier);
        // The direction is read only for a spot light.
        if (light->spot > 0) {
            number(Y::spot, light->spot);
            number(Y::dirx, light->dirx);
            number(Y::diry, light->diry);
            number(Y::dirz, light->dirz);
        }
        attr(Y::sector, id);
        close(Y::element);
    }
}

void Writer::nodes() {
    for (std::int32_t r = 0; r < m_.height; ++r)
        for (std::int32_t c = 0; c < m_.width; ++c) {
            // The nodes lie apart in memory: those of a cell two columns on
            // are fetched while this one is written.
            if (c + 2 < m_.width)
                for (std::int32_t l = 0; l < m_.depth; ++l) __builtin_prefetch(stored(m_.mapNodes, r, c + 2, l).get());
            for (std::int32_t l = 0; l < m_.depth; ++l) {
                const auto& node = stored(m_.mapNodes, r, c, l);
                if (!node) continue;
                const auto& tile = node->tile;
                auto tileset = tile ? tile->owner.lock() : nullptr;
                if (!tileset || !tile->makesGraphNode()) {
                    leaveOut("Cell " + rcl(r, c, l) + " not saved: its tile is no building tile of a tileset.");
                    continue;
                }
                cellTile(r, c, l, tileset->name, tile->id);
                close(F::pt::element);
            }
        }
}

void Writer::placedTiles() {
    for (std::int32_t r = 0; r < m_.height; ++r)
        for (std::int32_t c = 0; c < m_.width; ++c)
            for (std::int32_t l = 0; l < m_.depth; ++l) {
                const auto& tile = stored(m_.mapPNTiles, r, c, l);
                if (!tile) continue;
                auto tileset = tile->owner.lock();
                const std::int32_t sec = m_.sectorAt(r, c, l);
                const char* why = nullptr;
                switch (tile->tileType) {
                    case 3:
                        if (!tile->asset) why = "its actor tile has no actor";
                        break;
                    case 4:
                        if (!tile->getFieldByName("mobileIndexData").isObject()) why = "its NPC tile has no NPC";
                        break;
                    case 5:
                        if (!tile->getFieldByName("objectIndexData").isObject()) why = "its object tile has no object";
                        break;
                    default: why = "its tile is no actor, NPC or object tile"; break;
                }
                // An actor, an NPC and an object each join their cell's
                // sector as the game makes them: in none, the map would not
                // build.
                if (!why && !written(sec)) why = "it lies in no sector";
                if (!tileset && !why) why = "its tile belongs to no tileset";
                // The game stands an actor on its cell's node: on no floor
                // it cannot make it, and the map would not play; in a wall,
                // a window or a statue it makes it inside it.
                if (!why) {
                    const auto& node = stored(m_.mapNodes, r, c, l);
                    if (!node) why = "its cell is empty";
                    else if (!ai::YGraphNode::isOccupiableType(node->nodeType)) why = "its cell is solid";
                }
                if (why) {
                    leaveOut("Placed tile at " + rcl(r, c, l) + " not saved: " + why + ".");
                    tilesLeftOut_.emplace(r, c, l);
                    continue;
                }
                cellTile(r, c, l, tileset->name, tile->id);
                attr(F::pt::sec, sec);
                close(F::pt::element);
                if (tile->tileType == 3) actorTiles_.emplace(r, c, l);
            }
}

void Writer::doorways() {
    namespace D = F::doorway;
    // A reader gives a doorway every cell of its box. A doorway is written
    // as its box when its cells fill it, else as runs of cells along rows:
    // only cells of its own sector, each once among the sector's doorways,
    // so that no cell of another sector, nor a wall within the box, comes
    // back in it, and the doorways of a map cover no more cells than its
    // grid has.
    struct Cell {
        std::int32_t l, r, c;
        auto operator<=>(const Cell&) const = default;
    };
    struct Run {
        std::int32_t min_row, min_col, min_lvl, max_row, max_col, max_lvl;
    };
    std::set<Cell> taken;
    const Sector* owner = nullptr;
    eachDoorway([&](const Sector& from, const ai::Doorway& d, const Sector& to) {
        if (&from != owner) taken.clear(), owner = &from;
        std::set<Cell> cells;
        for (const auto& n : d.allNodes) {
            if (!n || stored(m_.mapNodes, n->gridr, n->gridc, n->gridl) != n) continue;
            if (m_.sectorAt(n->gridr, n->gridc, n->gridl) != from.id) continue;
            const Cell cell{n->gridl, n->gridr, n->gridc};
            if (!taken.count(cell)) cells.insert(cell);
        }
        if (cells.empty()) return;
        taken.insert(cells.begin(), cells.end());
        std::vector<Run> runs;
        const std::int64_t volume = (std::int64_t(d.max_row) - d.min_row + 1) * (std::int64_t(d.max_col) - d.min_col + 1) *
                                    (std::int64_t(d.max_lvl) - d.min_lvl + 1);
        if (volume == std::int64_t(cells.size())) {
            runs.push_back({d.min_row, d.min_col, d.min_lvl, d.max_row, d.max_col, d.max_lvl});
        } else {
            for (const Cell& cell : cells) {
                if (!runs.empty()) {
                    Run& last = runs.back();
                    if (last.min_lvl == cell.l && last.min_row == cell.r && last.max_col + 1 == cell.c) {
                        last.max_col = cell.c;
                        continue;
                    }
                }
                runs.push_back({cell.r, cell.c, cell.l, cell.r, cell.c, cell.l});
            }
        }
        for (const Run& run : runs) {
            open(1, D::element);
            attr(D::ownerid, from.id);
            attr(D::toid, to.id);
            box({D::minrow, D::mincol, D::minlvl, D::maxrow, D::maxcol, D::maxlvl}, run);
            close(D::element);
        }
    });
}

void Writer::exits() {
    namespace X = F::mapexit;
    for (const auto& e : m_.mapExits) {
        if (!e) continue;
        auto sector = e->sector.lock();
        const std::string what = "Exit " + e->referenceName.value_or("null") + " not saved: ";
        if (!written(sector)) {
            leaveOut(what + "it belongs to no sector.");
            continue;
        }
        // An exit whose map was never set (its dialog refused the map
        // named) leads nowhere: the game would stop at it.
        if (e->mapName.value_or(std::string()).empty()) {
            leaveOut(what + "it leads to no map.");
            continue;
        }
        // The game meets an exit from the cells of its own sector only: one
        // none of whose cells lies there (a sector defined over them since,
        // or the exit boxed over another sector's cells) is written with the
        // sector of its first cell that lies in one.
        std::int32_t home = -1;
        bool inOwn = false;
        const std::int32_t r1 = std::min(e->max_row, m_.height - 1), c1 = std::min(e->max_col, m_.width - 1),
                           l1 = std::min(e->max_lvl, m_.depth - 1);
        for (std::int32_t l = std::max(e->min_lvl, 0); l <= l1 && !inOwn; ++l)
            for (std::int32_t r = std::max(e->min_row, 0); r <= r1 && !inOwn; ++r)
                for (std::int32_t c = std::max(e->min_col, 0); c <= c1 && !inOwn; ++c) {
                    const std::int32_t at = m_.safeSectorAt(r, c, l);
                    inOwn = at == sector->id;
                    if (home < 0 && at >= 0 && written(m_.getSector(at))) home = at;
                }
        if (!inOwn && home >= 0) {
            leaveOut("Exit " + e->referenceName.value_or("null") + " saved in sector " + std::to_string(home) +
                     ", where its cells lie: none of them lies in its sector " + std::to_string(sector->id) + ".");
            sector = m_.getSector(home);
        }
        open(1, X::element);
        attr(X::referencename, e->referenceName.value_or(std::string()));
        attr(X::mapname, e->mapName.value_or(std::string()));
        attr(X::targetname, e->targetName.value_or(std::string()));
        attr(X::sector, sector->id);
        box({X::minrow, X::mincol, X::minlvl, X::maxrow, X::maxcol, X::maxlvl}, *e);
        close(X::element);
    }
}

bool Writer::value(int indent, const map::MetaNode& node, const std::string& owner) {
    namespace V = F::value;
    const std::string tag = node.tag.value_or(std::string());
    if (tag != "boolean" && tag != "number" && tag != "text") {
        leaveOut("Value " + node.attribute.value_or("null") + " of " + owner + " not saved: its type \"" + tag +
                 "\" is none a map takes.");
        return false;
    }
    open(indent, tag);
    attr(V::behavior, node.behavior.value_or(std::string(V::none)));
    attr(V::attribute, node.attribute.value_or(std::string(V::none)));
    put('>');
    if (tag == "boolean") {
        put(node.value.toBool() ? "true" : "false");
    } else if (tag == "number") {
        put(exactNumberText(node.value.toFloat()));
    } else {
        const std::string text = node.value.isNull() ? std::string() : node.value.toText();
        if (text.empty()) {
            // An element without content holds no value for a reader.
            put("<![CDATA[]]>");
        } else if (text.find_first_not_of(' ') == std::string::npos) {
            // Blanks alone are no text to a reader: as references they are.
            for (std::size_t i = 0; i < text.size(); ++i) put("&#32;");
        } else {
            room(text.size() * ESCAPED_MAX);
            at_ = writeEscaped(at_, text);
        }
    }
    end(0, tag);
    return true;
}

void Writer::placements() {
    namespace P = F::place;
    // A placement's values are its own and, shared, those of the flag on its
    // cell, which the reader gives it again.
    std::set<const map::MetaNode*> fromFlags;
    for (const auto& f : m_.flags)
        if (f)
            for (const auto& n : f->metaNodes) fromFlags.insert(n.get());
    auto claimed = actorTiles_;
    for (const auto& p : m_.placements) {
        if (!p || !p->asset) continue;
        const std::int32_t r = runtime::truncateToInt(p->row), c = runtime::truncateToInt(p->column),
                           l = runtime::truncateToInt(p->level);
        std::vector<const map::MetaNode*> own;
        for (const auto& n : p->metaNodes)
            if (n && !fromFlags.count(n.get())) own.push_back(n.get());
        // The actor tile written in its cell makes this placement again.
        if (own.empty()) {
            const auto& tile = stored(m_.mapPNTiles, r, c, l);
            if (tile && tile->asset == p->asset && claimed.erase(std::make_tuple(r, c, l))) continue;
        }
        const std::string asset = p->asset->name.value_or("null");
        const std::string what = "Placement of " + asset + " at " + rcl(r, c, l);
        if (!p->asset->name) {
            leaveOut(what + " not saved: its actor has no name.");
            continue;
        }
        // The game makes the placed actor on its cell's node, in the cell's
        // sector, as it makes a placed tile's: on no floor, or in no sector,
        // it stops at an engine error (YA01, YA16); in a wall, a window or a
        // statue it stands inside it.
        const auto& node = stored(m_.mapNodes, r, c, l);
        const char* const why = !node                                         ? "its cell is empty"
                                : !written(m_.sectorAt(r, c, l))               ? "its cell lies in no sector"
                                : !ai::YGraphNode::isOccupiableType(node->nodeType) ? "its cell is solid"
                                                                              : nullptr;
        if (why) {
            // Its tile, if it has one, was left out for that already.
            const auto& tile = stored(m_.mapPNTiles, r, c, l);
            if (!(tile && tile->asset == p->asset)) leaveOut(what + " not saved: " + why + ".");
            continue;
        }
        // No sector attribute reads as sector 0.
        std::string sectors;
        bool known = true;
        for (std::size_t i = 0; i < p->sectors.size(); ++i) {
            known = known && written(p->sectors[i]);
            sectors += (i ? "," : "") + std::to_string(p->sectors[i]);
        }
        const bool plain = p->sectors.empty() || p->sectors == std::vector<std::int32_t>{0};
        known = known && !p->sectors.empty();
        if (!known && !plain) {
            leaveOut(what + " not saved: sector " + sectors + " is no sector of the map.");
            continue;
        }
        open(1, P::element);
        attr(P::asset, asset);
        attr(P::row, r);
        attr(P::col, c);
        attr(P::level, l);
        if (known) attr(P::sector, sectors);
        withValues(P::element, own, what);
    }
}

void Writer::flags() {
    namespace G = F::flag;
    for (const auto& f : m_.flags) {
        if (!f) continue;
        open(1, G::element);
        attr(G::modifies, f->name.value_or(std::string()));
        attr(G::row, runtime::truncateToInt(f->row));
        attr(G::col, runtime::truncateToInt(f->col));
        attr(G::level, runtime::truncateToInt(f->level));
        if (f->saves) attr(G::saves, F::special::trueText);
        std::vector<const map::MetaNode*> values;
        for (const auto& n : f->metaNodes)
            if (n) values.push_back(n.get());
        withValues(G::element, values, "flag " + f->name.value_or("null"));
    }
}

void Writer::mapValues() {
    for (const auto& n : m_.metaNodes) {
        if (!n) continue;
        if (n->tag != std::optional<std::string>(F::text::element)) {
            leaveOut("Value " + n->attribute.value_or("null") + " of the map not saved: a map's own values are texts.");
            continue;
        }
        value(1, *n, "the map");
    }
}

void Writer::sectorGraph() {
    namespace G = F::sectorgraph;
    if (!m_.sectorGraph) return;
    open(1, G::element);
    openEnd();
    for (const auto& s : m_.sectors) {
        if (!written(s)) continue;
        open(2, G::node);
        attr(G::sec, s->id);
        close(G::node);
    }
    eachDoorway([&](const Sector& from, const ai::Doorway& d, const Sector& to) {
        open(2, G::cons);
        attr(G::from, from.id);
        attr(G::to, to.id);
        number(G::cost, d.aicost);
        close(G::cons);
    });
    end(1, G::element);
}

void Writer::inSectorGraphs() {
    namespace G = F::insectorgraph;
    // The cells written as nodes, marked in a grid shaped like the map's
    // rows of packed columns: a link is written only between two of them (a
    // reader needs both ends to stand in a graph already).
    std::vector<std::vector<char>> cells(m_.mapNodes.size());
    for (std::size_t r = 0; r < cells.size(); ++r) cells[r].assign(m_.mapNodes[r].size(), 0);
    auto cell = [&](std::int32_t r, std::int32_t c) -> char* {
        if (r < 0 || std::size_t(r) >= cells.size() || c < 0 || std::size_t(c) >= cells[std::size_t(r)].size())
            return nullptr;
        return &cells[std::size_t(r)][std::size_t(c)];
    };
    auto marked = [&](std::int32_t r, std::int32_t c) {
        const char* at = cell(r, c);
        return at && *at;
    };
    eachInSectorGraph([&](const auto& nodes) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (i + 4 < nodes.size()) __builtin_prefetch(nodes[i + 4].get());
            const auto& n = nodes[i];
            if (!n) continue;
            char* at = cell(n->r, n->c);
            if (!at || !m_.mapNodes[std::size_t(n->r)][std::size_t(n->c)]) {
                leaveOut("Path node at " + std::to_string(n->r) + "," + std::to_string(n->c) +
                         " not saved: its cell is empty.");
                continue;
            }
            *at = 1;
            open(2, G::node);
            attr(G::r, n->r);
            attr(G::c, n->c);
            close(G::node);
        }
    });
    eachInSectorGraph([&](const auto& nodes) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // The nodes and their targets lie apart in memory: the ones of
            // the next few nodes are fetched while this one is written.
            if (i + 4 < nodes.size()) __builtin_prefetch(nodes[i + 4].get());
            if (i + 2 < nodes.size() && nodes[i + 2]) __builtin_prefetch(nodes[i + 2]->connections.data());
            if (i + 1 < nodes.size() && nodes[i + 1]) {
                const auto& next = nodes[i + 1]->connections;
                for (std::size_t j = 0; j < next.size(); ++j) __builtin_prefetch(next.link(j).to);
            }
            const auto& n = nodes[i];
            if (!n || !marked(n->r, n->c)) continue;
            const auto& links = n->connections;
            for (std::size_t j = 0; j < links.size(); ++j) {
                const ai::GenLink& k = links.link(j);
                if (!k.to || !marked(k.to->r, k.to->c)) continue;
                open(2, G::cons);
                attr(G::fromrow, n->r);
                attr(G::fromcol, n->c);
                attr(G::torow, k.to->r);
                attr(G::tocol, k.to->c);
                number(G::cost, k.cost);
                attr(G::color, k.color);
                attr(G::name, links.nameAt(j));
                close(G::cons);
            }
        }
    });
}

void Writer::specials() {
    namespace P = F::special;
    for (const auto& sp : m_.mapSpecials) {
        if (!sp) continue;
        const std::string name = sp->name.value_or("null");
        const std::string at = rcl(sp->row, sp->col, sp->lvl);
        // A reader drops a special of no sector, reports one of no cell node
        // and refuses the map for one that is neither kind.
        const char* why = nullptr;
        if (!sp->tileSpecial && !sp->spriteSpecial) why = "it is neither a tile nor a sprite special";
        else if (!written(m_.safeSectorAt(sp->row, sp->col, sp->lvl))) why = "its cell lies in no sector";
        else if (sp->tileSpecial && !m_.nodeAtGrid(sp->row, sp->col, sp->lvl)) why = "its cell is empty";
        // A chest, a door and a switch act on the object of their cell as
        // the game begins: with none there, the game stops with an error.
        else if (map::MapSpecial::actsOnObject(name) &&
                 tilesLeftOut_.count({sp->row, sp->col, sp->lvl}))
            why = "the tile of its object is not saved";
        if (why) {
            leaveOut("Special " + name + " at " + at + " not saved: " + why + ".");
            continue;
        }
        open(1, P::element);
        attr(P::name, sp->name.value_or(std::string()));
        attr(P::row, sp->row);
        attr(P::col, sp->col);
        attr(P::lvl, sp->lvl);
        if (sp->tileSpecial) attr(P::tilespecial, P::trueText);
        if (sp->spriteSpecial) attr(P::spritespecial, P::trueText);
        openEnd();
        if (const P::Kind* kind = P::kind(name)) {
            for (std::size_t i = 0; i < kind->parameters.size(); ++i) {
                const runtime::Dynamic v =
                    sp->parameters && i < sp->parameters->size() ? (*sp->parameters)[i] : runtime::Dynamic();
                open(2, P::param);
                attr(kind->parameters[i] == 'n' ? P::number : P::string, v.toText());
                close(P::param);
            }
        } else {
            facade::BrenicIsometric::brenicError(
                "ME52", "No sprite special " + name + " to write. File written anyway, but will need to be repaired.");
        }
        end(1, P::element);
    }
}

void Writer::wallRecords() {
    for (const auto& s : m_.sectors) {
        if (!written(s) || !s->wids) continue;
        std::int32_t layers = s->widLayers;
        if (s->renderer) {
            const runtime::Dynamic d = s->renderer->getFieldByName("sectorDepth");
            if (d.isNumber()) layers = d.toInt();
        }
        open(1, F::wsd::element);
        attr(F::wsd::se, s->id);
        attr(F::wsd::wl, layers);
        close(F::wsd::element);
        for (const auto& w : *s->wids) {
            if (!w) continue;
            namespace W = F::wid;
            open(1, W::element);
            attr(W::se, s->id);
            attr(W::id, w->id);
            attr(W::nt, w->nodeType);
            number(W::nx, w->nx);
            number(W::ny, w->ny);
            number(W::nz, w->nz);
            attr(W::a1, std::int32_t(w->wparray.size()));
            std::string planes;
            for (std::size_t i = 0; i < w->wparray.size(); ++i) {
                if (i) planes += ',';
                planes += std::to_string(w->wparray[i]);
            }
            attr(W::a2, planes);
            attr(W::vw, w->visibleWallPosition);
            attr(W::ds, w->drawStackPosition);
            attr(W::li, w->layerIndex);
            if (w->hasSubs) {
                attr(W::su, F::special::trueText);
                attr(W::sv, w->subsLayerIndex);
            }
            close(W::element);
        }
    }
}

}  // namespace

MapText writeMapText(const map::MapNode& map) { return Writer(map).write(); }

std::vector<std::string> writeMapPieces(const map::MapNode& map, const platform::FilePut& put) {
    return Writer(map, &put).write().leftOut;
}

}  // namespace game::editor
