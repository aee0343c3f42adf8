#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Vec2.h"
#include "runtime/Class.h"

class b2Contact;
class b2Fixture;
class b2Body;

namespace com::corvex::physics {

/// The contact points of a contact in the fixtures' frames. The engine only
/// passes it on (Collision::preSolve ignores it).
class B2Manifold : public runtime::Object {
    RUNTIME_CLASS(B2Manifold, runtime::Object)
public:
    int32_t m_pointCount = 0;
};

/// A contact's points and normal in world coordinates. Actor keeps one
/// (Actor::manifold) into which every contact is read before use; a contact
/// with no points leaves the points of the last one read.
class B2WorldManifold : public runtime::Object {
    RUNTIME_CLASS(B2WorldManifold, runtime::Object)
public:
    /// The library's most points per contact.
    static constexpr int MAX_POINTS = 2;

    /// From fixture A towards fixture B.
    B2Vec2Ptr m_normal = std::make_shared<B2Vec2>();
    /// Always MAX_POINTS entries; those the contact did not fill stay as
    /// they were.
    std::vector<B2Vec2Ptr> m_points{std::make_shared<B2Vec2>(), std::make_shared<B2Vec2>()};
};

/// The impulses the solver applied to a contact's points.
class B2ContactImpulse : public runtime::Object {
    RUNTIME_CLASS(B2ContactImpulse, runtime::Object)
public:
    std::vector<double> normalImpulses;
    std::vector<double> tangentImpulses;
    int32_t count = 0;
};

/// Two fixtures whose boxes overlap, wrapping the library's contact. The
/// world makes one when the library makes its contact and lets it go when
/// the library destroys it; afterwards it answers as a contact of no
/// fixtures that does not touch.
class B2Contact : public runtime::Object {
    RUNTIME_CLASS(B2Contact, runtime::Object)
public:
    /// The contact's identity in the actors' contact and collision maps,
    /// given by B2ContactListener::beginContact; unique for the run.
    int32_t key = -1;

    std::shared_ptr<B2Fixture> getFixtureA() const;
    std::shared_ptr<B2Fixture> getFixtureB() const;
    bool isTouching() const;
    /// A disabled contact is not solved in the current step.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    /// Computes the contact's world points and normal into `out`.
    void getWorldManifold(const std::shared_ptr<B2WorldManifold>& out) const;
    const std::shared_ptr<B2Manifold>& getManifold() const { return manifold_; }
    /// Begun (B2ContactListener::beginContact) and not ended since.
    bool isBegun() const { return begun_; }

private:
    friend class B2World;
    friend class B2ContactListener;
    /// Owned by the library world; null once the library destroyed it.
    b2Contact* contact_ = nullptr;
    /// The pair the library contact joined when it was wrapped: a library
    /// contact of another pair at the same address is another contact.
    b2Fixture* fixtureA_ = nullptr;
    b2Fixture* fixtureB_ = nullptr;
    /// The library body of fixture A; alive while the wrapper is the
    /// world's (a body's end lets go of all its contacts first).
    b2Body* bodyA_ = nullptr;
    /// Filed by beginContact and not ended since.
    bool begun_ = false;
    /// The library began the contact's touch and has not ended it: it ends
    /// the touch before it destroys the contact, so the world's sweep need
    /// not look for it.
    bool endPromised_ = false;
    /// In the world's list of the wrappers its sweep looks for, and the
    /// sweep that looked last.
    bool unsure_ = false;
    std::uint32_t sweptIn_ = 0;
    std::shared_ptr<B2Manifold> manifold_ = std::make_shared<B2Manifold>();
};

using B2ContactPtr = std::shared_ptr<B2Contact>;

/// The engine's handling of the world's contacts: begin and end file each
/// contact with the two actors, or hand the actor to the region it touches;
/// preSolve applies the collision responses. The world calls it during its
/// step; the engine calls endContact itself for the contacts of an actor
/// that is destroyed, recycled or rebuilds its fixtures. Ending a contact
/// twice (the library's end after the engine's own) changes nothing the
/// second time, so a region is never left twice.
class B2ContactListener : public runtime::Object {
    RUNTIME_CLASS(B2ContactListener, runtime::Object)
public:
    /// The key of the next contact that begins; never reset during a run.
    static int32_t KEY_LOCK;

    virtual void beginContact(const B2ContactPtr& contact);
    virtual void endContact(const B2ContactPtr& contact);
    /// For every update of a contact between two non-sensor fixtures,
    /// before it is solved.
    virtual void preSolve(const B2ContactPtr& contact, const std::shared_ptr<B2Manifold>& oldManifold);
    virtual void postSolve(const B2ContactPtr& contact, const std::shared_ptr<B2ContactImpulse>& impulse);
};

/// The world's rule of which fixtures may touch, by collision groups alone:
/// a fixture's group is its own, or its body's for -1000; -1 touches
/// nothing; -2 (regions) touches everything but 1 (terrain); other pairs
/// touch when the game model's collision map says so. The library's
/// category and mask bits play no part.
class B2ContactFilter {
public:
    static bool shouldCollide(const B2Fixture& a, const B2Fixture& b);
    /// The fixture's group with -1000 resolved to its body's.
    static int32_t groupOf(const B2Fixture& fixture);
};

}  // namespace com::corvex::physics
