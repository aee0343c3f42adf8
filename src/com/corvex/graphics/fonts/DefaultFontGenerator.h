#pragma once

#include <string>

#include "runtime/Class.h"

namespace com::corvex::graphics::fonts {

/// Makes the built-in font that labels use when given none, from a glyph
/// table held as text, and stores it as "default". Labels ask for it lazily;
/// nothing else makes it.
class DefaultFontGenerator : public runtime::Object {
    RUNTIME_CLASS(DefaultFontGenerator, runtime::Object)

    /// 96 glyph entries back to back: the character, its width and height as
    /// one digit each, then width x height characters "1" (ink) or "0", row
    /// by row from the top.
    static std::string fontData;

    /// Draws the glyphs into a strip, loads it as a font and stores the font
    /// under "default", replacing any stored there.
    static void generateAndStoreDefaultFont();
};

}  // namespace com::corvex::graphics::fonts
