// The first room of the isometric game played as a player plays it: the
// game boots silently, the splash and the title's New Game lead into the
// room scene, which loads "Room A" a chunk a frame behind its progress bar
// and makes the player at the start flag among the room's villagers; then
// the player walks, jumps, meets the pillar and passes the doorway into the
// gallery with the camera, and an entrance brings it back into the room.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "app/ApplicationMain.h"
#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/actors/YActor.h"
#include "game/actors/YCamera.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Player.h"
#include "game/render/DrawStack.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/world/Wall.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "runtime/Dynamic.h"
#include "runtime/Trace.h"
#include "scripts/scene/RoomBehaviors.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace {

using temple_run::player;
using temple_run::ROOM;
/// Room A: tiles of 32, the hall's start flag at row 3, column 1; the
/// pillar in the hall's north-east corner, at row 0, column 5; the doorway into the gallery (columns 6 to
/// 11) at rows 3 and 4 of column 6; twenty villagers, ten a sector.
using temple_run::TILE;

/// Whether the draw stack of the sector shows any of its layers.
bool sectorShown(std::int32_t sector) {
    const auto& stack = game::render::MapDrawStack::currentDrawStack;
    if (!stack || sector < 0 || std::size_t(sector) >= stack->sectorDrawStacks.size()) return false;
    const auto& s = stack->sectorDrawStacks[std::size_t(sector)];
    if (!s) return false;
    for (const auto& l : s->layers)
        if (l && l->visible()) return true;
    return false;
}

/// The game's start for a window `scale` times the stage's size, as a
/// configuration with that game scale has it.
ScenarioRunner::GameStart atScale(double scale) {
    return [scale](ScenarioRunner& r) {
        ScenarioRunner::startTheGame(r);
        if (scale == 1) return;
        com::corvex::Config::gameScale = scale;
        app::ApplicationMain::universal->initScreen(false);
    };
}

class Room : public temple_run::TempleRun {
protected:
    void TearDown() override {
        TempleRun::TearDown();
        com::corvex::Config::gameScale = 1;
    }

    bool until(const std::function<bool()>& done, long most) { return runner->until(done, most); }
    bool untilScene(int id, long most = 600) { return runner->untilScene(id, most); }

    /// From a silent boot through the splash and the title's New Game into
    /// the room scene, before its first loading step; in a window `scale`
    /// times the stage's size, as a configuration with that game scale has it.
    void intoTheRoomScene(double scale = 1) {
        bootToTheTitle(e2e::copyStartingOn(copies.path(), 3), atScale(scale), static_cast<int>(480 * scale),
                       static_cast<int>(272 * scale));
        if (HasFatalFailure()) return;
        choose(false);
    }
    /// Into the room, the map loaded and the player made and ready.
    void inTheRoom(double scale = 1) {
        intoTheRoomScene(scale);
        if (HasFatalFailure()) return;
        madeInTheRoom();
    }
    /// The room scene's chunked loader, or null.
    static std::shared_ptr<scripts::Design_207_207_LoadMetaScene> sceneLoader() {
        auto record = ScenarioRunner::sceneBehavior("Load Meta Scene");
        return record ? std::dynamic_pointer_cast<scripts::Design_207_207_LoadMetaScene>(record->script) : nullptr;
    }
    /// Holds the key for `frames` frames.
    void hold(const std::string& key, long frames) {
        runner->press(key);
        runner->frames(frames);
        runner->release(key);
    }
};

TEST_F(Room, RoomALoadsAChunkAFrameAndThePlayerAppearsAtTheFlag) {
    intoTheRoomScene();
    auto loader = sceneLoader();
    ASSERT_TRUE(loader) << "the room scene has its Load Meta Scene";
    // The chunks: 20 a sector, 3 a placement (the flag, the lamp, the exit
    // tile, the chest, the spring, the door and its star, the runes, the
    // gallery's two chests; the villagers come with the map).
    std::vector<double> done;
    ASSERT_TRUE(until(
        [&] {
            if (loader->_ChunkSize > 0 && (done.empty() || done.back() != loader->_cIndex)) done.push_back(loader->_cIndex);
            return loader->_LoadingComplete;
        },
        400))
        << BrenicEngine::errorCodes() << " at " << loader->_cIndex << " of " << loader->_ChunkSize << " in scene "
        << ScenarioRunner::sceneID();
    EXPECT_EQ(loader->_ChunkSize, 2 * 20 + 3 * 10);
    ASSERT_GE(done.size(), 4u) << "one chunk a frame";
    for (std::size_t i = 1; i < done.size(); ++i) EXPECT_LE(done[i] - done[i - 1], 20) << "chunk " << i;
    EXPECT_EQ(loader->_m, "Room A: the hall and the gallery") << "the map's name under the bar";
    EXPECT_FALSE(ScenarioRunner::sceneBehavior("Load Meta Scene")->enabled) << "the loader stops itself";
    EXPECT_EQ(ScenarioRunner::actorCount("Progress"), 0) << "the progress bar goes with the loading";

    runner->frames(30);
    ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    EXPECT_EQ(ScenarioRunner::actorCount("Start Flag"), 0) << "the flag gives way to the player";
    ASSERT_EQ(ScenarioRunner::actorCount("Explorer"), 1);
    auto p = player();
    ASSERT_TRUE(p);
    EXPECT_EQ(std::floor(p->gx / TILE), 1);
    EXPECT_EQ(std::floor(p->gy / TILE), 3);
    EXPECT_EQ(p->gz, 0) << "on the floor";
    auto map = game::map::MapNode::currentMap;
    ASSERT_TRUE(map);
    EXPECT_EQ(map->nameText(), "Room A");
    EXPECT_EQ(map->player, p);
    ASSERT_TRUE(game::actors::YCamera::currentSector);
    EXPECT_EQ(game::actors::YCamera::currentSector->id, 0);
    EXPECT_TRUE(sectorShown(0));
    EXPECT_FALSE(sectorShown(1));
    // The floor's pictures (tile planes of light model 0) are drawn.
    int pictures = 0, empty = 0;
    for (const auto& l : game::render::MapDrawStack::currentDrawStack->sectorDrawStacks[0]->layers)
        for (int i = 0; i < l->walls->numChildren(); ++i) {
            auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(l->walls->getChildAt(i));
            auto bitmap = holder && holder->numChildren() ? std::dynamic_pointer_cast<platform::Bitmap>(holder->getChildAt(0))
                                                          : nullptr;
            (bitmap && bitmap->bitmapData() ? pictures : empty)++;
        }
    EXPECT_GT(pictures, 0);
    EXPECT_EQ(empty, 0);
}

