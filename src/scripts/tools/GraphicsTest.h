#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of GRAPHICS_TEST_BEHAVIOR_ATTRIBUTES stand in
// GraphicsTest.attributes; the build makes this header of them.
#include "scripts/tools/GraphicsTest.attributes.h"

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
