#include "com/corvex/graphics/shaders/TintShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

TintShader::TintShader(std::int32_t, double) { CORVEX_UNBUILT(); }
void TintShader::setColor(std::int32_t) { CORVEX_UNBUILT(); }
void TintShader::setAmount(double) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(TintShader, "com.corvex.graphics.shaders.TintShader")
    RUNTIME_METHOD(setColor)
    RUNTIME_METHOD(setAmount)
    RUNTIME_CONSTRUCTOR(std::int32_t, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0, 1.0)
RUNTIME_CLASS_TABLE_END(TintShader)

}  // namespace com::corvex::graphics::shaders
