#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "com/corvex/utils/ToInt32.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}

namespace game::world {
class Wall;
}

namespace game::iso {

/// A whole cell from a double: the largest integer not above the value, as
/// a 32-bit integer by the engine's conversion (NaN and values beyond the
/// range give what `toInt32` gives; never undefined behaviour).
inline std::int32_t floorToInt(double v) { return com::corvex::utils::toInt32(std::floor(v)); }

/// A cell number from a double: the largest integer not above the value,
/// held at the ends of the 32-bit range (so a point far outside the grid
/// stays outside it); NaN gives INT32_MIN, outside every grid.
/// (Inside the range the conversion truncates and one step down makes the
/// floor: no library call, the floor walks and probes take many.)
inline std::int32_t cellFloor(double v) {
    if (!(v > -2147483648.0)) return INT32_MIN;  // NaN too
    if (v >= 2147483647.0) return INT32_MAX;
    auto i = static_cast<std::int64_t>(v);
    if (static_cast<double>(i) > v) --i;
    return static_cast<std::int32_t>(i);
}

/// The same truncated toward zero.
inline std::int32_t cellTrunc(double v) {
    if (std::isnan(v)) return INT32_MIN;
    if (v <= -2147483648.0) return INT32_MIN;
    if (v >= 2147483647.0) return INT32_MAX;
    return static_cast<std::int32_t>(v);
}

/// The isometric engine's math: projection between grid and scene space,
/// cell lookups, the stacked scene layout, segment, plane and quadrilateral
/// tests, vectors and basis projections, normal random numbers and colour
/// channels. Static functions over the grid settings of `BrenicIsometric`.
///
/// Grid space (gx, gy, gz) is in pixels, gx along the columns, gy along
/// the rows, gz up. Scene x = gx - gy + startX, scene y = (gx + gy) / 2 +
/// startY - gz: a fixed 2:1 projection.
///
/// The class lives in several files under utils/: Projection.cpp,
/// Geometry.cpp, Vectors.cpp, RandomAndColour.cpp, RayCasts.cpp,
/// ActorTests.cpp and the member table in IsometricUtilsTable.cpp.
class IsometricUtils : public runtime::Object {
    RUNTIME_CLASS(IsometricUtils, runtime::Object)
    IsometricUtils() = delete;

    /// Row and stacked column of the blocking cell of the last blocked cover
    /// test of a ray.
    static inline std::int32_t rayTileR = 0;
    static inline std::int32_t rayTileC = 0;
    /// Crossing parameters of the last `linesIntersect` on the first and the
    /// second segment; -1 when the segments were parallel.
    static inline double last_s = 0;
    static inline double last_t = 0;
    /// A second standard normal deviate is waiting in `z2`.
    static inline bool generated = false;
    static inline double z2 = 0.0;
    /// The standard deviate of the last normal draw.
    static inline double last_z = 0.0;

    /// The uniform source of the normal draws, [0, 1); empty: the engine's
    /// process-wide source. Tests put a fixed sequence here.
    static inline std::function<double()> uniformSource;

    // Projection and grid math.

    static double xSceneAtGridXYZ(double gx, double gy, double gz);
    static double ySceneAtGridXYZ(double gx, double gy, double gz);
    static double xSceneAtGridXYZ2(double gx, double gy, double gz, double originX);
    static double ySceneAtGridXYZ2(double gx, double gy, double gz, double originY);
    /// Scene point of a cell's corner; the level moves y only.
    static double xSceneAtRC(std::int32_t row, std::int32_t column, std::int32_t level);
    static double ySceneAtRC(std::int32_t row, std::int32_t column, std::int32_t level);
    /// Grid x and y of a scene point at grid height gz; in the Stacked Map
    /// layout the level strip of gz is taken off the scene x first.
    static double xGridAtSceneXYZ(double sx, double sy, double gz);
    static double yGridAtSceneXYZ(double sx, double sy, double gz);
    static std::int32_t columnAtSceneXY(double sx, double sy, double gz);
    static std::int32_t rowAtSceneXY(double sx, double sy, double gz);
    static std::int32_t columnAtGridX(double gx);
    static std::int32_t rowAtGridY(double gy);
    static std::int32_t levelAtGridZ(double gz);
    /// The level whose strip of a stacked scene holds x.
    static std::int32_t mapIndex(double x);
    /// x within its level's strip, 0 up to the grid width.
    static double zFlatten(double x);
    /// A direction in grid space (radians) as a scene angle (degrees), and
    /// the reverse.
    static double gridAngleToScene(double a);
    static double sceneAngleToGrid(double a);

