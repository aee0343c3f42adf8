// A physics step of 500 boxes piling up in a walled pit, through the
// engine's adapter (active region, group filter, contact listener, paused
// and ignore-gravity handling) against the same bodies in a plain library
// world, stepped side by side in the same run.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "SideBySide.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2World.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

using namespace com::corvex::physics;

namespace {

// Sets both worlds' load; startOf spreads these over 20 rows of 25, the last row at y = -2 - 19 *
// 1.6 = -32.4.
constexpr int BODIES = 500;
constexpr float DT = 1.0f / 60.0f;

/// Where the i-th box starts: 25 columns, staggered rows.
b2Vec2 startOf(int i) { return b2Vec2(2.0f + (i % 25) * 1.6f + (i / 25 % 2) * 0.4f, -2.0f - (i / 25) * 1.6f); }

/// Counts contacts as the engine's listener files them (no actors here).
class Listener : public B2ContactListener {
public:
    // Contacts begun and not yet ended; the final value becomes the "contacts" counter.
    int live = 0;
    void beginContact(const B2ContactPtr& c) override {
        B2ContactListener::beginContact(c);
        ++live;
    }
    void endContact(const B2ContactPtr& c) override {
        // Tested before the base handler runs, so nothing that handler does to the contact can
        // alter the count. A contact that is not begun leaves the count alone.
        if (c->isBegun()) --live;
        B2ContactListener::endContact(c);
    }
    void preSolve(const B2ContactPtr&, const std::shared_ptr<B2Manifold>&) override {}
};

// The engine side of the comparison. Its walls, boxes, gravity and densities have to match Raw
// number for number, or the ratio would compare two different piles.
struct Adapter {
    B2WorldPtr world = std::make_shared<B2World>(B2Vec2::make(0, 10), false);
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    Adapter() {
        world->setContactListener(listener);
        // Encloses the whole pit: the walls span x -2 to 44 and y -50 to 11, and the highest box
        // starts at y = -32.4.
        world->setScreenBounds(std::make_shared<B2AABB>(B2Vec2(-10, -100), B2Vec2(60, 20)));
        auto wall = [&](double x, double y, double hx, double hy) {
            auto def = std::make_shared<B2BodyDef>();
            def->position = B2Vec2::make(x, y);
            // Row and column in the collision map the benchmark installs; only 1 and 3 are enabled
            // there, so another number would not be marked to meet the boxes.
            def->groupID = 1;
            auto b = world->createBody(def);
            auto s = std::make_shared<B2PolygonShape>();
            s->setAsBox(hx, hy);
            b->createFixture2(s, 0)->groupID = -1000;
        };
        // Gravity points to +y, so this is the floor, with its top face at 10 - 1 = 9. The side
        // walls' inner faces lie at x = 0 and x = 42, while boxes start between x = 1.5 and 41.3.
        wall(21, 10, 22, 1);
        wall(-1, -20, 1, 30);
        wall(43, -20, 1, 30);
        for (int i = 0; i < BODIES; ++i) {
            auto def = std::make_shared<B2BodyDef>();
            def->type = B2BodyType::DYNAMIC;
            def->position = B2Vec2::make(startOf(i).x, startOf(i).y);
            // A settled pile that fell asleep would make the later steps almost free; Raw turns
            // sleeping off as well.
            def->allowSleep = false;
            def->groupID = 3;
            auto b = world->createBody(def);
            b->origin->set(-0.5, -0.5);
            b->size->set(1, 1);
            auto s = std::make_shared<B2PolygonShape>();
            s->setAsBox(0.5, 0.5);
            auto fd = std::make_shared<B2FixtureDef>();
            fd->shape = s;
            fd->density = 1;
            fd->groupID = -1000;
            b->createFixture(fd);
        }
    }
    // Raw::step must use the same time step and the same two iteration counts.
    void step() { world->step(DT, 3, 8); }
};

struct Raw {
    b2World world{b2Vec2(0, 10)};
    Raw() {
        world.SetAllowSleeping(false);
        auto wall = [&](float x, float y, float hx, float hy) {
            b2BodyDef def;
            def.position.Set(x, y);
            b2PolygonShape s;
            s.SetAsBox(hx, hy);
            // The library clones the shape and copies the definition, so both may live on this
            // function's stack.
            world.CreateBody(&def)->CreateFixture(&s, 0);
        };
        wall(21, 10, 22, 1);
        wall(-1, -20, 1, 30);
        wall(43, -20, 1, 30);
        for (int i = 0; i < BODIES; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = startOf(i);
            def.allowSleep = false;
            b2PolygonShape s;
            s.SetAsBox(0.5f, 0.5f);
            world.CreateBody(&def)->CreateFixture(&s, 1);
        }
    }
    void step() { world.Step(DT, 3, 8); }
};

void BM_WorldStep500(benchmark::State& state) {
    // Groups 1 (walls) and 3 (boxes) meet each other and themselves.
    auto saved = com::corvex::models::GameModel::collisionMap;
    // A 4 x 4 table of booleans: rows 1 and 3 read false, true, false, true, and rows 0 and 2 are
    // all false.
    auto map = std::make_shared<runtime::List>();
    for (int a = 0; a < 4; ++a) {
        runtime::List row;
        for (int b = 0; b < 4; ++b) row.push_back(runtime::Dynamic((a == 1 || a == 3) && (b == 1 || b == 3)));
        map->push_back(runtime::Dynamic::newList(row));
    }
    com::corvex::models::GameModel::collisionMap = map;
    Adapter adapter;
    Raw raw;
    // Let the pile form so that both measure a step full of contacts.
    for (int i = 0; i < 240; ++i) {
        // 240 steps of 1/60 s are four simulated seconds, taken in equal number by both worlds so
        // that they are timed at the same age.
        adapter.step();
        raw.step();
    }
    for (auto _ : state) {
        auto s = bench::sideBySide([&] { adapter.step(); }, [&] { raw.step(); }, 15, 20e-3);
        bench::report(state, s, "vs_box2d");
    }
    state.counters["contacts"] = adapter.listener->live;
    // The map is static, so the previous one is put back for whatever runs later in this process.
    com::corvex::models::GameModel::collisionMap = saved;
}
// One iteration is enough, because sideBySide does its own repeated timing inside the loop.
BENCHMARK(BM_WorldStep500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
