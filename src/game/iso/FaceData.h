#pragma once

#include <cstdint>
#include <string>

#include "runtime/Class.h"

namespace game::iso {

/// A normal plane: a named, numbered face kind of the tiles with its normal
/// (stored as given, not normalised) and two offsets that the tile planes
/// using it copy.
class FaceData : public runtime::Object {
    RUNTIME_CLASS(FaceData, runtime::Object)

    double normalX = 0;
    double normalY = 0;
    double normalZ = 0;
    double normalXOffset = 0;
    double normalYOffset = 0;
    std::int32_t id = 0;
    std::string name;

    FaceData(std::int32_t id, std::string name, double normalX, double normalY, double normalZ);
};

}  // namespace game::iso
