#pragma once

// Steering the isometric game's player by the arrow keys, as a player does.

#include <cmath>
#include <utility>

#include "ScenarioRunner.h"
#include "game/actors/YActor.h"
#include "game/player/Player.h"
#include "scripts/Macros.h"

namespace e2e {

/// Steers the player to the grid point (x, y) of its map: each frame the
/// key or pair of keys whose grid direction points nearest the way to go is
/// held. True once within `near` pixels; false when `most` frames did not
/// bring it there, or the player died or left the map on the way.
inline bool steerTo(ScenarioRunner& runner, double x, double y, long most = 900, double near = 5) {
    static const std::pair<int, const char*> keys[] = {{1, "UP"}, {2, "RIGHT"}, {4, "DOWN"}, {8, "LEFT"}};
    static const int masks[] = {1, 2, 3, 4, 6, 8, 9, 12};
    int held = 0;
    auto hold = [&](int mask) {
        for (const auto& [bit, key] : keys) {
            if ((mask & bit) && !(held & bit)) runner.press(key);
            if (!(mask & bit) && (held & bit)) runner.release(key);
        }
        held = mask;
    };
    bool there = false;
    const auto walker = game::player::Player::yactor;
    for (long f = 0; f < most && !there; ++f) {
        const auto p = game::player::Player::yactor;
        if (!p || p != walker) break;  // dead, or out of the map
        const double dx = x - p->gx, dy = y - p->gy, d = std::hypot(dx, dy);
        if (d < near) {
            there = true;
            break;
        }
        int best = 0;
        double bestDot = -2;
        for (int m : masks) {
            const double dot = (scripts::Macros::xDirKey(m) * dx + scripts::Macros::yDirKey(m) * dy) / d;
            if (dot > bestDot) bestDot = dot, best = m;
        }
        // Near the goal, short taps keep the player from overshooting.
        hold(d < 12 && f % 2 ? 0 : best);
        runner.frames(1);
    }
    hold(0);
    runner.frames(30);
    return there;
}

/// To the middle of the cell, on a map of cells `tile` pixels wide.
inline bool walkTo(ScenarioRunner& runner, double row, double col, long most = 900, double tile = 32) {
    return steerTo(runner, (col + 0.5) * tile, (row + 0.5) * tile, most);
}

}  // namespace e2e
