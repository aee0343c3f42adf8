#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/render/ClipManager.h"
#include "game/render/ClipRing.h"
#include "game/render/PsuedoWall.h"
#include "runtime/Class.h"

namespace game::ai {
class GenNode;
}
namespace game::world {
class Subsector;
class Wall;
}  // namespace game::world

namespace game::render {

/// An item of a sector's build-time draw order: a visible wall, a subsector
/// or the root. The sector renderer wraps each wall and subsector in one,
/// compares every ordered pair with proximityTest and keeps the item's node
/// of the dependency graph in wallGraphNode.
///
/// The pairwise tests work in screen space: they clip the two screen
/// outlines against each other, refuse overlaps that are empty, tiny, thin
/// (a corner sharper than SC_TINY_ANGLE) or, where asked, a negligible share
/// of either outline, and compare the two items' depth (x + y + z, growing
/// towards the viewer) at one sample point of the overlap. Result +1: the
/// first lies behind the second and is drawn before it; -1: the first lies
/// in front or at the same depth; 0: no order.
///
/// The wall and subsector tests are templates over the geometry they read:
/// a face (a wall or a pseudo-wall: x, y, s0_x .. s3_y, v0_x .. v3_z,
/// nx .. nz, reverse_s, reverse_t, reverseProjectionX/Y/Z) and a box outline
/// (a subsector: x, y, s0_x .. s5_y, floor, psuedoWalls). Each test first
/// compares the screen bounds of its two outlines: outlines whose bounds
/// share no area cannot overlap by SC_TINY, so they are answered 0 without
/// clipping. The items and the tests by name take the world's walls and
/// subsectors themselves.
class SortableCanvas : public runtime::Object {
    RUNTIME_CLASS(SortableCanvas, runtime::Object)
public:
    static constexpr std::int32_t SC_WALL = 0;
    static constexpr std::int32_t SC_SUBS = 1;
    static constexpr std::int32_t SC_ROOT = 2;
    /// Smallest overlap area, square pixels, that can order two items.
    static constexpr double SC_TINY = 0.00001;
    /// Smallest corner angle of a usable overlap, radians (one degree).
    static constexpr double SC_TINY_ANGLE = 0.017453293;
    /// Smallest share of each outline the overlap must cover, where asked.
    static constexpr double SC_TINYPCT = 0.01;

    std::int32_t type = SC_WALL;
    /// The wall and the subsector live in their sector; the wall points back
    /// at its item.
    std::weak_ptr<world::Wall> wall;
    std::weak_ptr<world::Subsector> subs;
    /// The item's node of the dependency graph; the node holds the item.
    std::weak_ptr<ai::GenNode> wallGraphNode;

    SortableCanvas() = default;

    /// Wraps the wall and points the wall's `sc` at this item.
    void makeWall(const std::shared_ptr<world::Wall>& w);
    /// Wraps the subsector (which gets no back reference).
    void makeSubs(const std::shared_ptr<world::Subsector>& s);
    void makeRoot();
    bool isWall() const { return type == SC_WALL; }
    bool isSubs() const { return type == SC_SUBS; }
    bool isRoot() const { return type == SC_ROOT; }
    /// "Wall <id>", "Subs <id of the floor>" or "INVALID!".
    std::string string_id() const;

    /// Order of two items by their kinds: a root goes first; SC00 and 0 for
    /// any other pair outside walls and subsectors.
    static std::int32_t proximityTest(const std::shared_ptr<SortableCanvas>& a,
                                      const std::shared_ptr<SortableCanvas>& b);
    /// The matching overlap measure (for the sort's conflict report); SC01
    /// and 0.0 for an unknown pair.
    static double proximityOverlap(const std::shared_ptr<SortableCanvas>& a,
                                   const std::shared_ptr<SortableCanvas>& b);

