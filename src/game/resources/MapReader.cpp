// The map reader: one map asset element of a definition file becomes a
// registered map node with its sectors, cells, placements, flags, doorways,
// exits, specials, lights, graphs and stored wall records.
//
// A map file is outside input. Every stop reports its code and leaves the
// map unregistered; the grid is bounded by the map's own set-up (MN37) before
// anything is allocated for it, boxes of cells are walked only where they
// meet the grid, and numbers that are not numbers take the neutral value of
// their use (an empty grid entry, a cell outside the grid).

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "game/ai/Doorway.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricLight.h"
#include "game/map/CellMath.h"
#include "game/map/Links.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/MetaActor.h"
#include "game/map/Sector.h"
#include "game/player/Flag.h"
#include "game/player/ImageResource.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "game/world/Tile.h"
#include "game/world/WallIndexData.h"

namespace game::resources {

using map::MapNode;
using map::Sector;

namespace {

std::string g15(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

// A grid text entry: the id it names, or -1 for an empty cell (negative,
// empty, not a number, or beyond the 32-bit range).
std::int32_t gridEntry(const std::string& text) {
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

class MapReader {
public:
    MapReader(const std::string& file) : file_(file) {}

    void read(const XmlElement& x);

private:
    using Element = XmlElement;

    std::string file_;
    std::shared_ptr<MapNode> map_;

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

    // Required attributes: false (after the report) when missing.
    bool text(const Element& x, const char* name, std::string& out, const char* code,
              const std::string& message) const {
        auto a = x.att(name);
        if (!a) return stop(code, message);
        out = *a;
        return true;
    }
    bool integer(const Element& x, const char* name, std::int32_t& out, const char* code,
                 const std::string& message) const {
        std::string t;
        if (!text(x, name, t, code, message)) return false;
        out = detail::integer(t);
        return true;
    }
    bool number(const Element& x, const char* name, double& out, const char* code,
                const std::string& message) const {
        std::string t;
        if (!text(x, name, t, code, message)) return false;
        out = detail::number(t);
        return true;
    }
    static std::int32_t intOr(const Element& x, const char* name, std::int32_t fallback) {
        auto a = x.att(name);
        return a ? detail::integer(*a) : fallback;
    }
    bool content(const Element& x, std::string& out) const {
        auto d = x.innerData();
        if (!d) return xmlFailure(x.name() + (x.elements().empty() ? " does not have data" : " does not only have data"));
        out = *d;
        return true;
    }
    // Grid text from the "file" attribute (line feeds made commas, one
    // trailing comma dropped) or from the element's text.
    bool gridText(const Element& x, bool fileAllowed, std::vector<std::string>& entries) const {
        std::string t;
        if (auto f = fileAllowed ? x.att("file") : std::nullopt) {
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
    void finish();
};

void MapReader::read(const XmlElement& x) {
    if (!root(x)) return;
    for (const auto& c : x.elements())
        if (!child(*c)) return;
    finish();
}

bool MapReader::root(const Element& x) {
    std::string name;
    if (!text(x, "name", name, "RH16", "no name specified for map asset.")) return false;
    map_ = MapNode::create(name);
    auto& m = *map_;
    const std::string forMap = " specified for \"" + name + "\".";
    if (!integer(x, "width", m.width, "RH17", "no width" + forMap)) return false;
    if (!integer(x, "height", m.height, "RH18", "no height" + forMap)) return false;
    if (!integer(x, "depth", m.depth, "RH19", "no depth" + forMap)) return false;
    m.initialize();
    // A grid that cannot be made (MN37, already reported) ends the map.
    if (!m.initialized) return false;
    if (!integer(x, "tilesize", m.tileSize, "RH29", "no tilesize" + forMap)) return false;
    if (!integer(x, "tiledepth", m.tileDepth, "RH30", "no tiledepth" + forMap)) return false;
    if (auto d = x.att("description")) m.description = *d;
    if (auto d = x.att("shortdesc")) m.short_description = *d;
    if (x.has("importFile")) return stop("RH76", "importFile feature deprecated.");
    m.viewboxWidth = map::detail::wrapMul(m.width, m.tileSize);
    m.viewboxHeight = map::detail::wrapMul(m.height, m.tileSize);
    m.viewboxDepth = map::detail::wrapMul(m.depth, m.tileDepth);
    iso::IsometricLight::setLightReach(0);
    return true;
}

bool MapReader::child(const Element& c) {
    const std::string n = c.name();
    if (n == "sector") return sector(c);
    if (n == "sectormap") return sectorMap(c);
    if (n == "sectormap3D") return sectorMap3D(c);
    if (n == "floorplan") return floorPlan(c);
    if (n == "pt") return pt(c);
    if (n == "place") return place(c);
    if (n == "flag") return flag(c);
    if (n == "text") return textValue(c);
    if (n == "doorway") return doorway(c);
    if (n == "mapexit") return mapExit(c);
    if (n == "special") return special(c);
    if (n == "ylight") return ylight(c);
    if (n == "light") return light(c);
    if (n == "viewbox") return viewbox(c);
    if (n == "sectorgraph") return sectorGraph(c);
    if (n == "insectorgraph") return inSectorGraph(c);
    if (n == "wid") return wid(c);
    if (n == "wsd") return wsd(c);
    if (n == "pn" || n == "sun") return true;
    return stop("RH20", "no such element as \"" + n + "\".");
}

bool MapReader::sector(const Element& x) {
    double id = 0;
    if (!number(x, "id", id, "RH46", "id not specified for sector.")) return false;
    const std::string q = "\"" + g15(id) + "\"", s = q + ".";
    if (map_->getSector(id)) return stop("RH49", "sector " + q + " already defined.");
    std::int32_t cx, cy, cz, row, col, level, w, h, d;
    if (!integer(x, "cameraX", cx, "RH47", "cameraX not specified for sector " + s)) return false;
    if (!integer(x, "cameraY", cy, "RH48", "cameraY not specified for sector " + s)) return false;
    if (!integer(x, "cameraZ", cz, "RH50", "cameraZ not specified for sector " + s)) return false;
    if (!integer(x, "row", row, "RHA8", "row not specified for sector " + s)) return false;
    if (!integer(x, "col", col, "RHA9", "col not specified for sector " + s)) return false;
    if (!integer(x, "level", level, "RHAD", "level not specified for sector " + s)) return false;
    if (!integer(x, "width", w, "RHAA", "width not specified for sector " + s)) return false;
    if (!integer(x, "height", h, "RHAB", "height not specified for sector " + s)) return false;
    if (!integer(x, "depth", d, "RHAC", "depth not specified for sector " + s)) return false;
    auto sec = Sector::create(id);
    if (auto a = x.att("displayname")) sec->displayName = *a;
    if (auto a = x.att("refname")) sec->referenceName = *a;
    auto ba = x.att("baseambient");
    sec->baseAmbient = ba ? detail::number(*ba) : 0.2;
    auto ma = x.att("multambient");
    sec->multAmbient = ma ? detail::number(*ma) : 0.0;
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
    const bool oneLevel = x.has("level");
    const std::int32_t level = intOr(x, "level", 0);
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
    std::vector<std::string> entries;
    if (!gridText(x, false, entries)) return false;
    auto& m = *map_;
    const std::int64_t w = m.width, hw = std::int64_t(m.height) * m.width;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int32_t id = gridEntry(entries[i]);
        if (id < 0 || w <= 0 || hw <= 0) continue;
        const std::int64_t L = std::int64_t(i) / hw;
        const std::int64_t row = (std::int64_t(i) - L * hw) / w;
        const std::int64_t col = std::int64_t(i) - w * (row + L * m.height);
        m.setSectorAt(cell(row), cell(col), cell(L), id);
    }
    m.sectorMapLoaded = true;
    m.autoSector();
    return true;
}

bool MapReader::floorPlan(const Element& x) {
    std::string tsName;
    if (!text(x, "tileset", tsName, "RH34", "tileset for floorplan not defined.")) return false;
    auto tileset = ResourceHandler::getTileset(tsName);
    if (!tileset) return stop("RH35", "specified tileset does not exist.");
    std::int32_t level;
    if (!integer(x, "level", level, "RH36", "level for floorplan not defined.")) return false;
    const std::string sectors = x.att("sector").value_or("");
    const bool byMap = sectors == "map";
    if (byMap) {
        if (!map_->sectorMapLoaded) return stop("RH77", "tried to load floorplan with no sector map.");
    } else if (!map_->checkSector(sectors)) {
        return stop("RH45", "there is no sector \"" + sectors + "\" defined among [" + sectorList() + "]");
    }
    const std::int64_t w = intOr(x, "width", map_->width);
    std::vector<std::string> entries;
    if (!gridText(x, true, entries)) return false;
    const std::int64_t ro = intOr(x, "rowOffset", 0), co = intOr(x, "colOffset", 0),
                       lo = intOr(x, "levelOffset", 0);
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
    std::string tsName;
    if (!text(x, "ts", tsName, "RHAY", "tileset (ts) for pt not defined.")) return false;
    auto tileset = ResourceHandler::getTileset(tsName);
    if (!tileset) return stop("RHAX", "specified tileset does not exist.");
    std::int32_t tid, r, c, l;
    if (!integer(x, "tid", tid, "RHBA", "tile (tid) for pt not defined.")) return false;
    auto tile = tileset->getTileID(tid);
    if (!tile)
        return stop("RHAZ", "specified tile id \"" + std::to_string(tid) + "\" for \"" + tsName +
                                "\" does not exist.");
    if (!integer(x, "r", r, "RHBB", "r for pt not defined.")) return false;
    if (!integer(x, "c", c, "RHBC", "c for pt not defined.")) return false;
    if (!integer(x, "l", l, "RHBD", "l for pt not defined.")) return false;
    const std::string tileName = tile->name.value_or("null");
    const std::string at = "(" + std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(l) + ")";
    switch (tile->tileType) {
        case 1: map_->addYGraphNode(tile, r, c, l); return true;
        case 3: {
            map_->setPNTileAtGrid(r, c, l, tile);
            if (!tile->asset)
                return stop("RHBJ", "there is no meta defined for tilen \"" + tileName + "\" at PT " + at);
            auto sec = x.att("sec");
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
            const runtime::Dynamic npcType = tile->getFieldByName("mobileIndexData");
            if (!npcType.isObject())
                return stop("RHCL", "tile \"" + tileName + "\" at " + at + " is null MobileIndexData.");
            // The NPC class of the player subsystem, by name (Links.h).
            const runtime::Dynamic mobile =
                map::links::callStatic(map::links::MOBILE, "create", runtime::List{npcType, false});
            if (auto mob = mobile.object()) {
                mob->setFieldByName("init_row", r);
                mob->setFieldByName("init_col", c);
                mob->setFieldByName("init_lvl", l);
                map::links::call(mob, "putInMap", runtime::List{runtime::Dynamic(runtime::ObjectPtr(map_)), r, c, l});
            }
            return true;
        }
        case 5: {
            map_->setPNTileAtGrid(r, c, l, tile);
            const runtime::Dynamic objectType = tile->getFieldByName("objectIndexData");
            if (!objectType.isObject())
                return stop("RHE6", "tile \"" + tileName + "\" at " + at + " is null YObjectData.");
            const runtime::Dynamic object =
                map::links::callStatic(map::links::OBJECT, "create", runtime::List{objectType, false});
            map::links::call(object.object(), "putInMapRCL",
                             runtime::List{runtime::Dynamic(runtime::ObjectPtr(map_)), r, c, l});
            return true;
        }
        default: return stop("RHBG", "tile \"" + tileName + "\" at " + at + " is not supported by pt constructor.");
    }
}

bool MapReader::valueOf(const Element& m, const ValueCodes& codes, runtime::NullableText& behavior,
                        runtime::NullableText& attribute, std::string& value) const {
    const std::string tag = m.name();
    behavior = m.att("behavior");
    if (!behavior) {
        note(codes.behavior, "node \"" + tag + "\" has no behavior declaration.");
        behavior = "none";
    }
    attribute = m.att("attribute");
    if (!attribute) {
        note(codes.attribute, "node \"" + tag + "\" has no attribute declaration.");
        attribute = "none";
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
    if (!text(x, "asset", asset, "RH21", "no asset specified for place instruction.")) return false;
    if (!integer(x, "row", row, "RH22", "no row specified for place instruction.")) return false;
    if (!integer(x, "col", col, "RH23", "no col specified for place instruction.")) return false;
    if (!integer(x, "level", level, "RH24", "no level specified for place instruction.")) return false;
    auto meta = ResourceHandler::getMetaActor(asset);
    if (!meta) return stop("RH28", "asset \"" + asset + "\" does not exist.");
    std::vector<runtime::NullableText> list{std::string()};
    if (auto s = x.att("sector")) {
        if (!map_->checkSector(*s))
            return stop("RH51", "there is no sector \"" + *s + "\" defined among [" + sectorList() + "]");
        list.clear();
        for (const auto& p : detail::splitAtCommas(*s)) list.emplace_back(p);
    }
    map_->addPlacement(meta, row, col, level, list);
    for (const auto& c : x.elements()) {
        runtime::NullableText b, a;
        std::string v;
        if (!valueOf(*c, PLACE_VALUE, b, a, v)) return false;
        map_->lastPlacement->addNode(b, a, c->name(), v);
    }
    return true;
}

bool MapReader::flag(const Element& x) {
    std::string modifies;
    std::int32_t row, col, level;
    if (!text(x, "modifies", modifies, "RH52", "flag has no field \"modifies\".")) return false;
    if (!integer(x, "row", row, "RH53", "flag has no row.")) return false;
    if (!integer(x, "col", col, "RH54", "flag has no col.")) return false;
    if (!integer(x, "level", level, "RH55", "flag has no level.")) return false;
    auto f = player::Flag::create(modifies, double(row) + intOr(x, "rowOffset", 0),
                                  double(col) + intOr(x, "colOffset", 0), double(level) + intOr(x, "levelOffset", 0));
    if (auto s = x.att("saves")) f->saves = *s == "true";
    for (const auto& c : x.elements()) {
        runtime::NullableText b, a;
        std::string v;
        if (!valueOf(*c, FLAG_VALUE, b, a, v)) return false;
        f->addNode(b, a, c->name(), v);
    }
    map_->addFlag(f);
    return true;
}

bool MapReader::textValue(const Element& x) {
    runtime::NullableText b, a;
    std::string v;
    if (!valueOf(x, TEXT_VALUE, b, a, v)) return false;
    map_->addNode(b, a, "text", v);
    return true;
}

bool MapReader::doorway(const Element& x) {
    std::int32_t ownerId, toId;
    if (!integer(x, "ownerid", ownerId, "RHBQ", "no ownerid for doorway.")) return false;
    if (!integer(x, "toid", toId, "RHBR", "no toid for doorway.")) return false;
    auto owner = map_->getSector(ownerId);
    if (!owner) return stop("RHBS", "no owner sector for doorway " + std::to_string(ownerId));
    auto target = map_->getSector(toId);
    if (!target) return stop("RHBT", "no to sector for doorway " + std::to_string(toId));
    auto d = ai::Doorway::create(owner, target);
    if (!owner->doorways) owner->doorways.emplace();
    owner->doorways->push_back(d);
    std::int32_t r0, r1, c0, c1, l0, l1;
    if (!integer(x, "minrow", r0, "RHBU", "no minrow for doorway.")) return false;
    if (!integer(x, "maxrow", r1, "RHBV", "no maxrow for doorway.")) return false;
    if (!integer(x, "mincol", c0, "RHBW", "no mincol for doorway.")) return false;
    if (!integer(x, "maxcol", c1, "RHBX", "no maxcol for doorway.")) return false;
    if (!integer(x, "minlvl", l0, "RHBY", "no minlvl for doorway.")) return false;
    if (!integer(x, "maxlvl", l1, "RHBZ", "no maxlvl for doorway.")) return false;
    // Only the part of the box inside the grid holds nodes.
    const auto rows = map::detail::gridSpan(r0, r1, map_->height);
    const auto cols = map::detail::gridSpan(c0, c1, map_->width);
    const auto lvls = map::detail::gridSpan(l0, l1, map_->depth);
    for (std::int32_t r = rows.first; r <= rows.last; ++r)
        for (std::int32_t c = cols.first; c <= cols.last; ++c)
            for (std::int32_t l = lvls.first; l <= lvls.last; ++l)
                if (auto node = map_->nodeAtGrid(r, c, l)) d->addNode(node);
    return true;
}

bool MapReader::mapExit(const Element& x) {
    std::int32_t r0, c0, l0, r1, c1, l1, sec;
    std::string ref, mapName, target;
    if (!integer(x, "minrow", r0, "RHDE", "no minrow for mapexit.")) return false;
    if (!integer(x, "mincol", c0, "RHDF", "no mincol for mapexit.")) return false;
    if (!integer(x, "minlvl", l0, "RHDG", "no minlvl for mapexit.")) return false;
    if (!integer(x, "maxrow", r1, "RHDH", "no maxrow for mapexit.")) return false;
    if (!integer(x, "maxcol", c1, "RHDI", "no maxcol for mapexit.")) return false;
    if (!integer(x, "maxlvl", l1, "RHDJ", "no maxlvl for mapexit.")) return false;
    if (!text(x, "referencename", ref, "RHDK", "no referencename for mapexit.")) return false;
    if (!text(x, "mapname", mapName, "RHDL", "no mapname for mapexit.")) return false;
    if (!text(x, "targetname", target, "RHDM", "no targetname for mapexit.")) return false;
    if (!integer(x, "sector", sec, "RHDN", "no sector for mapexit.")) return false;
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
    if (!text(x, "name", name, "RHDR", "no name for special.")) return false;
    const std::string forIt = " for special \"" + name + "\".";
    if (!integer(x, "row", row, "RHDS", "no row" + forIt)) return false;
    if (!integer(x, "col", col, "RHDT", "no col" + forIt)) return false;
    if (!integer(x, "lvl", lvl, "RHDU", "no lvl" + forIt)) return false;
    bool tileSpecial = false, spriteSpecial = false;
    if (auto t = x.att("tilespecial")) {
        tileSpecial = *t == "true";
    } else if (auto s = x.att("spritespecial")) {
        spriteSpecial = *s == "true";
    }
    if (!tileSpecial && !spriteSpecial)
        return stop("RHDW", "special \"" + name + "\" is tile or sprite special???");
    auto sp = map::MapSpecial::create(map_, name, row, col, lvl);
    sp->tileSpecial = tileSpecial;
    sp->spriteSpecial = spriteSpecial;
    for (const auto& c : x.elements()) {
        if (c->name() != "param") return stop("RHDV", "no special element \"" + c->name() + "\".");
        if (auto v = c->att("integer")) sp->parameters->push_back(detail::integer(*v));
        if (auto v = c->att("number")) sp->parameters->push_back(detail::number(*v));
        if (auto v = c->att("string")) sp->parameters->push_back(*v);
    }
    sp->link();
    return true;
}

bool MapReader::ylight(const Element& x) {
    double row, col, level;
    if (!number(x, "row", row, "RHBL", "ylight has no row")) return false;
    if (!number(x, "col", col, "RHBM", "ylight has no col")) return false;
    if (!number(x, "level", level, "RHBN", "ylight has no level")) return false;
    const double ts = map_->tileSize, td = map_->tileDepth;
    // The light class of the game's actors, by name (Links.h); while it is
    // missing the element is checked and places nothing.
    auto lightObject =
        map::links::make(map::links::LIGHT, runtime::List{runtime::truncateToInt(ts * col),
                                                          runtime::truncateToInt(ts * row),
                                                          runtime::truncateToInt(td * level)});
    if (lightObject) map_->myLights.push_back(lightObject);
    std::shared_ptr<Sector> sec;
    if (auto s = x.att("sector")) {
        const std::int32_t id = detail::integer(*s);
        sec = map_->getSector(id);
        if (!sec) return stop("RHBP", "no sector \"" + std::to_string(id) + "\" for ylight");
    } else {
        const std::int32_t id =
            map_->sectorAt(map::detail::truncCell(row), map::detail::truncCell(col), map::detail::truncCell(level));
        if (id < 0)
            return stop("RHBO", "no sector at RCL=(" + g15(row) + "," + g15(col) + "," + g15(level) + ") for ylight");
        sec = map_->getSector(id);
    }
    auto set = [&](const char* field, double v) {
        if (lightObject) lightObject->setFieldByName(field, v);
    };
    if (lightObject) lightObject->setFieldByName("sector", runtime::Dynamic(runtime::ObjectPtr(sec)));
    auto clamp01 = [](double v) { return std::max(std::min(v, 1.0), 0.0); };
    if (auto a = x.att("radius")) set("radius", detail::number(*a));
    if (auto a = x.att("fullradius")) set("fRadius", detail::number(*a));
    if (auto a = x.att("sectorambient")) set("sectorAmbient", detail::number(*a));
    if (auto a = x.att("power")) set("power", clamp01(detail::number(*a)));
    if (auto a = x.att("red")) set("redMultiplier", clamp01(detail::number(*a)));
    if (auto a = x.att("green")) set("greenMultiplier", clamp01(detail::number(*a)));
    if (auto a = x.att("blue")) set("blueMultiplier", clamp01(detail::number(*a)));
    if (auto a = x.att("spot")) {
        const double s = std::max(std::min(detail::number(*a), 179.0), 0.0);
        if (s > 0) {
            const std::string at = " for ylight at RCL=(" + g15(row) + "," + g15(col) + "," + g15(level) + ")";
            double dx, dy, dz;
            if (!number(x, "dirx", dx, "RHBP", "no dirx" + at)) return false;
            if (!number(x, "diry", dy, "RHBQ", "no diry" + at)) return false;
            if (!number(x, "dirz", dz, "RHBR", "no dirz" + at)) return false;
            map::links::call(lightObject, "setSpot", runtime::List{s, dx, dy, dz});
        }
    }
    return true;
}

bool MapReader::light(const Element& x) {
    if (auto a = x.att("maxradius"))
        iso::IsometricLight::setLightReach(detail::number(*a));
    return true;
}

bool MapReader::viewbox(const Element& x) {
    std::int32_t W, H, D;
    if (!integer(x, "width", W, "RH25", "width not specified for viewbox.")) return false;
    if (!integer(x, "height", H, "RH26", "height not specified for viewbox.")) return false;
    if (!integer(x, "depth", D, "RH27", "depth not specified for viewbox.")) return false;
    auto& m = *map_;
    m.viewboxWidth = W;
    m.viewboxHeight = H;
    m.viewboxDepth = D;
    const double S = com::corvex::Engine::SCALE, T = m.tileSize, TD = m.tileDepth;
    using com::corvex::behavior::Script;
    m.margin_x = runtime::truncateToInt(Script::getScreenWidth() / S - (double(W) + H) * T / S);
    m.margin_y = runtime::truncateToInt(Script::getScreenHeight() / S - double(std::max(W, H)) * T + D * TD / S);
    return true;
}

bool MapReader::sectorGraph(const Element& x) {
    auto& m = *map_;
    m.sectorGraph = ai::GenGraph::create(runtime::Dynamic("SG." + m.nameText()));
    for (const auto& c : x.elements()) {
        if (c->name() == "node") {
            std::int32_t sec;
            if (!integer(*c, "sec", sec, "RHCA", "no sec for sectorgraph node.")) return false;
            auto s = m.getSector(sec);
            if (!s) return stop("RHCB", "no sector for sectorgraph node " + std::to_string(sec));
            auto node = std::make_shared<ai::GenNode>(0, sec);
            m.sectorGraph->add(node);
            node->sector = s;
            s->sectorGraphNode = node;
        } else if (c->name() == "cons") {
            std::int32_t from, to;
            if (!integer(*c, "from", from, "RHCC", "no from for sectorgraph cons.")) return false;
            if (!integer(*c, "to", to, "RHCD", "no to for sectorgraph cons.")) return false;
            auto a = m.getSector(from);
            if (!a) return stop("RHCE", "no owner sector for sectorgraph cons " + std::to_string(from));
            auto b = m.getSector(to);
            if (!b) return stop("RHCF", "no to sector for sectorgraph cons " + std::to_string(to));
            double cost = c->has("cost") ? detail::integer(*c->att("cost")) : 0;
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
    if (!integer(x, "sector", sec, "RHCS", "no sector for insectorgraph.")) return false;
    auto s = m.getSector(sec);
    if (!s) return stop("RHCT", "sector " + std::to_string(sec) + " is not defined.");
    if (!s->inSectorGraph) s->inSectorGraph = ai::GenGraph::create(runtime::Dynamic());
    s->inSectorGraph->name = "ISG." + m.nameText() + "." + std::to_string(s->id);
    // The cell stored at (row, graph column), null outside what is stored.
    auto stored = [&](std::int32_t r, std::int32_t c) -> ai::YGraphNodePtr {
        if (r < 0 || std::size_t(r) >= m.mapNodes.size() || c < 0) return nullptr;
        const auto& row = m.mapNodes[std::size_t(r)];
        return std::size_t(c) < row.size() ? row[std::size_t(c)] : nullptr;
    };
    auto rc = [](std::int32_t r, std::int32_t c) { return std::to_string(r) + "," + std::to_string(c) + "."; };
    for (const auto& c : x.elements()) {
        if (c->name() == "node") {
            std::int32_t r, col;
            if (!integer(*c, "r", r, "RHCU", "no r for node of insectorgraph.")) return false;
            if (!integer(*c, "c", col, "RHCV", "no c for node of insectorgraph.")) return false;
            auto cellNode = stored(r, col);
            if (!cellNode) return stop("RHCW", "no ygraphnode at " + rc(r, col));
            auto node = std::make_shared<ai::GenNode>(r, col);
            s->inSectorGraph->add(node);
            cellNode->inSectorGraphNode = node;
            node->ygNode = cellNode;
        } else if (c->name() == "cons") {
            std::int32_t fr, fc, tr, tc;
            if (!integer(*c, "fromrow", fr, "RHCX", "no fromrow for connection of insectorgraph.")) return false;
            if (!integer(*c, "fromcol", fc, "RHCY", "no fromcol for connection of insectorgraph.")) return false;
            if (!integer(*c, "torow", tr, "RHCZ", "no torow for connection of insectorgraph.")) return false;
            if (!integer(*c, "tocol", tc, "RHD0", "no tocol for connection of insectorgraph.")) return false;
            auto a = stored(fr, fc);
            if (!a) return stop("RHD1", "no ygraphnode at " + rc(fr, fc));
            auto b = stored(tr, tc);
            if (!b) return stop("RHD2", "no ygraphnode at " + rc(tr, tc));
            if (!a->inSectorGraphNode) return stop("RHD3", "null inSectorGraphNode at " + rc(fr, fc));
            if (!b->inSectorGraphNode) return stop("RHD4", "null inSectorGraphNode at " + rc(tr, tc));
            const double cost = c->has("cost") ? detail::number(*c->att("cost")) : 1.0;
            const std::int32_t color = intOr(*c, "color", 1);
            auto connection = a->inSectorGraphNode->connectTo(b->inSectorGraphNode, cost, color);
            if (auto n = c->att("name"); n && connection) connection->name = *n;
        }
    }
    return true;
}

bool MapReader::wid(const Element& x) {
    std::int32_t se;
    if (!integer(x, "se", se, "RHF1", "wid has no sector.")) return false;
    auto s = map_->getSector(se);
    if (!s) return stop("RHF2", "wid references null sector \"" + std::to_string(se) + "\".");
    if (!s->wids) s->wids.emplace();
    auto d = world::WallIndexData::create(s);
    s->wids->push_back(d);
    std::int32_t id;
    if (!integer(x, "id", id, "RHF4", "wid for sector \"" + std::to_string(se) + "\" has no id.")) return false;
    d->id = id;
    const std::string wall = "wid for sector \"" + std::to_string(se) + "\" wall \"" + std::to_string(id) + "\"has no ";
    std::int32_t a1;
    std::string a2;
    if (!integer(x, "nt", d->nodeType, "RHF5", wall + "nt.")) return false;
    if (!number(x, "nx", d->nx, "RHF6", wall + "nx.")) return false;
    if (!number(x, "ny", d->ny, "RHF7", wall + "ny.")) return false;
    if (!number(x, "nz", d->nz, "RHF8", wall + "nz.")) return false;
    if (!integer(x, "a1", a1, "RHF9", wall + "a1.")) return false;
    if (!text(x, "a2", a2, "RHFA", wall + "a2.")) return false;
    d->wparray.clear();
    for (const auto& p : detail::splitAtCommas(a2)) d->wparray.push_back(detail::integer(p));
    if (!integer(x, "vw", d->visibleWallPosition, "RHFB", wall + "vw.")) return false;
    if (!integer(x, "ds", d->drawStackPosition, "RHFC", wall + "ds.")) return false;
    if (!integer(x, "li", d->layerIndex, "RHFD", wall + "li.")) return false;
    if (x.has("su")) {
        d->hasSubs = true;
        auto sv = x.att("sv");
        if (!sv) return xmlFailure("wid is missing attribute sv");
        d->subsLayerIndex = detail::integer(*sv);
    }
    return true;
}

bool MapReader::wsd(const Element& x) {
    std::int32_t se;
    if (!integer(x, "se", se, "RHFP", "wsd has no sector.")) return false;
    auto s = map_->getSector(se);
    if (!s) return stop("RHFQ", "wsd references null sector \"" + std::to_string(se) + "\".");
    return integer(x, "wl", s->widLayers, "RHFR", "wsd for sector \"" + std::to_string(se) + "\" has no wl.");
}

void MapReader::finish() {
    auto& m = *map_;
    for (const auto& p : m.placements) {
        if (!p || !p->asset) continue;
        if (auto f = m.getFlag(p->asset->name, p->row, p->column, p->level)) p->addNodesFromFlag(f);
    }
    m.copySectorData();
    m.setYLights();
    for (const auto& mobile : m.mobiles) {
        if (!mobile) continue;
        const auto specials = m.mapSpriteSpecialsAt(mobile->getFieldByName("init_row").toInt(),
                                                    mobile->getFieldByName("init_col").toInt(),
                                                    mobile->getFieldByName("init_lvl").toInt());
        auto list = std::make_shared<runtime::List>();
        for (const auto& s : specials) list->push_back(runtime::Dynamic(runtime::ObjectPtr(s)));
        mobile->setFieldByName("mapSpecials", runtime::Dynamic(list));
    }
    ResourceHandler::maps.push_back(map_);
    ResourceHandler::latestAssets->push_back("Map: " + m.nameText());
}

}  // namespace

void ResourceHandler::readMap(const std::string& file, const std::string&, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    MapReader(file).read(*x);
}

}  // namespace game::resources
