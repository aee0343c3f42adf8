#pragma once

#include <cstdint>

#include "runtime/ClassTable.h"

// The by-name conversion of the format's 64-bit address sums: an integer as
// it is, a float truncated toward zero, a boolean as 1 or 0, an object by its
// integer form, anything else 0.

namespace runtime {

template <>
struct Convert<std::int64_t> {
    static std::int64_t from(const Dynamic& v) { return v.isText() ? 0 : v.toInt(); }
    static Dynamic to(std::int64_t v) { return Dynamic(v); }
};

}  // namespace runtime
