/*
 * Registers the easing classes with the runtime under their dotted names and makes the shared
 * instances on Easing readable and writable by name. Each curve has a table listing apply and a
 * constructor; the Easing table at the end then pairs each member name with a getter and a setter.
 * The getters read the static member when called, so a lookup by name sees the latest instance put
 * there. The setters assign only when the cast yields an object, so a member cannot be set to null
 * this way. A new curve needs its class, its own table, a member on Easing and a staticField entry
 * here.
 */
#include "com/corvex/utils/motion/Easing.h"
#include "com/corvex/utils/motion/EasingFunctions.h"
#include "runtime/ClassTable.h"

namespace com::corvex::utils::motion {

// The base class gets a table like its curves, and each block has the same shape: the C++ class,
// its dotted runtime name, its entries, then an end macro that repeats the class. The string is
// separate from the C++ identifier, so the compiler does not notice when the two drift apart;
// after copying a block for a new curve, change the class in both macros and the name in the
// string. The dots follow the C++ namespace, as com::corvex::utils::motion::SineIn is registered
// as com.corvex.utils.motion.SineIn.
RUNTIME_CLASS_TABLE(EasingFunction, "com.corvex.utils.motion.EasingFunction")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(EasingFunction)

RUNTIME_CLASS_TABLE(Linear, "com.corvex.utils.motion.Linear")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(Linear)

RUNTIME_CLASS_TABLE(SineIn, "com.corvex.utils.motion.SineIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SineIn)

RUNTIME_CLASS_TABLE(SineOut, "com.corvex.utils.motion.SineOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SineOut)

RUNTIME_CLASS_TABLE(SineInOut, "com.corvex.utils.motion.SineInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SineInOut)

RUNTIME_CLASS_TABLE(SineOutIn, "com.corvex.utils.motion.SineOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SineOutIn)

RUNTIME_CLASS_TABLE(QuadIn, "com.corvex.utils.motion.QuadIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuadIn)

RUNTIME_CLASS_TABLE(QuadOut, "com.corvex.utils.motion.QuadOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuadOut)

RUNTIME_CLASS_TABLE(QuadInOut, "com.corvex.utils.motion.QuadInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuadInOut)

RUNTIME_CLASS_TABLE(QuadOutIn, "com.corvex.utils.motion.QuadOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuadOutIn)

RUNTIME_CLASS_TABLE(CubicIn, "com.corvex.utils.motion.CubicIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(CubicIn)

RUNTIME_CLASS_TABLE(CubicOut, "com.corvex.utils.motion.CubicOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(CubicOut)

RUNTIME_CLASS_TABLE(CubicInOut, "com.corvex.utils.motion.CubicInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(CubicInOut)

RUNTIME_CLASS_TABLE(CubicOutIn, "com.corvex.utils.motion.CubicOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(CubicOutIn)

RUNTIME_CLASS_TABLE(QuartIn, "com.corvex.utils.motion.QuartIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuartIn)

RUNTIME_CLASS_TABLE(QuartOut, "com.corvex.utils.motion.QuartOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuartOut)

RUNTIME_CLASS_TABLE(QuartInOut, "com.corvex.utils.motion.QuartInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuartInOut)

RUNTIME_CLASS_TABLE(QuartOutIn, "com.corvex.utils.motion.QuartOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuartOutIn)

RUNTIME_CLASS_TABLE(QuintIn, "com.corvex.utils.motion.QuintIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuintIn)

RUNTIME_CLASS_TABLE(QuintOut, "com.corvex.utils.motion.QuintOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuintOut)

RUNTIME_CLASS_TABLE(QuintInOut, "com.corvex.utils.motion.QuintInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuintInOut)

RUNTIME_CLASS_TABLE(QuintOutIn, "com.corvex.utils.motion.QuintOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(QuintOutIn)

RUNTIME_CLASS_TABLE(ExpoIn, "com.corvex.utils.motion.ExpoIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ExpoIn)

RUNTIME_CLASS_TABLE(ExpoOut, "com.corvex.utils.motion.ExpoOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ExpoOut)

RUNTIME_CLASS_TABLE(ExpoInOut, "com.corvex.utils.motion.ExpoInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ExpoInOut)

RUNTIME_CLASS_TABLE(ExpoOutIn, "com.corvex.utils.motion.ExpoOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ExpoOutIn)

RUNTIME_CLASS_TABLE(CircIn, "com.corvex.utils.motion.CircIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(CircIn)

RUNTIME_CLASS_TABLE(CircOut, "com.corvex.utils.motion.CircOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(CircOut)

RUNTIME_CLASS_TABLE(CircInOut, "com.corvex.utils.motion.CircInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(CircInOut)

RUNTIME_CLASS_TABLE(CircOutIn, "com.corvex.utils.motion.CircOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(CircOutIn)

RUNTIME_CLASS_TABLE(BounceIn, "com.corvex.utils.motion.BounceIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BounceIn)

RUNTIME_CLASS_TABLE(BounceOut, "com.corvex.utils.motion.BounceOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BounceOut)

RUNTIME_CLASS_TABLE(BounceInOut, "com.corvex.utils.motion.BounceInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BounceInOut)

RUNTIME_CLASS_TABLE(BounceOutIn, "com.corvex.utils.motion.BounceOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BounceOutIn)

RUNTIME_CLASS_TABLE(BackIn, "com.corvex.utils.motion.BackIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BackIn)

RUNTIME_CLASS_TABLE(BackOut, "com.corvex.utils.motion.BackOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BackOut)

RUNTIME_CLASS_TABLE(BackInOut, "com.corvex.utils.motion.BackInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BackInOut)

RUNTIME_CLASS_TABLE(BackOutIn, "com.corvex.utils.motion.BackOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BackOutIn)

RUNTIME_CLASS_TABLE(ElasticIn, "com.corvex.utils.motion.ElasticIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ElasticIn)

RUNTIME_CLASS_TABLE(ElasticOut, "com.corvex.utils.motion.ElasticOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ElasticOut)

RUNTIME_CLASS_TABLE(ElasticInOut, "com.corvex.utils.motion.ElasticInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ElasticInOut)

RUNTIME_CLASS_TABLE(ElasticOutIn, "com.corvex.utils.motion.ElasticOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ElasticOutIn)

RUNTIME_CLASS_TABLE(WarpOut, "com.corvex.utils.motion.WarpOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(WarpOut)

RUNTIME_CLASS_TABLE(WarpIn, "com.corvex.utils.motion.WarpIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(WarpIn)

RUNTIME_CLASS_TABLE(WarpInOut, "com.corvex.utils.motion.WarpInOut")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(WarpInOut)

RUNTIME_CLASS_TABLE(WarpOutIn, "com.corvex.utils.motion.WarpOutIn")
    RUNTIME_METHOD(apply)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(WarpOutIn)

// Members of the table are read by name; a write must bring an instance of
// the member's own class, anything else leaves the member as it is.
RUNTIME_CLASS_TABLE(Easing, "com.corvex.utils.motion.Easing")
    .staticField("linear", [] { return runtime::Dynamic(Easing::linear); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<Linear>()) Easing::linear = c; })
    .staticField("sineIn", [] { return runtime::Dynamic(Easing::sineIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<SineIn>()) Easing::sineIn = c; })
    .staticField("sineOut", [] { return runtime::Dynamic(Easing::sineOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<SineOut>()) Easing::sineOut = c; })
    .staticField("sineInOut", [] { return runtime::Dynamic(Easing::sineInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<SineInOut>()) Easing::sineInOut = c; })
    .staticField("sineOutIn", [] { return runtime::Dynamic(Easing::sineOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<SineOutIn>()) Easing::sineOutIn = c; })
    .staticField("quadIn", [] { return runtime::Dynamic(Easing::quadIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuadIn>()) Easing::quadIn = c; })
    .staticField("quadOut", [] { return runtime::Dynamic(Easing::quadOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuadOut>()) Easing::quadOut = c; })
    .staticField("quadInOut", [] { return runtime::Dynamic(Easing::quadInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuadInOut>()) Easing::quadInOut = c; })
    .staticField("quadOutIn", [] { return runtime::Dynamic(Easing::quadOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuadOutIn>()) Easing::quadOutIn = c; })
    .staticField("cubicIn", [] { return runtime::Dynamic(Easing::cubicIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<CubicIn>()) Easing::cubicIn = c; })
    .staticField("cubicOut", [] { return runtime::Dynamic(Easing::cubicOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<CubicOut>()) Easing::cubicOut = c; })
    .staticField("cubicInOut", [] { return runtime::Dynamic(Easing::cubicInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<CubicInOut>()) Easing::cubicInOut = c; })
    .staticField("cubicOutIn", [] { return runtime::Dynamic(Easing::cubicOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<CubicOutIn>()) Easing::cubicOutIn = c; })
    .staticField("quartIn", [] { return runtime::Dynamic(Easing::quartIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuartIn>()) Easing::quartIn = c; })
    .staticField("quartOut", [] { return runtime::Dynamic(Easing::quartOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuartOut>()) Easing::quartOut = c; })
    .staticField("quartInOut", [] { return runtime::Dynamic(Easing::quartInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuartInOut>()) Easing::quartInOut = c; })
    .staticField("quartOutIn", [] { return runtime::Dynamic(Easing::quartOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuartOutIn>()) Easing::quartOutIn = c; })
    .staticField("quintIn", [] { return runtime::Dynamic(Easing::quintIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuintIn>()) Easing::quintIn = c; })
    .staticField("quintOut", [] { return runtime::Dynamic(Easing::quintOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuintOut>()) Easing::quintOut = c; })
    .staticField("quintInOut", [] { return runtime::Dynamic(Easing::quintInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuintInOut>()) Easing::quintInOut = c; })
    .staticField("quintOutIn", [] { return runtime::Dynamic(Easing::quintOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<QuintOutIn>()) Easing::quintOutIn = c; })
    .staticField("expoIn", [] { return runtime::Dynamic(Easing::expoIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<ExpoIn>()) Easing::expoIn = c; })
    .staticField("expoOut", [] { return runtime::Dynamic(Easing::expoOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<ExpoOut>()) Easing::expoOut = c; })
    .staticField("expoInOut", [] { return runtime::Dynamic(Easing::expoInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<ExpoInOut>()) Easing::expoInOut = c; })
    .staticField("expoOutIn", [] { return runtime::Dynamic(Easing::expoOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<ExpoOutIn>()) Easing::expoOutIn = c; })
    .staticField("circIn", [] { return runtime::Dynamic(Easing::circIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<CircIn>()) Easing::circIn = c; })
    .staticField("circOut", [] { return runtime::Dynamic(Easing::circOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<CircOut>()) Easing::circOut = c; })
    .staticField("circInOut", [] { return runtime::Dynamic(Easing::circInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<CircInOut>()) Easing::circInOut = c; })
    .staticField("circOutIn", [] { return runtime::Dynamic(Easing::circOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<CircOutIn>()) Easing::circOutIn = c; })
    .staticField("bounceIn", [] { return runtime::Dynamic(Easing::bounceIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<BounceIn>()) Easing::bounceIn = c; })
    .staticField("bounceOut", [] { return runtime::Dynamic(Easing::bounceOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<BounceOut>()) Easing::bounceOut = c; })
    .staticField("bounceInOut", [] { return runtime::Dynamic(Easing::bounceInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<BounceInOut>()) Easing::bounceInOut = c; })
    .staticField("bounceOutIn", [] { return runtime::Dynamic(Easing::bounceOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<BounceOutIn>()) Easing::bounceOutIn = c; })
    .staticField("backIn", [] { return runtime::Dynamic(Easing::backIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<BackIn>()) Easing::backIn = c; })
    .staticField("backOut", [] { return runtime::Dynamic(Easing::backOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<BackOut>()) Easing::backOut = c; })
    .staticField("backInOut", [] { return runtime::Dynamic(Easing::backInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<BackInOut>()) Easing::backInOut = c; })
    .staticField("backOutIn", [] { return runtime::Dynamic(Easing::backOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<BackOutIn>()) Easing::backOutIn = c; })
    .staticField("elasticIn", [] { return runtime::Dynamic(Easing::elasticIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<ElasticIn>()) Easing::elasticIn = c; })
    .staticField("elasticOut", [] { return runtime::Dynamic(Easing::elasticOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<ElasticOut>()) Easing::elasticOut = c; })
    .staticField("elasticInOut", [] { return runtime::Dynamic(Easing::elasticInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<ElasticInOut>()) Easing::elasticInOut = c; })
    .staticField("elasticOutIn", [] { return runtime::Dynamic(Easing::elasticOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<ElasticOutIn>()) Easing::elasticOutIn = c; })
    .staticField("warpOut", [] { return runtime::Dynamic(Easing::warpOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<WarpOut>()) Easing::warpOut = c; })
    .staticField("warpIn", [] { return runtime::Dynamic(Easing::warpIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<WarpIn>()) Easing::warpIn = c; })
    .staticField("warpInOut", [] { return runtime::Dynamic(Easing::warpInOut); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<WarpInOut>()) Easing::warpInOut = c; })
    .staticField("warpOutIn", [] { return runtime::Dynamic(Easing::warpOutIn); },
                 [](const runtime::Dynamic& v) { if (auto c = v.objectAs<WarpOutIn>()) Easing::warpOutIn = c; })
RUNTIME_CLASS_TABLE_END(Easing)

}  // namespace com::corvex::utils::motion
