#include "com/corvex/behavior/Attribute.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::behavior {

runtime::Dynamic Attribute::getRealValue() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Attribute, "com.corvex.behavior.Attribute")
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(fieldName)
    RUNTIME_FIELD(fullName)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(value)
    RUNTIME_FIELD(realValue)
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(hidden)
    RUNTIME_METHOD(getRealValue)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, std::string, runtime::Dynamic, std::string,
                        std::shared_ptr<runtime::Object>, bool)
RUNTIME_CLASS_TABLE_END(Attribute)

}  // namespace com::corvex::behavior
