#pragma once

// The image viewer: the developer tools' look at an image loaded by the
// console.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of VIEWER_BEHAVIOR_ATTRIBUTES stand in
// Design_697_697_ViewerBehavior.attributes; the build makes this header of
// them.
#include "scripts/tools/Design_697_697_ViewerBehavior.attributes.h"

/// Shows the image of the game attribute "imagetoload" at the screen's
/// top-left corner on the HUD, or "Image not found." in font 1024 when it
/// holds none; "escape" returns to scene 6.
class Design_697_697_ViewerBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_697_697_ViewerBehavior, SceneScript)
    Design_697_697_ViewerBehavior(std::int32_t, runtime::Dynamic);

    VIEWER_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
};

}  // namespace scripts
