#pragma once

#include <string>

#include "runtime/Failure.h"

namespace com::corvex::utils::script {

/// Fails a script with the line it was at: "line N: why".
[[noreturn]] inline void scriptError(int line, const std::string& why) {
    throw runtime::Failure("line " + std::to_string(line) + ": " + why);
}

}  // namespace com::corvex::utils::script
