/*
 * Wraps a Box2D body, translating between the engine's doubles and shared vectors and the
 * library's floats. Changes that the library forbids during a step go through `deferIfLocked`,
 * which queues them on the world; velocities, forces and simple flags are passed on at once.
 * Without a library body, setters mostly do nothing and getters give zero, false or the last
 * vector read. Vector getters refill a vector owned by the body, so a caller that wants to keep a
 * value must copy it. Setters that destroy contacts list them first, so that the world can drop
 * its records of them.
 */
#include "com/corvex/physics/B2Body.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Values.h"
#include "com/corvex/physics/B2World.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

namespace {

using values::finite;
using values::lib;

}  // namespace

// True means that `op` was queued and the caller must return without doing the work itself. The
// queue holds the body weakly, so an operation for a body that is gone by then is dropped. An `op`
// may call the same setter again: it then runs with the world unlocked and goes straight through.
template <class F>
bool B2Body::deferIfLocked(F&& op) {
    if (!world_ || !world_->isLocked()) return false;
    std::weak_ptr<B2Body> self = std::static_pointer_cast<B2Body>(shared_from_this());
    world_->defer([self, op = std::forward<F>(op)]() mutable {
        if (auto body = self.lock(); body && body->body_) op(*body);
    });
    return true;
}

std::shared_ptr<B2Fixture> B2Body::createFixture(const B2FixtureDefPtr& def) {
    // A body that its world destroyed takes no fixtures; one whose library
    // body is still to be made (created during a step) gets them then.
    if (!def || !def->shape || !world_) return nullptr;
    auto fixture = std::make_shared<B2Fixture>();
    // The fixture gets its own copy, so one definition can serve several fixtures and later
    // changes to its shape do not reach this one.
    fixture->shape_ = def->shape->copy();
    fixture->shape_->fixture_ = fixture.get();
    fixture->userData_ = def->userData;
    fixture->groupID = def->groupID;
    // Values that are not finite fall back to defaults. Density must also not be negative, since
    // it would give the body negative mass.
    fixture->friction_ = std::isfinite(def->friction) ? def->friction : 0.2;
    fixture->restitution_ = std::isfinite(def->restitution) ? def->restitution : 0;
    fixture->density_ = std::isfinite(def->density) && def->density >= 0 ? def->density : 0;
    fixture->sensor_ = def->isSensor;
    fixture->body_ = std::static_pointer_cast<B2Body>(shared_from_this());
    // Listed at once, even when the library parts come later, so the caller finds it at the head
    // of the list during a step too.
    fixtures_.insert(fixtures_.begin(), fixture);
    if (body_) {
        // Held weakly: a fixture destroyed or taken off its body before the queue runs gets no
        // parts.
        std::weak_ptr<B2Fixture> weak = fixture;
        if (!deferIfLocked([weak](B2Body&) {
                if (auto f = weak.lock(); f && f->getBody()) f->buildParts();
            }))
            fixture->buildParts();
    }
    return fixture;
}

std::shared_ptr<B2Fixture> B2Body::createFixture2(const B2ShapePtr& shape, double density) {
    auto def = std::make_shared<B2FixtureDef>();
    def->shape = shape;
    def->density = density;
    return createFixture(def);
}

void B2Body::destroyFixture(const std::shared_ptr<B2Fixture>& fixture) {
    // Another body's fixture is ignored, and so is a second call for the same one, because the
    // first call clears the fixture's body.
    if (!fixture || fixture->body_.lock().get() != this) return;
    if (deferIfLocked([fixture](B2Body& b) { b.destroyFixture(fixture); })) return;
    // The library parts go while the fixture still knows its body; the links are cut afterwards.
    // The shape may outlive the fixture, so its raw back pointer is cleared.
    fixture->destroyParts();
    fixtures_.erase(std::remove(fixtures_.begin(), fixtures_.end(), fixture), fixtures_.end());
    fixture->body_.reset();
    if (fixture->shape_) fixture->shape_->fixture_ = nullptr;
}

