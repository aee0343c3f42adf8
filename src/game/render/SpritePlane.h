#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"

namespace platform {
class BitmapData;
}
namespace game::player {
class ImageResource;
}

namespace game::render {

/// A flat picture standing in the world (the maps' statues), as the
/// resource files define it: a size in grid units, offsets, a light model
/// and the images that model needs (17: diffuse, ambient, dark; 32: a
/// series whose first image serves for all three).
class SpritePlane : public runtime::Object {
    RUNTIME_CLASS(SpritePlane, runtime::Object)

    std::string name;
    /// Width in tiles.
    double gridLength = 0;
    /// Height in tile depths.
    double gridHeight = 0;
    double xOffset = 0;
    double yOffset = 0;
    std::int32_t lightModel = 0;
    bool casts_shadow = false;
    std::vector<std::shared_ptr<player::ImageResource>> images;

    explicit SpritePlane(std::string name);
    static std::shared_ptr<SpritePlane> create(const std::string& name);

    /// Appends the registered image resource of that file name; an unknown
    /// name appends nothing.
    void addImage(const std::string& name);
    /// Appends the shared image resource without a file, so the slot exists.
    void addNullImage();

    std::shared_ptr<platform::BitmapData> getDiffuseImage() const;
    std::shared_ptr<platform::BitmapData> getAmbientImage() const;
    std::shared_ptr<platform::BitmapData> getDarkImage() const;

private:
    std::shared_ptr<platform::BitmapData> slotImage(std::size_t slot17) const;
};

}  // namespace game::render
