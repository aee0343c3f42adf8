#include "com/corvex/behavior/BehaviorManager.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/behavior/Behavior.h"
#include "runtime/ClassTable.h"

namespace com::corvex::behavior {

BehaviorManager::BehaviorManager()
    : behaviors(std::make_shared<runtime::List>()), cache(std::make_shared<runtime::TextMap>()) {}

void BehaviorManager::add(std::shared_ptr<Behavior>) { CORVEX_UNBUILT(); }
void BehaviorManager::initScripts() { CORVEX_UNBUILT(); }
runtime::Dynamic BehaviorManager::call(const std::string&, runtime::ListPtr) { CORVEX_UNBUILT(); }
runtime::Dynamic BehaviorManager::call2(const std::string&, const std::string&, runtime::ListPtr) {
    CORVEX_UNBUILT();
}
runtime::Dynamic BehaviorManager::getAttribute(const std::string&, const std::string&) { CORVEX_UNBUILT(); }
void BehaviorManager::setAttribute(const std::string&, const std::string&, const runtime::Dynamic&) {
    CORVEX_UNBUILT();
}
bool BehaviorManager::hasBehavior(const std::string&) { CORVEX_UNBUILT(); }
bool BehaviorManager::isBehaviorEnabled(const std::string&) { CORVEX_UNBUILT(); }
void BehaviorManager::enableBehavior(const std::string&) { CORVEX_UNBUILT(); }
void BehaviorManager::disableBehavior(const std::string&) { CORVEX_UNBUILT(); }
void BehaviorManager::destroy() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(BehaviorManager, "com.corvex.behavior.BehaviorManager")
    RUNTIME_FIELD(behaviors)
    RUNTIME_FIELD(cache)
    RUNTIME_METHOD(add)
    RUNTIME_METHOD(initScripts)
    RUNTIME_METHOD(call)
    RUNTIME_METHOD(call2)
    RUNTIME_METHOD(getAttribute)
    RUNTIME_METHOD(setAttribute)
    RUNTIME_METHOD(hasBehavior)
    RUNTIME_METHOD(isBehaviorEnabled)
    RUNTIME_METHOD(enableBehavior)
    RUNTIME_METHOD(disableBehavior)
    RUNTIME_METHOD(destroy)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BehaviorManager)

}  // namespace com::corvex::behavior
