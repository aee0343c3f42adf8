#pragma once

// "Holds Lamp": the player's lamp as a light of the isometric engine. The
// lamp is the inventory item named by the game attribute "Current Lamp";
// its statistics give the light's reach and power and the fuel it burns.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

#define HOLDS_LAMP_ATTRIBUTES(A)                                                     \
    A(double, Specularity, 1.0, "Specularity", FIELD)                                \
    A(double, xOffset, 0, "xOffset", FIELD)                                          \
    A(double, yOffset, 0, "yOffset", FIELD)                                          \
    A(double, zOffset, 20.0, "zOffset", FIELD)                                       \
    /* Taken from the game data; the lamp item gives the light's reach and power. */ \
    A(double, Radius, 128.0, "Radius", FIELD)                                        \
    A(double, Power, 1.0, "Power", FIELD)                                            \
    A(bool, _Illuminated, false, "Illuminated", FIELD)                               \
    A(double, _row, 0, "row", FIELD)                                                 \
    A(double, _col, 0, "col", FIELD)                                                 \
    A(double, _level, 0, "level", FIELD)                                             \
    /* Taken from the game data; nothing reads it. */                                \
    A(bool, _LitRoom, false, "Lit Room", FIELD)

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
