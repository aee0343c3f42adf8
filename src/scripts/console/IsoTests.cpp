// The isometric engine's test scenes: the physics test, the relighting
// test, the camera test and the test actor.

#include <cmath>

#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Group.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/console/IsoTests.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberText;

// ---- the physics test -----------------------------------------------------------------

Design_1_1_Test1::Design_1_1_Test1(std::int32_t, Dynamic) { nameMap = support::names({TEST1_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)}); }

// The update listener advances the physics, the drawing listener shows the result and the key
// listener restarts. The listeners stay registered when the behaviour is disabled, so each asks
// enabled first and then does nothing.
void Design_1_1_Test1::init() {
    // 192 over 64 agrees with the three levels the header names; the other two scenes pass 128 and
    // 128 for their single level.
    BrenicEngine::newIsometricScene(192, 64, 0);
    BrenicEngine::setIsometricGravity(0, 0, 60);
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) {
                               if (!enabled(*this)) return;
                               // Gravity runs before velocity within one update. Swapped, the
                               // velocity pass would work from the gravity of the update before.
                               BrenicEngine::gravityIteration();
                               BrenicEngine::velocityIteration();
                           }));
    addWhenDrawingListener(nullptr, makeFunction([this](const List&) {
                               if (enabled(*this)) BrenicEngine::renderScene();
                           }));
    addKeyStateListener("restart", makeFunction([this](const List& args) {
                            // Only a press passes, so letting the key go does not start a second
                            // reload.
                            if (enabled(*this) && support::pressed(args))
                                reloadCurrentScene(createFadeOut(0.2, 0x000000), createFadeIn(0.2, 0x000000));
                        }));
}

// ---- the relighting test --------------------------------------------------------------

Design_203_203_Test6B::Design_203_203_Test6B(std::int32_t, Dynamic) {}

void Design_203_203_Test6B::init() {
    RUNTIME_TRACE("Test 2 created");
    BrenicEngine::newIsometricScene(128, 128, 0);
    BrenicEngine::setLightReach(4096);
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    // The period is in milliseconds. The null at the end ties the task to no actor, unlike the
    // palette generator's task, so the enabled check is what stops the relighting once draw has
    // disabled this behaviour.
    runPeriodically(2000, makeFunction([this](const List&) {
                        if (!enabled(*this)) return;
                        RUNTIME_TRACE("Update all lights");
                        BrenicEngine::updateAllLights();
                    }),
                    nullptr);
    addKeyStateListener("restart", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) support::fadeToScene(6, 0.05);
                        }));
}

// Each drawn frame takes one of three ways: without an engine error the scene is rendered; with an
// error during a transition the screen is filled with one colour; with an error and no transition
// the fade to scene 6 begins.
void Design_203_203_Test6B::draw(const List& args) {
    if (!BrenicEngine::errorState()) {
        BrenicEngine::renderScene();
        return;
    }
    auto g = support::drawing(args);
    // An error can fall inside a transition already running, such as the fade that "restart"
    // began. No second fade is started on top of it; the frames are only filled until it ends.
    if (isTransitioning()) {
        if (!g) return;
        // The rectangle is given in screen coordinates, so the drawing origin has to move to the
        // screen's corner first for it to cover the whole view.
        g->translateToScreen();
        g->fillColor = 0x990000;
        g->fillRect(0, 0, getScreenWidth(), getScreenHeight());
        return;
    }
    support::fadeToScene(6, 0.05, 0xFF0000);
    // Disabling makes the drawing listener return early from the next frame on, so the fade is
    // requested once and not again on every frame. It also ends the periodic relighting.
    disableThisBehavior();
}

// ---- the camera test ------------------------------------------------------------------

Design_146_146_Test3::Design_146_146_Test3(std::int32_t, Dynamic) {
    nameMap = support::names({TEST3_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_146_146_Test3::init() {
    BrenicEngine::newIsometricScene(128, 128, 0);
    BrenicEngine::setViewWidth(512);
    BrenicEngine::setViewHeight(512);
    BrenicEngine::setViewDepth(128);
    // These hold the place asked for and are never read back from the engine. Steps therefore add
    // up even while the camera is still easing: three quick presses of "right" from 0 ask for x =
    // 192, wherever the camera is by then.
    _x = 0;
    _y = 0;
    _z = 0;
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (!enabled(*this)) return;
                               // The scene is rendered first so that the text lies on top of it.
                               // Without a graphics object only the text is left out.
                               BrenicEngine::renderScene();
                               auto g = support::drawing(args);
                               if (!g) return;
                               g->translateToScreen();
                               g->setFont(getFont(FONT));
                               g->drawString("Camera: " + numberText(_x) + "," + numberText(_y) + "," + numberText(_z),
                                             8, 3);
                           }));
    // Each arrow gets its own listener, which keeps a std::string copy of the name. The
    // comparisons inside thus compare text; with the bare pointer they would compare addresses.
    for (const char* name : {"left", "right", "up", "down"})
        addKeyStateListener(name, makeFunction([this, name = std::string(name)](const List& args) {
                                if (!enabled(*this) || !support::pressed(args)) return;
                                const bool shift = isShiftDown();
                                // The conditions exclude one another, so a press changes exactly
                                // one coordinate by one STEP. From 0,0,0 "up" gives 0,-64,0, while
                                // Shift with "up" gives 0,0,64. Shift makes no difference to
                                // "left" and "right", and no limit is applied to the values.
                                if (name == "left") _x -= STEP;
                                if (name == "right") _x += STEP;
                                if (name == "up" && shift) _z += STEP;
                                if (name == "up" && !shift) _y -= STEP;
                                if (name == "down" && shift) _z -= STEP;
                                if (name == "down" && !shift) _y += STEP;
                                BrenicEngine::moveCameraToXYZ(support::wholeOf(_x), support::wholeOf(_y),
                                                              support::wholeOf(_z), 0.5);
                            }));
}

// ---- the test actor -------------------------------------------------------------------

Design_2_2_TestB::Design_2_2_TestB(std::int32_t, ActorPtr actor, Dynamic) : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}

void Design_2_2_TestB::init() {
    // The listener is bound to this script's own actor, so the deaths of other actors do not reach
    // it. The event is shouted under its full name, with the "_customEvent_" prefix.
    addWhenKilledListener(actor.lock(), makeFunction([this](const List&) {
                              if (enabled(*this)) shoutToScene("_customEvent_T", nullptr);
                          }));
}

// The attribute macro used here also declares the members in the header and fills nameMap in the
// constructor. One row therefore feeds all three places, and they cannot drift apart.
RUNTIME_CLASS_TABLE(Design_1_1_Test1, "scripts.Design_1_1_Test1")
    TEST1_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_1_1_Test1)

RUNTIME_CLASS_TABLE(Design_203_203_Test6B, "scripts.Design_203_203_Test6B")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_203_203_Test6B)

RUNTIME_CLASS_TABLE(Design_146_146_Test3, "scripts.Design_146_146_Test3")
    TEST3_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_146_146_Test3)

RUNTIME_CLASS_TABLE(Design_2_2_TestB, "scripts.Design_2_2_TestB")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_2_2_TestB)

}  // namespace scripts
