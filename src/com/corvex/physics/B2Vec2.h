#pragma once

#include <memory>

#include "runtime/Class.h"

namespace com::corvex::physics {

/// A two-component vector, in physics units unless its user says
/// otherwise. A value that is also shared by pointer: a body hands out its
/// own position and velocity vectors, which callers change and give back.
class B2Vec2 : public runtime::Object {
    RUNTIME_CLASS(B2Vec2, runtime::Object)
public:
    double x = 0;
    double y = 0;

    B2Vec2() = default;
    B2Vec2(double x_, double y_) : x(x_), y(y_) {}
    B2Vec2(const B2Vec2& o) : runtime::Object(), x(o.x), y(o.y) {}
    B2Vec2& operator=(const B2Vec2& o) {
        x = o.x;
        y = o.y;
        return *this;
    }

    /// A new vector (x, y).
    static std::shared_ptr<B2Vec2> make(double x, double y);

    void set(double nx, double ny) {
        x = nx;
        y = ny;
    }
    void setZero() { set(0, 0); }
    /// Copies the components of another vector.
    void setV(const std::shared_ptr<B2Vec2>& v) { set(v->x, v->y); }
    /// A new vector with the same components.
    std::shared_ptr<B2Vec2> copy() const;
    double length() const;
    double lengthSquared() const;
    /// Scales to length 1 and returns the old length; a vector shorter than
    /// the smallest positive double stays as it is and gives 0.
    double normalize();
    void add(const std::shared_ptr<B2Vec2>& v);
    void subtract(const std::shared_ptr<B2Vec2>& v);
    void multiply(double factor);
};

using B2Vec2Ptr = std::shared_ptr<B2Vec2>;

/// A position and an angle in radians: the frame a shape is placed in.
class B2Transform : public runtime::Object {
    RUNTIME_CLASS(B2Transform, runtime::Object)
public:
    B2Vec2Ptr position = std::make_shared<B2Vec2>();
    double angle = 0;

    B2Transform() = default;
    B2Transform(const B2Vec2& p, double a) : position(std::make_shared<B2Vec2>(p)), angle(a) {}

    /// Position (0, 0), angle 0.
    void setIdentity();
};

}  // namespace com::corvex::physics
