#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "com/corvex/physics/B2AABB.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Joint.h"
#include "com/corvex/physics/B2Vec2.h"
#include "runtime/Class.h"
#include "com/corvex/utils/LiveCount.h"

class b2World;
class b2Contact;
class b2Body;

namespace platform {
class Sprite;
}

namespace com::corvex::physics {

/// Draws the world's shapes and joints into a sprite's vector surface.
class B2DebugDraw : public runtime::Object {
    RUNTIME_CLASS(B2DebugDraw, runtime::Object)
public:
    static constexpr uint32_t e_shapeBit = 1;
    static constexpr uint32_t e_jointBit = 2;

    const std::shared_ptr<platform::Sprite>& getSprite() const { return sprite_; }
    void setSprite(const std::shared_ptr<platform::Sprite>& sprite) { sprite_ = sprite; }
    /// Pixels per physics unit on the sprite.
    double getDrawScale() const { return drawScale_; }
    void setDrawScale(double scale) { drawScale_ = scale; }
    double getLineThickness() const { return lineThickness_; }
    void setLineThickness(double thickness) { lineThickness_ = thickness; }
    double getFillAlpha() const { return fillAlpha_; }
    void setFillAlpha(double alpha) { fillAlpha_ = alpha; }
    uint32_t getFlags() const { return flags_; }
    void setFlags(uint32_t flags) { flags_ = flags; }

private:
    std::shared_ptr<platform::Sprite> sprite_;
    double drawScale_ = 1, lineThickness_ = 1, fillAlpha_ = 1;
    uint32_t flags_ = 0;
};

/// The physics world of a scene, wrapping the library's world. It owns its
/// bodies and joints (the library frees them with the world; their wrappers
/// then answer as empty) and adds what the engine needs around the library:
/// - an active region (setScreenBounds) that follows the camera: before
///   each step an inactive body whose box (position + origin, size) meets
///   it is activated and woken, and an awake, active, unpaused, non-static
///   body that is not always-active and lies wholly outside is put to sleep
///   and deactivated;
/// - paused bodies left where they are by the step, and ignore-gravity
///   bodies without gravity;
/// - the contact filter of collision groups (B2ContactFilter) and the
///   engine's contact listener, with a unique key on every contact;
/// - bodies taken out of the body list and put back without being
///   destroyed (actors waiting in their type's pool).
class B2World : public runtime::Object {
    RUNTIME_CLASS(B2World, runtime::Object)
public:
    /// Continuous collision for bullet bodies, for every world; the engine
    /// clears it with each new world and actors and scripts turn it on.
    static bool m_continuousPhysics;
    /// Warm starting of the solver, for every world.
    static bool m_warmStarting;

    /// A world of the gravity (physics units per second squared) in which
    /// bodies may sleep when `doSleep` is set.
    B2World(const B2Vec2Ptr& gravity, bool doSleep);
    ~B2World() override;

    /// One step of dt seconds with the given solver iterations.
    void step(double dt, int32_t velocityIterations, int32_t positionIterations);
    void clearForces();

    std::shared_ptr<B2Body> createBody(const B2BodyDefPtr& def);
    void destroyBody(const std::shared_ptr<B2Body>& body);
    /// The joint as its own class (B2DistanceJoint, B2RevoluteJoint,
    /// B2LineJoint).
    std::shared_ptr<B2Joint> createJoint(const B2JointDefPtr& def);
    void destroyJoint(const std::shared_ptr<B2Joint>& joint);
    /// The first body of the world's list (the newest), or null;
    /// B2Body::getNext walks on.
    std::shared_ptr<B2Body> getBodyList() const;
    int32_t getBodyCount() const { return static_cast<int32_t>(bodies_.size()); }
    /// The first joint of the world's list, or null; B2Joint::getNext walks on.
    std::shared_ptr<B2Joint> getJointList() const;
    /// Takes a body out of the list without destroying it: it is inactive
    /// and not stepped until it is put back, at the head of the list.
    void detachBody(const std::shared_ptr<B2Body>& body);
    void attachBody(const std::shared_ptr<B2Body>& body);
    /// A static body at the origin that anchors joints without a second
    /// actor.
    std::shared_ptr<B2Body> getGroundBody();

