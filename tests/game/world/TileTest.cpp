// Tile types: stairs direction and segment, the node and window tests, the
// face setters and the tileset lookup.

#include <gtest/gtest.h>

#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "platform/display/BitmapData.h"
#include "resources/ResourcesTestSupport.h"

namespace tile_test {

using game::resources::ResourceHandler;
using game::world::Tile;
using game::world::Tileset;

// Checks what a tile derives from its own numbers and what it fetches by name or number. Tests of
// slopes and type codes need only a bare tile, while those that look up tiles, planes or images
// use this fixture, whose recorded codes and messages show which lookups failed. Planes are found
// by name in the resource handler's shared list, so a plane has to be registered there before a
// face setter can find it.
class TileTest : public resources_test::DataFolderTest {};

TEST(TileStairs, DirectionAndSegmentFollowTheSlopes) {
    const struct {
        double slopeX, slopeY, interceptX, interceptY;
        int direction, segment;
    } cases[] = {
        {0.25, 0, 0, 0, 6, 0},       {0.25, 0, 0.25, 0, 6, 1},   {0.25, 0, 0.5, 0, 6, 2},
        {0.25, 0, 0.75, 0, 6, 3},    {-0.25, 0, 1, 0, 4, 3},     {-0.25, 0, 0.75, 0, 4, 2},
        {-0.25, 0, 0.5, 0, 4, 1},    {-0.25, 0, 0.25, 0, 4, 0},  {0, 0.25, 0, 0.5, 2, 2},
        {0, -0.25, 0, 0.25, 8, 0},   {0.25, -0.25, 0.5, 0.75, 6, 2},  // the x slope wins
        {0, 0, 0.5, 0.5, 0, -1},     {-0.25, 0, 0, 0, 4, -1},    {0.1, 0, 0.3, 0, 6, 1},
        {0.1, 0, 1.0, 0, 6, 4},      {0.1, 0, -0.3, 0, 6, -1},   // -1.2 truncated toward zero
        {0.1, 0, std::nan(""), 0, 6, INT32_MIN},                 // no number: the engine's neutral value
        {-0.1, 0, -1e30, 0, 4, -1},                              // far out of range: no overflow
    };
    for (const auto& c : cases) {
        Tile t(1);
        t.setSlopeX(c.slopeX);
        t.setSlopeY(c.slopeY);
        t.setInterceptX(c.interceptX);
        t.setInterceptY(c.interceptY);
        EXPECT_EQ(t.stairsDirection(), c.direction) << c.slopeX << " " << c.slopeY;
        // Segments are not clamped to 0 to 3: a rising slope with intercept 1.0 gives 4, so
        // callers can't use the result as an index unchecked.
        EXPECT_EQ(t.stairsSegment(), c.segment) << c.slopeX << " " << c.interceptX;
    }
}

TEST(TileCodes, GraphNodesAndWindows) {
    Tile t(1);
    // The range runs past the accepted codes on both sides, so a negative or higher type is shown
    // to make no node.
    for (int type = -1; type <= 7; ++type) {
        t.tileType = type;
        EXPECT_EQ(t.makesGraphNode(), type == 0 || type == 1) << type;
    }
    for (int s = -1; s <= 17; ++s) {
        t.setStructureType(s);
        EXPECT_EQ(t.isWindow(), s == 8 || s == 9) << s;
    }
    t.makeVtile();
    EXPECT_EQ(t.tileType, 1);
    t.makeTile();
    EXPECT_EQ(t.tileType, 0);
    EXPECT_EQ(Tile::TILE_TYPE_OBJECT, 5);
    EXPECT_EQ(Tile::STRUCTURE_TYPE_WATER, 16);
    EXPECT_EQ(t.specialType, "");
    EXPECT_FALSE(t.name.has_value());
}

TEST_F(TileTest, TilesetLookupReportsAMissingNumber) {
    auto set = Tileset::create("S");
    EXPECT_EQ(set->getTileID(4), nullptr);
    EXPECT_EQ(codes(), std::vector<std::string>{"TS01"});
    EXPECT_EQ(messages().at(0), "getTileID: No tile with ID=4.");
    // Two tiles share number 4 and one has a negative number, so numbers are neither unique nor
    // positions in the list.
    auto a = Tile::create(4), b = Tile::create(4), c = Tile::create(-2);
    set->addTile(a);
    set->addTile(b);
    set->addTile(c);
    set->addTile(nullptr);
    // Four calls leave three tiles: the null is dropped, the duplicate is kept.
    EXPECT_EQ(set->tiles.size(), 3u);
    // The first tile added wins; b still belongs to the set but can't be reached by its number.
    EXPECT_EQ(set->getTileID(4), a);
    EXPECT_EQ(set->getTileID(-2), c);
    EXPECT_EQ(b->owner.lock(), set);
}

TEST_F(TileTest, FaceSettersAndTheirImages) {
    declareImages({"i0.png", "i1.png"});
    auto plane = game::world::TilePlane::create("wall", 1, 17);
    plane->addImage("i0.png");
    // The null takes up slot 1, which keeps i1.png at index 2.
    plane->addNullImage();
    plane->addImage("i1.png");
    ResourceHandler::tileplanes.push_back(plane);

    Tile t(1);
    t.setXYPlane("wall");
    // The word omit clears the plane set just before and raises the flag instead.
    t.setXYPlane("omit");
    EXPECT_EQ(t.xyPlane, nullptr);
    EXPECT_TRUE(t.xyPlaneOmit);
    t.setXZPlane("wall");
    t.setXZPlane("gone");  // keeps the plane
    EXPECT_EQ(t.xzPlane, plane);
    // For this face omit is no keyword: the flag stays false and the call is reported, giving the
    // second code below.
    t.setXZ2Plane("omit");
    EXPECT_FALSE(t.xz2PlaneOmit);
    EXPECT_EQ(codes(), (std::vector<std::string>{"TI03", "TI06"}));

    EXPECT_EQ(t.renderXZPlane(0), ResourceHandler::getImageResource("i0.png")->image);
    EXPECT_EQ(t.renderXZPlane(1), nullptr);  // a slot without an image
    EXPECT_EQ(t.renderXZPlane(2), ResourceHandler::getImageResource("i1.png")->image);
    // One below, one past the last slot and the largest index all yield null instead of reading
    // outside the list.
    for (int bad : {-1, 3, INT32_MAX}) EXPECT_EQ(t.renderXZPlane(bad), nullptr) << bad;
    EXPECT_EQ(t.renderXYPlane(0), nullptr);  // no plane
    EXPECT_EQ(t.renderYZPlane(0), nullptr);
}

}  // namespace tile_test
