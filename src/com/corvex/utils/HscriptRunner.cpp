#include "com/corvex/utils/HscriptRunner.h"

#include "com/corvex/utils/ToolsetInterface.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"

namespace com::corvex::utils {

HscriptRunner::HscriptRunner() {
    (*interp->variables)["imageTrace"] = runtime::makeFunction(
        [](const runtime::List& args) {
            // The interpreter's position names no class and no method; line 0.
            TracePos pos;
            pos.lineNumber = 0;
            runtime::Dynamic image = args.empty() ? runtime::Dynamic() : args[0];
            if (args.size() > 1) pos.customParams = runtime::Dynamic::newList(runtime::List(args.begin() + 1, args.end()));
            auto bitmap = image.objectAs<platform::BitmapData>();
            ToolsetInterface::imageTrace(bitmap, pos);
        },
        -1);
}

void HscriptRunner::execute(const std::string& text) {
    // Both are fields that the script itself may replace by name while it
    // runs: the run keeps the ones it started with.
    std::shared_ptr<script::ScriptParser> p = parser;
    std::shared_ptr<script::ScriptInterp> in = interp;
    if (!p || !in) throw runtime::Failure("Null Object Reference");
    auto program = p->parse(text);
    in->execute(*program);
}

void HscriptRunner::registerVar(const std::string& name, const runtime::Dynamic& value) {
    if (!interp) throw runtime::Failure("Null Object Reference");
    if (!interp->variables) interp->variables = std::make_shared<runtime::TextMap>();
    (*interp->variables)[name] = value;
}

RUNTIME_CLASS_TABLE(HscriptRunner, "com.corvex.utils.HscriptRunner")
    RUNTIME_FIELD(parser)
    RUNTIME_FIELD(interp)
    RUNTIME_METHOD(execute)
    RUNTIME_METHOD(registerVar)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(HscriptRunner)

}  // namespace com::corvex::utils
