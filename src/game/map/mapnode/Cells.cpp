// The map node's cell, sector and special queries and the map-wide
// operations behind them.

#include <algorithm>
#include <cmath>

#include "com/corvex/models/Actor.h"
#include "game/actors/YObject.h"
#include "game/actors/YActor.h"
#include "game/actors/YLight.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/map/CellMath.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/MetaActor.h"
#include "game/map/PSwitch.h"
#include "game/map/Sector.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Tile.h"
#include "runtime/List.h"

namespace game::map {

namespace {

using facade::BrenicIsometric;

/// (row + level x height) x width + column in 64 bits: no coordinate is
/// checked, so the index may lie anywhere.
std::int64_t flatIndex(const MapNode& m, std::int32_t row, std::int32_t column, std::int32_t level) {
    // Widening before the multiplication keeps large coordinates from overflowing 32 bits. With
    // width 10 and height 8, row 2, column 3, level 1 gives (2 + 8) x 10 + 3 = 103. A column
    // outside the width lands in another row: row 1, column -1 gives 9, the last cell of row 0, so
    // a range test on the index alone does not prove the cell is on the grid.
    return (std::int64_t(row) + std::int64_t(level) * m.height) * m.width + column;
}

using detail::rcl;

std::string xyz(double x, double y, double z) {
    return runtime::formatFloat(x) + "," + runtime::formatFloat(y) + "," + runtime::formatFloat(z);
}

/// The element at an index of a list held in a dynamic value, or null.
runtime::Dynamic elementAt(const runtime::Dynamic& list, std::int64_t i) {
    // A value that is no list, a negative index and one past the end all give null. As null is
    // itself no list, lookups can be chained through nested lists without a test at each level.
    if (!list.isList() || i < 0) return {};
    const runtime::ListPtr l = list.list();
    if (std::size_t(i) >= l->size()) return {};
    return (*l)[std::size_t(i)];
}

// The node must not be null. The result is null when the node's sector has expired, was never set
// or is not a Sector.
std::shared_ptr<Sector> sectorOf(const ai::YGraphNodePtr& node) {
    return std::dynamic_pointer_cast<Sector>(runtime::ObjectPtr(node->sector.lock()));
}

}  // namespace

MapNode::NodePtr MapNode::nodeAtGrid(std::int32_t row, std::int32_t column, std::int32_t level) const {
    return nodeRefAtGrid(row, column, level);
}

MapNode::NodePtr MapNode::nodeAt(std::int32_t row, std::int32_t packedColumn) const {
    // Each row's own length is tested, so rows may be shorter than one another or empty.
    if (row < 0 || std::size_t(row) >= mapNodes.size()) return nullptr;
    const auto& r = mapNodes[std::size_t(row)];
    if (packedColumn < 0 || std::size_t(packedColumn) >= r.size()) return nullptr;
    return r[std::size_t(packedColumn)];
}

MapNode::NodePtr MapNode::nodeAtGridXYZ(double x, double y, double z) const { return nodeRefAtGridXYZ(x, y, z); }

std::int32_t MapNode::sectorAt(std::int32_t row, std::int32_t column, std::int32_t level) const {
    const std::int64_t i = flatIndex(*this, row, column, level);
    // An index outside the list reads as sector 0, while an entry that setSectorAt only filled in
    // passing reads as -1.
    if (!sectorMap || i < 0 || std::uint64_t(i) >= sectorMap->size()) return 0;
    return (*sectorMap)[std::size_t(i)];
}

std::int32_t MapNode::safeSectorAt(std::int32_t row, std::int32_t column, std::int32_t level) const {
    // The coordinates are tested one cell at a time here, since sectorAt alone would answer 0 or
    // the id of a wrapped neighbour. A result of -1 can also be the filler of a cell on the grid
    // that was given no sector.
    if (cellIndex(row, column, level) < 0) return -1;
    return sectorAt(row, column, level);
}

void MapNode::setSectorAt(std::int32_t row, std::int32_t column, std::int32_t level, std::int32_t id) {
    const std::int64_t i = flatIndex(*this, row, column, level);
    if (i < 0) return;
    // An entry already in the list is overwritten even when it lies beyond the grid's cell count;
    // only growth is held to that count.
    if (sectorMap && std::uint64_t(i) < sectorMap->size()) {
        (*sectorMap)[std::size_t(i)] = id;
        return;
    }
    // A file may name any cell: the list grows no further than the grid.
    if (i >= cellCount()) return;
    if (!sectorMap) sectorMap.emplace();
    // Cells skipped over by the growth get -1: writing index 9 into a list of 5 makes it 10 long,
    // with 5 to 8 set to -1.
    if (std::uint64_t(i) >= sectorMap->size()) sectorMap->resize(std::size_t(i) + 1, -1);
    (*sectorMap)[std::size_t(i)] = id;
}

std::shared_ptr<Sector> MapNode::sectorAtGrid(std::int32_t row, std::int32_t column, std::int32_t level) const {
    NodePtr node = nodeAtGrid(row, column, level);
    // The two error codes tell a cell with no node (MN34) from a node with no sector (MN35). Both
    // end in a null result, which callers must expect.
    if (!node) {
        BrenicIsometric::brenicError("MN34", "node null \"" + nameText() + "\".(" + rcl(row, column, level) + ").");
        return nullptr;
    }
    auto sector = sectorOf(node);
    if (!sector)
        BrenicIsometric::brenicError("MN35",
                                     "node null sector \"" + nameText() + "\".(" + rcl(row, column, level) + ").");
    return sector;
}

double MapNode::soundPathDistance(double x0, double y0, double z0, double x1, double y1, double z1) const {
    const double s = tileSize;
    // The first eight tiles cost nothing: with a tile size of 32, a straight distance of 300
    // counts as 300 - 256 = 44, and anything up to 256 as 0.
    double d = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0)) - 8 * s;
    if (d < 0) d = 0;
    const auto a = sectorAtGridXYZ(x0, y0, z0), b = sectorAtGridXYZ(x1, y1, z1);
    // Two places that both lack a sector compare equal here and keep the straight distance. If
    // just one lacks it, the null goes on to costMatrixLookup.
    if (a != b) {
        const double cost = costMatrixLookup(a, b);
        // Between sectors the larger of the two values wins: 44 against a cost of 100 gives 100,
        // against 20 it stays 44. Written as a negation, the test also replaces a distance that is
        // not a number by the cost.
        if (!(d > cost)) d = cost;
    }
    return d;
}

