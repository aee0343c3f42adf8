// Actor: position, motion and forces in the three physics modes.
//
// Mode 0 reads and writes the body; modes 1 and 2 the reference point and
// the actor's own speeds. An actor of mode 0 without a body (one built from
// a collision mask) is placed and moved like a mode-2 actor.

#include <cfloat>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorUnits.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Fixture.h"

namespace com::corvex::models {

using actor::units::DEG_TO_RAD;
using actor::units::floorInt;
using actor::units::RAD_TO_DEG;
using actor::units::roundHalfUp;
using actor::units::toPhys;
using actor::units::toPix;

namespace {

// Scales (x, y) to length 1; a vector shorter than the smallest positive
// double stays as it is.
void normalizeInPlace(physics::B2Vec2& v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y);
    // Without this guard a vector of (0, 0) would be divided by zero and turn into NaN, which
    // would then spread into speeds or forces.
    if (length < DBL_MIN) return;
    v.x /= length;
    v.y /= length;
}

}  // namespace

// Position readers.

double Actor::getX(bool round) {
    // Turns the reference point into the left edge. The half width is floored, except for regions:
    // with a centre at 100, a width of 41 and no offset, an ordinary actor gives 80 and a region
    // 79.5.
    double x;
    const double offX = currOffset ? currOffset->x : 0;
    if (!Engine::NO_PHYSICS && physicsMode == 0 && body) {
        if (isRegion || isTerrainRegion)
            x = toPix(body->getPosition()->x) - cacheWidth * 0.5;
        else
            x = body->getPosition()->x * Engine::physicsScale - floorInt(cacheWidth * 0.5) - offX;
    } else {
        x = realX - floorInt(cacheWidth * 0.5) - offX;
    }
    // Rounding is left to the caller, since the rounded value loses the fraction that small steps
    // add up in.
    return round ? roundHalfUp(x) : x;
}

// The vertical twin of getX, with the height and the y offset.
double Actor::getY(bool round) {
    double y;
    const double offY = currOffset ? currOffset->y : 0;
    if (!Engine::NO_PHYSICS && physicsMode == 0 && body) {
        if (isRegion || isTerrainRegion)
            y = toPix(body->getPosition()->y) - cacheHeight * 0.5;
        else
            y = body->getPosition()->y * Engine::physicsScale - floorInt(cacheHeight * 0.5) - offY;
    } else {
        y = realY - floorInt(cacheHeight * 0.5) - offY;
    }
    return round ? roundHalfUp(y) : y;
}

// In mode 0 this is the body's centre of mass, rounded to a whole pixel; otherwise it is the
// reference point, unrounded. The origin offset is taken off in both cases.
double Actor::getXCenter() {
    const double offX = currOffset ? currOffset->x : 0;
    if (physicsMode == 0 && body) return roundHalfUp(toPix(body->getWorldCenter()->x) - offX);
    return realX - offX;
}

double Actor::getYCenter() {
    const double offY = currOffset ? currOffset->y : 0;
    if (physicsMode == 0 && body) return roundHalfUp(toPix(body->getWorldCenter()->y) - offY);
    return realY - offY;
}

// The camera position is kept in scaled pixels, so it is divided by SCALE first: with x at 150,
// the camera at 200 and SCALE 2, the result is 50. A HUD actor's position is already a screen
// position.
double Actor::getScreenX() { return isHUD ? getX(true) : getX(true) - Engine::cameraX / Engine::SCALE; }
double Actor::getScreenY() { return isHUD ? getY(true) : getY(true) - Engine::cameraY / Engine::SCALE; }

// Position writers: x and y are the left and top edge.

void Actor::setX(double x, bool resetSpeed, bool noCollision) {
    // Adds back what getX takes off for an ordinary actor: a left edge of 80 with a width of 40
    // and no offset gives a reference point of 100.
    const double tx = x + floorInt(cacheWidth * 0.5) + (currOffset ? currOffset->x : 0);
    if (physicsMode == 1) {
        // Mode 1 travels by the difference instead of jumping, so collisions can count on the way.
        // They are left out when the caller asks for it or the actor has no continuous collision.
        moveActorBy(tx - realX, 0, noCollision || !continuousCollision, false);
    } else if (physicsMode == 0 && body) {
        // A region's body is placed at x itself, an ordinary body at the shifted point.
        const double bx = (isRegion || isTerrainRegion) ? toPhys(x) : toPhys(tx);
        // dummy is a scratch vector that several methods here overwrite, so its content must not
        // be relied on after another call. The body's y is passed back unchanged.
        dummy->set(bx, body->getPosition()->y);
        body->setPosition(dummy);
        if (resetSpeed) body->setLinearVelocity(zero);
    } else {
        resetReal(tx, realY);
    }
    // With snapOnSet the drawn position follows at once; otherwise smooth motion would glide
    // towards the new place.
    if (snapOnSet) {
        drawX = realX;
        drawY = realY;
    }
    // Marks the drawing matrix as out of date, whichever branch did the move.
    updateMatrix = true;
}

