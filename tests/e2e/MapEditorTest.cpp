// The map editor played as a map maker plays it, on the built isometric
// game: edmap at the boot console, the editor's keys, mouse and dialogs,
// saving, and the saved map read back and played.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <utility>

#include <pugixml.hpp>

#include "MapEditing.h"
#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "game/actors/YActor.h"
#include "game/actors/YLight.h"
#include "game/ai/YGraph.h"
#include "game/editor/MapEditor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/TextInputField.h"
#include "game/world/Tile.h"
#include "platform/assets/Image.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/List.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/console/Design_150_150_EditorBehavior.h"
#include "scripts/console/Design_202_202_LoadGameBehavior.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"
#include "scripts/editor/Design_714_714_SimpleGUI.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;

namespace {

using temple_run::Console;
using Editor = scripts::Design_712_712_MapEditorBehavior;
using game::editor::MapEditor;
using game::facade::BrenicEngine;
using game::ui::InterfaceElement;
using game::ui::InterfaceManager;

using temple_run::consoleLines;
using temple_run::sceneBehavior;

using map_editing::MapEditorGame;

TEST_F(MapEditorGame, EdmapOpensTheEditorOnTheMap) {
    command("edmap Atrium");
    EXPECT_EQ(consoleLines().back(), "Loading \"Map Editor\"");
    ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
    runner->frames(10);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    auto e = editor();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->_ShortcutsEnabled);
    EXPECT_EQ(MapEditor::currentMap->name, std::optional<std::string>("Atrium"));
    shot("editor-atrium");
}

// The atrium's camera cell typed eight rows before it in Configure Sector:
// from there the screen does not show the atrium, and Save refuses the map
// with a word on the status bar that names the sector and the largest size
// that camera cell shows, leaving the file as it was.
TEST_F(MapEditorGame, ASaveOfASectorItsCameraCellCannotShowIsRefused) {
    const fs::path file = game / "assets/data/Atrium.xml";
    const std::string before = e2e::fileText(file);
    command("edmap Atrium");
    ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
    runner->frames(5);
    ASSERT_NO_FATAL_FAILURE(menu("Sector", "Configure Sector"));
    ASSERT_NO_FATAL_FAILURE(retype("ConfigureSector.TIFA4", "-8"));
    ASSERT_NO_FATAL_FAILURE(closeWith("ConfigureSector", "OKButton"));
    const platform::Image shown = runner->screenshot();
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    runner->frames(1);
    EXPECT_EQ(BrenicEngine::mapEditorLastAlert(),
              "Map not saved: Sector 0 \"Atrium\" reaches past what its camera cell shows: its cell at row 0, "
              "column 0, level 0 is off the screen. From its camera cell at row -8, column 0, level 0 the screen "
              "shows none of level 0; from a camera cell at its first cell, row 0, column 0, level 0, it shows a "
              "sector of at most 6 by 6 cells.");
    EXPECT_GT(temple_run::changedPixels(shown, runner->screenshot(), {240, 12, 480, 26}), 40) << "said on the screen";
    EXPECT_EQ(e2e::fileText(file), before) << "the file as it was";
}

/// The assets of the file's placements, in order.
std::vector<std::string> placedIn(const pugi::xml_node& root) {
    std::vector<std::string> placed;
    for (auto place : root.children("place")) placed.push_back(place.attribute("asset").value());
    return placed;
}

TEST_F(MapEditorGame, EdmapAtriumPaintedAndSavedReadsBackItsCellsAndKeepsItsPlacements) {
    pugi::xml_document before;
    ASSERT_TRUE(before.load_file((game / "assets/data/Atrium.xml").c_str()));
    const std::vector<std::string> handMade = placedIn(before.document_element());
    ASSERT_GE(handMade.size(), 4u);
    EXPECT_EQ(handMade.front(), "roomstart");
    command("edmap Atrium");
    ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
    runner->frames(5);
    ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "moss"));
    EXPECT_EQ(editor()->paletteLine(), "Temple stone.moss");
    box(2, 0, 3, 1);
    runner->tap("ENTER");
    runner->frames(2);
    shot("editor-painted");
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    const std::string text = e2e::fileText(game / "assets/data/Atrium.xml");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    auto root = doc.document_element();
    int painted = 0;
    // The cells built (a mobile's tile, as the spike trap's on the spike
    // floor, is written with its sector).
    for (auto pt : root.children("pt"))
        if (!pt.attribute("sec") && pt.attribute("l").as_int() == 0 && pt.attribute("r").as_int() >= 2 &&
            pt.attribute("r").as_int() <= 3 && pt.attribute("c").as_int() <= 1) {
            EXPECT_STREQ(pt.attribute("ts").value(), "Temple");
            EXPECT_EQ(pt.attribute("tid").as_int(), 2) << pt.attribute("r").value() << "," << pt.attribute("c").value();
            ++painted;
        }
    EXPECT_EQ(painted, 4);
    EXPECT_EQ(placedIn(root), handMade);
    EXPECT_STREQ(root.attribute("shortdesc").value(), "Atrium");
    // The light, untouched, keeps the level its file gave it and gains no
    // value the file did not say.
    const pugi::xml_node light = root.child("ylight");
    EXPECT_STREQ(light.attribute("level").value(), before.document_element().child("ylight").attribute("level").value());
    EXPECT_STREQ(light.attribute("level").value(), "0.8");
    EXPECT_FALSE(light.attribute("sectorambient"));

    // An export named ../x is kept as typed and refused with a line in the
    // status bar.
    ASSERT_NO_FATAL_FAILURE(menu("File", "Export"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("SaveDialog.TIF1"));
    runner->type("../x");
    EXPECT_EQ(InterfaceManager::getValue("SaveDialog.TIF1").toText(), "../x");
    ASSERT_NO_FATAL_FAILURE(clickNamed("SaveDialog.SaveButton"));
    EXPECT_EQ(BrenicEngine::mapEditorLastAlert(),
              "Map not saved: \"../x.xml\" is no plain file name (a file is saved in the data folder itself).");
    for (const char* path : {"x.xml", "assets/x.xml", "assets/data/x.xml"}) EXPECT_FALSE(fs::exists(game / path)) << path;
    // One with a blank keeps it, and becomes a map file.
    ASSERT_NO_FATAL_FAILURE(menu("File", "Export"));
    ASSERT_NO_FATAL_FAILURE(clickAfterTextOf("SaveDialog.TIF1"));
    for (int i = 0; i < 4; ++i) runner->tap("BACKSPACE");
    runner->type("Atrium Copy");
    EXPECT_EQ(InterfaceManager::getValue("SaveDialog.TIF1").toText(), "Atrium Copy");
    ASSERT_NO_FATAL_FAILURE(clickNamed("SaveDialog.SaveButton"));
    EXPECT_EQ(e2e::fileText(game / "assets/data/Atrium Copy.xml"), text);

    // Escape asks, Yes leaves for the console, which boots again and reads
    // the map as it was saved.
    ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
    auto atrium = game::resources::ResourceHandler::getMapData("Atrium");
    ASSERT_TRUE(atrium);
    for (auto [r, c] : {std::pair{2, 0}, {2, 1}, {3, 0}, {3, 1}}) {
        auto node = atrium->nodeAtGrid(r, c, 0);
        ASSERT_TRUE(node && node->tile) << r << "," << c;
        EXPECT_EQ(node->tile->name, std::optional<std::string>("moss")) << r << "," << c;
    }
    EXPECT_EQ(atrium->placements.size(), handMade.size());
}

/// The last lines of the console, as many as given.
std::vector<std::string> lastLines(std::size_t n) {
    const auto lines = consoleLines();
    return std::vector<std::string>(lines.end() - std::ptrdiff_t(std::min(n, lines.size())), lines.end());
}

// The map is wider than the editor's view box of 10 x 10 cells, its one
// sector too; its name has a blank and comes after two refused.
// What the map maker is told of a sector the screen cannot show whole.
constexpr const char* TOO_WIDE =
    "Sector not made: Sector 0 \"Keep Hall\" reaches past what its camera cell shows: its cell at row 0, column 8, "
    "level 0 is off the screen. From its camera cell at row 0, column 0, level 0 the screen shows a sector of at most "
    "6 by 6 cells on level 0.";
constexpr const char* TOO_WIDE_AT_10 =
    "Sector 0 \"Keep Hall\" reaches past what its camera cell shows: its cell at row 6, column 6, level 0 is off the "
    "screen. From its camera cell at row 0, column 0, level 0 the screen shows a sector of at most 6 by 6 cells on "
    "level 0.";

