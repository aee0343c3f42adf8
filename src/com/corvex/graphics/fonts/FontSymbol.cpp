/*
 * Registers the glyph metrics by name, with a constructor without arguments, so a new symbol
 * starts with every metric at 0.
 */
#include "com/corvex/graphics/fonts/FontSymbol.h"

#include "runtime/ClassTable.h"

namespace com::corvex::graphics::fonts {

RUNTIME_CLASS_TABLE(FontSymbol, "com.corvex.graphics.fonts.FontSymbol")
    RUNTIME_FIELD(xoffset)
    RUNTIME_FIELD(yoffset)
    RUNTIME_FIELD(xadvance)
    RUNTIME_FIELD(tileID)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(FontSymbol)

}  // namespace com::corvex::graphics::fonts