    /// An item's kind and geometry as the sector renderer holds them while
    /// it pairs its items (the sector keeps the wall and the subsector).
    struct Item {
        std::int32_t type = SC_WALL;
        const world::Wall* wall = nullptr;
        const world::Subsector* subs = nullptr;
    };
    Item item() const;
    /// proximityTest of two items of known kinds, walls or subsectors; an
    /// item without its wall or subsector is not ordered (0).
    static std::int32_t itemOrder(const Item& a, const Item& b);

    /// Two pseudo-walls: any overlap of SC_TINY without a sliver corner is
    /// decided (no share check). 0 for a missing face.
    static std::int32_t psuedoWallProximityTest(const PsuedoWallPtr& p1, const PsuedoWallPtr& p2);

    template <class Face>
    static std::int32_t wallProximityTest(const Face& w1, const Face& w2);
    template <class Face>
    static double wallProximityOverlap(const Face& w1, const Face& w2);
    template <class Box>
    static std::int32_t subsProximityTest(const Box& s1, const Box& s2);
    template <class Box>
    static double subsProximityOverlap(const Box& s1, const Box& s2);
    /// Order of the subsector relative to the wall: +1, s is drawn before w.
    template <class Face, class Box>
    static std::int32_t wallSubsProximityTest(const Face& w, const Box& s);
    template <class Face, class Box>
    static double wallSubsProximityOverlap(const Face& w, const Box& s);

    // The shared steps, public for the tests of the geometry.
    /// The face's depth at screen point (cx, cy): x + y + z of the point of
    /// its plane that projects there.
    template <class Face>
    static double faceDepth(const Face& f, double cx, double cy);
    /// The floor rule of the wall-subsector test for the wall point (wx, wy,
    /// wz) over a floor of normal n and corners F0, F1, F3: the coordinates
    /// (alpha, gamma) of the point's foot on the floor plane along F0->F1
    /// and F0->F3; +1 when either exceeds 1.
    static std::int32_t floorSideTest(double wx, double wy, double wz, const double n[3], const double f0[3],
                                      const double f1[3], const double f3[3], double* alpha = nullptr,
                                      double* gamma = nullptr);

