// Actor creation, registry, pools and recycling; groups.

#include <cmath>
#include <vector>

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/event/ListenerMap.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/models/scene/ActorInstance.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "com/corvex/utils/ToInt32.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace com::corvex {

using models::Actor;
using models::scene::Layer;

namespace {

// Builds actors, files them under their ID, type, group and layer, and reuses dead ones instead of
// making new ones. createActor does the building for scene instances and, through
// createActorOfType, for actors made at run time; it also puts a typed actor in the pool of its
// type straight away. recycleActor takes an actor out of allActors and its layer but leaves it in
// that pool with its recycled flag set, where getRecycledActorOfTypeOnLayer finds it and brings it
// back. removeActor destroys an actor for good. Wherever allActors gains or loses an entry,
// actorWalk_ is reset with it.
constexpr std::int32_t RUNTIME_ELEMENT_ID = 100000000;

// A missing table, a missing key and a value that is not a list all give null; nothing is created
// here.
runtime::ListPtr listUnder(const runtime::IntMapPtr& table, std::int32_t key) {
    if (!table) return nullptr;
    auto it = table->find(key);
    return it != table->end() && it->second.isList() ? it->second.list() : nullptr;
}

// The table must exist already; only the list under the key is made, and it is stored so that a
// push by the caller reaches the table.
runtime::ListPtr listUnderOrNew(const runtime::IntMapPtr& table, std::int32_t key) {
    auto l = listUnder(table, key);
    if (!l) {
        l = std::make_shared<runtime::List>();
        (*table)[key] = runtime::Dynamic(l);
    }
    return l;
}

// Matches by object identity and erases one entry at most, keeping the order of the rest. It
// returns right after the erase, which shifts the later entries.
void removeFirst(const runtime::ListPtr& list, const runtime::Object* o) {
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].object().get() == o) {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

// The listeners for new actors of the actor's type, then of its group,
// hear of it.
void announceCreated(const std::shared_ptr<event::ListenerMap>& listeners, const Engine::ActorTypePtr& type,
                     const Engine::ActorPtr& a) {
    if (!listeners) return;
    // Both lists are looked up before any listener runs, so a type listener that moves the actor
    // to another group does not change which group list is called.
    auto typeList = listeners->get(runtime::Dynamic(type));
    runtime::ListPtr groupList;
    if (auto g = a->getGroup()) groupList = listeners->get(runtime::Dynamic(g));
    Engine::invokeListeners2(typeList, runtime::Dynamic(a));
    Engine::invokeListeners2(groupList, runtime::Dynamic(a));
}

}  // namespace

// Destroys the actors that wait for reuse; living ones stay in their pools. The pools are gathered
// first so that the table is not being walked while removeActor runs, and each pool's recycled
// actors are copied out because removeFirst erases from the pool itself.
void Engine::optimizePool() {
    if (!recycledActorsOfType) return;
    std::vector<runtime::ListPtr> pools;
    for (auto& [id, v] : *recycledActorsOfType)
        if (v.isList()) pools.push_back(v.list());
    for (const auto& pool : pools) {
        std::vector<std::shared_ptr<Actor>> pooled;
        for (auto& e : *pool)
            if (auto a = e.objectAs<Actor>(); a && a->recycled) pooled.push_back(a);
        for (const auto& a : pooled) {
            // removeActor does not touch the pools, so the actor has to be taken out here or it
            // could be handed out again after its destruction.
            removeFirst(pool, a.get());
            removeActor(a);
        }
    }
}

