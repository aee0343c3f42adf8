// The geometry values by name: fields, operations taking and giving values,
// creation by the kit's class names.

#include <gtest/gtest.h>

#include "platform/display/Matrix.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dynamic.h"

using runtime::Dynamic;

namespace {

TEST(GeometryTables, PointsAndRectanglesByName) {
    auto p = runtime::classes::create("openfl.geom.Point", {3, 4});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getFieldByName("length").toFloat(), 5.0);
    p->setFieldByName("x", "6");
    EXPECT_EQ(p->getFieldByName("x").toFloat(), 6.0);
    // An operation taking a value object takes a copy; its result is a new value.
    auto q = std::make_shared<platform::Point>(1, 1);
    Dynamic sum = p->getFieldByName("add").call({q});
    auto s = sum.objectAs<platform::Point>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->x, 7.0);
    EXPECT_EQ(s->y, 5.0);
    EXPECT_NE(s.get(), q.get());
    // Another class, or null, is taken as the default value.
    EXPECT_EQ(p->getFieldByName("add").call({Dynamic()}).objectAs<platform::Point>()->x, 6.0);

    auto r = runtime::classes::create("openfl.geom.Rectangle", {0, 0, 10, 5});
    EXPECT_TRUE(r->getFieldByName("contains").call({9.5, 4.5}).boolValue());
    EXPECT_FALSE(r->getFieldByName("contains").call({10, 4.5}).boolValue());
    auto other = std::make_shared<platform::Rectangle>(5, 2, 10, 10);
    auto u = r->getFieldByName("union").call({other}).objectAs<platform::Rectangle>();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->right(), 15.0);
    EXPECT_EQ(r->getFieldByName("bottom").toFloat(), 5.0);
}

TEST(GeometryTables, MatricesByName) {
    auto m = runtime::classes::create("openfl.geom.Matrix", {});
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->getFieldByName("isIdentity").call({}).boolValue());
    m->getFieldByName("createBox").call({2, 3});  // rotation and translation default to 0
    EXPECT_EQ(m->getFieldByName("a").toFloat(), 2.0);
    EXPECT_EQ(m->getFieldByName("d").toFloat(), 3.0);
    EXPECT_EQ(m->getFieldByName("tx").toFloat(), 0.0);
    auto moved = m->getFieldByName("transformPoint").call({std::make_shared<platform::Point>(1, 1)});
    EXPECT_EQ(moved.objectAs<platform::Point>()->y, 3.0);
}

}  // namespace
