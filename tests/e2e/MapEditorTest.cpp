// The map editor played as a map maker plays it, on the built isometric
// game: edmap at the boot console, the editor's keys, mouse and dialogs,
// saving, and the saved map read back and played.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>

#include <pugixml.hpp>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "com/corvex/behavior/Behavior.h"
#include "game/editor/MapEditor.h"
#include "game/facade/BrenicEngine.h"
#include "game/actors/YActor.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Tile.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "platform/assets/Image.h"
#include "scripts/Design_202_202_LoadGameBehavior.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;

namespace {

using Console = scripts::Design_202_202_LoadGameBehavior;
using Editor = scripts::Design_712_712_MapEditorBehavior;
using game::editor::MapEditor;
using game::facade::BrenicEngine;
using game::ui::InterfaceElement;
using game::ui::InterfaceManager;

template <class T>
std::shared_ptr<T> sceneBehavior(const std::string& name) {
    auto b = ScenarioRunner::sceneBehavior(name);
    return b ? std::dynamic_pointer_cast<T>(b->script) : nullptr;
}

std::vector<std::string> consoleLines() {
    std::vector<std::string> out;
    if (auto c = sceneBehavior<Console>("Load Game Behavior"); c && c->_MessagesList)
        for (const auto& l : *c->_MessagesList) out.push_back(l.toText());
    return out;
}

class MapEditorGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(e2e::isoGame() / "assets/data/game.tdx"))
            GTEST_SKIP() << "the isometric game is not built in " << e2e::isoGame();
        game = e2e::copyStartingOn(copies.path(), 6);
        runner = std::make_unique<ScenarioRunner>(game, ScenarioRunner::startTheGame, 480, 272);
        runner->frames(2);
        ASSERT_TRUE(untilPrompt());
    }
    bool until(const std::function<bool()>& done, long most) { return runner->until(done, most); }
    bool untilPrompt(long most = 400) {
        return until(
            [] {
                auto c = sceneBehavior<Console>("Load Game Behavior");
                return c && c->_Ready && c->_MessagesList && !c->_MessagesList->empty() &&
                       c->_MessagesList->back().toText() == ">> ";
            },
            most);
    }
    void command(const std::string& line) {
        runner->type(line);
        runner->tap("ENTER");
        runner->frames(1);
    }
    /// The editor's behaviour once its scene runs.
    std::shared_ptr<Editor> editor() { return sceneBehavior<Editor>("Map Editor Behavior"); }
    /// The first shown element of that title (a menu's title or item, a
    /// picker's entry, a button).
    static std::shared_ptr<InterfaceElement> shownTitled(const std::string& title) {
        for (const auto& e : InterfaceManager::activeElements())
            if (e && e->title == title) return e;
        return nullptr;
    }
    /// A click on the middle of the element, the pointer brought there
    /// first, as a map maker's mouse does.
    void clickOn(const std::shared_ptr<InterfaceElement>& e) {
        ASSERT_TRUE(e);
        const double x = e->screenX() + e->width / 2.0, y = e->screenY() + e->height / 2.0;
        runner->moveMouse(x, y);
        runner->frames(1);
        runner->click(x, y);
        runner->frames(2);
    }
    void clickTitled(const std::string& title) {
        auto e = shownTitled(title);
        ASSERT_TRUE(e) << "no " << title << " shown";
        clickOn(e);
    }
    void clickNamed(const std::string& name) {
        auto e = InterfaceManager::getShowingInterfaceByName(name);
        ASSERT_TRUE(e) << "no " << name << " shown";
        clickOn(e);
    }
    /// A menu's item chosen from the menu bar.
    void menu(const std::string& title, const std::string& item) {
        ASSERT_NO_FATAL_FAILURE(clickTitled(title));
        ASSERT_NO_FATAL_FAILURE(clickTitled(item));
    }
    /// The cursor walked by the arrow and page keys to the cell.
    void walkTo(int row, int column, int level = 0) {
        for (int guard = 0; guard < 400; ++guard) {
            const int r = BrenicEngine::mapCursorRow(), c = BrenicEngine::mapCursorCol(), l = BrenicEngine::mapCursorLvl();
            if (r == row && c == column && l == level) return;
            if (l != level) runner->tap(l < level ? "PAGE_UP" : "PAGE_DOWN");
            else if (r != row) runner->tap(r < row ? "DOWN" : "UP");
            else runner->tap(c < column ? "RIGHT" : "LEFT");
            runner->frames(1);
        }
        ADD_FAILURE() << "the cursor did not reach " << row << "," << column << "," << level;
    }
    /// A box spanned with the box key (Tab) held from the first cell to the
    /// second.
    void box(int r0, int c0, int r1, int c1, int level = 0) {
        walkTo(r0, c0, level);
        runner->press("TAB");
        runner->frames(1);
        walkTo(r1, c1, level);
        runner->release("TAB");
        runner->frames(1);
    }
    /// The palette and the tile chosen from the pickers by their keys.
    void choose(const std::string& palette, const std::string& tile) {
        runner->tap("L");
        runner->frames(1);
        ASSERT_NO_FATAL_FAILURE(clickTitled(palette));
        runner->tap("T");
        runner->frames(1);
        ASSERT_NO_FATAL_FAILURE(clickNamed("selecttile." + tile));
        ASSERT_EQ(editor()->_CurrentTile, tile);
    }
    void shot(const std::string& name) {
        platform::writePng(fs::path("/tmp") / (name + ".png"), runner->screenshot().view());
    }

    e2e::TempFolder copies;
    fs::path game;
    std::unique_ptr<ScenarioRunner> runner;
};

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

    // An export named ../x: the field takes no "/", and the name left, a
    // hidden one, is refused with a line in the status bar.
    ASSERT_NO_FATAL_FAILURE(menu("File", "Export"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("SaveDialog.TIF1"));
    runner->type("../x");
    EXPECT_EQ(InterfaceManager::getValue("SaveDialog.TIF1").toText(), "..x");
    ASSERT_NO_FATAL_FAILURE(clickNamed("SaveDialog.SaveButton"));
    EXPECT_EQ(BrenicEngine::mapEditorLastAlert(), "Map not saved: \"..x\" begins with \".\" (a hidden file).");
    for (const char* path : {"x", "assets/x", "assets/data/x", "assets/data/..x"})
        EXPECT_FALSE(fs::exists(game / path)) << path;

    // Escape asks, Yes leaves for the console, which boots again and reads
    // the map as it was saved.
    runner->tap("ESCAPE");
    runner->frames(1);
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("Quit Dialog"));
    ASSERT_NO_FATAL_FAILURE(clickTitled("Yes"));
    ASSERT_TRUE(runner->untilScene(6, 200));
    ASSERT_TRUE(untilPrompt()) << BrenicEngine::errorCodes();
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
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

