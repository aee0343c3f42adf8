/*
 * Implements the vector arithmetic, which changes the vector in place while make and copy return
 * new ones, and the reset of a transform; add and subtract ignore a null operand.
 */
#include "com/corvex/physics/B2Vec2.h"

#include <cmath>
#include <limits>

#include "runtime/ClassTable.h"

namespace com::corvex::physics {

std::shared_ptr<B2Vec2> B2Vec2::make(double x, double y) { return std::make_shared<B2Vec2>(x, y); }
std::shared_ptr<B2Vec2> B2Vec2::copy() const { return std::make_shared<B2Vec2>(x, y); }
double B2Vec2::length() const { return std::sqrt(x * x + y * y); }
double B2Vec2::lengthSquared() const { return x * x + y * y; }

double B2Vec2::normalize() {
    const double len = length();
    // Written as a negated comparison so that a NaN length is caught as well as one too small to
    // divide by; the vector then stays unchanged. Otherwise (3, 4) becomes (0.6, 0.8) and 5 is
    // returned.
    if (!(len >= std::numeric_limits<double>::min())) return 0;
    x /= len;
    y /= len;
    return len;
}

void B2Vec2::add(const std::shared_ptr<B2Vec2>& v) {
    if (!v) return;
    x += v->x;
    y += v->y;
}

void B2Vec2::subtract(const std::shared_ptr<B2Vec2>& v) {
    if (!v) return;
    x -= v->x;
    y -= v->y;
}

void B2Vec2::multiply(double factor) {
    x *= factor;
    y *= factor;
}

void B2Transform::setIdentity() {
    // A missing position is created, while an existing one is zeroed in place, so others holding
    // that vector see it move to the origin.
    if (!position) position = std::make_shared<B2Vec2>();
    position->setZero();
    angle = 0;
}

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
