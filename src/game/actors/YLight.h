#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/Class.h"

namespace game::map {
class Sector;
}
namespace game::player {
class ImageResource;
}
namespace game::render {
class Shadow;
}

namespace game::actors {

/// A point light of the static world lighting at a grid position of a map:
/// its reach, full-intensity radius, power, colour, an optional spot
/// direction and the share it adds to its sector's ambient level. Maps and
/// sectors list their lights; a wall keeps copies of the lights that reach
/// it, each holding the shadows cast onto that wall; a game actor may carry
/// one. The class-level `lastLightCreated` is the light made last.
class YLight : public runtime::Object {
    RUNTIME_CLASS(YLight, runtime::Object)
public:
    using ShadowPtr = std::shared_ptr<render::Shadow>;

    /// The sector holds its lights.
    std::weak_ptr<map::Sector> sector;
    std::shared_ptr<player::ImageResource> lightImage;
    double radius = 384;
    double sectorAmbient = 0.1;
    double mapAmbient = 0;
    double fRadius = 64;
    double power = 1;
    bool castShadows = true;
    double x = 0;
    double y = 0;
    double z = 0;
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    std::vector<ShadowPtr> shadows;
    std::vector<ShadowPtr> temp_shadows;
    double spot = 0;
    double dirx = 0;
    double diry = 0;
    double dirz = -1;
    double rel_x = 0;
    double rel_y = 0;
    double rel_z = 0;
    bool autoSun = false;
    /// The row, column and level a map file gave the light, whose x, y and
    /// z are their whole pixels: a save writes these numbers again while
    /// the light stays on those pixels, so that a level of 0.8 is not
    /// rewritten as the 0.78125 its pixel names.
    std::optional<std::array<double, 3>> fileCell;

    static inline std::shared_ptr<YLight> lastLightCreated;

    YLight(double x = 0, double y = 0, double z = 0);
    /// A new light, which becomes `lastLightCreated`.
    static std::shared_ptr<YLight> create(double x, double y, double z);

    /// A new light at the same place with the same reach, ambient shares,
    /// power, colour, spot and sector; shadows, flags, offsets and image as
    /// a new light has them.
    std::shared_ptr<YLight> copy() const;
    /// Makes `c` what copy() makes, in place: its fields those of a new copy
    /// of this light, its shadow lists emptied (their storage kept). Neither
    /// makes a light nor touches `lastLightCreated`, so a copy may be made
    /// this way off the main thread (copy() is create() and this).
    void renewCopy(YLight& c) const;
    /// YL00 for a spot share outside 0..1 (nothing changes); a zero
    /// direction changes nothing.
    void setSpot(double spot, double dx, double dy, double dz);
    bool isDirLight() const { return spot > 0; }
    bool isAutoSun() const { return autoSun; }
    void setAmbient(double v) { sectorAmbient = v; }
    void setMapAmbient(double v) { mapAmbient = v; }
    void setPower(double v) { power = v; }
    void setfRadius(double v) { fRadius = v; }
    void setRedMultiplier(double v) { redMultiplier = v; }
    void setGreenMultiplier(double v) { greenMultiplier = v; }
    void setBlueMultiplier(double v) { blueMultiplier = v; }

    static void resetStatics();
};

using YLightPtr = std::shared_ptr<YLight>;

}  // namespace game::actors
