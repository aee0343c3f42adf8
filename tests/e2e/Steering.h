#pragma once

// The player steered by the arrow keys to a cell of the isometric game's
// map, as a player steers: each frame the key or pair of keys whose grid
// direction points nearest the way to go is held.

#include <cmath>
#include <utility>

#include "ScenarioRunner.h"
#include "game/actors/YActor.h"
#include "game/player/Player.h"
#include "scripts/Macros.h"

namespace e2e {

/// Steers the player to the middle of the cell (tiles of `tile` pixels);
/// true once within 5 pixels, false after `most` frames or when the player
/// is gone (dead, or out of the map). Lets it come to rest after.
inline bool steerTo(ScenarioRunner& runner, double row, double col, long most = 900, double tile = 32) {
    static const std::pair<int, const char*> keys[] = {{1, "UP"}, {2, "RIGHT"}, {4, "DOWN"}, {8, "LEFT"}};
    static const int masks[] = {1, 2, 3, 4, 6, 8, 9, 12};
    const double tx = (col + 0.5) * tile, ty = (row + 0.5) * tile;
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
        if (!p || p != walker) break;
        const double dx = tx - p->gx, dy = ty - p->gy, d = std::hypot(dx, dy);
        if (d < 5) {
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

}  // namespace e2e
