#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/models/Resource.h"

namespace platform {
class Graphics;
}

namespace com::corvex::models {

/// What can act as a backdrop: the image, scrolling, gradient and colour
/// backgrounds. Every one of them is a resource, so the interface sits
/// between `Resource` and them.
class Background : public Resource {
    RUNTIME_CLASS(Background, Resource)

    Background(std::int32_t ID, const std::string& name, std::int32_t atlasID) : Resource(ID, name, atlasID) {}

    /// Advances the backdrop by one step.
    virtual void update() = 0;
    /// Paints the backdrop into `g` for a screen of the given size (pixels).
    virtual void draw(const std::shared_ptr<platform::Graphics>& g, std::int32_t cameraX, std::int32_t cameraY,
                      std::int32_t screenWidth, std::int32_t screenHeight) = 0;
};

}  // namespace com::corvex::models
