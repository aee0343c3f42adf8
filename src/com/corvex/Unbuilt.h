#pragma once

#include <source_location>
#include <string>

#include "runtime/Failure.h"

namespace com::corvex {

/// Marks an operation that is declared but not built yet: it fails with
/// "not built yet: " and the function's signature.
[[noreturn]] inline void unbuilt(std::source_location where = std::source_location::current()) {
    throw runtime::Failure(std::string("not built yet: ") + where.function_name());
}

}  // namespace com::corvex

#define CORVEX_UNBUILT() ::com::corvex::unbuilt()
