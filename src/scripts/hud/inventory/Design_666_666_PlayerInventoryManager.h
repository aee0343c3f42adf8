#pragma once

// The player's inventory restore: the inventory of the last save given back
// to a player made for a game or a load.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

/// Rebuilds the player's inventory from "Saved Inventory List" when its
/// actor is ready, unless the actor is the player carried over a change of
/// map: that player keeps the inventory it carries.
class Design_666_666_PlayerInventoryManager : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_666_666_PlayerInventoryManager, ActorScript)
    Design_666_666_PlayerInventoryManager(std::int32_t, ActorPtr actor, runtime::Dynamic);
    void init() override;
    void _customEvent_Ready();

private:
    /// Read when the actor is made: the carrying over ends before Ready.
    bool carriedOver_ = false;
};

}  // namespace scripts
