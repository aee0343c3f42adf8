// Point lights of the world.

#include "game/actors/YLight.h"

#include <cmath>

#include "game/facade/BrenicIsometric.h"
#include "game/map/Sector.h"
#include "game/player/ImageResource.h"
#include "game/render/Shadow.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::actors {

// Makes point lights and copies them, either into a new shared light or over an existing one.
// create records the light as the last one made, and copy is create followed by renewCopy, so
// renewCopy alone decides what a copy carries over. setSpot keeps the spot share and its unit
// direction in step.
YLight::YLight(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

// The constructor alone does not touch lastLightCreated, which is why renewCopy can build a
// temporary light without being noticed.
std::shared_ptr<YLight> YLight::create(double x, double y, double z) {
    auto light = std::make_shared<YLight>(x, y, z);
    lastLightCreated = light;
    return light;
}

std::shared_ptr<YLight> YLight::copy() const {
    auto c = create(x, y, z);
    renewCopy(*c);
    return c;
}

void YLight::renewCopy(YLight& c) const {
    // Every field as a new light has it, then those a copy takes (read
    // before `c` is written: `c` may be this light).
    YLight fresh(x, y, z);
    // Fields missing from this list fall back to their defaults: a copy of a light with
    // castShadows false has it true. A new field that copies should carry must be added here.
    fresh.radius = radius;
    fresh.sectorAmbient = sectorAmbient;
    fresh.mapAmbient = mapAmbient;
    fresh.fRadius = fRadius;
    fresh.power = power;
    fresh.redMultiplier = redMultiplier;
    fresh.greenMultiplier = greenMultiplier;
    fresh.blueMultiplier = blueMultiplier;
    fresh.spot = spot;
    fresh.dirx = dirx;
    fresh.diry = diry;
    fresh.dirz = dirz;
    fresh.sector = sector;
    // Taking the lists over from the target before it is overwritten keeps their storage; clearing
    // them then releases the shadows.
    fresh.shadows = std::move(c.shadows);
    fresh.temp_shadows = std::move(c.temp_shadows);
    fresh.shadows.clear();
    fresh.temp_shadows.clear();
    c = std::move(fresh);
}

void YLight::setSpot(double s, double dx, double dy, double dz) {
    // A share that is no number is outside 0..1 as well.
    if (!(s >= 0 && s <= 1)) {
        facade::BrenicIsometric::brenicError("YL00", "setSpot spot out of range " + runtime::formatFloat(s));
        return;
    }
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The negated test also catches a length that is not a number. Leaving before the first
    // assignment keeps the old share and direction together.
    if (!(l > 0) || !std::isfinite(l)) return;
    spot = s;
    // Scales the direction to length 1: (3, 0, -4) has length 5 and becomes (0.6, 0, -0.8).
    dirx = dx / l;
    diry = dy / l;
    dirz = dz / l;
}

void YLight::resetStatics() { lastLightCreated = nullptr; }

RUNTIME_CLASS_TABLE(YLight, "game.actors.YLight")
    RUNTIME_FIELD(sector)
    RUNTIME_FIELD(lightImage)
    RUNTIME_FIELD(radius)
    RUNTIME_FIELD(sectorAmbient)
    RUNTIME_FIELD(mapAmbient)
    RUNTIME_FIELD(fRadius)
    RUNTIME_FIELD(power)
    RUNTIME_FIELD(castShadows)
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(z)
    RUNTIME_FIELD(redMultiplier)
    RUNTIME_FIELD(greenMultiplier)
    RUNTIME_FIELD(blueMultiplier)
    RUNTIME_FIELD(shadows)
    RUNTIME_FIELD(temp_shadows)
    RUNTIME_FIELD(spot)
    RUNTIME_FIELD(dirx)
    RUNTIME_FIELD(diry)
    RUNTIME_FIELD(dirz)
    RUNTIME_FIELD(rel_x)
    RUNTIME_FIELD(rel_y)
    RUNTIME_FIELD(rel_z)
    RUNTIME_FIELD(autoSun)
    RUNTIME_STATIC_FIELD(lastLightCreated)
    RUNTIME_METHOD(copy)
    RUNTIME_METHOD(setSpot)
    RUNTIME_METHOD(isDirLight)
    RUNTIME_METHOD(isAutoSun)
    RUNTIME_METHOD(setAmbient)
    RUNTIME_METHOD(setMapAmbient)
    RUNTIME_METHOD(setPower)
    RUNTIME_METHOD(setfRadius)
    RUNTIME_METHOD(setRedMultiplier)
    RUNTIME_METHOD(setGreenMultiplier)
    RUNTIME_METHOD(setBlueMultiplier)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR_VIA(create, double, double, double)
RUNTIME_CLASS_TABLE_END(YLight)

RUNTIME_STATICS_RESET(YLight, 300)

}  // namespace game::actors
