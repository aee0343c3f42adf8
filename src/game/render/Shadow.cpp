#include "game/render/Shadow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/iso/IsometricUtils.h"
#include "game/render/ClipManager.h"
#include "game/world/Wall.h"
#include "runtime/ClassTable.h"

namespace game::render {

Shadow::Shadow(const std::shared_ptr<world::Wall>& owner_, const std::shared_ptr<runtime::Object>& castingLight_,
               double p0x, double p0y, double p1x, double p1y, double p2x, double p2y, double p3x, double p3y)
    : owner(owner_),
      castingLight(castingLight_),
      p0_x(p0x),
      p0_y(p0y),
      p1_x(p1x),
      p1_y(p1y),
      p2_x(p2x),
      p2_y(p2y),
      p3_x(p3x),
      p3_y(p3y) {}

namespace {

/// The corners all lie beyond one side of the unit square by more than the
/// clip's rounding can move a point (finite and not huge): the clip by that
/// side keeps no vertex, so nothing meets the wall.
bool whollyBeyondASide(const std::array<double, 4>& xs, const std::array<double, 4>& ys) {
    constexpr double margin = 1e-3, huge = 1e6;
    bool left = true, right = true, below = true, above = true;
    for (int k = 0; k < 4; ++k) {
        const double x = xs[static_cast<std::size_t>(k)], y = ys[static_cast<std::size_t>(k)];
        if (!(std::fabs(x) < huge && std::fabs(y) < huge)) return false;
        left = left && x < -margin;
        right = right && x > 1 + margin;
        below = below && y < -margin;
        above = above && y > 1 + margin;
    }
    return left || right || below || above;
}

/// The quad misses the unit square past one of the square's corners: all
/// of it on one side of the line through two of its neighbouring corners,
/// the square on the other, by 0.001 of the wall and more (finite and not
/// huge). The clip then keeps no vertex: a vertex it keeps is inside each
/// side it has clipped by, and one it makes lies on a side's line where an
/// edge between two vertices crosses it, worked out within some 1e-15 of
/// the numbers' size (the sides are the axes' lines: the ends' distances
/// to the line add up in the edge's run across it, with no cancellation).
/// So every vertex lies in the square and within far less than the gap of
/// the quad's hull.
bool missesPastACorner(const std::array<double, 4>& xs, const std::array<double, 4>& ys) {
    constexpr double gap = 1e-3, huge = 1e6;
    for (int k = 0; k < 4; ++k) {
        const double x = xs[static_cast<std::size_t>(k)], y = ys[static_cast<std::size_t>(k)];
        if (!(std::fabs(x) < huge && std::fabs(y) < huge)) return false;
    }
    for (int e = 0; e < 4; ++e) {
        const auto i = static_cast<std::size_t>(e), j = static_cast<std::size_t>((e + 1) & 3);
        // The line's normal (a, b); a point of the quad or the square at
        // (x, y) lies at a x + b y along it.
        const double a = ys[i] - ys[j], b = xs[j] - xs[i], room = gap * (std::fabs(a) + std::fabs(b));
        if (!(room > 0)) continue;
        double lo = a * xs[0] + b * ys[0], hi = lo;
        for (std::size_t k = 1; k < 4; ++k) {
            const double v = a * xs[k] + b * ys[k];
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        // The square's corners (0, 0), (1, 0), (1, 1), (0, 1).
        const double squareLo = std::min({0.0, a, a + b, b}), squareHi = std::max({0.0, a, a + b, b});
        if (hi + room < squareLo || squareHi + room < lo) return true;
    }
    return false;
}

/// make's test: the corners clipped by the unit square leave at least three
/// vertices, and with three to five the first three are not nearly
/// collinear. While the vertex pool is empty the clip's vertices would be
/// new ones, dropped here: the clip on plain numbers gives the same outline
/// without making them. With vertices pooled, the clip takes them as it
/// always does.
bool meetsWall(double p0x, double p0y, double p1x, double p1y, double p2x, double p2y, double p3x, double p3y) {
    double x[32];
    int n = 0;
    if (ClipManager::clipVertexCache.empty()) {
        if (whollyBeyondASide({p0x, p1x, p2x, p3x}, {p0y, p1y, p2y, p3y})) return false;
        if (missesPastACorner({p0x, p1x, p2x, p3x}, {p0y, p1y, p2y, p3y})) return false;
        static constexpr double square[8] = {0, 0, 1, 0, 1, 1, 0, 1};
        n = ClipManager::clipQuadrilateralValues({p0x, p0y, p1x, p1y, p2x, p2y, p3x, p3y}, square, x);
    } else {
        const ClipPolygon onWall =
            ClipManager::clipQuadrilateral(p0x, p0y, p1x, p1y, p2x, p2y, p3x, p3y, 0, 0, 1, 0, 1, 1, 0, 1);
        n = static_cast<int>(onWall.size());
        for (int k = 0; k < n && k < 3; ++k) x[2 * k] = onWall[k]->x, x[2 * k + 1] = onWall[k]->y;
    }
    if (n < 3) return false;
    return !(n < 6 && iso::IsometricUtils::parallelogramAreaIsTiny(x[0], x[1], x[2], x[3], x[4], x[5]));
}

}  // namespace

std::shared_ptr<Shadow> Shadow::make(const std::shared_ptr<world::Wall>& owner_,
                                     const std::shared_ptr<runtime::Object>& castingLight_, double p0x, double p0y,
                                     double p1x, double p1y, double p2x, double p2y, double p3x, double p3y) {
    if (!meetsWall(p0x, p0y, p1x, p1y, p2x, p2y, p3x, p3y)) return nullptr;
    auto shadow = std::make_shared<Shadow>(owner_, castingLight_, p0x, p0y, p1x, p1y, p2x, p2y, p3x, p3y);
    shadow->optimize();
    // Kept with or without flags: with none, no edge comes near the wall
    // while the clip above found the quad on it, so it covers all of it.
    return shadow;
}

std::shared_ptr<Shadow> Shadow::make(world::Wall& owner_, const std::shared_ptr<runtime::Object>& castingLight_,
                                     double p0x, double p0y, double p1x, double p1y, double p2x, double p2y,
                                     double p3x, double p3y) {
    if (!meetsWall(p0x, p0y, p1x, p1y, p2x, p2y, p3x, p3y)) return nullptr;
    auto shadow = std::make_shared<Shadow>(std::static_pointer_cast<world::Wall>(owner_.shared_from_this()),
                                           castingLight_, p0x, p0y, p1x, p1y, p2x, p2y, p3x, p3y);
    shadow->optimize();
    return shadow;
}

bool Shadow::shPointInsideWall(double x, double y) { return 0 <= x && x <= 1 && 0 <= y && y <= 1; }

double Shadow::cornerX(int k) const {
    switch (k & 3) {
        case 0: return p0_x;
        case 1: return p1_x;
        case 2: return p2_x;
        default: return p3_x;
    }
}

double Shadow::cornerY(int k) const {
    switch (k & 3) {
        case 0: return p0_y;
        case 1: return p1_y;
        case 2: return p2_y;
        default: return p3_y;
    }
}

bool Shadow::edgeFlag(int k) const {
    switch (k & 3) {
        case 0: return e0;
        case 1: return e1;
        case 2: return e2;
        default: return e3;
    }
}

void Shadow::setEdgeFlag(int k) {
    switch (k & 3) {
        case 0: e0 = true; break;
        case 1: e1 = true; break;
        case 2: e2 = true; break;
        default: e3 = true; break;
    }
}

void Shadow::optimize(const std::shared_ptr<world::Wall>&) {
    bool in[4];
    for (int k = 0; k < 4; ++k) in[k] = shPointInsideWall(cornerX(k), cornerY(k));
    // The wall's sides: bottom, right, top, left.
    static constexpr double sides[4][4] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}};
    for (int k = 0; k < 4; ++k) {
        if (in[k] || in[(k + 1) & 3]) {
            setEdgeFlag(k);
            continue;
        }
        const double ax = cornerX(k), ay = cornerY(k), bx = cornerX(k + 1), by = cornerY(k + 1);
        for (const auto& s : sides) {
            if (iso::IsometricUtils::linesIntersect(ax, ay, bx, by, s[0], s[1], s[2], s[3])) {
                setEdgeFlag(k);
                break;
            }
        }
    }
}

