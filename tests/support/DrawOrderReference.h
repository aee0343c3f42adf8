#pragma once

// The build-time draw order of a sector computed the plain way, for the
// tests that hold the renderer's order to it: every ordered pair of the
// renderer's canvases tested on polygons of its own (the screen outlines
// clipped edge by edge, measured and gated as the pairwise tests' rules
// say), the answers made edges in the order the pairs come, and a
// topological sort by depth-first search, the reverse of the finishing
// order. It uses nothing of the renderer's pairing, clipping or sorting:
// only the items' fields and their faces' own projections.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/ai/GenGraph.h"
#include "game/render/PsuedoWall.h"
#include "game/render/SectorRenderer.h"
#include "game/render/SortableCanvas.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"

namespace draw_order_reference {

/// A sector's order: the edges of every canvas (by canvas index, in the
/// order they were made), the canvases in the sorted order, and whether a
/// pair was found ordered both ways (it keeps the edge found first) or the
/// sort met a cycle (the edge back to a canvas under visit is left out).
struct Order {
    std::vector<std::vector<std::size_t>> edges;
    std::vector<std::size_t> sorted;
    bool bothWays = false;
    bool cycle = false;
};

using Point = std::pair<double, double>;
using Poly = std::vector<Point>;

inline double cross(const Point& a, const Point& b, const Point& p) {
    return (b.first - a.first) * (p.second - a.second) - (b.second - a.second) * (p.first - a.first);
}

/// The subject kept inside every directed edge of the clipper (a point on
/// an edge's line is outside), then every point within 0.00001 of one kept
/// before it dropped.
inline Poly clip(Poly subject, const Poly& clipper) {
    for (std::size_t g = 0; g < clipper.size() && !subject.empty(); ++g) {
        const Point c = clipper[g], d = clipper[(g + 1) % clipper.size()];
        const Poly in = std::move(subject);
        subject.clear();
        const auto meet = [&](const Point& a, const Point& b) {
            const double dx = b.first - a.first, dy = b.second - a.second;
            const double den = (d.first - c.first) * dy - (d.second - c.second) * dx;
            if (den == 0) return a;
            const double t = ((a.first - c.first) * dy - (a.second - c.second) * dx) * (1 / den);
            return Point{c.first + t * (d.first - c.first), c.second + t * (d.second - c.second)};
        };
        for (std::size_t k = 0; k < in.size(); ++k) {
            const Point& s = in[(k + in.size() - 1) % in.size()];
            const Point& e = in[k];
            const bool sIn = cross(c, d, s) > 0, eIn = cross(c, d, e) > 0;
            if (sIn != eIn) subject.push_back(meet(s, e));
            if (eIn) subject.push_back(e);
        }
    }
    Poly out;
    for (const Point& v : subject) {
        bool seen = false;
        for (const Point& o : out)
            seen = seen || (std::abs(o.first - v.first) < 0.00001 && std::abs(o.second - v.second) < 0.00001);
        if (!seen) out.push_back(v);
    }
    return out;
}

inline double area(const Poly& p) {
    if (p.size() < 3) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point &a = p[i], &b = p[(i + 1) % p.size()];
        sum += a.first * b.second - a.second * b.first;
    }
    return sum * 0.5;
}

/// Three corners or more, an area of 0.00001 (NaN fails), where asked a
/// hundredth of each outline's area, and no corner sharper than a degree.
inline bool usable(const Poly& p, bool share, double a1, double a2) {
    if (p.size() < 3) return false;
    const double a = area(p);
    if (!(a >= 0.00001)) return false;
    if (share && (0.01 * a1 > a || 0.01 * a2 > a)) return false;
    const std::size_t n = p.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point &u = p[k], &b = p[(k + 1) % n], &w = p[(k + 2) % n];
        const double ux = u.first - b.first, uy = u.second - b.second;
        const double vx = w.first - b.first, vy = w.second - b.second;
        const double cosine = (ux * vx + uy * vy) / (std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy));
        if (std::acos(cosine) < 0.017453293) return false;
    }
    return true;
}

