#pragma once

// Boxes, faces and screen outlines for the draw-order tests, and an
// independent depth reference: the point of a plane or a box seen at a
// screen point, found along the view ray, which runs along (1, 1, 1) in grid
// space (screen x = gx - gy + ox and screen y = (gx + gy) / 2 + oy - gz do
// not change along it, x + y + z grows by 3).

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/map/Sector.h"
#include "game/render/ClipManager.h"
#include "game/render/PsuedoWall.h"
#include "game/render/SectorRenderer.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"

namespace ordertest {

using game::render::PsuedoWall;
using game::render::PsuedoWallPtr;

constexpr int kOriginX = 320;
constexpr int kOriginY = 112;

using Vec = std::array<double, 3>;
using Screen = std::pair<double, double>;

inline Screen project(const Vec& v) {
    return {v[0] - v[1] + kOriginX, 0.5 * v[0] + 0.5 * v[1] + kOriginY - v[2]};
}

inline double cross2(Screen o, Screen a, Screen b) {
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

/// Shoelace area with y downwards, the orientation the clipper wants positive.
inline double signedArea(const std::vector<Screen>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Screen& u = p[i];
        const Screen& w = p[(i + 1) % p.size()];
        a += u.first * w.second - w.first * u.second;
    }
    return a / 2;
}

/// A face through four world corners, wound so that its screen quad has
/// positive area.
inline PsuedoWallPtr face(Vec c0, Vec c1, Vec c2, Vec c3, Vec n = {0, 0, 0}) {
    if (signedArea({project(c0), project(c1), project(c2), project(c3)}) < 0) std::swap(c1, c3);
    auto f = std::make_shared<PsuedoWall>();
    f->v0_x = c0[0], f->v0_y = c0[1], f->v0_z = c0[2];
    f->v1_x = c1[0], f->v1_y = c1[1], f->v1_z = c1[2];
    f->v2_x = c2[0], f->v2_y = c2[1], f->v2_z = c2[2];
    f->v3_x = c3[0], f->v3_y = c3[1], f->v3_z = c3[2];
    f->nx = n[0], f->ny = n[1], f->nz = n[2];
    f->setVerticesAt(kOriginX, kOriginY);
    return f;
}

struct Box {
    double x0, x1, y0, y1, z0, z1;
};

/// The six faces in the subsector's order: y = max, x = max, top, y = min,
/// x = min, bottom.
inline std::vector<PsuedoWallPtr> boxFaces(const Box& b) {
    return {face({b.x0, b.y1, b.z0}, {b.x0, b.y1, b.z1}, {b.x1, b.y1, b.z1}, {b.x1, b.y1, b.z0}, {0, 1, 0}),
            face({b.x1, b.y0, b.z0}, {b.x1, b.y0, b.z1}, {b.x1, b.y1, b.z1}, {b.x1, b.y1, b.z0}, {1, 0, 0}),
            face({b.x0, b.y0, b.z1}, {b.x1, b.y0, b.z1}, {b.x1, b.y1, b.z1}, {b.x0, b.y1, b.z1}, {0, 0, 1}),
            face({b.x0, b.y0, b.z0}, {b.x0, b.y0, b.z1}, {b.x1, b.y0, b.z1}, {b.x1, b.y0, b.z0}, {0, -1, 0}),
            face({b.x0, b.y0, b.z0}, {b.x0, b.y0, b.z1}, {b.x0, b.y1, b.z1}, {b.x0, b.y1, b.z0}, {-1, 0, 0}),
            face({b.x0, b.y0, b.z0}, {b.x1, b.y0, b.z0}, {b.x1, b.y1, b.z0}, {b.x0, b.y1, b.z0}, {0, 0, -1})};
}

/// The floor: corners 0, 1, 3 run along +x and +y from the low corner.
inline PsuedoWallPtr boxFloor(const Box& b) {
    auto f = std::make_shared<PsuedoWall>();
    f->v0_x = b.x0, f->v0_y = b.y0, f->v0_z = b.z0;
    f->v1_x = b.x1, f->v1_y = b.y0, f->v1_z = b.z0;
    f->v2_x = b.x1, f->v2_y = b.y1, f->v2_z = b.z0;
    f->v3_x = b.x0, f->v3_y = b.y1, f->v3_z = b.z0;
    f->nz = 1;
    return f;
}

/// Convex hull of the projected corners, positive orientation.
inline std::vector<Screen> boxOutline(const Box& b) {
    std::vector<Screen> pts;
    for (double x : {b.x0, b.x1})
        for (double y : {b.y0, b.y1})
            for (double z : {b.z0, b.z1}) pts.push_back(project({x, y, z}));
    std::sort(pts.begin(), pts.end());
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    std::vector<Screen> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross2(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    hull.resize(k - 1);
    if (signedArea(hull) < 0) std::reverse(hull.begin(), hull.end());
    return hull;
}

/// The record the subsector tests read.
struct Subsector {
    std::int32_t x = 0, y = 0;
    std::int32_t s0_x = 0, s0_y = 0, s1_x = 0, s1_y = 0, s2_x = 0, s2_y = 0, s3_x = 0, s3_y = 0, s4_x = 0,
                 s4_y = 0, s5_x = 0, s5_y = 0;
    PsuedoWallPtr floor;
    std::vector<PsuedoWallPtr> psuedoWalls;
};

inline Subsector subsector(const Box& b) {
    Subsector s;
    const std::vector<Screen> h = boxOutline(b);
    EXPECT_EQ(h.size(), 6u);
    double minX = 1e300, minY = 1e300;
    for (auto [px, py] : h) minX = std::min(minX, px), minY = std::min(minY, py);
    s.x = static_cast<std::int32_t>(minX);
    s.y = static_cast<std::int32_t>(minY);
    std::int32_t* c[] = {&s.s0_x, &s.s0_y, &s.s1_x, &s.s1_y, &s.s2_x, &s.s2_y,
                         &s.s3_x, &s.s3_y, &s.s4_x, &s.s4_y, &s.s5_x, &s.s5_y};
    for (std::size_t i = 0; i < 6 && i < h.size(); ++i) {
        *c[2 * i] = static_cast<std::int32_t>(h[i].first - s.x);
        *c[2 * i + 1] = static_cast<std::int32_t>(h[i].second - s.y);
    }
    s.floor = boxFloor(b);
    s.psuedoWalls = boxFaces(b);
    return s;
}

/// A wall with the face's screen and world corners.
inline std::shared_ptr<game::world::Wall> wallOf(const PsuedoWall& f, std::int32_t id) {
    auto w = game::world::Wall::create(nullptr);
    w->id = id;
    w->visible = true;
    w->x = f.x, w->y = f.y, w->s0_x = f.s0_x, w->s0_y = f.s0_y, w->s1_x = f.s1_x, w->s1_y = f.s1_y;
    w->s2_x = f.s2_x, w->s2_y = f.s2_y, w->s3_x = f.s3_x, w->s3_y = f.s3_y;
    w->v0_x = f.v0_x, w->v0_y = f.v0_y, w->v0_z = f.v0_z, w->v1_x = f.v1_x, w->v1_y = f.v1_y;
    w->v1_z = f.v1_z, w->v2_x = f.v2_x, w->v2_y = f.v2_y, w->v2_z = f.v2_z, w->v3_x = f.v3_x;
    w->v3_y = f.v3_y, w->v3_z = f.v3_z, w->nx = f.nx, w->ny = f.ny, w->nz = f.nz;
    w->b0_x = f.b0_x, w->b0_y = f.b0_y, w->b1_x = f.b1_x, w->b1_y = f.b1_y, w->d = f.d;
    return w;
}

/// A subsector with the box's outline, floor and pseudo-walls.
inline std::shared_ptr<game::world::Subsector> subsOf(const Subsector& s, std::int32_t floorId) {
    auto r = game::world::Subsector::create(nullptr, wallOf(*s.floor, floorId));
    r->x = s.x, r->y = s.y, r->s0_x = s.s0_x, r->s0_y = s.s0_y, r->s1_x = s.s1_x, r->s1_y = s.s1_y;
    r->s2_x = s.s2_x, r->s2_y = s.s2_y, r->s3_x = s.s3_x, r->s3_y = s.s3_y, r->s4_x = s.s4_x;
    r->s4_y = s.s4_y, r->s5_x = s.s5_x, r->s5_y = s.s5_y;
    r->psuedoWalls = s.psuedoWalls;
    return r;
}

/// A sector of its own holding the walls and subsectors, with its
/// renderer's build-time order made: the visible walls, the canvases, the
/// sort by the dependency graph. The sector holds its renderer.
inline std::shared_ptr<game::map::Sector> sortedSector(
    std::int32_t id, const std::vector<std::shared_ptr<game::world::Wall>>& walls,
    const std::vector<std::shared_ptr<game::world::Subsector>>& subs = {}) {
    auto s = game::map::Sector::create(id);
    s->walls = walls;
    s->subsectors = subs;
    auto r = game::render::SectorRenderer::create(0, 0, 0, s);
    s->renderer = r;
    r->makeVisibleWalls();
    r->makeCanvas();
    r->sortWallsByDependencyGraph();
    return s;
}

/// The ray's grid point at screen (X, Y) with z = 0.
inline Vec rayBase(double X, double Y) {
    const double u = X - kOriginX, w = 2 * (Y - kOriginY);
    return {(u + w) / 2, (w - u) / 2, 0};
}

/// Depth (x + y + z) of the plane through the face's world corners seen at
/// screen (X, Y); none for a plane seen edge-on.
inline std::optional<double> planeDepth(const PsuedoWall& f, double X, double Y) {
    const Vec a{f.v1_x - f.v0_x, f.v1_y - f.v0_y, f.v1_z - f.v0_z};
    const Vec b{f.v3_x - f.v0_x, f.v3_y - f.v0_y, f.v3_z - f.v0_z};
    const Vec n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double along = n[0] + n[1] + n[2];
    if (along == 0) return std::nullopt;
    const Vec q = rayBase(X, Y);
    const double l = (n[0] * (f.v0_x - q[0]) + n[1] * (f.v0_y - q[1]) + n[2] * (f.v0_z - q[2])) / along;
    return q[0] + q[1] + q[2] + 3 * l;
}

/// The depths at which the view ray at (X, Y) enters and leaves the box.
inline std::optional<std::pair<double, double>> boxDepths(const Box& b, double X, double Y) {
    const Vec q = rayBase(X, Y);
    const double lo = std::max({b.x0 - q[0], b.y0 - q[1], b.z0 - q[2]});
    const double hi = std::min({b.x1 - q[0], b.y1 - q[1], b.z1 - q[2]});
    if (!(lo < hi)) return std::nullopt;
    const double base = q[0] + q[1] + q[2];
    return std::pair{base + 3 * lo, base + 3 * hi};
}

/// The screen quad of a face, absolute.
inline std::vector<Screen> quadOf(const PsuedoWall& f) {
    return {{f.x + f.s0_x, f.y + f.s0_y}, {f.x + f.s1_x, f.y + f.s1_y}, {f.x + f.s2_x, f.y + f.s2_y},
            {f.x + f.s3_x, f.y + f.s3_y}};
}

/// Strictly inside a positively wound convex outline.
inline bool inside(const std::vector<Screen>& p, double X, double Y) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (cross2(p[i], p[(i + 1) % p.size()], {X, Y}) <= 0) return false;
    return true;
}

/// What sampling says of two items over the screen points they share:
/// +1 when the first is behind at every shared point, -1 when it is in
/// front (or level) at every one, 0 when they share none, 2 when the points
/// disagree. `shared` counts the points (a grid of quarter pixels).
struct Sampled {
    int order = 0;
    int shared = 0;
};

template <class Covers, class Behind>
Sampled sample(double x0, double y0, double x1, double y1, Covers covers, Behind behind) {
    Sampled s;
    int back = 0, front = 0;
    for (double Y = std::floor(y0) + 0.125; Y < y1; Y += 0.5)
        for (double X = std::floor(x0) + 0.125; X < x1; X += 0.5) {
            if (!covers(X, Y)) continue;
            ++s.shared;
            (behind(X, Y) ? back : front)++;
        }
    s.order = s.shared == 0 ? 0 : back == s.shared ? 1 : front == s.shared ? -1 : 2;
    return s;
}

/// sample over the bounds that two outlines share: `covers` must hold only
/// inside both, so no point outside them counts, and the points visited
/// inside are those of the same half-pixel grid over any larger area.
template <class Covers, class Behind>
Sampled sampleShared(const std::vector<Screen>& a, const std::vector<Screen>& b, Covers covers, Behind behind) {
    double x0 = -1e300, y0 = -1e300, x1 = 1e300, y1 = 1e300;
    for (const auto* outline : {&a, &b}) {
        double lx = 1e300, ly = 1e300, hx = -1e300, hy = -1e300;
        for (auto [px, py] : *outline) lx = std::min(lx, px), ly = std::min(ly, py), hx = std::max(hx, px), hy = std::max(hy, py);
        x0 = std::max(x0, lx), y0 = std::max(y0, ly), x1 = std::min(x1, hx), y1 = std::min(y1, hy);
    }
    if (!(x0 < x1 && y0 < y1)) return {};
    return sample(x0, y0, x1, y1, covers, behind);
}

}  // namespace ordertest
