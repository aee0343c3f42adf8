// The World: the registry of mobiles and objects, the world step and the
// change of map.

#include "game/actors/World.h"

#include <algorithm>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Scene.h"
#include "game/actors/YAState.h"
#include "game/actors/YActor.h"
#include "game/actors/YCamera.h"
#include "game/actors/YObject.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "com/corvex/models/Actor.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "game/player/Projectile.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/MapDrawStack.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace game::actors {

using player::Player;

namespace {

template <class T>
void removeFirst(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& e) {
    auto at = std::find(list.begin(), list.end(), e);
    if (at != list.end()) list.erase(at);
}

/// A record's picture, which left the screen with the scene before, while
/// the draw stack of the sector in view may live on until the new one
/// replaces it: that stack's layer only forgets it.
void forgetPicture(const YActor& record) {
    if (const auto& w = record.dsWrapper)
        if (const auto layer = w->on_layer.lock()) layer->forgetActor(w);
}

}  // namespace

std::shared_ptr<World> World::create(bool makeCurrent) {
    auto w = std::make_shared<World>();
    if (makeCurrent) currentWorld = w;
    return w;
}

void World::initialize() {
    currentWorld = create(false);
    const auto w = currentWorld;
    w->nextMobVNUM = 0;
    while (!mob_registry_0.empty()) {
        const MobilePtr m = mob_registry_0.front();
        mob_registry_0.erase(mob_registry_0.begin());
        w->registerMobile(m);
    }
    w->nextObjVNUM = 0;
    while (!obj_registry_0.empty()) {
        const runtime::ObjectPtr o = obj_registry_0.front();
        obj_registry_0.erase(obj_registry_0.begin());
        w->registerObject(o);
    }
}

void World::globalUpdate() {
    if (const auto w = currentWorld) w->update();
}

void World::registerMobile_0(const MobilePtr& mobile) { mob_registry_0.push_back(mobile); }
void World::registerObject_0(const runtime::ObjectPtr& object) { obj_registry_0.push_back(object); }

std::int32_t World::getNextMobVNUM() { return nextMobVNUM++; }
std::int32_t World::getNextObjVNUM() { return nextObjVNUM++; }

void World::registerMobile(const MobilePtr& mobile) {
    if (!mobile) return;
    mob_registry.push_back(mobile);
    mobile->vnum = getNextMobVNUM();
}

void World::registerObject(const runtime::ObjectPtr& object) {
    if (!object) return;
    obj_registry.push_back(object);
    object->setFieldByName("vnum", runtime::Dynamic(getNextObjVNUM()));
}

void World::registerProjectile(const ProjectilePtr& projectile) {
    if (map && projectile) map->projectiles.push_back(projectile);
}

void World::unregisterMobile(const MobilePtr& mobile) {
    if (!mobile) return;
    const auto keep = mobile;
    mobile->disable();
    mobile->pullFromMap();
    removeFirst(mob_registry, mobile);
}

void World::unregisterObject(const runtime::ObjectPtr& object) {
    if (!object) return;
    const auto keep = object;
    if (const auto o = std::dynamic_pointer_cast<YObject>(object)) o->pullFromMap();
    removeFirst(obj_registry, object);
}

void World::unregisterProjectile(const ProjectilePtr& projectile) {
    if (map) removeFirst(map->projectiles, projectile);
}

void World::setMap(const MapPtr& m) {
    if (!m) return;
    RUNTIME_TRACE("World is now map " + m->nameText());
    // A camera glide runs between screen points of the map it began on. One
    // still running when the player left (by an exit taken within a glide's
    // frames of stepping into a new sector) went on over the new map's
    // frames to the old sector's point, past the immediate aim that places
    // the camera on the arriving player: he stood off the screen until he
    // crossed into another sector, and in a room of one sector for good.
    YCamera::movingCamera = false;
    YCamera::currentStep = 0;
    for (std::size_t i = 0; i < mob_registry.size(); ++i) {
        const MobilePtr mob = mob_registry[i];
        if (mob && mob->map.lock() == m) mob->enable();
    }
    // A room loaded again into a new scene (after a death, or by an exit
    // tile into the map it is in) makes its objects anew: the records of the
    // scene before go first, their pictures forgotten.
    for (std::size_t i = 0; i < m->objects.size(); ++i) {
        if (const auto o = m->objects[i]) {
            if (o->yactor) {
                forgetPicture(*o->yactor);
                o->undrop();
            }
            o->drop();
        }
    }
}