// Same steps as setX for the top edge; the x coordinate is kept.
void Actor::setY(double y, bool resetSpeed, bool noCollision) {
    const double ty = y + floorInt(cacheHeight * 0.5) + (currOffset ? currOffset->y : 0);
    if (physicsMode == 1) {
        moveActorBy(0, ty - realY, noCollision || !continuousCollision, false);
    } else if (physicsMode == 0 && body) {
        const double by = (isRegion || isTerrainRegion) ? toPhys(y) : toPhys(ty);
        dummy->set(body->getPosition()->x, by);
        body->setPosition(dummy);
        if (resetSpeed) body->setLinearVelocity(zero);
    } else {
        resetReal(realX, ty);
    }
    if (snapOnSet) {
        drawX = realX;
        drawY = realY;
    }
    updateMatrix = true;
}

// Both axes go in one step. In mode 1 that means a single diagonal move, where setX followed by
// setY would travel along two sides and could meet other obstacles.
void Actor::setXY(double x, double y, bool resetSpeed, bool noCollision) {
    const double tx = x + floorInt(cacheWidth * 0.5) + (currOffset ? currOffset->x : 0);
    const double ty = y + floorInt(cacheHeight * 0.5) + (currOffset ? currOffset->y : 0);
    if (physicsMode == 1) {
        moveActorBy(tx - realX, ty - realY, noCollision || !continuousCollision, false);
    } else if (physicsMode == 0 && body) {
        const bool region = isRegion || isTerrainRegion;
        dummy->set(region ? toPhys(x) : toPhys(tx), region ? toPhys(y) : toPhys(ty));
        body->setPosition(dummy);
        if (resetSpeed) body->setLinearVelocity(zero);
    } else {
        resetReal(tx, ty);
    }
    if (snapOnSet) {
        drawX = realX;
        drawY = realY;
    }
    updateMatrix = true;
}

// Goes through setX, which adds the half width again: with a width of 40, a centre of 100 becomes
// a left edge of 80 and then a reference point of 100, plus any offset.
void Actor::setXCenter(double x) { setX(x - getWidth() * 0.5); }
void Actor::setYCenter(double y) { setY(y - getHeight() * 0.5); }
// The inverse of getScreenX: the camera's share is added back before the position is set.
void Actor::setScreenX(double x) { setX(isHUD ? x : x + Engine::cameraX / Engine::SCALE); }
void Actor::setScreenY(double y) { setY(isHUD ? y : y + Engine::cameraY / Engine::SCALE); }

void Actor::setLocation(double x, double y) {
    // The reference point is set first, so in mode 1 setXY only has the half size and the offset
    // left to travel: 20 pixels for a width of 40 without offset. Collisions are off and the speed
    // is kept.
    realX = x;
    realY = y;
    setXY(x, y, false, true);
}

// Velocity.

double Actor::getXVelocity() {
    // In mode 0 the speed lives in the body, and an actor without one reports 0; xSpeed is read
    // only in the other modes.
    if (physicsMode == 0) return body ? body->getLinearVelocity()->x : 0;
    return xSpeed;
}

double Actor::getYVelocity() {
    if (physicsMode == 0) return body ? body->getLinearVelocity()->y : 0;
    return ySpeed;
}

void Actor::setXVelocity(double dx) {
    if (physicsMode == 0) {
        if (!body) return;
        const auto& v = body->getLinearVelocity();
        // Only x is replaced, so the vertical speed survives the write.
        v->x = dx;
        body->setLinearVelocity(v);
        // A sleeping body is skipped by the simulation, so it has to be woken for the new speed to
        // take effect.
        body->setAwake(true);
    } else {
        xSpeed = dx;
    }
}

void Actor::setYVelocity(double dy) {
    if (physicsMode == 0) {
        if (!body) return;
        const auto& v = body->getLinearVelocity();
        v->y = dy;
        body->setLinearVelocity(v);
        body->setAwake(true);
    } else {
        ySpeed = dy;
    }
}

