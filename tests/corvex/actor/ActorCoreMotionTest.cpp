// Position, velocity, forces and rotation of actors in the three modes.

#include <gtest/gtest.h>

#include <cmath>

#include "ActorFixture.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/physics/B2Fixture.h"

namespace {

using namespace actorfixture;

// Checks how positions, speeds and angles are stored in each mode. In modes 1 and 2 the setters
// write the actor's own members (realX, xSpeed, rSpeed) at once. In mode 0 they write the physics
// body, and the actor's reference point follows when internalUpdate copies the body's position
// back. The constant is the number of radians in a degree, needed because rotation speed is kept
// in degrees while the angular velocity calls use radians.
constexpr double DEG = 0.01745329251994278;

TEST(ActorCoreMotion, LeftEdgeFromReferencePoint) {
    // The left edge is the reference point less half the width, rounded down, less the offset:
    // 100.5 - 15 - 0 = 85.5. Rounding then sends halves upward, so 85.5 gives 86, 2.5 gives 3 and
    // -2.5 gives -2.
    struct Case {
        double realX, cacheWidth, offset;
        bool round;
        double expected;
    } cases[] = {
        {100.0, 31, 0, true, 85},  {100.5, 31, 0, false, 85.5}, {100.5, 31, 0, true, 86},
        {100.0, 31, 4, true, 81},  {2.5, 0, 0, true, 3},        {-2.5, 0, 0, true, -2},
        {-2.6, 0, 0, true, -3},
    };
    Stage stage(false);
    auto a = stage.plain(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.realX);
        a->cacheWidth = c.cacheWidth;
        a->currOffset->x = c.offset;
        a->realX = c.realX;
        EXPECT_EQ(a->getX(c.round), c.expected);
    }
}

TEST(ActorCoreMotion, SetLocationInMinimalModePlacesTheReferencePoint) {
    Stage stage(false);
    auto a = stage.plain(2);
    // An odd width shows that the half is rounded down to 15, the same half that getX takes off
    // again.
    a->cacheWidth = 31;
    a->cacheHeight = 20;
    a->currOffset->x = 2;
    a->currOffset->y = -1;
    a->setLocation(10, 20);
    EXPECT_EQ(a->realX, 10 + 15 + 2);
    EXPECT_EQ(a->realY, 20 + 10 - 1);
    EXPECT_EQ(a->colX, 10);
    EXPECT_EQ(a->colY, 20);
    // Setting the location marks the matrix at once, without waiting for the change check of the
    // next step.
    EXPECT_TRUE(a->updateMatrix);
}

TEST(ActorCoreMotion, ForcesInSimpleModes) {
    // The direction is brought to length 1 first: 3, 4 becomes 0.6, 0.8, and an impulse of 10 adds
    // 6 and 8. A push adds a hundredth of that. A direction of zero length has to leave the speeds
    // alone instead of dividing by zero.
    struct Case {
        const char* what;
        double dirX, dirY, magnitude;
        bool impulse;
        double dx, dy;
    } cases[] = {
        {"push", 3, 4, 10, false, 0.06, 0.08},
        {"impulse", 3, 4, 10, true, 6, 8},
        {"zero push", 0, 0, 50, false, 0, 0},
        {"zero impulse", 0, 0, 50, true, 0, 0},
    };
    Stage stage(false);
    for (int mode : {1, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            auto a = stage.plain(mode);
            // Speeds start at 1, not 0, so a force that replaced the speed instead of adding to it
            // would show.
            a->xSpeed = 1;
            a->ySpeed = 1;
            if (c.impulse)
                a->applyImpulse(c.dirX, c.dirY, c.magnitude);
            else
                a->push(c.dirX, c.dirY, c.magnitude);
            EXPECT_NEAR(a->xSpeed, 1 + c.dx, 1e-12);
            EXPECT_NEAR(a->ySpeed, 1 + c.dy, 1e-12);
        }
    }
}

TEST(ActorCoreMotion, RotationInMinimalMode) {
    Stage stage(false);
    auto a = stage.plain(2);
    a->applyTorque(5);
    // In this mode torque changes the rotation speed directly and with the opposite sign.
    EXPECT_EQ(a->rSpeed, -5);
    a->fixedRotation = true;
    a->applyTorque(5);
    EXPECT_EQ(a->rSpeed, -5);

    // The second argument false means the angle is in degrees.
    a->setAngle(90, false);
    EXPECT_EQ(a->realAngle, 90);
    a->setAngle(1);  // radians by default
    EXPECT_DOUBLE_EQ(a->realAngle, 57.29577951308402);
    a->rotate(10, false);
    EXPECT_DOUBLE_EQ(a->realAngle, 67.29577951308402);

    // rSpeed holds degrees per second, but the getter and setter around it speak radians.
    a->rSpeed = 180;
    EXPECT_DOUBLE_EQ(a->getAngularVelocity(), 180 * DEG);
    a->setAngularVelocity(DEG);
    EXPECT_NEAR(a->rSpeed, 1, 1e-12);
}

