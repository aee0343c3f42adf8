#include "com/corvex/InputLog.h"

#include <cstdio>

namespace com::corvex {

namespace {
InputTraceSink& sink() {
    static InputTraceSink s;
    return s;
}
}  // namespace

void setInputTraceSink(InputTraceSink s) { sink() = std::move(s); }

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
