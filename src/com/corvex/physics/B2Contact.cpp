#include "com/corvex/physics/B2Contact.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

int32_t B2ContactListener::KEY_LOCK = 0;

std::shared_ptr<B2Fixture> B2Contact::getFixtureA() const { CORVEX_UNBUILT(); }
std::shared_ptr<B2Fixture> B2Contact::getFixtureB() const { CORVEX_UNBUILT(); }
bool B2Contact::isTouching() const { CORVEX_UNBUILT(); }
void B2Contact::setEnabled(bool) { CORVEX_UNBUILT(); }
bool B2Contact::isEnabled() const { CORVEX_UNBUILT(); }
void B2Contact::getWorldManifold(const std::shared_ptr<B2WorldManifold>&) const { CORVEX_UNBUILT(); }

void B2ContactListener::beginContact(const B2ContactPtr&) { CORVEX_UNBUILT(); }
void B2ContactListener::endContact(const B2ContactPtr&) { CORVEX_UNBUILT(); }
void B2ContactListener::preSolve(const B2ContactPtr&, const std::shared_ptr<B2Manifold>&) { CORVEX_UNBUILT(); }
void B2ContactListener::postSolve(const B2ContactPtr&, const std::shared_ptr<B2ContactImpulse>&) { CORVEX_UNBUILT(); }

bool B2ContactFilter::shouldCollide(const B2Fixture&, const B2Fixture&) { CORVEX_UNBUILT(); }
int32_t B2ContactFilter::groupOf(const B2Fixture&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(B2Manifold, "com.corvex.physics.B2Manifold")
    RUNTIME_FIELD(m_pointCount)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2Manifold)

RUNTIME_CLASS_TABLE(B2WorldManifold, "com.corvex.physics.B2WorldManifold")
    RUNTIME_FIELD(m_normal)
    RUNTIME_FIELD(m_points)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2WorldManifold)

RUNTIME_CLASS_TABLE(B2ContactImpulse, "com.corvex.physics.B2ContactImpulse")
    RUNTIME_FIELD(normalImpulses)
    RUNTIME_FIELD(tangentImpulses)
    RUNTIME_FIELD(count)
RUNTIME_CLASS_TABLE_END(B2ContactImpulse)

RUNTIME_CLASS_TABLE(B2Contact, "com.corvex.physics.B2Contact")
    RUNTIME_FIELD(key)
    RUNTIME_METHOD(getFixtureA)
    RUNTIME_METHOD(getFixtureB)
    RUNTIME_METHOD(isTouching)
    RUNTIME_METHOD(setEnabled)
    RUNTIME_METHOD(isEnabled)
    RUNTIME_METHOD(getWorldManifold)
    RUNTIME_METHOD(getManifold)
RUNTIME_CLASS_TABLE_END(B2Contact)

RUNTIME_CLASS_TABLE(B2ContactListener, "com.corvex.physics.B2ContactListener")
    RUNTIME_METHOD(beginContact)
    RUNTIME_METHOD(endContact)
    RUNTIME_METHOD(preSolve)
    RUNTIME_METHOD(postSolve)
    RUNTIME_STATIC_FIELD(KEY_LOCK)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2ContactListener)

}  // namespace com::corvex::physics