TEST(ActorCoreMotion, BodyPropertiesAreZeroOutsideNormalMode) {
    Stage stage(false);
    auto a = stage.plain(2);
    a->setFriction(3);
    a->setMass(3);
    a->setLinearDamping(3);
    EXPECT_EQ(a->getFriction(), 0);
    EXPECT_EQ(a->getMass(), 0);
    EXPECT_EQ(a->getLinearDamping(), 0);
    // Unlike the body properties above, this flag is kept on the actor itself and so works without
    // a body.
    a->setIgnoreGravity(true);
    EXPECT_TRUE(a->ignoresGravity());
}

TEST(ActorCoreMotion, VelocityFromAngleAndSpeed) {
    Stage stage(false);
    auto a = stage.plain(2);
    // The angle is in degrees, so 90 points along positive y. accelerate then adds its vector to
    // the speed instead of replacing it.
    a->setVelocity(90, 2);
    EXPECT_NEAR(a->getXVelocity(), 0, 1e-12);
    EXPECT_NEAR(a->getYVelocity(), 2, 1e-12);
    a->accelerate(0, 1);
    EXPECT_NEAR(a->getXVelocity(), 1, 1e-12);
    a->accelerateY(-2);
    EXPECT_NEAR(a->getYVelocity(), 0, 1e-12);
}

TEST(ActorCoreMotion, NormalModeReadsAndWritesTheBody) {
    Stage stage(true);
    auto a = stage.plain(0, 50, 60);
    // One step copies the body's position into the reference point, which gives the later checks a
    // known old value.
    a->internalUpdate(10, false);
    EXPECT_EQ(a->realX, 50);
    a->cacheWidth = 32;
    a->setXVelocity(3);
    a->setYVelocity(4);
    a->setX(200, true);
    // The body moved at once; the reference point follows on the next step.
    EXPECT_EQ(a->getX(), 200);
    EXPECT_EQ(a->realX, 50);
    EXPECT_NEAR(a->body->getPosition()->x, 21.6, 1e-5);  // 200 + 16 pixels; Box2D keeps floats
    // Resetting the speed stops both components.
    EXPECT_EQ(a->getXVelocity(), 0);
    EXPECT_EQ(a->getYVelocity(), 0);
    a->internalUpdate(10, false);
    EXPECT_NEAR(a->realX, 216, 1e-4);
    // The collision position is the left edge, 216 less half of the width 32.
    EXPECT_NEAR(a->colX, 200, 1e-4);
}

TEST(ActorCoreMotion, SnapOnSetTakesThePreviousReferenceInNormalMode) {
    Stage stage(true);
    auto a = stage.plain(0, 50, 60);
    a->internalUpdate(10, false);
    a->snapOnSet = true;
    // The drawn position jumps to the reference point, which still holds the old 50, 60 because
    // the body's new position is not copied until the next step.
    a->setXY(300, 300);
    EXPECT_EQ(a->drawX, 50);
    EXPECT_EQ(a->drawY, 60);
}

TEST(ActorCoreMotion, FrictionAndMassWithoutMassDataAreSafe) {
    Stage stage(true);
    auto a = stage.plain(0);
    a->setFriction(0.7);
    EXPECT_NEAR(a->getFriction(), 0.7, 1e-6);
    a->setBounciness(0.25);
    EXPECT_NEAR(a->getBounciness(), 0.25, 1e-6);
    // An actor made from a shape has no mass data: the setters are ignored.
    a->setMass(9);
    a->setAngularMass(9);
    EXPECT_EQ(a->getMass(), 0);
    EXPECT_EQ(a->getAngularMass(), 0);
    while (a->body->getFixtureCount() > 0) a->body->destroyFixture(a->body->getFixtureList());
    // Friction is read from a fixture; with none left the answer is 0.
    EXPECT_EQ(a->getFriction(), 0);
}

TEST(ActorCoreMotion, NormalModeActorWithoutBodyIsPlacedByItsReferencePoint) {
    Stage stage(true);
    auto mask = std::make_shared<com::corvex::models::collision::Mask>();
    auto a = Actor::create(stage.engine, 1, 1, 0, 0, -1, 20, 20, nullptr, nullptr, nullptr, nullptr, false, true,
                           false, false, runtime::Dynamic(mask), true, false, 0);
    ASSERT_EQ(a->body, nullptr);
    a->setXY(10, 10);
    EXPECT_EQ(a->getX(), 10);
    // These calls would go to the body. As there is none they must pass quietly, and the velocity
    // reads back as 0.
    a->setXVelocity(1);
    a->push(1, 0, 1);
    a->setAngularVelocity(1);
    a->internalUpdate(10, false);
    EXPECT_EQ(a->getXVelocity(), 0);
}

}  // namespace
