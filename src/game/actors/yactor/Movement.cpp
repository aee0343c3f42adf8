// The game actor's update step and its horizontal and vertical moves.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/actors/YActorType.h"
#include "game/actors/YCircle.h"
#include "game/actors/YCylinder.h"
#include "game/actors/YObject.h"
#include "game/actors/YPhysics.h"
#include "game/actors/YPoint2D.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/CollisionPlane.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Player.h"
#include "game/player/Projectile.h"
#include "game/world/Tile.h"

namespace game::actors {

using facade::BrenicIsometric;
using iso::IsometricUtils;

namespace {

constexpr double EPSILON = 0.0001;

double stepSize() { return com::corvex::behavior::Script::getStepSize(); }

// The sectors' copies of their population's circles (map::PopulationFeet).
namespace feet {

using map::PopulationFeet;

/// A move's pushes are at most this far (YPhysics::pushCircleCircle).
constexpr double PUSH_FRACTION = 0.6;

/// The squares along a side of `extent` grid units: at most 64.
std::int32_t squaresAlong(double extent, double side) {
    const double n = extent / side;
    return n >= 0 && n < 63 ? std::int32_t(n) + 1 : 64;
}

/// The column (or row) of a coordinate, the nearest where it lies beyond.
std::int32_t along(double v, double origin, double side, std::int32_t count) {
    return std::int32_t(std::clamp(std::floor((v - origin) / side), 0.0, double(count - 1)));
}

/// The square of a member's circle; -1 for one to be read by every move.
std::int32_t squareOf(const PopulationFeet& f, const PopulationFeet::Foot& foot) {
    if (!foot.known || !std::isfinite(foot.x) || !std::isfinite(foot.y) || !std::isfinite(foot.radius)) return -1;
    return along(foot.y, f.y0, f.side, f.rows) * f.columns + along(foot.x, f.x0, f.side, f.columns);
}

void file(PopulationFeet& f, std::uint32_t i) {
    const PopulationFeet::Foot& foot = f.feet[i];
    const std::int32_t at = squareOf(f, foot);
    f.square[i] = at;
    if (at < 0) {
        f.everywhere.push_back(i);
        return;
    }
    f.squares[std::size_t(at)].push_back(i);
    f.largestRadius = std::max(f.largestRadius, foot.radius);
}

void unfile(PopulationFeet& f, std::uint32_t i) {
    std::vector<std::uint32_t>& list = f.square[i] < 0 ? f.everywhere : f.squares[std::size_t(f.square[i])];
    if (const auto at = std::find(list.begin(), list.end(), i); at != list.end()) {
        *at = list.back();
        list.pop_back();
    }
}

/// The sector's copy, read again unless it is of this world step, no circle
/// was written by name since, and no change of the population came since.
const PopulationFeet& current(map::Sector& s) {
    PopulationFeet& f = s.populationFeet;
    const auto& population = s.population;
    if (f.current && f.step == PopulationFeet::steps && f.circleWrites == YCircle::writesByName &&
        f.members.size() == population.size())
        return f;
    const std::size_t n = population.size();
    f.members.resize(n);
    f.feet.resize(n);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        const YActor* const k = population[i].get();
        const YCircle* const c = k && k->bounding_cyl ? k->bounding_cyl->base.get() : nullptr;
        f.members[i] = k;
        f.feet[i] = c ? PopulationFeet::Foot{c->x, c->y, c->radius, true} : PopulationFeet::Foot{};
        if (c && std::isfinite(c->x) && std::isfinite(c->y)) {
            x0 = any ? std::min(x0, c->x) : c->x, x1 = any ? std::max(x1, c->x) : c->x;
            y0 = any ? std::min(y0, c->y) : c->y, y1 = any ? std::max(y1, c->y) : c->y;
            any = true;
        }
    }
    const double span = std::max(x1 - x0, y1 - y0);
    f.side = std::isfinite(span) ? std::max(32.0, span / 63) : std::numeric_limits<double>::max();
    f.x0 = x0, f.y0 = y0;
    f.columns = squaresAlong(x1 - x0, f.side), f.rows = squaresAlong(y1 - y0, f.side);
    // Never fewer lists: each keeps its room from one step to the next.
    const std::size_t had = f.squares.size();
    f.squares.resize(std::max(had, std::size_t(f.columns) * std::size_t(f.rows)));
    for (std::size_t i = had; i < f.squares.size(); ++i) f.squares[i].reserve(8);
    for (auto& list : f.squares) list.clear();
    f.square.assign(n, -1);
    f.everywhere.clear();
    f.largestRadius = 0;
    for (std::size_t i = 0; i < n; ++i) file(f, std::uint32_t(i));
    f.step = PopulationFeet::steps;
    f.circleWrites = YCircle::writesByName;
    f.current = true;
    return f;
}

/// Appends to `out`, in their order in the population, the members from
/// `from` on but `self` whose circles may meet a circle of radius `r` moved
/// to (x, y): those filed in the squares in reach and those filed nowhere.
void nearTo(const PopulationFeet& f, double x, double y, double r, std::size_t from, const YActor* self,
            std::vector<std::uint32_t>& out) {
    const std::size_t start = out.size();
    const auto take = [&](std::uint32_t i) {
        if (i >= from && f.members[i] != self) out.push_back(i);
    };
    // Past the exact test's reach (and its slack) by a grid unit.
    const double reach = (std::max(r, 0.0) + f.largestRadius) * PUSH_FRACTION + 1;
    if (!std::isfinite(reach) || !std::isfinite(x) || !std::isfinite(y)) {
        for (std::size_t i = from; i < f.members.size(); ++i) take(std::uint32_t(i));
        return;
    }
    const std::int32_t c0 = along(x - reach, f.x0, f.side, f.columns), c1 = along(x + reach, f.x0, f.side, f.columns);
    const std::int32_t r0 = along(y - reach, f.y0, f.side, f.rows), r1 = along(y + reach, f.y0, f.side, f.rows);
    for (std::int32_t row = r0; row <= r1; ++row)
        for (std::int32_t column = c0; column <= c1; ++column)
            for (const std::uint32_t i : f.squares[std::size_t(row) * std::size_t(f.columns) + std::size_t(column)])
                take(i);
    for (const std::uint32_t i : f.everywhere) take(i);
    std::sort(out.begin() + std::ptrdiff_t(start), out.end());
}

/// A list of members for one move, kept for the next: a move allocates
/// nothing. A move that a handler starts within another takes a list of
/// its own.
class NearList {
public:
    NearList() : list_(depth_ < lists_.size() ? lists_[depth_] : lists_.emplace_back()) {
        ++depth_;
        list_.clear();
    }
    ~NearList() { --depth_; }
    NearList(const NearList&) = delete;
    NearList& operator=(const NearList&) = delete;
    std::vector<std::uint32_t>& operator*() { return list_; }

private:
    static inline std::deque<std::vector<std::uint32_t>> lists_;
    static inline std::size_t depth_ = 0;
    std::vector<std::uint32_t>& list_;
};

}  // namespace feet

/// Row, column and level of a grid point, truncated toward zero (cells of
/// points far outside the grid lie outside it).
struct Cell {
    std::int32_t row, column, level;
};
Cell cellOf(const map::MapNode& m, double x, double y, double z) {
    return {iso::cellTrunc(y / m.tileSize), iso::cellTrunc(x / m.tileSize), iso::cellTrunc(z / m.tileDepth)};
}

/// The stairs height of the tile at (x, y) in the cell (row, column), in
/// levels.
double stairsHeight(const world::Tile& t, const map::MapNode& m, double x, double y, const Cell& c) {
    const double fx = (x - double(c.column) * m.tileSize) / m.tileSize;
    const double fy = (y - double(c.row) * m.tileSize) / m.tileSize;
    return fx * t.slopeX + t.interceptX + t.interceptY + fy * t.slopeY;
}

bool enterable(const ai::YGraphNode* n) {
    return n && ai::YGraphNode::isOccupiableType(n->nodeType) && n->tile && !n->tile->noEnterFlag;
}

constexpr std::int32_t FLOOR = 2;
constexpr std::int32_t STAIRS = 4;

/// An actor's height span for the same-layer test: its level (rounded
/// down), its bottom and its type's depth on the current map.
struct LayerSpan {
    std::int32_t level;
    double bottom, depth;
};
LayerSpan layerSpan(const YActor& a, double tileDepth, double typeLevelHeight) {
    return {iso::cellFloor(a.gz / tileDepth), a.gz, a.yat ? a.yat->depth * typeLevelHeight : 0};
}
/// The level height the actor types' grid measures scale by.
double typeLevelHeight() { return map::MapNode::currentMap ? map::MapNode::currentMap->tileDepth : 0; }
/// Two actors on one level whose height spans overlap.
bool sameLayer(const LayerSpan& a, const LayerSpan& b) {
    if (a.level != b.level) return false;
    return (b.bottom <= a.bottom && a.bottom <= b.bottom + b.depth) ||
           (a.bottom <= b.bottom && b.bottom <= a.bottom + a.depth);
}

bool wallTouches(const ai::YGraphNode& n, const YCircle& c) {
    const YPhysics::Disc d{c.x, c.y, c.radius};
    for (const auto& p : n.collisionPlanes)
        if (p && p->type == 0 && p->wall_u && p->wall_v && YPhysics::touchSegmentCircle(*p->wall_u, *p->wall_v, d))
            return true;
    return false;
}

/// The nudge of one coordinate toward the half-tile lattice.
double latticeNudge(double g, std::int32_t half) {
    if (half <= 0) return 0;
    const std::int32_t i = runtime::truncateToInt(g);
    const double k = double(i) - double(i % half);
    if (k > g) return std::min(k - g, 1.0) / (8.0 * half);
    if (g > k) return -std::min(g - k, 1.0) / (8.0 * half);
    return 0;
}

}  // namespace

