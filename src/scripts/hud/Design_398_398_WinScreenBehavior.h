#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of WIN_SCREEN_BEHAVIOR_ATTRIBUTES stand in
// Design_398_398_WinScreenBehavior.attributes; the build makes this header of
// them.
#include "scripts/hud/Design_398_398_WinScreenBehavior.attributes.h"

/// "Win Screen Behavior": sums a finished game up once, when the win scene
/// starts, from the game attributes: the objects found of 10, the
/// treasures found of 6, the time left and the score (16,000 is perfect);
/// then draws the summary every frame.
class Design_398_398_WinScreenBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_398_398_WinScreenBehavior, SceneScript)
    Design_398_398_WinScreenBehavior(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t FONT = 403;

    WIN_SCREEN_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    /// The summary from the game attributes as they are now.
    void sumUp();
    /// The eight lines as drawn, top to bottom.
    std::vector<std::string> lines() const;
    /// One drawn frame.
    void draw(const runtime::List& args);
};

}  // namespace scripts
