/*
 * Answers the inventory and map-editor calls without keeping any state, reporting or tracing the
 * calls that pass a name.
 */
#include "scripts/Pending.h"

#include <memory>

#include "game/facade/BrenicEngine.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace scripts::pending {

void zapInventory() {}

void addInventoryByName(const std::string& name) {
    game::facade::BrenicEngine::userError("PL02", "addInventoryByName: No object \"" + name + "\" defined.");
}

// Each call makes a new list, so a caller may change its own without affecting later answers.
runtime::ListPtr inventoryAsList() { return std::make_shared<runtime::List>(); }

void setInventoryFromList(const runtime::Dynamic&) {}

void closeMap(bool) {}

bool setCurrentMap(const std::string& name) {
    RUNTIME_TRACE("No map editor to open \"" + name + "\".");
    return false;
}

void buildWalls() {}

void saveMap() {}

}  // namespace scripts::pending
