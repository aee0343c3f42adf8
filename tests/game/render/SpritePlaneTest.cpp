// Sprite planes: image slots by light model, sizes, foot point and turning a
// picture to face a point.

#include <gtest/gtest.h>

#include <cmath>

#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/ImageResource.h"
#include "game/render/DrawStack.h"
#include "game/render/SpritePlane.h"
#include "game/world/Wall.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PixelBuffer.h"

namespace {

using game::facade::BrenicIsometric;
using game::render::DrawStack;
using game::render::SpritePlane;
using game::render::SpritePlaneInstance;
using game::world::Wall;

// Checks how a SpritePlane picks its images and how a SpritePlaneInstance made from it gets pixel
// sizes, a foot point, four corners and a place in a bitmap. The tests fill in the plane before
// they make the instance. Then setNode() gives the foot point, place() the owner wall, pointTo()
// turns the picture on that wall and render() draws the diffuse image. pointTo() needs the wall
// and render() the node; without them they report through DrawStack's static lists, which the
// fixture resets around each test.
class SpritePlaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        BrenicIsometric::resetStatics();
        DrawStack::resetStatics();
    }
    void TearDown() override {
        BrenicIsometric::resetStatics();
        DrawStack::resetStatics();
    }
};

// A null image gives a slot that is there but has no picture, which the rows below tell apart from
// a slot that is missing.
std::shared_ptr<game::player::ImageResource> resource(std::shared_ptr<platform::BitmapData> image) {
    auto r = game::player::ImageResource::create(std::nullopt);
    r->image = std::move(image);
    return r;
}

TEST_F(SpritePlaneTest, TheLightModelPicksTheImageSlots) {
    const auto a = std::make_shared<platform::BitmapData>(2, 2), b = std::make_shared<platform::BitmapData>(2, 2),
               c = std::make_shared<platform::BitmapData>(2, 2);
    using Img = std::shared_ptr<platform::BitmapData>;
    // Model 17 takes slots 0, 1 and 2 as diffuse, ambient and dark; model 32 uses slot 0 for all
    // three, so c in its second slot is not picked. Models 0 and 11 give no image even with full
    // slots. The bitmaps are all 2 by 2 and are told apart by pointer.
    struct {
        int model;
        std::vector<std::shared_ptr<game::player::ImageResource>> slots;
        Img diffuse, ambient, dark;
    } rows[] = {
        {17, {resource(a), resource(b), resource(c)}, a, b, c},
        {17, {resource(a), resource(nullptr), resource(nullptr)}, a, nullptr, nullptr},  // only the diffuse
        {17, {resource(a)}, a, nullptr, nullptr},                                        // slots missing
        {32, {resource(b), resource(c)}, b, b, b},
        {32, {}, nullptr, nullptr, nullptr},
        {0, {resource(a), resource(b), resource(c)}, nullptr, nullptr, nullptr},
        {11, {resource(a), resource(b), resource(c)}, nullptr, nullptr, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.model);
        auto plane = std::make_shared<SpritePlane>("statue");
        plane->lightModel = r.model;
        for (const auto& s : r.slots) plane->images.push_back(s);
        EXPECT_EQ(plane->getDiffuseImage(), r.diffuse);
        EXPECT_EQ(plane->getAmbientImage(), r.ambient);
        EXPECT_EQ(plane->getDarkImage(), r.dark);
        const SpritePlaneInstance inst(plane);
        EXPECT_EQ(inst.diffuse, r.diffuse);
        EXPECT_EQ(inst.dark, r.dark);
        EXPECT_EQ(inst.dark_pixels != nullptr, r.dark != nullptr);
        EXPECT_EQ(inst.lightModel, r.model);
        EXPECT_TRUE(inst.wall.expired());
    }
}

TEST_F(SpritePlaneTest, SizesAreTruncatedAndTheFootPointIsTheCellFloorsCentre) {
    auto plane = std::make_shared<SpritePlane>("statue");
    // Lengths and x offsets count in units of 32 pixels, heights and y offsets in units of 16: 1.5
    // gives 48, while 2.3 * 16 = 36.8 loses its fraction.
    plane->gridLength = 1.5;
    plane->gridHeight = 2.3;
    plane->xOffset = 0.99;
    plane->yOffset = -0.5;
    SpritePlaneInstance inst(plane);
    auto cell = game::ai::YGraphNode::create(3, 2, nullptr);
    cell->gridc = 2, cell->gridr = 3, cell->gridl = 1;
    inst.setNode(cell);
    EXPECT_EQ(inst.gridLength, 48);
    EXPECT_EQ(inst.gridHeight, 36);  // 36.8
    EXPECT_EQ(inst.xOffset, 31);     // 31.68
    EXPECT_EQ(inst.yOffset, -8);
    // The foot point is the centre in x and y but the bottom in z: 2 * 32 + 16 = 80, 3 * 32 + 16 =
    // 112 and 1 * 16 = 16. The cell was made without a map, so these sizes hold without one.
    EXPECT_EQ(inst.gx, 80);
    EXPECT_EQ(inst.gy, 112);
    EXPECT_EQ(inst.gz, 16);
    auto wall = std::make_shared<Wall>();
    wall->nx = 0, wall->ny = 1, wall->nz = 0;
    inst.place(wall);
    EXPECT_EQ(inst.ny, 1);
    EXPECT_EQ(inst.wall.lock(), wall);
}

