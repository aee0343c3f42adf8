/*
 * Stores a terrain region's data with the caller's shape list and registers the class for access
 * by name.
 */
#include "com/corvex/models/scene/TerrainDef.h"

#include "com/corvex/physics/B2Shape.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

TerrainDef::TerrainDef(const runtime::ListPtr& shapes, std::int32_t ID, const std::string& name, double x, double y,
                       std::int32_t groupID, std::int32_t fillColor)
    : x(x), y(y), shapes(shapes), ID(ID), name(name), groupID(groupID), fillColor(fillColor) {
    // Read once, here: the list must be filled beforehand, because shapes appended later do not
    // update `shape`. A null or empty list leaves it null.
    if (this->shapes && !this->shapes->empty()) shape = (*this->shapes)[0].objectAs<physics::B2Shape>();
}

RUNTIME_CLASS_TABLE(TerrainDef, "com.corvex.models.scene.TerrainDef")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(shape)
    RUNTIME_FIELD(shapes)
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(groupID)
    RUNTIME_FIELD(fillColor)
    RUNTIME_CONSTRUCTOR(runtime::ListPtr, std::int32_t, std::string, double, double, std::int32_t, std::int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0, 0)
RUNTIME_CLASS_TABLE_END(TerrainDef)

}  // namespace com::corvex::models::scene
