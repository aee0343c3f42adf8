// Ray casts through the cells of the shown map, lines of sight and floor
// crossings.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricFloor.h"
#include "game/iso/IsometricUtils.h"
#include "game/render/drawstack/MapReads.h"
#include "runtime/Trace.h"

namespace game::iso {

using facade::BrenicIsometric;
namespace map_reads = render::map_reads;

namespace {

/// The supercover walk from cell 1 to cell 2 (rows as y, stacked columns as
/// x): `visit(row, column)` for every cell after the start, the side cells
/// where the line passes a corner region included; a visit answering true
/// ends the walk. At most `MAX_WALK` steps.
template <class Visit>
void walk(std::int64_t r1, std::int64_t c1, std::int64_t r2, std::int64_t c2, Visit visit) {
    // The walk is in whole numbers: doubled differences let it start at half a cell, the centre of
    // the start cell, without fractions. From (0,0) to row 1, column 2, dr = 1 and dc = 2 give ddy
    // = 2 and ddx = 4. The visits are (0,1), then (1,1), then (1,2).
    std::int64_t dr = r2 - r1, dc = c2 - c1;
    const std::int64_t rs = dr < 0 ? -1 : 1, cs = dc < 0 ? -1 : 1;
    dr = std::llabs(dr);
    dc = std::llabs(dc);
    const std::int64_t ddy = 2 * dr, ddx = 2 * dc;
    std::int64_t row = r1, col = c1;
    // The longer axis moves one cell each step and the other follows when the error passes its
    // limit. An equal slope takes this branch, and equal cells give zero steps and no visit.
    if (ddx >= ddy) {
        std::int64_t error = dc, previous = dc;
        const std::int64_t steps = std::min<std::int64_t>(dc, IsometricUtils::MAX_WALK);
        for (std::int64_t i = 0; i < steps; ++i) {
            col += cs;
            error += ddy;
            if (error > ddx) {
                row += rs;
                error -= ddx;
                // The errors before and after the row change tell which side of the corner the
                // line passes. A small sum means the column edge came first, so the side cell is
                // in the old row; a large one means the row edge came first, so it is in the old
                // column.
                const std::int64_t s = error + previous;
                if (s < ddx) {
                    if (visit(row - rs, col)) return;
                } else if (s > ddx) {
                    if (visit(row, col - cs)) return;
                } else {
                    // The line goes exactly through the corner, so both neighbours are visited:
                    // (0,0) to (1,1) gives error 1, previous 1 and limit 2, hence (0,1), (1,0),
                    // then (1,1).
                    if (visit(row - rs, col) || visit(row, col - cs)) return;
                }
            }
            if (visit(row, col)) return;
            previous = error;
        }
    } else {
        // The same walk with rows as the longer axis, so the two side cells change places in the
        // comparisons below.
        std::int64_t error = dr, previous = dr;
        const std::int64_t steps = std::min<std::int64_t>(dr, IsometricUtils::MAX_WALK);
        for (std::int64_t i = 0; i < steps; ++i) {
            row += rs;
            error += ddx;
            if (error > ddy) {
                col += cs;
                error -= ddy;
                const std::int64_t s = error + previous;
                if (s < ddy) {
                    if (visit(row, col - cs)) return;
                } else if (s > ddy) {
                    if (visit(row - rs, col)) return;
                } else {
                    if (visit(row, col - cs) || visit(row - rs, col)) return;
                }
            }
            if (visit(row, col)) return;
            previous = error;
        }
    }
}

/// `bsCover` on 64-bit cells (stacked columns of far levels).
bool cover(const map_reads::Shown& shown, std::int64_t r1, std::int64_t c1, std::int64_t r2, std::int64_t c2) {
    // A cell always sees itself, even when it holds a blocker.
    if (r1 == r2 && c1 == c2) return true;
    // Without a map nothing blocks: no walk is needed.
    if (!shown.map) return true;
    bool clear = true;
    walk(r1, c1, r2, c2, [&](std::int64_t r, std::int64_t c) {
        // The two end cells are never tested, so whatever stands in them does not hide them from
        // each other.
        if ((r == r1 && c == c1) || (r == r2 && c == c2)) return false;
        if (!map_reads::blockerAt(shown, r, c)) return false;
        // The first blocker met is kept in shared state for the caller to read. A clear walk
        // leaves the values of an earlier one, so they mean something only after a blocked answer.
        IsometricUtils::rayTileR = static_cast<std::int32_t>(r);
        IsometricUtils::rayTileC = static_cast<std::int32_t>(c);
        clear = false;
        return true;
    });
    return clear;
}

// The 64-bit result matters to callers that multiply a level by the map width: the product is then
// made in 64 bits.
std::int64_t floorCell(double v) { return cellFloor(v); }
std::int64_t truncCell(double v) { return cellTrunc(v); }

bool finite(double a, double b, double c, double d, double e, double f) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
           std::isfinite(f);
}

/// The top level a floor can stand on; -1 without levels.
std::int64_t floorTop() {
    // Sizes of zero or less leave here, before the division, and the -1 makes a loop up to this
    // level empty.
    if (BrenicIsometric::tileDepth <= 0 || BrenicIsometric::gridDepth <= 0) return -1;
    const double levels = static_cast<double>(BrenicIsometric::gridDepth) / BrenicIsometric::tileDepth;
    // A partly filled level counts as a whole one: a grid depth of 250 with tiles 100 deep gives
    // 2.5, so 3 levels and a top of 2. The limit is applied before the conversion, which a huge
    // quotient would not fit.
    return static_cast<std::int64_t>(std::min<double>(std::ceil(levels), IsometricFloor::MAX_CELLS)) - 1;
}

// A point of the segment is s + t * d with t from 0 at the lower end to 1 at the upper. dz is
// never negative, so rising levels mean rising t.
struct Segment {
    double sx, sy, sz, dx, dy, dz;
    std::int64_t low, high;
};

/// The segment ordered from its lower point up (with z1 > z2 the second
/// point is the start), with the levels of its ends.
Segment upward(double x1, double y1, double z1, double x2, double y2, double z2) {
    // Equal heights keep the first point as the start.
    const bool swap = z1 > z2;
    Segment s{};
    s.sx = swap ? x2 : x1;
    s.sy = swap ? y2 : y1;
    s.sz = swap ? z2 : z1;
    s.dx = (swap ? x1 : x2) - s.sx;
    s.dy = (swap ? y1 : y2) - s.sy;
    s.dz = (swap ? z1 : z2) - s.sz;
    s.low = floorCell(s.sz / BrenicIsometric::tileDepth);
    s.high = floorCell((swap ? z1 : z2) / BrenicIsometric::tileDepth);
    return s;
}

}  // namespace

