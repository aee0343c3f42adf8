#pragma once

#include <optional>
#include <string>

#include "platform/display/BlendMode.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::graphics {

/// The blend-mode names of the scene data's layers and the display list's
/// modes they stand for. Names are lower case and matched exactly; LAYER and
/// SHADER have none.
class BlendModes : public runtime::Object {
    RUNTIME_CLASS(BlendModes, runtime::Object)
    BlendModes() = delete;

    /// Name to the mode's code (Int); the thirteen named modes at start-up.
    static runtime::TextMapPtr stringBlendMap;

    /// The mode stored under the name, or none.
    static std::optional<platform::BlendMode> get(const std::string& name);
};

}  // namespace com::corvex::graphics
