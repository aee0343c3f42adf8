#include "com/corvex/models/collision/Hitbox.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/collision/Masklist.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::collision {

Hitbox::Hitbox(int32_t width, int32_t height, int32_t x, int32_t y, bool solid_, int32_t groupID_)
    : _width(width), _height(height), _x(x), _y(y) {
    _class = "com.corvex.models.collision.Hitbox";
    solid = solid_;
    groupID = groupID_;
    lastBounds->width = width;
    lastBounds->height = height;
}

std::shared_ptr<Hitbox> Hitbox::create(int32_t, int32_t, int32_t, int32_t, bool, int32_t) { CORVEX_UNBUILT(); }
std::shared_ptr<Hitbox> Hitbox::clone() const { CORVEX_UNBUILT(); }
bool Hitbox::collideMask(const std::shared_ptr<Mask>&) { CORVEX_UNBUILT(); }
bool Hitbox::collideHitbox(const std::shared_ptr<Hitbox>&) { CORVEX_UNBUILT(); }
void Hitbox::update() { CORVEX_UNBUILT(); }
int32_t Hitbox::set_x(int32_t) { CORVEX_UNBUILT(); }
int32_t Hitbox::set_y(int32_t) { CORVEX_UNBUILT(); }
int32_t Hitbox::set_width(int32_t) { CORVEX_UNBUILT(); }
int32_t Hitbox::set_height(int32_t) { CORVEX_UNBUILT(); }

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
