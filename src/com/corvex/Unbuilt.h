#pragma once

#include <string>

#include "runtime/Failure.h"

namespace com::corvex {

/// The body of an operation that is declared but not written yet: fails
/// with "not built yet: " and the function's signature.
[[noreturn]] inline void unbuilt(const char* function) {
    throw runtime::Failure(std::string("not built yet: ") + function);
}

}  // namespace com::corvex

#define CORVEX_UNBUILT() ::com::corvex::unbuilt(__PRETTY_FUNCTION__)
