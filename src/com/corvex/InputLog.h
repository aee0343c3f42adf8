#pragma once

#include <functional>
#include <string>

namespace com::corvex {

/// Receives the trace lines of the input and configuration layer: source file,
/// line and text. Without a sink of its own they go to the runtime's trace.
using InputTraceSink = std::function<void(const char* file, int line, const std::string& text)>;

/// Replaces the sink and returns the one it replaces; an empty function
/// restores the runtime's trace.
InputTraceSink setInputTraceSink(InputTraceSink sink);

void inputTrace(const char* file, int line, const std::string& text);

}  // namespace com::corvex

#define CORVEX_INPUT_TRACE(text) ::com::corvex::inputTrace(__FILE__, __LINE__, (text))
