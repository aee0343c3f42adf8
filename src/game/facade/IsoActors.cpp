// The facade's forwards to the isometric actor layer, the floor tables, the
// vertical physics, the light system, the ray casts and the bucketed draw
// stack.

#include <cstdint>
#include <memory>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricFloor.h"
#include "game/iso/IsometricLight.h"
#include "game/iso/IsometricPhysics.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/MapNode.h"
#include "game/render/DrawStack.h"
#include "game/render/IsometricActorStack.h"
#include "game/render/MapDrawStack.h"

namespace game::facade {

using iso::IsometricActor;
using iso::IsometricFloor;
using iso::IsometricLight;
using iso::IsometricPhysics;
using iso::IsometricUtils;
using render::DrawStack;

// Passes actor, light, floor, physics, sight and camera calls to static classes, which hold the
// state. The steps taken here are few: some methods refuse a null actor type with an FD code, some
// choose a target by axis number, and the sight check between two actors tests both for null. Axis
// numbers are 0 for x, 1 for y and 2 for z, except in setOffset. drawActorX and drawActorY use the
// map's layer projection while a map and its draw stack are current, and DrawStack's projection
// otherwise.
void BrenicEngine::makeActorIsometric(const ActorPtr& actor, std::int32_t kind, const ActorTypePtr& type, bool) {
    if (!type) {
        // Reporting does not leave the method, since brenicError comes back to its caller. The
        // return below is what stops a null type from reaching makeIsometric.
        BrenicIsometric::brenicError("FD01", "makeActorIsometric: Null AT");
        return;
    }
    IsometricActor::makeIsometric(actor, kind, type);
}

// Takes an image as text where makeActorIsometric takes an actor type. A null image is not refused
// here but handed on to makeIsometricRaw.
void BrenicEngine::makeActorIsometric2(const ActorPtr& actor, std::int32_t kind, const runtime::NullableText& image) {
    IsometricActor::makeIsometricRaw(actor, kind, image);
}

bool BrenicEngine::isIsometric(const ActorPtr& actor) { return IsometricActor::isIsometric(actor); }

BrenicEngine::ActorPtr BrenicEngine::getImageActor(const ActorPtr& actor) {
    return IsometricActor::getImageActor(actor);
}

void BrenicEngine::setImageActor2(const ActorPtr& actor, const ActorTypePtr& type) {
    // The type is tested before anything is done to the actor, so after an FD04 report the actor
    // still has the image it had before.
    if (!type) {
        BrenicIsometric::brenicError("FD04", "setImageActor2: Null AT");
        return;
    }
    IsometricActor::setImageActor2(actor, type);
}

void BrenicEngine::setOffset(std::int32_t axis, std::int32_t value, const ActorPtr& actor) {
    // Here 1 means x and 2 means y, while the position, velocity and gravity calls count from 0.
    // So setOffset(1, 8, actor) sets the x offset to 8, but gridActorPosition(1, actor) reads y.
    // Any other number, 0 included, changes nothing and is not reported.
    if (axis == 1) IsometricActor::setXOffset(actor, value);
    if (axis == 2) IsometricActor::setYOffset(actor, value);
}

void BrenicEngine::setOriginX(const ActorPtr& actor, double v) { IsometricActor::setOriginX(actor, v); }

void BrenicEngine::setOriginY(const ActorPtr& actor, double v) { IsometricActor::setOriginY(actor, v); }

void BrenicEngine::setDrawStackOffset(const ActorPtr& actor, std::int32_t v) {
    IsometricActor::setDrawStackOffset(actor, v);
}

void BrenicEngine::setZMaxBound(const ActorPtr& actor, double v) { IsometricActor::setZMaxBound(actor, v); }

void BrenicEngine::setZGravity(const ActorPtr& actor, bool v) { IsometricActor::setZGravity(actor, v); }

void BrenicEngine::setZFloor(const ActorPtr& actor, bool v) { IsometricActor::setZFloor(actor, v); }

bool BrenicEngine::isOnFloor(const ActorPtr& actor) { return IsometricActor::isOnFloor(actor); }

void BrenicEngine::setLightBlocker(const ActorPtr& actor, bool v) { IsometricActor::setLightBlocker(actor, v); }

bool BrenicEngine::isLightBlocker(const ActorPtr& actor) { return IsometricActor::isLightBlocker(actor); }

void BrenicEngine::setDataFromMeta(const ActorPtr& actor, const runtime::NullableText& meta,
                                   const runtime::NullableText& event) {
    IsometricActor::setDataFromMeta(actor, meta, event);
}

double BrenicEngine::gridActorPosition(std::int32_t axis, const ActorPtr& actor) {
    switch (axis) {
        case 0:
            return IsometricActor::gridActorX(actor);
        case 1:
            return IsometricActor::gridActorY(actor);
        case 2:
            return IsometricActor::gridActorZ(actor);
        default:
            // An unknown axis is not reported. The caller gets 0, which looks the same as an actor
            // standing at 0 on a real axis.
            return 0;
    }
}

double BrenicEngine::gridActorVelocity(std::int32_t axis, const ActorPtr& actor) {
    switch (axis) {
        case 0:
            return IsometricActor::gridActorVelocityX(actor);
        case 1:
            return IsometricActor::gridActorVelocityY(actor);
        case 2:
            return IsometricActor::gridActorVelocityZ(actor);
        default:
            // As with the position, 0 stands both for an actor at rest on that axis and for an
            // axis number outside 0 to 2.
            return 0;
    }
}

// The actor stands between the axis and the value here, while setOffset takes the value before the
// actor.
void BrenicEngine::setActorPosition(std::int32_t axis, const ActorPtr& actor, double v) {
    switch (axis) {
        case 0:
            IsometricActor::setGridActorX(actor, v);
            break;
        case 1:
            IsometricActor::setGridActorY(actor, v);
            break;
        case 2:
            IsometricActor::setGridActorZ(actor, v);
            break;
        // An axis outside 0 to 2 leaves the actor where it is, without a report.
        default:
            break;
    }
}

// Sets one component at a time; the other two keep their values. A diagonal movement therefore
// takes one call for each axis, and an unknown axis sets nothing.
void BrenicEngine::setActorVelocity(std::int32_t axis, const ActorPtr& actor, double v) {
    switch (axis) {
        case 0:
            IsometricActor::setGridActorVelocityX(actor, v);
            break;
        case 1:
            IsometricActor::setGridActorVelocityY(actor, v);
            break;
        case 2:
            IsometricActor::setGridActorVelocityZ(actor, v);
            break;
        default:
            break;
    }
}

void BrenicEngine::setVisibility(const ActorPtr& actor, bool v) { IsometricActor::setVisibility(actor, v); }

void BrenicEngine::addSector(const ActorPtr& actor, std::int32_t n) { IsometricActor::addSector(actor, n); }

void BrenicEngine::deleteSector(const ActorPtr& actor, std::int32_t n) { IsometricActor::deleteSector(actor, n); }

void BrenicEngine::registerLightD(const ActorPtr& actor) { IsometricActor::registerLightD(actor); }

void BrenicEngine::registerLightF(const ActorPtr& actor) { IsometricActor::registerLightF(actor); }

void BrenicEngine::removeLight(const ActorPtr& actor) { IsometricActor::removeLight(actor); }

void BrenicEngine::registerIlluminableK(const ActorPtr& actor) { IsometricActor::registerIlluminableK(actor); }

void BrenicEngine::registerIlluminable32(const ActorPtr& actor) { IsometricActor::registerIlluminable32(actor); }

void BrenicEngine::registerIlluminable33(const ActorPtr& actor) { IsometricActor::registerIlluminable33(actor); }

void BrenicEngine::registerIlluminable34(const ActorPtr& actor) { IsometricActor::registerIlluminable34(actor); }

void BrenicEngine::registerIlluminable35(const ActorPtr& actor) { IsometricActor::registerIlluminable35(actor); }

void BrenicEngine::setLightActor(const ActorPtr& actor, const ActorTypePtr& type, std::int32_t plane,
                                 std::int32_t slot) {
    // The null test comes first, so a missing type is reported as FD03 before plane and slot are
    // used. Those two are passed on as given.
    if (!type) {
        BrenicIsometric::brenicError("FD03", "setLightActor: Null AT");
        return;
    }
    IsometricActor::setLightActor(actor, type, plane, slot);
}

// The counterpart of setLightActor for an image given as text. There is no null test or report at
// this level; the image goes on to IsometricActor as it is.
void BrenicEngine::setLightImage(const ActorPtr& actor, const runtime::NullableText& image, std::int32_t plane,
                                 std::int32_t slot) {
    IsometricActor::setLightImage(actor, image, plane, slot);
}

void BrenicEngine::setActorLightDirX(const ActorPtr& actor, double v) { IsometricActor::setActorLightDirX(actor, v); }

void BrenicEngine::setActorLightDirY(const ActorPtr& actor, double v) { IsometricActor::setActorLightDirY(actor, v); }

void BrenicEngine::setActorLightDirZ(const ActorPtr& actor, double v) { IsometricActor::setActorLightDirZ(actor, v); }

void BrenicEngine::setActorLightDirA(const ActorPtr& actor, double v) { IsometricActor::setActorLightDirA(actor, v); }

void BrenicEngine::setActorLightSpecularity(const ActorPtr& actor, double v) {
    IsometricActor::setActorLightSpecularity(actor, v);
}

void BrenicEngine::setActorLightReach(const ActorPtr& actor, double v) { IsometricActor::setActorLightReach(actor, v); }

void BrenicEngine::setActorLightPower(const ActorPtr& actor, double v) { IsometricActor::setActorLightPower(actor, v); }

void BrenicEngine::setActorLightLevel(const ActorPtr& actor, double v) { IsometricActor::setActorLightLevel(actor, v); }

void BrenicEngine::setGridLightOffsetX(const ActorPtr& actor, double v) {
    IsometricActor::setGridLightOffsetX(actor, v);
}

void BrenicEngine::setGridLightOffsetY(const ActorPtr& actor, double v) {
    IsometricActor::setGridLightOffsetY(actor, v);
}

void BrenicEngine::setGridLightOffsetZ(const ActorPtr& actor, double v) {
    IsometricActor::setGridLightOffsetZ(actor, v);
}

void BrenicEngine::setShadowMultiplier(const ActorPtr& actor, double v) {
    IsometricActor::setShadowMultiplier(actor, v);
}

// Takes no actor, so this reach belongs to the light system as a whole, while setActorLightReach
// sets a value for a single actor.
void BrenicEngine::setLightReach(double reach) { IsometricLight::setLightReach(reach); }

void BrenicEngine::updateAllLights() { IsometricLight::updateAllLights(); }

void BrenicEngine::updateViewboxLights() { IsometricLight::updateViewboxLights(); }

void BrenicEngine::forceLightUpdate() { IsometricLight::forceLightUpdate(); }

// Cells are addressed as row, column, level, so the y index comes before the x index. The floor
// and slope setters below keep the same order.
bool BrenicEngine::getFloor(std::int32_t row, std::int32_t column, std::int32_t level) {
    return IsometricFloor::getFloor(row, column, level);
}

void BrenicEngine::setFloor(std::int32_t row, std::int32_t column, std::int32_t level, bool v) {
    IsometricFloor::setFloor(row, column, level, v);
}

void BrenicEngine::setSloped(std::int32_t row, std::int32_t column, std::int32_t level, bool v) {
    IsometricFloor::setSloped(row, column, level, v);
}

void BrenicEngine::setSlopeX(std::int32_t row, std::int32_t column, std::int32_t level, double v) {
    IsometricFloor::setSlopeX(row, column, level, v);
}

void BrenicEngine::setSlopeY(std::int32_t row, std::int32_t column, std::int32_t level, double v) {
    IsometricFloor::setSlopeY(row, column, level, v);
}

void BrenicEngine::setIntX(std::int32_t row, std::int32_t column, std::int32_t level, double v) {
    IsometricFloor::setIntX(row, column, level, v);
}

void BrenicEngine::setIntY(std::int32_t row, std::int32_t column, std::int32_t level, double v) {
    IsometricFloor::setIntY(row, column, level, v);
}

// Takes a grid point as x, y, z, not a cell as row, column, level. With tiles of 32 pixels, the
// cell at row 2, column 3 starts at x 96 and y 64, so cell numbers passed here would name a point
// near the origin.
double BrenicEngine::firstFloorBelow(double x, double y, double z) { return IsometricFloor::firstFloorBelow(x, y, z); }

void BrenicEngine::layerToFloor(std::int32_t level, std::int32_t unused, const runtime::NullableText& layerId) {
    IsometricFloor::layerToFloor(level, unused, layerId);
}

void BrenicEngine::gravityIteration() { IsometricPhysics::gravityIteration(); }

void BrenicEngine::velocityIteration() { IsometricPhysics::velocityIteration(); }

// Sets the three components together, whereas the getter reads them one at a time. To change a
// single one, read the other two first and pass them back in.
void BrenicEngine::setIsometricGravity(double x, double y, double z) { IsometricPhysics::setIsometricGravity(x, y, z); }

double BrenicEngine::getIsometricGravity(std::int32_t axis) {
    switch (axis) {
        case 0:
            return IsometricPhysics::getGravityX();
        case 1:
            return IsometricPhysics::getGravityY();
        case 2:
            return IsometricPhysics::getGravityZ();
        default:
            // An unknown axis reads as 0, the same as an axis without gravity.
            return 0;
    }
}

bool BrenicEngine::zzCollision(const ActorPtr& a, const ActorPtr& b) { return IsometricPhysics::zzCollision(a, b); }

bool BrenicEngine::bsCover(std::int32_t row1, std::int32_t column1, std::int32_t row2, std::int32_t column2) {
    return IsometricUtils::bsCover(row1, column1, row2, column2);
}

// The inner and outer vectors are returned by value, so the caller owns the result and may change
// it freely.
std::vector<std::vector<std::int32_t>> BrenicEngine::bsCoverList(std::int32_t row1, std::int32_t column1,
                                                                 std::int32_t row2, std::int32_t column2) {
    return IsometricUtils::bsCoverList(row1, column1, row2, column2);
}

// Each point is given as x, y, level, while bsCover above takes row before column. All of them are
// integers, so values moved from one call to the other need their first two numbers exchanged.
bool BrenicEngine::sameSector(std::int32_t x1, std::int32_t y1, std::int32_t level1, std::int32_t x2, std::int32_t y2,
                              std::int32_t level2) {
    return IsometricUtils::sameSector(x1, y1, level1, x2, y2, level2);
}

bool BrenicEngine::sameSectorAs(const ActorPtr& a, const ActorPtr& b) { return IsometricUtils::sameSectorAs(a, b); }

bool BrenicEngine::xyzCanSeexyz(double x1, double y1, double z1, double x2, double y2, double z2) {
    return IsometricUtils::xyzCanSeexyz(x1, y1, z1, x2, y2, z2);
}

bool BrenicEngine::aCanSeeb(const ActorPtr& a, const ActorPtr& b) {
    // Both pointers are needed below, where gridZ is read straight from the actors. With either
    // one missing the answer is simply false, without an error report.
    if (!a || !b) return false;
    // The point of a goes in first and that of b second. x and y come from the accessors, but z is
    // read from the field itself.
    return IsometricUtils::xyzCanSeexyz(IsometricActor::gridActorX(a), IsometricActor::gridActorY(a), a->gridZ,
                                        IsometricActor::gridActorX(b), IsometricActor::gridActorY(b), b->gridZ);
}

namespace {

// The place of the grid point on the screen of a room: none while no map's
// draw stack draws the scene.
bool roomScreenPoint(double x, double y, double z, double& sx, double& sy) {
    const auto& m = map::MapNode::currentMap;
    // Both are required: the map is needed for the projection below, and the sector stack shows
    // that a map's draw stack is in use. When either is missing, sx and sy stay untouched and
    // false tells the callers to use the other projection.
    if (!m || !render::MapDrawStack::currentSectorStack) return false;
    render::IsometricActorStack::layerPoint(*m, x, y, z, sx, sy);
    // layerPoint writes a position in the layer, and taking off the screen's own position turns it
    // into a place on the screen. A point at 500 with the screen at 200 ends up at 300. Both
    // subtractions have to follow the call that fills sx and sy.
    sx -= com::corvex::behavior::Script::getScreenX();
    sy -= com::corvex::behavior::Script::getScreenY();
    return true;
}

}  // namespace

double BrenicEngine::drawActorX(double x, double y, double z) {
    // The helper always works out both coordinates, so this method needs a place for sy although
    // it returns sx alone.
    double sx = 0, sy = 0;
    // The condition runs before either result is chosen, so sx is already filled when it is read.
    // On false the value in sx is ignored.
    return roomScreenPoint(x, y, z, sx, sy) ? sx : DrawStack::drawActorX(x, y, z);
}

// Chooses the projection by the same test as drawActorX. The two must stay alike, or the x and y
// of one point would come from different projections.
double BrenicEngine::drawActorY(double x, double y, double z) {
    double sx = 0, sy = 0;
    return roomScreenPoint(x, y, z, sx, sy) ? sy : DrawStack::drawActorY(x, y, z);
}

void BrenicEngine::setViewWidth(std::int32_t w) { DrawStack::setViewWidth(w); }

void BrenicEngine::setViewHeight(std::int32_t h) { DrawStack::setViewHeight(h); }

void BrenicEngine::setViewDepth(std::int32_t d) { DrawStack::setViewDepth(d); }

void BrenicEngine::setCameraX(std::int32_t x) { DrawStack::setCameraX(x); }

void BrenicEngine::setCameraY(std::int32_t y) { DrawStack::setCameraY(y); }

void BrenicEngine::setCameraZ(std::int32_t z) { DrawStack::setCameraZ(z); }

void BrenicEngine::moveCameraToXYZ(std::int32_t x, std::int32_t y, std::int32_t z, double time) {
    DrawStack::moveCameraToXYZ(x, y, z, time);
}

// Makes the same call with the same arguments as moveCameraToXYZ, so the two are interchangeable
// for callers.
void BrenicEngine::moveCameraToXYZ2(std::int32_t x, std::int32_t y, std::int32_t z, double time) {
    DrawStack::moveCameraToXYZ(x, y, z, time);
}

void BrenicEngine::setCameraSector(std::int32_t n, double time) { DrawStack::setCameraSector(n, time); }

double BrenicEngine::getCameraSectorX(std::int32_t n) { return DrawStack::getCameraSectorX(n); }

double BrenicEngine::getCameraSectorY(std::int32_t n) { return DrawStack::getCameraSectorY(n); }

double BrenicEngine::getCameraSectorZ(std::int32_t n) { return DrawStack::getCameraSectorZ(n); }

void BrenicEngine::showSector(std::int32_t n) { DrawStack::showSector(n); }

void BrenicEngine::hideSector(std::int32_t n) { DrawStack::hideSector(n); }

void BrenicEngine::showXORSector(std::int32_t n) { DrawStack::showXORSector(n); }

void BrenicEngine::hideXORSector(std::int32_t n) { DrawStack::hideXORSector(n); }

void BrenicEngine::showAllSectors() { DrawStack::showAllSectors(); }

void BrenicEngine::hideAllSectors() { DrawStack::hideAllSectors(); }

void BrenicEngine::updateSector() { DrawStack::updateSector(); }

void BrenicEngine::optimizeWalls() { DrawStack::optimizeWalls(); }

// Draws by the buckets that newIsometricScene prepares, so a scene that uses this call has to be
// started there first.
void BrenicEngine::renderScene() { DrawStack::doDrawStack(); }

// Reads the count as DrawStack last left it; nothing is drawn or counted again by asking.
std::int32_t BrenicEngine::drawStackPopulation() { return DrawStack::population; }

// Writes the field directly, with no method of DrawStack in between. Nothing is redrawn by this
// call, so the change shows only when the field is next read; the same goes for the frame colour
// below.
void BrenicEngine::setDrawFrame(bool v) { DrawStack::drawFrame = v; }

void BrenicEngine::setFrameColor(std::int32_t colour) { DrawStack::frameColor = colour; }

// The camera and view getters read DrawStack's fields directly, while the setters go through its
// methods. What is read back is therefore the value the method stored.
std::int32_t BrenicEngine::getCameraX() { return DrawStack::cameraX; }

std::int32_t BrenicEngine::getCameraY() { return DrawStack::cameraY; }

std::int32_t BrenicEngine::getCameraZ() { return DrawStack::cameraZ; }

std::int32_t BrenicEngine::getViewWidth() { return DrawStack::viewWidth; }

std::int32_t BrenicEngine::getViewHeight() { return DrawStack::viewHeight; }

std::int32_t BrenicEngine::getViewDepth() { return DrawStack::viewDepth; }

std::int32_t BrenicEngine::getCameraSector() { return DrawStack::cameraSector; }

// Reports the flag at the moment of the call and does not wait. The camera calls here take no
// callback, so a caller that has to act after a timed move must ask again later.
bool BrenicEngine::isMovingCamera() { return DrawStack::movingCamera; }

}  // namespace game::facade
