#pragma once

// What the brains share of the world around them: the player of a map,
// reach and field of view between game actors, facing angles, and the
// mobile's sounds.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Dynamic.h"

namespace game::actors {
class YActor;
}
namespace game::map {
class MapNode;
}
namespace game::player {
class Mobile;
}

namespace game::ai {
class AIHandler;
}

namespace game::ai::detail {

/// The object a reference stands for, whether it holds it or not.
template <class T>
std::shared_ptr<T> held(const std::shared_ptr<T>& p) {
    return p;
}
template <class T>
std::shared_ptr<T> held(const std::weak_ptr<T>& p) {
    return p.lock();
}

/// The map's player, or null (also without a map).
std::shared_ptr<actors::YActor> mapPlayer(const std::shared_ptr<map::MapNode>& map);
/// A mobile of a map's list, or null.
std::shared_ptr<player::Mobile> asMobile(const runtime::ObjectPtr& object);
/// The horizontal gap between two actors' footprints: the distance between
/// them less 0.6 x their radii, 0 at least.
double footprintGap(const actors::YActor& a, const actors::YActor& b);
/// Within strike reach: a gap below 0.375 tile and a height difference of
/// at most 0.375 level, in the map's units.
bool withinReach(const actors::YActor& a, const actors::YActor& b, const map::MapNode& map);
/// The facing angle in degrees of a direction code (0 for a code without one).
double facingAngle(std::int32_t direction);
/// Whether the target lies inside the viewer's field of view: its bearing
/// within the mobile's horizontal half-angle of the viewer's facing, its
/// elevation within the vertical one (each 60 degrees below 1). A missing
/// target is outside.
bool inFieldOfView(const player::Mobile& mobile, const actors::YActor& viewer,
                   const std::shared_ptr<actors::YActor>& target);
/// The mobile's brain, or null.
std::shared_ptr<AIHandler> brainOf(const player::Mobile& mobile);
/// The mobile's sound of that name, or null.
runtime::ObjectPtr mobileSound(const player::Mobile& mobile, const std::string& name);
/// Gives the mobile the sound library's sound of that name under `key`;
/// false (and nothing changed) when there is no such sound.
bool setMobileSound(player::Mobile& mobile, const std::string& key, const runtime::NullableText& soundName);
/// The sound library's sound of that name, or null.
runtime::ObjectPtr soundNamed(const runtime::NullableText& name);
/// The projectile type of that name, or null.
runtime::ObjectPtr projectileTypeNamed(const runtime::NullableText& name);
/// Plays the sound to the player as sounding at the grid point; nothing for
/// a null sound.
void playToPlayer(const runtime::ObjectPtr& sound, double x, double y, double z, double repeatExpiry = -1,
                  double maxRepeats = 0);
/// Plays the mobile's sound of that name at the grid point.
void playOwnerSound(const player::Mobile& mobile, const std::string& name, double x, double y, double z);

}  // namespace game::ai::detail
