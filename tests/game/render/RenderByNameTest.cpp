// Every class of the isometric renderer answers by name the members the
// game's behaviours and tools reach it by, and the polygon operations by name
// work on the caller's own lists.

#include "support/ByNameTables.h"

#include <cmath>

#include "game/render/ClipManager.h"
#include "game/render/Shadow.h"
#include "game/world/Wall.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dynamic.h"

namespace {

using game::render::ClipManager;
using game::render::ClipVertex;
using runtime::Dynamic;
using runtime::List;

// Each row gives a class name, its instance members and its static members, the names parted by
// single blanks. Adjacent string literals join into one, so a wrapped line must keep its trailing
// blank or two names would run together. A class with no members of one kind has an empty string
// there, as ClipManager does for instance members.
const ByNameRow renderRows[] = {
    {"game.render.ClipVertex", "x y vin vout stow", ""},
    {"game.render.ClipManager", "",
     "clipVertexCache getRecycledClipVertex recycleClipVertex recycleClipVertices quadrilateral copyVertex "
     "copyPolygon chainPolygon verticesEqual polygonContainsVertex cleanPolygon clipPolygon antiClipPolygon "
     "intersection clipQuadrilateral clipQuadrilateralAsArray clipQuadHexagon insideEdge insideEdge2 insideEdge3 "
     "pointInClipPolygon vertexTest polygonArea polygonCentroidX polygonCentroidY vertexAngle polygonAngles "
     "tinyAngleTest polygonString quadCoverIndex quadCoverGraph everyPointOutsideWall noWallVerticesInsideShadow "
     "wallContainedInShadow resetStatics"},
    {"game.render.Shadow",
     "owner caster castingLight solid solidBlur blur_gx blur_gy blur_gz blur_len p0_x p0_y p1_x p1_y p2_x p2_y "
     "p3_x p3_y e0 e1 e2 e3 optimize interiorPoint",
     "shPointInsideWall interiorPoint3"},
    {"game.render.PsuedoWall",
     "owner v0_x v0_y v0_z v1_x v1_y v1_z v2_x v2_y v2_z v3_x v3_y v3_z center_x center_y center_z nx ny nz "
     "s0_x s0_y s1_x s1_y s2_x s2_y s3_x s3_y b0_x b0_y b1_x b1_y d origin_x origin_y x y maxX maxY width height "
     "setVertices reverse_s reverse_t reverseProjectionX reverseProjectionY reverseProjectionZ",
     ""},
    {"game.render.SortableCanvas", "type wall subs wallGraphNode makeWall makeSubs makeRoot isWall isSubs isRoot string_id",
     "SC_WALL SC_SUBS SC_ROOT SC_TINY SC_TINY_ANGLE SC_TINYPCT proximityTest proximityOverlap wallProximityTest "
     "wallProximityOverlap subsProximityTest subsProximityOverlap wallSubsProximityTest wallSubsProximityOverlap "
     "psuedoWallProximityTest"},
    {"game.render.SectorCanvas",
     "owner pixels width height stage stageData stageImage scPixelAt scPixelSet scPixelSetCoord wfDepthDraw", ""},
    {"game.render.PolyDraw", "",
     "polygon_points px py shape fill_color fill_alpha current_image beginPolygon addPolygonPoint endPolygon "
     "drawLine drawRectangle fillRectangle drawCircle fillCircle"},
    {"game.render.SpritePlane",
     "name gridLength gridHeight xOffset yOffset lightModel casts_shadow images addImage addNullImage "
     "getDiffuseImage getAmbientImage getDarkImage",
     "create"},
    {"game.render.SpritePlaneInstance",
     "index casts_shadow wall node gx gy gz nx ny nz v0_x v0_y v0_z v1_x v1_y v1_z v2_x v2_y v2_z v3_x v3_y v3_z "
     "gridLength gridHeight xOffset yOffset lightModel diffuse ambient dark dark_pixels spwall setNode place makeWall pointTo",
     ""},
    {"game.render.SCPixel", "owner gx gy gz sx sy wall lr lg lb lt lr_c lg_c lb_c lt_c", ""},
};

TEST(RenderByNameTables, Render) { expectByNameRows(renderRows); }

// Calls a static ClipManager method by name, looking it up afresh each time. A missing class and a
// missing method both leave m null; the test is then marked failed but carries on with a null
// result, so a later isNull check can hold in a test that has already failed.
Dynamic call(const char* name, const List& args) {
    const runtime::ClassInfo* cls = runtime::classes::find("game.render.ClipManager");
    const runtime::MethodEntry* m = cls ? cls->findStaticMethod(name) : nullptr;
    if (!m) {
        ADD_FAILURE() << "no " << name;
        return {};
    }
    // Static methods have no receiver, so the object argument is null.
    return m->call(nullptr, args);
}

// Builds a new list of new vertices, corner by corner from (x0, y0) along x first: square(0.5,
// 0.5, 1) gives (0.5,0.5), (1.5,0.5), (1.5,1.5), (0.5,1.5). Nothing is shared between calls, so an
// operation that changes one list in place leaves the others alone.
runtime::ListPtr square(double x0, double y0, double side) {
    auto l = std::make_shared<List>();
    for (auto [x, y] : {std::pair{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}})
        l->push_back(Dynamic(std::make_shared<ClipVertex>(x, y)));
    return l;
}

class RenderByNameClipTest : public ::testing::Test {
protected:
    // The vertex cache is static and outlives a test; without the reset, vertices pooled earlier
    // would be counted by a test that checks its size.
    void SetUp() override { ClipManager::resetStatics(); }
    void TearDown() override { ClipManager::resetStatics(); }
};

TEST_F(RenderByNameClipTest, ClippingByNameChangesTheCallersSubjectList) {
    runtime::ListPtr subject = square(0.5, 0.5, 1);
    // The subject spans 0.5 to 1.5 on both axes and the clipper 0 to 1, so they share a square of
    // side 0.5 and area 0.25.
    const Dynamic result = call("clipPolygon", {Dynamic(subject), Dynamic(square(0, 0, 1))});
    ASSERT_TRUE(result.isList());
    // Compares the list pointers, not their contents: the result is a second list beside the
    // clipped subject.
    EXPECT_NE(result.list(), subject);
    EXPECT_EQ(result.list()->size(), 4u);
    EXPECT_EQ(subject->size(), 4u);  // clipped in place
    EXPECT_DOUBLE_EQ(call("polygonArea", {result}).toFloat(), 0.25);
    // The corner count is four before and after clipping, so only the area, down from 1 to 0.25,
    // shows that the subject itself changed.
    EXPECT_DOUBLE_EQ(call("polygonArea", {Dynamic(subject)}).toFloat(), 0.25);

    // An empty or missing clipper answers the subject list itself.
    runtime::ListPtr untouched = square(0, 0, 1);
    EXPECT_EQ(call("clipPolygon", {Dynamic(untouched), Dynamic(std::make_shared<List>())}).list(), untouched);
    EXPECT_EQ(call("clipPolygon", {Dynamic(untouched), Dynamic()}).list(), untouched);
    // A null subject gives null even when the clipper is a proper polygon.
    EXPECT_TRUE(call("clipPolygon", {Dynamic(), Dynamic(untouched)}).isNull());

    runtime::ListPtr anti = square(0.5, 0.5, 1);
    // Unlike clipPolygon with a real clipper, this answers the very list it was given.
    EXPECT_EQ(call("antiClipPolygon", {Dynamic(anti), Dynamic(square(0, 0, 1))}).list(), anti);
    EXPECT_DOUBLE_EQ(call("polygonArea", {Dynamic(anti)}).toFloat(), 0.25);
}

TEST_F(RenderByNameClipTest, EntriesThatAreNotVerticesAreLeftOut) {
    runtime::ListPtr l = square(0, 0, 1);
    // The number lands between the first two corners and a null goes at the end, so stray entries
    // are met both inside the outline and after it.
    l->insert(l->begin() + 1, Dynamic(3.5));
    l->push_back(Dynamic());
    EXPECT_DOUBLE_EQ(call("polygonArea", {Dynamic(l)}).toFloat(), 1.0);
    EXPECT_EQ(call("polygonString", {Dynamic(l)}).toText(), "(0,0); (1,0); (1,1); (0,1)");
    EXPECT_DOUBLE_EQ(call("polygonArea", {Dynamic()}).toFloat(), 0.0);
    // A value that is no list gives a centroid of NaN, whereas the area of a null polygon above is
    // 0. NaN equals nothing, itself included, hence isnan.
    EXPECT_TRUE(std::isnan(call("polygonCentroidX", {Dynamic("text")}).toFloat()));
    // Two nulls do not count as equal vertices.
    EXPECT_FALSE(call("verticesEqual", {Dynamic(), Dynamic()}).toBool());
    EXPECT_TRUE(call("copyVertex", {Dynamic(4)}).isNull());

    // Recycling by name empties the caller's list and pools only vertices.
    call("recycleClipVertices", {Dynamic(l)});
    EXPECT_TRUE(l->empty());
    // The list held six entries, of which the number and the null are not pooled.
    EXPECT_EQ(ClipManager::clipVertexCache.size(), 4u);
}

TEST_F(RenderByNameClipTest, QuadrilateralsAndTheQuadCoverByName) {
    // The first eight numbers are the subject's corners as x, y pairs, the next eight the
    // clipper's.
    const Dynamic pairs = call("clipQuadrilateralAsArray", {0.5, 0.5, 1.5, 0.5, 1.5, 1.5, 0.5, 1.5,  //
                                                            0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0});
    ASSERT_TRUE(pairs.isList());
    ASSERT_EQ(pairs.list()->size(), 4u);
    const Dynamic first = (*pairs.list())[0];
    ASSERT_TRUE(first.isList());
    // The first pair is (0.5, 1), not the subject's own first corner (0.5, 0.5), so this also
    // fixes where the resulting outline starts.
    EXPECT_DOUBLE_EQ((*first.list())[0].toFloat(), 0.5);
    EXPECT_DOUBLE_EQ((*first.list())[1].toFloat(), 1.0);

    auto list = std::make_shared<List>();
    list->push_back(Dynamic(square(-0.5, -0.5, 1)));
    list->push_back(Dynamic(square(0.25, 0.25, 1)));
    // Both listed squares reach into the unit square, and they overlap each other there from 0.25
    // to 0.5 on each axis.
    EXPECT_DOUBLE_EQ(call("quadCoverIndex", {Dynamic(square(0, 0, 1)), Dynamic(list)}).toFloat(), 2.0);
}

TEST_F(RenderByNameClipTest, ShadowsAreMadeAndTestedByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("game.render.Shadow");
    ASSERT_NE(cls, nullptr);
    auto owner = std::make_shared<game::world::Wall>();
    // The arguments are the owner, a null caster and four corners: (0.5,-1), (2,-1), (2,2) and
    // (0.5,2).
    const runtime::ObjectPtr made =
        cls->create({Dynamic(owner), Dynamic(), 0.5, -1.0, 2.0, -1.0, 2.0, 2.0, 0.5, 2.0});
    auto shadow = std::dynamic_pointer_cast<game::render::Shadow>(made);
    ASSERT_NE(shadow, nullptr);
    // The shadow holds its owner weakly, so the local pointer must keep the wall alive for this to
    // succeed.
    EXPECT_EQ(shadow->owner.lock(), owner);
    EXPECT_TRUE(made->getField("solid").toBool());
    EXPECT_TRUE(made->getField("caster").isNull());
    made->getField("optimize").call({});
    // The corners p3 and p0 both lie on x = 0.5, while p0 and p1 lie on y = -1.
    EXPECT_TRUE(made->getField("e3").toBool());
    EXPECT_FALSE(made->getField("e0").toBool());
    EXPECT_TRUE(made->getField("interiorPoint").call({0.6, 0.5}).toBool());
    const runtime::MethodEntry* inside = cls->findStaticMethod("interiorPoint3");
    ASSERT_NE(inside, nullptr);
    // The static form takes the shadow as its first argument. The shadow starts at x = 0.5, so 0.6
    // is inside and 0.4 outside; a null shadow contains no point.
    EXPECT_TRUE(inside->call(nullptr, {Dynamic(made), 0.6, 0.5}).toBool());
    EXPECT_FALSE(inside->call(nullptr, {Dynamic(made), 0.4, 0.5}).toBool());
    EXPECT_FALSE(inside->call(nullptr, {Dynamic(), 0.6, 0.5}).toBool());
}

}  // namespace

