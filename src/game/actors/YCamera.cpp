// The isometric camera: aiming, gliding and the sector it shows.

#include "game/actors/YCamera.h"

#include <cmath>
#include <cstdint>

#include "com/corvex/Engine.h"
#include "game/actors/RendererLinks.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/CellMath.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "runtime/ClassTable.h"
#include "runtime/Dynamic.h"
#include "runtime/Statics.h"

namespace game::actors {

namespace {

// Projects a grid point to a scene point and moves the engine's camera there, at once or as a
// glide. setCameraToSector takes the point from the sector, setCameraPosition computes the target
// and for a glide fills two tables with the points on the way, and cameraUpdate plays one entry
// per drawn frame. All state is static, so there is one camera: updateCamera marks a move still to
// be shown, movingCamera marks it as a glide. The tables run from entry 0, the starting point, to
// entry 21, the target.
constexpr std::int32_t LAST_STEP = YCamera::STEPS - 1;

using map::detail::wrapAdd;
using map::detail::wrapMul;

// Gives 0 for an index outside the list, since the tables are also registered by name and may be
// shorter than a glide needs.
std::int32_t entry(const std::vector<std::int32_t>& list, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : 0;
}

// Grows a short table to 22 entries before writing. The index itself is not checked, so callers
// must keep it within 0 to 21.
void store(std::vector<std::int32_t>& list, std::int32_t i, std::int32_t v) {
    if (list.size() < static_cast<std::size_t>(YCamera::STEPS)) list.resize(YCamera::STEPS, 0);
    list[static_cast<std::size_t>(i)] = v;
}

}  // namespace

void YCamera::setScreenCoordinates() {
    const auto& m = map::MapNode::currentMap;
    if (!m) return;
    // Shifts x by the map's height in pixels, because gx - gy is lowest at gx = 0 on the far row.
    // With tileSize 32, height 10 and no margin the base is 320, and the point (64, 32) lands at
    // 352.
    const std::int32_t baseX = wrapAdd(wrapMul(m->tileSize, m->height), m->margin_x);
    const std::int32_t baseY = wrapAdd(wrapMul(m->tileDepth, m->depth), m->margin_y);
    sx = runtime::truncateToInt(baseX + (gx - gy));
    // Both plane axes run down the screen at half scale and height lifts the point: (64, 32, 16)
    // adds 48 - 16 = 32 to the base, before the tile size is added.
    sy = wrapAdd(runtime::truncateToInt(baseY + (0.5 * gy + 0.5 * gx) - gz), facade::BrenicIsometric::tileSize);
}

void YCamera::setCameraPosition(double x, double y, double z, std::int32_t offsetX, std::int32_t offsetY,
                                bool immediate) {
    gx = x;
    gy = y;
    gz = z;
    if (immediate) {
        setScreenCoordinates();
        sx = wrapAdd(sx, offsetX);
        sy = wrapAdd(sy, offsetY);
    } else {
        // Must be read before setScreenCoordinates overwrites sx and sy with the target; otherwise
        // the glide would start where it ends.
        const double startX = sx, startY = sy;
        setScreenCoordinates();
        sx = wrapAdd(sx, offsetX);
        sy = wrapAdd(sy, offsetY);
        movingCamera = true;
        currentStep = 0;
        for (std::int32_t i = 0; i <= LAST_STEP; ++i) {
            // The square root makes the glide fast at first and slow at the end. From 0 to 100,
            // entry 1 is already 21, entry 5 is 48 and entry 21 is exactly 100.
            const double t = std::sqrt(double(i) / LAST_STEP);
            store(camera_xs, i, runtime::truncateToInt(startX + t * (sx - startX)));
            store(camera_ys, i, runtime::truncateToInt(startY + t * (sy - startY)));
        }
    }
    updateCamera = true;
}

void YCamera::cameraUpdate() {
    if (!updateCamera) return;
    if (movingCamera) {
        // The step written by name may lie anywhere: past the end the glide ends.
        currentStep = currentStep < 0 || currentStep >= LAST_STEP ? LAST_STEP : currentStep + 1;
        sx = entry(camera_xs, currentStep);
        sy = entry(camera_ys, currentStep);
        // Both flags drop on the last entry, yet the call below still runs in this frame, so the
        // end point reaches the engine.
        if (currentStep >= LAST_STEP) {
            movingCamera = false;
            updateCamera = false;
        }
    } else {
        updateCamera = false;
    }
    setSceneCamera();
}

void YCamera::setSceneCamera() {
    if (com::corvex::Engine::engine) com::corvex::Engine::engine->moveCamera(sx, sy);
}

void YCamera::setCameraToSector(const std::shared_ptr<map::Sector>& sector, bool immediate) {
    if (!sector) return;
    // Hides the old stack while currentSector still names it. Choosing the same sector again hides
    // its stack and shows it once more.
    if (const auto old = renderer::drawStackOf(currentSector.get())) old->hideMe();
    // A sector whose map is gone leaves the camera where it is, but still becomes the current
    // sector.
    if (const auto m = sector->owner.lock()) {
        setCameraPosition(double(m->tileSize) * sector->cameraX, double(m->tileSize) * sector->cameraY,
                          double(m->tileDepth) * sector->cameraZ, 0, m->tileDepth, immediate);
    }
    currentSector = sector;
    if (const auto stack = renderer::drawStackOf(sector.get())) stack->showMe();
    render::MapDrawStack::loadSectorDrawStack(sector);
}

void YCamera::viewBoxInitialize() { cameraSector = 0; }

void YCamera::resetStatics() {
    currentSector = nullptr;
    gx = gy = gz = 0;
    sx = sy = 0;
    movingCamera = updateCamera = false;
    currentStep = 0;
    camera_xs.assign(STEPS, 0);
    camera_ys.assign(STEPS, 0);
    CAMERA_STEPS = STEPS;
    target_sx = target_sy = 0;
    cameraSector = 0;
}

RUNTIME_CLASS_TABLE(YCamera, "game.actors.YCamera")
    RUNTIME_STATIC_FIELD(currentSector)
    RUNTIME_STATIC_FIELD(gx)
    RUNTIME_STATIC_FIELD(gy)
    RUNTIME_STATIC_FIELD(gz)
    RUNTIME_STATIC_FIELD(sx)
    RUNTIME_STATIC_FIELD(sy)
    RUNTIME_STATIC_FIELD(movingCamera)
    RUNTIME_STATIC_FIELD(updateCamera)
    RUNTIME_STATIC_FIELD(currentStep)
    RUNTIME_STATIC_FIELD(camera_xs)
    RUNTIME_STATIC_FIELD(camera_ys)
    RUNTIME_STATIC_FIELD(CAMERA_STEPS)
    RUNTIME_STATIC_FIELD(target_sx)
    RUNTIME_STATIC_FIELD(target_sy)
    RUNTIME_STATIC_FIELD(cameraSector)
    RUNTIME_STATIC_METHOD(setCameraToSector)
    RUNTIME_STATIC_METHOD(setCameraPosition)
    RUNTIME_STATIC_METHOD(setScreenCoordinates)
    RUNTIME_STATIC_METHOD(cameraUpdate)
    RUNTIME_STATIC_METHOD(setSceneCamera)
    RUNTIME_STATIC_METHOD(viewBoxInitialize)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(YCamera)

RUNTIME_STATICS_RESET(YCamera, 300)

}  // namespace game::actors
