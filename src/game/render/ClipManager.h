#pragma once

#include <string>
#include <vector>

#include "game/render/ClipVertex.h"
#include "runtime/Class.h"

namespace game::ai {
class GenGraph;
}  // namespace game::ai

namespace game::render {

/// The renderer's polygon toolkit: small polygons in a plane (screen pixels
/// for depth ordering, a wall's unit square for shadows), clipped by
/// Sutherland-Hodgman against convex clippers, measured and tested.
///
/// Orientation: P lies inside the directed edge A->B when
/// side(A, B, P) = (B.x - A.x)(P.y - A.y) - (B.y - A.y)(P.x - A.x) > 0. A
/// clipper must be convex with its interior inside all its edges (positive
/// signed area, polygonArea); a clipper of the other orientation clips
/// everything away. Nothing checks either.
///
/// The toolkit reports no errors: degenerate input gives a neutral answer
/// (0, NaN, an empty list, false). A comparison with NaN is false, so a
/// vertex with a NaN coordinate lies outside every edge. Vertex equality and
/// the smallest overlap area use one tolerance, TOLERANCE.
///
/// Every vertex the toolkit makes comes from the vertex pool; nothing goes
/// back to it unless a caller recycles its finished polygons. A pooled
/// vertex handed out again is overwritten for every list that still holds
/// it. Main thread only; no locks.
class ClipManager : public runtime::Object {
    RUNTIME_CLASS(ClipManager, runtime::Object)
public:
    static constexpr double TOLERANCE = 0.00001;

    /// The vertex pool, a stack (last in, first out).
    static std::vector<ClipVertexPtr> clipVertexCache;

    // The pool.
    /// The last pooled vertex with x and y written over (its links left as
    /// they were), or a new vertex.
    static ClipVertexPtr getRecycledClipVertex(double x, double y);
    /// Stows v and pools it; a vertex already in the pool, or null, is left
    /// alone.
    static void recycleClipVertex(const ClipVertexPtr& v);
    /// Recycles the list's vertices from its end; the list ends empty.
    static void recycleClipVertices(ClipPolygon& list);

    // Building and linking.
    static ClipPolygon quadrilateral(double x0, double y0, double x1, double y1, double x2, double y2,
                                     double x3, double y3);
    /// A pooled copy of v's coordinates; null for null.
    static ClipVertexPtr copyVertex(const ClipVertexPtr& v);
    static ClipPolygon copyPolygon(const ClipPolygon& list);
    /// Links the ring: each vertex's vin is its predecessor, the last vertex
    /// being the first's; a single vertex is linked to itself.
    static void chainPolygon(const ClipPolygon& list);

    // Equality and cleaning.
    /// Both coordinates closer than TOLERANCE; false when either is null.
    static bool verticesEqual(const ClipVertexPtr& a, const ClipVertexPtr& b);
    static bool polygonContainsVertex(const ClipPolygon& list, const ClipVertexPtr& v);
    /// The vertices in order, each left out when equal to one kept before
    /// it, neighbour or not; the same objects, not copies.
    static ClipPolygon cleanPolygon(const ClipPolygon& list);

    // Clipping.
    /// The subject clipped to the clipper, cleaned (a new list). The subject
    /// list is clipped in place and keeps the polygon before cleaning; both
    /// polygons are rechained. An empty subject or clipper gives the subject
    /// untouched. Surviving vertices are the subject's own objects, crossing
    /// points new pooled ones. A vertex on a clip edge's line counts as
    /// outside. The result may have fewer than three vertices.
    static ClipPolygon clipPolygon(ClipPolygon& subject, const ClipPolygon& clipper);
    /// clipPolygon without the cleaning: answers the subject list itself.
    static ClipPolygon& antiClipPolygon(ClipPolygon& subject, const ClipPolygon& clipper);
    /// Where the line through a and b meets the line through c and d, placed
    /// on the second line; a itself for parallel lines (or a missing vertex).
    static ClipVertexPtr intersection(const ClipVertexPtr& a, const ClipVertexPtr& b, const ClipVertexPtr& c,
                                      const ClipVertexPtr& d);
    /// Quadrilateral A clipped to quadrilateral B.
    static ClipPolygon clipQuadrilateral(double ax0, double ay0, double ax1, double ay1, double ax2, double ay2,
                                         double ax3, double ay3, double bx0, double by0, double bx1, double by1,
                                         double bx2, double by2, double bx3, double by3);
    /// The most vertices clipValues keeps. A pass keeps the I vertices of n
    /// inside its edge and adds a crossing at each of at most
    /// 2 min(I, n - I) changes of side, at most 3n/2 vertices: six passes
    /// take a hexagon to 63 at most.
    static constexpr int MOST_CLIPPED = 64;
    /// clipPolygon on plain numbers: the na corners of the subject `a` and
    /// the nb of the clipper `b` as x, y pairs, the clipped outline's
    /// vertices written to `out` (room for `most` pairs) as x, y pairs, the
    /// count answered. A pass keeps at most `most` vertices (at most
    /// MOST_CLIPPED), the later ones left out; a subject and clipper of six
    /// corners or fewer never reach MOST_CLIPPED. The same vertices,
    /// computed the same way, in the same order; it takes nothing from the
    /// vertex pool and makes no vertex.
    static int clipValues(const double* a, int na, const double* b, int nb, double* out, int most = MOST_CLIPPED);
    /// clipQuadrilateral on plain numbers: clipValues of the two quads, at
    /// most sixteen vertices.
    static int clipQuadrilateralValues(const double (&a)[8], const double (&b)[8], double (&out)[32]);
    /// clipQuadrilateral's vertices as [x, y] pairs.
    static std::vector<std::vector<double>> clipQuadrilateralAsArray(
        double ax0, double ay0, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
        double bx0, double by0, double bx1, double by1, double bx2, double by2, double bx3, double by3);
    /// A quadrilateral clipped to a six-sided outline.
    static ClipPolygon clipQuadHexagon(double qx0, double qy0, double qx1, double qy1, double qx2, double qy2,
                                       double qx3, double qy3, double hx0, double hy0, double hx1, double hy1,
                                       double hx2, double hy2, double hx3, double hy3, double hx4, double hy4,
                                       double hx5, double hy5);

