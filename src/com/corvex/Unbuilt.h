#pragma once

#include <string>

#include "runtime/Failure.h"

namespace com::corvex {

/// The body of a declared operation that is not written yet.
[[noreturn]] inline void unbuilt(const char* function) { throw runtime::Failure(std::string("not built yet: ") + function); }

}  // namespace com::corvex

#define CORVEX_UNBUILT() ::com::corvex::unbuilt(__PRETTY_FUNCTION__)