void World::disableMobilesOf(const MapPtr& leaving) {
    if (!leaving) return;
    for (std::size_t i = 0; i < mob_registry.size(); ++i) {
        const MobilePtr m = mob_registry[i];
        if (m && m->map.lock() == leaving) m->disable();
    }
}

namespace {

/// The records of the map that no player, mobile, projectile or object
/// steps, gathered first: a step moves records from sector to sector.
std::vector<std::shared_ptr<YActor>> ownRecords(const map::MapNode& m) {
    std::vector<std::shared_ptr<YActor>> own;
    for (const auto& s : m.sectors) {
        if (!s) continue;
        for (const auto& r : s->population)
            if (r && !r->isPlayer && r->mob.expired() && r->projectile.expired() && r->yobject.expired()) own.push_back(r);
    }
    return own;
}

}  // namespace

void World::stepOwnRecords(const map::MapNode& m) {
    for (const auto& r : ownRecords(m)) {
        const auto a = r->owner.lock();
        // One of the map's last visit, until its loading drops it.
        if (a && !a->destroyed && a->brenicData == r && !r->map.expired()) r->update();
    }
}

void World::dropEndedRecords(const map::MapNode& m) {
    for (const auto& r : ownRecords(m)) {
        const auto a = r->owner.lock();
        if (!a || a->destroyed) r->physicsClear();
    }
}

void World::dropEndedShots(map::MapNode& m) {
    const std::vector<ProjectilePtr> flying = m.projectiles;
    for (const auto& p : flying) {
        const auto record = p ? p->yactor : nullptr;
        const auto a = record ? record->owner.lock() : nullptr;
        if (record && a && !a->destroyed) continue;
        if (record) {
            forgetPicture(*record);
            player::Projectile::endQuietly(p);
        }
        removeFirst(m.projectiles, p);
    }
}

void World::update() {
    if (com::corvex::Engine::paused) return;
    const auto keep = shared_from_this();
    stepSeconds += double(com::corvex::Engine::STEP_SIZE) / com::corvex::Engine::MS_PER_SEC;
    // The sectors' copies of their circles are read again once a step.
    ++map::PopulationFeet::steps;
    if (const auto ya = Player::yactor) {
        render::MapDrawStack::updatePlayerPosition(ya->owner.lock(), false);
        Player::update();
    }
    for (std::size_t i = 0; i < mob_registry.size(); ++i) {
        const MobilePtr m = mob_registry[i];
        if (m) m->update();
    }
    if (const MapPtr m = map) stepOwnRecords(*m);
    if (const MapPtr m = map) {
        for (std::size_t i = 0; i < m->projectiles.size(); ++i) {
            const ProjectilePtr p = m->projectiles[i];
            if (p) p->update();
        }
    }
    if (const MapPtr m = map) {
        for (std::size_t i = 0; i < m->objects.size(); ++i) {
            if (const auto o = m->objects[i]) o->update();
        }
    }
    if (const MapPtr m = map) {
        for (std::size_t i = 0; i < m->activeTiles.size(); ++i) {
            const ai::YGraphNodePtr n = m->activeTiles[i];
            if (n) n->update();
        }
    }
}

namespace {

/// The ID of the game's scene of that name; -1 when it has none (or no
/// game is loaded).
std::int32_t sceneNamed(const std::string& name) {
    const auto model = com::corvex::models::GameModel::instance;
    if (!model || !model->scenes || name.empty()) return -1;
    for (const auto& [id, value] : *model->scenes)
        if (const auto scene = value.objectAs<com::corvex::models::Scene>(); scene && scene->name == name)
            return scene->ID;
    return -1;
}

}  // namespace

