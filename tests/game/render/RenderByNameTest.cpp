// Every class of the isometric renderer answers by name the members the
// game's behaviours and tools reach it by, and the polygon operations by name
// work on the caller's own lists.

#include "support/ByNameTables.h"

#include <cmath>

#include "game/render/ClipManager.h"
#include "game/render/Shadow.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dynamic.h"

namespace {

using game::render::ClipManager;
using game::render::ClipVertex;
using runtime::Dynamic;
using runtime::List;

const ByNameRow renderRows[] = {
    {"game.render.ClipVertex", "x y vin vout stow", ""},
    {"game.render.ClipManager", "",
     "clipVertexCache getRecycledClipVertex recycleClipVertex recycleClipVertices quadrilateral copyVertex "
     "copyPolygon chainPolygon verticesEqual polygonContainsVertex cleanPolygon clipPolygon antiClipPolygon "
     "intersection clipQuadrilateral clipQuadrilateralAsArray clipQuadHexagon insideEdge insideEdge2 insideEdge3 "
     "pointInClipPolygon vertexTest polygonArea polygonCentroidX polygonCentroidY vertexAngle polygonAngles "
     "tinyAngleTest polygonString quadCoverIndex everyPointOutsideWall noWallVerticesInsideShadow "
     "wallContainedInShadow resetStatics"},
    {"game.render.Shadow",
     "owner caster castingLight solid solidBlur blur_gx blur_gy blur_gz blur_len p0_x p0_y p1_x p1_y p2_x p2_y "
     "p3_x p3_y e0 e1 e2 e3 optimize interiorPoint",
     "shPointInsideWall interiorPoint3"},
};

TEST(RenderByNameTables, Render) { expectByNameRows(renderRows); }

Dynamic call(const char* name, const List& args) {
    const runtime::ClassInfo* cls = runtime::classes::find("game.render.ClipManager");
    const runtime::MethodEntry* m = cls ? cls->findStaticMethod(name) : nullptr;
    if (!m) {
        ADD_FAILURE() << "no " << name;
        return {};
    }
    return m->call(nullptr, args);
}

runtime::ListPtr square(double x0, double y0, double side) {
    auto l = std::make_shared<List>();
    for (auto [x, y] : {std::pair{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}})
        l->push_back(Dynamic(std::make_shared<ClipVertex>(x, y)));
    return l;
}

class RenderByNameClipTest : public ::testing::Test {
protected:
    void SetUp() override { ClipManager::resetStatics(); }
    void TearDown() override { ClipManager::resetStatics(); }
};

TEST_F(RenderByNameClipTest, ClippingByNameChangesTheCallersSubjectList) {
    runtime::ListPtr subject = square(0.5, 0.5, 1);
    const Dynamic result = call("clipPolygon", {Dynamic(subject), Dynamic(square(0, 0, 1))});
    ASSERT_TRUE(result.isList());
    EXPECT_NE(result.list(), subject);
    EXPECT_EQ(result.list()->size(), 4u);
    EXPECT_EQ(subject->size(), 4u);  // clipped in place
    EXPECT_DOUBLE_EQ(call("polygonArea", {result}).toFloat(), 0.25);
    EXPECT_DOUBLE_EQ(call("polygonArea", {Dynamic(subject)}).toFloat(), 0.25);

    // An empty or missing clipper answers the subject list itself.
    runtime::ListPtr untouched = square(0, 0, 1);
    EXPECT_EQ(call("clipPolygon", {Dynamic(untouched), Dynamic(std::make_shared<List>())}).list(), untouched);
    EXPECT_EQ(call("clipPolygon", {Dynamic(untouched), Dynamic()}).list(), untouched);
    EXPECT_TRUE(call("clipPolygon", {Dynamic(), Dynamic(untouched)}).isNull());

    runtime::ListPtr anti = square(0.5, 0.5, 1);
    EXPECT_EQ(call("antiClipPolygon", {Dynamic(anti), Dynamic(square(0, 0, 1))}).list(), anti);
    EXPECT_DOUBLE_EQ(call("polygonArea", {Dynamic(anti)}).toFloat(), 0.25);
}

TEST_F(RenderByNameClipTest, EntriesThatAreNotVerticesAreLeftOut) {
    runtime::ListPtr l = square(0, 0, 1);
    l->insert(l->begin() + 1, Dynamic(3.5));
    l->push_back(Dynamic());
    EXPECT_DOUBLE_EQ(call("polygonArea", {Dynamic(l)}).toFloat(), 1.0);
    EXPECT_EQ(call("polygonString", {Dynamic(l)}).toText(), "(0,0); (1,0); (1,1); (0,1)");
    EXPECT_DOUBLE_EQ(call("polygonArea", {Dynamic()}).toFloat(), 0.0);
    EXPECT_TRUE(std::isnan(call("polygonCentroidX", {Dynamic("text")}).toFloat()));
    EXPECT_FALSE(call("verticesEqual", {Dynamic(), Dynamic()}).toBool());
    EXPECT_TRUE(call("copyVertex", {Dynamic(4)}).isNull());

    // Recycling by name empties the caller's list and pools only vertices.
    call("recycleClipVertices", {Dynamic(l)});
    EXPECT_TRUE(l->empty());
    EXPECT_EQ(ClipManager::clipVertexCache.size(), 4u);
}

TEST_F(RenderByNameClipTest, QuadrilateralsAndTheQuadCoverByName) {
    const Dynamic pairs = call("clipQuadrilateralAsArray", {0.5, 0.5, 1.5, 0.5, 1.5, 1.5, 0.5, 1.5,  //
                                                            0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0});
    ASSERT_TRUE(pairs.isList());
    ASSERT_EQ(pairs.list()->size(), 4u);
    const Dynamic first = (*pairs.list())[0];
    ASSERT_TRUE(first.isList());
    EXPECT_DOUBLE_EQ((*first.list())[0].toFloat(), 0.5);
    EXPECT_DOUBLE_EQ((*first.list())[1].toFloat(), 1.0);

    auto list = std::make_shared<List>();
    list->push_back(Dynamic(square(-0.5, -0.5, 1)));
    list->push_back(Dynamic(square(0.25, 0.25, 1)));
    EXPECT_DOUBLE_EQ(call("quadCoverIndex", {Dynamic(square(0, 0, 1)), Dynamic(list)}).toFloat(), 2.0);
}

TEST_F(RenderByNameClipTest, ShadowsAreMadeAndTestedByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("game.render.Shadow");
    ASSERT_NE(cls, nullptr);
    auto owner = std::make_shared<ClipVertex>(0, 0);  // any object stands for the wall here
    const runtime::ObjectPtr made =
        cls->create({Dynamic(owner), Dynamic(), 0.5, -1.0, 2.0, -1.0, 2.0, 2.0, 0.5, 2.0});
    auto shadow = std::dynamic_pointer_cast<game::render::Shadow>(made);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->owner.lock(), owner);
    EXPECT_TRUE(made->getField("solid").toBool());
    EXPECT_TRUE(made->getField("caster").isNull());
    made->getField("optimize").call({});
    EXPECT_TRUE(made->getField("e3").toBool());
    EXPECT_FALSE(made->getField("e0").toBool());
    EXPECT_TRUE(made->getField("interiorPoint").call({0.6, 0.5}).toBool());
    const runtime::MethodEntry* inside = cls->findStaticMethod("interiorPoint3");
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(inside->call(nullptr, {Dynamic(made), 0.6, 0.5}).toBool());
    EXPECT_FALSE(inside->call(nullptr, {Dynamic(made), 0.4, 0.5}).toBool());
    EXPECT_FALSE(inside->call(nullptr, {Dynamic(), 0.6, 0.5}).toBool());
}

}  // namespace
