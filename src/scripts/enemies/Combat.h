#pragma once

// The arithmetic of blows that the enemies and the player's sword share:
// the eight facing codes, the strike point ahead of a fighter, the damage
// rolls and what armour takes off.

#include <string>

namespace scripts::enemies {

/// The strike point and a shot's start stand this far ahead of the centre,
/// DIAGONAL on each axis for the diagonal directions.
inline constexpr double AHEAD = 8;
inline constexpr double DIAGONAL = 5.66;
/// A strike reaches a fighter whose centre is nearer its point than this.
inline constexpr double STRIKE_REACH = 16;

/// The direction code of an angle in degrees, 0 to the right and 90 down
/// the screen: "3" right, "2" down and right, "1" down, "4" down and left,
/// "7" left, "8" up and left, "9" up, "6" up and right, each the 45 degrees
/// up to and including its upper bound; "3" for an angle that is no number.
std::string directionOfAngle(double degrees);
/// The offset of the point AHEAD of the centre in the code's way; (0, 0)
/// for a text that is no code.
void aheadOf(const std::string& direction, double& dx, double& dy);
/// The largest whole number not above v + 0.5: halves go up.
double roundHalfUp(double v);
/// A normal roll of the mean and deviation, rounded, never below 0.
double damageRoll(double mean, double deviation);
/// What armour takes off a blow: a whole number from 0 to the armour's
/// whole part, less one from 0 to the piercing's (drawn second), never
/// below 0.
double armourTakes(double armour, double piercing);

}  // namespace scripts::enemies
