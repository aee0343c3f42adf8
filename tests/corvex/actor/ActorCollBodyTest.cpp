// Collision records of actors with bodies, from contacts of a Box2D world:
// built once per contact, reported every step, sides from the normal, and
// regions told of the actors that touch them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/CollisionPoint.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/physics/B2World.h"
#include "runtime/Function.h"

using com::corvex::models::Actor;
using com::corvex::models::GameModel;
using com::corvex::models::Region;
using com::corvex::models::actor::Collision;
using com::corvex::models::actor::CollisionPoint;
using namespace com::corvex::physics;

namespace {

constexpr double DT = 1.0 / 60.0;

// Runs each test in a fresh Box2D world whose gravity points along positive y, so a larger y is
// lower down and a box rests on a floor with a greater y. The collision map and the pool of
// collision points are static, so they are set up before each test and put back after it.
class ActorCollBodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto map = std::make_shared<runtime::List>();
        for (int a = 0; a < 4; ++a) {
            runtime::List row;
            // Only pairs that involve group 3 are true: row 0 is false, false, false, true, and
            // row 3 is true throughout. Actors given group 3 therefore collide with each other.
            for (int b = 0; b < 4; ++b) row.push_back(runtime::Dynamic(a == 3 || b == 3));
            map->push_back(runtime::Dynamic::newList(row));
        }
        savedMap = GameModel::collisionMap;
        GameModel::collisionMap = map;
        CollisionPoint::resetStatics();
        world = std::make_shared<B2World>(B2Vec2::make(0, 10), true);
        world->setContactListener(std::make_shared<B2ContactListener>());
    }
    void TearDown() override {
        world.reset();
        GameModel::collisionMap = savedMap;
        CollisionPoint::resetStatics();
    }

    // Fills in by hand the ids, flags and containers that the collision code works on, then gives
    // the actor a body with one box fixture. hx and hy are half sizes, so a floor at y 10 with hy
    // 1 has its top at y 9.
    template <class T = Actor>
    std::shared_ptr<T> bodyActor(std::shared_ptr<T> a, double x, double y, double hx, double hy, B2BodyType type,
                                 int32_t group, bool sensor = false) {
        a->ID = nextID++;
        a->groupID = group;
        a->physicsMode = 0;
        a->handlesCollisions = true;
        a->contacts = std::make_shared<runtime::IntMap>();
        a->regionContacts = std::make_shared<runtime::IntMap>();
        a->collisions = std::make_shared<runtime::IntMap>();
        a->collisionListeners = std::make_shared<runtime::List>();
        auto def = std::make_shared<B2BodyDef>();
        def->type = type;
        def->position = B2Vec2::make(x, y);
        def->groupID = group;
        a->body = world->createBody(def);
        // The actor is attached to the body here and to the fixture below, so a contact can be
        // traced back to it from either one.
        a->body->setUserData(a);
        auto shape = std::make_shared<B2PolygonShape>();
        shape->setAsBox(hx, hy);
        auto fd = std::make_shared<B2FixtureDef>();
        fd->shape = shape;
        fd->density = 1;
        fd->groupID = -1000;
        fd->isSensor = sensor;
        fd->userData = a;
        a->body->createFixture(fd);
        // Records refer to the other actor only weakly, so the fixture holds the actors for the
        // whole test; otherwise a lock could come back empty.
        actors.push_back(a);
        return a;
    }
    void steps(int n) {
        // One step is a sixtieth of a second with 8 velocity and 3 position iterations.
        for (int i = 0; i < n; ++i) world->step(DT, 8, 3);
    }

    runtime::ListPtr savedMap;
    B2WorldPtr world;
    int32_t nextID = 1;
    std::vector<std::shared_ptr<Actor>> actors;
};

}  // namespace

TEST_F(ActorCollBodyTest, RestingContactIsOneRecordReportedEveryStep) {
    auto floor = bodyActor(std::make_shared<Actor>(), 0, 10, 20, 1, B2BodyType::STATIC, 3);
    // The box's bottom edge is at 8.5 + 0.5 = 9, exactly the floor's top, so it starts out resting
    // instead of falling. The 30 steps that follow let the contact settle.
    auto box = bodyActor(std::make_shared<Actor>(), 0, 8.5, 0.5, 0.5, B2BodyType::DYNAMIC, 3);
    steps(30);
    ASSERT_EQ(box->contactCount, 1);
    ASSERT_EQ(floor->contactCount, 1);
    int calls = 0;
    runtime::Dynamic seen;
    // A listener receives the record first and the list of listeners second. While it runs, the
    // static lastCollided already names the other actor.
    box->collisionListeners->push_back(runtime::makeFunction([&](const runtime::List& args) {
        ++calls;
        seen = args[0];
        EXPECT_EQ(Actor::lastCollided.lock(), floor);
        EXPECT_EQ(args[1].list(), box->collisionListeners);
    }));
    std::shared_ptr<Collision> first;
    for (int i = 0; i < 10; ++i) {
        steps(1);
        box->handleCollisions();
        floor->handleCollisions();
        auto record = seen.objectAs<Collision>();
        ASSERT_TRUE(record);
        if (!first) first = record;
        EXPECT_EQ(record, first) << "the record is built once per contact";
    }
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(box->collisionsCount, 1);
    // The sides come from the contact normal, and this and other are always opposite here: the
    // box's bottom meets the floor's top.
    EXPECT_TRUE(first->thisFromBottom);
    EXPECT_TRUE(first->otherFromTop);
    EXPECT_FALSE(first->thisFromLeft || first->thisFromRight || first->thisFromTop);
    EXPECT_TRUE(first->thisCollidedWithActor);
    EXPECT_FALSE(first->thisCollidedWithSensor);
    EXPECT_FALSE(first->points->empty());
    EXPECT_EQ(first->otherActor.lock(), floor);
    // The floor keeps its own record of the same contact, with the sides the other way round.
    auto floorRecord = (*floor->collisions).begin()->second.objectAs<Collision>();
    ASSERT_TRUE(floorRecord);
    EXPECT_TRUE(floorRecord->thisFromTop);
    EXPECT_TRUE(floorRecord->otherFromBottom);

    // The contact ends: the records go, their points back to the pool.
    std::size_t pointsBefore = CollisionPoint::freedCollisionPoints.size();
    // Counted before the contact ends, because the records give up their points at that moment.
    // Both actors' records contribute.
    std::size_t held = first->points->size() + floorRecord->points->size();
    // Deactivating a body destroys its contacts at once, without a step, so the counts below must
    // already be zero.
    box->body->setActive(false);
    EXPECT_EQ(box->contactCount, 0);
    EXPECT_EQ(box->collisionsCount, 0);
    EXPECT_EQ(floor->collisionsCount, 0);
    EXPECT_TRUE(box->collisions->empty());
    EXPECT_EQ(CollisionPoint::freedCollisionPoints.size(), pointsBefore + held);
    calls = 0;
    box->handleCollisions();
    EXPECT_EQ(calls, 0);
}

