// The collision circle and the cylinder over it.

#include "game/actors/YCircle.h"

#include <memory>
#include <utility>

#include "game/actors/YCylinder.h"
#include "runtime/ClassTable.h"

namespace game::actors {

// Builds the collision circle and the cylinder standing on it, and registers both for access by
// name.
YCircle::YCircle(double x_, double y_, double radius_) : x(x_), y(y_), radius(radius_) {}

// The circle is shared, not copied, so a circle that moves takes the cylinder along.
YCylinder::YCylinder(std::shared_ptr<YCircle> base_, double depth_) : base(std::move(base_)), depth(depth_) {}

// Registered through accessors so that writes by name raise writesByName.
RUNTIME_CLASS_TABLE(YCircle, "game.actors.YCircle")
    RUNTIME_ACCESSOR(x, getX, setX)
    RUNTIME_ACCESSOR(y, getY, setY)
    RUNTIME_ACCESSOR(radius, getRadius, setRadius)
    RUNTIME_CONSTRUCTOR(double, double, double)
RUNTIME_CLASS_TABLE_END(YCircle)

RUNTIME_CLASS_TABLE(YCylinder, "game.actors.YCylinder")
    RUNTIME_FIELD_KEEP(base)
    RUNTIME_FIELD(depth)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<YCircle>, double)
RUNTIME_CLASS_TABLE_END(YCylinder)

}  // namespace game::actors
