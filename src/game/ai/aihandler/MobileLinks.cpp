#include "game/ai/aihandler/MobileLinks.h"

#include <string_view>

#include "game/actors/YActor.h"
#include "game/map/Links.h"
#include "game/map/MapSpecial.h"
#include "game/player/Mobile.h"
#include "game/player/ProjectileType.h"
#include "runtime/List.h"

namespace game::ai::links {

namespace {

using runtime::Dynamic;
using runtime::List;

/// Calls the object's member of the name through the map's links (null
/// while it has no such member).
Dynamic callMember(runtime::Object& object, std::string_view name, const List& args = {}) {
    return map::links::call(object.shared_from_this(), name, args);
}

}  // namespace

std::string uniqueName(player::Mobile& mobile) {
    const Dynamic name = callMember(mobile, "uniqueName");
    return name.isNull() ? std::string("null") : name.toText();
}

void setDirectionToPoint(player::Mobile& mobile, double x, double y) {
    callMember(mobile, "setDirectionToPoint", List{Dynamic(x), Dynamic(y)});
}

void startWalkingTo(player::Mobile& mobile, double x, double y) {
    callMember(mobile, "startWalkingTo", List{Dynamic(x), Dynamic(y)});
}

void stopWalk(player::Mobile& mobile, bool now) { callMember(mobile, "stop_walk", List{Dynamic(now)}); }

void standAndStrike(player::Mobile& mobile) { callMember(mobile, "do_stand_and_strike"); }

void walkAndStrike(player::Mobile& mobile) { callMember(mobile, "do_walk_and_strike"); }

void shootToward(player::Mobile& mobile, double x, double y, double z) {
    callMember(mobile, "shootToward", List{Dynamic(x), Dynamic(y), Dynamic(z)});
}

std::shared_ptr<map::MapSpecial> specialByName(player::Mobile& mobile, const std::string& name) {
    return callMember(mobile, "getSpecialByName", List{Dynamic(name)}).objectAs<map::MapSpecial>();
}

std::string stateName(actors::YActor& actor) { return callMember(actor, "getStateName").toText(); }

void forceState(actors::YActor& actor, const std::string& state) {
    callMember(actor, "forceState", List{Dynamic(state)});
}

void setDirectionToAngle(actors::YActor& actor, double degrees) {
    callMember(actor, "setDirectionToAngle", List{Dynamic(degrees)});
}

void doLater(actors::YActor& actor, double delay, const Dynamic& action) {
    callMember(actor, "doLater", List{Dynamic(delay), action});
}

double facingAngle(std::int32_t direction) {
    const Dynamic angles = map::links::getStatic(map::links::ACTOR, "rev_dirLookupCodes");
    const List* list = angles.listIn();
    if (!list || direction < 0 || std::size_t(direction) >= list->size()) return 0;
    return (*list)[std::size_t(direction)].toFloat();
}

std::shared_ptr<actors::YActor> makeProjectile(const std::shared_ptr<player::ProjectileType>& type, double x,
                                               double y, double z) {
    return map::links::callStatic("game.player.Projectile", "makeProjectile",
                                  List{Dynamic(type), Dynamic(x), Dynamic(y), Dynamic(z)})
        .objectAs<actors::YActor>();
}

}  // namespace game::ai::links
