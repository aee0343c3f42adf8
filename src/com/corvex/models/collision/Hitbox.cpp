/*
 * Tests a rectangle, offset from its parent's collision corner, against another mask's box, and
 * records the rectangle and itself after a hit. The dispatch in Mask::collide reaches these tests
 * through the `_check` table, which the constructor extends. Size and offset feed an enclosing
 * list's union box, so the setters go through changed(), which has the list recompute. Code that
 * writes the public fields directly has to call update() itself.
 */
#include "com/corvex/models/collision/Hitbox.h"

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/collision/Masklist.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::collision {

namespace {

// Stores a changed value and reports the change; gives back what is stored.
template <class Changed>
int32_t assign(int32_t& field, int32_t value, Changed changed) {
    // Setting the value already held causes no list work.
    if (value != field) {
        field = value;
        changed();
    }
    // Read after the callback: for an attached Masklist outside a list the callback recomputes the
    // box, so the result can differ from `value`.
    return field;
}

}  // namespace

Hitbox::Hitbox(int32_t width, int32_t height, int32_t x, int32_t y, bool solid_, int32_t groupID_)
    : _width(width), _height(height), _x(x), _y(y) {
    _class = "com.corvex.models.collision.Hitbox";
    solid = solid_;
    groupID = groupID_;
    lastBounds->width = width;
    lastBounds->height = height;
    // Joins the base entries for Mask and Masklist. collideHitbox is virtual, so a derived
    // override answers through this entry too.
    _check["com.corvex.models.collision.Hitbox"] = [this](const std::shared_ptr<Mask>& other) {
        auto box = std::dynamic_pointer_cast<Hitbox>(other);
        return box ? collideHitbox(box) : false;
    };
}

std::shared_ptr<Hitbox> Hitbox::create(int32_t width, int32_t height, int32_t x, int32_t y, bool solid_,
                                       int32_t groupID_) {
    return std::make_shared<Hitbox>(width, height, x, y, solid_, groupID_);
}

// Once a list has replaced a group of -1000, the clone carries the resolved group.
std::shared_ptr<Hitbox> Hitbox::clone() const { return std::make_shared<Hitbox>(_width, _height, _x, _y, solid, groupID); }

// Takes the other parent's whole collision box, whatever shape the other mask has. With colX 100,
// _x 5 and width 10 this box spans 105 to 115: a box starting at x 114 can overlap it, one
// starting at 115 merely touches and is no hit.
bool Hitbox::collideMask(const std::shared_ptr<Mask>& other) {
    auto p = parent.lock();
    auto q = other ? other->parent.lock() : nullptr;
    if (!p || !q) return false;
    double x = p->colX + _x;
    double y = p->colY + _y;
    if (!boxesOverlap(x, y, _width, _height, q->colX, q->colY, q->cacheWidth, q->cacheHeight)) return false;
    // The tested box, as the sister tests record theirs: a move that snaps
    // against this hitbox reads it as the edge it met.
    lastBounds->x = x;
    lastBounds->y = y;
    lastBounds->width = _width;
    lastBounds->height = _height;
    lastCheckedMask = self();
    return true;
}

// Both sides apply their own offsets here; the bounds recorded are this hitbox's, not the other's.
bool Hitbox::collideHitbox(const std::shared_ptr<Hitbox>& other) {
    auto p = parent.lock();
    auto q = other ? other->parent.lock() : nullptr;
    if (!p || !q) return false;
    double x = p->colX + _x;
    double y = p->colY + _y;
    if (!boxesOverlap(x, y, _width, _height, q->colX + other->_x, q->colY + other->_y, other->_width, other->_height))
        return false;
    lastBounds->x = x;
    lastBounds->y = y;
    lastBounds->width = _width;
    lastBounds->height = _height;
    lastCheckedMask = self();
    return true;
}

void Hitbox::update() {
    if (parent.expired()) return;
    if (auto l = list.lock()) l->update();
}

// Unlike update(), this tells the list even while the hitbox has no parent. Without a list, the
// virtual update() lets a derived class react.
void Hitbox::changed() {
    if (auto l = list.lock()) l->update();
    else if (!parent.expired()) update();
}

int32_t Hitbox::set_x(int32_t value) { return assign(_x, value, [this] { changed(); }); }

int32_t Hitbox::set_y(int32_t value) { return assign(_y, value, [this] { changed(); }); }

int32_t Hitbox::set_width(int32_t value) { return assign(_width, value, [this] { changed(); }); }

int32_t Hitbox::set_height(int32_t value) { return assign(_height, value, [this] { changed(); }); }

RUNTIME_CLASS_TABLE(Hitbox, "com.corvex.models.collision.Hitbox")
    RUNTIME_FIELD(_width)
    RUNTIME_FIELD(_height)
    RUNTIME_FIELD(_x)
    RUNTIME_FIELD(_y)
    RUNTIME_ACCESSOR(width, get_width, set_width)
    RUNTIME_ACCESSOR(height, get_height, set_height)
    RUNTIME_ACCESSOR(x, get_x, set_x)
    RUNTIME_ACCESSOR(y, get_y, set_y)
    RUNTIME_METHOD(clone)
    RUNTIME_METHOD(collideMask)
    RUNTIME_METHOD(collideHitbox)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(get_x)
    RUNTIME_METHOD(get_y)
    RUNTIME_METHOD(get_width)
    RUNTIME_METHOD(get_height)
    RUNTIME_METHOD(set_x)
    RUNTIME_METHOD(set_y)
    RUNTIME_METHOD(set_width)
    RUNTIME_METHOD(set_height)
    RUNTIME_STATIC_METHOD(create, 1, 1, 0, 0, true, 0)
    RUNTIME_CONSTRUCTOR(int32_t, int32_t, int32_t, int32_t, bool, int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(1, 1, 0, 0, true, 0)
RUNTIME_CLASS_TABLE_END(Hitbox)

}  // namespace com::corvex::models::collision
