/*
 * Draws and steers three screens outside play: a timed font show before the console scene, an
 * error display and a paged manual. Each class registers its listeners in `init`, and the
 * listeners change a few attributes that the drawing or page code then reads. On the preloading
 * screen input merely arms a flag, the periodic tick advances the phase, and `draw` turns the
 * phase into a font. The manual's handlers send themselves named events, so a page change passes
 * through the runtime's method table and ends in `_customEvent_SetPage`. Nothing is shared between
 * the three classes.
 */
#include "scripts/scene/SceneBehaviors.h"

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/facade/BrenicEngine.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::Engine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

// ---- the preloading screen --------------------------------------------------

Design_720_720_PreloadingSceneBehavior::Design_720_720_PreloadingSceneBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({PRELOADING_SCENE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// Input and animation are kept apart: a press merely sets `_Active`, and the periodic tick does
// the counting. The first change therefore comes with the next tick, up to 330 ms after the press,
// and further presses neither speed it up nor restart it.
void Design_720_720_PreloadingSceneBehavior::init() {
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this) && !args.empty()) draw(args[0]);
                           }));
    runPeriodically(330, makeFunction([this](const List&) {
                        if (enabled(*this)) tick();
                    }),
                    nullptr);
    addMousePressedListener(makeFunction([this](const List&) {
        if (enabled(*this)) _Active = true;
    }));
    addKeyStateListener("enter", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) _Active = true;
                        }));
}

void Design_720_720_PreloadingSceneBehavior::draw(const Dynamic& gv) {
    auto g = gv.objectAs<com::corvex::graphics::G>();
    if (!g) return;
    g->translateToScreen();
    static const std::int32_t fonts[] = {1304, 1305, 1336};
    // `_F` is the phase that `tick` counts. Phases 1, 2 and 3 pick `fonts[0]` to `fonts[2]`; every
    // other value must leave here, before the index below is formed. That includes 4 and above,
    // which occur while the crossfade to the next scene runs.
    if (_F != 1 && _F != 2 && _F != 3) return;
    g->setFont(getFont(fonts[support::wholeOf(_F) - 1]));
    const double wg = support::textWidth(g->font, "@"), hf = support::lineHeight(g->font);
    // Both sizes are divisors below. A zero size would give an infinite quotient, and converting
    // that to an integer is undefined.
    if (wg <= 0 || hf <= 0) return;
    // Rounded up, so that a fraction of a column counts as a whole one: at a scale of 1, a width
    // of 320 and a glyph 15 wide give 21.3 and thus 22 columns.
    const auto columns = static_cast<std::int32_t>(std::ceil(getScreenWidth() / wg / Engine::SCALE));
    for (std::int32_t i = 0; i < columns; ++i) {
        _CVar = i;
        const auto rows = static_cast<std::int32_t>(std::ceil(getScreenHeight() / hf / Engine::SCALE));
        for (std::int32_t j = 0; j < rows; ++j) {
            _R = j;
            g->drawString("@", _CVar * wg / Engine::SCALE, _R * hf / Engine::SCALE);
        }
    }
}

void Design_720_720_PreloadingSceneBehavior::tick() {
    if (!_Active) return;
    _F += 1;
    // Tested for equality, not for "4 or more": ticks go on during the crossfade and count to 5, 6
    // and so on, and each of them would otherwise ask for the scene change again.
    if (_F == 4) support::switchToScene(6, nullptr, createCrossfadeTransition(0.01));
}

// ---- the error screen ---------------------------------------------------------

Design_778_778_ErrorScreenBehavior::Design_778_778_ErrorScreenBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({ERROR_SCREEN_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_778_778_ErrorScreenBehavior::init() {
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (!args.empty()) draw(args[0]);
                           }));
    // A player who meets an error leaves it for the title, the engine's
    // error cleared, the last save as it was: without a way out the game
    // could only be ended.
    for (const char* control : {"escape", "enter"})
        addKeyStateListener(control, makeFunction([this](const List& args) {
                                if (!enabled(*this) || !support::pressed(args)) return;
                                // Cleared before the fade begins. `draw` asks for the error state
                                // on every call, so the code disappears at once and is not shown
                                // through the fade.
                                game::facade::BrenicEngine::resetErrors();
                                support::fadeToScene(TITLE_SCENE, 0.05);
                            }));
}

void Design_778_778_ErrorScreenBehavior::draw(const Dynamic& gv) {
    auto g = gv.objectAs<com::corvex::graphics::G>();
    if (!g || !enabled(*this) || !game::facade::BrenicEngine::errorState()) return;
    // A text of four characters or fewer is shown whole; "12345678" would be cut to "1234".
    _m = game::facade::BrenicEngine::errorCodes();
    if (_m.size() > 4) _m = _m.substr(0, 4);
    g->setFont(getFont(1387));
    g->drawString(_m, 4, 4);
}

