#include "com/corvex/models/PhysicsMode.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

std::int32_t PhysicsMode::fromInt(std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t PhysicsMode::fromString(const runtime::NullableText&) { CORVEX_UNBUILT(); }
std::string PhysicsMode::toString(std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t PhysicsMode::_new(std::int32_t) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(PhysicsMode, "com.corvex.models.PhysicsMode")
    RUNTIME_STATIC_METHOD(fromInt)
    RUNTIME_STATIC_METHOD(fromString)
    RUNTIME_STATIC_METHOD_AS("toString", static_cast<std::string (*)(std::int32_t)>(&PhysicsMode::toString))
    RUNTIME_STATIC_METHOD(_new)
RUNTIME_CLASS_TABLE_END(PhysicsMode)

}  // namespace com::corvex::models
