// Older and alternative orderings of a sector's walls and faces, and two
// ways of giving subsectors their layer from the screen cover of walls.
// Nothing in the map build calls them; tools and scripts reach them by
// name.

#include "game/render/SectorRenderer.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/utils/ToInt32.h"
#include "game/ai/GenGraph.h"
#include "game/map/CompareSort.h"
#include "game/map/Sector.h"
#include "game/render/ClipManager.h"
#include "game/render/SpritePlane.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "runtime/Trace.h"

namespace game::render {

namespace {

/// x + y + z of the world point of the wall under the screen point.
double keyAt(const world::Wall& w, double px, double py) {
    // The wall's reverse functions work relative to its position, so that is subtracted first.
    // They give s and t on the wall, from which the three projections recover the world point.
    const double a = px - w.x, b = py - w.y;
    const double s = w.reverse_s(a, b), t = w.reverse_t(a, b);
    return w.reverseProjectionX(s, t) + w.reverseProjectionY(s, t) + w.reverseProjectionZ(s, t);
}

// The smallest x + y + z / 2 over the four corners; z counts half here but fully in keyAt. Corners
// (0, 0, 0), (4, 0, 0), (4, 0, 6) and (0, 0, 6) have the keys 0, 4, 7 and 3, so the result is 0.
double cornerKey(const world::Wall& w) {
    const double k[4] = {w.v0_x + w.v0_y + 0.5 * w.v0_z, w.v1_x + w.v1_y + 0.5 * w.v1_z,
                         w.v2_x + w.v2_y + 0.5 * w.v2_z, w.v3_x + w.v3_y + 0.5 * w.v3_z};
    double m = k[0];
    for (double v : k) m = v < m ? v : m;
    return m;
}

/// A subsector's six outline points as they stand (without its position).
ClipPolygon outlineOf(const world::Subsector& s) {
    // The points are taken from ClipManager's recycled vertices, so the caller hands them back
    // with recycleClipVertices when done.
    ClipPolygon p;
    for (auto [x, y] : {std::pair{s.s0_x, s.s0_y}, {s.s1_x, s.s1_y}, {s.s2_x, s.s2_y}, {s.s3_x, s.s3_y},
                        {s.s4_x, s.s4_y}, {s.s5_x, s.s5_y}})
        p.push_back(ClipManager::getRecycledClipVertex(x, y));
    return p;
}

}  // namespace

// Clips the two walls against each other on the screen and compares their keys at the corners of
// the overlap. 1 means that a has the larger key, -1 that b has. 0 means that they do not overlap,
// that their keys agree at each corner, or that a wall is null.
std::int32_t SectorRenderer::frontWall(const WallPtr& a, const WallPtr& b) const {
    if (!a || !b) return 0;
    const world::Wall &u = *a, &w = *b;
    const double ux = u.x, uy = u.y, wx = w.x, wy = w.y;
    ClipPolygon p = ClipManager::clipQuadrilateral(
        ux + u.s0_x, uy + u.s0_y, ux + u.s1_x, uy + u.s1_y, ux + u.s2_x, uy + u.s2_y, ux + u.s3_x, uy + u.s3_y,
        wx + w.s0_x, wy + w.s0_y, wx + w.s1_x, wy + w.s1_y, wx + w.s2_x, wy + w.s2_y, wx + w.s3_x, wy + w.s3_y);
    std::int32_t result = 0;
    if (p.size() >= 3) {
        for (const auto& v : p) {
            if (!v) continue;
            const double ka = keyAt(u, v->x, v->y), kb = keyAt(w, v->x, v->y);
            // Corners where the walls meet have nearly equal keys and say nothing about the order,
            // so the first clear difference decides.
            if (std::fabs(ka - kb) >= 1e-7) {
                result = ka > kb ? 1 : -1;
                break;
            }
        }
    }
    // The loop leaves by break rather than return so that the vertices are handed back on this
    // path too.
    ClipManager::recycleClipVertices(p);
    return result;
}

std::int32_t SectorRenderer::frontWallClip(const WallPtr& a, const WallPtr& b) const { return frontWall(a, b); }

bool SectorRenderer::frontWall2(const WallPtr& a, const WallPtr& b) const {
    return a && b && cornerKey(*a) > cornerKey(*b);
}

bool SectorRenderer::frontWallOLD(const WallPtr&, const WallPtr&) const { return true; }

std::int32_t SectorRenderer::frontWallFaceByRCL(const FacePtr& a, const FacePtr& b) const {
    return a && b && a->nodeRCLSum > b->nodeRCLSum ? 1 : -1;
}

// Takes walls from the back of the list and puts each before the first sorted wall that it answers
// -1 against, or at the end. From A, B, C, the wall C is placed first; if B answers -1 against C
// the list is B, C, and an A that overlaps neither goes last.
void SectorRenderer::sortWalls() {
    std::vector<WallPtr> pending = walls();
    std::vector<WallPtr> sorted;
    sorted.reserve(pending.size());
    while (!pending.empty()) {
        WallPtr w = pending.back();
        pending.pop_back();
        std::size_t at = sorted.size();
        for (std::size_t i = 0; i < sorted.size(); ++i)
            if (frontWall(w, sorted[i]) < 0) {
                at = i;
                break;
            }
        sorted.insert(sorted.begin() + std::ptrdiff_t(at), std::move(w));
    }
    walls() = std::move(sorted);
    numberVisibleWalls();
}

// An insertion sort within the list: a wall moves forward only while its direct neighbour answers
// 1 against it, so a 0 stops it. Overlapping walls with keys 3, 1, 2 become 1, 3, 2 and then 1, 2,
// 3.
void SectorRenderer::sortWallsX() {
    std::vector<WallPtr>& list = walls();
    for (std::size_t k = 1; k < list.size(); ++k) {
        WallPtr moving = list[k];
        std::size_t j = k;
        while (j > 0 && frontWall(list[j - 1], moving) > 0) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = std::move(moving);
    }
    numberVisibleWalls();
}

// Compares by cornerKey alone, whether or not the walls overlap on the screen.
void SectorRenderer::sortWalls2() {
    map::detail::compareSort(walls(), [this](const WallPtr& a, const WallPtr& b) { return frontWall2(a, b) ? 1 : -1; });
}

void SectorRenderer::sortWallsOLD() {
    // Its comparison answers "after" for every pair: it imposes no order,
    // and the list stays as it is.
}

void SectorRenderer::sortWallFacesByTile() {
    if (!visibleWallFaces) return;
    map::detail::compareSort(*visibleWallFaces,
                             [this](const FacePtr& a, const FacePtr& b) { return frontWallFaceByRCL(a, b); });
}

// Takes the centre of the screen overlap, finds its world point on the wall and places that in the
// wall's own coordinates. The result is 0 when there is no usable overlap.
std::int32_t SectorRenderer::wallSubsectorProximity(const WallPtr& wall,
                                                    const std::shared_ptr<world::Subsector>& subsector) const {
    if (!wall || !subsector) return 0;
    const world::Wall& w = *wall;
    const world::Subsector& s = *subsector;
    const double wx = w.x, wy = w.y, sx = s.x, sy = s.y;
    ClipPolygon p = ClipManager::clipQuadHexagon(
        wx + w.s0_x, wy + w.s0_y, wx + w.s1_x, wy + w.s1_y, wx + w.s2_x, wy + w.s2_y, wx + w.s3_x, wy + w.s3_y,
        sx + s.s0_x, sy + s.s0_y, sx + s.s1_x, sy + s.s1_y, sx + s.s2_x, sy + s.s2_y, sx + s.s3_x, sy + s.s3_y,
        sx + s.s4_x, sy + s.s4_y, sx + s.s5_x, sy + s.s5_y);
    const bool usable = p.size() >= 3 && ClipManager::polygonArea(p) >= 1e-7;
    const double cx = usable ? ClipManager::polygonCentroidX(p) : 0, cy = usable ? ClipManager::polygonCentroidY(p) : 0;
    // The centroid has to be computed before this, since the polygon's vertices are given up here.
    ClipManager::recycleClipVertices(p);
    if (!usable) return 0;
    const double st = w.reverse_s(cx - w.x, cy - w.y), tt = w.reverse_t(cx - w.x, cy - w.y);
    const double v0[3] = {w.v0_x, w.v0_y, w.v0_z}, v1[3] = {w.v1_x, w.v1_y, w.v1_z}, v3[3] = {w.v3_x, w.v3_y, w.v3_z};
    const double n[3] = {w.nx, w.ny, w.nz};
    double pt[3], q[3];
    // Walks from v0 along both edges: with v0 (0, 0, 0), v1 (4, 0, 0), v3 (0, 0, 6) and both
    // shares 0.5, the point is (2, 0, 3).
    for (int i = 0; i < 3; ++i) pt[i] = v0[i] + (v1[i] - v0[i]) * st + (v3[i] - v0[i]) * tt;
    const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    const double a = (n[0] * (v0[0] - pt[0]) + n[1] * (v0[1] - pt[1]) + n[2] * (v0[2] - pt[2])) / nn;
    // A step of exactly 0 along the normal means that the point already lies in the plane through
    // v0, and no order is given.
    if (a == 0) return 0;
    for (int i = 0; i < 3; ++i) q[i] = pt[i] + a * n[i];
    double beta = 0, gamma = 0;
    SpritePlaneInstance::wallCoordinates(v0, v1, v3, q, beta, gamma);
    return (beta > 1 || gamma > 1) ? 1 : -1;
}

// Gives each subsector the depth of a cover graph made of its outline and the walls that
// wallSubsectorProximity answers 1 for. Walls answering 0 or -1 do not count.
void SectorRenderer::setSubsectorLayers() {
    auto sector = owner.lock();
    if (!sector) return;
    const auto subs = sector->subsectors;
    for (const auto& s : subs) {
        if (!s) continue;
        ClipPolygon outline = outlineOf(*s);
        std::vector<ClipPolygon> quads;
        for (const auto& w : visible())
            if (w && wallSubsectorProximity(w, s) >= 1)
                quads.push_back(ClipManager::quadrilateral(w->v0_x, w->v0_y, w->v1_x, w->v1_y, w->v2_x, w->v2_y,
                                                           w->v3_x, w->v3_y));
        s->layerIndex = com::corvex::utils::toInt32(ClipManager::quadCoverGraph(outline, quads)->depth());
        // The vertices go back only after the depth has been read, because the graph is built from
        // these polygons.
        ClipManager::recycleClipVertices(outline);
        for (auto& q : quads) ClipManager::recycleClipVertices(q);
    }
}

// Builds one graph for all subsectors together, inside a box that encloses their outlines, and
// reads each layer from the subsector's own node.
void SectorRenderer::setSubsectorLayers2() {
    auto sector = owner.lock();
    if (!sector) return;
    const auto subs = sector->subsectors;
    std::vector<ClipPolygon> outlines;
    std::vector<world::Subsector*> of;
    double minX = 99999999, minY = 99999999, maxX = -99999999, maxY = -99999999;
    for (const auto& s : subs) {
        if (!s) continue;
        // outlines and of grow together and skip null subsectors, so outline i belongs to of[i].
        outlines.push_back(outlineOf(*s));
        of.push_back(s.get());
        for (const auto& v : outlines.back()) {
            minX = std::min(minX, v->x), maxX = std::max(maxX, v->x);
            minY = std::min(minY, v->y), maxY = std::max(maxY, v->y);
        }
    }
    ClipPolygon box = ClipManager::quadrilateral(minX, minY, maxX, minY, maxX, maxY, minX, maxY);
    const auto graph = ClipManager::quadCoverGraph(box, outlines);
    // The return value is not needed; the call comes before the loop that reads the depth kept in
    // each node.
    graph->depth();
    // The cover lists the box first, then the outlines that overlap it, in
    // subsector order; an outline left out of it keeps its layer.
    const ClipManager::Cover cover = ClipManager::quadCover(box, outlines);
    for (std::size_t k = 1; k < cover.polygons.size() && k < graph->nodes.size(); ++k) {
        // The cover points into outlines, so the pointer difference is the outline's index: a
        // pointer to outlines[3] leads to of[3]. The vector must not grow or shrink while the
        // cover is in use.
        const std::size_t i = std::size_t(cover.polygons[k] - outlines.data());
        if (i < of.size() && graph->nodes[k]) of[i]->layerIndex = com::corvex::utils::toInt32(graph->nodes[k]->depth);
    }
    for (world::Subsector* s : of) RUNTIME_TRACE(std::to_string(s->layerIndex));
    ClipManager::recycleClipVertices(box);
    for (auto& o : outlines) ClipManager::recycleClipVertices(o);
}

}  // namespace game::render
