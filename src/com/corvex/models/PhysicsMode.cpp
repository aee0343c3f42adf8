/*
 * Converts physics modes between plain integers and their names, with mode 0 as the fallback for
 * unknown names and numbers.
 */
#include "com/corvex/models/PhysicsMode.h"

#include "runtime/ClassTable.h"

namespace com::corvex::models {

// There is no range check: 7 stays 7.
std::int32_t PhysicsMode::fromInt(std::int32_t value) { return value; }

std::int32_t PhysicsMode::fromString(const runtime::NullableText& text) {
    if (!text) return 0;
    if (*text == "NORMAL_PHYSICS") return 0;
    if (*text == "SIMPLE_PHYSICS") return 1;
    if (*text == "MINIMAL_PHYSICS") return 2;
    return 0;
}

// A number without a name does not survive a round trip: 7 becomes "NORMAL_PHYSICS", which
// fromString reads as 0.
std::string PhysicsMode::toString(std::int32_t mode) {
    switch (mode) {
        case 1: return "SIMPLE_PHYSICS";
        case 2: return "MINIMAL_PHYSICS";
        default: return "NORMAL_PHYSICS";
    }
}

std::int32_t PhysicsMode::_new(std::int32_t value) { return value; }

RUNTIME_CLASS_TABLE(PhysicsMode, "com.corvex.models.PhysicsMode")
    RUNTIME_STATIC_METHOD(fromInt)
    RUNTIME_STATIC_METHOD(fromString)
    RUNTIME_STATIC_METHOD_AS("toString", static_cast<std::string (*)(std::int32_t)>(&PhysicsMode::toString))
    RUNTIME_STATIC_METHOD(_new)
RUNTIME_CLASS_TABLE_END(PhysicsMode)

}  // namespace com::corvex::models
