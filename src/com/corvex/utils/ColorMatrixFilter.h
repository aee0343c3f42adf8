#pragma once

#include <memory>
#include <vector>

#include "runtime/Object.h"

namespace com::corvex::utils {

/// The display filter that a colour matrix produces: 20 entries, row by row.
/// It keeps the list it is given by reference. Stands in for the display
/// list's colour-matrix filter until that is connected.
class ColorMatrixFilter : public runtime::Object {
public:
    explicit ColorMatrixFilter(std::shared_ptr<std::vector<double>> m) : matrix(std::move(m)) {}
    std::shared_ptr<std::vector<double>> matrix;
};

}  // namespace com::corvex::utils
