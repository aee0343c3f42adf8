// Scene, screen, actor and region queries and scene switching.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

Script::GroupPtr Script::internalGetGroup(const runtime::Dynamic&, const runtime::Dynamic&, const runtime::Dynamic&) {
    CORVEX_UNBUILT();
}
bool Script::isTransitioning() { CORVEX_UNBUILT(); }
Script::GroupPtr Script::getGroupByName(const std::string&) { CORVEX_UNBUILT(); }
Script::ActorPtr Script::getLastCreatedActor() { CORVEX_UNBUILT(); }
Script::RegionPtr Script::getLastCreatedRegion() { CORVEX_UNBUILT(); }
Script::RegionPtr Script::getRegion(std::int32_t) { CORVEX_UNBUILT(); }
bool Script::isInRegion(ActorPtr, RegionPtr) { CORVEX_UNBUILT(); }
void Script::makeActorNotPassThroughTerrain(ActorPtr) { CORVEX_UNBUILT(); }
void Script::makeActorPassThroughTerrain(ActorPtr) { CORVEX_UNBUILT(); }
void Script::recycleActor(ActorPtr) { CORVEX_UNBUILT(); }
void Script::removeRegion(std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t Script::getIDForScene(const std::string&) { CORVEX_UNBUILT(); }
Script::ScenePtr Script::getScene() { CORVEX_UNBUILT(); }
std::int32_t Script::getSceneHeight() { CORVEX_UNBUILT(); }
std::int32_t Script::getSceneWidth() { CORVEX_UNBUILT(); }
std::int32_t Script::getScreenHeight() { CORVEX_UNBUILT(); }
std::int32_t Script::getScreenWidth() { CORVEX_UNBUILT(); }
double Script::getScreenX() { CORVEX_UNBUILT(); }
double Script::getScreenXCenter() { CORVEX_UNBUILT(); }
double Script::getScreenY() { CORVEX_UNBUILT(); }
double Script::getScreenYCenter() { CORVEX_UNBUILT(); }
std::int32_t Script::getStageHeight() { CORVEX_UNBUILT(); }
std::int32_t Script::getStageWidth() { CORVEX_UNBUILT(); }
void Script::reloadCurrentScene(TransitionPtr, TransitionPtr) { CORVEX_UNBUILT(); }
void Script::setOffscreenTolerance(double, double, double, double) { CORVEX_UNBUILT(); }
void Script::switchScene(std::int32_t, TransitionPtr, TransitionPtr) { CORVEX_UNBUILT(); }
Script::FontPtr Script::getFont(std::int32_t) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
