// The map editor's whole-map tools: air above floors, invisible pillars
// above partial pillars, removing either again, and the stored walls.

#include "game/ai/YGraph.h"
#include "game/editor/MapEditor.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/map/MapNode.h"
#include "game/world/Tile.h"
#include "runtime/Trace.h"

namespace game::editor {

namespace {

// Fills empty cells above certain tiles with a helper tile, and takes those helpers out again by
// looking for that very tile. Filling goes upwards in one column of the map and stops at the first
// occupied cell, so existing nodes are not overwritten. Each tool returns early without a map,
// alerts when its helper tile is undefined, and redraws once at the end rather than per cell.
constexpr std::int32_t PILLAR_STRUCTURE = 2;

bool floorCell(const map::MapNode& m, std::int32_t r, std::int32_t c, std::int32_t l) {
    auto node = m.nodeAtGrid(r, c, l);
    return node && ai::YGraphNode::isFloorType(node->nodeType);
}

bool partialPillar(const map::MapNode& m, std::int32_t r, std::int32_t c, std::int32_t l) {
    auto node = m.nodeAtGrid(r, c, l);
    return node && node->tile && node->tile->structureType == PILLAR_STRUCTURE && node->tile->partial;
}

// Removes every node made of that very tile, then redraws once.
void deleteHelperCells(const MapEditor::TilePtr& helper) {
    // The callers must have checked currentMap. Tiles are compared by pointer, so a different tile
    // object with equal contents stays.
    auto& m = *MapEditor::currentMap;
    for (std::int32_t r = 0; r < m.height; ++r)
        for (std::int32_t c = 0; c < m.width; ++c)
            for (std::int32_t l = 0; l < m.depth; ++l)
                if (auto node = m.nodeAtGrid(r, c, l); node && node->tile == helper) {
                    m.deleteYGraphNode(r, c, l);
                    detail::markCellsChanged();
                }
    MapEditor::displayUpdate();
}

}  // namespace

void MapEditor::makeAirTiles() {
    if (!currentMap) return;
    if (!airTile) {
        appendAlert("No Air Tile defined");
        return;
    }
    const TilePtr kept = currentTile;
    // setTileRCL takes no tile argument, so the air tile becomes the current one for the loop and
    // the user's choice is put back afterwards.
    currentTile = airTile;
    auto& m = *currentMap;
    // The top level is left out because nothing lies above it.
    for (std::int32_t l = 0; l + 1 < m.depth; ++l)
        for (std::int32_t r = 0; r < m.height; ++r)
            for (std::int32_t c = 0; c < m.width; ++c) {
                if (!floorCell(m, r, c, l)) continue;
                // With a floor on level 0 and the next node on level 3, levels 1 and 2 are filled.
                for (std::int32_t up = l + 1; up < m.depth && !m.nodeAtGrid(r, c, up); ++up)
                    setTileRCL(r, c, up, false);
            }
    currentTile = kept;
    displayUpdate();
}

void MapEditor::deleteAirTiles() {
    if (!currentMap) return;
    if (!airTile) {
        appendAlert("No Air Tile defined");
        return;
    }
    deleteHelperCells(airTile);
}

void MapEditor::makeInvisibleWalls() {
    if (!currentMap) return;
    if (!invisTile) {
        appendAlert("No Invisible Tile defined");
        return;
    }
    auto& m = *currentMap;
    for (std::int32_t r = 0; r < m.height; ++r)
        for (std::int32_t c = 0; c < m.width; ++c)
            for (std::int32_t l = 0; l < m.depth;) {
                if (!partialPillar(m, r, c, l)) {
                    ++l;
                    continue;
                }
                // Fill up to the next occupied cell; the scan goes on there.
                std::int32_t up = l + 1;
                for (; up < m.depth && !m.nodeAtGrid(r, c, up); ++up) {
                    m.addYGraphNode(invisTile, r, c, up);
                    detail::markCellsChanged();
                }
                // The cell that stopped the filling is tested next, since it may be a partial
                // pillar itself. With depth 6 and such pillars on levels 0 and 3, levels 1, 2, 4
                // and 5 are filled. Because up is at least l + 1, the loop always advances.
                l = up;
            }
    displayUpdate();
}

void MapEditor::deleteInvisibleWalls() {
    if (!currentMap) return;
    if (!invisTile) {
        appendAlert("No Invisible Tile defined");
        return;
    }
    deleteHelperCells(invisTile);
}

void MapEditor::buildWalls() {
    RUNTIME_TRACE("buildWalls function...");
    if (currentMap) currentMap->buildWalls();
}

}  // namespace game::editor