template <class T>
Poly outline(const T& o) {
    const double x = o.x, y = o.y;
    Poly p{{x + o.s0_x, y + o.s0_y}, {x + o.s1_x, y + o.s1_y}, {x + o.s2_x, y + o.s2_y}, {x + o.s3_x, y + o.s3_y}};
    if constexpr (requires { o.s5_x; }) {
        p.push_back({x + o.s4_x, y + o.s4_y});
        p.push_back({x + o.s5_x, y + o.s5_y});
    }
    return p;
}

/// The screen bounds of the two outlines share some area.
inline bool boundsShare(const Poly& a, const Poly& b) {
    const auto box = [](const Poly& p) {
        double lx = p[0].first, hx = lx, ly = p[0].second, hy = ly;
        for (const Point& v : p) {
            lx = v.first < lx ? v.first : lx, hx = v.first > hx ? v.first : hx;
            ly = v.second < ly ? v.second : ly, hy = v.second > hy ? v.second : hy;
        }
        return std::pair<Point, Point>{{lx, ly}, {hx, hy}};
    };
    const auto [a0, a1] = box(a);
    const auto [b0, b1] = box(b);
    return a0.first < b1.first && b0.first < a1.first && a0.second < b1.second && b0.second < a1.second;
}

template <class Face>
double depthAt(const Face& f, double cx, double cy) {
    const double a = cx - f.x, b = cy - f.y;
    const double s = f.reverse_s(a, b), t = f.reverse_t(a, b);
    return (f.reverseProjectionX(s, t) + f.reverseProjectionY(s, t)) + f.reverseProjectionZ(s, t);
}

/// +1: f1 lies behind f2 at the mean of their overlap's corners; -1 in
/// front or level; 0 unordered.
template <class Face>
int faces(const Face& f1, const Face& f2, bool share) {
    const Poly q1 = outline(f1), q2 = outline(f2);
    if (!boundsShare(q1, q2)) return 0;
    const Poly p = clip(q1, q2);
    if (!usable(p, share, area(q1), area(q2))) return 0;
    double cx = 0, cy = 0;
    for (const Point& v : p) cx += v.first / double(p.size()), cy += v.second / double(p.size());
    return depthAt(f1, cx, cy) < depthAt(f2, cx, cy) ? 1 : -1;
}

inline int boxes(const game::world::Subsector& s1, const game::world::Subsector& s2) {
    const Poly h1 = outline(s1), h2 = outline(s2);
    if (!boundsShare(h1, h2) || !usable(clip(h1, h2), true, area(h1), area(h2))) return 0;
    for (const auto& u : s1.psuedoWalls)
        for (const auto& v : s2.psuedoWalls)
            if (u && v)
                if (const int r = faces(*u, *v, false); r != 0) return r;
    return 0;
}

/// +1: the subsector is drawn before the wall.
inline int wallAndBox(const game::world::Wall& w, const game::world::Subsector& s) {
    if (!s.floor) return 0;
    const Poly q = outline(w), h = outline(s);
    if (!boundsShare(q, h)) return 0;
    const Poly p = clip(q, h);
    if (!usable(p, false, 0, 0)) return 0;
    const double a = area(p);
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point &u = p[i], &v = p[(i + 1) % p.size()];
        const double c = u.first * v.second - u.second * v.first;
        sx += (u.first + v.first) * c, sy += (u.second + v.second) * c;
    }
    const double nan = std::nan("");
    const double cx = a > 0 ? sx / (6 * a) : nan, cy = a > 0 ? sy / (6 * a) : nan;
    const double sw = w.reverse_s(cx - w.x, cy - w.y), tw = w.reverse_t(cx - w.x, cy - w.y);
    if (tw == 0) return 0;
    const double px = w.v0_x + sw * (w.v1_x - w.v0_x) + tw * (w.v3_x - w.v0_x);
    const double py = w.v0_y + sw * (w.v1_y - w.v0_y) + tw * (w.v3_y - w.v0_y);
    const double pz = w.v0_z + sw * (w.v1_z - w.v0_z) + tw * (w.v3_z - w.v0_z);
    // The point's foot on the floor's plane in the floor's corner frame
    // (Cramer's rule), a coordinate plane through the origin moved off it.
    const auto& f = *s.floor;
    const double n[3] = {f.nx, f.ny, f.nz};
    double q0[3] = {px, py, pz};
    const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    const double k = (n[0] * (f.v0_x - q0[0]) + n[1] * (f.v0_y - q0[1]) + n[2] * (f.v0_z - q0[2])) / nn;
    for (int i = 0; i < 3; ++i) q0[i] += k * n[i];
    double c0[3] = {f.v0_x, f.v0_y, f.v0_z}, c1[3] = {f.v1_x, f.v1_y, f.v1_z}, c3[3] = {f.v3_x, f.v3_y, f.v3_z};
    for (int i = 0; i < 3; ++i)
        if (c0[i] == 0 && c1[i] == 0 && c3[i] == 0) c0[i] += 0.1, c1[i] += 0.1, c3[i] += 0.1, q0[i] += 0.1;
    const auto det = [](const double* a, const double* b, const double* c) {
        return a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
    };
    const double d = det(c1, c0, c3);
    const double alpha = det(q0, c0, c3) / d, gamma = det(c1, c0, q0) / d;
    return (alpha > 1 || gamma > 1) ? 1 : -1;
}