bool Shadow::insideEdge(int k, double x, double y) const {
    const double ax = cornerX(k), ay = cornerY(k), bx = cornerX(k + 1), by = cornerY(k + 1);
    return (bx - ax) * (y - ay) - (by - ay) * (x - ax) > 0;
}

bool Shadow::interiorPoint(double x, double y) const {
    for (int k = 0; k < 4; ++k)
        if (!insideEdge(k, x, y)) return false;
    return true;
}

bool Shadow::interiorPoint3(const std::shared_ptr<Shadow>& shadow, double x, double y) {
    if (!shadow) return false;
    for (int k = 0; k < 4; ++k)
        if (shadow->edgeFlag(k) && !shadow->insideEdge(k, x, y)) return false;
    return true;
}

bool Shadow::blurCovers(double distance, std::int32_t column, std::int32_t row) const {
    if (!solidBlur) return true;
    // Compared as a double before any conversion: a zero blur length gives
    // an infinite or NaN quotient.
    const double q = 5 * distance / blur_len;
    if (q < 2) return true;
    if (!(q < 5)) return false;
    const auto n = static_cast<std::int64_t>(q);  // 2, 3 or 4
    return (static_cast<std::int64_t>(column) + row) % n == 0;
}

RUNTIME_CLASS_TABLE(Shadow, "game.render.Shadow")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(caster)
    RUNTIME_FIELD(castingLight)
    RUNTIME_FIELD(solid)
    RUNTIME_FIELD(solidBlur)
    RUNTIME_FIELD(blur_gx)
    RUNTIME_FIELD(blur_gy)
    RUNTIME_FIELD(blur_gz)
    RUNTIME_FIELD(blur_len)
    RUNTIME_FIELD(p0_x)
    RUNTIME_FIELD(p0_y)
    RUNTIME_FIELD(p1_x)
    RUNTIME_FIELD(p1_y)
    RUNTIME_FIELD(p2_x)
    RUNTIME_FIELD(p2_y)
    RUNTIME_FIELD(p3_x)
    RUNTIME_FIELD(p3_y)
    RUNTIME_FIELD(e0)
    RUNTIME_FIELD(e1)
    RUNTIME_FIELD(e2)
    RUNTIME_FIELD(e3)
    RUNTIME_METHOD(optimize)
    RUNTIME_METHOD(interiorPoint)
    RUNTIME_STATIC_METHOD(shPointInsideWall)
    RUNTIME_STATIC_METHOD(interiorPoint3)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<world::Wall>, std::shared_ptr<runtime::Object>, double, double, double,
                        double, double, double, double, double)
RUNTIME_CLASS_TABLE_END(Shadow)

}  // namespace game::render
