#pragma once

#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::ui {

/// Angles, distances and list statistics for behaviours. Every argument is a
/// dynamic value and every result a float; nothing is kept between calls.
///
/// Coordinates are scene pixels with y downward, so an angle of 0 points
/// along +x and positive angles turn clockwise on the screen (range -180 to
/// 180 degrees). Degrees are radians times RAD_TO_DEG, which is 180 over a
/// pi cut at 13 decimals: a right angle reads 90.00000000000267.
///
/// Actors are whatever answers getXCenter / getYCenter (positions) and
/// getXVelocity / getYVelocity (velocities) by name; an object that does not
/// fails with "Null Function Pointer".
class EasyMath : public runtime::Object {
    RUNTIME_CLASS(EasyMath, runtime::Object)
    EasyMath() = delete;

    static constexpr double RAD_TO_DEG = 57.29577951308402;

    /// atan2(y1 - y2, x1 - x2): the direction from point 2 toward point 1, in
    /// radians when unit is "radians", else in degrees.
    static double angle_between_points(const runtime::Dynamic& unit, const runtime::Dynamic& x1,
                                       const runtime::Dynamic& y1, const runtime::Dynamic& x2,
                                       const runtime::Dynamic& y2);
    /// The direction from b's centre toward a's centre.
    static double angle_to_target(const runtime::Dynamic& unit, const runtime::Dynamic& a, const runtime::Dynamic& b);
    static double distance_between_points(const runtime::Dynamic& x1, const runtime::Dynamic& y1,
                                          const runtime::Dynamic& x2, const runtime::Dynamic& y2);
    /// The distance between the centres of a and b.
    static double distance_to_target(const runtime::Dynamic& a, const runtime::Dynamic& b);
    /// "magnitude": the speed; "angle (radians)": the velocity's direction in
    /// radians; any other kind: its direction in degrees.
    static double velocity_calc(const runtime::Dynamic& kind, const runtime::Dynamic& actor);
    /// The smallest, largest and mean element of a list of numbers; 0 for an
    /// empty list (or a value that is no list).
    static double min_list(const runtime::Dynamic& list);
    static double max_list(const runtime::Dynamic& list);
    static double avg_list(const runtime::Dynamic& list);

    /// a - b as the system subtracts dynamic values: two Ints wrap as 32-bit
    /// integers, anything else is subtracted as floats (null counts 0).
    static double difference(const runtime::Dynamic& a, const runtime::Dynamic& b);
    /// The float result of calling the named member of value without arguments.
    static double callForFloat(const runtime::Dynamic& value, const char* member);
};

}  // namespace game::ui