bool YActor::ended() const {
    const auto a = owner.lock();
    return !a || a->brenicData.get() != this;
}

void YActor::update() {
    player_collide = player_collide_temp;
    player_collide_temp = false;
    player_zcollide = player_zcollide_temp;
    player_zcollide_temp = false;
    onGround = onGround_temp;
    const double vz0 = vz;
    if (std::fabs(vz0) > EPSILON) onGround_temp = false;
    if (freeze || owner.expired()) return;
    // A killed actor waits recycled for its scene to end: nothing of it moves.
    if (const auto a = owner.lock(); a->recycled) return;
    if (!physics) {
        BrenicIsometric::brenicError("YA04", "YActor no physics");
        return;
    }
    if (!movable) {
        if (position_updated) positionUpdate();
        return;
    }
    const Ptr keep = self();
    const double step = stepSize();
    if (gravity) {
        if (hang >= 1 && vz0 < 0)
            hang -= 1;
        else
            vz += physics->gravityZ / (step * step);
    }
    if (vz < -128) vz = -128;
    if (do_jump_to) {
        do_jump_to = false;
        xy_move_by(jump_to_x - gx, jump_to_y - gy, true);
    }
    if (std::fabs(vx) >= EPSILON || std::fabs(vy) >= EPSILON) {
        xy_move_by(vx, vy);
        if (isPlayer) {
            const auto m = map.lock();
            const std::int32_t half = m ? runtime::truncateToInt(0.5 * m->tileSize) : 0;
            double nx = 0, ny = 0;
            if (direction == 1 || direction == 9) nx = latticeNudge(gx, half);
            if (direction == 3 || direction == 7) ny = latticeNudge(gy, half);
            xy_move_by(nx, ny, true);
        }
    }
    if (std::fabs(vz) >= EPSILON) z_move_by(vz);

    if (isPlayer) {
        const auto s = sector.lock();
        const auto m = map.lock();
        if (s && m) {
            // By position over the list as it stands: a handler may end
            // actors (and this very one).
            for (std::size_t i = 0; i < s->population.size(); ++i) {
                const Ptr r = s->population[i];
                if (!r || r.get() == this) continue;
                const double td = BrenicIsometric::tileDepth, lh = typeLevelHeight();
                if (!sameLayer(layerSpan(*this, td, lh), layerSpan(*r, td, lh))) continue;
                if (r->isObject) {
                    const double dx = bounding_cyl->base->x - r->bounding_cyl->base->x;
                    const double dy = bounding_cyl->base->y - r->bounding_cyl->base->y;
                    const double gap = std::max(
                        0.0, std::sqrt(dx * dx + dy * dy) -
                                 0.6 * (bounding_cyl->base->radius + r->bounding_cyl->base->radius));
                    if (m->tileSize * 0.063 > gap && std::fabs(gz - r->gz) <= 0.5 * m->tileDepth)
                        player::Player::nearObject_temp = r->yobject.lock();
                }
                const YCircle& a = *bounding_cyl->base;
                const YCircle& b = *r->bounding_cyl->base;
                if (!YPhysics::touchCircleCircle({a.x, a.y, a.radius}, {b.x, b.y, b.radius}, 0, 0, 0.6)) continue;
                r->player_collide_temp = true;
                r->player_zcollide_temp = true;
                if (!r->player_collide) {
                    if (r->xyCollisionHandler) r->xyCollisionHandler(keep);
                    if (!player::Player::yactor) return;
                }
                if (!r->player_zcollide && std::fabs(vz) > EPSILON) {
                    if (r->zCollisionHandler) r->zCollisionHandler(keep);
                    if (!player::Player::yactor) return;
                }
            }
        }
    }
    if (position_updated) positionUpdate();
}

