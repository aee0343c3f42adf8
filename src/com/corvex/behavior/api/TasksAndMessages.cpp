// Timed tasks, messages to the scene's behaviours and property changes.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

void Script::propertyChanged(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
std::string Script::toInternalName(const std::string&) { CORVEX_UNBUILT(); }
bool Script::isBehaviorEnabledForScene(const std::string&) { CORVEX_UNBUILT(); }
bool Script::sceneHasBehavior(const std::string&) { CORVEX_UNBUILT(); }
runtime::Dynamic Script::sayToScene(const std::string&, const std::string&, runtime::ListPtr) { CORVEX_UNBUILT(); }
runtime::Dynamic Script::shoutToScene(const std::string&, runtime::ListPtr) { CORVEX_UNBUILT(); }
Script::TimedTaskPtr Script::runLater(double, const runtime::Dynamic&, ActorPtr) { CORVEX_UNBUILT(); }
Script::TimedTaskPtr Script::runPeriodically(double, const runtime::Dynamic&, ActorPtr) { CORVEX_UNBUILT(); }
void Script::resetStatics() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
