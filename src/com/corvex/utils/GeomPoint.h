#pragma once

#include <memory>

#include "runtime/Object.h"

namespace com::corvex::utils {

/// Two-dimensional point shared by reference, as the display list's point
/// is. Stands in here until the platform's geometry point is connected.
class Point : public runtime::Object {
public:
    double x = 0;
    double y = 0;
    Point() = default;
    Point(double x_, double y_) : x(x_), y(y_) {}
};

using PointPtr = std::shared_ptr<Point>;

}  // namespace com::corvex::utils
