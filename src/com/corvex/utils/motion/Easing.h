/*
 * Declares the holder of the shared easing curves, together with a set of related numeric
 * constants. Each curve is a static pointer of its concrete type; code that knows the curve at
 * compile time uses the member, and code that has only a string goes through get() and receives
 * the base type. The class cannot be constructed through its deleted default constructor, as its
 * curve interface is static.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "com/corvex/utils/motion/EasingFunctions.h"
#include "runtime/Class.h"

namespace com::corvex::utils::motion {

/// The shared table of the 45 curves, created once at start-up in this order
/// and never replaced by the engine; tweens take their curve from here.
class Easing : public runtime::Object {
    RUNTIME_CLASS(Easing, runtime::Object)
    Easing() = delete;

    /// The member of that exact name, or null.
    static std::shared_ptr<EasingFunction> get(std::string_view name);
    /// The 45 member names in declaration order.
    static const std::array<std::string_view, 45>& names();

    // The pointers are not const, so an assignment anywhere changes the curve for later readers of
    // the member and later calls to get(); pointers handed out before keep the old instance.
    static std::shared_ptr<Linear> linear;
    static std::shared_ptr<SineIn> sineIn;
    static std::shared_ptr<SineOut> sineOut;
    static std::shared_ptr<SineInOut> sineInOut;
    static std::shared_ptr<SineOutIn> sineOutIn;
    static std::shared_ptr<QuadIn> quadIn;
    static std::shared_ptr<QuadOut> quadOut;
    static std::shared_ptr<QuadInOut> quadInOut;
    static std::shared_ptr<QuadOutIn> quadOutIn;
    static std::shared_ptr<CubicIn> cubicIn;
    static std::shared_ptr<CubicOut> cubicOut;
    static std::shared_ptr<CubicInOut> cubicInOut;
    static std::shared_ptr<CubicOutIn> cubicOutIn;
    static std::shared_ptr<QuartIn> quartIn;
    static std::shared_ptr<QuartOut> quartOut;
    static std::shared_ptr<QuartInOut> quartInOut;
    static std::shared_ptr<QuartOutIn> quartOutIn;
    static std::shared_ptr<QuintIn> quintIn;
    static std::shared_ptr<QuintOut> quintOut;
    static std::shared_ptr<QuintInOut> quintInOut;
    static std::shared_ptr<QuintOutIn> quintOutIn;
    static std::shared_ptr<ExpoIn> expoIn;
    static std::shared_ptr<ExpoOut> expoOut;
    static std::shared_ptr<ExpoInOut> expoInOut;
    static std::shared_ptr<ExpoOutIn> expoOutIn;
    static std::shared_ptr<CircIn> circIn;
    static std::shared_ptr<CircOut> circOut;
    static std::shared_ptr<CircInOut> circInOut;
    static std::shared_ptr<CircOutIn> circOutIn;
    static std::shared_ptr<BounceIn> bounceIn;
    static std::shared_ptr<BounceOut> bounceOut;
    static std::shared_ptr<BounceInOut> bounceInOut;
    static std::shared_ptr<BounceOutIn> bounceOutIn;
    static std::shared_ptr<BackIn> backIn;
    static std::shared_ptr<BackOut> backOut;
    static std::shared_ptr<BackInOut> backInOut;
    static std::shared_ptr<BackOutIn> backOutIn;
    static std::shared_ptr<ElasticIn> elasticIn;
    static std::shared_ptr<ElasticOut> elasticOut;
    static std::shared_ptr<ElasticInOut> elasticInOut;
    static std::shared_ptr<ElasticOutIn> elasticOutIn;
    static std::shared_ptr<WarpOut> warpOut;
    static std::shared_ptr<WarpIn> warpIn;
    static std::shared_ptr<WarpInOut> warpInOut;
    static std::shared_ptr<WarpOutIn> warpOutIn;
};

/// Named constants of the curves (the curves carry their numbers inline).
struct EasingConstants {
    static constexpr double PI = 3.141592653589793;
    // Half of PI: the sine curves run over a quarter wave, from 0 to this angle.
    static constexpr double PI_H = 1.5707963267948966;
    static constexpr double LN_2 = 0.6931471805599453;
    // Ten times LN_2, so exp(LN_2_10 * x) equals 2^(10x); at x = -1 that is 1/1024.
    static constexpr double LN_2_10 = 6.931471805599453;
    // The same figure as in BackIn, where it appears alone and increased by one, as 2.70158.
    // Editing it here does not alter the curve.
    static constexpr double overshoot = 1.70158;
    static constexpr double amplitude = 1.0;
    // Matches the elastic phase, which scales the ratio to a duration of 0.001; one wave thus
    // spans 0.3 of the range.
    static constexpr double period = 0.0003;
};

}  // namespace com::corvex::utils::motion