TEST_F(MapEditorGame, ANewMapIsMadeSavedReadAtTheNextBootAndPlayed) {
    command("edmap NEW");
    EXPECT_EQ(lastLines(2), (std::vector<std::string>{"Name of the NEW map?", ">> "}));
    const std::vector<std::string> nameAgain{"Enter the (ID) name of the map.", ">> "};
    // A refusal, however long, is shown in rows the screen holds whole, and
    // the question is asked again.
    command("../Keep");
    EXPECT_EQ(lastLines(2), nameAgain);
    const auto lines = consoleLines();
    auto first = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) { return l.rfind("ME56: ", 0) == 0; });
    ASSERT_NE(first, lines.rend());
    std::string refusal;
    auto console = sceneBehavior<Console>("Load Game Behavior");
    for (auto row = lines.end() - std::distance(lines.rbegin(), first) - 1; row != lines.end() - 2; ++row) {
        refusal += *row;
        EXPECT_LE(scripts::support::textWidth(console->_TheFont, *row) / com::corvex::Engine::SCALE,
                  com::corvex::behavior::Script::getScreenWidth() - 2 * console->_StartX)
            << *row;
    }
    EXPECT_EQ(refusal, "ME56: Cannot name the map \"../Keep\": \"../Keep.xml\" is no plain file name (a file is saved "
                       "in the data folder itself).");
    EXPECT_GE(std::distance(lines.rbegin(), first), 3) << "in two rows or more";
    // A name too long for its file is refused as typed, not at every save,
    // in words that do not repeat it.
    command(std::string(300, 'V'));
    EXPECT_EQ(lastLines(2), nameAgain);
    {
        const auto now = consoleLines();
        auto at = std::find_if(now.rbegin(), now.rend(), [](const std::string& l) { return l.rfind("ME56: ", 0) == 0; });
        ASSERT_NE(at, now.rend());
        std::string said;
        for (auto row = now.end() - std::distance(now.rbegin(), at) - 1; row != now.end() - 2; ++row) said += *row;
        EXPECT_EQ(said, "ME56: Cannot name the map: the name is 300 bytes long, and a map's name may have at most 251 "
                        "(its file adds \".xml\").");
    }
    command("Atrium");
    EXPECT_EQ(lastLines(3), (std::vector<std::string>{"ME55: Cannot name the map \"Atrium\": there is a map "
                                                      "\"Atrium\" already.",
                                                      "Enter the (ID) name of the map.", ">> "}));
    command("Keep Hall");
    const std::vector<std::string> sizes{"Enter the dimensions of the map.", "Like this: rows,columns,levels", ">> "};
    EXPECT_EQ(lastLines(3), sizes);
    // No rows: the range said as it is taken, the question again.
    command("0,12,1");
    EXPECT_EQ(lastLines(4).front(), "ME09: Value must be element of [1,128].");
    EXPECT_EQ(lastLines(3), sizes);
    command("12,12,1");
    EXPECT_EQ(lastLines(3),
              (std::vector<std::string>{"Enter the tile dimensions of the map.", "Like this: tilesize,tiledepth", ">> "}));
    command("32,32");
    EXPECT_EQ(lastLines(2), (std::vector<std::string>{"OK, got it.", "Loading \"Map Editor\""}));
    ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
    runner->frames(5);
    auto e = editor();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->sectorLine(), "No Sectors");
    // A map without sectors has no sector graph to show.
    ASSERT_NO_FATAL_FAILURE(menu("AI", "View Sector AI Map"));
    ASSERT_NO_FATAL_FAILURE(alertSays("Could not show AI Map"));
    EXPECT_FALSE(InterfaceManager::isInterfaceByName("sectorGraphIE"));
    // Nor, with no sector selected, an in-sector graph.
    ASSERT_LT(BrenicEngine::mapSectorNumber(), 0);
    ASSERT_NO_FATAL_FAILURE(menu("AI", "View In-Sector AI Map at Current Level"));
    ASSERT_NO_FATAL_FAILURE(alertSays("Could not show In-Sector AI Map"));
    EXPECT_FALSE(InterfaceManager::isInterfaceByName("sectorGraphIE2"));

    // A sector of 11 x 11 cells, from the box: more than the screen shows
    // from its camera cell, so not made, and the status bar says why and
    // how large a sector may be.
    box(0, 0, 10, 10);
    ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("NewSector"));
    EXPECT_EQ(InterfaceManager::getValue("NewSector.TIF1").toText(), "Sector 0");
    ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.TIF2"));
    runner->type("Keep Hall");
    runner->frames(1);
    {
        // The field that takes the keys: its light text on a dark fill.
        auto field = InterfaceManager::getShowingInterfaceByName("NewSector.TIF2");
        ASSERT_TRUE(field);
        const temple_run::ScreenBox box{int(field->screenX()) + 2, int(field->screenY()) + 2,
                                        int(field->screenX() + field->width) - 2,
                                        int(field->screenY() + field->height) - 2};
        const platform::Image shot = runner->screenshot();
        auto luminance = [](std::uint32_t c) {
            return 0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF);
        };
        const int all = (box.x1 - box.x0) * (box.y1 - box.y0);
        const int dark = temple_run::pixelsIn(shot, box, [&](std::uint32_t c) { return luminance(c) < 48; });
        const int light = temple_run::pixelsIn(shot, box, [&](std::uint32_t c) { return luminance(c) > 160; });
        EXPECT_GT(dark, all / 2) << "a dark fill";
        EXPECT_GT(light, 20) << "the typed text light on it";
    }
    {
        const platform::Image before = runner->screenshot();
        ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
        runner->frames(1);
        EXPECT_EQ(e->sectorLine(), "No Sectors");
        EXPECT_EQ(BrenicEngine::mapEditorLastAlert(), TOO_WIDE);
        EXPECT_GT(temple_run::changedPixels(before, runner->screenshot(), {240, 12, 480, 26}), 40)
            << "said on the screen";
    }
    // One of 6 x 6 is made.
    box(0, 0, 5, 5);
    ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.TIF2"));
    runner->type("Keep Hall");
    ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
    EXPECT_EQ(e->sectorLine(), "Sector: 0/0");
    EXPECT_TRUE(e->_ShortcutsEnabled);
    // Cells put into it with = past what its camera cell shows are not
    // taken, and the status bar says so.
    box(6, 0, 10, 10);
    runner->tap("EQUAL");
    runner->frames(2);
    EXPECT_EQ(BrenicEngine::mapEditorLastAlert(), std::string("Cells not added: ") + TOO_WIDE_AT_10);
    EXPECT_LT(game::editor::MapEditor::currentMap->sectorAt(10, 10, 0), 0) << "the cells stay out of it";
    EXPECT_EQ(game::editor::MapEditor::currentMap->sectorAt(5, 5, 0), 0);
    // Its base ambient light is a share of full light: 400 % is refused in
    // the dialog, which keeps what was typed; half is taken.
    ASSERT_NO_FATAL_FAILURE(menu("Light", "Sector Ambient Light"));
    ASSERT_NO_FATAL_FAILURE(retype("SectorAmbient.TIF1", "400"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("SectorAmbient.OKButton"));
    ASSERT_NO_FATAL_FAILURE(alertSays("Base Ambient is a share of full light, 0 to 100 %: 400 is refused."));
    EXPECT_TRUE(InterfaceManager::showingInterfaceByName("SectorAmbient"));
    EXPECT_EQ(InterfaceManager::getValue("SectorAmbient.TIF1").toText(), "400");
    ASSERT_NO_FATAL_FAILURE(retype("SectorAmbient.TIF1", "50"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("SectorAmbient.OKButton"));
    EXPECT_FALSE(InterfaceManager::showingInterfaceByName("SectorAmbient"));
    EXPECT_DOUBLE_EQ(BrenicEngine::getSectorAmbientBase(0), 0.5);

    // Its floor, the walls round it and the start flag.
    ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "flagstone"));
    box(1, 1, 4, 4);
    runner->tap("ENTER");
    ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "wall"));
    for (auto [r0, c0, r1, c1] : {std::array{0, 0, 0, 5}, {5, 0, 5, 5}, {1, 0, 4, 0}, {1, 5, 4, 5}}) {
        box(r0, c0, r1, c1);
        runner->tap("ENTER");
        runner->frames(1);
    }
    ASSERT_NO_FATAL_FAILURE(choose("Temple things", "start flag"));
    walkTo(3, 3);
    runner->tap("ENTER");
    runner->frames(2);
    // The flag's special, through its dialog, which says what it takes:
    // any text is taken.
    ASSERT_NO_FATAL_FAILURE(menu("Tile", "Configure Sprite"));
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("CFG_FLAG"));
    ASSERT_NO_FATAL_FAILURE(saysWhatItTakes("CFG_FLAG", "Any text, or none: play begins at the first start flag"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_FLAG.TIF0"));
    runner->type("keep gate");
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_FLAG.OKButton"));
    EXPECT_FALSE(InterfaceManager::isInterfaceByName("CFG_FLAG"));
    EXPECT_FALSE(InterfaceManager::showingInterfaceByName("alertbox"));
    ASSERT_NO_FATAL_FAILURE(menu("Tile", "Configure Sprite"));
    EXPECT_EQ(InterfaceManager::getValue("CFG_FLAG.TIF0").toText(), "keep gate");
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_FLAG.OKButton"));
    shot("editor-new-map");

    // Leaving now would lose the new map: the quit dialog says so.
    auto quitSays = [&](const char* line) {
        runner->tap("ESCAPE");
        runner->frames(2);
        auto quit = InterfaceManager::getShowingInterfaceByName("Quit Dialog");
        ASSERT_TRUE(quit);
        EXPECT_EQ(quit->title, "Really Exit?");
        EXPECT_EQ(quit->body, line);
    };
    ASSERT_NO_FATAL_FAILURE(quitSays(Editor::UNSAVED));
    ASSERT_NO_FATAL_FAILURE(clickTitled("No"));

    // The Build commands and Save each say on the status bar's alert line,
    // under the view's line at the top right, what they did.
    const std::pair<const char*, std::string> commands[] = {
        {"Build Doorways", "Doorways built: 0."},
        {"Build Sector AI Map", "Sector AI map built."},
        {"Build In-Sector AI Map", "In-sector AI maps built."},
        {"Save", "Map saved to Keep Hall.xml and listed in brenic.xml: the next boot reads it."},
    };
    for (const auto& [item, said] : commands) {
        const platform::Image before = runner->screenshot();
        ASSERT_NO_FATAL_FAILURE(menu(std::string(item) == "Save" ? "File" : "Build", item));
        runner->frames(1);
        EXPECT_EQ(BrenicEngine::mapEditorLastAlert(), said);
        EXPECT_GT(temple_run::changedPixels(before, runner->screenshot(), {240, 12, 480, 26}), 40)
            << item << " said on the screen";
    }
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    const fs::path saved = game / "assets/data/Keep Hall.xml";
    ASSERT_TRUE(fs::exists(saved)) << BrenicEngine::mapEditorLastAlert();
    EXPECT_NE(e2e::fileText(game / "assets/data/brenic.xml").find("<library>Keep Hall.xml</library>"),
              std::string::npos);
    pugi::xml_document file;
    ASSERT_TRUE(file.load_file(saved.c_str()));
    EXPECT_STREQ(file.document_element().attribute("name").value(), "Keep Hall");
    EXPECT_DOUBLE_EQ(file.document_element().child("sector").attribute("baseambient").as_double(), 0.5);
    EXPECT_EQ(file.document_element().child("sector").attribute("width").as_int(), 6);

    ASSERT_NO_FATAL_FAILURE(quitSays(Editor::ALL_SAVED));
    ASSERT_NO_FATAL_FAILURE(clickTitled("No"));
    ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
    EXPECT_TRUE(game::resources::ResourceHandler::getMapData("Keep Hall")) << "the boot reads the sector";

    // The map maker makes the new map the game's start map, then boots again
    // and plays it.
    ASSERT_NO_FATAL_FAILURE(startOn("Keep Hall"));
    ASSERT_NO_FATAL_FAILURE(reboot());
    ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    auto keep = game::resources::ResourceHandler::getMapData("Keep Hall");
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->sectors.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(newGameFromTheConsole());
    ASSERT_EQ(ScenarioRunner::sceneID(), 30) << BrenicEngine::errorCodes();
    EXPECT_EQ(game::map::MapNode::currentMap, keep);
    auto p = game::player::Player::yactor;
    EXPECT_EQ(std::floor(p->gx / 32), 3);
    EXPECT_EQ(std::floor(p->gy / 32), 3);
    const double x0 = p->gx;
    runner->press("RIGHT");
    runner->frames(30);
    runner->release("RIGHT");
    runner->frames(20);
    EXPECT_GT(p->gx, x0 + 8) << "the player walks on the new floor";
    EXPECT_LT(p->gx, 5 * 32) << "and the east wall stops it";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    shot("played-new-map");
}


/// The special of that kind the map file holds at the cell, or an empty node.
pugi::xml_node specialIn(const pugi::xml_node& root, const char* kind, int row, int column) {
    for (auto sp : root.children("special"))
        if (std::string(sp.attribute("name").value()) == kind && sp.attribute("row").as_int() == row &&
            sp.attribute("col").as_int() == column)
            return sp;
    return {};
}

/// The texts of a special's parameters, in order.
std::vector<std::string> parametersOf(const pugi::xml_node& special) {
    std::vector<std::string> out;
    for (auto p : special.children("param"))
        out.push_back(p.attribute("string") ? p.attribute("string").value() : p.attribute("number").value());
    return out;
}

/// The text of the map's value of that behaviour and attribute, or "".
std::string mapValueIn(const pugi::xml_node& root, const char* behavior, const char* attribute) {
    for (auto t : root.children("text"))
        if (std::string(t.attribute("behavior").value()) == behavior &&
            std::string(t.attribute("attribute").value()) == attribute)
            return t.text().get();
    return "";
}

// The things of the editor's palette in a new map, the Vault, set in their
// dialogs and played as the temple's own: a door (the Trap Hall's gate) in
// a wall's gap, opened by a lever whose switch names it; a chest that gives
// what its dialog names; an exit tile whose dialog names the map behind its
// side and its door's key; a fire wall left with its first offers, which
// shoots; a lamp the player takes up, as the temple's oil lamp. A dialog's
// Cancel takes back the special its opening made, a sprite deleted takes
// its special with it (a chest's contents with a word on the status bar),
// and what the game cannot play is refused with an alert in the dialog.
TEST_F(MapEditorGame, ThePalettesThingsSetInTheirDialogsWorkInPlayAsTheTemplesOwn) {
    command("edmap NEW");
    command("Vault");
    command("8,8,2");
    command("32,32");
    ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
    runner->frames(5);
    auto e = editor();
    ASSERT_TRUE(e);
    // Two sectors over both levels (the gate rises into the upper one): the
    // south, where the player starts, holds a wall across row 4 with a gap
    // at column 3; the north, beyond it, the chest, the exit tile and the
    // fire wall, which wakes as the player enters it.
    for (auto [r0, r1] : {std::pair{4, 7}, {0, 3}}) {
        walkTo(r0, 0, 0);
        runner->press("TAB");
        runner->frames(1);
        walkTo(r1, 7, 1);
        runner->release("TAB");
        runner->frames(1);
        ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
        ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
    }
    ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "flagstone"));
    box(0, 0, 7, 7);
    runner->tap("ENTER");
    runner->frames(1);
    ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "wall"));
    for (auto [c0, c1] : {std::pair{0, 2}, {4, 7}}) {
        box(4, c0, 4, c1);
        runner->tap("ENTER");
        runner->frames(1);
    }
    ASSERT_NO_FATAL_FAILURE(placeAt("start flag", 6, 3));
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_FLAG"));
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_FLAG", "OKButton"));

    // The door in the gap: its dialog over the map with the door's first
    // offers, a uid typed.
    ASSERT_NO_FATAL_FAILURE(placeAt("door", 4, 3));
    const platform::Image map = runner->screenshot();
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_DOOR"));
    auto dialog = InterfaceManager::getShowingInterfaceByName("CFG_DOOR");
    ASSERT_TRUE(dialog);
    const int x0 = int(dialog->screenX()), y0 = int(dialog->screenY());
    const int x1 = x0 + int(dialog->width), y1 = y0 + int(dialog->height);
    EXPECT_EQ(x1 - x0, 288);
    EXPECT_EQ(y1 - y0, 207);
    EXPECT_GT(temple_run::changedPixels(runner->screenshot(), map, {x0, y0, x1, y1}), (x1 - x0) * (y1 - y0) / 4)
        << "the dialog drawn over the map";
    ASSERT_TRUE(shownTitled("Name UID"));
    EXPECT_EQ(InterfaceManager::getValue("CFG_DOOR.TIFA2").toText(), "0.85");
    EXPECT_EQ(InterfaceManager::getValue("CFG_DOOR.TIF5").toText(), "door-open");
    EXPECT_EQ(InterfaceManager::getValue("CFG_DOOR.TIF7").toText(), "closed");
    EXPECT_FALSE(e->_ShortcutsEnabled) << "the keys go to the dialog";
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_DOOR.TIF0"));
    runner->type("vaultdoor");
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_DOOR", "OKButton"));
    EXPECT_TRUE(e->_ShortcutsEnabled);
    runner->frames(2);
    EXPECT_LT(temple_run::changedPixels(runner->screenshot(), map, {x0, y0, x1, y1}), (x1 - x0) * (y1 - y0) / 50)
        << "the map seen again where the dialog was";
    // Opened again, it shows what was stored; what is typed before Cancel
    // is dropped.
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_DOOR"));
    EXPECT_EQ(InterfaceManager::getValue("CFG_DOOR.TIF0").toText(), "vaultdoor");
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_DOOR.TIF6"));
    runner->type("x");
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_DOOR", "CancelButton"));

    // The lever beside it: its switch moves gates, the door's uid typed as
    // its target.
    ASSERT_NO_FATAL_FAILURE(placeAt("lever", 5, 2));
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_SWITCH"));
    EXPECT_EQ(InterfaceManager::getValue("CFG_SWITCH.TIF1").toText(), "gate");
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_SWITCH.TIF2"));
    runner->type("vaultdoor");
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_SWITCH", "OKButton"));

    // The chest beyond the door: an empty chest offers nothing; a name the
    // game has no object of is refused in the dialog.
    ASSERT_NO_FATAL_FAILURE(placeAt("chest", 2, 3));
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_CHEST"));
    ASSERT_TRUE(shownTitled("List Container Contents A,B,C,..."));
    ASSERT_NO_FATAL_FAILURE(saysWhatItTakes("CFG_CHEST", "Objects of the game, separated by \",\""));
    EXPECT_EQ(InterfaceManager::getValue("CFG_CHEST.TIF0").toText(), "");
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_CHEST.TIF0"));
    runner->type("keystar");
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_CHEST.OKButton"));
    auto refusal = InterfaceManager::getShowingInterfaceByName("alertbox");
    ASSERT_TRUE(refusal);
    {
        // The refusal names objects the map maker may type, each one of the
        // game's.
        const std::string said = refusal->body;
        const std::string head = "Chest not set: there is no object \"keystar\" in the game (objects: ";
        ASSERT_EQ(said.rfind(head, 0), 0u) << said;
        const std::size_t more = said.find(" and ");
        ASSERT_NE(more, std::string::npos) << said;
        EXPECT_TRUE(said.ends_with(" more).")) << said;
        std::string names = said.substr(head.size(), more - head.size());
        int named = 0;
        for (std::size_t at = 0; at <= names.size(); ++named) {
            const std::size_t comma = std::min(names.find(", ", at), names.size());
            const std::string name = names.substr(at, comma - at);
            EXPECT_TRUE(game::resources::ResourceHandler::getObject(name)) << "\"" << name << "\" of " << said;
            at = comma + 2;
        }
        EXPECT_EQ(named, 6);
        shot("editor-chest-refused");
    }
    ASSERT_NO_FATAL_FAILURE(clickNamed("alertboxbutton"));
    EXPECT_EQ(InterfaceManager::getValue("CFG_CHEST.TIF0").toText(), "keystar") << "what was typed is kept";
    ASSERT_NO_FATAL_FAILURE(clickAfterTextOf("CFG_CHEST.TIF0"));
    for (int i = 0; i < 7; ++i) runner->tap("BACKSPACE");
    runner->type("Round Shield");
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_CHEST", "OKButton"));
    // The lamp beside it: the temple's oil lamp, which the player takes up.
    ASSERT_NO_FATAL_FAILURE(placeAt("lamp", 2, 5));
    // A chest given its contents and deleted takes them with it, and the
    // status bar says so: painted again, it holds nothing until its dialog
    // gives it them.
    ASSERT_NO_FATAL_FAILURE(placeAt("chest", 1, 1));
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_CHEST"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_CHEST.TIF0"));
    runner->type("Round Shield");
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_CHEST", "OKButton"));
    {
        const platform::Image before = runner->screenshot();
        runner->tap("DELETE");
        runner->frames(2);
        EXPECT_EQ(BrenicEngine::mapEditorLastAlert(),
                  "The chest at (1,1,0) went with its contents (Round Shield): a chest painted anew holds them again "
                  "once Configure Sprite gives it them.");
        EXPECT_GT(temple_run::changedPixels(before, runner->screenshot(), {240, 12, 480, 26}), 40)
            << "said on the screen";
    }
    // A second chest whose dialog is cancelled has no special; a second door
    // configured and deleted leaves none.
    ASSERT_NO_FATAL_FAILURE(placeAt("chest", 6, 6));
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_CHEST"));
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_CHEST", "CancelButton"));
    ASSERT_NO_FATAL_FAILURE(placeAt("door", 6, 1));
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_DOOR"));
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_DOOR", "OKButton"));
    runner->tap("DELETE");
    runner->frames(2);

    // The exit tile north of the wall: its dialog names the map behind its
    // east side and the key of its door; a map the game does not have is
    // refused.
    ASSERT_NO_FATAL_FAILURE(placeAt("exit tile", 1, 6));
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_EXITTILE"));
    ASSERT_TRUE(shownTitled("Exit Tile: East Side"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_EXITTILE.TIF0"));
    runner->type("Nowhere");
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_EXITTILE.TIFA1"));
    runner->type("1");
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_EXITTILE.OKButton"));
    refusal = InterfaceManager::getShowingInterfaceByName("alertbox");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->body, "Exit tile not set: there is no map \"Nowhere\".");
    ASSERT_NO_FATAL_FAILURE(clickNamed("alertboxbutton"));
    ASSERT_NO_FATAL_FAILURE(clickAfterTextOf("CFG_EXITTILE.TIF0"));
    for (int i = 0; i < 7; ++i) runner->tap("BACKSPACE");
    runner->type("Atrium");
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_EXITTILE", "OKButton"));

    // A fire wall at the north edge, its first offers kept: a wall that
    // fires south, the temple's fireball and its sound.
    ASSERT_NO_FATAL_FAILURE(placeAt("fire wall", 0, 5));
    ASSERT_NO_FATAL_FAILURE(configure("Configure Tile", "CFG_FBWALL"));
    const std::pair<const char*, const char*> defaults[] = {
        {"TIFA0", "1.25"}, {"TIFB0", "0.5"}, {"TIFC0", "0.3"}, {"TIF1", "fireball1"}, {"TIF2", "fireball-2"},
        {"TIF3", "enter-sector"}, {"TIF4", "exit-sector"}, {"TIFA5", "-1"}, {"TIFA6", "150"}, {"TIFA7", "90"},
        {"TIFA8", "0"}};
    for (const auto& [field, value] : defaults)
        EXPECT_EQ(InterfaceManager::getValue(std::string("CFG_FBWALL.") + field).toText(), value) << field;
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_FBWALL", "OKButton"));

    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    const fs::path file = game / "assets/data/Vault.xml";
    ASSERT_TRUE(fs::exists(file)) << BrenicEngine::mapEditorLastAlert();
    {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(file.c_str()));
        const pugi::xml_node root = doc.document_element();
        EXPECT_EQ(parametersOf(specialIn(root, "door", 4, 3)),
                  (std::vector<std::string>{"vaultdoor", "0", "0", "1", "0.85", "0", "0", "door-open", "door-close",
                                            "closed"}));
        EXPECT_EQ(parametersOf(specialIn(root, "switch", 5, 2)),
                  (std::vector<std::string>{"", "gate", "vaultdoor", ""}));
        EXPECT_EQ(parametersOf(specialIn(root, "chest", 2, 3)), std::vector<std::string>{"Round Shield"});
        EXPECT_FALSE(specialIn(root, "chest", 6, 6)) << "the cancelled chest's special";
        EXPECT_FALSE(specialIn(root, "chest", 1, 1)) << "the deleted chest's special";
        EXPECT_FALSE(specialIn(root, "door", 6, 1)) << "the deleted door's special";
        EXPECT_TRUE(specialIn(root, "fbwall", 0, 5));
        EXPECT_EQ(mapValueIn(root, "Grid Scene Exit", "EastExit"), "Atrium");
        EXPECT_EQ(mapValueIn(root, "Grid Scene Exit", "EastDoorNumber"), "1");
    }

    // Played: the game begins in the Vault without an error.
    ASSERT_NO_FATAL_FAILURE(startOn("Vault"));
    ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
    ASSERT_NO_FATAL_FAILURE(newGameFromTheConsole());
    ASSERT_EQ(ScenarioRunner::sceneID(), 30) << BrenicEngine::errorCodes();
    ASSERT_EQ(temple_run::mapName(), "Vault");
    ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    // The shut door stops the player in the gap.
    EXPECT_FALSE(TempleRun::walkTo(3, 3, 240)) << "through the shut door";
    EXPECT_GT(temple_run::player()->gy, 4 * 32) << "south of the wall";
    // Enter beside the lever opens the door, and the player walks through.
    // The lever stands on its cell's corner, as the map puts its objects.
    ASSERT_TRUE(TempleRun::walkTo(5.5, 3)) << temple_run::where();
    ASSERT_TRUE(TempleRun::walkTo(5.5, 1)) << temple_run::where();
    e2e::steerTo(*runner, 2 * 32 - 8, 5 * 32 + 2, 300);
    ASSERT_TRUE(runner->until([] { return BrenicEngine::isNearObject(); }, 60)) << "beside the lever, "
                                                                                 << temple_run::where();
    EXPECT_EQ(BrenicEngine::nearObjectType(), "switch");
    const auto gate = ScenarioRunner::firstOf("Gate");
    ASSERT_TRUE(gate);
    const double shutAt = gate->getY();
    enter();
    runner->frames(120);
    EXPECT_LT(gate->getY(), shutAt - 16) << "the door is drawn a level up";
    ASSERT_TRUE(TempleRun::walkTo(5.5, 3)) << temple_run::where();
    ASSERT_TRUE(TempleRun::walkTo(3, 3)) << "through the open door, " << temple_run::where();
    // The north sector entered, its fire wall shoots its fireballs.
    EXPECT_TRUE(runner->until([] { return ScenarioRunner::actorCount("Fireball") > 0; }, 300)) << "the fire wall fires";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    // Enter beside the chest shows its card; open, then take the shield.
    ASSERT_NO_FATAL_FAILURE(takeFromTheChestAt(3 * 32 - 8, 2 * 32 + 2, "Round Shield"));
    // Enter on the lamp's cell gives the player the oil lamp, as the
    // temple's lamp in its hall does.
    ASSERT_TRUE(TempleRun::walkTo(2, 5)) << "to the lamp, " << temple_run::where();
    enter();
    EXPECT_TRUE(temple_run::flag("Has Lamp"));
    EXPECT_EQ(BrenicEngine::countInventoryByName("Oil Lamp"), 1);
    EXPECT_EQ(ScenarioRunner::actorCount("Oil Lamp"), 0) << "taken up";
    runner->frames(30);
    // The exit tile leads east to the atrium, through a door the first key
    // opens: locked without it, open once the player has it (as the ivory
    // key's star gives it).
    ASSERT_TRUE(TempleRun::walkTo(3, 6)) << temple_run::where();
    ASSERT_TRUE(TempleRun::walkTo(1, 6)) << temple_run::where();
    enter();
    EXPECT_EQ(temple_run::mapName(), "Vault");
    auto hudLines = sceneBehavior<scripts::Design_319_319_HUDBehavior>("HUD Behavior")->shownLines();
    EXPECT_NE(std::find(hudLines.begin(), hudLines.end(), "The door is locked."), hudLines.end());
    com::corvex::behavior::Script::setGameAttribute("Has Key 1", runtime::Dynamic(true));
    enter();
    ASSERT_NO_FATAL_FAILURE(arrivedIn("Atrium"));
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The selected sector's dialogs in a new map, the Lantern Room, set as a map
// maker sets them and played: Configure Sector names the sector; Light's
// list adds a light at the cursor, its dialog moves it, sizes its reach and
// its power; Define Map Exits refuses an exit to a map the game does not
// have, and adds one along the east edge to the atrium's hall door. Saved, the file holds each as typed; the game plays
// the map with them, and the player walking east across the edge comes
// into the atrium.
TEST_F(MapEditorGame, TheSectorLightAndExitDialogsSetWhatTheMapPlays) {
    ASSERT_NO_FATAL_FAILURE(newFlooredMap("Lantern Room", 4, 8));
    ASSERT_NO_FATAL_FAILURE(placeAt("start flag", 2, 1));
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_FLAG"));
    ASSERT_NO_FATAL_FAILURE(closeWith("CFG_FLAG", "OKButton"));

    // The sector's display name.
    ASSERT_NO_FATAL_FAILURE(menu("Sector", "Configure Sector"));
    ASSERT_TRUE(shownTitled("Edit Sector Properties"));
    ASSERT_NO_FATAL_FAILURE(retype("ConfigureSector.TIF1", "Lantern Hall"));
    ASSERT_NO_FATAL_FAILURE(closeWith("ConfigureSector", "OKButton"));

    // A light: added at the cursor's cell, then moved to row 1, column 6,
    // with a reach of three cells and full power.
    walkTo(0, 0);
    ASSERT_NO_FATAL_FAILURE(menu("Light", "Sector Light Sources"));
    ASSERT_NO_FATAL_FAILURE(clickTitled("[+] Add Light"));
    ASSERT_TRUE(shownTitled("Edit Sector Light"));
    EXPECT_EQ(InterfaceManager::getValue("AddSectorLight2.TIFA1").toText(), "0");
    for (const auto& [field, value] : {std::pair{"AddSectorLight2.TIFA1", "1"}, {"AddSectorLight2.TIFB1", "6"},
                                       {"AddSectorLight2.TIFC1", "0.5"}, {"AddSectorLight2.TIF2", "96"},
                                       {"AddSectorLight2.TIF3", "32"}, {"AddSectorLight2.TIF4", "100"}})
        ASSERT_NO_FATAL_FAILURE(retype(field, value));
    ASSERT_NO_FATAL_FAILURE(closeWith("AddSectorLight2", "OKButton"));
    ASSERT_NO_FATAL_FAILURE(menu("Light", "Sector Light Sources"));
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("addsectorlight.light.1")) << "the light listed, then the add line";
    runner->tap("ESCAPE");
    runner->frames(2);

    // An exit to a map the game does not have is refused, and not saved.
    ASSERT_NO_FATAL_FAILURE(menu("Build", "Define Map Exits"));
    ASSERT_NO_FATAL_FAILURE(clickTitled("[+] Add Exit"));
    ASSERT_NO_FATAL_FAILURE(retype("ConfigureExit.TIF1", "Nowhere"));
    ASSERT_NO_FATAL_FAILURE(retype("ConfigureExit.TIF2", "x"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("ConfigureExit.OKButton"));
    EXPECT_EQ(BrenicEngine::mapEditorLastAlert(), "Exit not set: there is no map \"Nowhere\".");
    ASSERT_NO_FATAL_FAILURE(alertSays("Could not set Map Exit Data Error"));
    // An exit along the east edge, to the atrium's hall door.
    ASSERT_NO_FATAL_FAILURE(menu("Build", "Define Map Exits"));
    ASSERT_NO_FATAL_FAILURE(clickTitled("[+] Add Exit"));
    ASSERT_TRUE(shownTitled("Map Exit Properties"));
    for (const auto& [field, value] :
         {std::pair{"ConfigureExit.TIF0", "east"}, {"ConfigureExit.TIF1", "Atrium"}, {"ConfigureExit.TIF2", "fromhall"},
          {"ConfigureExit.TIFA3", "0"}, {"ConfigureExit.TIFB3", "7"}, {"ConfigureExit.TIFC3", "0"},
          {"ConfigureExit.TIFA4", "3"}, {"ConfigureExit.TIFB4", "7"}, {"ConfigureExit.TIFC4", "0"}})
        ASSERT_NO_FATAL_FAILURE(retype(field, value));
    ASSERT_NO_FATAL_FAILURE(closeWith("ConfigureExit", "OKButton"));

    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    const fs::path file = game / "assets/data/Lantern Room.xml";
    ASSERT_TRUE(fs::exists(file)) << BrenicEngine::mapEditorLastAlert();
    {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(file.c_str()));
        const pugi::xml_node root = doc.document_element();
        EXPECT_STREQ(root.child("sector").attribute("displayname").value(), "Lantern Hall");
        const pugi::xml_node light = root.child("ylight");
        ASSERT_TRUE(light);
        EXPECT_DOUBLE_EQ(light.attribute("row").as_double(), 1);
        EXPECT_DOUBLE_EQ(light.attribute("col").as_double(), 6);
        EXPECT_DOUBLE_EQ(light.attribute("level").as_double(), 0.5);
        EXPECT_DOUBLE_EQ(light.attribute("radius").as_double(), 96);
        EXPECT_DOUBLE_EQ(light.attribute("power").as_double(1), 1) << "full power, the reader's default";
        ASSERT_EQ(std::distance(root.children("mapexit").begin(), root.children("mapexit").end()), 1)
            << "the refused exit left out";
        const pugi::xml_node exit = root.child("mapexit");
        EXPECT_STREQ(exit.attribute("referencename").value(), "east");
        EXPECT_STREQ(exit.attribute("mapname").value(), "Atrium");
        EXPECT_STREQ(exit.attribute("targetname").value(), "fromhall");
        EXPECT_EQ(exit.attribute("mincol").as_int(), 7);
        EXPECT_EQ(exit.attribute("maxrow").as_int(), 3);
    }

    ASSERT_NO_FATAL_FAILURE(startOn("Lantern Room"));
    ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
    ASSERT_NO_FATAL_FAILURE(newGameFromTheConsole());
    ASSERT_EQ(temple_run::mapName(), "Lantern Room") << BrenicEngine::errorCodes();
    {
        // The game's map holds the light where it was typed (the temple's
        // flagstones take no light: the light is seen on lit faces only).
        const auto& played = game::map::MapNode::currentMap;
        ASSERT_TRUE(played);
        std::vector<std::shared_ptr<game::actors::YLight>> lights;
        for (const auto& l : played->myLights)
            if (l && !l->autoSun) lights.push_back(l);
        ASSERT_EQ(lights.size(), 1u);
        EXPECT_DOUBLE_EQ(lights[0]->x, 6 * temple_run::TILE);
        EXPECT_DOUBLE_EQ(lights[0]->y, 1 * temple_run::TILE);
        EXPECT_DOUBLE_EQ(lights[0]->z, 0.5 * temple_run::TILE);
        EXPECT_DOUBLE_EQ(lights[0]->radius, 96);
        EXPECT_EQ(played->sectors.at(0)->displayName, "Lantern Hall");
    }
    ASSERT_TRUE(TempleRun::walkTo(2, 6)) << temple_run::where();
    ASSERT_NO_FATAL_FAILURE(leaveThrough("DOWN", "RIGHT", "Atrium"));
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace

