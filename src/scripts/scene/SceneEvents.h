#pragma once

// The scene event sheets: one class per scene that has one,
// "scripts.SceneEvents_<scene ID>", for the scenes 3 and 6 to 33, the
// isometric test scenes 43 to 45 and the block editor 48. Most do nothing;
// seven move the game on to their next scene with a crossfade, on a key, a
// mouse press or a timer:
//   12 -> 13 -> 14 -> 15,  23 -> 9 -> 15,  16 -> 15,  32 -> 15;
// and the scenes whose own behaviour has no way out return to the console on
// "escape": 43, 44, 45, 48 -> 6. The physics test's sheet (43) also tells
// its actors' "Load Meta" to load their meta actors once the scene has
// started, as a map's loading sets up the actors it places.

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

    /// The handlers' common work: when the sheet is enabled, switches to
    /// the sheet's next scene with a crossfade as the entering transition.
    void moveOn();
    /// When the sheet is enabled, says doLoad to the "Load Meta" of every
    /// live actor of the scene that carries one.
    void loadActors();
};

/// Every scene of the game that has an event sheet, as X(scene ID).
#define BRENIC_EACH_SCENE_SHEET(X)                                                                  \
    X(3) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) \
    X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(43) X(44) X(45) X(48)

#define BRENIC_SCENE_SHEET_CLASS(N)                                                \
    class SceneEvents_##N : public SceneEventSheet {                               \
        RUNTIME_CLASS(SceneEvents_##N, SceneEventSheet)                            \
        SceneEvents_##N(std::int32_t, runtime::Dynamic) : SceneEventSheet(N) {}    \
    };
BRENIC_EACH_SCENE_SHEET(BRENIC_SCENE_SHEET_CLASS)
#undef BRENIC_SCENE_SHEET_CLASS

}  // namespace scripts
