// The vertical physics: landing, re-landing and ceilings, the probes beside
// an actor, and random velocities that never carry an actor below the floor
// it stood over or up through a floor above it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/iso/IsoStage.h"

namespace {

using namespace iso_test;

struct VerticalPhysics : IsoStage {
    ActorTypePtr body;
    void SetUp() override {
        IsoStage::SetUp();
        body = type(1, 16, 16);
    }
    /// A kind-0 isometric actor at grid (x, y, z) with gravity and floors.
    ActorPtr faller(double x, double y, double z, bool floors = true) {
        ActorPtr a = actor(body, x, y);
        IsometricActor::makeIsometric(a, IsometricActor::ACTOR, nullptr);
        IsometricActor::setGridActorZ(a, z);
        IsometricActor::setZGravity(a, true);
        IsometricActor::setZFloor(a, floors);
        return a;
    }
};

TEST_F(VerticalPhysics, LandingReLandingAndCeilings) {
    struct Case {
        const char* name;
        double z, velocity, top;
        std::vector<int> floorLevels;  // floors of the actor's column
        double gravity;
        double wantZ, wantVelocity;
        bool onFloor;
    } cases[] = {
        // Falls onto its level's floor in the step that would cross it.
        {"lands", 20, -100, 16, {1}, 0, 16, 0, true},
        // Rests on the floor under gravity: re-landed every step.
        {"rests", 16, 0, 16, {1}, 10, 16, 0, true},
        // No gravity and no velocity: nothing runs, and it is not on a floor.
        {"still", 16, 0, 16, {1}, 0, 16, 0, false},
        // Well above the floor: moves freely (z + v / 10).
        {"falls", 30, -20, 16, {1}, 0, 28, -20, false},
        // The jump under a floor: upper end 41 + 8 inside level 3.
        {"ceiling", 34, 70, 8, {3}, 0, 48 - 8.01, 0, false},
        // Upper end stays below 48: free.
        {"under", 34, 50, 8, {3}, 0, 39, 50, false},
        // Taller than the room: pushed down as soon as it rises.
        {"tall", 34, 1, 20, {3}, 0, 48 - 20.01, 0, false},
        // A fall through two empty levels lands on the floor below them
        // (the floor of a level the step crosses, not only its own).
        {"fast", 60, -1000, 16, {0}, 0, 0, 0, true},
        // A rise through an empty level stops under the floor above it.
        {"fastUp", 2, 700, 8, {3}, 0, 48 - 8.01, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IsometricFloor::initFloors(700);
        IsometricActor::resetRegistry();
        for (int l : c.floorLevels) IsometricFloor::setFloor(2, 2, l, true);
        ActorPtr a = faller(2 * 32 + 10, 2 * 32 + 10, c.z);
        IsometricActor::setZMaxBound(a, c.top);
        IsometricActor::setGridActorVelocityZ(a, c.velocity);
        IsometricPhysics::gravityZ = c.gravity;
        IsometricPhysics::gravityIteration();
        IsometricPhysics::velocityIteration();
        EXPECT_NEAR(a->gridZ, c.wantZ, 1e-9);
        EXPECT_NEAR(a->gridVelocityZ, c.wantVelocity, 1e-9);
        EXPECT_EQ(a->onFloorBit, c.onFloor);
        // The scene x follows the level: strip k starts at k x 320.
        EXPECT_EQ(std::floor(a->getX(true) / 320), std::floor(a->gridZ / 16));
    }
}

TEST_F(VerticalPhysics, WhoTakesPart) {
    IsometricFloor::setFloor(2, 2, 1, true);
    ActorPtr off = faller(74, 74, 40);
    IsometricActor::setZGravity(off, false);
    off->onFloorBit = true;
    ActorPtr through = faller(74, 74, 40, false);
    through->onFloorBit = true;
    IsometricPhysics::gravityZ = 10;
    for (int i = 0; i < 200; ++i) {
        IsometricPhysics::gravityIteration();
        IsometricPhysics::velocityIteration();
    }
    EXPECT_EQ(off->gridZ, 40);
    EXPECT_EQ(off->gridVelocityZ, 0);
    EXPECT_TRUE(off->onFloorBit) << "an actor without gravity keeps its flag";
    // Without floor collision: 200 steps of 0.1 more velocity each.
    EXPECT_NEAR(through->gridVelocityZ, -20, 1e-9);
    EXPECT_NEAR(through->gridZ, 40 - 0.01 * 200 * 201 / 2, 1e-6);
    EXPECT_FALSE(through->onFloorBit);
}

TEST_F(VerticalPhysics, AFloorBesideTheActorWithinTheProbesCarriesIt) {
    // The floor is in the next column; the actor stands 3 pixels from it.
    IsometricFloor::setFloor(2, 3, 1, true);
    ActorPtr near = faller(3 * 32 - 3, 2 * 32 + 10, 18);
    ActorPtr far = faller(3 * 32 - 5, 2 * 32 + 10, 18);
    IsometricActor::setGridActorVelocityZ(near, -40);
    IsometricActor::setGridActorVelocityZ(far, -40);
    IsometricPhysics::velocityIteration();
    EXPECT_EQ(near->gridZ, 16);
    EXPECT_TRUE(near->onFloorBit);
    EXPECT_EQ(far->gridZ, 14);
    EXPECT_FALSE(far->onFloorBit);
}

TEST_F(VerticalPhysics, RandomVelocitiesNeverEndBelowTheFloorNorAboveTheCeiling) {
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> cell(0, 9), level(0, 6), pick(0, 9);
    std::uniform_real_distribution<double> unit(0, 1);
    const double huge[] = {1e6, -1e6, 1e12, -1e12, std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // The floor surface below, and the floor above, of a column, walked
    // level by level here.
    const auto floorAt = [](int r, int c, int l) {
        return l >= 0 && l < 7 && IsometricFloor::floorTiles[c + 10 * (r + 10 * l)];
    };
    for (int round = 0; round < 60; ++round) {
        IsometricFloor::initFloors(700);
        IsometricActor::resetRegistry();
        for (int i = 0; i < 150; ++i) IsometricFloor::setFloor(cell(random), cell(random), level(random), true);
        // The actor stands in the middle of a cell, so that the probes see
        // its own column only.
        const int r = cell(random), c = cell(random), start = level(random);
        IsometricFloor::setFloor(r, c, start, true);
        const double top = 1 + unit(random) * 14;
        int below = start;
        int above = start + 1;
        while (above < 7 && !floorAt(r, c, above)) ++above;
        // It starts clear of the floor above.
        const double room = above < 7 ? std::min(15.9, (above - start) * 16 - top - 0.02) : 15.9;
        ActorPtr a = faller(c * 32 + 16, r * 32 + 16, start * 16 + unit(random) * room);
        IsometricActor::setZMaxBound(a, top);
        IsometricPhysics::gravityZ = unit(random) * 40 - 10;
        for (int step = 0; step < 300; ++step) {
            double v = (unit(random) - 0.5) * std::pow(10, unit(random) * 6);
            if (pick(random) == 0) v = huge[pick(random) % 9];
            if (pick(random) < 3) IsometricActor::setGridActorVelocityZ(a, v);
            IsometricPhysics::gravityIteration();
            IsometricPhysics::velocityIteration();
            ASSERT_TRUE(std::isfinite(a->gridZ)) << "round " << round << " step " << step;
            ASSERT_GE(a->gridZ, below * 16) << "round " << round << " step " << step;
            if (above < 7) {
                ASSERT_LE(a->gridZ + top, above * 16) << "round " << round << " step " << step;
            }
        }
    }
}

TEST_F(VerticalPhysics, VerticalExtentsOverlapWhenTheyTouch) {
    ActorPtr a = faller(10, 10, 0), b = faller(10, 10, 0);
    a->gridZ = 10;
    a->zBoundMin = 0;
    a->zBoundMax = 8;
    b->zBoundMin = 2;
    b->zBoundMax = 4;
    for (auto [bz, overlap] : std::vector<std::pair<double, bool>>{{16, true}, {16.001, false}, {6, true},
                                                                    {5.999, false}, {12, true}}) {
        b->gridZ = bz;
        EXPECT_EQ(IsometricPhysics::zzCollision(a, b), overlap) << bz;
        EXPECT_EQ(IsometricPhysics::zzCollision(b, a), overlap) << bz;
    }
    EXPECT_FALSE(IsometricPhysics::zzCollision(a, nullptr));
}

TEST_F(VerticalPhysics, GravityByAxis) {
    IsometricPhysics::setIsometricGravity(1.5, -2, 9);
    EXPECT_EQ(IsometricPhysics::getGravityZ(), 9);
    EXPECT_EQ(IsometricPhysics::getGravityX(), 1.5);
    EXPECT_EQ(IsometricPhysics::getGravityY(), -2);
}

}  // namespace