namespace {

// The editor changes the game's own copy of a map: leaving it boots the
// console again, so that the changes not saved are gone and the game plays
// the map as it was saved. "Room A" is named at the console as it is.
TEST_F(MapEditorGame, LeavingTheEditorDiscardsWhatWasNotSavedAndTheGamePlaysWhatWas) {
    auto paintWalls = [this] {
        command("edmap Room A");
        ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes() << consoleLines().back();
        runner->frames(5);
        ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "wall"));
        box(5, 1, 6, 2);
        runner->tap("ENTER");
        runner->frames(2);
        EXPECT_EQ(MapEditor::currentMap->nodeAtGrid(5, 1, 0)->tile->name, std::optional<std::string>("wall"));
    };
    auto tileAt = [](int r, int c) {
        auto m = game::resources::ResourceHandler::getMapData("Room A");
        auto node = m ? m->nodeAtGrid(r, c, 0) : nullptr;
        return node && node->tile ? node->tile->name.value_or("") : std::string("none");
    };
    const std::string before = tileAt(5, 1);
    ASSERT_NE(before, "wall");
    ASSERT_NO_FATAL_FAILURE(paintWalls());
    ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
    EXPECT_EQ(tileAt(5, 1), before) << "not saved: gone";
    // Thrown out by an engine error, the map maker comes back to a console
    // that boots again, as Close brings him, and then shows the error.
    ASSERT_NO_FATAL_FAILURE(paintWalls());
    BrenicEngine::userError("ME99", "a report in the map editor");
    ASSERT_TRUE(runner->untilScene(6, 200));
    ASSERT_TRUE(untilPrompt()) << "the console boots again: " << BrenicEngine::errorCodes();
    {
        const auto lines = consoleLines();
        const auto halt = std::find(lines.begin(), lines.end(), "* * *  ERRORS ENCOUNTERED  * * *");
        ASSERT_NE(halt, lines.end());
        EXPECT_NE(std::find(halt, lines.end(), "ME99: a report in the map editor"), lines.end());
        EXPECT_NE(std::find(lines.begin(), halt, "Initialization complete."), halt) << "after the boot";
    }
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    EXPECT_EQ(tileAt(5, 1), before) << "not saved: gone after the error too";
    ASSERT_NO_FATAL_FAILURE(paintWalls());
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
    EXPECT_EQ(tileAt(5, 1), "wall") << "saved: read again";
    ASSERT_NO_FATAL_FAILURE(newGameFromTheConsole());
    EXPECT_EQ(ScenarioRunner::sceneID(), 30) << BrenicEngine::errorCodes();
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    EXPECT_EQ(game::map::MapNode::currentMap->nodeAtGrid(5, 1, 0)->tile->name, std::optional<std::string>("wall"));
    shot("played-saved-walls");
}

