/*
 * Chooses and runs the overlap test for a pair of masks. collide() looks up the other mask's class
 * name in this mask's table, then its own name in the other's, so one side knowing the pair is
 * enough. The base test compares the parent actors' collision boxes and writes a hit into
 * `lastBounds` and `lastCheckedMask`, which a miss leaves untouched. Parents are weak pointers, so
 * the tests lock them first and answer false when one is gone.
 */
#include "com/corvex/models/collision/Mask.h"

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/collision/CollisionInfo.h"
#include "com/corvex/models/collision/Masklist.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"

namespace com::corvex::models::collision {

namespace {
const char* const kMaskClass = "com.corvex.models.collision.Mask";
const char* const kMasklistClass = "com.corvex.models.collision.Masklist";
}  // namespace

Mask::Mask() {
    // Entries are bound to this mask and call the virtual test, so that a
    // derived class's replacement runs.
    _check[kMaskClass] = [this](const std::shared_ptr<Mask>& other) { return collideMask(other); };
    _check[kMasklistClass] = [this](const std::shared_ptr<Mask>& other) {
        auto list = std::dynamic_pointer_cast<Masklist>(other);
        return list ? collideMasklist(list) : false;
    };
}

std::shared_ptr<Mask> Mask::create() { return std::make_shared<Mask>(); }

// Needs a shared pointer already holding the mask, since shared_from_this() throws otherwise; a
// constructor can't call it.
std::shared_ptr<Mask> Mask::self() { return std::static_pointer_cast<Mask>(shared_from_this()); }

bool Mask::collide(const std::shared_ptr<Mask>& other) {
    // Checked before `other`, so a detached mask fails even when given null.
    if (parent.expired()) throw runtime::Failure("Mask must be attached to a parent Entity");
    if (!other) return false;
    auto mine = _check.find(other->_class);
    if (mine != _check.end() && mine->second) return mine->second(other);
    // A plain Mask has no entry for Hitbox, so against one it lands here and the hitbox's
    // collideMask runs with this mask as argument. The hit is then recorded on the hitbox, not on
    // this mask.
    auto theirs = other->_check.find(_class);
    if (theirs != other->_check.end() && theirs->second) return theirs->second(self());
    return false;
}

bool Mask::collideMask(const std::shared_ptr<Mask>& other) {
    auto p = parent.lock();
    auto q = other ? other->parent.lock() : nullptr;
    if (!p || !q) return false;
    if (!boxesOverlap(p->colX, p->colY, p->cacheWidth, p->cacheHeight, q->colX, q->colY, q->cacheWidth,
                      q->cacheHeight))
        return false;
    lastBounds->x = p->colX;
    lastBounds->y = p->colY;
    lastBounds->width = p->cacheWidth;
    lastBounds->height = p->cacheHeight;
    lastCheckedMask = self();
    return true;
}

bool Mask::collideMasklist(const std::shared_ptr<Masklist>& other) { return other ? other->collide(self()) : false; }

void Mask::assignTo(const std::shared_ptr<Actor>& parent_) {
    // Stored before update() runs, because overrides look at the parent to decide how far to go.
    parent = parent_;
    if (parent_) update();
}

void Mask::update() {}

void Mask::projectMask(const std::shared_ptr<platform::Point>& axis, const std::shared_ptr<CollisionInfo>& projection) {
    auto p = parent.lock();
    if (!p || !axis || !projection) return;
    double ox = p->currOffset ? p->currOffset->x : 0;
    double oy = p->currOffset ? p->currOffset->y : 0;
    double w = p->cacheWidth;
    double h = p->cacheHeight;
    // The four corners, relative to the actor's offset point, dotted with the axis. A 10 by 20 box
    // with offset (5, 10) on axis (1, 0) gives -5, 5, -5, 5, so min is -5 and max 5. The axis is
    // not normalised here, so its length scales the result.
    double values[4] = {
        -ox * axis->x - oy * axis->y,
        (w - ox) * axis->x - oy * axis->y,
        -ox * axis->x + (h - oy) * axis->y,
        (w - ox) * axis->x + (h - oy) * axis->y,
    };
    double lo = 9999999999.0;
    double hi = -9999999999.0;
    for (double v : values) {
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    projection->min = lo;
    projection->max = hi;
}

void Mask::debugDraw(const std::shared_ptr<platform::Graphics>&, double, double) {}

RUNTIME_CLASS_TABLE(Mask, "com.corvex.models.collision.Mask")
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(groupID)
    RUNTIME_FIELD(list)
    RUNTIME_FIELD(lastBounds)
    RUNTIME_FIELD(lastCheckedMask)
    RUNTIME_FIELD(lastColID)
    RUNTIME_FIELD(solid)
    RUNTIME_FIELD(collideTypes)
    RUNTIME_FIELD(_class)
    RUNTIME_FIELD(_check)
    RUNTIME_METHOD(collide)
    RUNTIME_METHOD(collideMask)
    RUNTIME_METHOD(collideMasklist)
    RUNTIME_METHOD(assignTo)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(projectMask)
    RUNTIME_METHOD(debugDraw)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(Mask)

}  // namespace com::corvex::models::collision
