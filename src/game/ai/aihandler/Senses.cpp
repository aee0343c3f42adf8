/*
 * Answers what a brain asks about its surroundings: who the player is, whether an actor is in
 * reach or in view, and which sound to play. The functions keep no state of their own and work on
 * the actors, mobile and map passed in. Failed lookups and casts come back as null, which the
 * callers test or pass on. Playing an owner's sound thus runs from its sound map through a cast to
 * the jukebox, and falls silent at the first null.
 */
#include "game/ai/aihandler/Senses.h"

#include <cmath>

#include "game/actors/YActor.h"
#include "game/actors/YCircle.h"
#include "game/actors/YCylinder.h"
#include "game/ai/AIHandler.h"
#include "game/map/MapNode.h"
#include "game/player/Mobile.h"
#include "game/player/ProjectileType.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"

namespace game::ai::detail {

namespace {

constexpr double DEGREES = 180.0 / 3.14159265358979323846;

// An actor without a cylinder or base counts as a point.
double radius(const actors::YActor& a) {
    return a.bounding_cyl && a.bounding_cyl->base ? a.bounding_cyl->base->radius : 0.0;
}

}  // namespace

std::shared_ptr<actors::YActor> mapPlayer(const std::shared_ptr<map::MapNode>& m) {
    return m ? std::dynamic_pointer_cast<actors::YActor>(m->player) : nullptr;
}

std::shared_ptr<player::Mobile> asMobile(const runtime::ObjectPtr& object) {
    return std::dynamic_pointer_cast<player::Mobile>(object);
}

std::shared_ptr<AIHandler> brainOf(const player::Mobile& mobile) {
    return std::dynamic_pointer_cast<AIHandler>(mobile.brain);
}

double footprintGap(const actors::YActor& a, const actors::YActor& b) {
    const double gap = std::hypot(a.gx - b.gx, a.gy - b.gy) - 0.6 * (radius(a) + radius(b));
    return gap < 0 ? 0 : gap;
}

bool withinReach(const actors::YActor& a, const actors::YActor& b, const map::MapNode& m) {
    // With a tile size of 64 the gap must stay below 24: radii of 20 each at a distance of 47
    // leave 23, in reach, while 50 leaves 26.
    return footprintGap(a, b) < 0.375 * m.tileSize && std::fabs(a.gz - b.gz) <= 0.375 * m.tileDepth;
}

double facingAngle(std::int32_t direction) {
    return actors::YActor::angleOfCode(direction);
}

bool inFieldOfView(const player::Mobile& mobile, const actors::YActor& viewer,
                   const std::shared_ptr<actors::YActor>& target) {
    if (!target) return false;
    const actors::YActor& q = *target;
    double bearing = std::atan2(q.gy - viewer.gy, q.gx - viewer.gx) * DEGREES;
    if (bearing < 0) bearing += 360;
    // Adding 360 to a tiny negative bearing can round to exactly 360.
    if (bearing >= 360) bearing -= 360;
    double d = facingAngle(viewer.direction) - bearing;
    // Brings the difference into -180 up to 180: facing 350 with a bearing of 10 gives 340, which
    // becomes -20.
    d -= 360 * std::floor((d + 180) / 360);
    const double h = mobile.angle_hfov < 1 ? 60 : mobile.angle_hfov;
    if (std::fabs(d) > h) return false;
    auto m = viewer.map.lock();
    const double dz = 0.5 * (m ? m->tileDepth : 0) + q.gz - viewer.gz;
    const double dx = q.gx - viewer.gx, dy = q.gy - viewer.gy;
    // Aims half a level above the target's base. With a level depth of 32 and equal heights, a
    // target 16 away stands at 45 degrees, but one 8 away at about 63, outside the default 60.
    const double elevation = std::asin(std::fabs(dz) / std::sqrt(dx * dx + dy * dy + dz * dz)) * DEGREES;
    const double v = mobile.angle_vfov < 1 ? 60 : mobile.angle_vfov;
    // Straight above the viewer the elevation is no number: it is not above
    // the limit.
    return !(elevation > v);
}

runtime::ObjectPtr mobileSound(const player::Mobile& mobile, const std::string& name) {
    auto at = mobile.soundMap.find(name);
    return at == mobile.soundMap.end() ? nullptr : at->second;
}

runtime::ObjectPtr soundNamed(const runtime::NullableText& name) {
    return resources::ResourceHandler::getSound(name);
}

runtime::ObjectPtr projectileTypeNamed(const runtime::NullableText& name) {
    return resources::ResourceHandler::getProjectileTypeByName(name);
}

// Looks the sound up before writing, so an unknown name leaves the former entry in place.
bool setMobileSound(player::Mobile& mobile, const std::string& key, const runtime::NullableText& soundName) {
    auto sound = resources::ResourceHandler::getSound(soundName);
    if (!sound) return false;
    mobile.soundMap[key] = sound;
    return true;
}

void playToPlayer(const runtime::ObjectPtr& sound, double x, double y, double z, double repeatExpiry,
                  double maxRepeats) {
    // An object that is no YSound is skipped just like null.
    if (auto s = std::dynamic_pointer_cast<sound::YSound>(sound))
        sound::YJukebox::playToPlayer(s, x, y, z, repeatExpiry, maxRepeats);
}

void playOwnerSound(const player::Mobile& mobile, const std::string& name, double x, double y, double z) {
    playToPlayer(mobileSound(mobile, name), x, y, z);
}

}  // namespace game::ai::detail
