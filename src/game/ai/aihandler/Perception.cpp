// Touch and sight of the player, the look-around, the sight lines over the
// map's cells and levels, and the shouts between brains.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "game/actors/YActor.h"
#include "game/actors/YCylinder.h"
#include "game/ai/AIHandler.h"
#include "game/ai/ActiveAction.h"
#include "game/ai/YGraph.h"
#include "game/ai/aihandler/Senses.h"
#include "game/map/CellMath.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"

namespace game::ai {

using map::MapNode;
using map::detail::truncCell;
using runtime::Dynamic;

// Tells whether the owner notices the player, by reach or by sight, and hands the matching task to
// think(). The result does not depend on a task being given: a null one is skipped, and nothing is
// cleared for it. Without an owner, its actor or a map player the answer is false and not even
// notFoundTask runs.
bool AIHandler::findPlayer(const AITaskPtr& nearTask, const AITaskPtr& seenTask, const AITaskPtr& notFoundTask,
                           bool clearFirst) {
    auto m = MapNode::currentMap;
    auto P = detail::mapPlayer(m);
    auto mob = owner.lock();
    auto N = mob ? mob->yactor : nullptr;
    if (!P || !N) return false;
    auto run = [&](const AITaskPtr& t) {
        if (!t) return;
        // Has to come before think(): nextTaskFromQueue() starts from currentTask, which would
        // otherwise keep its place against a new task that does not score higher.
        if (clearFirst) clear(std::nullopt);
        think(t);
    };
    auto rememberPlayer = [&] {
        remember("targetYA", Dynamic(P));
        detail::playOwnerSound(*mob, "remembers-player", N->gx, N->gy, N->gz);
    };

    // Reach asks for neither facing nor a clear line, so a player close behind the owner is
    // noticed too.
    if (detail::withinReach(*N, *P, *m)) {
        if (!knows("targetYA")) rememberPlayer();
        run(nearTask);
        return true;
    }
    if (bsCoverTestGrid(N->gx, N->gy, N->gz, P->gx, P->gy, P->gz, false) &&
        detail::inFieldOfView(*mob, *N, player::Player::yactor)) {
        auto Q = player::Player::yactor;
        if (!knows("targetYA")) {
            // A sector guard that does not yet remember the player ignores one in another sector,
            // and this exit skips notFoundTask as well. Once "targetYA" is known the sector no
            // longer matters.
            if (mob->index && mob->index->flag_sector_guard && N->sector.lock() != Q->sector.lock()) return false;
            rememberPlayer();
        }
        run(seenTask);
        return true;
    }
    run(notFoundTask);
    return false;
}

// Without an "alertscan" count, a draw below 0.15 turns the actor by +45 degrees, one from there
// to below 0.3 by -45, and the rest leave it as it faces.
void AIHandler::lookAround() {
    const double r = uniform();
    auto mob = owner.lock();
    auto actor = mob ? mob->yactor : nullptr;
    const double f = actor ? detail::facingAngle(actor->direction) : 0.0;
    double turn = 0;
    if (knows("alertscan")) {
        // A stored count of 3 gives three calls that are sure to pick a turn: 3 becomes 2, then 1,
        // and the third call drops both keys. With "targetYA" gone, findPlayer() takes the next
        // sighting for a new one and plays its sound again.
        const std::int32_t n = recall("alertscan").toInt() - 1;
        if (n >= 1) {
            remember("alertscan", Dynamic(n));
        } else {
            forget("alertscan");
            forget("targetYA");
        }
        turn = r < 0.9 ? 45 : -45;
    } else if (r < 0.15) {
        turn = 45;
    } else if (r < 0.3) {
        turn = -45;
    }
    if (actor && turn != 0) actor->setDirectionToAngle(f + turn);
}

// True when the line between the two cells is clear. A column here is packed, level x width +
// column, so one row of mapNodes spans the levels. On false, rayTileR and rayTileC name the
// blocking cell; on true they keep their former values.
bool AIHandler::bsCoverTest(std::int32_t row0, std::int32_t k0, std::int32_t row1, std::int32_t k1,
                            bool missingBlocks) {
    if (row0 == row1 && k0 == k1) return true;
    const MapNode* m = MapNode::currentMap.get();
    const std::int64_t rows = m ? std::int64_t(m->mapNodes.size()) : 0;
    // A cell blocks when it holds a node that cannot be seen through, or
    // (with missingBlocks) no node at all; the two end cells are not tested.
    auto blocks = [&](std::int64_t r, std::int64_t k) {
        if ((r == row0 && k == k0) || (r == row1 && k == k1)) return false;
        const YGraphNode* node = nullptr;
        if (r >= 0 && r < rows) {
            const auto& row = m->mapNodes[std::size_t(r)];
            if (k >= 0 && k < std::int64_t(row.size())) node = row[std::size_t(k)].get();
        }
        const bool blocked = node ? !YGraphNode::isSeeThrough(node->nodeType) : missingBlocks;
        if (blocked) {
            rayTileR = std::int32_t(r);
            rayTileC = std::int32_t(k);
        }
        return blocked;
    };
    std::int64_t r = row0, k = k0;
    // Widened before subtracting, since the difference of two int32 values can overflow an int32.
    const std::int64_t dr = std::int64_t(row1) - row0, dk = std::int64_t(k1) - k0;
    const std::int64_t sr = dr >= 0 ? 1 : -1, sk = dk >= 0 ? 1 : -1;
    const std::int64_t ar = std::llabs(dr), ak = std::llabs(dk);
    std::int64_t cols = 0;
    if (m)
        for (const auto& row : m->mapNodes) cols = std::max(cols, std::int64_t(row.size()));
    // Once the walk has left the node rows in its direction of travel no
    // later cell holds a node: without missingBlocks nothing can block any
    // more. The walk is also bounded, for points far outside any map.
    auto pastTheRows = [&] {
        // Direction matters: a walk that starts at row -3 and heads for higher rows has yet to
        // enter the map and must go on.
        return (sr > 0 ? r >= rows : r < 0) || (sk > 0 ? k >= cols : k < 0);
    };
    constexpr std::int64_t MAX_STEPS = std::int64_t(1) << 20;
    // Doubled error terms: the minor coordinate steps when the error passes
    // the major span; a step that crosses a corner tests the side cells.
    const bool kMajor = 2 * ak >= 2 * ar;
    const std::int64_t major = kMajor ? ak : ar, minor = kMajor ? ar : ak;
    // From (0, 0) to (1, 2) major is 2 and minor 1. The first step tests (0, 1) with e at 4; the
    // second lifts e to 6, past 4, so the row steps as well and the side cell (1, 1) is tested
    // before the end cell.
    std::int64_t e = major, ep = e;
    for (std::int64_t step = 0; step < major && step < MAX_STEPS; ++step) {
        if (kMajor) {
            k += sk;
        } else {
            r += sr;
        }
        e += 2 * minor;
        if (e > 2 * major) {
            if (kMajor) {
                r += sr;
            } else {
                k += sk;
            }
            e -= 2 * major;
            // The cell behind on the minor axis, then the one behind on the
            // major axis, as the line passes below, above or through the corner.
            const bool first = e + ep <= 2 * major, second = e + ep >= 2 * major;
            // On an exact diagonal, (0, 0) to (1, 1), e + ep equals 2 x major and both side cells
            // are tested, so either one alone blocks the line.
            if (kMajor) {
                if (first && blocks(r - sr, k)) return false;
                if (second && blocks(r, k - sk)) return false;
            } else {
                if (first && blocks(r, k - sk)) return false;
                if (second && blocks(r - sr, k)) return false;
            }
        }
        if (blocks(r, k)) return false;
        ep = e;
        // Not valid with missingBlocks, where the cells outside the map are the ones that block.
        if (!missingBlocks && pastTheRows()) return true;
    }
    return true;
}

// For two points on one level. Their packed columns then differ by the plain column distance;
// across levels they would differ by whole map widths and the walk would be meaningless.
bool AIHandler::bsCoverTestGrid2D(double x0, double y0, double z0, double x1, double y1, double z1,
                                  bool missingBlocks) {
    const MapNode* m = MapNode::currentMap.get();
    if (!m) return true;
    auto packed = [&](double x, double z) {
        // With a width of 20, column 5 on level 2 packs to 45.
        return map::detail::wrapAdd(map::detail::wrapMul(truncCell(z / m->tileDepth), m->width),
                                    truncCell(x / m->tileSize));
    };
    return bsCoverTest(truncCell(y0 / m->tileSize), packed(x0, z0), truncCell(y1 / m->tileSize), packed(x1, z1),
                       missingBlocks);
}

// Cuts a line that crosses levels into one flat slice per level and runs bsCoverTest() on each;
// the first blocked slice ends the test. Without a map the line counts as clear.
bool AIHandler::bsCoverTestGrid(double x0, double y0, double z0, double x1, double y1, double z1,
                                bool missingBlocks) {
    const MapNode* m = MapNode::currentMap.get();
    if (!m) return true;
    const double s = m->tileSize, t = m->tileDepth;
    const std::int32_t level0 = truncCell(z0 / t), level1 = truncCell(z1 / t);
    if (level0 == level1) return bsCoverTestGrid2D(x0, y0, z0, x1, y1, z1, missingBlocks);
    struct Point {
        double x, y, z;
    };
    Point L{x0, y0, z0}, H{x1, y1, z1};
    if (z0 > z1) std::swap(L, H);
    // Taken from the first point, not from L, as the swap may have made the viewer the upper end.
    const std::int32_t viewerSector = m->sectorAt(truncCell(y0 / s), truncCell(x0 / s), level0);
    // Levels beyond the map's (one past each side kept) hold no cells.
    const std::int32_t lowLevel = truncCell(L.z / t);
    const std::int32_t first = std::max(lowLevel, -1), last = std::min(truncCell(H.z / t), m->depth);
    for (std::int32_t i = first; i <= last; ++i) {
        // The shares of the line where it enters and leaves level i. With a level depth of 32 and
        // z from 16 to 80, level 1 spans 0.25 to 0.75; level 0 starts at -0.25, clamped to 0. The
        // divisor is not 0, since the two levels differ.
        double a = (t * i - L.z) / (H.z - L.z), c = (t * (i + 1) - L.z) / (H.z - L.z);
        if (a < 0) a = 0;
        if (c > 1) c = 1;
        const double ax = L.x + a * (H.x - L.x), ay = L.y + a * (H.y - L.y);
        const double cx = L.x + c * (H.x - L.x), cy = L.y + c * (H.y - L.y);
        const std::int32_t ar = truncCell(ay / s), ac = truncCell(ax / s);
        // Where the line rises into a level, a floor blocks it unless that cell belongs to the
        // viewer's sector. The lowest level is exempt because the line starts inside it.
        if (i > lowLevel && m->floorAt(ar, ac, i) && m->sectorAt(ar, ac, i) != viewerSector) return false;
        const std::int32_t base = map::detail::wrapMul(i, m->width);
        if (!bsCoverTest(ar, map::detail::wrapAdd(base, ac), truncCell(cy / s),
                         map::detail::wrapAdd(base, truncCell(cx / s)), missingBlocks))
            return false;
    }
    return true;
}

// Each brain on the owner's map hears the message with its own scaled distance, unless that
// exceeds its range. The list is not filtered for the shouter.
void AIHandler::shoutToMap(const runtime::NullableText& message, const runtime::ListPtr& parameters,
                           const Dynamic& factor) {
    auto mob = owner.lock();
    auto me = mob ? mob->yactor : nullptr;
    if (!me) return;
    auto m = mob->map.lock();
    if (!m) return;
    const double f = factor.toFloat();
    // Hearing may change the lists: walk copies.
    const auto mobiles = m->mobiles;
    for (const auto& o : mobiles) {
        auto listener = detail::asMobile(o);
        auto brain = listener ? detail::brainOf(*listener) : nullptr;
        if (!brain || !listener->yactor) continue;
        const auto& them = *listener->yactor;
        const double t = f * soundDistance(me->gx, me->gy, me->gz, them.gx, them.gy, them.gz);
        // A distance equal to the range is still heard, and a listener without an index has no
        // limit.
        if (listener->index && t > listener->index->hearingRange) continue;
        brain->hear(message, t, parameters);
    }
    // The actions on active tiles get the message whatever the distance, and without the
    // parameters.
    const auto tiles = m->activeTiles;
    for (const auto& node : tiles) {
        if (!node) continue;
        const auto actions = node->activeActions;
        for (const auto& a : actions)
            if (a) a->hearMessage(message);
    }
}

// Unlike shoutToMap(), this needs no owner: every brain on the current map gets the caller's
// distance as it is, with no range check, and tile actions are left out.
void AIHandler::broadcastSound(const runtime::NullableText& message, double distance,
                               const runtime::ListPtr& parameters) {
    auto m = MapNode::currentMap;
    if (!m) return;
    const auto mobiles = m->mobiles;
    for (const auto& o : mobiles) {
        auto listener = detail::asMobile(o);
        auto brain = listener ? detail::brainOf(*listener) : nullptr;
        if (brain) brain->hear(message, distance, parameters);
    }
}

// Measured along the sound's path in units of twelve tiles: a path of 768 with a tile size of 64
// gives 1. Without a map it is 0, which only a negative hearing range would refuse.
double AIHandler::soundDistance(double x0, double y0, double z0, double x1, double y1, double z1) {
    auto m = MapNode::currentMap;
    if (!m) return 0;
    return m->soundPathDistance(x0, y0, z0, x1, y1, z1) / (12.0 * m->tileSize);
}

}  // namespace game::ai
