/*
 * Defines the runtime class table for the benchmark actors' game record.
 */
#include "RenderScene.h"

#include "runtime/ClassTable.h"

namespace render_bench {

// A field added to Record needs its own line here to be listed.
RUNTIME_CLASS_TABLE(Record, "bench.render.Record")
    RUNTIME_FIELD(sx)
    RUNTIME_FIELD(sy)
    RUNTIME_FIELD(gx)
    RUNTIME_FIELD(gy)
    RUNTIME_FIELD(gz)
    RUNTIME_FIELD(layerIndex)
RUNTIME_CLASS_TABLE_END(Record)

}  // namespace render_bench
