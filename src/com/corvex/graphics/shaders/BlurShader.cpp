#include "com/corvex/graphics/shaders/BlurShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

BlurShader::BlurShader(double, double, double) { CORVEX_UNBUILT(); }
void BlurShader::setRadius(double) { CORVEX_UNBUILT(); }
void BlurShader::setDirectionX(double) { CORVEX_UNBUILT(); }
void BlurShader::setDirectionY(double) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(BlurShader, "com.corvex.graphics.shaders.BlurShader")
    RUNTIME_METHOD(setRadius)
    RUNTIME_METHOD(setDirectionX)
    RUNTIME_METHOD(setDirectionY)
    RUNTIME_CONSTRUCTOR(double, double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(2.0, 1.0, 1.0)
RUNTIME_CLASS_TABLE_END(BlurShader)

}  // namespace com::corvex::graphics::shaders
