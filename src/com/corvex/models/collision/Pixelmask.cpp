/*
 * Builds a mask sized from an image, whose own tests against masks, hitboxes and other pixel masks
 * all answer false. The constructor points the table entries for those classes at the overrides,
 * while the Masklist entry stays as inherited. Replacing the image changes the size and then
 * notifies an enclosing list.
 */
#include "com/corvex/models/collision/Pixelmask.h"

#include "com/corvex/models/Actor.h"
#include "com/corvex/utils/Utils.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"

namespace com::corvex::models::collision {

Pixelmask::Pixelmask(std::shared_ptr<platform::BitmapData> source, int32_t x, int32_t y) : _data(std::move(source)) {
    // Has to come before the size is read from the image below. The parameter was moved from, so
    // the member is tested.
    if (!_data) throw runtime::Failure("Invalid Pixelmask source image.");
    _class = "com.corvex.models.collision.Pixelmask";
    threshold = 1;
    // These pointers are shared with Utils, so writing through them changes the objects other
    // holders see.
    _rect = utils::Utils::rect;
    _point = utils::Utils::point;
    _point2 = utils::Utils::point2;
    _width = _data->width();
    _height = _data->height();
    _x = x;
    _y = y;
    _check["com.corvex.models.collision.Mask"] = [this](const std::shared_ptr<Mask>& other) {
        return collideMask(other);
    };
    _check["com.corvex.models.collision.Pixelmask"] = [this](const std::shared_ptr<Mask>& other) {
        return collidePixelmask(std::dynamic_pointer_cast<Pixelmask>(other));
    };
    // A plain Hitbox has no entry for Pixelmask, so when it is asked to collide with this mask,
    // the dispatch falls back to this entry and gets false.
    _check["com.corvex.models.collision.Hitbox"] = [this](const std::shared_ptr<Mask>& other) {
        return collideHitbox(std::dynamic_pointer_cast<Hitbox>(other));
    };
}

std::shared_ptr<Pixelmask> Pixelmask::create(const std::shared_ptr<platform::BitmapData>& source, int32_t x,
                                             int32_t y) {
    return std::make_shared<Pixelmask>(source, x, y);
}

std::shared_ptr<platform::BitmapData> Pixelmask::set_data(const std::shared_ptr<platform::BitmapData>& image) {
    // Null is accepted here, unlike in the constructor, and makes the size 0 by 0.
    _data = image;
    _width = image ? image->width() : 0;
    _height = image ? image->height() : 0;
    // Runs once, after both dimensions are stored, so the list never sees a new width with an old
    // height.
    Hitbox::update();
    return _data;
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
