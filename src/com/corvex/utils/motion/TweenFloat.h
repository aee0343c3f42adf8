#pragma once

#include "com/corvex/utils/motion/TweenObject.h"

namespace com::corvex::utils::motion {

/// A tween of one number.
class TweenFloat : public TweenObject {
    RUNTIME_CLASS(TweenFloat, TweenObject)
    double startValue = 0;
    double endValue = 0;
    double value = 0;

    /// Sets the values (value = start) and starts the run; returns itself.
    TweenFloat& tween(double startValue, double endValue,
                      std::shared_ptr<EasingFunction> easing, int32_t duration);
    void updateValue() override;
};

/// A tween of two numbers on one time line and one easing.
class TweenFloat2 : public TweenObject {
    RUNTIME_CLASS(TweenFloat2, TweenObject)
    double startValue1 = 0;
    double endValue1 = 0;
    double value1 = 0;
    double startValue2 = 0;
    double endValue2 = 0;
    double value2 = 0;

    /// Arguments come pairwise per value: start and end of the first, then of the second.
    TweenFloat2& tween(double startValue1, double endValue1, double startValue2,
                       double endValue2, std::shared_ptr<EasingFunction> easing,
                       int32_t duration);
    void updateValue() override;
};

/// A tween without a value: its `onComplete` fires after the duration.
class TweenTimer : public TweenObject {
    RUNTIME_CLASS(TweenTimer, TweenObject)
    TweenTimer& tween(int32_t duration);
    void updateValue() override {}
};

}  // namespace com::corvex::utils::motion
