#pragma once

#include <memory>

#include "game/actors/YCircle.h"
#include "runtime/Class.h"

namespace game::actors {

/// The upright cylinder over a game actor's footprint. Its bottom is the
/// actor's grid z, so it spans z up to z + depth.
class YCylinder : public runtime::Object {
    RUNTIME_CLASS(YCylinder, runtime::Object)

    std::shared_ptr<YCircle> base;
    /// Height above the footprint, grid units.
    double depth = 0;

    YCylinder(std::shared_ptr<YCircle> base, double depth);
};

}  // namespace game::actors
