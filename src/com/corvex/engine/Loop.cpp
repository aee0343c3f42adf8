// The fixed-step main loop, the drawing pass and the invocation of listener lists.

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/graphics/shaders/PostProcess.h"
#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "com/corvex/physics/B2AABB.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/ToInt32.h"
#include "com/corvex/utils/ToolsetInterface.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/app/Application.h"
#include "platform/display/Sprite.h"
#include "runtime/ListenerList.h"

namespace com::corvex {

namespace {

using models::Actor;

/// The live actors of the table, taken before a walk that may change it.
std::vector<std::shared_ptr<Actor>> snapshotActors(const runtime::IntMapPtr& table) {
    std::vector<std::shared_ptr<Actor>> out;
    if (!table) return out;
    // The table's entries first, each object asked of the memory as its
    // entry is read: the objects' lines then come in while the walk goes on
    // through the table, not one after the other. Each node of a tree is
    // found only from the one before it and so waits for it: the table is
    // walked as CHAINS chains side by side, each from an even share of its
    // keys, and the chains joined in the table's order.
    if (table->empty()) return out;
    constexpr std::size_t CHAINS = 8;
    const std::int64_t lowKey = table->begin()->first, highKey = table->rbegin()->first;
    runtime::IntMap::const_iterator at[CHAINS + 1];
    at[0] = table->begin();
    at[CHAINS] = table->end();
    for (std::size_t k = 1; k < CHAINS; ++k)
        at[k] = table->lower_bound(
            static_cast<std::int32_t>(lowKey + (highKey - lowKey) * static_cast<std::int64_t>(k) / std::int64_t(CHAINS)));
    // Nothing the walk calls comes back here: one set of chains a thread.
    thread_local std::vector<const runtime::Dynamic*> chain[CHAINS];
    for (auto& c : chain) c.clear();
    auto take = [](const runtime::Dynamic& value, std::vector<const runtime::Dynamic*>& into) {
        if (runtime::Object* o = value.objectIn()) {
            // The object, and the counts that lie just before it when it
            // was made with make_shared (the copy below takes a count).
            __builtin_prefetch(o);
            __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(o) - 8));
            into.push_back(&value);
        }
    };
    runtime::IntMap::const_iterator next[CHAINS];
    for (std::size_t k = 0; k < CHAINS; ++k) next[k] = at[k];
    for (bool more = true; more;) {
        more = false;
        for (std::size_t k = 0; k < CHAINS; ++k) {
            if (next[k] == at[k + 1]) continue;
            take((next[k]++)->second, chain[k]);
            more = true;
        }
    }
    std::vector<const runtime::Dynamic*> values;
    values.reserve(table->size());
    for (const auto& c : chain) values.insert(values.end(), c.begin(), c.end());
    out.reserve(values.size());
    for (const runtime::Dynamic* value : values) {
        // Nearly every entry is a plain actor: known by its exact type, it
        // needs no full cast; regions and terrain take the cast.
        runtime::Object* o = value->objectIn();
        if (typeid(*o) == typeid(Actor)) out.push_back(std::static_pointer_cast<Actor>(value->object()));
        else if (auto a = value->objectAs<Actor>()) out.push_back(std::move(a));
    }
    return out;
}

// The engine's step over its actors waits for memory more than it works:
// each actor's update reads a few lines of the actor and of the objects it
// points to, for hundreds of actors that no cache holds. The walk asks for
// them ahead, each stage once the lines the next one reads are in: the
// actor's own fields some actors ahead, then the objects they point to (the
// body's wrapper, the offset and last scale, the listener lists, the
// animation), then the library's body and the position vector the wrapper
// points to.
constexpr std::size_t AHEAD_FIELDS = 9, AHEAD_OBJECTS = 5, AHEAD_BODY = 2;

void prefetchFields(const Actor& a) {
    // The step's fields lie together, from `engine` to `isOnScreenCache`.
    const char* from = reinterpret_cast<const char*>(&a.engine);
    const char* to = reinterpret_cast<const char*>(&a.isOnScreenCache);
    for (const char* p = from; p < to; p += 64) __builtin_prefetch(p);
    __builtin_prefetch(to);
}

