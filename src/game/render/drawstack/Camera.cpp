// The bucketed draw stack's camera, its moves, the camera sector and the
// visibility of sectors.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/models/Actor.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"
#include "game/map/Sector.h"
#include "game/render/DrawStack.h"
#include "game/render/drawstack/MapReads.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace game::render {

using facade::BrenicIsometric;
using iso::IsometricActor;

namespace {

/// The longest camera move, in drawn frames (ten minutes at 60 frames a
/// second): a longer time moves over this many frames.
constexpr double MAX_MOVE_FRAMES = 36000;

// Keeps the view box inside the grid: with a grid of 1000 and a view of 300, 800 becomes 700. When
// the view is larger than the grid the top is negative, and the outer max settles on 0.
std::int32_t clampCamera(std::int32_t v, std::int32_t grid, std::int32_t view) {
    const std::int64_t top = static_cast<std::int64_t>(grid) - view;
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(v, top)));
}

// The list holds sector numbers in no assumed order, unlike visibleSectors, which is indexed by
// sector. Searching from the back affects only the speed, not the answer.
bool holds(const std::vector<std::int32_t>& list, std::int32_t v) {
    return std::find(list.rbegin(), list.rend(), v) != list.rend();
}

// A number outside the table counts as hidden, so callers need no range check of their own.
bool sectorShown(std::int32_t s) {
    return s >= 0 && static_cast<std::size_t>(s) < DrawStack::visibleSectors.size() &&
           DrawStack::visibleSectors[static_cast<std::size_t>(s)];
}

/// Highest sector number a loop over sectors visits: `MAX_SECTOR_LOADED`,
/// never past the sector slots.
std::int32_t lastSector() {
    return std::min<std::int32_t>(DrawStack::MAX_SECTOR_LOADED,
                                  static_cast<std::int32_t>(DrawStack::visibleSectors.size()) - 1);
}

// MAX_SECTOR itself is excluded: with 100, the sectors run from 0 to 99. MAX_SECTOR_LOADED is by
// contrast the last number visited, as lastSector uses it.
bool validSector(std::int32_t n) { return n >= 0 && n < DrawStack::MAX_SECTOR; }

void setAllSectors(bool shown) {
    const std::size_t n = static_cast<std::size_t>(std::max(DrawStack::MAX_SECTOR, 0));
    // The table only grows here; slots past MAX_SECTOR, if there are some, keep their state.
    if (DrawStack::visibleSectors.size() < n) DrawStack::visibleSectors.resize(n, false);
    for (std::size_t i = 0; i < n; ++i) DrawStack::visibleSectors[i] = shown;
}

void setSector(std::int32_t n, bool shown) {
    // n must not be negative, since the cast would turn it into a huge size. The callers check it
    // with validSector first.
    if (static_cast<std::size_t>(n) >= DrawStack::visibleSectors.size())
        DrawStack::visibleSectors.resize(static_cast<std::size_t>(n) + 1, false);
    DrawStack::visibleSectors[static_cast<std::size_t>(n)] = shown;
}

std::string noSector(std::int32_t n) { return "No sector \"" + std::to_string(n) + "\"."; }

/// Sector n's camera cell coordinate, or 0 with the error of the code pair.
double cameraCellOf(std::int32_t n, std::int32_t map::Sector::*axis, const char* noMapCode, const char* noSectorCode) {
    if (!DrawStack::currentMap) {
        BrenicIsometric::brenicError(noMapCode, "No map defined.");
        return 0;
    }
    const std::shared_ptr<map::Sector> sector = map_reads::sector(n);
    if (!sector) {
        BrenicIsometric::brenicError(noSectorCode, noSector(n));
        return 0;
    }
    // The member pointer picks the axis, so the three getters share one lookup. A 0 from here can
    // be a real cell; only the reported error tells it from a failure.
    return (*sector).*axis;
}

}  // namespace

void DrawStack::setCameraX(std::int32_t x) {
    cameraX = clampCamera(x, BrenicIsometric::gridWidth, viewWidth);
    // The order matters: the clamped camera gives minBucket, and updateMargins then derives
    // maxBucket from it. Passing x instead of cameraX would start the bucket range at a place the
    // camera cannot reach.
    minBucket = std::max(0, bucketIndex(cameraX, cameraY, cameraZ, 0));
    updateMargins();
}

void DrawStack::setCameraY(std::int32_t y) {
    cameraY = clampCamera(y, BrenicIsometric::gridHeight, viewHeight);
    minBucket = std::max(0, bucketIndex(cameraX, cameraY, cameraZ, 0));
    updateMargins();
}