/// The doorways of a saved map file, as owner>to and their box.
std::vector<std::string> doorwaysIn(const pugi::xml_node& root) {
    std::vector<std::string> out;
    for (auto d : root.children("doorway")) {
        std::string line = std::string(d.attribute("ownerid").value()) + ">" + d.attribute("toid").value();
        for (const char* a : {"minrow", "maxrow", "mincol", "maxcol", "minlvl", "maxlvl"})
            line += std::string(" ") + d.attribute(a).value();
        out.push_back(line);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The Trap Hall's doorways are its file's own: the court's through the
// gate's cell is none the cells make. A save keeps them, unedited and after
// a cell of the court is painted.
TEST_F(MapEditorGame, TheTrapHallSavedKeepsTheDoorwayThroughItsGate) {
    const std::vector<std::string> handMade{"0>1 2 2 6 6 0 0", "1>0 2 2 7 7 0 0"};
    pugi::xml_document source;
    ASSERT_TRUE(source.load_file((game / "assets/data/Trap Hall.xml").c_str()));
    ASSERT_EQ(doorwaysIn(source.document_element()), handMade);
    command("edmap Trap Hall");
    ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
    runner->frames(5);
    auto savedDoorways = [this] {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file((game / "assets/data/Trap Hall.xml").c_str()));
        return doorwaysIn(doc.document_element());
    };
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    EXPECT_EQ(savedDoorways(), handMade);
    ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "moss"));
    walkTo(5, 1);
    runner->tap("ENTER");
    runner->frames(2);
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    const auto after = savedDoorways();
    for (const auto& d : handMade) EXPECT_NE(std::find(after.begin(), after.end(), d), after.end()) << d;
    ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
    EXPECT_TRUE(game::resources::ResourceHandler::getMapData("Trap Hall"));
}

