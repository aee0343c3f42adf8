// ClipManager: the vertex pool, building and linking polygons, clipping and
// the side tests.

#include <cmath>
#include <utility>

#include "game/render/ClipManager.h"

namespace game::render {

namespace {

/// (B - A) x (P - A): > 0 when P lies inside the directed edge A->B.
inline double side(double ax, double ay, double bx, double by, double px, double py) {
    // For the edge (0,0) to (1,0) the point (0,1) gives 1 * 1 - 0 * 0 = 1, so a ring running
    // (0,0), (1,0), (1,1), (0,1) has its interior on the positive side. A point on the edge's line
    // gives 0.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

inline double side(const ClipVertex& a, const ClipVertex& b, const ClipVertex& p) {
    return side(a.x, a.y, b.x, b.y, p.x, p.y);
}

}  // namespace

// Vertices waiting for reuse, last in, first out. pooled_ is set while a vertex sits here and
// cleared when it leaves.
std::vector<ClipVertexPtr> ClipManager::clipVertexCache;

// ---- the pool ----

ClipVertexPtr ClipManager::getRecycledClipVertex(double x, double y) {
    if (clipVertexCache.empty()) return std::make_shared<ClipVertex>(x, y);
    ClipVertexPtr v = std::move(clipVertexCache.back());
    clipVertexCache.pop_back();
    // Without this, recycleClipVertex would refuse the vertex after its next use. vin and vout are
    // not reset here; chainPolygon sets them when the vertex joins a ring.
    v->pooled_ = false;
    v->x = x;
    v->y = y;
    return v;
}

// The caller must be done with the vertex wherever it is shared: the next getRecycledClipVertex
// overwrites its coordinates, and a polygon still holding it would change shape.
void ClipManager::recycleClipVertex(const ClipVertexPtr& v) {
    // A vertex pooled twice would be handed out twice, one object standing
    // for two different vertices.
    if (!v || v->pooled_) return;
    // Unlinked first, so the old neighbours do not lead to an object that soon stands for another
    // point.
    v->stow();
    v->pooled_ = true;
    clipVertexCache.push_back(v);
}

// Leaves the list empty. A vertex listed twice is pooled once, because the second call finds
// pooled_ set.
void ClipManager::recycleClipVertices(ClipPolygon& list) {
    while (!list.empty()) {
        ClipVertexPtr v = std::move(list.back());
        list.pop_back();
        recycleClipVertex(v);
    }
}

void ClipManager::resetStatics() {
    // Somebody outside may still hold one of these vertices. With the flag left on, such a vertex
    // could not be pooled again.
    for (const ClipVertexPtr& v : clipVertexCache) v->pooled_ = false;
    clipVertexCache = {};
}

// ---- building and linking ----

ClipPolygon ClipManager::quadrilateral(double x0, double y0, double x1, double y1, double x2, double y2,
                                       double x3, double y3) {
    ClipPolygon q;
    q.reserve(4);
    q.push_back(getRecycledClipVertex(x0, y0));
    q.push_back(getRecycledClipVertex(x1, y1));
    q.push_back(getRecycledClipVertex(x2, y2));
    q.push_back(getRecycledClipVertex(x3, y3));
    return q;
}

ClipVertexPtr ClipManager::copyVertex(const ClipVertexPtr& v) {
    if (!v) return nullptr;
    return getRecycledClipVertex(v->x, v->y);
}

// A null entry stays null, so positions match the source. Links are not copied; the new ring needs
// chainPolygon before they are followed.
ClipPolygon ClipManager::copyPolygon(const ClipPolygon& list) {
    ClipPolygon out;
    out.reserve(list.size());
    for (const ClipVertexPtr& v : list) out.push_back(copyVertex(v));
    return out;
}

void ClipManager::chainPolygon(const ClipPolygon& list) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before the modulo keeps the unsigned index from wrapping: with n = 4 and i = 0
        // this is 3, the last vertex, which closes the ring. A single vertex is linked to itself.
        const ClipVertexPtr& before = list[(i + n - 1) % n];
        before->vout = list[i];
        list[i]->vin = before;
    }
}

