// Regions: entering and leaving actors, the event queues and their
// delivery, and the simple-mode leave test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/models/collision/Masklist.h"
#include "runtime/Function.h"

using com::corvex::Engine;
using com::corvex::models::Actor;
using com::corvex::models::Region;
using namespace com::corvex::models::collision;

namespace {

// Drives a simple-mode region by hand through addActor, removeActor and innerUpdate, and reads
// what its listeners write to a shared log. Adding an actor records it at once, but its event
// waits for innerUpdate. The update also looks for contained actors that have moved off the
// region, so positions matter: the region covers 40 to 60 on both axes, and a 4 by 4 visitor at 45
// lies inside it.
class RegionTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Engine::NO_PHYSICS;
        // The flag is static and so shared with later tests, hence the saved value that TearDown
        // puts back. It is set before the engine and region exist so that it holds during their
        // construction.
        Engine::NO_PHYSICS = true;
        engine = std::make_shared<Engine>();
        engine->allActors = std::make_shared<runtime::IntMap>();
        region = std::make_shared<Region>(engine, 50, 50, nullptr, std::make_shared<platform::Rectangle>(0, 0, 20, 20));
        region->engine = engine;
        region->physicsMode = 1;
        region->colX = 40;
        region->colY = 40;
        region->cacheWidth = region->cacheHeight = 20;
        region->_mask = Hitbox::create(20, 20, 0, 0, false, -2);
        region->_mask->assignTo(region);
        region->whenActorEntersListeners->push_back(runtime::makeFunction([this](const runtime::List& args) {
            log.push_back("in " + std::to_string(args[0].objectAs<Actor>()->ID));
        }));
        region->whenActorExitsListeners->push_back(runtime::makeFunction([this](const runtime::List& args) {
            log.push_back("out " + std::to_string(args[0].objectAs<Actor>()->ID));
        }));
    }
    void TearDown() override { Engine::NO_PHYSICS = saved; }

    // The actor is entered in the engine's table under its ID because the region's update finds
    // actors there; one missing from the table is not reported as leaving.
    std::shared_ptr<Actor> visitor(int32_t id, double x, double y) {
        auto a = std::make_shared<Actor>();
        a->ID = id;
        a->colX = x;
        a->colY = y;
        a->cacheWidth = a->cacheHeight = 4;
        a->collidable = true;
        a->_mask = Masklist::create({Hitbox::create(4, 4)}, a);
        (*engine->allActors)[id] = runtime::Dynamic(a);
        return a;
    }

    bool saved = false;
    std::shared_ptr<Engine> engine;
    std::shared_ptr<Region> region;
    std::vector<std::string> log;
};

}  // namespace

// Both visitors lie over the region, so the update's own leave test adds no exits to the log.
TEST_F(RegionTest, EventsWaitForTheNextUpdateNewestFirst) {
    auto a = visitor(1, 45, 45);
    auto b = visitor(2, 46, 46);
    region->addActor(a);
    region->addActor(b);
    region->addActor(a);  // already inside
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(region->containsActor(a));
    region->innerUpdate(10, false);
    EXPECT_EQ(log, (std::vector<std::string>{"in 2", "in 1"}));
    region->innerUpdate(10, false);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RegionTest, EnteringAndLeavingBeforeAnUpdateGivesBothEventsInOrder) {
    auto a = visitor(1, 0, 0);  // not over the region
    region->addActor(a);
    region->removeActor(a);
    region->removeActor(a);  // left once only
    region->innerUpdate(10, false);
    // The enter event is kept although the actor is gone by the time of the update, and it comes
    // before the exit.
    EXPECT_EQ(log, (std::vector<std::string>{"in 1", "out 1"}));
    EXPECT_FALSE(region->containsActor(a));
}

