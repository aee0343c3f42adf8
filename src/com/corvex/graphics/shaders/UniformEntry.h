#pragma once

#include <cstdint>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::graphics::shaders {

/// A uniform of a pass: its location and its latest value. One per name;
/// the pass's map and its queue of changes hold the same entry.
class UniformEntry : public runtime::Object {
    RUNTIME_CLASS(UniformEntry, runtime::Object)

    /// The location in the pass's program.
    std::int32_t id = 0;
    /// A number, or a list of numbers for an array of floats.
    runtime::Dynamic value;
};

}  // namespace com::corvex::graphics::shaders