std::shared_ptr<B2Fixture> B2Body::getFixtureList() const { return fixtures_.empty() ? nullptr : fixtures_.front(); }

std::vector<std::shared_ptr<B2Contact>> B2Body::getContactList() const {
    std::vector<std::shared_ptr<B2Contact>> out;
    if (!body_ || !world_) return out;
    // Box2D keeps a contact as soon as the bounding boxes of two fixtures overlap, so a listed
    // contact need not be touching.
    for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) out.push_back(world_->wrap(ce->contact));
    return out;
}

std::shared_ptr<B2Body> B2Body::getNext() const {
    return next_ ? std::static_pointer_cast<B2Body>(next_->shared_from_this()) : nullptr;
}

B2BodyType B2Body::getType() const {
    // An empty body also answers STATIC, so this value does not prove that the body still exists.
    if (!body_) return B2BodyType::STATIC;
    return static_cast<B2BodyType>(static_cast<int32_t>(body_->GetType()));
}

void B2Body::setType(B2BodyType type) {
    if (!body_) return;
    const auto t = static_cast<int32_t>(type);
    // A number cast to the enum may lie outside it; such a type is ignored.
    if (t < 0 || t > 2) return;
    if (deferIfLocked([type](B2Body& b) { b.setType(type); })) return;
    // Compared after the deferral, so a queued change is judged against the type at the time it
    // runs. A real change makes the library recompute the mass from the fixtures, so mass data has
    // to be set after the type.
    if (body_->GetType() == static_cast<b2BodyType>(t)) return;
    // The library ends and destroys every contact of the body.
    B2World::Busy busy(world_);
    // Collected before the call, since the body's contact list no longer holds them afterwards.
    auto contacts = B2World::contactsOf(body_);
    body_->SetType(static_cast<b2BodyType>(t));
    if (world_) world_->forgetContacts(contacts, body_);
}

const B2Vec2Ptr& B2Body::getPosition() {
    // Once the library body is gone, the last position read stays in the vector.
    if (body_) {
        const b2Vec2& p = body_->GetPosition();
        position_->set(p.x, p.y);
    }
    return position_;
}

void B2Body::setPosition(const B2Vec2Ptr& position) {
    // A position that is no number would poison the broad phase: kept out.
    if (!body_ || !finite(position)) return;
    // Converted now, because the caller often passes the body's own position vector, which may
    // change before the queue runs. The angle is read only when the operation runs, so a
    // `setAngle` queued earlier in the same step is not undone.
    const b2Vec2 p = lib(position);
    if (deferIfLocked([p](B2Body& b) { b.body_->SetTransform(p, b.body_->GetAngle()); })) return;
    body_->SetTransform(p, body_->GetAngle());
}

double B2Body::getAngle() const { return body_ ? body_->GetAngle() : 0; }

void B2Body::setAngle(double angle) {
    if (!body_ || !finite(angle)) return;
    const float a = static_cast<float>(angle);
    // The mirror of `setPosition`: the angle is fixed now and the position is read when the
    // operation runs.
    if (deferIfLocked([a](B2Body& b) { b.body_->SetTransform(b.body_->GetPosition(), a); })) return;
    body_->SetTransform(body_->GetPosition(), a);
}

const B2Vec2Ptr& B2Body::getWorldCenter() {
    if (body_) worldCenter_->set(body_->GetWorldCenter().x, body_->GetWorldCenter().y);
    return worldCenter_;
}

const B2Vec2Ptr& B2Body::getLocalCenter() {
    if (body_) localCenter_->set(body_->GetLocalCenter().x, body_->GetLocalCenter().y);
    return localCenter_;
}

const B2Vec2Ptr& B2Body::getLinearVelocity() {
    if (body_) linearVelocity_->set(body_->GetLinearVelocity().x, body_->GetLinearVelocity().y);
    return linearVelocity_;
}

