// Motors, gates and switches: the stepping motor that carries a point from
// a start to an end point, the gate that moves its object between closed and
// open with two motors, and the switch record naming the gates it drives.

#include <cmath>

#include "game/map/Links.h"
#include "game/map/PGate.h"
#include "game/map/PMotor.h"
#include "game/map/PSwitch.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"
#include "runtime/ClassTable.h"

namespace game::map {

// A gate moves its object by stepping one of two motors and mirroring the progress onto the other.
// do_open and do_close only test whether a motion may start, play its sound and raise a flag; the
// movement happens in update, one step per call. The object's position is read from the forward
// motor in both directions, so the reverse motor supplies just the pace of closing. Finishing one
// motion resets the step count of the opposite motor, which is what lets that motor run again.
// Objects and actors are reached through their fields by name.
PMotor::PMotor(const std::shared_ptr<PGate>& owner_) : owner(owner_) {}

// Sets the start point only. The end point keeps its old value until setDirection or setTarget is
// called, so this comes first.
void PMotor::setPosition(double x, double y, double z) {
    p0x = x;
    p0y = y;
    p0z = z;
}

void PMotor::setDirection(double dx, double dy, double dz, double distance) {
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A zero direction (a door special without displacement) leaves the
    // direction at 0 and the end point on the start point: nothing moves.
    if (!(length > 0) || !std::isfinite(length)) {
        // Also reached for a NaN or infinite length, so no division below can spread such a value
        // into the end point.
        vx = vy = vz = 0;
        p1x = p0x, p1y = p0y, p1z = p0z;
        return;
    }
    vx = dx / length;
    vy = dy / length;
    vz = dz / length;
    p1x = p0x + vx * distance;
    p1y = p0y + vy * distance;
    p1z = p0z + vz * distance;
}

// Unlike setDirection, the end point is given and the direction derived from it. The pos_ methods
// interpolate between the two points and do not use the direction.
void PMotor::setTarget(double x, double y, double z) {
    p1x = x;
    p1y = y;
    p1z = z;
    const double ex = x - p0x, ey = y - p0y, ez = z - p0z;
    const double length = std::sqrt(ex * ex + ey * ey + ez * ez);
    // A target on the start point has no direction: it stays 0.
    if (length > 0 && std::isfinite(length)) {
        vx = ex / length;
        vy = ey / length;
        vz = ez / length;
    } else {
        vx = vy = vz = 0;
    }
}

// True comes one call after the last step: with steps = 4, four calls return false with t at 0.25,
// 0.5, 0.75 and 1, and the fifth returns true. With 0 steps the first call returns true, so the
// division is not reached.
bool PMotor::stepForward() {
    // Held within 0..steps, so the count never runs past the 32-bit range.
    if (currentStep >= steps) {
        currentStep = steps;
        t = 1.0;
        return true;
    }
    ++currentStep;
    t = double(currentStep) / double(steps);
    return false;
}

// Mirrors stepForward: from step 1 a call brings t to 0 but still returns false, and the next call
// returns true.
bool PMotor::stepBackward() {
    if (currentStep <= 0) {
        currentStep = 0;
        t = 0.0;
        return true;
    }
    --currentStep;
    t = double(currentStep) / double(steps);
    return false;
}

void PMotor::reverseSync(const std::shared_ptr<PMotor>& other) {
    if (other) t = 1 - other->t;
}

PGate::PGate(const runtime::ObjectPtr& owner_, const runtime::NullableText& uid_) : owner(owner_), uid(uid_) {}

// The motors are made after the gate because they take a shared pointer to it, which does not
// exist inside the constructor.
std::shared_ptr<PGate> PGate::create(const runtime::ObjectPtr& owner, const runtime::NullableText& uid) {
    auto gate = std::make_shared<PGate>(owner, uid);
    gate->f_motor = std::make_shared<PMotor>(gate);
    gate->r_motor = std::make_shared<PMotor>(gate);
    return gate;
}

namespace {

// Plays the sound as the player hears it from the gate's object.
void playAt(const std::shared_ptr<sound::YSound>& sound, const runtime::ObjectPtr& object) {
    if (!sound || !object) return;
    sound::YJukebox::playToPlayer(sound, object->getFieldByName("gx").toFloat(),
                                  object->getFieldByName("gy").toFloat(), object->getFieldByName("gz").toFloat());
}

}  // namespace

// Returns false when nothing is started. After a full opening the forward motor stays at its end
// until a closing completes, so a gate cannot be reopened while it closes. A gate set up as open
// has a step count of 0, and there the opened flag alone refuses.
bool PGate::do_open() {
    if (opened || !f_motor || f_motor->atEnd()) return false;
    playAt(openSound, owner.lock());
    opening = true;
    return true;
}

bool PGate::do_close() {
    if (closed || !r_motor || r_motor->atEnd()) return false;
    playAt(closeSound, owner.lock());
    closing = true;
    return true;
}

void PGate::update() {
    if (!f_motor || !r_motor) return;
    // Opening is tested first, so if both flags are up the opening runs to its end before the
    // closing begins.
    if (opening) {
        if (f_motor->stepForward()) {
            opened = true;
            opening = false;
            // Rewinds the reverse motor, as do_close refuses a motor that is at its end.
            r_motor->currentStep = 0;
        } else {
            // Cleared from the first step on, so a gate on its way is neither opened nor closed.
            closed = false;
        }
        r_motor->reverseSync(f_motor);
    } else if (closing) {
        if (r_motor->stepForward()) {
            closed = true;
            closing = false;
            f_motor->currentStep = 0;
        } else {
            opened = false;
        }
        // Keeps the forward motor's t usable for the position: with the reverse motor at 0.25, the
        // forward one stands at 0.75 of the way to open.
        f_motor->reverseSync(r_motor);
    } else {
        return;
    }
    // The object goes first, because yactorUpdate copies the coordinates from it.
    objPositionUpdate();
    yactorUpdate();
}

void PGate::objPositionUpdate() {
    auto object = owner.lock();
    if (!object || !f_motor) return;
    object->setFieldByName("gx", f_motor->pos_x());
    object->setFieldByName("gy", f_motor->pos_y());
    object->setFieldByName("gz", f_motor->pos_z());
}

void PGate::yactorUpdate() {
    auto object = owner.lock();
    if (!object) return;
    auto actor = object->getFieldByName("yactor").object();
    if (!actor) return;
    actor->setFieldByName("gx", object->getFieldByName("gx"));
    actor->setFieldByName("gy", object->getFieldByName("gy"));
    actor->setFieldByName("gz", object->getFieldByName("gz"));
    links::call(actor, "positionUpdate");
    // True only once the opening has finished; during either motion the actor gets false.
    actor->setFieldByName("yaSensor", opened);
}

PSwitch::PSwitch(const runtime::ObjectPtr& owner_, const runtime::NullableText& uid_,
                 const runtime::NullableText& type_)
    : owner(owner_), uid(uid_), type(type_) {}

// By name, a gate is constructed through create and so has its motors, while a motor or a switch
// uses its plain constructor.
RUNTIME_CLASS_TABLE(PMotor, "game.map.PMotor")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(p0x)
    RUNTIME_FIELD(p0y)
    RUNTIME_FIELD(p0z)
    RUNTIME_FIELD(p1x)
    RUNTIME_FIELD(p1y)
    RUNTIME_FIELD(p1z)
    RUNTIME_FIELD(vx)
    RUNTIME_FIELD(vy)
    RUNTIME_FIELD(vz)
    RUNTIME_FIELD(steps)
    RUNTIME_FIELD(currentStep)
    RUNTIME_FIELD(t)
    RUNTIME_METHOD(setPosition)
    RUNTIME_METHOD(setDirection)
    RUNTIME_METHOD(setTarget)
    RUNTIME_METHOD(setSteps)
    RUNTIME_METHOD(setCurrentPosition)
    RUNTIME_METHOD(stepForward)
    RUNTIME_METHOD(stepBackward)
    RUNTIME_METHOD(atEnd)
    RUNTIME_METHOD(atStart)
    RUNTIME_METHOD(pos_x)
    RUNTIME_METHOD(pos_y)
    RUNTIME_METHOD(pos_z)
    RUNTIME_METHOD(reverseSync)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<PGate>)
