/*
 * Builds a pass directly from fragment program text supplied by the caller.
 */
#include "com/corvex/graphics/shaders/InlineShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

InlineShader::InlineShader(const std::string& source) {
    // True marks the argument as program text, so even one ending in ".glslx" is not opened as a
    // file.
    model = std::make_shared<PostProcess>(*this, source, true);
}

RUNTIME_CLASS_TABLE(InlineShader, "com.corvex.graphics.shaders.InlineShader")
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(InlineShader)

}  // namespace com::corvex::graphics::shaders
