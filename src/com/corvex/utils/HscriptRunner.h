#pragma once

#include <memory>
#include <string>

#include "com/corvex/utils/script/ScriptInterp.h"
#include "com/corvex/utils/script/ScriptParser.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::utils {

/// Runs the script text that the game-creation tool sends. Globals stay for
/// later scripts, across game resets: the classes the tool registered and
/// every name a script assigned.
class HscriptRunner : public runtime::Object {
    RUNTIME_CLASS(HscriptRunner, runtime::Object)

    std::shared_ptr<script::ScriptParser> parser = std::make_shared<script::ScriptParser>();
    std::shared_ptr<script::ScriptInterp> interp = std::make_shared<script::ScriptInterp>();

    /// Registers "imageTrace" beside the interpreter's own globals.
    HscriptRunner();

    /// Parses the whole text, then runs it; failures of either reach the
    /// caller. A script cannot run another on the runner that runs it; runners
    /// made by name share the bounds of the run that made them.
    void execute(const std::string& text);
    /// Sets a global name, replacing an earlier value.
    void registerVar(const std::string& name, const runtime::Dynamic& value);
};

}  // namespace com::corvex::utils