RUNTIME_CLASS_TABLE_END(PMotor)

RUNTIME_CLASS_TABLE(PGate, "game.map.PGate")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(uid)
    RUNTIME_FIELD(f_motor)
    RUNTIME_FIELD(r_motor)
    RUNTIME_FIELD(openWait)
    RUNTIME_FIELD(clock)
    RUNTIME_FIELD(close_at)
    RUNTIME_FIELD(opening)
    RUNTIME_FIELD(closing)
    RUNTIME_FIELD(opened)
    RUNTIME_FIELD(closed)
    RUNTIME_FIELD(openSound)
    RUNTIME_FIELD(closeSound)
    RUNTIME_METHOD(do_open)
    RUNTIME_METHOD(do_close)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(objPositionUpdate)
    RUNTIME_METHOD(yactorUpdate)
    RUNTIME_CONSTRUCTOR_VIA(create, runtime::ObjectPtr, runtime::NullableText)
RUNTIME_CLASS_TABLE_END(PGate)

RUNTIME_CLASS_TABLE(PSwitch, "game.map.PSwitch")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(uid)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(target_uid)
    RUNTIME_FIELD(key_name)
    RUNTIME_CONSTRUCTOR(runtime::ObjectPtr, runtime::NullableText, runtime::NullableText)
RUNTIME_CLASS_TABLE_END(PSwitch)

}  // namespace game::map