// The log is not cleared in this test, so the last check counts the events of all four updates.
TEST_F(RegionTest, AnActorIsNeverLeftTwice) {
    auto a = visitor(1, 0, 0);
    region->removeActor(a);  // never inside
    region->innerUpdate(10, false);
    EXPECT_TRUE(log.empty());
    region->addActor(a);
    region->innerUpdate(10, false);
    region->removeActor(a);
    region->innerUpdate(10, false);
    region->removeActor(a);  // the same contact ended once more
    region->innerUpdate(10, false);
    EXPECT_EQ(log, (std::vector<std::string>{"in 1", "out 1"}));
}

// The reverse of entering and then leaving: for an actor whose entry was already delivered, the
// pair cancels out.
TEST_F(RegionTest, LeavingAndComingBackBeforeAnUpdateGivesNoEvent) {
    auto a = visitor(1, 45, 45);
    region->addActor(a);
    region->innerUpdate(10, false);
    log.clear();
    region->removeActor(a);
    region->addActor(a);
    region->innerUpdate(10, false);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(region->containsActor(a));
}

TEST_F(RegionTest, ActorsWithoutAnIDOrNullAreNeverRecorded) {
    auto a = visitor(-1, 45, 45);
    region->addActor(a);
    region->removeActor(a);
    region->addActor(nullptr);
    region->removeActor(nullptr);
    region->innerUpdate(10, false);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(region->containsActor(nullptr));
}

TEST_F(RegionTest, SimpleModeFindsLeavingActorsItself) {
    auto a = visitor(1, 45, 45);
    auto gone = visitor(2, 45, 45);
    region->addActor(a);
    region->addActor(gone);
    region->innerUpdate(10, false);
    log.clear();
    // Moves the actor past the right edge at 60. No removeActor call follows, so the exit comes
    // from the update.
    a->colX = 100;
    engine->allActors->erase(2);  // removed from the engine: its ID stays
    region->innerUpdate(10, false);
    EXPECT_EQ(log, (std::vector<std::string>{"out 1"}));
    EXPECT_TRUE(region->containsActor(gone));
}

TEST_F(RegionTest, ListenersMayRemoveThemselvesAndAddActors) {
    std::vector<std::string> calls;
    region->whenActorEntersListeners->clear();
    auto late = visitor(3, 45, 45);
    // Removes itself from the live listener list during delivery. The listener after it must still
    // run for the same event, which would fail if the loop simply stepped to the next index.
    region->whenActorEntersListeners->push_back(runtime::makeFunction([&](const runtime::List& args) {
        calls.push_back("once");
        auto list = args[1].list();
        list->erase(list->begin());
    }));
    region->whenActorEntersListeners->push_back(runtime::makeFunction([&](const runtime::List& args) {
        calls.push_back("every " + std::to_string(args[0].objectAs<Actor>()->ID));
        // Adds an actor in the middle of delivery; its event comes in the same update, as "every
        // 3" shows.
        if (args[0].objectAs<Actor>()->ID == 1) region->addActor(late);
    }));
    region->addActor(visitor(1, 45, 45));
    region->innerUpdate(10, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "every 1", "every 3"}));
}

TEST_F(RegionTest, SimpleModeSizeFollowsTheBoundsAndDoesNotResize) {
    // This second region is checked just as the constructor leaves it, while the fixture's region
    // has fields set by hand.
    auto made = std::make_shared<Region>(engine, 0, 0, nullptr, std::make_shared<platform::Rectangle>(0, 0, 20, 20));
    EXPECT_TRUE(made->isRegion);
    EXPECT_FALSE(made->solid);
    EXPECT_TRUE(made->alwaysSimulate);
    EXPECT_EQ(made->groupID, -2);
    EXPECT_EQ(made->ID, -1);
    EXPECT_EQ(made->name(), "Region");
    region->regionWidth = region->originalWidth = 20;
    region->regionHeight = region->originalHeight = 20;
    EXPECT_EQ(region->getWidth(), 20);
    EXPECT_EQ(region->getContainedActors(), region->containedActors);
}
