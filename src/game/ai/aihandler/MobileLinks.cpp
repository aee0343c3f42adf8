/*
 * Passes each request of the brains on to one member of the mobile, actor or projectile classes,
 * with the arguments unchanged and no state kept between calls. The header only forward-declares
 * those classes, so their full definitions are included here, where the calls are made. Mobiles
 * and actors come by reference: a brain must have a live one in hand before it calls.
 */
#include "game/ai/aihandler/MobileLinks.h"

#include "game/actors/YActor.h"
#include "game/map/MapSpecial.h"
#include "game/player/Mobile.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectileType.h"

namespace game::ai::links {

std::string uniqueName(player::Mobile& mobile) { return mobile.uniqueName(); }

void setDirectionToPoint(player::Mobile& mobile, double x, double y) { mobile.setDirectionToPoint(x, y); }

void startWalkingTo(player::Mobile& mobile, double x, double y) { mobile.startWalkingTo(x, y); }

void stopWalk(player::Mobile& mobile, bool now) { mobile.stop_walk(now); }

void standAndStrike(player::Mobile& mobile) { mobile.do_stand_and_strike(); }

void walkAndStrike(player::Mobile& mobile) { mobile.do_walk_and_strike(); }

void shootToward(player::Mobile& mobile, double x, double y, double z) { mobile.shootToward(x, y, z); }

std::shared_ptr<map::MapSpecial> specialByName(player::Mobile& mobile, const std::string& name) {
    return mobile.getSpecialByName(name);
}

// State names are plain text; AIHandler::strikePlayer, for one, picks its strike by comparing them
// with "idle" and "walk".
std::string stateName(actors::YActor& actor) { return actor.getStateName(); }

void forceState(actors::YActor& actor, const std::string& state) { actor.forceState(state); }

void setDirectionToAngle(actors::YActor& actor, double degrees) { actor.setDirectionToAngle(degrees); }

void doLater(actors::YActor& actor, double delay, const runtime::Dynamic& action) { actor.doLater(delay, action); }

// Needs no actor, only the code.
double facingAngle(std::int32_t direction) { return actors::YActor::angleOfCode(direction); }

std::shared_ptr<actors::YActor> makeProjectile(const std::shared_ptr<player::ProjectileType>& type, double x,
                                               double y, double z) {
    return player::Projectile::makeProjectile(type, x, y, z);
}

}  // namespace game::ai::links
