// The sector viewer's attributes, its init, the overlay it draws every
// frame, the one-second frame counter, the controls and the modes.

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/graphics/G.h"
#include "game/facade/BrenicEngine.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/tools/sectorviewer/Design_704_704_SectorViewerBehavior.h"

namespace scripts {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberText;

Design_704_704_SectorViewerBehavior::Design_704_704_SectorViewerBehavior(std::int32_t, Dynamic) {
    // The names come from the same attribute list that the class table at the end expands, so a
    // new attribute row reaches both at once.
    nameMap = support::names({SECTOR_VIEWER_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_704_704_SectorViewerBehavior::say(const std::string& event) {
    // The prefix is added here, so callers pass the bare name: say("UpdateOV") sends
    // _customEvent_UpdateOV.
    sayToScene("Sector Viewer Behavior", "_customEvent_" + event, nullptr);
}

// These three turn the attributes into whole numbers for the engine at the moment of each call, so
// a changed sector, face or subsector counts from the next key press or frame on.
std::int32_t Design_704_704_SectorViewerBehavior::sectorId() const { return support::wholeOf(_Sector); }
std::int32_t Design_704_704_SectorViewerBehavior::face() const { return support::wholeOf(_Face); }
std::int32_t Design_704_704_SectorViewerBehavior::ov() const { return support::wholeOf(_OV); }

void Design_704_704_SectorViewerBehavior::init() {
    // The start task alone runs whether or not the behaviour is enabled:
    // the message it sends reaches only an enabled behaviour.
    runLater(10, makeFunction([this](const List&) { say("Initialize"); }), nullptr);
    // The listener stays registered while the behaviour is disabled; the test inside it is what
    // silences it, here and in the listeners below.
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    // draw() counts frames into _Frames and this tick moves the count to _FPS: 60 draws between
    // two ticks show as 60 until the next tick. The copy must come before the reset, or the rate
    // would always read 0.
    runPeriodically(1000, makeFunction([this](const List&) {
                        if (!enabled(*this)) return;
                        _FPS = _Frames;
                        _Frames = 0;
                    }),
                    nullptr);
    // Binds one control to one action. The action is captured by value because this lambda is gone
    // once init() returns, while the listener lives on.
    auto onPress = [this](const char* control, auto action) {
        addKeyStateListener(control, makeFunction([this, action](const List& args) {
                                if (enabled(*this) && support::pressed(args)) action();
                            }));
    };
    onPress("up", [this] { _Repeats += 1; });
    onPress("down", [this] {
        // Stops at 0, since draw() uses the value as the number of dtest events to send in a
        // frame.
        if (_Repeats > 0) _Repeats -= 1;
    });
    onPress("action1", [this] {
        RUNTIME_TRACE("addYLightByName");
        // setLightColor is given no light to act on, so the two pairs depend on their order: each
        // colour call stands directly after the light it belongs to.
        BrenicEngine::addYLightByName(_MapName, sectorId(), 104, 104, 88);
        BrenicEngine::setLightColor(1.3, 0.5, 0.4);
        BrenicEngine::addYLightByName(_MapName, sectorId(), 24, 96, 48);
        BrenicEngine::setLightColor(0, 0.7, 0);
    });
    onPress("action2", [this] { BrenicEngine::castShadows(_MapName, sectorId()); });
    onPress("visible", [this] {
        say("UpdateShadow");
        // The old instance is removed before the attribute is overwritten below; afterwards
        // nothing here would still refer to it.
        removeImage(_SectorImageInstance);
        _SectorImage = BrenicEngine::getSectorImage(_MapName, sectorId(), 5);
        _SectorImageInstance = place(_SectorImage, SECTOR_LAYER, 0, 0);
    });
    onPress("right", [this] { step(1); });
    onPress("left", [this] { step(-1); });
    onPress("1", [this] {
        // The key acts only in the wall mode. The flag it flips also makes draw() lay the veil
        // over the screen.
        if (_Mode != 3) return;
        _ShadowsShowing = !_ShadowsShowing;
        say("UpdateImage");
    });
    onPress("2", [this] { BrenicEngine::traceSectorGraph(_MapName, sectorId()); });
    onPress("escape", [] { support::fadeToScene(RETURN_SCENE, 0.25); });
}

// Moves by one, with by either 1 or -1. Without shift it changes the mode; with shift it moves
// inside the mode, through the subsectors in mode 6 and through the faces in all others.
void Design_704_704_SectorViewerBehavior::step(int by) {
    if (!isShiftDown()) {
        _Mode += by;
        // The modes form a ring: from 0 a step left gives -1, which becomes MODES - 1, and a step
        // past the last one returns to 0.
        if (_Mode > MODES - 1) _Mode = 0;
        if (_Mode < 0) _Mode = MODES - 1;
        say("UpdateImage");
        if (_Mode == 3 || _Mode == 4) say("UpdateFace");
        if (_Mode == 5) say("UpdateShadow");
        if (_Mode == 6) say("UpdateOV");
        return;
    }
    if (_Mode == 6) {
        _OV += by;
        // Wraps around the count: with 4 subsectors, 3 + 1 = 4 becomes 0, and 0 - 1 = -1 becomes
        // 3. The faces below wrap the same way.
        if (by > 0 && _OV >= _OVs) _OV = 0;
        if (by < 0 && _OV < 0) _OV = _OVs - 1;
        say("UpdateOV");
        return;
    }
    _Face += by;
    if (by > 0 && _Face >= _Faces) _Face = 0;
    if (by < 0 && _Face < 0) _Face = _Faces - 1;
    // In the remaining modes the face still changes but no event is sent; the new face shows once
    // a mode that uses it is entered.
    if (_Mode == 3 || _Mode == 4)
        say("UpdateFace");
    else if (_Mode == 5)
        say("UpdateShadow");
}

std::string Design_704_704_SectorViewerBehavior::modeLine() const {
    const std::string box =
        " (" + numberText(_Fx) + "," + numberText(_Fy) + "," + numberText(_Fw) + "x" + numberText(_Fh) + ")";
    // The ending for the wall's visibility. Code 2 reads differently in the two modes that use
    // this, so its text is passed in; an unknown code adds nothing.
    auto visibility = [&](const char* codeTwo) -> std::string {
        if (_WallVisibleCode == 1)
            return " (VISI " + numberText(BrenicEngine::getWallID(_MapName, sectorId(), face())) + ")";
        if (_WallVisibleCode == 0) return " (NOT VISIBLE)";
        if (_WallVisibleCode == 2) return codeTwo;
        return "";
    };
    if (_Mode == 0) return "[Diffuse]";
    if (_Mode == 1) return "[Ambient]";
    if (_Mode == 2) return "[Dark]";
    // The face is an index shown against the last index, not the count: the third of six faces
    // reads 2/5.
    if (_Mode == 3)
        return "[Walls] " + numberText(BrenicEngine::getCurrentWallId()) + ": " + numberText(_Face) + "/" +
               numberText(_Faces - 1) + box + " SR:" + numberText(_ly) + visibility(" (VISIBLE NO-REDRAW)");
    if (_Mode == 4)
        return "[Shadow Debug] " + numberText(_Face) + "/" + numberText(_Faces - 1) + box +
               visibility(" (VISIBLE NO-CAST)");
    if (_Mode == 5) return "[Render]";
    if (_Mode == 6)
        return "[Subsector] " + numberText(_OV) + "/" + numberText(_OVs - 1) + " (ID " +
               numberText(BrenicEngine::getOVFloorID(_MapName, sectorId(), ov())) + ")";
    return "[----]";
}

void Design_704_704_SectorViewerBehavior::draw(const List& args) {
    auto g = support::drawing(args);
    // Without a drawing context the frame is not counted either, so _FPS tells the frames really
    // drawn.
    if (!g) return;
    _Frames += 1;
    setDrawingLayerToSceneLayer();
    g->translateToScreen();
    const double screenWidth = getScreenWidth();
    // Every line twice: in the shadow font a pixel right of and below the
    // copy drawn over it.
    auto left = [&] {
        g->setFont(getFont(SHADOW_FONT));
        g->drawString(_m, 3, 3);
        g->setFont(getFont(FONT));
        g->drawString(_m, 2, 2);
    };
    auto right = [&] {
        // The font is set before the width is measured, because the measure uses the context's
        // current font. With a text 40 pixels wide on a 480-pixel screen the shadow starts at 438
        // and the copy over it at 437.
        g->setFont(getFont(SHADOW_FONT));
        g->drawString(_m, screenWidth - (support::textWidth(g->font, _m) / Engine::SCALE + 2), 3);
        g->setFont(getFont(FONT));
        g->drawString(_m, screenWidth - (support::textWidth(g->font, _m) / Engine::SCALE + 3), 2);
    };
    // The test display replaces the normal one: the return below skips both the mode line and the
    // veil.
    if (_SHtest) {
        _m = "DTEST Repeats: " + numberText(_Repeats);
        left();
        const std::int32_t repeats = support::wholeOf(_Repeats);
        // The load of the test: the event is sent this many times in every frame. The figure in
        // brackets is repeats times rate, so 10 repeats at 60 frames a second show 600.
        for (std::int32_t i = 0; i < repeats; ++i) say("dtest");
        _m = "SectorRenderer FPS --> " + numberText(_FPS) + " (" + numberText(_Repeats * _FPS) + ")";
        right();
        return;
    }
    _m = modeLine();
    left();
    if (_WallFacesShowing || _ShadowsShowing) {
        // The layer is not set back afterwards, so the frame rate drawn last goes to the veil's
        // layer too. The alpha is put back to 1, or that text would be half transparent.
        setDrawingLayer(engine ? engine->getLayerById(VEIL_LAYER) : nullptr);
        g->alpha = 0.5;
        g->fillColor = VEIL;
        g->fillRect(0, 0, screenWidth, getScreenHeight());
        g->alpha = 1;
    }
    _m = numberText(_FPS);
    right();
}

RUNTIME_CLASS_TABLE(Design_704_704_SectorViewerBehavior, "scripts.Design_704_704_SectorViewerBehavior")
    SECTOR_VIEWER_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_METHOD(_customEvent_UpdateImage)
    RUNTIME_METHOD(_customEvent_UpdateFace)
    RUNTIME_METHOD(_customEvent_UpdateOV)
    RUNTIME_METHOD(_customEvent_UpdateShadow)
    RUNTIME_METHOD(_customEvent_dtest)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_704_704_SectorViewerBehavior)

}  // namespace scripts