// The AI menu's views of the Trap Hall, as the map maker opens them: the
// sector graph, a dot at each sector's first cell and a line along each
// doorway, in a dialog of the picture's size; the selected sector's
// in-sector graph, a dot a cell 15 pixels apart, its title naming sector
// and level. (A map without sectors has neither: the new map's test.)
// A view asked for again while it stands stays one dialog; its Close
// button takes it away and gives the keys back to the editor.
TEST_F(MapEditorGame, TheAIViewsShowTheTrapHallsSectorGraphAndASectorsCells) {
    command("edmap Trap Hall");
    ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
    runner->frames(5);
    auto e = editor();
    ASSERT_TRUE(e);
    const auto map = MapEditor::currentMap;
    ASSERT_TRUE(map);
    // Each sector's first row and column, from the map's sector map.
    std::map<int, std::pair<int, int>> first;
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c)
            for (int l = 0; l < map->depth; ++l)
                if (const int s = map->sectorAt(r, c, l); s >= 0) {
                    auto [it, made] = first.try_emplace(s, r, c);
                    it->second = {std::min(it->second.first, r), std::min(it->second.second, c)};
                }
    ASSERT_EQ(first.size(), 2u) << "the court and the gallery";
    int farRow = 0, farCol = 0;
    for (const auto& [s, rc] : first) farRow = std::max(farRow, rc.first), farCol = std::max(farCol, rc.second);

    constexpr std::uint32_t SECTOR_DOT = 0x7E97A2, GROUND = 0x070D19, LINKED_CELL = 0xFFE0E0;
    auto pixel = [](const platform::Image& shot, double x, double y) { return shot.at(int(x), int(y)) & 0xFFFFFFu; };
    ASSERT_NO_FATAL_FAILURE(menu("AI", "View Sector AI Map"));
    auto view = InterfaceManager::getShowingInterfaceByName("sectorGraphIE");
    ASSERT_TRUE(view) << BrenicEngine::mapEditorLastAlert();
    EXPECT_EQ(view->title, "AI Sector Graph");
    EXPECT_EQ(view->width, 5 * farCol + 60);
    EXPECT_EQ(view->height, 5 * farRow + 78 + 20);
    EXPECT_FALSE(e->_ShortcutsEnabled);
    {
        const platform::Image shot = runner->screenshot();
        const double x0 = view->screenX(), y0 = view->screenY();
        for (const auto& [s, rc] : first)
            EXPECT_EQ(pixel(shot, x0 + 5 * rc.second + 30, y0 + 5 * rc.first + 48), SECTOR_DOT) << "sector " << s;
        // The doorway's line between the two dots, at its middle.
        const auto a = first.begin()->second, b = std::next(first.begin())->second;
        const double mx = x0 + 5 * 0.5 * (a.second + b.second) + 30, my = y0 + 5 * 0.5 * (a.first + b.first) + 48;
        EXPECT_GT(temple_run::pixelsIn(shot, {int(mx) - 1, int(my) - 1, int(mx) + 2, int(my) + 2},
                                       [](std::uint32_t c) { return (c & 0xFFFFFFu) != GROUND; }),
                  0)
            << "the doorway's line";
        EXPECT_EQ(pixel(shot, mx, my + 8), GROUND) << "the picture's ground beside it";
    }
    ASSERT_NO_FATAL_FAILURE(menu("AI", "View Sector AI Map"));
    EXPECT_EQ(std::count_if(e->_OpenUIs->begin(), e->_OpenUIs->end(),
                            [](const runtime::Dynamic& d) { return d.toText() == "sectorGraphIE"; }),
              1)
        << "asked again, still one dialog";
    ASSERT_NO_FATAL_FAILURE(clickNamed("sectorGraphIE.CancelButton"));
    EXPECT_FALSE(InterfaceManager::isInterfaceByName("sectorGraphIE")) << "Close takes it away";
    EXPECT_TRUE(e->_ShortcutsEnabled);

    // The selected sector's cells, each a dot, once its graph is built.
    ASSERT_NO_FATAL_FAILURE(menu("Build", "Build In-Sector AI Map"));
    EXPECT_EQ(BrenicEngine::mapEditorLastAlert(), "In-sector AI maps built.");
    const int selected = BrenicEngine::mapSectorNumber();
    ASSERT_GE(selected, 0);
    const auto sector = map->getSector(selected);
    ASSERT_TRUE(sector);
    ASSERT_NO_FATAL_FAILURE(menu("AI", "View In-Sector AI Map at Current Level"));
    view = InterfaceManager::getShowingInterfaceByName("sectorGraphIE2");
    ASSERT_TRUE(view) << BrenicEngine::mapEditorLastAlert();
    EXPECT_EQ(view->title, "InSector AI Graph--Sector " + std::to_string(selected) + ".0");
    EXPECT_EQ(view->width, 15 * sector->width + 45);
    EXPECT_EQ(view->height, 15 * sector->height + 51 + 20);
    {
        const platform::Image shot = runner->screenshot();
        const double x0 = view->screenX(), y0 = view->screenY();
        const auto [r0, c0] = first.at(selected);
        int linked = 0, cells = 0;
        for (int r = r0; r < r0 + sector->height; ++r)
            for (int c = c0; c < c0 + sector->width; ++c) {
                if (map->sectorAt(r, c, 0) != selected) continue;
                ++cells;
                linked += pixel(shot, x0 + 15 * (c - c0) + 30, y0 + 15 * (r - r0) + 36) == LINKED_CELL;
            }
        EXPECT_GT(cells, 0);
        EXPECT_GT(linked, cells / 2) << "the walkable cells linked to their neighbours";
    }
    ASSERT_NO_FATAL_FAILURE(clickNamed("sectorGraphIE2.CancelButton"));
    EXPECT_FALSE(InterfaceManager::isInterfaceByName("sectorGraphIE2"));
    EXPECT_TRUE(e->_ShortcutsEnabled);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// One stair painted in a floor: its walls and the floors beside it are each
// in front of the next, and no order of them all draws them (SR00). The
// boot once refused such a map. Now the editor saves it as any other, the
// boot reads it with a notice of the cycle, and the game plays it with the
// stair drawn as a stair that has an order is.
TEST_F(MapEditorGame, AStairWhoseWallsHaveNoDrawingOrderIsSavedBootedAndDrawn) {
    ASSERT_NO_FATAL_FAILURE(newFlooredMap("Stair Hall", 6, 6));
    ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "stair"));
    walkTo(4, 4);
    runner->tap("ENTER");
    runner->frames(2);
    ASSERT_NO_FATAL_FAILURE(placeAt("start flag", 1, 1));
    ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_FLAG"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_FLAG.OKButton"));
    std::vector<std::string> notices;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& text, const std::string&) {
        if (text.rfind("Notice. Stair Hall", 0) == 0) notices.push_back(text);
    });
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    EXPECT_EQ(BrenicEngine::mapEditorLastAlert(),
              "Map saved to Stair Hall.xml and listed in brenic.xml: the next boot reads it.");
    ASSERT_NO_FATAL_FAILURE(startOn("Stair Hall"));
    // The save's own build of the file told it too; the boot's is wanted.
    notices.clear();
    ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
    runtime::setTraceSink(nullptr);
    ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    std::string shown;
    for (const auto& line : consoleLines()) shown += line + "\n";
    EXPECT_EQ(shown.find("refused"), std::string::npos) << shown;
    ASSERT_TRUE(game::resources::ResourceHandler::getMapData("Stair Hall"));
    EXPECT_EQ(notices, std::vector<std::string>{"Notice. Stair Hall.0: SR00: Cyclic Wall Dependency Graph or "
                                                "Eschering of Walls; the edges that close its cycles are left out."});

    ASSERT_NO_FATAL_FAILURE(newGameFromTheConsole());
    ASSERT_EQ(ScenarioRunner::sceneID(), 30) << BrenicEngine::errorCodes();
    runner->frames(2);
    const platform::Image frame = runner->screenshot();
    EXPECT_LT(temple_run::pixelsIn(frame, {0, 0, frame.width, frame.height}, temple_run::colourIs(0x3a0c0c)),
              frame.width * frame.height / 100)
        << "the room, not the error scene";
    // The stair's green slope, whole in front of the floor behind it, and
    // its dark side below.
    EXPECT_GE(temple_run::pixelsIn(frame, {110, 190, 210, 230}, temple_run::colourIs(0x4a6a48)), 400);
    EXPECT_GE(temple_run::pixelsIn(frame, {110, 190, 210, 230}, temple_run::colourIs(0x0b1016)), 400);
    EXPECT_NEAR(temple_run::barShown(frame, temple_run::HP_BAR), 1, 0.011) << "the red bar full";
    shot("stair-hall");
}

