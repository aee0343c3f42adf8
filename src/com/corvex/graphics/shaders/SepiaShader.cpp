/*
 * Supplies a fixed colour-mixing fragment program and the effect that wraps it in a pass; it has
 * no settings, so construction is all the setup there is.
 */
#include "com/corvex/graphics/shaders/SepiaShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

// The first two rows of weights add up to more than 1: white gives 1.351, 1.203 and 0.937, so
// bright areas saturate in red and green before blue.
const char* const kSepiaShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

void main() {
    vec4 c = texture2D(uImage0, vTexCoord);
    gl_FragColor = vec4(0.393 * c.r + 0.769 * c.g + 0.189 * c.b,
                        0.349 * c.r + 0.686 * c.g + 0.168 * c.b,
                        0.272 * c.r + 0.534 * c.g + 0.131 * c.b,
                        c.a);
}
)glsl";

}  // namespace

SepiaShader::SepiaShader() {
    model = std::make_shared<PostProcess>(*this, kSepiaShaderProgram, true);
}
RUNTIME_CLASS_TABLE(SepiaShader, "com.corvex.graphics.shaders.SepiaShader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SepiaShader)

}  // namespace com::corvex::graphics::shaders