void YActor::xy_move_by(double dx, double dy, bool raw) {
    if (!raw) {
        dx /= stepSize();
        dy /= stepSize();
    }
    const auto m = map.lock();
    if (!m) return;
    const Cell c = cellOf(*m, gx, gy, gz);
    const ai::YGraphNode* const cur = m->nodeRefAtGrid(c.row, c.column, c.level).get();
    if (!cur) {
        BrenicIsometric::brenicError("YA13", "Null node (" + std::to_string(c.row) + "," + std::to_string(c.column) +
                                                 "," + std::to_string(c.level) + ")");
        return;
    }
    const Ptr keep = self();
    double tx = gx + dx, ty = gy + dy, tz = gz;
    bool riseX = false, fallX = false, riseY = false, fallY = false, up = false;
    if (cur->nodeType == STAIRS && cur->tile) {
        const world::Tile& t = *cur->tile;
        riseX = t.slopeX > 0;
        fallX = t.slopeX < 0;
        riseY = t.slopeY > 0;
        fallY = t.slopeY < 0;
        if (stairsHeight(t, *m, tx, ty, c) >= 1) {
            up = true;
            tz = double(c.level + 1) * m->tileDepth;
        }
    }
    // A move that goes nowhere: the player may stand at an exit, a shot
    // ends.
    const auto blocked = [this] {
        if (isPlayer)
            tryMapExits();
        else if (isProjectile)
            endAsProjectile();
    };
    const ai::YGraphNode* const t = m->nodeRefAtGridXYZ(tx, ty, tz).get();
    if (!enterable(t)) return blocked();
    // The floor under the target.
    bool floorChange = false;
    double w = 0;
    if (t->nodeType == STAIRS) {
        const Cell tc = cellOf(*m, tx, ty, tz);
        w = m->tileDepth * (stairsHeight(*t->tile, *m, tx, ty, tc) + (up ? c.level + 1 : c.level));
        floorChange = true;
        // A stair under a cell no one can be in (a wall, a window, a
        // statue) rises into it: no actor climbs it higher than it stands,
        // nor comes onto it from another cell (a stair beside it) higher
        // than its foot, as none walks into the wall beside it. Down it
        // goes as it likes.
        const world::Tile& st = *t->tile;
        const double foot = m->tileDepth * (tc.level + st.interceptX + st.interceptY + std::min(0.0, st.slopeX) +
                                            std::min(0.0, st.slopeY));
        const bool another = tc.row != c.row || tc.column != c.column || tc.level != c.level;
        if (w > gz + EPSILON || (another && w > foot + EPSILON)) {
            const ai::YGraphNode* const above = m->nodeRefAtGrid(tc.row, tc.column, tc.level + 1).get();
            if (above && !ai::YGraphNode::isOccupiableType(above->nodeType)) return blocked();
        }
    } else if (up) {
        w = double(c.level + 1) * m->tileDepth;
        floorChange = true;
    }
    if (floorChange && w > gz) {
        set_gz(w);
        positionUpdate();
    }
    // Walls of the nine cells around, at the current level.
    YCircle& foot = *bounding_cyl->base;
    for (std::int32_t i = c.row - 1; i <= c.row + 1; ++i) {
        for (std::int32_t j = c.column - 1; j <= c.column + 1; ++j) {
            if ((riseX && j == c.column + 1) || (fallX && j == c.column - 1) || (riseY && i == c.row + 1) ||
                (fallY && i == c.row - 1))
                continue;
            const ai::YGraphNode* const n = m->nodeRefAtGrid(i, j, c.level).get();
            if (!n) continue;
            for (const auto& p : n->collisionPlanes) {
                if (!p || p->type != 0 || !p->wall_u || !p->wall_v) continue;
                const YPoint2D& A = *p->wall_u;
                const YPoint2D& B = *p->wall_v;
                // Most planes around are out of reach of the move.
                if (YPhysics::segmentClearOfMove(A.x, A.y, B.x, B.y, foot.x, foot.y, foot.radius, dx, dy)) continue;
                if (IsometricUtils::linesIntersect(A.x, A.y, B.x, B.y, foot.x, foot.y, foot.x + dx, foot.y + dy)) {
                    dx *= 0.999 * IsometricUtils::last_t;
                    dy *= 0.999 * IsometricUtils::last_t;
                }
                double ox = 0, oy = 0;
                if (YPhysics::pushSegmentCircle(A, B, {foot.x, foot.y, foot.radius}, dx, dy, ox, oy)) {
                    if (isProjectile) {
                        endAsProjectile();
                        return;
                    }
                    dx += ox;
                    dy += oy;
                }
            }
        }
    }
    // The other actors of the sector.
    if (const auto s = sector.lock()) {
        const bool meSensor = yaSensor || (yat && yat->sensor);
        double td = BrenicIsometric::tileDepth, lh = typeLevelHeight();
        LayerSpan mine = layerSpan(*this, td, lh);
        // Only the actors near the move are read, in their order in the
        // sector; after a push, those near the pushed move.
        const map::PopulationFeet* feet = meSensor ? nullptr : &feet::current(*s);
        feet::NearList nearList;
        std::vector<std::uint32_t>& near = *nearList;
        if (feet) feet::nearTo(*feet, foot.x + dx, foot.y + dy, foot.radius, 0, this, near);
        for (std::size_t n = 0; n < near.size(); ++n) {
            const std::size_t i = near[n];
            // Most of the sector is far off: no push, whatever the layer,
            // told from the copy of the circles without reading the actor.
            if (const map::PopulationFeet::Foot& far = feet->feet[i];
                far.known &&
                YPhysics::clearAlongAxis(foot.x, foot.y, foot.radius, far.x, far.y, far.radius, dx, dy, feet::PUSH_FRACTION))
                continue;
            // Looked at in place; counted only for the handler, which may
            // change the list.
            const YActor* const k = s->population[i].get();
            if (!k || k == this || k->yaSensor || (k->yat && k->yat->sensor)) continue;
            if (!sameLayer(mine, layerSpan(*k, td, lh))) continue;
            const YCircle& b = *k->bounding_cyl->base;
            double ox = 0, oy = 0;
            if (!YPhysics::pushCircleCircle({foot.x, foot.y, foot.radius}, {b.x, b.y, b.radius}, dx, dy, 0.6, ox,
                                            oy))
                continue;
            if (isProjectile && xyCollisionHandlerNPC) {
                xyCollisionHandlerNPC(s->population[i]);
                if (ended()) return;
                // The handler may have moved, made or removed records.
                feet = &feet::current(*s);
                td = BrenicIsometric::tileDepth;
                lh = typeLevelHeight();
                mine = layerSpan(*this, td, lh);
            }
            dx += ox;
            dy += oy;
            near.resize(n + 1);
            feet::nearTo(*feet, foot.x + dx, foot.y + dy, foot.radius, i + 1, this, near);
        }
    }
    if (std::fabs(dx) >= EPSILON || std::fabs(dy) >= EPSILON) {
        // The pushes of the walls and the others may carry the move past the
        // cell it was checked against: off the map at its edge, or into a
        // wall's cell; such a move is not made.
        if (!enterable(m->nodeRefAtGridXYZ(gx + dx, gy + dy, gz).get())) return;
        set_gx(gx + dx);
        set_gy(gy + dy);
    }
}

