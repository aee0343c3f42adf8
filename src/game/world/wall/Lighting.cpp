// Walls: their private copies of the lights that reach them and the shadows
// the sector's other walls cast onto them.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "game/actors/YActor.h"
#include "game/actors/YLight.h"
#include "game/ai/YGraph.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/ClipManager.h"
#include "game/render/Shadow.h"
#include "game/render/SpritePlane.h"
#include "game/world/LightRecord.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "game/world/WallFrame.h"
#include "game/world/WallPlane.h"
#include "platform/thread/WorkerPool.h"
#include "runtime/List.h"

namespace game::world {

using iso::IsometricUtils;
using render::Shadow;
using ShadowList = std::vector<std::shared_ptr<Shadow>>;

namespace wall {

/// What the casts of one pass of lights onto a wall found: the wall's own
/// plane, the sector's walls as they stood (a list the memos of the walls
/// that saw the same share), and per light position the shadows made, each
/// with the index of its caster.
struct CastMemo {
    /// A wall as a caster reads it: its place in the list, corners, normal
    /// and flags (a sprite-plane wall, which turns toward each light, by its
    /// place and flags only).
    struct Caster {
        const Wall* wall = nullptr;
        /// The corners and the normal bit for bit: a corner that turned from
        /// 0 to -0 counts as moved.
        std::array<std::uint64_t, 15> geometry{};
        bool no_cast = false, sprite = false, solid = false;
        bool operator==(const Caster&) const = default;
    };
    struct Made {
        std::size_t caster = 0;
        std::array<double, 8> corners{};
        std::array<bool, 4> flags{};
        bool solid = true;
    };
    struct Cast {
        Vec3 light{0, 0, 0};
        std::vector<Made> made;
        /// The light the copy was made of, the copy the wall kept and the
        /// shadows filed on it (those of `made`, in order); `taken` once a
        /// pass has handed the copy on.
        const actors::YLight* source = nullptr;
        std::shared_ptr<actors::YLight> copy;
        std::vector<std::shared_ptr<Shadow>> filed;
        bool taken = false;
    };
    std::array<double, 17> self{};
    std::shared_ptr<const std::vector<Caster>> casters;
    std::vector<Cast> casts;
};

}  // namespace wall

namespace {

Vec3 normalOf(const Wall& w) {
    Vec3 n;
    w.facingNormal(n[0], n[1], n[2]);
    return n;
}

bool lightFaces(const Wall& w, const Vec3& n, runtime::Object& light) {
    double x = 0, y = 0, z = 0;
    LightRecord::position(light, x, y, z);
    return IsometricUtils::planeFacesPoint(x, y, z, w.v0_x, w.v0_y, w.v0_z, n[0], n[1], n[2]);
}

/// How far a corner behind the light is pushed out: the map's width, height
/// and depth added up (0 without a map).
double reachOf(const Wall& w) {
    const auto m = w.map();
    return m ? static_cast<double>(m->width) + m->height + m->depth : 0.0;
}

/// A box of space, its sides along the axes; one with a bound that is not
/// finite holds all of space.
struct Box {
    Vec3 lo{0, 0, 0}, hi{0, 0, 0};
};

/// The box that holds all of space.
constexpr Box EVERYWHERE{{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}, {HUGE_VAL, HUGE_VAL, HUGE_VAL}};

/// The box of the points; all of space where a coordinate is not finite.
template <std::size_t N> Box boxOf(const Vec3 (&points)[N]) {
    Box b{points[0], points[0]};
    for (const Vec3& p : points)
        for (std::size_t k = 0; k < 3; ++k) {
            if (!std::isfinite(p[k])) return EVERYWHERE;
            b.lo[k] = std::min(b.lo[k], p[k]), b.hi[k] = std::max(b.hi[k], p[k]);
        }
    return b;
}

/// The boxes share no point.
bool apart(const Box& a, const Box& b) {
    for (std::size_t k = 0; k < 3; ++k)
        if (a.hi[k] < b.lo[k] || b.hi[k] < a.lo[k]) return true;
    return false;
}

/// Where a caster must reach for its shadow from the light at `lp` to fall
/// on the wall: the box of the light and of the wall's corners (its sides a
/// hundredth longer each way), taken from the light a little further than
/// 1 / SH_TOLERANCE_MAX times, a billionth of its size wider. A caster's
/// point whose shadow falls on the wall, with the parameter castShadow
/// requires of its corners (at least SH_TOLERANCE_MAX), lies between the
/// light and that far; a shadow made of points further from the wall than
/// its hundredth is clipped away by Shadow::make. All of space when the
/// tolerance lets a shadow lie far beyond its caster.
Box reachedFrom(const Wall& w, const Vec3& lp) {
    const double tolerance = Wall::SH_TOLERANCE_MAX;
    if (!(tolerance >= 0.5)) return EVERYWHERE;
    const double far = 1.000001 / tolerance, side = 0.01;
    const Vec3 v0{w.v0_x, w.v0_y, w.v0_z}, e1{w.v1_x - w.v0_x, w.v1_y - w.v0_y, w.v1_z - w.v0_z},
        e3{w.v3_x - w.v0_x, w.v3_y - w.v0_y, w.v3_z - w.v0_z};
    Vec3 points[5] = {lp, lp, lp, lp, lp};
    for (int i = 0; i < 4; ++i) {
        const double s = i & 1 ? 1 + side : -side, t = i & 2 ? 1 + side : -side;
        for (std::size_t k = 0; k < 3; ++k)
            points[i + 1][k] = lp[k] + far * (v0[k] + s * e1[k] + t * e3[k] - lp[k]);
    }
    Box b = boxOf(points);
    double size = 1;
    for (std::size_t k = 0; k < 3; ++k) size = std::max({size, std::fabs(b.lo[k]), std::fabs(b.hi[k])});
    for (std::size_t k = 0; k < 3; ++k) b.lo[k] -= 1e-9 * size, b.hi[k] += 1e-9 * size;
    return b;
}

/// What a pass read of a sector once for all its walls' casts: the sector
/// (the pass holds it), the walls' reach (reachOf, the same for every wall
/// of the sector: its map's) and, where no caster moves during the pass
/// (none is a sprite plane), the sector's walls as casters as the pass
/// found them (castersNow), read in one run instead of wall by wall.
struct SectorView {
    const map::Sector* sector = nullptr;
    double reach = 0;
    const std::vector<wall::CastMemo::Caster>* casters = nullptr;
    /// Per caster of `casters`, the box of its corners (boxOf).
    const std::vector<Box>* boxes = nullptr;
};

/// A wall's plane as a quick look at where its points fall: a point's
/// parameters by the dual vectors of the wall's sides, (p - v0) . ds and
/// (p - v0) . dt. They differ from solveParameters' by rounding and by how
/// far off the plane the point lies, times at most `gain` (solveParameters
/// solves p = a v0 + s v1 + t v3 in space); `usable` where both are well
/// defined.
struct QuickFrame {
    bool usable = false;
    Vec3 v0{0, 0, 0}, ds{0, 0, 0}, dt{0, 0, 0};
    double gain = 0;
};

QuickFrame quickFrameOf(const Wall& w) {
    QuickFrame q;
    const Vec3 v0{w.v0_x, w.v0_y, w.v0_z}, v1{w.v1_x, w.v1_y, w.v1_z}, v3{w.v3_x, w.v3_y, w.v3_z};
    const Vec3 e1{v1[0] - v0[0], v1[1] - v0[1], v1[2] - v0[2]}, e3{v3[0] - v0[0], v3[1] - v0[1], v3[2] - v0[2]};
    const auto dot = [](const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const double g11 = dot(e1, e1), g13 = dot(e1, e3), g33 = dot(e3, e3), g = g11 * g33 - g13 * g13;
    // solveParameters' frame, as it moves a coordinate that is 0 at all three corners.
    Vec3 a = v0, b = v1, c = v3;
    for (int k = 0; k < 3; ++k)
        if (a[k] == 0.0 && b[k] == 0.0 && c[k] == 0.0) a[k] += 0.1, b[k] += 0.1, c[k] += 0.1;
    const Vec3 bc{b[1] * c[2] - b[2] * c[1], b[2] * c[0] - b[0] * c[2], b[0] * c[1] - b[1] * c[0]};
    const double d = std::fabs(dot(a, bc));
    const double la = std::sqrt(dot(a, a)), lb = std::sqrt(dot(b, b)), lc = std::sqrt(dot(c, c));
    if (!(g > 1e-6 * g11 * g33) || !(d > 1e-6 * la * lb * lc) || !std::isfinite(g) || !std::isfinite(d)) return q;
    for (int k = 0; k < 3; ++k) {
        q.ds[static_cast<std::size_t>(k)] = (g33 * e1[k] - g13 * e3[k]) / g;
        q.dt[static_cast<std::size_t>(k)] = (g11 * e3[k] - g13 * e1[k]) / g;
    }
    q.v0 = v0;
    q.gain = la * (lb + lc) / d + std::sqrt(dot(q.ds, q.ds) + dot(q.dt, q.dt)) * (la + lb + lc + 1);
    q.usable = std::isfinite(q.gain);
    return q;
}

/// The quad p[0..3] of the wall's plane lies, for certain, wholly beyond one
/// side of the wall by more than Shadow::make's look at it allows: all four
/// corners' parameters below -0.002 or above 1.002 on one side, and more
/// by far than the rounding of both ways of working them out (make then
/// finds them beyond that side too and makes nothing).
bool surelyBeyondASide(const QuickFrame& q, const Vec3 p[4]) {
    double s[4], t[4], size = 1;
    for (int i = 0; i < 4; ++i) {
        const Vec3 r{p[i][0] - q.v0[0], p[i][1] - q.v0[1], p[i][2] - q.v0[2]};
        s[i] = r[0] * q.ds[0] + r[1] * q.ds[1] + r[2] * q.ds[2];
        t[i] = r[0] * q.dt[0] + r[1] * q.dt[1] + r[2] * q.dt[2];
        size = std::max({size, std::fabs(p[i][0]), std::fabs(p[i][1]), std::fabs(p[i][2])});
        if (!(std::fabs(s[i]) < 1e5 && std::fabs(t[i]) < 1e5)) return false;
    }
    // Rounding of about 1e-13 of the numbers' size on the way to the plane
    // and in each solve, magnified by the frame's gain; far more than that.
    const double room = 0.002 + 1e-9 * size * (1 + q.gain);
    if (!(room < 0.01)) return false;
    bool left = true, right = true, below = true, above = true;
    for (int i = 0; i < 4; ++i) {
        left = left && s[i] < -room;
        right = right && s[i] > 1 + room;
        below = below && t[i] < -room;
        above = above && t[i] > 1 + room;
    }
    return left || right || below || above;
}

/// The shadow the caster quad c[0..3] casts from the light at `lp` onto the
/// wall `self`, or null (no shadow is made); `reach` is reachOf(*self).
/// With `quick`, the wall's quick frame, a shadow surely beyond a side of
/// the wall is left before its corners are solved. With `caster`, the box
/// of c, and `reached`, reachedFrom(*self, lp), a caster that lies wholly
/// outside it is left once its corners' parameters are known: its shadow's
/// corners are shadows of its points, each with a parameter of at least
/// SH_TOLERANCE_MAX (and at most ten thousand, so that the rounding of the
/// shadow's corners, pushed out by `reach`, stays far below the box's
/// margins), and none falls within a hundredth of the wall.
std::shared_ptr<Shadow> castShadow(const std::shared_ptr<Wall>& self, const runtime::ObjectPtr& light, const Vec3& lp,
                                   const Vec3 c[4], double reach, const QuickFrame* quick = nullptr,
                                   const Box* caster = nullptr, const Box* reached = nullptr) {
    const Wall& w = *self;
    const Vec3 n{w.nx, w.ny, w.nz}, v0{w.v0_x, w.v0_y, w.v0_z};
    const double top = n[0] * (v0[0] - lp[0]) + n[1] * (v0[1] - lp[1]) + n[2] * (v0[2] - lp[2]);
    const auto param = [&](const Vec3& q) {
        return top / (n[0] * (q[0] - lp[0]) + n[1] * (q[1] - lp[1]) + n[2] * (q[2] - lp[2]));
    };
    const auto project = [&](double u, const Vec3& q) {
        return Vec3{lp[0] + u * (q[0] - lp[0]), lp[1] + u * (q[1] - lp[1]), lp[2] + u * (q[2] - lp[2])};
    };
    double u[4], first[4];
    Vec3 p[4];
    int behind = 0;
    for (int i = 0; i < 4; ++i) {
        first[i] = u[i] = param(c[i]);
        if (u[i] < 0) ++behind;
    }
    if (behind >= 3) return nullptr;
    // A corner that is not moved below (its parameter above 0, or NaN)
    // keeps its parameter to the final test: most casters fail it here.
    for (double f : first)
        if (!(f <= 0) && !(f >= Wall::SH_TOLERANCE_MAX)) return nullptr;
    // A corner behind the light is moved toward a neighbour in front of it
    // by halves until the ray meets the plane (at `toward[i]`, where its
    // parameter is u[i]), then pushed out from the neighbour's shadow.
    static constexpr int neighbours[4][2] = {{1, 3}, {0, 2}, {1, 3}, {2, 0}};
    int from[4] = {-1, -1, -1, -1};
    Vec3 toward[4];
    if (behind > 0) {
        // 2^-j, j = 0 .. 8.
        static constexpr double halves[9] = {1, 0.5, 0.25, 0.125, 0.0625, 0.03125, 0.015625, 0.0078125, 0.00390625};
        for (int i = 0; i < 4; ++i) {
            if (!(first[i] <= 0)) continue;
            int nb = -1;
            for (int k : neighbours[i])
                if (first[k] > 0) {
                    nb = k;
                    break;
                }
            if (nb < 0) return nullptr;
            Vec3 q = c[i];
            double uq = first[i];
            for (int j = 0; j <= 8; ++j) {
                const double f = halves[j];
                for (int k = 0; k < 3; ++k) q[k] = c[nb][k] + (c[i][k] - c[nb][k]) * f;
                uq = param(q);
                if (uq > 0) break;
            }
            u[i] = uq, from[i] = nb, toward[i] = q;
        }
    }
    for (double ui : u)
        if (!(ui >= Wall::SH_TOLERANCE_MAX)) return nullptr;
    if (caster && reached && std::all_of(u, u + 4, [](double ui) { return ui <= 1e4; }) && apart(*caster, *reached))
        return nullptr;
    for (int i = 0; i < 4; ++i) p[i] = project(first[i], c[i]);
    for (int i = 0; i < 4; ++i)
        if (from[i] >= 0) {
            const Vec3 at = project(u[i], toward[i]);
            for (int k = 0; k < 3; ++k) p[i][k] = at[k] + (at[k] - p[from[i]][k]) * reach;
        }
    if (quick && quick->usable && surelyBeyondASide(*quick, p)) return nullptr;
    const Vec3 w1{w.v1_x, w.v1_y, w.v1_z}, w3{w.v3_x, w.v3_y, w.v3_z};
    double st[4][2];
    for (int i = 0; i < 4; ++i) solveParameters(v0, w1, w3, p[i], st[i][0], st[i][1]);
    // A quad covering the whole wall is kept: the wall lies wholly in its shadow.
    return Shadow::make(self, light, st[0][0], st[0][1], st[1][0],
                        st[1][1], st[2][0], st[2][1], st[3][0], st[3][1]);
}

wall::CastMemo::Caster casterOf(const std::shared_ptr<Wall>& h) {
    wall::CastMemo::Caster c;
    if (!h) return c;
    c.wall = h.get();
    const double g[15] = {h->v0_x, h->v0_y, h->v0_z, h->v1_x, h->v1_y, h->v1_z, h->v2_x, h->v2_y,
                          h->v2_z, h->v3_x, h->v3_y, h->v3_z, h->nx,   h->ny,   h->nz};
    for (std::size_t k = 0; k < 15; ++k) c.geometry[k] = std::bit_cast<std::uint64_t>(g[k]);
    c.no_cast = h->no_cast, c.sprite = h->isSPWall, c.solid = h->solid_wall;
    if (c.sprite) c.geometry = {};
    return c;
}

using Casters = std::vector<wall::CastMemo::Caster>;

/// The wall stands as `c` recorded it (casterOf(h) == c, without making it).
bool standsAs(const wall::CastMemo::Caster& c, const std::shared_ptr<Wall>& h) {
    if (!h) return c == wall::CastMemo::Caster{};
    if (c.wall != h.get() || c.no_cast != h->no_cast || c.sprite != h->isSPWall || c.solid != h->solid_wall)
        return false;
    if (c.sprite) return true;
    const double g[15] = {h->v0_x, h->v0_y, h->v0_z, h->v1_x, h->v1_y, h->v1_z, h->v2_x, h->v2_y,
                          h->v2_z, h->v3_x, h->v3_y, h->v3_z, h->nx,   h->ny,   h->nz};
    for (std::size_t k = 0; k < 15; ++k)
        if (c.geometry[k] != std::bit_cast<std::uint64_t>(g[k])) return false;
    return true;
}

/// A list of the sector's walls as casters, and which of them a cast may
/// take from a memo that saw the same list: all but the sprite planes.
struct CasterList {
    std::shared_ptr<const Casters> casters;
    std::shared_ptr<const std::vector<char>> plain;
    /// The boxes of the casters' corners, and the places of those not plain
    /// (`plain` read the other way round: every wall's cast starts from
    /// them, and the list is made once for all its walls).
    std::shared_ptr<const std::vector<Box>> boxes;
    std::shared_ptr<const std::vector<std::size_t>> turning;
};

/// A pass of casts over a sector's walls (Wall::reCastShadowsOf): the
/// casters, which no cast of the pass moves, are read once for all its walls.
struct CastPass {
    bool open = false;
    const std::vector<std::shared_ptr<Wall>>* walls = nullptr;
    CasterList casters;
};
// Passes of casts run on the main thread.
CastPass pass;

/// The sector's walls as casters now: the list the last pass saw when they
/// stand as they did then, else a new one, which becomes the last.
const CasterList& castersNow(const std::vector<std::shared_ptr<Wall>>& walls) {
    if (pass.open && pass.walls == &walls && pass.casters.casters) return pass.casters;
    static CasterList last;
    bool same = last.casters && last.casters->size() == walls.size();
    for (std::size_t i = 0; same && i < walls.size(); ++i) same = standsAs((*last.casters)[i], walls[i]);
    if (!same) {
        auto now = std::make_shared<Casters>();
        auto plain = std::make_shared<std::vector<char>>();
        auto boxes = std::make_shared<std::vector<Box>>();
        auto turning = std::make_shared<std::vector<std::size_t>>();
        now->reserve(walls.size());
        plain->reserve(walls.size());
        boxes->reserve(walls.size());
        for (const auto& h : walls) {
            now->push_back(casterOf(h));
            plain->push_back(!now->back().sprite);
            if (!plain->back()) turning->push_back(now->size() - 1);
            // A sprite plane turns toward each light: it may stand anywhere.
            const auto g = [&c = now->back()](std::size_t j) {
                return c.sprite ? HUGE_VAL : std::bit_cast<double>(c.geometry[j]);
            };
            const Vec3 corners[4] = {{g(0), g(1), g(2)}, {g(3), g(4), g(5)}, {g(6), g(7), g(8)}, {g(9), g(10), g(11)}};
            boxes->push_back(boxOf(corners));
        }
        last = CasterList{std::move(now), std::move(plain), std::move(boxes), std::move(turning)};
    }
    if (pass.open) pass.walls = &walls, pass.casters = last;
    return last;
}

bool samePoint(const Vec3& a, const Vec3& b) { return std::memcmp(a.data(), b.data(), sizeof a) == 0; }

/// What a cast may take from the memo: the casters that stand as they did
/// (not sprite planes, which turn toward each light), the indices of the
/// others in order, and the shadows of the last pass's lights.
struct Reuse {
    /// Per caster, 1 where it stands as it did: `shared` where the memo saw
    /// the list of now (its plain flags, which the pass holds, or `hold`
    /// outside a pass), else `own`.
    const std::vector<char>* shared = nullptr;
    std::shared_ptr<const std::vector<char>> hold;
    std::vector<char> own;
    std::vector<std::size_t> changed;
    const wall::CastMemo* memo = nullptr;
    const std::vector<char>& unchanged() const { return shared ? *shared : own; }
};

/// Casts every wall of the sector onto the wall from the light, collecting
/// the shadows (permanent, unblurred). With `reuse`, a caster that stands
/// as it did in the last pass, for a light at the same place, gives the
/// shadow it gave then (made anew for this light); `record` takes what the
/// cast found; `view`, the wall's sector as its pass read it.
void castSector(Wall& w, const runtime::ObjectPtr& light, ShadowList& out, const Reuse* reuse = nullptr,
                wall::CastMemo::Cast* record = nullptr, const SectorView* view = nullptr) {
    std::shared_ptr<map::Sector> locked;
    if (!view) locked = w.sector.lock();
    const map::Sector* sector = view ? view->sector : locked.get();
    if (!sector || !light) return;
    Vec3 lp;
    LightRecord::position(*light, lp[0], lp[1], lp[2]);
    if (record) record->light = lp;
    // Read in place: nothing below changes the sector's wall list (a sprite
    // plane's pointTo rewrites its wall's corners only).
    const std::vector<std::shared_ptr<Wall>>& walls = sector->walls;
    const double reach = view ? view->reach : reachOf(w);
    const auto self = std::static_pointer_cast<Wall>(w.shared_from_this());
    const std::vector<wall::CastMemo::Caster>* read =
        view && view->casters && view->casters->size() == walls.size() ? view->casters : nullptr;
    const auto made = [&](std::size_t i, std::shared_ptr<Shadow> s, bool solid) {
        if (!solid) s->solid = false;
        s->caster = walls[i];
        if (record)
            record->made.push_back({i,
                                    {s->p0_x, s->p0_y, s->p1_x, s->p1_y, s->p2_x, s->p2_y, s->p3_x, s->p3_y},
                                    {s->e0, s->e1, s->e2, s->e3},
                                    s->solid});
        out.push_back(std::move(s));
    };
    QuickFrame quick;
    Box reached;
    const std::vector<Box>* boxes = read && view->boxes && view->boxes->size() == read->size() ? view->boxes : nullptr;
    if (read) quick = quickFrameOf(w);
    if (boxes) reached = reachedFrom(w, lp);
    // The cast of caster i from the pass's record of it: its corners and
    // normal bit for bit those of the wall, which nothing moves meanwhile.
    const auto castRead = [&](std::size_t i) {
        const wall::CastMemo::Caster& k = (*read)[i];
        if (!k.wall || k.no_cast) return;
        const auto g = [&k](std::size_t j) { return std::bit_cast<double>(k.geometry[j]); };
        const double nx = g(12), ny = g(13), nz = g(14);
        // IsometricUtils::planeFacesPoint(light, caster) and sameWall(self,
        // caster), written out on the numbers read (the same sums in the
        // same order): most casters face away from the light.
        if (!((lp[0] - g(0)) * nx + (lp[1] - g(1)) * ny + (lp[2] - g(2)) * nz > 0)) return;
        constexpr double tolerance = 0.001;
        if (std::abs(w.nx - nx) < tolerance && std::abs(w.ny - ny) < tolerance && std::abs(w.nz - nz) < tolerance &&
            std::fabs((w.v0_x - g(0)) * nx + (w.v0_y - g(1)) * ny + (w.v0_z - g(2)) * nz) < 0.001)
            return;
        const Vec3 c[4] = {{g(0), g(1), g(2)}, {g(3), g(4), g(5)}, {g(6), g(7), g(8)}, {g(9), g(10), g(11)}};
        if (auto s = castShadow(self, light, lp, c, reach, &quick, boxes ? &(*boxes)[i] : nullptr,
                                boxes ? &reached : nullptr))
            made(i, std::move(s), k.solid);
    };
    const auto cast = [&](std::size_t i) {
        if (read) return castRead(i);
        const std::shared_ptr<Wall>& h = walls[i];
        if (!h || h->no_cast || IsometricUtils::sameWall(self, h)) return;
        if (h->isSPWall)
            if (const auto sp = h->spritePlane.lock()) sp->pointTo(lp[0], lp[1], lp[2]);
        if (!IsometricUtils::planeFacesPoint(lp[0], lp[1], lp[2], h->v0_x, h->v0_y, h->v0_z, h->nx, h->ny, h->nz))
            return;
        const Vec3 c[4] = {{h->v0_x, h->v0_y, h->v0_z}, {h->v1_x, h->v1_y, h->v1_z}, {h->v2_x, h->v2_y, h->v2_z},
                           {h->v3_x, h->v3_y, h->v3_z}};
        if (auto s = castShadow(self, light, lp, c, reach)) made(i, std::move(s), h->solid_wall);
    };
    const auto again = [&](const wall::CastMemo::Made& m) {
        const auto& q = m.corners;
        auto s = std::make_shared<Shadow>(self, light, q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]);
        s->e0 = m.flags[0], s->e1 = m.flags[1], s->e2 = m.flags[2], s->e3 = m.flags[3];
        s->solid = m.solid;
        s->caster = walls[m.caster];
        out.push_back(std::move(s));
        if (record) record->made.push_back(m);
    };
    // The last pass's cast from this place; none while the clip pools its
    // vertices (its pool is then part of what a cast does).
    const wall::CastMemo::Cast* before = nullptr;
    if (reuse && reuse->memo && render::ClipManager::clipVertexCache.empty())
        for (const auto& c : reuse->memo->casts)
            if (!c.taken && samePoint(c.light, lp)) {
                before = &c;
                break;
            }
    if (!before) {
        for (std::size_t i = 0; i < walls.size(); ++i) cast(i);
        return;
    }
    // In the walls' order: the shadows of the casters that stand as they
    // did, as they were, and the other casters cast again.
    const std::vector<wall::CastMemo::Made>& kept = before->made;
    const std::vector<std::size_t>& changed = reuse->changed;
    std::size_t a = 0, b = 0;
    while (a < kept.size() || b < changed.size()) {
        if (b == changed.size() || (a < kept.size() && kept[a].caster < changed[b])) {
            const std::size_t i = kept[a].caster;
            if (i < reuse->unchanged().size() && reuse->unchanged()[i]) again(kept[a]);
            ++a;
        } else {
            cast(changed[b++]);
        }
    }
}

/// The copy `c` of the last pass holds the shadows a cast of `l` onto the
/// wall makes now, when no caster changed: it was made of `l`, whose place
/// is the same, and holds the shadows filed then, each as it was made.
bool stillCasts(const wall::CastMemo::Cast& c, const actors::YLight& l, const Wall& w,
                const std::vector<std::shared_ptr<Wall>>& walls) {
    if (c.taken || c.source != &l || !c.copy || c.filed.size() != c.made.size() || c.copy->shadows != c.filed)
        return false;
    if (!samePoint(c.light, Vec3{l.x, l.y, l.z})) return false;
    // The shadows' walls and light compared by what owns them, without
    // taking a reference: the wall, its casters and the copy are alive, so
    // a pointer that shares one's ownership points to it (one that expired
    // fails, and the light is cast again).
    const std::weak_ptr<const Wall> owner = std::static_pointer_cast<const Wall>(w.shared_from_this());
    const auto same = [](const auto& a, const auto& b) { return !a.owner_before(b) && !b.owner_before(a); };
    for (std::size_t i = 0; i < c.filed.size(); ++i) {
        const Shadow* s = c.filed[i].get();
        const wall::CastMemo::Made& m = c.made[i];
        if (!s || m.caster >= walls.size()) return false;
        const double corners[8] = {s->p0_x, s->p0_y, s->p1_x, s->p1_y, s->p2_x, s->p2_y, s->p3_x, s->p3_y};
        const double blur[4] = {s->blur_gx, s->blur_gy, s->blur_gz, s->blur_len};
        static constexpr double none[4] = {0, 0, 0, 0};
        if (std::memcmp(corners, m.corners.data(), sizeof corners) != 0 || std::memcmp(blur, none, sizeof blur) != 0 ||
            s->e0 != m.flags[0] || s->e1 != m.flags[1] || s->e2 != m.flags[2] || s->e3 != m.flags[3] ||
            s->solid != m.solid || s->solidBlur || !same(s->owner, owner) || !same(s->caster, walls[m.caster]) ||
            !same(s->castingLight, c.copy))
            return false;
    }
    return true;
}

/// One wall's part of a pass of casts (addCopies in three steps): the
/// memo's reuse, and per light that faces the wall its record and copy;
/// `cast` for a copy made anew, whose shadows are still to be cast; the
/// copy put on the wall's list last, which the pass makes the light made
/// last; the wall's list before the pass (letGo drops its copies in the
/// wall's job, the rest goes on the calling thread).
struct WallCasts {
    Wall* wall = nullptr;
    Reuse reuse;
    std::vector<wall::CastMemo::Cast> casts;
    std::vector<char> cast;
    std::vector<ShadowList> shadows;
    std::shared_ptr<actors::YLight> last;
    runtime::ListPtr before;
    const SectorView* view = nullptr;
    bool open = false;
    /// Some copy was cast anew.
    bool castAnew = false;
};

/// The first step of addCopies: the copies of the lights that face the
/// wall, in order, on its list; with `keep`, a copy of the last pass kept
/// where the light casts what it cast. Touches only the wall, its memo and
/// copies: the copies are made aside (YLight::renewCopy), `lastLightCreated`
/// is left to the caller (`out.last`). `view`: the wall's sector as its
/// pass read it.
void beginCopies(Wall& w, const std::vector<actors::YLightPtr>& lights, const Vec3& n, bool keep, WallCasts& out,
                 const SectorView* view = nullptr) {
    out.wall = &w;
    out.view = view;
    std::shared_ptr<map::Sector> locked;
    if (!view) locked = w.sector.lock();
    const map::Sector* sector = view ? view->sector : locked.get();
    if (!sector) return;
    out.open = true;
    // The memo holds while the wall's own plane, the reach and the cast's
    // tolerance are as they were; a caster is taken from it while it stands
    // as it did.
    const std::array<double, 17> self{w.nx,   w.ny,   w.nz,   w.v0_x, w.v0_y,     w.v0_z,
                                      w.v1_x, w.v1_y, w.v1_z, w.v2_x, w.v2_y,     w.v2_z,
                                      w.v3_x, w.v3_y, w.v3_z, view ? view->reach : reachOf(w),
                                      Wall::SH_TOLERANCE_MAX};
    if (!w.castMemo || std::memcmp(w.castMemo->self.data(), self.data(), sizeof self) != 0) {
        w.castMemo = std::make_shared<wall::CastMemo>();
        w.castMemo->self = self;
    }
    wall::CastMemo& memo = *w.castMemo;
    const std::vector<std::shared_ptr<Wall>>& walls = sector->walls;
    Reuse& reuse = out.reuse;
    reuse.memo = &memo;
    // The memo's casters become the walls as they stand now.
    // Read in place: the pass holds the list (or the last one read, outside
    // a pass), and the memo keeps it unless it is the one the memo has (no
    // count is taken of a list every wall's job reads at once).
    const CasterList& now = castersNow(walls);
    const Casters* before = memo.casters.get();
    if (before == now.casters.get()) {
        // The same list: every caster but the sprite planes stands as it did.
        reuse.shared = now.plain.get();
        if (!pass.open) reuse.hold = now.plain;
        reuse.changed = *now.turning;
    } else {
        reuse.own.assign(walls.size(), 0);
        for (std::size_t i = 0; i < walls.size(); ++i) {
            const wall::CastMemo::Caster& c = (*now.casters)[i];
            reuse.own[i] = !c.sprite && before && i < before->size() && (*before)[i] == c;
            if (!reuse.own[i]) reuse.changed.push_back(i);
        }
    }
    if (memo.casters != now.casters) memo.casters = now.casters;
    // In a sector's pass (`keep`), where no caster changed, a light at the
    // same place casts what it cast: its copy of the last pass is kept,
    // made again what a new copy is, with the same shadows. A wall cast by
    // itself starts afresh.
    const bool keepCopies = keep && reuse.changed.empty() && render::ClipManager::clipVertexCache.empty();
    if (w.illuminatedBy) w.illuminatedBy->reserve(w.illuminatedBy->size() + lights.size());
    out.casts.reserve(lights.size());
    for (const auto& l : lights) {
        if (!l || !lightFaces(w, n, *l)) continue;
        const std::size_t k = out.casts.size();
        if (keepCopies && k < memo.casts.size() && stillCasts(memo.casts[k], *l, w, walls)) {
            wall::CastMemo::Cast& kept = memo.casts[k];
            // Made again what a new copy of the light is, in place, with the
            // shadows it holds (those filed).
            ShadowList filed = std::move(kept.copy->shadows);
            l->renewCopy(*kept.copy);
            kept.copy->shadows = std::move(filed);
            out.last = kept.copy;
            if (w.illuminatedBy) w.illuminatedBy->push_back(runtime::Dynamic(runtime::ObjectPtr(kept.copy)));
            kept.taken = true;
            out.casts.push_back(std::move(kept));
            out.casts.back().taken = false;
            out.cast.push_back(0);
            continue;
        }
        const auto copy = std::make_shared<actors::YLight>(l->x, l->y, l->z);
        l->renewCopy(*copy);
        out.last = copy;
        if (w.illuminatedBy) w.illuminatedBy->push_back(runtime::Dynamic(runtime::ObjectPtr(copy)));
        out.casts.emplace_back();
        out.casts.back().source = l.get(), out.casts.back().copy = copy;
        out.cast.push_back(1);
        out.castAnew = true;
    }
    out.shadows.resize(out.casts.size());
}

/// The second step: the casts of the copies made anew. Touches only the
/// wall's own records and copies (and a sprite plane's corners, which turn
/// toward the light).
void castCopies(WallCasts& p) {
    if (!p.open) return;
    const wall::CastMemo* memo = p.reuse.memo;
    for (std::size_t k = 0; k < p.casts.size(); ++k)
        if (p.cast[k]) {
            // Room for about as many shadows as the last pass's cast at this
            // place of the list made (a light that moved a little casts
            // about as many).
            const std::size_t last = memo && k < memo->casts.size() ? memo->casts[k].made.size() : 0;
            p.shadows[k].reserve(last + last / 4 + 4);
            p.casts[k].made.reserve(last + last / 4 + 4);
            castSector(*p.wall, p.casts[k].copy, p.shadows[k], &p.reuse, &p.casts[k], p.view);
        }
}

/// The last step: the shadows filed on the copies made anew, and the memo
/// takes this pass's casts.
void endCopies(WallCasts& p) {
    if (!p.open || !p.wall->castMemo) return;
    for (std::size_t k = 0; k < p.casts.size(); ++k)
        if (p.cast[k]) {
            fileShadows(*p.casts[k].copy, "shadows", p.shadows[k]);
            p.casts[k].filed = std::move(p.shadows[k]);
        }
    p.wall->castMemo->casts = std::move(p.casts);
    p.shadows.clear();
    p.reuse = Reuse{};
    p.open = false;
}

/// Adds a copy of every light of `lights` that faces the wall, each with
/// the shadows the sector's walls cast onto it from there, as addLight
/// does; the casts start from what the wall's last pass found.
void addCopies(Wall& w, const std::vector<actors::YLightPtr>& lights, const Vec3& n) {
    WallCasts p;
    beginCopies(w, lights, n, false, p);
    if (p.last) actors::YLight::lastLightCreated = p.last;
    castCopies(p);
    endCopies(p);
}

}  // namespace

void Wall::facingNormal(double& x_, double& y_, double& z_) const {
    x_ = nx, y_ = ny, z_ = nz;
    const auto& list = planes();
    if (list.empty() || !list.front()) return;
    const auto node = list.front()->owner.lock();
    if (node && node->nodeType == ai::YGraphNode::STATUE && node->wallPlanes.size() > 4 && node->wallPlanes[4]) {
        const WallPlane& fifth = *node->wallPlanes[4];
        x_ = fifth.nx, y_ = fifth.ny, z_ = fifth.nz;
    }
}

void Wall::castShadows() {
    if (!visible || no_redraw) return;
    illuminatedBy = std::make_shared<runtime::List>();
    if (const auto s = sector.lock()) addCopies(*this, s->myLights, normalOf(*this));
    updateLights(runtime::Dynamic(illuminatedBy));
}

void Wall::reCastShadows() {
    if (!visible || no_redraw) return;
    illuminatedBy = std::make_shared<runtime::List>();
    if (const auto s = sector.lock()) addCopies(*this, s->myLights, normalOf(*this));
    addCarriedLights();
    updateLights(runtime::Dynamic(illuminatedBy));
    isCurrent = false;
}

void Wall::addCarriedLights() {
    const auto s = sector.lock();
    if (!s) return;
    // Most sectors carry no light: looked for before the population is copied.
    if (std::none_of(s->population.begin(), s->population.end(), [](const auto& a) { return a && a->light; })) return;
    const Vec3 n = normalOf(*this);
    const std::vector<std::shared_ptr<actors::YActor>> population = s->population;
    for (const auto& actor : population) {
        if (!actor || !actor->light) continue;
        actor->updateLight();
        const actors::YLightPtr light = actor->light;
        if (light && lightFaces(*this, n, *light)) addLight(light->copy(), illuminatedBy);
    }
}

namespace {

/// Drops the lights of a wall's list from before the pass that are lights
/// of no picture (as its copies are), where nothing else holds the list:
/// the copies that were not kept end here with their shadows, on the
/// thread that cast the wall. Other objects are left to the list's owner.
void letGo(runtime::ListPtr& list) {
    if (!list || list.use_count() != 1) return;
    bool all = true;
    for (runtime::Dynamic& e : *list) {
        if (const auto* l = dynamic_cast<const actors::YLight*>(e.object().get()); l && !l->lightImage)
            e = runtime::Dynamic();
        else
            all = all && e.isNull();
    }
    if (all) list.reset();
}

/// The walls of the pass may be cast at once on the worker pool, each by
/// itself from its copies to its filed shadows: at least two are cast, all
/// of one sector's (the pass's casters, read here), no caster is a sprite
/// plane (which turns toward each light it is cast from) and the clip pools
/// no vertices (its pool would be shared). Then `sector` is the walls'
/// sector (null where none has one), `inPass[i]` tells whether the i-th
/// wall is cast and `inSector[i]` whether it is the sector's.
bool wallsAtOnce(const std::vector<std::shared_ptr<Wall>>& list, std::shared_ptr<map::Sector>& sector,
                 std::vector<char>& inPass, std::vector<char>& inSector) {
    if (!render::ClipManager::clipVertexCache.empty()) return false;
    inPass.assign(list.size(), 0);
    inSector.assign(list.size(), 0);
    std::size_t cast = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Wall* w = list[i].get();
        if (!w || !w->visible || w->no_redraw) continue;
        ++cast;
        inPass[i] = 1;
        auto s = w->sector.lock();
        if (!s) continue;
        if (sector && sector != s) return false;
        sector = std::move(s);
        inSector[i] = 1;
    }
    if (cast < 2) return false;
    if (sector)
        for (const auto& c : *castersNow(sector->walls).casters)
            if (c.sprite) return false;
    return true;
}

/// castShadows (`again` false) or reCastShadows of every wall of a snapshot
/// of `walls`, as one pass. Where it may (wallsAtOnce), each wall's copies
/// are made, cast and filed on the worker pool, a wall a job, touching only
/// that wall's list, memo, copies and shadows; else the copies are made
/// wall by wall and cast after. Then, on this thread, the light made last
/// is set and each wall's carried lights are added in the walls' order, so
/// the lists are those of a pass wall by wall.
void castPass(const std::vector<std::shared_ptr<Wall>>& walls, bool again) {
    // The walls of the last pass cast at once, those that cast anew first.
    static struct {
        const void* walls = nullptr;
        std::size_t size = 0;
        std::vector<std::size_t> first;
    } last;
    // A list cast at once in its last pass is likely cast so again: the
    // pool's helpers are woken now, while this thread reads the walls.
    std::optional<platform::WorkerPool::Ahead> ahead;
    if (last.walls == &walls && last.size == walls.size()) ahead.emplace(platform::WorkerPool::shared().ahead(SIZE_MAX));
    const std::vector<std::shared_ptr<Wall>> list = walls;
    // A pass inside a pass (a cast that starts one) reads the casters anew.
    const CastPass outer = pass;
    pass = CastPass{true, nullptr, {}};
    try {
        std::vector<WallCasts> parts(list.size());
        std::shared_ptr<map::Sector> sector;
        std::vector<char> inPass, inSector;
        // With `view`, the walls' sector read once (inSector says which
        // walls it holds); else each wall's own.
        const auto begin = [&](std::size_t i, const SectorView* view) {
            Wall* w = list[i].get();
            if (!w || !w->visible || w->no_redraw) return;
            parts[i].before = std::move(w->illuminatedBy);
            w->illuminatedBy = std::make_shared<runtime::List>();
            if (view) {
                if (inSector[i]) beginCopies(*w, view->sector->myLights, normalOf(*w), true, parts[i], view);
            } else if (const auto s = w->sector.lock()) {
                beginCopies(*w, s->myLights, normalOf(*w), true, parts[i]);
            }
        };
        const bool atOnce = wallsAtOnce(list, sector, inPass, inSector);
        if (atOnce) {
            SectorView view{sector.get(), 0, sector ? pass.casters.casters.get() : nullptr,
                            sector ? pass.casters.boxes.get() : nullptr};
            for (std::size_t i = 0; i < list.size(); ++i)
                if (inSector[i]) {
                    view.reach = reachOf(*list[i]);
                    break;
                }
            // The walls cast, those that cast anew in the last pass of this
            // list first: a moving light reaches about the same walls pass
            // after pass, and the helpers that come last then find the walls
            // of kept copies.
            std::vector<std::size_t> order;
            order.reserve(list.size());
            std::vector<char> placed(list.size(), 0);
            if (last.walls == &walls && last.size == list.size())
                for (const std::size_t i : last.first)
                    if (i < list.size() && inPass[i] && !placed[i]) order.push_back(i), placed[i] = 1;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (inPass[i] && !placed[i]) order.push_back(i);
            last.walls = nullptr;
            const auto job = [&](std::size_t j) {
                const std::size_t i = order[j];
                begin(i, &view);
                castCopies(parts[i]);
                endCopies(parts[i]);
                letGo(parts[i].before);
            };
            if (ahead)
                ahead->forEach(order.size(), job);
            else
                platform::WorkerPool::shared().forEach(order.size(), job);
            last.first.clear();
            for (const std::size_t i : order)
                if (parts[i].castAnew) last.first.push_back(i);
            last.walls = &walls, last.size = list.size();
        } else {
            if (ahead) ahead->cancel();
            last.walls = nullptr;
            for (std::size_t i = 0; i < list.size(); ++i) begin(i, nullptr);
            for (WallCasts& p : parts) castCopies(p);
        }
        // The light made last: the last copy made for the walls' lists, then
        // those of the carried lights.
        for (std::size_t i = list.size(); i-- > 0;)
            if (parts[i].last) {
                actors::YLight::lastLightCreated = parts[i].last;
                break;
            }
        // Where the walls were cast at once and no actor of their sector
        // carries a light, their addCarriedLights would each find none and
        // do nothing (nothing below changes the sector's population).
        const bool noneCarried = atOnce && sector &&
                                 std::none_of(sector->population.begin(), sector->population.end(),
                                              [](const auto& a) { return a && a->light; });
        for (std::size_t i = 0; i < list.size(); ++i) {
            Wall* w = list[i].get();
            if (!w || !w->visible || w->no_redraw) continue;
            endCopies(parts[i]);
            if (again && !(noneCarried && inSector[i])) w->addCarriedLights();
            w->updateLights(runtime::Dynamic(w->illuminatedBy));
            if (again) w->isCurrent = false;
        }
    } catch (...) {
        pass = outer;
        throw;
    }
    pass = outer;
}

}  // namespace

