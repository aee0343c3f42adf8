#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::behavior {

/// One attribute of a behaviour attachment: the raw value of the game data
/// and its conversion by type name into what the behaviour works with.
class Attribute : public runtime::Object {
    RUNTIME_CLASS(Attribute, runtime::Object)

    Attribute() = default;
    /// `owner` is kept as `parent`.
    Attribute(std::int32_t ID, std::string fieldName, std::string fullName, runtime::Dynamic value,
              std::string type, std::shared_ptr<runtime::Object> owner, bool hidden)
        : ID(ID),
          fieldName(std::move(fieldName)),
          fullName(std::move(fullName)),
          type(std::move(type)),
          value(std::move(value)),
          parent(owner),
          hidden(hidden) {}

    /// The attribute's ID within its behaviour.
    std::int32_t ID = 0;
    /// The name the game data gives; mapped to the script's field through
    /// Script::toInternalName.
    std::string fieldName;
    /// The full display name.
    std::string fullName;
    /// The type name that selects the conversion, compared exactly.
    std::string type;
    /// The raw value from the game data.
    runtime::Dynamic value;
    /// The converted value; null until a conversion gave a non-null one.
    runtime::Dynamic realValue;
    /// The owning actor, for the value "thisactor". A back-reference: the
    /// actor owns its behaviours and their attributes.
    std::weak_ptr<runtime::Object> parent;
    /// A hidden attribute is not assigned to the script.
    bool hidden = false;

    /// The value converted by `type`, cached once non-null.
    runtime::Dynamic getRealValue();
};

using AttributePtr = std::shared_ptr<Attribute>;

}  // namespace com::corvex::behavior
