/*
 * Turns angles into facing codes and strike offsets, and rolls damage and armour. The functions
 * keep no state of their own; the rolls draw from the engine's random source, so their results
 * differ from call to call.
 */
#include "scripts/enemies/Combat.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/behavior/Script.h"
#include "game/facade/BrenicEngine.h"
#include "scripts/BehaviorSupport.h"

namespace scripts::enemies {

std::string directionOfAngle(double a) {
    if (std::isnan(a)) return "3";
    // Adds one turn at most, so angles should lie between -360 and 360: -30 becomes 330 and gives
    // "6".
    if (a < 0) a += 360;
    if (a <= 22.5 || a > 337.5) return "3";
    if (a <= 67.5) return "2";
    if (a <= 112.5) return "1";
    if (a <= 157.5) return "4";
    if (a <= 202.5) return "7";
    if (a <= 247.5) return "8";
    if (a <= 292.5) return "9";
    return "6";
}

void aheadOf(const std::string& d, double& dx, double& dy) {
    dx = dy = 0;
    if (d == "1") dy = AHEAD;
    else if (d == "2") dx = DIAGONAL, dy = DIAGONAL;
    else if (d == "3") dx = AHEAD;
    else if (d == "4") dx = -DIAGONAL, dy = DIAGONAL;
    else if (d == "6") dx = DIAGONAL, dy = -DIAGONAL;
    else if (d == "7") dx = -AHEAD;
    else if (d == "8") dx = -DIAGONAL, dy = -DIAGONAL;
    else if (d == "9") dy = -AHEAD;
}

// Unlike std::round, takes -2.5 to -2, not -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

double damageRoll(double mean, double deviation) {
    const double d = roundHalfUp(game::facade::BrenicEngine::randomNormal(mean, deviation));
    return d > 0 ? d : 0;
}

double armourTakes(double armour, double piercing) {
    using com::corvex::behavior::Script;
    // Separate statements fix the order of the draws. Draws of 4 and 1 take off 3; 1 and 3 take
    // off 0.
    const double u = Script::randomInt(0, support::wholeOf(armour));
    const double v = Script::randomInt(0, support::wholeOf(piercing));
    return std::max(0.0, u - v);
}

}  // namespace scripts::enemies
