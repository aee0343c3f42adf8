#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/models/Background.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
}
namespace com::corvex::models::scene::layers {
class BackgroundLayer;
}

namespace com::corvex::models::background {

/// An image background of one or more frames with frame durations, its own
/// parallax factors and a repeat flag. It loads its frames while its atlas
/// is active; the background layer that shows it animates and scrolls it.
class ImageBackground : public Background {
    RUNTIME_CLASS(ImageBackground, Background)

    /// 0 at construction and after an unload; the layer keeps its own frame.
    std::int32_t currFrame = 0;
    double currTime = 0;
    /// The current image: the first frame once loaded, the tiled image after `drawRepeated`.
    std::shared_ptr<platform::BitmapData> img;
    /// One BitmapData per frame, in frame order (tiled when `repeats`).
    runtime::ListPtr frames;
    /// Milliseconds per frame (Ints); its length is the number of frames.
    runtime::ListPtr durations;
    double parallaxX = 0;
    double parallaxY = 0;
    /// The image is tiled to fill the screen.
    bool repeats = false;
    /// `drawRepeated` has run since the last reset.
    bool repeated = false;
    bool graphicsLoaded = false;

    ImageBackground(std::int32_t ID, std::int32_t atlasID, const std::string& name, const runtime::ListPtr& durations,
                    double parallaxX, double parallaxY, bool repeats);

    void loadGraphics() override;
    void unloadGraphics() override;
    /// Reloads the frames, then the background layers that show this background.
    void reloadGraphics(std::int32_t subID) override;
    /// Tiles `img` into an image that covers the screen; `bgChild` is the
    /// calling layer (or null) and is not used.
    void drawRepeated(const std::shared_ptr<scene::layers::BackgroundLayer>& bgChild, std::int32_t screenWidth,
                      std::int32_t screenHeight);
    void update() override;
    void draw(const std::shared_ptr<platform::Graphics>& g, std::int32_t cameraX, std::int32_t cameraY,
              std::int32_t screenWidth, std::int32_t screenHeight) override;
};

}  // namespace com::corvex::models::background