// A placement value for a field its behaviour lacks ("Direction" in place
// of the field "_Direction", the test room "Loose Value") is reported, the
// loading goes on to its end, and the error leads to the error scene.
TEST_F(Room, ARefusedPlacementValueIsReportedAndTheLoadingEnds) {
    ASSERT_NO_FATAL_FAILURE(toTheTitleOf("Loose Value"));
    ASSERT_NO_FATAL_FAILURE(choose(false));
    ASSERT_TRUE(untilScene(33, 300)) << "the error scene; errors: " << BrenicEngine::errorCodes();
    EXPECT_NE(BrenicEngine::errorCodes().find("RH44"), std::string::npos) << BrenicEngine::errorCodes();
    runner->frames(2);
    const auto screen = ScenarioRunner::sceneBehavior("Error Screen Behavior");
    ASSERT_TRUE(screen && screen->script);
    EXPECT_EQ(screen->script->getFieldByName("_m").toText(), "RH44") << "the screen shows the code";
}

TEST_F(Room, TheRoomsActorsStandOnItsFloor) {
    inTheRoom();
    runner->frames(60);
    auto map = game::map::MapNode::currentMap;
    ASSERT_TRUE(map);
    EXPECT_EQ(ScenarioRunner::actorCount("Villager"), 20);
    int records = 0, hall = 0, gallery = 0;
    for (const auto& s : map->sectors) {
        for (const auto& ya : s->population) {
            if (!ya || ya == player()) continue;
            auto owner = ya->owner.lock();
            if (!owner || !owner->getType() || owner->getType()->name != "Villager") continue;
            ++records;
            (s->id == 0 ? hall : gallery)++;
            EXPECT_EQ(ya->gz, 0) << "a villager stands on the floor";
        }
    }
    EXPECT_EQ(records, 20);
    EXPECT_EQ(hall, 10);
    EXPECT_EQ(gallery, 10);
    EXPECT_EQ(ScenarioRunner::actorCount("Oil Lamp"), 1);
    // The lamp: an isometric actor of the room and a light of its model.
    EXPECT_TRUE(ScenarioRunner::actorValue("Oil Lamp", "isometricActor").toBool());
    EXPECT_TRUE(ScenarioRunner::actorValue("Oil Lamp", "illuminates").toBool());
}

TEST_F(Room, HoldingRightWalksOnTheFloor) {
    inTheRoom();
    auto p = player();
    const double x0 = p->gx, y0 = p->gy;
    hold("RIGHT", 30);
    // The screen's right is the grid's east and north at once.
    EXPECT_GT(p->gx, x0 + 8) << "grid x grows";
    EXPECT_LT(p->gy, y0 - 8);
    EXPECT_EQ(p->gz, 0) << "on the floor";
    runner->frames(40);
    const double stopped = p->gx;
    runner->frames(20);
    EXPECT_NEAR(p->gx, stopped, 0.5) << "at rest once the key is up";
}

