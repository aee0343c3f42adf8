// The map editor's frame: the status bar drawn each frame (or the way out
// once the engine is in its error state), the key repeat while Ctrl is
// held, and Escape. The key listeners themselves are registered by init.

#include <algorithm>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"

namespace scripts {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using game::ui::InterfaceManager;

std::string Design_712_712_MapEditorBehavior::sectorLine() const {
    const std::int32_t tally = BrenicEngine::mapSectorTally();
    if (tally < 1) return "No Sectors";
    const std::int32_t n = BrenicEngine::mapSectorNumber();
    if (n < 0) return "Sector: None";
    return "Sector: " + std::to_string(n) + "/" + std::to_string(tally - 1);
}

std::string Design_712_712_MapEditorBehavior::viewLine() const {
    std::string line;
    if (BrenicEngine::isGridDisplay()) line += "g";
    if (BrenicEngine::isSectorView()) line += "s";
    if (BrenicEngine::isFollowSector()) line += "f";
    return line + " (" + std::to_string(BrenicEngine::mapCursorRow()) + "," +
           std::to_string(BrenicEngine::mapCursorCol()) + "," + std::to_string(BrenicEngine::mapCursorLvl()) + ":" +
           BrenicEngine::mapCursorSector() + ")";
}

std::string Design_712_712_MapEditorBehavior::paletteLine() const {
    if (_CurrentPalette.empty()) return "No Palette";
    return _CurrentPalette + (_CurrentTile.empty() ? " (No Tile)" : "." + _CurrentTile);
}

void Design_712_712_MapEditorBehavior::draw(const runtime::List& args) {
    auto g = support::drawing(args);
    const double W = getScreenWidth(), H = getScreenHeight();
    if (BrenicEngine::errorState()) {
        _Ready = false;
        if (isTransitioning()) {
            if (g) {
                g->translateToScreen();
                g->fillColor = 0xFFE0E0;
                g->fillRect(0, 0, W, H);
            }
            return;
        }
        // Out as Close leaves: the game's copy of the map holds the changes
        // not saved, so the console boots again and reads the files.
        leaveForTheConsole();
        support::switchToScene(6, createFadeOut(0.05, 0xFF5500), createFadeIn(0.05, 0x7E97A2));
        disableThisBehavior();
        return;
    }
    if (_HideMe || !g) return;
    g->translateToScreen();
    // Each line twice: the shadow font one pixel lower, then the main font;
    // its place measured in the font it is drawn in.
    enum class At { TopRight, AlertRight, BottomRight, BottomLeft };
    auto line = [&](const std::string& text, At at) {
        _m = text;
        for (int pass = 0; pass < 2; ++pass) {
            g->setFont(pass == 0 ? _EditorFont2 : _EditorFont);
            const double width = support::textWidth(g->font, _m) / Engine::SCALE;
            const double height = support::lineHeight(g->font) / Engine::SCALE;
            const double lift = pass == 0 ? 0 : 1;
            switch (at) {
                case At::TopRight: g->drawString(_m, W - width, 2 - lift); break;
                // An alert wider than the screen keeps its start, which
                // says what happened, and loses its end.
                case At::AlertRight: g->drawString(_m, std::max(2.0, W - width), height + 5 - lift); break;
                case At::BottomRight: g->drawString(_m, W - width, H - (height + 1) - lift); break;
                case At::BottomLeft: g->drawString(_m, 2, H - (1 + height) - lift); break;
            }
        }
    };
    line(sectorLine(), At::BottomRight);
    line(viewLine(), At::TopRight);
    if (BrenicEngine::mapEditorHasAlerts()) line(BrenicEngine::mapEditorLastAlert(), At::AlertRight);
    line(paletteLine(), At::BottomLeft);
}

void Design_712_712_MapEditorBehavior::repeatStep() {
    if (!_ShortcutsEnabled || !isCtrlDown()) return;
    // The first arrow down of these, in this order. The page keys are not
    // repeated: with Ctrl held they step the selected sector, and a level
    // walked under that step would leave the cursor (and the exit and light
    // dialogs, which offer its cell) on another level than the map maker
    // chose.
    const struct {
        const char* control;
        std::int32_t rows, columns, levels;
    } order[] = {{"left", 0, -1, 0}, {"right", 0, 1, 0}, {"up", -1, 0, 0}, {"down", 1, 0, 0}};
    for (const auto& k : order)
        if (isKeyDown(k.control)) {
            BrenicEngine::moveCursorBy(k.rows, k.columns, k.levels);
            return;
        }
}

void Design_712_712_MapEditorBehavior::escape() {
    // An open menu is closed first: the question to leave would stand over
    // it, and a click on the menu would run under the question.
    bool menuOpen = false;
    for (const auto& e : InterfaceManager::activeElements())
        menuOpen = menuOpen || (e && e->id.find(".submenu.") != std::string::npos);
    if (menuOpen) {
        InterfaceManager::closeSubmenus();
        return;
    }
    if (InterfaceManager::showingInterfaceByName(_QuitDialog)) {
        InterfaceManager::hideElement(_QuitDialog, true);
        unlist(_QuitDialog);
        _ShortcutsEnabled = !_OpenUIs || _OpenUIs->empty();
        return;
    }
    if (_OpenUIs && !_OpenUIs->empty()) {
        const runtime::List open = *_OpenUIs;
        for (const auto& name : open) {
            _ShortcutsEnabled = true;
            InterfaceManager::hideElement(name.toText(), true);
        }
        _OpenUIs->clear();
        return;
    }
    showQuitDialog(false);
}

}  // namespace scripts