    // Ray casts, lines of sight and floor crossings. Cells are addressed by
    // row and stacked column (column + level x the shown map's width); the
    // blockers are those of the shown map (`DrawStack.currentMap`), and a
    // cell outside it, or no map, blocks nothing. A walk is cut after
    // `MAX_WALK` cells (far beyond any map).

    static constexpr std::int32_t MAX_WALK = 65536;
    /// No cell strictly between the two end cells holds a blocker; the first
    /// blocking cell goes to `rayTileR` and `rayTileC`.
    static bool bsCover(std::int32_t row1, std::int32_t column1, std::int32_t row2, std::int32_t column2);
    /// The cells of the walk, [row, stacked column], without the start cell.
    static std::vector<std::vector<std::int32_t>> bsCoverList(std::int32_t row1, std::int32_t column1,
                                                              std::int32_t row2, std::int32_t column2);
    /// Line of sight with each point taken on its own level.
    static bool rayCastXY2(double x1, double y1, double z1, double x2, double y2, double z2);
    /// Line of sight across levels: per level crossed, the floor where the
    /// segment enters it and the blockers of its part in that level.
    static bool rayCastXYZ2(double x1, double y1, double z1, double x2, double y2, double z2);
    static bool xyzCanSeexyz(double x1, double y1, double z1, double x2, double y2, double z2);
    /// A floor lies where the segment enters a higher level.
    static bool floorsBetween(double x1, double y1, double z1, double x2, double y2, double z2);
    /// Retired: they trace and give no list.
    static runtime::ListPtr rayCastXY(double x1, double y1, double x2, double y2,
                                      const std::shared_ptr<com::corvex::models::Actor>& a,
                                      const std::shared_ptr<com::corvex::models::Actor>& b);
    static runtime::ListPtr rayCastXYZ(double x1, double y1, double z1, double x2, double y2, double z2,
                                       const std::shared_ptr<com::corvex::models::Actor>& a,
                                       const std::shared_ptr<com::corvex::models::Actor>& b);

    // Actor distances, identity tests and listener registration. An actor's
    // grid point is its rounded scene position within its level's strip plus
    // its origin, and `gridZ`; a null actor is at no point (distances are
    // no number, tests false).

    static double XYDistanceBetweenActors(const std::shared_ptr<com::corvex::models::Actor>& a,
                                          const std::shared_ptr<com::corvex::models::Actor>& b);
    static double XYZDistanceBetweenActors(const std::shared_ptr<com::corvex::models::Actor>& a,
                                           const std::shared_ptr<com::corvex::models::Actor>& b);
    static double XYZDistanceBetweenPoints(double x1, double y1, double z1, double x2, double y2, double z2);
    /// Same cell (row, column and level).
    static bool samePosition(const std::shared_ptr<com::corvex::models::Actor>& a,
                             const std::shared_ptr<com::corvex::models::Actor>& b);
    static bool sameTile(const std::shared_ptr<com::corvex::models::Actor>& a, double px, double py, double pz);
    /// Same row and column, any level.
    static bool sameTileonLevel(const std::shared_ptr<com::corvex::models::Actor>& a, double px, double py);
    /// The two cells (x, y, level of `DrawStack.sectorArray`) share a sector
    /// numbered up to `DrawStack.MAX_SECTOR_LOADED`.
    static bool sameSector(std::int32_t x1, std::int32_t y1, std::int32_t level1, std::int32_t x2, std::int32_t y2,
                           std::int32_t level2);
    /// A sector of A's list is in B's.
    static bool sameSectorAs(const std::shared_ptr<com::corvex::models::Actor>& a,
                             const std::shared_ptr<com::corvex::models::Actor>& b);
    /// Two walls lie in one plane with the same facing: normals within 0.001
    /// in each component, and the first corner of `w1` on the plane of `w2`.
    /// False when either is null.
    static bool sameWall(const std::shared_ptr<world::Wall>& w1, const std::shared_ptr<world::Wall>& w2);
    /// Appends the function to the actor's collision listeners and counts it.
    static void addCollisionListener(const std::shared_ptr<com::corvex::models::Actor>& a,
                                     const runtime::Dynamic& listener);
    static void addWhenKilledListener(const std::shared_ptr<com::corvex::models::Actor>& a,
                                      const runtime::Dynamic& listener);

    // Segment, plane and quadrilateral tests.

