#pragma once

// The measures of the polygon toolkit over any ring of points: a list of
// pooled vertices (ClipManager's polygons) or plain numbers (x, y pairs, as
// the clip of plain numbers leaves them). Both are measured by the same
// code, so a polygon gives the same bits either way.

#include <cmath>
#include <cstddef>
#include <limits>

#include "game/render/ClipVertex.h"

namespace game::render::ring {

/// A list of pooled vertices (never null).
struct Pooled {
    const ClipPolygon& p;
    std::size_t size() const { return p.size(); }
    double x(std::size_t i) const { return p[i]->x; }
    double y(std::size_t i) const { return p[i]->y; }
};

/// n points as x, y pairs.
struct Values {
    const double* v;
    std::size_t n;
    std::size_t size() const { return n; }
    double x(std::size_t i) const { return v[2 * i]; }
    double y(std::size_t i) const { return v[2 * i + 1]; }
};

/// The signed area (positive for the clipping orientation); 0 for fewer
/// than three points.
template <class Ring>
double area(const Ring& r) {
    const std::size_t n = r.size();
    if (n < 3) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        sum += r.x(i) * r.y(j) - r.y(i) * r.x(j);
    }
    return sum * 0.5;
}

/// The area centroid along x or y; NaN for fewer than three points or an
/// area that is not positive.
template <class Ring>
double centroid(const Ring& r, bool alongX) {
    const std::size_t n = r.size();
    if (n < 3) return std::numeric_limits<double>::quiet_NaN();
    const double a = area(r);
    if (!(a > 0)) return std::numeric_limits<double>::quiet_NaN();
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double cross = r.x(i) * r.y(j) - r.y(i) * r.x(j);
        sum += (alongX ? r.x(i) + r.x(j) : r.y(i) + r.y(j)) * cross;
    }
    return sum / (6 * a);
}

/// The angle at b between the directions to a and to c, 0 to pi; NaN for a
/// side of zero length (the cosine is not clamped).
inline double angle(double ax, double ay, double bx, double by, double cx, double cy) {
    const double ux = ax - bx, uy = ay - by;
    const double vx = cx - bx, vy = cy - by;
    return std::acos((ux * vx + uy * vy) / (std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy)));
}

/// The angle at point (k + 1) mod n, between points k and k + 2.
template <class Ring>
double angleAfter(const Ring& r, std::size_t k) {
    const std::size_t n = r.size(), b = (k + 1) % n, c = (k + 2) % n;
    return angle(r.x(k), r.y(k), r.x(b), r.y(b), r.x(c), r.y(c));
}

/// Some angle of the ring is below limit (NaN never counts).
template <class Ring>
bool tinyAngle(const Ring& r, double limit) {
    for (std::size_t k = 0; k < r.size(); ++k)
        if (angleAfter(r, k) < limit) return true;
    return false;
}

/// Mean of the points, each term divided by n before it is added.
template <class Ring>
void mean(const Ring& r, double& cx, double& cy) {
    cx = 0;
    cy = 0;
    const double n = static_cast<double>(r.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
        cx += r.x(i) / n;
        cy += r.y(i) / n;
    }
}

}  // namespace game::render::ring
