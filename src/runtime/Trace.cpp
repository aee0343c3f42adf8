/*
 * Turns a trace call into one text line and passes it to the installed sink, or to standard output
 * when none is set. The other overloads defined here end in the string_view one, which formats the
 * line and picks the destination. The settings sit in one function-local object, created on first
 * use.
 */
#include "runtime/Trace.h"

#include <cstdio>

#include "runtime/Dynamic.h"

namespace runtime {

namespace {

struct TraceSettings {
    TraceSink sink;
    bool enabled = true;
    bool showsPosition = true;
};

TraceSettings& settings() {
    static TraceSettings s;
    return s;
}

void writeStdout(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    // Flushed after each line, so the text is out before the traced code goes on, even if the
    // program then aborts.
    std::fflush(stdout);
}

}  // namespace

std::string_view TracePosition::fileName() const noexcept {
    if (!file) return {};
    std::string_view f(file);
    // Either separator ends a folder: "src/a\B.cpp" gives "B.cpp", and a name without one is
    // returned whole.
    auto slash = f.find_last_of("/\\");
    return slash == std::string_view::npos ? f : f.substr(slash + 1);
}

std::string formatTraceLine(const TracePosition& position, std::string_view text) {
    std::string line;
    if (settings().showsPosition) {
        line += position.fileName();
        line += ':';
        line += std::to_string(position.line);
        line += ": ";
    }
    line += text;
    line += '\n';
    return line;
}

void trace(const TracePosition& position, std::string_view text) {
    TraceSettings& s = settings();
    if (!s.enabled) return;
    std::string line = formatTraceLine(position, text);
    if (s.sink) {
        // A copy: the sink may replace itself while it runs.
        TraceSink sink = s.sink;
        sink(position, std::string(text), line);
    } else {
        writeStdout(line);
    }
}

void trace(const TracePosition& position, const Dynamic& value) {
    // Tested before toText(), so that switched-off tracing does not pay for the conversion.
    if (!settings().enabled) return;
    trace(position, std::string_view(value.toText()));
}

void trace(const TracePosition& position, const char* text) {
    // A string_view cannot be built from a null pointer, so null is written as a word.
    trace(position, std::string_view(text ? text : "null"));
}

void trace(const TracePosition& position, const std::string& text) { trace(position, std::string_view(text)); }

void setTraceSink(TraceSink sink) { settings().sink = std::move(sink); }
TraceSink traceSink() { return settings().sink; }
void setTraceEnabled(bool enabled) { settings().enabled = enabled; }
bool traceEnabled() { return settings().enabled; }
void setTraceShowsPosition(bool shows) { settings().showsPosition = shows; }
bool traceShowsPosition() { return settings().showsPosition; }

}  // namespace runtime
