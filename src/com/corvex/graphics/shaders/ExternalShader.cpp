/*
 * Builds a pass from an asset file instead of program text held in the code.
 */
#include "com/corvex/graphics/shaders/ExternalShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

ExternalShader::ExternalShader(const std::string& fileName) {
    // Without the literal flag the text is a path, and its ending selects how PostProcess reads
    // it.
    model = std::make_shared<PostProcess>(*this, "assets/data/" + fileName);
}

RUNTIME_CLASS_TABLE(ExternalShader, "com.corvex.graphics.shaders.ExternalShader")
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(ExternalShader)

}  // namespace com::corvex::graphics::shaders
