/*
 * Runs a block editor on an isometric grid through the timer, key and drawing listeners that init
 * registers. Key presses change the cursor's row, column and level, and an event sent by name then
 * moves the cursor actor to that cell. Enter makes an actor of the selected type there, or sends
 * the event that _Special names. The palette actors are kept in a shared list, which is emptied
 * before a mode fills it again. setUp, run 10 ms after init, must come before the structure
 * palette is shown, because it works out the height at which the palette starts.
 */
#include "scripts/console/Design_150_150_EditorBehavior.h"

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberText;
using support::wholeOf;

namespace {

constexpr const char* SELF = "Editor Behavior";

}  // namespace

Design_150_150_EditorBehavior::Design_150_150_EditorBehavior(std::int32_t, Dynamic) {
    // One attribute list yields these names, the members in the header and the rows of the class
    // table, so the three stay in step.
    nameMap = support::names({EDITOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// The event goes out as text, so the compiler does not catch a misspelled name.
void Design_150_150_EditorBehavior::say(const std::string& event) { sayToScene(SELF, event, nullptr); }

Design_150_150_EditorBehavior::ActorPtr Design_150_150_EditorBehavior::create(const ActorTypePtr& type, double x,
                                                                              double y, std::int32_t layer) {
    // A null result needs no check before place, which ignores it.
    if (!type || !engine) return nullptr;
    createRecycledActorOnLayer(type, x, y, engine->getLayerById(layer));
    // The new actor is fetched as the last one created, so nothing else may be created between the
    // two calls.
    return getLastCreatedActor();
}

Design_150_150_EditorBehavior::ActorPtr Design_150_150_EditorBehavior::create(std::int32_t type, double x, double y,
                                                                              std::int32_t layer) {
    return create(getActorType(type), x, y, layer);
}

void Design_150_150_EditorBehavior::place(const ActorPtr& a, double row, double column, double level) {
    if (!a) return;
    // Axis 0 takes the column and axis 1 the row, the reverse of the parameter order. Row 2,
    // column 3, level 1 become the grid position 48, 32, 32.
    BrenicEngine::setActorPosition(0, a, column * CELL);
    BrenicEngine::setActorPosition(1, a, row * CELL);
    BrenicEngine::setActorPosition(2, a, level * LEVEL);
}

void Design_150_150_EditorBehavior::init() {
    _Col2 = _Col1 + 40;
    BrenicEngine::newIsometricScene(96, 32, 0);
    // The view is sized in grid pixels, cells times cell size: three levels give a depth of 3 * 32
    // = 96.
    BrenicEngine::setViewWidth(wholeOf(_Columns * CELL));
    BrenicEngine::setViewHeight(wholeOf(_Rows * CELL));
    BrenicEngine::setViewDepth(wholeOf(_Levels * LEVEL));
    BrenicEngine::setDrawFrame(true);
    BrenicEngine::setFrameColor(0x191615);

    _Cursor = create(CURSOR_TYPE, 0, 0, WORLD_LAYER);
    _CusorRow = _CursorColumn = _CursorLevel = 0;

    // The markers cover one level's strip of the stacked layout, row by row.
    // A scene of no tile size has no cells to mark.
    const double tw = getTileWidth(), th = getTileHeight();
    if (tw > 0 && th > 0) {
        const std::int32_t rows = wholeOf(getSceneHeight() / th);
        for (std::int32_t r = 0; r < rows; ++r) {
            // The levels lie side by side, so one strip is a third of the width: a scene 960 wide
            // with tiles of 32 has 30 columns, of which 10 get markers.
            const std::int32_t columns = wholeOf(wholeOf(getSceneWidth() / tw) / 3.0);
            for (std::int32_t c = 0; c < columns; ++c) {
                _r = r;
                _c = c;
                create(MARKER_TYPE, c * tw, r * th, WORLD_LAYER);
            }
        }
    }

    // Each callback asks whether the behavior is enabled when it runs, so disabling it silences
    // the listeners without removing them.
    runLater(10, makeFunction([this](const List&) {
                 if (enabled(*this)) setUp();
             }),
             nullptr);
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    // The lambda keeps a copy of the pointer; string literals live as long as the program, so it
    // stays valid after the loop.
    for (const char* control : {"left", "right", "up", "down"})
        addKeyStateListener(control, makeFunction([this, control](const List& args) {
                                if (enabled(*this) && support::pressed(args)) move(control, isShiftDown());
                            }));
    addKeyStateListener("enter", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) enterPressed();
                        }));
    addKeyStateListener("Palette", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) palettePressed();
                        }));
}