// The State Manager is the player's one controller: a held direction brings
// the player to the behaviour's "Walk Speed" and keeps it there, in its walk
// of that direction, and letting go brings it to rest in "idle".
TEST_F(Room, AHeldDirectionWalksAtTheStateManagersWalkSpeed) {
    inTheRoom();
    auto p = player();
    auto a = p->owner.lock();
    ASSERT_TRUE(a);
    const double walkSpeed = a->getValue("State Manager", "Walk Speed").toFloat();
    ASSERT_GT(walkSpeed, 0);
    // Down and right at once: along the hall's row, towards the doorway.
    runner->press("RIGHT");
    runner->press("DOWN");
    std::vector<double> speeds;
    for (int i = 0; i < 12; ++i) {
        runner->frames(1);
        speeds.push_back(p->velocity());
    }
    const std::string walking = ScenarioRunner::gameAttribute("Player State").toText();
    const std::string facing = ScenarioRunner::gameAttribute("Player Direction").toText();
    runner->release("RIGHT");
    runner->release("DOWN");
    EXPECT_NEAR(*std::max_element(speeds.begin(), speeds.end()), walkSpeed, 1e-9) << "no faster";
    for (std::size_t i = speeds.size() - 4; i < speeds.size(); ++i)
        EXPECT_NEAR(speeds[i], walkSpeed, 1e-9) << "held at frame " << i;
    EXPECT_EQ(walking, "walk");
    EXPECT_EQ(facing, "3");
    runner->frames(40);
    EXPECT_EQ(p->velocity(), 0) << "at rest";
    EXPECT_EQ(ScenarioRunner::gameAttribute("Player State").toText(), "idle");
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

TEST_F(Room, Action1JumpsAndLandsBack) {
    inTheRoom();
    auto p = player();
    ASSERT_EQ(p->gz, 0);
    runner->tap("A", 2);
    double top = 0;
    for (int i = 0; i < 120; ++i) {
        runner->frames(1);
        top = std::max(top, p->gz);
    }
    EXPECT_GT(top, 8) << "the jump rises";
    EXPECT_EQ(p->gz, 0) << "and lands on the floor";
    EXPECT_EQ(ScenarioRunner::gameAttribute("Player State").toText(), "idle") << "landed";
}

// The isometric layer reads and moves the player the start flag made
// through its game record (the flag registers nothing with the layer): the
// layer's grid point is the record's in every frame of a walk and a jump,
// its engine actor stands where the record projects it (where the sector's
// draw stack draws it), and the layer's floor contact gates the jump: a
// second press in the air lifts it no higher.
TEST_F(Room, TheIsometricLayerHoldsThePlayerThroughItsRecord) {
    inTheRoom();
    auto p = player();
    auto a = p->owner.lock();
    ASSERT_TRUE(a);
    EXPECT_FALSE(BrenicEngine::isIsometric(a)) << "a flag-made player is not registered with the layer";
    EXPECT_TRUE(BrenicEngine::isOnFloor(a));
    int frames = 0, apart = 0, offScreenPoint = 0;
    auto look = [&] {
        ++frames;
        if (BrenicEngine::gridActorPosition(0, a) != p->gx || BrenicEngine::gridActorPosition(1, a) != p->gy ||
            BrenicEngine::gridActorPosition(2, a) != p->gz)
            ++apart;
        if (std::fabs(a->getX(true) - p->sx) > 0.5 || std::fabs(a->getY(true) - p->sy) > 0.5) ++offScreenPoint;
    };
    // A short walk right, a jump, and a jump with a second press of action1
    // on the way up.
    auto jump = [&](bool again) {
        double top = 0;
        bool left = false, pressed = false;
        runner->tap("A", 2);
        for (int i = 0; i < 120; ++i) {
            runner->frames(1);
            look();
            top = std::max(top, p->gz);
            if (p->gz > 0 && !BrenicEngine::isOnFloor(a)) left = true;
            if (again && !pressed && p->gz > 8) {
                runner->tap("A", 2);
                pressed = true;
            }
        }
        EXPECT_TRUE(left) << "off the floor in the air";
        EXPECT_EQ(p->gz, 0) << "landed";
        EXPECT_TRUE(BrenicEngine::isOnFloor(a));
        return top;
    };
    const double x0 = p->gx;
    runner->press("RIGHT");
    for (int i = 0; i < 20; ++i) {
        runner->frames(1);
        look();
    }
    runner->release("RIGHT");
    EXPECT_GT(p->gx, x0 + 4);
    runner->frames(30);
    const double once = jump(false);
    EXPECT_GT(once, 8);
    const double twice = jump(true);
    EXPECT_NEAR(twice, once, 1) << "the press in the air does not lift it again";
    EXPECT_EQ(apart, 0) << "of " << frames << " frames";
    EXPECT_EQ(offScreenPoint, 0) << "of " << frames << " frames";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

TEST_F(Room, ThePillarStopsThePlayer) {
    inTheRoom();
    auto p = player();
    // East to column 4 (right and down together), north into row 0, the
    // pillar's row (up and right together), then east into the pillar at
    // column 5.
    runner->press("RIGHT");
    runner->press("DOWN");
    ASSERT_TRUE(until([&] { return p->gx > 4 * TILE + TILE / 2; }, 200));
    runner->release("RIGHT");
    runner->release("DOWN");
    runner->press("UP");
    runner->press("RIGHT");
    ASSERT_TRUE(until([&] { return p->gy < TILE / 2; }, 300));
    runner->release("UP");
    runner->release("RIGHT");
    runner->frames(30);
    ASSERT_EQ(std::floor(p->gy / TILE), 0);
    runner->press("RIGHT");
    runner->press("DOWN");
    runner->frames(150);
    runner->release("RIGHT");
    runner->release("DOWN");
    EXPECT_LT(p->gx, 5 * TILE) << "the pillar at column 5 stops it";
    EXPECT_GT(p->gx, 4 * TILE) << "it walked up to the pillar";
    EXPECT_EQ(std::floor(p->gy / TILE), 0);
}

TEST_F(Room, TheCameraFollowsIntoTheGalleryAndTheHallHides) {
    inTheRoom();
    auto p = player();
    const auto follow = p->owner.lock();
    ASSERT_TRUE(follow);
    // The camera placed on the hall by name, as a focus from outside does:
    // the bucketed view shows the hall alone.
    using game::render::DrawStack;
    follow->say("Camera Follow", "_customEvent_CameraInitialize", nullptr);
    ASSERT_TRUE(DrawStack::visibleSectors[0]);
    ASSERT_FALSE(DrawStack::visibleSectors[1]);
    // The texts traced from here on: the end of a camera motion is traced
    // by Camera Follow, the sector wake-up by the world manager.
    std::vector<std::string> traced;
    runtime::setTraceSink(
        [&](const runtime::TracePosition&, const std::string& text, const std::string&) { traced.push_back(text); });
    struct Restore {
        ~Restore() { runtime::setTraceSink(nullptr); }
    } restore;
    const auto tracedCount = [&](const std::string& text) { return std::count(traced.begin(), traced.end(), text); };
    ASSERT_TRUE(game::actors::YCamera::currentSector);
    ASSERT_EQ(game::actors::YCamera::currentSector->id, 0);
    EXPECT_EQ(BrenicEngine::getCameraSector(), 0);
    // East along row 3, through the doorway.
    runner->press("RIGHT");
    runner->press("DOWN");
    ASSERT_TRUE(until([&] { return p->gx >= 6 * TILE + 4; }, 600)) << "the player reaches the gallery at " << p->gx;
    const auto entered = p->sector.lock();
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->id, 1);
    // The camera polls every 50 ms and moves in 0.25 s: within 0.35 s of
    // game time (23 frames) the gallery is the camera's and the hall hides.
    long frames = 0;
    const bool followed = until(
        [&] {
            ++frames;
            const auto& shown = game::actors::YCamera::currentSector;
            return shown && shown->id == 1 && sectorShown(1) && !sectorShown(0);
        },
        23);
    runner->release("RIGHT");
    runner->release("DOWN");
    EXPECT_TRUE(followed) << "after " << frames << " frames";
    // The player's Camera Follow turns the bucketed view to the player's
    // sector too (polled every 50 ms): no error, no switch to the error
    // scene.
    EXPECT_TRUE(until([] { return BrenicEngine::getCameraSector() == 1; }, 20));
    // That motion of 0.25 s (15 frames) ends: Camera Follow sees it end,
    // hides every sector of that view but the gallery and asks the sector's
    // actors to check the player's sector again.
    const auto motionStarted = [&] { return follow->getValue("Camera Follow", "_CameraMotionStarted"); };
    long moving = 0;
    const bool ended = until(
        [&] {
            ++moving;
            return !BrenicEngine::isMovingCamera() && motionStarted().isBool() && !motionStarted().boolValue();
        },
        20);
    EXPECT_TRUE(ended) << "still moving after " << moving << " frames";
    EXPECT_TRUE(DrawStack::visibleSectors[1]);
    EXPECT_FALSE(DrawStack::visibleSectors[0]) << "the hall stays in the bucketed view";
    EXPECT_EQ(tracedCount("Starting Camera Motion"), 1);
    EXPECT_EQ(tracedCount("Camera Motion Stopped"), 1);
    // The placing on the hall shouted the wake-up before the sink was set:
    // this one comes from the end of the motion.
    EXPECT_EQ(tracedCount("UpdatePlayerSector"), 1);
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The room reloaded through its exit manager with an entrance written as
// the east exit tile writes it (12 inside the west edge, at the tile's
// row): the player is made again there, not at the start flag.
TEST_F(Room, AnEntranceReloadsTheRoomWithThePlayerMadeThere) {
    inTheRoom();
    auto& attributes = *com::corvex::Engine::engine->gameAttributes;
    attributes["Entrance X"] = runtime::Dynamic(12.0);
    attributes["Entrance Y"] = runtime::Dynamic(4 * TILE);
    attributes["Entrance Z"] = runtime::Dynamic(0.0);
    com::corvex::behavior::Script::shoutToScene("_customEvent_ExitReload", nullptr);
    madeAgain();
    if (HasFatalFailure()) return;
    auto again = player();
    EXPECT_EQ(std::floor(again->gx / TILE), 0) << again->gx;
    EXPECT_EQ(std::floor(again->gy / TILE), 4) << again->gy;
    EXPECT_EQ(ScenarioRunner::actorCount("Start Flag"), 0);
    EXPECT_EQ(ScenarioRunner::actorCount("Villager"), 20) << "the room's actors come back with it";
}

// The golden picture tests/e2e/golden/room-loading.png was written by this
// test with BRENIC_UPDATE_GOLDEN set and looked at before it was kept: the
// room's frame in its loading, once the scene's fade-in is over, the
// progress bar and the map's name under it.
TEST_F(Room, ALoadingFrameShowsTheBarAndTheMapsName) {
    intoTheRoomScene();
    auto loader = sceneLoader();
    ASSERT_TRUE(loader) << "the room scene has its Load Meta Scene";
    // The fade-in ends within the first loading steps, at a step that the
    // frames' phase to the engine's steps decides.
    ASSERT_TRUE(until([&] { return loader->_cIndex > 0 && !com::corvex::behavior::Script::isTransitioning(); }, 60));
    ASSERT_FALSE(loader->_LoadingComplete);
    runner->frames(1);
    ASSERT_FALSE(loader->_LoadingComplete) << "still loading";
    EXPECT_TRUE(e2e::matchesGolden(runner->screenshot(), e2e::sourceTree() / "tests/e2e/golden/room-loading.png"));
}

}  // namespace

namespace {

// The golden picture tests/e2e/golden/room-player.png was written by this
// test with BRENIC_UPDATE_GOLDEN set and looked at before it was kept: the
// hall with the player at the start flag and the villagers, each with its
// feet on its own floor cell, and the HUD's line of the lives left.
TEST_F(Room, ThePlayerAndTheVillagersStandOnTheirFloorCells) {
    inTheRoom();
    runner->frames(30);
    auto map = game::map::MapNode::currentMap;
    ASSERT_TRUE(map);
    int checked = 0;
    for (const auto& s : map->sectors) {
        for (const auto& ya : s->population) {
            auto owner = ya ? ya->owner.lock() : nullptr;
            if (!owner) continue;
            // The feet: the picture's bottom middle (12 by 20 pixels).
            const double feetX = owner->getX(true) + 6, feetY = owner->getY(true) + 20;
            // The floor under the actor, where its sector's draw stack puts
            // it in the scene: the feet lie inside its bounds.
            const game::world::Wall* under = nullptr;
            for (const auto& f : s->subFloors)
                if (f && ya->gx >= f->v0_x && ya->gx < f->v2_x && ya->gy >= f->v0_y && ya->gy < f->v2_y) under = f.get();
            ASSERT_TRUE(under) << ya->gx << "," << ya->gy;
            EXPECT_GE(feetX, s->x + under->x) << ya->ownerText();
            EXPECT_LE(feetX, s->x + under->maxX) << ya->ownerText();
            EXPECT_GE(feetY, s->y + under->y) << ya->ownerText();
            EXPECT_LE(feetY, s->y + under->maxY) << ya->ownerText();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 21) << "the player and the twenty villagers";
    EXPECT_TRUE(e2e::matchesGolden(runner->screenshot(), e2e::sourceTree() / "tests/e2e/golden/room-player.png"));
}

}  // namespace

namespace {

// The east exit tile at row 3, column 10 of the gallery: the player walks
// onto it, the tile writes the entrance (12 inside the west edge, at the
// tile's y), "enter" with the side's key takes the door, and the room is
// made again with the player there.
TEST_F(Room, WalkingOntoTheExitTileAndEnterReloadsTheRoomAtTheEntrance) {
    inTheRoom();
    (*com::corvex::Engine::engine->gameAttributes)["Has Key 1"] = runtime::Dynamic(true);
    auto p = player();
    ASSERT_TRUE(walk("RIGHT", "DOWN", [&] { return p->gx >= 10 * TILE + 4; }, 900)) << p->gx << "," << p->gy;
    ASSERT_EQ(std::floor(p->gx / TILE), 10) << "at rest on the tile's cell";
    ASSERT_EQ(std::floor(p->gy / TILE), 3);
    EXPECT_EQ(ScenarioRunner::gameAttribute("Entrance X").toFloat(), 12);
    EXPECT_EQ(ScenarioRunner::gameAttribute("Entrance Y").toFloat(), 3 * TILE) << "the tile's y";
    EXPECT_EQ(ScenarioRunner::gameAttribute("Entrance Z").toFloat(), 0);
    runner->tap("ENTER", 2);
    madeAgain();
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioRunner::gameAttribute("Current Scene").toText(), "Room A");
    auto again = player();
    // The door passage puts the entrance 16 further in (x 28); the record's
    // grid point is its type's origin (a quarter and a half of a tile) in
    // from there. The start flag would have given 40.
    EXPECT_EQ(again->gx, 28 + TILE / 4);
    EXPECT_EQ(again->gy, 3 * TILE + TILE / 2);
    EXPECT_EQ(ScenarioRunner::actorCount("Start Flag"), 0);
}

// Standing on the exit tile for two seconds: a behaviour the tile (or any
// other actor) asks for and the room lacks is reported once, not once a step.
TEST_F(Room, StandingOnTheExitTileReportsAMissingBehaviourOnce) {
    inTheRoom();
    std::vector<std::string> traced;
    runtime::setTraceSink(
        [&](const runtime::TracePosition&, const std::string& text, const std::string&) { traced.push_back(text); });
    struct Restore {
        ~Restore() { runtime::setTraceSink(nullptr); }
    } restore;
    auto p = player();
    ASSERT_TRUE(walk("RIGHT", "DOWN", [&] { return p->gx >= 10 * TILE + 4; }, 900)) << p->gx << "," << p->gy;
    ASSERT_EQ(std::floor(p->gx / TILE), 10) << "on the tile's cell";
    ASSERT_EQ(std::floor(p->gy / TILE), 3);
    runner->frames(130);
    EXPECT_EQ(ScenarioRunner::gameAttribute("Entrance X").toFloat(), 12) << "the tile is at work";
    std::map<std::string, int> missing;
    for (const auto& t : traced)
        if (t.rfind("Warning: Behavior does not exist - ", 0) == 0) ++missing[t];
    for (const auto& [text, count] : missing) EXPECT_EQ(count, 1) << text;
}

// Without the side's key the door stays shut: the entrance is written, the
// room stays, and a line of the HUD says so.
TEST_F(Room, TheExitTilesDoorStaysShutWithoutItsKey) {
    inTheRoom();
    auto p = player();
    ASSERT_TRUE(walk("RIGHT", "DOWN", [&] { return p->gx >= 10 * TILE + 4; }, 900)) << p->gx << "," << p->gy;
    EXPECT_EQ(ScenarioRunner::gameAttribute("Entrance X").toFloat(), 12);
    runner->tap("ENTER", 2);
    runner->frames(60);
    EXPECT_EQ(player(), p) << "the same player in the same room";
    EXPECT_EQ(ScenarioRunner::actorCount("Explorer"), 1);
    const runtime::ListPtr lines = com::corvex::behavior::Script::getValueForScene("HUD Behavior", "Messages").list();
    ASSERT_TRUE(lines);
    std::vector<std::string> texts;
    for (const auto& r : *lines)
        if (r.list() && !r.list()->empty()) texts.push_back((*r.list())[0].toText());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "The door is locked."), texts.end()) << ::testing::PrintToString(texts);
}

