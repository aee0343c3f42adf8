// (Beside the physics adapter: its baselines call Box2D itself.)
//
// The engine's update step with actors on Box2D and with actors in simple
// collision, each beside the plain work it wraps, in the same run:
//
// - 500 physics actors piling up in a walled pit, made by the engine from
//   a scene, against a plain Box2D world holding a copy of the same bodies
//   (type, place, fixtures, mass) stepped with the same time step and
//   iterations ("vs_box2d").
// - N simple-collision movers crossing a field of 1,000 members of the
//   group they collide with (25 rows of posts, one post of each row
//   reaching into the movers' lane), against a plain loop that tests each
//   mover's box against each member's box ("vs_plain_loop"); run for 100,
//   200 and 500 movers to show how the step grows.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "SideBySide.h"
#include "corvex/BenchGame.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2World.h"
#include "runtime/List.h"

namespace {

using namespace benchgame;
using com::corvex::models::Actor;
namespace physics = com::corvex::physics;

constexpr int BOXES = 500;
constexpr int BOXES_GROUP = 4, WALLS_GROUP = 5, MOVERS_GROUP = 6, MEMBERS_GROUP = 7;
constexpr int PIT_SCENE = 1;
constexpr int MEMBERS = 1000, LANES = 25, POSTS_PER_LANE = MEMBERS / LANES, LANE_HEIGHT = 17;
constexpr int MOVER_SPEED = 20;  // pixels per second over 10: 2 pixels per step

GameDef game(const std::vector<int>& moverCounts) {
    GameDef g;
    g.groups = {{BOXES_GROUP, "Boxes"}, {WALLS_GROUP, "Walls"}, {MOVERS_GROUP, "Movers"}, {MEMBERS_GROUP, "Members"}};
    g.collide = {{BOXES_GROUP, BOXES_GROUP}, {BOXES_GROUP, WALLS_GROUP}, {MOVERS_GROUP, MEMBERS_GROUP}};
    g.resources = json::array({sprite(1, "Box", 14, 14), sprite(2, "Floor", 480, 16), sprite(3, "Side", 16, 400),
                               sprite(4, "Mover", 8, 8), sprite(5, "Post", 4, 4), sprite(6, "TallPost", 4, 13),
                               actorType(10, "Box", 1, BOXES_GROUP, 0, Body::DYNAMIC),
                               actorType(11, "Floor", 2, WALLS_GROUP, 0, Body::STATIC),
                               actorType(12, "Side", 3, WALLS_GROUP, 0, Body::STATIC),
                               actorType(20, "Mover", 4, MOVERS_GROUP, 1, Body::DYNAMIC, {}, true),
                               actorType(21, "Post", 5, MEMBERS_GROUP, 1, Body::STATIC, {}, true),
                               actorType(22, "TallPost", 6, MEMBERS_GROUP, 1, Body::STATIC, {}, true)});

    SceneDef pit;
    pit.id = PIT_SCENE;
    pit.name = "Pit";
    pit.gravityY = 10;
    int aid = 0;
    // A placement is the actor's origin, here the middle of its frame.
    pit.actors.push_back(placement(aid++, 11, WALLS_GROUP, 240, 424));
    pit.actors.push_back(placement(aid++, 12, WALLS_GROUP, 8, 216));
    pit.actors.push_back(placement(aid++, 12, WALLS_GROUP, 472, 216));
    for (int i = 0; i < BOXES; ++i)
        pit.actors.push_back(placement(aid++, 10, BOXES_GROUP, 31 + (i % 25) * 17, 406 - 17 - (i / 25) * 17));
    g.scenes.push_back(pit);

    for (int movers : moverCounts) {
        SceneDef field;
        field.id = movers;
        field.name = "Field";
        aid = 0;
        for (int r = 0; r < LANES; ++r)
            for (int c = 0; c < POSTS_PER_LANE; ++c)
                field.actors.push_back(placement(aid++, c == POSTS_PER_LANE / 2 ? 22 : 21, MEMBERS_GROUP, 4 + c * 12,
                                                 r * LANE_HEIGHT));
        for (int i = 0; i < movers; ++i) {
            const int lane = i % LANES, inLane = i / LANES;
            field.actors.push_back(placement(aid++, 20, MOVERS_GROUP, 8 + (inLane * 23) % 460, lane * LANE_HEIGHT + 6));
        }
        g.scenes.push_back(field);
    }
    return g;
}

/// A plain Box2D world with a copy of every body of the engine's world.
struct RawCopy {
    b2World world;
    int bodies = 0;
    explicit RawCopy(physics::B2World& from)
        : world(b2Vec2(static_cast<float>(from.getGravity()->x), static_cast<float>(from.getGravity()->y))) {
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);
        world.SetWarmStarting(true);
        for (auto b = from.getBodyList(); b; b = b->getNext()) {
            b2BodyDef def;
            def.type = static_cast<b2BodyType>(b->getType());
            def.position.Set(static_cast<float>(b->getPosition()->x), static_cast<float>(b->getPosition()->y));
            def.angle = static_cast<float>(b->getAngle());
            def.fixedRotation = b->isFixedRotation();
            def.allowSleep = b->isSleepingAllowed();
            def.linearVelocity.Set(static_cast<float>(b->getLinearVelocity()->x),
                                   static_cast<float>(b->getLinearVelocity()->y));
            b2Body* copy = world.CreateBody(&def);
            for (auto f = b->getFixtureList(); f; f = f->getNext()) {
                b2FixtureDef fd;
                b2PolygonShape polygon;
                b2CircleShape circle;
                if (std::dynamic_pointer_cast<physics::B2PolygonShape>(f->getShape())) {
                    // The box the library holds, from its bounds in the world
                    // (the bodies here do not turn): the bounds less the
                    // polygon skin, around their centre in the body's frame.
                    const auto& box = f->getAABB();
                    const float hx = static_cast<float>((box->upperBound->x - box->lowerBound->x) / 2) - b2_polygonRadius;
                    const float hy = static_cast<float>((box->upperBound->y - box->lowerBound->y) / 2) - b2_polygonRadius;
                    const b2Vec2 centre(static_cast<float>((box->upperBound->x + box->lowerBound->x) / 2) - def.position.x,
                                        static_cast<float>((box->upperBound->y + box->lowerBound->y) / 2) - def.position.y);
                    polygon.SetAsBox(hx, hy, b2MulT(b2Rot(def.angle), centre), 0);
                    fd.shape = &polygon;
                } else if (auto c = std::dynamic_pointer_cast<physics::B2CircleShape>(f->getShape())) {
                    circle.m_radius = static_cast<float>(c->getRadius());
                    circle.m_p.Set(static_cast<float>(c->getLocalPosition()->x),
                                   static_cast<float>(c->getLocalPosition()->y));
                    fd.shape = &circle;
                } else {
                    continue;
                }
                fd.density = static_cast<float>(f->getDensity());
                fd.friction = static_cast<float>(f->getFriction());
                fd.restitution = static_cast<float>(f->getRestitution());
                fd.isSensor = f->isSensor();
                copy->CreateFixture(&fd);
            }
            if (def.type == b2_dynamicBody) {
                b2MassData md;
                md.mass = static_cast<float>(b->getMass());
                md.I = static_cast<float>(b->getInertia());
                md.center.Set(static_cast<float>(b->getLocalCenter()->x), static_cast<float>(b->getLocalCenter()->y));
                copy->SetMassData(&md);
            }
            ++bodies;
        }
    }
    void step() { world.Step(0.01f, 3, 3); }
};

