// What the run-time draw stacks read of an actor's game record.

#include "game/render/stack/ActorRecord.h"

#include "com/corvex/models/Actor.h"
#include "runtime/Dynamic.h"

namespace game::render::stack {

namespace {
// Reads an actor's position and layer by property name from its brenicData, so that the draw
// stacks can work with plain numbers.
double number(runtime::Object& o, std::string_view name) { return o.getProperty(name).toFloat(); }
}  // namespace

bool readRecord(const com::corvex::models::Actor& actor, ActorRecord& out) {
    runtime::Object* r = actor.brenicData.get();
    // Without a record the caller's values stay untouched.
    if (!r) return false;
    out.sx = number(*r, "sx");
    out.sy = number(*r, "sy");
    out.gx = number(*r, "gx");
    out.gy = number(*r, "gy");
    out.gz = number(*r, "gz");
    out.layerIndex = r->getProperty("layerIndex").toInt();
    return true;
}

std::int32_t recordLayer(const com::corvex::models::Actor& actor) {
    // The same -9 that place() gives a view with no floor layer.
    return actor.brenicData ? actor.brenicData->getProperty("layerIndex").toInt() : -9;
}

std::string recordPosition(const com::corvex::models::Actor& actor) {
    ActorRecord r;
    // The result is ignored: an actor without a record prints the initial values of ActorRecord.
    readRecord(actor, r);
    return runtime::formatFloat(r.gx) + " " + runtime::formatFloat(r.gy) + " " + runtime::formatFloat(r.gz);
}

}  // namespace game::render::stack
