#pragma once

#include <cstdint>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {

/// How actors take part in physics. A mode is a plain 32-bit integer; this
/// class holds its three named values and the conversions.
class PhysicsMode : public runtime::Object {
    RUNTIME_CLASS(PhysicsMode, runtime::Object)

    /// Actors have a Box2D body made from their type's body definition.
    static constexpr std::int32_t NORMAL_PHYSICS = 0;
    /// Actors have no body and collide through the simple collision masks.
    static constexpr std::int32_t SIMPLE_PHYSICS = 1;
    /// Actors have no body and are not added to their group when created.
    static constexpr std::int32_t MINIMAL_PHYSICS = 2;

    /// Every value passes through unchanged.
    static std::int32_t fromInt(std::int32_t value);
    /// Exact names; any other text, and null, give NORMAL_PHYSICS.
    static std::int32_t fromString(const runtime::NullableText& text);
    /// Any value without a name gives "NORMAL_PHYSICS".
    static std::string toString(std::int32_t mode);
    /// The plain constructor: its argument.
    static std::int32_t _new(std::int32_t value);

private:
    PhysicsMode() = default;
};

}  // namespace com::corvex::models
