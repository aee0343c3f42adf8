// Projectiles in flight.

#include "game/player/Projectile.h"

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/RendererLinks.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/actors/YActorType.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/player/ProjectileType.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YJukebox.h"
#include "runtime/ClassTable.h"

namespace game::player {

using actors::YActor;
using facade::BrenicIsometric;

// Makes projectiles, steps them and ends them. makeProjectile checks the cell and the type, builds
// the engine actor, then the game actor, and last the Projectile that ties both together and is
// handed to the current world. Each update counts a step and moves the game actor, until the
// lifetime runs out and kill ends the flight. A set yactor marks a projectile as live: endQuietly
// clears it, and later calls of kill or endQuietly then do nothing. The constructor copies the
// type's numbers, so changing the type later leaves these copies as they were.
Projectile::Projectile(const std::shared_ptr<ProjectileType>& type_) : type(type_) {
    if (!type_) return;
    displayName = type_->displayName;
    mean = type_->mean;
    criticalStd = type_->criticalStd;
    missStd = type_->missStd;
    dmgVsArmor = type_->dmgVsArmor;
    velocity = type_->velocity;
    max_life_ticks = type_->max_life_ticks;
}

Projectile::YActorPtr Projectile::makeProjectile(const std::shared_ptr<ProjectileType>& type, double x, double y,
                                                 double z) {
    const auto m = map::MapNode::currentMap;
    if (!m || !type) return nullptr;
    // None is made where no actor may be (a fire wall's shot into a cell
    // taken out of its sector).
    const auto n = m->nodeAtGridXYZ(x, y, z);
    if (!n || !n->nodeIsOccupiable()) return nullptr;
    const auto yat = resources::ResourceHandler::getYActorTypeByName(type->yatname);
    // Both are checked before any actor is made, as sceneAtGrid below dereferences yat. When both
    // are missing, the message names the game actor type.
    if (!yat || !type->templateType) {
        BrenicIsometric::brenicError("PR00", "Projectile " + type->name.value_or("null") + " no " +
                                                 (yat ? std::string("template") :
                                                        "actor type \"" + type->yatname.value_or("null") + "\""));
        return nullptr;
    }
    double sx = 0, sy = 0;
    YActor::sceneAtGrid(x, y, z, *yat, sx, sy);
    const auto a = actors::renderer::makeEngineActor(type->templateType, sx, sy);
    if (!a) return nullptr;
    const auto ya = YActor::makeYActor(a, x, y, z, yat);
    if (!ya) {
        // The engine actor already exists by now and has no game actor to go with it, so it is
        // given back before leaving.
        com::corvex::behavior::Script::recycleActor(a);
        return nullptr;
    }
    auto p = std::make_shared<Projectile>(type);
    p->actor = a;
    p->yactor = ya;
    ya->projectile = p;
    // A projectile flies straight: no gravity.
    ya->gravity = false;
    ya->positionUpdate();
    if (const auto& world = actors::World::currentWorld) world->registerProjectile(p);
    return ya;
}

void Projectile::update() {
    const YActorPtr ya = yactor;
    if (!ya) {
        BrenicIsometric::brenicError("PR01", "Projectile " + displayName.value_or("null") +
                                                 " update( ) without a game actor");
        return;
    }
    // The game actor's update may end this projectile and drop other references to it. The local
    // pointers keep and ya hold both objects until the method returns. shared_from_this needs a
    // projectile owned by a shared_ptr, as makeProjectile makes it.
    const auto keep = std::static_pointer_cast<Projectile>(shared_from_this());
    ++ticks;
    ya->update();
    // yactor is read again because the update above may have ended the flight. With max_life_ticks
    // at 100 the kill comes at the end of the 100th update; at 0 or below there is no limit.
    if (yactor && max_life_ticks > 0 && ticks >= max_life_ticks) kill(keep);
}

void Projectile::kill(const std::shared_ptr<Projectile>& p) {
    if (!p || !p->yactor) return;
    const YActorPtr& ya = p->yactor;
    // The sound must come before endQuietly: ya is a reference to p->yactor, which endQuietly sets
    // to null, and the position is read through it.
    if (p->type && p->type->explodeSound) sound::YJukebox::playToPlayer(p->type->explodeSound, ya->gx, ya->gy, ya->gz);
    endQuietly(p);
}

void Projectile::endQuietly(const std::shared_ptr<Projectile>& p) {
    if (!p || !p->yactor) return;
    const auto keep = p;
    const YActorPtr ya = p->yactor;
    // The links are cut before killMe, so a call back into kill or endQuietly from there finds no
    // yactor and returns. The local ya keeps the game actor alive for the call.
    p->yactor = nullptr;
    p->actor = nullptr;
    ya->killMe();
}

RUNTIME_CLASS_TABLE(Projectile, "game.player.Projectile")
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(displayName)
    RUNTIME_FIELD(mean)
    RUNTIME_FIELD(criticalStd)
    RUNTIME_FIELD(missStd)
    RUNTIME_FIELD(dmgVsArmor)
    RUNTIME_FIELD(velocity)
    RUNTIME_FIELD(max_life_ticks)
    RUNTIME_FIELD(ticks)
    RUNTIME_FIELD(actor)
    RUNTIME_FIELD(yactor)
    RUNTIME_STATIC_METHOD(makeProjectile)
    RUNTIME_METHOD(update)
    RUNTIME_STATIC_METHOD(kill)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<ProjectileType>)
RUNTIME_CLASS_TABLE_END(Projectile)

}  // namespace game::player
