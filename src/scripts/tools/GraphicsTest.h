#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

#define GRAPHICS_TEST_BEHAVIOR_ATTRIBUTES(A)                           \
    A(BitmapDataPtr, _bmd, {}, "bmd", FIELD)                           \
    A(ActorPtr, _A, {}, "A", FIELD)                                    \
    A(BitmapDataPtr, _img, {}, "img", FIELD)                           \
    A(double, _r, 0, "r", FIELD)                                       \
    A(double, _c, 0, "c", FIELD)                                       \
    A(BitmapWrapperPtr, _inst, {}, "inst", FIELD)                      \
    A(BitmapDataPtr, _b, {}, "b", FIELD)                               \
    A(bool, _redraw, false, "redraw", FIELD)                           \
    A(runtime::Dynamic, _D, {}, "D", FIELD)                            \
    A(BitmapDataPtr, _LVar, {}, "L", FIELD)                            \
    A(BitmapDataPtr, _SVar, {}, "S", FIELD)                            \
    A(BitmapDataPtr, _LMasked, {}, "L Masked", FIELD)                  \
    A(runtime::Dynamic, _DLit, {}, "D Lit", FIELD)                     \
    A(double, _Repats, 1, "Repats", FIELD)                             \
    A(double, _Frames, 0, "Frames", FIELD)                             \
    A(double, _FPS, 0, "FPS", FIELD)                                   \
    A(std::string, _m, {}, "m", FIELD)                                 \
    A(double, _div, 1, "div", FIELD)                                   \
    A(double, _cnt, 0, "cnt", FIELD)                                   \
    A(double, _cnt2, 0, "cnt2", FIELD)                                 \
    A(BitmapWrapperPtr, _pinst, {}, "pinst", FIELD)                    \
    A(runtime::ListPtr, _SortedChildren, {}, "Sorted Children", FIELD)

/// "Graphics Test Behavior": a bench of pixel work and display-list load.
/// It shows a copy of "light/diffusetest.png" after one pass of the
/// engine's pixel test and runs that pass "Repats" times in every drawn
/// frame, with the frame rate of the last five seconds at the top right;
/// "up" and "down" change the passes (with Shift the "div" of the line),
/// "4" adds a nested chain of 1000 images, "5" 1000 images on the layer,
/// "6" orders those by their y, "escape" returns to scene 6.
class Design_696_696_GraphicsTestBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_696_696_GraphicsTestBehavior, SceneScript)
    Design_696_696_GraphicsTestBehavior(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t FONT = 1385;
    static constexpr std::int32_t LAYER = 0;
    static constexpr std::int32_t RETURN_SCENE = 6;
    static constexpr int IMAGES_PER_PRESS = 1000;
    static constexpr double WINDOW_MS = 5000;

    GRAPHICS_TEST_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    /// One pixel pass of the engine on the test image.
    void _customEvent_updateshadow();

    void draw(const runtime::List& args);
    /// "4": 1000 images, each the child of the one before.
    void nestedImages();
    /// "5": 1000 images on the layer, kept in "Sorted Children".
    void flatImages();
    /// "6": the flat images ordered by their y, the greatest at the back.
    void reorder();
};

}  // namespace scripts
