// The map editor's view on the small keep (4 columns, 3 rows, 2 levels;
// sector 0 on columns 0 and 1, sector 1 on columns 2 and 3): what every
// layer shows per cell, the box, the grid types, the light and doorway
// markers, the editor camera and the cell image replacement.

#include <gtest/gtest.h>

#include <map>

#include "editor/EditorTestSupport.h"
#include "game/ai/Doorway.h"
#include "game/render/DrawStack.h"
#include "platform/display/DisplayObjectContainer.h"

namespace editor_test {
namespace {

using Wrapper = com::corvex::graphics::BitmapWrapper;

class ViewTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        declareEditorImages();
        map = openKeep();
        // The keep's tiles get editor images of their own: "t<id>" on the
        // cursor's level, "u<id>" on the others.
        for (const auto& t : game::resources::ResourceHandler::getTileset("keep")->tiles) {
            t->editorTile = std::make_shared<platform::BitmapData>(1, 1);
            t->editorTile2 = std::make_shared<platform::BitmapData>(1, 1);
            tileNames[t->editorTile] = "t" + std::to_string(t->id);
            tileNames[t->editorTile2] = "u" + std::to_string(t->id);
        }
        startEditor();
    }
    std::string name(const MapEditor::BitmapPtr& image) const {
        auto it = tileNames.find(image);
        return it != tileNames.end() ? it->second : nameOf(image);
    }
    /// What a view cell shows on the map, sprite, grid and effects layers.
    std::string cell(int vr, int vc, int vl) const {
        return name(shown(MapEditor::drawMap, vr, vc, vl)) + " " + name(shown(MapEditor::spriteMap, vr, vc, vl)) +
               " " + name(shown(MapEditor::gridMap, vr, vc, vl)) + " " + name(shown(MapEditor::fxMap, vr, vc, vl));
    }
    static std::vector<const void*> wrappers() {
        std::vector<const void*> out;
        for (const auto& list : {MapEditor::drawMap, MapEditor::spriteMap, MapEditor::gridMap, MapEditor::fxMap})
            for (const auto& v : *list) out.push_back(v.object().get());
        return out;
    }

    std::shared_ptr<game::map::MapNode> map;
    std::map<MapEditor::BitmapPtr, std::string> tileNames;
};

TEST_F(ViewTest, ARedrawOfFalseDrawsNothingAndAnyOtherRedrawsEveryCell) {
    const auto before = wrappers();
    ASSERT_EQ(before.size(), 4u * 300u);
    MapEditor::displayUpdate(false);
    EXPECT_EQ(wrappers(), before);
    for (const runtime::Dynamic& redraw : {runtime::Dynamic(), runtime::Dynamic(true)}) {
        const auto old = wrappers();
        MapEditor::displayUpdate(redraw);
        const auto now = wrappers();
        for (std::size_t i = 0; i < now.size(); ++i) ASSERT_NE(now[i], old[i]) << i;
    }
}

TEST_F(ViewTest, EachLayerShowsWhatItsCellHolds) {
    auto sprite = game::world::Tile::create(1);
    sprite->tileType = 3;
    sprite->editorTile = std::make_shared<platform::BitmapData>(1, 1);
    tileNames[sprite->editorTile] = "sprite";
    map->setPNTileAtGrid(1, 2, 0, sprite);
    map->setSectorAt(2, 1, 0, -1);
    MapEditor::displayUpdate();
    const struct {
        int vr, vc, vl;
        const char* shows;
    } rows[] = {
        {0, 0, 0, "t2 none2 sector1 none2"},   // the pillar, sector 0 selected
        {0, 2, 0, "t1 none2 none none2"},      // a floor of sector 1
        {1, 2, 0, "t1 sprite none none2"},     // with a sprite tile
        {0, 0, 1, "u0 none2 sector1 none2"},   // air off the cursor's level
        {2, 1, 0, "t1 none2 none none2"},      // a cell of no sector
        {3, 0, 0, "none2 none2 none2 none2"},  // past the last row
        {0, 4, 0, "none2 none2 none2 none2"},  // past the last column
        {0, 0, 2, "none2 none2 none2 none2"},  // above the top level
    };
    for (const auto& r : rows) EXPECT_EQ(cell(r.vr, r.vc, r.vl), r.shows) << r.vr << "," << r.vc << "," << r.vl;

    // The sector view draws only the selected sector's cells.
    MapEditor::toggleSectorView();
    EXPECT_EQ(cell(0, 0, 0), "t2 none2 sector1 none2");
    EXPECT_EQ(cell(1, 2, 0), "none2 none2 none2 none2");
    // With no sector selected every cell is drawn, and cells of no sector
    // take the selected sector's mark.
    MapEditor::selected_sector = nullptr;
    MapEditor::currentSectorID = -1;
    MapEditor::displayUpdate();
    EXPECT_EQ(cell(1, 2, 0), "t1 sprite none none2");
    EXPECT_EQ(cell(2, 1, 0), "t1 none2 sector1 none2");
}

