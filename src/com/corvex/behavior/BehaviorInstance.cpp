/*
 * Lists the attachment record's fields and its two-argument constructor in a class table;
 * `enabled` is not a constructor argument.
 */
#include "com/corvex/behavior/BehaviorInstance.h"

#include "runtime/ClassTable.h"

namespace com::corvex::behavior {

RUNTIME_CLASS_TABLE(BehaviorInstance, "com.corvex.behavior.BehaviorInstance")
    RUNTIME_FIELD(behaviorID)
    RUNTIME_FIELD(values)
    RUNTIME_FIELD(enabled)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::TextMapPtr)
RUNTIME_CLASS_TABLE_END(BehaviorInstance)

}  // namespace com::corvex::behavior
