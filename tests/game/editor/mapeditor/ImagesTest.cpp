// The map editor's specials and per-cell images: what a cell offers to
// configure, a special made with its kind's defaults (once), the fireball
// wall's defaults facing its floor, writing a data list back, and the
// per-cell image setters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorTestSupport.h"
#include "game/map/MapSpecial.h"

namespace editor_test {
namespace {

// Checks how a special is configured through the cell under the cursor, and how single cell images
// are replaced. A test opens the keep, sets the static cursor of MapEditor, and asks for a data
// list, which the editor can take back after a change. In such a list entry 0 is the special's
// object, entry 4 its kind, entry 7 the number of parameters, and the parameters follow from entry
// 8. The test of the cell images needs declared images and a started editor as well.
class ImagesTest : public EditorTest {
protected:
    static std::string parameters(const runtime::ListPtr& data) {
        std::string out;
        // Joins the entries from index 8 on with commas; a null list gives an empty text. An empty
        // first parameter shows as a leading comma, while no parameters and a single empty one
        // look the same.
        for (std::size_t i = 8; data && i < data->size(); ++i) out += (i > 8 ? "," : "") + (*data)[i].toText();
        return out;
    }
};

TEST_F(ImagesTest, ACellOffersWhatItsTilesCanBeConfiguredAs) {
    openKeep(editorFixture("furnished.xml"));
    auto m = MapEditor::currentMap;
    MapEditor::cursor_r = 0, MapEditor::cursor_c = 0, MapEditor::cursor_l = 0;
    // A marker text, distinct from the empty answer that the chest tile's cell gives below.
    EXPECT_EQ(MapEditor::canConfigureSprite(), "nullpnt");
    EXPECT_EQ(MapEditor::canConfigureTile(), "");
    MapEditor::cursor_r = 1;
    EXPECT_EQ(MapEditor::canConfigureSprite(), "") << "the chest tile has no special";
    m->PNTileAtGrid(1, 0, 0)->specialType = "chest";
    EXPECT_EQ(MapEditor::canConfigureSprite(), "chest");
    // Without its node the cell (1, 0, 1) answers with a marker of its own.
    m->deleteYGraphNode(1, 0, 1);
    MapEditor::cursor_l = 1;
    EXPECT_EQ(MapEditor::canConfigureTile(), "nullyg");
}

TEST_F(ImagesTest, ASpecialIsMadeOnceWithItsKindsDefaults) {
    openKeep();
    auto m = MapEditor::currentMap;
    MapEditor::cursor_r = 1, MapEditor::cursor_c = 1, MapEditor::cursor_l = 0;
    // With false as first argument the call only looks up: it answers null and adds nothing to the
    // map's list.
    EXPECT_EQ(MapEditor::getSpriteSpecialData(false, std::string("door")), nullptr);
    EXPECT_TRUE(m->mapSpecials.empty());
    auto door = MapEditor::getSpriteSpecialData(true, std::string("door"));
    ASSERT_NE(door, nullptr);
    // Eight leading entries and ten parameters make 18, and entry 7 holds that ten.
    ASSERT_EQ(door->size(), 18u);
    EXPECT_EQ((*door)[4].toText(), "door");
    EXPECT_EQ((*door)[5].toBool(), false);
    EXPECT_EQ((*door)[6].toBool(), true);
    EXPECT_EQ((*door)[7].toInt(), 10);
    EXPECT_EQ(parameters(door), ",0,0,1,0.85,0,0,door-open,door-close,closed");
    // Asking again with true finds the door made before: both lists carry the same object, and the
    // map still has one special.
    auto again = MapEditor::getSpriteSpecialData(true, std::string("door"));
    EXPECT_EQ((*again)[0].object(), (*door)[0].object());
    EXPECT_EQ(m->mapSpecials.size(), 1u);

    const struct {
        const char* kind;
        std::string defaults;
    } sprites[] = {
        {"chest", ""}, {"flag", ""}, {"sensor", "30,60,1500,,horn01"}, {"spikes", ",,-1"}, {"switch", ",gate,,"},
    };
    // Moves off the door's cell. All five kinds are then asked for at this one cell (2, 1, 0), and
    // each must answer with its own defaults.
    MapEditor::cursor_r = 2;
    for (const auto& s : sprites) {
        auto data = MapEditor::getSpriteSpecialData(true, std::string(s.kind));
        ASSERT_NE(data, nullptr) << s.kind;
        EXPECT_EQ(parameters(data), s.defaults) << s.kind;
    }
    // A kind without defaults is reported and answers null.
    clearErrors();
    EXPECT_EQ(MapEditor::getSpriteSpecialData(true, std::string("door-open")), nullptr);
    // A door has defaults as a sprite special but none as a tile special, so the tile call reports
    // its own code.
    EXPECT_EQ(MapEditor::getTileSpecialData(true, std::string("door")), nullptr);
    EXPECT_EQ(codes(), (std::vector<std::string>{"ME51", "ME54"}));
    EXPECT_EQ(messages()[0], "No sprite special door-open available in EDMAP.");
    // A cell of no sector keeps no special.
    m->setSectorAt(0, 1, 0, -1);
    // The cursor still has column 1 and level 0, so this selects (0, 1, 0), the cell that has just
    // lost its sector.
    MapEditor::cursor_r = 0;
    // Counted here because the calls above have already added specials to the map.
    const auto before = m->mapSpecials.size();
    EXPECT_EQ(MapEditor::getSpriteSpecialData(true, std::string("chest")), nullptr);
    EXPECT_EQ(m->mapSpecials.size(), before);
}

TEST_F(ImagesTest, AFireballWallFacesTheFloorOfTheNextRow) {
    openKeep();
    // (0, 2): the next row is a floor. (2, 2): the last row, nothing below.
    MapEditor::cursor_r = 0, MapEditor::cursor_c = 2, MapEditor::cursor_l = 0;
    auto facing = MapEditor::getTileSpecialData(true, std::string("fbwall"));
    // Compared with the wall in the last row, the first two parameters are swapped (1.25, 0.5
    // against 0.5, 1.25) and the tenth is 90 instead of 0.
    EXPECT_EQ(parameters(facing), "1.25,0.5,0.3,fireball1,fireball-2,enter-sector,exit-sector,-1,150,90,0");
    MapEditor::cursor_r = 2;
    auto last = MapEditor::getTileSpecialData(true, std::string("fbwall"));
    EXPECT_EQ(parameters(last), "0.5,1.25,0.3,fireball1,fireball-2,enter-sector,exit-sector,-1,150,0,0");
    EXPECT_TRUE((*last)[5].toBool());

    // One parameter edited replaces exactly that one.
    (*last)[8 + 3] = "fireball9";
    // Index 8 + 3 is the fourth parameter, fireball1 in the defaults. Reading back with false
    // shows the stored special, not a newly made one.
    EXPECT_TRUE(MapEditor::setTileSpecialData(last));
    EXPECT_EQ(parameters(MapEditor::getTileSpecialData(false, std::string("fbwall"))),
              "0.5,1.25,0.3,fireball9,fireball-2,enter-sector,exit-sector,-1,150,0,0");
    // Lists that do not carry every parameter are refused and change nothing.
    auto shorter = std::make_shared<runtime::List>(*last);
    // The copy is one entry short while its entry 7 still gives the old count. The next copy is
    // the reverse: all entries are there, but the count is wrong.
    shorter->pop_back();
    EXPECT_FALSE(MapEditor::setTileSpecialData(shorter));
    auto miscounted = std::make_shared<runtime::List>(*last);
    (*miscounted)[7] = 40;
    EXPECT_FALSE(MapEditor::setTileSpecialData(miscounted));
    EXPECT_FALSE(MapEditor::setTileSpecialData(std::make_shared<runtime::List>()));
    EXPECT_FALSE(MapEditor::setTileSpecialData(nullptr));
    // Still fireball9 and otherwise the defaults: none of the four refused calls wrote a part of
    // its list.
    EXPECT_EQ(parameters(MapEditor::getTileSpecialData(false, std::string("fbwall"))),
              "0.5,1.25,0.3,fireball9,fireball-2,enter-sector,exit-sector,-1,150,0,0");
}

TEST_F(ImagesTest, ThePerCellSettersReplaceTheImageOfTheirCell) {
    declareEditorImages();
    openKeep();
    startEditor();
    // Chosen after the start, because starting the editor drops the palette.
    chooseStonePalette();
    auto pillar = MapEditor::getTile(std::string("pillar"));
    auto before = MapEditor::imageAtMapLayer(0, 1, 0);
    ASSERT_NE(before, nullptr);
    MapEditor::setImageAtMapLayer(0, 1, 0, pillar);
    auto after = MapEditor::imageAtMapLayer(0, 1, 0);
    // The setter puts another image object in the cell's place, so the one fetched before is no
    // longer the cell's.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->img ? after->img->bitmapData() : nullptr, pillar->editorTile);
    // The tile the cell holds already: nothing changes.
    MapEditor::setImageAtMapLayer(0, 0, 0, MapEditor::currentMap->nodeAtGrid(0, 0, 0)->tile);
    // Each index is limited by itself: 99, 99, 99 becomes 2, 3, 1, the last row, column and level
    // of the keep.
    MapEditor::setImageAtFXLayer(99, 99, 99, MapEditor::image_grid);
    EXPECT_EQ(MapEditor::imageAtFXLayer(2, 3, 1)->img->bitmapData(), MapEditor::image_grid)
        << "a cell beyond the map takes its nearest cell";
    MapEditor::setImageAtSpriteLayer(1, 1, 0, MapEditor::image_specialtag);
    EXPECT_EQ(MapEditor::imageAtSpriteLayer(1, 1, 0)->img->bitmapData(), MapEditor::image_specialtag);
    // Without view images the setters report their codes.
    clearErrors();
    // Empty lists hold no image for any cell, so each of the three layers has nothing to replace.
    MapEditor::drawMap = std::make_shared<runtime::List>();
    MapEditor::spriteMap = std::make_shared<runtime::List>();
    MapEditor::fxMap = std::make_shared<runtime::List>();
    MapEditor::setImageAtMapLayer(0, 1, 0, nullptr);
    MapEditor::setImageAtSpriteLayer(0, 1, 0, nullptr);
    MapEditor::setImageAtFXLayer(0, 1, 0, nullptr);
    // The codes stand in the order of the calls: map, sprite and effects layer.
    EXPECT_EQ(codes(), (std::vector<std::string>{"ME31", "ME41", "ME42"}));
    EXPECT_EQ(messages()[0], "drawMap corrupted.");
}

}  // namespace
}  // namespace editor_test
