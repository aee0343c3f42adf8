#include "com/corvex/graphics/shaders/GrainShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

GrainShader::GrainShader(double, bool, double, double, double) { CORVEX_UNBUILT(); }
void GrainShader::setGrainAmount(double) { CORVEX_UNBUILT(); }
void GrainShader::setColorAmount(double) { CORVEX_UNBUILT(); }
void GrainShader::setGrainSize(double) { CORVEX_UNBUILT(); }
void GrainShader::setLuminance(double) { CORVEX_UNBUILT(); }
void GrainShader::enableColor() { CORVEX_UNBUILT(); }
void GrainShader::disableColor() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(GrainShader, "com.corvex.graphics.shaders.GrainShader")
    RUNTIME_METHOD(setGrainAmount)
    RUNTIME_METHOD(setColorAmount)
    RUNTIME_METHOD(setGrainSize)
    RUNTIME_METHOD(setLuminance)
    RUNTIME_METHOD(enableColor)
    RUNTIME_METHOD(disableColor)
    RUNTIME_CONSTRUCTOR(double, bool, double, double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.05, false, 0.6, 1.6, 1.0)
RUNTIME_CLASS_TABLE_END(GrainShader)

}  // namespace com::corvex::graphics::shaders
