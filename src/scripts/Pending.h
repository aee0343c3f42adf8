#pragma once

// Hooks for the two areas of the game's engine that these behaviours call
// and that are not part of this build yet: the player's inventory and the
// map editor. Each hook does what its callers rely on as far as this build
// can; the day its area lands, its callers call the facade itself and the
// hook goes.

#include <string>

#include "runtime/Dynamic.h"

namespace scripts::pending {

/// The player's inventory (BrenicEngine.zapInventory, addInventoryByName,
/// inventoryAsList, setInventoryFromList): the inventory is empty, a name
/// adds nothing (reported as the facade reports an unknown template), and
/// the list is empty.
void zapInventory();
void addInventoryByName(const std::string& name);
runtime::ListPtr inventoryAsList();
void setInventoryFromList(const runtime::Dynamic& rows);

/// The map editor (BrenicEngine.closeMap, setCurrentMap, buildWalls,
/// saveMap): no map becomes the editor's current map (false, traced), so
/// the console's editing commands answer that the map is not found, and the
/// others do nothing.
void closeMap(bool discard);
bool setCurrentMap(const std::string& name);
void buildWalls();
void saveMap();

}  // namespace scripts::pending
