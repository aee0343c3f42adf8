#pragma once

// The lighting test scene: the isometric engine's lights under the
// developer's keys.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of TEST2_ATTRIBUTES stand in Design_51_51_Test2.attributes; the
// build makes this header of them.
#include "scripts/tools/Design_51_51_Test2.attributes.h"

/// The lighting test: starts the isometric engine on its scene (three
/// levels), relights the lit actors, draws the view with a status panel and
/// lets the keys move the light actor "Light" ("left", "right", "up",
/// "down"; Shift with "up" and "down" a level), change its reach ("1"), the
/// ambient level ("2"), the lights' power ("3"), set it rotating around its
/// point ("4"), switch every light between flood and directional ("5") and
/// steer the directional cone ("6", "7"); "restart" reloads the scene,
/// "escape" ends the program.
class Design_51_51_Test2 : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_51_51_Test2, SceneScript)
    Design_51_51_Test2(std::int32_t, runtime::Dynamic);

    /// The lit actors: two actor types and three groups; the lights' type.
    static constexpr std::int32_t LIT_TYPES[] = {80, 76};
    static constexpr std::int32_t LIT_GROUPS[] = {6, 7, 8};
    static constexpr std::int32_t LIGHT_TYPE = 92;
    static constexpr std::int32_t PANEL_FONT = 96;
    static constexpr std::int32_t SIDE_FONT = 137;
    static constexpr double STEP = 64;
    static constexpr double LEVEL_STEP = 128;

    TEST2_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    /// 20 ms after init: the scene's lights and lit actors set up.
    void startUp();
    void draw(const runtime::List& args);
    /// A key pressed, with Shift held or not.
    void control(const std::string& name, bool shift);
};

}  // namespace scripts
