// Reading tiles and finding the tile of a collision.

#include <gtest/gtest.h>

#include <memory>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/CollisionPoint.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/Tileset.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "runtime/List.h"

namespace {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using com::corvex::models::Scene;
using com::corvex::models::actor::Collision;
using com::corvex::models::actor::CollisionPoint;
using com::corvex::models::scene::Layer;
using com::corvex::models::scene::Tile;
using com::corvex::models::scene::TileLayer;
using com::corvex::models::scene::Tileset;
using runtime::Dynamic;

/// A scene of 32-pixel tiles with two interactive layers of 4 x 3 cells.
struct ScriptApi2Tiles : ::testing::Test {
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(1, "Room");
    std::shared_ptr<Tileset> tileset =
        std::make_shared<Tileset>(7, -1, "Walls", 2, 2, 32, 32, false, std::make_shared<runtime::List>());
    std::shared_ptr<Layer> back, front;
    std::shared_ptr<Tile> wall, floor;

    std::shared_ptr<Layer> makeLayer(int id) {
        // The layer takes columns before rows, 4 and 3, whereas the cell calls of Script take the
        // row first.
        auto tiles = std::make_shared<TileLayer>(id, scene, 4, 3);
        tiles->rows = std::make_shared<runtime::List>();
        // Each row is a list of its own with four null values; null is what an empty cell holds.
        for (int r = 0; r < 3; ++r) tiles->rows->push_back(Dynamic(std::make_shared<runtime::List>(4, Dynamic())));
        return std::make_shared<Layer>(id, "L" + std::to_string(id), id, 1.0, 1.0, 1.0, std::nullopt, tiles);
    }
    // Writes straight into the layer's rows, so the setup does not lean on the Script calls being
    // tested. Row and column must lie inside the grid, because nothing is checked here.
    static void put(const std::shared_ptr<Layer>& layer, int row, int col, const std::shared_ptr<Tile>& tile) {
        (*(*layer->tiles->rows)[row].list())[col] = Dynamic(tile);
    }

