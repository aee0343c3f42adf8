#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/Dynamic.h"

namespace runtime {

/// Where a trace call stands in the source.
struct TracePosition {
    const char* file;      ///< as __FILE__ gives it; fileName() strips the folders
    int line;
    const char* function;  ///< as __func__ gives it
    std::string_view fileName() const noexcept;
};

/// Receives every trace while tracing is on: the position, the text, and the
/// line as configured ("File.cpp:12: text\n" or "text\n").
using TraceSink = std::function<void(const TracePosition& position, const std::string& text,
                                     const std::string& line)>;

/// Writes the value's text form as a trace line to the sink.
void trace(const TracePosition& position, const Dynamic& value);
void trace(const TracePosition& position, std::string_view text);
void trace(const TracePosition& position, const char* text);
void trace(const TracePosition& position, const std::string& text);
/// Numbers and Bools trace by their text form (0 is the number, not null).
template <class T>
    requires std::is_arithmetic_v<T>
void trace(const TracePosition& position, T value) {
    trace(position, Dynamic(value));
}

/// Replaces the sink; an empty one restores the default (standard output).
void setTraceSink(TraceSink sink);
/// The sink set; empty while the default writes.
TraceSink traceSink();
/// Off: trace calls do nothing.
void setTraceEnabled(bool enabled);
bool traceEnabled();
/// On (the default): lines carry "file:line: "; off: the text alone.
void setTraceShowsPosition(bool shows);
bool traceShowsPosition();
/// The line a trace call writes under the current setting.
std::string formatTraceLine(const TracePosition& position, std::string_view text);

}  // namespace runtime

/// Traces a value (anything a Dynamic is made from) with this source position.
#define RUNTIME_TRACE(value) ::runtime::trace(::runtime::TracePosition{__FILE__, __LINE__, __func__}, (value))