// The stair at row 1, column 8 of the gallery rises eastward onto the
// platform of level 1 (columns 9 to 11, rows 0 to 2): the player walks up
// it onto the platform, its z at the platform's level, and back down to
// the floor.
TEST_F(Room, TheStairCarriesThePlayerOntoThePlatformAndBackDown) {
    inTheRoom();
    auto p = player();
    // East along row 3 through the doorway to column 7, then north along
    // column 7 to row 1, at the foot of the stair.
    ASSERT_TRUE(walk("RIGHT", "DOWN", [&] { return p->gx >= 7 * TILE + 12; }, 600)) << p->gx << "," << p->gy;
    ASSERT_TRUE(walk("UP", "RIGHT", [&] { return p->gy <= 1 * TILE + 16; }, 600)) << p->gx << "," << p->gy;
    ASSERT_EQ(std::floor(p->gx / TILE), 7) << p->gx;
    ASSERT_EQ(std::floor(p->gy / TILE), 1) << p->gy;
    ASSERT_EQ(p->gz, 0);
    // Up: east over the stair onto the platform.
    double highest = 0;
    const bool up = walk("RIGHT", "DOWN", [&] {
        highest = std::max(highest, p->gz);
        return p->gx >= 9 * TILE + 12;
    }, 400);
    EXPECT_TRUE(up) << "the stair leads onto the platform; at " << p->gx << "," << p->gy << "," << p->gz;
    runner->frames(30);
    EXPECT_EQ(std::floor(p->gx / TILE), 9) << p->gx;
    EXPECT_EQ(p->gz, TILE) << "on the platform of level 1";
    // Down: back west over the stair to the floor.
    const bool down = walk("LEFT", "UP", [&] { return p->gx < 7 * TILE + 16; }, 400);
    EXPECT_TRUE(down) << p->gx << "," << p->gy << "," << p->gz;
    runner->frames(30);
    EXPECT_EQ(std::floor(p->gx / TILE), 7) << p->gx;
    EXPECT_EQ(p->gz, 0) << "back on the floor";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

/// Whether the actor is drawn: on the stage through shown containers, not
/// transparent, and its whole picture inside the screen.
bool drawnOnScreen(com::corvex::models::Actor& a) {
    if (!a.isOnStage()) return false;
    for (const platform::DisplayObject* d = &a; d; d = d->parent())
        if (!d->visible() || d->alpha() <= 0) return false;
    using com::corvex::Engine;
    const double x = a.getX(true) - Engine::cameraX / Engine::SCALE, y = a.getY(true) - Engine::cameraY / Engine::SCALE;
    return x >= 0 && y >= 0 && x + a.getWidth() <= com::corvex::behavior::Script::getScreenWidth() &&
           y + a.getHeight() <= com::corvex::behavior::Script::getScreenHeight();
}

// Up held for a second and a half from the start flag: the player walks
// to the hall's far wall and stays on the screen all the way.
TEST_F(Room, HoldingUpFromTheStartKeepsThePlayerOnTheScreen) {
    inTheRoom();
    auto p = player();
    auto a = p->owner.lock();
    ASSERT_TRUE(a);
    const double y0 = p->gy;
    int unseen = 0;
    runner->press("UP");
    for (int i = 0; i < 98; ++i) {
        runner->frames(1);
        if (!drawnOnScreen(*a)) ++unseen;
    }
    runner->release("UP");
    EXPECT_LT(p->gy, y0 - TILE) << "the player walked north";
    EXPECT_EQ(unseen, 0) << "frames with the player off the screen, of 98";
}

// The stair seen as a player sees it: walking east from its foot up onto
// the platform and back, the player is drawn in every frame, on the stair
// cell too.
TEST_F(Room, ThePlayerIsDrawnInEveryFrameOnTheStair) {
    inTheRoom();
    auto p = player();
    auto a = p->owner.lock();
    ASSERT_TRUE(a);
    ASSERT_TRUE(walk("RIGHT", "DOWN", [&] { return p->gx >= 7 * TILE + 12; }, 600)) << p->gx << "," << p->gy;
    ASSERT_TRUE(walk("UP", "RIGHT", [&] { return p->gy <= 1 * TILE + 16; }, 600)) << p->gx << "," << p->gy;
    ASSERT_EQ(std::floor(p->gy / TILE), 1) << p->gy;
    int frames = 0, unseen = 0, onStair = 0;
    std::string first;
    const auto look = [&] {
        ++frames;
        if (std::floor(p->gx / TILE) == 8) ++onStair;
        if (drawnOnScreen(*a)) return;
        if (!unseen++)
            first = std::to_string(p->gx) + "," + std::to_string(p->gy) + "," + std::to_string(p->gz);
    };
    const bool up = walk("RIGHT", "DOWN", [&] {
        look();
        return p->gx >= 9 * TILE + 12;
    }, 400);
    EXPECT_TRUE(up) << "onto the platform; at " << p->gx << "," << p->gy << "," << p->gz;
    const bool down = walk("LEFT", "UP", [&] {
        look();
        return p->gx < 7 * TILE + 16;
    }, 400);
    EXPECT_TRUE(down) << p->gx << "," << p->gy << "," << p->gz;
    EXPECT_GT(onStair, 0) << "the walk crossed the stair's cell";
    EXPECT_EQ(unseen, 0) << "of " << frames << " frames; first unseen at " << first;
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}


/// The pixels of the explorer's coat (its art's blue, 3a6ea5, under the
/// room's light) on the screen: how much of the player a player sees.
int coatPixels(const platform::Image& shot) {
    int n = 0;
    for (std::uint32_t p : shot.pixels) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (b > r + 60 && b > g + 25) ++n;
    }
    return n;
}

