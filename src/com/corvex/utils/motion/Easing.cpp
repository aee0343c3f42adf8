/*
 * Creates one shared instance of each easing curve and offers them by name. The instances are
 * built during static initialization, names() lists their names, and get() maps a name to its
 * instance as the base type. A curve is therefore spelled out in the class declaration, in its
 * definition here, in the name list and in the lookup chain, and these must be kept in step by
 * hand. The lookup does not consult the list, so a name added to one but not the other compiles
 * without complaint.
 */
#include "com/corvex/utils/motion/Easing.h"

namespace com::corvex::utils::motion {

// Definitions in one source file are initialized from top to bottom, so linear comes first and
// warpOutIn last. The order relative to other source files is not fixed by the language: a static
// initializer elsewhere that reads these pointers, or calls get(), may still find null.
std::shared_ptr<Linear> Easing::linear = std::make_shared<Linear>();
// From here the curves come in families of four. In starts slowly, Out ends slowly, InOut joins a
// half-size In to a half-size Out, and OutIn joins them the other way round.
std::shared_ptr<SineIn> Easing::sineIn = std::make_shared<SineIn>();
std::shared_ptr<SineOut> Easing::sineOut = std::make_shared<SineOut>();
std::shared_ptr<SineInOut> Easing::sineInOut = std::make_shared<SineInOut>();
std::shared_ptr<SineOutIn> Easing::sineOutIn = std::make_shared<SineOutIn>();
// The quadratic family shows the four shapes in plain numbers: at t = 0.25, quadIn gives 0.0625,
// quadOut 0.4375, quadInOut 0.125 and quadOutIn 0.375.
std::shared_ptr<QuadIn> Easing::quadIn = std::make_shared<QuadIn>();
std::shared_ptr<QuadOut> Easing::quadOut = std::make_shared<QuadOut>();
std::shared_ptr<QuadInOut> Easing::quadInOut = std::make_shared<QuadInOut>();
std::shared_ptr<QuadOutIn> Easing::quadOutIn = std::make_shared<QuadOutIn>();
std::shared_ptr<CubicIn> Easing::cubicIn = std::make_shared<CubicIn>();
std::shared_ptr<CubicOut> Easing::cubicOut = std::make_shared<CubicOut>();
std::shared_ptr<CubicInOut> Easing::cubicInOut = std::make_shared<CubicInOut>();
std::shared_ptr<CubicOutIn> Easing::cubicOutIn = std::make_shared<CubicOutIn>();
std::shared_ptr<QuartIn> Easing::quartIn = std::make_shared<QuartIn>();
std::shared_ptr<QuartOut> Easing::quartOut = std::make_shared<QuartOut>();
std::shared_ptr<QuartInOut> Easing::quartInOut = std::make_shared<QuartInOut>();
std::shared_ptr<QuartOutIn> Easing::quartOutIn = std::make_shared<QuartOutIn>();
std::shared_ptr<QuintIn> Easing::quintIn = std::make_shared<QuintIn>();
std::shared_ptr<QuintOut> Easing::quintOut = std::make_shared<QuintOut>();
std::shared_ptr<QuintInOut> Easing::quintInOut = std::make_shared<QuintInOut>();
std::shared_ptr<QuintOutIn> Easing::quintOutIn = std::make_shared<QuintOutIn>();
std::shared_ptr<ExpoIn> Easing::expoIn = std::make_shared<ExpoIn>();
std::shared_ptr<ExpoOut> Easing::expoOut = std::make_shared<ExpoOut>();
std::shared_ptr<ExpoInOut> Easing::expoInOut = std::make_shared<ExpoInOut>();
std::shared_ptr<ExpoOutIn> Easing::expoOutIn = std::make_shared<ExpoOutIn>();
std::shared_ptr<CircIn> Easing::circIn = std::make_shared<CircIn>();
std::shared_ptr<CircOut> Easing::circOut = std::make_shared<CircOut>();
std::shared_ptr<CircInOut> Easing::circInOut = std::make_shared<CircInOut>();
std::shared_ptr<CircOutIn> Easing::circOutIn = std::make_shared<CircOutIn>();
std::shared_ptr<BounceIn> Easing::bounceIn = std::make_shared<BounceIn>();
std::shared_ptr<BounceOut> Easing::bounceOut = std::make_shared<BounceOut>();
std::shared_ptr<BounceInOut> Easing::bounceInOut = std::make_shared<BounceInOut>();
std::shared_ptr<BounceOutIn> Easing::bounceOutIn = std::make_shared<BounceOutIn>();
// The back curves leave the range 0 to 1 on the way: backIn(0.5) is about -0.088 and backOut(0.5)
// about 1.088. Code that uses the result must not assume a ratio within those bounds.
std::shared_ptr<BackIn> Easing::backIn = std::make_shared<BackIn>();
std::shared_ptr<BackOut> Easing::backOut = std::make_shared<BackOut>();
std::shared_ptr<BackInOut> Easing::backInOut = std::make_shared<BackInOut>();
std::shared_ptr<BackOutIn> Easing::backOutIn = std::make_shared<BackOutIn>();
std::shared_ptr<ElasticIn> Easing::elasticIn = std::make_shared<ElasticIn>();
std::shared_ptr<ElasticOut> Easing::elasticOut = std::make_shared<ElasticOut>();
std::shared_ptr<ElasticInOut> Easing::elasticInOut = std::make_shared<ElasticInOut>();
std::shared_ptr<ElasticOutIn> Easing::elasticOutIn = std::make_shared<ElasticOutIn>();
// This family lists Out before In, unlike the others; names() repeats that order.
std::shared_ptr<WarpOut> Easing::warpOut = std::make_shared<WarpOut>();
std::shared_ptr<WarpIn> Easing::warpIn = std::make_shared<WarpIn>();
std::shared_ptr<WarpInOut> Easing::warpInOut = std::make_shared<WarpInOut>();
std::shared_ptr<WarpOutIn> Easing::warpOutIn = std::make_shared<WarpOutIn>();

// Returns a reference to a single array that lives until the program ends, so callers may keep it.
// The views point at string literals and stay valid too.
const std::array<std::string_view, 45>& Easing::names() {
    // Built on the first call. The size is 1 linear curve plus 11 families of 4, which makes 45.
    // Too many entries fail to compile, but too few leave empty names at the end, so change the
    // size here and in the header together with the list.
    static const std::array<std::string_view, 45> n = {
        "linear",
        "sineIn",
        "sineOut",
        "sineInOut",
        "sineOutIn",
        "quadIn",
        "quadOut",
        "quadInOut",
        "quadOutIn",
        "cubicIn",
        "cubicOut",
        "cubicInOut",
        "cubicOutIn",
        "quartIn",
        "quartOut",
        "quartInOut",
        "quartOutIn",
        "quintIn",
        "quintOut",
        "quintInOut",
        "quintOutIn",
        "expoIn",
        "expoOut",
        "expoInOut",
        "expoOutIn",
        "circIn",
        "circOut",
        "circInOut",
        "circOutIn",
        "bounceIn",
        "bounceOut",
        "bounceInOut",
        "bounceOutIn",
        "backIn",
        "backOut",
        "backInOut",
        "backOutIn",
        "elasticIn",
        "elasticOut",
        "elasticInOut",
        "elasticOutIn",
        "warpOut",
        "warpIn",
        "warpInOut",
        "warpOutIn"};
    return n;
}

// Compares the name with each literal in turn, exactly and with regard to case: "sineIn" is found,
// "SineIn" is not. The chain is walked on each call and warpOutIn takes all 45 comparisons, so
// keep the returned pointer instead of looking it up per frame.
std::shared_ptr<EasingFunction> Easing::get(std::string_view name) {
    // The return converts the typed pointer to one of the base class and shares ownership with the
    // static member. It reads the member at the time of the call.
    if (name == "linear") return linear;
    if (name == "sineIn") return sineIn;
    if (name == "sineOut") return sineOut;
    if (name == "sineInOut") return sineInOut;
    if (name == "sineOutIn") return sineOutIn;
    if (name == "quadIn") return quadIn;
    if (name == "quadOut") return quadOut;
    if (name == "quadInOut") return quadInOut;
    if (name == "quadOutIn") return quadOutIn;
    if (name == "cubicIn") return cubicIn;
    if (name == "cubicOut") return cubicOut;
    if (name == "cubicInOut") return cubicInOut;
    if (name == "cubicOutIn") return cubicOutIn;
    if (name == "quartIn") return quartIn;
    if (name == "quartOut") return quartOut;
    if (name == "quartInOut") return quartInOut;
    if (name == "quartOutIn") return quartOutIn;
    if (name == "quintIn") return quintIn;
    if (name == "quintOut") return quintOut;
    if (name == "quintInOut") return quintInOut;
    if (name == "quintOutIn") return quintOutIn;
    if (name == "expoIn") return expoIn;
    if (name == "expoOut") return expoOut;
    if (name == "expoInOut") return expoInOut;
    if (name == "expoOutIn") return expoOutIn;
    if (name == "circIn") return circIn;
    if (name == "circOut") return circOut;
    if (name == "circInOut") return circInOut;
    if (name == "circOutIn") return circOutIn;
    if (name == "bounceIn") return bounceIn;
    if (name == "bounceOut") return bounceOut;
    if (name == "bounceInOut") return bounceInOut;
    if (name == "bounceOutIn") return bounceOutIn;
    if (name == "backIn") return backIn;
    if (name == "backOut") return backOut;
    if (name == "backInOut") return backInOut;
    if (name == "backOutIn") return backOutIn;
    if (name == "elasticIn") return elasticIn;
    if (name == "elasticOut") return elasticOut;
    if (name == "elasticInOut") return elasticInOut;
    if (name == "elasticOutIn") return elasticOutIn;
    if (name == "warpOut") return warpOut;
    if (name == "warpIn") return warpIn;
    if (name == "warpInOut") return warpInOut;
    if (name == "warpOutIn") return warpOutIn;
    // Reached by an unknown or empty name. There is no fallback to linear, so callers must test
    // the result before applying it.
    return nullptr;
}

}  // namespace com::corvex::utils::motion
