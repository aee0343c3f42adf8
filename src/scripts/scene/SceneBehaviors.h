#pragma once

// Scene behaviours of the game's screens around play: the preloading
// screen, the error screen and the manual's pages.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"

namespace com::corvex::graphics {
class BitmapWrapper;
}

namespace scripts {

// The rows of PRELOADING_SCENE_BEHAVIOR_ATTRIBUTES,
// ERROR_SCREEN_BEHAVIOR_ATTRIBUTES, MANUAL_PAGES_BEHAVIOR_ATTRIBUTES stand in
// SceneBehaviors.attributes; the build makes this header of them.
#include "scripts/scene/SceneBehaviors.attributes.h"

/// Waits until the player presses "enter" or a mouse button, then tiles the
/// screen with "@" in the fonts 1304, 1305 and 1336, one every 330 ms, and
/// after the third moves on to scene 6 with a crossfade of 0.01 s.
class Design_720_720_PreloadingSceneBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_720_720_PreloadingSceneBehavior, SceneScript)
    Design_720_720_PreloadingSceneBehavior(std::int32_t, runtime::Dynamic);

    PRELOADING_SCENE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void draw(const runtime::Dynamic& g);
    /// One 330 ms tick.
    void tick();
};

/// Shows the first four characters of the engine's error codes (the code
/// of the first error reported) at (4, 4) in font 1387 while the error
/// state is set. "escape" or "enter" clears the error and returns to the
/// title (scene 15).
class Design_778_778_ErrorScreenBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_778_778_ErrorScreenBehavior, SceneScript)
    Design_778_778_ErrorScreenBehavior(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t TITLE_SCENE = 15;

    ERROR_SCREEN_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void draw(const runtime::Dynamic& g);
};

/// The manual, one page image ("manual/page-N.png" of the data folder) at a
/// time on the layer "MP": "right", "up" or a press on the right half go
/// on, "left", "down" or a press on the left half go back (both wrapping),
/// "escape" returns to scene 15. Page changes go through its own events,
/// sent to "Manual Pages Behavior".
class Design_741_741_ManualPagesBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_741_741_ManualPagesBehavior, SceneScript)
    Design_741_741_ManualPagesBehavior(std::int32_t, runtime::Dynamic);

    MANUAL_PAGES_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_SetPage();
    void _customEvent_AdvancePage();
    void _customEvent_BackPage();
};

}  // namespace scripts
