#include "com/corvex/utils/motion/TweenFloat.h"

#include "com/corvex/utils/motion/Easing.h"

namespace com::corvex::utils::motion {

TweenFloat& TweenFloat::tween(double s, double e, std::shared_ptr<EasingFunction> ease,
                              int32_t d) {
    startValue = s;
    endValue = e;
    value = s;
    _tween(std::move(ease), d);
    return *this;
}

// (1 - p) * start + p * end lands exactly on the start at p = 0 and on the
// end at p = 1, which start + (end - start) * p does not.
void TweenFloat::updateValue() {
    double p = progress();
    value = (1 - p) * startValue + p * endValue;
}

TweenFloat2& TweenFloat2::tween(double s1, double e1, double s2, double e2,
                                std::shared_ptr<EasingFunction> ease, int32_t d) {
    startValue1 = s1;
    endValue1 = e1;
    value1 = s1;
    startValue2 = s2;
    endValue2 = e2;
    value2 = s2;
    _tween(std::move(ease), d);
    return *this;
}

void TweenFloat2::updateValue() {
    double p = progress();
    value1 = (1 - p) * startValue1 + p * endValue1;
    value2 = (1 - p) * startValue2 + p * endValue2;
}

TweenTimer& TweenTimer::tween(int32_t d) {
    _tween(Easing::linear, d);
    return *this;
}

}  // namespace com::corvex::utils::motion
