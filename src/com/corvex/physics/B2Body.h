#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2Vec2.h"
#include "runtime/Class.h"
#include "com/corvex/utils/LiveCount.h"

class b2Body;

namespace com::corvex::physics {

class B2Contact;
class B2World;

/// Body types in the library's numbering.
enum class B2BodyType : int32_t { STATIC = 0, KINEMATIC = 1, DYNAMIC = 2 };

/// What a body is made from, with the engine's own settings beside the
/// library's. An actor type keeps one and every actor of the type is made
/// from it (Actor::initFromBody).
class B2BodyDef : public runtime::Object {
    RUNTIME_CLASS(B2BodyDef, runtime::Object)
public:
    /// Friction and bounciness that no one set: a fixture rebuild then keeps
    /// the fixture definition's own.
    static constexpr double NOT_SET = std::numeric_limits<double>::max();

    B2BodyType type = B2BodyType::STATIC;
    B2Vec2Ptr position = std::make_shared<B2Vec2>();
    double angle = 0;
    B2Vec2Ptr linearVelocity = std::make_shared<B2Vec2>();
    double angularVelocity = 0;
    double linearDamping = 0;
    double angularDamping = 0;
    bool allowSleep = true;
    bool awake = true;
    bool fixedRotation = false;
    bool bullet = false;
    bool active = true;
    /// The actor the body is made for; not kept alive by the definition.
    std::weak_ptr<runtime::Object> userData;
    /// The engine's settings.
    double friction = NOT_SET;
    double bounciness = NOT_SET;
    double mass = 0;
    /// Rotational inertia.
    double aMass = 0;
    bool ignoreGravity = false;
    int32_t groupID = 3;
};

using B2BodyDefPtr = std::shared_ptr<B2BodyDef>;

/// Mass, centre of mass and rotational inertia forced onto a body.
class B2MassData : public runtime::Object {
    RUNTIME_CLASS(B2MassData, runtime::Object)
public:
    double mass = 0;
    B2Vec2Ptr center = std::make_shared<B2Vec2>();
    /// Rotational inertia about the centre.
    double I = 0;
};

using B2MassDataPtr = std::shared_ptr<B2MassData>;

/// A rigid body of the physics world, wrapping the library's body. The
/// engine's additions live here: the collision group, the frame of the
/// current animation (origin and size), and the ignore-gravity,
/// always-active and paused flags that the world's step honours. Made and
/// destroyed by its world; after the world destroyed it, it answers as an
/// empty body and must not be used.
class B2Body : public runtime::Object {
    RUNTIME_CLASS(B2Body, runtime::Object)
public:
    /// The group of the fixtures whose own group is -1000.
    int32_t groupID = 3;
    /// Where the current animation's frame lies relative to the body
    /// position, and the frame's size; the world's active region tests the
    /// box they make.
    B2Vec2Ptr origin = std::make_shared<B2Vec2>();
    B2Vec2Ptr size = std::make_shared<B2Vec2>();

    /// A fixture from the definition; the newest fixture heads the list.
    std::shared_ptr<B2Fixture> createFixture(const B2FixtureDefPtr& def);
    /// A fixture of the shape and density with the other settings at their
    /// defaults.
    std::shared_ptr<B2Fixture> createFixture2(const B2ShapePtr& shape, double density);
    void destroyFixture(const std::shared_ptr<B2Fixture>& fixture);
    /// The newest fixture, or null; B2Fixture::getNext walks on.
    std::shared_ptr<B2Fixture> getFixtureList() const;
    int32_t getFixtureCount() const { return static_cast<int32_t>(fixtures_.size()); }
    /// The contacts of the body now, in the library's list order; a copy, so
    /// that ending a contact during the walk is safe.
    std::vector<std::shared_ptr<B2Contact>> getContactList() const;
    /// The next body of the world's list.
    std::shared_ptr<B2Body> getNext() const;
    /// The world the body lives in, or null once it is gone.
    B2World* getWorld() const { return world_; }

