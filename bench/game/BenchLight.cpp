/*
 * Copies a light member by member and registers its members by name with the runtime. A new member
 * has to be entered in both places by hand.
 */
#include "game/BenchLight.h"

#include "runtime/ClassTable.h"

namespace bench_game {

std::shared_ptr<Light> Light::copy() {
    // The shadow lists are not assigned below: the new light keeps the empty ones its initialisers
    // made.
    auto l = std::make_shared<Light>();
    l->x = x, l->y = y, l->z = z, l->fRadius = fRadius, l->power = power, l->spot = spot;
    l->dirx = dirx, l->diry = diry, l->dirz = dirz;
    l->redMultiplier = redMultiplier, l->greenMultiplier = greenMultiplier, l->blueMultiplier = blueMultiplier;
    return l;
}

RUNTIME_CLASS_TABLE(Light, "bench.game.Light")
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

}  // namespace bench_game
