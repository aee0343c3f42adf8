#include "com/corvex/graphics/shaders/GrayscaleShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

GrayscaleShader::GrayscaleShader() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(GrayscaleShader, "com.corvex.graphics.shaders.GrayscaleShader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(GrayscaleShader)

}  // namespace com::corvex::graphics::shaders
