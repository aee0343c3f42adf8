// The normal-plane record.

#include "game/iso/FaceData.h"

#include <utility>

#include "runtime/ClassTable.h"

namespace game::iso {

// Holds a face kind's number, name and normal for lookup by name at run time; the constructor
// takes no offsets, so both stay 0 until they are written to the fields.
FaceData::FaceData(std::int32_t id_, std::string name_, double x, double y, double z)
    : normalX(x), normalY(y), normalZ(z), id(id_), name(std::move(name_)) {}

RUNTIME_CLASS_TABLE(FaceData, "game.iso.FaceData")
    RUNTIME_FIELD(normalX)
    RUNTIME_FIELD(normalY)
    RUNTIME_FIELD(normalZ)
    RUNTIME_FIELD(normalXOffset)
    RUNTIME_FIELD(normalYOffset)
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(name)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, double, double, double)
RUNTIME_CLASS_TABLE_END(FaceData)

}  // namespace game::iso