// A player come through the doorway into the corridor beside the raised
// block presses Right alone (on the screen east, on the grid east and
// north): the stair is as wide as the corridor, so the walk climbs it onto
// the platform, and the player stays in sight in every frame; a stair one
// cell wide left the corridor's north end behind the block, where the
// player vanished and never found the way up.
TEST_F(Room, WalkingRightFromTheCorridorClimbsTheStairInSight) {
    inTheRoom();
    auto p = player();
    ASSERT_TRUE(walk("RIGHT", "DOWN", [&] { return p->gx >= 7 * TILE + 12; }, 600)) << p->gx << "," << p->gy;
    ASSERT_TRUE(walk("UP", "RIGHT", [&] { return p->gy <= 2 * TILE + 16; }, 600)) << p->gx << "," << p->gy;
    ASSERT_EQ(std::floor(p->gx / TILE), 7) << p->gx;
    ASSERT_EQ(std::floor(p->gy / TILE), 2) << p->gy;
    const int standing = coatPixels(runner->screenshot());
    ASSERT_GT(standing, 30) << "the player is seen at the stair's foot";
    int fewest = standing, frames = 0;
    std::string where;
    runner->press("RIGHT");
    const bool up = until([&] {
        ++frames;
        if (const int seen = coatPixels(runner->screenshot()); seen < fewest) {
            fewest = seen;
            where = std::to_string(p->gx) + "," + std::to_string(p->gy) + "," + std::to_string(p->gz);
        }
        return p->gx >= 9 * TILE + 8;
    }, 300);
    runner->release("RIGHT");
    runner->frames(30);
    EXPECT_TRUE(up) << "onto the platform; at " << p->gx << "," << p->gy << "," << p->gz;
    EXPECT_EQ(p->gz, TILE) << "on the platform of level 1";
    EXPECT_GT(fewest, standing / 2) << "of " << frames << " frames, the fewest coat pixels seen at " << where;
}

}  // namespace

