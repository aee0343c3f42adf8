#pragma once

// The isometric test stage with behaviours: scene and actor behaviours
// attached by class name, the engine's tasks and update listeners run in
// steps of 10 ms, controls pressed by name, frames drawn, the game
// attributes emptied, and actor types registered under the IDs the
// behaviours create by; and a small map of two sectors.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/graphics/G.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsoStage.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/DrawStack.h"
#include "runtime/List.h"

namespace room_test {

using namespace iso_test;
using game::facade::BrenicEngine;

struct RoomStage : IsoStage {
    std::vector<std::shared_ptr<com::corvex::behavior::BehaviorManager>> managers;

    void SetUp() override {
        IsoStage::SetUp();
        engine->behaviors = std::make_shared<com::corvex::behavior::BehaviorManager>();
        managers.push_back(engine->behaviors);
        engine->gameAttributes = std::make_shared<runtime::TextMap>();
        Engine::paused = false;
        image("plain", solid(16, 16, 0xFF808080u));
        BrenicEngine::resetErrors();
        // No map of a test before: a stage that wants one makes it.
        game::map::MapNode::currentMap = nullptr;
        game::render::DrawStack::currentMap = nullptr;
    }
    void TearDown() override {
        // As a scene's end does: the behaviours go, and with them the
        // references they hold to their actors.
        for (auto& m : managers) m->destroy();
        managers.clear();
        Engine::paused = false;
        IsoStage::TearDown();
    }

    /// A behaviour of the class on the scene (no actor) or on the actor,
    /// its fields set by `setup` before its init runs.
    template <class T, class Setup>
    std::shared_ptr<T> attach(const ActorPtr& actor, const std::string& name, const std::string& classname,
                              Setup setup, bool enabled = true) {
        auto manager = engine->behaviors;
        runtime::ObjectPtr owner = engine;
        if (actor) {
            if (!actor->behaviors) actor->behaviors = std::make_shared<com::corvex::behavior::BehaviorManager>();
            manager = actor->behaviors;
            managers.push_back(manager);
            owner = actor;
        }
        auto b = std::make_shared<com::corvex::behavior::Behavior>(owner, engine, 0, name, classname, enabled, false,
                                                                   std::make_shared<runtime::TextMap>(),
                                                                   actor ? "actor" : "scene", false);
        manager->add(b);
        b->initScript(true);
        auto script = std::dynamic_pointer_cast<T>(b->script);
        EXPECT_TRUE(script) << classname;
        if (!script) return nullptr;
        setup(*script);
        script->init();
        return script;
    }

    /// `ms` of game steps of 10 ms: the engine's tasks, then the scene's and
    /// the actors' update listeners.
    void run(int ms) {
        for (int t = 0; t < ms; t += 10) {
            // By index, as the engine's step: a task added by a task runs in
            // the same pass.
            for (std::size_t i = 0; engine->tasks && i < engine->tasks->size(); ++i)
                if (auto tt = (*engine->tasks)[i].objectAs<com::corvex::behavior::TimedTask>(); tt && !tt->done)
                    tt->update(10);
            call(engine->whenUpdatedListeners, {runtime::Dynamic(10.0)});
            for (const auto& a : updated) call(a->whenUpdatedListeners, {runtime::Dynamic(10.0)});
        }
    }
    /// The actors whose update listeners `run` calls.
    std::vector<ActorPtr> updated;

    /// The key-state listeners of a control, called as a press or a release.
    void control(const std::string& name, bool pressed) {
        if (!engine->whenKeyPressedListeners) return;
        auto it = engine->whenKeyPressedListeners->find(name);
        if (it == engine->whenKeyPressedListeners->end() || !it->second.isList()) return;
        call(it->second.list(), {runtime::Dynamic(pressed), runtime::Dynamic(!pressed)});
    }
    /// One drawn frame of the scene's drawing listeners.
    void frame() {
        auto g = std::make_shared<com::corvex::graphics::G>();
        call(engine->whenDrawingListeners, {runtime::Dynamic(g), runtime::Dynamic(0), runtime::Dynamic(0)});
    }
    static void call(const runtime::ListPtr& listeners, const runtime::List& args) {
        if (!listeners) return;
        const runtime::List copy = *listeners;
        for (const auto& l : copy) l.call(args);
    }

    /// An actor type that the behaviours find by `id`.
    ActorTypePtr registered(std::int32_t id, std::int32_t w = 16, std::int32_t h = 16) {
        auto t = type(id, w, h);
        resources->set(id, runtime::Dynamic(t));
        return t;
    }

    /// A free isometric actor of the type drawn from the image "plain".
    ActorPtr isoActor(const ActorTypePtr& t, double x, double y) {
        ActorPtr a = actor(t, x, y);
        BrenicEngine::makeActorIsometric2(a, 0, std::string("plain"));
        return a;
    }

    static runtime::Dynamic attribute(const std::string& name) { return Script::getGameAttribute(name); }
    static void set(const std::string& name, const runtime::Dynamic& value) { Script::setGameAttribute(name, value); }
};

/// A map of 10 x 10 cells on one level whose columns 5 to 9 are sector 1,
/// its camera cell at column 5; the current map of the map and the draw
/// stack.
/// With `floors`, every cell is a floor of `tileSize` pixels, as a built
/// map's are, for what asks the cell under a point (a shot is made only
/// over one).
inline std::shared_ptr<game::map::MapNode> twoSectors(bool floors = false, std::int32_t tileSize = 32) {
    auto m = std::make_shared<game::map::MapNode>();
    m->width = 10;
    m->height = 10;
    m->depth = 1;
    if (floors) {
        m->tileSize = m->tileDepth = tileSize;
        m->initialize();
        for (std::int32_t r = 0; r < m->height; ++r)
            for (std::int32_t k = 0; k < m->width; ++k) {
                auto n = game::ai::YGraphNode::create(r, k, m);
                n->nodeType = game::ai::YGraphNode::FLOOR;
                m->mapNodes[std::size_t(r)][std::size_t(k)] = n;
            }
        game::facade::BrenicIsometric::gridWidth = m->width * tileSize;
    }
    m->sectorMap = std::vector<std::int32_t>(100, 0);
    for (int row = 0; row < 10; ++row)
        for (int col = 5; col < 10; ++col) (*m->sectorMap)[std::size_t(row * 10 + col)] = 1;
    for (int id = 0; id < 2; ++id) m->sectors.push_back(game::map::Sector::create(id));
    m->sectors[1]->cameraX = 5;
    game::map::MapNode::currentMap = m;
    game::render::DrawStack::currentMap = m;
    return m;
}

}  // namespace room_test
