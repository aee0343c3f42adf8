// Regions made by their factory in both physics modes: sizes, fixtures,
// resizing and placement.

#include <gtest/gtest.h>

#include <cmath>

#include "ActorFixture.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"

using com::corvex::models::Region;
using com::corvex::models::collision::Hitbox;
using namespace com::corvex::physics;

namespace {

// Makes regions through Region::create, once in simple mode and otherwise with physics bodies, and
// checks their size, fixtures and position. Each test first builds its own Stage, whose flag picks
// the mode, and hands the stage's engine to the factory. boxes() supplies polygon shapes from half
// extents in physics units. Region sizes are ten times those units, so a half width of 5 reads as
// 100.
runtime::ListPtr boxes(std::initializer_list<std::pair<double, double>> halves) {
    auto list = std::make_shared<runtime::List>();
    for (auto [hx, hy] : halves) {
        auto shape = std::make_shared<B2PolygonShape>();
        shape->setAsBox(hx, hy);
        list->push_back(runtime::Dynamic(shape));
    }
    return list;
}

}  // namespace

TEST(RegionCreateTest, SimpleModeRegionIsANonSolidHitboxOfItsRoundedSize) {
    actorfixture::Stage stage(false);
    auto region = Region::create(stage.engine, 100, 50, std::make_shared<runtime::List>(),
                                 std::make_shared<platform::Rectangle>(0, 0, 30.4, -20.6));
    // Each side is rounded to the nearest whole number and loses its sign: 30.4 gives 30 and -20.6
    // gives 21.
    EXPECT_EQ(region->regionWidth, 30);
    EXPECT_EQ(region->regionHeight, 21);
    EXPECT_EQ(region->originalWidth, 30);
    EXPECT_EQ(region->cacheWidth, 30);
    EXPECT_EQ(region->physicsMode, 1);
    EXPECT_EQ(region->body, nullptr);
    auto mask = std::dynamic_pointer_cast<Hitbox>(region->_mask ? region->_mask : region->HITBOX);
    ASSERT_TRUE(mask);
    EXPECT_FALSE(mask->solid);
    EXPECT_EQ(mask->groupID, -2);
    EXPECT_EQ(region->realX, 100);
    EXPECT_EQ(region->colX, 100);  // the offset makes its real point its corner
    // A resize in this mode leaves the size as made; an 80 by 80 region would fail the next two
    // checks.
    region->setRegionSize(80, 80);
    EXPECT_EQ(region->regionWidth, 30);
    EXPECT_EQ(region->regionHeight, 21);
}

TEST(RegionCreateTest, PolygonRegionsGetASensorFixturePerShapeAndTheirBoundingSize) {
    actorfixture::Stage stage(true);
    auto region = Region::create(stage.engine, 0, 0, boxes({{5, 2.5}, {1, 4}}), nullptr);
    ASSERT_TRUE(region->body);
    EXPECT_EQ(region->body->getFixtureCount(), 3);  // the actor's and one per shape
    for (auto f = region->body->getFixtureList(); f; f = f->getNext()) EXPECT_TRUE(f->isSensor());
    EXPECT_FALSE(region->isCircle);
    // The size is that of the box around both shapes: half width 5 from the first gives 100, half
    // height 4 from the second gives 80.
    EXPECT_EQ(region->regionWidth, 100);
    EXPECT_EQ(region->regionHeight, 80);
    EXPECT_EQ(region->getWidth(), 100);
}

TEST(RegionCreateTest, ResizingKeepsTheCornerAndResetReturnsToTheMadeSize) {
    actorfixture::Stage stage(true);
    auto region = Region::create(stage.engine, 0, 0, boxes({{5, 5}}), nullptr);
    region->setLocation(200, 100);
    double left = region->getX();
    double top = region->getY();
    region->setRegionSize(200, 100);
    EXPECT_EQ(region->regionWidth, 200);
    EXPECT_EQ(region->regionHeight, 100);
    // Resizing leaves one fixture, not a new one beside those from creation.
    EXPECT_EQ(region->body->getFixtureCount(), 1);
    EXPECT_NEAR(region->getX(), left, 1);
    EXPECT_NEAR(region->getY(), top, 1);
    // The second resize shows that reset goes to the size at creation, 100 by 100, and not to the
    // previous one, 200 by 100.
    region->setRegionSize(30, 30);
    region->resetSize();
    EXPECT_EQ(region->regionWidth, 100);
    EXPECT_EQ(region->regionHeight, 100);
}

TEST(RegionCreateTest, CircleRegionsHaveOneFixtureAndTheirDiameter) {
    actorfixture::Stage stage(true);
    auto shapes = std::make_shared<runtime::List>();
    shapes->push_back(runtime::Dynamic(std::make_shared<B2CircleShape>(2.5)));
    auto region = Region::create(stage.engine, 0, 0, shapes, nullptr);
    EXPECT_TRUE(region->isCircle);
    ASSERT_TRUE(region->body);
    EXPECT_EQ(region->body->getFixtureCount(), 1);
    EXPECT_EQ(region->regionWidth, 50);
    EXPECT_EQ(region->regionHeight, 50);
    region->setRegionDiameter(30);
    EXPECT_EQ(region->regionWidth, 30);
    EXPECT_EQ(region->regionHeight, 30);
    auto circle = std::dynamic_pointer_cast<B2CircleShape>(region->body->getFixtureList()->getShape());
    ASSERT_TRUE(circle);
    // A diameter of 30 is a radius of 15, or 1.5 physics units.
    EXPECT_DOUBLE_EQ(circle->getRadius(), 1.5);
}
