// The map editor's front end on a bare scene: the editor's behaviour and
// its dialog blocks on a small map held by the back end. The status bar's
// lines, the menu bar's table, the open-dialog bookkeeping and Escape, the
// dialogs' texts read back as the back end takes them, the pickers, the
// special dialogs found by name; the blocks of the UI helper, the menu
// helper's registry and the simple widgets.

#include "BehaviorTestSupport.h"

#include <cmath>

#include "com/corvex/graphics/G.h"
#include "game/actors/YLight.h"
#include "game/editor/MapEditor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/Sector.h"
#include "game/resources/ResourceHandler.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/TextInputField.h"
#include "game/world/Tile.h"
#include "platform/assets/Image.h"
#include "runtime/ClassInfo.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"
#include "scripts/editor/Design_714_714_SimpleGUI.h"
#include "scripts/editor/Design_715_715_MapEditorUIHelper.h"
#include "scripts/editor/Design_715_715_UIMenuHelper.h"

namespace scripts_test {
namespace {

using game::editor::MapEditor;
using game::facade::BrenicEngine;
using game::ui::InterfaceManager;
using IM = InterfaceManager;
using Editor = scripts::Design_712_712_MapEditorBehavior;
using Helper = scripts::Design_715_715_MapEditorUIHelper;
using runtime::Dynamic;

// Drives the map editor without a window: each test calls an editor event or an element's click
// handler, then reads back the dialogs, the back end's map or its last alert. The fixture builds
// one shared starting point, a map named "keep" of 6 x 6 x 2 cells with tiles of 32 x 32, plus the
// UI helper and the editor behaviour. Most of that state is static in MapEditor, BrenicEngine and
// InterfaceManager, so steps within a test build on one another and their order matters. Tests
// that need a sector call defineSector first.
class MapEditorBehaviorTest : public SceneTest {
protected:
    // The assets must be in place before the map is made, and the map before the editor is added,
    // because the editor is checked against that map from its first line on. An ASSERT that fails
    // here returns from SetUp early, leaving helper and editor null.
    void SetUp() override {
        SceneTest::SetUp();
        dataFolder();
        scenes({6, 27});
        // The editor's pictures and a tileset of two building tiles and a
        // chest, in two palettes.
        std::string images = "<library>";
        // Every picture is saved as the same 4 x 4 image, since the tests look at names and states
        // and not at pixels. Each name goes into the library text as well, so that readAssets
        // finds a file behind every entry.
        for (const std::string* name :
             {&MapEditor::CURSOR_IMG_NAME, &MapEditor::GRID_IMG_NAME, &MapEditor::NONE_SECTOR_NAME,
              &MapEditor::NONE2_SECTOR_NAME, &MapEditor::GRID_SECTOR_NAME1, &MapEditor::GRID_SECTOR_NAME2,
              &MapEditor::DIR_LIGHT_ICON_NAME, &MapEditor::FLOOD_LIGHT_ICON_NAME, &MapEditor::DIR_LIGHT2_ICON_NAME,
              &MapEditor::FLOOD_LIGHT2_ICON_NAME, &MapEditor::DIR_LIGHT3_ICON_NAME,
              &MapEditor::FLOOD_LIGHT3_ICON_NAME, &MapEditor::DOOR_DIR_2_NAME, &MapEditor::DOOR_DIR_4_NAME,
              &MapEditor::DOOR_DIR_6_NAME, &MapEditor::DOOR_DIR_8_NAME, &MapEditor::DOOR_DIR_U_NAME,
              &MapEditor::DOOR_DIR_D_NAME, &MapEditor::SPECIALTAG_NAME}) {
            std::string error;
            ASSERT_TRUE(platform::DataFiles::get().saveImage(*name, platform::Image(4, 4, 0xFF336699u), &error));
            images += "<asset type=\"image\">" + *name + "</asset>";
        }
        write("images.xml", images + "<asset type=\"image\">" + MapEditor::CURSOR_IMG_NAME + "</asset></library>");
        // The tiles refer to one another by name: "flag" uses the face "up", the tiles name the
        // palette libraries, and the third tile names the actor "chest". The cursor's picture
        // serves as the palette of all three. The object "key" is the one object of the game,
        // which the chest test later relies on in its refusals.
        write("tiles.xml",
              "<library><asset type=\"normal\" name=\"up\" id=\"1\" x=\"0\" y=\"0\" z=\"1\"/>"
              "<asset type=\"tileplane\" name=\"flag\" face=\"up\" lightmodel=\"17\"/>"
              "<asset type=\"palettelib\" name=\"stone\" description=\"Stone\"/>"
              "<asset type=\"palettelib\" name=\"things\" description=\"Things\"/>"
              "<asset type=\"actor\" template=\"Chest\" name=\"chest\" event=\"open\"/>"
              "<asset type=\"object\" name=\"key\" typename=\"key\" displayname=\"Key\"/>"
              "<asset type=\"tileset\" name=\"S\">"
              "<tile id=\"1\" type=\"ytile\" structuretype=\"floor\" xy=\"flag\" name=\"floor\" palette=\"" +
                  MapEditor::CURSOR_IMG_NAME +
                  "\" palettelib=\"stone\"/>"
                  "<tile id=\"2\" type=\"tile\" structuretype=\"pillar\" xy=\"flag\" name=\"wall\" palette=\"" +
                  MapEditor::CURSOR_IMG_NAME +
                  "\" palettelib=\"stone\"/>"
                  "<tile id=\"3\" type=\"yactor\" asset=\"chest\" special=\"chest\" name=\"chest\" palette=\"" +
                  MapEditor::CURSOR_IMG_NAME + "\" palettelib=\"things\"/></asset></library>");
        // The pictures are read first because tiles.xml names one of them as its tiles' palette.
        BrenicEngine::readAssets("images.xml");
        BrenicEngine::readAssets("tiles.xml");
        ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
        // A new map of 6 x 6 x 2 cells, open in the back end.
        ASSERT_TRUE(BrenicEngine::setCurrentMap("NEW"));
        // The name returns in later expectations: the first exit is called "keep.0" and saving
        // writes "keep.xml".
        ASSERT_TRUE(BrenicEngine::setMapName("keep"));
        // Valid rows and columns run from 0 to 5 and levels from 0 to 1. The refusals of boxes
        // outside the map depend on these numbers.
        ASSERT_TRUE(BrenicEngine::setMapDimensions(6, 6, 2));
        // The size of 32 is the factor between cells and the light's stored position, so a light
        // at row 2.5 is expected at 80.
        ASSERT_TRUE(BrenicEngine::setTileDimensions(32, 32));
        // The helper is placed in the scene ahead of the editor, whose start-up already shows
        // dialogs. The callback sets the layer to -1 on the new instance.
        helper = add<Helper>("Map Editor UI Helper", "scripts.Design_715_715_MapEditorUIHelper",
                             [](Helper& h) { h._Layer = -1; });
        editor = add<Editor>("Map Editor Behavior", "scripts.Design_712_712_MapEditorBehavior", [](Editor&) {});
        ASSERT_TRUE(editor);
        ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }
    // The interface elements are held statically and would outlive the test, so they are cleared
    // before the scene goes; otherwise the next test could find a dialog that it never opened.
    void TearDown() override {
        IM::clearElements();
        SceneTest::TearDown();
    }
    // Runs the handler directly, with no mouse position, layer or visibility involved. The handler
    // is copied first because it may close its own dialog and change or remove the element while
    // it runs. A failed ASSERT leaves just this function, and the calling test goes on.
    static void click(const std::string& element) {
        auto e = IM::getInterfaceByName(element);
        ASSERT_TRUE(e && e->on_click) << element;
        auto f = e->on_click;
        f();
    }
    /// A field's text as a map maker leaves it.
    static void fill(const std::string& element, const std::string& text) {
        // Writes the content straight into the field, past the key filter that a typed character
        // would meet. The text reaches the back end when the dialog's OK is clicked.
        auto e = IM::getInterfaceByName(element);
        ASSERT_TRUE(e && e->tif) << element;
        e->tif->content = text;
    }
    // Turns the editor's list of open dialogs into plain strings in list order, so that a test can
    // compare the whole list at once. The list must exist, as it is dereferenced without a check.
    static std::vector<std::string> open(const Editor& e) {
        std::vector<std::string> out;
        for (const auto& n : *e._OpenUIs) out.push_back(n.toText());
        return out;
    }
    /// A sector over the whole map, made through its dialog, and selected.
    void defineSector() {
        // The highlight runs between two opposite corners, (0,0,0) and (5,5,1), which takes in all
        // 6 x 6 x 2 cells. The dialog must come after endHighlight, because the new sector takes
        // its box from the highlight.
        MapEditor::moveCursorTo(0, 0, 0);
        MapEditor::beginHighlight();
        MapEditor::moveCursorTo(5, 5, 1);
        MapEditor::endHighlight();
        editor->_customEvent_DefineSector();
        fill("NewSector.TIF2", "Hall");
        click("NewSector.OKButton");
        // Back to the origin, since later steps count on it: the status line reads (0,0,0:0) and
        // Enter paints the cell (0,0,0).
        MapEditor::moveCursorTo(0, 0, 0);
    }
    // Gives the text of the alert box on screen, or an empty string when none is showing. This is
    // the box a map maker sees; BrenicEngine::mapEditorLastAlert holds the back end's own message,
    // which may say more about the same refusal.
    std::string alert() const {
        auto e = IM::getShowingInterfaceByName("alertbox");
        return e ? e->body : std::string();
    }

