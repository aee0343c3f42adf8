// Making and finding actors, actor types, groups and regions.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

Script::ActorPtr Script::createActor(ActorTypePtr, double, double, std::int32_t) { CORVEX_UNBUILT(); }
void Script::createActorInNextScene(ActorTypePtr, double, double, std::int32_t) { CORVEX_UNBUILT(); }
Script::RegionPtr Script::createBoxRegion(double, double, double, double) { CORVEX_UNBUILT(); }
Script::RegionPtr Script::createCircularRegion(double, double, double) { CORVEX_UNBUILT(); }
Script::ActorPtr Script::createRecycledActor(ActorTypePtr, double, double, std::int32_t) { CORVEX_UNBUILT(); }
Script::ActorPtr Script::createRecycledActorOnLayer(ActorTypePtr, double, double, RegularLayerPtr) { CORVEX_UNBUILT(); }
Script::ActorPtr Script::getActor(std::int32_t) { CORVEX_UNBUILT(); }
Script::GroupPtr Script::getActorGroup(std::int32_t) { CORVEX_UNBUILT(); }
runtime::ListPtr Script::getActorsInRegion(RegionPtr) { CORVEX_UNBUILT(); }
runtime::ListPtr Script::getActorsOfType(ActorTypePtr) { CORVEX_UNBUILT(); }
Script::ActorTypePtr Script::getActorType(std::int32_t) { CORVEX_UNBUILT(); }
Script::ActorTypePtr Script::getActorTypeByName(const std::string&) { CORVEX_UNBUILT(); }
runtime::ListPtr Script::getAllActorTypes() { CORVEX_UNBUILT(); }
runtime::ListPtr Script::getAllRegions() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
