/*
 * Moves an actor round a fixed point by keeping a radius and an angle and turning them back into a
 * position at each update step. init only registers the listeners and timed tasks; nothing moves
 * until _customEvent_activate has taken the radius, the angle and the step length from the actor's
 * present place. The motion step and the trap check share Speed: the check sets it every half
 * second and the motion reads it. Each callback tests the behaviour's state when it runs, so
 * switching it off needs no listener removed.
 */
#include "scripts/enemies/traps/Design_39_39_RotateAroundPoint.h"

#include <cmath>
#include <memory>
#include <utility>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

Design_39_39_RotateAroundPoint::Design_39_39_RotateAroundPoint(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    // The attribute list that fills this map also makes the members and the table rows, so one row
    // in the list serves all three.
    nameMap = support::names({{"Actor", "actor"}, ROTATE_AROUND_POINT_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_39_39_RotateAroundPoint::init() {
    const auto self = actor.lock();
    // Decided once, at init: without a sound or a positive repeat no task is made. The repeat is
    // in seconds, so 2.5 becomes 2500 ms.
    if (hasValue(Dynamic(_RotateSound)) && _RotateSoundRepeat > 0)
        runPeriodically(support::wholeOf(_RotateSoundRepeat * 1000), makeFunction([this](const List&) {
                            // The rotation sound asks for "Active" only, not the enabled flag.
                            if (_Active) soundAtActor(_RotateSound, 0.25);
                        }),
                        self);
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { motionStep(); }));
    runPeriodically(TRAP_PERIOD, makeFunction([this](const List&) { trapCheck(); }), self);
    // The post is a separate actor, so it would stay behind in the scene if it were not recycled
    // here.
    addWhenKilledListener(self, makeFunction([this](const List&) {
                              if (enabled(*this) && _KillPost && Post) recycleActor(Post);
                          }));
}

// Writes the offsets from the centre point to the actor's centre. If the actor is gone, the old
// offsets stay.
void Design_39_39_RotateAroundPoint::measure() {
    const auto self = actor.lock();
    if (!self) return;
    _DistanceX = self->getXCenter() - CenterX;
    _DistanceY = self->getYCenter() - CenterY;
}

void Design_39_39_RotateAroundPoint::_customEvent_activate() {
    _StepSeconds = getStepSize() / 1000.0;
    measure();
    _Distance = std::sqrt(_DistanceX * _DistanceX + _DistanceY * _DistanceY);
    _Direction = std::atan2(_DistanceY, _DistanceX);
    _Active = true;
}

void Design_39_39_RotateAroundPoint::_customEvent_deactivate() { _Active = false; }

void Design_39_39_RotateAroundPoint::motionStep() {
    const auto self = actor.lock();
    if (!self || !enabled(*this) || !_Active) return;
    // Without a fixed radius, an actor moved by something else takes up a new circle from where it
    // now is. Shifts within the threshold are ignored, and the next step puts it back on the old
    // circle.
    if (!_FixedRadius) {
        measure();
        _NewDistance = std::sqrt(_DistanceX * _DistanceX + _DistanceY * _DistanceY);
        if (std::fabs(_NewDistance - _Distance) > _DistanceThreshold) {
            _Distance = _NewDistance;
            _Direction = std::atan2(_DistanceY, _DistanceX);
        }
    }
    // Speed is in degrees per second and the angle in radians: 90 with a 10 ms step turns it by
    // 0.9 degrees, about 0.0157 radians.
    _Direction += _StepSeconds * Speed * DEGREES;
    // Wraps the angle into one turn from 0 up to 2 PI, for backward rotation too: -0.5 becomes
    // about 5.78.
    _Direction -= 2 * PI * std::floor(_Direction / (2 * PI));
    // The circle is that of the actor's centre, while setX and setY take its corner; hence the
    // half sizes.
    const double x = CenterX + _Distance * std::cos(_Direction) - self->getWidth() * 0.5;
    const double y = CenterY + _Distance * std::sin(_Direction) - self->getHeight() * 0.5;
    // A speed or a centre that is no number would carry the actor nowhere:
    // it stays where it was.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    self->setX(x);
    self->setY(y);
    // _Facing is in degrees, so the subtraction is done in degrees and the result turned back to
    // radians.
    if (_PointAway) self->setAngle((_Direction * RADIANS - _Facing) * DEGREES);
}

void Design_39_39_RotateAroundPoint::trapCheck() {
    const auto self = actor.lock();
    if (!self || !enabled(*this) || !_Active || !(TrapDistance > 0)) return;
    // Speed2 > Speed is what ends a burst: with speeds 30 and 90, a successful check sets 90, and
    // at the next one 90 > 90 fails and the else branch restores 30. The check after that may
    // start another.
    _PVar = getValueForScene("General Game Manager", "_Player").objectAs<com::corvex::models::Actor>();
    // The player's engine actor stands at its place on the screen: the
    // distance is taken between the two places in the scene's layout.
    if (_PVar && Speed2 > Speed && randomFloat() < TrapProbability &&
        support::layoutDistance(self, _PVar) <= TrapDistance) {
        Speed = Speed2;
        soundAtActor(_ActivateSFX, 0.5);
    } else {
        Speed = Speed1;
    }
}

// Sends the sound with the actor's three grid coordinates, so the receiver can judge its distance.
void Design_39_39_RotateAroundPoint::soundAtActor(const SoundPtr& sound, double noRepeat) {
    const auto self = actor.lock();
    sayToScene("Jukebox", "_customBlock_jb_distancesfx3",
               std::make_shared<List>(List{Dynamic(sound), Dynamic(noRepeat),
                                           Dynamic(BrenicEngine::gridActorPosition(0, self)),
                                           Dynamic(BrenicEngine::gridActorPosition(1, self)),
                                           Dynamic(BrenicEngine::gridActorPosition(2, self))}));
}

// motionStep and trapCheck have no rows: the callbacks made in init call them directly.
RUNTIME_CLASS_TABLE(Design_39_39_RotateAroundPoint, "scripts.Design_39_39_RotateAroundPoint")
    ROTATE_AROUND_POINT_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_activate)
    RUNTIME_METHOD(_customEvent_deactivate)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_39_39_RotateAroundPoint)

}  // namespace scripts
