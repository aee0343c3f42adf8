// The facade's forwards to the isometric renderer: the map draw stack's
// frame and the player's sector, the sector viewer's pictures and traces of
// a sector's renderer, and the renderer's self-tests.

#include <cstdint>
#include <string>

#include "game/ai/GenGraph.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/ClipManager.h"
#include "game/render/MapDrawStack.h"
#include "game/render/PolyDraw.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/SectorRenderer.h"
#include "game/render/SortableCanvas.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "platform/display/BitmapData.h"
#include "runtime/Trace.h"

namespace game::facade {

using render::MapDrawStack;
using resources::ResourceHandler;

// Passes frame updates and player positions to the map draw stack, and builds pictures and traces
// of one sector for inspection. The picture methods find a sector by map name and id, require its
// renderer, and fill a wall's or subsector's outline into a new bitmap of the renderer's size. Two
// of them also remember what was drawn last, in currentWallId and currentSubsectorIndex, while
// drawtest2 keeps its count in renderCounter.
void BrenicEngine::MDSUpdate() { MapDrawStack::update(); }

void BrenicEngine::updatePlayerPosition(const ActorPtr& actor, bool force) {
    MapDrawStack::updatePlayerPosition(actor, force);
}

void BrenicEngine::initializePlayerPosition(const ActorPtr& actor) { MapDrawStack::initializePlayerPosition(actor); }

void BrenicEngine::traceSDW() {
    if (!MapDrawStack::currentSectorStack) return;
    for (const std::string& line : MapDrawStack::currentSectorStack->stackToStringArray()) RUNTIME_TRACE(line);
}

void BrenicEngine::polygonFunctionsTest() { render::SectorRenderer::polygonFunctionsTest(); }

double BrenicEngine::quadCoverTest() {
    using render::ClipManager;
    const auto square = [](double x0, double y0, double side) {
        // The corners run around the square from (x0, y0), along x first. The vertices are taken
        // from the clip manager's recycled stock, so each polygon made here has to be handed back
        // at the end.
        return render::ClipPolygon{ClipManager::getRecycledClipVertex(x0, y0),
                                   ClipManager::getRecycledClipVertex(x0 + side, y0),
                                   ClipManager::getRecycledClipVertex(x0 + side, y0 + side),
                                   ClipManager::getRecycledClipVertex(x0, y0 + side)};
    };
    // Two squares over a third and over each other: the chain from the
    // third through both is two long.
    render::ClipPolygon q = square(0, 0, 4);
    // The squares span 0 to 2 and 1 to 3 on both axes, so both lie inside the 0 to 4 of q and
    // overlap from 1 to 2.
    std::vector<render::ClipPolygon> list{square(0, 0, 2), square(1, 1, 2)};
    const double index = ClipManager::quadCoverIndex(q, list);
    // The expected value is only printed beside the result; the test does not fail by itself, and
    // the caller compares the returned index.
    RUNTIME_TRACE("quadCoverIndex " + runtime::formatFloat(index) + "  should be 2");
    // The vertices go back only after the index is computed, and neither q nor the list may be
    // read after this.
    ClipManager::recycleClipVertices(q);
    for (auto& p : list) ClipManager::recycleClipVertices(p);
    return index;
}

namespace {

std::shared_ptr<map::Sector> mapSectorOf(const runtime::NullableText& mapName, double id) {
    auto m = ResourceHandler::getMapData(mapName);
    return m ? m->getSector(id) : nullptr;
}

/// A transparent image of the renderer's size with the outline filled.
template <class Outline>
std::shared_ptr<platform::BitmapData> outlineImage(const render::SectorRenderer& r, const Outline& points,
                                                   std::int32_t colour, double alpha) {
    // Without an area there is nothing to draw on, so the caller gets null and no bitmap is made.
    if (r.width <= 0 || r.height <= 0) return nullptr;
    auto image = std::make_shared<platform::BitmapData>(r.width, r.height, true, 0);
    // PolyDraw is used through static calls, so the polygon being built lives in state shared
    // between them. Begin, points and end must stay in this order, with no other polygon started
    // in between.
    render::PolyDraw::beginPolygon(image, colour, alpha);
    for (const auto& [x, y] : points) render::PolyDraw::addPolygonPoint(x, y);
    render::PolyDraw::endPolygon();
    return image;
}

// Shared by both wall picture methods: getWallImage passes currentWallId to be filled,
// getWallImageWithShadow passes null and leaves it alone.
std::shared_ptr<platform::BitmapData> wallImage(const runtime::NullableText& mapName, double sectorId, std::int32_t i,
                                                std::int32_t* recordId) {
    const auto s = mapSectorOf(mapName, sectorId);
    if (!s || !s->renderer || i < 0 || std::size_t(i) >= s->walls.size() || !s->walls[std::size_t(i)]) return nullptr;
    const world::Wall& w = *s->walls[std::size_t(i)];
    // Recorded once the wall is found but before the picture is made, so the id changes even when
    // the renderer has no area and the image is null. A failed lookup keeps the former id.
    if (recordId) *recordId = w.id;
    // Being hidden is tested first, so a hidden wall gets 0xB4B400 whether or not it has faces.
    // Visible walls get 0x00B4B4 with faces and 0xB40000 without.
    const std::int32_t colour = !w.visible ? 0xB4B400 : w.wallFaces ? 0x00B4B4 : 0xB40000;
    const std::pair<double, double> points[] = {{w.s0_x, w.s0_y}, {w.s1_x, w.s1_y}, {w.s2_x, w.s2_y}, {w.s3_x, w.s3_y}};
    return outlineImage(*s->renderer, points, colour, 0.4);
}

}  // namespace

std::shared_ptr<platform::BitmapData> BrenicEngine::getWallImage(const runtime::NullableText& mapName, double sectorId,
                                                                 std::int32_t i) {
    return wallImage(mapName, sectorId, i, &currentWallId);
}

std::shared_ptr<platform::BitmapData> BrenicEngine::getWallImageWithShadow(const runtime::NullableText& mapName,
                                                                           double sectorId, std::int32_t i) {
    return wallImage(mapName, sectorId, i, nullptr);
}

std::int32_t BrenicEngine::getCurrentWallId() { return currentWallId; }

std::shared_ptr<platform::BitmapData> BrenicEngine::getOVImage(const runtime::NullableText& mapName, double sectorId,
                                                               std::int32_t i) {
    const auto s = mapSectorOf(mapName, sectorId);
    if (!s || !s->renderer || i < 0 || std::size_t(i) >= s->subsectors.size() || !s->subsectors[std::size_t(i)])
        return nullptr;
    // Set only after all checks pass, so a bad index leaves the last valid one in place.
    currentSubsectorIndex = i;
    const world::Subsector& o = *s->subsectors[std::size_t(i)];
    // A subsector's outline has six corners where a wall's has four; their order is the order in
    // which the outline is drawn.
    const std::pair<double, double> points[] = {{o.s0_x, o.s0_y}, {o.s1_x, o.s1_y}, {o.s2_x, o.s2_y},
                                                {o.s3_x, o.s3_y}, {o.s4_x, o.s4_y}, {o.s5_x, o.s5_y}};
    return outlineImage(*s->renderer, points, 0xF08237, 0.8);
}

void BrenicEngine::drawtest2(const runtime::NullableText& mapName, double sectorId) {
    // Reset before the lookups, so an unknown sector or a missing renderer leaves 0 and not the
    // count of an earlier run.
    renderCounter = 0;
    const auto s = mapSectorOf(mapName, sectorId);
    if (!s || !s->renderer) return;
    // The loop runs over its own copy of the list, so a change to the renderer's list during
    // drawWall cannot upset the iteration.
    const std::vector<std::shared_ptr<world::Wall>> walls = s->renderer->walls();
    for (const auto& w : walls)
        if (w && w->wallFaces) {
            w->drawWall();
            ++renderCounter;
        }
}

// Walks from map to sector to renderer to graph, and the first missing link is traced by name and
// ends the method.
void BrenicEngine::traceSectorGraph(const runtime::NullableText& mapName, double sectorId) {
    auto m = ResourceHandler::getMapData(mapName);
    if (!m) {
        RUNTIME_TRACE("No MapNode");
        return;
    }
    const auto s = m->getSector(sectorId);
    if (!s) {
        RUNTIME_TRACE("No Sector");
        return;
    }
    if (!s->renderer) {
        RUNTIME_TRACE("No SectorRenderer");
        return;
    }
    const auto graph = s->renderer->wallsGraph;
    if (!graph) {
        RUNTIME_TRACE("No SectorRenderer.wallsGraph");
        return;
    }
    const auto& nodes = graph->nodes;
    RUNTIME_TRACE("Graph Nodes");
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        // A null node, or one whose sc is not a SortableCanvas, is listed as null but keeps its
        // number, so the numbers match the rows and columns of the matrix below.
        const auto c = nodes[k] ? std::dynamic_pointer_cast<render::SortableCanvas>(nodes[k]->sc) : nullptr;
        RUNTIME_TRACE("Node " + std::to_string(k) + ": ID=" + (c ? c->string_id() : std::string("null")));
    }
    RUNTIME_TRACE("Adjacency Matrix");
    // One row per node: 1 where it has an edge to the node of that column.
    for (const auto& from : nodes) {
        std::string row;
        for (const auto& to : nodes) {
            if (!row.empty()) row += " ";
            // A null node gives 0 throughout its row and column. With two nodes and isConnectedTo
            // true only from node 0 to node 1, the rows read "0 1" and "0 0".
            row += from && to && from->isConnectedTo(to) ? "1" : "0";
        }
        RUNTIME_TRACE(row);
    }
}

}  // namespace game::facade
