// The game actors' and the player's plays, through the jukebox's names.

#include "game/player/SoundLinks.h"

#include <string_view>

#include "game/map/Links.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::player::sounds {

namespace {

// Looks up and plays sounds by calling class-level methods through their names, with the arguments
// packed in order into a runtime list. A null sound is let through quietly: the plays do nothing
// and volumeCopy gives null, so the result of find can be passed on unchecked.
constexpr std::string_view JUKEBOX = "game.sound.YJukebox";
constexpr std::string_view SOUND = "game.sound.YSound";

}  // namespace

runtime::ObjectPtr find(const std::string& name) {
    return map::links::callStatic(map::links::RESOURCE_HANDLER, "getSound", runtime::List{runtime::Dynamic(name)})
        .object();
}

void playToPlayer(const runtime::ObjectPtr& sound, double x, double y, double z, std::int32_t a, std::int32_t b) {
    if (!sound) return;
    map::links::callStatic(JUKEBOX, "playToPlayer", runtime::List{runtime::Dynamic(sound), x, y, z, a, b});
}

void play(const runtime::ObjectPtr& sound, std::int32_t a, std::int32_t b) {
    if (!sound) return;
    // One volume per track of the sound.
    auto volumes = std::make_shared<runtime::List>();
    const runtime::ListPtr tracks = sound->getFieldByName("tracks").list();
    // A sound without a track list gets one volume, and an empty list gets none. Three tracks give
    // 1.0, 1.0, 1.0.
    const std::size_t n = tracks ? tracks->size() : 1;
    for (std::size_t i = 0; i < n; ++i) volumes->push_back(runtime::Dynamic(1.0));
    map::links::callStatic(JUKEBOX, "playYSound",
                           runtime::List{runtime::Dynamic(sound), runtime::Dynamic(volumes), a, b});
}

}  // namespace game::player::sounds

namespace game::player::sounds {

runtime::ObjectPtr volumeCopy(const runtime::ObjectPtr& sound, double factor) {
    if (!sound) return nullptr;
    const runtime::ObjectPtr copy =
        map::links::callStatic(SOUND, "volumeCopy", runtime::List{runtime::Dynamic(sound), factor}).object();
    // When the call yields no object the caller gets the very sound it passed in, at its unchanged
    // volume, and shares it with its other users.
    return copy ? copy : sound;
}

}  // namespace game::player::sounds