    B2BodyType getType() const;
    void setType(B2BodyType type);
    /// The body's position, read from the library at the call; the vector is
    /// the body's own and may be changed and given back with setPosition.
    const B2Vec2Ptr& getPosition();
    void setPosition(const B2Vec2Ptr& position);
    /// Radians.
    double getAngle() const;
    void setAngle(double angle);
    /// Ask the memory for what `getPosition`, `getAngle` and `isActive` will
    /// read, ahead of the calls (the engine's step does so a few actors
    /// ahead of the one it updates): first this wrapper's own fields, then,
    /// once they are in, the library's body and the position vector.
    void prefetchSelf() const {
        __builtin_prefetch(&body_);
        __builtin_prefetch(&position_);
    }
    void prefetchPlacement() const {
        if (body_) {
            __builtin_prefetch(body_);
            // The angle lies past the transform, perhaps on the next line.
            __builtin_prefetch(reinterpret_cast<const char*>(body_) + 60);
        }
        __builtin_prefetch(position_.get());
    }
    /// The centre of mass in world and in body coordinates, read at the call.
    const B2Vec2Ptr& getWorldCenter();
    const B2Vec2Ptr& getLocalCenter();
    /// The body's linear velocity, read at the call (the body's own vector).
    const B2Vec2Ptr& getLinearVelocity();
    void setLinearVelocity(const B2Vec2Ptr& velocity);
    /// Radians per second.
    double getAngularVelocity() const;
    void setAngularVelocity(double omega);
    void applyForce(const B2Vec2Ptr& force, const B2Vec2Ptr& point);
    void applyImpulse(const B2Vec2Ptr& impulse, const B2Vec2Ptr& point);
    void applyTorque(double torque);
    /// A point of the body's frame in world coordinates, and back; new
    /// vectors.
    B2Vec2Ptr getWorldPoint(const B2Vec2Ptr& localPoint) const;
    B2Vec2Ptr getLocalPoint(const B2Vec2Ptr& worldPoint) const;
    double getLinearDamping() const;
    void setLinearDamping(double damping);
    double getAngularDamping() const;
    void setAngularDamping(double damping);
    double getMass() const;
    double getInertia() const;
    void setMassData(const B2MassDataPtr& data);

    bool isAwake() const;
    void setAwake(bool awake);
    /// An inactive body neither moves nor collides; deactivating ends its
    /// contacts.
    bool isActive() const;
    void setActive(bool active);
    bool isBullet() const;
    void setBullet(bool bullet);
    bool isFixedRotation() const;
    void setFixedRotation(bool fixed);
    bool isSleepingAllowed() const;
    void setSleepingAllowed(bool allowed);

    /// Gravity does not act on the body.
    bool isIgnoringGravity() const { return ignoreGravity_; }
    void setIgnoreGravity(bool ignore);
    /// The body stays active when it leaves the world's active region.
    bool isAlwaysActive() const { return alwaysActive_; }
    void setAlwaysActive(bool always);
    /// The world's step leaves a paused body where it is.
    bool isPaused() const { return paused_; }
    void setPaused(bool paused);

    /// The actor the body belongs to; not kept alive by the body.
    std::shared_ptr<runtime::Object> getUserData() const { return userData_.lock(); }
    void setUserData(const std::shared_ptr<runtime::Object>& data) { userData_ = data; }

    /// The body wrappers alive now.
    static long liveCount() { return utils::LiveCount<B2Body>::live(); }

private:
    utils::LiveCount<B2Body> liveCount_;
    friend class B2World;
    friend class B2Fixture;
    /// Owned by the library world; null once the world destroyed the body.
    b2Body* body_ = nullptr;
    /// The world that made the body; it outlives the body's use and clears
    /// this pointer when it goes.
    B2World* world_ = nullptr;
    std::weak_ptr<runtime::Object> userData_;
    /// Newest first, as the library lists them.
    std::vector<std::shared_ptr<B2Fixture>> fixtures_;
    bool ignoreGravity_ = false, alwaysActive_ = false, paused_ = false;
    /// Out of the world's list (B2World::detachBody).
    bool detached_ = false;
    /// The world's body list (newest first) and the body's place in the
    /// world's owning vector.
    B2Body* prev_ = nullptr;
    B2Body* next_ = nullptr;
    std::size_t slot_ = 0;
    /// Runs `op` now, or after the world's step when the world is stepping.
    template <class F>
    bool deferIfLocked(F&& op);
    // The body's own vectors handed out by the getters above.
    B2Vec2Ptr position_ = std::make_shared<B2Vec2>();
    B2Vec2Ptr worldCenter_ = std::make_shared<B2Vec2>();
    B2Vec2Ptr localCenter_ = std::make_shared<B2Vec2>();
    B2Vec2Ptr linearVelocity_ = std::make_shared<B2Vec2>();
};

using B2BodyPtr = std::shared_ptr<B2Body>;

}  // namespace com::corvex::physics