// Builds the actor, applies its angle and scale, then registers it. Scripts are not started and
// creation listeners are not called here; createActorOfType does both afterwards. A null instance
// gives null, and the second argument is ignored.
Engine::ActorPtr Engine::createActor(ActorInstancePtr ai, std::optional<bool>) {
    if (!ai) return nullptr;
    auto type = ai->actorType;
    auto self = std::static_pointer_cast<Engine>(shared_from_this());

    std::shared_ptr<models::actor::Sprite> sprite;
    if (type) {
        auto data = Data::get();
        if (data->resources) {
            // An absent resource just leaves the actor without a sprite, while one of another
            // class throws. That happens before any table is changed, so no half-registered actor
            // stays behind.
            runtime::Dynamic res = data->resources->get(type->spriteID);
            if (!res.isNull()) {
                sprite = res.objectAs<models::actor::Sprite>();
                if (!sprite) throw runtime::Failure("Resource " + std::to_string(type->spriteID) + " is not a Sprite");
            }
        }
    }
    auto bodyDef = NO_PHYSICS || !type ? nullptr : type->bodyDef;

    auto a = Actor::create(self, ai->elementID, ai->groupID, ai->x, ai->y, ai->layerID, -1, -1, sprite,
                           ai->behaviorValues, type, bodyDef, false, false, false, false, runtime::Dynamic(),
                           type ? type->autoScale : true, type ? type->ignoreGravity : false,
                           type ? type->physicsMode : 0);

    if (ai->angle != 0) {
        // With no offset the angle can be set directly. Otherwise the origin is moved to the
        // middle of the actor for the turn and then put back.
        if (a->currOffset && a->currOffset->x == 0 && a->currOffset->y == 0) {
            a->setAngle(ai->angle, false);
        } else if (a->currOrigin) {
            const std::int32_t ox = utils::toInt32(a->currOrigin->x);
            const std::int32_t oy = utils::toInt32(a->currOrigin->y);
            a->setOriginPoint(utils::toInt32(a->cacheWidth * 0.5), utils::toInt32(a->cacheHeight * 0.5));
            a->setAngle(ai->angle, false);
            a->setOriginPoint(ox, oy);
        } else {
            a->setAngle(ai->angle, false);
        }
    }

    if (ai->scaleX != 1 || ai->scaleY != 1) {
        const std::int32_t cx = utils::toInt32(a->cacheWidth * 0.5);
        const std::int32_t cy = utils::toInt32(a->cacheHeight * 0.5);
        // An origin away from the middle means that scaling must also shift the position, and the
        // shift is turned by the actor's angle. With the middle at 50, the origin at 20, an offset
        // of -30, scaleX 2 and angle 0, u is (20 - 50) * 2 + 30 = -30, so x moves by -30.
        if (a->currOrigin && a->currOffset && (a->currOrigin->x != cx || a->currOrigin->y != cy)) {
            const double rad = ai->angle * (3.1415926535897 / 180);
            const double s = std::sin(rad), c = std::cos(rad);
            const double u = (a->currOrigin->x - cx) * ai->scaleX - a->currOffset->x;
            const double v = (a->currOrigin->y - cy) * ai->scaleY - a->currOffset->y;
            a->setX(c * u + a->getX(false) - s * v);
            a->setY(s * u + a->getY(false) + c * v);
        }
        a->growTo(ai->scaleX, ai->scaleY, 0, nullptr);
    }

    if (type) a->setName(type->name);

    if (type) {
        // The pool receives the actor while it is alive. The recycled flag, not membership, tells
        // whether it may be reused, which is why recycleActor adds nothing to the pool.
        if (!recycledActorsOfType) recycledActorsOfType = std::make_shared<runtime::IntMap>();
        listUnderOrNew(recycledActorsOfType, type->ID)->push_back(runtime::Dynamic(a));
        // Types with physics mode 2 are not added as children of their group. A group ID without
        // an entry is passed over silently.
        if (type->physicsMode != 2 && groups) {
            auto it = groups->find(ai->groupID);
            if (it != groups->end())
                if (auto g = it->second.objectAs<models::actor::Group>()) g->addChild(a);
        }
    }

    if (!allActors) allActors = std::make_shared<runtime::IntMap>();
    actorWalk_ = {};
    // An instance with its own ID keeps it and raises nextID to at least that value; one made at
    // run time takes the next number. Starting from 0, scene elements 3 and 7 leave nextID at 7,
    // and the next run-time actor becomes 8. The ID is set before the entry is stored, because
    // later removals look the actor up by a->ID.
    if (ai->elementID != RUNTIME_ELEMENT_ID) {
        (*allActors)[ai->elementID] = runtime::Dynamic(a);
        nextID = std::max(nextID, ai->elementID);
    } else {
        ++nextID;
        a->ID = nextID;
        (*allActors)[a->ID] = runtime::Dynamic(a);
    }

    a->internalUpdate(0, false);
    a->updateDrawingMatrix();

    // Type ID -1 is kept out of actorsOfType; removeActor makes the matching test before it
    // searches the list.
    if (type && type->ID != -1) {
        if (!actorsOfType) actorsOfType = std::make_shared<runtime::IntMap>();
        listUnderOrNew(actorsOfType, type->ID)->push_back(runtime::Dynamic(a));
    }

    // Set before createActorOfType starts the scripts, so they already find the new actor here.
    behavior::Script::lastCreatedActor = a;
    return a;
}

