#pragma once

#include <memory>

#include "com/corvex/graphics/EngineScaleUpdateListener.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "runtime/Class.h"

namespace com::corvex::graphics {

class BitmapTweenProperties;

/// A sprite holding one image, to attach to an actor, a scene layer or the
/// HUD and place in scene units. Its display position is
///   x = (imgX + offsetX) * Engine.SCALE - cacheParentAnchor.x   (y alike),
/// and its origin (offsetX, offsetY), a point of the image, is where its
/// rotation and scale act; the image sits at (-offsetX, -offsetY) * SCALE as
/// the last setOrigin put it.
class BitmapWrapper : public platform::Sprite, public EngineScaleUpdateListener {
    RUNTIME_CLASS(BitmapWrapper, platform::Sprite)

    /// Makes `img` the wrapper's child; the wrapper stays at (0, 0) until placed.
    explicit BitmapWrapper(const std::shared_ptr<platform::Bitmap>& img);

    std::shared_ptr<platform::Bitmap> img;
    /// The origin inside the image, scene units.
    double offsetX = 0;
    double offsetY = 0;
    /// The parent's anchor in display pixels: the shared Utils.zero until the
    /// scripting interface attaches the wrapper to an actor, then the actor's
    /// cacheAnchor point itself. Read, never written, here.
    std::shared_ptr<platform::Point> cacheParentAnchor;
    /// The image's origin relative to the parent's anchor, scene units; by
    /// name as properties they run the setters.
    double imgX = 0;
    double imgY = 0;
    /// Made by the first get_tweenProps, never replaced.
    std::shared_ptr<BitmapTweenProperties> tweenProps;

    double get_imgX() const { return imgX; }
    double get_imgY() const { return imgY; }
    /// Store and place by the position formula; return `value`.
    double set_imgX(double value);
    double set_imgY(double value);
    /// The smoothing flag of `img`; the wrapper keeps none of its own.
    bool get_smoothing() const;
    bool set_smoothing(bool value);
    std::shared_ptr<BitmapTweenProperties> get_tweenProps();
    /// Moves the origin to the image point (x, y), scene units, leaving the
    /// image where it is on screen.
    void setOrigin(double x, double y);
    /// Places the wrapper by the position formula from the stored values.
    void updatePosition();
    void updateScale() override;
};

}  // namespace com::corvex::graphics
