// The stored draw order of a sector: the visible walls, their positions
// and layers restored from the wall records of the map file, with the check
// that the restored order gives every wall its stored position.

#include "game/render/SectorRenderer.h"

#include "game/facade/BrenicIsometric.h"
#include "game/map/CompareSort.h"
#include "game/map/Sector.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "game/world/WallIndexData.h"

namespace game::render {

namespace {

std::int32_t storedPosition(const world::Wall& w) { return w.index ? w.index->visibleWallPosition : -1; }

}  // namespace

void SectorRenderer::sortWallsByWIDs() {
    visibleWalls = std::vector<WallPtr>{};
    auto sector = owner.lock();
    if (!sector || !sector->wids) return;
    const auto records = *sector->wids;
    for (const auto& r : records) {
        const auto w = r ? r->wall.lock() : nullptr;
        if (!w) {
            facade::BrenicIsometric::brenicError("SR02", "WID no Wall " + where());
            return;
        }
        if (r->visibleWallPosition >= 0) visibleWalls->push_back(w);
    }
    // The comparison never answers "equal": walls of equal positions may end
    // in either order, so this is the stable sort of such comparisons.
    map::detail::compareSort(*visibleWalls, [](const WallPtr& a, const WallPtr& b) {
        return map::detail::compareKeys(storedPosition(*a), storedPosition(*b));
    });
    for (std::size_t k = 0; k < visibleWalls->size(); ++k) {
        world::Wall& w = *(*visibleWalls)[k];
        w.drawStackPosition = std::int32_t(k);
        if (!w.index || w.index->drawStackPosition != std::int32_t(k)) {
            facade::BrenicIsometric::brenicError("SR03", "WID Wall drawStackPosition integrity check fail " + where());
            return;
        }
    }
    sectorDepth = sector->widLayers;
}

void SectorRenderer::setLayersByWIDs() {
    auto sector = owner.lock();
    if (!sector || !sector->wids) return;
    const auto records = *sector->wids;
    for (const auto& r : records) {
        // A record without its wall was reported by the sort already; one
        // whose wall has no subsector stores no subsector layer.
        const auto w = r ? r->wall.lock() : nullptr;
        if (!w) continue;
        w->layerIndex = r->layerIndex;
        if (!r->hasSubs) continue;
        if (auto s = w->subsector.lock()) s->layerIndex = r->subsLayerIndex;
    }
}

}  // namespace game::render
