// Scene switching and loading, and behaviour attachment.

#include <set>
#include <vector>

#include "com/corvex/config/Config.h"
#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/behavior/Attribute.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/event/ListenerMap.h"
#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/scene/ActorInstance.h"
#include "com/corvex/models/scene/DeferredActor.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/physics/B2AABB.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Joint.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "com/corvex/utils/Utils.h"
#include "platform/display/Sprite.h"
#include "runtime/Trace.h"

namespace com::corvex {

using graphics::transitions::Transition;
using models::Actor;

namespace {

// Takes the game from one scene to the next. switchScene only records the target and starts the
// leaving transition; enterScene later tears the old scene down and loads the new one. Loading
// replaces the scene's tables and listener lists, then builds layers, regions, actors, camera and
// joints in an order where later steps use earlier ones. Scripts start last, when everything they
// may ask for exists. Actors requested for the next scene wait in a list that the tear-down leaves
// alone.
std::vector<std::shared_ptr<Actor>> actorsIn(const runtime::IntMapPtr& table) {
    std::vector<std::shared_ptr<Actor>> out;
    if (!table) return out;
    for (auto& [id, v] : *table) {
        (void)id;
        if (auto a = v.objectAs<Actor>()) out.push_back(std::move(a));
    }
    return out;
}

}  // namespace

void Engine::loadScene(std::int32_t sceneID) {
    collisionPairs = std::make_shared<runtime::IntMap>();
    paddingLeft = paddingRight = paddingTop = paddingBottom = 0;
    tasks = std::make_shared<runtime::List>();

    auto model = models::GameModel::get();
    auto findScene = [&](std::int32_t id) -> std::shared_ptr<models::Scene> {
        // -1 stands for no scene and is never looked up, so asking for it leads to the initial
        // scene below.
        if (id == -1 || !model->scenes) return nullptr;
        auto it = model->scenes->find(id);
        return it == model->scenes->end() ? nullptr : it->second.objectAs<models::Scene>();
    };
    scene = findScene(sceneID);
    // An unknown ID falls back to the configured first scene. Only if that is missing too do the
    // frames stop, with none of the scene's tables built.
    if (!scene) scene = findScene(Config::initSceneID);
    if (!scene) {
        RUNTIME_TRACE("Could not load scene: " + std::to_string(sceneID));
        stopFrames();
        return;
    }

    scene->load();

    // The atlases the new scene needs.
    std::set<std::int32_t> needed;
    if (scene->retainsAtlases) {
        // Such a scene keeps every atlas that is loaded now, whichever scene asked for it. Its own
        // atlas list is not read.
        for (auto& [id, v] : *loadedAtlases) needed.insert(id);
    } else {
        for (auto& [id, v] : *loadedAtlases) {
            std::shared_ptr<models::Atlas> atlas;
            if (model->atlases) {
                auto it = model->atlases->find(id);
                if (it != model->atlases->end()) atlas = it->second.objectAs<models::Atlas>();
            }
            // An atlas marked for all scenes stays if it is already loaded. The mark alone does
            // not cause it to load here.
            if (atlas && atlas->allScenes) needed.insert(id);
        }
        if (scene->atlases)
            for (auto& v : *scene->atlases) needed.insert(v.toInt());
    }
    for (auto& [id, v] : *atlasesToLoad) needed.insert(id);
    // Unload requests are applied last and so win over both the scene's list and load requests.
    // With 1 and 2 loaded, a scene that lists 2 and 3, a request to load 4 and one to unload 3,
    // needed ends as 2 and 4: atlas 1 is dropped, 2 stays and 4 is loaded.
    for (auto& [id, v] : *atlasesToUnload) needed.erase(id);
    {
        // IDs are collected first because erasing from the map inside a loop over it would break
        // the iteration. Unloading also comes before loading, which keeps the memory peak lower.
        std::vector<std::int32_t> drop;
        for (auto& [id, v] : *loadedAtlases)
            if (!needed.count(id)) drop.push_back(id);
        for (auto id : drop) {
            Data::get()->unloadAtlas(id);
            loadedAtlases->erase(id);
        }
        for (auto id : needed) {
            if (loadedAtlases->count(id)) continue;
            Data::get()->loadAtlas(id);
            (*loadedAtlases)[id] = runtime::Dynamic(id);
        }
    }
    // Requests count for one scene change only.
    atlasesToLoad = std::make_shared<runtime::IntMap>();
    atlasesToUnload = std::make_shared<runtime::IntMap>();

    sceneWidth = scene->sceneWidth;
    sceneHeight = scene->sceneHeight;

    behaviors = std::make_shared<behavior::BehaviorManager>();

    groups = std::make_shared<runtime::IntMap>();
    reverseGroups = std::make_shared<runtime::TextMap>();
    if (model->groups) {
        for (auto& v : *model->groups) {
            auto def = v.objectAs<models::GroupDef>();
            if (!def) continue;
            // The same group object goes into both tables, so a change made through the ID is seen
            // through the name as well.
            auto group = std::make_shared<models::actor::Group>(def->ID, def->name);
            (*groups)[def->ID] = runtime::Dynamic(group);
            (*reverseGroups)[def->name] = runtime::Dynamic(group);
        }
    }
    {
        // Added after the model's groups, so it takes over ID -2 and the name "Regions" if the
        // model uses them. Without physics, addRegion puts its regions here.
        auto regionsGroup = std::make_shared<models::actor::Group>(-2, "Regions");
        (*groups)[-2] = runtime::Dynamic(regionsGroup);
        (*reverseGroups)["Regions"] = runtime::Dynamic(regionsGroup);
    }

    disableCollisionList = std::make_shared<runtime::List>();
    actorsOfType = std::make_shared<runtime::IntMap>();
    recycledActorsOfType = std::make_shared<runtime::IntMap>();
    regions = std::make_shared<runtime::IntMap>();
    terrainRegions = std::make_shared<runtime::IntMap>();
    joints = std::make_shared<runtime::IntMap>();
    dynamicTiles = std::make_shared<runtime::TextMap>();
    animatedTiles = std::make_shared<runtime::List>();
    allActors = std::make_shared<runtime::IntMap>();
    // Reset together with allActors, so that no walk state from the old table is used on the new
    // one.
    actorWalk_ = {};
    actorsPerLayer = std::make_shared<runtime::IntMap>();
    // Actor numbering starts again with each scene, so an ID kept from an earlier scene may now
    // name a different actor.
    nextID = 0;

    auto list = [] { return std::make_shared<runtime::List>(); };
    whenKeyPressedListeners = std::make_shared<runtime::TextMap>();
    hasKeyPressedListeners = false;
    whenAnyKeyPressedListeners = list();
    whenAnyKeyReleasedListeners = list();
    whenAnyGamepadPressedListeners = list();
    whenAnyGamepadReleasedListeners = list();
    whenTypeGroupCreatedListeners = std::make_shared<event::ListenerMap>();
    whenTypeGroupDiesListeners = std::make_shared<event::ListenerMap>();
    typeGroupPositionListeners = std::make_shared<runtime::IntMap>();
    collisionListeners = std::make_shared<runtime::IntMap>();
    soundListeners = std::make_shared<event::ListenerMap>();
    channelListeners = std::make_shared<runtime::IntMap>();
    nativeListeners = list();
    whenUpdatedListeners = list();
    whenDrawingListeners = list();
    whenMousePressedListeners = list();
    whenMouseReleasedListeners = list();
    whenMouseMovedListeners = list();
    whenMouseDraggedListeners = list();
    whenPausedListeners = list();
    whenSwipedListeners = list();
    whenMTStartListeners = list();
    whenMTDragListeners = list();
    whenMTEndListeners = list();
    whenFocusChangedListeners = list();
    fullscreenListeners = list();
    screenSizeListeners = list();
    gameScaleListeners = list();
    // Comes after the lists have been replaced, as it does in cleanup, so that input is connected
    // with the current ones in place.
    connectInput();

    // The world must exist before terrain, regions and actors are made, as they may need bodies in
    // it. Without physics, world stays null and the joint methods return early.
    if (!NO_PHYSICS) initPhysics();

    gravityX = scene->gravityX;
    gravityY = scene->gravityY;

    // Order matters here. Terrain sets up the layers that actors and the camera are placed on, and
    // joints look up the bodies of actors already loaded. Deferred actors come after the scene's
    // own, so they find the scene complete except for its scripts.
    loadTerrain();
    loadRegions();
    loadTerrainRegions();
    loadActors();
    loadCamera();
    loadJoints();
    loadDeferredActors();

    auto self = std::static_pointer_cast<Engine>(shared_from_this());
    // The scene's own behaviours start before the scripts of its actors, so those scripts can
    // already send messages to the scene.
    initBehaviors(behaviors, scene->behaviorValues, runtime::Dynamic(self), self, true);
    initActorScripts();
}

void Engine::initPhysics() {
    auto gravity = std::make_shared<physics::B2Vec2>(scene ? scene->gravityX : 0, scene ? scene->gravityY : 0);
    // The world starts with sleeping turned off, so resting bodies go on being simulated until
    // enableGlobalSleeping is called.
    world = std::make_shared<physics::B2World>(gravity, false);
    // The engine's routing of contacts: actors' contact maps and regions.
    // Without it no contact would reach an actor, a sensor or a region.
    world->setContactListener(std::make_shared<physics::B2ContactListener>());
    // These two settings are static members, so they apply to every world and not just this one.
    physics::B2World::m_continuousPhysics = false;
    physics::B2World::m_warmStarting = true;
    // The bounds are given in physical units. A screen 640 wide with a physicsScale of 10 would
    // give a right edge of 64.
    world->setScreenBounds(std::make_shared<physics::B2AABB>(
        physics::B2Vec2(0, 0), physics::B2Vec2(screenWidth / physicsScale, screenHeight / physicsScale)));
    debugDrawer = std::make_shared<physics::B2DebugDraw>();
    debugDrawer->setSprite(debugLayer);
    debugDrawer->setLineThickness(3);
    // The same factor as in reloadScreen, which sets it again when the scale changes. The two must
    // stay equal, or the debug outlines drift away from the actors.
    debugDrawer->setDrawScale(SCALE * 10);
    debugDrawer->setFillAlpha(0);
    debugDrawer->setFlags(physics::B2DebugDraw::e_shapeBit | physics::B2DebugDraw::e_jointBit);
    world->setDebugDraw(debugDrawer);
}

void Engine::loadActors() {
    actorsToCreate = std::make_shared<runtime::List>();
    if (!scene || !scene->actors) return;
    // The scene's table is not changed by actor creation; copy it anyway,
    // a behaviour constructor may reach it by name.
    std::vector<std::shared_ptr<models::scene::ActorInstance>> instances;
    for (auto& [id, v] : *scene->actors) {
        (void)id;
        if (auto ai = v.objectAs<models::scene::ActorInstance>()) instances.push_back(std::move(ai));
    }
    for (const auto& ai : instances) {
        auto a = createActor(ai, true);
        // Actors are only remembered here and their scripts wait for initActorScripts. A script
        // can therefore reach an actor that comes later in the table.
        if (a) actorsToCreate->push_back(runtime::Dynamic(a));
    }
}

// The camera is an actor like others, placed on the top layer, so it can only be made after
// loadTerrain has set up the layers. It gets a fresh start at 0, 0 in each scene.
void Engine::loadCamera() {
    auto self = std::static_pointer_cast<Engine>(shared_from_this());
    camera = Actor::create(self, -1, 2, 0, 0, getTopLayer(), 2, 2, nullptr, nullptr, nullptr, nullptr, true, false,
                           true, false, runtime::Dynamic(), true, false, 0);
    camera->setName("Camera");
    camera->isCamera = true;
    cameraX = 0;
    cameraY = 0;
}

void Engine::loadDeferredActors() {
    if (actorsToCreateInNextScene) {
        // Walks a copy, because creating an actor can run code that adds to the list and would
        // upset the iteration.
        const auto pending = *actorsToCreateInNextScene;
        for (auto& v : pending) {
            auto d = v.objectAs<models::scene::DeferredActor>();
            if (!d) continue;
            // Scripts see each new actor as the last one created, so after the loop this names the
            // final entry of the list.
            behavior::Script::lastCreatedActor = createActorOfType(d->type, d->x, d->y, d->layer);
        }
    }
    // A new list, so that the same actors are not created again in the scene after this one.
    actorsToCreateInNextScene = std::make_shared<runtime::List>();
}

void Engine::initActorScripts() {
    if (actorsToCreate) {
        // A copy again, as a script may create actors or otherwise touch the list while it runs.
        const auto created = *actorsToCreate;
        for (auto& v : created)
            if (auto a = v.objectAs<Actor>()) a->initScripts();
    }
    // Dropped after use, so a second call starts no script twice.
    actorsToCreate = nullptr;
}

// Takes the old scene apart, from what uses other objects down to what is used: behaviours first,
// then the camera, the joints and bodies, the actors and regions, and the scene's own data. Tables
// are set to null only after their contents are destroyed. Most steps check for null, so it can
// also run before any scene has been loaded.
void Engine::cleanup() {
    if (debugDrawer && debugDrawer->getSprite()) debugDrawer->getSprite()->graphics()->clear();

    if (interactiveLayers) {
        const auto all = *interactiveLayers;
        for (auto& v : all)
            if (auto l = v.objectAs<models::scene::Layer>()) l->clear();
    }
    if (hudLayer) hudLayer->clear();
    if (master) utils::Utils::removeAllChildren(master);

    if (behaviors) behaviors->destroy();

    if (camera) camera->destroy();
    camera = nullptr;

    if (world) {
        // Joints and bodies are linked lists inside the world, and destroying one breaks its link
        // to the next. They are collected first, and joints go before bodies because a body takes
        // its attached joints with it.
        std::vector<std::shared_ptr<physics::B2Joint>> js;
        for (auto j = world->getJointList(); j; j = j->getNext()) js.push_back(j);
        for (const auto& j : js) world->destroyJoint(j);
        std::vector<std::shared_ptr<physics::B2Body>> bs;
        for (auto b = world->getBodyList(); b; b = b->getNext()) bs.push_back(b);
        for (const auto& b : bs) world->destroyBody(b);
    }

    if (actorsOfType) {
        for (auto& [id, v] : *actorsOfType)
            if (v.isList()) v.list()->clear();
    }
    if (recycledActorsOfType) {
        for (auto& [id, v] : *recycledActorsOfType) {
            if (!v.isList()) continue;
            // Destroying an actor may change its pool, so a copy is walked. The destroyed flag
            // skips actors that are already gone.
            const auto pool = *v.list();
            for (auto& e : pool)
                if (auto a = e.objectAs<Actor>(); a && !a->destroyed) a->destroy();
        }
        for (auto& [id, v] : *recycledActorsOfType)
            if (v.isList()) v.list()->clear();
    }
    // Destroying an actor may take it out of the table: walk a snapshot.
    for (const auto& a : actorsIn(allActors)) a->destroy();
    // Any entry that an actor did not remove itself goes here, before the table is released.
    if (allActors) allActors->clear();
    actorWalk_ = {};
    // Works on a copied list, since destroying a region may remove it from the table. The tables
    // still exist at this point for any code that looks something up meanwhile.
    for (const auto& r : actorsIn(regions)) r->destroy();
    for (const auto& t : actorsIn(terrainRegions)) t->destroy();

    if (scene) scene->unload();

    collisionPairs = nullptr;
    tasks = nullptr;
    behaviors = nullptr;
    groups = nullptr;
    reverseGroups = nullptr;
    disableCollisionList = nullptr;
    actorsOfType = nullptr;
    recycledActorsOfType = nullptr;
    regions = nullptr;
    terrainRegions = nullptr;
    joints = nullptr;
    dynamicTiles = nullptr;
    animatedTiles = nullptr;
    allActors = nullptr;
    actorWalk_ = {};
    actorsPerLayer = nullptr;
    whenKeyPressedListeners = nullptr;
    whenAnyKeyPressedListeners = nullptr;
    whenAnyKeyReleasedListeners = nullptr;
    whenAnyGamepadPressedListeners = nullptr;
    whenAnyGamepadReleasedListeners = nullptr;
    whenTypeGroupCreatedListeners = nullptr;
    whenTypeGroupDiesListeners = nullptr;
    typeGroupPositionListeners = nullptr;
    collisionListeners = nullptr;
    soundListeners = nullptr;
    channelListeners = nullptr;
    nativeListeners = nullptr;
    whenUpdatedListeners = nullptr;
    whenDrawingListeners = nullptr;
    whenMousePressedListeners = nullptr;
    whenMouseReleasedListeners = nullptr;
    whenMouseMovedListeners = nullptr;
    whenMouseDraggedListeners = nullptr;
    whenPausedListeners = nullptr;
    whenSwipedListeners = nullptr;
    whenMTStartListeners = nullptr;
    whenMTDragListeners = nullptr;
    whenMTEndListeners = nullptr;
    whenFocusChangedListeners = nullptr;
    fullscreenListeners = nullptr;
    screenSizeListeners = nullptr;
    gameScaleListeners = nullptr;
    layers = nullptr;
    layersByName = nullptr;
    interactiveLayers = nullptr;
    backgroundLayers = nullptr;
    layersToDraw = nullptr;
    topLayer = middleLayer = bottomLayer = nullptr;
    hasKeyPressedListeners = false;
    // Repeated now that the listener lists are null, so that input does not hold on to the old
    // scene's lists.
    connectInput();

    // These are static and outlive the scene, so they would otherwise go on naming objects that
    // have been destroyed.
    behavior::Script::lastCreatedActor = nullptr;
    behavior::Script::lastCreatedJoint = nullptr;
    behavior::Script::lastCreatedRegion = nullptr;
    behavior::Script::lastCreatedTerrainRegion = nullptr;

    Input::update();

    // Released last, because actors and regions destroyed above may still need it to give up their
    // bodies.
    world = nullptr;
}

// Only prepares the change: the current scene goes on until enterScene is called. A request made
// while a transition is active is ignored, so the first target stands.
void Engine::switchScene(std::int32_t sceneID, TransitionPtr leaving, TransitionPtr entering) {
    if (isTransitioning()) return;
    RUNTIME_TRACE("Switching to scene " + std::to_string(sceneID));
    // A transition object that has already played is put back to its start, so that callers can
    // use the same one again.
    if (leaving && leaving->isComplete()) leaving->reset();
    if (!leaving || leaving->duration == 0) leaving = std::make_shared<Transition>(0);
    // A missing or zero-length entering transition is replaced by one built with 1.0, while the
    // leaving one above becomes a transition of 0.
    if (!entering || entering->duration == 0) entering = std::make_shared<Transition>(1.0);
    leave = leaving;
    enter = entering;
    if (!leave->isComplete()) leave->start();
    sceneToEnter = sceneID;
}

void Engine::leaveScene() {
    // The entering transition starts before the tear-down: a crossfade
    // takes its picture of the scene left.
    if (enter && !enter->isComplete()) {
        enter->start();
        if (leave) leave->cleanup();
    }
    leave = nullptr;
    // Goes false before the tear-down and true again only at the end of enterScene, so the flag
    // marks the time when the scene's tables may be null or half filled.
    sceneInitialized = false;
    sceneToLoad_ = false;
    cleanup();
}

// Leaving must finish before loading starts: cleanup sets to null the same members that loadScene
// fills, so the other order would wipe the new scene.
void Engine::enterScene() {
    leaveScene();
    loadScene(sceneToEnter);
    sceneInitialized = true;
}

// A pending load counts as a transition too. That closes the gap between the two effects, in which
// neither is active but the scene is about to change, so pause and switchScene are refused there
// as well.
bool Engine::isTransitioning() {
    if (sceneToLoad_ || (enter && enter->isActive())) return true;
    return leave && leave->isActive();
}

bool Engine::isTransitioningOut() { return sceneToLoad_ || (leave && leave->isActive()); }

// Keeps only the type, place and layer. The actor itself is made by loadDeferredActors, once the
// next scene has its layers and groups. The list survives cleanup, which does not touch it.
void Engine::createActorInNextScene(ActorTypePtr type, double x, double y, std::int32_t layerID) {
    if (!actorsToCreateInNextScene) actorsToCreateInNextScene = std::make_shared<runtime::List>();
    actorsToCreateInNextScene->push_back(
        runtime::Dynamic(std::make_shared<models::scene::DeferredActor>(type, x, y, layerID)));
}

// Turns stored behaviour settings into live behaviours and adds them to the manager. Each setting
// names a template by ID; disabled settings are passed over, and unknown IDs are traced and
// skipped. If the values or the manager are missing nothing happens, and initScripts is not called
// either.
void Engine::initBehaviors(BehaviorManagerPtr manager, runtime::TextMapPtr behaviorValues,
                           const runtime::Dynamic& parent, EnginePtr game, bool initialize) {
    if (!behaviorValues || !manager) return;
    for (auto& [key, v] : *behaviorValues) {
        (void)key;
        auto bi = v.objectAs<behavior::BehaviorInstance>();
        if (!bi || !bi->enabled) continue;
        auto data = Data::get();
        std::shared_ptr<behavior::Behavior> templ;
        if (data->behaviors) templ = data->behaviors->get(bi->behaviorID).objectAs<behavior::Behavior>();
        if (!templ) {
            RUNTIME_TRACE("Non-Existent Behavior ID (Init): " + std::to_string(bi->behaviorID));
            continue;
        }
        auto attributes = std::make_shared<runtime::TextMap>();
        // For an event, list and map attributes start as new empty collections. Each behaviour
        // thus owns its collections, and a script can fill one that was given no stored value.
        if (templ->isEvent && templ->attributes) {
            for (auto& [name, av] : *templ->attributes) {
                auto a = av.objectAs<behavior::Attribute>();
                if (!a) continue;
                if (a->type == "list")
                    (*attributes)[name] = runtime::Dynamic(std::make_shared<behavior::Attribute>(
                        a->ID, a->fieldName, a->fullName, runtime::Dynamic::newList(), a->type, nullptr, a->hidden));
                else if (a->type == "map")
                    (*attributes)[name] = runtime::Dynamic(std::make_shared<behavior::Attribute>(
                        a->ID, a->fieldName, a->fullName, runtime::Dynamic::newTextMap(), a->type, nullptr, a->hidden));
            }
        }
        if (bi->values && templ->attributes) {
            for (auto& [name, value] : *bi->values) {
                auto it = templ->attributes->find(name);
                // A stored value whose name the template no longer has is dropped, so old settings
                // do no harm.
                if (it == templ->attributes->end()) continue;
                auto a = it->second.objectAs<behavior::Attribute>();
                if (!a) continue;
                (*attributes)[name] = runtime::Dynamic(std::make_shared<behavior::Attribute>(
                    a->ID, a->fieldName, a->fullName, value, a->type, nullptr, a->hidden));
            }
        }
        // The behaviour gets its own attribute map, while the name, class and type come from the
        // template. The template itself is not changed, so other instances can be built from it.
        auto b = std::make_shared<behavior::Behavior>(parent.object(), game, templ->ID, templ->name, templ->classname,
                                                      true, false, attributes, templ->type, templ->isEvent);
        manager->add(b);
    }
    // Scripts start only when every behaviour has been added, so the first one can already send
    // messages to the last.
    if (initialize) manager->initScripts();
}

}  // namespace com::corvex
