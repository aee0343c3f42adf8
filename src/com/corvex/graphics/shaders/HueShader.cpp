#include "com/corvex/graphics/shaders/HueShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

HueShader::HueShader(double, bool) { CORVEX_UNBUILT(); }
void HueShader::setHue(double, bool) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(HueShader, "com.corvex.graphics.shaders.HueShader")
    RUNTIME_METHOD(setHue, true)
    RUNTIME_CONSTRUCTOR(double, bool)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0, true)
RUNTIME_CLASS_TABLE_END(HueShader)

}  // namespace com::corvex::graphics::shaders
