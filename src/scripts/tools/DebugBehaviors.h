#pragma once

// The debug overlay of the world's scenes and the cursor that steers it.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of DEBUG_BEHAVIOR_ATTRIBUTES, CURSOR_MOVEMENT_ATTRIBUTES stand in
// DebugBehaviors.attributes; the build makes this header of them.
#include "scripts/tools/DebugBehaviors.attributes.h"

/// "Debug Behavior": tools for a developer in a world scene, around the
/// cursor cell (the cell of the actor of group 0). The sight graph marks
/// every cell within the map's sight radius that is in line of sight from
/// the cursor cell with a dot coloured by its level; the LOD test shows the
/// actors of groups 9, 8 and 6 in line of sight and hides the others; in
/// "Lab Mode" the cursor cell is written at the top left; it passes a
/// sight-map regeneration on to "Load Meta Scene", says on the HUD's line
/// that the sight-map export is retired, and "Command" with "1" traces the
/// map's actors. Other
/// behaviours reach it by name only (the cursor after each move, the tool
/// cards).
class Design_558_558_DebugBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_558_558_DebugBehavior, SceneScript)
    Design_558_558_DebugBehavior(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t FONT = 1010;
    static constexpr std::int32_t CURSOR_GROUP = 0;
    /// The groups of the LOD test, in the order visited.
    static constexpr std::int32_t LOD_GROUPS[] = {9, 8, 6};
    /// What the sight-map export's card says on the HUD's line.
    static constexpr const char* EXPORT_RETIRED = "Sight map export is retired: nothing was exported.";

    DEBUG_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_ToggleLOD();
    void _customEvent_ToggleViewSGraph();
    void _customEvent_UpdateViewSGraph();
    void _customEvent_RegenerateSightMap();
    void _customEvent_exportSightMap();

    void draw(const runtime::List& args);
    /// The hue, saturation and lightness of a dot `d` levels below the
    /// cursor (negative: above).
    static void colourOfLevel(double d, double& hue, double& saturation, double& lightness);

private:
    void message(const std::string& text);
    /// Whether the cursor cell sees the cell (r, c, l): from the middle of
    /// the one's floor square to the other's.
    bool cursorSees(double r, double c, double l);
};

/// "Cursor Movement": the arrow keys move its actor one scene tile on each
/// release (and send the debug overlay its update), or with Shift held one
/// level up or down.
class Design_686_686_CursorMovement : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_686_686_CursorMovement, ActorScript)
    Design_686_686_CursorMovement(std::int32_t, ActorPtr actor, runtime::Dynamic);

    CURSOR_MOVEMENT_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    /// One key release.
    void released();
};

}  // namespace scripts