// ---- equality and cleaning ----

bool ClipManager::verticesEqual(const ClipVertexPtr& a, const ClipVertexPtr& b) {
    if (!a || !b) return false;
    // The bound is strict and applies to each axis alone. A NaN coordinate makes the vertex
    // unequal to everything, itself included.
    return std::abs(a->x - b->x) < TOLERANCE && std::abs(a->y - b->y) < TOLERANCE;
}

bool ClipManager::polygonContainsVertex(const ClipPolygon& list, const ClipVertexPtr& v) {
    for (const ClipVertexPtr& e : list)
        if (verticesEqual(e, v)) return true;
    return false;
}

// Keeps the first vertex of each group of near-equals, adjacent or not, and compares with the kept
// ones only. With x at 0, 0.6 and 1.2 tolerances and equal y, the second is dropped, but the third
// stays because it is 1.2 away from the first. The result shares its vertices with the input.
ClipPolygon ClipManager::cleanPolygon(const ClipPolygon& list) {
    ClipPolygon out;
    out.reserve(list.size());
    for (const ClipVertexPtr& v : list)
        if (!polygonContainsVertex(out, v)) out.push_back(v);
    return out;
}

// ---- clipping ----

void ClipManager::clipInPlace(ClipPolygon& subject, const ClipPolygon& clipper) {
    // The clipper's vertices are walked from a copy: the caller may hand in
    // one list as both subject and clipper.
    const ClipPolygon edges = clipper;
    chainPolygon(subject);
    // The clipper is chained last: where both lists share vertices, vout must follow the clipper's
    // ring, which the loop below reads.
    chainPolygon(edges);
    ClipPolygon input;
    for (const ClipVertexPtr& g : edges) {
        // Nothing is left to cut, and input.back() below needs at least one vertex.
        if (subject.empty()) break;
        ClipVertexPtr w = g->vout.lock();
        if (!w) w = g;  // cannot happen once chained; an edge of no length clips all away
        input.swap(subject);
        subject.clear();
        ClipVertexPtr s = input.back();
        // Starting from the last vertex makes the closing edge the first one tested. The test is
        // strict, so a vertex lying on the clip line counts as outside.
        bool sInside = side(*g, *w, *s) > 0;
        // Take the clip edge (1,0) to (1,1), whose inside is x < 1, and the subject (0,0), (2,0),
        // (2,1), (0,1). The walk keeps (0,0), adds the crossing (1,0) on leaving, skips (2,1),
        // then adds the crossing (1,1) and (0,1) on coming back. The crossing must go in before e,
        // or the ring would be out of order.
        for (const ClipVertexPtr& e : input) {
            const bool eInside = side(*g, *w, *e) > 0;
            if (eInside) {
                if (!sInside) subject.push_back(intersection(s, e, g, w));
                subject.push_back(e);
            } else if (sInside) {
                subject.push_back(intersection(s, e, g, w));
            }
            s = e;
            sInside = eInside;
        }
    }
}

// The clipper must be convex and wound with its interior on the positive side, as each edge cuts
// away a half-plane; a square wound the other way leaves nothing. The subject is changed too and
// keeps the uncleaned ring. With either list empty the subject comes back uncut and uncleaned.
ClipPolygon ClipManager::clipPolygon(ClipPolygon& subject, const ClipPolygon& clipper) {
    if (clipper.empty() || subject.empty()) return subject;
    clipInPlace(subject, clipper);
    return cleanPolygon(subject);
}

// Keeps the same inside part as clipPolygon, but skips the cleaning and returns the subject
// itself.
ClipPolygon& ClipManager::antiClipPolygon(ClipPolygon& subject, const ClipPolygon& clipper) {
    if (clipper.empty() || subject.empty()) return subject;
    clipInPlace(subject, clipper);
    return subject;
}

