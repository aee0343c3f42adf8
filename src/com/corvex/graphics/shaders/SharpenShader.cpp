#include "com/corvex/graphics/shaders/SharpenShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

SharpenShader::SharpenShader(double) { CORVEX_UNBUILT(); }
void SharpenShader::setAmount(double) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(SharpenShader, "com.corvex.graphics.shaders.SharpenShader")
    RUNTIME_METHOD(setAmount)
    RUNTIME_CONSTRUCTOR(double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(2.0)
RUNTIME_CLASS_TABLE_END(SharpenShader)

}  // namespace com::corvex::graphics::shaders