// Needs no deferral, as the library accepts velocities during a step. It ignores them for a static
// body, and a nonzero one wakes the body.
void B2Body::setLinearVelocity(const B2Vec2Ptr& velocity) {
    if (!body_ || !finite(velocity)) return;
    body_->SetLinearVelocity(lib(velocity));
}

double B2Body::getAngularVelocity() const { return body_ ? body_->GetAngularVelocity() : 0; }

void B2Body::setAngularVelocity(double omega) {
    if (!body_ || !finite(omega)) return;
    body_->SetAngularVelocity(static_cast<float>(omega));
}

// The point is in world coordinates; a force off the centre of mass also turns the body. The force
// acts over the coming step, and `true` wakes a sleeping body so that it is not lost.
void B2Body::applyForce(const B2Vec2Ptr& force, const B2Vec2Ptr& point) {
    if (!body_ || !finite(force) || !finite(point)) return;
    body_->ApplyForce(lib(force), lib(point), true);
}

// Unlike a force, an impulse changes the velocity at once, whatever the length of the step.
void B2Body::applyImpulse(const B2Vec2Ptr& impulse, const B2Vec2Ptr& point) {
    if (!body_ || !finite(impulse) || !finite(point)) return;
    body_->ApplyLinearImpulse(lib(impulse), lib(point), true);
}

void B2Body::applyTorque(double torque) {
    if (!body_ || !finite(torque)) return;
    body_->ApplyTorque(static_cast<float>(torque), true);
}

B2Vec2Ptr B2Body::getWorldPoint(const B2Vec2Ptr& localPoint) const {
    if (!localPoint) return std::make_shared<B2Vec2>();
    if (!body_) return localPoint->copy();
    // Rotates, then shifts, in doubles. For a body at (10, 5) turned by 90 degrees, c is 0 and s
    // is 1, so the local point (2, 0) becomes (10, 5 + 2) = (10, 7).
    const b2Transform& xf = body_->GetTransform();
    const double x = localPoint->x, y = localPoint->y;
    return B2Vec2::make(xf.p.x + xf.q.c * x - xf.q.s * y, xf.p.y + xf.q.s * x + xf.q.c * y);
}

B2Vec2Ptr B2Body::getLocalPoint(const B2Vec2Ptr& worldPoint) const {
    if (!worldPoint) return std::make_shared<B2Vec2>();
    if (!body_) return worldPoint->copy();
    const b2Transform& xf = body_->GetTransform();
    // Undoes `getWorldPoint` in reverse order, first the shift and then the opposite turn: (10, 7)
    // gives dx = 0 and dy = 2, and so (2, 0) again.
    const double dx = worldPoint->x - xf.p.x, dy = worldPoint->y - xf.p.y;
    return B2Vec2::make(xf.q.c * dx + xf.q.s * dy, -xf.q.s * dx + xf.q.c * dy);
}

double B2Body::getLinearDamping() const { return body_ ? body_->GetLinearDamping() : 0; }

void B2Body::setLinearDamping(double damping) {
    if (body_ && finite(damping)) body_->SetLinearDamping(static_cast<float>(damping));
}

double B2Body::getAngularDamping() const { return body_ ? body_->GetAngularDamping() : 0; }

void B2Body::setAngularDamping(double damping) {
    if (body_ && finite(damping)) body_->SetAngularDamping(static_cast<float>(damping));
}

double B2Body::getMass() const { return body_ ? body_->GetMass() : 0; }
// The library reports the inertia about the body origin, not about the centre of mass.
double B2Body::getInertia() const { return body_ ? body_->GetInertia() : 0; }

