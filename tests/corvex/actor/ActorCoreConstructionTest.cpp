// Construction of actors: the members a new actor starts with, the body or
// mask it gets in each mode, and the shared placeholder animation.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"
#include "runtime/ClassRegistry.h"

namespace {

using namespace actorfixture;

// Builds actors through the fixture's stage, straight through Actor::create and by class name
// through the runtime registry, then reads the members that creation left behind. The flag given
// to Stage decides whether there is physics: with it mode 0 gets a body, without it mode 0 turns
// into mode 1 and the body stays null. A body definition or a mask passed at creation changes that
// outcome, and a sprite adds named animations beside the placeholder. The placeholder model sits
// in a static member, so actors share it from one test to the next.
TEST(ActorCoreConstruction, DefaultActorHasABoxBodyAndTheSharedPlaceholder) {
    Stage stage(true);
    auto a = stage.plain(0);
    EXPECT_EQ(a->physicsMode, 0);
    ASSERT_NE(a->body, nullptr);
    EXPECT_EQ(a->body->getFixtureCount(), 1);
    auto box = std::dynamic_pointer_cast<physics::B2PolygonShape>(a->body->getFixtureList()->getShape());
    ASSERT_NE(box, nullptr);
    double minX = 1e9, maxX = -1e9;
    // Takes the extent over all corners, so the check depends neither on the order of the vertices
    // nor on where the box lies.
    for (const auto& v : box->getVertices()) {
        minX = std::min(minX, v->x);
        maxX = std::max(maxX, v->x);
    }
    EXPECT_DOUBLE_EQ(maxX - minX, 3.2);  // 32 pixels
    EXPECT_EQ(a->body->getFixtureList()->groupID, -1000);
    EXPECT_DOUBLE_EQ(a->body->getPosition()->x, 0);
    EXPECT_EQ(a->typeID, -1);
    EXPECT_EQ(a->getLayer(), nullptr);
    EXPECT_EQ(a->name(), "Unknown");
    EXPECT_EQ(a->toString(), "[Actor 1,Unknown]");
    EXPECT_EQ(a->animationMap->count("recyclingDefault"), 1u);
    // A start value far from usual positions makes the first update step see a move and mark the
    // matrix for rebuilding.
    EXPECT_EQ(a->lastX, -1000);
    EXPECT_TRUE(a->solid);
    EXPECT_TRUE(a->collidable);
    EXPECT_EQ(a->get_shape(), a->HITBOX);
    // The actor owns its hitbox while the hitbox refers back weakly; two strong references would
    // keep both alive for good.
    EXPECT_EQ(a->HITBOX->parent.lock(), a);
}

TEST(ActorCoreConstruction, WithoutPhysicsModeZeroBecomesSimpleAndGetsNoBody) {
    Stage stage(false);
    auto def = std::make_shared<physics::B2BodyDef>();
    // A body definition is passed on purpose: without physics even that yields no body.
    auto a = Actor::create(stage.engine, 1, 3, 0, 0, -1, 32, 32, nullptr, nullptr, nullptr, def, false, false,
                           false, false, runtime::Dynamic(), true, false, 0);
    EXPECT_EQ(a->physicsMode, 1);
    EXPECT_EQ(a->body, nullptr);
}

TEST(ActorCoreConstruction, MaskShapeMakesATerrainActorWithoutBodyInEveryMode) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Stage stage(true);
        auto mask = std::make_shared<com::corvex::models::collision::Mask>();
        auto a = Actor::create(stage.engine, 1, 1, 5, 6, -1, 40, 24, nullptr, nullptr, nullptr, nullptr, false, true,
                               false, false, runtime::Dynamic(mask), true, false, mode);
        EXPECT_TRUE(a->isTerrain);
        EXPECT_EQ(a->body, nullptr);
        // The very mask passed in becomes the shape, not a copy, so it should not be handed to two
        // actors that need their own.
        EXPECT_EQ(a->get_shape(), mask);
        EXPECT_EQ(a->cacheWidth, 40);
        EXPECT_EQ(a->cacheHeight, 24);
    }
}