    std::shared_ptr<Helper> helper;
    std::shared_ptr<Editor> editor;
};

// Checks what stands right after start-up, before any event is sent: the quit and save dialogs
// already exist but are hidden, while the menu bar shows.
TEST_F(MapEditorBehaviorTest, StartUpBuildsTheStandingDialogsAndTheMenuBarFromItsTable) {
    EXPECT_TRUE(editor->_ShortcutsEnabled);
    EXPECT_TRUE(editor->_OpenUIs && editor->_OpenUIs->empty());
    for (const char* hidden : {"Quit Dialog", "Yes Button", "SaveDialog", "SaveDialog.TIF1"}) {
        EXPECT_TRUE(IM::isInterfaceByName(hidden)) << hidden;
        EXPECT_FALSE(IM::showingInterfaceByName(hidden)) << hidden;
    }
    EXPECT_TRUE(IM::showingInterfaceByName("Menu"));
    // Eight menus, then 33 items, each sending an event the class answers.
    const auto& table = Editor::menuTable();
    // An entry without an event is a menu's heading, and one with an event is an item, so the two
    // counts together cover the whole table of 41 entries.
    EXPECT_EQ(std::count_if(table.begin(), table.end(), [](const Editor::MenuEntry& e) { return !e.event; }), 8);
    EXPECT_EQ(std::count_if(table.begin(), table.end(), [](const Editor::MenuEntry& e) { return e.event; }), 33);
    for (const auto& e : table) {
        if (e.event) {
            // Events are sent by name, and a name the class lacks is ignored without an error, as
            // the end of this test shows. A misspelt entry in the table would therefore be a dead
            // menu item, and this lookup is what catches it.
            EXPECT_TRUE(editor->classInfo().findMethod("_customEvent_" + std::string(e.event))) << e.identifier;
        }
    }
    // An item runs its event: "Toggle Grid" steps the grid mode from 1 to 2.
    const auto item = IM::getInterfaceByName("Menu.ViewMenu.submenu.Grid");
    ASSERT_TRUE(item && item->on_click);
    item->on_click();
    EXPECT_EQ(MapEditor::sector_grid_type, 2);
    // A message the class does not define changes nothing.
    Script::sayToScene("Map Editor Behavior", "_customEvent_NoSuchEvent", nullptr);
    EXPECT_TRUE(editor->_ShortcutsEnabled);
}

// Reads the lines through the functions that build them, first without a sector or palette and
// then with each added, so every fallback text is seen before the full one.
TEST_F(MapEditorBehaviorTest, TheStatusBarSaysTheSectorTheViewTheCursorAndThePalette) {
    EXPECT_EQ(editor->sectorLine(), "No Sectors");
    // The place after the colon is the sector's index, with "-" standing for none. It becomes 0
    // once defineSector has made and selected the first one.
    EXPECT_EQ(editor->viewLine(), "g (0,0,0:-)");
    EXPECT_EQ(editor->paletteLine(), "No Palette");
    defineSector();
    // Counting starts at 0, so a map with a single sector reads 0/0 and not 1/1.
    EXPECT_EQ(editor->sectorLine(), "Sector: 0/0");
    // Each toggle adds its letter to the line, turning "g" into "gsf".
    BrenicEngine::toggleSectorView();
    BrenicEngine::toggleFollowSector();
    EXPECT_EQ(editor->viewLine(), "gsf (0,0,0:0)");
    const struct {
        const char* palette;
        const char* tile;
        const char* line;
    } cases[] = {{"", "floor", "No Palette"}, {"Stone", "", "Stone (No Tile)"}, {"Stone", "floor", "Stone.floor"}};
    // The palette decides first: with none chosen the line is "No Palette" even though a tile is
    // set. With a palette and no tile it says so in brackets, and with both it joins them by a
    // dot.
    for (const auto& k : cases) {
        editor->_CurrentPalette = k.palette;
        editor->_CurrentTile = k.tile;
        EXPECT_EQ(editor->paletteLine(), k.line);
    }
    // A drawn frame keeps the line drawn last; an alert stands until a key.
    MapEditor::appendAlert("No sectors");
    // The alert is raised before the frame, so the frame is drawn with it pending. Drawing does
    // not use it up; the key press that follows does.
    frame();
    EXPECT_EQ(editor->_m, "Stone.floor");
    key(65, 'a');
    EXPECT_FALSE(BrenicEngine::mapEditorHasAlerts());
}

// Follows the list of open dialogs and the shortcut flag through several rounds of Escape. The
// flag is off while the list has entries and comes back on when it empties.
TEST_F(MapEditorBehaviorTest, EscapeClosesTheOpenDialogsAtOnceThenAsksToQuit) {
    editor->_customEvent_ExportMap();
    editor->_customEvent_DefineSector();
    editor->_customEvent_DefineSector();
    EXPECT_EQ(open(*editor), (std::vector<std::string>{"SaveDialog", "NewSector"})) << "listed once each";
    EXPECT_FALSE(editor->_ShortcutsEnabled);
    // Gated keys do nothing while a dialog is open; the level keys act.
    control("down", true);
    EXPECT_EQ(BrenicEngine::mapCursorRow(), 0);
    control("PgUP", true);
    EXPECT_EQ(BrenicEngine::mapCursorLvl(), 1);
    // One press closes both listed dialogs and turns the shortcuts on again. With the list empty,
    // the next press shows the quit dialog and the one after hides it.
    control("escape", true);
    EXPECT_TRUE(open(*editor).empty());
    EXPECT_TRUE(editor->_ShortcutsEnabled);
    EXPECT_FALSE(IM::showingInterfaceByName("SaveDialog"));
    control("escape", true);
    EXPECT_TRUE(IM::showingInterfaceByName("Quit Dialog"));
    EXPECT_TRUE(open(*editor).empty()) << "the quit dialog is never listed by Escape";
    control("escape", true);
    EXPECT_FALSE(IM::showingInterfaceByName("Quit Dialog"));
    // Quit lists it; No closes it.
    editor->_customEvent_Quit();
    // The menu's Quit goes through the list, unlike Escape, so the same dialog can be showing with
    // or without an entry. Code that asks whether it is open must not rely on the list alone.
    EXPECT_EQ(open(*editor), std::vector<std::string>{"Quit Dialog"});
    click("No Button");
    EXPECT_TRUE(open(*editor).empty());
    EXPECT_TRUE(editor->_ShortcutsEnabled);
}

// Covers the two sector dialogs, which treat numbers differently: the box settings cut a text to
// its whole number, while the ambient light keeps its fraction.
TEST_F(MapEditorBehaviorTest, TheSectorDialogsHandTheirTextsToTheBackEndWhichReadsTheNumbers) {
    defineSector();
    // An ASSERT and not an EXPECT, because the next line takes a reference to the first sector and
    // would otherwise index an empty list.
    ASSERT_EQ(MapEditor::currentMap->sectors.size(), 1u);
    auto& s = *MapEditor::currentMap->sectors[0];
    EXPECT_EQ(s.displayName, "Hall");
    EXPECT_EQ(s.referenceName, "Sector 0");
    // Settings: names as typed, numbers by their leading digits.
    editor->_customEvent_ConfigureSector();
    EXPECT_EQ(IM::getValue("ConfigureSector.TIF0").toText(), "Sector 0");
    const struct {
        const char* field;
        const char* text;
    } typed[] = {{"ConfigureSector.TIF1", ""},     {"ConfigureSector.TIFA2", "1.7"}, {"ConfigureSector.TIFB2", ""},
                 {"ConfigureSector.TIFA3", "3"},   {"ConfigureSector.TIFB3", "4"},   {"ConfigureSector.TIFC3", "2"},
                 {"ConfigureSector.TIFA4", "-2"}};
    // "1.7" becomes 1 and an empty text becomes 0, so the typed values arrive as row 1, column 0,
    // a size of 3 by 4 by 2 and a cameraY of -2. The sign is kept there, and an empty display name
    // is accepted as typed.
    for (const auto& t : typed) fill(t.field, t.text);
    click("ConfigureSector.OKButton");
    EXPECT_EQ(s.displayName, "");
    EXPECT_EQ(std::vector<int>({s.min_row, s.min_column, s.width, s.height, s.depth, s.cameraY}),
              (std::vector<int>{1, 0, 3, 4, 2, -2}));
    EXPECT_FALSE(IM::isInterfaceByName("ConfigureSector"));
    EXPECT_TRUE(editor->_ShortcutsEnabled);
    // A box that leaves the map is refused with the dialog's message.
    editor->_customEvent_ConfigureSector();
    // Only the first row is changed. Starting at row 4, a side of 3 or 4 cells runs past row 5,
    // the last one, so the box is refused and the row stays at 1.
    fill("ConfigureSector.TIFA2", "4");
    click("ConfigureSector.OKButton");
    EXPECT_EQ(alert(), "Could not set Sector Data Error");
    EXPECT_EQ(s.min_row, 1) << "nothing written";
    // The ambient light in per cent: shown as it is, so that OK without a
    // change keeps it; a base outside 0 to 100 % is refused with the alert
    // and nothing written, the dialog kept with what was typed.
    s.baseAmbient = 0.29;
    editor->_customEvent_SectorAmbient();
    EXPECT_EQ(IM::getValue("SectorAmbient.TIF1").toText(), "29");
    EXPECT_EQ(IM::getValue("SectorAmbient.TIF2").toText(), "15");
    click("SectorAmbient.OKButton");
    EXPECT_EQ(s.baseAmbient, 0.29);
    EXPECT_EQ(s.multAmbient, 0.15);
    const struct {
        const char* base;
        const char* alert;  // null: stored as base / 100
        double stored;
    } bases[] = {
        {"400", "Base Ambient is a share of full light, 0 to 100 %: 400 is refused.", 0},
        {"-5", "Base Ambient is a share of full light, 0 to 100 %: -5 is refused.", 0},
        {"100", nullptr, 1},
        {"12.5", nullptr, 0.125},
        {"0", nullptr, 0},
    };
    for (const auto& c : bases) {
        // Reset before each case to a value that none of the cases stores, so that a refusal which
        // wrote something cannot pass unnoticed.
        s.baseAmbient = 0.5;
        editor->_customEvent_SectorAmbient();
        fill("SectorAmbient.TIF1", c.base);
        // The limits hold for the base alone. The second field takes -5 and stores -0.05.
        fill("SectorAmbient.TIF2", "-5");
        click("SectorAmbient.OKButton");
        if (c.alert) {
            EXPECT_EQ(alert(), c.alert);
            EXPECT_EQ(s.baseAmbient, 0.5) << c.base << ": nothing written";
            EXPECT_EQ(IM::getValue("SectorAmbient.TIF1").toText(), c.base) << "what was typed is kept";
            // Both the alert and the dialog are still up after a refusal. They are put away so
            // that the next case reads a fresh alert and a dialog filled from the sector.
            click("alertboxbutton");
            click("SectorAmbient.CancelButton");
        } else {
            // The fraction survives here: "12.5" is stored as 0.125. Both ends of the range, 0 and
            // 100, are accepted.
            EXPECT_DOUBLE_EQ(s.baseAmbient, c.stored) << c.base;
            EXPECT_DOUBLE_EQ(s.multAmbient, -0.05);
        }
    }
}

// Walks through the lists of lights and exits in one go. The lights and the exit made early on
// stay in the map, and the later steps depend on them.
TEST_F(MapEditorBehaviorTest, TheLightAndExitListsOpenTheirDialogsAndTheDialogsCheckWhatTheBackEndCannot) {
    // Without a sector, the lists refuse.
    editor->_customEvent_AddSectorLight();
    EXPECT_EQ(alert(), "No sector selected.");
    click("alertboxbutton");
    defineSector();
    // Row 4, column 2 is where the new light and the new exit start, which is why the light's
    // first field offers "4" and the refused box below begins at row 4.
    MapEditor::moveCursorTo(4, 2, 0);
    editor->_customEvent_AddSectorLight();
    // In an empty list the entry for adding has index 0. Once a light exists, index 0 is that
    // light and the title begins with its number and type, as checked further down.
    EXPECT_EQ(IM::getInterfaceByName("addsectorlight.light.0")->title, "[+] Add Light");
    click("addsectorlight.light.0");
    EXPECT_FALSE(IM::isInterfaceByName("addsectorlight"));
    EXPECT_EQ(IM::getValue("AddSectorLight2.TIF0").toText(), "FLD");
    EXPECT_EQ(IM::getValue("AddSectorLight2.TIFA1").toText(), "4");
    EXPECT_EQ(IM::getValue("AddSectorLight2.TIF4").toText(), "100");
    // A type other than FLD or DIR keeps the dialog open.
    fill("AddSectorLight2.TIF0", "fld");
    click("AddSectorLight2.OKButton");
    EXPECT_EQ(alert(), "Invalid Type. Set FLD or DIR.");
    EXPECT_TRUE(IM::isInterfaceByName("AddSectorLight2"));
    fill("AddSectorLight2.TIF0", "FLD");
    // Light positions keep their fraction, unlike the boxes of sectors and exits: 2.5 rows of 32
    // give 80. The power is typed in per cent, so "50" is stored as 0.5.
    fill("AddSectorLight2.TIFA1", "2.5");
    fill("AddSectorLight2.TIF4", "50");
    click("AddSectorLight2.OKButton");
    const auto light = MapEditor::currentMap->myLights.back();
    EXPECT_DOUBLE_EQ(light->y, 2.5 * 32);
    EXPECT_DOUBLE_EQ(light->power, 0.5);
    editor->_customEvent_AddSectorLight();
    EXPECT_EQ(IM::getInterfaceByName("addsectorlight.light.0")->title.substr(0, 9), "00. FLD (");
    EXPECT_EQ(open(*editor), std::vector<std::string>{"addsectorlight"});

    // An exit: a new one over the cursor cell, then its dialog.
    editor->_customEvent_MakeExits();
    // With no exit yet, this click adds one. The exit remains in the map even when its settings
    // are refused, so the same click in the later steps opens that exit again and no second one
    // appears.
    click("addmapexit.exit.0");
    EXPECT_EQ(IM::getValue("ConfigureExit.TIF0").toText(), "keep.0");
    EXPECT_EQ(IM::getValue("ConfigureExit.TIF2").toText(), "");
    fill("ConfigureExit.TIF1", "Nowhere");
    click("ConfigureExit.OKButton");
    EXPECT_EQ(alert(), "Could not set Map Exit Data Error") << "an exit to no map";
    // The dialog's alert is the same for every refused exit, so the back end's own message is
    // compared too; it alone tells which check refused.
    EXPECT_EQ(BrenicEngine::mapEditorLastAlert(), "Exit not set: there is no map \"Nowhere\".");
    // A box that leaves the map is refused with its first cell outside.
    editor->_customEvent_MakeExits();
    click("addmapexit.exit.0");
    fill("ConfigureExit.TIF1", "keep");
    // "12.7" is cut to 12 for the last row and "-3" is kept for the first column. The scan starts
    // at the box's first cell, and (4,-3,0) is already outside because of its column.
    fill("ConfigureExit.TIFA4", "12.7");
    fill("ConfigureExit.TIFB3", "-3");
    click("ConfigureExit.OKButton");
    EXPECT_EQ(alert(), "Could not set Map Exit Data Error") << "a box outside the map";
    EXPECT_EQ(BrenicEngine::mapEditorLastAlert(), "Exit not set: (4,-3,0) is outside the map's 6 x 6 x 2 cells.");
    // The target map "keep" was valid in itself. Finding the name still empty shows that the box
    // is checked before anything is stored.
    EXPECT_FALSE(MapEditor::currentMap->mapExits[0]->mapName.value_or("").size()) << "nothing of it taken";
    // A place of arrival the map has no exit of is refused with the ones it has.
    editor->_customEvent_MakeExits();
    click("addmapexit.exit.0");
    fill("ConfigureExit.TIF1", "keep");
    fill("ConfigureExit.TIF2", "frnt");
    click("ConfigureExit.OKButton");
    EXPECT_EQ(alert(), "Could not set Map Exit Data Error") << "an exit to no exit";
    EXPECT_EQ(BrenicEngine::mapEditorLastAlert(),
              "Exit not set: map \"keep\" has no exit \"frnt\"; its places of arrival: keep.0.");
    EXPECT_FALSE(MapEditor::currentMap->mapExits[0]->mapName.value_or("").size()) << "nothing of it taken";
    // Numbers by their leading digits, inside the map; the exit arrives at
    // itself, the map's one exit.
    editor->_customEvent_MakeExits();
    click("addmapexit.exit.0");
    fill("ConfigureExit.TIF1", "keep");
    fill("ConfigureExit.TIF2", "keep.0");
    fill("ConfigureExit.TIFA4", "1.7");
    fill("ConfigureExit.TIFB3", "2");
    click("ConfigureExit.OKButton");
    const auto& exit = *MapEditor::currentMap->mapExits[0];
    EXPECT_EQ(exit.mapName, std::optional<std::string>("keep"));
    EXPECT_EQ(exit.max_row, 1);
    EXPECT_EQ(exit.min_col, 2);
}

// Takes the choices in the order the editor demands: a palette first, then a tile from it, then
// Enter. The tile picker refuses with an alert until a palette is chosen.
TEST_F(MapEditorBehaviorTest, ThePickersChooseThePaletteAndTheTileAndEnterPaintsWithThem) {
    defineSector();
    editor->_customEvent_SelectTile();
    EXPECT_EQ(alert(), "No palette selected.");
    click("alertboxbutton");
    editor->_customEvent_SelectPalette();
    EXPECT_EQ(open(*editor), std::vector<std::string>{"selectpalette"});
    click("selectpalette..Stone");
    EXPECT_EQ(editor->_CurrentPalette, "Stone");
    editor->_customEvent_SelectTile();
    // The picker names its buttons after the tiles of the chosen palette, so finding "wall" shows
    // that it listed "Stone".
    EXPECT_TRUE(IM::isInterfaceByName("selecttile.wall"));
    click("selecttile.wall");
    EXPECT_EQ(editor->_CurrentTile, "wall");
    EXPECT_TRUE(open(*editor).empty());
    EXPECT_FALSE(BrenicEngine::setPaletteByDescription("No such palette"));
    // Enter paints the cursor cell with a building tile of either kind.
    control("enter", true);
    auto node = MapEditor::currentMap->nodeAtGrid(0, 0, 0);
    ASSERT_TRUE(node && node->tile);
    EXPECT_EQ(node->tile->name, std::optional<std::string>("wall"));
}

// The dialog opened for a sprite depends on the tile's special kind. The test paints a chest,
// fills in its dialog, then changes the tile's kind to reach the other answers.
TEST_F(MapEditorBehaviorTest, TheSpecialDialogsAreFoundByTheKindTheSpriteOffers) {
    editor->_customEvent_ConfigureSprite();
    EXPECT_EQ(alert(), "No sprite here.");
    defineSector();
    // The palette and tile are set in the back end without the pickers, so the editor's own
    // _CurrentTile has to be set by hand to match before Enter paints.
    ASSERT_TRUE(BrenicEngine::setPaletteByDescription("Things"));
    ASSERT_TRUE(BrenicEngine::setTileByName(std::string("chest")));
    editor->_CurrentTile = "chest";
    control("enter", true);
    EXPECT_EQ(MapEditor::currentMap->placements.size(), 1u) << "the chest's placement";
    editor->_customEvent_ConfigureSprite();
    ASSERT_TRUE(IM::isInterfaceByName("CFG_CHEST"));
    EXPECT_EQ(IM::getValue("CFG_CHEST.TIF0").toText(), "") << "an empty chest offers nothing";
    // The sensor's dialog opened meanwhile: the chest's OK stores into the
    // chest all the same, once its contents name objects of the game.
    editor->_customEvent_CFG_SPEC_SENSOR();
    // Each comma separates two names, so "key," asks for "key" and for an object without a name,
    // and is refused for the second. One bad name refuses the whole list.
    const std::pair<const char*, const char*> refused[] = {
        {"", "Chest not set: name what it holds: objects of the game, separated by \",\" (objects: key)."},
        {"key,gold", "Chest not set: there is no object \"gold\" in the game (objects: key)."},
        {"key,", "Chest not set: there is no object \"\" in the game (objects: key)."},
    };
    for (const auto& [typed, why] : refused) {
        fill("CFG_CHEST.TIF0", typed);
        click("CFG_CHEST.OKButton");
        EXPECT_EQ(alert(), why);
        EXPECT_TRUE(IM::isInterfaceByName("CFG_CHEST")) << "the dialog stays with what was typed";
        // Slot 8 of the chest's data holds its contents. It is still empty after each refusal,
        // even where the list began with the valid "key".
        EXPECT_EQ((*MapEditor::getSpriteSpecialData(false, std::string("chest")))[8].toText(), "") << typed;
        click("alertboxbutton");
    }
    fill("CFG_CHEST.TIF0", "key");
    click("CFG_CHEST.OKButton");
    auto chest = MapEditor::getSpriteSpecialData(false, std::string("chest"));
    ASSERT_TRUE(chest);
    EXPECT_EQ((*chest)[8].toText(), "key");
    auto sensor = MapEditor::getSpriteSpecialData(false, std::string("sensor"));
    ASSERT_TRUE(sensor);
    // Slot 8 means something else for the sensor. Its 30 being untouched shows that the chest's OK
    // wrote by kind and not into the dialog opened last.
    EXPECT_EQ((*sensor)[8].toInt(), 30) << "the sensor keeps its defaults";
    // A tile whose kind no dialog answers.
    MapEditor::currentTile->specialType = "Horn";
    editor->_customEvent_ConfigureSprite();
    EXPECT_EQ(alert(), "EDMAP not configured to support this special.");
    MapEditor::currentTile->specialType = "door,switch";
    editor->_customEvent_ConfigureSprite();
    EXPECT_EQ(alert(), "Multiple TODO");
}

// Save takes the file name from the map's name, whereas Export takes what was typed, so the name
// checks are tried through Export.
TEST_F(MapEditorBehaviorTest, SaveWritesTheMapAndExportRefusesANameThatLeavesTheDataFolder) {
    editor->_customEvent_SaveMap();
    EXPECT_TRUE(std::filesystem::exists(folder / "keep.xml"));
    // Two names that climb out of the folder or start with a dot, and two that belong to the
    // game's own files, among them the library that SetUp wrote.
    for (const char* name : {"../x", ".x", "brenic.xml", "images.xml"}) {
        editor->_customEvent_ExportMap();
        fill("SaveDialog.TIF1", name);
        click("SaveDialog.SaveButton");
        // Searching backwards from position 0 can match at the start alone, so this tests the
        // message's prefix and leaves the reason after it open.
        EXPECT_EQ(BrenicEngine::mapEditorLastAlert().rfind("Map not saved: ", 0), 0u) << name;
        // Unlike the chest's dialog, the save dialog closes on a refusal too, so each round has to
        // open it again.
        EXPECT_TRUE(open(*editor).empty());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "x"));
    editor->_customEvent_ExportMap();
    fill("SaveDialog.TIF1", "copy.xml");
    click("SaveDialog.SaveButton");
    EXPECT_TRUE(std::filesystem::exists(folder / "copy.xml"));
    // Yes leaves: the map is dropped and the console boots again.
    editor->_customEvent_Quit();
    // Leaving clears the map, the initialised flag and every interface element before the switch
    // to scene 6, so that the boot starts from nothing.
    click("Yes Button");
    EXPECT_EQ(MapEditor::currentMap, nullptr);
    EXPECT_FALSE(Script::getGameAttribute("Game Initialized").toBool());
    EXPECT_EQ(switchedTo(), 6);
    EXPECT_TRUE(IM::interfaceElements.empty());
}

// Calls the helper's blocks directly with fractions and negative numbers, as script values are
// doubles while the elements hold integers.
TEST_F(MapEditorBehaviorTest, TheHelpersBlocksCutTheirPlacesAndSizesAndChooseTheirLayer) {
    const struct {
        double layer;
        std::int32_t id;
    } layers[] = {{6, 6}, {2.9, 2}, {-0.5, -1}, {-1, -1}};
    int n = 0;
    // A layer is cut to its whole part, so 2.9 gives 2, but anything below zero gives -1: -0.5
    // does not end up as layer 0. Places are simply cut toward zero, so -3.7 becomes -3.
    for (const auto& k : layers) {
        helper->_Layer = k.layer;
        const std::string name = "D" + std::to_string(n++);
        helper->_customBlock_MEUI_MakeDialog(name, -3.7, 10.2, 20.9, 14, "T");
        auto e = IM::getInterfaceByName(name);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->layerID, k.id) << k.layer;
        EXPECT_EQ(std::vector<int>({e->sx, e->sy, e->width}), (std::vector<int>{-3, 10, 20}));
    }
    helper->_customBlock_meui_label("D0.L", "D0", 4, 4, 40, 14, "Label");
    helper->_customBlock_meui_button("D0.B", "D0", 4, 4, 32, 14, "OK");
    EXPECT_FALSE(IM::getInterfaceByName("D0.L")->draw_border);
    EXPECT_TRUE(IM::getInterfaceByName("D0.B")->draw_border);
    EXPECT_TRUE(IM::getInterfaceByName("D0.B")->can_click);
    helper->_customBlock_meui_num_input("D0.N", "D0", 4, 20, 32, 14, std::string("1"));
    helper->_customBlock_meui_input("D0.T", "D0", 4, 40, 32, 14, std::string(""));
    auto numbers = IM::getInterfaceByName("D0.N")->tif, text = IM::getInterfaceByName("D0.T")->tif;
    // The same characters go to both fields. The number field starts with "1" and keeps the digit,
    // the point and the minus, ending as "15.-". It filters single characters and does not check
    // that they form a number, so whoever reads the text must cope with that.
    for (char ch : std::string("a5.-Z")) {
        auto typed = std::make_shared<platform::KeyboardEvent>(platform::KeyboardEvent::KEY_DOWN);
        // The key code is the same for every character, so the outcome rests on charCode alone.
        typed->keyCode = 'A';
        typed->charCode = ch;
        numbers->processKeyboard(typed);
        text->processKeyboard(typed);
    }
    EXPECT_EQ(numbers->content, "15.-");
    EXPECT_EQ(text->content, "a5.-Z");
}