bool IsometricUtils::bsCover(std::int32_t row1, std::int32_t column1, std::int32_t row2, std::int32_t column2) {
    return cover(map_reads::shown(), row1, column1, row2, column2);
}

std::vector<std::vector<std::int32_t>> IsometricUtils::bsCoverList(std::int32_t row1, std::int32_t column1,
                                                                   std::int32_t row2, std::int32_t column2) {
    // The list leaves out the start cell, holds side cells as well as those on the line, and stays
    // empty when both ends are the same cell.
    std::vector<std::vector<std::int32_t>> cells;
    if (row1 == row2 && column1 == column2) return cells;
    // The walk stays within the rectangle of its two 32-bit end cells.
    walk(row1, column1, row2, column2, [&](std::int64_t r, std::int64_t c) {
        cells.push_back({static_cast<std::int32_t>(r), static_cast<std::int32_t>(c)});
        return false;
    });
    return cells;
}

bool IsometricUtils::rayCastXY2(double x1, double y1, double z1, double x2, double y2, double z2) {
    if (!finite(x1, y1, z1, x2, y2, z2)) return false;
    const map_reads::Shown shown = map_reads::shown();
    const double size = BrenicIsometric::tileSize, depth = BrenicIsometric::tileDepth;
    const std::int64_t w = shown.width;
    // Levels lie side by side as further columns, each level one map width on: with a width of 10,
    // column 3 of level 2 is stacked column 23. The walk sees only this flat grid, so it follows a
    // real line only when both points share a level.
    return cover(shown, floorCell(y1 / size), floorCell(x1 / size) + floorCell(z1 / depth) * w,
                 floorCell(y2 / size), floorCell(x2 / size) + floorCell(z2 / depth) * w);
}

