// The map editor's cursor, box selection and painting: moves that scroll
// the window by the least step, the box's life from its corner to the next
// move, painting cells and sprite slots, deleting, and the palettes.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "editor/EditorTestSupport.h"
#include "game/map/MetaActor.h"
#include "game/ai/YGraph.h"
#include "game/resources/Palette.h"

namespace editor_test {
namespace {

using game::resources::ResourceHandler;

// Each test puts a map in the editor, drives the cursor, box, paint, delete and palette calls, and
// then reads the outcome from the map's cells and from MapEditor's static fields. Those fields are
// shared state: a box is the start corner plus wherever the cursor now stands, and a paint or
// delete acts on that box while doHighlight is set, otherwise on the cursor's cell. The order of
// calls within a test therefore matters, as later steps build on the cursor, tile and palette left
// by earlier ones.
class CursorTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the images would be declared on a half-built fixture.
        if (HasFatalFailure()) return;
        declareEditorImages();
    }
    /// A new 30 x 30 x 4 map of one sector, started in the editor.
    std::shared_ptr<game::map::MapNode> started(int rows = 30, int columns = 30, int levels = 4) {
        auto m = newMap(rows, columns, levels, 32, 16, true);
        // newMap alone leaves the editor without a cursor, and moves are refused until this call
        // has run.
        startEditor();
        return m;
    }
    // Joining all six fields into one string lets a single comparison check cursor and camera
    // together, and a failure prints the whole position.
    static std::string at() {
        return std::to_string(MapEditor::cursor_r) + "," + std::to_string(MapEditor::cursor_c) + "," +
               std::to_string(MapEditor::cursor_l) + " camera " + std::to_string(MapEditor::camera_r) + "," +
               std::to_string(MapEditor::camera_c) + "," + std::to_string(MapEditor::camera_l);
    }
};

// The rows run in order on one map, each starting where the last one ended. The expected cameras
// fit a window of 10 rows, 10 columns and 3 levels: a move to row 25 gives camera row 25 - 9 = 16,
// and level 3 gives camera level 3 - 2 = 1. A target already inside the window leaves that axis
// alone, as column 17 does with camera column 8.
TEST_F(CursorTest, MovesScrollTheWindowByTheLeastStepAndStopAtTheMapsEdges) {
    started();
    const struct {
        const char* move;
        int r, c, l;
        bool by, result;
        std::string after;
    } moves[] = {
        {"up a level", 0, 0, 1, true, true, "0,0,1 camera 0,0,0"},
        {"up two more levels", 0, 0, 2, true, true, "0,0,3 camera 0,0,1"},
        {"above the top level", 0, 0, 1, true, false, "0,0,3 camera 0,0,1"},
        {"to the window's last row", 9, 0, 3, false, true, "9,0,3 camera 0,0,1"},
        {"one row past the window", 1, 0, 0, true, true, "10,0,3 camera 1,0,1"},
        {"far beyond it", 25, 17, 0, false, true, "25,17,0 camera 16,8,0"},
        {"back to the first row", 0, 17, 0, false, true, "0,17,0 camera 0,8,0"},
        {"before the first column", 0, -18, 0, true, false, "0,17,0 camera 0,8,0"},
        {"past the last column", 0, 30, 0, false, false, "0,17,0 camera 0,8,0"},
    };
    for (const auto& m : moves) {
        // With by set the numbers are offsets, otherwise a target cell. From column 17 an offset
        // of -18 gives -1, and column 30 is one past the last index, 29; both are refused with
        // cursor and camera unchanged.
        const bool result = m.by ? MapEditor::moveCursorBy(m.r, m.c, m.l) : MapEditor::moveCursorTo(m.r, m.c, m.l);
        EXPECT_EQ(result, m.result) << m.move;
        EXPECT_EQ(at(), m.after) << m.move;
    }
}

TEST_F(CursorTest, WithoutACursorAMoveIsRefused) {
    newMap(4, 4, 1, 32, 16, true);
    // Messages left from making the map would otherwise break the exact match on the list of
    // codes.
    clearErrors();
    EXPECT_FALSE(MapEditor::moveCursorTo(1, 1, 0));
    EXPECT_EQ(codes(), std::vector<std::string>{"ME30"});
    EXPECT_EQ(messages().back(), "Curses! No cursor.");
    EXPECT_EQ(MapEditor::cursor_r, 0);
}