void Design_150_150_EditorBehavior::setUp() {
    _SelectedBlock = nullptr;
    _Palette1 = std::make_shared<List>();
    _y = 40;
    const std::size_t buttons = std::size(MODE_BUTTONS);
    for (std::size_t i = 0; i < buttons; ++i) {
        create(MODE_BUTTONS[i], _Col1, _y, INTERFACE_LAYER);
        // The four buttons stand at 40, 76, 112 and 148. The wider last step leaves _y at 188,
        // where the palette begins.
        _y += i + 1 < buttons ? 36 : 40;
    }
    _PaletteStart = _y;
}

void Design_150_150_EditorBehavior::move(const std::string& control, bool shift) {
    // Stays null for an unknown control or a step over the edge; with 10 columns, "right" in
    // column 9 matches no branch. Shift matters just for "up" and "down".
    double* changed = nullptr;
    double by = 0;
    if (control == "left" && _CursorColumn > 0) {
        changed = &_CursorColumn;
        by = -1;
    } else if (control == "right" && _CursorColumn < _Columns - 1) {
        changed = &_CursorColumn;
        by = 1;
    } else if (control == "up" && !shift && _CusorRow > 0) {
        changed = &_CusorRow;
        by = -1;
    } else if (control == "up" && shift && _CursorLevel < _Levels - 1) {
        changed = &_CursorLevel;
        by = 1;
    } else if (control == "down" && !shift && _CusorRow < _Rows - 1) {
        changed = &_CusorRow;
        by = 1;
    } else if (control == "down" && shift && _CursorLevel > 0) {
        changed = &_CursorLevel;
        by = -1;
    }
    if (!changed) return;
    *changed += by;
    // Sent after the change, because the handler places the cursor from these fields.
    say("_customEvent_UpdateCursor");
}

void Design_150_150_EditorBehavior::enterPressed() {
    // A block must be selected even when _Special names an event, so Delete and Stairs1 also do
    // nothing without one.
    if (!_SelectedBlock) return;
    if (!_Special.empty()) {
        // The attribute holds the bare event name: "Delete" becomes "_customEvent_Delete".
        say("_customEvent_" + _Special);
        return;
    }
    _A = create(_SelectedBlock, 0, 0, WORLD_LAYER);
    // create takes a point on the layer, not a cell, so the block is made at 0, 0 and moved to its
    // cell here.
    place(_A, _CusorRow, _CursorColumn, _CursorLevel);
}

void Design_150_150_EditorBehavior::palettePressed() {
    const double w = getScreenWidth(), h = getScreenHeight();
    const auto args = [](List l) { return std::make_shared<List>(std::move(l)); };
    // A margin of 20 is left on every side: on a screen of 640 by 480 the widget is 600 by 440.
    sayToScene("Simple GUI", "_customBlock_add_widget",
               args({Dynamic(std::string("palette")), Dynamic(20.0), Dynamic(20.0), Dynamic(w - 40), Dynamic(h - 40)}));
    // The title is addressed to the widget by its name, so the widget has to be added first.
    sayToScene("Simple GUI", "_customBlock_set_widget_title",
               args({Dynamic(std::string("palette")), Dynamic(std::string("Select Tile"))}));
}

std::string Design_150_150_EditorBehavior::statusLine() const {
    return "row: " + numberText(_CusorRow) + "  col: " + numberText(_CursorColumn) +
           "  level: " + numberText(_CursorLevel);
}

void Design_150_150_EditorBehavior::draw(const List& args) {
    const auto g = support::drawing(args);
    if (!g || !engine) return;
    // While an error is logged, the view goes to the scene's own layer and the status line and
    // highlight are left out.
    if (BrenicEngine::errorState()) {
        setDrawingLayerToSceneLayer();
        BrenicEngine::renderScene();
        return;
    }
    setDrawingLayer(engine->getLayerById(WORLD_LAYER));
    BrenicEngine::renderScene();
    // The interface comes after the world view; translateToScreen makes the coordinates that
    // follow count from the screen.
    setDrawingLayer(engine->getLayerById(INTERFACE_LAYER));
    g->translateToScreen();
    const FontPtr font = getFont(STATUS_FONT);
    g->setFont(font);
    _m = statusLine();
    // Text sizes are divided by the engine's scale to match screen units. A text 120 wide at scale
    // 2 takes 60, so with the margin of 3 it starts 63 from the right edge.
    g->drawString(_m, getScreenWidth() - (support::textWidth(font, _m) / Engine::SCALE + 3),
                  getScreenHeight() - (support::lineHeight(font) / Engine::SCALE + 3));
    if (const ActorPtr image = _SelectedImage) {
        g->alpha = 0.2;
        g->fillColor = 0xFFC800;
        // The highlight reaches 3 beyond the image on each side, hence the 6 added to its size: an
        // image at 20 and 32 wide is covered from 17 to 55.
        g->fillRoundRect(std::round(image->getX()) - 3, std::round(image->getY()) - 3, image->getWidth() + 6,
                         image->getHeight() + 6, 15);
        // Restored so that later drawing with the same graphics object is not faint.
        g->alpha = 1.0;
    }
}

