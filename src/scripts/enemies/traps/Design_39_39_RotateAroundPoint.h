#pragma once

#include <cstdint>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

#define ROTATE_AROUND_POINT_ATTRIBUTES(A)                          \
    A(double, CenterX, 0, "Center X", FIELD)                       \
    A(double, CenterY, 0, "Center Y", FIELD)                       \
    A(double, _DistanceX, 0, "Distance X", FIELD)                  \
    A(double, _DistanceY, 0, "Distance Y", FIELD)                  \
    A(double, _Direction, 0, "Direction", FIELD)                   \
    A(double, _Distance, 0, "Distance", FIELD)                     \
    A(double, Speed, 10, "Speed", FIELD)                           \
    A(double, _Facing, 0, "Facing", FIELD)                         \
    A(bool, _PointAway, true, "Point Away", FIELD)                 \
    A(double, _NewDistance, 0, "New Distance", FIELD)              \
    A(double, _DistanceThreshold, 10, "Distance Threshold", FIELD) \
    A(double, _StepSeconds, 0, "Step Seconds", FIELD)              \
    A(bool, _FixedRadius, true, "Fixed Radius", FIELD)             \
    A(SoundPtr, _RotateSound, {}, "Rotate Sound", FIELD)           \
    A(double, _RotateSoundRepeat, 0, "Rotate Sound Repeat", FIELD) \
    A(bool, _Active, false, "Active", FIELD)                       \
    A(SoundPtr, _ActivateSFX, {}, "Activate SFX", FIELD)           \
    A(ActorPtr, Post, {}, "Post", FIELD)                           \
    A(bool, _KillPost, false, "Kill Post", FIELD)                  \
    A(double, Speed1, 10, "Speed 1", FIELD)                        \
    A(double, Speed2, 20, "Speed 2", FIELD)                        \
    A(double, TrapDistance, 0, "Trap Distance", FIELD)             \
    A(ActorPtr, _PVar, {}, "P", FIELD)                             \
    A(double, TrapProbability, 0.5, "Trap Probability", FIELD)

/// "Rotate Around Point": while active, each update step carries its
/// actor's centre along a circle about ("Center X", "Center Y") at "Speed"
/// degrees per second, turned to point away from the centre when "Point
/// Away"; every half second it may switch to "Speed 2" for one period when
/// the player is within "Trap Distance", with "Trap Probability", and say so
/// with "Activate SFX"; "Rotate Sound" repeats while active; killed, it
/// takes its "Post" with it when "Kill Post".
class Design_39_39_RotateAroundPoint : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_39_39_RotateAroundPoint, ActorScript)
    Design_39_39_RotateAroundPoint(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr double DEGREES = 0.01745329251994278;
    static constexpr double RADIANS = 57.29577951308402;
    static constexpr double PI = 3.141592653589793;
    static constexpr std::int32_t TRAP_PERIOD = 500;

    ROTATE_AROUND_POINT_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_activate();
    void _customEvent_deactivate();

    /// The steps behind the listeners and tasks, open to the tests.
    void motionStep();
    void trapCheck();

private:
    /// Radius and angle of the actor's centre about the centre point.
    void measure();
    void soundAtActor(const SoundPtr& sound, double noRepeat);
};

}  // namespace scripts