void YActor::endAsProjectile() {
    if (const auto p = projectile.lock()) {
        player::Projectile::kill(p);
        return;
    }
    // A record of a projectile type that no engine projectile holds (one a
    // behaviour gave a design actor's shot) ends all the same: left alive it
    // would stand at the wall, a shot in wait for whoever walks into it.
    killMe();
}

void YActor::tryMapExits() {
    const auto m = map.lock();
    const auto s = sector.lock();
    if (!m || !s) return;
    const Cell c = cellOf(*m, gx, gy, gz);
    for (const auto& e : s->mapExits) {
        if (!e) continue;
        if (c.row < e->min_row || c.row > e->max_row || c.column < e->min_col || c.column > e->max_col ||
            c.level < e->min_lvl || c.level > e->max_lvl)
            continue;
        const auto M = e->targetMap.lock();
        const auto X = e->targetExit.lock();
        if (!M || !X) return;
        const double gw = m->get_gridWidth(), gh = m->get_gridHeight();
        if (gx < 0) gx = 1;
        if (gx >= gw) gx = gw - 1;
        if (gy < 0) gy = 1;
        if (gy >= gh) gy = gh - 1;
        const double ts = m->tileSize, td = m->tileDepth;
        double nx = gx - (double(e->min_col) + e->max_col + 1) * ts * 0.5 +
                    (double(X->min_col) + X->max_col + 1) * M->tileSize * 0.5 - yat->get_gridOriginX();
        double ny = gy - (double(e->min_row) + e->max_row + 1) * ts * 0.5 +
                    (double(X->min_row) + X->max_row + 1) * M->tileSize * 0.5 - yat->get_gridOriginY();
        double nz = gz - td * e->min_lvl + double(X->min_lvl) * M->tileDepth;

        // Away from the side of the exit that leads out of the map's sectors.
        const auto src = e->map.lock();
        const bool flatR = e->min_row == e->max_row, flatC = e->min_col == e->max_col,
                   flatL = e->min_lvl == e->max_lvl;
        auto none = [&](std::int32_t r, std::int32_t col, std::int32_t l) {
            return src && src->safeSectorAt(r, col, l) < 0;
        };
        const std::int32_t r0 = e->min_row, c0 = e->min_col, l0 = e->min_lvl;
        const double hs = 0.5 * (ts - 1), hd = 0.5 * (td - 1);
        struct Probe {
            bool has;
            std::int32_t r, c, l;
        };
        auto rowProbe = [&](std::int32_t dr) -> Probe {
            if (flatR) return {true, r0 + dr, c0, l0};
            if (flatC || flatL) return {true, r0, c0, l0};
            return {false, 0, 0, 0};
        };
        auto colProbe = [&](std::int32_t dc) -> Probe {
            if (flatR) return {true, r0, c0, l0};
            if (flatC) return {true, r0, c0 + dc, l0};
            if (flatL) return {true, r0, c0, l0};
            return {false, 0, 0, 0};
        };
        auto lvlProbe = [&](std::int32_t dl) -> Probe {
            if (flatR || flatC) return {true, r0, c0, l0};
            if (flatL) return {true, r0, c0, l0 + dl};
            return {false, 0, 0, 0};
        };
        const Probe probes[6] = {rowProbe(1), rowProbe(-1), colProbe(1), colProbe(-1), lvlProbe(1), lvlProbe(-1)};
        for (int i = 0; i < 6; ++i) {
            const Probe& p = probes[i];
            if (!p.has || !none(p.r, p.c, p.l)) continue;
            switch (i) {
                case 0: ny -= hs; break;
                case 1: ny += hs; break;
                case 2: nx -= hs; break;
                case 3: nx += hs; break;
                case 4: nz -= hd; break;
                default: nz += hd; break;
            }
            break;
        }
        const double Mw = M->get_gridWidth(), Mh = M->get_gridHeight();
        if (nx < 0) nx = 1;
        if (nx >= Mw) nx = Mw - 1;
        if (ny < 0) ny = 1;
        if (ny >= Mh) ny = Mh - 1;
        // The player is made again at the arrival point plus its type's
        // origin, and the push above assumes it left by the exit's open
        // side: one that left a corner cell by the other side (a north
        // exit's cell walked out of westward) was set down past the target
        // map's edge, on no floor, and the game stopped. It arrives on the
        // target exit's own cells.
        // Its height too lies within the exit's levels: a player sinking
        // into a hole beside the exit left below its floor, and read as a
        // level below the map's first was set down a strip of the scene
        // away, off the map (YA01).
        const double ox = yat->get_gridOriginX(), oy = yat->get_gridOriginY(), Mts = M->tileSize,
                     Mtd = M->tileDepth;
        auto within = [](double v, double low, double high) {
            return std::max(low, std::min(v, std::max(low, high)));
        };
        nx = within(nx + ox, double(X->min_col) * Mts + 1, (double(X->max_col) + 1) * Mts - 1) - ox;
        ny = within(ny + oy, double(X->min_row) * Mts + 1, (double(X->max_row) + 1) * Mts - 1) - oy;
        nz = within(nz, double(X->min_lvl) * Mtd, (double(X->max_lvl) + 1) * Mtd - 1);
        // A cell of the target exit may be one no actor can be in (deleted,
        // a wall painted over it, taken out of its sector in the editor):
        // the player arrives on the middle of the nearest of its cells to
        // stand on, and an exit with none leads nowhere. The arrival point
        // lies a pixel inside the exit's cells and the record a type's
        // origin from it: both must lie in such a cell.
        auto standable = [&](double x, double y) {
            const Cell c = cellOf(*M, x, y, nz);
            const auto n = M->nodeAtGrid(c.row, c.column, c.level);
            return n && n->nodeIsOccupiable();
        };
        const Cell at = cellOf(*M, nx + ox, ny + oy, nz);
        if (!standable(nx, ny) || !standable(nx + ox, ny + oy)) {
            bool found = false;
            double best = 0;
            for (std::int32_t l = std::max(X->min_lvl, 0); l <= std::min(X->max_lvl, M->depth - 1); ++l)
                for (std::int32_t r = std::max(X->min_row, 0); r <= std::min(X->max_row, M->height - 1); ++r)
                    for (std::int32_t k = std::max(X->min_col, 0); k <= std::min(X->max_col, M->width - 1); ++k) {
                        const auto n = M->nodeAtGrid(r, k, l);
                        if (!n || !n->nodeIsWalkable() || n->sector.expired()) continue;
                        const double d = std::hypot(r - at.row, k - at.column) + std::abs(l - at.level);
                        if (found && !(d < best)) continue;
                        found = true;
                        best = d;
                        nx = (k + 0.5) * Mts - ox;
                        ny = (r + 0.5) * Mts - oy;
                        nz = double(l) * Mtd;
                    }
            if (!found) return;
        }
        World::changeMap(M, nx, ny, nz);
        return;
    }
}

