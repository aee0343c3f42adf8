// The sector renderer: construction, the build steps that collect a
// sector's visible walls, faces and canvases, its ambient light, and the
// small statics.

#include "game/render/SectorRenderer.h"

#include <algorithm>

#include "com/corvex/behavior/Script.h"
#include "game/actors/YLight.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/BitmapProjection.h"
#include "game/render/ClipManager.h"
#include "game/render/SortableCanvas.h"
#include "game/world/LightRecord.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "runtime/Trace.h"

namespace game::render {

// Gathers per sector what drawing needs, each step reading the sector through the weak owner link
// and leaving its result in this object. The filter over the sector's walls must run before
// makeCanvas, which reads visibleWalls and takes an unset list as empty. The canvases then feed
// buildDependencyGraph, whose sort replaces visibleWalls with the ordered list. Once the owner is
// gone the steps do not fail: they return early or work on empty lists.
SectorRenderer::SectorRenderer(std::int32_t rows, std::int32_t columns, std::int32_t levels,
                               const std::shared_ptr<map::Sector>& owner_)
    : nRows(rows), nColumns(columns), nLevels(levels), sTriangles(std::make_shared<runtime::List>()),
      owner(owner_) {}

std::shared_ptr<SectorRenderer> SectorRenderer::create(std::int32_t rows, std::int32_t columns, std::int32_t levels,
                                                       const std::shared_ptr<map::Sector>& owner) {
    return std::make_shared<SectorRenderer>(rows, columns, levels, owner);
}

// Hands out the sector's own list, so edits through the reference reach the sector, and the
// reference is good only while the sector lives. Without an owner the fallback is emptied on each
// call, so nothing put in it lasts.
std::vector<SectorRenderer::WallPtr>& SectorRenderer::walls() {
    if (auto s = owner.lock()) return s->walls;
    detachedWalls_.clear();
    return detachedWalls_;
}

std::vector<SectorRenderer::WallPtr> SectorRenderer::get_walls() const {
    auto s = owner.lock();
    return s ? s->walls : std::vector<WallPtr>{};
}

// Returns the given list even when the owner is gone and nothing was stored.
std::vector<SectorRenderer::WallPtr> SectorRenderer::set_walls(const std::vector<WallPtr>& list) {
    if (auto s = owner.lock()) s->walls = list;
    return list;
}

const std::vector<SectorRenderer::WallPtr>& SectorRenderer::visible() const {
    static const std::vector<WallPtr> none;
    return visibleWalls ? *visibleWalls : none;
}

std::string SectorRenderer::where() const {
    auto s = owner.lock();
    return s ? s->where() : std::string("null.null");
}

void SectorRenderer::setDrawCoordinates() {
    width = com::corvex::behavior::Script::getScreenWidth();
    height = com::corvex::behavior::Script::getScreenHeight();
    auto sector = owner.lock();
    auto m = sector ? sector->owner.lock() : nullptr;
    // Without a map the screen size is already updated, but the origin and the nodes keep their
    // earlier values.
    if (!m) return;
    // Multiplied in 64 bits so that the product cannot overflow before wrap32; a height of 10 with
    // tiles of 32 gives 10 * 32 - 32 = 288.
    originX = wrap32(std::int64_t{m->viewboxHeight} * m->tileSize - m->tileSize);
    originY = wrap32(std::int64_t{m->viewboxDepth} * m->tileDepth - m->tileDepth);
    const auto nodes = sector->myNodes;
    for (const auto& n : nodes) {
        if (!n) continue;
        // Columns run along x and rows along y, counted from the camera: column 5 with cameraX 2
        // and tiles of 32 gives 96.
        const std::int64_t gx = (std::int64_t{n->gridc} - sector->cameraX) * m->tileSize;
        const std::int64_t gy = (std::int64_t{n->gridr} - sector->cameraY) * m->tileSize;
        const std::int64_t gz = (std::int64_t{n->gridl} - sector->cameraZ) * m->tileDepth;
        n->drawX = bitmapX(originX, double(wrap32(gx)), double(wrap32(gy)));
        n->drawY = bitmapY(originY, double(wrap32(gx)), double(wrap32(gy)), double(wrap32(gz)));
    }
}

void SectorRenderer::constructWallFaces() {
    auto sector = owner.lock();
    if (!sector) return;
    // A copy, so the loop holds its walls even if the sector's list changes during the calls
    // below.
    const std::vector<WallPtr> list = sector->walls;
    for (const auto& w : list) {
        if (!w || !w->visible) continue;
        // Comes before the model test, so a visible wall of another model is still reset, though
        // not drawn here.
        w->reset();
        const std::int32_t model = w->lightModel();
        if (model == 0 || model == 11 || model == 17) w->drawGeneralTP();
    }
}

void SectorRenderer::makeVisibleWalls() {
    std::vector<WallPtr> list;
    for (const auto& w : walls())
        if (w && w->visible) list.push_back(w);
    visibleWalls = std::move(list);
}

// Walls come first, then subsectors, and buildDependencyGraph numbers its nodes by this order: 3
// walls and 2 subsectors become nodes 0 to 2 and 3 to 4.
void SectorRenderer::makeCanvas() {
    std::vector<CanvasPtr> list;
    for (const auto& w : visible()) {
        auto c = std::make_shared<SortableCanvas>();
        list.push_back(c);
        c->makeWall(w);
    }
    if (auto sector = owner.lock()) {
        const auto subs = sector->subsectors;
        for (const auto& s : subs) {
            auto c = std::make_shared<SortableCanvas>();
            list.push_back(c);
            c->makeSubs(s);
        }
    }
    canvases = std::move(list);
}

void SectorRenderer::makeVisibleWallFaces() {
    std::vector<FacePtr> list;
    for (const auto& w : walls())
        if (w && w->visible && w->wallFaces)
            for (const auto& f : *w->wallFaces) list.push_back(f);
    visibleWallFaces = std::move(list);
}

namespace {
// NaN fails both comparisons and comes back unchanged, so callers must test for it first.
double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
}  // namespace

void SectorRenderer::computeAmbient() {
    auto sector = owner.lock();
    if (!sector) return;
    // A value that is no number counts as nothing.
    const double base = sector->baseAmbient;
    // Only NaN differs from itself, so this comparison filters it out.
    ambient = base == base ? clamp01(base) : 0;
    const auto lights = sector->myLights;
    for (const auto& light : lights) {
        if (!light) continue;
        const double a = light->sectorAmbient;
        // Each light fills a share of what is still missing from 1, so the sum never needs
        // clamping: base 0.5 with two lights of 0.5 goes to 0.75, then 0.875.
        ambient = ambient + (a == a ? clamp01(a) : 0) * (1 - ambient);
    }
}

void SectorRenderer::numberVisibleWalls() {
    std::vector<WallPtr> list;
    for (const auto& w : walls())
        if (w && w->visible) list.push_back(w);
    // Positions follow the sector's own wall order, with no depth test; walls left out keep their
    // old number.
    for (std::size_t k = 0; k < list.size(); ++k) list[k]->drawStackPosition = std::int32_t(k);
    visibleWalls = std::move(list);
}

void SectorRenderer::wswap(const runtime::ListPtr& list, std::int32_t i, std::int32_t j) {
    // Bad indices leave the list as it was; the sign is tested before the casts, which would turn
    // a negative index into a huge one.
    if (!list || i < 0 || j < 0 || std::size_t(i) >= list->size() || std::size_t(j) >= list->size()) return;
    std::swap((*list)[std::size_t(i)], (*list)[std::size_t(j)]);
}

void SectorRenderer::polygonFunctionsTest() {
    ClipPolygon square{ClipManager::getRecycledClipVertex(0, 0), ClipManager::getRecycledClipVertex(1, 0),
                       ClipManager::getRecycledClipVertex(1, 1), ClipManager::getRecycledClipVertex(0, 1)};
    RUNTIME_TRACE("Area of The Polygon is " + runtime::formatFloat(ClipManager::polygonArea(square)) +
                  "  should be 1");
    RUNTIME_TRACE("Cx of The Polygon is " + runtime::formatFloat(ClipManager::polygonCentroidX(square)) +
                  "  should be 0.5");
    RUNTIME_TRACE("Cy of The Polygon is " + runtime::formatFloat(ClipManager::polygonCentroidY(square)) +
                  "  should be 0.5");
    // The vertices came from ClipManager's recycled stock, so they go back only after the last
    // reading of the square.
    ClipManager::recycleClipVertices(square);
}

}  // namespace game::render
