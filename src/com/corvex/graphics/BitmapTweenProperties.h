#pragma once

#include <memory>

#include "com/corvex/utils/motion/TweenFloat.h"
#include "runtime/Class.h"

namespace com::corvex::graphics {

class BitmapWrapper;

/// The four tweens of one image wrapper: position, angle, alpha and scale.
/// Each one's update handler writes its value into the wrapper; the
/// scripting interface starts them, this class only pauses, resumes and
/// cancels all four at once.
class BitmapTweenProperties : public runtime::Object {
    RUNTIME_CLASS(BitmapTweenProperties, runtime::Object)

    explicit BitmapTweenProperties(const std::shared_ptr<BitmapWrapper>& bmp);

    /// The wrapper's imgX (value1) and imgY (value2), scene units.
    std::shared_ptr<utils::motion::TweenFloat2> xy;
    /// The wrapper's rotation, degrees.
    std::shared_ptr<utils::motion::TweenFloat> angle;
    std::shared_ptr<utils::motion::TweenFloat> alpha;
    /// The wrapper's scaleX (value1) and scaleY (value2).
    std::shared_ptr<utils::motion::TweenFloat2> scaleXY;
    /// The wrapper that made this object and keeps it for its life.
    std::weak_ptr<BitmapWrapper> bmp;

    void onUpdateXY();
    void onUpdateAngle();
    void onUpdateAlpha();
    void onUpdateScaleXY();
    void pause();
    void unpause();
    /// Cancels the running ones through the tween manager; no completion runs.
    void cancel();
};

}  // namespace com::corvex::graphics