namespace {

// Finds the method through the object's own class and passes the object as receiver. The object is
// dereferenced at once, so it must not be null.
Dynamic callOn(const runtime::ObjectPtr& o, const char* name, const List& args) {
    const runtime::MethodEntry* m = o->classInfo().lookupMethod(name);
    if (!m) {
        ADD_FAILURE() << "no " << name;
        return {};
    }
    return m->call(o.get(), args);
}

TEST(RenderByNameOrderTest, CanvasesAndFacesAreMadeAndAskedByName) {
    const runtime::ClassInfo* canvasClass = runtime::classes::find("game.render.SectorCanvas");
    ASSERT_NE(canvasClass, nullptr);
    // Width 3 and height 2 differ on purpose of order: cell (2, 1) is the last one and would not
    // exist if the two were swapped, and x = 3 is one past the right edge.
    const runtime::ObjectPtr canvas = canvasClass->create({Dynamic(), Dynamic(3), Dynamic(2)});
    ASSERT_NE(canvas, nullptr);
    const auto cell = callOn(canvas, "scPixelAt", {Dynamic(2), Dynamic(1)}).object();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getField("sx").toInt(), 2);
    EXPECT_EQ(cell->getField("sy").toInt(), 1);
    EXPECT_TRUE(callOn(canvas, "scPixelAt", {Dynamic(3), Dynamic(1)}).isNull());

