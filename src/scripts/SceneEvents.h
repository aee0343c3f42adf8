#pragma once

// The scene event sheets: one class per scene that has one,
// "scripts.SceneEvents_<scene ID>", for the scenes 3 and 6 to 33. Most do
// nothing; seven move the game on to their next scene with a crossfade, on
// a key, a mouse press or a timer:
//   12 -> 13 -> 14 -> 15,  23 -> 9 -> 15,  16 -> 15,  32 -> 15.

#include <cstdint>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

/// What every scene event sheet does: its `init` registers the handlers of
/// its scene's row of the table in SceneEvents.cpp (none for most scenes),
/// and every message sent to it by name is dropped.
class SceneEventSheet : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(SceneEventSheet, SceneScript)

    explicit SceneEventSheet(std::int32_t scene) : scene(scene) {}

    /// The ID of the sheet's scene.
    const std::int32_t scene;

    void init() override;
    void forwardMessage(const std::string& msg) override;

    /// The handlers' common work: when the sheet is enabled, switches to
    /// the sheet's next scene with a crossfade as the entering transition.
    void moveOn();
};

#define BRENIC_SCENE_EVENTS(N)                                        \
    class SceneEvents_##N : public SceneEventSheet {                  \
        RUNTIME_CLASS(SceneEvents_##N, SceneEventSheet)               \
        SceneEvents_##N(std::int32_t, runtime::Dynamic) : SceneEventSheet(N) {} \
    };
BRENIC_SCENE_EVENTS(3)
BRENIC_SCENE_EVENTS(6)
BRENIC_SCENE_EVENTS(7)
BRENIC_SCENE_EVENTS(8)
BRENIC_SCENE_EVENTS(9)
BRENIC_SCENE_EVENTS(10)
BRENIC_SCENE_EVENTS(11)
BRENIC_SCENE_EVENTS(12)
BRENIC_SCENE_EVENTS(13)
BRENIC_SCENE_EVENTS(14)
BRENIC_SCENE_EVENTS(15)
BRENIC_SCENE_EVENTS(16)
BRENIC_SCENE_EVENTS(17)
BRENIC_SCENE_EVENTS(18)
BRENIC_SCENE_EVENTS(19)
BRENIC_SCENE_EVENTS(20)
BRENIC_SCENE_EVENTS(21)
BRENIC_SCENE_EVENTS(22)
BRENIC_SCENE_EVENTS(23)
BRENIC_SCENE_EVENTS(24)
BRENIC_SCENE_EVENTS(25)
BRENIC_SCENE_EVENTS(26)
BRENIC_SCENE_EVENTS(27)
BRENIC_SCENE_EVENTS(28)
BRENIC_SCENE_EVENTS(29)
BRENIC_SCENE_EVENTS(30)
BRENIC_SCENE_EVENTS(31)
BRENIC_SCENE_EVENTS(32)
BRENIC_SCENE_EVENTS(33)
#undef BRENIC_SCENE_EVENTS

}  // namespace scripts
