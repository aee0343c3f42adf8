#pragma once

// Operations of the game's engine that these behaviours call and that other
// areas of the engine bring: the isometric actor layer, the player's
// inventory and the interface toolkit. Each stands in here, doing what its
// callers rely on as far as this build can, until its area lands and the
// call goes to the facade (or the toolkit) itself.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}

namespace scripts::pending {

using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;

/// BrenicEngine.isIsometric: the actor is registered with the isometric layer.
bool isIsometric(const ActorPtr& actor);
/// BrenicEngine.gridActorPosition: axis 0 the left edge x (rounded) plus the
/// isometric origin x, less whole grid widths; 1 the top edge y (rounded)
/// plus the origin y; 2 the grid z; 0 for any other axis or no actor.
double gridActorPosition(std::int32_t axis, const ActorPtr& actor);
/// BrenicEngine.setShadowMultiplier.
void setShadowMultiplier(const ActorPtr& actor, double value);

/// The player's inventory (BrenicEngine.zapInventory, addInventoryByName,
/// inventoryAsList, setInventoryFromList). The player is not part of this
/// build yet: the inventory is empty, a name adds nothing (reported as the
/// facade reports an unknown template), and the list is empty.
void zapInventory();
void addInventoryByName(const std::string& name);
runtime::ListPtr inventoryAsList();
void setInventoryFromList(const runtime::Dynamic& rows);

/// InterfaceManager.readLibrary: reads an interface style library into the
/// interface toolkit, reached by its class name while the toolkit is not part
/// of this build; traces when there is none.
void readInterfaceLibrary(const std::string& file);

/// The map editor (BrenicEngine.closeMap, setCurrentMap, buildWalls,
/// saveMap). It is not part of this build: no map becomes the current map
/// (false, traced), so the console's map commands answer that the map is
/// not found, and the others do nothing.
void closeMap(bool discard);
bool setCurrentMap(const std::string& name);
void buildWalls();
void saveMap();

}  // namespace scripts::pending