ClipVertexPtr ClipManager::intersection(const ClipVertexPtr& a, const ClipVertexPtr& b, const ClipVertexPtr& c,
                                        const ClipVertexPtr& d) {
    if (!a || !b || !c || !d) return a;
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    const double den = (d->x - c->x) * dy - (d->y - c->y) * dx;
    // Parallel lines or an edge of no length have no single crossing. The result is then a itself,
    // not a copy, so it may be a vertex of the caller's polygon.
    if (den == 0) return a;
    // t is the position along c to d. For a = (0,0), b = (2,2), c = (1,0), d = (1,4), den is -8
    // and t is -2 * -0.125 = 0.25, giving (1,1). Neither segment's ends limit the result.
    // clipValues repeats the multiplication by 1 / den, since a plain division could round
    // differently.
    const double t = ((a->x - c->x) * dy - (a->y - c->y) * dx) * (1 / den);
    return getRecycledClipVertex(c->x + t * (d->x - c->x), c->y + t * (d->y - c->y));
}

ClipPolygon ClipManager::clipQuadrilateral(double ax0, double ay0, double ax1, double ay1, double ax2, double ay2,
                                           double ax3, double ay3, double bx0, double by0, double bx1,
                                           double by1, double bx2, double by2, double bx3, double by3) {
    ClipPolygon a = quadrilateral(ax0, ay0, ax1, ay1, ax2, ay2, ax3, ay3);
    const ClipPolygon b = quadrilateral(bx0, by0, bx1, by1, bx2, by2, bx3, by3);
    return clipPolygon(a, b);
}

// Points are x,y pairs; na, nb and most count points, and out needs room for 2 * most doubles. The
// pool and the links are not used. out is written only after both inputs have been read. Returns
// the number of points kept.
int ClipManager::clipValues(const double* a, int na, const double* b, int nb, double* out, int most) {
    // clipInPlace and cleanPolygon on values, every vertex computed the same
    // way and in the same order.
    double subject[2 * MOST_CLIPPED], input[2 * MOST_CLIPPED];
    most = most < MOST_CLIPPED ? most : MOST_CLIPPED;
    int n = 0;
    for (; n < na && n < most; ++n) subject[2 * n] = a[2 * n], subject[2 * n + 1] = a[2 * n + 1];
    for (int g = 0; g < nb && n > 0; ++g) {
        const int next = (g + 1) % nb;
        const double gx = b[2 * g], gy = b[2 * g + 1], wx = b[2 * next], wy = b[2 * next + 1];
        const int m = n;
        // The round reads the old ring while push overwrites subject, so it needs its own copy.
        for (int k = 0; k < 2 * m; ++k) input[k] = subject[k];
        n = 0;
        const auto push = [&](double x, double y) {
            // Points beyond the limit are dropped, which keeps the writes inside both subject and
            // out.
            if (n < most) subject[2 * n] = x, subject[2 * n + 1] = y, ++n;
        };
        const auto cross = [&](double ax, double ay, double bx, double by) {
            const double dx = bx - ax, dy = by - ay;
            const double den = (wx - gx) * dy - (wy - gy) * dx;
            if (den == 0) return push(ax, ay);
            const double t = ((ax - gx) * dy - (ay - gy) * dx) * (1 / den);
            push(gx + t * (wx - gx), gy + t * (wy - gy));
        };
        // The loop condition n > 0 guarantees m >= 1, so the last point exists.
        double sx = input[2 * m - 2], sy = input[2 * m - 1];
        bool sInside = side(gx, gy, wx, wy, sx, sy) > 0;
        for (int k = 0; k < m; ++k) {
            const double ex = input[2 * k], ey = input[2 * k + 1];
            const bool eInside = side(gx, gy, wx, wy, ex, ey) > 0;
            if (eInside) {
                if (!sInside) cross(sx, sy, ex, ey);
                push(ex, ey);
            } else if (sInside) {
                cross(sx, sy, ex, ey);
            }
            sx = ex, sy = ey, sInside = eInside;
        }
    }
    // The cleaning runs even when nb is 0, unlike clipPolygon with an empty clipper.
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        const double x = subject[2 * k], y = subject[2 * k + 1];
        bool seen = false;
        for (int j = 0; j < kept && !seen; ++j)
            seen = std::abs(out[2 * j] - x) < TOLERANCE && std::abs(out[2 * j + 1] - y) < TOLERANCE;
        if (!seen) out[2 * kept] = x, out[2 * kept + 1] = y, ++kept;
    }
    return kept;
}

