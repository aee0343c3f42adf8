// Segment crossings, point-in-quadrilateral and cover, side and
// collinearity tests in the plane, and point-against-plane tests in space.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/iso/IsometricUtils.h"
#include "runtime/Trace.h"

namespace game::iso {

// Decides how segments, quadrilaterals, points and planes lie to one another. linesIntersect is
// the base: pointInQuadrilateral calls it once per edge, and quadCover runs that for four corners.
// Each call overwrites the shared last_s and last_t, so a caller that needs them must read them
// right after its own linesIntersect. Parallel segments leave both at -1 and count as not
// crossing, even when they overlap. The nearness tests build on parallelogramArea instead and
// leave that state alone.
bool IsometricUtils::linesIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                    double y4) {
    last_s = -1;
    last_t = -1;
    const double den = (x4 - x3) * (y2 - y1) - (y4 - y3) * (x2 - x1);
    if (den == 0) return false;
    // t is the fraction along the second segment and s along the first. For (0,0)-(10,0) against
    // (4,-1)-(4,3), den is -40, t is 0.25 and s is 0.4.
    const double t = ((x1 - x3) * (y2 - y1) - (y1 - y3) * (x2 - x1)) / den;
    const double s = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / -den;
    // Stored before the range test, so the crossing of the extended lines can be read even when
    // the result is false.
    last_s = s;
    last_t = t;
    return t >= 0 && t <= 1 && s >= 0 && s <= 1;
}

// Sends a ray to the right and counts the edges it meets; the corners must be given in order
// around the outline. For the square from 0 to 10 and the point (5,5), farX is 55 and only the
// right edge is hit, so the point is inside.
bool IsometricUtils::pointInQuadrilateral(double px, double py, double x1, double y1, double x2, double y2,
                                          double x3, double y3, double x4, double y4) {
    // Far enough right of the quadrilateral whenever no coordinate is negative.
    const double farX = 2 * px + py + (x1 + x2 + x3 + x4) + (y1 + y2 + y3 + y4);
    int crossings = 0;
    if (linesIntersect(px, py, farX, py, x1, y1, x2, y2)) ++crossings;
    if (linesIntersect(px, py, farX, py, x2, y2, x3, y3)) ++crossings;
    if (linesIntersect(px, py, farX, py, x3, y3, x4, y4)) ++crossings;
    if (linesIntersect(px, py, farX, py, x4, y4, x1, y1)) ++crossings;
    return crossings % 2 == 1;
}

// Counts the corners of the first quadrilateral inside the second, from 0 to 4. Order matters: a
// small one well inside a large one gives 4, the other way round 0.
std::int32_t IsometricUtils::quadCover(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                                       double ax4, double ay4, double bx1, double by1, double bx2, double by2,
                                       double bx3, double by3, double bx4, double by4) {
    std::int32_t inside = 0;
    const double ax[4] = {ax1, ax2, ax3, ax4};
    const double ay[4] = {ay1, ay2, ay3, ay4};
    for (int i = 0; i < 4; ++i)
        if (pointInQuadrilateral(ax[i], ay[i], bx1, by1, bx2, by2, bx3, by3, bx4, by4)) ++inside;
    return inside;
}

// True on the side of larger y for a line running toward larger x: (5,3) against (0,0)-(10,0)
// gives 30. A point on the line gives false.
bool IsometricUtils::pointToRight(double px, double py, double x1, double y1, double x2, double y2) {
    return (py - y1) * (x2 - x1) - (px - x1) * (y2 - y1) > 0;
}

// The sign tells the turning direction and flips when the first two points are swapped; the size
// is twice the triangle's area.
double IsometricUtils::parallelogramArea(double x1, double y1, double x2, double y2, double x3, double y3) {
    return (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
}

bool IsometricUtils::parallelogramAreaIsTiny(double x1, double y1, double x2, double y2, double x3, double y3) {
    // This is the squared length of the edge from point 2 to point 3. As area is length times
    // height, the test asks for a height under 2.5 percent of the length, or 2.5 for an edge of
    // 100.
    const double side = (x3 - x2) * (x3 - x2) + (y3 - y2) * (y3 - y2);
    return std::fabs(parallelogramArea(x2, y2, x3, y3, x1, y1)) < 0.025 * side;
}

bool IsometricUtils::pointOnLineSegment(double px, double py, double x1, double y1, double x2, double y2) {
    // The segment's box whichever way round its ends are given.
    if (px < std::min(x1, x2) || px > std::max(x1, x2)) return false;
    if (py < std::min(y1, y2) || py > std::max(y1, y2)) return false;
    // Also a squared length, so the allowed distance from the line is 3 percent of the segment's
    // length. A segment of length 0 contains no point, as 0 < 0 fails.
    const double length = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return std::fabs(parallelogramArea(x1, y1, x2, y2, px, py)) < 0.03 * length;
}

// Only the sign counts, so the normal may have any length. A point exactly on the plane is not
// faced.
bool IsometricUtils::planeFacesPoint(double px, double py, double pz, double ox, double oy, double oz, double nx,
                                     double ny, double nz) {
    return (px - ox) * nx + (py - oy) * ny + (pz - oz) * nz > 0;
}

// The result is in multiples of the normal: an offset of 6 along (0,0,2) gives 12 / 4 = 3. Taking
// that many normals off the point lands on the plane; a normal of length 0 has no usable result.
double IsometricUtils::planeProject(double ox, double oy, double oz, double nx, double ny, double nz, double px,
                                    double py, double pz) {
    return ((px - ox) * nx + (py - oy) * ny + (pz - oz) * nz) / (nx * nx + ny * ny + nz * nz);
}

// The product is not divided by the normal's length, so 0.001 is a true distance only for a unit
// normal.
bool IsometricUtils::pointOnPlane(double ox, double oy, double oz, double nx, double ny, double nz, double px,
                                  double py, double pz) {
    return std::fabs((px - ox) * nx + (py - oy) * ny + (pz - oz) * nz) < 0.001;
}

// Ignores its arguments and answers false after tracing; it is still listed in the member table.
bool IsometricUtils::pointInClipPolygon(double, double, const runtime::ListPtr&) {
    RUNTIME_TRACE("DEPRECATED");
    return false;
}

}  // namespace game::iso
