#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace game::render {
class Shadow;
}

namespace game::world {

/// What the walls and their faces read of a light, once per cast or render:
/// its position, reach, power, spot and colour, and its permanent and
/// temporary shadows. The game's light (`actors::YLight`) is read by its
/// members; any other record answering these names is read by name.
struct LightRecord {
    double x = 0, y = 0, z = 0;
    double fRadius = 0, power = 0;
    double spot = 0, dirx = 0, diry = 0, dirz = 0;
    double redMultiplier = 0, greenMultiplier = 0, blueMultiplier = 0;
    std::vector<std::shared_ptr<render::Shadow>> shadows, temp_shadows;

    /// Everything of the light; `withShadows` false leaves the lists empty.
    static LightRecord read(runtime::Object& light, bool withShadows = true);
    /// The light's position only.
    static void position(runtime::Object& light, double& x, double& y, double& z);
    /// The light's permanent shadows (`temporary` false) or its temporary
    /// ones, read in place where the light keeps them as its own members
    /// (no reference taken: valid while the light's list is not changed);
    /// a record read by name has them copied into `scratch`.
    static const std::vector<std::shared_ptr<render::Shadow>>& shadowsOf(
        runtime::Object& light, bool temporary, std::vector<std::shared_ptr<render::Shadow>>& scratch);
};

/// A number member of a record (0 when it has none).
double numberOf(runtime::Object& record, std::string_view name);
/// The light's own copy (its `copy` method), or null when it has none.
runtime::ObjectPtr copyOfLight(runtime::Object& light);
/// Appends the shadows to the light's list `field` ("shadows" or
/// "temp_shadows"), a list the light keeps live or as its own copy (a
/// record read by name).
void fileShadows(runtime::Object& light, std::string_view field,
                 const std::vector<std::shared_ptr<render::Shadow>>& shadows);
/// Gives the light a new empty list `field`.
void clearShadows(runtime::Object& light, std::string_view field);
/// Calls a method of the record without arguments, when it has one.
void callIfThere(runtime::Object& record, std::string_view method);

}  // namespace game::world
