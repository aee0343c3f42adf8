#pragma once

#include <cstdint>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of SPIKEBALL_POST_BEHAVIOR_ATTRIBUTES stand in
// Design_652_652_SpikeballPostBehavior.attributes; the build makes this
// header of them.
#include "scripts/world/Design_652_652_SpikeballPostBehavior.attributes.h"

/// The pivot of a spikeball trap. On each CheckPlayerSector that finds its
/// sector the camera's, it binds the nearest live spikeball of its
/// "Spikeball Type" (once, for good), hands it its speeds, its trap values,
/// its own centre and itself as the post, and activates its "Rotate Around
/// Point"; in another sector it deactivates the bound spikeball.
class Design_652_652_SpikeballPostBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_652_652_SpikeballPostBehavior, ActorScript)
    Design_652_652_SpikeballPostBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t SPIKEBALL_TYPE = 734;

    SPIKEBALL_POST_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_CheckPlayerSector();

private:
    void bindNearest();
};

}  // namespace scripts