    /// The world's own gravity vector, which callers may keep.
    const B2Vec2Ptr& getGravity() const { return gravity_; }
    void setGravity(const B2Vec2Ptr& gravity);
    bool getAllowSleep() const;
    void setAllowSleep(bool allow);
    /// The active region in physics units.
    void setScreenBounds(const B2AABBPtr& bounds);
    const B2AABBPtr& getScreenBounds() const { return screenBounds_; }
    const std::shared_ptr<B2ContactListener>& getContactListener() const { return listener_; }
    void setContactListener(const std::shared_ptr<B2ContactListener>& listener);
    void setDebugDraw(const std::shared_ptr<B2DebugDraw>& draw);
    /// Draws the shapes and joints through the debug drawer, if any.
    void drawDebugData();

    /// The world is inside its step (contact callbacks run): changes to
    /// bodies, fixtures and joints wait until the step is over.
    bool isLocked() const;
    /// Runs `op` after the current step, or at once outside a step.
    void defer(std::function<void()> op);
    /// The wrapper of a library contact, made on first sight.
    std::shared_ptr<B2Contact> wrap(b2Contact* contact);

    /// The worlds alive now.
    static long liveCount() { return utils::LiveCount<B2World>::live(); }

private:
    utils::LiveCount<B2World> liveCount_;
    friend class B2Body;
    friend class B2Fixture;
    struct Bridge;
    void linkBody(B2Body* body);
    void unlinkBody(B2Body* body);
    void buildBody(B2Body& body, const B2BodyDef& def);
    void buildJoint(B2Joint& joint, const B2JointDef& def);
    /// The library's contacts of a body now.
    static std::vector<b2Contact*> contactsOf(b2Body* body);
    /// Lets go of the wrappers of those candidates that the library no
    /// longer has: all of them when `owner` is null, else those no longer
    /// in the owner's contact list.
    void forgetContacts(const std::vector<b2Contact*>& candidates, b2Body* owner);
    /// Held around the library calls outside the step that may call back
    /// (ending contacts): changes asked for meanwhile wait until the
    /// outermost of them is over.
    struct Busy {
        explicit Busy(B2World* w);
        ~Busy();
        B2World* world;
    };
    int32_t busy_ = 0;
    /// Lets go of the wrappers of every contact the library destroyed.
    void sweepContacts();
    /// Empties a contact wrapper whose library contact is gone.
    static void orphan(B2Contact& wrapper);
    void runPending();
    void applyActiveRegion();
    std::vector<std::function<void()>> pending_;
    bool regionSet_ = false;
    int32_t pausedCount_ = 0;
    B2Body* head_ = nullptr;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Bridge> bridge_;
    B2Vec2Ptr gravity_ = std::make_shared<B2Vec2>();
    B2AABBPtr screenBounds_ = std::make_shared<B2AABB>();
    std::shared_ptr<B2ContactListener> listener_;
    std::shared_ptr<B2DebugDraw> debugDraw_;
    std::shared_ptr<B2Body> ground_;
    /// The bodies of the list (their order is the linked list from
    /// `head_`); detached bodies are not in it but in `detached_`, so that
    /// the world can still clear them when it goes.
    std::vector<std::shared_ptr<B2Body>> bodies_, detached_;
    /// The joint list, newest first.
    std::vector<std::shared_ptr<B2Joint>> joints_;
    /// The wrapper of each library contact alive now.
    std::unordered_map<b2Contact*, std::shared_ptr<B2Contact>> contacts_;
    /// The contacts whose wrappers the sweep looks for: those the library
    /// may destroy without a word, as it does a contact that does not touch
    /// (a touching one is ended first). Perhaps listed twice, or no longer
    /// wrapped.
    std::vector<b2Contact*> unsure_;
    std::uint32_t sweepPass_ = 0;
    /// Lists the wrapper for the sweep.
    void markUnsure(B2Contact& wrapper, b2Contact* contact);
    /// The listener is the engine's own (B2ContactListener itself).
    bool enginesListener_ = false;
};

using B2WorldPtr = std::shared_ptr<B2World>;

}  // namespace com::corvex::physics