// The angle is in degrees and replaces both components: 90 with a speed of 5 gives about 0 across
// and 5 along y.
void Actor::setVelocity(double angle, double speed) {
    setXVelocity(std::cos(angle * DEG_TO_RAD) * speed);
    setYVelocity(std::sin(angle * DEG_TO_RAD) * speed);
}

// Reads and writes through the velocity methods, so one line serves all modes.
void Actor::accelerateX(double dx) { setXVelocity(getXVelocity() + dx); }
void Actor::accelerateY(double dy) { setYVelocity(getYVelocity() + dy); }

void Actor::accelerate(double angle, double magnitude) {
    setXVelocity(getXVelocity() + std::cos(angle * DEG_TO_RAD) * magnitude);
    setYVelocity(getYVelocity() + std::sin(angle * DEG_TO_RAD) * magnitude);
}

// Forces and impulses.

void Actor::push(double dirX, double dirY, double magnitude) {
    if (physicsMode == 0) {
        // A zero direction has nothing to normalise, and in mode 0 an actor without a body is left
        // alone.
        if (!body || (dirX == 0 && dirY == 0)) return;
        dummy->set(dirX, dirY);
        // Only the direction of the vector counts, not its length: (3, 4) with magnitude 10
        // becomes (6, 8).
        normalizeInPlace(*dummy);
        dummy->set(dummy->x * magnitude, dummy->y * magnitude);
        // Acting at the centre of mass, the force shifts the body without making it spin.
        body->applyForce(dummy, body->getWorldCenter());
    } else {
        dummy->set(dirX, dirY);
        normalizeInPlace(*dummy);
        const double ux = dummy->x, uy = dummy->y;
        // Outside mode 0 there is no mass to work against, so the push becomes a small change of
        // speed: a magnitude of 100 adds 1 along the direction.
        accelerateX(magnitude * ux * 0.01);
        accelerateY(magnitude * uy * 0.01);
    }
}

// Cosine and sine already give a vector of length 1, so the speed argument becomes the full
// magnitude.
void Actor::pushInDirection(double angle, double speed) {
    push(std::cos(angle * DEG_TO_RAD), std::sin(angle * DEG_TO_RAD), speed);
}

// Differs from push in strength: the body gets an impulse, which changes its speed at once, and
// outside mode 0 the full magnitude is added without the 0.01 factor.
void Actor::applyImpulse(double dirX, double dirY, double magnitude) {
    if (physicsMode == 0) {
        if (!body || (dirX == 0 && dirY == 0)) return;
        dummy->set(dirX, dirY);
        normalizeInPlace(*dummy);
        dummy->set(dummy->x * magnitude, dummy->y * magnitude);
        body->applyImpulse(dummy, body->getWorldCenter());
    } else {
        dummy->set(dirX, dirY);
        normalizeInPlace(*dummy);
        const double ux = dummy->x, uy = dummy->y;
        accelerateX(magnitude * ux);
        accelerateY(magnitude * uy);
    }
}

void Actor::applyImpulseInDirection(double angle, double magnitude) {
    applyImpulse(std::cos(angle * DEG_TO_RAD), std::sin(angle * DEG_TO_RAD), magnitude);
}

// Rotation.

double Actor::getAngle() {
    // The body keeps its angle in radians and realAngle is in degrees, hence the conversion on one
    // side only; getAngleInDegrees converts the other side.
    if (physicsMode == 0 && body) return body->getAngle();
    return realAngle * DEG_TO_RAD;
}

double Actor::getAngleInDegrees() {
    if (physicsMode == 0 && body) return body->getAngle() * RAD_TO_DEG;
    return realAngle;
}

void Actor::setAngle(double angle, bool inRadians) {
    // Converts to the unit of the side that stores the angle: setting 90 degrees stores about
    // 1.571 in the body, or 90 in realAngle.
    if (physicsMode == 0 && body)
        body->setAngle(inRadians ? angle : angle * DEG_TO_RAD);
    else
        realAngle = inRadians ? angle * RAD_TO_DEG : angle;
    updateMatrix = true;
}

void Actor::rotate(double angle, bool inRadians) {
    if (physicsMode == 0 && body)
        body->setAngle(body->getAngle() + (inRadians ? angle : angle * DEG_TO_RAD));
    else
        realAngle += inRadians ? angle * RAD_TO_DEG : angle;
}