// Two start flags in a room: the game begins with one player, on the first
// flag placed (each flag once made a player of its own).
TEST_F(MapEditorGame, TwoStartFlagsBeginTheGameWithOnePlayerOnTheFirst) {
    ASSERT_NO_FATAL_FAILURE(newFlooredMap("Two Starts", 6, 6));
    for (const auto& [r, c] : {std::pair{1, 1}, {4, 4}}) {
        ASSERT_NO_FATAL_FAILURE(placeAt("start flag", r, c));
        // The second is taken with a word in the status bar where play
        // begins.
        if (r == 4)
            EXPECT_EQ(BrenicEngine::mapEditorLastAlert(), "A start flag stands at (1,1,0) already: play begins there.");
        else
            EXPECT_FALSE(BrenicEngine::mapEditorHasAlerts()) << BrenicEngine::mapEditorLastAlert();
        ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_FLAG"));
        ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_FLAG.OKButton"));
    }
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    ASSERT_NO_FATAL_FAILURE(startOn("Two Starts"));
    ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
    // The title's New Game: the player made, and one alone.
    ASSERT_NO_FATAL_FAILURE(newGameFromTheConsole());
    ASSERT_EQ(ScenarioRunner::sceneID(), 30) << BrenicEngine::errorCodes();
    runner->frames(30);
    EXPECT_EQ(ScenarioRunner::actorCount("Explorer"), 1);
    const auto p = temple_run::player();
    ASSERT_TRUE(p);
    EXPECT_EQ(int(p->gy / temple_run::TILE), 1);
    EXPECT_EQ(int(p->gx / temple_run::TILE), 1);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// Map files the boot cannot use are refused alone: one whose sector is
// wider than its view box, and one whose sector lies where the screen put on
// its camera cell does not show it (the camera cell eight rows before the
// room, so that the room's west cells lie left of the screen). The console
// names each, and the rest of the game boots and plays.
TEST_F(MapEditorGame, AMapTheBootCannotUseIsRefusedAloneAndTheGamePlays) {
    const fs::path data = game / "assets/data";
    struct Case {
        const char* from;
        const char* name;
        const char* was;
        const char* becomes;
        std::string refusal;
    };
    const Case cases[] = {
        {"Loose Value", "Wide Hall", "<viewbox width=\"12\"", "<viewbox width=\"1\"",
         "Map \"Wide Hall\" (Wide Hall.xml) refused: RHG1: "},
        {"Room 27", "Far Camera", "cameraY=\"0\"", "cameraY=\"-8\"",
         "Map \"Far Camera\" refused: SE01: Cell off the screen. Far Camera.0: Sector 0 "
         "\"Runes' Chamber\" reaches past what its camera cell shows: its cell at row 0, column 0, level 0 is off the "
         "screen."},
    };
    std::string index = e2e::fileText(data / "brenic.xml");
    for (const auto& c : cases) {
        std::string text = e2e::fileText(data / (std::string(c.from) + ".xml"));
        const std::string named = "name=\"" + std::string(c.from) + "\"";
        const std::size_t at = text.find(named);
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, named.size(), "name=\"" + std::string(c.name) + "\"");
        const std::size_t was = text.find(c.was);
        ASSERT_NE(was, std::string::npos) << c.name;
        text.replace(was, std::string(c.was).size(), c.becomes);
        std::ofstream(data / (std::string(c.name) + ".xml")) << text;
        index.insert(index.rfind("</index>"), "\t<library>" + std::string(c.name) + ".xml</library>\n");
    }
    std::ofstream(data / "brenic.xml") << index;
    ASSERT_NO_FATAL_FAILURE(reboot());
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    std::string shown;
    for (const auto& line : consoleLines()) shown += line;
    for (const auto& c : cases) {
        EXPECT_NE(shown.find(c.refusal), std::string::npos) << c.name << ": " << shown;
        EXPECT_FALSE(game::resources::ResourceHandler::getMapData(c.name));
        EXPECT_TRUE(game::resources::ResourceHandler::getMapData(c.from));
    }
    EXPECT_NE(shown.find("All maps processed; 2 maps refused."), std::string::npos) << shown;
    // Asked to edit it, the console says why the game holds no such map
    // and how it is mended, not that it is not found.
    command("edmap Wide Hall");
    const auto lines = consoleLines();
    const auto typed = std::find(lines.rbegin(), lines.rend(), ">> edmap Wide Hall");
    ASSERT_NE(typed, lines.rend());
    std::string said;
    for (auto row = typed.base(); row != lines.end() - 1; ++row) said += *row;
    EXPECT_EQ(said.rfind("Map \"Wide Hall\" (Wide Hall.xml) refused: RHG1: ", 0), 0u) << said;
    EXPECT_TRUE(said.ends_with("Mend its file, then reboot to read it again.")) << said;
    EXPECT_EQ(said.find("not found"), std::string::npos) << said;
    EXPECT_EQ(lines.back(), ">> ");
    EXPECT_EQ(ScenarioRunner::sceneID(), 6);
    ASSERT_NO_FATAL_FAILURE(newGameFromTheConsole());
    EXPECT_EQ(ScenarioRunner::sceneID(), 30) << BrenicEngine::errorCodes();
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace

namespace {

using BlockEditor = scripts::Design_150_150_EditorBehavior;

/// The colour of a pixel of a picture of the screen.
std::uint32_t rgb(const platform::Image& shot, int x, int y) { return shot.at(x, y) & 0xFFFFFFu; }

/// The pixels of the colour in the box from (x0, y0) to before (x1, y1).
int pixelsOf(const platform::Image& shot, std::uint32_t colour, int x0, int y0, int x1, int y1) {
    return temple_run::pixelsIn(shot, {x0, y0, x1, y1}, temple_run::colourIs(colour));
}

/// The screen point of a pixel of a piece's picture at a cell of the block
/// editor: its picture stands 16 left of and `height` above the cell's
/// corner as the isometric view projects it (the scene 288 high, the view
/// three levels deep).
std::pair<int, int> onScreen(int row, int column, int level, int height, int px, int py) {
    const int gx = column * 16, gy = row * 16, gz = level * 32;
    return {gx - gy + 288 - 16 + px, (gx + gy) / 2 + 96 - gz - height + py};
}

// The block editor, which the console's blocks opens, as a map maker sees
// it: the grid of 10 by 10 cells with the cursor on its first cell and the
// cursor's cell at the bottom right; a mode button shows the structure
// palette; the arrows move the cursor's box; a block chosen from the
// palette is highlighted there, placed with Enter and seen in the view; the
// delete and stairs commands take it away and build stairs; another mode
// empties the palette; and Escape returns to the console.
TEST_F(MapEditorGame, TheBlockEditorPlacesBlocksDeletesThemAndBuildsStairs) {
    command("blocks");
    EXPECT_EQ(consoleLines().back(), "Loading \"Block Editor\"");
    ASSERT_TRUE(runner->untilScene(48, 200)) << BrenicEngine::errorCodes();
    runner->frames(20);
    auto e = sceneBehavior<BlockEditor>("Editor Behavior");
    ASSERT_TRUE(e);
    ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    // The colours of the pictures: the scene's ground, the grid's lines, the
    // cursor's box and the status line, the stone block's right and left
    // faces, the mode buttons' fill off and on and their frame off.
    const std::uint32_t ground = 0x191615, grid = 0x4a5a6a, yellow = 0xf8e080, stone = 0x5a5470,
                        stoneLeft = 0x6a6488, buttonOff = 0x263248, buttonOn = 0xe8b64c, frameOff = 0x5a6a88;
    const auto click = [&](double x, double y) {
        runner->moveMouse(x, y);
        runner->frames(2);
        runner->click(x, y);
        runner->frames(3);
    };
    // The cursor's box: its 32 by 48 picture at the cell.
    const auto cursorPixels = [&](const platform::Image& shot, int row, int column, int level) {
        const auto [x, y] = onScreen(row, column, level, 32, 0, 0);
        return pixelsOf(shot, yellow, x, y, x + 32, y + 48);
    };
    // The status line's box in the bottom right corner.
    const auto statusPixels = [&](const platform::Image& shot) { return pixelsOf(shot, yellow, 300, 255, 480, 272); };

    // The grid: the outline of every corner cell of the 10 by 10, none a
    // cell beyond them; the cursor's box on the first cell; its cell written
    // at the bottom right; no palette before a mode is chosen.
    const platform::Image start = runner->screenshot();
    for (const auto& [row, column] : {std::pair{0, 0}, {0, 9}, {9, 0}, {9, 9}}) {
        const auto [x, y] = onScreen(row, column, 0, 0, 0, 0);
        EXPECT_GT(pixelsOf(start, grid, x, y, x + 32, y + 16), 20) << "the grid's cell " << row << "," << column;
    }
    for (const auto& [row, column] : {std::pair{10, 4}, {4, 10}, {10, 10}}) {
        const auto [x, y] = onScreen(row, column, 0, 0, 8, 4);
        EXPECT_EQ(pixelsOf(start, grid, x, y, x + 16, y + 8), 0) << "no grid at " << row << "," << column;
    }
    EXPECT_GT(cursorPixels(start, 0, 0, 0), 60) << "the cursor's box on the first cell";
    EXPECT_GT(statusPixels(start), 30) << "the cursor's cell at the bottom right";
    EXPECT_EQ(rgb(start, 24, 208), ground) << "no palette";
    EXPECT_EQ(rgb(start, 18, 42), buttonOff) << "the Structure button, off";

    // The pointer over a mode button frames it; away, the frame goes.
    runner->moveMouse(52, 124);
    runner->frames(2);
    EXPECT_EQ(rgb(runner->screenshot(), 16, 124), buttonOn) << "the Lighting button under the pointer";
    runner->moveMouse(200, 20);
    runner->frames(2);
    EXPECT_EQ(rgb(runner->screenshot(), 16, 124), frameOff);

    // The Structure button: on, and the palette below the buttons.
    click(52, 52);
    platform::Image view = runner->screenshot();
    EXPECT_EQ(rgb(view, 18, 42), buttonOn) << "the Structure button, on";
    EXPECT_EQ(rgb(view, 24, 208), stoneLeft) << "the stone block in the palette";
    EXPECT_NE(rgb(view, 64, 208), ground) << "the mossy block beside it";
    EXPECT_NE(rgb(view, 24, 262), ground) << "the stairs command below";
    ASSERT_TRUE(e->_Palette1);
    EXPECT_EQ(e->_Palette1->size(), 7u);

    // The arrows, Shift with Up a level: the box moves to its new cell and
    // the status line changes with it.
    for (const char* key : {"RIGHT", "RIGHT", "RIGHT", "DOWN", "DOWN", "LEFT", "RIGHT"}) runner->tap(key);
    runner->press("SHIFT");
    runner->tap("UP");
    runner->release("SHIFT");
    runner->frames(2);
    EXPECT_EQ(e->_m, "row: 2  col: 3  level: 1") << "the line drawn";
    const platform::Image moved = runner->screenshot();
    EXPECT_GT(cursorPixels(moved, 2, 3, 1), 60) << "the cursor's box on its new cell";
    // The left half of the first cell's box, which the new one leaves free.
    EXPECT_GT(pixelsOf(start, yellow, 272, 64, 288, 112), 20);
    EXPECT_EQ(pixelsOf(moved, yellow, 272, 64, 288, 112), 0) << "the box no longer on the first cell";
    EXPECT_GT(temple_run::changedPixels(moved, start, {300, 255, 480, 272}), 0) << "the status line";
    EXPECT_GT(statusPixels(moved), 30);

    // The stone block chosen: a highlight round it in the palette, and
    // Enter places it at the cursor, where the view shows its right face.
    EXPECT_EQ(rgb(moved, 14, 200), ground);
    const auto [fx, fy] = onScreen(2, 3, 1, 32, 24, 30);
    EXPECT_NE(rgb(moved, fx, fy), stone);
    click(32, 212);
    EXPECT_EQ(e->_SelectedBlock, com::corvex::behavior::Script::getActorType(322));
    EXPECT_EQ(e->_Special, "");
    view = runner->screenshot();
    {
        // The highlight's yellow, a fifth of it over the ground, round the
        // block's picture and not round its neighbour's.
        const std::uint32_t rim = rgb(view, 14, 200);
        const int r = rim >> 16, g = (rim >> 8) & 0xFF, b = rim & 0xFF;
        EXPECT_TRUE(r > 0x19 + 30 && g > 0x16 + 20 && std::abs(b - 0x15) < 8) << std::hex << rim;
        EXPECT_EQ(rgb(view, 54, 200), ground) << "the mossy block not highlighted";
    }
    runner->tap("ENTER");
    runner->frames(2);
    view = runner->screenshot();
    EXPECT_EQ(rgb(view, fx, fy), stone) << "the block in the view";
    ASSERT_TRUE(e->_customBlock_eb_getblock(2, 3, 1));

    // The delete command takes it away again.
    click(72, 260);
    EXPECT_EQ(e->_Special, "Delete");
    runner->tap("ENTER");
    runner->frames(2);
    EXPECT_EQ(e->_customBlock_eb_getblock(2, 3, 1), nullptr);
    const platform::Image after = runner->screenshot();
    EXPECT_EQ(temple_run::changedPixels(after, moved, {120, 0, after.width, 250}), 0) << "the view as it was before the block";

    // The stairs command at row 4: four steps back to row 1, 8, 16, 24 and 32
    // high, each seen on its cell.
    runner->tap("DOWN");
    runner->tap("DOWN");
    runner->frames(1);
    click(32, 260);
    EXPECT_EQ(e->_Special, "Stairs1");
    runner->tap("ENTER");
    runner->frames(2);
    view = runner->screenshot();
    const int heights[] = {8, 16, 24, 32};
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(e->_customBlock_eb_getblock(4 - k, 3, 1)) << k;
        const auto [x, y] = onScreen(4 - k, 3, 1, heights[k], 24, 8 + heights[k]);
        EXPECT_EQ(rgb(view, x, y), stone) << "step " << k;
    }
    EXPECT_EQ(ScenarioRunner::actorCount("Stone Block"), 1) << "the palette's own: a command places no block";

    // The Sectors button: the Structure button off, the palette gone.
    click(52, 88);
    view = runner->screenshot();
    EXPECT_EQ(rgb(view, 18, 42), buttonOff);
    EXPECT_EQ(rgb(view, 18, 78), buttonOn);
    EXPECT_EQ(rgb(view, 24, 208), ground);
    EXPECT_EQ(rgb(view, 64, 208), ground);
    EXPECT_TRUE(e->_Palette1->empty());
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    shot("block-editor");

    // Escape: back at the console, whose prompt shows where the editor was
    // and which answers a command.
    runner->tap("ESCAPE");
    ASSERT_TRUE(runner->untilScene(6, 200));
    ASSERT_TRUE(untilPrompt()) << BrenicEngine::errorCodes();
    runner->frames(2);
    const platform::Image console = runner->screenshot();
    EXPECT_GT(pixelsOf(console, 0xDFF9D1, 0, 40, 24, 54), 4) << "the console's prompt";
    EXPECT_EQ(pixelsOf(console, grid, 120, 60, 460, 260), 0) << "the editor's grid gone";
    EXPECT_EQ(pixelsOf(console, buttonOn, 0, 30, 100, 170), 0) << "and its buttons";
    command("errors");
    const auto lines = consoleLines();
    EXPECT_EQ(lines.back(), ">> ");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No errors encountered."), lines.end());
}

}  // namespace