TEST_F(ViewTest, TheBoxIsMarkedOnEveryCellVisibleOrNot) {
    MapEditor::toggleSectorView();
    MapEditor::beginHighlight();
    ASSERT_TRUE(MapEditor::moveCursorTo(1, 2, 0));
    EXPECT_EQ(cell(0, 0, 0), "t2 none2 cursor none2");
    EXPECT_EQ(cell(1, 2, 0), "none2 none2 cursor none2");  // sector 1: not drawn, still in the box
    EXPECT_EQ(cell(2, 2, 0), "none2 none2 none2 none2");
    EXPECT_EQ(cell(0, 0, 1), "u0 none2 sector1 none2");
}

TEST_F(ViewTest, TheGridTypesMarkTheSelectedSector) {
    MapEditor::cycleSectorGridTypes();  // 2
    EXPECT_EQ(cell(0, 1, 0), "t1 none2 sector2 none2");
    EXPECT_EQ(cell(0, 1, 1), "u0 none2 none2 none2");
    EXPECT_EQ(cell(0, 2, 0), "t1 none2 none none2");
    MapEditor::cycleSectorGridTypes();  // 0: off
    EXPECT_EQ(cell(0, 1, 0), "t1 none2 none2 none2");
    MapEditor::toggleGridDisplay();  // on with type 0
    EXPECT_TRUE(MapEditor::showGrid);
    EXPECT_EQ(cell(0, 1, 0), "t1 none2 sector1 none2");
    EXPECT_EQ(cell(0, 1, 1), "u0 none2 sector1 none2");
    // The query of one cell marks other sectors with the grid mark.
    EXPECT_EQ(nameOf(MapEditor::gridImage(0, 2, 0)), "grid");
    map->setSectorAt(0, 2, 0, -1);
    EXPECT_EQ(nameOf(MapEditor::gridImage(0, 2, 0)), "none");
    EXPECT_EQ(nameOf(MapEditor::gridImage(0, 0, 0)), "sector1");
}

TEST_F(ViewTest, LightsAreMarkedOnTheirCell) {
    MapEditor::cursor_r = 1, MapEditor::cursor_c = 3;
    MapEditor::addSectorLight(1);
    MapEditor::cursor_r = 2, MapEditor::cursor_c = 0;
    MapEditor::addSectorLight(0);
    MapEditor::currentMap->myLights[1]->setFieldByName("spot", 0.25);
    MapEditor::cursor_r = 0, MapEditor::cursor_c = 1;
    MapEditor::addSectorLight(0);
    MapEditor::currentMap->myLights[2]->setFieldByName("autoSun", true);
    MapEditor::cursor_r = MapEditor::cursor_c = 0;
    MapEditor::displayUpdate();
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 1, 3, 0)), "flood2");
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 2, 0, 0)), "dir2");
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 0, 1, 0)), "none2");
    // In the sector view only the selected sector's lights are marked.
    MapEditor::toggleSectorView();
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 1, 3, 0)), "none2");
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 2, 0, 0)), "dir2");
}

TEST_F(ViewTest, ADoorwayIsMarkedByTheFirstNeighbourOfItsFirstCellOnItsFirstLevel) {
    auto hall = map->sectors[0], stair = map->sectors[1];
    auto d = game::ai::Doorway::create(hall, stair);
    d->min_row = 0, d->max_row = 1, d->min_col = 1, d->max_col = 1, d->min_lvl = 0, d->max_lvl = 1;
    hall->doorways = std::vector<game::ai::DoorwayPtr>{d};
    stair->doorways = std::vector<game::ai::DoorwayPtr>{};
    const struct {
        int below, above, right;  // sector of (1,1,0), (0,1,1), (0,2,0)
        const char* marker;
    } rows[] = {
        {0, 0, 1, "door6"},  // one column further
        {1, 1, 1, "door2"},  // one row further comes first, then one level up
        {0, 1, 0, "doorU"},
        {0, 0, 0, "none2"},  // no neighbour leads there: no marker
    };
    for (const auto& r : rows) {
        map->setSectorAt(1, 1, 0, r.below);
        map->setSectorAt(0, 1, 1, r.above);
        map->setSectorAt(0, 2, 0, r.right);
        MapEditor::showDoors = false;
        MapEditor::toggleShowDoors();
        EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 0, 1, 0)), r.marker) << r.marker;
        EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 1, 1, 0)), r.marker) << r.marker;
        EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 0, 1, 1)), "none2") << "only the first level is marked";
    }
    MapEditor::toggleShowDoors();
    EXPECT_EQ(nameOf(shown(MapEditor::fxMap, 0, 1, 0)), "none2");
}