// Builds a small menu by hand and opens its entries by name. Names need not be unique, which the
// second "Quit" is there to show.
TEST_F(MapEditorBehaviorTest, TheMenuHelpersRegistryTakesTheRowAddedLastAndPlacesItsDropDowns) {
    using MenuHelper = scripts::Design_715_715_UIMenuHelper;
    auto m = add<MenuHelper>("UI Menu Helper", "scripts.Design_715_715_UIMenuHelper", [](MenuHelper&) {});
    ASSERT_TRUE(m);
    // A static value, set before Initialize so that the drop-down's place is worked out against a
    // known screen edge.
    com::corvex::Engine::screenWidth = 480;
    m->_customEvent_Initialize();
    EXPECT_EQ(m->_MenuName, "menu");
    EXPECT_DOUBLE_EQ(m->_NextX, 2);
    m->_customBlock_add_main_option("File");
    m->_customBlock_add_space(10);
    m->_customBlock_add_menu_item("Save", "", "SaveMap", "Map Editor Behavior");
    m->_customBlock_add_menu_item("Quit", "", "Quit", "Map Editor Behavior");
    m->_customBlock_add_menu_item("Quit", "", "Properties", "Map Editor Behavior");
    // The option and the three items make four rows. The space moves the next place along but adds
    // no row, and the repeated name is kept as a row of its own.
    EXPECT_EQ(m->_SubmenuRegistry->size(), 4u);
    // The item of that name added last sends its event.
    m->_customBlock_open_menu_item("Quit");
    // The later "Quit" row carries the event Properties, so the quit dialog staying away shows
    // that the lookup did not stop at the first match.
    EXPECT_FALSE(IM::showingInterfaceByName("Quit Dialog"));
    m->_customBlock_open_menu_item("Nothing");
    EXPECT_NE(std::find(traces.begin(), traces.end(), "Nothing not found in menu."), traces.end());
    // A bar option's drop-down stands under it, clear of the screen's edge.
    m->_customBlock_add_submenu_item("Save", "File");
    m->_customBlock_open_menu_item("File");
    // "File" was the first option and so stands at the starting place of 2, which its drop-down
    // takes over.
    EXPECT_DOUBLE_EQ(m->_x, 2);
    EXPECT_TRUE(IM::showingInterfaceByName("File.dropdown"));
    m->_customEvent_CloseAllMenus();
    EXPECT_FALSE(IM::isInterfaceByName("File.dropdown"));
    EXPECT_TRUE(IM::isInterfaceByName("File")) << "the bar keeps its option";
}

