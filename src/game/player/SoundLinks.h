#pragma once

// What the game actors and the player rules ask of the sound library: a
// sound of the resource definitions by name and the jukebox's plays. The
// jukebox (`YJukebox`) is reached through its class-level methods' names,
// so this file is the one place to type it once it has landed; until then
// nothing is played.

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace game::player::sounds {

/// The registered sound (`YSound`) of that name, or null.
runtime::ObjectPtr find(const std::string& name);
/// Plays the sound at the grid point as the player hears it.
void playToPlayer(const runtime::ObjectPtr& sound, double x, double y, double z, std::int32_t a = -1,
                  std::int32_t b = 0);
/// A copy of the sound with its tracks' volume factors times the factor
/// (the sound itself while the sound class is not there).
runtime::ObjectPtr volumeCopy(const runtime::ObjectPtr& sound, double factor);
/// Plays the sound at full volume (one volume per track).
void play(const runtime::ObjectPtr& sound, std::int32_t a = -1, std::int32_t b = 0);

}  // namespace game::player::sounds