// endHighlight stops the box from growing but leaves it set, so that a paint can still use it. The
// box goes with that paint, or with the next move, even a refused one.
TEST_F(CursorTest, TheBoxLastsFromItsCornerToTheMoveAfterItEnded) {
    started();
    chooseStonePalette();
    ASSERT_TRUE(MapEditor::setTileByName(std::string("floor")));
    MapEditor::moveCursorTo(2, 2, 0);
    MapEditor::beginHighlight();
    MapEditor::moveCursorBy(1, 0, 0);
    MapEditor::beginHighlight();  // a second begin keeps the first corner
    MapEditor::moveCursorBy(0, 1, 0);
    MapEditor::moveCursorBy(0, 1, 0);
    MapEditor::endHighlight();
    EXPECT_EQ(std::to_string(MapEditor::start_r) + "," + std::to_string(MapEditor::start_c), "2,2");
    EXPECT_TRUE(MapEditor::doHighlight);
    // Painting before the next move fills the whole box: rows 2-3, columns 2-4.
    EXPECT_TRUE(MapEditor::setOneTile());
    auto m = MapEditor::currentMap;
    int painted = 0;
    // The scan covers 6 x 6 cells, wider than the box, so a cell painted outside it would push the
    // count past 2 rows x 3 columns = 6.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) painted += m->nodeAtGrid(r, c, 0) != nullptr;
    EXPECT_EQ(painted, 6);
    EXPECT_FALSE(MapEditor::doHighlight) << "painting the box clears it";
    // A box ended and then a failed move: the move still clears it.
    MapEditor::beginHighlight();
    MapEditor::moveCursorBy(1, 0, 0);
    MapEditor::endHighlight();
    EXPECT_FALSE(MapEditor::moveCursorBy(0, 0, -1));
    EXPECT_FALSE(MapEditor::doHighlight);
}

TEST_F(CursorTest, ABoxPaintsTheCellsOfSectorsAndNamesEachCellOfNone) {
    auto m = started();
    chooseStonePalette();
    ASSERT_TRUE(MapEditor::setTileByName(std::string("floor")));
    // Sector -1 marks the cell as belonging to no sector. It is the far corner of the 2 x 2 box,
    // so three cells can be painted and one cannot.
    m->setSectorAt(1, 1, 0, -1);
    MapEditor::moveCursorTo(0, 0, 0);
    MapEditor::beginHighlight();
    MapEditor::moveCursorTo(1, 1, 0);
    MapEditor::endHighlight();
    // A fresh list makes the size check count only the alerts of this paint. The call still
    // returns true although one cell was refused.
    MapEditor::alerts = std::make_shared<runtime::List>();
    EXPECT_TRUE(MapEditor::paintTiles());
    EXPECT_EQ(MapEditor::alerts->size(), 1u);
    EXPECT_EQ(MapEditor::lastAlert(), "Could not draw at (1,1,0) no sector");
    EXPECT_NE(m->nodeAtGrid(0, 0, 0), nullptr);
    EXPECT_NE(m->nodeAtGrid(0, 1, 0), nullptr);
    EXPECT_NE(m->nodeAtGrid(1, 0, 0), nullptr);
    EXPECT_EQ(m->nodeAtGrid(1, 1, 0), nullptr);
    EXPECT_FALSE(MapEditor::doHighlight);
}

