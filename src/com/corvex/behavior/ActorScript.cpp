#include "com/corvex/behavior/ActorScript.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::behavior {

ActorScript::ActorScript(ActorPtr actor) : actor(actor) {}

void ActorScript::disableThisBehavior() { CORVEX_UNBUILT(); }
runtime::Dynamic ActorScript::getValue(const std::string&, const std::string&) { CORVEX_UNBUILT(); }
void ActorScript::setValue(const std::string&, const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
runtime::Dynamic ActorScript::shout(const std::string&, runtime::ListPtr) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(ActorScript, "com.corvex.behavior.ActorScript")
    // table entry waits for Actor.h: RUNTIME_FIELD(actor)
    RUNTIME_METHOD(getValue)
    RUNTIME_METHOD(setValue)
    RUNTIME_METHOD(shout)
    // table entry waits for Actor.h: RUNTIME_CONSTRUCTOR(ActorPtr)
RUNTIME_CLASS_TABLE_END(ActorScript)

}  // namespace com::corvex::behavior