void DrawStack::setCameraZ(std::int32_t z) {
    // While viewDepth equals gridDepth, as initDrawStack leaves it, the upper limit is 0 and the
    // camera stays at height 0.
    cameraZ = clampCamera(z, BrenicIsometric::gridDepth, viewDepth);
    minBucket = std::max(0, bucketIndex(cameraX, cameraY, cameraZ, 0));
    updateMargins();
}

void DrawStack::moveCameraToXYZ(std::int32_t x, std::int32_t y, std::int32_t z, double time) {
    // A time that is no number, or no end, moves at once as a short one does.
    if (!(time >= 0.01) || !std::isfinite(time)) {
        setCameraX(x);
        setCameraY(y);
        setCameraZ(z);
        return;
    }
    movingCamera = true;
    // Time is in seconds at 60 frames each: 2.5 gives 150 frames. A time of 0.01 gives 0.6, which
    // truncates to 0 and is raised to 1, so the list of positions is never empty.
    frames = static_cast<std::int32_t>(std::max(1.0, std::min(std::trunc(time * 60), MAX_MOVE_FRAMES)));
    frame = 0;
    // These hold the whole signed distance, not a step or a unit direction; cameraStep later reads
    // only their signs.
    xDir = static_cast<double>(x) - cameraX;
    yDir = static_cast<double>(y) - cameraY;
    zDir = static_cast<double>(z) - cameraZ;
    // A move begun during another replaces its remaining positions and starts from where the
    // camera now stands.
    cameraPositions.clear();
    cameraPositions.reserve(static_cast<std::size_t>(frames));
    for (std::int32_t i = 0; i < frames; ++i) {
        // The exponent below 1 makes the camera start fast and slow down. Over 2 frames and 100
        // units from 0, the factors are about 0.616 and 1, giving positions 61 and 100. The last
        // factor is exactly 1, so the path ends on the target.
        const double f = std::pow(static_cast<double>(i + 1) / frames, 0.7);
        // Positions are stored unclamped; the setters called by cameraStep keep them in the grid.
        cameraPositions.push_back({com::corvex::utils::toInt32(cameraX + xDir * f),
                                   com::corvex::utils::toInt32(cameraY + yDir * f),
                                   com::corvex::utils::toInt32(cameraZ + zDir * f)});
    }
}

void DrawStack::moveCameraToXYZ2(std::int32_t x, std::int32_t y, std::int32_t z, double speed) {
    // Subtracting as doubles keeps far-apart coordinates from overflowing. A distance of 300 at
    // speed 100 takes 3 seconds, or 180 frames. A negative speed gives a negative time, which also
    // moves at once.
    const double dx = static_cast<double>(cameraX) - x, dy = static_cast<double>(cameraY) - y,
                 dz = static_cast<double>(cameraZ) - z;
    // A speed of 0 gives no end of time (or no number for no distance):
    // the camera moves at once.
    moveCameraToXYZ(x, y, z, std::sqrt(dx * dx + dy * dy + dz * dz) / speed);
}

void DrawStack::cameraStep() {
    // Cleared on each step, so the lead of a finished move lasts no longer than its final step.
    leadX = leadY = leadZ = 0;
    if (!movingCamera) return;
    const std::size_t count = cameraPositions.size();
    // Frame and the position list can be changed separately from outside, so the index is checked
    // again before use; a mismatch ends the move where the camera stands.
    if (frame < 0 || static_cast<std::size_t>(frame) >= count) {
        movingCamera = false;
        return;
    }
    // Only a move toward smaller coordinates gets a lead, of one tile on that axis.
    leadX = xDir < -0.01 ? BrenicIsometric::tileSize : 0;
    leadY = yDir < -0.01 ? BrenicIsometric::tileSize : 0;
    leadZ = zDir < -0.01 ? BrenicIsometric::tileDepth : 0;
    const std::vector<std::int32_t>& at = cameraPositions[static_cast<std::size_t>(frame)];
    // A position with fewer than three entries counts its missing coordinates as 0.
    setCameraX(at.size() > 0 ? at[0] : 0);
    setCameraY(at.size() > 1 ? at[1] : 0);
    setCameraZ(at.size() > 2 ? at[2] : 0);
    frame += 1;
    // The flag falls in the same step that applies the last position: with 3 positions, the third
    // call moves the camera and ends the move.
    if (static_cast<std::size_t>(frame) >= count) movingCamera = false;
}