TEST_F(CursorTest, ABuildingTileReplacesTheNodeAndASpriteTileFillsTheSlotBesideIt) {
    openKeep(editorFixture("furnished.xml"));
    chooseStonePalette();
    auto m = MapEditor::currentMap;
    const auto door = m->nodeAtGrid(1, 1, 0);
    ASSERT_NE(door, nullptr);
    // The cursor fields are set directly, so no move runs and the camera is not adjusted.
    MapEditor::cursor_r = 1, MapEditor::cursor_c = 1, MapEditor::cursor_l = 0;
    ASSERT_TRUE(MapEditor::setTileByName(std::string("pillar")));
    MapEditor::setOneTile();
    EXPECT_NE(m->nodeAtGrid(1, 1, 0), door);
    EXPECT_EQ(m->nodeAtGrid(1, 1, 0)->tile, MapEditor::currentTile);
    ASSERT_TRUE(MapEditor::setTileByName(std::string("chest tile")));
    const auto pillar = m->nodeAtGrid(1, 1, 0);
    MapEditor::setOneTile();
    // The sprite tile goes into the cell's PN slot, so the node painted just before must still be
    // the same one.
    EXPECT_EQ(m->nodeAtGrid(1, 1, 0), pillar);
    EXPECT_EQ(m->PNTileAtGrid(1, 1, 0), MapEditor::currentTile);
    // A tile of a kind the editor does not paint.
    ASSERT_TRUE(MapEditor::setTileByName(std::string("chest picture")));
    MapEditor::alerts = std::make_shared<runtime::List>();
    MapEditor::setOneTile();
    EXPECT_EQ(MapEditor::lastAlert(), "Tile type not supported (2)");
}

// Both kinds of building tile make the cell's node, as a map's reader takes
// them; an actor tile stands for its actor's placement, which comes and
// goes with it.
TEST_F(CursorTest, EveryBuildingTilePaintsAndAnActorTileKeepsItsPlacementWithIt) {
    openKeep(editorFixture("furnished.xml"));
    auto m = MapEditor::currentMap;
    auto keep = ResourceHandler::getTileset("keep");
    ASSERT_TRUE(keep);
    MapEditor::currentTile = keep->getTileID(2);
    ASSERT_EQ(MapEditor::currentTile->tileType, 0);
    MapEditor::cursor_r = 0, MapEditor::cursor_c = 0, MapEditor::cursor_l = 0;
    MapEditor::setOneTile();
    EXPECT_EQ(m->nodeAtGrid(0, 0, 0)->tile, MapEditor::currentTile);
    // Counting, rather than finding, lets the test notice an actor placed twice on one cell. Null
    // entries in placements are skipped.
    auto placedAt = [&](int r, int c) {
        return std::count_if(m->placements.begin(), m->placements.end(),
                             [&](const auto& p) { return p && p->row == r && p->column == c && p->level == 0; });
    };
    ASSERT_EQ(placedAt(1, 0), 1) << "the fixture's chest tile";
    const auto chest = m->PNTileAtGrid(1, 0, 0);
    // The tile comes from the map itself, so the same tile now stands at (1,0) and (2,0). Deleting
    // at (2,0) must therefore choose the placement by cell and not by tile, which the last check
    // confirms.
    MapEditor::currentTile = chest;
    MapEditor::cursor_r = 2;
    MapEditor::setOneTile();
    EXPECT_EQ(placedAt(2, 0), 1);
    // A new placement is appended, so back() is the one just painted, and it carries the sector of
    // its cell.
    EXPECT_EQ(m->placements.back()->sectors, std::vector<std::int32_t>{0});
    MapEditor::setOneTile();
    EXPECT_EQ(placedAt(2, 0), 1) << "painted again, placed once";
    MapEditor::mapDeleteTile();
    EXPECT_EQ(placedAt(2, 0), 0);
    EXPECT_EQ(m->PNTileAtGrid(2, 0, 0), nullptr);
    EXPECT_EQ(placedAt(1, 0), 1);
}

