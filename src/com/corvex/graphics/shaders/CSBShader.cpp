#include "com/corvex/graphics/shaders/CSBShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

CSBShader::CSBShader(double, double, double) { CORVEX_UNBUILT(); }
void CSBShader::setContrast(double) { CORVEX_UNBUILT(); }
void CSBShader::setBrightness(double) { CORVEX_UNBUILT(); }
void CSBShader::setSaturation(double) { CORVEX_UNBUILT(); }
std::shared_ptr<CSBShader> CSBShader::create(const runtime::NullableText&, double) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(CSBShader, "com.corvex.graphics.shaders.CSBShader")
    RUNTIME_METHOD(setContrast)
    RUNTIME_METHOD(setBrightness)
    RUNTIME_METHOD(setSaturation)
    RUNTIME_STATIC_METHOD(create, "contrast", 1.0)
    RUNTIME_CONSTRUCTOR(double, double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(1.0, 1.0, 1.0)
RUNTIME_CLASS_TABLE_END(CSBShader)

}  // namespace com::corvex::graphics::shaders