void YActor::z_move_by(double dz, bool raw) {
    if (!raw) dz /= stepSize();
    const auto m = map.lock();
    if (!m) return;
    const Cell c = cellOf(*m, gx, gy, gz);
    const ai::YGraphNode* const cur = m->nodeRefAtGrid(c.row, c.column, c.level).get();
    // A fall from a cell without a node has no floor to find: the actor
    // stays where it is until it is moved back into the grid.
    if (!cur) return;
    const double td = m->tileDepth;
    const bool curPseudo = cur->tile && cur->tile->psuedoFloor;
    if (dz < 0) {
        const std::int32_t L = iso::cellTrunc((gz + dz) / td);
        const ai::YGraphNode* const b = m->nodeRefAtGrid(c.row, c.column, L).get();
        double f;
        if (!enterable(b))
            f = c.level * td;
        else if (cur->nodeType == FLOOR && !curPseudo)
            f = c.level * td;
        else if (b->nodeType == FLOOR && !curPseudo)
            f = double(L) * td;
        else if (b->nodeType == STAIRS)
            f = td * (L + stairsHeight(*b->tile, *m, gx, gy, c));
        else if (cur->nodeType == STAIRS && cur->tile)
            f = td * (c.level + stairsHeight(*cur->tile, *m, gx, gy, c));
        else
            f = wallTouches(*b, *bounding_cyl->base) ? c.level * td : 0;
        if (f > gz + dz) {
            set_gz(f);
            vz = 0;
            onGround_temp = true;
        } else if (std::fabs(dz) < EPSILON) {
            vz = 0;
        } else if (m->nodeRefAtGridXYZ(gx, gy, gz + dz)) {
            set_gz(gz + dz);
        }
    } else if (dz > 0) {
        const double depth = bounding_cyl->depth;
        const std::int32_t H = iso::cellTrunc((gz + depth + dz) / td);
        const ai::YGraphNode* const a = m->nodeRefAtGrid(c.row, c.column, H).get();
        const double top = double(m->depth) * td;
        double ceiling;
        if (a == cur)
            ceiling = top;
        else if (enterable(a)) {
            if (a->nodeType == FLOOR)
                ceiling = double(H) * td;
            else if (a->nodeType == STAIRS)
                ceiling = td * (H + stairsHeight(*a->tile, *m, gx, gy, c));
            else
                ceiling = wallTouches(*a, *bounding_cyl->base) ? double(H) * td : top;
        } else {
            ceiling = double(c.level + 1) * td + depth - 1;
        }
        if (gz + depth + dz > ceiling) {
            set_gz(ceiling - depth);
            vz = 0;
        } else if (std::fabs(dz) < EPSILON) {
            vz = 0;
        } else if (m->nodeRefAtGridXYZ(gx, gy, gz + dz)) {
            set_gz(gz + dz);
        }
    }
}

