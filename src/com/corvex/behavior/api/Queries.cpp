// Scene, screen, actor and region queries and scene switching.

#include <memory>
#include <string>

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "com/corvex/utils/ToInt32.h"
#include "platform/display/Stage.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace com::corvex::behavior {

namespace {

/// The entry of the engine's group table; null when there is none.
Script::GroupPtr groupWithID(std::int32_t id) {
    auto& engine = Script::engine;
    if (!engine || !engine->groups) return nullptr;
    // Uses find() so that asking for an unknown id adds no empty entry to the table. An entry that
    // is not a Group also comes back as null.
    auto found = engine->groups->find(id);
    return found == engine->groups->end() ? nullptr : found->second.objectAs<models::actor::Group>();
}

}  // namespace

Script::GroupPtr Script::internalGetGroup(const runtime::Dynamic& actor, const runtime::Dynamic& shape,
                                          const runtime::Dynamic& event) {
    // Without the physics engine there are no fixtures, so the group is read from the collision
    // event and the shape is ignored.
    if (Engine::NO_PHYSICS) {
        auto collision = event.objectAs<models::actor::Collision>();
        if (!collision) throw runtime::Failure("internalGetGroup: the event is not a Collision");
        runtime::Dynamic actorA(collision->actorA.lock());
        // Only the first side is compared; any actor that is not actorA is taken to be the other
        // side. With groupA 2 and groupB 7, actorA gives group 2 and any other actor group 7.
        return groupWithID(runtime::Dynamic::equals(actor, actorA) ? collision->groupA : collision->groupB);
    }
    // A null shape is tolerated: the actor's own group is used, or null when the value is not an
    // actor. A shape of the wrong type throws instead.
    if (shape.isNull()) {
        RUNTIME_TRACE("internalGetGroup - Warning - null shape passed in");
        auto owner = actor.objectAs<models::Actor>();
        return owner ? owner->getGroup() : nullptr;
    }
    auto fixture = shape.objectAs<physics::B2Fixture>();
    if (!fixture) throw runtime::Failure("internalGetGroup: the shape is not a fixture");
    // A group id of -1000 on a fixture means that it has none of its own and takes the group of
    // the actor on its body.
    if (fixture->groupID == -1000) {
        auto body = fixture->getBody();
        if (!body) {
            RUNTIME_TRACE(
                "internalGetGroup - Warning - shape inherits groupID from actor but is not attached to a body");
            // There is no body to lead to an actor, so -1000 itself is looked up, which gives null
            // unless the table has such an entry.
            return groupWithID(-1000);
        }
        // The body's user data leads back to the actor; if it holds something else, the cast fails
        // and the result is null.
        auto owner = std::dynamic_pointer_cast<models::Actor>(body->getUserData());
        return owner ? groupWithID(owner->groupID) : nullptr;
    }
    return groupWithID(fixture->groupID);
}

bool Script::isTransitioning() { return engine && engine->isTransitioning(); }

Script::GroupPtr Script::getGroupByName(const std::string& groupName) {
    return engine ? engine->getGroupByName(groupName) : nullptr;
}

Script::ActorPtr Script::getLastCreatedActor() { return lastCreatedActor; }
Script::RegionPtr Script::getLastCreatedRegion() { return lastCreatedRegion; }

Script::RegionPtr Script::getRegion(std::int32_t regionID) { return engine ? engine->getRegion(regionID) : nullptr; }

bool Script::isInRegion(ActorPtr a, RegionPtr r) { return engine && engine->isInRegion(a, r); }

void Script::makeActorNotPassThroughTerrain(ActorPtr a) {
    // The two modes mark fast actors differently: without the physics engine by a flag on actors
    // with physicsMode 1, with it by the bullet flag on bodies of actors with physicsMode 0.
    if (Engine::NO_PHYSICS) {
        if (a && a->physicsMode == 1) a->continuousCollision = true;
        return;
    }
    // This switch covers the whole physics world and is turned on before the actor is looked at,
    // so even a null actor enables it.
    physics::B2World::m_continuousPhysics = true;
    if (a && a->physicsMode == 0 && a->body) a->body->setBullet(true);
}

