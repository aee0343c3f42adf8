/*
 * Sends each trace line to one replaceable process-wide sink, created on first use so that it
 * exists even for calls made during static initialisation, or to the runtime's trace while none is
 * set.
 */
#include "com/corvex/InputLog.h"

#include "runtime/Trace.h"

namespace com::corvex {

namespace {
InputTraceSink& sink() {
    static InputTraceSink s;
    return s;
}
}  // namespace

InputTraceSink setInputTraceSink(InputTraceSink s) {
    InputTraceSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void inputTrace(const char* file, int line, const std::string& text) {
    if (sink()) {
        sink()(file, line, text);
        return;
    }
    runtime::trace(runtime::TracePosition{file, line, ""}, text);
}

}  // namespace com::corvex