    /// A screen outline taken once for all the pairs it is tested in: its
    /// corners as x, y pairs (the four of a face, the six of a box), their
    /// signed area and their bounds.
    struct Outline {
        double corners[12] = {};
        int n = 0;
        double area = 0;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool meets(const Outline& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    template <class T>
    static Outline outlineOf(const T& o);
    /// The outlines of a box's faces, in the order of its psuedoWalls (an
    /// empty outline for a null face).
    template <class Box>
    static std::vector<Outline> faceOutlinesOf(const Box& s);

    /// The tests above with the outlines of their items taken already (`o1`
    /// of the first, `o2` of the second; a box's faces `f1` and `f2`, null
    /// faces included, in the order of its psuedoWalls).
    template <class Face>
    static std::int32_t faceOrder(const Face& f1, const Outline& o1, const Face& f2, const Outline& o2, bool share);
    template <class Box>
    static std::int32_t boxOrder(const Box& s1, const Outline& o1, const std::vector<Outline>& f1, const Box& s2,
                                 const Outline& o2, const std::vector<Outline>& f2);
    template <class Face, class Box>
    static std::int32_t faceBoxOrder(const Face& w, const Outline& ow, const Box& s, const Outline& os);

    /// An item as the sector renderer pairs it: the item, its outline and,
    /// for a subsector, the outlines of its faces. `ready` is false for a
    /// wall item without its wall, or an item of another kind without its
    /// subsector (itemOrder reads any other kind as a subsector).
    struct Prepared {
        Item item;
        bool ready = false;
        Outline outline;
        std::vector<Outline> faces;
    };
    static Prepared prepare(const Item& item);
    /// itemOrder of two prepared items; 0 when either is not ready.
    static std::int32_t preparedOrder(const Prepared& a, const Prepared& b);

private:
    template <class Face>
    static ClipPolygon faceQuad(const Face& f);
    template <class Box>
    static ClipPolygon boxHexagon(const Box& s);
    /// The clip (n vertices as x, y pairs) orders its two outlines (areas
    /// a1, a2): at least three vertices, an area of SC_TINY (a NaN area
    /// fails), with `share` SC_TINYPCT of each outline, and no sliver
    /// corner.
    static bool valuesGate(const double* p, int n, bool share, double a1, double a2);
    /// "x0,y0,x1,y1,x2,y2,x3,y3" of the face's screen quad.
    template <class Face>
    static std::string quadText(const Face& f);
    /// The conflict trace of an overlap: the two quads, the polygon, its angles.
    static void traceOverlap(const std::string& a, const std::string& b, const ClipPolygon& p);
};

using SortableCanvasPtr = std::shared_ptr<SortableCanvas>;

// ---------------------------------------------------------------------------

namespace detail {

/// Screen bounds of an outline: its position plus its smallest and largest
/// corner offsets (four corners of a face, six of a box).
struct Bounds {
    double x0, y0, x1, y1;
};

template <class T>
constexpr bool hasSixCorners = requires(const T& t) { t.s5_x; };

template <class T>
Bounds boundsOf(const T& o) {
    double lx = o.s0_x, hx = o.s0_x, ly = o.s0_y, hy = o.s0_y;
    const auto take = [&](double px, double py) {
        lx = px < lx ? px : lx, hx = px > hx ? px : hx;
        ly = py < ly ? py : ly, hy = py > hy ? py : hy;
    };
    take(o.s1_x, o.s1_y);
    take(o.s2_x, o.s2_y);
    take(o.s3_x, o.s3_y);
    if constexpr (hasSixCorners<T>) {
        take(o.s4_x, o.s4_y);
        take(o.s5_x, o.s5_y);
    }
    const double x = o.x, y = o.y;
    return {x + lx, y + ly, x + hx, y + hy};
}

}  // namespace detail

template <class Face>
ClipPolygon SortableCanvas::faceQuad(const Face& f) {
    const double x = f.x, y = f.y;
    return ClipManager::quadrilateral(x + f.s0_x, y + f.s0_y, x + f.s1_x, y + f.s1_y, x + f.s2_x, y + f.s2_y,
                                      x + f.s3_x, y + f.s3_y);
}

template <class Box>
ClipPolygon SortableCanvas::boxHexagon(const Box& s) {
    const double x = s.x, y = s.y;
    ClipPolygon h;
    h.reserve(6);
    for (auto [px, py] : {std::pair{s.s0_x, s.s0_y}, {s.s1_x, s.s1_y}, {s.s2_x, s.s2_y}, {s.s3_x, s.s3_y},
                          {s.s4_x, s.s4_y}, {s.s5_x, s.s5_y}})
        h.push_back(ClipManager::getRecycledClipVertex(x + px, y + py));
    return h;
}

template <class Face>
std::string SortableCanvas::quadText(const Face& f) {
    const std::int64_t x = f.x, y = f.y;
    std::string out;
    for (std::int64_t v : {x + f.s0_x, y + f.s0_y, x + f.s1_x, y + f.s1_y, x + f.s2_x, y + f.s2_y, x + f.s3_x,
                           y + f.s3_y}) {
        if (!out.empty()) out += ",";
        out += std::to_string(v);
    }
    return out;
}

template <class Face>
double SortableCanvas::faceDepth(const Face& f, double cx, double cy) {
    const double a = cx - f.x, b = cy - f.y;
    const double s = f.reverse_s(a, b), t = f.reverse_t(a, b);
    return (f.reverseProjectionX(s, t) + f.reverseProjectionY(s, t)) + f.reverseProjectionZ(s, t);
}

template <class T>
SortableCanvas::Outline SortableCanvas::outlineOf(const T& o) {
    Outline out;
    const double x = o.x, y = o.y;
    const double corners[8] = {x + o.s0_x, y + o.s0_y, x + o.s1_x, y + o.s1_y,
                               x + o.s2_x, y + o.s2_y, x + o.s3_x, y + o.s3_y};
    out.n = 4;
    for (int k = 0; k < 8; ++k) out.corners[k] = corners[k];
    if constexpr (detail::hasSixCorners<T>) {
        out.n = 6;
        out.corners[8] = x + o.s4_x, out.corners[9] = y + o.s4_y;
        out.corners[10] = x + o.s5_x, out.corners[11] = y + o.s5_y;
    }
    out.area = ring::area(ring::Values{out.corners, std::size_t(out.n)});
    const detail::Bounds b = detail::boundsOf(o);
    out.x0 = b.x0, out.y0 = b.y0, out.x1 = b.x1, out.y1 = b.y1;
    return out;
}

template <class Box>
std::vector<SortableCanvas::Outline> SortableCanvas::faceOutlinesOf(const Box& s) {
    std::vector<Outline> out(s.psuedoWalls.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        if (s.psuedoWalls[i]) out[i] = outlineOf(*s.psuedoWalls[i]);
    return out;
}

template <class Face>
std::int32_t SortableCanvas::faceOrder(const Face& f1, const Outline& o1, const Face& f2, const Outline& o2,
                                       bool share) {
    if (!o1.meets(o2)) return 0;
    // The first quad clipped to the second, as clipQuadrilateral does.
    double p[2 * ClipManager::MOST_CLIPPED];
    const int n = ClipManager::clipValues(o1.corners, o1.n, o2.corners, o2.n, p);
    if (!valuesGate(p, n, share, o1.area, o2.area)) return 0;
    double cx = 0, cy = 0;
    ring::mean(ring::Values{p, std::size_t(n)}, cx, cy);
    return faceDepth(f1, cx, cy) < faceDepth(f2, cx, cy) ? 1 : -1;
}

template <class Face>
std::int32_t SortableCanvas::wallProximityTest(const Face& w1, const Face& w2) {
    return faceOrder(w1, outlineOf(w1), w2, outlineOf(w2), true);
}

template <class Face>
double SortableCanvas::wallProximityOverlap(const Face& w1, const Face& w2) {
    ClipPolygon q1 = faceQuad(w1), q2 = faceQuad(w2);
    ClipPolygon p = ClipManager::clipPolygon(q1, q2);
    double area = 0;
    if (p.size() >= 3) {
        traceOverlap("A " + quadText(w1), "B " + quadText(w2), p);
        area = ClipManager::polygonArea(p);
    }
    ClipManager::recycleClipVertices(p);
    ClipManager::recycleClipVertices(q1);
    ClipManager::recycleClipVertices(q2);
    return area;
}

template <class Box>
std::int32_t SortableCanvas::boxOrder(const Box& s1, const Outline& o1, const std::vector<Outline>& f1,
                                      const Box& s2, const Outline& o2, const std::vector<Outline>& f2) {
    if (!o1.meets(o2)) return 0;
    double p[2 * ClipManager::MOST_CLIPPED];
    const int n = ClipManager::clipValues(o1.corners, o1.n, o2.corners, o2.n, p);
    if (!valuesGate(p, n, true, o1.area, o2.area)) return 0;
    // The outlines only say whether the two are ordered; the first decided
    // pair of box faces gives the direction.
    const std::size_t n1 = std::min(s1.psuedoWalls.size(), f1.size()), n2 = std::min(s2.psuedoWalls.size(), f2.size());
    for (std::size_t i = 0; i < n1; ++i) {
        if (!s1.psuedoWalls[i]) continue;
        for (std::size_t j = 0; j < n2; ++j) {
            if (!s2.psuedoWalls[j]) continue;
            const std::int32_t r = faceOrder(*s1.psuedoWalls[i], f1[i], *s2.psuedoWalls[j], f2[j], false);
            if (r != 0) return r;
        }
    }
    return 0;
}

template <class Box>
std::int32_t SortableCanvas::subsProximityTest(const Box& s1, const Box& s2) {
    const Outline o1 = outlineOf(s1), o2 = outlineOf(s2);
    // The faces are outlined only for outlines that can be ordered.
    if (!o1.meets(o2)) return 0;
    return boxOrder(s1, o1, faceOutlinesOf(s1), s2, o2, faceOutlinesOf(s2));
}

template <class Box>
double SortableCanvas::subsProximityOverlap(const Box& s1, const Box& s2) {
    ClipPolygon h1 = boxHexagon(s1), h2 = boxHexagon(s2);
    ClipPolygon p = ClipManager::clipPolygon(h1, h2);
    const double area = p.size() >= 3 ? ClipManager::polygonArea(p) : 0.0;
    ClipManager::recycleClipVertices(p);
    ClipManager::recycleClipVertices(h1);
    ClipManager::recycleClipVertices(h2);
    return area;
}

namespace detail {

template <class Face, class Box>
ClipPolygon clipFaceByBox(const Face& w, const Box& s) {
    const double wx = w.x, wy = w.y, sx = s.x, sy = s.y;
    return ClipManager::clipQuadHexagon(
        wx + w.s0_x, wy + w.s0_y, wx + w.s1_x, wy + w.s1_y, wx + w.s2_x, wy + w.s2_y, wx + w.s3_x, wy + w.s3_y,
        sx + s.s0_x, sy + s.s0_y, sx + s.s1_x, sy + s.s1_y, sx + s.s2_x, sy + s.s2_y, sx + s.s3_x, sy + s.s3_y,
        sx + s.s4_x, sy + s.s4_y, sx + s.s5_x, sy + s.s5_y);
}

}  // namespace detail

template <class Face, class Box>
std::int32_t SortableCanvas::faceBoxOrder(const Face& w, const Outline& ow, const Box& s, const Outline& os) {
    const auto& floor = s.floor;
    if (!floor) return 0;  // a subsector without its floor is not ready to be ordered
    if (!ow.meets(os)) return 0;
    double p[2 * ClipManager::MOST_CLIPPED];
    const int n = ClipManager::clipValues(ow.corners, ow.n, os.corners, os.n, p);
    if (!valuesGate(p, n, false, 0, 0)) return 0;
    const ring::Values clipped{p, std::size_t(n)};
    const double cx = ring::centroid(clipped, true), cy = ring::centroid(clipped, false);
    const double sw = w.reverse_s(cx - w.x, cy - w.y), tw = w.reverse_t(cx - w.x, cy - w.y);
    if (tw == 0) return 0;
    const double px = w.v0_x + sw * (w.v1_x - w.v0_x) + tw * (w.v3_x - w.v0_x);
    const double py = w.v0_y + sw * (w.v1_y - w.v0_y) + tw * (w.v3_y - w.v0_y);
    const double pz = w.v0_z + sw * (w.v1_z - w.v0_z) + tw * (w.v3_z - w.v0_z);
    const double n3[3] = {floor->nx, floor->ny, floor->nz};
    const double f0[3] = {floor->v0_x, floor->v0_y, floor->v0_z};
    const double f1[3] = {floor->v1_x, floor->v1_y, floor->v1_z};
    const double f3[3] = {floor->v3_x, floor->v3_y, floor->v3_z};
    return floorSideTest(px, py, pz, n3, f0, f1, f3);
}

template <class Face, class Box>
std::int32_t SortableCanvas::wallSubsProximityTest(const Face& w, const Box& s) {
    return faceBoxOrder(w, outlineOf(w), s, outlineOf(s));
}

template <class Face, class Box>
double SortableCanvas::wallSubsProximityOverlap(const Face& w, const Box& s) {
    ClipPolygon p = detail::clipFaceByBox(w, s);
    const double area = p.size() >= 3 ? ClipManager::polygonArea(p) : 0.0;
    ClipManager::recycleClipVertices(p);
    return area;
}

}  // namespace game::render
