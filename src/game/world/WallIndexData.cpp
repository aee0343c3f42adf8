// Wall index records: the stored form of a sector's walls.

#include "game/world/WallIndexData.h"

#include "game/map/Sector.h"
#include "game/world/Wall.h"
#include "runtime/ClassTable.h"

namespace game::world {

// Builds wall records, each tied to its sector by a weak pointer, so a record alone never keeps a
// sector alive; the other fields start at their in-class defaults, and the table at the end lists
// them by name for the runtime.
WallIndexData::WallIndexData(const std::shared_ptr<map::Sector>& owner_) : owner(owner_) {}

// A null owner is accepted and simply leaves the weak pointer empty.
std::shared_ptr<WallIndexData> WallIndexData::create(const std::shared_ptr<map::Sector>& owner) {
    return std::make_shared<WallIndexData>(owner);
}

RUNTIME_CLASS_TABLE(WallIndexData, "game.world.WallIndexData")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(wall)
    RUNTIME_FIELD(wparray)
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(nodeType)
    RUNTIME_FIELD(nx)
    RUNTIME_FIELD(ny)
    RUNTIME_FIELD(nz)
    RUNTIME_FIELD(visibleWallPosition)
    RUNTIME_FIELD(drawStackPosition)
    RUNTIME_FIELD(layerIndex)
    RUNTIME_FIELD(hasSubs)
    RUNTIME_FIELD(subsLayerIndex)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<map::Sector>)
RUNTIME_CLASS_TABLE_END(WallIndexData)

}  // namespace game::world
