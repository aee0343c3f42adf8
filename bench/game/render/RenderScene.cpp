#include "RenderScene.h"

#include "runtime/ClassTable.h"

namespace render_bench {

RUNTIME_CLASS_TABLE(Record, "bench.render.Record")
    RUNTIME_FIELD(sx)
    RUNTIME_FIELD(sy)
    RUNTIME_FIELD(gx)
    RUNTIME_FIELD(gy)
    RUNTIME_FIELD(gz)
    RUNTIME_FIELD(layerIndex)
RUNTIME_CLASS_TABLE_END(Record)

// The benchmarks stand in for the game's camera class, which the renderer
// reaches by its name.
RUNTIME_CLASS_TABLE(Camera, "game.actors.YCamera")
    RUNTIME_STATIC_FIELD(currentSector)
    RUNTIME_STATIC_METHOD(cameraUpdate)
RUNTIME_CLASS_TABLE_END(Camera)

}  // namespace render_bench