namespace {

/// The stage box of a display object's picture.
temple_run::ScreenBox stageBoxOf(const platform::DisplayObject& o, double width, double height) {
    const platform::Point p0 = o.localToGlobal(platform::Point(0, 0));
    const platform::Point p1 = o.localToGlobal(platform::Point(width, height));
    return {int(std::floor(std::min(p0.x, p1.x))), int(std::floor(std::min(p0.y, p1.y))),
            int(std::ceil(std::max(p0.x, p1.x))), int(std::ceil(std::max(p0.y, p1.y)))};
}

/// What the screen shows with the display object and without it, in its box.
int pixelsItChanges(ScenarioRunner& runner, platform::DisplayObject& o, const temple_run::ScreenBox& box) {
    const platform::Image with = runner.screenshot();
    o.setVisible(false);
    runner.frames(1);
    const platform::Image without = runner.screenshot();
    o.setVisible(true);
    runner.frames(1);
    return temple_run::changedPixels(with, without, box);
}

// A map of 24 by 24 cells, larger than the screen, which shows about six of
// the view's ten rows: wherever the cursor goes, its picture is on the
// screen, and the cells painted next to it are drawn there.
TEST_F(MapEditorGame, OnAMapLargerThanTheScreenTheViewKeepsTheCursorAndThePaintedCellsBesideItInSight) {
    command("edmap NEW");
    command("Odd Vault");
    command("24,24,3");
    command("32,32");
    ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
    runner->frames(5);
    // Three small sectors along row 11, floored.
    for (int c : {3, 6, 9}) {
        box(10, c - 1, 12, c + 1);
        ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
        ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
    }
    ASSERT_EQ(editor()->sectorLine(), "Sector: 2/2");
    ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "flagstone"));
    box(10, 2, 12, 10);
    runner->tap("ENTER");
    runner->frames(2);
    // The tile picker again: it opens on the tile in use, and each tile's
    // cell holds its whole picture, the picker inside the screen.
    runner->tap("T");
    runner->frames(2);
    {
        auto picker = InterfaceManager::getShowingInterfaceByName("selecttile");
        ASSERT_TRUE(picker);
        EXPECT_GE(picker->screenX(), 0);
        EXPECT_LE(picker->screenX() + picker->width, com::corvex::behavior::Script::getScreenWidth());
        int tiles = 0;
        for (const auto& e : InterfaceManager::activeElements()) {
            if (!e || !e->id.starts_with("selecttile.") || !e->background_image) continue;
            ++tiles;
            EXPECT_GE(e->width, e->background_image->width()) << e->id << " holds its picture";
            EXPECT_GE(e->height, e->background_image->height()) << e->id;
            EXPECT_EQ(e->mouse_is_over, e->id == "selecttile.flagstone") << e->id;
        }
        EXPECT_GT(tiles, 2);
        shot("editor-tile-picker");
        runner->tap("ESCAPE");
        runner->frames(2);
        ASSERT_FALSE(InterfaceManager::showingInterfaceByName("selecttile"));
    }
    // The grid's marks off: the floor is seen as it is drawn.
    for (int i = 0; i < 2; ++i) {
        runner->tap("G");
        runner->frames(2);
    }
    ASSERT_EQ(editor()->viewLine().find('g'), std::string::npos) << editor()->viewLine();
    const int W = int(com::corvex::behavior::Script::getScreenWidth());
    const int H = int(com::corvex::behavior::Script::getScreenHeight());
    const auto& cursor = MapEditor::cursor;
    ASSERT_TRUE(cursor && cursor->img);
    const struct {
        int r, c;
        bool painted;
    } cells[] = {{11, 3, true}, {11, 6, true}, {11, 9, true}, {23, 23, false}, {0, 0, false}};
    for (const auto& at : cells) {
        walkTo(at.r, at.c);
        runner->frames(2);
        const std::string where = std::to_string(at.r) + "," + std::to_string(at.c);
        EXPECT_NE(editor()->viewLine().find("(" + where + ",0:"), std::string::npos) << editor()->viewLine();
        const auto bitmap = cursor->img->bitmapData();
        ASSERT_TRUE(bitmap);
        const temple_run::ScreenBox seen = stageBoxOf(*cursor->img, bitmap->width(), bitmap->height());
        EXPECT_TRUE(seen.x0 >= 0 && seen.y0 >= 0 && seen.x1 <= W && seen.y1 <= H)
            << "the cursor at " << where << " drawn at " << seen.x0 << "," << seen.y0 << " to " << seen.x1 << ","
            << seen.y1;
        EXPECT_GT(pixelsItChanges(*runner, *cursor->img, seen), 100) << "the cursor seen at " << where;
        if (!at.painted) continue;
        shot("editor-odd-vault-" + std::to_string(at.c));
        // Each painted cell beside the cursor: its floor's top face seen in
        // the middle of its picture's upper half.
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int r = at.r + dr, c = at.c + dc;
                const int vr = r - MapEditor::camera_r, vc = c - MapEditor::camera_c;
                ASSERT_TRUE(vr >= 0 && vr < MapEditor::view_height && vc >= 0 && vc < MapEditor::view_width)
                    << r << "," << c << " beside the cursor at " << where << " is in the view";
                const int vl = 0 - MapEditor::camera_l;
                ASSERT_TRUE(vl >= 0 && vl < MapEditor::view_depth);
                const std::size_t i = std::size_t((vl * MapEditor::view_height + vr) * MapEditor::view_width + vc);
                auto image = std::dynamic_pointer_cast<com::corvex::graphics::BitmapWrapper>(
                    (*MapEditor::drawMap)[i].object());
                ASSERT_TRUE(image && image->img);
                const auto drawn = image->img->bitmapData();
                ASSERT_TRUE(drawn);
                const temple_run::ScreenBox cell = stageBoxOf(*image->img, drawn->width(), drawn->height());
                EXPECT_TRUE(cell.x0 >= 0 && cell.y0 >= 0 && cell.x1 <= W && cell.y1 <= H)
                    << r << "," << c << " on the screen";
                // The floor's picture there makes the screen's pixels.
                const auto floor = MapEditor::currentMap->nodeAtGrid(r, c, 0);
                ASSERT_TRUE(floor && floor->tile) << r << "," << c << " painted";
                EXPECT_EQ(drawn, floor->tile->editorTile) << r << "," << c;
                EXPECT_GT(pixelsItChanges(*runner, *image->img, cell), 200) << r << "," << c << " drawn";
            }
    }

    // Another palette chosen: its status names no tile of the last one.
    runner->tap("L");
    runner->frames(1);
    ASSERT_NO_FATAL_FAILURE(clickTitled("Temple things"));
    runner->frames(1);
    EXPECT_EQ(editor()->_m, "Temple things (No Tile)") << "the status bar's palette line as drawn";

    // Escape with a menu open closes the menu; then it asks, and the
    // shortcuts wait for the answer.
    ASSERT_NO_FATAL_FAILURE(clickTitled("View"));
    ASSERT_TRUE(shownTitled("Toggle Grid"));
    runner->tap("ESCAPE");
    runner->frames(1);
    EXPECT_FALSE(shownTitled("Toggle Grid")) << "the menu closed";
    EXPECT_FALSE(InterfaceManager::showingInterfaceByName("Quit Dialog")) << "not asked over the menu";
    runner->tap("ESCAPE");
    runner->frames(1);
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("Quit Dialog"));
    const std::string view = editor()->viewLine();
    for (const char* key : {"G", "V", "F"}) {
        runner->tap(key);
        runner->frames(1);
    }
    EXPECT_EQ(editor()->viewLine(), view) << "G, V and F wait under the question";
    runner->tap("ESCAPE");
    runner->frames(1);
    EXPECT_FALSE(InterfaceManager::showingInterfaceByName("Quit Dialog"));
    runner->tap("G");
    runner->frames(1);
    EXPECT_NE(editor()->viewLine(), view) << "G acts again";
}

}  // namespace

