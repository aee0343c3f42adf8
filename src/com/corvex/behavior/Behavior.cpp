#include "com/corvex/behavior/Behavior.h"

#include <utility>

#include "com/corvex/Engine.h"
#include "com/corvex/Unbuilt.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/utils/script/ClassRef.h"
#include "runtime/ClassTable.h"

namespace com::corvex::behavior {

Behavior::Behavior(std::shared_ptr<runtime::Object> owner, std::shared_ptr<Engine> engine, std::int32_t ID,
                   std::string name, std::string classname, bool enabled, bool drawable,
                   runtime::TextMapPtr attributes, std::string type, bool isEvent)
    : parent(owner),
      engine(engine),
      enabled(enabled),
      drawable(drawable),
      isEvent(isEvent),
      ID(ID),
      name(std::move(name)),
      type(std::move(type)),
      classname(std::move(classname)),
      attributes(std::move(attributes)) {
    if (engine) resolveClass();
}

void Behavior::resolveClass() { CORVEX_UNBUILT(); }
void Behavior::initScript(bool) { CORVEX_UNBUILT(); }
void Behavior::initAttributes() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Behavior, "com.corvex.behavior.Behavior")
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(engine)
    RUNTIME_FIELD(enabled)
    RUNTIME_FIELD(drawable)
    RUNTIME_FIELD(isEvent)
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(classname)
    RUNTIME_FIELD(cls)
    RUNTIME_FIELD(script)
    RUNTIME_FIELD(attributes)
    RUNTIME_METHOD(initScript, false)
    RUNTIME_METHOD(initAttributes)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<runtime::Object>, std::shared_ptr<Engine>, std::int32_t, std::string,
                        std::string, bool, bool, runtime::TextMapPtr, std::string, bool)
RUNTIME_CLASS_TABLE_END(Behavior)

}  // namespace com::corvex::behavior
