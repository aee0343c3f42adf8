#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "game/world/WallPlane.h"

namespace game::world {

using Vec3 = std::array<double, 3>;

/// Corner i of a wall plane; a corner that is not there reads as 0.
inline Vec3 planeCorner(const WallPlane& p, std::size_t i) {
    if (i >= p.vertices.size()) return Vec3{0, 0, 0};
    return p.vertices[i];
}

/// The surface parameters (s, t) of Q on the quad of corners A (origin), B
/// (end of the s edge) and C (end of the t edge): Q = a A + s B + t C solved
/// by Cramer's rule on the points as position vectors. An axis on which A, B
/// and C are all exactly 0 is first moved by 0.1 (with Q), which keeps a quad
/// in a coordinate plane through the origin solvable and changes no (s, t)
/// of its points. A singular system gives infinities or NaN.
inline void solveParameters(const Vec3& a0, const Vec3& b0, const Vec3& c0, const Vec3& q0, double& s, double& t) {
    Vec3 a = a0, b = b0, c = c0, q = q0;
    for (int k = 0; k < 3; ++k)
        if (a[k] == 0.0 && b[k] == 0.0 && c[k] == 0.0) {
            a[k] += 0.1;
            b[k] += 0.1;
            c[k] += 0.1;
            q[k] += 0.1;
        }
    // det[u, v, w] with the points as columns: u . (v x w).
    const auto det = [](const Vec3& u, const Vec3& v, const Vec3& w) {
        return u[0] * (v[1] * w[2] - v[2] * w[1]) + u[1] * (v[2] * w[0] - v[0] * w[2]) +
               u[2] * (v[0] * w[1] - v[1] * w[0]);
    };
    const double d = det(a, b, c);
    s = det(a, q, c) / d;
    t = det(a, b, q) / d;
}

/// The quad that covers a list of coplanar wall planes in the frame of the
/// first one (P0, P1, P3): the parameters of each plane's corners 0 and 2
/// (the opposite ones) are bounded, starting from +-32786, and the covering
/// corners are P0 + (P1 - P0) s + (P3 - P0) t at the bounds. `visit(plane)`
/// runs for each plane between the solves of its two corners. A list without
/// a plane leaves `corners` as it is.
template <class Visit>
void coveringQuad(const std::vector<std::shared_ptr<WallPlane>>& planes, Vec3 corners[4], Visit&& visit) {
    if (planes.empty() || !planes.front()) return;
    const WallPlane& first = *planes.front();
    const Vec3 p0 = planeCorner(first, 0), p1 = planeCorner(first, 1), p3 = planeCorner(first, 3);
    double smin = 32786.0, tmin = 32786.0, smax = -32786.0, tmax = -32786.0;
    const auto bound = [&](const Vec3& q) {
        double s = 0, t = 0;
        solveParameters(p0, p1, p3, q, s, t);
        smin = s < smin ? s : smin;
        smax = s > smax ? s : smax;
        tmin = t < tmin ? t : tmin;
        tmax = t > tmax ? t : tmax;
    };
    for (const auto& w : planes) {
        if (!w) continue;
        bound(planeCorner(*w, 0));
        visit(*w);
        bound(planeCorner(*w, 2));
    }
    for (int k = 0; k < 3; ++k) {
        const double e1 = p1[k] - p0[k], e3 = p3[k] - p0[k];
        corners[0][k] = p0[k] + e1 * smin + e3 * tmin;
        corners[2][k] = p0[k] + e1 * smax + e3 * tmax;
        corners[1][k] = corners[0][k] + e1 * (smax - smin);
        corners[3][k] = corners[0][k] + e3 * (tmax - tmin);
    }
}

}  // namespace game::world
