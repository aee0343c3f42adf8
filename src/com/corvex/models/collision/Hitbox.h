#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/models/collision/Mask.h"

namespace com::corvex::models::collision {

/// A rectangle at an offset from the parent's collision corner (`colX`,
/// `colY`); the parent's size plays no part in it.
class Hitbox : public Mask {
    RUNTIME_CLASS(Hitbox, Mask)
public:
    int32_t _width = 1;
    int32_t _height = 1;
    int32_t _x = 0;
    int32_t _y = 0;

    Hitbox(int32_t width = 1, int32_t height = 1, int32_t x = 0, int32_t y = 0, bool solid = true,
           int32_t groupID = 0);
    static std::shared_ptr<Hitbox> create(int32_t width = 1, int32_t height = 1, int32_t x = 0, int32_t y = 0,
                                          bool solid = true, int32_t groupID = 0);

    /// A new hitbox of the same size, offset, solidity and group, attached
    /// to nothing and in no list.
    std::shared_ptr<Hitbox> clone() const;

    bool collideMask(const std::shared_ptr<Mask>& other) override;
    /// Overlap of the two boxes.
    virtual bool collideHitbox(const std::shared_ptr<Hitbox>& other);
    /// Updates the enclosing list when attached and in one.
    void update() override;

    int32_t get_x() const { return _x; }
    int32_t get_y() const { return _y; }
    int32_t get_width() const { return _width; }
    int32_t get_height() const { return _height; }
    /// Store a changed value and update the list (or the hitbox itself when
    /// attached); return the stored value.
    int32_t set_x(int32_t value);
    int32_t set_y(int32_t value);
    int32_t set_width(int32_t value);
    int32_t set_height(int32_t value);

protected:
    /// After a size or offset changed: the enclosing list, else the hitbox.
    void changed();
};

using HitboxPtr = std::shared_ptr<Hitbox>;

}  // namespace com::corvex::models::collision
