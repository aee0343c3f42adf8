#pragma once

// The scene behaviours that set a room's traps up from their data arrays:
// the spikeballs made and given their circles, and the projectile walls
// dealt their fire rates and delays.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of SPIKEBALL_HANDLER_ATTRIBUTES, SHOOTER_HANDLER_ATTRIBUTES stand
// in TrapHandlers.attributes; the build makes this header of them.
#include "scripts/enemies/traps/TrapHandlers.attributes.h"

/// "Spikeball Handler": 50 ms after the scene starts, a spikeball (type 734)
/// per row of five
/// numbers of "Data Array": centre x within the level, centre y (the start
/// y too), level, start offset in x from the centre, speed; the spikeball's
/// "Rotate Around Point" takes its centre and speed, and swings once a post
/// activates it.
class Design_419_419_SpikeballHandler : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_419_419_SpikeballHandler, SceneScript)
    Design_419_419_SpikeballHandler(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t SPIKEBALL_TYPE = 734;
    static constexpr double LEVEL_WIDTH = 192, LEVEL_HEIGHT = 32;

    SPIKEBALL_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    /// The set-up, open to the tests.
    void setUp();
};

/// "Shooter Handler": 50 ms after the scene starts (and once its map has
/// loaded, in a room that loads one), the pairs of "Data Array" (fire rate,
/// fire delay) dealt in turn to the scene's projectile walls, those of type
/// 667 first, then 669, the list started again when the walls outnumber the
/// pairs; each wall is activated once dealt its pair.
class Design_416_416_ShooterHandler : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_416_416_ShooterHandler, SceneScript)
    Design_416_416_ShooterHandler(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t WALL_TYPES[2] = {667, 669};

    SHOOTER_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    /// The set-up, open to the tests.
    void setUp();
};

}  // namespace scripts
