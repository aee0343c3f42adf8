// The label's drawing: lines, wrapping, size, background and glyph layers.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/graphics/fonts/Label.h"

namespace com::corvex::graphics::fonts {

void Label::updateBitmapData() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::graphics::fonts
