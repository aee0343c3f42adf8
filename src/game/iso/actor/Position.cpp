// The members that place an isometric actor in the grid and on screen:
// grid position, velocity and size, origin, vertical extent and floor
// markers, image offsets, the draw-stack bucket and the image actors.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricUtils.h"
#include "game/iso/actor/Members.h"
#include "game/player/ImageResource.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"

namespace game::iso {

using com::corvex::models::Actor;
using facade::BrenicIsometric;
using render::DrawStack;
using ActorPtr = IsometricActor::ActorPtr;
using members::read;
using members::write;

namespace {

/// The x of the actor's level strip in a Stacked Map scene: the grid width
/// times the whole strips in x (none without a grid width).
double stripOf(double x) {
    // With a grid width of 1000, x 2350 lies in the strip starting at 2000, and x -10 in the one
    // starting at -1000. The check on the width avoids a division by zero before a grid is set.
    const double width = BrenicIsometric::gridWidth;
    return width > 0 ? width * std::floor(x / width) : 0.0;
}

/// Re-files the actor after a position or origin change, unless it is a
/// kind-0 actor, which the draw stack re-files every frame.
void refile(const ActorPtr& a) {
    // Both the flag and the kind must match for the actor to be skipped, so walls and floors are
    // filed again at once.
    if (!IsometricActor::isIsometricActor(a)) IsometricActor::updateBucket(a);
}

/// A new image actor of the type for the actor, on the given face.
ActorPtr companionFor(const ActorPtr& a, const IsometricActor::ActorTypePtr& type, std::int32_t plane) {
    ActorPtr image = IsometricActor::makeCompanion(type);
    if (!image) return nullptr;
    // The image refers back to its actor through a weak pointer, so it does not keep the actor
    // alive.
    image->owner = a;
    image->plane = plane;
    return image;
}

}  // namespace

// Decides where an actor's position lives. With a YActor record whose map still exists, the
// record's values count; otherwise the engine actor's own members do. The getters and setters
// below branch on this result, and a null actor has no record.
std::shared_ptr<actors::YActor> IsometricActor::recordOf(const ActorPtr& a) {
    auto r = a ? std::dynamic_pointer_cast<actors::YActor>(a->brenicData) : nullptr;
    return r && !r->map.expired() ? r : nullptr;
}

double IsometricActor::gridActorX(const ActorPtr& a) {
    if (!a) return 0;
    if (const auto r = recordOf(a)) return r->gx;
    const double x = a->getX(true);
    // The strip is taken from x before the origin is added, so an origin that reaches over a
    // strip's edge does not change the level: with width 1000, x 1990 and origin 16 give 1006, not
    // 6.
    return x + a->ioriginX - stripOf(x);
}

double IsometricActor::gridActorY(const ActorPtr& a) {
    if (!a) return 0;
    if (const auto r = recordOf(a)) return r->gy;
    // Level strips lie side by side in x, so y needs no strip taken off.
    return a->getY(true) + a->ioriginY;
}

double IsometricActor::gridActorZ(const ActorPtr& a) {
    // A null actor has no record and falls through to read, which gives 0.
    if (const auto r = recordOf(a)) return r->gz;
    return read<&Actor::gridZ>(a);
}

double IsometricActor::gridActorVelocityX(const ActorPtr& a) {
    if (const auto r = recordOf(a)) return r->vx;
    return a ? a->getXVelocity() : 0;
}

double IsometricActor::gridActorVelocityY(const ActorPtr& a) {
    if (const auto r = recordOf(a)) return r->vy;
    return a ? a->getYVelocity() : 0;
}

double IsometricActor::gridActorVelocityZ(const ActorPtr& a) {
    if (const auto r = recordOf(a)) return r->vz;
    return read<&Actor::gridVelocityZ>(a);
}

// Writes to the same place the matching getter reads from: the record if there is one, otherwise
// the engine actor.
void IsometricActor::setGridActorVelocityX(const ActorPtr& a, double v) {
    if (const auto r = recordOf(a))
        r->vx = v;
    else if (a)
        a->setXVelocity(v);
}

void IsometricActor::setGridActorVelocityY(const ActorPtr& a, double v) {
    if (const auto r = recordOf(a))
        r->vy = v;
    else if (a)
        a->setYVelocity(v);
}

void IsometricActor::setGridActorVelocityZ(const ActorPtr& a, double v) {
    if (const auto r = recordOf(a))
        r->vz = v;
    else
        write<&Actor::gridVelocityZ>(a, v);
}

double IsometricActor::gridActorWidth(const ActorPtr& a) { return a ? a->getWidth() : 0; }
double IsometricActor::gridActorHeight(const ActorPtr& a) { return a ? a->getHeight() : 0; }
// The depth is the same for every actor, the height of one level; the actor itself is not looked
// at.
double IsometricActor::gridActorDepth(const ActorPtr&) { return BrenicIsometric::tileDepth; }

void IsometricActor::setGridActorX(const ActorPtr& a, double x) {
    // A position that is no number, or no end, is refused.
    if (!a || !std::isfinite(x)) return;
    // With a record, the move is left wholly to it: no scene position is computed here and the
    // bucket is not updated.
    if (const auto r = recordOf(a)) return r->set_gx(x);
    // The inverse of gridActorX. With depth 64 and width 1000, an actor at gridZ 130 is on level
    // 2, so grid x 300 with origin 16 becomes scene x 2284, and reading it back gives 2284 + 16 -
    // 2000 = 300.
    const double level = cellFloor(a->gridZ / BrenicIsometric::tileDepth);
    a->setX(x + static_cast<double>(BrenicIsometric::gridWidth) * level - a->ioriginX);
    refile(a);
}

void IsometricActor::setGridActorY(const ActorPtr& a, double y) {
    if (!a || !std::isfinite(y)) return;
    if (const auto r = recordOf(a)) return r->set_gy(y);
    a->setY(y - a->ioriginY);
    refile(a);
}

void IsometricActor::setGridActorZ(const ActorPtr& a, double z) {
    if (!a || !std::isfinite(z)) return;
    if (const auto r = recordOf(a)) {
        // The member is kept up along with the record, because cellLevel, bucketOf and gridActorLZ
        // read gridZ straight from the actor.
        a->gridZ = z;
        return r->set_gz(z);
    }
    const double depth = BrenicIsometric::tileDepth;
    // The old level has to be read before gridZ is overwritten, or no level change would be seen.
    const std::int32_t oldLevel = cellFloor(a->gridZ / depth);
    a->gridZ = z;
    // Only in conversion mode 0 does a change of level move the actor to another strip of the
    // scene; otherwise its scene x stays.
    if (BrenicIsometric::conversionMode == 0) {
        // Going from level 1 to 3 with width 1000 adds 2000 to x. The difference is taken in 64
        // bits because cellFloor can return either end of the 32-bit range, and subtracting those
        // would overflow.
        const std::int32_t newLevel = cellFloor(z / depth);
        // The move keeps the fraction of the scene x: whole grid widths.
        if (newLevel != oldLevel)
            a->setX(a->getX(false) + static_cast<double>(static_cast<std::int64_t>(newLevel) - oldLevel) *
                                         BrenicIsometric::gridWidth);
    }
    // Needed even when the level stays the same, since the height itself goes into the bucket
    // index.
    refile(a);
}

double IsometricActor::getOriginX(const ActorPtr& a) { return read<&Actor::ioriginX>(a); }
double IsometricActor::getOriginY(const ActorPtr& a) { return read<&Actor::ioriginY>(a); }

void IsometricActor::setOriginX(const ActorPtr& a, double v) {
    if (!a || !std::isfinite(v)) return;
    // For an actor without a record, the scene position stays and the grid position shifts with
    // the origin, which is why the bucket may change.
    a->ioriginX = v;
    refile(a);
}

void IsometricActor::setOriginY(const ActorPtr& a, double v) {
    if (!a || !std::isfinite(v)) return;
    a->ioriginY = v;
    refile(a);
}

std::int32_t IsometricActor::getXOffset(const ActorPtr& a) { return read<&Actor::xOffset>(a); }
std::int32_t IsometricActor::getYOffset(const ActorPtr& a) { return read<&Actor::yOffset>(a); }
void IsometricActor::setXOffset(const ActorPtr& a, std::int32_t v) { write<&Actor::xOffset>(a, v); }
void IsometricActor::setYOffset(const ActorPtr& a, std::int32_t v) { write<&Actor::yOffset>(a, v); }
std::int32_t IsometricActor::getDrawStackOffset(const ActorPtr& a) { return read<&Actor::dsOffset>(a); }
// The offset enters the bucket index, but nothing is filed again here; it takes effect when the
// bucket is next computed.
void IsometricActor::setDrawStackOffset(const ActorPtr& a, std::int32_t v) { write<&Actor::dsOffset>(a, v); }
std::int32_t IsometricActor::getActorBucket(const ActorPtr& a) { return read<&Actor::bucket>(a); }
// Sets the number without moving anything in the draw stack. updateBucket pulls the actor from the
// bucket named here, so the number must match where the actor is really filed.
void IsometricActor::setActorBucket(const ActorPtr& a, std::int32_t v) { write<&Actor::bucket>(a, v); }
bool IsometricActor::isIsometric(const ActorPtr& a) { return read<&Actor::isometricActor>(a); }
void IsometricActor::setIsometric(const ActorPtr& a, bool v) { write<&Actor::isometricActor>(a, v); }
std::int32_t IsometricActor::getIsometricType(const ActorPtr& a) { return read<&Actor::isometricType>(a); }
void IsometricActor::setIsometricType(const ActorPtr& a, std::int32_t v) { write<&Actor::isometricType>(a, v); }
bool IsometricActor::isIsometricActor(const ActorPtr& a) { return a && a->isometricActor && a->isometricType == ACTOR; }
bool IsometricActor::isIsometricWall(const ActorPtr& a) { return a && a->isometricActor && a->isometricType == WALL; }
bool IsometricActor::isIsometricFloor(const ActorPtr& a) { return a && a->isometricActor && a->isometricType == FLOOR; }
double IsometricActor::zMinBound(const ActorPtr& a) { return read<&Actor::zBoundMin>(a); }
double IsometricActor::zMaxBound(const ActorPtr& a) { return read<&Actor::zBoundMax>(a); }
void IsometricActor::setZMinBound(const ActorPtr& a, double v) { write<&Actor::zBoundMin>(a, v); }
void IsometricActor::setZMaxBound(const ActorPtr& a, double v) { write<&Actor::zBoundMax>(a, v); }
bool IsometricActor::zGravity(const ActorPtr& a) { return read<&Actor::zGravityEnabled>(a); }
void IsometricActor::setZGravity(const ActorPtr& a, bool v) { write<&Actor::zGravityEnabled>(a, v); }
bool IsometricActor::zFloor(const ActorPtr& a) { return read<&Actor::isZFloor>(a); }
void IsometricActor::setZFloor(const ActorPtr& a, bool v) { write<&Actor::isZFloor>(a, v); }
bool IsometricActor::isOnFloor(const ActorPtr& a) {
    // With a record, its onGround decides, and the bit written by setFloorBit is not consulted.
    if (const auto r = recordOf(a)) return r->onGround;
    return read<&Actor::onFloorBit>(a);
}
void IsometricActor::setFloorBit(const ActorPtr& a, bool v) { write<&Actor::onFloorBit>(a, v); }
bool IsometricActor::tempFloorBit(const ActorPtr& a) { return read<&Actor::onFloorTemp>(a); }
void IsometricActor::setFloorTemp(const ActorPtr& a, bool v) { write<&Actor::onFloorTemp>(a, v); }
bool IsometricActor::getWallBit(const ActorPtr& a) { return read<&Actor::wallBit>(a); }
void IsometricActor::setWallBit(const ActorPtr& a, bool v) { write<&Actor::wallBit>(a, v); }
bool IsometricActor::isVisible(const ActorPtr& a) { return read<&Actor::visibility>(a); }
void IsometricActor::setVisibility(const ActorPtr& a, bool v) { write<&Actor::visibility>(a, v); }
bool IsometricActor::getRedrawFlag(const ActorPtr& a) { return read<&Actor::redrawFlag>(a); }
void IsometricActor::setRedrawFlag(const ActorPtr& a, bool v) { write<&Actor::redrawFlag>(a, v); }
// Null both for an actor without an owner and for one whose owner has been destroyed.
ActorPtr IsometricActor::getOwner(const ActorPtr& a) { return a ? a->owner.lock() : nullptr; }
std::int32_t IsometricActor::getPlane(const ActorPtr& a) { return read<&Actor::plane>(a); }
ActorPtr IsometricActor::getImageActor(const ActorPtr& a) { return a ? a->imageActor.lock() : nullptr; }
ActorPtr IsometricActor::getImageActor2(const ActorPtr& a) { return a ? a->imageActor2.lock() : nullptr; }
bool IsometricActor::usesRaw(const ActorPtr& a) { return read<&Actor::usesRawImage>(a); }
bool IsometricActor::usesSecondaryImage(const ActorPtr& a) { return read<&Actor::secondaryImageEnabled>(a); }
IsometricActor::ImagePtr IsometricActor::getDiffuse(const ActorPtr& a) { return a ? a->diffuse : nullptr; }

void IsometricActor::setDiffuse(const ActorPtr& a, const runtime::NullableText& imageName) {
    if (!a) return;
    // A name that gives no image is reported and leaves the earlier diffuse image in place.
    auto resource = resources::ResourceHandler::getImageResource(imageName);
    if (!resource || !resource->image) {
        BrenicIsometric::brenicError("IA60", "setDiffuse: null image \"" + a->toString() + "\".");
        return;
    }
    a->diffuse = resource->image;
}

std::int32_t IsometricActor::cellRow(const ActorPtr& a) {
    // Flooring, not truncating, keeps points before the grid out of cell 0: with tile size 64, y
    // -1 falls in row -1.
    return a ? cellFloor(gridActorY(a) / BrenicIsometric::tileSize) : 0;
}

std::int32_t IsometricActor::cellColumn(const ActorPtr& a) {
    return a ? cellFloor(gridActorX(a) / BrenicIsometric::tileSize) : 0;
}

std::int32_t IsometricActor::cellLevel(const ActorPtr& a) {
    return a ? cellFloor(a->gridZ / BrenicIsometric::tileDepth) : 0;
}

std::int32_t IsometricActor::bucketOf(const ActorPtr& a) {
    if (!a) return 0;
    // The index is built from whole grid coordinates, not cells, so an actor can change bucket
    // while it moves within one cell.
    return DrawStack::safeBucketIndex(cellTrunc(gridActorX(a)), cellTrunc(gridActorY(a)), cellTrunc(a->gridZ),
                                      a->dsOffset);
}

void IsometricActor::updateBucket(const ActorPtr& a) {
    if (!a) return;
    const std::int32_t b = bucketOf(a);
    // Most of the work is skipped while the index stays the same; this also comes before the
    // isometric check, so no error is raised for an unchanged bucket.
    if (b == a->bucket) return;
    if (!a->isometricActor) {
        BrenicIsometric::brenicError("IA50", "updateBucket: " + a->toString() + " is not isometric");
        return;
    }
    // The order matters: the actor leaves the bucket it is filed in, enters the new one, and only
    // then is the number replaced. Storing it earlier would make the pull look in the wrong
    // bucket.
    DrawStack::pullActor(a, a->bucket);
    DrawStack::pushActor(a, b);
    a->bucket = b;
}

// Replaces the first image actor. A missing type changes nothing here, whereas in setImageActor2
// it switches the second image off.
void IsometricActor::setImageActor(const ActorPtr& a, const ActorTypePtr& type) {
    if (!a || !type) return;
    // The images stand in the actor's bucket (an actor that is not
    // isometric has none filed).
    if (ActorPtr old = a->imageActor.lock()) {
        // The actor is pulled while imageActor still names the old image, and pushed again below
        // once the new one is set.
        if (a->isometricActor) DrawStack::pullActor(a, a->bucket);
        // An actor that is its own image keeps itself: it is no companion.
        if (old != a) recycle(old);
    }
    // A wall's first image goes on face 1 and its second, in setImageActor2, on face 2; other
    // kinds use 0 for both.
    ActorPtr image = companionFor(a, type, isIsometricWall(a) ? 1 : 0);
    a->imageActor = image;
    if (a->isometricActor) DrawStack::pushActor(a, a->bucket);
    // The push above used the bucket number already stored, so the actor is moved here if its
    // position now calls for another.
    updateBucket(a);
}

void IsometricActor::setImageActor2(const ActorPtr& a, const ActorTypePtr& type) {
    if (!a) return;
    const ActorPtr old = a->imageActor2.lock();
    // Noted before the flag changes below, because it tells whether the old second image is in the
    // draw stack at all.
    const bool filed = a->isometricActor && a->secondaryImageEnabled;
    if (filed) DrawStack::pullImage(old, a->bucket);
    if (!type) {
        // Switching off takes the old image out of the stack but neither recycles it nor clears
        // imageActor2; a later call with a type recycles it if it still exists.
        a->secondaryImageEnabled = false;
        return;
    }
    a->secondaryImageEnabled = true;
    // As with the first image, an actor serving as its own image is not recycled.
    if (old && old != a) recycle(old);
    ActorPtr image = companionFor(a, type, isIsometricWall(a) ? 2 : 0);
    a->imageActor2 = image;
    if (a->isometricActor) DrawStack::pushImage(image, a->bucket);
    updateBucket(a);
}

std::string IsometricActor::imageActorAnimation(const ActorPtr& a) {
    ActorPtr image = getImageActor(a);
    // Without a live image actor the name is empty, and the setter below does nothing.
    return image ? image->getAnimation() : std::string();
}

void IsometricActor::setImageActorAnimation(const ActorPtr& a, const std::string& name) {
    if (ActorPtr image = getImageActor(a)) image->setAnimation(name);
}

}  // namespace game::iso
