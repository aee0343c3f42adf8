#pragma once

// The isometric engine's test scenes: physics, relighting, the camera, and
// an actor that tells its scene when it is killed.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of TEST1_ATTRIBUTES, TEST3_ATTRIBUTES stand in
// IsoTests.attributes; the build makes this header of them.
#include "scripts/console/IsoTests.attributes.h"

/// The physics test: the isometric engine on its scene (three levels) with
/// a z gravity of 60, whose actors fall onto their floors; "restart"
/// reloads the scene.
class Design_1_1_Test1 : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_1_1_Test1, SceneScript)
    Design_1_1_Test1(std::int32_t, runtime::Dynamic);

    TEST1_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
};

/// The relighting test: the isometric engine on its scene (one level),
/// every registered actor relit every two seconds; "restart", or the
/// engine's first error, leads to scene 6.
class Design_203_203_Test6B : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_203_203_Test6B, SceneScript)
    Design_203_203_Test6B(std::int32_t, runtime::Dynamic);

    void init() override;
    void draw(const runtime::List& args);
};

/// The camera test: the isometric engine on its scene (one level) under a
/// view box of 512 by 512 by 128; the arrows move the camera 64 grid pixels
/// a press (Shift with "up" and "down" along z), each move eased over half
/// a second, with the requested place written at the top left.
class Design_146_146_Test3 : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_146_146_Test3, SceneScript)
    Design_146_146_Test3(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t FONT = 96;
    static constexpr double STEP = 64;

    TEST3_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
};

/// An actor that, when it is killed, shouts the event "T" to its scene.
class Design_2_2_TestB : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_2_2_TestB, ActorScript)
    Design_2_2_TestB(std::int32_t, ActorPtr actor, runtime::Dynamic);

    void init() override;
};

}  // namespace scripts