// A record is built even while the other actor does not handle collisions, but the listeners stay
// silent until it does.
TEST_F(ActorCollBodyTest, RecordsOfAnActorThatDoesNotHandleCollisionsWait) {
    auto floor = bodyActor(std::make_shared<Actor>(), 0, 10, 20, 1, B2BodyType::STATIC, 3);
    auto box = bodyActor(std::make_shared<Actor>(), 0, 8.5, 0.5, 0.5, B2BodyType::DYNAMIC, 3);
    steps(30);
    int calls = 0;
    box->collisionListeners->push_back(runtime::makeFunction([&](const runtime::List& args) {
        ++calls;
        auto list = args[1].list();
        // Erasing the first entry moves the next listener into its place, where a plain index walk
        // would step over it.
        list->erase(list->begin());  // removes itself
    }));
    // Adding 10 where the first listener adds 1 tells the outcomes apart: 11 means each ran once,
    // 1 would mean this one was skipped.
    box->collisionListeners->push_back(runtime::makeFunction([&](const runtime::List&) { calls += 10; }));
    floor->handlesCollisions = false;
    box->handleCollisions();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(box->collisionsCount, 1);  // built all the same
    floor->handlesCollisions = true;
    box->handleCollisions();
    EXPECT_EQ(calls, 11);  // the one after the self-removing one still ran
}

TEST_F(ActorCollBodyTest, SensorFixturesGiveKindsWithoutPoints) {
    auto floor = bodyActor(std::make_shared<Actor>(), 0, 10, 20, 1, B2BodyType::STATIC, 3);
    // The ghost covers y 8.5 to 9.5 and so overlaps the floor's top at 9, which is enough for a
    // sensor contact to begin.
    auto ghost = bodyActor(std::make_shared<Actor>(), 0, 9, 0.5, 0.5, B2BodyType::DYNAMIC, 3, true);
    steps(2);
    ASSERT_EQ(ghost->contactCount, 1);
    ghost->handleCollisions();
    ASSERT_EQ(ghost->collisionsCount, 1);
    auto record = ghost->collisions->begin()->second.objectAs<Collision>();
    // Box2D computes no contact points for sensors, so there is no normal to derive a side from
    // and all the side flags stay false.
    EXPECT_TRUE(record->points->empty());
    EXPECT_FALSE(record->thisFromBottom || record->thisFromTop || record->thisFromLeft || record->thisFromRight);
    // The kinds still describe what each party ran into: the floor met the ghost's sensor fixture,
    // the ghost met an actor.
    EXPECT_TRUE(record->otherCollidedWithSensor);
    EXPECT_TRUE(record->thisCollidedWithActor);
}

TEST_F(ActorCollBodyTest, ARegionHearsOfItsActorsAndIsLeftOnce) {
    auto region = bodyActor(std::make_shared<Region>(nullptr, 0, 0, nullptr, nullptr), 0, 5, 2, 2,
                            B2BodyType::KINEMATIC, -2, true);
    region->isRegion = true;
    auto box = bodyActor(std::make_shared<Actor>(), 0, 5, 0.5, 0.5, B2BodyType::DYNAMIC, 3);
    std::vector<std::string> log;
    region->whenActorEntersListeners->push_back(
        runtime::makeFunction([&](const runtime::List&) { log.push_back("in"); }));
    region->whenActorExitsListeners->push_back(
        runtime::makeFunction([&](const runtime::List&) { log.push_back("out"); }));
    steps(2);
    EXPECT_TRUE(region->containsActor(box));
    // A contact with a region is filed under regionContacts and does not count as an ordinary
    // contact.
    EXPECT_EQ(box->contactCount, 0);
    EXPECT_EQ(box->regionContacts->size(), 1u);
    region->innerUpdate(10, false);
    // Fetched while the region still lists it, since the same contact is about to be ended by
    // hand.
    auto contact = box->regionContacts->begin()->second.objectAs<B2Contact>();
    // The bodies still overlap at this point. Deactivating the box below ends the same contact a
    // second time, and the log must nevertheless show a single exit.
    world->getContactListener()->endContact(contact);  // the engine's own end
    region->innerUpdate(10, false);
    box->body->setActive(false);  // the library ends it again
    region->innerUpdate(10, false);
    EXPECT_EQ(log, (std::vector<std::string>{"in", "out"}));
    EXPECT_FALSE(region->containsActor(box));
}
