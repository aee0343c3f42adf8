/*
 * Holds a position, a size and two shape objects as plain data, and lists them in the class table
 * so that they can be reached by name.
 */
#include "com/corvex/models/scene/Wireframe.h"

#include "com/corvex/models/collision/Mask.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

// Values are stored unchecked; neither shape is derived from the other.
Wireframe::Wireframe(double x, double y, double width, double height, const runtime::Dynamic& shape,
                     const std::shared_ptr<collision::Mask>& shape2)
    : x(x), y(y), shape(shape), shape2(shape2), width(width), height(height) {}

RUNTIME_CLASS_TABLE(Wireframe, "com.corvex.models.scene.Wireframe")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(shape)
    RUNTIME_FIELD(shape2)
    RUNTIME_FIELD(width)
    RUNTIME_FIELD(height)
    RUNTIME_CONSTRUCTOR(double, double, double, double, runtime::Dynamic, std::shared_ptr<collision::Mask>)
RUNTIME_CLASS_TABLE_END(Wireframe)

}  // namespace com::corvex::models::scene