int contactsOf(b2World& world) {
    int n = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) ++n;
    return n;
}

/// Touching contacts of the engine's world, each counted once.
int contactsOf(physics::B2World& world) {
    std::set<const physics::B2Contact*> seen;
    for (auto b = world.getBodyList(); b; b = b->getNext())
        for (const auto& c : b->getContactList())
            if (c && c->isTouching()) seen.insert(c.get());
    return static_cast<int>(seen.size());
}

/// The mean height of the dynamic bodies, in physics units.
template <class Next> double meanY(Next each) {
    double sum = 0;
    int n = 0;
    each([&](double y) {
        sum += y;
        ++n;
    });
    return n ? sum / n : 0;
}

void BM_PhysicsActorStep500(benchmark::State& state) {
    install(game({}));
    RunningEngine running(PIT_SCENE);
    auto& world = *running.engine->world;
    RawCopy raw(world);
    // Let the pile form in both, so that each measures a step full of contacts.
    for (int i = 0; i < 240; ++i) {
        running.step();
        raw.step();
    }
    for (auto _ : state) {
        auto s = bench::sideBySide([&] { running.step(); }, [&] { raw.step(); }, 15, 20e-3);
        bench::report(state, s, "vs_box2d");
    }
    state.counters["bodies"] = raw.bodies;
    state.counters["contacts"] = contactsOf(world);
    state.counters["raw_contacts"] = contactsOf(raw.world);
    state.counters["mean_y"] = meanY([&](auto add) {
        for (auto b = world.getBodyList(); b; b = b->getNext())
            if (b->getType() == physics::B2BodyType::DYNAMIC) add(b->getPosition()->y);
    });
    state.counters["raw_mean_y"] = meanY([&](auto add) {
        for (b2Body* b = raw.world.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_dynamicBody) add(b->GetPosition().y);
    });
}
BENCHMARK(BM_PhysicsActorStep500)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The movers' own rule, as a behaviour would keep it: a mover that was
/// stopped by a post or reached the edge of the field turns round.
struct Turning {
    std::vector<std::shared_ptr<Actor>> movers;
    std::vector<double> direction;
    explicit Turning(com::corvex::Engine& engine) {
        if (engine.actorsOfType) {
            auto found = engine.actorsOfType->find(20);
            if (found != engine.actorsOfType->end() && found->second.isList())
                for (auto& v : *found->second.list())
                    if (auto a = v.objectAs<Actor>()) movers.push_back(a);
        }
        direction.assign(movers.size(), 1);
        for (std::size_t i = 0; i < movers.size(); ++i) {
            direction[i] = i % 2 ? -1 : 1;
            movers[i]->xSpeed = direction[i] * MOVER_SPEED;
        }
    }
    void apply() {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Actor& a = *movers[i];
            const double x = a.realX;
            if (a.xSpeed == 0 || (x < 6 && direction[i] < 0) || (x > 466 && direction[i] > 0)) direction[i] = -direction[i];
            a.xSpeed = direction[i] * MOVER_SPEED;
        }
    }
};

