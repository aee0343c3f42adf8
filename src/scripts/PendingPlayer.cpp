#include "scripts/PendingPlayer.h"

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/Links.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace scripts::pending {

namespace {

using game::facade::BrenicEngine;
namespace links = game::map::links;

/// The facade's own operation of that name, once its area is built in.
constexpr std::string_view FACADE = "game.facade.BrenicEngine";
bool facadeHas(std::string_view name) { return links::hasStatic(FACADE, name); }
runtime::Dynamic facade(std::string_view name, const runtime::List& args = {}) {
    return links::callStatic(FACADE, name, args);
}
runtime::Dynamic object(const std::shared_ptr<com::corvex::models::Actor>& a) {
    return runtime::Dynamic(runtime::ObjectPtr(a));
}

/// The actor flagged as the player last; the scene owns it.
std::weak_ptr<com::corvex::models::Actor> flagged;

struct Reset {
    static void resetStatics() { flagged.reset(); }
};

}  // namespace

RUNTIME_STATICS_RESET(Reset, 500)

void worldUpdate() {
    if (facadeHas("worldUpdate")) {
        facade("worldUpdate");
        return;
    }
    if (com::corvex::Engine::engine && com::corvex::Engine::engine->isPaused()) return;
    // What the world's step does for the map draw stack: the player's
    // position, which moves the map camera to a sector the player entered.
    if (auto player = flagged.lock(); player && !player->dead && !player->recycled)
        BrenicEngine::updatePlayerPosition(player, false);
}

bool reloadPlayer() { return facadeHas("reloadPlayer") && facade("reloadPlayer").toBool(); }
double reloadPlayerX() { return facadeHas("reloadPlayerX") ? facade("reloadPlayerX").toFloat() : 0; }
double reloadPlayerY() { return facadeHas("reloadPlayerY") ? facade("reloadPlayerY").toFloat() : 0; }

void playerRebirth(const std::shared_ptr<com::corvex::models::Actor>& actor) {
    if (facadeHas("playerRebirth")) {
        facade("playerRebirth", {object(actor)});
        return;
    }
    BrenicEngine::userError("FD07", "Could not playerRebirth null YActor.");
}

void makeYActor2(const std::shared_ptr<com::corvex::models::Actor>& actor, double x, double y,
                 const std::string& type) {
    if (facadeHas("makeYActor2")) {
        facade("makeYActor2", {object(actor), runtime::Dynamic(x), runtime::Dynamic(y), runtime::Dynamic(type)});
        return;
    }
    // Not an error of the game's data: the record's area is missing.
    RUNTIME_TRACE("No game record of type \"" + type + "\" in this build.");
}

void flagPlayer(const std::shared_ptr<com::corvex::models::Actor>& actor) {
    if (facadeHas("flagPlayer")) {
        facade("flagPlayer", {object(actor)});
        return;
    }
    RUNTIME_TRACE("Player Flagged");
    flagged = actor;
    if (actor && !reloadPlayer()) BrenicEngine::updatePlayerPosition(actor, true);
}

bool typeIsEquipped(const std::string& type) {
    return facadeHas("typeIsEquipped") && facade("typeIsEquipped", {runtime::Dynamic(type)}).toBool();
}
runtime::Dynamic firstTypeEquipped(const std::string& type) {
    return facadeHas("firstTypeEquipped") ? facade("firstTypeEquipped", {runtime::Dynamic(type)}) : runtime::Dynamic();
}
runtime::Dynamic getStatFromInventory(const std::string& item, const std::string& stat) {
    return facadeHas("getStatFromInventory")
               ? facade("getStatFromInventory", {runtime::Dynamic(item), runtime::Dynamic(stat)})
               : runtime::Dynamic();
}

}  // namespace scripts::pending
