// The graphics test scene: the engine's pixel pass and the display list's
// load, with the frame rate they leave.

#include <algorithm>
#include <cmath>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/facade/BrenicEngine.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/tools/GraphicsTest.h"

namespace scripts {

using com::corvex::Engine;
using com::corvex::graphics::BitmapWrapper;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberText;

Design_696_696_GraphicsTestBehavior::Design_696_696_GraphicsTestBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({GRAPHICS_TEST_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

namespace {

/// A wrapper of a new smoothed display bitmap over the picture.
std::shared_ptr<BitmapWrapper> wrapped(const std::shared_ptr<platform::BitmapData>& image) {
    // Only the display object is new; the pixels are shared. A thousand images of one tile
    // therefore rest on a single BitmapData.
    return std::make_shared<BitmapWrapper>(
        std::make_shared<platform::Bitmap>(image, platform::Bitmap::PixelSnapping::AUTO, true));
}

}  // namespace

void Design_696_696_GraphicsTestBehavior::init() {
    _D = Dynamic(getExternalImage("light/diffusetest.png"));
    _LVar = getExternalImage("light/lighttest.png");
    _SVar = getExternalImage("light/shadowtest.png");
    const auto diffuse = _D.objectAs<platform::BitmapData>();
    // The passes work on this clone, which leaves the loaded picture as it was. Without a picture
    // the copy is null too.
    const auto lit = diffuse ? diffuse->clone() : nullptr;
    _DLit = Dynamic(lit);
    // drawtest takes no argument, so the engine must be given the copy before the event below asks
    // for the first pass.
    BrenicEngine::settempimage(lit);
    sayToScene("Graphics Test Behavior", "_customEvent_updateshadow", nullptr);
    // The bitmap shows the copy's own pixels: every later pass shows.
    attachImageToLayer(wrapped(lit), support::sceneLayer(LAYER), 0, 0, 1);
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    // Wraps an action in the enabled and press tests. The action is captured by value because the
    // listener outlives this local helper.
    auto onPress = [this](const char* control, auto action) {
        addKeyStateListener(control, makeFunction([this, action](const List& args) {
                                if (enabled(*this) && support::pressed(args)) action();
                            }));
    };
    onPress("up", [this] {
        if (isShiftDown())
            _div += 1;
        else
            _Repats += 1;
    });
    // Both values stop at 1 here, while "up" sets no upper limit.
    onPress("down", [this] {
        if (isShiftDown()) {
            if (_div > 1) _div -= 1;
        } else if (_Repats > 1) {
            _Repats -= 1;
        }
    });
    runPeriodically(WINDOW_MS, makeFunction([this](const List&) {
                        if (!enabled(*this)) return;
                        // WINDOW_MS is a double, so the divisor is 5000 / 1000 = 5 seconds: 300
                        // frames give 60. The count then restarts, which makes each figure stand
                        // for its own window only.
                        _FPS = _Frames / (WINDOW_MS / 1000);
                        _Frames = 0;
                        _cnt2 = _cnt;
                    }),
                    nullptr);
    onPress("4", [this] { nestedImages(); });
    onPress("5", [this] { flatImages(); });
    onPress("6", [this] { reorder(); });
    onPress("escape", [] { support::fadeToScene(RETURN_SCENE, 0.25); });
}

// Called by name through sayToScene, once from init and then once per pass from draw.
void Design_696_696_GraphicsTestBehavior::_customEvent_updateshadow() { BrenicEngine::drawtest(); }

void Design_696_696_GraphicsTestBehavior::draw(const List& args) {
    auto g = support::drawing(args);
    if (!g) return;
    g->translateToScreen();
    g->setFont(getFont(FONT));
    // With a rate of 60, 3 passes, a _div of 2 and a _cnt2 of 0 the line reads "60 /3x, ea 2 px
    // (0)".
    _m = numberText(_FPS) + " /" + numberText(_Repats) + "x, ea " + numberText(_div) + " px (" + numberText(_cnt2) +
         ")";
    // The text's width is divided by the scale to match the unscaled screen width. At scale 2 a
    // width of 120 counts as 60, so the line starts 63 from the right edge and ends 3 before it.
    g->drawString(_m, getScreenWidth() - (support::textWidth(g->font, _m) / Engine::SCALE + 3), 3);
    // The number of passes is fixed before the loop. They run inside the drawn frame, so their
    // cost shows up in the measured rate.
    const std::int32_t passes = support::wholeOf(_Repats);
    for (std::int32_t i = 0; i < passes; ++i)
        sayToScene("Graphics Test Behavior", "_customEvent_updateshadow", nullptr);
    _Frames += 1;
}

void Design_696_696_GraphicsTestBehavior::nestedImages() {
    _D = Dynamic(getExternalImage("tiles/5/5-T.png"));
    const auto tile = _D.objectAs<platform::BitmapData>();
    const double scale = Engine::SCALE;
    for (int i = 0; i < IMAGES_PER_PRESS; ++i) {
        _c = randomInt(0, 352);
        _r = randomInt(0, 304);
        _inst = wrapped(tile);
        // _pinst outlives the call, so a further press lengthens the same chain instead of
        // starting another. Only an image without a predecessor is attached to the layer itself.
        if (hasValue(Dynamic(_pinst)) && _pinst) {
            _pinst->addChild(_inst);
            // A child is placed in display pixels relative to its parent, so the scale is applied
            // by hand and the offsets add up along the chain. At scale 2, a _c of 100 gives 200 -
            // 64 = 136, and below a _r of 50 gives 100 - 32 = 68.
            _inst->set_imgX(std::trunc(_c * scale) - 16 * scale * scale);
            _inst->set_imgY(std::trunc(_r * scale) - 8 * scale * scale);
        } else {
            attachImageToLayer(_inst, support::sceneLayer(LAYER), support::wholeOf(_c), support::wholeOf(_r), 1);
        }
        _pinst = _inst;
    }
}

void Design_696_696_GraphicsTestBehavior::flatImages() {
    // Created at the first press and then kept, so later presses append and reorder handles the
    // images of all of them.
    if (!_SortedChildren) _SortedChildren = std::make_shared<List>();
    _D = Dynamic(getExternalImage("tiles/5/5-T.png"));
    const auto tile = _D.objectAs<platform::BitmapData>();
    const auto layer = support::sceneLayer(LAYER);
    for (int i = 0; i < IMAGES_PER_PRESS; ++i) {
        _c = randomInt(0, 352);
        _r = randomInt(0, 304);
        _inst = wrapped(tile);
        attachImageToLayer(_inst, layer, support::wholeOf(_c), support::wholeOf(_r), 1);
        _SortedChildren->push_back(Dynamic(_inst));
    }
    _redraw = true;
}

void Design_696_696_GraphicsTestBehavior::reorder() {
    // Nothing to order until "5" has been pressed.
    if (!_SortedChildren) return;
    // Ordered by the whole part of each display y; images of one whole y
    // keep the order they were placed in.
    std::vector<std::pair<double, std::shared_ptr<platform::DisplayObject>>> keyed;
    for (const Dynamic& v : *_SortedChildren) {
        auto o = v.objectAs<platform::DisplayObject>();
        const double y = o ? o->y() : 0;
        // A y that is not finite counts as 0: a NaN key would break the consistent ordering that
        // the sort requires. An entry that is no display object also gets 0.
        keyed.emplace_back(std::isfinite(y) ? std::trunc(y) : 0, o);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The list can be emptied here because keyed holds its own shared pointers to the objects.
    _SortedChildren->clear();
    for (const auto& [y, o] : keyed) _SortedChildren->push_back(Dynamic(o));
    auto layer = engine ? engine->getLayer(0, "0") : nullptr;
    // Without the layer the list is still left sorted; only the display order stays as it was.
    if (!layer) return;
    // Each move to index 0 pushes the earlier ones forward, so the last one handled ends at the
    // back: ys of 10, 20 and 30 stand as 30, 20, 10 from back to front. The parent test passes
    // over objects that are not direct children of this layer, as setChildIndex needs one.
    for (const auto& [y, o] : keyed)
        if (o && o->parent() == layer.get()) layer->setChildIndex(o, 0);
}

// The custom event is listed beside init because sayToScene looks it up by name; draw and the key
// actions are called directly and need no entry.
RUNTIME_CLASS_TABLE(Design_696_696_GraphicsTestBehavior, "scripts.Design_696_696_GraphicsTestBehavior")
    GRAPHICS_TEST_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_updateshadow)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_696_696_GraphicsTestBehavior)

}  // namespace scripts
