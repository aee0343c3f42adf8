/*
 * Computes the easing curves, each a pure function from a time ratio to a progress ratio with no
 * shared state. The In and Out forms are mirror images, and the combined forms run half-size
 * copies of them over the two halves of the range. Bounce and elastic curves share the helpers
 * bounce() and phase(). Several curves compare t with 0 and 1 exactly, since their formulas only
 * come close to the ends. Input is not clamped in general, so ratios outside 0 to 1 follow the
 * formula or the curve's own range tests.
 */
#include "com/corvex/utils/motion/EasingFunctions.h"

#include <cmath>

namespace com::corvex::utils::motion {

namespace {

constexpr double PI_H = 1.5707963267948966;
constexpr double PI = 3.141592653589793;
constexpr double L = 6.931471805599453;     // 10 ln 2: exp(L x) is 2^(10x)
constexpr double NL = -6.931471805599453;
constexpr double L2 = 13.862943611198906;   // 20 ln 2
constexpr double NL2 = -13.862943611198906;

// Bounce: four parabolic arcs of curvature 121/16; a break value belongs to
// the later arc.
double bounce(double u) {
    // Neighbouring arcs meet at height 1. At u = 4/11 the first gives 7.5625 * 16/121 = 1, and the
    // second, with v = -2/11, gives 0.25 + 0.75 = 1. The added constants are the low points of the
    // later arcs.
    if (u < 0.36363636363636365) return (u * 7.5625) * u;
    if (u < 0.7272727272727273) {
        double v = u - 0.5454545454545454;
        return (v * 7.5625) * v + 0.75;
    }
    if (u < 0.9090909090909091) {
        double v = u - 0.8181818181818182;
        return (v * 7.5625) * v + 0.9375;
    }
    double v = u - 0.9545454545454546;
    return (v * 7.5625) * v + 0.984375;
}

// Elastic phase: period 0.0003 over a duration of 0.001, shifted by a
// quarter period, evaluated in this order.
double phase(double u) {
    // At u = 0 the angle is a quarter turn back, so its sine is -1; at u = 1 the sine is 0.5. The
    // elastic curves rely on the first value to meet their end where the exponential is 1.
    return ((u * 0.001) - 0.000075) * 6.283185307179586 / 0.0003;
}

}  // namespace

double Linear::apply(double t) const { return t; }

// Sine family.
double SineIn::apply(double t) const {
    if (t == 0) return 0;
    // Needed for an exact end: the cosine of PI_H is about 6e-17 in doubles, not 0, and the
    // formula would land just below 1.
    if (t == 1) return 1;
    return 1 - std::cos(t * PI_H);
}
double SineOut::apply(double t) const {
    if (t == 0) return 0;
    if (t == 1) return 1;
    return std::sin(t * PI_H);
}
double SineInOut::apply(double t) const {
    if (t == 0) return 0;
    if (t == 1) return 1;
    return (std::cos(t * PI) - 1) * -0.5;
}
double SineOutIn::apply(double t) const {
    if (t == 0) return 0;
    if (t == 1) return 1;
    // Half of SineOut over the first half; the second half adds a half-size SineIn. Both give 0.5
    // at t = 0.5.
    if (t < 0.5) return std::sin((t + t) * PI_H) * 0.5;
    return 1 - std::cos((t + t - 1) * PI_H) * 0.5;
}

// Quadratic family.
double QuadIn::apply(double t) const { return t * t; }
double QuadOut::apply(double t) const { return -((t - 2) * t); }
double QuadInOut::apply(double t) const {
    if (t < 0.5) return (t + t) * t;
    double y = (t - 1) * (t - 1);
    // At t = 0.75, y is 0.0625 and the result 0.875, the mirror of 0.125 at t = 0.25.
    return 1 - (y + y);
}
double QuadOutIn::apply(double t) const {
    double u = t + t;
    if (t < 0.5) return (u - 2) * (u * -0.5);
    double x = u - 1;
    return (x * 0.5) * x + 0.5;
}

// Cubic family.
double CubicIn::apply(double t) const { return (t * t) * t; }
double CubicOut::apply(double t) const {
    double x = t - 1;
    return (x * x) * x + 1;
}
double CubicInOut::apply(double t) const {
    double u = t + t;
    if (u < 1) return ((u * 0.5) * u) * u;
    double x = u - 2;
    return ((x * x) * x + 2) * 0.5;
}
double CubicOutIn::apply(double t) const {
    double x = t + t - 1;
    // No branch is needed, because an odd power keeps the sign of x: t = 0.25 gives x = -0.5 and
    // 0.4375, t = 0.75 gives 0.5625.
    return ((x * x) * x + 1) * 0.5;
}

// Quartic family.
double QuartIn::apply(double t) const {
    double y = t * t;
    return y * y;
}
double QuartOut::apply(double t) const {
    double x = t - 1;
    double y = x * x;
    return 1 - y * y;
}
double QuartInOut::apply(double t) const {
    double u = t + t;
    if (u < 1) {
        double y = u * u;
        return (y * 0.5) * y;
    }
    double x = u - 2;
    double y = x * x;
    return (y * y - 2) * -0.5;
}
double QuartOutIn::apply(double t) const {
    double x = t + t - 1;
    double y = x * x;
    double q = (y * 0.5) * y;
    // An even power loses the sign of x, so the halves need separate formulas: q is 0.03125 at
    // both 0.25 and 0.75, giving 0.46875 and 0.53125.
    if (t < 0.5) return 0.5 - q;
    return q + 0.5;
}

// Quintic family.
double QuintIn::apply(double t) const {
    double y = t * t;
    return (t * y) * y;
}
double QuintOut::apply(double t) const {
    double x = t - 1;
    double y = x * x;
    return (x * y) * y + 1;
}
double QuintInOut::apply(double t) const {
    double u = t + t;
    if (u < 1) {
        double y = u * u;
        return ((u * 0.5) * y) * y;
    }
    double x = u - 2;
    double y = x * x;
    return ((x * 0.5) * y) * y + 1;
}
double QuintOutIn::apply(double t) const {
    double x = t + t - 1;
    double y = x * x;
    return ((x * y) * y + 1) * 0.5;
}

// Exponential family: powers of two through exp, as the engine always did.
double ExpoIn::apply(double t) const {
    // Without this test the curve would start at 2^-10, about 0.001, instead of 0. The other end
    // needs none, as exp(0) is exactly 1.
    if (t == 0) return 0;
    return std::exp((t - 1) * L);
}
double ExpoOut::apply(double t) const {
    if (t == 1) return 1;
    return 1 - std::exp(t * NL);
}
double ExpoInOut::apply(double t) const {
    if (t == 0) return 0;
    if (t == 1) return 1;
    double u = t + t;
    if (u < 1) return std::exp((u - 1) * L) * 0.5;
    return (2 - std::exp((u - 1) * NL)) * 0.5;
}
double ExpoOutIn::apply(double t) const {
    if (t < 0.5) return (1 - std::exp(t * NL2)) * 0.5;
    // The halves approach the middle from about 0.4995 and 0.5005; this test puts the midpoint
    // itself at 0.5.
    if (t == 0.5) return 0.5;
    return (std::exp((t - 1) * L2) + 1) * 0.5;
}

// Circular family: the range tests keep the square root's argument >= 0.
double CircIn::apply(double t) const {
    if (t < -1) return 0;
    if (t > 1) return 0;
    return 1 - std::sqrt(1 - t * t);
}
double CircOut::apply(double t) const {
    if (t < 0) return 0;
    if (t > 2) return 0;
    return std::sqrt((2 - t) * t);
}
double CircInOut::apply(double t) const {
    if (t < -0.5) return 0.5;
    if (t > 1.5) return 0.5;
    double u = t + t;
    if (u < 1) return (std::sqrt(1 - u * u) - 1) * -0.5;
    return (std::sqrt(1 - (u - 2) * (u - 2)) + 1) * 0.5;
}
double CircOutIn::apply(double t) const {
    if (t < 0) return 0;
    if (t > 1) return 1;
    // The squared distance from the middle, scaled to 0 to 1. At t = 0.2 it is 0.36, which gives
    // 0.8 * 0.5 = 0.4; at t = 0.8 the other branch gives 0.6.
    double v = (t + t - 1) * (t + t - 1);
    if (t < 0.5) return std::sqrt(1 - v) * 0.5;
    return (std::sqrt(1 - v) - 1 - 1) * -0.5;
}

// Bounce family: no end tests, the ends come from the arcs.
double BounceIn::apply(double t) const { return 1 - bounce(1 - t); }
double BounceOut::apply(double t) const { return bounce(t); }
double BounceInOut::apply(double t) const {
    if (t < 0.5) return (1 - bounce(1 - (t + t))) * 0.5;
    return bounce(t + t - 1) * 0.5 + 0.5;
}
double BounceOutIn::apply(double t) const {
    if (t < 0.5) return bounce(t + t) * 0.5;
    double w = t + t - 1;
    return (0.5 - bounce(1 - w) * 0.5) + 0.5;
}

// Back family. BackInOut overshoots with 1.70158 * 1.525 so that each half
// swings as far as BackIn does over the whole range.
double BackIn::apply(double t) const {
    if (t == 0) return 0;
    if (t == 1) return 1;
    // Negative while t is below about 0.63, which makes the backward swing. The factors differ by
    // exactly one, so that the curve reaches 1 at t = 1.
    return (t * 2.70158 - 1.70158) * (t * t);
}
double BackOut::apply(double t) const {
    if (t == 0) return 0;
    if (t == 1) return 1;
    double u = t - 1;
    return (u * 2.70158 + 1.70158) * (u * u) + 1;
}
double BackInOut::apply(double t) const {
    if (t == 0) return 0;
    if (t == 1) return 1;
    double u = t + t;
    if (u < 1) return ((u * 3.5949095 - 2.5949095) * (u * u)) * 0.5;
    double w = u - 2;
    return ((w * 3.5949095 + 2.5949095) * (w * w) + 2) * 0.5;
}
double BackOutIn::apply(double t) const {
    if (t == 0) return 0;
    if (t == 1) return 1;
    double u = t + t - 1;
    if (t < 0.5) return ((u * 2.70158 + 1.70158) * (u * u) + 1) * 0.5;
    // The overshoot falls in the middle here: the curve is about 0.544 at t = 0.25 and drops to
    // about 0.456 at t = 0.75.
    return (u * 2.70158 - 1.70158) * ((u * 0.5) * u) + 0.5;
}

// Elastic family.
double ElasticIn::apply(double t) const {
    // Without this test the curve would start at about -0.0005, as the exponential has shrunk only
    // to 1/1024 there.
    if (t == 0) return 0;
    if (t == 1) return 1;
    double u = t - 1;
    return -(std::sin(phase(u)) * std::exp(u * L));
}
double ElasticOut::apply(double t) const {
    if (t == 0) return 0;
    if (t == 1) return 1;
    return std::sin(phase(t)) * std::exp(t * NL) + 1;
}
double ElasticInOut::apply(double t) const {
    if (t == 0) return 0;
    if (t == 1) return 1;
    double u = t + t - 1;
    if (t + t < 1) return (std::sin(phase(u)) * std::exp(u * L)) * -0.5;
    // At t = 0.5, u is 0 and the sine is -1, so this gives -0.5 + 1 = 0.5 and meets the first
    // half.
    return (std::sin(phase(u)) * std::exp(u * NL)) * 0.5 + 1;
}
double ElasticOutIn::apply(double t) const {
    if (t < 0.5) {
        double u = t + t;
        if (u == 0) return 0;
        return std::sin(phase(u)) * (std::exp(u * NL) * 0.5) + 0.5;
    }
    if (t == 0.5) return 0.5;
    if (t == 1) return 1;
    // Runs from -1 to 0 over the second half, so the swings grow towards the end, as in ElasticIn.
    double u = t + t - 1 - 1;
    return 0.5 - std::sin(phase(u)) * (std::exp(u * L) * 0.5);
}

// Warp family: pure steps. A NaN ratio fails every test and lands on 1.
double WarpIn::apply(double t) const { return t < 1 ? 0 : 1; }
// Jumps at the first ratio above 0, so 0.01 already gives 1, while WarpIn holds 0 until t reaches
// 1.
double WarpOut::apply(double t) const { return t <= 0 ? 0 : 1; }
double WarpInOut::apply(double t) const { return t < 0.5 ? 0 : 1; }
// Three levels: 0 at the start, 0.5 for the whole way, and 1 from t = 1 on.
double WarpOutIn::apply(double t) const {
    if (t <= 0) return 0;
    if (t < 1) return 0.5;
    return 1;
}

}  // namespace com::corvex::utils::motion
