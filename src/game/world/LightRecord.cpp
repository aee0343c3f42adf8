// Lights as the walls read them: through their members by name.

#include "game/world/LightRecord.h"

#include "game/actors/YLight.h"
#include "game/render/Shadow.h"
#include "runtime/ClassInfo.h"
#include "runtime/List.h"

namespace game::world {

namespace {

/// The game's light, read by its members; null for any other record,
/// read by name.
actors::YLight* asLight(runtime::Object& o) { return dynamic_cast<actors::YLight*>(&o); }

// Turns a field name into the member list itself, so callers change the light in place. Any other
// name gives null, which they treat as nothing to do.
std::vector<std::shared_ptr<render::Shadow>>* shadowList(actors::YLight& l, std::string_view field) {
    if (field == "shadows") return &l.shadows;
    if (field == "temp_shadows") return &l.temp_shadows;
    return nullptr;
}

bool hasField(runtime::Object& o, std::string_view name) { return o.classInfo().lookupField(name) != nullptr; }

// Appends to `out` without clearing it, so a reused vector must be emptied by the caller. Entries
// that are not a Shadow are skipped, and a field that holds no list adds nothing.
void readShadows(runtime::Object& light, std::string_view field, std::vector<std::shared_ptr<render::Shadow>>& out) {
    const runtime::ListPtr list = light.getProperty(field).list();
    if (!list) return;
    out.reserve(list->size());
    for (const runtime::Dynamic& e : *list)
        if (auto s = e.objectAs<render::Shadow>()) out.push_back(std::move(s));
}

}  // namespace

double numberOf(runtime::Object& record, std::string_view name) { return record.getProperty(name).toFloat(); }

// A YLight is read straight from its members, which spares three lookups by name.
void LightRecord::position(runtime::Object& light, double& x, double& y, double& z) {
    if (const auto* l = asLight(light)) {
        x = l->x, y = l->y, z = l->z;
        return;
    }
    x = numberOf(light, "x");
    y = numberOf(light, "y");
    z = numberOf(light, "z");
}

const std::vector<std::shared_ptr<render::Shadow>>& LightRecord::shadowsOf(
    runtime::Object& light, bool temporary, std::vector<std::shared_ptr<render::Shadow>>& scratch) {
    if (auto* l = asLight(light)) return temporary ? l->temp_shadows : l->shadows;
    // readShadows appends, so shadows from an earlier light must go first. The returned reference
    // is to `scratch` itself and changes with the next use of that vector; for a YLight `scratch`
    // is not touched.
    scratch.clear();
    readShadows(light, temporary ? "temp_shadows" : "shadows", scratch);
    return scratch;
}

// The result is a snapshot: the lists are copied, so later additions to the light's lists do not
// reach it, but the Shadow objects are shared with the light.
LightRecord LightRecord::read(runtime::Object& light, bool withShadows) {
    LightRecord r;
    if (const auto* l = asLight(light)) {
        r.x = l->x, r.y = l->y, r.z = l->z;
        r.fRadius = l->fRadius, r.power = l->power;
        r.spot = l->spot, r.dirx = l->dirx, r.diry = l->diry, r.dirz = l->dirz;
        r.redMultiplier = l->redMultiplier, r.greenMultiplier = l->greenMultiplier;
        r.blueMultiplier = l->blueMultiplier;
        // Passing false saves copying both lists, and with them a reference count change per
        // shadow.
        if (withShadows) {
            r.shadows = l->shadows;
            r.temp_shadows = l->temp_shadows;
        }
        return r;
    }
    position(light, r.x, r.y, r.z);
    r.fRadius = numberOf(light, "fRadius");
    r.power = numberOf(light, "power");
    r.spot = numberOf(light, "spot");
    r.dirx = numberOf(light, "dirx");
    r.diry = numberOf(light, "diry");
    r.dirz = numberOf(light, "dirz");
    r.redMultiplier = numberOf(light, "redMultiplier");
    r.greenMultiplier = numberOf(light, "greenMultiplier");
    r.blueMultiplier = numberOf(light, "blueMultiplier");
    if (withShadows) {
        readShadows(light, "shadows", r.shadows);
        readShadows(light, "temp_shadows", r.temp_shadows);
    }
    return r;
}

// Null is returned when `copy` is absent or not callable, so callers must test the result.
runtime::ObjectPtr copyOfLight(runtime::Object& light) {
    const runtime::Dynamic copy = light.getField("copy");
    if (!copy.callable()) return nullptr;
    return copy.call().object();
}

void fileShadows(runtime::Object& light, std::string_view field,
                 const std::vector<std::shared_ptr<render::Shadow>>& shadows) {
    // With nothing to add the light stays untouched; a record read by name does not even have its
    // field set.
    if (shadows.empty()) return;
    if (auto* l = asLight(light)) {
        if (auto* list = shadowList(*l, field)) list->insert(list->end(), shadows.begin(), shadows.end());
        return;
    }
    // A record that lacks the field is left alone instead of being given one.
    if (!hasField(light, field)) return;
    runtime::ListPtr list = light.getProperty(field).list();
    // A field that exists but holds no list starts with an empty one, which the setField at the
    // end stores.
    if (!list) list = std::make_shared<runtime::List>();
    for (const auto& s : shadows) list->push_back(runtime::Dynamic(std::static_pointer_cast<runtime::Object>(s)));
    // A light that keeps the list as its own copy takes it back.
    light.setField(field, runtime::Dynamic(list));
}

// A YLight's own vector is emptied in place, which ends references obtained from shadowsOf to its
// entries. A record read by name gets a fresh list, so a holder of the old one keeps its contents.
void clearShadows(runtime::Object& light, std::string_view field) {
    if (auto* l = asLight(light)) {
        if (auto* list = shadowList(*l, field)) list->clear();
        return;
    }
    if (hasField(light, field)) light.setField(field, runtime::Dynamic(std::make_shared<runtime::List>()));
}

// A missing or non-callable member is silently skipped, and the method's result is discarded.
void callIfThere(runtime::Object& record, std::string_view method) {
    const runtime::Dynamic m = record.getField(method);
    if (m.callable()) m.call();
}

}  // namespace game::world
