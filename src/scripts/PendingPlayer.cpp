#include "scripts/PendingPlayer.h"

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace scripts::pending {

namespace {

using game::facade::BrenicEngine;

/// The actor flagged as the player last; the scene owns it.
std::weak_ptr<com::corvex::models::Actor> flagged;

struct Reset {
    static void resetStatics() { flagged.reset(); }
};

}  // namespace

RUNTIME_STATICS_RESET(Reset, 500)

void worldUpdate() {
    if (com::corvex::Engine::engine && com::corvex::Engine::engine->isPaused()) return;
    // What the world's step does for the map draw stack: the player's
    // position, which moves the map camera to a sector the player entered.
    if (auto player = flagged.lock(); player && !player->dead && !player->recycled)
        BrenicEngine::updatePlayerPosition(player, false);
}

bool reloadPlayer() { return false; }
double reloadPlayerX() { return 0; }
double reloadPlayerY() { return 0; }

void playerRebirth(const std::shared_ptr<com::corvex::models::Actor>&) {
    BrenicEngine::userError("FD07", "Could not playerRebirth null YActor.");
}

void makeYActor2(const std::shared_ptr<com::corvex::models::Actor>&, double, double, const std::string& type) {
    // Not an error of the game's data: the record's area is missing.
    RUNTIME_TRACE("No game record of type \"" + type + "\" in this build.");
}

void flagPlayer(const std::shared_ptr<com::corvex::models::Actor>& actor) {
    RUNTIME_TRACE("Player Flagged");
    flagged = actor;
    if (actor && !reloadPlayer()) BrenicEngine::updatePlayerPosition(actor, true);
}

bool typeIsEquipped(const std::string&) { return false; }
runtime::Dynamic firstTypeEquipped(const std::string&) { return runtime::Dynamic(); }
runtime::Dynamic getStatFromInventory(const std::string&, const std::string&) { return runtime::Dynamic(); }

}  // namespace scripts::pending