    // Side and containment tests.
    /// side(a, b, p) > 0.
    static bool insideEdge(const ClipVertexPtr& p, const ClipVertexPtr& a, const ClipVertexPtr& b);
    /// side(a, b, (x, y)) >= 0: a point on the line counts.
    static bool insideEdge2(double x, double y, const ClipVertexPtr& a, const ClipVertexPtr& b);
    static bool insideEdge3(double px, double py, double ax, double ay, double bx, double by);
    /// No edge has the point on its negative side (the boundary counts as
    /// inside); a NaN side fails; an empty polygon holds every point.
    static bool pointInClipPolygon(double x, double y, const ClipPolygon& polygon);
    /// Some vertex of a lies in b, or else some vertex of b in a.
    static bool vertexTest(const ClipPolygon& a, const ClipPolygon& b);

    // Measures.
    /// The signed area (positive for the clipping orientation); 0 for
    /// fewer than three vertices.
    static double polygonArea(const ClipPolygon& polygon);
    /// The area centroid; NaN for fewer than three vertices or an area that
    /// is not positive.
    static double polygonCentroidX(const ClipPolygon& polygon);
    static double polygonCentroidY(const ClipPolygon& polygon);
    /// The angle at b between the directions to a and to c, 0 to pi; NaN
    /// for a side of zero length (the cosine is not clamped).
    static double vertexAngle(const ClipVertexPtr& a, const ClipVertexPtr& b, const ClipVertexPtr& c);
    /// Entry k is the angle at vertex k + 1 (mod n): the last is vertex 0's.
    static std::vector<double> polygonAngles(const ClipPolygon& polygon);
    /// Some angle of polygonAngles is below limit (NaN never counts).
    static bool tinyAngleTest(const ClipPolygon& polygon, double limit);
    /// "(x0,y0); (x1,y1); ..." with the system's text of a number.
    static std::string polygonString(const ClipPolygon& polygon);

    // Quad cover: the polygons of list that overlap q (area of the clip at
    // least TOLERANCE), q first, with an edge from each to every later one it
    // overlaps.
    /// The longest chain of overlapping covering polygons, counted in edges;
    /// 0 when no polygon of list overlaps q.
    static double quadCoverIndex(const ClipPolygon& q, const std::vector<ClipPolygon>& list);
    /// The quad cover as a graph: node (0, 0) for q, node (0, k) for the
    /// k-th listed polygon that overlaps q, and an edge of cost 1 from the
    /// lower position to the higher for every overlapping pair of the cover.
    static std::shared_ptr<ai::GenGraph> quadCoverGraph(const ClipPolygon& q, const std::vector<ClipPolygon>& list);

    // Tests against a wall's unit square 0 <= x, y <= 1.
    /// No vertex lies in the closed unit square; true for an empty polygon.
    static bool everyPointOutsideWall(const ClipPolygon& polygon);
    /// None of the square's corners lies in the polygon (pointInClipPolygon).
    static bool noWallVerticesInsideShadow(const ClipPolygon& polygon);
    /// All four corners lie in the polygon.
    static bool wallContainedInShadow(const ClipPolygon& polygon);

    /// An empty pool (a game restart).
    static void resetStatics();

    /// The covering polygons of the quad cover and its edges (pairs of
    /// positions in the cover, lower first).
    struct Cover {
        std::vector<const ClipPolygon*> polygons;
        std::vector<std::pair<int, int>> edges;
    };
    static Cover quadCover(const ClipPolygon& q, const std::vector<ClipPolygon>& list);

private:
    static void clipInPlace(ClipPolygon& subject, const ClipPolygon& clipper);
};

}  // namespace game::render