// Widgets are lists of values looked up by name, and drawing one leaves its place, size and
// picture in the behaviour's fields, which is where the test reads them.
TEST_F(MapEditorBehaviorTest, TheSimpleGuisWidgetsAreRecordsDrawnAtTheirParentsPlace) {
    using Gui = scripts::Design_714_714_SimpleGUI;
    auto g = add<Gui>("Simple GUI", "scripts.Design_714_714_SimpleGUI", [](Gui&) {});
    ASSERT_TRUE(g);
    g->_customBlock_add_widget("palette", 20, 20, 440, 392);
    const auto record = g->_customBlock_get_widget_by_name("palette");
    ASSERT_TRUE(record && record->size() == 10u);
    // The fifth and sixth values follow from the arguments: 20 + 440 is 460 and 20 + 392 is 412.
    EXPECT_EQ((*record)[4].toFloat(), 460);
    EXPECT_EQ((*record)[5].toFloat(), 412);
    EXPECT_EQ((*(*record)[1].list())[0].toInt(), 0x263248);
    g->_customBlock_set_widget_title("palette", "Select Tile");
    // The record was fetched before the title was set and shows it all the same, so a fetched
    // record shares its style list with the registry and is no snapshot.
    EXPECT_EQ((*(*record)[1].list())[5].toText(), "Select Tile");
    g->_customBlock_add_widget("parent", 100, 50, 10, 10);
    g->_customBlock_add_widget("child", 10, 10, 30, 20);
    g->_customBlock_make_child("child", "parent");
    g->_customBlock_draw_widget("child");
    // The child's own 10,10 is added to the parent's 100,50, giving 110,60. Its size stays its own
    // and is not limited by the smaller parent.
    EXPECT_DOUBLE_EQ(g->_x, 110);
    EXPECT_DOUBLE_EQ(g->_y, 60);
    EXPECT_DOUBLE_EQ(g->_w, 30);
    EXPECT_DOUBLE_EQ(g->_h, 20);
    ASSERT_TRUE(g->_WidgetImage);
    EXPECT_EQ(g->_WidgetImage->width(), 60) << "the scale of 2";
    EXPECT_DOUBLE_EQ(g->_y2, 4) << "no title, no line";
    g->_customBlock_add_widget("huge", 0, 0, 1e9, 1e9);
    g->_customBlock_draw_widget("huge");
    // The picture of the last widget drawn remains, 30 wide at a scale of 2, so a refused size
    // leaves the earlier result in place instead of an empty one.
    EXPECT_EQ(g->_WidgetImage->width(), 60) << "a size no picture has is not drawn";
    g->_customBlock_draw_widget("nobody");
    EXPECT_NE(std::find(traces.begin(), traces.end(), "GERRElement \"nobody\" not found!"), traces.end());
}

}  // namespace
}  // namespace scripts_test
