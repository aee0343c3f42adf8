// The physics world a scene load makes: its contacts reach the actors'
// contact maps and the regions, through the engine's contact listener.

#include <gtest/gtest.h>

#include <memory>

#include "../actor/ActorFixture.h"
#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2World.h"
#include "runtime/List.h"

using com::corvex::Engine;
using com::corvex::models::GameModel;
using com::corvex::models::Region;
using com::corvex::models::Scene;
using namespace com::corvex::physics;

namespace {

/// Every group of 0 to 3 collides with every other.
struct AllGroupsCollide {
    // Keeps the old map before replacing it, so that the destructor can put it back. The new one
    // has four rows of four true entries, so a lookup by two groups from 0 to 3 finds true in
    // either order.
    AllGroupsCollide() : saved(GameModel::collisionMap) {
        auto map = std::make_shared<runtime::List>();
        for (int a = 0; a < 4; ++a) {
            runtime::List row(4, runtime::Dynamic(true));
            map->push_back(runtime::Dynamic::newList(row));
        }
        GameModel::collisionMap = map;
    }
    ~AllGroupsCollide() { GameModel::collisionMap = saved; }
    runtime::ListPtr saved;
};

}  // namespace

TEST(EnginePhysicsWorld, ASceneWorldFilesContactsWithTheActorsAndTellsRegionsWhoEntered) {
    // Declared before the stage and therefore destroyed after it, so the open collision map stays
    // in place for the stage's whole life.
    AllGroupsCollide groups;
    actorfixture::Stage stage(false);
    Engine::NO_PHYSICS = false;
    auto& engine = stage.engine;
    engine->scene = std::make_shared<Scene>(0, "Scene");
    engine->initPhysics();
    ASSERT_TRUE(engine->world);
    ASSERT_TRUE(engine->world->getContactListener()) << "the world routes its contacts to the engine";

    auto shapes = std::make_shared<runtime::List>();
    auto box = std::make_shared<B2PolygonShape>();
    // As in Box2D, setAsBox takes half extents, so the box is 10 by 10.
    box->setAsBox(5, 5);
    shapes->push_back(runtime::Dynamic(box));
    auto region = Region::create(engine, 0, 0, shapes, nullptr);
    auto walker = stage.plain(0, 0, 0);
    auto other = stage.plain(0, 10, 10);
    ASSERT_TRUE(region->body && walker->body && other->body);

    // Contacts come from stepping the world, so the region is updated after the step and the
    // checks come last.
    engine->world->step(0.01, 3, 3);
    region->innerUpdate(10, false);
    EXPECT_TRUE(region->containsActor(walker));
    EXPECT_TRUE(region->containsActor(other));
    // One actor touches the region with two fixtures, and this map has an entry for both contacts,
    // so its size is not the number of regions touched.
    EXPECT_EQ(walker->regionContacts->size(), 2u) << "the actor's and the shape's sensor fixture";
    EXPECT_EQ(walker->contactCount, 1) << "the two overlapping actors";
    EXPECT_EQ(other->contactCount, 1);
    // The pair shares one contact, and both actors file it under the same key, so an entry on one
    // side can be matched with the other's.
    EXPECT_EQ(walker->contacts->begin()->first, other->contacts->begin()->first) << "one key on both sides";
}
