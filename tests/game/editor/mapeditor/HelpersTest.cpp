// The map editor's helper tiles: air above floors up to the next built
// cell, invisible pillars above partial pillars, and removing either again.

#include <gtest/gtest.h>

#include <string>

#include "editor/EditorTestSupport.h"

namespace editor_test {
namespace {

// Builds maps one cell wide and writes their column of levels as text, so that the effect of a
// helper tool can be compared as a short string. A test starts the editor on a fresh map with
// column(), paints tiles with put(), runs a tool and reads levels() again. The map, the chosen
// tile and the two helper tiles are static state of MapEditor, which is why each table row starts
// with its own call of column().
class HelpersTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A fatal failure in the base set-up returns only from that method, so it has to be asked
        // for here before going on.
        if (HasFatalFailure()) return;
        declareEditorImages();
        chooseStonePalette();
    }
    /// A new map of one sector, of one column of `levels` levels, started.
    void column(int levels) {
        newMap(1, 1, levels, 32, 16, true);
        startEditor();
        // Each start of the editor begins without a palette.
        ASSERT_TRUE(MapEditor::setPaletteByDescription("stone tiles"));
        ASSERT_NE(MapEditor::airTile, nullptr);
        ASSERT_NE(MapEditor::invisTile, nullptr);
    }
    /// Paints the palette tile of that name at (0, 0, level).
    static void put(const char* name, int level) {
        // The tile chosen by name is the one setTileRCL then paints, so the order matters.
        ASSERT_TRUE(MapEditor::setTileByName(std::string(name)));
        MapEditor::setTileRCL(0, 0, level, false);
    }
    /// The column from level 0 up: . empty, F floor, P pillar, L low wall,
    /// a air, i invisible pillar.
    static std::string levels() {
        std::string out;
        const auto& m = *MapEditor::currentMap;
        for (int l = 0; l < m.depth; ++l) {
            auto node = m.nodeAtGrid(0, 0, l);
            // A level without a node is empty. Helper tiles are recognised by pointer before names
            // are compared, because the last branch would show any other tile as L.
            if (!node) out += '.';
            else if (node->tile == MapEditor::airTile) out += 'a';
            else if (node->tile == MapEditor::invisTile) out += 'i';
            else out += node->tile->name == "floor" ? 'F' : node->tile->name == "pillar" ? 'P' : 'L';
        }
        return out;
    }
};

TEST_F(HelpersTest, AirFillsAboveEachFloorUpToTheNextBuiltCell) {
    // In "F..P." the floor on level 0 fills levels 1 and 2 and stops at the pillar on level 3.
    // Level 4 stays empty, since the pillar below it starts no fill.
    const struct {
        const char* what;
        int depth;
        std::vector<std::pair<const char*, int>> cells;
        std::string before, air;
    } cases[] = {
        {"a map of one level", 1, {{"floor", 0}}, "F", "F"},
        {"a pillar above two empty levels", 5, {{"floor", 0}, {"pillar", 3}}, "F..P.", "FaaP."},
        {"a floor higher up fills above itself", 6, {{"floor", 0}, {"pillar", 2}, {"floor", 3}}, "F.PF..", "FaPFaa"},
        {"a pillar never starts a fill", 3, {{"pillar", 0}}, "P..", "P.."},
    };
    for (const auto& c : cases) {
        column(c.depth);
        for (const auto& [name, level] : c.cells) put(name, level);
        ASSERT_EQ(levels(), c.before) << c.what;
        MapEditor::makeAirTiles();
        EXPECT_EQ(levels(), c.air) << c.what;
        // The air of the first run is now in the column and must neither stop nor extend the fill.
        MapEditor::makeAirTiles();
        EXPECT_EQ(levels(), c.air) << c.what << ": a second run adds nothing";
        MapEditor::deleteAirTiles();
        EXPECT_EQ(levels(), c.before) << c.what << ": deleting leaves the map as it was";
    }
}

TEST_F(HelpersTest, InvisiblePillarsStandAboveLowWallsOnly) {
    // In "L.F." the wall on level 0 fills level 1 only. The floor on level 2 ends the run, and
    // level 3 above it stays empty.
    const struct {
        const char* what;
        int depth;
        std::vector<std::pair<const char*, int>> cells;
        std::string before, filled;
    } cases[] = {
        {"a low wall below three empty levels", 4, {{"low wall", 0}}, "L...", "Liii"},
        {"up to the next built cell", 4, {{"low wall", 0}, {"floor", 2}}, "L.F.", "LiF."},
        {"a low wall on the top level", 2, {{"low wall", 1}}, ".L", ".L"},
        {"a full pillar", 3, {{"pillar", 0}}, "P..", "P.."},
    };
    for (const auto& c : cases) {
        column(c.depth);
        for (const auto& [name, level] : c.cells) put(name, level);
        ASSERT_EQ(levels(), c.before) << c.what;
        MapEditor::makeInvisibleWalls();
        EXPECT_EQ(levels(), c.filled) << c.what;
        MapEditor::deleteInvisibleWalls();
        EXPECT_EQ(levels(), c.before) << c.what;
    }
}

TEST_F(HelpersTest, WithoutHelperTilesTheToolsSayWhichIsMissing) {
    column(3);
    // Cleared only after column(), which itself requires both tiles to be set.
    MapEditor::airTile = nullptr;
    MapEditor::invisTile = nullptr;
    const struct {
        void (*tool)();
        const char* alert;
    } tools[] = {
        {&MapEditor::makeAirTiles, "No Air Tile defined"},
        {&MapEditor::deleteAirTiles, "No Air Tile defined"},
        {&MapEditor::makeInvisibleWalls, "No Invisible Tile defined"},
        {&MapEditor::deleteInvisibleWalls, "No Invisible Tile defined"},
    };
    for (const auto& t : tools) {
        // A new list for each tool: making and deleting share one alert text, so an alert left by
        // the first would hide a silent second.
        MapEditor::alerts = std::make_shared<runtime::List>();
        t.tool();
        EXPECT_EQ(MapEditor::lastAlert(), t.alert);
    }
}

}  // namespace
}  // namespace editor_test