void World::changeMap(const MapPtr& target, double gx, double gy, double gz) {
    const auto ya = Player::yactor;
    if (ya) ya->freeze = true;
    Player::save_gx = gx;
    Player::save_gy = gy;
    Player::save_gz = gz;
    RUNTIME_TRACE("Transition to " + runtime::formatFloat(gx) + "," + runtime::formatFloat(gy) + "," +
                  runtime::formatFloat(gz));
    if (ya) {
        const YActor::StatePtr first = !ya->stateQueue.empty() ? ya->stateQueue.front() : ya->idleState;
        Player::save_state = first ? first->name : std::string("idle");
        Player::save_dir = ya->direction;
        Player::save_state_transition = true;
        ya->killMe();
    }
    Player::yactor = nullptr;
    const auto w = currentWorld;
    if (!w) return;
    const auto keep = w;
    for (std::size_t i = 0; i < w->mob_registry.size(); ++i)
        if (const MobilePtr m = w->mob_registry[i]; m && m->yactor) m->yactor->freeze = true;
    w->disableMobilesOf(map::MapNode::currentMap);
    if (const MapPtr old = w->map) {
        // Killing a projectile takes it out of this very list: walk a copy.
        const std::vector<ProjectilePtr> flying = old->projectiles;
        for (const auto& p : flying) player::Projectile::kill(p);
        old->projectiles.clear();
        const auto objects = old->objects;
        for (const auto& o : objects)
            if (o) o->undrop();
    }
    const std::string leaving = w->map ? w->map->nameText() : std::string();
    w->map = target;
    using com::corvex::behavior::Script;
    // A map with a scene of its own, a scene named after it (the dark
    // cellar's, whose renderer lights the lamp), is played in that scene;
    // from there a map without one goes back to the scene the rooms were
    // played in before. Every other change of map reloads the room's scene.
    const std::int32_t current = Script::getCurrentScene();
    const bool inOwnScene = !leaving.empty() && Script::getCurrentSceneName() == leaving;
    if (!inOwnScene) roomScene = current;
    std::int32_t next = target ? sceneNamed(target->nameText()) : -1;
    if (next < 0) next = inOwnScene && roomScene >= 0 ? roomScene : current;
    if (next == current)
        Script::reloadCurrentScene(Script::createFadeOut(0.01, 0), Script::createFadeIn(0.01, 0));
    else
        Script::switchScene(next, Script::createFadeOut(0.01, 0), Script::createFadeIn(0.01, 0));
}

void World::resetStatics() {
    currentWorld = nullptr;
    roomScene = -1;
    mob_registry_0.clear();
    obj_registry_0.clear();
}

RUNTIME_CLASS_TABLE(World, "game.actors.World")
    RUNTIME_FIELD(mob_registry)
    RUNTIME_FIELD(obj_registry)
    RUNTIME_FIELD(map)
    RUNTIME_FIELD(nextMobVNUM)
    RUNTIME_FIELD(nextObjVNUM)
    RUNTIME_STATIC_FIELD(currentWorld)
    RUNTIME_STATIC_FIELD(mob_registry_0)
    RUNTIME_STATIC_FIELD(obj_registry_0)
    RUNTIME_STATIC_METHOD(initialize)
    RUNTIME_STATIC_METHOD(globalUpdate)
    RUNTIME_STATIC_METHOD(changeMap)
    RUNTIME_STATIC_METHOD(registerMobile_0)
    RUNTIME_STATIC_METHOD(registerObject_0)
    RUNTIME_METHOD(getNextMobVNUM)
    RUNTIME_METHOD(getNextObjVNUM)
    RUNTIME_METHOD(registerMobile)
    RUNTIME_METHOD(registerObject)
    RUNTIME_METHOD(registerProjectile)
    RUNTIME_METHOD(unregisterMobile)
    RUNTIME_METHOD(unregisterObject)
    RUNTIME_METHOD(unregisterProjectile)
    RUNTIME_METHOD(setMap)
    RUNTIME_METHOD(update)
    RUNTIME_CONSTRUCTOR_VIA(create, bool)
    RUNTIME_CONSTRUCTOR_DEFAULTS(false)
RUNTIME_CLASS_TABLE_END(World)

RUNTIME_STATICS_RESET(World, 300)

}  // namespace game::actors
