#include "com/corvex/models/collision/Pixelmask.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::collision {

Pixelmask::Pixelmask(std::shared_ptr<platform::BitmapData> source, int32_t x, int32_t y) : _data(std::move(source)) {
    _class = "com.corvex.models.collision.Pixelmask";
    _x = x;
    _y = y;
}

std::shared_ptr<Pixelmask> Pixelmask::create(const std::shared_ptr<platform::BitmapData>&, int32_t, int32_t) {
    CORVEX_UNBUILT();
}
std::shared_ptr<platform::BitmapData> Pixelmask::set_data(const std::shared_ptr<platform::BitmapData>&) {
    CORVEX_UNBUILT();
}
bool Pixelmask::collideMask(const std::shared_ptr<Mask>&) { return false; }
bool Pixelmask::collideHitbox(const std::shared_ptr<Hitbox>&) { return false; }
bool Pixelmask::collidePixelmask(const std::shared_ptr<Pixelmask>&) { return false; }

RUNTIME_CLASS_TABLE(Pixelmask, "com.corvex.models.collision.Pixelmask")
    RUNTIME_FIELD(threshold)
    RUNTIME_FIELD(_data)
    RUNTIME_FIELD(_rect)
    RUNTIME_FIELD(_point)
    RUNTIME_FIELD(_point2)
    RUNTIME_ACCESSOR(data, get_data, set_data)
    RUNTIME_METHOD(get_data)
    RUNTIME_METHOD(set_data)
    RUNTIME_METHOD(collideMask)
    RUNTIME_METHOD(collideHitbox)
    RUNTIME_METHOD(collidePixelmask)
    RUNTIME_STATIC_METHOD(create, 0, 0)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<platform::BitmapData>, int32_t, int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0, 0)
RUNTIME_CLASS_TABLE_END(Pixelmask)

}  // namespace com::corvex::models::collision
