#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class Rectangle;
}
namespace com::corvex::physics {
class B2Shape;
}

namespace com::corvex::models::scene {

/// A region of a scene, made into a region actor placed at (x, y).
class RegionDef : public runtime::Object {
    RUNTIME_CLASS(RegionDef, runtime::Object)

    double x = 0;  ///< pixels
    double y = 0;
    /// The first entry of `shapes`, or null.
    std::shared_ptr<physics::B2Shape> shape;
    /// The region's convex polygons, or its one circle (B2Shapes, physics
    /// units); empty in simple physics. The very list the creator gave.
    runtime::ListPtr shapes;
    /// The key of the scene's `regions`.
    std::int32_t ID = 0;
    std::string name;
    /// 0 unless the creator gives another value.
    std::int32_t shapeID = 0;
    /// In simple physics the region's box (0, 0, width, height) in pixels; null otherwise.
    std::shared_ptr<platform::Rectangle> simpleBounds;

    RegionDef(const runtime::ListPtr& shapes, std::int32_t ID, const std::string& name, double x, double y,
              std::int32_t shapeID = 0, const std::shared_ptr<platform::Rectangle>& simpleBounds = nullptr);
};

}  // namespace com::corvex::models::scene
