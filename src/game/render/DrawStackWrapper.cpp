// Entries of the run-time draw stacks: actors and wall faces behind one
// interface, and the pairwise tests of which is drawn in front.

#include "game/render/DrawStackWrapper.h"

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/ActorRecord.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "runtime/ClassTable.h"

namespace game::render {

using facade::BrenicIsometric;

// Wraps an actor or a wall face under a type tag, and every other method branches on or checks
// that tag before it touches the matching field. A wrapper is built with its type first and then
// filled by the one setter that fits it. The pairwise tests all come down to three private rules:
// actor sums, the side of a face's plane, and the walls' draw positions.
DrawStackWrapper::DrawStackWrapper(std::int32_t type_) : type(type_) {}

void DrawStackWrapper::setActor(const ActorPtr& a) {
    // A mismatch is reported and leaves the wrapper as it was, so an entry cannot end up holding
    // both an actor and a face through the setters.
    if (type != DS_ACTOR) {
        BrenicIsometric::brenicError("DS30", "Cannot setActor, DS Type Mismatch=" + std::to_string(type));
        return;
    }
    actor = a;
    // The name is taken once, here, so messages can still print it after the weakly held actor is
    // gone.
    name_id = a ? a->toString() : std::string("null");
}

void DrawStackWrapper::setWall(const FacePtr& face) {
    if (type != DS_WALL) {
        BrenicIsometric::brenicError("DS31", "Cannot setWall, DS Type Mismatch=" + std::to_string(type));
        return;
    }
    // The face is held strongly, unlike an actor, so the wrapper itself keeps it alive.
    wall = face;
    name_id = std::string();
}

std::int32_t DrawStackWrapper::layerIndex() const {
    if (type == DS_ACTOR) {
        const auto a = actor.lock();
        // An actor that has been destroyed gives the same -9 as one not yet placed; callers cannot
        // tell the two apart.
        return a ? stack::recordLayer(*a) : -9;
    }
    if (type == DS_WALL) {
        // The face refers to its wall weakly, so a missing face and a wall already gone both give
        // -1, here without a report.
        const auto w = wall ? wall->wall.lock() : nullptr;
        return w ? w->layerIndex : -1;
    }
    BrenicIsometric::brenicError("DS37", "Cannot layerIndex, DS Type not defined " + std::to_string(type));
    return -1;
}

void DrawStackWrapper::show() {
    if (type == DS_ACTOR) {
        if (auto a = actor.lock()) a->enableActorDrawing();
    } else if (type == DS_WALL) {
        BrenicIsometric::brenicError("DS32", "show( ) not supported for wall must use SectorRenderer");
    }
}

// Works for both types, while show refuses a wall: hiding a face removes its image, and putting it
// back takes a renderer. Neither method changes on_layer.
void DrawStackWrapper::hide() {
    if (type == DS_ACTOR) {
        if (auto a = actor.lock()) a->disableActorDrawing();
    } else if (type == DS_WALL) {
        if (wall) com::corvex::behavior::Script::removeImage(wall->instance);
    }
}

bool DrawStackWrapper::AABBOverlapTest(const WrapperPtr& a, const WrapperPtr& b) {
    if (!a || !b) return false;
    // All four comparisons are strict, so boxes that only touch do not overlap: with a at sx 0 and
    // width 10, and b at sx 10, 10 > 10 fails.
    return a->sx + a->width > b->sx && b->sx + b->width > a->sx && a->sy + a->height > b->sy &&
           b->sy + b->height > a->sy;
}

std::int32_t DrawStackWrapper::actorOrder(bool bottomA, double sumA, bool bottomB, double sumB) {
    // The bottom flag outranks the sums: a bottom-drawn actor with sum 900 still goes behind a
    // plain one with sum 10. When both or neither are flagged, the sums decide.
    if (bottomA && !bottomB) return -1;
    if (bottomB && !bottomA) return 1;
    return sumA > sumB ? 1 : sumA < sumB ? -1 : 0;
}

namespace {

std::string textOf(const DrawStackWrapper::ActorPtr& a) { return a ? a->toString() : std::string("null"); }

/// The plane rule for the actor against the face: +1 the actor stands on
/// the side the face's normal points to.
std::int32_t planeSide(const DrawStackWrapper::ActorPtr& actor, const world::WallFace& face) {
    const auto w = face.wall.lock();
    if (!w || !actor) return 0;
    // Both points are projected on the wall's normal and only the two results are compared, so the
    // normal need not have unit length. With normal (0, 1, 0), v2_y 100 and an actor at y 130, f
    // is 100 and p is 130, which gives +1.
    const double f = w->nx * face.v2_x + w->ny * face.v2_y + w->nz * face.v2_z;
    const double p = w->nx * iso::IsometricActor::gridActorX(actor) + w->ny * iso::IsometricActor::gridActorY(actor) +
                     w->nz * iso::IsometricActor::gridActorZ(actor);
    return p > f ? 1 : p < f ? -1 : 0;
}

/// The draw-position rule of two faces' walls.
std::int32_t positionRule(const world::WallFace* a, const world::WallFace* b) {
    const auto wa = a ? a->wall.lock() : nullptr;
    const auto wb = b ? b->wall.lock() : nullptr;
    // An invisible wall is refused just like a missing one, since either way there is no position
    // to compare; the caller gets 0 after the report.
    if (!wa || !wa->visible || !wb || !wb->visible) {
        BrenicIsometric::brenicError("DS36", "Invalid wall in drawStackPosition");
        return 0;
    }
    if (wa->drawStackPosition > wb->drawStackPosition) return 1;
    if (wa->drawStackPosition < wb->drawStackPosition) return -1;
    // The position belongs to the wall, not the face, so two faces of the same wall also end here.
    BrenicIsometric::brenicError("DS35", "Conflict drawStackPosition");
    return 0;
}

}  // namespace

// Both game records are read at the time of the call, so the answer follows the actors' current
// grid points. A null actor or one without a record is reported, DS38 for the first and DS39 for
// the second, and the 0 returned then looks the same as a tie.
std::int32_t DrawStackWrapper::actorInFrontOfActor(const ActorPtr& a, const ActorPtr& b) {
    stack::ActorRecord ra, rb;
    if (!a || !stack::readRecord(*a, ra)) {
        BrenicIsometric::brenicError("DS38", "Cannot proximity check " + textOf(a) + " no YActor");
        return 0;
    }
    if (!b || !stack::readRecord(*b, rb)) {
        BrenicIsometric::brenicError("DS39", "Cannot proximity check " + textOf(b) + " no YActor");
        return 0;
    }
    return actorOrder(a->drawBottom, ra.gridSum(), b->drawBottom, rb.gridSum());
}

std::int32_t DrawStackWrapper::actorInFrontOfWall(const ActorPtr& actor, const FacePtr& face) {
    // A missing face, wall or actor gives 0 with no report, unlike the actor and wall rules.
    return face ? planeSide(actor, *face) : 0;
}

std::int32_t DrawStackWrapper::wallInFrontOfWall(const FacePtr& a, const FacePtr& b) {
    return positionRule(a.get(), b.get());
}

// Takes any mix of types and answers from a's point of view. Null wrappers and unknown types give
// a silent 0, but the rules called for like pairs still make their own reports.
std::int32_t DrawStackWrapper::abProximity(const WrapperPtr& a, const WrapperPtr& b) {
    if (!a || !b) return 0;
    if (a->type == DS_WALL && b->type == DS_WALL) return positionRule(a->wall.get(), b->wall.get());
    // planeSide answers for the actor, which is b here, so the sign is turned: an actor on the
    // normal's side gives +1, and the wall as first entry gets -1.
    if (a->type == DS_WALL && b->type == DS_ACTOR) return a->wall ? -planeSide(b->actor.lock(), *a->wall) : 0;
    if (a->type == DS_ACTOR && b->type == DS_WALL) return b->wall ? planeSide(a->actor.lock(), *b->wall) : 0;
    if (a->type == DS_ACTOR && b->type == DS_ACTOR) return actorInFrontOfActor(a->actor.lock(), b->actor.lock());
    return 0;
}

// The strict form of abProximity for callers that expect two actors: anything else is reported
// instead of being compared by another rule.
std::int32_t DrawStackWrapper::actorProximity(const WrapperPtr& a, const WrapperPtr& b) {
    if (!a || !b || a->type != DS_ACTOR || b->type != DS_ACTOR) {
        BrenicIsometric::brenicError("DS34", "actorProximity( ) on DrawStackWrapper not an actor.");
        return 0;
    }
    return actorInFrontOfActor(a->actor.lock(), b->actor.lock());
}

std::int32_t DrawStackWrapper::wallProximity(const WrapperPtr& a, const WrapperPtr& b) {
    if (!a || !b || a->type != DS_WALL || b->type != DS_WALL) {
        BrenicIsometric::brenicError("DS33", "wallProximity( ) on DrawStackWrapper not a wall.");
        return 0;
    }
    return positionRule(a->wall.get(), b->wall.get());
}

// Unlike wallProximity, this ignores visibility and reports neither ties nor missing walls, so it
// can compare any two wall entries while sorting.
std::int32_t DrawStackWrapper::wallProximity2(const WrapperPtr& a, const WrapperPtr& b) {
    if (!a || !b || a->type != DS_WALL || b->type != DS_WALL) {
        BrenicIsometric::brenicError("DS40", "wallProximity( ) on DrawStackWrapper not a wall.");
        return 0;
    }
    const auto wa = a->wall ? a->wall->wall.lock() : nullptr;
    const auto wb = b->wall ? b->wall->wall.lock() : nullptr;
    // An entry without a wall counts as position -1 and so comes before walls at 0 or above.
    const std::int32_t pa = wa ? wa->drawStackPosition : -1, pb = wb ? wb->drawStackPosition : -1;
    // Equal positions give +1 whichever entry comes first, so only -1 states a definite order.
    return pa < pb ? -1 : 1;
}

// actorOrder is not listed, as it serves C++ callers that already hold the sums and flags.
RUNTIME_CLASS_TABLE(DrawStackWrapper, "game.render.DrawStackWrapper")
    RUNTIME_FIELD(on_layer)
    RUNTIME_FIELD(sx)
    RUNTIME_FIELD(sy)
    RUNTIME_FIELD(width)
    RUNTIME_FIELD(height)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(wall)
    RUNTIME_FIELD(actor)
    RUNTIME_FIELD(name_id)
    RUNTIME_STATIC_FIELD_READONLY(DS_ACTOR)
    RUNTIME_STATIC_FIELD_READONLY(DS_WALL)
    RUNTIME_METHOD(setActor)
    RUNTIME_METHOD(setWall)
    RUNTIME_METHOD(layerIndex)
    RUNTIME_METHOD(show)
    RUNTIME_METHOD(hide)
    RUNTIME_STATIC_METHOD(AABBOverlapTest)
    RUNTIME_STATIC_METHOD(abProximity)
    RUNTIME_STATIC_METHOD(actorProximity)
    RUNTIME_STATIC_METHOD(wallProximity)
    RUNTIME_STATIC_METHOD(wallProximity2)
    RUNTIME_STATIC_METHOD(actorInFrontOfActor)
    RUNTIME_STATIC_METHOD(actorInFrontOfWall)
    RUNTIME_STATIC_METHOD(wallInFrontOfWall)
    RUNTIME_CONSTRUCTOR(std::int32_t)
RUNTIME_CLASS_TABLE_END(DrawStackWrapper)

}  // namespace game::render
