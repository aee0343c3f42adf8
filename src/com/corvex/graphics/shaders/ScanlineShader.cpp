/*
 * Holds the fragment program that blacks out alternate bands of rows and the effect that runs it.
 * The constructor makes the pass, then sends the band height through the same setter that later
 * callers use.
 */
#include "com/corvex/graphics/shaders/ScanlineShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

// With scale 2, rows 0 and 1 fall in band 0 and turn black, while rows 2 and 3 fall in band 1 and
// keep their colour.
const char* const kScanlineShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

uniform float scale;
uniform vec2 uResolution;

void main() {
    vec4 c = texture2D(uImage0, vTexCoord);
    float row = floor(vTexCoord.y * uResolution.y / scale);
    if (mod(row, 2.0) == 0.0)
        gl_FragColor = vec4(0.0, 0.0, 0.0, 1.0);
    else
        gl_FragColor = c;
}
)glsl";

}  // namespace

ScanlineShader::ScanlineShader(double scale) {
    // The final true marks the string as the program itself, not an asset name.
    model = std::make_shared<PostProcess>(*this, kScanlineShaderProgram, true);
    setScale(scale);
}

void ScanlineShader::setScale(double scale) { setProperty("scale", scale); }

RUNTIME_CLASS_TABLE(ScanlineShader, "com.corvex.graphics.shaders.ScanlineShader")
    RUNTIME_METHOD(setScale)
    RUNTIME_CONSTRUCTOR(double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(1.0)
RUNTIME_CLASS_TABLE_END(ScanlineShader)

}  // namespace com::corvex::graphics::shaders
