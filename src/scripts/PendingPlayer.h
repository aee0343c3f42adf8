#pragma once

// Hooks for the game's world and player rules (the World's step, the
// player's record and its carrying over between maps, the inventory's
// equipment), which are not part of this build yet. Each hook calls the
// facade's operation of its name by the class registry once the facade
// answers it; until then it does what its callers rely on as far as this
// build can. The day the area lands, the callers call the facade itself and
// the hook goes.

#include <memory>
#include <string>

#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}

namespace scripts::pending {

/// BrenicEngine.worldUpdate: one step of the world; without the world's
/// rules it does nothing.
void worldUpdate();

/// BrenicEngine.reloadPlayer, reloadPlayerX, reloadPlayerY: no player is
/// ever carried over between maps (false, 0, 0).
bool reloadPlayer();
double reloadPlayerX();
double reloadPlayerY();
/// BrenicEngine.playerRebirth: there is no player record to give the actor
/// (FD07).
void playerRebirth(const std::shared_ptr<com::corvex::models::Actor>& actor);

/// BrenicEngine.makeYActor2: no game record can be made without the game
/// actor types; traced (not an error of the data, so the room goes on).
void makeYActor2(const std::shared_ptr<com::corvex::models::Actor>& actor, double x, double y,
                 const std::string& type);
/// BrenicEngine.flagPlayer: traced; the camera is set to the actor's sector
/// as the player's position update does.
void flagPlayer(const std::shared_ptr<com::corvex::models::Actor>& actor);

/// BrenicEngine.typeIsEquipped, firstTypeEquipped, getStatFromInventory:
/// the inventory holds nothing (false, null, null).
bool typeIsEquipped(const std::string& type);
runtime::Dynamic firstTypeEquipped(const std::string& type);
runtime::Dynamic getStatFromInventory(const std::string& item, const std::string& stat);

}  // namespace scripts::pending
