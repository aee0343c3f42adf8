/*
 * Replaces each colour with its weighted brightness in a single pass that has no settings of its
 * own.
 */
#include "com/corvex/graphics/shaders/GrayscaleShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

// The weights add up to 1, so black and white stay as they are, while pure red becomes a grey of
// 0.299.
const char* const kGrayscaleShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

void main() {
    vec4 c = texture2D(uImage0, vTexCoord);
    float g = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    gl_FragColor = vec4(g, g, g, 1.0);
}
)glsl";

}  // namespace

GrayscaleShader::GrayscaleShader() {
    model = std::make_shared<PostProcess>(*this, kGrayscaleShaderProgram, true);
}
RUNTIME_CLASS_TABLE(GrayscaleShader, "com.corvex.graphics.shaders.GrayscaleShader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(GrayscaleShader)

}  // namespace com::corvex::graphics::shaders
