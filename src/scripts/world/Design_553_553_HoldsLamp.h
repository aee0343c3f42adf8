#pragma once

// "Holds Lamp": the player's lamp as a light of the isometric engine. The
// lamp is the inventory item named by the game attribute "Current Lamp";
// its statistics give the light's reach and power and the fuel it burns.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of HOLDS_LAMP_ATTRIBUTES stand in
// Design_553_553_HoldsLamp.attributes; the build makes this header of them.
#include "scripts/world/Design_553_553_HoldsLamp.attributes.h"

/// Lit by `enablelamp` (the renderer of a dark room sends it once the room
/// has loaded and the player has found a lamp): a flood light at the
/// actor's grid point raised by the offsets, which the world relights
/// whenever the actor enters another cell. Every 12 seconds while lit the
/// lamp burns its "Burn Rate" of "Fuel"; below 1 it goes out
/// (`disablelamp`) with "The light goes out!" on the HUD. "Using Lamp"
/// keeps the lit state across scenes.
class Design_553_553_HoldsLamp : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_553_553_HoldsLamp, ActorScript)
public:
    Design_553_553_HoldsLamp(std::int32_t, ActorPtr actor, runtime::Dynamic);

    /// The fuel timer's period, in milliseconds.
    static constexpr double BURN_PERIOD = 12000;

    HOLDS_LAMP_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_enablelamp();
    void _customEvent_disablelamp();

private:
    void watchCell();
    void burnFuel();
    /// Stores the actor's cell; true when it differs from the one stored.
    bool storeCell();
};

}  // namespace scripts
