// The debug overlay ("Debug Behavior") and the debug cursor ("Cursor
// Movement").

#include <algorithm>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/ColorConvert.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/tools/DebugBehaviors.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberText;

// ---- the overlay ------------------------------------------------------------------------

Design_558_558_DebugBehavior::Design_558_558_DebugBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({DEBUG_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_558_558_DebugBehavior::init() {
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    addKeyStateListener("1", makeFunction([this](const List& args) {
                            // The key acts only together with the "Command" control, so a plain 1
                            // stays free for other uses.
                            if (!enabled(*this) || !support::pressed(args) || !isKeyDown("Command")) return;
                            RUNTIME_TRACE("1");
                            BrenicEngine::printStuff();
                        }));
}

// Puts a text on the HUD's message line; the overlay's commands report through it.
void Design_558_558_DebugBehavior::message(const std::string& text) {
    sayToScene("HUD Behavior", "_customBlock_hud_setmessage", std::make_shared<List>(List{Dynamic(text)}));
}

// Draws what UpdateViewSGraph has stored and works out no sight lines itself, so the costly walk
// runs once per update and not once per frame.
void Design_558_558_DebugBehavior::draw(const List& args) {
    auto g = support::drawing(args);
    if (!g) return;
    g->translateToScreen();
    g->setFont(getFont(FONT));
    // In lab mode the cursor's cell stands in the corner as row, column, level, for example
    // "(4,7,0)". A row of -1 means that the last update found no cursor.
    if (support::isTrue(getGameAttribute("Lab Mode")))
        g->drawString("(" + numberText(_CursorRow) + "," + numberText(_CursorColumn) + "," +
                          numberText(_CursorLevel) + ")",
                      3, 3);
    if (!_DrawSightGraph || !_DrawPoints) return;
    g->strokeSize = 2;
    // The local pointer keeps this list alive for the whole loop, even if _DrawPoints is given a
    // new one.
    const runtime::ListPtr points = _DrawPoints;
    for (std::size_t i = 0; i < points->size(); ++i) {
        const runtime::ListPtr p = (*points)[i].list();
        // A point is a list of five numbers: screen x, screen y, hue, saturation and lightness.
        // Shorter entries are passed over, since at() doesn't check its index.
        if (!p || p->size() < 5) continue;
        auto at = [&](std::size_t k) { return (*p)[k].toFloat(); };
        g->alpha = 0.4;
        const std::int32_t colour = game::ui::ColorConvert::getColorHSL(at(2), at(3), at(4));
        g->strokeColor = colour;
        g->fillColor = colour;
        g->fillCircle(at(0), at(1), 2);
        // Full opacity is restored after each circle so that nothing drawn later with this context
        // comes out faint.
        g->alpha = 1;
    }
}

void Design_558_558_DebugBehavior::_customEvent_ToggleLOD() {
    RUNTIME_TRACE("ToggleLOD");
    _LODTest = !_LODTest;
    message(std::string("LOD Test bit is now ") + (_LODTest ? "true" : "false"));
    // Once the test is off, UpdateViewSGraph no longer touches visibility, so whatever the test
    // had hidden must be shown again here.
    if (!_LODTest)
        for (std::int32_t group : LOD_GROUPS)
            for (const auto& a : support::liveGroupMembers(group)) BrenicEngine::setVisibility(a, true);
    // The update is asked for by its event name; it applies the test at once when the bit has just
    // been turned on.
    sayToScene("Debug Behavior", "_customEvent_UpdateViewSGraph", nullptr);
}

void Design_558_558_DebugBehavior::_customEvent_ToggleViewSGraph() {
    RUNTIME_TRACE("ToggleViewSGraph");
    // Turning the graph off only stops draw from using the points. Turning it on needs the update
    // below to fill them for the cursor's present cell.
    _DrawSightGraph = !_DrawSightGraph;
    message(std::string("Draw Sight Graph bit is now ") + (_DrawSightGraph ? "true" : "false"));
    sayToScene("Debug Behavior", "_customEvent_UpdateViewSGraph", nullptr);
}

namespace {

/// The sight point of a cell: the middle of its floor square at the level's
/// base, in grid pixels.
void sightPoint(double r, double c, double l, double& x, double& y, double& z) {
    // Columns run along x and rows along y, and the half moves the point to the middle of the
    // square. With tiles of 40 by 40 by 20, row 2, column 3, level 1 gives x = 140, y = 100, z =
    // 20.
    x = (c + 0.5) * BrenicEngine::getTileDimension(0);
    y = (r + 0.5) * BrenicEngine::getTileDimension(1);
    z = l * BrenicEngine::getTileDimension(2);
}

}  // namespace

// Tests the line from the cursor's cell to the given one. It relies on the _Cursor fields, so
// UpdateViewSGraph must have filled them first.
bool Design_558_558_DebugBehavior::cursorSees(double r, double c, double l) {
    double x1, y1, z1, x2, y2, z2;
    sightPoint(_CursorRow, _CursorColumn, _CursorLevel, x1, y1, z1);
    sightPoint(r, c, l, x2, y2, z2);
    return BrenicEngine::xyzCanSeexyz(x1, y1, z1, x2, y2, z2);
}

// Gives a point its colour by d, the cursor's level minus the cell's: negative for cells above,
// positive for cells below. From -3 to 1 the hue climbs by 40 a level, from 60 to 220. Any other
// difference is grey, because a saturation of 0 leaves the hue without effect.
void Design_558_558_DebugBehavior::colourOfLevel(double d, double& hue, double& saturation, double& lightness) {
    saturation = 100;
    lightness = 100;
    if (d == -3) hue = 60;
    else if (d == -2) hue = 100;
    else if (d == -1) hue = 140;
    else if (d == 0) hue = 180;
    else if (d == 1) hue = 220;
    else {
        hue = 340;
        saturation = 0;
        lightness = 80;
    }
}

void Design_558_558_DebugBehavior::_customEvent_UpdateViewSGraph() {
    // Marks "no cursor" until the loop finds one; the check further down depends on it. With
    // several cursor actors the last one in the group counts.
    _CursorRow = -1;
    for (const auto& a : support::liveGroupMembers(CURSOR_GROUP)) {
        _CursorRow = BrenicEngine::rowAtGridY(BrenicEngine::gridActorPosition(1, a));
        _CursorColumn = BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, a));
        _CursorLevel = BrenicEngine::levelAtGridZ(BrenicEngine::gridActorPosition(2, a));
    }
    if (_LODTest)
        for (std::int32_t group : LOD_GROUPS)
            for (const auto& a : support::liveGroupMembers(group)) {
                _r = BrenicEngine::rowAtGridY(BrenicEngine::gridActorPosition(1, a));
                _c = BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, a));
                _l = BrenicEngine::levelAtGridZ(BrenicEngine::gridActorPosition(2, a));
                // An actor is shown or hidden by whether the cursor sees the cell it stands in,
                // not by its exact position.
                BrenicEngine::setVisibility(a, cursorSees(_r, _c, _l));
            }
    if (!_DrawSightGraph) return;
    // Without a cursor there is no centre to walk from, so the graph switches itself off and draw
    // stops at its flag.
    if (_CursorRow < 0) {
        _DrawSightGraph = false;
        return;
    }
    // A new list for every update, so no point of an earlier cursor position remains.
    _DrawPoints = std::make_shared<List>();
    const double radius = BrenicEngine::getTileSightRadius();
    const double levels = BrenicEngine::getDimension(5), rows = BrenicEngine::getDimension(4),
                 columns = BrenicEngine::getDimension(3);
    const double screenWidth = getScreenWidth(), screenHeight = getScreenHeight();
    // Every cell from radius before to radius past the cursor's on each
    // axis, level first, then row, then column; the walk keeps to the
    // map's cells, so a radius of the map's data larger than the map costs
    // nothing more (no map: the radius -1 and no cell).
    auto from = [&](double centre) { return std::max(0.0, centre - radius); };
    // The last cell on an axis is size - 1. With 10 rows, the cursor on row 8 and a radius of 3,
    // the walk goes from row 5 to row 9 instead of 11.
    auto to = [&](double centre, double size) { return std::min(size - 1, centre + radius); };
    // The loop counters are attributes of the behaviour, shared with the visibility test above, so
    // their values last beyond this method.
    for (_l = from(_CursorLevel); _l <= to(_CursorLevel, levels); ++_l) {
        for (_r = from(_CursorRow); _r <= to(_CursorRow, rows); ++_r) {
            for (_c = from(_CursorColumn); _c <= to(_CursorColumn, columns); ++_c) {
                if (!cursorSees(_r, _c, _l)) continue;
                double x, y, z;
                sightPoint(_r, _c, _l, x, y, z);
                _sx = BrenicEngine::drawActorX(x, y, z);
                _sy = BrenicEngine::drawActorY(x, y, z);
                // Points outside the screen or exactly on its edge are dropped, which keeps the
                // list that draw walks in every frame short.
                if (!(_sx > 0 && _sx < screenWidth && _sy > 0 && _sy < screenHeight)) continue;
                const double d = _CursorLevel - _l;
                double hue, saturation, lightness;
                colourOfLevel(d, hue, saturation, lightness);
                // The circle is moved by 3 pixels for each level of difference, down for cells
                // below the cursor and up for those above: d = 1 adds 3 and d = -2 takes away 6.
                // The screen check before it uses the unmoved position.
                _DrawPoint = std::make_shared<List>(
                    List{Dynamic(_sx), Dynamic(_sy + 3 * d), Dynamic(hue), Dynamic(saturation), Dynamic(lightness)});
                _DrawPoints->push_back(Dynamic(_DrawPoint));
            }
        }
    }
}

