// Animations of actors: switching, restarting, the frame accessors, the
// origin point, and the fixtures that follow the animation in normal mode.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"

namespace {

using namespace actorfixture;

// A fixture definition of a box of half extents (hx, hy) physics units.
std::shared_ptr<physics::B2FixtureDef> boxDef(double hx, double hy, bool sensor = false, int32_t group = 3) {
    auto box = std::make_shared<physics::B2PolygonShape>();
    box->setAsBox(hx, hy);
    auto def = std::make_shared<physics::B2FixtureDef>();
    def->shape = box;
    def->density = 1;
    def->isSensor = sensor;
    // The group and the sensor flag take part in the comparison of shapes when the animation
    // changes, so the cases below vary them one at a time.
    def->groupID = group;
    return def;
}

// Numbers the definitions 0, 1, 2 and so on. An empty list gives an empty map, which is a
// different input from a null map; both are tried below.
runtime::IntMapPtr shapes(std::initializer_list<std::shared_ptr<physics::B2FixtureDef>> defs) {
    auto map = std::make_shared<runtime::IntMap>();
    int32_t id = 0;
    for (const auto& d : defs) (*map)[id++] = runtime::Dynamic(d);
    return map;
}

TEST(ActorCoreAnimation, SwitchingSameNameKeepsRunningAndForceRestarts) {
    Stage stage(false);
    auto walk = animation(1, "walk", 16, 16, 8, 8, 4, 100);
    auto a = stage.withSprite(sprite({walk}, 1), 2);
    // At 100 per frame, an elapsed time of 150 is past the first frame and short of the third, so
    // frame 1 shows. That makes a restart visible as a drop to 0.
    a->internalUpdate(150, true);
    EXPECT_EQ(a->getCurrentFrame(), 1);
    a->setAnimation("walk");
    EXPECT_EQ(a->getCurrentFrame(), 1);
    // The second argument forces the restart that the same name alone does not cause.
    a->switchAnimation("walk", true);
    EXPECT_EQ(a->getCurrentFrame(), 0);
    EXPECT_EQ(a->getNumFrames(), 4);
    EXPECT_TRUE(a->isAnimationPlaying());
}

TEST(ActorCoreAnimation, UnknownNameChangesNothing) {
    Stage stage(false);
    auto a = stage.withSprite(sprite({animation(1, "walk", 16, 16, 8, 8)}, 1), 2);
    auto shown = a->currAnimation;
    a->setAnimation("fly");
    EXPECT_EQ(a->getAnimation(), "walk");
    EXPECT_EQ(a->currAnimation, shown);
    // The old animation must also still be the actor's display child; a half-done switch could
    // keep the name but lose the image.
    EXPECT_EQ(a->getChildIndex(shown.get()), 0);
}

TEST(ActorCoreAnimation, SwitchReplacesTheDisplayChildAndTheSize) {
    Stage stage(false);
    auto a = stage.withSprite(sprite({animation(1, "small", 16, 16, 8, 8), animation(2, "wide", 40, 10, 20, 5)}, 1), 2);
    auto small = a->currAnimation;
    a->setAnimation("wide");
    // The old image has to leave the display list, otherwise both animations would be drawn.
    EXPECT_EQ(a->numChildren(), 1);
    EXPECT_EQ(a->getChildAt(0), a->currAnimation);
    EXPECT_NE(a->currAnimation, small);
    EXPECT_EQ(a->cacheWidth, 40);
    EXPECT_EQ(a->cacheHeight, 10);
    EXPECT_TRUE(a->updateMatrix);
    // Hiding is a state of the actor, so an animation switched in afterwards must start out hidden
    // as well.
    a->disableActorDrawing();
    a->setAnimation("small");
    EXPECT_FALSE(a->currAnimation->visible());
}

TEST(ActorCoreAnimation, FrameIndexOutOfRangeShowsTheFirstFrame) {
    Stage stage(false);
    auto a = stage.withSprite(sprite({animation(1, "walk", 16, 16, 8, 8, 3, 100)}, 1), 2);
    for (int32_t index : {-1, 3, 99}) {
        // Going to frame 2 first, the last valid one of three, shows that the 0 comes from the bad
        // index and not from an untouched animation.
        a->setCurrentFrame(2);
        a->setCurrentFrame(index);
        EXPECT_EQ(a->getCurrentFrame(), 0) << index;
    }
}

TEST(ActorCoreAnimation, WithoutCurrentAnimationTheAccessorsAnswerEmpty) {
    Stage stage(false);
    auto a = stage.plain(2);
    EXPECT_EQ(a->currAnimation, nullptr);
    EXPECT_EQ(a->getCurrentFrame(), 0);
    EXPECT_EQ(a->getNumFrames(), 0);
    EXPECT_FALSE(a->isAnimationPlaying());
    // Setting a frame with no animation shown has to be harmless.
    a->setCurrentFrame(3);
    EXPECT_EQ(a->getCurrentImage(), nullptr);
}

TEST(ActorCoreAnimation, OriginPointMovesTheReferenceByTheOffsetChange) {
    Stage stage(false);
    auto a = stage.withSprite(sprite({animation(1, "walk", 20, 10, 10, 5)}, 1), 2, 100, 100);
    ASSERT_EQ(a->realX, 110);
    a->setOriginPoint(0, 0);
    // The offset is the origin minus the centre of the frame: 0 - 10 = -10 and 0 - 5 = -5. The
    // reference point moves by the change in offset, from 110 to 100, which cancels out in getX().
    EXPECT_EQ(a->currOffset->x, -10);
    EXPECT_EQ(a->currOffset->y, -5);
    EXPECT_EQ(a->realX, 100);
    EXPECT_EQ(a->realY, 100);
    // The left edge stays where it was.
    EXPECT_EQ(a->getX(), 100);
    EXPECT_TRUE(a->resetOrigin);
    // Under one degree no rotation correction is made.
    a->realAngle = 0.5;
    // The offset goes from -10 back to 0, so realX gains exactly 10, from 100 to 110.
    a->setOriginPoint(10, 5);
    EXPECT_EQ(a->realX, 110);
}

TEST(ActorCoreAnimation, OriginAwayFromTheCentreOnATurnedActorKeepsTheImageInPlace) {
    Stage stage(false);
    auto a = stage.withSprite(sprite({animation(1, "walk", 20, 20, 10, 10)}, 1), 2, 0, 0);
    a->realAngle = 90;
    // The expected shift is the offset change (-10, 0) turned by 90 degrees, which is (0, -10).
    // The cosine of 90 degrees does not come out as an exact zero in floating point, hence the
    // tolerances.
    const double x0 = a->realX, y0 = a->realY;
    a->setOriginPoint(0, 10);
    // Turned by 90 degrees, moving the origin 10 pixels left in the frame
    // moves the reference point 10 pixels up on screen.
    EXPECT_NEAR(a->realX, x0, 1e-9);
    EXPECT_NEAR(a->realY, y0 - 10, 1e-9);
}

TEST(ActorCoreAnimation, OneIdenticalShapeKeepsTheFixtures) {
    Stage stage(true);
    auto idle = animation(1, "idle", 20, 20, 10, 10, 1, 100, shapes({boxDef(1, 1)}));
    // A separate definition with equal values, so the match has to come from comparing contents
    // and not pointers.
    auto run = animation(2, "run", 20, 20, 10, 10, 1, 100, shapes({boxDef(1, 1)}));
    auto a = stage.withSprite(sprite({idle, run}, 1), 0, 0, 0);
    ASSERT_NE(a->body, nullptr);
    auto fixture = a->body->getFixtureList();
    ASSERT_NE(fixture, nullptr);
    (*a->collisions)[4] = runtime::Dynamic(1);
    a->setAnimation("run");
    EXPECT_EQ(a->getAnimation(), "run");
    EXPECT_EQ(a->body->getFixtureList(), fixture);
    // The entry put in by hand survives because the fixtures did. A rebuild would have emptied the
    // map.
    EXPECT_EQ(a->collisions->size(), 1u);
}

TEST(ActorCoreAnimation, ShapeDifferencesRebuildTheFixtures) {
    // The body starts with the shapes in "from" and switches to those in "to". The two identical
    // boxes are rebuilt although nothing differs, because keeping the fixtures is limited to one
    // shape on each side. A null and an empty map both leave the body without fixtures.
    struct Case {
        const char* what;
        runtime::IntMapPtr from, to;
        int expectedFixtures;
    } cases[] = {
        {"sensor differs", shapes({boxDef(1, 1)}), shapes({boxDef(1, 1, true)}), 1},
        {"group differs", shapes({boxDef(1, 1)}), shapes({boxDef(1, 1, false, 4)}), 1},
        {"geometry differs", shapes({boxDef(1, 1)}), shapes({boxDef(1, 2)}), 1},
        {"two identical boxes", shapes({boxDef(1, 1), boxDef(1, 1)}), shapes({boxDef(1, 1), boxDef(1, 1)}), 2},
        {"no shapes", shapes({boxDef(1, 1)}), nullptr, 0},
        {"empty list", shapes({boxDef(1, 1)}), shapes({}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(true);
        auto a = stage.withSprite(sprite({animation(1, "a", 20, 20, 10, 10, 1, 100, c.from),
                                          animation(2, "b", 20, 20, 10, 10, 1, 100, c.to)},
                                         1),
                                  0);
        // Holding the old fixture keeps its address from being reused, so the later inequality
        // really proves a new one.
        auto before = a->body->getFixtureList();
        (*a->collisions)[4] = runtime::Dynamic(1);
        // Contacts recorded against the old fixtures mean nothing after a rebuild, so this count
        // and the entry above must both be gone.
        a->contactCount = 3;
        a->setAnimation("b");
        EXPECT_EQ(a->body->getFixtureCount(), c.expectedFixtures);
        if (c.expectedFixtures > 0) {
            EXPECT_NE(a->body->getFixtureList(), before);
            // New fixtures must lead back to their actor through the user data, as the old ones
            // did.
            EXPECT_EQ(a->body->getFixtureList()->getUserData(), a);
        }
        EXPECT_TRUE(a->collisions->empty());
        EXPECT_EQ(a->contactCount, 0);
    }
}

TEST(ActorCoreAnimation, RebuiltFixturesAreShiftedByTheOriginOffset) {
    Stage stage(true);
    // A 20 by 20 frame with its origin at the top-left corner: the shapes
    // move by half the frame, 1 physics unit, on both axes.
    auto a = stage.withSprite(sprite({animation(1, "corner", 20, 20, 0, 0, 1, 100, shapes({boxDef(1, 1)}))}, 1), 0);
    auto box = std::dynamic_pointer_cast<physics::B2PolygonShape>(a->body->getFixtureList()->getShape());
    ASSERT_NE(box, nullptr);
    double minX = 1e9, minY = 1e9;
    // Half extents of 1 span -1 to 1 around the centre. Shifted by 1 they span 0 to 2, so the
    // smallest coordinate is 0 on both axes.
    for (const auto& v : box->getVertices()) {
        minX = std::min(minX, v->x);
        minY = std::min(minY, v->y);
    }
    EXPECT_NEAR(minX, 0, 1e-9);
    EXPECT_NEAR(minY, 0, 1e-9);
    EXPECT_NEAR(a->body->origin->x, 0, 1e-12);
    // 20 pixels at 10 pixels per physics unit make a size of 2.
    EXPECT_NEAR(a->body->size->x, 2, 1e-12);
}

TEST(ActorCoreAnimation, DefaultShapeChangedComparesTheBodyForm) {
    Stage stage(true);
    auto a = stage.withSprite(sprite({animation(1, "idle", 20, 20, 10, 10, 1, 100, shapes({boxDef(1, 1)})),
                                      animation(2, "jump", 20, 20, 10, 10, 1, 100, shapes({boxDef(1, 3)}))},
                                     1),
                              0);
    // The shown animation is compared with the default one, so the answer is false as long as the
    // default itself is shown.
    EXPECT_FALSE(a->defaultShapeChanged());
    a->setAnimation("jump");
    EXPECT_TRUE(a->defaultShapeChanged());
    a->switchToDefaultAnimation();
    EXPECT_EQ(a->getAnimation(), "idle");
    EXPECT_FALSE(a->defaultShapeChanged());
    // An actor without an animation has no form to compare and answers true, though it has not
    // switched.
    auto minimal = stage.plain(2);
    EXPECT_TRUE(minimal->defaultShapeChanged());
}

}  // namespace