void B2Body::setMassData(const B2MassDataPtr& data) {
    if (!body_ || !data) return;
    b2MassData md;
    md.mass = finite(data->mass) ? static_cast<float>(data->mass) : 0.0f;
    md.center = finite(data->center) ? lib(data->center) : b2Vec2(0, 0);
    md.I = finite(data->I) ? static_cast<float>(data->I) : 0.0f;
    // The library takes the inertia about the body origin and wants it to
    // exceed what the centre's offset accounts for; less than that leaves
    // the body without rotational inertia (it does not turn) rather than
    // with a negative one.
    const float mass = md.mass > 0 ? md.mass : 1.0f;
    // The library counts a mass of zero or less as 1, so the test does the same. For mass 2 and
    // centre (3, 0) the offset accounts for 2 * 9 = 18: an inertia of 20 leaves 2 about the
    // centre, while 18 or less becomes 0.
    if (md.I > 0 && !(md.I - mass * b2Dot(md.center, md.center) > 0)) md.I = 0;
    // The queued operation holds its own copy of `md`, so the address it passes stays valid after
    // this call returns.
    if (deferIfLocked([md](B2Body& b) { b.body_->SetMassData(&md); })) return;
    body_->SetMassData(&md);
}

bool B2Body::isAwake() const { return body_ && body_->IsAwake(); }

void B2Body::setAwake(bool awake) {
    // Putting a body to sleep also clears its velocities and the forces gathered so far.
    if (body_) body_->SetAwake(awake);
}

bool B2Body::isActive() const { return body_ && body_->IsEnabled(); }

void B2Body::setActive(bool active) {
    if (!body_) return;
    if (deferIfLocked([active](B2Body& b) { b.setActive(active); })) return;
    // Tested when the change runs, so repeating the current state costs no contacts.
    if (body_->IsEnabled() == active) return;
    // Enabling destroys no contacts, so the world has nothing to forget here.
    if (active) {
        body_->SetEnabled(true);
        return;
    }
    // Deactivating ends and destroys the body's contacts.
    B2World::Busy busy(world_);
    // Must come before the disabling, which empties the body's contact list.
    auto contacts = B2World::contactsOf(body_);
    body_->SetEnabled(false);
    if (world_) world_->forgetContacts(contacts, nullptr);
}

bool B2Body::isBullet() const { return body_ && body_->IsBullet(); }

void B2Body::setBullet(bool bullet) {
    if (body_) body_->SetBullet(bullet);
}

bool B2Body::isFixedRotation() const { return body_ && body_->IsFixedRotation(); }

void B2Body::setFixedRotation(bool fixed) {
    // The early return matters beyond speed: the library's call stops the spin and recomputes the
    // mass from the fixtures, replacing anything given through `setMassData`.
    if (!body_ || body_->IsFixedRotation() == fixed) return;
    if (deferIfLocked([fixed](B2Body& b) { b.setFixedRotation(fixed); })) return;
    body_->SetFixedRotation(fixed);
}

bool B2Body::isSleepingAllowed() const { return body_ && body_->IsSleepingAllowed(); }

void B2Body::setSleepingAllowed(bool allowed) {
    // Forbidding sleep also wakes a sleeping body.
    if (body_) body_->SetSleepingAllowed(allowed);
}

void B2Body::setIgnoreGravity(bool ignore) {
    ignoreGravity_ = ignore;
    // A paused body has no gravity during the step anyway; the step puts
    // the scale back from this flag.
    if (body_ && !paused_) body_->SetGravityScale(ignore ? 0.0f : 1.0f);
}

// Only the flag changes here; the world reads it when it applies its active region.
void B2Body::setAlwaysActive(bool always) { alwaysActive_ = always; }

void B2Body::setPaused(bool paused) {
    // Keeps the world's count of paused bodies right: a repeated call must not count the same body
    // twice. The gravity scale is left to the step.
    if (paused_ == paused) return;
    paused_ = paused;
    if (world_) world_->pausedCount_ += paused ? 1 : -1;
}