bool IsometricUtils::rayCastXYZ2(double x1, double y1, double z1, double x2, double y2, double z2) {
    // A point that is nowhere is seen by nothing.
    if (!finite(x1, y1, z1, x2, y2, z2)) return false;
    const double size = BrenicIsometric::tileSize, depth = BrenicIsometric::tileDepth;
    // Points on one level need no split. This also keeps dz above zero below, since equal heights
    // always share a level.
    if (floorCell(z1 / depth) == floorCell(z2 / depth)) return rayCastXY2(x1, y1, z1, x2, y2, z2);
    const map_reads::Shown shown = map_reads::shown();
    const std::int64_t w = shown.width;
    // From here the line runs upward whatever the order of the arguments, so a recorded blocker is
    // the first one met from the lower point.
    const Segment s = upward(x1, y1, z1, x2, y2, z2);
    // Levels outside the grid and the map hold neither floors nor blockers.
    const std::int64_t top = std::max<std::int64_t>(floorTop(), static_cast<std::int64_t>(shown.depth) - 1);
    for (std::int64_t l = std::max<std::int64_t>(s.low, 0); l <= std::min(s.high, top); ++l) {
        // The part of the line inside level l runs from t0, at its floor, to t1, at the floor
        // above, cut to the segment. With a depth of 100 and heights 50 to 250, level 0 covers t 0
        // to 0.25, level 1 covers 0.25 to 0.75 and level 2 covers 0.75 to 1.
        double t0 = (depth * static_cast<double>(l) - s.sz) / s.dz;
        if (t0 < 0) t0 = 0;
        double t1 = (depth * static_cast<double>(l + 1) - s.sz) / s.dz;
        if (t1 > 1) t1 = 1;
        const double x0 = s.sx + t0 * s.dx, y0 = s.sy + t0 * s.dy;
        const double xe = s.sx + t1 * s.dx, ye = s.sy + t1 * s.dy;
        const std::int64_t r0 = truncCell(y0 / size), c0 = truncCell(x0 / size);
        // The floor of the lowest level is under the start point and is not crossed, so it is left
        // out. A floor that blocks does not change rayTileR and rayTileC.
        if (l > s.low && IsometricFloor::getFloor(static_cast<std::int32_t>(r0), static_cast<std::int32_t>(c0),
                                                  static_cast<std::int32_t>(l)))
            return false;
        // Both ends are placed on level l, so the walk stays in that level's columns. The
        // exemption of end cells in cover applies to each part separately.
        if (!cover(shown, r0, c0 + l * w, truncCell(ye / size), truncCell(xe / size) + l * w)) return false;
    }
    return true;
}

bool IsometricUtils::xyzCanSeexyz(double x1, double y1, double z1, double x2, double y2, double z2) {
    return rayCastXYZ2(x1, y1, z1, x2, y2, z2);
}

// Blockers play no part here. False means that no floor was found, also for points that are not
// finite, while in the ray casts false means no clear view.
bool IsometricUtils::floorsBetween(double x1, double y1, double z1, double x2, double y2, double z2) {
    if (!finite(x1, y1, z1, x2, y2, z2)) return false;
    const double size = BrenicIsometric::tileSize, depth = BrenicIsometric::tileDepth;
    if (floorCell(z1 / depth) == floorCell(z2 / depth)) return false;
    const Segment s = upward(x1, y1, z1, x2, y2, z2);
    // The first floor that can be crossed is the one above the lower point's level. For heights 50
    // to 250 and a depth of 100 these are the floors of levels 1 and 2, at t 0.25 and 0.75.
    for (std::int64_t l = std::max<std::int64_t>(s.low + 1, 0); l <= std::min(s.high, floorTop()); ++l) {
        double t = (depth * static_cast<double>(l) - s.sz) / s.dz;
        if (t < 0) t = 0;
        const double px = s.sx + t * s.dx, py = s.sy + t * s.dy, pz = s.sz + t * s.dz;
        if (IsometricFloor::getFloor(cellFloor(py / size), cellFloor(px / size), cellFloor(pz / depth))) return true;
    }
    return false;
}

namespace {

runtime::ListPtr retired(const std::shared_ptr<com::corvex::models::Actor>& a,
                         const std::shared_ptr<com::corvex::models::Actor>& b) {
    // A missing actor is written as "null", so the message can be built without either one.
    const auto text = [](const std::shared_ptr<com::corvex::models::Actor>& x) {
        return x ? x->toString() : std::string("null");
    };
    RUNTIME_TRACE("Deprecated rayCastXYZ. " + text(a) + "," + text(b));
    return nullptr;
}

}  // namespace

// The coordinates have no names because nothing reads them: the call only traces the two actors
// and gives a null list.
runtime::ListPtr IsometricUtils::rayCastXY(double, double, double, double,
                                           const std::shared_ptr<com::corvex::models::Actor>& a,
                                           const std::shared_ptr<com::corvex::models::Actor>& b) {
    return retired(a, b);
}

runtime::ListPtr IsometricUtils::rayCastXYZ(double, double, double, double, double, double,
                                            const std::shared_ptr<com::corvex::models::Actor>& a,
                                            const std::shared_ptr<com::corvex::models::Actor>& b) {
    return retired(a, b);
}

}  // namespace game::iso
