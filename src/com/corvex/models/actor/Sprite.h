#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/models/Resource.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models::actor {

/// The graphic resource of an actor type: animations by ID, one of them the
/// default.
class Sprite : public Resource {
    RUNTIME_CLASS(Sprite, Resource)

    /// The animation an actor of this sprite starts with.
    std::int32_t defaultAnimation = 0;
    /// Animation ID to Animation; filled by the reader after construction.
    runtime::IntMapPtr animations;
    /// The frames keep their pixel copies even when `Config.disposeImages` is on.
    bool readableImages = false;

    /// Loads nothing.
    Sprite(std::int32_t ID, std::int32_t atlasID, const std::string& name, std::int32_t defaultAnimation,
           bool readableImages);

    /// The default animation's frame width in logical pixels (read-only property `width`).
    std::int32_t get_width() const;
    /// The default animation's frame height in logical pixels (read-only property `height`).
    std::int32_t get_height() const;

    void loadGraphics() override;
    void unloadGraphics() override;
    /// Reloads animation `animID` (-1: all of them), then the actors that show the sprite.
    void reloadGraphics(std::int32_t animID) override;
};

}  // namespace com::corvex::models::actor
