/*
 * Checks how tile layers choose autotile variants, fill their tilemaps when drawn and follow tile
 * animation, and how tilesets and autotiles cut their pictures. The fixture makes one scene, one
 * tileset and a few tiles; the tests put those tiles in layers of their own, then read back the
 * variant grid, the tilemap contents or single pixels. Engine's screen size, scale and pause flag
 * are static state outside the fixture's members, so a test that depends on one sets it before the
 * call that reads it.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/Autotile.h"
#include "com/corvex/models/scene/AutotileFormat.h"
#include "com/corvex/models/scene/Corners.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/Tileset.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tilemap.h"
#include "platform/display/Tileset.h"

namespace tile_layer_test {
namespace {

using namespace game_data_fixture;
using namespace com::corvex::models;
using scene::Autotile;
using scene::AutotileFormat;
using scene::Corners;
using scene::Tile;
using scene::TileLayer;
using scene::Tileset;

// Gives the four corners of a unit square whose left edge is at x. Each call makes a new object,
// so two calls with the same x have equal points but different identities, and variants are told
// apart by identity.
std::shared_ptr<Corners> corners(double x) {
    auto p = [](double px, double py) { return std::make_shared<platform::Point>(px, py); };
    return std::make_shared<Corners>(p(x, 0), p(x + 1, 0), p(x, 1), p(x + 1, 1));
}

// One corner set per mask: every mask is a variant of its own, numbered by
// the mask, so a cell's variant index is its mask.
std::shared_ptr<AutotileFormat> maskFormat() {
    std::vector<std::shared_ptr<Corners>> flags;
    for (int m = 0; m < 256; ++m) flags.push_back(corners(m));
    return std::make_shared<AutotileFormat>("masks", 1, 2, 3, flags);
}

// Ids 0 and 1 are tiles without a format, 2 and 3 are autotiles. Tests that need a special tile
// add it from id 4 up, which leaves these four as they were set up.
class TileLayerTest : public GameDataTest {
protected:
    // The order matters: addTile writes into the tileset and hands it to the tile, so the tileset
    // comes first, and the format has to exist before the autotiles that take it.
    void SetUp() override {
        GameDataTest::SetUp();
        putGame(R"({"$type": "TdxGame"})");
        owner = std::make_shared<Scene>(1, "Field");
        owner->tileWidth = owner->tileHeight = 32;
        tileset = std::make_shared<Tileset>(10, -1, "T", 4, 2, 32, 32, false, std::make_shared<runtime::List>());
        plain = addTile(0, nullptr);
        other = addTile(1, nullptr);
        format = maskFormat();
        // Both autotiles share one format, so a mask test can tell "the same tile" from "a tile of
        // the same format".
        auto1 = addTile(2, format);
        auto2 = addTile(3, format);
    }
    // Makes a tile and files it in the tileset under its id. Without durations it gets a single
    // frame of 100, so such a tile does not animate.
    std::shared_ptr<Tile> addTile(int id, std::shared_ptr<AutotileFormat> f, runtime::ListPtr durations = nullptr) {
        if (!durations) durations = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(100)});
        auto t = std::make_shared<Tile>(id, -1, "", id, durations, f, nullptr, tileset);
        // Grows the list but never shrinks it: adding id 7 to a list of 4 makes it 8 long, with
        // the skipped ids left as empty entries. An id already in use is replaced.
        tileset->tiles->resize(std::max<std::size_t>(tileset->tiles->size(), id + 1));
        (*tileset->tiles)[static_cast<std::size_t>(id)] = t;
        return t;
    }
    // Reads the stored variant index with no bounds check, so r and c must lie inside the layer.
    int variant(TileLayer& layer, int r, int c) { return (*(*layer.autotileData)[r].list())[c].toInt(); }

    std::shared_ptr<Scene> owner;
    std::shared_ptr<Tileset> tileset;
    std::shared_ptr<Tile> plain, other, auto1, auto2;
    std::shared_ptr<AutotileFormat> format;
};

TEST(AutotileFormats, VariantsAreCornerSetsByIdentityInMaskOrder) {
    auto a = corners(0), b = corners(0), c = corners(2);
    std::vector<std::shared_ptr<Corners>> flags(256, a);
    // Walking the masks upward meets a at 0, b at 7 and c at 255, so they become variants 0, 1 and
    // 2. The default index of 2 is the variant of mask 255.
    flags[7] = b;  // equal points, another object: a variant of its own
    flags[255] = c;
    AutotileFormat format("f", 1, 2, 3, flags);
    EXPECT_EQ(format.autotileArrayLength, 3);
    EXPECT_EQ((*format.animIndex)[0].toInt(), 0);
    EXPECT_EQ((*format.animIndex)[7].toInt(), 1);
    EXPECT_EQ(format.defaultAnimationIndex, 2);
    EXPECT_EQ((*format.animCorners)[1].objectAs<Corners>(), b);

    // One object used for all 256 masks collapses to a single variant, and each mask maps to index
    // 0.
    AutotileFormat one("one", 2, 2, 3, std::vector<std::shared_ptr<Corners>>(256, a));
    EXPECT_EQ(one.autotileArrayLength, 1);
    for (const auto& v : *one.animIndex) EXPECT_EQ(v.toInt(), 0);
}

// The neighbour mask of a cell: a flag for each neighbour inside the grid
// that holds anything but the very same tile.
TEST_F(TileLayerTest, AutotileMasks) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> same;  // cells of auto1 besides the one tested
        std::vector<std::pair<int, int>> others;  // cells of another autotile
        int row, col;
        int mask;
    };
    // All eight neighbour flags together: four sides and four corners.
    const int all = 255;
    const Case cases[] = {
        {"alone in the middle", {}, {}, 2, 2, all},
        {"top left corner", {}, {}, 0, 0, Autotile::SIDE_R + Autotile::SIDE_B + Autotile::CORNER_BR},
        {"centre of a 3 by 3 block", {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}, {}, 2, 2, 0},
        {"top left of a 3 by 3 block", {{1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}, {}, 1, 1,
         Autotile::CORNER_TL + Autotile::CORNER_TR + Autotile::CORNER_BL + Autotile::SIDE_L + Autotile::SIDE_T},
        {"another autotile of the format differs", {{2, 1}}, {{2, 3}}, 2, 2, all - Autotile::SIDE_L},
        {"row above", {{1, 2}}, {}, 2, 2, all - Autotile::SIDE_T},
    };
    // In the "top left of a 3 by 3 block" case the cell (1, 1) has its own tile to the right,
    // below and diagonally below right; the other five neighbours are empty but inside the grid,
    // so their five flags make up the mask. In the grid's corner (0, 0) those five neighbours are
    // outside and add nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TileLayer layer(0, owner, 5, 5);
        // Passing false places a tile without updating masks, so the neighbours can be laid down
        // in any order. The tested cell goes in last with the update on, when its whole
        // surroundings are known.
        for (auto [r, col] : c.same) layer.setTileAt(r, col, auto1, false);
        for (auto [r, col] : c.others) layer.setTileAt(r, col, auto2, false);
        layer.setTileAt(c.row, c.col, auto1);
        EXPECT_EQ(variant(layer, c.row, c.col), c.mask);
    }
}

TEST_F(TileLayerTest, PlacingUpdatesTheBlockOnlyAroundAutotiles) {
    TileLayer layer(0, owner, 5, 5);
    EXPECT_TRUE(layer.noTiles);
    // Placing an empty tile does not make the layer count as filled.
    layer.setTileAt(2, 2, nullptr);
    EXPECT_TRUE(layer.noTiles);
    layer.setTileAt(2, 2, auto1);
    EXPECT_FALSE(layer.noTiles);
    EXPECT_EQ(variant(layer, 2, 2), 255);
    // A plain tile next to it runs no update: the autotile keeps its mask.
    layer.setTileAt(2, 3, plain);
    EXPECT_EQ(variant(layer, 2, 2), 255);
    // An autotile next to it updates the 3 by 3 block around the new cell.
    layer.setTileAt(2, 1, auto1);
    EXPECT_EQ(variant(layer, 2, 2), 255 - Autotile::SIDE_L);
    EXPECT_EQ(layer.getTileAt(-1, 0), nullptr);
    EXPECT_EQ(layer.getTileAt(5, 0), nullptr);
    // Row 5 and column -1 are outside the 5 by 5 grid; these calls have to return without harm.
    // Afterwards clear brings back both the empty cells and the noTiles flag.
    layer.setTileAt(5, 0, plain);
    layer.setTileAt(0, -1, plain);
    layer.clear();
    EXPECT_TRUE(layer.noTiles);
    EXPECT_EQ(layer.getTileAt(2, 2), nullptr);
}

TEST_F(TileLayerTest, DrawingCoversTheViewWindowAndAnimatedAutotilesFollowTheirFrame) {
    // With 32 pixel tiles the screen holds 15 whole columns and 13 whole rows; the drawn window is
    // two cells larger each way, 17 by 15.
    Engine::screenWidth = 480;
    Engine::screenHeight = 432;
    Engine::sceneWidth = Engine::sceneHeight = 3200;
    // Four by two tiles of 32 pixels. The pixels are set before setupFLTileset, and the resulting
    // flTileset is the key under which the layer's tilemap for plain tiles is looked up.
    tileset->pixels = std::make_shared<platform::BitmapData>(128, 64);
    tileset->setupFLTileset();
    auto twoFrames = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(100), runtime::Dynamic(100)});
    auto animated = addTile(4, format, twoFrames);
    // The variants' strips: one rectangle per frame of the autotile.
    for (const auto& v : *animated->autotiles) v.objectAs<Tile>()->loadAnimationPixels(std::make_shared<platform::BitmapData>(64, 32));

    TileLayer layer(0, owner, 100, 100);
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 100; ++c) layer.setTileAt(r, c, plain, false);
    // The one animated cell is drawn through its variant's own tilemap, which is why the counts
    // for the shared sheet are one short.
    layer.setTileAt(0, 0, animated);
    layer.draw(0, 0);
    auto sheet = layer.getTilemap(tileset->flTileset);
    EXPECT_EQ(sheet->numTiles(), 17 * 15 - 1);  // columns 0 to 16, rows 0 to 14
    // The window now starts at column -2 and ends at column 14, which leaves 15 real columns.
    layer.draw(-64, 0);                         // two columns left of the grid are skipped
    EXPECT_EQ(sheet->numTiles(), 15 * 15 - 1);

    // The cell shows its variant at the autotile's own frame.
    auto shown = (*animated->autotiles)[static_cast<std::size_t>(variant(layer, 0, 0))].objectAs<Tile>();
    auto strip = layer.getTilemap(shown->data);
    layer.draw(0, 0);
    // This is the third draw with the cell in view and the count is still one, so a draw replaces
    // the tiles of the previous one.
    ASSERT_EQ(strip->numTiles(), 1);
    EXPECT_EQ(strip->getTileAt(0)->id, 0);
    // Only the autotile is updated, not the variant. Eleven updates of 10 make 110, just past the
    // first frame's 100.
    for (int i = 0; i < 11; ++i) animated->update(10);
    EXPECT_EQ(animated->currFrame, 1);
    layer.draw(0, 0);
    EXPECT_EQ(strip->getTileAt(0)->id, 1);
}

TEST_F(TileLayerTest, TileClocksCarryTheirRemainder) {
    auto durations = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(100), runtime::Dynamic(100)});
    auto t = addTile(5, nullptr, durations);
    // Ten updates reach exactly 100, which is not yet past the duration, so the frame stays. The
    // eleventh makes 110: the frame advances and 110 - 100 = 10 is carried over.
    for (int i = 0; i < 10; ++i) t->update(10);
    EXPECT_EQ(t->currFrame, 0);
    t->update(10);
    EXPECT_EQ(t->currFrame, 1);
    EXPECT_EQ(t->currTime, 10);
    EXPECT_TRUE(t->updateSource);
    auto u = addTile(6, nullptr, durations);
    // One update advances at most one frame: 250 - 100 leaves 150, still more than a frame's
    // duration. The following update(0) uses up another 100, wraps to frame 0 and leaves 50.
    u->update(250);
    EXPECT_EQ(u->currFrame, 1);
    EXPECT_EQ(u->currTime, 150);
    u->update(0);
    EXPECT_EQ(u->currFrame, 0);
    EXPECT_EQ(u->currTime, 50);
    // The flag is static, so it is put back at once; left on, it would stop the clocks in the
    // updates that follow.
    Engine::paused = true;
    u->update(1000);
    Engine::paused = false;
    EXPECT_EQ(u->currTime, 50);
    plain->update(1000);
    EXPECT_FALSE(plain->updateSource);
}

TEST_F(TileLayerTest, PaddedSheetsAndSourceRectangles) {
    auto sheet = std::make_shared<platform::BitmapData>(64, 32, true, 0);
    sheet->fillRect(platform::Rectangle(16, 16, 16, 16), 0xFF00FF00);
    Tileset padded(11, -1, "P", 4, 2, 16, 16, false, std::make_shared<runtime::List>());
    // Each 16 pixel tile gains a border of one pixel on every side: 4 * 18 = 72 wide and 2 * 18 =
    // 36 high. The green tile at column 1, row 1 has its cell at (18, 18) and its own pixels from
    // (19, 19) to (34, 34).
    auto image = padded.convertPixels(sheet);
    EXPECT_EQ(image->width(), 72);
    EXPECT_EQ(image->height(), 36);
    EXPECT_EQ(image->getPixel32(19, 19), 0xFF00FF00u);
    EXPECT_EQ(image->getPixel32(18, 19), 0xFF00FF00u);  // the border repeats the edge
    EXPECT_EQ(image->getPixel32(35, 34), 0xFF00FF00u);
    EXPECT_EQ(image->getPixel32(18, 18), 0u);           // border corners stay transparent

    Engine::SCALE = 2;
    tileset->tileWidth = tileset->tileHeight = 16;
    auto fifth = addTile(7, nullptr);
    // The frame index, not the id, decides the place. Index 5 in four columns is column 1, row 1;
    // a scaled cell is 16 * 2 + 2 = 34 wide, so the picture starts at 34 + 1 = 35. Id 7 would have
    // given column 3.
    fifth->frameIndex = 5;
    auto rect = tileset->getImageSourceForTile(7, 16, 16);
    EXPECT_DOUBLE_EQ(rect->x, 35);
    EXPECT_DOUBLE_EQ(rect->y, 35);
    EXPECT_DOUBLE_EQ(rect->width, 32);
    // No tile has id 50, past the end of the list; the answer is a rectangle at the origin with
    // the normal scaled size, not null.
    auto none = tileset->getImageSourceForTile(50, 16, 16);
    EXPECT_DOUBLE_EQ(none->x, 0);
    EXPECT_DOUBLE_EQ(none->height, 32);
}

TEST_F(TileLayerTest, AutotileStripsReadQuartersOfEachFrame) {
    auto twoFrames = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(100), runtime::Dynamic(100)});
    auto t = addTile(8, nullptr, twoFrames);
    auto image = std::make_shared<platform::BitmapData>(64, 48, true, 0);
    // Two frames share the 64 pixel width, so each is 32 wide and a quarter is 8 by 8. Frame 1,
    // quarter (3, 4) therefore starts at 32 + 3 * 8 = 56 and 4 * 8 = 32.
    image->setPixel32(56, 32, 0xFF123456);  // frame 1, quarter (3, 4)
    auto p = [](double x, double y) { return std::make_shared<platform::Point>(x, y); };
    // The first point is the source of the top left quarter; the other three point at quarter (0,
    // 0), which is left transparent.
    auto set = std::make_shared<Corners>(p(3, 4), p(0, 0), p(0, 0), p(0, 0));
    AutotileFormat one("q", 1, 2, 3, std::vector<std::shared_ptr<Corners>>(256, set));
    auto strips = t->createAutotileAnimations(image, std::make_shared<AutotileFormat>(one));
    ASSERT_EQ(strips->size(), 1u);
    auto strip = (*strips)[0].objectAs<platform::BitmapData>();
    EXPECT_EQ(strip->width(), 32);
    EXPECT_EQ(strip->height(), 16);
    EXPECT_EQ(strip->getPixel32(16, 0), 0xFF123456u);  // frame 1's top-left quarter

    // A still autotile whose data lists no duration has one frame: one strip
    // per variant, drawn from rectangle 0 of the variant's own image.
    auto still = addTile(9, nullptr, std::make_shared<runtime::List>());
    // With one frame the full 64 pixels are divided into four, so a quarter is 16 wide but still 8
    // high: (3, 4) starts at (48, 32).
    image->setPixel32(48, 32, 0xFF654321);  // the whole picture is its frame: quarter (3, 4)
    auto single = still->createAutotileAnimations(image, std::make_shared<AutotileFormat>(one));
    ASSERT_EQ(single->size(), 1u);
    auto only = (*single)[0].objectAs<platform::BitmapData>();
    EXPECT_EQ(only->width(), 32);
    EXPECT_EQ(only->getPixel32(0, 0), 0xFF654321u);
    auto variant = std::make_shared<Tile>(9, -1, "", 9, still->durations, nullptr, nullptr, tileset);
    variant->loadAnimationPixels(only);
    ASSERT_TRUE(variant->data);
    EXPECT_EQ(variant->data->numRects(), 1);
}

}  // namespace
}  // namespace tile_layer_test
