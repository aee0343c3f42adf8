#pragma once

#include <cstdint>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of ROTATE_AROUND_POINT_ATTRIBUTES stand in
// Design_39_39_RotateAroundPoint.attributes; the build makes this header of
// them.
#include "scripts/enemies/traps/Design_39_39_RotateAroundPoint.attributes.h"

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