double Actor::getAngularVelocity() {
    if (physicsMode == 0) return body ? body->getAngularVelocity() : 0;
    // rSpeed is in degrees while the caller works in radians, so a stored 180 reads as about 3.14.
    return rSpeed * DEG_TO_RAD;
}

void Actor::setAngularVelocity(double omega) {
    if (physicsMode == 0) {
        if (!body) return;
        body->setAngularVelocity(omega);
        body->setAwake(true);
    } else {
        rSpeed = omega * RAD_TO_DEG;
    }
}

void Actor::changeAngularVelocity(double omega) {
    if (physicsMode == 0) {
        if (!body) return;
        // Adds to the present spin instead of replacing it, then wakes the body like the setter
        // does.
        body->setAngularVelocity(body->getAngularVelocity() + omega);
        body->setAwake(true);
    } else {
        rSpeed += omega * RAD_TO_DEG;
    }
}

void Actor::applyTorque(double torque) {
    if (physicsMode == 0) {
        if (!body) return;
        body->applyTorque(torque);
        body->setAwake(true);
    } else if (!fixedRotation) {
        // Without a body the torque is taken straight off rSpeed, in degrees: a torque of 2 turns
        // 10 into 8. fixedRotation blocks this here; in mode 0 that is left to the body.
        rSpeed -= torque;
    }
}

// The lock is kept on the body in mode 0 and in fixedRotation otherwise; fixedRotation is not
// touched in mode 0.
void Actor::enableRotation() {
    if (physicsMode == 0) {
        if (body) body->setFixedRotation(false);
    } else {
        fixedRotation = false;
    }
}

void Actor::disableRotation() {
    if (physicsMode == 0) {
        if (body) body->setFixedRotation(true);
    } else {
        fixedRotation = true;
    }
}

// Body properties: outside mode 0 the getters give 0 and the setters do
// nothing; the mass pair needs the mass data of a body definition.

void Actor::setIgnoreGravity(bool state) {
    // The field is stored in each mode, but the body is told only in mode 0. ignoresGravity
    // likewise trusts the body first when there is one.
    ignoreGravity = state;
    if (physicsMode == 0 && body) body->setIgnoreGravity(state);
}

bool Actor::ignoresGravity() {
    if (physicsMode == 0 && body) return body->isIgnoringGravity();
    return ignoreGravity;
}

double Actor::getFriction() {
    if (physicsMode != 0 || !body) return 0;
    // Reads the first fixture only, while setFriction writes all of them, so the value speaks for
    // the whole body once it has been set here. Without fixtures the answer is 0.
    auto fixture = body->getFixtureList();
    return fixture ? fixture->getFriction() : 0;
}

double Actor::getBounciness() {
    if (physicsMode != 0 || !body) return 0;
    auto fixture = body->getFixtureList();
    return fixture ? fixture->getRestitution() : 0;
}

// Reads the mass data held by the actor, not the body, so a mass changed on the body directly does
// not show here.
double Actor::getMass() { return physicsMode == 0 && md ? md->mass : 0; }
double Actor::getAngularMass() { return physicsMode == 0 && md ? md->I : 0; }
double Actor::getLinearDamping() { return physicsMode == 0 && body ? body->getLinearDamping() : 0; }
double Actor::getAngularDamping() { return physicsMode == 0 && body ? body->getAngularDamping() : 0; }

void Actor::setFriction(double value) {
    if (physicsMode != 0 || !body) return;
    // Walks the linked list of fixtures, as a body can be made of several shapes with a friction
    // each.
    for (auto f = body->getFixtureList(); f; f = f->getNext()) f->setFriction(value);
}

void Actor::setBounciness(double value) {
    if (physicsMode != 0 || !body) return;
    for (auto f = body->getFixtureList(); f; f = f->getNext()) f->setRestitution(value);
}

void Actor::setMass(double mass) {
    if (physicsMode != 0 || !body || !md) return;
    // Only the mass changes; the rest of md goes back to the body as it was, so the angular mass
    // set earlier is kept. setAngularMass does the reverse.
    md->mass = mass;
    body->setMassData(md);
}

void Actor::setAngularMass(double mass) {
    if (physicsMode != 0 || !body || !md) return;
    md->I = mass;
    body->setMassData(md);
}

void Actor::setLinearDamping(double damping) {
    if (physicsMode == 0 && body) body->setLinearDamping(damping);
}

void Actor::setAngularDamping(double damping) {
    if (physicsMode == 0 && body) body->setAngularDamping(damping);
}

}  // namespace com::corvex::models