void Design_150_150_EditorBehavior::_customEvent_UpdateCursor() {
    place(_Cursor, _CusorRow, _CursorColumn, _CursorLevel);
}

void Design_150_150_EditorBehavior::_customEvent_Delete() {
    _A = _customBlock_eb_getblock(_CusorRow, _CursorColumn, _CursorLevel);
    // An empty cell gives null and nothing happens. The cursor cannot be removed this way, as the
    // search skips it.
    if (_A) recycleActor(_A);
}

void Design_150_150_EditorBehavior::_customEvent_Stairs1() {
    for (std::size_t k = 0; k < std::size(STAIRS); ++k) {
        _A = create(STAIRS[k], 0, 0, WORLD_LAYER);
        // Each piece goes one row further back on the same level: from row 5 the four stand in
        // rows 5, 4, 3 and 2.
        place(_A, _CusorRow - static_cast<double>(k), _CursorColumn, _CursorLevel);
    }
}

void Design_150_150_EditorBehavior::_customEvent_StructureButton() {
    // The old palette has to be gone before the new items enter the list, or they would be
    // recycled along with it.
    say("_customEvent_ClearPalette");
    _y = _PaletteStart;
    const std::size_t items = std::size(STRUCTURE_PALETTE);
    for (std::size_t i = 0; i < items; i += 2) {
        // Two items share a row. The seventh has no partner, so the bound on k ends the fourth row
        // after "Col 1".
        for (std::size_t k = i; k < i + 2 && k < items; ++k) {
            const ActorPtr item = create(STRUCTURE_PALETTE[k], k == i ? _Col1 : _Col2, _y, INTERFACE_LAYER);
            // A type the game lacks gives no actor and is not listed, but its place in the layout
            // stays empty.
            if (item && _Palette1) _Palette1->push_back(Dynamic(item));
        }
        // The last row leaves the room of a longer one below it.
        _y += i + 2 < items ? 60 : 100;
    }
}

void Design_150_150_EditorBehavior::_customEvent_SectorsButton() { say("_customEvent_ClearPalette"); }
void Design_150_150_EditorBehavior::_customEvent_LightingButton() { say("_customEvent_ClearPalette"); }
void Design_150_150_EditorBehavior::_customEvent_ThingsButton() { say("_customEvent_ClearPalette"); }

void Design_150_150_EditorBehavior::_customEvent_ClearPalette() {
    RUNTIME_TRACE("ClearPalette");
    // A copy: recycling runs the items' listeners.
    if (_Palette1) {
        const List items = *_Palette1;
        for (const Dynamic& item : items)
            if (const auto a = item.objectAs<com::corvex::models::Actor>()) recycleActor(a);
    }
    // Also gives the palette a list when there was none yet.
    _Palette1 = std::make_shared<List>();
}

Design_150_150_EditorBehavior::ActorPtr Design_150_150_EditorBehavior::_customBlock_eb_getblock(double row,
                                                                                              double column,
                                                                                              double level) {
    for (const ActorPtr& a : support::liveGroupMembers(BLOCK_GROUP)) {
        // The cursor stands in the very cell that is searched, so without this it could be
        // returned as the block.
        if (a == _Cursor) continue;
        // The axes match those of place: 1 gives the row, 0 the column and 2 the level.
        const double r = BrenicEngine::rowAtGridY(BrenicEngine::gridActorPosition(1, a));
        const double c = BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, a));
        const double l = BrenicEngine::levelAtGridZ(BrenicEngine::gridActorPosition(2, a));
        // The comparison has no tolerance: a block is found when its converted position equals the
        // cell numbers exactly. If several share the cell, the first in group order is returned.
        if (r == row && c == column && l == level) return a;
    }
    return nullptr;
}

RUNTIME_CLASS_TABLE(Design_150_150_EditorBehavior, "scripts.Design_150_150_EditorBehavior")
    EDITOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_UpdateCursor)
    RUNTIME_METHOD(_customEvent_Delete)
    RUNTIME_METHOD(_customEvent_Stairs1)
    RUNTIME_METHOD(_customEvent_StructureButton)
    RUNTIME_METHOD(_customEvent_SectorsButton)
    RUNTIME_METHOD(_customEvent_LightingButton)
    RUNTIME_METHOD(_customEvent_ThingsButton)
    RUNTIME_METHOD(_customEvent_ClearPalette)
    RUNTIME_METHOD(_customBlock_eb_getblock)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_150_150_EditorBehavior)

}  // namespace scripts
