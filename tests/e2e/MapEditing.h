#pragma once

// The map editor played as a map maker plays it, for the end-to-end tests
// of the editor: a copy of the built isometric game started on the boot
// console, edmap, the editor's keys, its menus and dialogs by the mouse,
// the cursor walked by the arrow keys and boxes spanned with Tab.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "IsoSteering.h"
#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/Player.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "platform/assets/Image.h"
#include "com/corvex/Engine.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"

namespace map_editing {

namespace fs = std::filesystem;
using e2e::ScenarioRunner;
using Editor = scripts::Design_712_712_MapEditorBehavior;
using game::facade::BrenicEngine;
using game::ui::InterfaceElement;
using game::ui::InterfaceManager;
using temple_run::sceneBehavior;

class MapEditorGame : public temple_run::TempleRun {
protected:
    void SetUp() override {
        TempleRun::SetUp();
        if (IsSkipped()) return;
        game = e2e::copyStartingOn(copies.path(), 6);
        runner = std::make_unique<ScenarioRunner>(game, ScenarioRunner::startTheGame, 480, 272);
        runner->frames(2);
        ASSERT_TRUE(untilPrompt());
    }
    /// In play, beside the chest whose cell's west side lies at grid pixels
    /// (x, y): Enter shows its card, "open" its contents and "take" the
    /// first of them, which the player then carries.
    void takeFromTheChestAt(double x, double y, const std::string& holds) {
        ASSERT_TRUE(e2e::steerTo(*runner, x, y, 300)) << temple_run::where();
        ASSERT_TRUE(runner->until([] { return BrenicEngine::isNearObject(); }, 60))
            << "beside the chest, " << temple_run::where();
        ASSERT_EQ(BrenicEngine::nearObjectType(), "chest");
        const auto hud = [](const char* field) {
            return ScenarioRunner::sceneBehavior("HUD Behavior")->script->getFieldByName(field);
        };
        enter();
        EXPECT_TRUE(hud("_CardSelected").toBool()) << "the chest's card is shown";
        runner->frames(30);
        runner->tap("DOWN", 2), runner->frames(5);
        enter();
        EXPECT_TRUE(hud("_InventoryShowing").toBool()) << "its contents";
        enter();
        runner->frames(30);
        runner->tap("DOWN", 2), runner->frames(5);
        enter();
        EXPECT_TRUE(game::player::Player::hasInventoryByName(holds)) << "taken from the chest: " << holds;
        runner->frames(30);
    }
    bool until(const std::function<bool()>& done, long most) { return runner->until(done, most); }
    bool untilPrompt(long most = 400) { return TempleRun::untilPrompt(most); }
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
    /// A click into a text field after its text, where the caret then
    /// stands.
    void clickAfterTextOf(const std::string& name) {
        auto e = InterfaceManager::getShowingInterfaceByName(name);
        ASSERT_TRUE(e) << "no " << name << " shown";
        const double x = e->screenX() + e->width - 2, y = e->screenY() + e->height / 2.0;
        runner->moveMouse(x, y);
        runner->frames(1);
        runner->click(x, y);
        runner->frames(2);
    }
    /// A text field of a shown dialog typed anew: a click after its text,
    /// a backspace a character, then the text.
    void retype(const std::string& name, const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(clickAfterTextOf(name));
        for (std::size_t i = InterfaceManager::getValue(name).toText().size(); i > 0; --i) runner->tap("BACKSPACE");
        runner->type(text);
    }
    /// The alert box shown with that text, then closed with its button.
    void alertSays(const std::string& text) {
        auto alert = InterfaceManager::getShowingInterfaceByName("alertbox");
        ASSERT_TRUE(alert) << "no alert box: " << text;
        EXPECT_EQ(alert->body, text);
        ASSERT_NO_FATAL_FAILURE(clickNamed("alertboxbutton"));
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
    /// `edmap NEW` answered with the name, the size (one level unless more
    /// are asked) and the temple's tiles; in the editor, one sector over the
    /// whole of level 0, its floor of flagstones.
    void newFlooredMap(const std::string& name, int rows, int columns, int levels = 1) {
        command("edmap NEW");
        command(name);
        command(std::to_string(rows) + "," + std::to_string(columns) + "," + std::to_string(levels));
        command("32,32");
        ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
        runner->frames(5);
        box(0, 0, rows - 1, columns - 1);
        ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
        ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
        ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "flagstone"));
        box(0, 0, rows - 1, columns - 1);
        runner->tap("ENTER");
        runner->frames(2);
    }
    /// The thing of the "Temple things" palette placed at the cell.
    void placeAt(const std::string& thing, int row, int column) {
        ASSERT_NO_FATAL_FAILURE(choose("Temple things", thing));
        walkTo(row, column);
        runner->tap("ENTER");
        runner->frames(2);
    }
    /// The Tile menu's item (Configure Sprite or Configure Tile) opens the
    /// special's dialog of that name.
    void configure(const std::string& item, const std::string& dialog) {
        ASSERT_NO_FATAL_FAILURE(menu("Tile", item));
        ASSERT_TRUE(InterfaceManager::showingInterfaceByName(dialog)) << item << " opens " << dialog;
    }
    /// The dialog shows, under its rows, the line saying what it takes,
    /// whole and drawn on the screen.
    void saysWhatItTakes(const std::string& dialog, const std::string& text) {
        auto hint = InterfaceManager::getShowingInterfaceByName(dialog + ".Hint");
        auto box = InterfaceManager::getShowingInterfaceByName(dialog);
        ASSERT_TRUE(hint && box) << dialog;
        EXPECT_EQ(hint->title, text);
        const int x0 = int(hint->screenX()), y0 = int(hint->screenY());
        const int x1 = x0 + int(hint->width), y1 = y0 + int(hint->height);
        EXPECT_GE(x0, int(box->screenX()));
        EXPECT_LE(x1, int(box->screenX() + box->width));
        EXPECT_LE(y1, int(box->screenY() + box->height) - 17) << "above the buttons";
        EXPECT_LE(scripts::support::textWidth(hint->title_font, text) / com::corvex::Engine::SCALE,
                  hint->width - hint->margin_left - hint->margin_right)
            << "the whole line fits";
        const platform::Image shot = runner->screenshot();
        const std::uint32_t ground = shot.at(x1 - 1, y0) & 0xFFFFFFu;
        EXPECT_GT(temple_run::pixelsIn(shot, {x0, y0, x1, y1},
                                       [ground](std::uint32_t p) { return (p & 0xFFFFFFu) != ground; }),
                  40)
            << "the line is drawn";
    }
    /// The dialog's button clicked, and the dialog gone.
    void closeWith(const std::string& dialog, const std::string& button) {
        ASSERT_NO_FATAL_FAILURE(clickNamed(dialog + "." + button));
        EXPECT_FALSE(InterfaceManager::isInterfaceByName(dialog)) << button;
    }
    /// Launched from the console, New Game on the title, the player made
    /// in the game's start map.
    void newGameFromTheConsole() {
        ASSERT_NO_FATAL_FAILURE(launchToTheTitle(200));
        ASSERT_NO_FATAL_FAILURE(TempleRun::choose(false));
        ASSERT_NO_FATAL_FAILURE(playerMade());
        runner->frames(30);
    }
    /// Escape, then Yes: the console boots again and reads the maps as
    /// they were saved.
    void leaveTheEditor() {
        runner->tap("ESCAPE");
        runner->frames(1);
        ASSERT_TRUE(InterfaceManager::showingInterfaceByName("Quit Dialog")) << "Escape asks";
        ASSERT_NO_FATAL_FAILURE(clickTitled("Yes"));
        ASSERT_TRUE(runner->untilScene(6, 200));
        ASSERT_TRUE(untilPrompt()) << "the console boots again: " << BrenicEngine::errorCodes();
        EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }
    /// `reboot` at the console, the splash passed with Enter: the console
    /// boots again.
    void reboot() {
        command("reboot");
        ASSERT_TRUE(runner->untilScene(25, 100));
        runner->frames(5);
        runner->tap("ENTER");
        ASSERT_TRUE(runner->untilScene(6));
        ASSERT_TRUE(untilPrompt()) << BrenicEngine::errorCodes();
    }
    /// The game's start map, named in its library of games as a map maker
    /// names a new map there to play it first.
    void startOn(const std::string& map) { ASSERT_TRUE(e2e::startOnMap(game, map)) << "games.xml names Room A"; }
    void shot(const std::string& name) {
        platform::writePng(fs::path("/tmp") / (name + ".png"), runner->screenshot().view());
    }
};

}  // namespace map_editing
