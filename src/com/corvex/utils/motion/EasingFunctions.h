#pragma once

#include "com/corvex/utils/motion/EasingFunction.h"

namespace com::corvex::utils::motion {

// The 45 curves. Each evaluates its formula in the exact order of operations
// that the engine has always used, so results match to the last bit on a
// given math library; do not "simplify" the arithmetic.

class Linear final : public EasingFunction {
public:
    double apply(double t) const override;
};

class SineIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class SineOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class SineInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class SineOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuadIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuadOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuadInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuadOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class CubicIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class CubicOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class CubicInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class CubicOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuartIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuartOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuartInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuartOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuintIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuintOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuintInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class QuintOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class ExpoIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class ExpoOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class ExpoInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class ExpoOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class CircIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class CircOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class CircInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class CircOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class BounceIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class BounceOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class BounceInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class BounceOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class BackIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class BackOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class BackInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class BackOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class ElasticIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class ElasticOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class ElasticInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class ElasticOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class WarpOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class WarpIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

class WarpInOut final : public EasingFunction {
public:
    double apply(double t) const override;
};

class WarpOutIn final : public EasingFunction {
public:
    double apply(double t) const override;
};

}  // namespace com::corvex::utils::motion
