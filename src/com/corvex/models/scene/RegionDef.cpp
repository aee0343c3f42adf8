/*
 * Describes a scene region by its position, shapes and optional simple box, and picks out the
 * first shape for direct use.
 */
#include "com/corvex/models/scene/RegionDef.h"

#include "platform/display/Rectangle.h"
#include "com/corvex/physics/B2Shape.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

RegionDef::RegionDef(const runtime::ListPtr& shapes, std::int32_t ID, const std::string& name, double x, double y,
                     std::int32_t shapeID, const std::shared_ptr<platform::Rectangle>& simpleBounds)
    : x(x), y(y), shapes(shapes), ID(ID), name(name), shapeID(shapeID), simpleBounds(simpleBounds) {
    // A null or empty list leaves `shape` null, as does a first entry that is not a B2Shape.
    if (this->shapes && !this->shapes->empty()) shape = (*this->shapes)[0].objectAs<physics::B2Shape>();
}

// The constructor defaults listed here repeat those of `shapeID` and `simpleBounds` in the
// declaration, so the two must change together.
RUNTIME_CLASS_TABLE(RegionDef, "com.corvex.models.scene.RegionDef")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(shape)
    RUNTIME_FIELD(shapes)
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(shapeID)
    RUNTIME_FIELD(simpleBounds)
    RUNTIME_CONSTRUCTOR(runtime::ListPtr, std::int32_t, std::string, double, double, std::int32_t,
                        std::shared_ptr<platform::Rectangle>)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0, runtime::Dynamic())
RUNTIME_CLASS_TABLE_END(RegionDef)

}  // namespace com::corvex::models::scene
