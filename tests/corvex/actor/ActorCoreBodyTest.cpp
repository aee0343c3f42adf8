// Bodies and fixtures of actors in normal mode: what initBody builds, added
// shapes, scaling the fixtures with the actor, and the simulate switches.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"

namespace {

using namespace actorfixture;

// Copies the coordinates out, so a result taken before a scale stays as it was when the fixture's
// polygon changes. A shape that is not a polygon gives an empty list.
std::vector<std::pair<double, double>> verticesOf(const physics::B2FixturePtr& fixture) {
    std::vector<std::pair<double, double>> out;
    auto polygon = std::dynamic_pointer_cast<physics::B2PolygonShape>(fixture->getShape());
    if (polygon)
        for (const auto& v : polygon->getVertices()) out.emplace_back(v->x, v->y);
    return out;
}

TEST(ActorCoreBody, ListOfShapesGivesSolidTerrainFixtures) {
    Stage stage(true);
    auto shapes = std::make_shared<runtime::List>();
    // Each box in the list becomes a fixture of its own on the one body.
    for (int i = 0; i < 3; ++i) shapes->push_back(runtime::Dynamic(Actor::createBox(10, 10)));
    auto a = Actor::create(stage.engine, 1, 3, 0, 0, -1, 32, 32, nullptr, nullptr, nullptr, nullptr, true, true,
                           false, false, runtime::Dynamic(shapes), true, false, 0);
    ASSERT_EQ(a->body->getFixtureCount(), 3);
    // All fixtures of the list have to get the terrain settings, not just the newest one at the
    // head of the chain.
    for (auto f = a->body->getFixtureList(); f; f = f->getNext()) {
        EXPECT_EQ(f->groupID, 1);
        EXPECT_FALSE(f->isSensor());
        EXPECT_NEAR(f->getFriction(), 1.0, 1e-6);
    }
    EXPECT_EQ(a->body->getType(), physics::B2BodyType::STATIC);
    EXPECT_EQ(a->md, nullptr);

    // No shape is passed here, yet the body still gets one fixture. As a sensor it goes into group
    // -1000 and the body is kinematic instead of static.
    auto sensor = Actor::create(stage.engine, 2, 3, 0, 0, -1, 32, 32, nullptr, nullptr, nullptr, nullptr, true,
                                false, true, false, runtime::Dynamic(), true, false, 0);
    ASSERT_EQ(sensor->body->getFixtureCount(), 1);
    EXPECT_TRUE(sensor->body->getFixtureList()->isSensor());
    EXPECT_EQ(sensor->body->getFixtureList()->groupID, -1000);
    EXPECT_EQ(sensor->body->getType(), physics::B2BodyType::KINEMATIC);
    EXPECT_TRUE(sensor->body->isFixedRotation());
}

TEST(ActorCoreBody, AddedShapesAreMeasuredFromTheTopLeftCorner) {
    Stage stage(true);
    auto a = stage.plain(0);
    // The size decides the shift from the top-left corner to the centre. With 32 by 16 pixels, the
    // corner (0, 0) becomes (0 - 16) / 10 = -1.6 and (0 - 8) / 10 = -0.8.
    a->cacheWidth = 32;
    a->cacheHeight = 16;
    auto list = std::make_shared<runtime::List>();
    a->addVertex(list, 0, 0);
    ASSERT_EQ(list->size(), 1u);
    auto v = (*list)[0].objectAs<physics::B2Vec2>();
    EXPECT_DOUBLE_EQ(v->x, -1.6);
    EXPECT_DOUBLE_EQ(v->y, -0.8);

    a->addRectangularShape(0, 0, 10, 20);
    auto rectFixture = a->getLastCreatedFixture();
    // The actor already had one fixture from its creation, so the rectangle is the second.
    ASSERT_EQ(a->body->getFixtureCount(), 2);
    EXPECT_EQ(rectFixture->getUserData(), a);
    auto corners = verticesOf(rectFixture);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_NEAR(corners[0].first, -1.6, 1e-6);
    // The corner opposite the first lies 20 pixels further down, which is 2 units: -0.8 + 2 = 1.2.
    EXPECT_NEAR(corners[2].second, -0.8 + 2, 1e-6);

    a->addCircularShape(10, 0, 5);
    auto circle = std::dynamic_pointer_cast<physics::B2CircleShape>(a->getLastCreatedFixture()->getShape());
    ASSERT_NE(circle, nullptr);
    EXPECT_DOUBLE_EQ(circle->getRadius(), 0.5);
    // The centre of a circle is converted without the shift that vertices get: 10 pixels give 1,
    // where a vertex at the same place would give (10 - 16) / 10 = -0.6.
    EXPECT_DOUBLE_EQ(circle->getLocalPosition()->x, 1);

    // Without a material on the definition the fixture keeps its defaults.
    EXPECT_NEAR(a->getLastCreatedFixture()->getFriction(), 0.2, 1e-6);

    auto minimal = stage.plain(2);
    // Without a body there is nothing to attach the shape to, so the call does nothing and no
    // fixture is remembered.
    minimal->addRectangularShape(0, 0, 1, 1);
    EXPECT_EQ(minimal->getLastCreatedFixture(), nullptr);
}

TEST(ActorCoreBody, MirroringReversesTheWindingAndIsRelative) {
    Stage stage(true);
    auto a = stage.plain(0);
    a->addRectangularShape(16, 16, 10, 5);  // a box right of and below the centre
    auto fixture = a->getLastCreatedFixture();
    const auto original = verticesOf(fixture);
    // A mirror turns the winding of a polygon around, and Box2D expects its vertices
    // counter-clockwise. The order is reversed to make up for that.
    a->scaleBody(-1, 1);
    auto mirrored = verticesOf(fixture);
    ASSERT_EQ(mirrored.size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        // Reversed order, x mirrored about the local centre (0, 0).
        const auto& from = original[original.size() - 1 - i];
        EXPECT_NEAR(mirrored[i].first, -from.first, 1e-6);  // the local centre is the box's, (0, 0)
        EXPECT_NEAR(mirrored[i].second, from.second, 1e-6);
    }
    // The scale given is the total one, applied relative to the last. Asking for -1 again is a
    // ratio of 1 and changes nothing, where a plain multiplication would flip the box back.
    a->scaleBody(-1, 1);
    auto again = verticesOf(fixture);
    for (std::size_t i = 0; i < mirrored.size(); ++i) {
        EXPECT_NEAR(again[i].first, mirrored[i].first, 1e-6);
        EXPECT_NEAR(again[i].second, mirrored[i].second, 1e-6);
    }
    // From -1 to 1 the ratio is -1, so the box is mirrored a second time and both the positions
    // and the order of the vertices return to the original.
    a->scaleBody(1, 1);
    auto back = verticesOf(fixture);
    for (std::size_t i = 0; i < original.size(); ++i) {
        EXPECT_NEAR(back[i].first, original[i].first, 1e-6);
        EXPECT_NEAR(back[i].second, original[i].second, 1e-6);
    }
}

TEST(ActorCoreBody, UpdateBodyScaleOnlyWhenItApplies) {
    // The first row meets every condition, and each of the others breaks exactly one, so a failure
    // points to the condition concerned.
    struct Case {
        const char* what;
        bool autoScale, stationary;
        double scaleX;
        bool scaled;
    } cases[] = {
        {"scales", true, false, 2, true},
        {"zero scale", true, false, 0, false},
        {"static body", true, true, 2, false},
        {"autoScale off", false, false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(true);
        auto a = Actor::create(stage.engine, 1, 3, 0, 0, -1, 20, 20, nullptr, nullptr, nullptr, nullptr, false,
                               c.stationary, false, false, runtime::Dynamic(), c.autoScale, false, 0);
        const auto before = verticesOf(a->body->getFixtureList());
        // Written straight to the field, so that updateBodyScale alone decides whether the
        // fixtures change.
        a->realScaleX = c.scaleX;
        a->updateBodyScale();
        // An exact comparison works here, because fixtures that are not scaled keep their very
        // same numbers.
        EXPECT_EQ(verticesOf(a->body->getFixtureList()) != before, c.scaled);
    }
}

TEST(ActorCoreBody, ZeroScaleIsRefusedSoALaterScaleStillWorks) {
    Stage stage(true);
    auto a = stage.plain(0);
    auto fixture = a->body->getFixtureList();
    const auto before = verticesOf(fixture);
    // A zero would collapse the shape and, since scaling is relative to the last scale, leave the
    // next call dividing by zero. The refusal keeps the last scale at 1, so the scale of 2 below
    // doubles the original vertices.
    a->scaleBody(0, 1);
    EXPECT_EQ(verticesOf(fixture), before);
    a->scaleBody(2, 2);
    auto after = verticesOf(fixture);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i].first, before[i].first * 2, 1e-6);
}