// Unregisters the actor from the ID table, its layer and its group before destroying it, and from
// its type list last. The recycle pool is left to the caller, as in optimizePool.
void Engine::removeActor(ActorPtr a) {
    if (!a) return;
    if (allActors) {
        auto it = allActors->find(a->ID);
        // The entry is erased only when it holds this very actor, since another one may have been
        // stored under the same ID since.
        if (it != allActors->end() && it->second.object().get() == a.get()) {
            allActors->erase(it);
            actorWalk_ = {};
        }
    }
    removeActorFromLayer(a, a->layer.lock());
    if (groups) {
        auto it = groups->find(a->getGroupID());
        if (it != groups->end())
            if (auto g = it->second.objectAs<models::actor::Group>()) g->removeChild(a);
    }
    a->destroy();
    if (a->type && a->typeID != -1) removeFirst(listUnder(actorsOfType, a->typeID), a.get());
}

// Does nothing unless the actor is in the given layer at the moment, so callers may pass a->layer
// without testing it.
void Engine::removeActorFromLayer(ActorPtr a, LayerPtr layer) {
    if (!a || !layer || a->layer.lock() != layer) return;
    if (layer == hudLayer) {
        // moveActorToLayer forces the body to stay active while on the HUD; leaving gives it back
        // the actor's own alwaysSimulate setting.
        if (a->physicsMode == 0 && a->body) a->body->setAlwaysActive(a->alwaysSimulate);
        a->isHUD = false;
        a->cachedLayer.reset();
    }
    // Only when the container holds it: the isometric renderer draws its
    // actors elsewhere, and asking a container for a child it lacks throws.
    if (layer->actorContainer && a->parent() == layer->actorContainer.get()) {
        layer->actorContainer->removeChild(a.get());
        a->layer.reset();
    }
}

// A null argument or the layer the actor is already in changes nothing.
void Engine::moveActorToLayer(ActorPtr a, LayerPtr layer) {
    if (!a || !layer) return;
    auto old = a->layer.lock();
    if (old == layer) return;
    // Differing scroll factors place the actor differently on the screen, so its matrix is marked
    // for renewal; an actor that had no layer is always marked.
    if (!old || old->scrollFactorX != layer->scrollFactorX || old->scrollFactorY != layer->scrollFactorY)
        a->updateMatrix = true;
    if (layer == hudLayer) {
        if (a->physicsMode == 0 && a->body) a->body->setAlwaysActive(true);
        a->isHUD = true;
        // Remembers the layer the actor came from; removeActorFromLayer clears it again when the
        // actor leaves the HUD.
        a->cachedLayer = old;
    }
    if (old) removeActorFromLayer(a, old);
    if (layer->actorContainer) layer->actorContainer->addChild(a);
    // Assigned last, because removeActorFromLayer compares a->layer with the old layer and may
    // clear it.
    a->layer = layer;
}

