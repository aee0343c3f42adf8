#pragma once

#include <memory>

#include "platform/display/Point.h"

namespace com::corvex::utils {

/// The display list's point, shared by reference.
using Point = platform::Point;
using PointPtr = std::shared_ptr<Point>;

}  // namespace com::corvex::utils
