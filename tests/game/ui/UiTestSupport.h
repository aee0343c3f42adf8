#pragma once

// Helpers of the interface helpers' tests: the trace lines a call wrote.

#include <string>
#include <vector>

#include "runtime/Trace.h"

namespace ui_test {

/// Collects the text of every trace while it lives.
struct TraceLines {
    std::vector<std::string> lines;
    bool wasEnabled = runtime::traceEnabled();
    TraceLines() {
        runtime::setTraceEnabled(true);
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            lines.push_back(text);
        });
    }
    ~TraceLines() {
        runtime::setTraceSink(nullptr);
        runtime::setTraceEnabled(wasEnabled);
    }
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

}  // namespace ui_test
