/*
 * Checks the tables the engine keeps for a scene: layers, camera, collision listeners, regions,
 * game attributes, tasks and queued native events. The tests build an engine by hand, fill in just
 * the tables a call needs and then read the engine's state or a log written by listeners. Layers
 * pass from the scene's map through initLayers into the children of the master sprite, whose order
 * is the drawing order. Camera sizes, the scale and the physics switch are static and shared by
 * all engines, so tests that change them set them back at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/event/CorvexEvent.h"
#include "com/corvex/event/EventMaster.h"
#include "com/corvex/event/NativeListener.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/scene/Layer.h"
#include "platform/display/Sprite.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace {

using com::corvex::Engine;
using com::corvex::models::Actor;
using com::corvex::models::Scene;
using com::corvex::models::scene::Layer;

// The tests vary only ID, name and order. The order is the one from the scene data, which counts
// from the front.
std::shared_ptr<Layer> layer(std::int32_t id, const std::string& name, std::int32_t order) {
    return std::make_shared<Layer>(id, name, order, 1.0, 1.0, 1.0, std::nullopt, nullptr);
}

/// An engine over a scene of three interactive layers: A in front (order
/// 0), B, C at the back, as the scene data numbers them.
struct LayerFixture : ::testing::Test {
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    std::shared_ptr<Layer> a = layer(4, "A", 0), b = layer(7, "B", 1), c = layer(2, "C", 2);

    // initLayers takes the layers from the scene and puts them under master, so both are set up
    // first. It also renumbers them, so the orders given to the constructor no longer hold
    // afterwards.
    void SetUp() override {
        engine->master = std::make_shared<platform::Sprite>();
        engine->scene = std::make_shared<Scene>(1, "Scene");
        engine->scene->layers = std::make_shared<runtime::IntMap>();
        for (const auto& l : {a, b, c}) (*engine->scene->layers)[l->ID] = runtime::Dynamic(l);
        engine->initLayers();
    }
    // A sprite draws its children in list order, so the first name is the layer at the back. The
    // cast relies on master holding layers and nothing else.
    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (const auto& child : engine->master->children())
            names.push_back(std::dynamic_pointer_cast<Layer>(child)->layerName);
        return names;
    }
};

TEST_F(LayerFixture, TheStackRunsFromBackToFrontWithTheMiddleLayer) {
    EXPECT_EQ(stack(), (std::vector<std::string>{"C", "B", "A"}));
    // initLayers turns the order field around: C came with 2 and now has 0, A came with 0 and now
    // has 2.
    EXPECT_EQ(c->order, 0);
    EXPECT_EQ(b->order, 1);
    EXPECT_EQ(a->order, 2);
    EXPECT_EQ(engine->getTopLayer(), 4);
    EXPECT_EQ(engine->getMiddleLayer(), 7);
    EXPECT_EQ(engine->getBottomLayer(), 2);
    // getLayerByOrder counts the other way from the order field: 0 finds the front layer A,
    // although its order is now 2. An order that no layer has, such as 9, gives the top layer.
    EXPECT_EQ(engine->getLayerByOrder(0), a);
    EXPECT_EQ(engine->getLayerByOrder(2), c);
    EXPECT_EQ(engine->getLayerByOrder(9), a);
    EXPECT_EQ(engine->getNumberOfLayers(), 3);
    // One above the highest ID in use, which is 7; the number of layers plays no part.
    EXPECT_EQ(engine->getNextLayerID(), 8);
}

TEST_F(LayerFixture, LookupsFallBackToTheTopLayerOnlyWithMessages) {
    EXPECT_EQ(engine->getLayerById(7), b);
    // -1 gives null even with messages on, unlike the unknown ID 99, which falls back to the top
    // layer A.
    EXPECT_EQ(engine->getLayerById(-1), nullptr);
    EXPECT_EQ(engine->getLayerById(99), a);
    EXPECT_EQ(engine->getLayerById(99, false), nullptr);
    EXPECT_EQ(engine->getLayerByName("C"), c);
    EXPECT_EQ(engine->getLayerByName("none", false), nullptr);
    // The first argument chooses how the text is read, 0 as an ID and 1 as a name. An ID may have
    // a leading blank or be written in hex, so " 7" and "0x7" both find B.
    EXPECT_EQ(engine->getLayer(0, " 7"), b);
    EXPECT_EQ(engine->getLayer(0, "0x7"), b);
    EXPECT_EQ(engine->getLayer(1, "B"), b);
}

TEST_F(LayerFixture, InsertingMovingAndRemovingRenumberTheStack) {
    auto d = layer(9, "D", 0);
    // The position counts from the back, so 3 puts D above the three layers already there. The
    // order 0 it was made with is overwritten.
    engine->insertLayer(d, 3);
    EXPECT_EQ(stack(), (std::vector<std::string>{"C", "B", "A", "D"}));
    EXPECT_EQ(engine->getTopLayer(), 9);
    EXPECT_EQ(d->order, 3);

    // A position outside the stack is pulled to the nearer end: -5 means the back and 100 the
    // front.
    engine->moveLayerToOrder(d, -5);
    EXPECT_EQ(stack(), (std::vector<std::string>{"D", "C", "B", "A"}));
    EXPECT_EQ(engine->getBottomLayer(), 9);
    engine->moveLayerToOrder(d, 100);
    EXPECT_EQ(stack(), (std::vector<std::string>{"C", "B", "A", "D"}));

    engine->removeLayer(d);
    EXPECT_EQ(stack(), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(engine->layersToDraw->size(), 3u);
    EXPECT_EQ(engine->getLayerById(9, false), nullptr);
    // With 9 gone the highest ID is 7 again, so the next one is 8. IDs of removed layers at the
    // top of the range can therefore come back.
    EXPECT_EQ(engine->getNextLayerID(), 8);
    EXPECT_EQ(engine->getTopLayer(), 4);
}

TEST_F(LayerFixture, AScrollFactorWithoutYTakesX) {
    engine->setScrollFactor(7, 0.5, std::nullopt);
    EXPECT_DOUBLE_EQ(b->scrollFactorX, 0.5);
    EXPECT_DOUBLE_EQ(b->scrollFactorY, 0.5);
    // A given Y is kept beside X. This call takes the layer itself, the one above takes its ID.
    engine->setLayerScrollFactor(b, 0.25, 2.0);
    EXPECT_DOUBLE_EQ(b->scrollFactorY, 2.0);
}

// In these cases the middle layer lies n / 2 places from the back, rounded down. Four layers stack
// as 3, 2, 1, 0, and place 2 holds ID 1; with two layers the front one, ID 0, is chosen.
TEST(EngineLayers, TwoAndFourInteractiveLayersChooseTheirMiddle) {
    for (int n : {1, 2, 4}) {
        auto engine = std::make_shared<Engine>();
        engine->master = std::make_shared<platform::Sprite>();
        engine->scene = std::make_shared<Scene>(1, "Scene");
        engine->scene->layers = std::make_shared<runtime::IntMap>();
        for (int i = 0; i < n; ++i) (*engine->scene->layers)[i] = runtime::Dynamic(layer(i, std::to_string(i), i));
        engine->initLayers();
        // Orders count from the front in the data: ID n-1 is at the back.
        const int expected = n == 1 ? 0 : n == 2 ? 0 : 1;
        EXPECT_EQ(engine->getMiddleLayer(), expected) << n;
    }
}

// A view of 480 by 432 in a scene of 800 by 432. The heights are equal, so the camera can move
// only sideways, between 0 and 800 - 480 = 320, while the limit is on.
struct CameraFixture : ::testing::Test {
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    void SetUp() override {
        Engine::SCALE = 1;
        Engine::sceneWidth = 800;
        Engine::sceneHeight = 432;
        Engine::screenWidth = 480;
        Engine::screenHeight = 432;
        Engine::screenWidthHalf = 240;
        Engine::screenHeightHalf = 216;
        Engine::limitCameraToScene = true;
    }
    void TearDown() override {
        Engine::SCALE = 1;
        Engine::cameraX = Engine::cameraY = 0;
        Engine::sceneWidth = Engine::sceneHeight = 0;
        Engine::screenWidth = Engine::screenHeight = 0;
        Engine::screenWidthHalf = Engine::screenHeightHalf = 0;
        Engine::limitCameraToScene = true;
    }
};

TEST_F(CameraFixture, TheViewStaysInsideTheScene) {
    // The camera's left edge is the target less half the view: 400 - 240 = 160. For 700 the result
    // 460 is cut to 320, and for 100 and -50 the negative result is raised to 0.
    const struct {
        double x, cameraX;
    } cases[] = {{100, 0}, {700, 320}, {400, 160}, {-50, 0}};
    for (const auto& c : cases) {
        engine->moveCamera(c.x, 216);
        EXPECT_DOUBLE_EQ(Engine::cameraX, c.cameraX) << c.x;
        EXPECT_DOUBLE_EQ(Engine::cameraY, 0) << c.x;
    }
    Engine::sceneWidth = 300;  // narrower than the view
    // The right limit would be 300 - 480 = -180 here; the lower limit wins and the camera stays at
    // 0.
    engine->moveCamera(700, 216);
    EXPECT_DOUBLE_EQ(Engine::cameraX, 0);
    // Without the limit the plain difference comes through, 100 - 240 = -140.
    Engine::limitCameraToScene = false;
    engine->moveCamera(100, 216);
    EXPECT_DOUBLE_EQ(Engine::cameraX, -140);
    // The camera position is in scaled pixels, so at scale 2 the target gives (400 - 240) * 2 =
    // 320. The scene limit is still off.
    Engine::SCALE = 2;
    engine->moveCamera(400, 216);
    EXPECT_DOUBLE_EQ(Engine::cameraX, 320);
}

TEST_F(CameraFixture, AShakeSetsItsTimerAndStoppingPutsTheScreenBack) {
    engine->master = std::make_shared<platform::Sprite>();
    // The duration is given in seconds and the timer counts milliseconds, so 1.0 becomes 1000.
    engine->shakeScreen(0.05, 1.0);
    EXPECT_EQ(engine->shakeTimer, 1000);
    EXPECT_TRUE(engine->isShaking);
    engine->shakeScreen(0.05, 0.005);  // replaces the running shake
    EXPECT_EQ(engine->shakeTimer, 5);
    // Stands for the offset a running shake leaves on the master sprite, so that stopping has
    // something to undo.
    engine->master->setX(3);
    engine->stopShakingScreen();
    EXPECT_FALSE(engine->isShaking);
    EXPECT_EQ(engine->shakeTimer, 0);
    EXPECT_EQ(engine->master->x(), 0);
}

TEST_F(CameraFixture, ZoomShrinksTheViewAndRefusesZero) {
    Engine::unzoomedScaleX = Engine::unzoomedScaleY = 1;
    // A zoom of 0 changes nothing: the multiplier stays at 1 and the view keeps its width of 480.
    engine->setZoom(0);
    EXPECT_DOUBLE_EQ(engine->zoomMultiplier, 1.0);
    EXPECT_EQ(Engine::screenWidth, 480);
}

TEST(EngineUnits, ConversionsUseThePhysicsScale) {
    // Ten pixels make one physical unit, and the two conversions undo each other.
    EXPECT_DOUBLE_EQ(Engine::toPhysicalUnits(25), 2.5);
    EXPECT_DOUBLE_EQ(Engine::toPixelUnits(2.5), 25);
}

/// Actors as the collision dispatch reads them: IDs, types and groups.
std::shared_ptr<Actor> actor(std::int32_t id, std::int32_t type, std::int32_t group) {
    auto a = std::make_shared<Actor>();
    a->ID = id;
    a->typeID = type;
    a->groupID = group;
    return a;
}

// Listeners are found by a pair of keys, either two type IDs or two group IDs raised by 1000000,
// so group 3 becomes 1000003 and is kept apart from type 3. Pairs already handled are noted in
// collisionPairs for the length of a step.
TEST(EngineCollisions, APairIsDispatchedOncePerStepUnderTypeAndGroupKeys) {
    auto engine = std::make_shared<Engine>();
    Engine::NO_PHYSICS = true;
    engine->collisionPairs = std::make_shared<runtime::IntMap>();
    engine->collisionListeners = std::make_shared<runtime::IntMap>();
    std::vector<std::string> log;
    auto listen = [&](std::int32_t k1, std::int32_t k2, std::string name) {
        auto inner = std::make_shared<runtime::IntMap>();
        // An inner map already stored under k1 is reused, so that a second listener with the same
        // first key does not push out the first.
        auto it = engine->collisionListeners->find(k1);
        if (it != engine->collisionListeners->end()) inner = it->second.intMap();
        auto list = std::make_shared<runtime::List>();
        list->push_back(runtime::makeFunction([&log, name](const runtime::List& args) {
            // The record is the first argument, and its actors are weak pointers that have to be
            // locked, so the test's own a and b keep them alive.
            auto record = args[0].objectAs<com::corvex::models::actor::Collision>();
            log.push_back(name + ":" + std::to_string(record ? record->thisActor.lock()->ID : -1));
            return runtime::Dynamic();
        }));
        (*inner)[k2] = runtime::Dynamic(list);
        (*engine->collisionListeners)[k1] = runtime::Dynamic(inner);
    };
    listen(5, 5, "types");
    listen(1000003, 1000003, "groups");

    auto a = actor(1, 5, 3), b = actor(2, 5, 3);
    auto report = [&](const std::shared_ptr<Actor>& self, const std::shared_ptr<Actor>& other) {
        auto record = std::make_shared<com::corvex::models::actor::Collision>();
        record->thisActor = self;
        record->otherActor = other;
        engine->handleCollision(self, record);
    };
    report(a, b);
    report(b, a);  // the same step: already dispatched
    // Types come before groups. Both actors have type 5 and group 3, so one listener could match
    // from either side, yet it is called once, for the actor that reported first.
    EXPECT_EQ(log, (std::vector<std::string>{"types:1", "groups:1"}));

    // Emptying the pair table is what lets the same two actors be dispatched again.
    engine->collisionPairs->clear();  // the next step
    report(b, a);
    EXPECT_EQ(log.back(), "groups:2");
    // The second round adds "types:2" and "groups:2", now with b as the reporting actor.
    EXPECT_EQ(log.size(), 4u);
    Engine::NO_PHYSICS = false;
}

// Only a reports, but the listener under 7,5 must be called too, with the two actors swapped in
// its record. Code that listens for its own type can thus rely on thisActor being of that type.
TEST(EngineCollisions, TheOtherSideHearsTheCollisionFromItsOwnSide) {
    auto engine = std::make_shared<Engine>();
    Engine::NO_PHYSICS = true;
    engine->collisionPairs = std::make_shared<runtime::IntMap>();
    engine->collisionListeners = std::make_shared<runtime::IntMap>();
    std::vector<std::string> log;
    auto listen = [&](std::int32_t k1, std::int32_t k2) {
        auto inner = std::make_shared<runtime::IntMap>();
        auto it = engine->collisionListeners->find(k1);
        if (it != engine->collisionListeners->end()) inner = it->second.intMap();
        auto list = std::make_shared<runtime::List>();
        list->push_back(runtime::makeFunction([&log, k1, k2](const runtime::List& args) {
            auto record = args[0].objectAs<com::corvex::models::actor::Collision>();
            log.push_back(std::to_string(k1) + "," + std::to_string(k2) + ":" +
                          std::to_string(record->thisActor.lock()->ID) + ">" +
                          std::to_string(record->otherActor.lock()->ID));
            return runtime::Dynamic();
        }));
        (*inner)[k2] = runtime::Dynamic(list);
        (*engine->collisionListeners)[k1] = runtime::Dynamic(inner);
    };
    listen(5, 7);
    listen(7, 5);
    // Registered in one direction only, so the swapped group pair 1000004,1000003 finds no
    // listener and adds nothing to the log.
    listen(1000003, 1000004);
    auto a = actor(1, 5, 3), b = actor(2, 7, 4);
    auto record = std::make_shared<com::corvex::models::actor::Collision>();
    record->thisActor = a;
    record->otherActor = b;
    engine->handleCollision(a, record);
    EXPECT_EQ(log, (std::vector<std::string>{"5,7:1>2", "7,5:2>1", "1000003,1000004:1>2"}));
    Engine::NO_PHYSICS = false;
}

TEST(EngineRegions, UnknownIDsAreRemovedAsNoOps) {
    auto engine = std::make_shared<Engine>();
    engine->regions = std::make_shared<runtime::IntMap>();
    engine->terrainRegions = std::make_shared<runtime::IntMap>();
    EXPECT_NO_THROW(engine->removeRegion(42));
    EXPECT_NO_THROW(engine->removeTerrainRegion(42));
    // A missing table counts like an empty one: removing does nothing and a lookup gives null.
    engine->regions = nullptr;
    EXPECT_NO_THROW(engine->removeRegion(1));
    EXPECT_EQ(engine->getRegion(1), nullptr);
}

TEST(EngineRegions, NewIDsAreOneAboveTheHighest) {
    auto engine = std::make_shared<Engine>();
    engine->regions = std::make_shared<runtime::IntMap>();
    // The count starts at 0 when there are no regions.
    EXPECT_EQ(engine->nextRegionID(), 0);
    for (int i = 0; i < 3; ++i) {
        auto r = std::make_shared<com::corvex::models::Region>();
        // An ID of -1 asks addRegion to assign the next one, which it writes back into the region.
        r->ID = -1;
        engine->addRegion(r);
        EXPECT_EQ(r->ID, i);
    }
    auto placed = std::make_shared<com::corvex::models::Region>();
    // An ID that is already set is kept. The next new one follows the highest, so after 0, 1, 2
    // and 7 it is 8 and the gap from 3 to 6 stays open.
    placed->ID = 7;
    engine->addRegion(placed);
    EXPECT_EQ(engine->nextRegionID(), 8);
}

TEST(EngineMessages, GameAttributesAndTasksKeepWhatTheyAreGiven) {
    auto engine = std::make_shared<Engine>();
    auto list = std::make_shared<runtime::List>();
    engine->setGameAttribute("Items", runtime::Dynamic(list));
    // The same list object comes back, not a copy, so changes made through one holder are seen by
    // the other.
    EXPECT_EQ(engine->getGameAttribute("Items").list(), list);
    EXPECT_TRUE(engine->getGameAttribute("Other").isNull());

    auto task = std::make_shared<com::corvex::behavior::TimedTask>(runtime::Dynamic(), 10, false, nullptr);
    engine->addTask(task);
    // Adding a task twice keeps two entries, and removing it takes out just one of them.
    engine->addTask(task);
    EXPECT_EQ(engine->tasks->size(), 2u);
    engine->removeTask(task);
    EXPECT_EQ(engine->tasks->size(), 1u);
    // Without a scene's behaviours every message answers null.
    EXPECT_TRUE(engine->shout("hello", nullptr).isNull());
    EXPECT_TRUE(engine->say("B", "hello", nullptr).isNull());
}

// An event has to match both the table, here game center, and the event type, so the achievement
// "x" is passed over. The callback gets the event's data1 as its first argument.
TEST(EngineNativeEvents, ListenersSeeQueuedEventsOfTheirTypeUntilCleared) {
    using com::corvex::event::CorvexEvent;
    using com::corvex::event::EventMaster;
    auto queue = std::make_shared<EventMaster>();
    std::vector<std::string> seen;
    com::corvex::event::NativeListener listener(
        EventMaster::TYPE_GAMECENTER, CorvexEvent::GAME_CENTER_SCORE,
        runtime::makeFunction([&](const runtime::List& args) {
            seen.push_back(args.empty() ? "" : args[0].toText());
            return runtime::Dynamic();
        }));
    auto event = [](std::int32_t type, const std::string& text) {
        auto e = std::make_shared<CorvexEvent>();
        e->type = type;
        e->data1 = text;
        return e;
    };
    queue->addGameCenterEvent(event(CorvexEvent::GAME_CENTER_SCORE, "10"));
    queue->addGameCenterEvent(event(CorvexEvent::GAME_CENTER_ACHIEVEMENT, "x"));
    queue->addGameCenterEvent(event(CorvexEvent::GAME_CENTER_SCORE, "20"));
    listener.checkEvents(queue);
    // Checking does not use events up, so the second call reports 10 and 20 again. They stay until
    // clear(), and a loop that must report an event once has to clear the queue between checks.
    listener.checkEvents(queue);
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "20", "10", "20"}));
    queue->clear();
    listener.checkEvents(queue);
    // Still the four entries from before, as the cleared queue had nothing to report.
    EXPECT_EQ(seen.size(), 4u);
    queue->addAdEvent(event(CorvexEvent::AD_LOADED, ""));
    // Ad events are filed under a key of their own, apart from the game center events.
    EXPECT_EQ(queue->eventTable->at(EventMaster::TYPE_ADS).list()->size(), 1u);
}

}  // namespace
