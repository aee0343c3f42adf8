#include "com/corvex/graphics/shaders/InvertShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

InvertShader::InvertShader() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(InvertShader, "com.corvex.graphics.shaders.InvertShader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(InvertShader)

}  // namespace com::corvex::graphics::shaders
