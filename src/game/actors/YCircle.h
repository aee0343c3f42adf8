#pragma once

#include <cstdint>

#include "runtime/Class.h"

namespace game::actors {

/// A game actor's collision footprint in the grid plane: centre and radius
/// in grid units. Its users read and write the fields directly; a write by
/// name is counted (`writesByName`), so that the sectors' copies of their
/// actors' circles (map::PopulationFeet) know to read them again.
class YCircle : public runtime::Object {
    RUNTIME_CLASS(YCircle, runtime::Object)

    double x = 0;
    double y = 0;
    double radius = 0;

    YCircle(double x, double y, double radius);

    static inline std::uint64_t writesByName = 0;

    // The fields as the member table reads and writes them.
    double getX() const { return x; }
    double getY() const { return y; }
    double getRadius() const { return radius; }
    void setX(double v) { x = v, ++writesByName; }
    void setY(double v) { y = v, ++writesByName; }
    void setRadius(double v) { radius = v, ++writesByName; }
};

}  // namespace game::actors
