// What the run-time draw stacks read of an actor's game record.

#include "game/render/ActorRecord.h"

#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "runtime/Dynamic.h"

namespace game::render::stack {

namespace {
// Reads an actor's record by one of two ways: directly from the members of a YActor, or by
// property name from any other object, converting the values to numbers. Without a record the
// readers fall back to fixed defaults instead of failing.
double number(runtime::Object& o, std::string_view name) { return o.getProperty(name).toFloat(); }
}  // namespace

bool readRecord(const com::corvex::models::Actor& actor, ActorRecord& out) {
    runtime::Object* r = actor.brenicData.get();
    if (!r) return false;
    // The cast spares game actors the lookup by name.
    if (const auto* ya = dynamic_cast<const actors::YActor*>(r)) {
        out.sx = ya->sx;
        out.sy = ya->sy;
        out.gx = ya->gx;
        out.gy = ya->gy;
        out.gz = ya->gz;
        out.layerIndex = ya->layerIndex;
        return true;
    }
    out.sx = number(*r, "sx");
    out.sy = number(*r, "sy");
    out.gx = number(*r, "gx");
    out.gy = number(*r, "gy");
    out.gz = number(*r, "gz");
    out.layerIndex = r->getProperty("layerIndex").toInt();
    return true;
}

std::int32_t recordLayer(const com::corvex::models::Actor& actor) {
    runtime::Object* r = actor.brenicData.get();
    // Same value as the default of ActorRecord::layerIndex, so both readers agree.
    if (!r) return -9;
    if (const auto* ya = dynamic_cast<const actors::YActor*>(r)) return ya->layerIndex;
    return r->getProperty("layerIndex").toInt();
}

std::string recordPosition(const com::corvex::models::Actor& actor) {
    ActorRecord r;
    // The result can be ignored: without a record r keeps its zeros, and the text shows the
    // origin.
    readRecord(actor, r);
    return runtime::formatFloat(r.gx) + " " + runtime::formatFloat(r.gy) + " " + runtime::formatFloat(r.gz);
}

}  // namespace game::render::stack
