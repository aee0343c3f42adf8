// Tile types and tilesets.

#include "game/world/Tile.h"

#include <cmath>
#include <utility>

#include "com/corvex/utils/ToInt32.h"
#include "game/actors/YObjectData.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MetaActor.h"
#include "game/player/ImageResource.h"
#include "game/player/MobileIndexData.h"
#include "game/render/SpritePlane.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/TilePlane.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassRegistry.h"
#include "runtime/ClassTable.h"
#include "runtime/List.h"

namespace game::world {

namespace {

// Fills tile types from named definitions and answers questions about them. The setters turn a
// name into a shared resource through ResourceHandler or MobileIndexData and report a failed
// lookup with a TI code. The six face setters go through setPlane, and the three render methods
// read images back out of those planes through one bounds-checked helper that answers null instead
// of reporting. Stairs direction and segment are worked out from the slopes and intercepts on each
// call, so those must be set first. A tileset holds its tiles strongly while each tile points back
// weakly, which avoids an ownership cycle.
std::shared_ptr<platform::BitmapData> planeImage(const std::shared_ptr<TilePlane>& plane, std::int32_t index) {
    if (!plane || index < 0 || static_cast<std::size_t>(index) >= plane->images.size()) return nullptr;
    const auto& r = plane->images[static_cast<std::size_t>(index)];
    return r ? r->image : nullptr;
}

}  // namespace

Tile::Tile(std::int32_t id_) : id(id_) {}

std::shared_ptr<Tile> Tile::create(std::int32_t id) { return std::make_shared<Tile>(id); }

// An absent or empty name leaves before the lookup, so the TI00 message further down can
// dereference assetName.
void Tile::setAsset(const runtime::NullableText& assetName) {
    if (!assetName || assetName->empty()) {
        facade::BrenicIsometric::brenicError(
            "TI01", "No or null assetname in tile declaration ID=" + std::to_string(id) + ".");
        return;
    }
    // The result is stored before it is tested, so an unknown name replaces an earlier asset with
    // null. The mobile and object setters differ: they keep the old value when the lookup fails.
    asset = resources::ResourceHandler::getMetaActor(assetName);
    if (!asset)
        facade::BrenicIsometric::brenicError("TI00", "No asset with name \"" + *assetName +
                                                         "\" in tile declaration ID=" + std::to_string(id) + ".");
}

namespace {

// Puts the word null between the quotes for an absent name, so a message can be built without a
// value; an empty name shows as a bare pair of quotes.
std::string quotedName(const runtime::NullableText& name) { return "\"" + name.value_or("null") + "\""; }

}  // namespace

// The lookup result stays in a local until it proves non-null, so a failed lookup cannot clear an
// earlier value. Absent names are not filtered here: they go to the lookup as they are, and
// quotedName copes with them in the report.
void Tile::setMobileIndexData(const runtime::NullableText& wanted) {
    if (auto found = player::MobileIndexData::getMobileIndexData(wanted)) {
        mobileIndexData = std::move(found);
        return;
    }
    facade::BrenicIsometric::brenicError("TI08", "No mobile index data with name " + quotedName(wanted) +
                                                     " in tile declaration ID=" + std::to_string(id) + ".");
}

// Follows the same pattern as setMobileIndexData: replace on success, otherwise report and leave
// the field alone.
void Tile::setObjectIndexData(const runtime::NullableText& wanted) {
    if (auto found = resources::ResourceHandler::getObject(wanted)) {
        objectIndexData = std::move(found);
        return;
    }
    facade::BrenicIsometric::brenicError("TI09", "No object index data with name " + quotedName(wanted) +
                                                     " in tile declaration ID=" + std::to_string(id) + ".");
}

// Shared body of the face setters. The slot is the member to fill, omit is the matching mark or
// null for a face without that choice, and the code is what tells the faces apart in a report,
// since the message names the plane but neither the tile nor the face.
void Tile::setPlane(std::shared_ptr<TilePlane>& slot, bool* omit, const std::string& planeName, const char* code) {
    // The omit pointer is part of the test, so for a second face the word "omit" falls through and
    // is looked up like an ordinary plane name.
    if (omit && planeName == "omit") {
        // Drops a plane set earlier. The mark is then what separates a face left out on purpose
        // from one that was never given a plane, as both hold null.
        slot = nullptr;
        *omit = true;
        return;
    }
    if (auto plane = resources::ResourceHandler::getTilePlane(planeName)) {
        slot = std::move(plane);
    } else {
        facade::BrenicIsometric::brenicError(code, "No tile plane with name \"" + planeName + "\".");
    }
}

void Tile::setXYPlane(const std::string& n) { setPlane(xyPlane, &xyPlaneOmit, n, "TI02"); }
void Tile::setXZPlane(const std::string& n) { setPlane(xzPlane, &xzPlaneOmit, n, "TI03"); }
void Tile::setYZPlane(const std::string& n) { setPlane(yzPlane, &yzPlaneOmit, n, "TI04"); }
// The null pointer switches off the "omit" branch in setPlane for the second faces.
void Tile::setXY2Plane(const std::string& n) { setPlane(xy2Plane, nullptr, n, "TI05"); }
void Tile::setXZ2Plane(const std::string& n) { setPlane(xz2Plane, nullptr, n, "TI06"); }
void Tile::setYZ2Plane(const std::string& n) { setPlane(yz2Plane, nullptr, n, "TI07"); }

// Tests x before y, so slopeX 0.25 with slopeY -0.25 gives 6, not 8. stairsSegment tests in the
// same order; if the two differed, a tile sloping on both axes would take its direction from one
// axis and its segment from the other.
std::int32_t Tile::stairsDirection() const {
    if (slopeX > 0) return 6;
    if (slopeX < 0) return 4;
    if (slopeY > 0) return 2;
    if (slopeY < 0) return 8;
    return 0;
}

// Counts quarters of a level from the intercept of the axis that decides the direction. On a
// rising slope the intercept is the low edge: slopeX 0.25 with interceptX 0.5 climbs from 0.5 to
// 0.75 and gives 0.5 * 4 = 2.
std::int32_t Tile::stairsSegment() const {
    using com::corvex::utils::toInt32;
    // The subtraction is done in 64 bits so that an intercept far out of
    // range cannot overflow; the result keeps the 32-bit rule.
    if (slopeX > 0) return toInt32(interceptX * 4);
    // On a falling slope the intercept is the high edge, at fx = 0, so one quarter is taken off to
    // name the step by its low edge. With slopeX -0.25 and interceptX 0.75 the surface falls to
    // 0.5 and the result is 3 - 1 = 2, the same as for the rising step at that height.
    if (slopeX < 0) return toInt32(static_cast<double>(static_cast<std::int64_t>(toInt32(interceptX * 4)) - 1));
    if (slopeY > 0) return toInt32(interceptY * 4);
    if (slopeY < 0) return toInt32(static_cast<double>(static_cast<std::int64_t>(toInt32(interceptY * 4)) - 1));
    // Not 0, because 0 is the lowest step of a real flight.
    return -1;
}

std::shared_ptr<platform::BitmapData> Tile::renderXYPlane(std::int32_t i) const { return planeImage(xyPlane, i); }
std::shared_ptr<platform::BitmapData> Tile::renderXZPlane(std::int32_t i) const { return planeImage(xzPlane, i); }
std::shared_ptr<platform::BitmapData> Tile::renderYZPlane(std::int32_t i) const { return planeImage(yzPlane, i); }

Tileset::Tileset(std::string name_) : name(std::move(name_)) {}

std::shared_ptr<Tileset> Tileset::create(const std::string& name) { return std::make_shared<Tileset>(name); }

// The owner comes from weak_from_this, so the tileset must already be held by a shared_ptr, as
// create arranges; otherwise the lock gives null and the tile gets no owner. A null tile is
// ignored without a report. Adding a tile to a second tileset changes its owner but leaves it in
// the first one's list.
void Tileset::addTile(const std::shared_ptr<Tile>& tile) {
    if (!tile) return;
    tile->owner = std::static_pointer_cast<Tileset>(weak_from_this().lock());
    tiles.push_back(tile);
}

// Scans in the order of adding, so among tiles sharing a number the earliest answers. Null entries
// are stepped over: addTile appends none, but the list is also registered as a field in the class
// table.
std::shared_ptr<Tile> Tileset::getTileID(std::int32_t wanted) const {
    for (std::size_t i = 0, n = tiles.size(); i < n; ++i)
        if (tiles[i] && tiles[i]->id == wanted) return tiles[i];
    facade::BrenicIsometric::brenicError("TS01", "getTileID: No tile with ID=" + std::to_string(wanted) + ".");
    return nullptr;
}

// Methods defined inline in the header, such as makeTile and setSlopeX, are listed along with
// those defined above; the private setPlane is not.
RUNTIME_CLASS_TABLE(Tile, "game.world.Tile")
    RUNTIME_FIELD(id)
    RUNTIME_FIELD_KEEP(asset)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD_KEEP(owner)
    RUNTIME_FIELD(tileType)
    RUNTIME_FIELD(structureType)
    RUNTIME_FIELD_KEEP(xyPlane)
    RUNTIME_FIELD_KEEP(xzPlane)
    RUNTIME_FIELD_KEEP(yzPlane)
    RUNTIME_FIELD_KEEP(xy2Plane)
    RUNTIME_FIELD_KEEP(xz2Plane)
    RUNTIME_FIELD_KEEP(yz2Plane)
    RUNTIME_FIELD_KEEP(editorTile)
    RUNTIME_FIELD_KEEP(editorTile2)
    RUNTIME_FIELD(xyPlaneOmit)
    RUNTIME_FIELD(xzPlaneOmit)
    RUNTIME_FIELD(yzPlaneOmit)
    RUNTIME_FIELD(xy2PlaneOmit)
    RUNTIME_FIELD(xz2PlaneOmit)
    RUNTIME_FIELD(yz2PlaneOmit)
    RUNTIME_FIELD(invisible)
    RUNTIME_FIELD(partial)
    RUNTIME_FIELD(halfpillar)
    RUNTIME_FIELD(shadow_blocker)
    RUNTIME_FIELD(noEnterFlag)
    RUNTIME_FIELD(psuedoFloor)
    RUNTIME_FIELD(capHeight)
    RUNTIME_FIELD(slopeX)
    RUNTIME_FIELD(interceptX)
    RUNTIME_FIELD(slopeY)
    RUNTIME_FIELD(interceptY)
    RUNTIME_FIELD_KEEP(lightImage)
    RUNTIME_FIELD(illuminates)
    RUNTIME_FIELD(noCastXY)
    RUNTIME_FIELD(noCastXZ)
    RUNTIME_FIELD(noCastYZ)
    RUNTIME_FIELD(noCastXY2)
    RUNTIME_FIELD(noCastXZ2)
    RUNTIME_FIELD(noCastYZ2)
    RUNTIME_FIELD_KEEP(spritePlane)
    RUNTIME_FIELD(specialType)
    RUNTIME_FIELD(mobileIndexData)
    RUNTIME_FIELD(objectIndexData)
    RUNTIME_STATIC_FIELD_READONLY(TILE_TYPE_TILE)
    RUNTIME_STATIC_FIELD_READONLY(TILE_TYPE_VTILE)
    RUNTIME_STATIC_FIELD_READONLY(TILE_TYPE_YTILE)
    RUNTIME_STATIC_FIELD_READONLY(TILE_TYPE_ACTOR)
    RUNTIME_STATIC_FIELD_READONLY(TILE_TYPE_YACTOR)
    RUNTIME_STATIC_FIELD_READONLY(TILE_TYPE_MOBILE)
    RUNTIME_STATIC_FIELD_READONLY(TILE_TYPE_OBJECT)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_AIR)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_FLOOR)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_PILLAR)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_STAIRS)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_WALL2)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_WALL4)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_WALL6)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_WALL8)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_WINDOWXZ)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_WINDOWYZ)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_STATUE)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_DOORXZ)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_DOORYZ)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_PILLAR1Q)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_PILLAR2Q)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_PILLAR3Q)
    RUNTIME_STATIC_FIELD_READONLY(STRUCTURE_TYPE_WATER)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_METHOD(setAsset)
    RUNTIME_METHOD(setMobileIndexData)
    RUNTIME_METHOD(setObjectIndexData)
    RUNTIME_METHOD(setXYPlane)
    RUNTIME_METHOD(setXZPlane)
    RUNTIME_METHOD(setYZPlane)
    RUNTIME_METHOD(setXY2Plane)
    RUNTIME_METHOD(setXZ2Plane)
    RUNTIME_METHOD(setYZ2Plane)
    RUNTIME_METHOD(setSlopeX)
    RUNTIME_METHOD(setSlopeY)
    RUNTIME_METHOD(setInterceptX)
    RUNTIME_METHOD(setInterceptY)
    RUNTIME_METHOD(setStructureType)
    RUNTIME_METHOD(makeTile)
    RUNTIME_METHOD(makeVtile)
    RUNTIME_METHOD(makesGraphNode)
    RUNTIME_METHOD(isWindow)
    RUNTIME_METHOD(stairsDirection)
    RUNTIME_METHOD(stairsSegment)
    RUNTIME_METHOD(renderXYPlane)
    RUNTIME_METHOD(renderXZPlane)
    RUNTIME_METHOD(renderYZPlane)
    RUNTIME_METHOD(finalize)
    RUNTIME_CONSTRUCTOR(std::int32_t)
RUNTIME_CLASS_TABLE_END(Tile)

RUNTIME_CLASS_TABLE(Tileset, "game.world.Tileset")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(tiles)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_METHOD(addTile)
    RUNTIME_METHOD(getTileID)
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(Tileset)

}  // namespace game::world
