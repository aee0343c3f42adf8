#pragma once

#include <cmath>

#include "runtime/Class.h"

namespace platform {

/// A 2D point or vector. A value type that can also be shared by pointer,
/// as anchors are.
class Point : public runtime::Object {
    RUNTIME_CLASS(Point, runtime::Object)

public:
    double x = 0, y = 0;

    Point() = default;
    Point(double x_, double y_) : x(x_), y(y_) {}
    Point(const Point& o) : runtime::Object(), x(o.x), y(o.y) {}
    Point& operator=(const Point& o) { x = o.x; y = o.y; return *this; }

    double length() const { return std::hypot(x, y); }
    void setTo(double nx, double ny) { x = nx; y = ny; }
    void offset(double dx, double dy) { x += dx; y += dy; }
    Point add(const Point& o) const { return {x + o.x, y + o.y}; }
    Point subtract(const Point& o) const { return {x - o.x, y - o.y}; }
    bool equals(const Point& o) const { return x == o.x && y == o.y; }
    static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

}  // namespace platform