/// The same question asked without the engine: each mover's box, moved,
/// against each member's box, in plain arrays.
struct PlainField {
    struct Box {
        double x, y, w, h;
    };
    /// The box of a frame whose middle is at (x, y), as the engine places it.
    static Box centred(double x, double y, double w, double h) { return {x - w / 2, y - h / 2, w, h}; }
    std::vector<Box> movers, members;
    std::vector<double> direction;
    PlainField(int moverCount) {
        for (int r = 0; r < LANES; ++r)
            for (int c = 0; c < POSTS_PER_LANE; ++c)
                members.push_back(centred(4.0 + c * 12, double(r * LANE_HEIGHT), 4, c == POSTS_PER_LANE / 2 ? 13.0 : 4.0));
        for (int i = 0; i < moverCount; ++i) {
            const int lane = i % LANES, inLane = i / LANES;
            movers.push_back(centred(8.0 + (inLane * 23) % 460, double(lane * LANE_HEIGHT + 6), 8, 8));
            direction.push_back(i % 2 ? -1 : 1);
        }
    }
    int step() {
        int hits = 0;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Box& m = movers[i];
            const double nx = m.x + direction[i] * 2;
            bool hit = false;
            for (const Box& o : members)
                if (o.x <= nx + m.w && o.y <= m.y + m.h && nx <= o.x + o.w && m.y <= o.y + o.h) {
                    hit = true;
                    break;
                }
            if (hit || nx < 6 || nx > 466) {
                direction[i] = -direction[i];
                ++hits;
            } else {
                m.x = nx;
            }
        }
        return hits;
    }
};

void BM_SimpleMoversAgainstGroup(benchmark::State& state) {
    const int movers = static_cast<int>(state.range(0));
    install(game({movers}));
    RunningEngine running(movers, true);
    Turning turning(*running.engine);
    PlainField plain(movers);
    for (int i = 0; i < 20; ++i) {
        turning.apply();
        running.step();
    }
    for (auto _ : state) {
        auto s = bench::sideBySide(
            [&] {
                turning.apply();
                running.step();
            },
            [&] { benchmark::DoNotOptimize(plain.step()); }, 15, 20e-3);
        bench::report(state, s, "vs_plain_loop");
        state.counters["ms_per_step"] = s.mine * 1e3;
    }
    state.counters["movers"] = static_cast<double>(turning.movers.size());
}
BENCHMARK(BM_SimpleMoversAgainstGroup)->Arg(100)->Arg(200)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