void prefetchObjects(const Actor& a) {
    if (a.body) a.body->prefetchSelf();
    if (a.currOffset) __builtin_prefetch(a.currOffset.get());
    if (a.lastScale) __builtin_prefetch(a.lastScale.get());
    // Its listener lists, read to learn they are empty.
    if (a.whenUpdatedListeners) __builtin_prefetch(a.whenUpdatedListeners.get());
    if (a.mouseOverListeners) __builtin_prefetch(a.mouseOverListeners.get());
    if (const auto* anim = a.currAnimation.get()) {
        __builtin_prefetch(anim);
        __builtin_prefetch(&anim->model);
        __builtin_prefetch(&anim->numFrames);
    }
}

/// The shake draws from the game's one generator, so that a seeded run
/// replays its frames.
double random01() { return behavior::Script::randomFloat(); }

}  // namespace

bool Engine::KeptActorWalk::stillFits(const runtime::IntMapPtr& table) const {
    if (!actors || !table || of.owner_before(table) || table.owner_before(of) || table->size() != size) return false;
    return table->empty() || (table->begin()->first == firstKey && table->rbegin()->first == lastKey);
}

std::shared_ptr<const Engine::ActorWalk> Engine::actorWalk() {
    // Each step and frame walks the table; read anew, its tree of nodes
    // that no cache holds costs as much as a good share of the walk itself.
    if (actorWalk_.stillFits(allActors)) return actorWalk_.actors;
    actorWalk_ = {};
    if (!allActors) return std::make_shared<const ActorWalk>();
    actorWalk_.actors = std::make_shared<const ActorWalk>(snapshotActors(allActors));
    actorWalk_.of = allActors;
    actorWalk_.size = allActors->size();
    if (!allActors->empty()) {
        actorWalk_.firstKey = allActors->begin()->first;
        actorWalk_.lastKey = allActors->rbegin()->first;
    }
    return actorWalk_.actors;
}

void Engine::checkActorWalk() {
    if (!actorWalk_.stillFits(allActors)) actorWalk_ = {};
}

double Engine::getTimer() {
    if (timer) return timer();
    if (auto* app = platform::Application::current()) return static_cast<double>(app->getTimer());
    return 0;
}

void Engine::onUpdate(EventPtr) {
    // A tear-down asked for during the frame runs when the frame is over.
    struct FrameScope {
        Engine& e;
        explicit FrameScope(Engine& engine) : e(engine) { e.inFrame_ = true; }
        ~FrameScope() {
            e.inFrame_ = false;
            if (e.tearDownPending_) e.finishTearDown();
        }
    } frameScope(*this);
    if (tornDown_) return;
    const double currentTime = getTimer();
    double elapsed = currentTime - lastTime;

    // The tool may hold the game; the time of the hold is not counted.
    if (utils::ToolsetInterface::paused) utils::ToolsetInterface::pause();
    if (elapsed > 10 && utils::ToolsetInterface::wasPaused) {
        elapsed = 10;
        utils::ToolsetInterface::wasPaused = false;
    }
    if (elapsed > 200) elapsed = 200;

    acc += elapsed;
    Engine::elapsedTime = elapsed;
    totalElapsedTime += utils::toInt32(elapsed);

    if (sceneToLoad_) {
        sceneToLoad_ = false;
        loadScene(sceneToEnter);
        sceneInitialized = true;
        if (!frameStopped) postUpdate(currentTime);
        return;
    }
    if (leave) {
        if (leave->isComplete()) {
            leave->deactivate();
            enterScene();
        }
        if (!frameStopped) postUpdate(currentTime);
        // A leaving transition that finished in this frame's steps covers
        // the screen: the scene left is torn down now, after its last
        // draw, and the next frame (which makes the new scene, as it would
        // have anyway) is spared the tear-down. A switch without a
        // transition keeps both in the next frame, so that no frame shows
        // no scene.
        if (leave && leave->isComplete() && leave->duration > 0 && !frameStopped && !tornDown_ &&
            !tearDownPending_) {
            leave->deactivate();
            leaveScene();
            sceneToLoad_ = true;
        }
        return;
    }
    if (enter && enter->isComplete()) {
        enter->deactivate();
        enter->cleanup();
        enter = nullptr;
    }
    if (sceneInitialized) {
        if (!frameStopped) postUpdate(currentTime);
    } else {
        // No step runs: the time of this frame is dropped instead of being
        // counted again by the next frame, which measures from lastTime.
        acc -= elapsed;
        lastTime = currentTime;
    }
}

