#include "game/iso/StageMap.h"

#include "runtime/ClassTable.h"

namespace iso_test {

bool StageMap::blockerAtScenePosition(std::int32_t row, std::int32_t stackedColumn) {
    asked.emplace_back(row, stackedColumn);
    return blockers.count({row, stackedColumn}) > 0;
}

runtime::ObjectPtr StageMap::getSector(std::int32_t n) {
    const auto it = sectors.find(n);
    return it == sectors.end() ? nullptr : it->second;
}

void StageMap::addSector(std::int32_t n, std::int32_t x, std::int32_t y, std::int32_t z) {
    auto s = std::make_shared<StageSector>();
    s->cameraX = x;
    s->cameraY = y;
    s->cameraZ = z;
    sectors[n] = s;
}

RUNTIME_CLASS_TABLE(StageSector, "isotest.StageSector")
    RUNTIME_FIELD(cameraX)
    RUNTIME_FIELD(cameraY)
    RUNTIME_FIELD(cameraZ)
RUNTIME_CLASS_TABLE_END(StageSector)

RUNTIME_CLASS_TABLE(StageMap, "isotest.StageMap")
    RUNTIME_FIELD(width)
    RUNTIME_FIELD(height)
    RUNTIME_FIELD(depth)
    RUNTIME_METHOD(blockerAtScenePosition)
    RUNTIME_METHOD(getSector)
RUNTIME_CLASS_TABLE_END(StageMap)

RUNTIME_CLASS_TABLE(StageWall, "isotest.StageWall")
    RUNTIME_FIELD(v0_x)
    RUNTIME_FIELD(v0_y)
    RUNTIME_FIELD(v0_z)
    RUNTIME_FIELD(nx)
    RUNTIME_FIELD(ny)
    RUNTIME_FIELD(nz)
RUNTIME_CLASS_TABLE_END(StageWall)

}  // namespace iso_test