    const runtime::ClassInfo* itemClass = runtime::classes::find("game.render.SortableCanvas");
    ASSERT_NE(itemClass, nullptr);
    // Only the first item is given a kind; the one called wall stays as created.
    const runtime::ObjectPtr root = itemClass->create({}), wall = itemClass->create({});
    callOn(root, "makeRoot", {});
    const runtime::StaticFieldEntry* tiny = itemClass->findStaticField("SC_TINY_ANGLE");
    ASSERT_NE(tiny, nullptr);
    // Exact equality allows no tolerance for a recomputed value.
    EXPECT_EQ(tiny->get().toFloat(), 0.017453293);
    const runtime::MethodEntry* test = itemClass->findStaticMethod("proximityTest");
    ASSERT_NE(test, nullptr);
    // Swapping the arguments flips the sign, so the root sorts the same way whichever side it is
    // on.
    EXPECT_EQ(test->call(nullptr, {Dynamic(root), Dynamic(wall)}).toInt(), -1);
    EXPECT_EQ(test->call(nullptr, {Dynamic(wall), Dynamic(root)}).toInt(), 1);
    const runtime::MethodEntry* walls = itemClass->findStaticMethod("wallProximityTest");
    ASSERT_NE(walls, nullptr);
    // A null operand gives 0, no order either way, rather than a failure.
    EXPECT_EQ(walls->call(nullptr, {Dynamic(), Dynamic(wall)}).toInt(), 0);

    const runtime::ClassInfo* faceClass = runtime::classes::find("game.render.PsuedoWall");
    ASSERT_NE(faceClass, nullptr);
    const runtime::ObjectPtr face = faceClass->create({Dynamic()});
    ASSERT_NE(face, nullptr);
    face->setField("v1_z", Dynamic(16.0));
    face->setField("v2_x", Dynamic(32.0));
    face->setField("v2_z", Dynamic(16.0));
    face->setField("v3_x", Dynamic(32.0));
    // Must follow the corner fields and precede the reads of d and s3, which it works out from
    // them. The face is 32 along x and 16 high, and 32 * 16 = 512 is the size of d.
    callOn(face, "setVertices", {});
    EXPECT_EQ(face->getField("d").toFloat(), -512);
    // Feeds the face's own projected corner s3 back in, which must come out at exactly 1.
    EXPECT_EQ(callOn(face, "reverse_t", {face->getField("s3_x"), face->getField("s3_y")}).toFloat(), 1);
}

}  // namespace
