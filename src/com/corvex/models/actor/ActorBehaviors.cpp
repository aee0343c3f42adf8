// Actor: its behaviours, values and listener lists.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/models/Actor.h"

namespace com::corvex::models {

void Actor::initScripts() { CORVEX_UNBUILT(); }
void Actor::addBehavior(const std::shared_ptr<behavior::Behavior>&) { CORVEX_UNBUILT(); }
bool Actor::hasBehavior(const std::string&) { CORVEX_UNBUILT(); }
bool Actor::isBehaviorEnabled(const std::string&) { CORVEX_UNBUILT(); }
void Actor::enableBehavior(const std::string&) { CORVEX_UNBUILT(); }
void Actor::disableBehavior(const std::string&) { CORVEX_UNBUILT(); }
void Actor::enableAllBehaviors() { CORVEX_UNBUILT(); }
runtime::Dynamic Actor::say(const std::string&, const std::string&, const runtime::ListPtr&) { CORVEX_UNBUILT(); }
runtime::Dynamic Actor::shout(const std::string&, const runtime::ListPtr&) { CORVEX_UNBUILT(); }
runtime::Dynamic Actor::getValue(const std::string&, const std::string&) { CORVEX_UNBUILT(); }
void Actor::setValue(const std::string&, const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
runtime::Dynamic Actor::getActorValue(const std::string&) { CORVEX_UNBUILT(); }
void Actor::setActorValue(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
runtime::Dynamic Actor::hasActorValue(const std::string&) { CORVEX_UNBUILT(); }
void Actor::registerListener(const runtime::ListPtr&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Actor::removeAllListeners() { CORVEX_UNBUILT(); }
void Actor::resetListeners() { CORVEX_UNBUILT(); }
int32_t Actor::getID() { return ID; }
std::string Actor::getName() { return name(); }
int32_t Actor::getGroupID() { CORVEX_UNBUILT(); }
std::shared_ptr<actor::Group> Actor::getGroup() { CORVEX_UNBUILT(); }
std::shared_ptr<actor::ActorType> Actor::getType() { return type; }
bool Actor::getIsRegion() { return isRegion; }
bool Actor::getIsTerrainRegion() { return isTerrainRegion; }

}  // namespace com::corvex::models
