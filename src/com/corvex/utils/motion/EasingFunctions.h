/*
 * Declares the curves that shape a tween's run, one small class per curve, all derived from
 * EasingFunction and overriding its single apply method. After Linear come eleven families, each
 * with an In, Out, InOut and OutIn form as separate classes, so a form is picked by choosing an
 * object and not by passing a mode. Tweens never name these classes: they take a shared_ptr to
 * EasingFunction and reach the formula through the virtual call. EasingTables.cpp gives each class
 * a runtime name and exposes one instance of it as a static member of Easing.
 */
#pragma once

#include "com/corvex/utils/motion/EasingFunction.h"
#include "runtime/Class.h"

namespace com::corvex::utils::motion {

// The 45 curves. Each evaluates its formula in the exact order of operations
// that the engine has always used, so results match to the last bit on a
// given math library; do not "simplify" the arithmetic.

class Linear final : public EasingFunction {
    // The macro names the class and its direct base, and EasingTables.cpp holds a matching
    // RUNTIME_CLASS_TABLE block for it; renaming a class means changing both, along with the typed
    // setter in the Easing table. Linear is also what TweenTimer::tween passes to _tween, since a
    // timer has no value to shape but still goes through the common start call.
    RUNTIME_CLASS(Linear, EasingFunction)
    double apply(double t) const override;
};

// Each curve needs a type of its own even though all share one interface, because the Easing table
// checks the concrete class on a write: its sineIn member takes a SineIn and ignores a SineOut.
// Folding several curves into one parameterised class would lose that distinction. The class
// declares no fields and apply is const, so one instance can serve many tweens at once.
class SineIn final : public EasingFunction {
    RUNTIME_CLASS(SineIn, EasingFunction)
    double apply(double t) const override;
};

class SineOut final : public EasingFunction {
    RUNTIME_CLASS(SineOut, EasingFunction)
    double apply(double t) const override;
};

class SineInOut final : public EasingFunction {
    RUNTIME_CLASS(SineInOut, EasingFunction)
    double apply(double t) const override;
};

class SineOutIn final : public EasingFunction {
    RUNTIME_CLASS(SineOutIn, EasingFunction)
    double apply(double t) const override;
};

class QuadIn final : public EasingFunction {
    RUNTIME_CLASS(QuadIn, EasingFunction)
    double apply(double t) const override;
};

class QuadOut final : public EasingFunction {
    RUNTIME_CLASS(QuadOut, EasingFunction)
    double apply(double t) const override;
};

class QuadInOut final : public EasingFunction {
    RUNTIME_CLASS(QuadInOut, EasingFunction)
    double apply(double t) const override;
};

class QuadOutIn final : public EasingFunction {
    RUNTIME_CLASS(QuadOutIn, EasingFunction)
    double apply(double t) const override;
};

class CubicIn final : public EasingFunction {
    RUNTIME_CLASS(CubicIn, EasingFunction)
    double apply(double t) const override;
};

class CubicOut final : public EasingFunction {
    RUNTIME_CLASS(CubicOut, EasingFunction)
    double apply(double t) const override;
};

class CubicInOut final : public EasingFunction {
    RUNTIME_CLASS(CubicInOut, EasingFunction)
    double apply(double t) const override;
};

class CubicOutIn final : public EasingFunction {
    RUNTIME_CLASS(CubicOutIn, EasingFunction)
    double apply(double t) const override;
};

class QuartIn final : public EasingFunction {
    RUNTIME_CLASS(QuartIn, EasingFunction)
    double apply(double t) const override;
};

class QuartOut final : public EasingFunction {
    RUNTIME_CLASS(QuartOut, EasingFunction)
    double apply(double t) const override;
};

class QuartInOut final : public EasingFunction {
    RUNTIME_CLASS(QuartInOut, EasingFunction)
    double apply(double t) const override;
};

class QuartOutIn final : public EasingFunction {
    RUNTIME_CLASS(QuartOutIn, EasingFunction)
    double apply(double t) const override;
};

class QuintIn final : public EasingFunction {
    RUNTIME_CLASS(QuintIn, EasingFunction)
    double apply(double t) const override;
};

class QuintOut final : public EasingFunction {
    RUNTIME_CLASS(QuintOut, EasingFunction)
    double apply(double t) const override;
};

class QuintInOut final : public EasingFunction {
    RUNTIME_CLASS(QuintInOut, EasingFunction)
    double apply(double t) const override;
};

class QuintOutIn final : public EasingFunction {
    RUNTIME_CLASS(QuintOutIn, EasingFunction)
    double apply(double t) const override;
};

// The end values of a curve matter to its users: the blend in TweenFloat::updateValue meets the
// start and end exactly only at a progress of exactly 0 and 1. A progress of 0.999 at the end of a
// tween from 0 to 1000 would leave it at 999.
class ExpoIn final : public EasingFunction {
    RUNTIME_CLASS(ExpoIn, EasingFunction)
    double apply(double t) const override;
};

class ExpoOut final : public EasingFunction {
    RUNTIME_CLASS(ExpoOut, EasingFunction)
    double apply(double t) const override;
};

class ExpoInOut final : public EasingFunction {
    RUNTIME_CLASS(ExpoInOut, EasingFunction)
    double apply(double t) const override;
};

class ExpoOutIn final : public EasingFunction {
    RUNTIME_CLASS(ExpoOutIn, EasingFunction)
    double apply(double t) const override;
};

class CircIn final : public EasingFunction {
    RUNTIME_CLASS(CircIn, EasingFunction)
    double apply(double t) const override;
};

class CircOut final : public EasingFunction {
    RUNTIME_CLASS(CircOut, EasingFunction)
    double apply(double t) const override;
};

class CircInOut final : public EasingFunction {
    RUNTIME_CLASS(CircInOut, EasingFunction)
    double apply(double t) const override;
};

class CircOutIn final : public EasingFunction {
    RUNTIME_CLASS(CircOutIn, EasingFunction)
    double apply(double t) const override;
};

class BounceIn final : public EasingFunction {
    RUNTIME_CLASS(BounceIn, EasingFunction)
    double apply(double t) const override;
};

class BounceOut final : public EasingFunction {
    RUNTIME_CLASS(BounceOut, EasingFunction)
    double apply(double t) const override;
};

class BounceInOut final : public EasingFunction {
    RUNTIME_CLASS(BounceInOut, EasingFunction)
    double apply(double t) const override;
};

class BounceOutIn final : public EasingFunction {
    RUNTIME_CLASS(BounceOutIn, EasingFunction)
    double apply(double t) const override;
};

// TweenFloat::updateValue does not clamp its progress, so a value outside 0 to 1 carries the tween
// past its ends. With start 10 and end 20, a progress of 1.1 gives -0.1 * 10 + 1.1 * 20 = 21.
class BackIn final : public EasingFunction {
    RUNTIME_CLASS(BackIn, EasingFunction)
    double apply(double t) const override;
};

class BackOut final : public EasingFunction {
    RUNTIME_CLASS(BackOut, EasingFunction)
    double apply(double t) const override;
};

class BackInOut final : public EasingFunction {
    RUNTIME_CLASS(BackInOut, EasingFunction)
    double apply(double t) const override;
};

class BackOutIn final : public EasingFunction {
    RUNTIME_CLASS(BackOutIn, EasingFunction)
    double apply(double t) const override;
};

class ElasticIn final : public EasingFunction {
    RUNTIME_CLASS(ElasticIn, EasingFunction)
    double apply(double t) const override;
};

class ElasticOut final : public EasingFunction {
    RUNTIME_CLASS(ElasticOut, EasingFunction)
    double apply(double t) const override;
};

class ElasticInOut final : public EasingFunction {
    RUNTIME_CLASS(ElasticInOut, EasingFunction)
    double apply(double t) const override;
};

class ElasticOutIn final : public EasingFunction {
    RUNTIME_CLASS(ElasticOutIn, EasingFunction)
    double apply(double t) const override;
};

// In this family Out is declared ahead of In, unlike the others, and the tables in
// EasingTables.cpp keep the same order. Match entries by name, not by position, when editing them
// together.
class WarpOut final : public EasingFunction {
    RUNTIME_CLASS(WarpOut, EasingFunction)
    double apply(double t) const override;
};

class WarpIn final : public EasingFunction {
    RUNTIME_CLASS(WarpIn, EasingFunction)
    double apply(double t) const override;
};

class WarpInOut final : public EasingFunction {
    RUNTIME_CLASS(WarpInOut, EasingFunction)
    double apply(double t) const override;
};

class WarpOutIn final : public EasingFunction {
    RUNTIME_CLASS(WarpOutIn, EasingFunction)
    double apply(double t) const override;
};

}  // namespace com::corvex::utils::motion