std::shared_ptr<Sector> MapNode::sectorAtGridXYZ(double x, double y, double z) const {
    NodePtr node = nodeAtGridXYZ(x, y, z);
    if (!node) {
        BrenicIsometric::brenicError("MN36", "node null \"" + nameText() + "\".grid(" + xyz(x, y, z) + ").");
        return nullptr;
    }
    auto sector = sectorOf(node);
    if (!sector)
        BrenicIsometric::brenicError("MN33", "node null sector \"" + nameText() + "\".grid(" + xyz(x, y, z) + ").");
    return sector;
}

void MapNode::setPNTileAtGrid(std::int32_t row, std::int32_t column, std::int32_t level, const TilePtr& tile) {
    // This test must come first: the casts below would turn a negative coordinate into a huge
    // size.
    if (cellIndex(row, column, level) < 0) return;
    if (std::size_t(row) >= mapPNTiles.size()) mapPNTiles.resize(std::size_t(row) + 1);
    auto& r = mapPNTiles[std::size_t(row)];
    // A row holds its levels one after another, so with width 10, column 3 on level 2 is entry 23.
    // Each row grows only as far as its own last tile needs.
    const std::size_t packed = std::size_t(column) + std::size_t(level) * std::size_t(width);
    if (packed >= r.size()) r.resize(packed + 1);
    r[packed] = tile;
}

void MapNode::saveLightData(std::int32_t row, std::int32_t column, std::int32_t level, double value) {
    const std::int64_t i = flatIndex(*this, row, column, level);
    // A list already longer than the grid stays writable to its end, but a write never makes it
    // longer than the grid's cell count.
    const std::int64_t bound = std::max<std::int64_t>(cellCount(), lightData ? std::int64_t(lightData->size()) : 0);
    if (i < 0 || i >= bound) return;
    if (!lightData) lightData.emplace();
    if (std::uint64_t(i) >= lightData->size()) lightData->resize(std::size_t(i) + 1, 0);
    (*lightData)[std::size_t(i)] = runtime::truncateToInt(value);
}

// On screen a cell moves left as its row grows, so the origin is shifted right by one tile per
// row: tile size 32, height 20 and margin 100 give 740.
std::int32_t MapNode::origin_x() const { return detail::wrapAdd(detail::wrapMul(tileSize, height), margin_x); }

