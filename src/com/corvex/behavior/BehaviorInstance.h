#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::behavior {

/// A behaviour attachment as the game data gives it for a scene or an actor
/// type: which behaviour, whether it is enabled, the values set in the editor.
class BehaviorInstance : public runtime::Object {
    RUNTIME_CLASS(BehaviorInstance, runtime::Object)

    BehaviorInstance() = default;
    BehaviorInstance(std::int32_t behaviorID, runtime::TextMapPtr values)
        : behaviorID(behaviorID), values(std::move(values)) {}

    /// The design ID of the behaviour.
    std::int32_t behaviorID = 0;
    /// Attribute ID (as text) to the value set in the editor.
    runtime::TextMapPtr values;
    bool enabled = true;
};

using BehaviorInstancePtr = std::shared_ptr<BehaviorInstance>;

}  // namespace com::corvex::behavior
