// Terrain regions: construction from polygons and circles, placement by the
// centre, following, and resizing into a sensor.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "com/corvex/models/Terrain.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"

namespace {

using namespace actorfixture;
using com::corvex::models::Terrain;

// Builds terrain from polygon and circle shapes given in physics units and checks its size,
// fixtures, placement and resizing. Each test makes a Stage with physics on, passes its engine and
// a listOf() list to Terrain::create, then reads the terrain and its body. The terrain's sizes and
// positions are ten times the body's units. getX and getY give the centre, while setLocation takes
// the top left corner.
std::shared_ptr<physics::B2PolygonShape> rect(double x0, double y0, double x1, double y1) {
    auto p = std::make_shared<physics::B2PolygonShape>();
    p->setAsArray({std::make_shared<physics::B2Vec2>(x0, y0), std::make_shared<physics::B2Vec2>(x1, y0),
                   std::make_shared<physics::B2Vec2>(x1, y1), std::make_shared<physics::B2Vec2>(x0, y1)});
    return p;
}

// Keeps the order given, which matters because a circle in first place makes the whole region a
// circle.
runtime::ListPtr listOf(std::initializer_list<physics::B2ShapePtr> shapes) {
    auto list = std::make_shared<runtime::List>();
    for (const auto& s : shapes) list->push_back(runtime::Dynamic(s));
    return list;
}

TEST(Terrain, PolygonsMeasureTheExtentAndAddTheirFixtures) {
    Stage stage(true);
    auto t = Terrain::create(stage.engine, 0, 0, listOf({rect(0, 0, 2, 1), rect(2, 0, 5, 3)}), 4, 0x123456);
    EXPECT_FALSE(t->isCircle);
    // Measured over both shapes together: x runs from 0 to 5 and y from 0 to 3, giving 50 by 30.
    EXPECT_EQ(t->regionWidth, 50);
    EXPECT_EQ(t->originalWidth, 50);
    EXPECT_EQ(t->regionHeight, 30);
    ASSERT_NE(t->body, nullptr);
    EXPECT_EQ(t->body->getFixtureCount(), 3);  // the first shape twice
    EXPECT_EQ(t->body->getType(), physics::B2BodyType::STATIC);
    EXPECT_FALSE(t->body->isAwake());
    EXPECT_TRUE(t->body->isIgnoringGravity());
    // Newest first: the last fixture made (second shape) has the terrain's group;
    // the oldest inherits the body's.
    std::vector<int32_t> groups;
    for (auto f = t->body->getFixtureList(); f; f = f->getNext()) groups.push_back(f->groupID);
    EXPECT_EQ(groups, (std::vector<int32_t>{4, 4, -1000}));
    EXPECT_EQ(t->getFillColor(), 0x123456);
    EXPECT_TRUE(t->isTerrainRegion);
    EXPECT_TRUE(t->alwaysSimulate);
    EXPECT_EQ(t->ID, -1);
}

TEST(Terrain, CircleCountsOnlyItsFirstShape) {
    Stage stage(true);
    auto c = std::make_shared<physics::B2CircleShape>(1.5);
    // The 9 by 9 polygon adds neither size nor fixture; the size of 30 comes from the radius 1.5
    // alone.
    auto t = Terrain::create(stage.engine, 0, 0, listOf({c, rect(0, 0, 9, 9)}), 1);
    EXPECT_TRUE(t->isCircle);
    EXPECT_DOUBLE_EQ(t->regionWidth, 30);
    EXPECT_DOUBLE_EQ(t->originalHeight, 30);
    EXPECT_EQ(t->body->getFixtureCount(), 1);
}

TEST(Terrain, PlacedAndReadByTheCentre) {
    Stage stage(true);
    auto t = Terrain::create(stage.engine, 70, 80, listOf({rect(-1, -1, 1, 1)}), 1);
    // Made without the offset: the body centre is the constructor position.
    EXPECT_EQ(t->getX(), 70);
    EXPECT_EQ(t->getY(), 80);
    t->setLocation(10, 20);
    // The corner 10, 20 plus half of the 20 by 20 size gives the centre 20, 30, and the body's x
    // is 20 / 10 = 2.
    EXPECT_EQ(t->getX(), 20);
    EXPECT_EQ(t->getY(), 30);
    EXPECT_DOUBLE_EQ(t->body->getPosition()->x, 2);
    auto leader = stage.plain(2);
    leader->realX = 100;
    leader->realY = 40;
    leader->cacheWidth = 10;
    leader->cacheHeight = 20;
    t->follow(leader);
    // The terrain's centre goes to the leader's centre: 100 + 10 / 2 = 105 and 40 + 20 / 2 = 50.
    EXPECT_EQ(t->getX(), 105);
    EXPECT_EQ(t->getY(), 50);
    t->follow(nullptr);  // nothing to follow
    EXPECT_EQ(t->getX(), 105);
}

TEST(Terrain, ResizeMakesASensorAndResetRestoresTheSize) {
    Stage stage(true);
    auto t = Terrain::create(stage.engine, 0, 0, listOf({rect(-1, -1, 1, 1)}), 1);
    ASSERT_EQ(t->regionWidth, 20);
    t->setRegionSize(40, 20);
    ASSERT_EQ(t->body->getFixtureCount(), 1);
    auto f = t->body->getFixtureList();
    EXPECT_TRUE(f->isSensor());
    EXPECT_NEAR(f->getFriction(), 0.2, 1e-6);
    // The new fixture is in group 3, not in the group 1 passed to create.
    EXPECT_EQ(f->groupID, 3);
    EXPECT_EQ(t->getWidth(), 40);
    EXPECT_EQ(t->getHeight(), 20);
    // Centre: old centre 0 + dw / 2 + the new half width.
    EXPECT_EQ(t->getX(), 0 + 10 + 20);
    // Reset restores the size, but the fixture stays a sensor.
    t->resetSize();
    EXPECT_EQ(t->getWidth(), 20);
    EXPECT_TRUE(t->body->getFixtureList()->isSensor());
}

TEST(Terrain, DiameterOfACircleRegion) {
    Stage stage(true);
    auto t = Terrain::create(stage.engine, 0, 0, listOf({std::make_shared<physics::B2CircleShape>(0.5)}), 1);
    t->setRegionDiameter(30);
    auto circle = std::dynamic_pointer_cast<physics::B2CircleShape>(t->body->getFixtureList()->getShape());
    ASSERT_NE(circle, nullptr);
    EXPECT_DOUBLE_EQ(circle->getRadius(), 1.5);
    EXPECT_DOUBLE_EQ(t->regionWidth, 30);
    EXPECT_DOUBLE_EQ(t->regionHeight, 30);
}

TEST(Terrain, EmptyShapeListGivesASmallBoxAndNoSize) {
    Stage stage(true);
    auto t = Terrain::create(stage.engine, 0, 0, std::make_shared<runtime::List>(), 1);
    // With no shapes there is nothing to measure, so the size stays 0, yet the body still has one
    // fixture.
    EXPECT_EQ(t->regionWidth, 0);
    EXPECT_FALSE(t->isCircle);
    ASSERT_NE(t->body, nullptr);
    EXPECT_EQ(t->body->getFixtureCount(), 1);
}

}  // namespace