/// The order of two canvases of walls and subsectors (+1: a before b).
inline int pair(const game::render::SortableCanvas& a, const game::render::SortableCanvas& b) {
    const auto wa = a.wall.lock(), wb = b.wall.lock();
    const auto sa = a.subs.lock(), sb = b.subs.lock();
    if (a.isWall() ? !wa : !sa) return 0;
    if (b.isWall() ? !wb : !sb) return 0;
    if (a.isWall() && b.isWall()) return faces(*wa, *wb, true);
    if (!a.isWall() && !b.isWall()) return boxes(*sa, *sb);
    if (a.isWall()) return -wallAndBox(*wa, *sb);
    return wallAndBox(*wb, *sa);
}

/// The reference order of the canvases, walls and subsectors all.
inline Order reference(const std::vector<std::shared_ptr<game::render::SortableCanvas>>& canvases) {
    const std::size_t n = canvases.size();
    Order o;
    o.edges.resize(n);
    const auto has = [&](std::size_t from, std::size_t to) {
        for (std::size_t e : o.edges[from])
            if (e == to) return true;
        return false;
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            const int r = pair(*canvases[i], *canvases[j]);
            if (r == 0) continue;
            const std::size_t from = r == 1 ? i : j, to = r == 1 ? j : i;
            if (has(from, to)) continue;
            if (has(to, from))
                o.bothWays = true;
            else
                o.edges[from].push_back(to);
        }
    // Depth first from each canvas not yet reached, in their order; the
    // sorted order is the reverse of the order in which they finish.
    std::vector<int> mark(n, 0);
    std::vector<std::size_t> finished;
    for (std::size_t root = 0; root < n; ++root) {
        if (mark[root] != 0) continue;
        std::vector<std::pair<std::size_t, std::size_t>> path{{root, 0}};
        mark[root] = 1;
        while (!path.empty()) {
            auto& [at, next] = path.back();
            if (next == o.edges[at].size()) {
                mark[at] = 2;
                finished.push_back(at);
                path.pop_back();
                continue;
            }
            const std::size_t to = o.edges[at][next++];
            if (mark[to] == 1) o.cycle = true;
            if (mark[to] == 0) mark[to] = 1, path.emplace_back(to, 0);
        }
    }
    for (std::size_t k = 0; k < n; ++k) o.sorted.push_back(finished[n - 1 - k]);
    return o;
}

/// The renderer's order after its build, in the same terms: a canvas's
/// index is its graph node's column.
inline Order ofRenderer(const game::render::SectorRenderer& r) {
    Order o;
    const std::size_t n = r.canvases ? r.canvases->size() : 0;
    o.edges.resize(n);
    if (!r.wallGraphNodes) return o;
    for (const auto& node : *r.wallGraphNodes) {
        if (!node) continue;
        const auto at = std::size_t(node->c);
        o.sorted.push_back(at);
        for (std::size_t k = 0; k < node->connections.size() && at < n; ++k) {
            const game::ai::GenNode* to = node->connections.link(k).to;
            o.edges[at].push_back(to ? std::size_t(to->c) : n);
        }
    }
    return o;
}

}  // namespace draw_order_reference
