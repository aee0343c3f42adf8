// ClipManager: areas, centroids, angles, the text form and the quad cover.

#include <cmath>
#include <limits>

#include "game/render/ClipManager.h"
#include "game/render/ClipRing.h"

#include "game/ai/GenGraph.h"
#include "runtime/Dynamic.h"

namespace game::render {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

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

double ClipManager::polygonArea(const ClipPolygon& polygon) { return ring::area(ring::Pooled{polygon}); }

double ClipManager::polygonCentroidX(const ClipPolygon& polygon) { return ring::centroid(ring::Pooled{polygon}, true); }

double ClipManager::polygonCentroidY(const ClipPolygon& polygon) {
    return ring::centroid(ring::Pooled{polygon}, false);
}

double ClipManager::vertexAngle(const ClipVertexPtr& a, const ClipVertexPtr& b, const ClipVertexPtr& c) {
    if (!a || !b || !c) return kNaN;
    return ring::angle(a->x, a->y, b->x, b->y, c->x, c->y);
}

std::vector<double> ClipManager::polygonAngles(const ClipPolygon& polygon) {
    const ring::Pooled r{polygon};
    std::vector<double> out;
    out.reserve(r.size());
    for (std::size_t k = 0; k < r.size(); ++k) out.push_back(ring::angleAfter(r, k));
    return out;
}

bool ClipManager::tinyAngleTest(const ClipPolygon& polygon, double limit) {
    return ring::tinyAngle(ring::Pooled{polygon}, limit);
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

std::shared_ptr<ai::GenGraph> ClipManager::quadCoverGraph(const ClipPolygon& q, const std::vector<ClipPolygon>& list) {
    auto graph = ai::GenGraph::create(runtime::Dynamic());
    const Cover cover = quadCover(q, list);
    for (std::size_t k = 0; k < cover.polygons.size(); ++k)
        graph->add(std::make_shared<ai::GenNode>(0, static_cast<std::int32_t>(k)));
    for (auto [i, j] : cover.edges) graph->connect(0, i, 0, j, 1.0);
    return graph;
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
