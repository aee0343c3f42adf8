/*
 * Turns the image into its negative in a single pass that has no settings of its own.
 */
#include "com/corvex/graphics/shaders/InvertShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

// Each channel becomes its distance from 1, so 0.2 turns into 0.8, and a second inversion gives
// 0.2 again.
const char* const kInvertShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

void main() {
    vec4 c = texture2D(uImage0, vTexCoord);
    gl_FragColor = vec4(1.0 - c.r, 1.0 - c.g, 1.0 - c.b, c.a);
}
)glsl";

}  // namespace

InvertShader::InvertShader() {
    model = std::make_shared<PostProcess>(*this, kInvertShaderProgram, true);
}
RUNTIME_CLASS_TABLE(InvertShader, "com.corvex.graphics.shaders.InvertShader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(InvertShader)

}  // namespace com::corvex::graphics::shaders