void DrawStack::setCameraSector(std::int32_t n, double time) {
    if (!currentMap) {
        BrenicIsometric::brenicError("DS10", "No map defined.");
        return;
    }
    const std::shared_ptr<map::Sector> sector = map_reads::sector(n);
    if (!sector) {
        BrenicIsometric::brenicError("DS11", noSector(n));
        return;
    }
    // Set only once the map and sector are known to exist, and at once, even when the camera still
    // needs many frames to arrive.
    cameraSector = n;
    // Turns a cell number into a grid coordinate; cell 5 with a tile size of 32 would give 160.
    // The product is formed in doubles, so it cannot overflow as an integer.
    const auto cell = [&](std::int32_t cameraCell, std::int32_t size) {
        return com::corvex::utils::toInt32(static_cast<double>(cameraCell) * size);
    };
    moveCameraToXYZ(cell(sector->cameraX, BrenicIsometric::tileSize), cell(sector->cameraY, BrenicIsometric::tileSize),
                    cell(sector->cameraZ, BrenicIsometric::tileDepth), time);
}

// Gives the cell number as the sector stores it, not multiplied by the tile size as
// setCameraSector does.
double DrawStack::getCameraSectorX(std::int32_t n) { return cameraCellOf(n, &map::Sector::cameraX, "DS12", "DS13"); }
double DrawStack::getCameraSectorY(std::int32_t n) { return cameraCellOf(n, &map::Sector::cameraY, "DS14", "DS15"); }
double DrawStack::getCameraSectorZ(std::int32_t n) { return cameraCellOf(n, &map::Sector::cameraZ, "DS16", "DS17"); }

void DrawStack::showSector(std::int32_t n) {
    if (!validSector(n)) {
        BrenicIsometric::brenicError(
            "DS06", "Invalid sector in showSector. " + std::to_string(n) + "/" + std::to_string(MAX_SECTOR));
        return;
    }
    // The flag must change before updateSector, which works out actor visibility and lit faces
    // from it.
    setSector(n, true);
    updateSector();
}

void DrawStack::hideSector(std::int32_t n) {
    if (!validSector(n)) {
        BrenicIsometric::brenicError(
            "DS07", "Invalid sector in hideSector. " + std::to_string(n) + "/" + std::to_string(MAX_SECTOR));
        return;
    }
    setSector(n, false);
    updateSector();
}

void DrawStack::showXORSector(std::int32_t n) {
    if (!validSector(n)) {
        BrenicIsometric::brenicError("DS08", "Invalid sector in showXORSector. " + std::to_string(n) + "/" +
                                                 std::to_string(MAX_SECTOR));
        return;
    }
    // All sectors are shown first and n is hidden afterwards; the other way round, n would be
    // overwritten. With n = 3 and MAX_SECTOR 100, sectors 0 to 99 are shown except 3.
    setAllSectors(true);
    setSector(n, false);
    updateSector();
}

void DrawStack::hideXORSector(std::int32_t n) {
    if (!validSector(n)) {
        BrenicIsometric::brenicError("DS09", "Invalid sector in hideXORSector. " + std::to_string(n) + "/" +
                                                 std::to_string(MAX_SECTOR));
        return;
    }
    // The reverse of showXORSector: n ends as the only shown sector below MAX_SECTOR.
    setAllSectors(false);
    setSector(n, true);
    updateSector();
}

void DrawStack::showAllSectors() {
    setAllSectors(true);
    updateSector();
}

void DrawStack::hideAllSectors() {
    setAllSectors(false);
    updateSector();
}