// Ends the actor's life but keeps the object and its body for reuse. Listeners run first, while
// the actor is still registered and in its layer; only then is its state reset. An actor that is
// already recycled is left alone.
void Engine::recycleActor(ActorPtr a) {
    if (!a || a->recycled) return;
    runtime::ListPtr typeList, groupList;
    // The type and group lists are fetched before the actor's own killed listeners run, so a
    // change of group made by one of those has no effect on who is told.
    if (whenTypeGroupDiesListeners) {
        if (auto t = a->getType()) typeList = whenTypeGroupDiesListeners->get(runtime::Dynamic(t));
        if (auto g = a->getGroup()) groupList = whenTypeGroupDiesListeners->get(runtime::Dynamic(g));
    }
    invokeListeners(a->whenKilledListeners);
    invokeListeners2(typeList, runtime::Dynamic(a));
    invokeListeners2(groupList, runtime::Dynamic(a));

    if (a->isHUD) a->unanchorFromScreen();
    if (a->alwaysSimulate) a->makeSometimesSimulate(false);

    a->firstMove = false;
    // Parks the actor far away, with colX and colY to match, until getRecycledActorOfTypeOnLayer
    // places it again.
    a->setXY(1000000, 1000000, false, true);
    a->colX = 1000000.0;
    a->colY = 1000000.0;

    a->recycled = true;
    a->killLeaveScreen = false;
    a->lastScreenState = false;
    a->lastSceneState = false;

    a->cancelTweens();
    a->clearFilters();
    a->resetBlendMode();
    a->setAlpha(1.0);
    a->realScaleX = 1.0;
    a->realScaleY = 1.0;
    a->switchToDefaultAnimation();
    a->disableActorDrawing();
    a->removeAttachedImages();

    // Open contacts are ended by hand before the body is deactivated and detached further down,
    // while its contact list can still be read.
    if (a->physicsMode == 0 && a->body && world && world->getContactListener()) {
        for (const auto& c : a->body->getContactList()) world->getContactListener()->endContact(c);
    }

    a->removeAllListeners();
    a->resetListeners();

    removeActorFromLayer(a, a->layer.lock());

    // The body is detached, not destroyed, and is attached again on reuse. Its bullet flag returns
    // to the type's definition, so a change made during this life does not carry over.
    if (a->physicsMode == 0 && a->body) {
        a->body->setActive(false);
        a->body->setAwake(false);
        a->body->setBullet(a->type && a->type->bodyDef ? a->type->bodyDef->bullet : false);
        if (world) world->detachBody(a->body);
    }

    a->xSpeed = 0;
    a->ySpeed = 0;
    a->rSpeed = 0;
    a->continuousCollision = false;

    // Its own tasks only, by its list of them: a walk over every task of the
    // scene at each death made the deaths of a scene of n actors cost n².
    // A task put on the engine's list without addTask is not known here; it
    // ends at its first update while its actor is not alive.
    std::vector<TimedTaskPtr> owned;
    for (const auto& w : a->scheduledTasks)
        if (auto t = w.lock(); t && t->actor == a) owned.push_back(t);
    // The owned tasks are held by strong pointers and the actor's list is emptied before
    // removeTask runs, so nothing it does to that list can disturb a walk in progress.
    a->scheduledTasks.clear();
    for (const auto& t : owned) removeTask(t);

    if (allActors) {
        auto it = allActors->find(a->ID);
        if (it != allActors->end() && it->second.object().get() == a.get()) {
            allActors->erase(it);
            actorWalk_ = {};
        }
    }
}

// Translates the layer order into a layer ID, -1 when there is no such layer. An actor that
// appears while the engine is paused gets its matrix built and is then paused as well.
Engine::ActorPtr Engine::getRecycledActorOfType(ActorTypePtr type, double x, double y, std::int32_t layerConst) {
    auto layer = getLayerByOrder(layerConst);
    auto a = getRecycledActorOfTypeOnLayer(type, x, y, layer ? layer->ID : -1);
    if (paused && a) {
        a->updateDrawingMatrix();
        a->pause();
    }
    return a;
}

// Reuses the first recycled actor of the type, or creates one when there is none. The pool holds
// living actors too, so the search has to pass over them. A null type goes to createActorOfType,
// which reports it and returns null.
Engine::ActorPtr Engine::getRecycledActorOfTypeOnLayer(ActorTypePtr type, double x, double y, std::int32_t layerID) {
    if (!type) return createActorOfType(type, x, y, layerID);
    if (!recycledActorsOfType) recycledActorsOfType = std::make_shared<runtime::IntMap>();
    auto pool = listUnderOrNew(recycledActorsOfType, type->ID);
    ActorPtr a;
    for (auto& e : *pool) {
        if (auto c = e.objectAs<Actor>(); c && c->recycled) {
            a = c;
            break;
        }
    }
    if (!a) return createActorOfType(type, x, y, layerID);

    a->createTime = getTimer();
    // The reused actor returns under the ID it had before, since recycling took only the table
    // entry away.
    if (!allActors) allActors = std::make_shared<runtime::IntMap>();
    (*allActors)[a->ID] = runtime::Dynamic(a);
    actorWalk_ = {};
    a->dead = false;
    a->dying = false;
    a->recycled = false;
    a->killLeaveScreen = false;
    a->switchToDefaultAnimation();
    a->enableAllBehaviors();

    if (a->physicsMode == 0 && a->body) {
        a->body->setActive(true);
        a->body->setAwake(true);
        if (world) world->attachBody(a->body);
    }

    // A fresh registry keeps values stored in the previous life from reaching the next one.
    a->registry = std::make_shared<runtime::TextMap>();
    a->enableActorDrawing();

    a->setXY(x, y, false, true);
    if (a->physicsMode == 0) {
        a->colX = x;
        a->colY = y;
    }
    a->setAngle(0, false);
    a->setIgnoreGravity(a->defaultGravity);
    a->setAlpha(1.0);
    a->realScaleX = 1.0;
    a->realScaleY = 1.0;
    if (a->bodyDef) a->continuousCollision = a->bodyDef->bullet;
    a->updateDrawingMatrix(true);

    // An ID that matches no Layer makes this call do nothing, and the actor then stays without a
    // layer.
    moveActorToLayer(a, std::dynamic_pointer_cast<Layer>(getLayerById(layerID)));

    // Scripts start only once position, body and layer are in place, and the creation listeners
    // come after them, in the same order as in createActorOfType.
    a->initScripts();
    announceCreated(whenTypeGroupCreatedListeners, type, a);
    return a;
}

