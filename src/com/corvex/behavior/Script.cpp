#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/event/ListenerMap.h"

namespace com::corvex::behavior {

Script::Script()
    : propertyChangeListeners(std::make_shared<runtime::TextMap>()),
      equalityPairs(std::make_shared<event::ListenerMap>()),
      nameMap(std::make_shared<runtime::TextMap>()),
      attributeTweens(std::make_shared<runtime::TextMap>()) {}

void Script::forwardMessage(const std::string&) {}
void Script::init() {}

void Script::clearListeners() { CORVEX_UNBUILT(); }
void Script::disableThisBehavior() { CORVEX_UNBUILT(); }
void Script::disableBehaviorForScene(const std::string&) { CORVEX_UNBUILT(); }
void Script::enableBehaviorForScene(const std::string&) { CORVEX_UNBUILT(); }
void Script::exitGame() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