void YActor::set_gx(double x) {
    gx = x;
    if (bounding_cyl && bounding_cyl->base) {
        bounding_cyl->base->x = x;
        footMoved();
    }
    position_updated = true;
}

void YActor::set_gy(double y) {
    gy = y;
    if (bounding_cyl && bounding_cyl->base) {
        bounding_cyl->base->y = y;
        footMoved();
    }
    position_updated = true;
}

void YActor::footMoved() {
    const auto s = sector.lock();
    if (!s || !s->populationFeet.current) return;
    map::PopulationFeet& f = s->populationFeet;
    if (footSlot_ >= f.members.size() || f.members[footSlot_] != this) {
        const auto at = std::find(f.members.begin(), f.members.end(), this);
        // Not in the copy: the next move reads it again.
        if (at == f.members.end()) return;
        footSlot_ = std::size_t(at - f.members.begin());
    }
    const YCircle& c = *bounding_cyl->base;
    f.feet[footSlot_] = {c.x, c.y, c.radius, true};
    const auto slot = std::uint32_t(footSlot_);
    if (feet::squareOf(f, f.feet[slot]) != f.square[slot]) {
        feet::unfile(f, slot);
        feet::file(f, slot);
    }
}

void YActor::set_gz(double z) {
    if (std::fabs(z - last_gz) > 0.01) position_updated = true;
    gz = z;
}

void YActor::XYAccelerate(double x, double y, double limit, double, double step) {
    const double l = std::sqrt(x * x + y * y);
    if (!(l > 0)) return;
    const double ux = x / l, uy = y / l;
    if (ux * vx + uy * vy >= limit) return;
    vx += ux * step;
    vy += uy * step;
    if (std::fabs(vx) > std::fabs(ux * limit)) vx = ux * limit;
    if (std::fabs(vy) > std::fabs(uy * limit)) vy = uy * limit;
}

void YActor::XYDecelerate(double factor) {
    if (factor >= 1) return;
    vx *= factor;
    vy *= factor;
    if (std::fabs(vx) < EPSILON) vx = 0;
    if (std::fabs(vy) < EPSILON) vy = 0;
}

double YActor::velocity() const { return std::sqrt(vx * vx + vy * vy); }

void YActor::jump_to(double x, double y) {
    do_jump_to = true;
    jump_to_x = x;
    jump_to_y = y;
}

}  // namespace game::actors