Engine::ActorPtr Engine::createActorOfType(ActorTypePtr type, double x, double y, std::int32_t layerID) {
    if (!type) {
        RUNTIME_TRACE("Tried to create actor with null or invalid type.");
        return nullptr;
    }
    // The marker ID makes createActor assign a new number. The instance carries its position as
    // 32-bit whole numbers.
    auto ai = std::make_shared<models::scene::ActorInstance>(RUNTIME_ELEMENT_ID, utils::toInt32(x), utils::toInt32(y),
                                                             1.0, 1.0, layerID, 0, type->groupID, type->ID, nullptr,
                                                             false);
    ai->actorType = type;
    auto a = createActor(ai, true);
    if (!a) return nullptr;
    a->initScripts();
    announceCreated(whenTypeGroupCreatedListeners, type, a);
    return a;
}

// Recycled actors are not found, since recycleActor takes them out of the table.
Engine::ActorPtr Engine::getActor(std::int32_t ID) {
    if (!allActors) return nullptr;
    auto it = allActors->find(ID);
    return it == allActors->end() ? nullptr : it->second.objectAs<Actor>();
}

// Returns the registry's own list, so changing it changes the registry, and it also contains
// recycled actors, which recycleActor leaves there. The empty list given when there is none is not
// stored.
runtime::ListPtr Engine::getActorsOfType(ActorTypePtr type) {
    if (!type) {
        RUNTIME_TRACE("Error: getActorsOfType was passed a null type");
        return std::make_shared<runtime::List>();
    }
    auto l = listUnder(actorsOfType, type->ID);
    return l ? l : std::make_shared<runtime::List>();
}

// Returns the whole pool, living actors included; callers must test the recycled flag. Null means
// that no pool exists.
runtime::ListPtr Engine::getRecycledActorsOfType(ActorTypePtr type) {
    if (!type) return nullptr;
    return listUnder(recycledActorsOfType, type->ID);
}

std::int32_t Engine::getNumberOfActorsWithinLayer(RegularLayerPtr layer) {
    auto l = std::dynamic_pointer_cast<Layer>(layer);
    return l && l->actorContainer ? l->actorContainer->numChildren() : 0;
}

// An ID of -1000 stands for the group of the given actor; without an actor it is looked up like
// any other number.
Engine::GroupPtr Engine::getGroup(std::int32_t ID, ActorPtr a) {
    if (!groups) return nullptr;
    const std::int32_t key = ID == -1000 && a ? a->getGroupID() : ID;
    auto it = groups->find(key);
    return it == groups->end() ? nullptr : it->second.objectAs<models::actor::Group>();
}

// A name that is not found falls back to group 3, so a result does not prove that the name exists.
Engine::GroupPtr Engine::getGroupByName(const std::string& groupName) {
    if (reverseGroups) {
        auto it = reverseGroups->find(groupName);
        if (it != reverseGroups->end())
            if (auto g = it->second.objectAs<models::actor::Group>()) return g;
    }
    if (!groups) return nullptr;
    auto it = groups->find(3);
    return it == groups->end() ? nullptr : it->second.objectAs<models::actor::Group>();
}

}  // namespace com::corvex