void Engine::postUpdate(double currentTime) {
    while (acc > STEP_SIZE) {
        update(STEP_SIZE);
        acc -= STEP_SIZE;
        shareScreenWithInput();
        Input::update();
        if (frameStopped) return;
    }
    lastTime = currentTime;

    if (allActors && !allActors->empty()) {
        // removeActor changes the table: walk a snapshot of it.
        const auto walk = actorWalk();
        for (const auto& a : *walk) {
            if (a->physicsMode == 0 && !a->body) continue;
            if (a->dead || a->dying) {
                removeActor(a);
            } else if (a->updateMatrix || a->resetOrigin) {
                a->updateDrawingMatrix(true);
                a->updateMatrix = false;
                a->resetOrigin = false;
            } else if (a->smoothMove && (a->drawX != a->realX || a->drawY != a->realY)) {
                a->updateDrawingMatrix(true);
            }
        }
        checkActorWalk();
    }
    draw();
}

void Engine::update(double elapsed) {
    if (!scene) return;

    utils::motion::TweenManager::update(utils::toInt32(elapsed));

    if (!NO_PHYSICS && world) {
        const double lx = (cameraX / SCALE - paddingLeft) / physicsScale;
        const double ly = (cameraY / SCALE - paddingTop) / physicsScale;
        const double ux = lx + (paddingRight + screenWidth + paddingLeft) / physicsScale;
        const double uy = ly + (paddingBottom + screenHeight + paddingTop) / physicsScale;
        world->setScreenBounds(std::make_shared<physics::B2AABB>(physics::B2Vec2(lx, ly), physics::B2Vec2(ux, uy)));
    }

    // The mouse, in scene pixels.
    const double x = utils::toInt32(Input::mouseX / SCALE);
    const double y = utils::toInt32(Input::mouseY / SCALE);
    if (Input::mousePressed) {
        behavior::Script::mpx = x;
        behavior::Script::mpy = y;
        invokeListeners(whenMousePressedListeners);
    }
    if (Input::mouseReleased) {
        behavior::Script::mrx = x;
        behavior::Script::mry = y;
        invokeListeners(whenMouseReleasedListeners);
    }
    if (x != mx || y != my) {
        mx = x;
        my = y;
        invokeListeners(whenMouseMovedListeners);
        if (Input::mouseDown && !Input::mousePressed) invokeListeners(whenMouseDraggedListeners);
    }

    // Timed tasks, by index: a task may add or remove tasks while it runs.
    if (tasks) {
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(tasks->size()); ++i) {
            auto task = (*tasks)[static_cast<std::size_t>(i)].objectAs<behavior::TimedTask>();
            if (!task) continue;
            if (!task->done) task->update(STEP_SIZE);
            if (task->done) {
                const auto at = runtime::indexOfValue(*tasks, runtime::Dynamic(task));
                if (at >= 0) {
                    tasks->erase(tasks->begin() + at);
                    if (at <= i) --i;
                }
            }
        }
    }

    if (hasKeyPressedListeners && whenKeyPressedListeners) {
        // Names first: a listener may add or remove controls.
        std::vector<std::string> names;
        names.reserve(whenKeyPressedListeners->size());
        for (auto& [name, list] : *whenKeyPressedListeners) {
            (void)list;
            names.push_back(name);
        }
        for (const auto& name : names) {
            const bool pressed = Input::pressed(name);
            const bool released = Input::released(name);
            if (!pressed && !released) continue;
            if (!whenKeyPressedListeners) break;
            auto found = whenKeyPressedListeners->find(name);
            if (found == whenKeyPressedListeners->end()) continue;
            invokeListeners3(found->second.list(), pressed, released);
        }
    }
    keyPollOccurred = true;

    invokeListeners2(whenUpdatedListeners, elapsed);

    if (!NO_PHYSICS && world) {
        // The library's step clears the forces itself at its end (the
        // world's automatic clearing is never turned off): a second walk
        // over every body to clear them again is not made.
        world->step(0.01, 3, 3);
        if (DEBUG_DRAW) world->drawDebugData();
    }

    if (regions && !regions->empty()) {
        for (const auto& r : snapshotActors(regions)) r->innerUpdate(elapsed, true);
    }

    if (disableCollisionList) disableCollisionList->clear();
    if (collisionPairs) collisionPairs->clear();

    models::actor::Animation::updateAll(elapsed);

    if (allActors && !allActors->empty()) {
        // An actor's step may create, kill or recycle actors: walk a snapshot.
        const double left = cameraX / SCALE - paddingLeft;
        const double top = cameraY / SCALE - paddingTop;
        const double right = cameraX / SCALE + screenWidth + paddingRight;
        const double bottom = cameraY / SCALE + screenHeight + paddingBottom;
        // The snapshot holds each actor, and this engine is held while it
        // runs: a plain actor of this engine is updated without a hold of
        // its own (two counted references an actor fewer).
        const std::weak_ptr<runtime::Object> me = weak_from_this();
        const auto walk = actorWalk();
        const ActorWalk& actors = *walk;
        const std::size_t count = actors.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + AHEAD_FIELDS < count) prefetchFields(*actors[i + AHEAD_FIELDS]);
            if (i + AHEAD_OBJECTS < count) prefetchObjects(*actors[i + AHEAD_OBJECTS]);
            if (i + AHEAD_BODY < count && actors[i + AHEAD_BODY]->body) actors[i + AHEAD_BODY]->body->prefetchPlacement();
            const auto& a = actors[i];
            if (a->dead || a->recycled) continue;
            const bool boxPhysics = a->physicsMode == 0;
            if (boxPhysics && !a->body) continue;
            bool onScreen = false;
            const bool bodyActive = boxPhysics && a->body && a->body->isActive();
            if (!boxPhysics || bodyActive) {
                onScreen = a->colX + a->cacheWidth >= left && a->colY + a->cacheHeight >= top && a->colX < right &&
                           a->colY < bottom;
            }
            a->isOnScreenCache = onScreen || a->isHUD;
            if (a->killLeaveScreen && !onScreen) {
                recycleActor(a);
            } else if (boxPhysics ? (bodyActive || a->alwaysSimulate || a->isHUD)
                                  : (onScreen || a->alwaysSimulate || a->isHUD)) {
                const Actor& actor = *a;
                if (typeid(actor) == typeid(Actor) && !a->engine.owner_before(me) && !me.owner_before(a->engine) &&
                    !me.expired())
                    a->updateHeld(elapsed, false, this);
                else
                    a->innerUpdate(elapsed, false);
            }
            if (a->dead && disableCollisionList) disableCollisionList->push_back(runtime::Dynamic(a));
        }
        checkActorWalk();
    }

    keyPollOccurred = false;
    if (disableCollisionList) {
        for (auto& v : *disableCollisionList)
            if (auto a = v.objectAs<Actor>()) a->handlesCollisions = false;
    }

    if (animatedTiles) {
        for (std::size_t i = 0; i < animatedTiles->size(); ++i) {
            auto tile = (*animatedTiles)[i].objectAs<models::scene::Tile>();
            if (!tile) continue;
            tile->update(elapsed);
            if (tile->updateSource) tileUpdated = true;
        }
    }

    if (leave && leave->isActive()) leave->update(elapsed);
    else if (enter && enter->isActive()) enter->update(elapsed);

    if (layers) {
        std::vector<std::shared_ptr<models::scene::layers::RegularLayer>> all;
        all.reserve(layers->size());
        for (auto& [id, v] : *layers) {
            (void)id;
            if (auto l = v.objectAs<models::scene::layers::RegularLayer>()) all.push_back(std::move(l));
        }
        for (const auto& l : all) l->updatePosition(cameraX, cameraY, elapsed);
    }

    if (!NO_PHYSICS && DEBUG_DRAW && debugLayer) {
        debugLayer->setX(-cameraX);
        debugLayer->setY(-cameraY);
    }

    if (isShaking) {
        shakeTimer -= STEP_SIZE;
        if (shakeTimer <= 0) {
            stopShakingScreen();
            return;
        }
        if (master) {
            master->setX((2 * shakeIntensity * screenWidth * random01() - shakeIntensity * screenWidth) * SCALE);
            master->setY((2 * shakeIntensity * screenHeight * random01() - shakeIntensity * screenHeight) * SCALE);
        }
    }
}

