#pragma once

#include <cstdint>

#include "runtime/Class.h"

namespace com::corvex::models::scene {

/// The eight neighbour flags of an autotile mask. A mask is the OR of the
/// flags of the neighbouring cells that hold something other than the
/// cell's own tile (0 to 255).
class Autotile : public runtime::Object {
    RUNTIME_CLASS(Autotile, runtime::Object)

    static constexpr std::int32_t NO_AUTOTILE_DATA = 0;
    static constexpr std::int32_t CORNER_TL = 1;  ///< column -1, row -1 (the row above)
    static constexpr std::int32_t CORNER_TR = 2;  ///< column 1, row -1
    static constexpr std::int32_t CORNER_BR = 4;  ///< column 1, row 1
    static constexpr std::int32_t CORNER_BL = 8;  ///< column -1, row 1
    static constexpr std::int32_t SIDE_L = 16;    ///< column -1, row 0
    static constexpr std::int32_t SIDE_T = 32;    ///< column 0, row -1
    static constexpr std::int32_t SIDE_R = 64;    ///< column 1, row 0
    static constexpr std::int32_t SIDE_B = 128;   ///< column 0, row 1

private:
    Autotile() = default;
};

}  // namespace com::corvex::models::scene
