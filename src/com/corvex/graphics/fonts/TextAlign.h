#pragma once

#include <cstdint>

#include "runtime/Class.h"

namespace com::corvex::graphics::fonts {

/// The alignments of a label's lines. Any other value lays lines out as
/// LEFT. Callers use the numbers; none of them answers by name.
class TextAlign : public runtime::Object {
    RUNTIME_CLASS(TextAlign, runtime::Object)
    TextAlign() = delete;

    /// Lines start at the left padding.
    static constexpr std::int32_t LEFT = 1;
    /// Lines end at the right end of the content width.
    static constexpr std::int32_t RIGHT = 2;
    /// Lines are centred in the content width.
    static constexpr std::int32_t CENTER = 3;
};

}  // namespace com::corvex::graphics::fonts
