#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "runtime/Class.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace com::corvex::models::scene {

/// A sprite of up to nine copies of one image, 3 by 3 around `image1`, that
/// wraps around as it scrolls, by itself and with the camera:
///   image4 image5 image6
///   image2 image1 image3
///   image7 image8 image9
/// Only `image1` exists when the image does not repeat.
class ScrollingBitmap : public platform::Sprite {
    RUNTIME_CLASS(ScrollingBitmap, platform::Sprite)

    std::shared_ptr<platform::Bitmap> image1;
    std::shared_ptr<platform::Bitmap> image2;
    std::shared_ptr<platform::Bitmap> image3;
    std::shared_ptr<platform::Bitmap> image4;
    std::shared_ptr<platform::Bitmap> image5;
    std::shared_ptr<platform::Bitmap> image6;
    std::shared_ptr<platform::Bitmap> image7;
    std::shared_ptr<platform::Bitmap> image8;
    std::shared_ptr<platform::Bitmap> image9;
    /// Readable and writable by name; not used.
    double speed = 0;
    /// The step counter of the automatic scrolling.
    double curStep = 0;
    /// Automatic scrolling runs.
    bool running = true;
    /// The position follows the camera (either parallax factor non-zero).
    bool parallax = false;
    /// Automatic scrolling is set (either velocity non-zero).
    bool scrolling = false;
    /// The size of `image1`.
    double cacheWidth = 0;
    double cacheHeight = 0;
    /// The automatic scroll offset accumulated so far.
    double xP = 0;
    double yP = 0;
    /// The position of `image1`.
    double xPos = 0;
    double yPos = 0;
    double xVelocity = 0;
    double yVelocity = 0;
    double parallaxX = 0;
    double parallaxY = 0;
    /// The background's resource ID (stored only).
    std::int32_t backgroundID = 0;
    /// The image is repeated 3 by 3.
    bool repeats = true;

    /// `dx`, `dy`: the automatic scroll speed.
    ScrollingBitmap(const std::shared_ptr<platform::BitmapData>& img, double dx, double dy, double parallaxX = 0,
                    double parallaxY = 0, std::int32_t backgroundID = 0, bool repeats = true);

    /// One step with the camera position.
    void update(double x, double y);
    /// Places the copies around `image1`, wrapping the position when it repeats.
    void resetPositions();
    void start() { running = true; }
    void stop() { running = false; }
};

}  // namespace com::corvex::models::scene
