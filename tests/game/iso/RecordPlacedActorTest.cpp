// An isometric actor that a game record on a map places: its engine actor
// stands where the record projects it onto the screen, so the layer takes
// its grid point, velocity and floor contact from the record, writes them
// into the record, and leaves its vertical motion to the record's own step.
// A record on no map places nothing: the layer reads the scene's layout.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/actors/YActor.h"
#include "game/iso/IsoStage.h"
#include "game/map/MapNode.h"

namespace {

using namespace iso_test;
using game::actors::YActor;

struct RecordPlacedActor : IsoStage {
    ActorPtr a;
    std::shared_ptr<YActor> record;
    std::shared_ptr<game::map::MapNode> map = std::make_shared<game::map::MapNode>();

    void SetUp() override {
        IsoStage::SetUp();
        // On screen at (2 * 320 + 75, 90): level 2 of the scene's layout,
        // grid (75, 90) there; the record stands at cell (1, 1) of level 1.
        a = actor(type(1, 16, 16), 2 * 320 + 75, 90);
        IsometricActor::makeIsometric(a, IsometricActor::ACTOR, nullptr);
        IsometricActor::setZGravity(a, true);
        IsometricActor::setZFloor(a, true);
        record = std::make_shared<YActor>();
        record->owner = a;
        record->gx = 40;
        record->gy = 50;
        record->gz = 16;
        record->vx = 1.5;
        record->vy = -2;
        record->vz = 3;
        record->onGround = true;
        a->brenicData = record;
        a->gridZ = 32;
        a->gridVelocityZ = -7;
        a->onFloorBit = false;
    }
    void onMap(bool placed) {
        if (placed)
            record->map = map;
        else
            record->map.reset();
    }
};

TEST_F(RecordPlacedActor, ReadsComeFromTheRecordOnAMapAndFromTheSceneOtherwise) {
    struct Case {
        bool placed;
        double x, y, z, vx, vy, vz;
        bool onFloor;
    } cases[] = {
        {true, 40, 50, 16, 1.5, -2, 3, true},
        {false, 75, 90, 32, 0, 0, -7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed ? "on a map" : "on no map");
        onMap(c.placed);
        EXPECT_EQ(IsometricActor::recordOf(a) != nullptr, c.placed);
        EXPECT_DOUBLE_EQ(IsometricActor::gridActorX(a), c.x);
        EXPECT_DOUBLE_EQ(IsometricActor::gridActorY(a), c.y);
        EXPECT_DOUBLE_EQ(IsometricActor::gridActorZ(a), c.z);
        EXPECT_DOUBLE_EQ(IsometricActor::gridActorVelocityX(a), c.vx);
        EXPECT_DOUBLE_EQ(IsometricActor::gridActorVelocityY(a), c.vy);
        EXPECT_DOUBLE_EQ(IsometricActor::gridActorVelocityZ(a), c.vz);
        EXPECT_EQ(IsometricActor::isOnFloor(a), c.onFloor);
    }
}

TEST_F(RecordPlacedActor, WritesMoveTheRecordAndLeaveTheEngineActorWhereItStands) {
    onMap(true);
    const double x = a->getX(), y = a->getY();
    record->position_updated = false;
    IsometricActor::setGridActorX(a, 70);
    IsometricActor::setGridActorY(a, 80);
    IsometricActor::setGridActorZ(a, 48);
    IsometricActor::setGridActorVelocityX(a, 4);
    IsometricActor::setGridActorVelocityY(a, 5);
    IsometricActor::setGridActorVelocityZ(a, 32);
    EXPECT_DOUBLE_EQ(record->gx, 70);
    EXPECT_DOUBLE_EQ(record->gy, 80);
    EXPECT_DOUBLE_EQ(record->gz, 48);
    EXPECT_DOUBLE_EQ(a->gridZ, 48) << "the layer's own height follows";
    EXPECT_DOUBLE_EQ(record->vx, 4);
    EXPECT_DOUBLE_EQ(record->vy, 5);
    EXPECT_DOUBLE_EQ(record->vz, 32);
    EXPECT_TRUE(record->position_updated) << "the world's next step projects it";
    EXPECT_DOUBLE_EQ(a->getX(), x);
    EXPECT_DOUBLE_EQ(a->getY(), y);
    EXPECT_DOUBLE_EQ(a->getXVelocity(), 0);
    // No number is no place.
    IsometricActor::setGridActorX(a, std::nan(""));
    EXPECT_DOUBLE_EQ(record->gx, 70);
}

TEST_F(RecordPlacedActor, TheIterationsLeaveItsVerticalMotionToTheRecord) {
    // A floor under the scene point, on the engine actor's level: an actor
    // the layer moves falls onto it.
    IsometricFloor::setFloor(2, 2, 2, true);
    IsometricPhysics::gravityZ = 500;
    for (bool placed : {true, false}) {
        SCOPED_TRACE(placed ? "on a map" : "on no map");
        onMap(placed);
        a->gridZ = 40;
        a->gridVelocityZ = 0;
        record->gz = 16;
        record->vz = 3;
        for (int i = 0; i < 100; ++i) {
            IsometricPhysics::gravityIteration();
            IsometricPhysics::velocityIteration();
        }
        if (placed) {
            EXPECT_DOUBLE_EQ(record->gz, 16);
            EXPECT_DOUBLE_EQ(record->vz, 3);
            EXPECT_DOUBLE_EQ(a->gridZ, 40);
            EXPECT_TRUE(IsometricActor::isOnFloor(a)) << "the record's floor contact";
        } else {
            EXPECT_DOUBLE_EQ(a->gridZ, 32) << "landed on its level's floor";
            EXPECT_TRUE(IsometricActor::isOnFloor(a));
        }
    }
}

}  // namespace