// Of the three classes tabled from here on, the two plain data classes enter a constructor; B2Body
// enters none, as bodies are made by their world.
RUNTIME_CLASS_TABLE(B2BodyDef, "com.corvex.physics.B2BodyDef")
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(position)
    RUNTIME_FIELD(angle)
    RUNTIME_FIELD(linearVelocity)
    RUNTIME_FIELD(angularVelocity)
    RUNTIME_FIELD(linearDamping)
    RUNTIME_FIELD(angularDamping)
    RUNTIME_FIELD(allowSleep)
    RUNTIME_FIELD(awake)
    RUNTIME_FIELD(fixedRotation)
    RUNTIME_FIELD(bullet)
    RUNTIME_FIELD(active)
    RUNTIME_FIELD(userData)
    RUNTIME_FIELD(friction)
    RUNTIME_FIELD(bounciness)
    RUNTIME_FIELD(mass)
    RUNTIME_FIELD(aMass)
    RUNTIME_FIELD(ignoreGravity)
    RUNTIME_FIELD(groupID)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2BodyDef)

RUNTIME_CLASS_TABLE(B2MassData, "com.corvex.physics.B2MassData")
    RUNTIME_FIELD(mass)
    RUNTIME_FIELD(center)
    RUNTIME_FIELD(I)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2MassData)

RUNTIME_CLASS_TABLE(B2Body, "com.corvex.physics.B2Body")
    RUNTIME_FIELD(groupID)
    RUNTIME_FIELD(origin)
    RUNTIME_FIELD(size)
    RUNTIME_METHOD(createFixture)
    RUNTIME_METHOD(createFixture2)
    RUNTIME_METHOD(destroyFixture)
    RUNTIME_METHOD(getFixtureList)
    RUNTIME_METHOD(getFixtureCount)
    RUNTIME_METHOD(getContactList)
    RUNTIME_METHOD(getNext)
    RUNTIME_METHOD(getType)
    RUNTIME_METHOD(setType)
    RUNTIME_METHOD(getPosition)
    RUNTIME_METHOD(setPosition)
    RUNTIME_METHOD(getAngle)
    RUNTIME_METHOD(setAngle)
    RUNTIME_METHOD(getWorldCenter)
    RUNTIME_METHOD(getLocalCenter)
    RUNTIME_METHOD(getLinearVelocity)
    RUNTIME_METHOD(setLinearVelocity)
    RUNTIME_METHOD(getAngularVelocity)
    RUNTIME_METHOD(setAngularVelocity)
    RUNTIME_METHOD(applyForce)
    RUNTIME_METHOD(applyImpulse)
    RUNTIME_METHOD(applyTorque)
    RUNTIME_METHOD(getWorldPoint)
    RUNTIME_METHOD(getLocalPoint)
    RUNTIME_METHOD(getLinearDamping)
    RUNTIME_METHOD(setLinearDamping)
    RUNTIME_METHOD(getAngularDamping)
    RUNTIME_METHOD(setAngularDamping)
    RUNTIME_METHOD(getMass)
    RUNTIME_METHOD(getInertia)
    RUNTIME_METHOD(setMassData)
    RUNTIME_METHOD(isAwake)
    RUNTIME_METHOD(setAwake)
    RUNTIME_METHOD(isActive)
    RUNTIME_METHOD(setActive)
    RUNTIME_METHOD(isBullet)
    RUNTIME_METHOD(setBullet)
    RUNTIME_METHOD(isFixedRotation)
    RUNTIME_METHOD(setFixedRotation)
    RUNTIME_METHOD(isSleepingAllowed)
    RUNTIME_METHOD(setSleepingAllowed)
    RUNTIME_METHOD(isIgnoringGravity)
    RUNTIME_METHOD(setIgnoreGravity)
    RUNTIME_METHOD(isAlwaysActive)
    RUNTIME_METHOD(setAlwaysActive)
    RUNTIME_METHOD(isPaused)
    RUNTIME_METHOD(setPaused)
    RUNTIME_METHOD(getUserData)
    RUNTIME_METHOD(setUserData)
RUNTIME_CLASS_TABLE_END(B2Body)

}  // namespace com::corvex::physics