    /// Whether the closed segments cross; sets `last_s` and `last_t`.
    static bool linesIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                               double y4);
    /// Whether the point lies inside the quadrilateral of the four corners
    /// (an odd number of edges crossed by a horizontal ray to the right).
    static bool pointInQuadrilateral(double px, double py, double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4);
    /// How many of quadrilateral A's corners lie inside quadrilateral B.
    static std::int32_t quadCover(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                                  double ax4, double ay4, double bx1, double by1, double bx2, double by2,
                                  double bx3, double by3, double bx4, double by4);
    /// With y downward: the point lies right of the directed line 1 -> 2.
    static bool pointToRight(double px, double py, double x1, double y1, double x2, double y2);
    /// Signed area of the parallelogram spanned from point 3 to points 1, 2.
    static double parallelogramArea(double x1, double y1, double x2, double y2, double x3, double y3);
    /// Point 1 lies within 2.5 % of the length of side 2 -> 3 from its line.
    static bool parallelogramAreaIsTiny(double x1, double y1, double x2, double y2, double x3, double y3);
    /// The point lies within the segment's box and within 3 % of its length
    /// from its line.
    static bool pointOnLineSegment(double px, double py, double x1, double y1, double x2, double y2);
    /// (P - O) . N > 0: the point lies on the side the normal points to.
    static bool planeFacesPoint(double px, double py, double pz, double ox, double oy, double oz, double nx,
                                double ny, double nz);
    /// ((P - O) . N) / (N . N).
    static double planeProject(double ox, double oy, double oz, double nx, double ny, double nz, double px,
                               double py, double pz);
    static bool pointOnPlane(double ox, double oy, double oz, double nx, double ny, double nz, double px, double py,
                             double pz);
    /// Retired: always false.
    static bool pointInClipPolygon(double x, double y, const runtime::ListPtr& points);

    // Vector functions and basis projections.

    static double dotProduct2(double ax, double ay, double bx, double by);
    static double dotProduct3(double ax, double ay, double az, double bx, double by, double bz);
    static double vectorLength2D(double x, double y);
    static double vectorLength(double x, double y, double z);
    /// The signed turn from a to b in degrees, in [-180, 180).
    static double shortest_angle(double a, double b);
    /// Boxes given smaller corner first; touching along an edge is apart.
    static bool AABBOverlap(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                            double by2);
    /// Coordinates of P in the basis of the rows R1, R2, R3: the sum of all
    /// three, the second and the third.
    static double AABBProjection1(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                  double a8, double a9, double a10, double a11, double a12);
    static double AABBProjectionX(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                  double a8, double a9, double a10, double a11, double a12);
    static double AABBProjectionY(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                  double a8, double a9, double a10, double a11, double a12);
    /// As the two above with the denominator R3 . (R2 x R1) given.
    static double FastAABBProjectionX(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                      double a8, double a9, double a10, double a11, double a12, double d);
    static double FastAABBProjectionY(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                      double a8, double a9, double a10, double a11, double a12, double d);
    /// The ray from O along V against the plane through Q with normal N:
    /// the ray parameter of the crossing and the crossing point.
    static double WFProjectionT(double nx, double ny, double nz, double qx, double qy, double qz, double vx,
                                double vy, double vz, double ox, double oy, double oz);
    static double WFProjectionX(double nx, double ny, double nz, double qx, double qy, double qz, double vx,
                                double vy, double vz, double ox, double oy, double oz);
    static double WFProjectionY(double nx, double ny, double nz, double qx, double qy, double qz, double vx,
                                double vy, double vz, double ox, double oy, double oz);
    static double WFProjectionZ(double nx, double ny, double nz, double qx, double qy, double qz, double vx,
                                double vy, double vz, double ox, double oy, double oz);

    // Normal random numbers and colour channels.

    /// mean + deviation x z, z standard normal (polar method, the second
    /// deviate of each pair kept for the next draw).
    static double randomNormal(double mean, double deviation);
    /// A two-piece normal: mean + (shift + z) x (positiveScale when z > 0,
    /// otherwise otherScale).
    static double pnSkewRandomNormal(double mean, double positiveScale, double otherScale,
                                     std::optional<double> shift = std::nullopt);
    /// Channels of a 0xAARRGGBB colour, 0 to 255.
    static std::int32_t getAlpha(std::int32_t c);
    static std::int32_t getRed(std::int32_t c);
    static std::int32_t getGreen(std::int32_t c);
    static std::int32_t getBlue(std::int32_t c);
    /// (a << 24) | (r << 16) | (g << 8) | b in 32 bits, unmasked.
    static std::int32_t getColorRGBA(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t a);

    /// The next standard normal deviate; sets `last_z`.
    static double standardDeviate();

    static void resetStatics();
};

}  // namespace game::iso