// Each level raises a cell by tileDepth on screen, so room for all the levels is left above the
// origin.
std::int32_t MapNode::origin_y() const { return detail::wrapAdd(detail::wrapMul(tileDepth, depth), margin_y); }

std::shared_ptr<MapSpecial> MapNode::mapSpriteSpecialAt(std::int32_t row, std::int32_t col, std::int32_t lvl,
                                                        const runtime::NullableText& specialName) const {
    // With several matches, the first in the order of mapSpecials is returned.
    for (const auto& s : mapSpecials)
        if (s && s->spriteSpecial && s->row == row && s->col == col && s->lvl == lvl && s->name == specialName)
            return s;
    return nullptr;
}

std::shared_ptr<MapSpecial> MapNode::mapTileSpecialAt(std::int32_t row, std::int32_t col, std::int32_t lvl,
                                                      const runtime::NullableText& specialName) const {
    for (const auto& s : mapSpecials)
        if (s && s->tileSpecial && s->row == row && s->col == col && s->lvl == lvl && s->name == specialName) return s;
    return nullptr;
}

std::vector<std::shared_ptr<MapSpecial>> MapNode::mapSpriteSpecialsAt(std::int32_t row, std::int32_t col,
                                                                      std::int32_t lvl) const {
    std::vector<std::shared_ptr<MapSpecial>> out;
    for (const auto& s : mapSpecials)
        if (s && s->spriteSpecial && s->row == row && s->col == col && s->lvl == lvl) out.push_back(s);
    return out;
}

std::vector<std::shared_ptr<MapSpecial>> MapNode::mapTileSpecialsAt(std::int32_t row, std::int32_t col,
                                                                    std::int32_t lvl) const {
    std::vector<std::shared_ptr<MapSpecial>> out;
    for (const auto& s : mapSpecials)
        if (s && s->tileSpecial && s->row == row && s->col == col && s->lvl == lvl) out.push_back(s);
    return out;
}

// The pairwise sight entries: sightData[l][r][c][l2][R + r2 - r][R + c2 - c],
// the second cell's level absolute and its row and column at most R before
// the first cell's. A missing list anywhere on the way reads as false and
// stores nothing.
namespace {

// Names a place in the innermost list rather than its value, so that the reader and the writer
// share one lookup. A null list means there is no such entry.
struct SightEntry {
    runtime::ListPtr list;
    std::size_t index = 0;
};

SightEntry sightEntry(const MapNode& m, std::int32_t r, std::int32_t c, std::int32_t l, std::int32_t r2,
                      std::int32_t c2, std::int32_t l2) {
    const std::int64_t R = m.tileSightRadius;
    // R itself stands for the first cell's own row or column. With R = 5 and r = 10, r2 = 7 gives
    // 2 and r2 = 10 gives 5, while r2 = 11 gives 6 and is refused. Swapping the two cells
    // therefore finds no entry unless they share row and column.
    const std::int64_t rr = R + std::int64_t(r2) - r, cc = R + std::int64_t(c2) - c;
    if (l2 < 0 || l2 >= m.tileSightDepth || rr < 0 || rr > R || cc < 0 || cc > R) return {};
    if (!m.sightData || m.sightData->empty()) return {};
    runtime::Dynamic v = elementAt(runtime::Dynamic(m.sightData), l);
    v = elementAt(v, r);
    v = elementAt(v, c);
    v = elementAt(v, l2);
    v = elementAt(v, rr);
    // The last step is not taken through elementAt because the caller needs the list itself, to
    // write into it.
    if (!v.isList() || std::uint64_t(cc) >= v.list()->size()) return {};
    return {v.list(), std::size_t(cc)};
}

}  // namespace

bool MapNode::rclCanSeercl(std::int32_t r, std::int32_t c, std::int32_t l, std::int32_t r2, std::int32_t c2,
                           std::int32_t l2) const {
    SightEntry e = sightEntry(*this, r, c, l, r2, c2, l2);
    if (!e.list) return false;
    const runtime::Dynamic& v = (*e.list)[e.index];
    // Entries may be of mixed kinds: numbers count as true unless zero, and any other value that
    // is not null counts as true.
    if (v.isNull()) return false;
    if (v.isBool()) return v.toBool();
    if (v.isNumber()) return v.toFloat() != 0;
    return true;
}