void DrawStack::updateSector() {
    // Sectors above MAX_SECTOR_LOADED are not considered, so an actor standing only in those is
    // hidden even when their flags are set.
    const std::int32_t last = lastSector();
    // By index, over the registry as it is: the calls below change no list
    // of it, but a listener somewhere may.
    auto& registry = IsometricActor::isometricRegistry;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const ActorPtr a = registry[i];
        if (!a) continue;
        // Hidden first and shown again on the first match, so an actor in several sectors needs
        // just one of them shown, and one with no sectors stays hidden even after showAllSectors.
        IsometricActor::setSectorVisible(a, false);
        for (std::int32_t s = 0; s <= last; ++s)
            if (sectorShown(s) && holds(a->sectorData, s)) {
                IsometricActor::setSectorVisible(a, true);
                break;
            }
    }
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const ActorPtr a = registry[i];
        if (!a) continue;
        // Rebuilt from the flags per sector: a redraw wanted only in hidden sectors does not
        // count. redrawFlagSector is indexed by sector number and may be shorter than the sectors
        // visited, hence the size check.
        a->redrawFlag = false;
        for (std::int32_t s = 0; s <= last; ++s)
            if (sectorShown(s) && holds(a->sectorData, s) && static_cast<std::size_t>(s) < a->redrawFlagSector.size() &&
                a->redrawFlagSector[static_cast<std::size_t>(s)]) {
                a->redrawFlag = true;
                break;
            }
    }
    const std::size_t stack = std::min(static_cast<std::size_t>(std::max(stackSize, 0)), buckets.size());
    for (std::size_t b = 0; b < stack; ++b) {
        if (!buckets[b]) continue;
        for (std::size_t k = 0; k < buckets[b]->size(); ++k) {
            const ActorPtr image = (*buckets[b])[k];
            if (!image) continue;
            // The face starts unlit and is lit again only if its owner stands in a shown sector
            // for which the image has that face. An image whose owner is gone stays unlit.
            IsometricActor::setFaceLit(image, image->plane, false);
            const ActorPtr owner = image->owner.lock();
            if (!owner) continue;
            for (std::int32_t s = 0; s <= last; ++s)
                if (sectorShown(s) && holds(owner->sectorData, s) &&
                    IsometricActor::hasSectorFace(image, image->plane, s)) {
                    IsometricActor::setFaceLit(image, image->plane, true);
                    break;
                }
        }
    }
    // Runs last, when visibility, redraw flags and lit faces are all settled for the new set of
    // sectors.
    iso::IsometricLight::updateAllLights();
}

// Looks up level, then x, then y, and gives null as soon as one step is missing. Unlike
// setSectorArray, it never grows the map. The result is the map's own list, so writing to it
// changes the map.
runtime::ListPtr DrawStack::sectorArray(std::int32_t x, std::int32_t y, std::int32_t level) {
    if (!sectorMap || level < 0 || x < 0 || y < 0) return nullptr;
    if (static_cast<std::size_t>(level) >= sectorMap->size()) return nullptr;
    runtime::ListPtr rows = (*sectorMap)[static_cast<std::size_t>(level)].list();
    if (!rows || static_cast<std::size_t>(x) >= rows->size()) return nullptr;
    runtime::ListPtr cells = (*rows)[static_cast<std::size_t>(x)].list();
    if (!cells || static_cast<std::size_t>(y) >= cells->size()) return nullptr;
    return (*cells)[static_cast<std::size_t>(y)].list();
}

namespace {

/// Entry i of the list, made a list when it is none; the list grows to i + 1.
runtime::ListPtr listAt(const runtime::ListPtr& list, std::size_t i) {
    if (list->size() <= i) list->resize(i + 1);
    runtime::ListPtr inner = (*list)[i].list();
    if (!inner) {
        inner = std::make_shared<runtime::List>();
        (*list)[i] = runtime::Dynamic(inner);
    }
    return inner;
}

}  // namespace

void DrawStack::setSectorArray(std::int32_t x, std::int32_t y, std::int32_t level,
                               const std::vector<std::int32_t>& sectors) {
    // The cell must lie in the grid (levels, columns, rows), and the sectors
    // among the sector slots, so that the map grows no further than the grid.
    const bool inGrid = level >= 0 && level < BrenicIsometric::nLevels && x >= 0 && x < BrenicIsometric::nColumns &&
                        y >= 0 && y < BrenicIsometric::nRows;
    if (!inGrid) {
        RUNTIME_TRACE("setSectorArray: cell " + std::to_string(x) + "," + std::to_string(y) + "," +
                      std::to_string(level) + " outside the grid.");
        return;
    }
    if (!sectorMap) sectorMap = std::make_shared<runtime::List>();
    // The nesting order, level then column then row, must match the one sectorArray reads.
    runtime::ListPtr cell =
        listAt(listAt(listAt(sectorMap, static_cast<std::size_t>(level)), static_cast<std::size_t>(x)),
               static_cast<std::size_t>(y));
    // Sectors are only added: {1, 3} on an empty cell gives false, true, false, true, and a later
    // {2} sets the third entry and keeps the others. Numbers outside the sector slots are skipped
    // without a report.
    for (std::int32_t v : sectors) {
        if (v < 0 || v >= MAX_SECTOR) continue;
        if (cell->size() <= static_cast<std::size_t>(v))
            cell->resize(static_cast<std::size_t>(v) + 1, runtime::Dynamic(false));
        (*cell)[static_cast<std::size_t>(v)] = runtime::Dynamic(true);
    }
    RUNTIME_TRACE("DEBUG: " + runtime::Dynamic(cell).toText());
}

// Leaves sectorMap as it is; a fresh map comes from resetStatics.
void DrawStack::sectorMapReset() {}

}  // namespace game::render