TEST(ActorCoreBody, SimulateSwitches) {
    Stage stage(true);
    auto a = stage.plain(0);
    a->makeSometimesSimulate();  // already sometimes: nothing
    EXPECT_TRUE(a->body->isActive());
    a->makeAlwaysSimulate();
    EXPECT_TRUE(a->alwaysSimulates());
    EXPECT_TRUE(a->body->isAlwaysActive());
    // Going back from always active clears both flags, so the body ends inactive, although it was
    // active before the two switches. The same call at the start changed nothing.
    a->makeSometimesSimulate();
    EXPECT_FALSE(a->alwaysSimulates());
    EXPECT_FALSE(a->body->isAlwaysActive());
    EXPECT_FALSE(a->body->isActive());
}

TEST(ActorCoreBody, StaticScaleShape) {
    auto circle = std::make_shared<physics::B2CircleShape>(2);
    // Around its own centre a circle just changes its radius: 2 * 1.5 = 3.
    Actor::scaleShape(circle, std::make_shared<physics::B2Vec2>(0, 0), 1.5);
    EXPECT_DOUBLE_EQ(circle->getRadius(), 3);
    auto box = Actor::createBox(20, 20);
    Actor::scaleShape(box, std::make_shared<physics::B2Vec2>(1, 1), 2);
    // A 20 pixel box has half extents of 1, so its first vertex is at x = -1. Seen from the centre
    // at 1 that is -2, doubled -4, which puts it at -3.
    EXPECT_DOUBLE_EQ(box->getVertices()[0]->x, 1 + (-1 - 1) * 2);
}

}  // namespace
