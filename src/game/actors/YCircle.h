#pragma once

#include "runtime/Class.h"

namespace game::actors {

/// A game actor's collision footprint in the grid plane: centre and radius
/// in grid units. Its users read and write the fields directly.
class YCircle : public runtime::Object {
    RUNTIME_CLASS(YCircle, runtime::Object)

    double x = 0;
    double y = 0;
    double radius = 0;

    YCircle(double x, double y, double radius);
};

}  // namespace game::actors
