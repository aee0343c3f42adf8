#pragma once

#include <memory>

#include "com/corvex/behavior/Script.h"
#include "runtime/Class.h"

namespace com::corvex::behavior {

/// The base of behaviours that belong to the scene; a plain one is the
/// fallback script of a behaviour whose class cannot be made.
class SceneScript : public Script {
    RUNTIME_CLASS(SceneScript, Script)

    SceneScript() = default;
};

using SceneScriptPtr = std::shared_ptr<SceneScript>;

}  // namespace com::corvex::behavior
