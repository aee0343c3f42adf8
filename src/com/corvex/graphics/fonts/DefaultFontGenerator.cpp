/*
 * Registers the glyph text and the generating method by name; both are static, so using them takes
 * no instance, and the text is one copy for the whole program.
 */
#include "com/corvex/graphics/fonts/DefaultFontGenerator.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::fonts {

std::string DefaultFontGenerator::fontData;

void DefaultFontGenerator::generateAndStoreDefaultFont() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(DefaultFontGenerator, "com.corvex.graphics.fonts.DefaultFontGenerator")
    RUNTIME_STATIC_FIELD(fontData)
    RUNTIME_STATIC_METHOD(generateAndStoreDefaultFont)
RUNTIME_CLASS_TABLE_END(DefaultFontGenerator)

}  // namespace com::corvex::graphics::fonts
