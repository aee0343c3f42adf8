#include "com/corvex/physics/B2World.h"

#include <box2d/box2d.h>

#include "com/corvex/Unbuilt.h"
#include "platform/display/Sprite.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

bool B2World::m_continuousPhysics = false;
bool B2World::m_warmStarting = true;

/// The library's callbacks (contact listener, contact filter, debug drawing)
/// passed on to the adapter's objects.
struct B2World::Bridge {};

B2World::B2World(const B2Vec2Ptr&, bool) { CORVEX_UNBUILT(); }
B2World::~B2World() = default;

void B2World::step(double, int32_t, int32_t) { CORVEX_UNBUILT(); }
void B2World::clearForces() { CORVEX_UNBUILT(); }
std::shared_ptr<B2Body> B2World::createBody(const B2BodyDefPtr&) { CORVEX_UNBUILT(); }
void B2World::destroyBody(const std::shared_ptr<B2Body>&) { CORVEX_UNBUILT(); }
std::shared_ptr<B2Joint> B2World::createJoint(const B2JointDefPtr&) { CORVEX_UNBUILT(); }
void B2World::destroyJoint(const std::shared_ptr<B2Joint>&) { CORVEX_UNBUILT(); }
std::shared_ptr<B2Body> B2World::getBodyList() const { CORVEX_UNBUILT(); }
std::shared_ptr<B2Joint> B2World::getJointList() const { CORVEX_UNBUILT(); }
void B2World::detachBody(const std::shared_ptr<B2Body>&) { CORVEX_UNBUILT(); }
void B2World::attachBody(const std::shared_ptr<B2Body>&) { CORVEX_UNBUILT(); }
std::shared_ptr<B2Body> B2World::getGroundBody() { CORVEX_UNBUILT(); }
void B2World::setGravity(const B2Vec2Ptr&) { CORVEX_UNBUILT(); }
bool B2World::getAllowSleep() const { CORVEX_UNBUILT(); }
void B2World::setAllowSleep(bool) { CORVEX_UNBUILT(); }
void B2World::setScreenBounds(const B2AABBPtr&) { CORVEX_UNBUILT(); }
void B2World::setContactListener(const std::shared_ptr<B2ContactListener>&) { CORVEX_UNBUILT(); }
void B2World::setDebugDraw(const std::shared_ptr<B2DebugDraw>&) { CORVEX_UNBUILT(); }
void B2World::drawDebugData() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(B2DebugDraw, "com.corvex.physics.B2DebugDraw")
    RUNTIME_METHOD(getSprite)
    RUNTIME_METHOD(setSprite)
    RUNTIME_METHOD(getDrawScale)
    RUNTIME_METHOD(setDrawScale)
    RUNTIME_METHOD(getLineThickness)
    RUNTIME_METHOD(setLineThickness)
    RUNTIME_METHOD(getFillAlpha)
    RUNTIME_METHOD(setFillAlpha)
    RUNTIME_METHOD(getFlags)
    RUNTIME_METHOD(setFlags)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2DebugDraw)

RUNTIME_CLASS_TABLE(B2World, "com.corvex.physics.B2World")
    RUNTIME_METHOD(step)
    RUNTIME_METHOD(clearForces)
    RUNTIME_METHOD(createBody)
    RUNTIME_METHOD(destroyBody)
    RUNTIME_METHOD(createJoint)
    RUNTIME_METHOD(destroyJoint)
    RUNTIME_METHOD(getBodyList)
    RUNTIME_METHOD(getBodyCount)
    RUNTIME_METHOD(getJointList)
    RUNTIME_METHOD(detachBody)
    RUNTIME_METHOD(attachBody)
    RUNTIME_METHOD(getGroundBody)
    RUNTIME_METHOD(getGravity)
    RUNTIME_METHOD(setGravity)
    RUNTIME_METHOD(getAllowSleep)
    RUNTIME_METHOD(setAllowSleep)
    RUNTIME_METHOD(setScreenBounds)
    RUNTIME_METHOD(getScreenBounds)
    RUNTIME_METHOD(getContactListener)
    RUNTIME_METHOD(setContactListener)
    RUNTIME_METHOD(setDebugDraw)
    RUNTIME_METHOD(drawDebugData)
    RUNTIME_STATIC_FIELD(m_continuousPhysics)
    RUNTIME_STATIC_FIELD(m_warmStarting)
RUNTIME_CLASS_TABLE_END(B2World)

}  // namespace com::corvex::physics
