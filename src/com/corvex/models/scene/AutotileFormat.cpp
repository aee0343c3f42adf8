#include "com/corvex/models/scene/AutotileFormat.h"

#include "com/corvex/models/scene/Corners.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

AutotileFormat::AutotileFormat(const std::string& name, std::int32_t id, std::int32_t tilesAcross,
                               std::int32_t tilesDown, const std::vector<std::shared_ptr<Corners>>&)
    : name(name), id(id), tilesAcross(tilesAcross), tilesDown(tilesDown) {}

RUNTIME_CLASS_TABLE(AutotileFormat, "com.corvex.models.scene.AutotileFormat")
    RUNTIME_FIELD(autotileArrayLength)
    RUNTIME_FIELD(defaultAnimationIndex)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(tilesAcross)
    RUNTIME_FIELD(tilesDown)
    RUNTIME_FIELD(animIndex)
    RUNTIME_FIELD(animCorners)
    RUNTIME_CONSTRUCTOR(std::string, std::int32_t, std::int32_t, std::int32_t, std::vector<std::shared_ptr<Corners>>)
RUNTIME_CLASS_TABLE_END(AutotileFormat)

}  // namespace com::corvex::models::scene
