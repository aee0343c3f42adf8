#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::physics {
class B2Shape;
}

namespace com::corvex::models::scene {

/// A terrain region of a scene, made into a terrain-region actor placed at
/// (x, y) converted back to pixels.
class TerrainDef : public runtime::Object {
    RUNTIME_CLASS(TerrainDef, runtime::Object)

    double x = 0;  ///< physics units
    double y = 0;
    /// The first entry of `shapes`, or null.
    std::shared_ptr<physics::B2Shape> shape;
    /// The convex polygons or the one circle (B2Shapes, physics units); the very list the creator gave.
    runtime::ListPtr shapes;
    /// The key of the scene's `terrainRegions`.
    std::int32_t ID = 0;
    std::string name;
    std::int32_t groupID = 0;
    /// The record's `color`.
    std::int32_t fillColor = 0;

    TerrainDef(const runtime::ListPtr& shapes, std::int32_t ID, const std::string& name, double x, double y,
               std::int32_t groupID = 0, std::int32_t fillColor = 0);
};

}  // namespace com::corvex::models::scene
