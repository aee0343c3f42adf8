// Actors in the simple and minimal modes: gravity and speeds in the update
// step, the masks that animations install, and the distances a simple move
// uses to sit against what it hit.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "com/corvex/models/actor/ActorTweenProperties.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/models/collision/Masklist.h"
#include "com/corvex/utils/motion/TweenManager.h"

namespace {

using namespace actorfixture;
using com::corvex::models::collision::Hitbox;
using com::corvex::models::collision::Masklist;

// Runs actors of modes 1 and 2 without a physics world, where the update step itself adds gravity
// to the speed and the speed to the position. Mode 1 also takes collision masks from its
// animations and uses the mask it last hit to work out how close it may sit. The tests set speeds,
// sizes or the last hit mask by hand, run steps or tweens, and read back the position members. The
// engine's gravity has to be set before the step that should feel it.
TEST(ActorCoreSimpleMode, GravityAndSpeedsPerStep) {
    // Gravity is added before the move: the new speed 0.1 already shifts y by 0.01 in the same
    // step. Moving first would leave y at 100.
    struct Case {
        const char* what;
        int32_t mode;
        bool ignoreGravity;
        double xSpeed, expectedYSpeed, expectedX, expectedY;
    } cases[] = {
        // gravity 10 units/s^2 for 10 ms adds 0.1; a step moves speed x 0.1 pixels
        {"simple falls", 1, false, 0, 0.1, 100, 100.01},
        {"simple ignoring gravity", 1, true, 10, 0, 101, 100},
        {"minimal never feels gravity", 2, false, 10, 0, 101, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(false);
        stage.engine->gravityY = 10;
        auto a = stage.plain(c.mode);
        a->ignoreGravity = c.ignoreGravity;
        a->resetReal(100, 100);
        a->xSpeed = c.xSpeed;
        a->innerUpdate(10, false);
        EXPECT_NEAR(a->ySpeed, c.expectedYSpeed, 1e-12);
        EXPECT_NEAR(a->realX, c.expectedX, 1e-9);
        EXPECT_NEAR(a->realY, c.expectedY, 1e-9);
    }
}

TEST(ActorCoreSimpleMode, HudActorsFeelNoGravity) {
    Stage stage(false);
    stage.engine->gravityY = 10;
    auto a = stage.plain(1);
    a->isHUD = true;
    a->innerUpdate(10, false);
    EXPECT_EQ(a->ySpeed, 0);
}

TEST(ActorCoreSimpleMode, AnimationMasksBecomeTheActorsShape) {
    // One map of shapes serves both modes, so the mask is cloned for the actor; attaching the
    // original would tie the shared resource to a single actor.
    auto shapes = std::make_shared<runtime::IntMap>();
    (*shapes)[0] = runtime::Dynamic(Hitbox::create(10, 12, 2, 3, true, 0));
    for (int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Stage stage(false);
        auto a = stage.withSprite(sprite({animation(1, "walk", 16, 16, 8, 8, 1, 100, nullptr, shapes)}, 1), mode);
        // The cast gives null when the shape is something other than a mask list, which is how the
        // two modes are told apart.
        auto list = std::dynamic_pointer_cast<Masklist>(a->get_shape());
        if (mode == 1) {
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(a->HITBOX, a->get_shape());
            ASSERT_EQ(list->_masks.size(), 1u);
            // A clone of the resource's hitbox, attached to this actor.
            EXPECT_NE(list->_masks[0], (*shapes)[0].objectAs<Hitbox>());
            EXPECT_EQ(list->_masks[0]->parent.lock(), a);
        } else {
            EXPECT_EQ(list, nullptr);  // minimal mode installs no mask
        }
    }
}

TEST(ActorCoreSimpleMode, AdjustByTheLastHitHitbox) {
    Stage stage(false);
    auto a = stage.plain(1);
    a->cacheWidth = 32;
    a->cacheHeight = 16;
    // With no hit recorded the distance is plain half the width, 32 / 2.
    EXPECT_EQ(a->adjustByWidth(true), 16);  // nothing hit yet
    // This hitbox spans 4 to 24 of the 32 pixels. The free 8 on the right bring 16 down to 8, the
    // free 4 on the left bring it to 12. Vertically it spans 2 to 12 of 16, which gives 4 and 6.
    auto hit = Hitbox::create(20, 10, 4, 2, true, 0);
    // Stands in for a collision check, which would leave the mask it met here.
    a->get_shape()->lastCheckedMask = hit;
    EXPECT_EQ(a->adjustByWidth(true), 16 - (32 - 24));
    EXPECT_EQ(a->adjustByWidth(false), 16 - 4);
    EXPECT_EQ(a->adjustByHeight(true), 8 - (16 - 12));
    EXPECT_EQ(a->adjustByHeight(false), 8 - 2);
}

TEST(ActorCoreSimpleMode, MoveTweenOfASimpleActorEndsAtTheTarget) {
    com::corvex::utils::motion::TweenManager::resetStatics();
    Stage stage(false);
    auto a = stage.plain(1);
    a->cacheWidth = a->cacheHeight = 10;
    // With a size of 10 by 10 this puts the left and top edges at 0.
    a->resetReal(5, 5);
    a->moveTo(100, 50);
    // A hundred updates of 10 ms make up the one second the move lasts by default.
    for (int t = 0; t < 1000; t += 10) com::corvex::utils::motion::TweenManager::update(10);
    EXPECT_EQ(a->getX(), 100);
    EXPECT_EQ(a->getY(), 50);
    // The collision position has to arrive with the tween too, or later checks would test the
    // place the actor left.
    EXPECT_EQ(a->colX, 100);
    EXPECT_EQ(a->colY, 50);
    com::corvex::utils::motion::TweenManager::resetStatics();
}

TEST(ActorCoreSimpleMode, SetXWithoutContinuousCollisionGoesStraightThere) {
    Stage stage(false);
    auto a = stage.plain(1);
    a->cacheWidth = 10;
    a->setX(300);
    EXPECT_EQ(a->getX(), 300);
    // The reference point is half the width, 5, to the right of the requested edge.
    EXPECT_EQ(a->realX, 305);
}

}  // namespace