TEST(ActorCoreConstruction, BodyDefinitionGivesPlaceholderBoxAndMassData) {
    Stage stage(true);
    auto def = std::make_shared<physics::B2BodyDef>();
    def->type = physics::B2BodyType::DYNAMIC;
    def->mass = 4;
    def->aMass = 2;
    def->bullet = true;
    // The flag is static and survives from earlier tests, so it is lowered first; the check below
    // then shows that creating this bullet actor raised it.
    physics::B2World::m_continuousPhysics = false;
    auto a = Actor::create(stage.engine, 1, 5, 0, 0, -1, 32, 32, nullptr, nullptr, nullptr, def, false, false,
                           false, false, runtime::Dynamic(), true, false, 0);
    ASSERT_NE(a->body, nullptr);
    EXPECT_TRUE(physics::B2World::m_continuousPhysics);
    // Creation writes into the definition it is given: the actor's group, 5, goes in and sleeping
    // is turned off. A definition used again carries these values along.
    EXPECT_EQ(def->groupID, 5);
    EXPECT_FALSE(def->allowSleep);
    ASSERT_NE(a->md, nullptr);
    EXPECT_EQ(a->getMass(), 4);
    EXPECT_EQ(a->getAngularMass(), 2);
    ASSERT_EQ(a->body->getFixtureCount(), 1);
    auto box = std::dynamic_pointer_cast<physics::B2PolygonShape>(a->body->getFixtureList()->getShape());
    ASSERT_NE(box, nullptr);
    // Squaring accepts a corner on either side of the origin. The corner is 1 unit out, where a
    // box made from the 32 pixels passed in would have 1.6 at 10 pixels a unit.
    EXPECT_DOUBLE_EQ(box->getVertices()[0]->x * box->getVertices()[0]->x, 1.0);
    ASSERT_NE(a->bodyScale, nullptr);
    EXPECT_EQ(a->bodyScale->x, 1);
}

TEST(ActorCoreConstruction, PlaceholderAnimationIsMadeOnceAndOutlivesResetStatics) {
    Stage stage(false);
    auto a = stage.plain(2);
    auto shared = Actor::recycledAnimation;
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->animName, "recyclingDefault");
    EXPECT_EQ(shared->animID, -1);
    // The pointer was copied beforehand, so the comparison after the reset can tell a kept
    // animation from a new one at the same name.
    Actor::resetStatics();
    auto b = stage.plain(2);
    EXPECT_EQ(Actor::recycledAnimation, shared);
    auto shownA = (*a->animationMap)["recyclingDefault"].objectAs<com::corvex::graphics::BitmapAnimation>();
    auto shownB = (*b->animationMap)["recyclingDefault"].objectAs<com::corvex::graphics::BitmapAnimation>();
    ASSERT_NE(shownA, nullptr);
    EXPECT_NE(shownA, shownB);  // one display object per actor
    // Both display objects point at one model, so the animation data exists once however many
    // actors show it.
    EXPECT_EQ(shownA->model, shownB->model);
}

TEST(ActorCoreConstruction, SpriteGivesDefaultAnimationAndPlacement) {
    Stage stage(false);
    // The origin 16, 8 is the middle of the 32 by 16 frame, which leaves no offset: the reference
    // point is 100 + 16 = 116 and 50 + 8 = 58.
    auto idle = animation(3, "idle", 32, 16, 16, 8);
    auto run = animation(4, "run", 20, 20, 0, 0);
    // The 3 selects the default animation by its ID, not by its place in the list.
    auto s = sprite({idle, run}, 3);
    auto a = stage.withSprite(s, 2, 100, 50);
    EXPECT_EQ(a->defaultAnim, std::optional<std::string>("idle"));
    EXPECT_EQ(a->getAnimation(), "idle");
    EXPECT_EQ(a->cacheWidth, 32);
    EXPECT_EQ(a->cacheHeight, 16);
    // setLocation puts the left edge at x: the reference point is the centre.
    EXPECT_EQ(a->realX, 116);
    EXPECT_EQ(a->realY, 58);
    EXPECT_EQ(a->getX(), 100);
    EXPECT_EQ(a->getY(), 50);
    // Two from the sprite plus the placeholder, which stays in the map beside real animations.
    EXPECT_EQ(a->animationMap->size(), 3u);
}

TEST(ActorCoreConstruction, CreatedByNameWithArgumentList) {
    Stage stage(false);
    // The list covers just the engine, the ID and the group; the constructor's other parameters
    // may be left off.
    runtime::List args{runtime::Dynamic(stage.engine), runtime::Dynamic(9), runtime::Dynamic(2)};
    auto a = std::dynamic_pointer_cast<Actor>(runtime::classes::create("com.corvex.models.Actor", args));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ID, 9);
    EXPECT_EQ(a->groupID, 2);
    EXPECT_EQ(a->physicsMode, 1);  // no physics in this stage
    EXPECT_EQ(a->animationMap->count("recyclingDefault"), 1u);
}

}  // namespace

namespace {

// An actor made this way has null maps and tween properties, not empty ones, so code that receives
// it has to fill them before using them.
TEST(ActorCoreConstruction, CreatedByNameEmptyHasEveryMemberZero) {
    auto a = std::dynamic_pointer_cast<Actor>(runtime::classes::createEmpty("com.corvex.models.Actor"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ID, 0);
    EXPECT_FALSE(a->drawActor);
    EXPECT_EQ(a->tweenProps, nullptr);
    EXPECT_EQ(a->animationMap, nullptr);
}

}  // namespace
