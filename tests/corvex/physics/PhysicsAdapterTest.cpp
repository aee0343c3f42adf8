/*
 * Runs the physics adapter against the real Box2D library and checks that its bodies, fixtures,
 * contacts and joints behave as the engine expects. The fixture supplies a collision map, a world
 * and a counting listener; the tests add bodies, step the world and compare the results with
 * worked values or with Box2D used directly. Many of them also hold on to wrappers after the
 * library object behind them is gone, and expect empty answers instead of a crash. Changes made
 * during a step, numbers that are not finite and shapes Box2D would reject are covered in the same
 * way.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "com/corvex/models/GameModel.h"
#include "com/corvex/physics/B2AABB.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Joint.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/physics/B2World.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace physics_adapter_test {
namespace {

using namespace com::corvex::physics;
using com::corvex::models::GameModel;
using runtime::Dynamic;

// Stands for a bad number handed in by the engine; it compares unequal even to itself, so the
// tests check results with isfinite or against the old value.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Sixty steps make one second, the base of the times and distances worked out below.
constexpr double DT = 1.0 / 60.0;

/// A listener that counts what the world tells it; the base class's end
/// handling runs, so its once-only rule is what is counted.
class CountingListener : public B2ContactListener {
public:
    int begins = 0, ends = 0, preSolves = 0;
    std::vector<int32_t> keys;
    std::function<void(const B2ContactPtr&)> onBegin;

    // The base class handles the begin before the key is read. onBegin comes last, so a callback
    // that throws still leaves the contact counted and its key recorded.
    void beginContact(const B2ContactPtr& c) override {
        B2ContactListener::beginContact(c);
        ++begins;
        keys.push_back(c->key);
        if (onBegin) onBegin(c);
    }
    void endContact(const B2ContactPtr& c) override {
        // Read before the base class handles the end: once a contact has been ended it no longer
        // counts as begun, so a second end finds false here and is not counted.
        const bool filed = c->isBegun();
        B2ContactListener::endContact(c);
        if (filed) ++ends;
    }
    void preSolve(const B2ContactPtr&, const std::shared_ptr<B2Manifold>&) override { ++preSolves; }
};

/// Group 3 collides with itself and with group 1 in a 4 by 4 collision map.
class PhysicsWorld : public ::testing::Test {
protected:
    // Puts the test map in place of the global one before the world is made, and keeps the old map
    // for TearDown.
    void SetUp() override {
        auto map = std::make_shared<runtime::List>();
        for (int a = 0; a < 4; ++a) {
            runtime::List row;
            // The condition is symmetric, so the pairs 3-3, 3-1 and 1-3 are true and the other
            // thirteen entries false. Group 1 does not collide with itself.
            for (int b = 0; b < 4; ++b) row.push_back(Dynamic((a == 3 && (b == 3 || b == 1)) || (b == 3 && a == 1)));
            map->push_back(Dynamic::newList(row));
        }
        savedMap = GameModel::collisionMap;
        GameModel::collisionMap = map;
        // Gravity points towards larger y, so "down" is up in value: a floor has a larger y than
        // what stands on it.
        world = std::make_shared<B2World>(B2Vec2::make(0, 10), true);
        listener = std::make_shared<CountingListener>();
        world->setContactListener(listener);
    }
    // The world goes while the test's map is still in force; then the global map is put back for
    // later tests.
    void TearDown() override {
        world.reset();
        GameModel::collisionMap = savedMap;
    }

    // Makes a body with one box fixture, hx and hy being half sizes. With density 1 the mass is 4
    // * hx * hy, so a box of 1 by 1 weighs 4. Called during a step it returns a body that is only
    // completed after the step.
    B2BodyPtr box(double x, double y, double hx, double hy, B2BodyType type, int32_t group = 3) {
        auto def = std::make_shared<B2BodyDef>();
        def->type = type;
        def->position = B2Vec2::make(x, y);
        def->groupID = group;
        auto body = world->createBody(def);
        auto shape = std::make_shared<B2PolygonShape>();
        shape->setAsBox(hx, hy);
        auto fd = std::make_shared<B2FixtureDef>();
        fd->shape = shape;
        fd->density = 1;
        // With this value the fixture has no group of its own and the filter uses the body's
        // group, which is how the group argument takes effect.
        fd->groupID = -1000;
        body->createFixture(fd);
        return body;
    }
    // Eight velocity and three position iterations per step, the same numbers the comparison with
    // the bare library uses.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world->step(DT, 8, 3);
    }

    runtime::ListPtr savedMap;
    B2WorldPtr world;
    std::shared_ptr<CountingListener> listener;
};

TEST(B2ShapeTest, BoundsOfPlacedShapes) {
    // A quarter turn swaps the box's half sizes: 2 by 1 becomes 1 by 2 around (10, 20), hence 9 to
    // 11 and 18 to 22. The tolerance of 1e-9 is finer than float can hold at these sizes, so the
    // bounds have to be computed in double, and no collision margin may be added.
    auto xf = std::make_shared<B2Transform>(B2Vec2(10, 20), M_PI / 2);
    auto aabb = std::make_shared<B2AABB>();

    auto poly = std::make_shared<B2PolygonShape>();
    poly->setAsBox(2, 1);
    poly->computeAABB(aabb, xf);
    EXPECT_NEAR(aabb->lowerBound->x, 9, 1e-9);
    EXPECT_NEAR(aabb->upperBound->x, 11, 1e-9);
    EXPECT_NEAR(aabb->lowerBound->y, 18, 1e-9);
    EXPECT_NEAR(aabb->upperBound->y, 22, 1e-9);

    auto circle = std::make_shared<B2CircleShape>(3);
    // The turn carries the local centre (1, 0) to (0, 1), so the circle's centre is (10, 21) and
    // its radius of 3 gives 7 on the left and 24 at the far y side.
    circle->setLocalPosition(B2Vec2::make(1, 0));
    circle->computeAABB(aabb, xf);
    EXPECT_NEAR(aabb->lowerBound->x, 7, 1e-9);
    EXPECT_NEAR(aabb->upperBound->y, 24, 1e-9);

    auto a = std::make_shared<B2AABB>(B2Vec2(0, 0), B2Vec2(1, 1));
    auto b = std::make_shared<B2AABB>(B2Vec2(1, 1), B2Vec2(2, 3));
    EXPECT_TRUE(a->testOverlap(b)) << "touching boxes overlap";
    // The target is also one of the inputs, so combine must not lose a's old corners while it
    // writes the new ones.
    a->combine(a, b);
    EXPECT_EQ(a->upperBound->y, 3);
    EXPECT_EQ(a->lowerBound->x, 0);
}

TEST(B2ShapeTest, VectorNormalizeKeepsTinyVectors) {
    B2Vec2 v(3, 4);
    // normalize returns the length from before the change. A zero vector has no direction: it
    // gives 0 and is left as it was, without a division that would turn it into NaN.
    EXPECT_EQ(v.normalize(), 5);
    EXPECT_NEAR(v.length(), 1, 1e-12);
    B2Vec2 z(0, 0);
    EXPECT_EQ(z.normalize(), 0);
    EXPECT_EQ(z.x, 0);
}

// A regular polygon of many vertices becomes several library pieces sharing
// one fixture; its mass is that of the whole outline, as the library
// computes it for an outline it can hold itself.
TEST_F(PhysicsWorld, PolygonsOfAnyVertexCountKeepTheirMass) {
    // Box2D polygons hold 8 vertices by default, so 3 and 8 fit in one piece while 9, 16 and 40
    // have to be split.
    for (int n : {3, 8, 9, 16, 40}) {
        SCOPED_TRACE(n);
        std::vector<B2Vec2Ptr> vs;
        for (int i = 0; i < n; ++i) vs.push_back(B2Vec2::make(2 * std::cos(2 * M_PI * i / n), 2 * std::sin(2 * M_PI * i / n)));
        // With 0 as the second argument the whole vector is taken, as the vertex count confirms.
        auto shape = B2PolygonShape::asArray(vs, 0);
        EXPECT_EQ(shape->getVertexCount(), n);
        auto def = std::make_shared<B2BodyDef>();
        def->type = B2BodyType::DYNAMIC;
        auto body = world->createBody(def);
        body->createFixture2(shape, 1);
        EXPECT_EQ(body->getFixtureCount(), 1);
        // Area of a regular polygon with radius 2: n triangles of 0.5 * 2 * 2 * sin(2 pi / n). For
        // n = 8 that is about 11.31, and at density 1 the mass is the same number.
        const double area = 0.5 * n * 4 * std::sin(2 * M_PI / n);
        EXPECT_NEAR(body->getMass(), area, area * 1e-4);
        EXPECT_NEAR(body->getLocalCenter()->x, 0, 1e-5);
        EXPECT_EQ(std::static_pointer_cast<B2PolygonShape>(body->getFixtureList()->getShape())->getVertexCount(), n) << "the fixture keeps the outline whole";
        world->destroyBody(body);
    }
}

// Outlines the library would refuse (or abort on) make a fixture without
// library pieces instead: it collides with nothing and nothing crashes.
TEST_F(PhysicsWorld, DegenerateShapesAreRefusedQuietly) {
    auto def = std::make_shared<B2BodyDef>();
    def->type = B2BodyType::DYNAMIC;
    auto body = world->createBody(def);
    // In order: no points, too few points, points on one line, points so close together that the
    // library would weld them, a coordinate that is no number, and a null point.
    const std::vector<std::vector<B2Vec2Ptr>> outlines = {
        {},
        {B2Vec2::make(0, 0), B2Vec2::make(1, 1)},
        {B2Vec2::make(0, 0), B2Vec2::make(1, 1), B2Vec2::make(2, 2)},
        {B2Vec2::make(0, 0), B2Vec2::make(0.0001, 0), B2Vec2::make(0, 0.0001)},
        {B2Vec2::make(0, 0), B2Vec2::make(NaN, 0), B2Vec2::make(1, 1)},
        {nullptr, B2Vec2::make(0, 0), B2Vec2::make(1, 0)},
    };
    for (const auto& o : outlines) body->createFixture2(B2PolygonShape::asArray(o, 0), 1);
    body->createFixture2(std::make_shared<B2CircleShape>(NaN), 1);
    auto edge = std::make_shared<B2EdgeShape>();
    // Both ends are the same point, an edge without length.
    edge->set(B2Vec2::make(1, 1), B2Vec2::make(1, 1));
    body->createFixture2(edge, 0);
    // Six outlines, the circle and the edge: each is still counted as a fixture of the body.
    EXPECT_EQ(body->getFixtureCount(), 8);
    // Stepping is the real check, since bad geometry that got through would stop the library or
    // turn the body's position into NaN here.
    steps(5);
    EXPECT_TRUE(std::isfinite(body->getPosition()->y));
}

// Runs the same body through the adapter and through Box2D itself. Both get the same shape,
// density, speeds, time step and iterations, so after 90 steps they have to agree to float
// precision; any extra force or different order of integration in the adapter would show up as
// drift.
TEST_F(PhysicsWorld, SteppingMatchesTheLibraryAlone) {
    auto a = box(0, 0, 1, 1, B2BodyType::DYNAMIC);
    a->setLinearVelocity(B2Vec2::make(3, -2));
    a->setAngularVelocity(1.5);

    b2World raw(b2Vec2(0, 10));
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    b2Body* r = raw.CreateBody(&bd);
    b2PolygonShape ps;
    ps.SetAsBox(1, 1);
    r->CreateFixture(&ps, 1);
    r->SetLinearVelocity(b2Vec2(3, -2));
    r->SetAngularVelocity(1.5f);

    for (int i = 0; i < 90; ++i) {
        world->step(DT, 8, 3);
        raw.Step(static_cast<float>(DT), 8, 3);
    }
    EXPECT_FLOAT_EQ(a->getPosition()->x, r->GetPosition().x);
    EXPECT_FLOAT_EQ(a->getPosition()->y, r->GetPosition().y);
    EXPECT_FLOAT_EQ(a->getAngle(), r->GetAngle());
}

TEST_F(PhysicsWorld, IgnoringGravityAndPausing) {
    auto falling = box(0, 0, 1, 1, B2BodyType::DYNAMIC);
    auto floating = box(10, 0, 1, 1, B2BodyType::DYNAMIC);
    floating->setIgnoreGravity(true);
    auto paused = box(20, 0, 1, 1, B2BodyType::DYNAMIC);
    paused->setLinearVelocity(B2Vec2::make(5, 0));
    paused->setPaused(true);
    // Half a second of falling gives a little over 0.5 * 10 * 0.25 = 1.25, safely past the 1 asked
    // for.
    steps(30);
    EXPECT_GT(falling->getPosition()->y, 1);
    EXPECT_NEAR(floating->getPosition()->y, 0, 1e-6);
    EXPECT_EQ(paused->getPosition()->x, 20);
    EXPECT_EQ(paused->getPosition()->y, 0);
    EXPECT_NEAR(paused->getLinearVelocity()->x, 5, 1e-6) << "the speed waits for the body to go on";
    paused->setPaused(false);
    steps(30);
    // Half a second at the kept speed of 5 covers 2.5, from 20 to about 22.5; gravity acts again
    // from the moment the pause ends.
    EXPECT_GT(paused->getPosition()->x, 22);
    EXPECT_GT(paused->getPosition()->y, 1);
}

TEST_F(PhysicsWorld, ActiveRegionFollowsTheBounds) {
    auto inside = box(5, 5, 1, 1, B2BodyType::DYNAMIC);
    auto outside = box(100, 5, 1, 1, B2BodyType::DYNAMIC);
    auto always = box(100, 50, 1, 1, B2BodyType::DYNAMIC);
    always->setAlwaysActive(true);
    auto wall = box(200, 5, 1, 1, B2BodyType::STATIC);
    for (auto& b : {inside, outside, always, wall}) {
        // Origin and size describe the body's box relative to its position. For the body at x =
        // 100 this covers 99 to 101, and that box, not the position, is tested against the region.
        b->origin->set(-1, -1);
        b->size->set(2, 2);
    }
    // Without gravity the bodies stay put, so only the changing bounds decide who is active.
    world->setGravity(B2Vec2::make(0, 0));
    steps(1);
    EXPECT_TRUE(outside->isActive()) << "no culling before the bounds are given";

    world->setScreenBounds(std::make_shared<B2AABB>(B2Vec2(0, 0), B2Vec2(40, 30)));
    steps(1);
    EXPECT_TRUE(inside->isActive());
    EXPECT_FALSE(outside->isActive());
    EXPECT_FALSE(outside->isAwake());
    EXPECT_TRUE(always->isActive());
    EXPECT_TRUE(wall->isActive()) << "static bodies are left alone";

    // Touching the region brings a body back.
    world->setScreenBounds(std::make_shared<B2AABB>(B2Vec2(0, 0), B2Vec2(99, 30)));
    // The region now ends at x = 99, exactly where the body's box begins, so sharing an edge
    // counts as being inside.
    steps(1);
    EXPECT_TRUE(outside->isActive());
    EXPECT_TRUE(outside->isAwake());

    // Paused bodies are not put away.
    inside->setPaused(true);
    world->setScreenBounds(std::make_shared<B2AABB>(B2Vec2(300, 300), B2Vec2(400, 400)));
    // The region is now far from all the bodies. The paused one stays active while the unpaused
    // one is put away again.
    steps(1);
    EXPECT_TRUE(inside->isActive());
    EXPECT_FALSE(outside->isActive());
}

// Asks the filter directly, without a step, and compares the answer with a table of group pairs.
// Pairs from 0 to 3 come from the map and numbers outside it, such as 7 or -5, collide with
// nothing here. Group -2 is special: it collides with 3 and with itself but not with 1, so it
// cannot be treated as another name for 3.
TEST_F(PhysicsWorld, ContactFilterDecidesByGroups) {
    struct Case {
        int32_t a, b;
        bool touch;
    };
    const Case cases[] = {
        {3, 3, true}, {3, 1, true}, {1, 3, true}, {2, 3, false}, {3, -1, false}, {-1, -2, false},
        {-2, 3, true}, {-2, 1, false}, {1, -2, false}, {-2, -2, true}, {3, 7, false}, {-5, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        auto fa = box(0, 0, 1, 1, B2BodyType::DYNAMIC, c.a);
        auto fb = box(0, 0, 1, 1, B2BodyType::DYNAMIC, c.b);
        EXPECT_EQ(B2ContactFilter::shouldCollide(*fa->getFixtureList(), *fb->getFixtureList()), c.touch);
        world->destroyBody(fa);
        world->destroyBody(fb);
    }
    auto f = box(0, 0, 1, 1, B2BodyType::DYNAMIC, 2);
    // The body is in group 2, so an answer of 3 can only come from the fixture.
    f->getFixtureList()->groupID = 3;
    EXPECT_EQ(B2ContactFilter::groupOf(*f->getFixtureList()), 3) << "a fixture's own group wins over its body's";
    // Both fixtures now count as group 3, a pair the map allowed, and are refused because there is
    // no map to ask. TearDown puts the global map back.
    GameModel::collisionMap = nullptr;
    auto g = box(0, 0, 1, 1, B2BodyType::DYNAMIC, 3);
    EXPECT_FALSE(B2ContactFilter::shouldCollide(*f->getFixtureList(), *g->getFixtureList()));
}

TEST_F(PhysicsWorld, ContactsBeginWithUniqueKeysAndEndOnce) {
    // The floor's top is at 10 - 1 = 9 and the boxes reach down to 8.5 + 0.5 = 9, so they touch
    // from the start. They are 3 apart and 1 wide, so each meets the floor but not the other box.
    auto floor = box(0, 10, 20, 1, B2BodyType::STATIC);
    auto a = box(0, 8.5, 0.5, 0.5, B2BodyType::DYNAMIC);
    auto b = box(3, 8.5, 0.5, 0.5, B2BodyType::DYNAMIC);
    steps(10);
    ASSERT_EQ(listener->begins, 2);
    EXPECT_NE(listener->keys[0], listener->keys[1]);
    EXPECT_GT(listener->preSolves, 0);

    auto contacts = a->getContactList();
    ASSERT_EQ(contacts.size(), 1u);
    auto c = contacts[0];
    EXPECT_TRUE(c->isTouching());
    auto wm = std::make_shared<B2WorldManifold>();
    c->getWorldManifold(wm);
    // The sign of the normal depends on which fixture is A, which is not fixed here, so only its
    // size is checked.
    EXPECT_NEAR(std::abs(wm->m_normal->y), 1, 1e-6);
    EXPECT_NEAR(wm->m_points[0]->y, 9, 0.05);

    // The engine ends the contact itself, then deactivating the body makes
    // the library end it again: counted once.
    world->getContactListener()->endContact(c);
    EXPECT_EQ(listener->ends, 1);
    a->setActive(false);
    EXPECT_EQ(listener->ends, 1);
    EXPECT_EQ(c->getFixtureA(), nullptr) << "the library's contact is gone";
    EXPECT_FALSE(c->isTouching());

    // Destroying a body with a touching contact ends it, and its wrappers
    // answer as empty afterwards.
    auto other = b->getContactList().at(0);
    auto fixture = b->getFixtureList();
    world->destroyBody(b);
    EXPECT_EQ(listener->ends, 2);
    EXPECT_EQ(other->getFixtureA(), nullptr);
    EXPECT_EQ(fixture->getBody(), nullptr);
    EXPECT_EQ(b->getFixtureList(), nullptr);
    EXPECT_EQ(b->getWorld(), nullptr);
    // Calls on a destroyed body do nothing and queries give an empty answer: the position and
    // force are dropped and the mass is 0.
    b->setPosition(B2Vec2::make(1, 1));
    b->applyForce(B2Vec2::make(1, 1), B2Vec2::make(0, 0));
    EXPECT_EQ(b->getMass(), 0);

    // Activating the body again makes a new contact with a new key; the key is larger than the
    // earlier ones, so an ended contact's key is not handed out again.
    a->setActive(true);
    steps(5);
    EXPECT_EQ(listener->begins, 3);
    EXPECT_GT(listener->keys.back(), listener->keys[1]);
}

// The world is locked during its step: bodies destroyed, moved or made
// from the contact callbacks are handled after the step.
TEST_F(PhysicsWorld, ChangesFromCallbacksWaitForTheStepsEnd) {
    auto floor = box(0, 10, 20, 1, B2BodyType::STATIC);
    auto a = box(0, 8.5, 0.5, 0.5, B2BodyType::DYNAMIC);
    B2BodyPtr made;
    listener->onBegin = [&](const B2ContactPtr& c) {
        EXPECT_TRUE(world->isLocked());
        // Either fixture may be the floor's, so the other one is picked by comparing bodies.
        auto body = c->getFixtureA()->getBody() == floor ? c->getFixtureB()->getBody() : c->getFixtureA()->getBody();
        // Three requests on a locked world, followed by a new body. All are taken at once but
        // carried out after the step, including the destruction of a body whose contact is being
        // reported.
        body->setPosition(B2Vec2::make(5, 0));
        body->setActive(false);
        world->destroyBody(floor);
        made = box(50, 50, 1, 1, B2BodyType::DYNAMIC);
        EXPECT_EQ(made->getMass(), 0) << "not made yet";
    };
    steps(10);
    ASSERT_EQ(listener->begins, 1);
    EXPECT_EQ(floor->getWorld(), nullptr);
    EXPECT_FALSE(a->isActive());
    // Exactly 5, since the move and the deactivation both took effect and an inactive body is not
    // moved further.
    EXPECT_EQ(a->getPosition()->x, 5);
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->getMass(), 4, 1e-5);
    // The falling box and the one made in the callback remain; the floor is gone and the world's
    // own ground body is not counted.
    EXPECT_EQ(world->getBodyCount(), 2);
}

// A failure in the engine's handling must not unwind through the library:
// the world would stay locked and refuse every later change.
TEST_F(PhysicsWorld, AFailingListenerLeavesTheWorldUsable) {
    auto floor = box(0, 10, 20, 1, B2BodyType::STATIC);
    auto a = box(0, 8.5, 0.5, 0.5, B2BodyType::DYNAMIC);
    listener->onBegin = [](const B2ContactPtr&) { throw std::runtime_error("listener failed"); };
    // The failure is expected, so tracing is off while it happens and back on before the checks.
    runtime::setTraceEnabled(false);
    steps(10);
    runtime::setTraceEnabled(true);
    // One begin over ten steps: the contact counts as begun although its callback threw, so it is
    // not reported again while the boxes stay in touch.
    EXPECT_EQ(listener->begins, 1);
    EXPECT_FALSE(world->isLocked());
    // An unlocked world carries this out at once, which is why the body has lost its world by the
    // next line.
    world->destroyBody(a);
    EXPECT_EQ(a->getWorld(), nullptr);
    EXPECT_EQ(world->getBodyCount(), 1);
}

TEST_F(PhysicsWorld, NonNumbersNeverReachTheLibrary) {
    auto a = box(1, 2, 1, 1, B2BodyType::DYNAMIC);
    // One bad component rejects the whole vector: the valid 3 is not taken over either, and the
    // body stays at (1, 2).
    a->setPosition(B2Vec2::make(NaN, 3));
    a->setAngle(NaN);
    a->setLinearVelocity(B2Vec2::make(std::numeric_limits<double>::infinity(), 0));
    a->applyForce(B2Vec2::make(NaN, 0), B2Vec2::make(0, 0));
    a->applyImpulse(B2Vec2::make(0, 0), B2Vec2::make(NaN, 0));
    a->applyTorque(NaN);
    auto md = std::make_shared<B2MassData>();
    md->mass = NaN;
    md->I = NaN;
    a->setMassData(md);
    // A time step that is no number is ignored, so only the three regular steps below move the
    // body.
    world->step(NaN, 8, 3);
    steps(3);
    // Exactly the starting x, which shows that neither the position, the infinite speed, the force
    // nor the impulse got through. y may change, because gravity still works.
    EXPECT_EQ(a->getPosition()->x, 1);
    EXPECT_TRUE(std::isfinite(a->getPosition()->y));
    EXPECT_TRUE(std::isfinite(a->getAngle()));
}

TEST_F(PhysicsWorld, MassDataIsForced) {
    auto a = box(0, 0, 1, 1, B2BodyType::DYNAMIC);
    auto md = std::make_shared<B2MassData>();
    md->mass = 7;
    md->I = 3;
    a->setMassData(md);
    EXPECT_NEAR(a->getMass(), 7, 1e-6);
    EXPECT_NEAR(a->getInertia(), 3, 1e-6);
    // An inertia the centre's offset would make negative leaves the body
    // without one instead of stopping the library.
    md->center = B2Vec2::make(5, 0);
    a->setMassData(md);
    EXPECT_NEAR(a->getMass(), 7, 1e-6);
}

// New bodies go to the front of the list, so it reads c, b, a. A detached body leaves both the
// list and the count while its wrapper lives on; attaching puts it back at the front, not in its
// old place.
TEST_F(PhysicsWorld, DetachedBodiesLeaveTheListAndComeBackFirst) {
    auto a = box(0, 0, 1, 1, B2BodyType::DYNAMIC);
    auto b = box(0, 0, 1, 1, B2BodyType::DYNAMIC);
    auto c = box(0, 0, 1, 1, B2BodyType::DYNAMIC);
    // Walks the list through the next links, as the engine does not get a container; the raw
    // pointers serve only to compare identity.
    auto order = [&] {
        std::vector<B2Body*> out;
        for (auto p = world->getBodyList(); p; p = p->getNext()) out.push_back(p.get());
        return out;
    };
    EXPECT_EQ(order(), (std::vector<B2Body*>{c.get(), b.get(), a.get()}));
    world->detachBody(a);
    EXPECT_FALSE(a->isActive());
    EXPECT_EQ(world->getBodyCount(), 2);
    EXPECT_EQ(order(), (std::vector<B2Body*>{c.get(), b.get()}));
    // The region covers the detached body's position, so it would be active if culling still
    // looked at it.
    world->setScreenBounds(std::make_shared<B2AABB>(B2Vec2(-100, -100), B2Vec2(100, 100)));
    steps(2);
    EXPECT_FALSE(a->isActive()) << "the active region does not wake a detached body";
    world->attachBody(a);
    EXPECT_EQ(order(), (std::vector<B2Body*>{a.get(), c.get(), b.get()}));
    world->destroyBody(c);
    EXPECT_EQ(order(), (std::vector<B2Body*>{a.get(), b.get()}));
}

// Scaling a fixture's shape in place keeps its contacts; a change in the
// number of library pieces rebuilds it.
TEST_F(PhysicsWorld, ReshapingAFixture) {
    auto floor = box(0, 10, 20, 1, B2BodyType::STATIC);
    auto a = box(0, 8.5, 0.5, 0.5, B2BodyType::DYNAMIC);
    steps(10);
    ASSERT_EQ(listener->begins, 1);
    // The shape handed out is the fixture's own, so changing it here is enough; the next steps
    // pick up the new outline without a call on the body.
    auto shape = std::static_pointer_cast<B2PolygonShape>(a->getFixtureList()->getShape());
    shape->setAsBox(0.8, 0.8);
    steps(10);
    // The old contact survived the change. A rebuilt fixture would have ended it and begun
    // another.
    EXPECT_EQ(listener->ends, 0);
    EXPECT_NEAR(a->getPosition()->y, 9 - 0.8, 0.05) << "the larger box stands on the floor";
    EXPECT_NEAR(a->getFixtureList()->getAABB()->upperBound->y, 9, 0.05);

    std::vector<B2Vec2Ptr> vs;
    // Twelve vertices are more than one library polygon holds, so the single piece no longer does.
    for (int i = 0; i < 12; ++i) vs.push_back(B2Vec2::make(std::cos(2 * M_PI * i / 12), std::sin(2 * M_PI * i / 12)));
    shape->setAsArray(vs);
    steps(30);
    // The vertex (0, 1) points at the floor, which puts the centre at 9 - 1 = 8. Should the shape
    // tip on to a side it stands at 9 - cos(15 degrees), about 8.03, still within the tolerance.
    EXPECT_NEAR(a->getPosition()->y, 8, 0.05);
}

// Gives an edge neighbouring vertices and checks two things: the fixture's shape still reports
// them, and the edge stops boxes from both sides. In Box2D, handing the neighbours to the library
// makes an edge one-sided, so one of the two boxes would pass through.
TEST_F(PhysicsWorld, TwoSidedEdgesKeepTheirNeighbours) {
    auto ground = world->createBody(std::make_shared<B2BodyDef>());
    ground->groupID = 1;
    auto edge = std::make_shared<B2EdgeShape>();
    edge->set(B2Vec2::make(-10, 5), B2Vec2::make(10, 5));
    edge->setAdjacent(B2Vec2::make(-20, 0), B2Vec2::make(20, 0));
    auto fd = std::make_shared<B2FixtureDef>();
    fd->shape = edge;
    // The fixture leaves the group to its body, which is in group 1 and so meets the boxes of
    // group 3.
    fd->groupID = -1000;
    auto f = ground->createFixture(fd);
    auto kept = std::static_pointer_cast<B2EdgeShape>(f->getShape());
    EXPECT_TRUE(kept->hasVertex0());
    EXPECT_EQ(kept->getVertex3()->x, 20);

    auto above = box(0, 3, 0.5, 0.5, B2BodyType::DYNAMIC);
    world->setGravity(B2Vec2::make(0, 10));
    auto below = box(3, 7, 0.5, 0.5, B2BodyType::DYNAMIC);
    // This box rises towards smaller y at 3 per second and has 1.5 to go before its top meets the
    // edge, half of the second simulated here.
    below->setIgnoreGravity(true);
    below->setLinearVelocity(B2Vec2::make(0, -3));
    steps(60);
    EXPECT_NEAR(above->getPosition()->y, 4.5, 0.05) << "lands on the edge from above";
    EXPECT_NEAR(below->getPosition()->y, 5.5, 0.05) << "and is stopped from below";
}

// Sets up several independent joint arrangements about 20 apart, so that they do not disturb each
// other, and steps them together once. Each is then judged by the rule its joint has to keep, and
// the joint list is checked as bodies and joints come and go.
TEST_F(PhysicsWorld, JointScenes) {
    world->setGravity(B2Vec2::make(0, 10));
    auto anchor = box(0, 0, 0.5, 0.5, B2BodyType::STATIC);

    // A rigid rod keeps its length; a soft one stretches under load.
    auto rodEnd = box(4, 0, 0.5, 0.5, B2BodyType::DYNAMIC);
    auto rod = std::make_shared<B2DistanceJointDef>();
    rod->initialize(anchor, rodEnd, B2Vec2::make(0, 0), B2Vec2::make(4, 0));
    EXPECT_NEAR(rod->length, 4, 1e-9);
    auto rodJoint = world->createJoint(rod);
    ASSERT_NE(std::dynamic_pointer_cast<B2DistanceJoint>(rodJoint), nullptr);

    auto springAnchor = box(20, 0, 0.5, 0.5, B2BodyType::STATIC);
    auto springEnd = box(20, 2, 0.5, 0.5, B2BodyType::DYNAMIC);
    auto spring = std::make_shared<B2DistanceJointDef>();
    // The starting distance of 2 becomes the rest length; the two settings below then make the
    // joint a damped spring of one swing per second.
    spring->initialize(springAnchor, springEnd, B2Vec2::make(20, 0), B2Vec2::make(20, 2));
    spring->frequencyHz = 1;
    spring->dampingRatio = 0.5;
    world->createJoint(spring);

    // A pin keeps the two anchors together.
    auto wheel = box(40, 0, 1, 1, B2BodyType::DYNAMIC);
    auto pinArm = box(42, 0, 1, 0.2, B2BodyType::DYNAMIC);
    auto pin = std::make_shared<B2RevoluteJointDef>();
    pin->initialize(wheel, pinArm, B2Vec2::make(41, 0));
    auto pinJoint = world->createJoint(pin);
    auto wheelHold = std::make_shared<B2RevoluteJointDef>();
    // Fixes the wheel's centre to the world's ground body. Without it the pinned pair would fall
    // freely and the pin would carry no load.
    wheelHold->initialize(world->getGroundBody(), wheel, B2Vec2::make(40, 0));
    world->createJoint(wheelHold);

    // A slider along a slanted axis with a limit.
    auto rail = box(60, 0, 0.5, 0.5, B2BodyType::STATIC);
    auto slider = box(60, 0, 0.5, 0.5, B2BodyType::DYNAMIC);
    auto line = std::make_shared<B2LineJointDef>();
    // The axis (1, 1) is not of unit length, yet the limit of 3 below is measured along it as a
    // true distance, so the joint has to normalise it.
    line->initialize(rail, slider, B2Vec2::make(60, 0), B2Vec2::make(1, 1));
    line->enableLimit = true;
    line->lowerTranslation = 0;
    line->upperTranslation = 3;
    auto lineJoint = world->createJoint(line);
    ASSERT_NE(std::dynamic_pointer_cast<B2LineJoint>(lineJoint), nullptr);
    EXPECT_EQ(lineJoint->getType(), B2JointType::LINE);

    // Four seconds: long enough for the spring's swing to die away and for the slider to reach its
    // limit.
    steps(240);
    // The anchor is at the origin, so the length of the body's position is the length of the rod,
    // wherever it has swung to.
    auto d = rodEnd->getPosition()->copy();
    EXPECT_NEAR(d->length(), 4, 0.05);
    // At rest the spring carries the weight: stretch m g / k with
    // k = m (2 pi f)^2 for a body hung from a static one.
    EXPECT_NEAR(springEnd->getPosition()->y, 2 + 10 / (4 * M_PI * M_PI), 0.01) << "the spring gives";
    auto pa = pinJoint->getAnchorA(), pb = pinJoint->getAnchorB();
    EXPECT_NEAR(pa->x, pb->x, 0.02);
    EXPECT_NEAR(pa->y, pb->y, 0.02);
    const auto& s = slider->getPosition();
    EXPECT_NEAR(s->x - 60, s->y, 0.02) << "stays on the axis";
    // A distance of 3 along the diagonal is 3 / sqrt(2), about 2.12, on each axis.
    EXPECT_NEAR(s->y, 3 / std::sqrt(2.0), 0.05) << "stopped by the limit";
    EXPECT_NEAR(slider->getAngle(), 0, 1e-3);

    // Asking twice gives the same wrapper, so callers may compare joints by pointer.
    EXPECT_EQ(world->getJointList().get(), world->getJointList().get());
    int joints = 0;
    for (auto j = world->getJointList(); j; j = j->getNext()) ++joints;
    // Rod, spring, pin, the wheel's hold and the slider.
    EXPECT_EQ(joints, 5);

    // A joint goes with a body it joins.
    world->destroyBody(rodEnd);
    EXPECT_EQ(rodJoint->getBodyA(), nullptr);
    joints = 0;
    for (auto j = world->getJointList(); j; j = j->getNext()) ++joints;
    EXPECT_EQ(joints, 4);

    // Joining a body to itself, or to nothing, makes no joint.
    auto self = std::make_shared<B2RevoluteJointDef>();
    self->initialize(wheel, wheel, B2Vec2::make(0, 0));
    EXPECT_EQ(world->createJoint(self), nullptr);
    auto none = std::make_shared<B2DistanceJointDef>();
    EXPECT_EQ(world->createJoint(none), nullptr);
}

// The library destroys a contact that never touched without telling
// anyone; its wrapper still learns of it, and ending it changes nothing.
TEST_F(PhysicsWorld, SilentlyDestroyedContactsAnswerAsEmpty) {
    world->setGravity(B2Vec2::make(0, 0));
    auto a = box(0, 0, 0.5, 0.5, B2BodyType::DYNAMIC);
    // The boxes are 0.05 apart: too far to touch, but close enough for the library's enlarged
    // bounds to overlap, so a contact exists without having begun.
    auto b = box(1.05, 0, 0.5, 0.5, B2BodyType::DYNAMIC);
    steps(1);
    auto contacts = a->getContactList();
    ASSERT_EQ(contacts.size(), 1u);
    auto c = contacts[0];
    EXPECT_FALSE(c->isTouching());
    EXPECT_EQ(c->key, -1) << "never begun";
    EXPECT_NE(c->getFixtureA(), nullptr);
    b->setPosition(B2Vec2::make(50, 0));
    // Setting the position alone does not remove the contact; the library notices the parted
    // bounds during the next step.
    steps(1);
    EXPECT_EQ(c->getFixtureA(), nullptr);
    EXPECT_TRUE(a->getContactList().empty());
    // Ending a contact that has never begun must not reach the count, even when its library object
    // is gone.
    world->getContactListener()->endContact(c);
    EXPECT_EQ(listener->ends, 0);
}

// A touch the library ended leaves a contact it may destroy later without
// a word, and the world's sweep follows it there: with the listener kept or
// taken away, ended and destroyed in one step or in two; a new touch of the
// same bodies is a new contact.
TEST_F(PhysicsWorld, EndedTouchesAreFollowedToTheirContactsEnd) {
    struct Case {
        const char* what;
        double apart;  ///< where b stands for the step between, or 0 for none
        bool listenerKept;
    };
    const Case cases[] = {
        {"apart at once", 0, true},
        {"near, then apart", 1.15, true},
        {"near, then apart, no listener", 1.15, false},
    };
    // Each case gets a new world and listener, so the counters start at zero and no contact is
    // carried over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world = std::make_shared<B2World>(B2Vec2::make(0, 0), true);
        listener = std::make_shared<CountingListener>();
        world->setContactListener(listener);
        auto a = box(0, 0, 0.5, 0.5, B2BodyType::DYNAMIC);
        auto b = box(1.0, 0, 0.5, 0.5, B2BodyType::DYNAMIC);
        steps(1);
        ASSERT_EQ(listener->begins, 1);
        auto contacts = a->getContactList();
        ASSERT_EQ(contacts.size(), 1u);
        const auto touch = contacts[0];
        ASSERT_TRUE(touch->isTouching());
        // With no listener nobody is told that the touch ends, so the wrapper can learn of it only
        // from the world itself.
        if (!c.listenerKept) world->setContactListener(nullptr);
        if (c.apart > 0) {
            // At 1.15 the gap is 0.15: the touch is over but the library keeps the contact, so the
            // wrapper still has its fixtures.
            b->setPosition(B2Vec2::make(c.apart, 0));
            steps(1);
            ASSERT_EQ(a->getContactList().size(), 1u) << "the boxes' margins still meet";
            EXPECT_FALSE(touch->isTouching());
            EXPECT_NE(touch->getFixtureA(), nullptr);
        }
        b->setPosition(B2Vec2::make(50, 0));
        steps(2);
        EXPECT_TRUE(a->getContactList().empty());
        EXPECT_EQ(touch->getFixtureA(), nullptr) << "the wrapper learnt that its contact is gone";
        EXPECT_FALSE(touch->isTouching());
        // The listener is back before the boxes meet again, which makes the new touch begin in the
        // normal way in all three cases.
        world->setContactListener(listener);
        b->setPosition(B2Vec2::make(1.0, 0));
        steps(1);
        ASSERT_EQ(a->getContactList().size(), 1u);
        // The old wrapper is still held by touch, so its address cannot have been reused and
        // different pointers really mean different contacts.
        EXPECT_NE(a->getContactList()[0], touch);
        EXPECT_TRUE(a->getContactList()[0]->isTouching());
    }
}

TEST_F(PhysicsWorld, WrappersOutliveTheirWorld) {
    auto a = box(0, 0, 1, 1, B2BodyType::DYNAMIC);
    auto b = box(0, 0.5, 1, 1, B2BodyType::DYNAMIC);
    steps(1);
    auto contacts = a->getContactList();
    ASSERT_FALSE(contacts.empty());
    auto f = a->getFixtureList();
    // Destroys the world while a body, a fixture and a contact are still held. Each must be cut
    // loose from the library, or the calls below would read freed memory.
    world.reset();
    EXPECT_EQ(contacts[0]->getFixtureA(), nullptr);
    EXPECT_EQ(a->getWorld(), nullptr);
    EXPECT_EQ(f->getBody(), nullptr);
    // The last known position stays readable without a world. x is still 0 because the overlapping
    // boxes were pushed apart along y.
    EXPECT_EQ(a->getPosition()->x, 0);
    EXPECT_TRUE(a->getContactList().empty());
}

}  // namespace
}  // namespace physics_adapter_test