void MapNode::setrclCanSeercl(std::int32_t r, std::int32_t c, std::int32_t l, std::int32_t r2, std::int32_t c2,
                              std::int32_t l2, bool value) {
    SightEntry e = sightEntry(*this, r, c, l, r2, c2, l2);
    // A pair without an entry is dropped silently; the lists are not grown to make room.
    if (e.list) (*e.list)[e.index] = runtime::Dynamic(value);
}

void MapNode::removeFromPopulationMap(const ActorPtr& actor) {
    if (!actor) return;
    // The cell is reckoned at the time of the call, so the actor is found only while
    // populationCell still gives the cell it is filed under. Otherwise nothing changes.
    const std::int64_t i = populationCell(*actor);
    if (i < 0 || std::uint64_t(i) >= populationMap.size()) return;
    auto& list = populationMap[std::size_t(i)];
    auto it = std::find(list.begin(), list.end(), actor);
    if (it == list.end()) return;
    list.erase(it);
    // The cell's wall flag is reckoned anew from the actors left, after the erase, since another
    // one with wallBit may still stand there.
    if (actor->wallBit && std::uint64_t(i) < wallMap.size())
        wallMap[std::size_t(i)] = std::any_of(list.begin(), list.end(), [](const ActorPtr& a) { return a && a->wallBit; });
}

// Only the list of sectors is emptied; the ids in sectorMap stay, so sectorAt answers as before.
void MapNode::resetSectors() { sectors.clear(); }

bool MapNode::sectorsConnected(const std::shared_ptr<Sector>& a, const std::shared_ptr<Sector>& b) const {
    if (!a || !b || !a->sectorGraphNode || !b->sectorGraphNode) return false;
    return a->sectorGraphNode->isConnectedTo(b->sectorGraphNode);
}

void MapNode::setYLights() {
    for (const auto& light : myLights) {
        if (!light) continue;
        // Lights are appended without a test for duplicates, so a second call files them again
        // unless the sectors' lists were emptied in between.
        if (auto sector = light->sector.lock()) {
            sector->myLights.push_back(light);
            continue;
        }
        auto sector = sectorAtGridXYZ(light->x, light->y, light->z);
        if (sector) sector->myLights.push_back(light);
        // The sector found is remembered, so a later call takes the branch above. When none was
        // found the reference stays empty and the position is looked up again.
        light->sector = sector;
    }
}

bool MapNode::updateActorSector(const ActorPtr& actor, bool force) {
    // The cell is looked up on currentMap, which need not be the map this is called on.
    const auto& map = currentMap;
    if (!actor || !map) return false;
    // An actor without a game record (the debug cursor) stands where the
    // isometric layer places it.
    const auto record = std::dynamic_pointer_cast<actors::YActor>(actor->brenicData);
    const double gx = record ? record->gx : iso::IsometricActor::gridActorX(actor);
    const double gy = record ? record->gy : iso::IsometricActor::gridActorY(actor);
    const double gz = record ? record->gz : actor->gridZ;
    const std::int32_t row = detail::truncCell(gy / map->tileSize);
    const std::int32_t column = detail::truncCell(gx / map->tileSize);
    const std::int32_t level = detail::truncCell(gz / map->tileDepth);
    const std::int32_t id = map->sectorAt(row, column, level);
    // The result tells whether currentSector was written: with force that is so even when the id
    // is the same.
    if (!force && id == actor->currentSector) return false;
    actor->currentSector = id;
    return true;
}

void MapNode::setTileset(const runtime::NullableText& tilesetName) {
    // The member is replaced before the test, so an unknown name leaves the map with no tileset,
    // not with its former one.
    tileset = resources::ResourceHandler::getTileset(tilesetName);
    if (!tileset)
        BrenicIsometric::brenicError("MN01", "No tileset with name \"" + tilesetName.value_or("null") + "\".");
}

std::vector<std::shared_ptr<actors::YObject>> MapNode::switchesWithUID(const runtime::NullableText& uid) const {
    std::vector<std::shared_ptr<actors::YObject>> out;
    // The switch's own uid is compared, not its target_uid, and several objects may share one.
    for (const auto& o : objects)
        if (o && o->switchControl && o->switchControl->uid == uid) out.push_back(o);
    return out;
}

runtime::ListPtr MapNode::toNodeVector() const {
    auto out = std::make_shared<runtime::List>();
    // Null nodes are skipped, so a position in the result may differ from the one in metaNodes.
    for (const auto& n : metaNodes)
        if (n) out->push_back(runtime::Dynamic(n->toVector()));
    return out;
}

}  // namespace game::map
