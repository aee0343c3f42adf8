#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
}

namespace com::corvex::graphics {

class G;

/// What an actor asks of the animation it shows; BitmapAnimation is the one
/// implementation. Frame numbers count from 0, times are milliseconds.
class AbstractAnimation {
public:
    virtual ~AbstractAnimation() = default;

    /// Advances by the elapsed milliseconds, at most one frame per call.
    virtual void update(double elapsedTime) = 0;
    virtual std::int32_t getCurrentFrame() = 0;
    virtual std::int32_t getNumFrames() = 0;
    /// Shows a frame (0 for one out of range) and restarts its timing.
    virtual void setFrame(std::int32_t frame) = 0;
    virtual bool isFinished() = 0;
    virtual void activate() = 0;
    /// Back to frame 0, not finished.
    virtual void reset() = 0;
    /// Draws the current frame into the drawing context at (x, y) in its
    /// units, rotated by `angle` radians.
    virtual void draw(const std::shared_ptr<G>& g, double x, double y, double angle) = 0;
    /// The durations list itself (Ints), not a copy.
    virtual runtime::ListPtr getFrameDurations() = 0;
    virtual void setFrameDurations(std::int32_t time) = 0;
    virtual void setFrameDuration(std::int32_t frame, std::int32_t time) = 0;
    /// The image shown, or the placeholder when its pixels are gone.
    virtual std::shared_ptr<platform::BitmapData> getCurrentImage() = 0;
};

}  // namespace com::corvex::graphics
