/*
 * Registers the class name with no members, as the alignments are compile-time constants.
 */
#include "com/corvex/graphics/fonts/TextAlign.h"

#include "runtime/ClassTable.h"

namespace com::corvex::graphics::fonts {

RUNTIME_CLASS_TABLE(TextAlign, "com.corvex.graphics.fonts.TextAlign")
RUNTIME_CLASS_TABLE_END(TextAlign)

}  // namespace com::corvex::graphics::fonts
