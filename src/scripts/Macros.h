#pragma once

// The arrow controls as movements on the isometric grid: the key mask of
// the four arrows held, the keypad direction code of a mask, the grid step
// of a mask and the grid step of a direction code.

#include <cstdint>
#include <vector>

#include "runtime/Class.h"

namespace scripts {

/// Key mask: 1 "up" + 2 "right" + 4 "down" + 8 "left" (0 to 15). Direction
/// code: the numeric keypad's digit pointing the same way (8 up, 9 up-right,
/// 6 right, 3 down-right, 2 down, 1 down-left, 4 left, 7 up-left), 0 for
/// none. On screen, up is the grid direction (-x, -y), right (+x, -y), down
/// (+x, +y) and left (-x, +y); a diagonal component is 0.707 exactly.
/// `xDirs`/`yDirs` of a code point the other way from `xKeyDirs`/`yKeyDirs`
/// of its mask. Every lookup outside its table gives 0.
class Macros : public runtime::Object {
    RUNTIME_CLASS(Macros, runtime::Object)
    Macros() = delete;

    static std::vector<std::int32_t> dirCodes;
    static std::vector<double> xKeyDirs;
    static std::vector<double> yKeyDirs;
    static std::vector<double> xDirs;
    static std::vector<double> yDirs;

    /// The mask of the arrow controls held now, asked "up", "right",
    /// "down", "left" in that order.
    static std::int32_t motionCode();
    static std::int32_t directionCode(std::int32_t mask);
    static double xDirKey(std::int32_t mask);
    static double yDirKey(std::int32_t mask);
    static double xDir(std::int32_t code);
    static double yDir(std::int32_t code);

    /// The five tables as they are at start.
    static void resetStatics();
};

}  // namespace scripts