void Engine::draw() {
    auto eachInteractive = [this](auto&& fn) {
        if (!interactiveLayers) return;
        for (std::size_t i = 0; i < interactiveLayers->size(); ++i)
            if (auto l = (*interactiveLayers)[i].objectAs<models::scene::Layer>()) fn(l);
    };
    eachInteractive([](const std::shared_ptr<models::scene::Layer>& l) {
        if (l->overlay) l->overlay->graphics()->clear();
    });
    if (hudLayer && hudLayer->overlay) hudLayer->overlay->graphics()->clear();

    if (g && transitionLayer) {
        g->graphics = transitionLayer->graphics();
        g->graphics->clear();
        g->resetGraphicsSettings();
    }

    if (g && allActors && !allActors->empty()) {
        const auto walk = actorWalk();
        for (const auto& a : *walk) {
            if (!a->whenDrawingListeners || a->whenDrawingListeners->empty()) continue;
            auto layer = a->layer.lock();
            if (!layer || !layer->overlay) continue;
            g->graphics = layer->overlay->graphics();
            g->drawActor = true;
            g->actor = a;
            g->translateToActor(a);
            g->resetGraphicsSettings();
            invokeListeners4(a->whenDrawingListeners, runtime::Dynamic(g), 0, 0);
        }
        checkActorWalk();
    }

    eachInteractive([this](const std::shared_ptr<models::scene::Layer>& l) {
        if (l->cameraMoved || tileUpdated) {
            if (l->tiles)
                l->tiles->draw(utils::toInt32(cameraX * l->scrollFactorX), utils::toInt32(cameraY * l->scrollFactorY));
            l->cameraMoved = false;
        }
    });
    tileUpdated = false;

    if (g && transitionLayer) {
        g->graphics = transitionLayer->graphics();
        g->drawActor = false;
        g->actor.reset();
        g->x = 0;
        g->y = 0;
        g->resetGraphicsSettings();
        invokeListeners4(whenDrawingListeners, runtime::Dynamic(g), 0, 0);
    }

    graphics::G::visitStringCache();

    if (leave && leave->isActive()) leave->draw(nullptr);
    else if (enter && enter->isActive()) enter->draw(nullptr);

    if (shaders && !shaders->empty()) {
        if (auto first = (*shaders)[0].objectAs<graphics::shaders::PostProcess>()) first->capture();
    }
}