TEST_F(MapEditorGame, ANewMapIsMadeSavedReadAtTheNextBootAndPlayed) {
    command("edmap NEW");
    EXPECT_EQ(lastLines(2), (std::vector<std::string>{"Name of the NEW map?", ">> "}));
    command("Keep");
    EXPECT_EQ(lastLines(3),
              (std::vector<std::string>{"Enter the dimensions of the map.", "Like this: rows,columns,levels", ">> "}));
    command("8,8,1");
    EXPECT_EQ(lastLines(3),
              (std::vector<std::string>{"Enter the tile dimensions of the map.", "Like this: tilesize,tiledepth", ">> "}));
    command("32,32");
    EXPECT_EQ(lastLines(2), (std::vector<std::string>{"OK, got it.", "Loading \"Map Editor\""}));
    ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
    runner->frames(5);
    auto e = editor();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->sectorLine(), "No Sectors");

    // A sector over the whole map, from the box.
    box(0, 0, 7, 7);
    ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("NewSector"));
    EXPECT_EQ(InterfaceManager::getValue("NewSector.TIF1").toText(), "Sector 0");
    ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.TIF2"));
    runner->type("Keep Hall");
    ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
    EXPECT_EQ(e->sectorLine(), "Sector: 0/0");
    EXPECT_TRUE(e->_ShortcutsEnabled);

    // Its floor, the walls round it and the start flag.
    ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "flagstone"));
    box(1, 1, 6, 6);
    runner->tap("ENTER");
    ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "wall"));
    for (auto [r0, c0, r1, c1] : {std::array{0, 0, 0, 7}, {7, 0, 7, 7}, {1, 0, 6, 0}, {1, 7, 6, 7}}) {
        box(r0, c0, r1, c1);
        runner->tap("ENTER");
        runner->frames(1);
    }
    ASSERT_NO_FATAL_FAILURE(choose("Temple things", "start flag"));
    walkTo(3, 3);
    runner->tap("ENTER");
    runner->frames(2);
    // The flag's special, through its dialog.
    ASSERT_NO_FATAL_FAILURE(menu("Tile", "Configure Sprite"));
    ASSERT_TRUE(InterfaceManager::showingInterfaceByName("CFG_FLAG"));
    ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_FLAG.OKButton"));
    EXPECT_FALSE(InterfaceManager::isInterfaceByName("CFG_FLAG"));
    shot("editor-new-map");

    ASSERT_NO_FATAL_FAILURE(menu("Build", "Build Doorways"));
    ASSERT_NO_FATAL_FAILURE(menu("Build", "Build Sector AI Map"));
    ASSERT_NO_FATAL_FAILURE(menu("Build", "Build In-Sector AI Map"));
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    ASSERT_TRUE(fs::exists(game / "assets/data/Keep.xml")) << BrenicEngine::mapEditorLastAlert();
    EXPECT_NE(e2e::fileText(game / "assets/data/brenic.xml").find("<library>Keep.xml</library>"), std::string::npos);

    runner->tap("ESCAPE");
    runner->frames(1);
    ASSERT_NO_FATAL_FAILURE(clickTitled("Yes"));
    ASSERT_TRUE(runner->untilScene(6, 200));
    ASSERT_TRUE(untilPrompt());

    // The map maker makes the new map the game's start map, then boots again
    // and plays it.
    const fs::path games = game / "assets/data/games.xml";
    std::string definitions = e2e::fileText(games);
    const std::string start = "startMap=\"Room A\"";
    ASSERT_NE(definitions.find(start), std::string::npos);
    definitions.replace(definitions.find(start), start.size(), "startMap=\"Keep\"");
    std::ofstream(games) << definitions;
    command("reboot");
    ASSERT_TRUE(runner->untilScene(25, 100));
    runner->frames(5);
    runner->tap("ENTER");
    ASSERT_TRUE(runner->untilScene(6));
    ASSERT_TRUE(untilPrompt()) << BrenicEngine::errorCodes();
    ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    auto keep = game::resources::ResourceHandler::getMapData("Keep");
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->sectors.size(), 1u);
    command("launch");
    ASSERT_TRUE(runner->untilScene(16, 200));
    runner->frames(10);
    runner->tap("A");
    ASSERT_TRUE(runner->untilScene(15, 120));
    runner->frames(20);
    runner->tap("ENTER");
    ASSERT_TRUE(runner->untilScene(30, 120));
    ASSERT_TRUE(until([] { return game::player::Player::yactor && ScenarioRunner::actorCount("Explorer") == 1; }, 400))
        << BrenicEngine::errorCodes();
    runner->frames(30);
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
    EXPECT_LT(p->gx, 7 * 32) << "and the east wall stops it";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    shot("played-new-map");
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
    auto leave = [this] {
        runner->tap("ESCAPE");
        runner->frames(1);
        ASSERT_NO_FATAL_FAILURE(clickTitled("Yes"));
        ASSERT_TRUE(runner->untilScene(6, 200));
        ASSERT_TRUE(untilPrompt()) << "the console boots again";
        EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    };
    auto tileAt = [](int r, int c) {
        auto m = game::resources::ResourceHandler::getMapData("Room A");
        auto node = m ? m->nodeAtGrid(r, c, 0) : nullptr;
        return node && node->tile ? node->tile->name.value_or("") : std::string("none");
    };
    const std::string before = tileAt(5, 1);
    ASSERT_NE(before, "wall");
    ASSERT_NO_FATAL_FAILURE(paintWalls());
    ASSERT_NO_FATAL_FAILURE(leave());
    EXPECT_EQ(tileAt(5, 1), before) << "not saved: gone";
    ASSERT_NO_FATAL_FAILURE(paintWalls());
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    ASSERT_NO_FATAL_FAILURE(leave());
    EXPECT_EQ(tileAt(5, 1), "wall") << "saved: read again";
    command("launch");
    ASSERT_TRUE(runner->untilScene(16, 200));
    runner->frames(10);
    runner->tap("A");
    ASSERT_TRUE(runner->untilScene(15, 120));
    runner->frames(20);
    runner->tap("ENTER");
    ASSERT_TRUE(runner->untilScene(30, 120));
    ASSERT_TRUE(until([] { return game::player::Player::yactor && ScenarioRunner::actorCount("Explorer") == 1; }, 400))
        << BrenicEngine::errorCodes();
    runner->frames(30);
    EXPECT_EQ(ScenarioRunner::sceneID(), 30) << BrenicEngine::errorCodes();
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    EXPECT_EQ(game::map::MapNode::currentMap->nodeAtGrid(5, 1, 0)->tile->name, std::optional<std::string>("wall"));
    shot("played-saved-walls");
}

}  // namespace