// 16 points fill the 32 doubles of out exactly. A convex quadrilateral gains at most one point per
// clip edge, so it needs no more than 4 + 4 = 8.
int ClipManager::clipQuadrilateralValues(const double (&a)[8], const double (&b)[8], double (&out)[32]) {
    return clipValues(a, 4, b, 4, out, 16);
}

std::vector<std::vector<double>> ClipManager::clipQuadrilateralAsArray(
    double ax0, double ay0, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double bx0,
    double by0, double bx1, double by1, double bx2, double by2, double bx3, double by3) {
    const ClipPolygon clipped =
        clipQuadrilateral(ax0, ay0, ax1, ay1, ax2, ay2, ax3, ay3, bx0, by0, bx1, by1, bx2, by2, bx3, by3);
    std::vector<std::vector<double>> out;
    out.reserve(clipped.size());
    for (const ClipVertexPtr& v : clipped) out.push_back({v->x, v->y});
    return out;
}

ClipPolygon ClipManager::clipQuadHexagon(double qx0, double qy0, double qx1, double qy1, double qx2, double qy2,
                                         double qx3, double qy3, double hx0, double hy0, double hx1, double hy1,
                                         double hx2, double hy2, double hx3, double hy3, double hx4, double hy4,
                                         double hx5, double hy5) {
    ClipPolygon quad = quadrilateral(qx0, qy0, qx1, qy1, qx2, qy2, qx3, qy3);
    ClipPolygon hexagon;
    hexagon.reserve(6);
    for (auto [x, y] : {std::pair{hx0, hy0}, std::pair{hx1, hy1}, std::pair{hx2, hy2}, std::pair{hx3, hy3},
                        std::pair{hx4, hy4}, std::pair{hx5, hy5}})
        hexagon.push_back(getRecycledClipVertex(x, y));
    return clipPolygon(quad, hexagon);
}

// ---- side and containment tests ----

bool ClipManager::insideEdge(const ClipVertexPtr& p, const ClipVertexPtr& a, const ClipVertexPtr& b) {
    if (!p || !a || !b) return false;
    return side(*a, *b, *p) > 0;
}

bool ClipManager::insideEdge2(double x, double y, const ClipVertexPtr& a, const ClipVertexPtr& b) {
    if (!a || !b) return false;
    // Points on the edge's line pass here, while insideEdge and insideEdge3 reject them: (0.5,0)
    // against (0,0) to (1,0) gives 0.
    return side(a->x, a->y, b->x, b->y, x, y) >= 0;
}

bool ClipManager::insideEdge3(double px, double py, double ax, double ay, double bx, double by) {
    return side(ax, ay, bx, by, px, py) > 0;
}

// Meant for a convex polygon wound with its interior on the positive side; the border counts as
// inside. An empty polygon has no edge to reject the point, so the answer is true.
bool ClipManager::pointInClipPolygon(double x, double y, const ClipPolygon& polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t j = 0; j < n; ++j) {
        const ClipVertex& a = *polygon[j];
        const ClipVertex& b = *polygon[(j + 1) % n];
        if (!(side(a.x, a.y, b.x, b.y, x, y) >= 0)) return false;  // negative or NaN
    }
    return true;
}

bool ClipManager::vertexTest(const ClipPolygon& a, const ClipPolygon& b) {
    for (const ClipVertexPtr& v : a)
        if (pointInClipPolygon(v->x, v->y, b)) return true;
    // The second pass catches a small b lying wholly within a, where no vertex of a is inside b.
    for (const ClipVertexPtr& v : b)
        if (pointInClipPolygon(v->x, v->y, a)) return true;
    // Reached also by polygons that cross like a plus sign: they overlap, yet neither has a vertex
    // inside the other.
    return false;
}

}  // namespace game::render
