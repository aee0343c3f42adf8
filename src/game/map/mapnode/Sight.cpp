// The map node's sight lists, imported sight map, light data and the
// population of engine actors per cell with its blocker and collision
// queries.

#include <algorithm>
#include <cmath>

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricFloor.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/CellMath.h"
#include "game/map/MapNode.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/Trace.h"

namespace game::map {

using facade::BrenicIsometric;

namespace {

// Fills each cell's sight list, either by casting rays or by taking values from an imported array,
// and keeps the actors of each cell for the blocker and collision queries. Both list builders walk
// the same cube of targets in the same order, so a position in a list stands for the same offset
// from the cell whichever builder wrote it. An array has to be accepted by importSightMap before
// loadSightMap2B can take values from it. All cells share the one cursor rIndex, so the order in
// which cells are loaded matters. Actors are filed under the cell that populationCell works out,
// and the queries read those lists back.
bool floorOrWall(std::int32_t r, std::int32_t c, std::int32_t l) {
    return iso::IsometricFloor::getFloor(r, c, l) || iso::IsometricFloor::getWall(r, c, l);
}

/// The largest sight radius whose cube of entries (2r + 1)^3 a cell's list
/// may hold; a radius written by name beyond it builds no list.
constexpr std::int32_t MAX_SIGHT_RADIUS = 32;

struct CellRCL {
    std::int32_t r, c, l;
};

// Undoes the packing (level * height + row) * width + column. With width 10 and height 5, cell 73
// gives plane 50, level 1, row 23 / 10 = 2 and column 3.
CellRCL cellOf(const MapNode& m, std::int32_t cell) {
    const std::int64_t plane = std::int64_t(m.width) * m.height;
    CellRCL out{0, 0, 0};
    // A grid without area would divide by zero below, so it yields cell 0, 0, 0.
    if (plane <= 0 || m.width <= 0) return out;
    out.l = std::int32_t(cell / plane);
    out.r = std::int32_t((cell - plane * out.l) / m.width);
    out.c = std::int32_t(cell - plane * out.l - std::int64_t(m.width) * out.r);
    return out;
}

/// The cell's own sight list, or null when the map has none for it.
runtime::ListPtr sightList(const MapNode& m, std::int32_t cell) {
    // The null result covers both a missing table and a cell outside it; the two builders then
    // return without writing.
    if (!m.sightData || cell < 0 || std::size_t(cell) >= m.sightData->size()) return nullptr;
    return (*m.sightData)[std::size_t(cell)].list();
}

/// Visits every target of the cell's sight cube in the list's order:
/// levels outermost, then rows, then columns, each from -r to +r.
template <class F>
void forEachTarget(const MapNode& m, const CellRCL& at, F&& f) {
    // A target off the map is still visited, with the flag false, so the callback runs (2r + 1)^3
    // times whatever the cell's place. For r = 1 that is 27 calls, and the cell itself is the
    // fourteenth.
    const std::int32_t r = m.tileSightRadius;
    for (std::int32_t l = at.l - r; l <= at.l + r; ++l)
        for (std::int32_t row = at.r - r; row <= at.r + r; ++row)
            for (std::int32_t c = at.c - r; c <= at.c + r; ++c) f(row, c, l, m.cellIndex(row, c, l) >= 0);
}

}  // namespace

// Row and column come from the actor's position shifted by its origin, but the level comes from
// gridZ and not from x.
std::int64_t MapNode::populationCell(com::corvex::models::Actor& actor) const {
    const double T = BrenicIsometric::tileSize, G = BrenicIsometric::gridWidth, D = BrenicIsometric::tileDepth;
    const double x = actor.getX(), y = actor.getY();
    const std::int32_t row = detail::floorCell((y + actor.ioriginY) / T);
    // Levels lie side by side along x in strips G wide, so the strip's start is subtracted first.
    // With G = 1000, T = 50, x = 2130 and no origin shift, 130 / 50 = 2.6 goes to floorCell. Using
    // floor keeps the remainder from going negative for a negative x.
    const std::int32_t column = detail::floorCell((x + actor.ioriginX - std::floor(x / G) * G) / T);
    const std::int32_t level = detail::floorCell(actor.gridZ / D);
    return cellIndex(row, column, level);
}

// Reports the error and changes nothing in the node.
void MapNode::loadSightMap() {
    BrenicIsometric::brenicError("MN02", "loadSightMap( ) not implemented. Use loadSightMap1( ).");
}

// Allocates one zero for each cell unless the node already has light data. The flag is not set
// here, so another call while it is false starts again from zeros.
void MapNode::loadSightMap1() {
    if (hasLightData) return;
    RUNTIME_TRACE("Making a new light map.");
    lightData = std::vector<std::int32_t>(static_cast<std::size_t>(cellCount()), 0);
}

// Appends one boolean for each target of the cube, true when the ray between the two cell centres
// gets through. Entries are added to the end of the list, which is not cleared first.
void MapNode::loadSightMap2(std::int32_t cell) {
    runtime::ListPtr list = sightList(*this, cell);
    // The radius is checked before the cube is walked because the work grows with its third power:
    // 32 already means 65^3 = 274625 entries.
    if (!list || tileSightRadius < 0 || tileSightRadius > MAX_SIGHT_RADIUS) return;
    const CellRCL at = cellOf(*this, cell);
    // A cell with neither floor nor wall gets no entries at all, not a list of false ones.
    if (!floorOrWall(at.r, at.c, at.l)) return;
    // Takes row, column, level but writes x, y, z, so the column feeds out[0]. With tileSize 50,
    // row 2 and column 3 give x = 175 and y = 125.
    auto centre = [this](std::int32_t r, std::int32_t c, std::int32_t l, double out[3]) {
        out[0] = (c + 0.5) * tileSize;
        out[1] = (r + 0.5) * tileSize;
        out[2] = (l + 0.5) * tileDepth;
    };
    double from[3];
    centre(at.r, at.c, at.l, from);
    forEachTarget(*this, at, [&](std::int32_t r, std::int32_t c, std::int32_t l, bool inside) {
        // A target off the map casts no ray but still adds its false, which keeps later entries at
        // their positions.
        bool seen = false;
        if (inside) {
            double to[3];
            centre(r, c, l, to);
            seen = iso::IsometricUtils::rayCastXYZ2(from[0], from[1], from[2], to[0], to[1], to[2]);
        }
        list->push_back(runtime::Dynamic(seen));
    });
}

// Counterpart of loadSightMap2 that reads integers from the imported array in place of casting
// rays.
void MapNode::loadSightMap2B(std::int32_t cell) {
    runtime::ListPtr list = sightList(*this, cell);
    if (!list || tileSightRadius < 0 || tileSightRadius > MAX_SIGHT_RADIUS) return;
    const CellRCL at = cellOf(*this, cell);
    if (!floorOrWall(at.r, at.c, at.l)) return;
    forEachTarget(*this, at, [&](std::int32_t r, std::int32_t c, std::int32_t l, bool inside) {
        std::int32_t value = 0;
        // The array holds values just for targets inside the map that have a floor or wall. The
        // others get 0 without using up a value, so floors and walls must match those the array
        // was made for.
        if (inside && floorOrWall(r, c, l)) {
            if (importMap && rIndex >= 0 && std::size_t(rIndex) < importMap->size())
                value = (*importMap)[std::size_t(rIndex)];
            // The cursor moves even when there was no value to read, so it counts qualifying
            // targets and not successful reads. It carries over to the next cell loaded.
            ++rIndex;
        }
        list->push_back(runtime::Dynamic(value));
    });
}

// Accepts an array whose second element equals this map's sight radius; on false the caller has to
// build the lists by other means.
bool MapNode::importSightMap(const std::optional<std::vector<std::int32_t>>& data) {
    if (!data) {
        RUNTIME_TRACE("Warning: importSightMap null map. Must build from scratch.");
        return false;
    }
    if (data->size() < 2) {
        RUNTIME_TRACE("Warning: importSightMap no map size data. Must build from scratch.");
        return false;
    }
    // Another radius means a cube of another size, so the values would land on the wrong targets.
    if ((*data)[1] != tileSightRadius) {
        RUNTIME_TRACE("Warning: importSightMap sight radius doesn't match map sight radius. Must build from scratch.");
        return false;
    }
    // The array is kept whole, so positions in importMap count its two leading elements too. A
    // refused array returns before this point and leaves an earlier import in place.
    importMap = data;
    doImport = true;
    return true;
}

// Reads comma-separated integers and hands them to importSightMap, so the size and radius checks
// apply to files as well.
bool MapNode::importSightMapFromFile(const runtime::NullableText& fileName) {
    if (!resources::ResourceHandler::isTextData(fileName)) {
        RUNTIME_TRACE("Warning: importSightMapFromFile file \"" + fileName.value_or("null") +
                      "\" not found. Must build from scratch.");
        return false;
    }
    RUNTIME_TRACE("Found " + fileName.value_or("null"));
    std::vector<std::int32_t> values;
    for (const std::string& piece : resources::detail::splitAtCommas(resources::ResourceHandler::readTextData(fileName)))
        values.push_back(resources::detail::integer(piece));
    return importSightMap(values);
}

std::vector<std::int32_t> MapNode::exportSightMap() {
    BrenicIsometric::brenicError("MN0X", "exportSightMap deprecated...");
    return {};
}

// Packs the position as cellOf unpacks it: width 10, height 5, row 2, column 3, level 1 give (2 +
// 5) * 10 + 3 = 73. Missing data or an index outside the array reads as 0.
std::int32_t MapNode::getLightData(std::int32_t row, std::int32_t column, std::int32_t level) const {
    const std::int64_t i = (std::int64_t(row) + std::int64_t(level) * height) * width + column;
    if (!lightData || i < 0 || std::uint64_t(i) >= lightData->size()) return 0;
    return (*lightData)[std::size_t(i)];
}

// Files the actor under its cell at the time of the call; nothing here moves it when its position
// changes later. Adding it twice lists it twice.
void MapNode::addToPopulationMap(const ActorPtr& actor) {
    if (!actor) return;
    const std::int64_t i = populationCell(*actor);
    // An actor outside the grid has no cell to be recorded in.
    if (i < 0 || std::uint64_t(i) >= populationMap.size()) return;
    populationMap[std::size_t(i)].push_back(actor);
    // wallMap has its own size check because it is a separate container from populationMap.
    if (actor->wallBit && std::uint64_t(i) < wallMap.size()) wallMap[std::size_t(i)] = true;
}

// Reads wallBit from the listed actors at query time, not from wallMap, so a later change of the
// bit is seen.
bool MapNode::blockerAtPosition(std::int32_t row, std::int32_t column, std::int32_t level) const {
    const std::int64_t i = cellIndex(row, column, level);
    if (i < 0 || std::uint64_t(i) >= populationMap.size()) return false;
    const auto& list = populationMap[std::size_t(i)];
    return std::any_of(list.begin(), list.end(), [](const ActorPtr& a) { return a && a->wallBit; });
}

// The packed column is level * width + column: with width 10, 23 means level 2, column 3.
bool MapNode::blockerAtScenePosition(std::int32_t row, std::int32_t packedColumn) const {
    if (width <= 0) return false;
    const std::int32_t level = packedColumn / width;
    return blockerAtPosition(row, packedColumn - width * level, level);
}

// Decides by the type of the graph node and not by the actors present. Where there is no node, the
// caller's emptyIsBlocker is the answer.
bool MapNode::blockerAtGraphPosition(std::int32_t row, std::int32_t packedColumn, bool emptyIsBlocker) const {
    NodePtr node = nodeAt(row, packedColumn);
    if (!node) return emptyIsBlocker;
    return !ai::YGraphNode::isSeeThrough(node->nodeType);
}

// Tests the segment against the four sides of each wall actor listed in the cell, and stops at the
// first crossing.
bool MapNode::checkCollisionAgainstMap(std::int32_t row, std::int32_t column, std::int32_t level, double x1,
                                       double y1, double x2, double y2) const {
    const std::int64_t i = cellIndex(row, column, level);
    if (i < 0 || std::uint64_t(i) >= populationMap.size()) return false;
    const double G = BrenicIsometric::gridWidth;
    // A snapshot: the actors' own reads cannot change the list, but stay safe.
    const std::vector<ActorPtr> list = populationMap[std::size_t(i)];
    for (const auto& a : list) {
        if (!a || !a->wallBit) continue;
        const double x = a->getX(), y = a->getY();
        // The rectangle is moved into the first strip, so x1 and x2 must be given without the
        // level's strip offset. With G = 1000, an actor at x = 2130 has its left side at 130.
        const double left = x - std::floor(x / G) * G, top = y;
        const double right = left + a->getWidth(), bottom = top + a->getHeight();
        using iso::IsometricUtils;
        if (IsometricUtils::linesIntersect(x1, y1, x2, y2, left, top, right, top) ||
            IsometricUtils::linesIntersect(x1, y1, x2, y2, right, top, right, bottom) ||
            IsometricUtils::linesIntersect(x1, y1, x2, y2, right, bottom, left, bottom) ||
            IsometricUtils::linesIntersect(x1, y1, x2, y2, left, bottom, left, top))
            return true;
    }
    return false;
}

}  // namespace game::map
