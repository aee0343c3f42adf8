/*
 * Builds the class table through which the actor record's position and layer fields are reached by
 * name at run time.
 */
#include "RenderTestSupport.h"

#include "game/render/SectorDrawStack.h"
#include "runtime/ClassTable.h"

namespace render_test {

RUNTIME_CLASS_TABLE(ActorRecord, "probe.render.ActorRecord")
    RUNTIME_FIELD(sx)
    RUNTIME_FIELD(sy)
    RUNTIME_FIELD(gx)
    RUNTIME_FIELD(gy)
    RUNTIME_FIELD(gz)
    RUNTIME_FIELD(layerIndex)
RUNTIME_CLASS_TABLE_END(ActorRecord)

}  // namespace render_test
