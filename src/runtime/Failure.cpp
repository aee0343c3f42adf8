/*
 * Renders a failure's text once, at construction.
 */
#include "runtime/Failure.h"

namespace runtime {

// Relies on value_ being declared before text_.
Failure::Failure(Dynamic value) : value_(std::move(value)), text_(value_.toText()) {}

}  // namespace runtime