TEST_F(ViewTest, TheCameraGoesToASectorsCameraCellOrToItsFirstCells) {
    auto stair = map->sectors[1];
    stair->cameraX = 2, stair->cameraY = 1, stair->cameraZ = 1;
    EXPECT_TRUE(MapEditor::setCameraToSector(stair));
    EXPECT_EQ(std::tie(MapEditor::camera_r, MapEditor::camera_c, MapEditor::camera_l), std::make_tuple(1, 2, 1));
    stair->depth = 0;  // no size: the least cells of its own
    MapEditor::setCameraToSector(stair);
    EXPECT_EQ(std::tie(MapEditor::camera_r, MapEditor::camera_c, MapEditor::camera_l), std::make_tuple(0, 2, 0));
    auto lone = game::map::Sector::create(2);
    map->addSector(lone);
    MapEditor::setCameraToSector(lone);
    EXPECT_EQ(std::tie(MapEditor::camera_r, MapEditor::camera_c, MapEditor::camera_l),
              std::make_tuple(99999999, 99999999, 99999999));
    MapEditor::displayUpdate();
    EXPECT_EQ(cell(0, 0, 0), "none2 none2 none2 none2");
    EXPECT_TRUE(MapEditor::setCameraToSector(nullptr));
    EXPECT_EQ(MapEditor::camera_r, 99999999);
}

TEST_F(ViewTest, OnScreenTakesTheScreensEdges) {
    com::corvex::Engine::cameraX = 0;
    com::corvex::Engine::cameraY = 0;
    EXPECT_TRUE(MapEditor::onScreen(0, 0));
    EXPECT_TRUE(MapEditor::onScreen(480, 432));
    EXPECT_FALSE(MapEditor::onScreen(481, 10));
    EXPECT_FALSE(MapEditor::onScreen(10, -1));
}

TEST_F(ViewTest, ACellImageOutsideTheWindowIsRefusedAndAReplacedOneKeepsItsPlace) {
    game::render::DrawStack::resetErrors();
    const auto before = wrappers();
    MapEditor::setImageLayer(0, 0, 3, MapEditor::drawMap, MapEditor::psuedoMapLayers, nullptr, 1);
    MapEditor::setImageLayer(-1, 0, 0, MapEditor::drawMap, MapEditor::psuedoMapLayers, nullptr, 1);
    MapEditor::setImageLayer(0, 0, 0, MapEditor::drawMap, std::vector<MapEditor::SpritePtr>{}, nullptr, runtime::Dynamic());
    EXPECT_EQ(wrappers(), before);
    ASSERT_EQ(game::render::DrawStack::errorStrings->size(), 3u);
    EXPECT_EQ((*game::render::DrawStack::errorStrings)[0].toText(), "ME32: MAP ARRAY OUT OF BOUND. 300/300 1");
    EXPECT_EQ((*game::render::DrawStack::errorStrings)[1].toText(), "ME32: MAP ARRAY OUT OF BOUND. -10/300 1");
    EXPECT_EQ((*game::render::DrawStack::errorStrings)[2].toText(), "ME33: LAR ARRAY OUT OF BOUND. 0/0 null");

    // View cell (1, 0, 0) shares sublayer 1 with (0, 1, 0) and (0, 0, 1).
    auto old = std::dynamic_pointer_cast<Wrapper>((*MapEditor::drawMap)[10].object());
    auto* sublayer = old->parent();
    ASSERT_EQ(sublayer, MapEditor::psuedoMapLayers[1].get());
    const int place = sublayer->getChildIndex(old.get());
    MapEditor::setImageLayer(1, 0, 0, MapEditor::drawMap, MapEditor::psuedoMapLayers, MapEditor::image_grid, 1);
    auto now = std::dynamic_pointer_cast<Wrapper>((*MapEditor::drawMap)[10].object());
    EXPECT_NE(now, old);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(now->parent(), sublayer);
    EXPECT_EQ(sublayer->getChildIndex(now.get()), place);
    EXPECT_EQ(now->img->bitmapData(), MapEditor::image_grid);
    // Tiles 32 by 64 on a 480 x 432 screen: the origin is (400, 344).
    EXPECT_EQ(MapEditor::origin_x, 400);
    EXPECT_EQ(MapEditor::origin_y, 344);
    EXPECT_EQ(now->imgX, 400 - 32 - 32);
    EXPECT_EQ(now->imgY, 344 + 16 - 64);
}

}  // namespace
}  // namespace editor_test