/// An owner wall through w0 with edges e1, e3; square, so that its wall
/// coordinates measure both directions alike.
std::shared_ptr<Wall> ownerWall(std::array<double, 3> w0, std::array<double, 3> e1, std::array<double, 3> e3,
                                      std::array<double, 3> n) {
    auto w = std::make_shared<Wall>();
    w->v0_x = w0[0], w->v0_y = w0[1], w->v0_z = w0[2];
    w->v1_x = w0[0] + e1[0], w->v1_y = w0[1] + e1[1], w->v1_z = w0[2] + e1[2];
    w->v3_x = w0[0] + e3[0], w->v3_y = w0[1] + e3[1], w->v3_z = w0[2] + e3[2];
    w->v2_x = w->v1_x + e3[0], w->v2_y = w->v1_y + e3[1], w->v2_z = w->v1_z + e3[2];
    // The normal is taken as given and not worked out from the edges. It has to be a unit vector
    // at right angles to both, because the tests use dot products with it as distances.
    w->nx = n[0], w->ny = n[1], w->nz = n[2];
    return w;
}

TEST_F(SpritePlaneTest, APictureTurnsToFaceItsTarget) {
    struct Case {
        const char* name;
        std::shared_ptr<Wall> wall;
        std::array<double, 3> foot, target;
    } cases[] = {
        {"floor at 0", ownerWall({0, 0, 0}, {64, 0, 0}, {0, 64, 0}, {0, 0, 1}), {32, 32, 0}, {32, 100, 50}},
        {"floor at 0, behind", ownerWall({0, 0, 0}, {64, 0, 0}, {0, 64, 0}, {0, 0, 1}), {32, 32, 0}, {32, -50, 7}},
        {"floor at 16", ownerWall({0, 0, 16}, {64, 0, 0}, {0, 64, 0}, {0, 0, 1}), {32, 32, 16}, {32, 100, 66}},
        {"floor, aslant", ownerWall({0, 0, 16}, {64, 0, 0}, {0, 64, 0}, {0, 0, 1}), {20, 40, 16}, {90, 10, 3}},
        {"wall along x", ownerWall({0, 64, 0}, {64, 0, 0}, {0, 0, 64}, {0, 1, 0}), {32, 64, 8}, {-10, 90, 30}},
        {"wall along y", ownerWall({64, 0, 0}, {0, 64, 0}, {0, 0, 64}, {1, 0, 0}), {64, 10, 4}, {100, 50, 20}},
    };
    auto plane = std::make_shared<SpritePlane>("statue");
    plane->gridLength = 1;
    plane->gridHeight = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpritePlaneInstance inst(plane);
        inst.place(c.wall);
        inst.gx = c.foot[0], inst.gy = c.foot[1], inst.gz = c.foot[2];
        inst.pointTo(c.target[0], c.target[1], c.target[2]);
        const std::array<double, 3> v0{inst.v0_x, inst.v0_y, inst.v0_z}, v1{inst.v1_x, inst.v1_y, inst.v1_z},
            v2{inst.v2_x, inst.v2_y, inst.v2_z}, v3{inst.v3_x, inst.v3_y, inst.v3_z};
        const std::array<double, 3> n{c.wall->nx, c.wall->ny, c.wall->nz};
        const auto dot = [](auto a, auto b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
        const auto sub = [](auto a, auto b) { return std::array<double, 3>{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
        // The bottom edge: centred on the foot point, in the wall's plane,
        // 32 pixels long, across the line to the target's projection.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR((v2[i] + v3[i]) / 2, c.foot[i], 1e-9);
        const auto edge = sub(v2, v3);
        EXPECT_NEAR(std::sqrt(dot(edge, edge)), 32, 1e-9);
        EXPECT_NEAR(dot(edge, n), 0, 1e-9);
        auto toTarget = sub(c.target, c.foot);
        const double off = dot(toTarget, n);
        // Takes away the part along the normal, which leaves the line to the target's projection
        // on the wall. In the slanting case the line (70, -30, -13) has off = -13 and becomes (70,
        // -30, 0).
        for (int i = 0; i < 3; ++i) toTarget[i] -= off * n[i];
        EXPECT_NEAR(dot(edge, toTarget), 0, 1e-9);
        // It rises 32 pixels along the wall's normal.
        EXPECT_NEAR(dot(sub(v0, v3), n), 32, 1e-9);
        EXPECT_NEAR(dot(sub(v1, v2), n), 32, 1e-9);
        // Its own normal is a unit vector across the picture, towards the target's side or away from it.
        const std::array<double, 3> own{inst.nx, inst.ny, inst.nz};
        EXPECT_NEAR(dot(own, own), 1, 1e-12);
        EXPECT_NEAR(dot(own, edge), 0, 1e-9);
        // A unit vector's dot product reaches the full length of toTarget only when the two are
        // parallel; the absolute value leaves the side open.
        EXPECT_NEAR(std::abs(dot(own, toTarget)), std::sqrt(dot(toTarget, toTarget)), 1e-9);
    }
}

TEST_F(SpritePlaneTest, TargetsOnOneLineThroughTheFootGiveTheSameCorners) {
    auto plane = std::make_shared<SpritePlane>("statue");
    plane->gridLength = 1;
    plane->gridHeight = 1;
    const auto floor = ownerWall({0, 0, 0}, {64, 0, 0}, {0, 64, 0}, {0, 0, 1});
    std::vector<std::array<double, 6>> seen;
    // Two targets lie on one side of the foot at y = 32 and two on the other. The corners must not
    // trade places when the target passes behind, and the target's height of 9 plays no part on a
    // floor.
    for (double ty : {100.0, 40.0, -5.0, -200.0}) {
        SpritePlaneInstance inst(plane);
        inst.place(floor);
        inst.gx = 32, inst.gy = 32, inst.gz = 0;
        inst.pointTo(32, ty, 9);
        seen.push_back({inst.v2_x, inst.v2_y, inst.v2_z, inst.v3_x, inst.v3_y, inst.v3_z});
        EXPECT_NEAR(inst.v2_y, 32, 1e-12);  // the bottom edge runs along x
    }
    for (const auto& s : seen)
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(s[i], seen[0][i], 1e-12);
    // Wall coordinates of the same points on floors at height 0 and 16 agree.
    double b0 = 0, c0 = 0, b16 = 0, c16 = 0;
    // The coordinates count along w0-w1 and w0-w3 in parts of those edges: 16 / 64 = 0.25 and 48 /
    // 64 = 0.75. On the floor at height 0 the corner w0 is the zero vector, so the result has to
    // rest on differences between points.
    const double w0[3] = {0, 0, 0}, w1[3] = {64, 0, 0}, w3[3] = {0, 64, 0}, p[3] = {16, 48, 0};
    const double h0[3] = {0, 0, 16}, h1[3] = {64, 0, 16}, h3[3] = {0, 64, 16}, q[3] = {16, 48, 16};
    SpritePlaneInstance::wallCoordinates(w0, w1, w3, p, b0, c0);
    SpritePlaneInstance::wallCoordinates(h0, h1, h3, q, b16, c16);
    EXPECT_NEAR(b0, 0.25, 1e-12);
    EXPECT_NEAR(c0, 0.75, 1e-12);
    EXPECT_NEAR(b16, b0, 1e-12);
    EXPECT_NEAR(c16, c0, 1e-12);
}

TEST_F(SpritePlaneTest, TurningWithoutADirectionOrAWall) {
    auto plane = std::make_shared<SpritePlane>("statue");
    plane->gridLength = 1;
    SpritePlaneInstance inst(plane);
    inst.pointTo(1, 2, 3);
    ASSERT_EQ(DrawStack::errorCodes->size(), 1u);
    EXPECT_EQ(DrawStack::errorString, "SI00: Cannot point( ) SpritePlaneInstance; no owner wall.");
    // A target straight above the foot point gives no direction: unchanged.
    const auto floor = ownerWall({0, 0, 0}, {64, 0, 0}, {0, 64, 0}, {0, 0, 1});
    inst.place(floor);
    inst.gx = 32, inst.gy = 32;
    // A marker. The target's projection falls on the foot point, so the direction has length 0 and
    // dividing by it would give no finite number; pointTo() has to leave before it writes a
    // corner.
    inst.v0_x = 5;
    inst.pointTo(32, 32, 80);
    EXPECT_EQ(inst.v0_x, 5);
    EXPECT_TRUE(std::isfinite(inst.nx));
    // The instance's own wall follows the picture.
    auto own = std::make_shared<Wall>();
    // From here on pointTo() also writes the corners and the normal it finds into this wall, so
    // spwall has to be set before the turn it should follow.
    inst.spwall = own;
    inst.pointTo(32, 90, 0);
    // The line to the target runs along y, so the edge runs along x from 16 to 48 around the foot
    // at 32, with v2 at the high end.
    EXPECT_EQ(inst.v2_x, 48);
    EXPECT_EQ(own->v2_x, inst.v2_x);
    EXPECT_EQ(own->v0_z, inst.v0_z);
    EXPECT_EQ(own->ny, inst.ny);
    EXPECT_EQ(DrawStack::errorCodes->size(), 1u);
}

TEST_F(SpritePlaneTest, TheDiffusePictureIsDrawnAtTheCellCentre) {
    // Tiles 32 x 16, view box height 4 and depth 7: the cell at column 2,
    // row 3, level 1 has its centre at (80, 112, 24), which the projection of
    // origin (128, 112) puts at (96, 184); the picture goes one tile up and
    // left of it.
    auto m = game::map::MapNode::create("m");
    m->tileSize = 32, m->tileDepth = 16, m->viewboxHeight = 4, m->viewboxDepth = 7;
    auto sector = game::map::Sector::create(0);
    sector->owner = m;
    auto wall = Wall::create(sector);
    auto cell = game::ai::YGraphNode::create(3, 2, m);
    cell->gridc = 2, cell->gridr = 3, cell->gridl = 1;
    auto plane = std::make_shared<SpritePlane>("statue");
    auto inst = std::make_shared<SpritePlaneInstance>(plane);
    inst->diffuse = std::make_shared<platform::BitmapData>(4, 4, true, 0xFFFF0000u);

    auto image = std::make_shared<platform::BitmapData>(300, 300, true, 0);
    inst->render(image, wall);  // no node yet
    EXPECT_EQ(DrawStack::errorCodes->size(), 1u);
    EXPECT_EQ(image->getPixel32(64, 168), 0u);

    inst->setNode(cell);
    inst->render(image, wall);
    // The 4 by 4 picture starts at (96 - 32, 184 - 16) = (64, 168) and ends at (67, 171); the last
    // two checks of this group are one pixel outside it.
    EXPECT_EQ(image->getPixel32(64, 168), 0xFFFF0000u);
    EXPECT_EQ(image->getPixel32(67, 171), 0xFFFF0000u);
    EXPECT_EQ(image->getPixel32(63, 168), 0u);
    EXPECT_EQ(image->getPixel32(64, 172), 0u);

    // In a sector whose camera cell, its bitmap's origin corner, is column
    // 1 and level -2, the cell lies a column less and two levels more from
    // it, as the sector draws its walls: centre (48, 112, 56), at (64, 136).
    auto shifted = std::make_shared<platform::BitmapData>(300, 300, true, 0);
    // 32 / 32 is column 1 and -32 / 16 is level -2. The cell then counts as column 2 - 1 = 1 and
    // level 1 + 2 = 3, with x = 48 and z = 3 * 16 + 8 = 56; less one tile, (64, 136) gives (32,
    // 120).
    sector->v0_x = 32, sector->v0_z = -32;
    inst->render(shifted, wall);
    EXPECT_EQ(shifted->getPixel32(32, 120), 0xFFFF0000u);
    EXPECT_EQ(shifted->getPixel32(35, 123), 0xFFFF0000u);
    EXPECT_EQ(shifted->getPixel32(31, 120), 0u);
    EXPECT_EQ(shifted->getPixel32(64, 168), 0u);
    sector->v0_x = 0, sector->v0_z = 0;

    // A wall of no map: the projection's origin is (0, 0).
    auto bare = std::make_shared<platform::BitmapData>(300, 300, true, 0);
    inst->diffuse = std::make_shared<platform::BitmapData>(2, 2, true, 0xFF00FF00u);
    cell->gridc = 5, cell->gridr = 1, cell->gridl = 0;  // centre (176, 48, 8): (128, 104)
    // The cell was made with the map m, so the zero origin shows that the projection's origin is
    // found through the wall and not through the node.
    inst->render(bare, Wall::create(nullptr));
    EXPECT_EQ(bare->getPixel32(128 - 32, 104 - 16), 0xFF00FF00u);
    EXPECT_EQ(DrawStack::errorCodes->size(), 1u);
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(), "SI01: Cannot render( ) SpritePlaneInstance; no owner node.");
}

}  // namespace
