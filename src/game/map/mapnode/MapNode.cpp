// The map node: set-up, adders and the plain queries.

#include "game/actors/YObject.h"
#include "game/map/MapNode.h"

#include <cmath>
#include <utility>

#include "game/facade/BrenicIsometric.h"
#include "game/map/CellMath.h"
#include "game/map/MapExit.h"
#include "game/map/MapSpecial.h"
#include "game/map/MetaActor.h"
#include "game/map/PGate.h"
#include "game/map/Sector.h"
#include "game/player/Flag.h"
#include "game/resources/ReaderSupport.h"
#include "game/world/Tile.h"

namespace game::map {

// Stores the name only; the grid, its maps and the graph are made by initialize once the sizes are
// set.
MapNode::MapNode(const runtime::NullableText& name_) : name(name_) {}

// The map has to be owned by a shared pointer: addSector, place and makeDrawData call
// shared_from_this, which throws for an object without such an owner.
std::shared_ptr<MapNode> MapNode::create(const runtime::NullableText& name) {
    return std::make_shared<MapNode>(name);
}

// A map without a name reads "null", so messages and the graph's name can be put together without
// a check.
std::string MapNode::nameText() const { return name.value_or("null"); }

// A grid that doesn't fit counts as 0 cells, so its product is never taken; 20 by 10 by 3 gives
// 600.
std::int64_t MapNode::cellCount() const {
    if (!gridFits()) return 0;
    return std::int64_t(width) * height * depth;
}

bool MapNode::gridFits() const {
    // Each factor is compared before the product is taken: three sizes of
    // up to 2^31 would overflow 64 bits. A size of 0 makes an empty grid,
    // but its rows are still made: the other sizes stay bounded too.
    if (width < 0 || height < 0 || depth < 0) return false;
    if (width > MAX_CELLS || height > MAX_CELLS || depth > MAX_CELLS) return false;
    const std::int64_t rowsAndColumns = std::int64_t(width) * height;  // both at most MAX_CELLS
    // The depth is multiplied in only when rows and columns alone are within the limit.
    return rowsAndColumns <= MAX_CELLS && rowsAndColumns * depth <= MAX_CELLS;
}

// Flat index with columns fastest, then rows, then levels, and -1 outside the grid. mapNodes is
// packed differently: at width 10 and height 5, row 2, column 3, level 1 is 73 here but slot 13 of
// row 2 there.
std::int64_t MapNode::cellIndex(std::int32_t row, std::int32_t column, std::int32_t level) const {
    if (row < 0 || row >= height || column < 0 || column >= width || level < 0 || level >= depth) return -1;
    return column + std::int64_t(width) * (row + std::int64_t(height) * level);
}

// Makes the empty grid from width, height and depth, which must be set before the call. Placing a
// node relies on the rows and the graph made here.
void MapNode::initialize() {
    // Three sizes of up to 2^31 each could ask for far more than memory: the
    // grid is bounded before anything is made, by the cells a map may hold.
    if (!gridFits()) {
        facade::BrenicIsometric::brenicError(
            "MN37", "Map \"" + nameText() + "\" grid " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                        std::to_string(depth) + " is not a size between 0 and " + std::to_string(MAX_CELLS) +
                        " cells: a map has at most " + std::to_string(MAX_CELLS) +
                        " cells, the most its build and its sectors' draw can hold.");
        // A refused size leaves the maps, the graph and the initialized flag as they were.
        return;
    }
    const std::size_t n = static_cast<std::size_t>(cellCount());
    sectorMap = std::vector<std::int32_t>(n, -1);
    populationMap.assign(n, {});
    wallMap.assign(n, false);
    mapGraph = ai::YGraphTools::createGraph("YG" + nameText(), true);
    // Each row holds all its levels side by side: width 10 and depth 3 give 30 slots, with level 2
    // starting at slot 20.
    const std::size_t packed = static_cast<std::size_t>(std::int64_t(width) * depth);
    if (mapGraph) mapGraph->reserveGrid(height, std::int32_t(packed));
    // Emptied first because the loop appends: a second call would otherwise add its rows behind
    // the old ones.
    mapNodes.clear();
    mapPNTiles.clear();
    for (std::int32_t r = 0; r < height; ++r) {
        // Makes a row of that many null pointers, so an untouched cell reads as having no node.
        mapNodes.emplace_back(packed);
        mapPNTiles.emplace_back(packed);
    }
    initialized = true;
}

void MapNode::addFlag(const std::shared_ptr<player::Flag>& flag) { flags.push_back(flag); }

void MapNode::addNode(const runtime::NullableText& behavior, const runtime::NullableText& attribute,
                      const runtime::NullableText& tag, const runtime::NullableText& value) {
    metaNodes.push_back(std::make_shared<MetaNode>(behavior, attribute, tag, value));
}

// The list and lastPlacement share one object, so a change made through lastPlacement shows in the
// list as well.
void MapNode::addPlacement(const std::shared_ptr<MetaActor>& asset, double row, double column, double level,
                           const std::vector<runtime::NullableText>& sectorTexts) {
    auto p = std::make_shared<PlaceNode>(asset, row, column, level, sectorTexts);
    placements.push_back(p);
    lastPlacement = std::move(p);
}

// Ids are not compared, so two sectors may carry the same one; getSector then finds the one added
// first.
void MapNode::addSector(const std::shared_ptr<Sector>& sector) {
    if (!sector) return;
    sectors.push_back(sector);
    sector->owner = std::static_pointer_cast<MapNode>(shared_from_this());
}

// The id is compared as a double, so a fraction such as 2.5 matches no sector and is not rounded
// to one.
std::shared_ptr<Sector> MapNode::getSector(double id) const {
    for (const auto& s : sectors)
        if (s && double(s->id) == id) return s;
    return nullptr;
}

bool MapNode::hasSector(double id) const { return getSector(id) != nullptr; }

// True only when every piece names a sector: with sectors 1 and 2, "1,2" passes and "1,9" stops at
// the 9.
bool MapNode::checkSector(const std::string& list) const {
    for (const std::string& piece : resources::detail::splitAtCommas(list))
        if (!hasSector(resources::detail::number(piece))) return false;
    return true;
}

// Ids in the order of the list, such as "4,1,7"; the flag keeps a comma from leading when the
// first entries are null.
std::string MapNode::listSectors() const {
    std::string out;
    bool first = true;
    for (const auto& s : sectors) {
        if (!s) continue;
        if (!first) out += ",";
        out += std::to_string(s->id);
        first = false;
    }
    return out;
}

// Name and all three coordinates must match exactly, with no tolerance.
std::shared_ptr<player::Flag> MapNode::getFlag(const runtime::NullableText& flagName, double row, double column,
                                               double level) const {
    for (const auto& f : flags)
        if (f && f->name == flagName && f->row == row && f->col == column && f->level == level) return f;
    return nullptr;
}

std::shared_ptr<MapExit> MapNode::getMapExit(const runtime::NullableText& exitName) const {
    for (const auto& e : mapExits)
        if (e && e->referenceName == exitName) return e;
    return nullptr;
}

std::vector<std::shared_ptr<actors::YObject>> MapNode::gatesWithUID(const runtime::NullableText& uid) const {
    std::vector<std::shared_ptr<actors::YObject>> out;
    for (const auto& o : objects)
        if (o && o->gateControl && o->gateControl->uid == uid) out.push_back(o);
    return out;
}

// Either template name will do; the first such object in the list wins.
std::shared_ptr<actors::YObject> MapNode::getGoat() const {
    for (const auto& o : objects) {
        if (!o) continue;
        const runtime::NullableText templateName = o->templateName();
        if (templateName == runtime::NullableText("Goat L") || templateName == runtime::NullableText("Goat R"))
            return o;
    }
    return nullptr;
}

// Checked against the rows that exist, not the sizes, so it answers null even before the grid is
// made.
MapNode::TilePtr MapNode::PNTileAt(std::int32_t row, std::int32_t packedColumn) const {
    if (row < 0 || std::size_t(row) >= mapPNTiles.size()) return nullptr;
    const auto& r = mapPNTiles[std::size_t(row)];
    if (packedColumn < 0 || std::size_t(packedColumn) >= r.size()) return nullptr;
    return r[std::size_t(packedColumn)];
}

// The position is checked before packing, since PNTileAt sees only the packed column: at width 10,
// column 12 on level 0 would read column 2 of level 1.
MapNode::TilePtr MapNode::PNTileAtGrid(std::int32_t row, std::int32_t column, std::int32_t level) const {
    if (cellIndex(row, column, level) < 0) return nullptr;
    return PNTileAt(row, column + level * width);
}

// Here y gives the row and x the column; a tileSize of 50 puts x 120 at 2.4, so in column 2.
MapNode::TilePtr MapNode::PNTileAtGridXYZ(double x, double y, double z) const {
    return PNTileAtGrid(detail::truncCell(y / tileSize), detail::truncCell(x / tileSize),
                        detail::truncCell(z / tileDepth));
}

bool MapNode::hasPNTileAt(std::int32_t row, std::int32_t packedColumn) const {
    return PNTileAt(row, packedColumn) != nullptr;
}

bool MapNode::hasNodeAt(std::int32_t row, std::int32_t packedColumn) const {
    return nodeAt(row, packedColumn) != nullptr;
}

// A cell outside the grid or without a node is no floor.
bool MapNode::floorAt(std::int32_t row, std::int32_t column, std::int32_t level) const {
    NodePtr node = nodeAtGrid(row, column, level);
    return node && ai::YGraphNode::isSolidFloorType(node->nodeType);
}

std::int32_t MapNode::graphRowAtGrid(std::int32_t y) const { return detail::truncCell(double(y) / tileSize); }

std::int32_t MapNode::graphColumnAtGrid(std::int32_t x, std::int32_t z) const {
    return detail::truncCell(double(x) / tileSize + double(z) / tileDepth);
}

// The product wraps on overflow instead of being undefined, as a signed multiplication would be.
std::int32_t MapNode::get_gridWidth() const { return detail::wrapMul(tileSize, width); }
std::int32_t MapNode::get_gridHeight() const { return detail::wrapMul(tileSize, height); }
std::int32_t MapNode::get_gridDepth() const { return detail::wrapMul(tileDepth, depth); }

void MapNode::resetStatics() { currentMap = nullptr; }

}  // namespace game::map