namespace {

/// The scaled frame read back at the stage's size: each stage pixel is the
/// window's pixel under its middle.
platform::Image atStageSize(const platform::Image& frame, double scale) {
    platform::Image out(480, 272);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const int fx = std::min(frame.width - 1, static_cast<int>((x + 0.5) * scale));
            const int fy = std::min(frame.height - 1, static_cast<int>((y + 0.5) * scale));
            out.at(x, y) = frame.at(fx, fy);
        }
    return out;
}

class RoomAtScale : public Room, public ::testing::WithParamInterface<double> {};

// The room in a window 1.5 and 2 times the stage: the same world as the
// stage-sized golden picture, every wall, floor and character in its place
// (edges filtered by the scaling may differ).
TEST_P(RoomAtScale, TheWholeRoomIsDrawnAsAtTheStagesSize) {
    // The golden picture is the stage-sized test's to write.
    if (std::getenv("BRENIC_UPDATE_GOLDEN")) GTEST_SKIP() << "golden pictures are being written";
    const double scale = GetParam();
    inTheRoom(scale);
    runner->frames(30);
    const auto frame = runner->screenshot();
    ASSERT_EQ(frame.width, static_cast<int>(480 * scale));
    ASSERT_EQ(frame.height, static_cast<int>(272 * scale));
    EXPECT_TRUE(e2e::matchesGolden(atStageSize(frame, scale), e2e::sourceTree() / "tests/e2e/golden/room-player.png",
                                   40, 0.04));
}

