#include "com/corvex/graphics/shaders/SepiaShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

SepiaShader::SepiaShader() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(SepiaShader, "com.corvex.graphics.shaders.SepiaShader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SepiaShader)

}  // namespace com::corvex::graphics::shaders
