// The map editor's sectors: a new sector with or without a box, cells
// taken from their sectors and given to none, stepping the selection, the
// settings list of the sector dialog and the ambient light.

#include <gtest/gtest.h>

#include <string>

#include "editor/EditorTestSupport.h"

namespace editor_test {
namespace {

// Drives sector editing through MapEditor's static state and reads the result back from the open
// map. A typical case opens a map, sets the selection, lays a box with box() and calls the edit;
// cells() then turns one level's sector numbers into a string, so that a whole floor is compared
// at once. The selection lives in two fields, selected_sector and currentSectorID, and the cases
// that pick a sector for cell edits or stepping set both together.
class SectorsTest : public EditorTest {
protected:
    /// The sector map of level 0 row by row, "." for no sector.
    static std::string cells(int level = 0) {
        const auto& m = *MapEditor::currentMap;
        std::string out;
        for (int r = 0; r < m.height; ++r) {
            if (r) out += '/';
            for (int c = 0; c < m.width; ++c) {
                const int s = m.sectorAt(r, c, level);
                // One character per cell keeps the rows aligned, which holds for sector ids 0 to 9
                // only; the cases here go no higher than 3.
                out += s < 0 ? '.' : char('0' + s);
            }
        }
        return out;
    }
    /// A new box from (r0, c0) to (r1, c1) on level 0; the former box is
    /// dropped first, as the cursor's next move would.
    static void box(int r0, int c0, int r1, int c1) {
        MapEditor::doHighlight = false;
        MapEditor::cursor_r = r0, MapEditor::cursor_c = c0, MapEditor::cursor_l = 0;
        MapEditor::beginHighlight();
        MapEditor::cursor_r = r1, MapEditor::cursor_c = c1;
        MapEditor::endHighlight();
    }
};

TEST_F(SectorsTest, ANewSectorOwnsTheBoxOrNothing) {
    openKeep();
    auto m = MapEditor::currentMap;
    MapEditor::selected_sector = nullptr;
    MapEditor::addSector("cellar", "Cellar");
    ASSERT_EQ(m->sectors.size(), 3u);
    EXPECT_EQ(m->sectors[2]->id, 2);
    EXPECT_EQ(m->sectors[2]->referenceName, "cellar");
    // With no box there are no cells to own: the sector joins the list, but the selection and the
    // cells stay as they were.
    EXPECT_EQ(MapEditor::selected_sector, nullptr);
    EXPECT_EQ(cells(), "0011/0011/0011");
    box(1, 1, 2, 2);
    MapEditor::addSector("yard", "Yard");
    ASSERT_EQ(m->sectors.size(), 4u);
    EXPECT_EQ(MapEditor::selected_sector, m->sectors[3]);
    EXPECT_EQ(MapEditor::currentSectorID, 3);
    // The box covers rows 1 and 2 of columns 1 and 2 on level 0, so two cells leave sector 0 and
    // two leave sector 1; level 1 keeps its numbers.
    EXPECT_EQ(cells(), "0011/0331/0331");
    EXPECT_EQ(cells(1), "0011/0011/0011");
    EXPECT_TRUE(MapEditor::cellsChanged);
}

TEST_F(SectorsTest, CellsAreTakenFromTheirSectorsAndGivenToNone) {
    openKeep();
    MapEditor::selected_sector = MapEditor::currentMap->sectors[1];
    MapEditor::currentSectorID = 1;
    box(0, 0, 0, 1);
    EXPECT_TRUE(MapEditor::addTileSector());
    EXPECT_EQ(cells(), "1111/0011/0011");
    // Taking cells: every cell of the box, of whichever sector.
    box(1, 1, 1, 2);
    EXPECT_TRUE(MapEditor::deleteTileSector());
    // Cell (1, 1) came from sector 0 and cell (1, 2) from the selected sector 1; both now show as
    // a dot.
    EXPECT_EQ(cells(), "1111/0..1/0011");
    EXPECT_EQ(MapEditor::selected_sector, MapEditor::currentMap->sectors[1]) << "the selection stays";
    MapEditor::toggleFollowSector();
    // The box still covers the two emptied cells, so this call finds no sector there; with the
    // toggle on, the selection ends up empty.
    MapEditor::deleteTileSector();
    EXPECT_EQ(MapEditor::selected_sector, nullptr);
    // Without a selection nothing changes.
    MapEditor::alerts = std::make_shared<runtime::List>();
    box(2, 0, 2, 3);
    MapEditor::addTileSector();
    EXPECT_EQ(MapEditor::lastAlert(), "No sector selected.");
    EXPECT_EQ(cells(), "1111/0..1/0011");
}

TEST_F(SectorsTest, TheSelectionStepsThroughTheIdsAndWrapsRound) {
    newMap(2, 2, 1, 32, 16);
    MapEditor::alerts = std::make_shared<runtime::List>();
    MapEditor::moveSectorUp();
    MapEditor::moveSectorDown();
    ASSERT_EQ(MapEditor::alerts->size(), 2u);
    EXPECT_EQ(MapEditor::lastAlert(), "No sectors");
    auto m = MapEditor::currentMap;
    // The ids are added in order from 0, so that an id is also its index in sectors, which the
    // loop below relies on.
    for (int id : {0, 1, 2}) m->addSector(game::map::Sector::create(id));
    const struct {
        int selected;  // -1: none
        bool up;
        int now;
    } steps[] = {
        {-1, true, 0}, {-1, false, 2}, {2, true, 0}, {0, false, 2}, {1, true, 2}, {1, false, 0},
    };
    // From none, a step down must land on the last id: taking one from -1 and wrapping over three
    // would give 1, not 2.
    for (const auto& s : steps) {
        MapEditor::selected_sector = s.selected < 0 ? nullptr : m->sectors[std::size_t(s.selected)];
        MapEditor::currentSectorID = s.selected;
        if (s.up) MapEditor::moveSectorUp();
        else MapEditor::moveSectorDown();
        EXPECT_EQ(MapEditor::currentSectorID, s.now) << s.selected << (s.up ? " up" : " down");
        EXPECT_EQ(MapEditor::selected_sector, m->sectors[std::size_t(s.now)]);
    }
}

TEST_F(SectorsTest, TheDialogsListGivesTheSectorBackUnchanged) {
    openKeep();
    auto hall = MapEditor::currentMap->sectors[0];
    EXPECT_EQ(MapEditor::configureSectorData(), nullptr);
    MapEditor::selected_sector = hall;
    auto data = MapEditor::configureSectorData();
    ASSERT_NE(data, nullptr);
    // Behind the two names come the first row, column and level, then width, height and depth: the
    // hall starts at 0, 0, 0 and is 2 columns wide, 3 rows high and 2 levels deep.
    EXPECT_EQ(runtime::Dynamic(data).toText(), "[,Hall,0,0,0,2,3,2,0,0,0]");
    const auto before = std::make_tuple(hall->min_row, hall->max_row, hall->max_column, hall->max_level, hall->width);
    EXPECT_TRUE(MapEditor::importConfigureSectorData(data));
    EXPECT_EQ(std::make_tuple(hall->min_row, hall->max_row, hall->max_column, hall->max_level, hall->width), before);
    // A new box: its last cells follow.
    EXPECT_TRUE(MapEditor::importConfigureSectorData(
        std::make_shared<runtime::List>(runtime::List{"h", "H", 1, 0, 0, 1, 2, 1, 1, 0, 0})));
    // A last cell is the first plus the size less one: row 1 + 2 - 1 = 2, column 0 + 1 - 1 = 0,
    // level 0 + 1 - 1 = 0.
    EXPECT_EQ(std::make_tuple(hall->min_row, hall->max_row, hall->max_column, hall->max_level), std::make_tuple(1, 2, 0, 0));
    EXPECT_EQ(hall->referenceName, "h");
    auto datas = MapEditor::getSectorDatas();
    ASSERT_EQ(datas->size(), 2u);
    EXPECT_EQ((*datas)[0].toText(), "[0,h,H]");
}

TEST_F(SectorsTest, TheAmbientLightOfASectorByItsNumber) {
    openKeep();
    // The answer -1.0 stands for a number that names no sector; the last check uses it to show
    // that 7 was not created.
    EXPECT_EQ(MapEditor::getSectorAmbientBase(-1), -1.0);
    EXPECT_EQ(MapEditor::getSectorAmbientMult(-1), -1.0);
    EXPECT_EQ(MapEditor::getSectorAmbientBase(1), 0.5);
    MapEditor::setSectorAmbient(1, 0.25, 0.75);
    EXPECT_EQ(MapEditor::getSectorAmbientBase(1), 0.25);
    EXPECT_EQ(MapEditor::getSectorAmbientMult(1), 0.75);
    MapEditor::setSectorAmbient(7, 0.1, 0.1);  // no such sector: nothing
    EXPECT_EQ(MapEditor::getSectorAmbientBase(7), -1.0);
}

}  // namespace
}  // namespace editor_test
