#pragma once

// What the brains ask of the mobile they drive, of its game actor and of
// the projectiles: the walk, turn, strike and shoot operations, the actor's
// states and timers, its facing angles: the brains' one doorway into the
// mobiles, game actors and projectiles.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Dynamic.h"

namespace game::actors {
class YActor;
}
namespace game::map {
class MapSpecial;
}
namespace game::player {
class Mobile;
class ProjectileType;
}  // namespace game::player

namespace game::ai::links {

// The mobile.
/// Its unique name ("null" when it has no such member).
std::string uniqueName(player::Mobile& mobile);
void setDirectionToPoint(player::Mobile& mobile, double x, double y);
void startWalkingTo(player::Mobile& mobile, double x, double y);
void stopWalk(player::Mobile& mobile, bool now);
void standAndStrike(player::Mobile& mobile);
void walkAndStrike(player::Mobile& mobile);
void shootToward(player::Mobile& mobile, double x, double y, double z);
/// The first of its map specials of the name, or null.
std::shared_ptr<map::MapSpecial> specialByName(player::Mobile& mobile, const std::string& name);

// Its game actor.
/// The name of the state it is in (empty when none).
std::string stateName(actors::YActor& actor);
void forceState(actors::YActor& actor, const std::string& state);
void setDirectionToAngle(actors::YActor& actor, double degrees);
/// Runs the action once after the delay (milliseconds) on the actor's timer.
void doLater(actors::YActor& actor, double delay, const runtime::Dynamic& action);
/// The facing angle in degrees of a direction code; 0 for a code outside
/// the actors' table.
double facingAngle(std::int32_t direction);

/// The game actor of a new projectile of the type at the point, or null.
std::shared_ptr<actors::YActor> makeProjectile(const std::shared_ptr<player::ProjectileType>& type, double x, double y, double z);

}  // namespace game::ai::links
