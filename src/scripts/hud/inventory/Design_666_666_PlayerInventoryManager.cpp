#include "scripts/hud/inventory/Design_666_666_PlayerInventoryManager.h"

#include <utility>

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;

Design_666_666_PlayerInventoryManager::Design_666_666_PlayerInventoryManager(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}
void Design_666_666_PlayerInventoryManager::init() { carriedOver_ = BrenicEngine::reloadPlayer(); }
void Design_666_666_PlayerInventoryManager::_customEvent_Ready() {
    // The saved list is the inventory of the last save: on a change of map
    // it would take back every object found since, and refill the lamp.
    if (carriedOver_) return;
    BrenicEngine::setInventoryFromList(getGameAttribute("Saved Inventory List").list());
}

RUNTIME_CLASS_TABLE(Design_666_666_PlayerInventoryManager, "scripts.Design_666_666_PlayerInventoryManager")
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Ready)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_666_666_PlayerInventoryManager)

}  // namespace scripts