    void SetUp() override {
        scene->tileWidth = 32;
        scene->tileHeight = 32;
        Script::engine = std::make_shared<Engine>();
        Script::engine->scene = scene;
        back = makeLayer(1);
        front = makeLayer(2);
        Script::engine->interactiveLayers = std::make_shared<runtime::List>();
        Script::engine->interactiveLayers->push_back(Dynamic(back));
        Script::engine->interactiveLayers->push_back(Dynamic(front));
        // The first two arguments come back from getTileIDAt and getTileColIDAt: 0 and 4 for the
        // wall. The floor has -1 as its collision id and counts as a tile without collision.
        wall = std::make_shared<Tile>(0, 4, "solid wall", 0, nullptr, nullptr, nullptr, tileset);
        floor = std::make_shared<Tile>(1, -1, "", 1, nullptr, nullptr, nullptr, tileset);
        // These are the only filled cells: the floor at row 1, column 1 of back and the wall at
        // row 1, column 2 of front. The expected results below depend on that.
        put(back, 1, 1, floor);
        put(front, 1, 2, wall);
    }
    // The engine is static and would otherwise keep the scene and its layers alive after the test.
    void TearDown() override { Script::engine = nullptr; }
};

TEST_F(ScriptApi2Tiles, CellsReadAsTheirTileOrAsEmpty) {
    EXPECT_EQ(Script::getTileAt(1, 2, front), wall);
    EXPECT_TRUE(Script::tileExistsAt(1, 2, front));
    // 0 is a real tile id, which is why an empty cell answers -1 and not 0.
    EXPECT_EQ(Script::getTileIDAt(1, 2, front), 0);
    EXPECT_EQ(Script::getTileColIDAt(1, 2, front), 4);
    EXPECT_EQ(Script::getTileDataAt(1, 2, front), "solid wall");
    EXPECT_EQ(Script::getTilesetIDAt(1, 2, front), 7);
    EXPECT_EQ(Script::getTileLayerAt(front), front->tiles);

    // An empty cell inside the grid, then one step past each edge, then a cell far outside. Rows
    // end at 2 and columns at 3.
    struct Cell {
        int row, col;
    } empty[] = {{0, 0}, {-1, 0}, {0, -1}, {3, 0}, {0, 4}, {100000, 100000}};
    for (const auto& c : empty) {
        EXPECT_EQ(Script::getTileAt(c.row, c.col, front), nullptr);
        EXPECT_EQ(Script::getTileIDAt(c.row, c.col, front), -1);
        EXPECT_EQ(Script::getTileColIDAt(c.row, c.col, front), -1);
        EXPECT_EQ(Script::getTileDataAt(c.row, c.col, front), "");
        EXPECT_EQ(Script::getTilesetIDAt(c.row, c.col, front), -1);
    }
    // A layer of another kind holds no tiles.
    auto background =
        std::make_shared<com::corvex::models::scene::layers::RegularLayer>(9, "bg", 0, 1.0, 1.0, 1.0, std::nullopt);
    EXPECT_EQ(Script::getTileLayerAt(background), nullptr);
    EXPECT_EQ(Script::getTileAt(1, 2, background), nullptr);
    EXPECT_EQ(Script::getTileAt(1, 2, nullptr), nullptr);
    // Nothing to remove: the redraw flag stays as it was.
    Script::removeTileAt(0, 0, front);
    Script::removeTileAt(1, 2, background);
    EXPECT_FALSE(Script::engine->tileUpdated);
}

TEST_F(ScriptApi2Tiles, CollisionAtACellLooksAtOneLayerOrAll) {
    EXPECT_TRUE(Script::tileCollisionAt(1, 2, front));
    EXPECT_FALSE(Script::tileCollisionAt(1, 2, back));
    EXPECT_FALSE(Script::tileCollisionAt(1, 1, back));  // a tile without collision
    // Null means all interactive layers. The wall in front is enough for true, although back is
    // empty at this cell.
    EXPECT_TRUE(Script::tileCollisionAt(1, 2, nullptr));
    // The floor in back lies at this cell, but a tile without collision does not count.
    EXPECT_FALSE(Script::tileCollisionAt(1, 1, nullptr));
}

TEST_F(ScriptApi2Tiles, TilePositionsFloorByTheTileSize) {
    // Width and height now differ, so the result shows which of them was used: 40 / 32 gives 1 and
    // 40 / 16 gives 2.
    scene->tileHeight = 16;
    // Only a numeric zero, 0 or 0.0, selects the horizontal axis. Null, the text "0" and false are
    // all taken as vertical. The division rounds down, so -1 falls in cell -1 and not in cell 0.
    struct Case {
        Dynamic axis;
        double value;
        int cell;
    } cases[] = {
        {Dynamic(0), 64, 2},   {Dynamic(0), 63.9, 1}, {Dynamic(0), -1, -1},  {Dynamic(0.0), 40, 1},
        {Dynamic(1), 40, 2},   {Dynamic(), 40, 2},    {Dynamic("0"), 40, 2}, {Dynamic(false), 40, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(Script::getTilePosition(c.axis, c.value), c.cell) << c.axis.toText();
    EXPECT_EQ(Script::getTileWidth(), 32);
    EXPECT_EQ(Script::getTileHeight(), 16);
}

TEST_F(ScriptApi2Tiles, TheTileOfACollisionIsOnTheFarSideOfTheNormal) {
    auto event = std::make_shared<Collision>();
    // (6.4, 4.0) physics units is (64, 40) pixels: the left border of column 2.
    auto point = std::make_shared<CollisionPoint>(6.4, 4.0, 0.1, 0);
    EXPECT_EQ(Script::getTileForCollision(event, point), nullptr);  // no tile involved

    // 64 lies exactly on the border of columns 1 and 2, so the normal has to settle the column; 40
    // / 32 gives row 1. The two flags tell which side of the event is the tile.
    event->otherCollidedWithTile = true;
    // Normal pointing right: the point belongs to column 2.
    EXPECT_EQ(Script::getTileForCollision(event, point), wall);
    EXPECT_EQ(Script::getTileDataForCollision(event, point), "solid wall");
    // Seen from the tile's side the normal points left: column 1, which has no solid tile.
    event->otherCollidedWithTile = false;
    event->thisCollidedWithTile = true;
    // The floor is at row 1, column 1 of back, but it has no collision and is passed over.
    EXPECT_EQ(Script::getTileForCollision(event, point), nullptr);
    EXPECT_EQ(Script::getTileDataForCollision(event, point), "");
    // A normal pointing left in the first place resolves to column 2 again.
    auto left = std::make_shared<CollisionPoint>(6.4, 4.0, -0.1, 0);
    // The tile's side and the left normal each reverse the direction, and the two reversals cancel
    // out.
    EXPECT_EQ(Script::getTileForCollision(event, left), wall);
}

TEST_F(ScriptApi2Tiles, ShowingAndHidingALayerSetsItsOpacity) {
    // Opacity is reported on a scale up to 100, so a shown layer reads 100 and not 1.
    Script::hideTileLayer(front);
    EXPECT_EQ(Script::getTileLayerOpacity(front), 0);
    Script::showTileLayer(front);
    EXPECT_EQ(Script::getTileLayerOpacity(front), 100);
    Script::hideTileLayer(nullptr);
}

}  // namespace