void Script::makeActorPassThroughTerrain(ActorPtr a) {
    if (Engine::NO_PHYSICS) {
        if (a && a->physicsMode == 1) a->continuousCollision = false;
        return;
    }
    if (!a || a->physicsMode != 0) return;
    // The flag is cleared before the scan below, so this actor is not counted among the remaining
    // bullets.
    if (a->body) a->body->setBullet(false);
    // The world switch may go off only when no actor needs it any more. With two bullet actors,
    // the first call stops at the other one and leaves the switch on; the call for the second
    // finds none and turns it off.
    if (engine && engine->allActors) {
        for (const auto& [id, value] : *engine->allActors) {
            auto other = value.objectAs<models::Actor>();
            if (other && other->body && other->body->isBullet()) return;
        }
    }
    physics::B2World::m_continuousPhysics = false;
}

void Script::recycleActor(ActorPtr a) {
    if (engine && a) engine->recycleActor(a);
}

void Script::removeRegion(std::int32_t regionID) {
    if (engine) engine->removeRegion(regionID);
}

std::int32_t Script::getIDForScene(const std::string& sceneName) {
    auto model = models::GameModel::get();
    // 0 stands for no match, so a caller cannot tell it from a scene whose ID is 0.
    if (!model || !model->scenes) return 0;
    for (const auto& [id, value] : *model->scenes) {
        auto scene = value.objectAs<models::Scene>();
        // If several scenes share the name, the first one in the map's order wins.
        if (scene && scene->name == sceneName) return scene->ID;
    }
    return 0;
}

Script::ScenePtr Script::getScene() { return engine ? engine->scene : nullptr; }

// Gives 0 both without an engine and before a scene is set, so callers that divide by the size
// must check for it.
std::int32_t Script::getSceneHeight() { return engine && engine->scene ? engine->scene->sceneHeight : 0; }
std::int32_t Script::getSceneWidth() { return engine && engine->scene ? engine->scene->sceneWidth : 0; }
std::int32_t Script::getScreenHeight() { return Engine::screenHeight; }
std::int32_t Script::getScreenWidth() { return Engine::screenWidth; }
double Script::getScreenX() { return Engine::cameraX / Engine::SCALE; }
// Only the camera position is divided by the scale; half the screen width is added as it is. With
// cameraX 200, SCALE 2 and screenWidth 640 the centre is 100 + 320 = 420.
double Script::getScreenXCenter() { return Engine::cameraX / Engine::SCALE + Engine::screenWidth * 0.5; }
double Script::getScreenY() { return Engine::cameraY / Engine::SCALE; }
double Script::getScreenYCenter() { return Engine::cameraY / Engine::SCALE + Engine::screenHeight * 0.5; }
// Read from the stage on each call, unlike getScreenHeight, which returns the engine's own field;
// 0 when there is no stage.
std::int32_t Script::getStageHeight() { return Engine::stage ? Engine::stage->stageHeight() : 0; }
std::int32_t Script::getStageWidth() { return Engine::stage ? Engine::stage->stageWidth() : 0; }

void Script::reloadCurrentScene(TransitionPtr leave, TransitionPtr enter) {
    // Reloading is a switch to the ID of the scene already running, so it follows the same path as
    // switchScene, transitions included.
    if (engine && engine->scene) engine->switchScene(engine->scene->ID, leave, enter);
}

void Script::setOffscreenTolerance(double top, double left, double bottom, double right) {
    // The padding is static, so it belongs to neither a scene nor one engine object. The
    // parameters run top, left, bottom, right, and each is reduced to a 32-bit integer.
    Engine::paddingTop = utils::toInt32(top);
    Engine::paddingLeft = utils::toInt32(left);
    Engine::paddingBottom = utils::toInt32(bottom);
    Engine::paddingRight = utils::toInt32(right);
}

void Script::switchScene(std::int32_t sceneID, TransitionPtr leave, TransitionPtr enter) {
    if (engine) engine->switchScene(sceneID, leave, enter);
}

Script::FontPtr Script::getFont(std::int32_t fontID) {
    auto data = Data::get();
    if (!data || !data->resources) return nullptr;
    // The resource table is shared with other kinds of resources, so an id that belongs to
    // something other than a font gives null.
    return data->resources->get(fontID).objectAs<models::Font>();
}

}  // namespace com::corvex::behavior