namespace {

// Exits as a map maker meets them over two sittings: a box outside the map
// is refused with the reason in the status bar and left out of the file;
// after the map is opened again, Add Exit proposes a name no exit has.
// Ctrl with a page key steps the selected sector and leaves the cursor's
// level, which the exit dialog then offers, as it was.
TEST_F(MapEditorGame, ExitsKeepInsideTheMapAndTakeUnusedNamesAndCtrlPageKeepsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(newFlooredMap("Odd Vault", 4, 8, 3));
    walkTo(1, 2);
    for (const char* page : {"PAGE_DOWN", "PAGE_UP"}) {
        runner->press("CONTROL");
        runner->press(page);
        runner->frames(20);
        runner->release(page);
        runner->release("CONTROL");
        runner->frames(2);
        EXPECT_NE(editor()->viewLine().find("(1,2,0:"), std::string::npos) << page << ": " << editor()->viewLine();
        EXPECT_EQ(editor()->sectorLine(), "Sector: 0/0") << page;
    }
    auto addExit = [&](const std::string& proposed) {
        ASSERT_NO_FATAL_FAILURE(menu("Build", "Define Map Exits"));
        ASSERT_NO_FATAL_FAILURE(clickTitled("[+] Add Exit"));
        ASSERT_TRUE(shownTitled("Map Exit Properties"));
        EXPECT_EQ(InterfaceManager::getValue("ConfigureExit.TIF0").toText(), proposed);
        EXPECT_EQ(InterfaceManager::getValue("ConfigureExit.TIFC3").toText(), "0") << "the cursor's level";
    };
    const struct {
        const char* proposed;
        const char* map;
        int r0, c0, r1, c1;
        const char* refusal;
    } exits[] = {
        {"Odd Vault.0", "Nowhere", 0, 7, 3, 7, "Exit not set: there is no map \"Nowhere\"."},
        {"Odd Vault.1", "Atrium", 0, 7, 3, 7, nullptr},
        {"Odd Vault.2", "Atrium", 30, 30, 30, 30, "Exit not set: (30,30,0) is outside the map's 4 x 8 x 3 cells."},
        {"Odd Vault.3", "Atrium", 0, 0, 9, 0, "Exit not set: (9,0,0) is outside the map's 4 x 8 x 3 cells."},
    };
    for (const auto& e : exits) {
        ASSERT_NO_FATAL_FAILURE(addExit(e.proposed));
        for (const auto& [field, value] :
             {std::pair{"ConfigureExit.TIF1", std::string(e.map)}, {"ConfigureExit.TIF2", std::string("fromhall")},
              {"ConfigureExit.TIFA3", std::to_string(e.r0)}, {"ConfigureExit.TIFB3", std::to_string(e.c0)},
              {"ConfigureExit.TIFA4", std::to_string(e.r1)}, {"ConfigureExit.TIFB4", std::to_string(e.c1)}})
            ASSERT_NO_FATAL_FAILURE(retype(field, value));
        ASSERT_NO_FATAL_FAILURE(clickNamed("ConfigureExit.OKButton"));
        if (!e.refusal) continue;
        EXPECT_EQ(BrenicEngine::mapEditorLastAlert(), e.refusal);
        shot("editor-exit-refused");
        ASSERT_NO_FATAL_FAILURE(alertSays("Could not set Map Exit Data Error"));
    }
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((game / "assets/data/Odd Vault.xml").c_str()));
        std::vector<std::string> saved;
        for (auto exit : doc.document_element().children("mapexit"))
            saved.push_back(std::string(exit.attribute("referencename").value()) + " " +
                            exit.attribute("minrow").value() + "," + exit.attribute("mincol").value() + "-" +
                            exit.attribute("maxrow").value() + "," + exit.attribute("maxcol").value());
        EXPECT_EQ(saved, std::vector<std::string>{"Odd Vault.1 0,7-3,7"});
    }
    // The second sitting: the map holds one exit, named with the number 1.
    ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
    command("edmap Odd Vault");
    ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
    runner->frames(5);
    ASSERT_NO_FATAL_FAILURE(addExit("Odd Vault.2"));
}

}  // namespace

namespace {

// The block editor's palette key (L) hands the Simple GUI its widget: a
// "palette" at (20, 20), as wide and high as the screen less 40, titled
// "Select Tile", one record per press. Nothing draws it, so the screen does
// not change; the editor goes on and Escape returns to the console.
TEST_F(MapEditorGame, TheBlockEditorsPaletteKeyGivesTheSimpleGuiItsWidgetAndTheScreenStays) {
    command("blocks");
    ASSERT_TRUE(runner->untilScene(48, 200)) << BrenicEngine::errorCodes();
    runner->frames(20);
    auto gui = sceneBehavior<scripts::Design_714_714_SimpleGUI>("Simple GUI");
    ASSERT_TRUE(gui);
    ASSERT_TRUE(gui->_GUIElements);
    EXPECT_TRUE(gui->_GUIElements->empty());
    const platform::Image before = runner->screenshot();
    const double W = com::corvex::behavior::Script::getScreenWidth();
    const double H = com::corvex::behavior::Script::getScreenHeight();
    for (std::size_t presses = 1; presses <= 2; ++presses) {
        runner->tap("L");
        runner->frames(3);
        ASSERT_EQ(gui->_GUIElements->size(), presses);
        const auto widget = gui->_customBlock_get_widget_by_name("palette");
        ASSERT_TRUE(widget && widget->size() >= 8);
        const runtime::List& w = *widget;
        EXPECT_EQ(std::vector<double>({w[2].toFloat(), w[3].toFloat(), w[4].toFloat(), w[5].toFloat()}),
                  (std::vector<double>{20, 20, W - 20, H - 20}));
        ASSERT_TRUE(w[1].isList());
        EXPECT_EQ((*w[1].list())[5].toText(), "Select Tile");
    }
    runner->frames(2);
    EXPECT_EQ(temple_run::changedPixels(before, runner->screenshot(), {0, 0, int(W), int(H)}), 0)
        << "no widget drawn";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    runner->tap("ESCAPE");
    ASSERT_TRUE(runner->untilScene(6, 200));
    ASSERT_TRUE(untilPrompt()) << BrenicEngine::errorCodes();
}

}  // namespace

namespace {

// A line typed while the console boots again after reboot waits at the
// prompt that follows, and Enter runs it.
TEST_F(MapEditorGame, ALineTypedDuringARebootWaitsAtTheNextPrompt) {
    command("reboot");
    ASSERT_TRUE(runner->untilScene(25, 100));
    runner->frames(5);
    runner->tap("ENTER");
    ASSERT_TRUE(runner->untilScene(6));
    runner->frames(1);
    ASSERT_NE(temple_run::lastConsoleLine().rfind(">> ", 0), 0u) << "still booting";
    runner->type("errors");
    ASSERT_TRUE(until(
        [] {
            auto c = sceneBehavior<Console>("Load Game Behavior");
            return c && c->_Ready && temple_run::lastConsoleLine().rfind(">> ", 0) == 0;
        },
        400));
    runner->frames(2);
    EXPECT_EQ(temple_run::lastConsoleLine(), ">> errors");
    const auto lines = consoleLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Initialization complete."), lines.end());
    runner->tap("ENTER");
    runner->frames(2);
    EXPECT_EQ(lastLines(2), (std::vector<std::string>{"No errors encountered.", ">> "}));
}

}  // namespace

namespace {

// A field of a dialog clicked and digits typed: the field shows its text
// with the digits after it, wherever on the field the click fell (on the
// first digit of "20", "400" made "40020"). A second click, on the field
// already taking keys, puts the caret where it falls.
TEST_F(MapEditorGame, DigitsTypedIntoAClickedFieldFollowItsText) {
    ASSERT_NO_FATAL_FAILURE(newFlooredMap("Dim Room", 4, 4));
    ASSERT_NO_FATAL_FAILURE(menu("Light", "Sector Ambient Light"));
    const std::string field = "SectorAmbient.TIF1";
    auto e = InterfaceManager::getShowingInterfaceByName(field);
    ASSERT_TRUE(e);
    ASSERT_EQ(InterfaceManager::getValue(field).toText(), "20");
    const double y = e->screenY() + e->height / 2.0;
    const auto clickAt = [&](double dx) {
        const double x = e->screenX() + dx;
        runner->moveMouse(x, y);
        runner->frames(1);
        runner->click(x, y);
        runner->frames(2);
    };
    // The left edge, the first digit, the second, past the text.
    for (double dx : {1.0, 6.0, 12.0, 28.0}) {
        SCOPED_TRACE(dx);
        ASSERT_NO_FATAL_FAILURE(clickNamed("SectorAmbient.TIF1Label"));
        ASSERT_FALSE(e->tif->tifActive) << "a click beside it turns it off";
        clickAt(dx);
        ASSERT_TRUE(e->tif->tifActive);
        runner->type("400");
        runner->frames(1);
        EXPECT_EQ(InterfaceManager::getValue(field).toText(), "20400");
        for (int i = 0; i < 3; ++i) runner->tap("BACKSPACE");
        runner->frames(1);
        EXPECT_EQ(InterfaceManager::getValue(field).toText(), "20");
    }
    // On again at its left: the caret goes before the 2.
    clickAt(1.0);
    runner->type("1");
    runner->frames(1);
    EXPECT_EQ(InterfaceManager::getValue(field).toText(), "120");
    // What was typed after the click is what OK reads, and refuses.
    ASSERT_NO_FATAL_FAILURE(clickNamed("SectorAmbient.TIF1Label"));
    clickAt(6.0);
    runner->type("0");
    ASSERT_NO_FATAL_FAILURE(clickNamed("SectorAmbient.OKButton"));
    ASSERT_NO_FATAL_FAILURE(alertSays("Base Ambient is a share of full light, 0 to 100 %: 1200 is refused."));
}

}  // namespace