void Design_558_558_DebugBehavior::_customEvent_RegenerateSightMap() {
    message("Wait...");
    // The delay gives the screen time to show "Wait..." before the work is asked for. The callback
    // uses nothing of this object and is tied to no actor.
    runLater(100, makeFunction([](const List&) {
                 sayToScene("Load Meta Scene", "_customEvent_RegenerateSightMap", nullptr);
             }),
             nullptr);
}

void Design_558_558_DebugBehavior::_customEvent_exportSightMap() {
    // The engine's export is retired: asked, it reports an error, which ends
    // play on the error screen. The card says so on the HUD's line instead,
    // and the export's data stays the empty list it gives.
    _edata = "[]";
    message(EXPORT_RETIRED);
}

// ---- the cursor -------------------------------------------------------------------------

Design_686_686_CursorMovement::Design_686_686_CursorMovement(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, CURSOR_MOVEMENT_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_686_686_CursorMovement::init() {
    // One listener serves all the keys; released() sorts out which key it was.
    addAnyKeyReleasedListener(makeFunction([this](const List&) { released(); }));
    // The cursor stands in for the player, made after the room's set-up: once
    // its actor's behaviours are all made, it is set up as a picture of the
    // isometric world, the room is drawn round the sector it stands in and
    // the camera is placed on that sector, as the player's is when it is
    // ready; the room follows it after every move.
    std::weak_ptr<com::corvex::models::Actor> owner = actor;
    // The callback holds the actor weakly, so waiting doesn't keep a removed cursor alive. The
    // true given to updatePlayerPosition belongs to this first placement; later moves pass false.
    runLater(10, makeFunction([this, owner](const List&) {
                 if (!enabled(*this)) return;
                 if (auto a = owner.lock()) {
                     a->say("Isometric Set-Up", "_customEvent_Initialize", nullptr);
                     BrenicEngine::updatePlayerPosition(a, true);
                     a->say("Camera Follow", "_customEvent_CameraInitialize", nullptr);
                 }
             }),
             actor.lock());
}

// Moves the cursor by one tile per key release, not while a key is held. Nothing moves when the
// behaviour is disabled or the engine is paused.
void Design_686_686_CursorMovement::released() {
    auto self = actor.lock();
    if (!self || !enabled(*this) || (engine && engine->isPaused())) return;
    // With shift, up and down change the height by one tile depth: at a depth of 20, z goes from
    // 40 to 60 or to 20. The return keeps the same key from also moving the cursor across the
    // floor.
    if (isShiftDown()) {
        const double depth = BrenicEngine::getTileDimension(2);
        const double z = BrenicEngine::gridActorPosition(2, self);
        if (isKeyReleased("up"))
            BrenicEngine::setActorPosition(2, self, z + depth);
        else if (isKeyReleased("down"))
            BrenicEngine::setActorPosition(2, self, z - depth);
        BrenicEngine::updatePlayerPosition(self, false);
        return;
    }
    // The step in tiles along each axis, multiplied below by the tile's width or height.
    _XVar = 1;
    _YVar = 1;
    // Runs after each move: the room is brought up to the cursor's new place first, then the
    // overlay works out its cell and sight points afresh.
    auto update = [self] {
        BrenicEngine::updatePlayerPosition(self, false);
        sayToScene("Debug Behavior", "_customEvent_UpdateViewSGraph", nullptr);
    };
    // The four directions are separate tests and not a chain, so two keys released together both
    // count and give a diagonal move. Up subtracts because y grows downwards.
    if (isKeyReleased("up")) {
        self->setY(self->getY(true) - _YVar * getTileHeight(), true, true);
        update();
    }
    if (isKeyReleased("right")) {
        self->setX(_XVar * getTileWidth() + self->getX(true), true, true);
        update();
    }
    if (isKeyReleased("down")) {
        self->setY(_YVar * getTileHeight() + self->getY(true), true, true);
        update();
    }
    if (isKeyReleased("left")) {
        self->setX(self->getX(true) - _XVar * getTileWidth(), true, true);
        update();
    }
}

// init and the events that are sent by name have rows here. The private steps, such as draw and
// cursorSees, are called directly and need none.
RUNTIME_CLASS_TABLE(Design_558_558_DebugBehavior, "scripts.Design_558_558_DebugBehavior")
    DEBUG_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_ToggleLOD)
    RUNTIME_METHOD(_customEvent_ToggleViewSGraph)
    RUNTIME_METHOD(_customEvent_UpdateViewSGraph)
    RUNTIME_METHOD(_customEvent_RegenerateSightMap)
    RUNTIME_METHOD(_customEvent_exportSightMap)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_558_558_DebugBehavior)

RUNTIME_CLASS_TABLE(Design_686_686_CursorMovement, "scripts.Design_686_686_CursorMovement")
    CURSOR_MOVEMENT_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_686_686_CursorMovement)

}  // namespace scripts