INSTANTIATE_TEST_SUITE_P(Scales, RoomAtScale, ::testing::Values(1.5, 2.0));

}  // namespace

namespace {

/// The maps the game is played on: the start map of every game of the
/// game's library (the east exit leads back into the same room). The
/// atrium and the cellar are read and built at the boot, but no game
/// enters them: the room scene lacks behaviours their placements name.
std::vector<std::string> playedMaps() {
    std::vector<std::string> names;
    const std::string text = e2e::fileText(e2e::isoGame() / "assets/data/games.xml");
    const std::string tag = "startMap=\"";
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
        const std::size_t from = at + tag.size();
        const std::string name = text.substr(from, text.find('"', from) - from);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

class RoomOfEveryMap : public Room, public ::testing::WithParamInterface<double> {};

// The camera rests on a sector's camera cell: for every sector of every map
// the game is played on, at the stage's size and in a window twice as large, the
// player standing anywhere on the sector's floors is drawn inside the
// screen, the far corners included.
TEST_P(RoomOfEveryMap, EverySectorFitsTheScreenFromItsCameraCell) {
    const double scale = GetParam();
    const auto maps = playedMaps();
    ASSERT_FALSE(maps.empty());
    for (const std::string& name : maps) {
        SCOPED_TRACE(name);
        runner.reset();
        e2e::TempFolder folder;
        const fs::path game = e2e::copyStartingOnMap(folder.path(), name);
        ASSERT_FALSE(game.empty()) << "the game's library names its start";
        bootToTheTitle(game, atScale(scale), static_cast<int>(480 * scale), static_cast<int>(272 * scale));
        if (HasFatalFailure()) return;
        choose(false);
        if (HasFatalFailure()) return;
        playerMade();
        if (HasFatalFailure()) return;
        runner->frames(30);
        auto map = game::map::MapNode::currentMap;
        ASSERT_TRUE(map);
        ASSERT_EQ(map->nameText(), name);
        auto p = player();
        auto a = p->owner.lock();
        ASSERT_TRUE(p->yat && a);
        using com::corvex::Engine;
        using com::corvex::behavior::Script;
        const double width = Script::getScreenWidth(), height = Script::getScreenHeight();
        // The player's picture: 12 by 20 from its scene point.
        const double pictureW = a->getWidth(), pictureH = a->getHeight();
        for (const auto& s : map->sectors) {
            game::actors::YCamera::setCameraToSector(s, true);
            runner->frames(2);
            const double left = Engine::cameraX / Engine::SCALE, top = Engine::cameraY / Engine::SCALE;
            int corners = 0;
            for (const auto& f : s->subFloors) {
                if (!f) continue;
                // Where the player stands: a quarter of a tile in from each
                // edge of the floor, its feet on it.
                const double in = map->tileSize / 4;
                for (double gx : {f->v0_x + in, f->v2_x - in})
                    for (double gy : {f->v0_y + in, f->v2_y - in}) {
                        // The 2:1 isometric projection, from where the
                        // player stands now.
                        const double sx = a->getX(true) + (gx - gy) - (p->gx - p->gy);
                        const double sy = a->getY(true) + 0.5 * (gx + gy) - f->v0_z - (0.5 * (p->gx + p->gy) - p->gz);
                        const double x = sx - left, y = sy - top;
                        EXPECT_TRUE(x >= 0 && x + pictureW <= width && y >= 0 && y + pictureH <= height)
                            << "sector " << s->id << ": the player at " << gx << "," << gy << "," << f->v0_z
                            << " is drawn at " << x << "," << y << " of " << width << " by " << height;
                        ++corners;
                    }
            }
            EXPECT_GT(corners, 0) << "sector " << s->id << " has floors";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RoomOfEveryMap, ::testing::Values(1.0, 2.0));

}  // namespace
