// The map editor's maps and start-up: the codes of each setter in each
// set-up stage, a new map made step by step, opening and closing, and the
// start-up's images, helper tiles, view and scene.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "editor/EditorTestSupport.h"

namespace editor_test {
namespace {

using com::corvex::behavior::Script;

// Takes the editor's map through its life: creation by setters that depend on the set-up stage,
// opening, closing, and the start of the editor on it. A new map must get its name, its dimensions
// and its tile dimensions in that order, and mapLoadLevel climbs from -20 to 0 along the way.
// Refused calls are judged by their result together with the codes they report, so the tests clear
// the errors just before the call they check. The current map, cursor, camera and view are static
// members of MapEditor, shared by all steps of a test.
class MapsTest : public EditorTest {};

TEST_F(MapsTest, EachSetterAnswersItsCodeInEachStage) {
    // Three stages: no map at all, a map from setNewMap still without a grid, and a map whose
    // dimensions are set and whose grid is initialized.
    enum Stage { none, fresh, made };
    auto reach = [&](Stage s) {
        // Each row starts from no map. Without closing, setNewMap would refuse with ME00, as one
        // of the rows shows.
        MapEditor::closeMap();
        if (s == none) return;
        ASSERT_TRUE(MapEditor::setNewMap("vault"));
        if (s == made) {
            ASSERT_TRUE(MapEditor::setName(std::string("vault")));
            ASSERT_TRUE(MapEditor::setMapDimensions(2, 2, 1));
            ASSERT_TRUE(MapEditor::currentMap->initialized);
        }
    };
    // The same setter can fail for different reasons: setMapWidth reports ME02 without a map, ME03
    // once the grid is made, and ME08 for a value outside 1 to 128. The tile setters go the other
    // way and need the made grid, so setTileSize(32) fails on a fresh map and succeeds on a made
    // one.
    const struct {
        Stage stage;
        const char* call;
        std::function<bool()> run;
        bool result;
        std::string code;  // empty: none
    } rows[] = {
        {none, "setName", [] { return MapEditor::setName(std::string("a")); }, false, "ME23"},
        {none, "setDescription", [] { return MapEditor::setDescription("d"); }, false, "ME19"},
        {fresh, "setDescription", [] { return MapEditor::setDescription("d"); }, false, "ME20"},
        {made, "setDescription", [] { return MapEditor::setDescription("d"); }, true, ""},
        {none, "setShortDesc", [] { return MapEditor::setShortDesc(std::string("d")); }, false, "ME21"},
        {fresh, "setShortDesc", [] { return MapEditor::setShortDesc(std::string("d")); }, false, "ME22"},
        {none, "setMapWidth", [] { return MapEditor::setMapWidth(4); }, false, "ME02"},
        {made, "setMapWidth", [] { return MapEditor::setMapWidth(4); }, false, "ME03"},
        {fresh, "setMapWidth 0", [] { return MapEditor::setMapWidth(0); }, false, "ME08"},
        {fresh, "setMapWidth 129", [] { return MapEditor::setMapWidth(129); }, false, "ME08"},
        {fresh, "setMapWidth 128", [] { return MapEditor::setMapWidth(128); }, true, ""},
        {none, "setMapHeight", [] { return MapEditor::setMapHeight(4); }, false, "ME04"},
        {made, "setMapHeight", [] { return MapEditor::setMapHeight(5); }, false, "ME05"},
        {fresh, "setMapHeight 200", [] { return MapEditor::setMapHeight(200); }, false, "ME09"},
        {none, "setMapDepth", [] { return MapEditor::setMapDepth(4); }, false, "ME06"},
        {made, "setMapDepth", [] { return MapEditor::setMapDepth(4); }, false, "ME07"},
        {fresh, "setMapDepth -1", [] { return MapEditor::setMapDepth(-1); }, false, "ME10"},
        {none, "setMapInit", [] { return MapEditor::setMapInit(); }, false, "ME11"},
        {made, "setMapInit", [] { return MapEditor::setMapInit(); }, false, "ME12"},
        {none, "setTileSize", [] { return MapEditor::setTileSize(32); }, false, "ME13"},
        {fresh, "setTileSize", [] { return MapEditor::setTileSize(32); }, false, "ME14"},
        {made, "setTileSize 0", [] { return MapEditor::setTileSize(0); }, false, "ME15"},
        {made, "setTileSize 32", [] { return MapEditor::setTileSize(32); }, true, ""},
        {none, "setTileDepth", [] { return MapEditor::setTileDepth(16); }, false, "ME16"},
        {fresh, "setTileDepth", [] { return MapEditor::setTileDepth(16); }, false, "ME17"},
        {made, "setTileDepth 129", [] { return MapEditor::setTileDepth(129); }, false, "ME18"},
        {fresh, "setNewMap with a map", [] { return MapEditor::setNewMap("other"); }, false, "ME00"},
        {none, "getName", [] { return !MapEditor::getName().empty(); }, false, "ME24"},
    };
    for (const auto& row : rows) {
        reach(row.stage);
        // After reach(), so that only codes of the call under test are counted.
        clearErrors();
        EXPECT_EQ(row.run(), row.result) << row.call << " in stage " << row.stage;
        // The whole list is compared: a refused call must report exactly one code, and an accepted
        // one none.
        EXPECT_EQ(codes(), row.code.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.code})
            << row.call << " in stage " << row.stage;
    }
    reach(fresh);
    clearErrors();
    MapEditor::setMapWidth(0);
    EXPECT_EQ(messages().back(), "Value must be element of [1,128].");
}

TEST_F(MapsTest, ANewMapIsMadeStepByStep) {
    ASSERT_TRUE(MapEditor::setNewMap("vault"));
    // The level counts the steps still open: -19 after the name, -18 after the dimensions, and 0
    // once the tile dimensions are set.
    EXPECT_EQ(MapEditor::mapLoadLevel, -20);
    auto m = MapEditor::currentMap;
    ASSERT_TRUE(MapEditor::setName(std::string("vault")));
    EXPECT_EQ(MapEditor::mapLoadLevel, -19);
    // The width refused: the height is set, the depth not, and no grid made.
    clearErrors();
    // The arguments are height, width and depth, applied in that order. The 10 is stored, the 0 is
    // refused, and the 5 is never reached.
    EXPECT_FALSE(MapEditor::setMapDimensions(10, 0, 5));
    EXPECT_EQ(codes(), std::vector<std::string>{"ME08"});
    EXPECT_EQ(m->height, 10);
    EXPECT_NE(m->depth, 5);
    EXPECT_FALSE(m->initialized);
    // The refused attempt does not block the map: the same call with valid values completes it and
    // makes the grid.
    EXPECT_TRUE(MapEditor::setMapDimensions(10, 12, 3));
    EXPECT_EQ(std::make_tuple(m->height, m->width, m->depth), std::make_tuple(10, 12, 3));
    EXPECT_TRUE(m->initialized);
    EXPECT_EQ(MapEditor::mapLoadLevel, -18);
    EXPECT_TRUE(MapEditor::setMapTileDimensions(32, 16));
    EXPECT_EQ(std::make_pair(m->tileSize, m->tileDepth), std::make_pair(32, 16));
    EXPECT_EQ(MapEditor::mapLoadLevel, 0);
    EXPECT_EQ(MapEditor::getName(), "vault");
    // The new map is not registered: a second new map of that name may be made.
    EXPECT_TRUE(MapEditor::closeMap());
    EXPECT_TRUE(MapEditor::setNewMap("vault"));
}

TEST_F(MapsTest, OpeningAndClosingMaps) {
    readMap(keepText);
    clearErrors();
    // Reading the keep has registered it by name, and a new map may not take a registered name.
    EXPECT_FALSE(MapEditor::setNewMap("keep"));
    EXPECT_EQ(messages().back(), "Cannot setNewMap already a map \"keep\".");
    // A selection and a change mark left over from earlier work; opening a map has to clear both.
    MapEditor::selected_sector = game::map::Sector::create(5);
    MapEditor::cellsChanged = true;
    EXPECT_TRUE(MapEditor::setCurrentMap(std::string("keep")));
    EXPECT_EQ(MapEditor::selected_sector, nullptr);
    EXPECT_FALSE(MapEditor::cellsChanged);
    EXPECT_EQ(MapEditor::mapLoadLevel, 0);
    // An unknown name does not leave the open map in place: afterwards there is no current map,
    // which is why the keep is opened again below.
    EXPECT_FALSE(MapEditor::setCurrentMap(std::string("nowhere")));
    EXPECT_EQ(MapEditor::currentMap, nullptr);
    EXPECT_EQ(MapEditor::getName(), "");
    MapEditor::setCurrentMap(std::string("keep"));
    MapEditor::cursor_r = 2, MapEditor::cursor_c = 1;
    MapEditor::camera_r = 1, MapEditor::camera_c = 1, MapEditor::camera_l = 1;
    EXPECT_TRUE(MapEditor::closeMap());
    EXPECT_EQ(MapEditor::currentMap, nullptr);
    // Closing keeps the cursor where it was but moves the camera back to the origin.
    EXPECT_EQ(std::make_pair(MapEditor::cursor_r, MapEditor::cursor_c), std::make_pair(2, 1));
    EXPECT_EQ(std::make_tuple(MapEditor::camera_r, MapEditor::camera_c, MapEditor::camera_l), std::make_tuple(0, 0, 0));
}

TEST_F(MapsTest, StartUpWithoutAMapOrAnImageStopsWithItsCode) {
    clearErrors();
    MapEditor::initDrawingLayer();
    EXPECT_EQ(codes(), std::vector<std::string>{"ME25"});
    // The code is reported before any view list is made.
    EXPECT_EQ(MapEditor::drawMap, nullptr);

    // Every image but grid-none: exactly one error, and no image is kept.
    std::vector<std::string> names;
    // Leaves out a single name, so the one error below can only come from that image.
    for (const auto& n : editorImageNames())
        if (n != MapEditor::NONE_SECTOR_NAME) names.push_back(n);
    declareImages(names);
    openKeep();
    clearErrors();
    MapEditor::load_images();
    EXPECT_EQ(codes(), std::vector<std::string>{"ME53"});
    EXPECT_EQ(messages().back(), "No image " + MapEditor::NONE_SECTOR_NAME + " loaded.");
    // These two images were declared, yet they are null as well: one missing image discards the
    // whole set.
    EXPECT_EQ(MapEditor::image_cursor, nullptr);
    EXPECT_EQ(MapEditor::image_specialtag, nullptr);
}

TEST_F(MapsTest, StartUpSetsTheViewTheSceneAndTheHelperTiles) {
    declareEditorImages();
    chooseStonePalette();
    // A later tileset's air tile replaces the earlier one's.
    readLibrary("<library><asset type=\"tileset\" name=\"later\">"
                "<tile id=\"0\" type=\"ytile\" structuretype=\"air\" name=\"Orvanegb Air Tile\"/>"
                "</asset></library>",
                "later.xml");
    auto m = openKeep();
    // A viewbox without depth makes the start fill in its own 10 x 10 x 3. The grid type and grid
    // flag are also set to values the start has to change.
    m->viewboxDepth = 0;
    MapEditor::sector_grid_type = 0;
    MapEditor::showGrid = false;
    // Far wider than the view needs. The start only enlarges the scene, so this width must survive
    // while the height grows.
    engine->scene->sceneWidth = 100000;
    startEditor();
    EXPECT_EQ(MapEditor::airTile, game::resources::ResourceHandler::getTileset("later")->getTileID(0));
    // The later tileset has no invisible tile, so the one from the stone tileset stays: each
    // helper tile is replaced on its own.
    EXPECT_EQ(MapEditor::invisTile, game::resources::ResourceHandler::getTileset("stone")->getTileID(9));
    EXPECT_EQ(MapEditor::sector_grid_type, 1);
    EXPECT_TRUE(MapEditor::showGrid);
    EXPECT_EQ(std::make_tuple(m->viewboxWidth, m->viewboxHeight, m->viewboxDepth), std::make_tuple(10, 10, 3));
    EXPECT_EQ(std::make_tuple(MapEditor::view_width, MapEditor::view_height, MapEditor::view_depth),
              std::make_tuple(10, 10, 3));
    // One entry for each cell of the view: 10 x 10 x 3 = 300.
    EXPECT_EQ(MapEditor::drawMap->size(), 300u);
    EXPECT_EQ(MapEditor::psuedoMapLayers.size(), 23u);
    EXPECT_EQ(MapEditor::currentSectorID, 0) << "the sector of cell (0, 0, 0)";
    EXPECT_EQ(engine->scene->sceneWidth, 100000) << "a larger scene keeps its size";
    EXPECT_GT(engine->scene->sceneHeight, 480);
    EXPECT_NE(MapEditor::cursor, nullptr);
    EXPECT_EQ(MapEditor::lastAlert(), "");
    // A map with a viewbox of its own keeps it; the window is 10 x 10 x 3.
    m->viewboxWidth = 4, m->viewboxHeight = 3, m->viewboxDepth = 2;
    startEditor();
    EXPECT_EQ(std::make_tuple(m->viewboxWidth, m->viewboxHeight, m->viewboxDepth), std::make_tuple(4, 3, 2));
    // The map's viewbox is only 2 levels deep, but the editor's window does not follow it.
    EXPECT_EQ(MapEditor::view_depth, 3);
}

TEST_F(MapsTest, AlertsBeforeTheFirstStartUpAreIgnored) {
    MapEditor::alerts = nullptr;
    EXPECT_EQ(MapEditor::lastAlert(), "");
    // There is no list to append to, so the text is dropped; it does not turn up after the start
    // either.
    MapEditor::appendAlert("lost");
    EXPECT_EQ(MapEditor::lastAlert(), "");
    declareEditorImages();
    openKeep();
    // The start creates the alert list, empty, and from here on appended alerts are kept.
    startEditor();
    EXPECT_EQ(MapEditor::lastAlert(), "");
    MapEditor::appendAlert("one");
    MapEditor::appendAlert("two");
    EXPECT_EQ(MapEditor::lastAlert(), "two");
}

}  // namespace
}  // namespace editor_test
