/*
 * Holds a mutable rectangle of doubles and the geometry done on it. The right and bottom edges are
 * not stored but worked out from corner and size, so moving the corner moves them too.
 * Intersection and union return new rectangles, while the setters, offset and inflate change the
 * object in place.
 */
#pragma once

#include <algorithm>

#include "platform/display/Point.h"

#include "runtime/Class.h"

namespace platform {

/// An axis-aligned rectangle: top-left corner and size.
class Rectangle : public runtime::Object {
    RUNTIME_CLASS(Rectangle, runtime::Object)

public:
    double x = 0, y = 0, width = 0, height = 0;

    Rectangle() = default;
    Rectangle(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}
    Rectangle(const Rectangle& o) : runtime::Object(), x(o.x), y(o.y), width(o.width), height(o.height) {}
    Rectangle& operator=(const Rectangle& o) { x = o.x; y = o.y; width = o.width; height = o.height; return *this; }

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    /// True when the width or the height is not positive (NaN included).
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    // Left and top edges belong to the rectangle, right and bottom do not: (0, 0, 10, 10) contains
    // (0, 0) but not (10, 5).
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    // Rectangles that only touch along an edge share no area and do not intersect.
    bool intersects(const Rectangle& o) const { return !intersection(o).isEmpty(); }
    bool equals(const Rectangle& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
    void setTo(double nx, double ny, double w, double h) { x = nx; y = ny; width = w; height = h; }
    void offset(double dx, double dy) { x += dx; y += dy; }
    // Grows about the centre: (10, 10, 20, 20) by 5, 5 becomes (5, 5, 30, 30); negative amounts
    // shrink it and may leave it empty.
    void inflate(double dx, double dy) { x -= dx; y -= dy; width += 2 * dx; height += 2 * dy; }
    void setEmpty() { x = y = width = height = 0; }

    /// The common area, or an empty rectangle (0, 0, 0, 0).
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (!(r > l) || !(b > t)) return {};
        return {l, t, r - l, b - t};
    }
    /// The smallest rectangle holding both; an empty operand is ignored.
    Rectangle unionWith(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

}  // namespace platform
