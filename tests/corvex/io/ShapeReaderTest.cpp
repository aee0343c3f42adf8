/*
 * Feeds small point lists to ShapeReader's static calls and checks the winding, sizes and shapes
 * that come back. The two helpers convert between coordinate pairs and B2Vec2 lists, so cases can
 * be written and compared as plain numbers. Shape lengths are divided by the static
 * Engine::physicsScale, which is 10 in the expected values.
 */
#include <gtest/gtest.h>

#include "../models/GameDataFixture.h"
#include "com/corvex/io/ShapeReader.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2Vec2.h"
#include "platform/display/Point.h"

namespace shape_reader_test {
namespace {

using com::corvex::io::ShapeReader;
using com::corvex::physics::B2Vec2;

runtime::ListPtr vertices(const std::vector<std::pair<double, double>>& points) {
    auto list = std::make_shared<runtime::List>();
    for (auto [x, y] : points) list->push_back(std::make_shared<B2Vec2>(x, y));
    return list;
}

std::vector<std::pair<double, double>> coordinates(const runtime::ListPtr& list) {
    std::vector<std::pair<double, double>> out;
    for (const auto& v : *list) out.emplace_back(v.objectAs<B2Vec2>()->x, v.objectAs<B2Vec2>()->y);
    return out;
}

TEST(ShapeReaderWinding, TheFirstCornerThatTurnsDecides) {
    struct Case {
        std::vector<std::pair<double, double>> in, out;
        bool correct;
    };
    // The sign of the first real turn decides: (10, 0) then (0, 10) has cross product 100 and the
    // order stays, while (0, 10) then (10, 0) has -100 and the list is reversed in place. The
    // third case passes over its straight first corner, and two points have no corner to judge.
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{10, 0}, {10, 10}, {0, 10}, {0, 0}}, false},
        {{{0, 0}, {5, 0}, {10, 0}, {10, 10}}, {{0, 0}, {5, 0}, {10, 0}, {10, 10}}, true},
        {{{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, true},
    };
    for (const auto& c : cases) {
        auto list = vertices(c.in);
        EXPECT_EQ(ShapeReader::EnsureCorrectVertexDirection(list), c.correct);
        EXPECT_EQ(coordinates(list), c.out);
    }
    auto negative = vertices({{-5, -3}, {-1, -8}});
    EXPECT_DOUBLE_EQ(ShapeReader::getWidth(negative), 5);  // the maximum starts at 0
    EXPECT_DOUBLE_EQ(ShapeReader::getHeight(negative), 8);
}

TEST(ShapeReaderShapes, PolygonsAndCirclesAreCentredOnTheFrame) {
    com::corvex::Engine::physicsScale = 10;
    auto p = [](double x, double y) { return std::make_shared<platform::Point>(x, y); };
    EXPECT_TRUE(ShapeReader::createPolygon("TdxCircle", {p(0, 0)}).isNull());
    auto circle = ShapeReader::createCircle(8, 0, 0, 32, 32);
    EXPECT_DOUBLE_EQ(circle->getRadius(), 0.8);
    // The circle's box starts at 0, so its centre is at 8. The frame's middle is 16, and (8 - 16)
    // / 10 gives -0.8.
    EXPECT_DOUBLE_EQ(circle->getLocalPosition()->x, -0.8);
    runtime::Dynamic polygon;
    SKIP_IF_UNBUILT(polygon = ShapeReader::createPolygon("TdxPolygon", {p(0, 0), p(32, 0), p(32, 32), p(0, 32)}, 32, 32));
    auto shape = polygon.objectAs<com::corvex::physics::B2PolygonShape>();
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->getVertexCount(), 4);
    // Corners are measured from the frame's middle too: (0 - 16) / 10 and (32 - 16) / 10.
    EXPECT_DOUBLE_EQ(shape->getVertices()[0]->x, -1.6);
    EXPECT_DOUBLE_EQ(shape->getVertices()[2]->y, 1.6);
}

TEST(ShapeReaderShapes, WireframesCloseTheirOutline) {
    auto p = [](double x, double y) { return std::make_shared<platform::Point>(x, y); };
    runtime::Dynamic made;
    SKIP_IF_UNBUILT(made = ShapeReader::createPolygon("TdxWireframe", {p(0, 0), p(40, 0), p(40, 20), p(0, 20)}));
    // Key 0 holds the edge list, key 1 the scaled width and key 2 the scaled height.
    auto parts = made.intMap();
    ASSERT_TRUE(parts);
    auto edges = (*parts)[0].list();
    ASSERT_EQ(edges->size(), 4u);
    // Four points need four edges, the last one running from (0, 20) back to the first point.
    auto last = (*edges)[3].objectAs<com::corvex::physics::B2EdgeShape>();
    EXPECT_DOUBLE_EQ(last->getVertex2()->x, 0);
    EXPECT_DOUBLE_EQ(last->getVertex1()->y, 2);
    EXPECT_DOUBLE_EQ((*parts)[1].toFloat(), 4);
    EXPECT_DOUBLE_EQ((*parts)[2].toFloat(), 2);
    auto none = ShapeReader::createPolygon("TdxWireframe", {}).intMap();
    EXPECT_TRUE((*none)[0].list()->empty());
}

}  // namespace
}  // namespace shape_reader_test
