#include "com/corvex/graphics/shaders/ScanlineShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

ScanlineShader::ScanlineShader(double) { CORVEX_UNBUILT(); }
void ScanlineShader::setScale(double) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(ScanlineShader, "com.corvex.graphics.shaders.ScanlineShader")
    RUNTIME_METHOD(setScale)
    RUNTIME_CONSTRUCTOR(double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(1.0)
RUNTIME_CLASS_TABLE_END(ScanlineShader)

}  // namespace com::corvex::graphics::shaders
