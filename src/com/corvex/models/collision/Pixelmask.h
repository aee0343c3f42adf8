#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/models/collision/Hitbox.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace com::corvex::models::collision {

/// An image-based mask. Its tests answer false on this platform: nothing in
/// the engine makes one, but it can be made by class name.
class Pixelmask : public Hitbox {
    RUNTIME_CLASS(Pixelmask, Hitbox)
public:
    /// The alpha threshold; no test reads it.
    int32_t threshold = 1;
    std::shared_ptr<platform::BitmapData> _data;
    /// The engine's shared scratch objects (Utils.rect, point, point2).
    std::shared_ptr<platform::Rectangle> _rect;
    std::shared_ptr<platform::Point> _point;
    std::shared_ptr<platform::Point> _point2;

    /// Fails with "Invalid Pixelmask source image." without an image.
    explicit Pixelmask(std::shared_ptr<platform::BitmapData> source, int32_t x = 0, int32_t y = 0);
    static std::shared_ptr<Pixelmask> create(const std::shared_ptr<platform::BitmapData>& source, int32_t x = 0,
                                             int32_t y = 0);

    const std::shared_ptr<platform::BitmapData>& get_data() const { return _data; }
    /// Takes the image and its size, then updates.
    std::shared_ptr<platform::BitmapData> set_data(const std::shared_ptr<platform::BitmapData>& image);

    bool collideMask(const std::shared_ptr<Mask>& other) override;
    bool collideHitbox(const std::shared_ptr<Hitbox>& other) override;
    bool collidePixelmask(const std::shared_ptr<Pixelmask>& other);
};

}  // namespace com::corvex::models::collision