void Engine::invokeListeners(runtime::ListPtr listeners) { runtime::invokeListeners(listeners); }
void Engine::invokeListeners2(runtime::ListPtr listeners, const runtime::Dynamic& a) {
    runtime::invokeListeners(listeners, runtime::List{a});
}
void Engine::invokeListeners3(runtime::ListPtr listeners, const runtime::Dynamic& a, const runtime::Dynamic& b) {
    runtime::invokeListeners(listeners, runtime::List{a, b});
}
void Engine::invokeListeners4(runtime::ListPtr listeners, const runtime::Dynamic& a, const runtime::Dynamic& b,
                              const runtime::Dynamic& c) {
    runtime::invokeListeners(listeners, runtime::List{a, b, c});
}
void Engine::invokeListeners5(runtime::ListPtr listeners, const runtime::Dynamic& a, const runtime::Dynamic& b,
                              const runtime::Dynamic& c, const runtime::Dynamic& d) {
    runtime::invokeListeners(listeners, runtime::List{a, b, c, d});
}
void Engine::invokeListeners6(runtime::ListPtr listeners, const runtime::Dynamic& a, const runtime::Dynamic& b,
                              const runtime::Dynamic& c, const runtime::Dynamic& d, const runtime::Dynamic& e) {
    runtime::invokeListeners(listeners, runtime::List{a, b, c, d, e});
}

}  // namespace com::corvex
