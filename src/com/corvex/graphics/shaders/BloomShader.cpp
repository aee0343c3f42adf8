#include "com/corvex/graphics/shaders/BloomShader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

BloomShader::BloomShader(double, double, double, double, double, double, double, double, double) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(BloomShader, "com.corvex.graphics.shaders.BloomShader")
    RUNTIME_CONSTRUCTOR(double, double, double, double, double, double, double, double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.25, 0.004, 4.0, 3.0, 0.4, 0.6, 0.012, 0.009, 0.0075)
RUNTIME_CLASS_TABLE_END(BloomShader)

}  // namespace com::corvex::graphics::shaders
