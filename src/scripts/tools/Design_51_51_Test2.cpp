/*
 * Ties the lighting scene to the keys: init starts the engine and installs the handlers, startUp
 * gives the lit actors their first light, draw renders a frame with its panel, and control turns
 * one key press into a change. The handlers share the behaviour's attributes, so a value changed
 * in control appears in the panel at the next draw. Light settings are pushed to the engine actor
 * by actor, and a single updateAllLights then applies them together. The frame count runs from
 * draw to the one-second timer, which makes the displayed rate from it.
 */
#include "scripts/tools/Design_51_51_Test2.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberText;

namespace {

/// The live actors of the actor type of that ID.
std::vector<com::corvex::behavior::Script::ActorPtr> liveOfType(std::int32_t id) {
    using Script = com::corvex::behavior::Script;
    // An ID without an actor type gives an empty list, so the callers' loops simply do nothing.
    auto type = Script::getActorType(id);
    if (!type) return {};
    return support::liveActors(Script::getActorsOfType(type));
}

}  // namespace

// The name map, the members and the class table all expand the same attribute list, so a new row
// there reaches all three.
Design_51_51_Test2::Design_51_51_Test2(std::int32_t, Dynamic) {
    nameMap = support::names({TEST2_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_51_51_Test2::init() {
    RUNTIME_TRACE("Test 2 created");
    BrenicEngine::newIsometricScene(384, 128, 0);
    // The enabled test is made when the delay ends, not when it is set; the other handlers
    // likewise test at the moment they run.
    runLater(20, makeFunction([this](const List&) {
                 if (enabled(*this)) startUp();
             }),
             nullptr);
    RUNTIME_TRACE("Test 2 creation complete");
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    // Neither count is reset here, so the rate is an average over the whole run, not over the last
    // second. Counting from zero, 60 frames in the first second and 30 in the next give 90 / 2 =
    // 45. While the behaviour is disabled both counts stand still, because draw is held back by
    // the same test.
    runPeriodically(1000, makeFunction([this](const List&) {
                        if (!enabled(*this)) return;
                        _Seconds += 1;
                        _FPS = _Frames / _Seconds;
                    }),
                    nullptr);
    for (const char* name : {"restart", "escape", "left", "right", "up", "down", "1", "2", "3", "4", "5", "6", "7"})
        addKeyStateListener(name, makeFunction([this, name = std::string(name)](const List& args) {
                                // The closure keeps its own string of the key's name, since it
                                // runs long after the loop has ended. Shift is read at the press
                                // itself.
                                if (enabled(*this) && support::pressed(args)) control(name, isShiftDown());
                            }));
}

void Design_51_51_Test2::startUp() {
    BrenicEngine::setLightReach(4096);
    // Replaces whatever the attribute held before, so the panel starts at 20%.
    _Ambient = 0.2;
    auto initialize = [this](const std::vector<ActorPtr>& actors) {
        for (const auto& a : actors) {
            a->shout("_customEvent_Initialize", nullptr);
            BrenicEngine::setActorLightLevel(a, _Ambient);
        }
    };
    for (std::int32_t type : LIT_TYPES) initialize(liveOfType(type));
    for (std::int32_t group : LIT_GROUPS) initialize(support::liveGroupMembers(group));
    // One relight after both loops covers all the levels set above.
    BrenicEngine::updateAllLights();
}

void Design_51_51_Test2::draw(const List& args) {
    auto g = support::drawing(args);
    if (!g) return;
    BrenicEngine::renderScene();
    g->translateToScreen();
    g->setFont(getFont(PANEL_FONT));
    // Rounds to the nearest whole number: 59.4 shows 59 and 59.5 shows 60.
    g->drawString(numberText(std::floor(_FPS + 0.5)), 8, 3);
    g->drawString("Light Level:", 8, 27);
    g->drawString(numberText(_LightLevel), 140, 27);
    g->drawString("Ambient:", 8, 51);
    g->drawString(numberText(_Ambient * 100) + "%", 140, 51);
    g->drawString("Power:", 8, 75);
    g->drawString(numberText(_Power * 100) + "%", 140, 75);
    g->setFont(getFont(SIDE_FONT));
    // The side column hangs 200 from the right edge, so it follows the screen's width.
    const double x = getScreenWidth() - 200;
    if (_DirectionLight) {
        _m = "Direction Light";
        g->drawString(_m, x, 3);
        _m = "Direction: <" + numberText(_dx) + "," + numberText(_dy) + "," + numberText(_dz) + ">";
        g->drawString(_m, x, 27);
        _m = "Light Arc: " + numberText(_da) + " deg";
        g->drawString(_m, x, 51);
    } else {
        _m = "Flood Light";
        g->drawString(_m, x, 3);
    }
    // Counted only when there was a drawing context and the frame was drawn to its end.
    _Frames += 1;
}

void Design_51_51_Test2::control(const std::string& name, bool shift) {
    auto lights = [] { return liveOfType(LIGHT_TYPE); };
    // Shifts the light relative to its present grid position on one axis: 0 for left and right, 1
    // for up and down, 2 for the level. Without a light it does nothing.
    auto move = [this](std::int32_t axis, double by) {
        if (_Light) BrenicEngine::setActorPosition(axis, _Light, BrenicEngine::gridActorPosition(axis, _Light) + by);
    };
    // This key, "escape" and "4" return early and so skip the relight at the end of the method.
    if (name == "restart") {
        reloadCurrentScene(createFadeOut(0.2, 0x000000), createFadeIn(0.2, 0x000000));
        return;
    }
    if (name == "escape") {
        support::endTheGame();
        return;
    }
    if (name == "4") {
        // The light circles its point only while its rotation is enabled.
        if (!_Light) return;
        if (_Light->isBehaviorEnabled("Rotate Around Point"))
            _Light->disableBehavior("Rotate Around Point");
        else
            _Light->enableBehavior("Rotate Around Point");
        return;
    }
    if (name == "left") {
        move(0, -STEP);
    } else if (name == "right") {
        move(0, STEP);
    } else if (name == "up") {
        // With Shift the key raises the light by 128 on axis 2; without it, the light moves by -64
        // on axis 1.
        shift ? move(2, LEVEL_STEP) : move(1, -STEP);
    } else if (name == "down") {
        shift ? move(2, -LEVEL_STEP) : move(1, STEP);
    } else if (name == "1") {
        // Stays within 64 to 4096: at 4096 a further press changes nothing. The value is kept and
        // shown even when there is no light to receive it.
        _LightLevel = shift ? std::max(64.0, _LightLevel - 64) : std::min(4096.0, _LightLevel + 64);
        if (_Light) BrenicEngine::setActorLightReach(_Light, _LightLevel);
    } else if (name == "2") {
        // The limits 0 and 1 keep the panel's figure between 0% and 100%.
        _Ambient = shift ? std::max(0.0, _Ambient - 0.05) : std::min(1.0, _Ambient + 0.05);
        for (std::int32_t type : LIT_TYPES)
            for (const auto& a : liveOfType(type)) BrenicEngine::setActorLightLevel(a, _Ambient);
    } else if (name == "3") {
        // The power also serves as the light actor's opacity, so a lamp dimmed to 0 becomes fully
        // transparent.
        _Power = shift ? std::max(0.0, _Power - 0.05) : std::min(1.0, _Power + 0.05);
        for (const auto& a : lights()) {
            BrenicEngine::setActorLightPower(a, _Power);
            a->setAlpha(_Power);
        }
    } else if (name == "5") {
        _DirectionLight = !_DirectionLight;
        for (const auto& a : lights()) {
            if (_DirectionLight) {
                // Each light is registered as directional before its cone is set. The cone
                // restarts from 45 degrees pointing along (0, 0, -1), so earlier steering is
                // dropped on every switch to directional. Mode 12 is the number that key "7"
                // decodes to this same direction, which keeps its stepping in line with the cone.
                BrenicEngine::registerLightD(a);
                _da = 45;
                _dx = 0;
                _dy = 0;
                _dz = -1;
                _dirmode = 12;
                BrenicEngine::setActorLightDirA(a, _da);
                BrenicEngine::setActorLightDirX(a, _dx);
                BrenicEngine::setActorLightDirY(a, _dy);
                BrenicEngine::setActorLightDirZ(a, _dz);
            } else {
                BrenicEngine::registerLightF(a);
            }
        }
    } else if (name == "6") {
        // Moves in steps of 5 and stops at -120 and 120; from 45, fifteen presses reach the upper
        // limit.
        _da = shift ? std::max(-120.0, _da - 5) : std::min(120.0, _da + 5);
        for (const auto& a : lights()) BrenicEngine::setActorLightDirA(a, _da);
    } else if (name == "7") {
        // Wraps at both ends of 0 to 26: 26 is followed by 0, and with Shift 0 is followed by 26.
        _dirmode = shift ? (_dirmode - 1 < 0 ? 26 : _dirmode - 1) : (_dirmode + 1 > 26 ? 0 : _dirmode + 1);
        // Reads the mode as three base-3 digits and lowers each by 1, which gives -1, 0 or 1 per
        // axis. Mode 23 has the digits 2, 1, 2 and so becomes (1, 0, 1); mode 12 has 1, 1, 0 and
        // becomes (0, 0, -1).
        const double mode = std::floor(_dirmode);
        _dx = std::fmod(std::floor(mode / 9), 3) - 1;
        _dy = std::fmod(std::floor(mode / 3), 3) - 1;
        _dz = std::fmod(mode, 3) - 1;
        for (const auto& a : lights()) {
            BrenicEngine::setActorLightDirX(a, _dx);
            BrenicEngine::setActorLightDirY(a, _dy);
            BrenicEngine::setActorLightDirZ(a, _dz);
        }
    }
    // Reached by every key that did not return above, even when a limit or a missing light left
    // nothing changed.
    BrenicEngine::updateAllLights();
}

RUNTIME_CLASS_TABLE(Design_51_51_Test2, "scripts.Design_51_51_Test2")
    TEST2_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_51_51_Test2)

}  // namespace scripts
