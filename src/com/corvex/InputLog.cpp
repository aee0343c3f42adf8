#include "com/corvex/InputLog.h"

#include <cstdio>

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
    const char* base = file;
    for (const char* p = file; *p; ++p)
        if (*p == '/') base = p + 1;
    std::fprintf(stderr, "%s:%d: %s\n", base, line, text.c_str());
}

}  // namespace com::corvex