void Wall::castShadowsOf(const std::vector<std::shared_ptr<Wall>>& walls) { castPass(walls, false); }

void Wall::reCastShadowsOf(const std::vector<std::shared_ptr<Wall>>& walls) { castPass(walls, true); }

void Wall::castActorShadows() {
    if (!visible || no_redraw) return;
    // By index, the list held: a light read by name may run code that
    // changes it (the game's own lights clear a list of theirs and no more).
    if (const runtime::ListPtr lights = illuminatedBy)
        for (std::size_t i = 0; i < lights->size(); ++i)
            if (const auto o = (*lights)[i].object()) clearShadows(*o, "temp_shadows");
    if (ai::YGraphNode::isFloorType(nodeType)) {
        actor_shadows = true;
        isCurrent = false;
    } else if (actor_shadows) {
        actor_shadows = false;
        isCurrent = false;
    }
}

void Wall::addLight(const runtime::ObjectPtr& light, const runtime::ListPtr& list) {
    if (list) list->push_back(runtime::Dynamic(light));
    ShadowList cast;
    castSector(*this, light, cast);
    if (light) fileShadows(*light, "shadows", cast);
}

void Wall::removeLight(const runtime::ObjectPtr& light, const runtime::ListPtr& list) {
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].object() == light) {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

bool Wall::castLightAgainstWall(const runtime::ObjectPtr& light, const std::shared_ptr<Wall>& caster, bool permanent,
                                double c0x, double c0y, double c0z, double c1x, double c1y, double c1z, double c2x,
                                double c2y, double c2z, double c3x, double c3y, double c3z, bool blur, double blur_x,
                                double blur_y, double blur_z) {
    if (!light) return false;
    Vec3 lp;
    LightRecord::position(*light, lp[0], lp[1], lp[2]);
    const Vec3 c[4] = {{c0x, c0y, c0z}, {c1x, c1y, c1z}, {c2x, c2y, c2z}, {c3x, c3y, c3z}};
    auto s = castShadow(std::static_pointer_cast<Wall>(shared_from_this()), light, lp, c, reachOf(*this));
    if (!s) return false;
    if (blur) {
        s->solidBlur = true;
        s->blur_gx = blur_x;
        s->blur_gy = blur_y;
        s->blur_gz = blur_z;
        s->blur_len = std::sqrt((c0x - c2x) * (c0x - c2x) + (c0y - c2y) * (c0y - c2y) + (c0z - c2z) * (c0z - c2z));
    }
    if (caster && !caster->solid_wall) s->solid = false;
    s->caster = caster;
    fileShadows(*light, permanent ? "shadows" : "temp_shadows", {s});
    return true;
}

double Wall::computeAverageLight() {
    if (!wallFaces) return 0;
    double light = 0, draws = 0;
    for (const auto& f : *wallFaces)
        if (f) {
            light += f->light_count;
            draws += f->draw_count;
        }
    // Faces that drew nothing have no average: they count as dark.
    average_light = draws != 0 ? light / draws : 0.0;
    return average_light;
}

void Wall::updateLights(const runtime::Dynamic&) {}

}  // namespace game::world
