#pragma once

#include <memory>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models::collision {
class Mask;
}

namespace com::corvex::models::scene {

/// A terrain outline of a scene, made into a terrain actor in normal physics.
class Wireframe : public runtime::Object {
    RUNTIME_CLASS(Wireframe, runtime::Object)

    double x = 0;  ///< pixels, as stored in the scene file
    double y = 0;
    /// The List of B2EdgeShapes of the closed outline, in physics units.
    runtime::Dynamic shape;
    /// The outline as a mask; the scene loader leaves it null.
    std::shared_ptr<collision::Mask> shape2;
    /// The outline's size as the shape reader measures it.
    double width = 0;
    double height = 0;

    Wireframe(double x, double y, double width, double height, const runtime::Dynamic& shape,
              const std::shared_ptr<collision::Mask>& shape2);
};

}  // namespace com::corvex::models::scene
