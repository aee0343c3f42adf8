#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "com/corvex/models/scene/layers/RegularLayer.h"

namespace platform {
class Bitmap;
class BitmapData;
class DisplayObject;
}  // namespace platform
namespace com::corvex::models::background {
class ImageBackground;
}

namespace com::corvex::models::scene::layers {

/// A scene layer that shows an image background: as a plain bitmap the
/// layer scrolls with a parallax factor, or, for a repeating or scrolling
/// background, as a scrolling bitmap. It also steps the background's frames.
class BackgroundLayer : public RegularLayer {
    RUNTIME_CLASS(BackgroundLayer, RegularLayer)

    /// The background shown, or null.
    std::shared_ptr<background::ImageBackground> model;
    /// A bitmap of the model's current image, made by `load`.
    std::shared_ptr<platform::Bitmap> bitmap;
    /// The resource ID of `model`.
    std::int32_t resourceID = 0;
    /// The layer's own scroll factors are the parallax factors, not computed ones.
    bool customScroll = false;
    /// The model has two or more frames.
    bool isAnimated = false;
    std::int32_t frameCount = 0;
    /// The frame shown.
    std::int32_t currIndex = 0;
    /// Milliseconds since the frame was shown.
    double currTime = 0;
    /// The frame index saved during a frame switch.
    std::int32_t cacheIndex = 0;
    /// The model image's size, stored when the plain bitmap is used.
    double cacheWidth = 0;
    double cacheHeight = 0;
    /// The displayed child: `bitmap` or a ScrollingBitmap; null before `load`.
    std::shared_ptr<platform::DisplayObject> bgChild;

    /// Takes the model from the resources; displays nothing until `load`.
    BackgroundLayer(std::int32_t ID, const std::string& layerName, std::int32_t order, double scrollFactorX,
                    double scrollFactorY, double opacity, std::optional<platform::BlendMode> blendMode,
                    std::int32_t resourceID, bool customScroll);

    /// Builds the displayed child.
    void load();
    /// Shows the image as a still scrolling bitmap, repeated 3 by 3 when `tiled`.
    void loadFromImg(const std::shared_ptr<platform::BitmapData>& img, bool tiled);
    /// Shows the background resource `resourceID` instead.
    void reload(std::int32_t resourceID);
    /// Changes the plain bitmap's image and restarts the frames.
    void setImage(const std::shared_ptr<platform::BitmapData>& img);
    void setScrollFactor(double x, double y);
    /// Only for a scrolling bitmap.
    void setScrollSpeed(double x, double y);
    std::shared_ptr<platform::DisplayObject> getBitmap() const { return bgChild; }
    void updatePosition(double x, double y, double elapsedTime) override;
    /// At most one frame advances per call.
    void updateAnimation(double elapsedTime);
};

}  // namespace com::corvex::models::scene::layers
