#include "RenderScene.h"

#include "runtime/ClassTable.h"

namespace render_bench {

std::shared_ptr<Light> Light::copy() {
    auto l = std::make_shared<Light>();
    l->x = x, l->y = y, l->z = z, l->fRadius = fRadius, l->power = power, l->spot = spot;
    l->dirx = dirx, l->diry = diry, l->dirz = dirz;
    l->redMultiplier = redMultiplier, l->greenMultiplier = greenMultiplier, l->blueMultiplier = blueMultiplier;
    return l;
}

RUNTIME_CLASS_TABLE(Light, "bench.render.Light")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(z)
    RUNTIME_FIELD(fRadius)
    RUNTIME_FIELD(power)
    RUNTIME_FIELD(spot)
    RUNTIME_FIELD(dirx)
    RUNTIME_FIELD(diry)
    RUNTIME_FIELD(dirz)
    RUNTIME_FIELD(redMultiplier)
    RUNTIME_FIELD(greenMultiplier)
    RUNTIME_FIELD(blueMultiplier)
    RUNTIME_FIELD(shadows)
    RUNTIME_FIELD(temp_shadows)
    RUNTIME_METHOD(copy)
RUNTIME_CLASS_TABLE_END(Light)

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
