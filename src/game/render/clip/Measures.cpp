// ClipManager: areas, centroids, angles, the text form and the quad cover.

#include <cmath>
#include <limits>

#include "game/render/ClipManager.h"
#include "runtime/Dynamic.h"

namespace game::render {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// Sum of (x_i + x_{i+1}) * cross_i (or with y) over the ring.
double centroidSum(const ClipPolygon& p, bool alongX) {
    const std::size_t n = p.size();
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const ClipVertex& a = *p[i];
        const ClipVertex& b = *p[(i + 1) % n];
        const double cross = a.x * b.y - a.y * b.x;
        sum += (alongX ? a.x + b.x : a.y + b.y) * cross;
    }
    return sum;
}

double centroid(const ClipPolygon& p, bool alongX) {
    if (p.size() < 3) return kNaN;
    const double area = ClipManager::polygonArea(p);
    if (!(area > 0)) return kNaN;
    return centroidSum(p, alongX) / (6 * area);
}

/// The clip of a copy of `subject` by a copy of `clipper` has three vertices
/// or more and an area of at least the tolerance. The callers' lists keep
/// their contents; the vertices are rechained.
bool overlaps(const ClipPolygon& subject, const ClipPolygon& clipper) {
    ClipPolygon s = subject;
    const ClipPolygon c = clipper;
    const ClipPolygon clipped = ClipManager::clipPolygon(s, c);
    return clipped.size() >= 3 && ClipManager::polygonArea(clipped) >= ClipManager::TOLERANCE;
}

}  // namespace

double ClipManager::polygonArea(const ClipPolygon& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const ClipVertex& a = *polygon[i];
        const ClipVertex& b = *polygon[(i + 1) % n];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum * 0.5;
}

double ClipManager::polygonCentroidX(const ClipPolygon& polygon) { return centroid(polygon, true); }

double ClipManager::polygonCentroidY(const ClipPolygon& polygon) { return centroid(polygon, false); }

double ClipManager::vertexAngle(const ClipVertexPtr& a, const ClipVertexPtr& b, const ClipVertexPtr& c) {
    if (!a || !b || !c) return kNaN;
    const double ux = a->x - b->x, uy = a->y - b->y;
    const double vx = c->x - b->x, vy = c->y - b->y;
    return std::acos((ux * vx + uy * vy) / (std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy)));
}

std::vector<double> ClipManager::polygonAngles(const ClipPolygon& polygon) {
    const std::size_t n = polygon.size();
    std::vector<double> out;
    out.reserve(n);
    for (std::size_t k = 0; k < n; ++k)
        out.push_back(vertexAngle(polygon[k], polygon[(k + 1) % n], polygon[(k + 2) % n]));
    return out;
}

bool ClipManager::tinyAngleTest(const ClipPolygon& polygon, double limit) {
    const std::size_t n = polygon.size();
    for (std::size_t k = 0; k < n; ++k)
        if (vertexAngle(polygon[k], polygon[(k + 1) % n], polygon[(k + 2) % n]) < limit) return true;
    return false;
}

std::string ClipManager::polygonString(const ClipPolygon& polygon) {
    std::string out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (i > 0) out += "; ";
        out += "(";
        out += runtime::formatFloat(polygon[i]->x);
        out += ",";
        out += runtime::formatFloat(polygon[i]->y);
        out += ")";
    }
    return out;
}

ClipManager::Cover ClipManager::quadCover(const ClipPolygon& q, const std::vector<ClipPolygon>& list) {
    Cover cover;
    cover.polygons.push_back(&q);
    for (const ClipPolygon& p : list)
        if (overlaps(p, q)) cover.polygons.push_back(&p);
    const int m = static_cast<int>(cover.polygons.size());
    if (m < 2) return cover;
    for (int i = 0; i < m; ++i)
        for (int j = i + 1; j < m; ++j)
            if (overlaps(*cover.polygons[j], *cover.polygons[i])) cover.edges.emplace_back(i, j);
    return cover;
}

double ClipManager::quadCoverIndex(const ClipPolygon& q, const std::vector<ClipPolygon>& list) {
    const Cover cover = quadCover(q, list);
    if (cover.polygons.size() < 2) return 0;
    // Every edge runs from a lower position to a higher one, and the edges
    // come ordered by their lower end, so one pass in that order gives each
    // position the longest chain ending at it.
    std::vector<double> depth(cover.polygons.size(), 0.0);
    double deepest = 0;
    for (auto [i, j] : cover.edges) {
        depth[j] = std::max(depth[j], depth[i] + 1.0);
        deepest = std::max(deepest, depth[j]);
    }
    return deepest;
}

// ---- tests against the unit square ----

namespace {
inline bool inUnitSquare(double x, double y) { return 0 <= x && x <= 1 && 0 <= y && y <= 1; }
constexpr double kSquareCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}  // namespace

bool ClipManager::everyPointOutsideWall(const ClipPolygon& polygon) {
    for (const ClipVertexPtr& v : polygon)
        if (inUnitSquare(v->x, v->y)) return false;
    return true;
}

bool ClipManager::noWallVerticesInsideShadow(const ClipPolygon& polygon) {
    for (const auto& c : kSquareCorners)
        if (pointInClipPolygon(c[0], c[1], polygon)) return false;
    return true;
}

bool ClipManager::wallContainedInShadow(const ClipPolygon& polygon) {
    for (const auto& c : kSquareCorners)
        if (!pointInClipPolygon(c[0], c[1], polygon)) return false;
    return true;
}

}  // namespace game::render
