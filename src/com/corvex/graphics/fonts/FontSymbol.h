#pragma once

#include <cstdint>

#include "runtime/Class.h"

namespace com::corvex::graphics::fonts {

/// The metrics of one glyph, in pixels of the unscaled font.
class FontSymbol : public runtime::Object {
    RUNTIME_CLASS(FontSymbol, runtime::Object)

    /// From the pen position to the glyph image's left edge.
    std::int32_t xoffset = 0;
    /// From the top of the line (the pen's y) to the glyph image's top edge.
    std::int32_t yoffset = 0;
    /// How far the pen moves right after the glyph.
    std::int32_t xadvance = 0;
    /// The glyph's rectangle in the font's tile set.
    std::int32_t tileID = 0;
};

}  // namespace com::corvex::graphics::fonts