// ---- the manual ------------------------------------------------------------------

Design_741_741_ManualPagesBehavior::Design_741_741_ManualPagesBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({MANUAL_PAGES_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// Page numbers start at 0, so the first image asked for is "manual/page-0.png". The image is not
// set here directly but by the same event that every later page change ends with.
void Design_741_741_ManualPagesBehavior::init() {
    _Page = 0;
    sayToScene("Manual Pages Behavior", "_customEvent_SetPage", nullptr);
    addMousePressedListener(makeFunction([this](const List&) {
        if (!enabled(*this)) return;
        // The exact middle belongs to the right half: on a screen 640 wide, a press at 319 goes
        // back and one at 320 goes on.
        const bool back = getMouseX() < getScreenWidth() * 0.5;
        sayToScene("Manual Pages Behavior", back ? "_customEvent_BackPage" : "_customEvent_AdvancePage", nullptr);
    }));
    addKeyStateListener("escape", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) support::fadeToScene(15, 0.05);
                        }));
    const struct {
        const char* control;
        const char* event;
    } paging[] = {{"left", "_customEvent_BackPage"},
                  {"right", "_customEvent_AdvancePage"},
                  {"up", "_customEvent_AdvancePage"},
                  {"down", "_customEvent_BackPage"}};
    for (const auto& p : paging) {
        // The listener outlives this loop and the local table, so it captures its own copy of the
        // event name instead of a reference to `p`.
        const std::string event = p.event;
        addKeyStateListener(p.control, makeFunction([this, event](const List& args) {
                                if (enabled(*this) && support::pressed(args))
                                    sayToScene("Manual Pages Behavior", event, nullptr);
                            }));
    }
}

// Shows the page that `_Page` names. The previous image has to be removed first, because
// `_MPInstance` is the handle to it and is overwritten below; on the first call it is null and
// there is nothing to remove. Callers must have brought `_Page` into range already, as it goes
// into the file name unchecked.
void Design_741_741_ManualPagesBehavior::_customEvent_SetPage() {
    if (_MPInstance) removeImage(_MPInstance);
    _MPImage = getExternalImage("manual/page-" + support::numberText(_Page) + ".png");
    _MPInstance = std::make_shared<com::corvex::graphics::BitmapWrapper>(std::make_shared<platform::Bitmap>(_MPImage));
    // Stays null when there is no engine or when "MP" is not a `Layer`; the image is then attached
    // with a null layer.
    LayerPtr layer;
    if (engine) layer = std::dynamic_pointer_cast<com::corvex::models::scene::Layer>(engine->getLayerByName("MP"));
    attachImageToLayer(_MPInstance, layer, 0, 0, 1);
}

// Wraps past the end: with `_PagesCount` 5, page 4 becomes 5, which is not below 5, and so 0. The
// number is settled before SetPage is sent, since that event reads it.
void Design_741_741_ManualPagesBehavior::_customEvent_AdvancePage() {
    _Page += 1;
    if (!(_Page < _PagesCount)) _Page = 0;
    sayToScene("Manual Pages Behavior", "_customEvent_SetPage", nullptr);
}

// The mirror of `_customEvent_AdvancePage`: with 5 pages, page 0 becomes -1 and then 4, the last
// one.
void Design_741_741_ManualPagesBehavior::_customEvent_BackPage() {
    _Page -= 1;
    if (_Page < 0) _Page = _PagesCount - 1;
    sayToScene("Manual Pages Behavior", "_customEvent_SetPage", nullptr);
}

// The tables make methods reachable by name. The manual's three events must stand in its table
// because `sayToScene` names them by text; `draw` and `tick` are called from lambdas and need no
// entry.
RUNTIME_CLASS_TABLE(Design_720_720_PreloadingSceneBehavior, "scripts.Design_720_720_PreloadingSceneBehavior")
    PRELOADING_SCENE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_720_720_PreloadingSceneBehavior)

RUNTIME_CLASS_TABLE(Design_778_778_ErrorScreenBehavior, "scripts.Design_778_778_ErrorScreenBehavior")
    ERROR_SCREEN_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_778_778_ErrorScreenBehavior)

RUNTIME_CLASS_TABLE(Design_741_741_ManualPagesBehavior, "scripts.Design_741_741_ManualPagesBehavior")
    MANUAL_PAGES_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_SetPage)
    RUNTIME_METHOD(_customEvent_AdvancePage)
    RUNTIME_METHOD(_customEvent_BackPage)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_741_741_ManualPagesBehavior)

}  // namespace scripts