TEST_F(CursorTest, DeletingABoxTakesItsSpritesFirstAndItsNodesNext) {
    openKeep(editorFixture("furnished.xml"));
    auto m = MapEditor::currentMap;
    ASSERT_NE(m->PNTileAtGrid(1, 0, 0), nullptr);  // the chest
    // The first corner must be in the cursor fields when beginHighlight reads them; only then does
    // the cursor go to the opposite corner. The box is rows 0-2 by columns 0-1, six cells on level
    // 0.
    auto box = [] {
        MapEditor::cursor_r = 0, MapEditor::cursor_c = 0, MapEditor::cursor_l = 0;
        MapEditor::beginHighlight();
        MapEditor::cursor_r = 2, MapEditor::cursor_c = 1;
        MapEditor::endHighlight();
    };
    box();
    // The box holds a sprite, so this delete stops at sprites and leaves the six nodes. The second
    // delete finds none left and takes the nodes.
    EXPECT_TRUE(MapEditor::mapDeleteTile());
    EXPECT_EQ(m->PNTileAtGrid(1, 0, 0), nullptr);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_NE(m->nodeAtGrid(r, c, 0), nullptr) << r << "," << c;
    box();
    // Column 1 is the box's last column and column 2 lies just outside, so these are neighbours on
    // either side of its edge. Both are fetched before the delete, while the map still holds the
    // first.
    const auto taken = m->nodeAtGrid(1, 1, 0), kept = m->nodeAtGrid(1, 2, 0);
    // If the node had no links to begin with, the later check that they were cleared would prove
    // nothing.
    ASSERT_FALSE(taken->connections.empty());
    const auto linksKept = kept->connections.size();
    EXPECT_TRUE(MapEditor::mapDeleteTile());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(m->nodeAtGrid(r, c, 0), nullptr) << r << "," << c;
    EXPECT_NE(m->nodeAtGrid(0, 2, 0), nullptr);
    // A node taken out leads nowhere; the links to it stay until the graphs
    // are built again.
    EXPECT_TRUE(taken->connections.empty());
    EXPECT_EQ(kept->connections.size(), linksKept);
    EXPECT_TRUE(MapEditor::cellsChanged);
}

// Of two palettes with the same description the first in the list wins. The match is
// case-sensitive, and a failed lookup keeps the current palette.
TEST_F(CursorTest, PalettesAreFoundByDescriptionAndListTheirTiles) {
    auto first = game::resources::Palette::create("a", "walls");
    auto second = game::resources::Palette::create("b", "walls");
    auto empty = game::resources::Palette::create("c", "nothing");
    ResourceHandler::palettelibs = {first, second, empty};
    EXPECT_TRUE(MapEditor::setPaletteByDescription("walls"));
    EXPECT_EQ(MapEditor::currentPalette, first);
    EXPECT_FALSE(MapEditor::setPaletteByDescription("Walls"));
    EXPECT_EQ(MapEditor::currentPalette, first);
    EXPECT_TRUE(MapEditor::setPaletteByDescription("nothing"));
    // An empty palette gives an empty list, not null, and no tile can be chosen by name from it.
    auto none = MapEditor::getTileDatas();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(MapEditor::setTileByName(std::string("floor")));
    chooseStonePalette();
    auto datas = MapEditor::getTileDatas();
    ASSERT_NE(datas, nullptr);
    ASSERT_GE(datas->size(), 5u);
    // Each entry is itself a list, with the tile's name at index 0 and a number at index 1.
    auto firstData = (*datas)[0].list();
    ASSERT_NE(firstData, nullptr);
    EXPECT_EQ((*firstData)[0].toText(), "floor");
    EXPECT_EQ((*firstData)[1].toInt(), 1);
    EXPECT_EQ(MapEditor::getTiles()->size(), datas->size());
}

TEST_F(CursorTest, FollowingSectorsSelectsTheSectorOfTheCursorCell) {
    openKeep();
    startEditor();
    MapEditor::toggleFollowSector();
    ASSERT_TRUE(MapEditor::followSector);
    MapEditor::moveCursorTo(0, 3, 0);
    EXPECT_EQ(MapEditor::currentSectorID, 1);
    EXPECT_EQ(MapEditor::selected_sector, MapEditor::currentMap->sectors[1]);
    MapEditor::moveCursorTo(0, 0, 0);
    EXPECT_EQ(MapEditor::currentSectorID, 0);
    // The sector is removed while the cursor is on another cell, because the selection is checked
    // after a move onto it. A cell of no sector gives ID -1 and a null selection, rather than
    // keeping sector 0 selected.
    MapEditor::currentMap->setSectorAt(1, 0, 0, -1);
    MapEditor::moveCursorTo(1, 0, 0);
    EXPECT_EQ(MapEditor::currentSectorID, -1);
    EXPECT_EQ(MapEditor::selected_sector, nullptr);
}

}  // namespace
}  // namespace editor_test
