#include "com/corvex/physics/B2Vec2.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

std::shared_ptr<B2Vec2> B2Vec2::make(double, double) { CORVEX_UNBUILT(); }
std::shared_ptr<B2Vec2> B2Vec2::copy() const { CORVEX_UNBUILT(); }
double B2Vec2::length() const { CORVEX_UNBUILT(); }
double B2Vec2::lengthSquared() const { CORVEX_UNBUILT(); }
double B2Vec2::normalize() { CORVEX_UNBUILT(); }
void B2Vec2::add(const std::shared_ptr<B2Vec2>&) { CORVEX_UNBUILT(); }
void B2Vec2::subtract(const std::shared_ptr<B2Vec2>&) { CORVEX_UNBUILT(); }
void B2Vec2::multiply(double) { CORVEX_UNBUILT(); }

void B2Transform::setIdentity() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(B2Vec2, "com.corvex.physics.B2Vec2")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_METHOD(set)
    RUNTIME_METHOD(setZero)
    RUNTIME_METHOD(setV)
    RUNTIME_METHOD(copy)
    RUNTIME_METHOD(length)
    RUNTIME_METHOD(lengthSquared)
    RUNTIME_METHOD(normalize)
    RUNTIME_METHOD(add)
    RUNTIME_METHOD(subtract)
    RUNTIME_METHOD(multiply)
    RUNTIME_STATIC_METHOD(make)
    RUNTIME_CONSTRUCTOR(double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0, 0.0)
RUNTIME_CLASS_TABLE_END(B2Vec2)

RUNTIME_CLASS_TABLE(B2Transform, "com.corvex.physics.B2Transform")
    RUNTIME_FIELD(position)
    RUNTIME_FIELD(angle)
    RUNTIME_METHOD(setIdentity)
RUNTIME_CLASS_TABLE_END(B2Transform)

}  // namespace com::corvex::physics
