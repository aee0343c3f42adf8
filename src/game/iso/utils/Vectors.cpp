// Dot products and lengths, angle differences, box overlap, coordinates in
// a basis of three vectors and the crossing of a ray with a plane.

#include <cmath>

#include "game/iso/IsometricUtils.h"

namespace game::iso {

namespace {

struct Vec3 {
    double x, y, z;
};

// The order of the operands sets the sign: cross(b, a) is the negative of cross(a, b). The
// projections below rely on numerator and divisor turning the same way.
Vec3 cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

/// The twelve arguments of a basis projection: three rows and the point.
struct Basis {
    double a[13];  // a[1] .. a[12], as the arguments are numbered
    Vec3 r1() const { return {a[1], a[2], a[3]}; }
    Vec3 r2() const { return {a[4], a[5], a[6]}; }
    Vec3 r3() const { return {a[7], a[8], a[9]}; }
    Vec3 p() const { return {a[10], a[11], a[12]}; }
    /// Column k (0 x, 1 y, 2 z) is zero in all three rows.
    bool columnIsZero(int k) const { return a[1 + k] == 0 && a[4 + k] == 0 && a[7 + k] == 0; }
    /// Adds 0.1 to column k of the given rows (1 to 3) and of the point.
    void nudge(int k, int rowA, int rowB, int rowC) {
        // A row of 0 means no row, which lets a caller raise fewer than three. Row 2 with k = 1
        // gives index 5, the y of the second row.
        for (int row : {rowA, rowB, rowC})
            if (row > 0) a[(row - 1) * 3 + 1 + k] += 0.1;
        a[10 + k] += 0.1;
    }
};

Basis basis(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8, double a9,
            double a10, double a11, double a12) {
    // The leading 0 only fills a[0], so that the indices match the argument numbers.
    return Basis{{0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12}};
}

/// Each zero column raised in the given rows and the point; the columns
/// are tested on the values as given.
void nudgeZeroColumns(Basis& b, int rowA, int rowB, int rowC) {
    // A zero column makes the determinant zero and the division useless. Raising it by 0.1 in the
    // rows and the point turns that axis into the condition that the weights of the rows add up to
    // 1, if the point was also 0 there.
    const bool zero[3] = {b.columnIsZero(0), b.columnIsZero(1), b.columnIsZero(2)};
    for (int k = 0; k < 3; ++k)
        if (zero[k]) b.nudge(k, rowA, rowB, rowC);
}

double wfT(double nx, double ny, double nz, double qx, double qy, double qz, double vx, double vy, double vz,
           double ox, double oy, double oz) {
    // The ray o + t * v meets the plane through q with normal n where n·(o + t * v) = n·q. With n
    // = (0,0,1), q at height 0, o at height 10 and v falling by 2, t = (0 - 10) / -2 = 5. The
    // length of n cancels out. A ray parallel to the plane divides by zero and gives an infinity
    // or NaN.
    const Vec3 n{nx, ny, nz};
    return (dot(n, {qx, qy, qz}) - dot(n, {ox, oy, oz})) / dot(n, {vx, vy, vz});
}

}  // namespace

double IsometricUtils::dotProduct2(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }

double IsometricUtils::dotProduct3(double ax, double ay, double az, double bx, double by, double bz) {
    return ax * bx + ay * by + az * bz;
}

double IsometricUtils::vectorLength2D(double x, double y) { return std::sqrt(x * x + y * y); }

double IsometricUtils::vectorLength(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

// The turn in degrees from a to b, brought into -180 up to but not including 180. From 350 to 10,
// d = -340 and the floor is -1, so the answer is 20. An exact half turn gives -180.
double IsometricUtils::shortest_angle(double a, double b) {
    const double d = b - a;
    return d - 360 * std::floor((d + 180) / 360);
}

// Each box is given by its lower corner, then its upper one. The comparisons are strict, so boxes
// that only share an edge do not overlap.
bool IsometricUtils::AABBOverlap(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                                 double by2) {
    return bx1 < ax2 && bx2 > ax1 && by1 < ay2 && by2 > ay1;
}

// With the point written as a weighted sum of the three rows, this is the sum of the weights: 1
// when the point lies in the plane through the row ends. For the unit axes and the point (1,1,1)
// it is 3.
double IsometricUtils::AABBProjection1(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                       double a8, double a9, double a10, double a11, double a12) {
    const Basis b = basis(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
    // A zero column would make det zero. Here the answer is 0 and nothing is raised, unlike in the
    // projections below.
    if (b.columnIsZero(0) || b.columnIsZero(1) || b.columnIsZero(2)) return 0;
    const Vec3 r1 = b.r1(), r2 = b.r2(), r3 = b.r3();
    const double det = dot(r1, cross(r2, r3));
    return dot(b.p(), cross(minus(r2, r1), minus(r3, r1))) / det;
}

// The weight of the second row when the point is written as a sum of the rows. For the unit axes
// and the point (2,3,4) this is -3 / -1 = 3.
double IsometricUtils::AABBProjectionX(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                       double a8, double a9, double a10, double a11, double a12) {
    Basis b = basis(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
    nudgeZeroColumns(b, 1, 2, 3);
    const Vec3 r1 = b.r1(), r2 = b.r2(), r3 = b.r3();
    return dot(b.p(), cross(r1, r3)) / dot(r3, cross(r2, r1));
}

// The weight of the third row, over the same divisor as AABBProjectionX. For rows (0,0,0),
// (1,0,0), (0,1,0) and the point (0.25,0.5,0), the z column is raised to 0.1 and the answer is
// -0.05 / -0.1 = 0.5.
double IsometricUtils::AABBProjectionY(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                       double a8, double a9, double a10, double a11, double a12) {
    Basis b = basis(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
    nudgeZeroColumns(b, 1, 2, 3);
    const Vec3 r1 = b.r1(), r2 = b.r2(), r3 = b.r3();
    return dot(b.p(), cross(r2, r1)) / dot(r3, cross(r2, r1));
}

// The caller supplies the divisor. The result matches AABBProjectionX only if d is r3·(r2 × r1)
// taken after the same raising of zero columns.
double IsometricUtils::FastAABBProjectionX(double a1, double a2, double a3, double a4, double a5, double a6,
                                           double a7, double a8, double a9, double a10, double a11, double a12,
                                           double d) {
    Basis b = basis(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
    // The second row is not raised because the product below does not use it, yet it still counts
    // in the test for a zero column.
    nudgeZeroColumns(b, 1, 3, 0);
    return dot(b.p(), cross(b.r1(), b.r3())) / d;
}

double IsometricUtils::FastAABBProjectionY(double a1, double a2, double a3, double a4, double a5, double a6,
                                           double a7, double a8, double a9, double a10, double a11, double a12,
                                           double d) {
    Basis b = basis(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
    // Only the first two rows enter this product, so the third is left as given.
    nudgeZeroColumns(b, 1, 2, 0);
    return dot(b.p(), cross(b.r2(), b.r1())) / d;
}

double IsometricUtils::WFProjectionT(double nx, double ny, double nz, double qx, double qy, double qz, double vx,
                                     double vy, double vz, double ox, double oy, double oz) {
    return wfT(nx, ny, nz, qx, qy, qz, vx, vy, vz, ox, oy, oz);
}

// The coordinate on the ray at the crossing. X, Y and Z each work out t again, so they describe
// one point only when given the same arguments.
double IsometricUtils::WFProjectionX(double nx, double ny, double nz, double qx, double qy, double qz, double vx,
                                     double vy, double vz, double ox, double oy, double oz) {
    return wfT(nx, ny, nz, qx, qy, qz, vx, vy, vz, ox, oy, oz) * vx + ox;
}

double IsometricUtils::WFProjectionY(double nx, double ny, double nz, double qx, double qy, double qz, double vx,
                                     double vy, double vz, double ox, double oy, double oz) {
    return wfT(nx, ny, nz, qx, qy, qz, vx, vy, vz, ox, oy, oz) * vy + oy;
}

double IsometricUtils::WFProjectionZ(double nx, double ny, double nz, double qx, double qy, double qz, double vx,
                                     double vy, double vz, double ox, double oy, double oz) {
    return wfT(nx, ny, nz, qx, qy, qz, vx, vy, vz, ox, oy, oz) * vz + oz;
}

}  // namespace game::iso
