#pragma once

// Steering the isometric game's player by the arrow keys, as a player does.

#include <cmath>
#include <utility>

#include "ScenarioRunner.h"
#include "game/actors/YActor.h"
#include "game/player/Player.h"
#include "scripts/Macros.h"

namespace e2e {

/// The arrow keys held for a grid direction's key mask (1 up, 2 right, 4
/// down, 8 left, two together for a diagonal): each change presses and
/// releases only the keys that differ. All are let go at the end.
class ArrowKeys {
public:
    explicit ArrowKeys(ScenarioRunner& runner) : runner_(runner) {}
    ~ArrowKeys() { hold(0); }
    ArrowKeys(const ArrowKeys&) = delete;
    ArrowKeys& operator=(const ArrowKeys&) = delete;
    void hold(int mask) {
        static const std::pair<int, const char*> keys[] = {{1, "UP"}, {2, "RIGHT"}, {4, "DOWN"}, {8, "LEFT"}};
        for (const auto& [bit, key] : keys) {
            if ((mask & bit) && !(held_ & bit)) runner_.press(key);
            if (!(mask & bit) && (held_ & bit)) runner_.release(key);
        }
        held_ = mask;
    }

private:
    ScenarioRunner& runner_;
    int held_ = 0;
};

/// The key mask whose grid direction points nearest the way (dx, dy), and,
/// in `cosine`, how near (1 straight along it).
inline int maskToward(double dx, double dy, double* cosine = nullptr) {
    static const int masks[] = {1, 2, 3, 4, 6, 8, 9, 12};
    const double d = std::hypot(dx, dy);
    int best = 0;
    double bestDot = -2;
    for (int m : masks) {
        const double dot = d > 0 ? (scripts::Macros::xDirKey(m) * dx + scripts::Macros::yDirKey(m) * dy) / d : 0;
        if (dot > bestDot) bestDot = dot, best = m;
    }
    if (cosine) *cosine = bestDot;
    return best;
}

/// Steers the player to the grid point (x, y) of its map: each frame the
/// key or pair of keys whose grid direction points nearest the way to go is
/// held. True once within `near` pixels; false when `most` frames did not
/// bring it there, or the player died or left the map on the way.
inline bool steerTo(ScenarioRunner& runner, double x, double y, long most = 900, double near = 5) {
    bool there = false;
    {
        ArrowKeys keys(runner);
        const auto walker = game::player::Player::yactor;
        for (long f = 0; f < most && !there; ++f) {
            const auto p = game::player::Player::yactor;
            if (!p || p != walker) break;  // dead, or out of the map
            const double dx = x - p->gx, dy = y - p->gy, d = std::hypot(dx, dy);
            if (d < near) {
                there = true;
                break;
            }
            // Near the goal, short taps keep the player from overshooting.
            keys.hold(d < 12 && f % 2 ? 0 : maskToward(dx, dy));
            runner.frames(1);
        }
    }
    runner.frames(30);
    return there;
}

/// To the middle of the cell, on a map of cells `tile` pixels wide.
inline bool walkTo(ScenarioRunner& runner, double row, double col, long most = 900, double tile = 32) {
    return steerTo(runner, (col + 0.5) * tile, (row + 0.5) * tile, most);
}

}  // namespace e2e
