// Making and finding actors, actor types, groups and regions.

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "com/corvex/utils/LazyStringMap.h"

namespace com::corvex::behavior {

// Stores the result in lastCreatedActor before returning it. With no engine the field becomes null
// as well, so it doesn't keep the actor of an earlier call.
Script::ActorPtr Script::createActor(ActorTypePtr type, double x, double y, std::int32_t layerID) {
    lastCreatedActor = engine ? engine->createActorOfType(type, x, y, layerID) : nullptr;
    return lastCreatedActor;
}

// Hands the request to the engine and returns nothing. lastCreatedActor stays as it was, because
// no actor comes back from this call.
void Script::createActorInNextScene(ActorTypePtr type, double x, double y, std::int32_t layerID) {
    if (engine) engine->createActorInNextScene(type, x, y, layerID);
}

// Shares lastCreatedRegion with createCircularRegion: the later call of the two decides what the
// field holds, null included.
Script::RegionPtr Script::createBoxRegion(double x, double y, double w, double h) {
    lastCreatedRegion = engine ? engine->createBoxRegion(x, y, w, h) : nullptr;
    return lastCreatedRegion;
}

Script::RegionPtr Script::createCircularRegion(double x, double y, double r) {
    lastCreatedRegion = engine ? engine->createCircularRegion(x, y, r) : nullptr;
    return lastCreatedRegion;
}

// Writes the same lastCreatedActor as createActor, so code reading that field can't tell a
// recycled actor from a new one.
Script::ActorPtr Script::createRecycledActor(ActorTypePtr type, double x, double y, std::int32_t layerConst) {
    lastCreatedActor = engine ? engine->getRecycledActorOfType(type, x, y, layerConst) : nullptr;
    return lastCreatedActor;
}

Script::ActorPtr Script::createRecycledActorOnLayer(ActorTypePtr type, double x, double y, RegularLayerPtr layer) {
    // Clears lastCreatedActor before leaving, in line with the other create methods.
    if (!engine) return lastCreatedActor = nullptr;
    // A missing layer gives no layer ID the engine knows.
    lastCreatedActor = engine->getRecycledActorOfTypeOnLayer(type, x, y, layer ? layer->ID : -1);
    return lastCreatedActor;
}

Script::ActorPtr Script::getActor(std::int32_t ID) { return engine ? engine->getActor(ID) : nullptr; }

Script::GroupPtr Script::getActorGroup(std::int32_t ID) { return engine ? engine->getGroup(ID, nullptr) : nullptr; }

// Returns a list even for a null region or one without containedActors, so callers can walk the
// result without a null test.
runtime::ListPtr Script::getActorsInRegion(RegionPtr r) {
    auto out = std::make_shared<runtime::List>();
    if (!r || !r->containedActors) return out;
    // A snapshot of the IDs: looking an actor up may not change the map we walk.
    std::vector<std::int32_t> ids;
    // The actor IDs are the values of the map; its keys are not used.
    for (const auto& [key, v] : *r->containedActors) ids.push_back(v.toInt());
    // Adds one entry for each ID. Without an engine the entries are null, so three IDs still give
    // a list of three.
    for (std::int32_t id : ids) out->push_back(runtime::Dynamic(engine ? engine->getActor(id) : nullptr));
    return out;
}

runtime::ListPtr Script::getActorsOfType(ActorTypePtr type) {
    return engine ? engine->getActorsOfType(type) : std::make_shared<runtime::List>();
}

Script::ActorTypePtr Script::getActorType(std::int32_t actorTypeID) {
    auto data = Data::get();
    if (!data || !data->resources) return nullptr;
    return data->resources->get(actorTypeID).objectAs<models::actor::ActorType>();
}

// Looks in resourceMap, which is keyed by name, while getActorType looks in resources by number.
Script::ActorTypePtr Script::getActorTypeByName(const std::string& typeName) {
    auto data = Data::get();
    if (!data || !data->resourceMap) return nullptr;
    return data->resourceMap->get(typeName).objectAs<models::actor::ActorType>();
}

runtime::ListPtr Script::getAllActorTypes() {
    auto data = Data::get();
    return data ? data->getAllActorTypes() : std::make_shared<runtime::List>();
}

runtime::ListPtr Script::getAllRegions() {
    auto out = std::make_shared<runtime::List>();
    if (!engine || !engine->regions) return out;
    // Entries that don't hold a Region are skipped. The stored value itself is added, not the
    // converted pointer.
    for (const auto& [id, v] : *engine->regions)
        if (v.objectAs<models::Region>()) out->push_back(v);
    return out;
}

}  // namespace com::corvex::behavior
