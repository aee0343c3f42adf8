/*
 * Holds a sharpening fragment program and the effect that runs it, with the strength as its one
 * setting. The constructor makes the pass first and then sets the strength through the public
 * setter.
 */
#include "com/corvex/graphics/shaders/SharpenShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

// Flat areas stay as they are because all four differences are 0. With amount 2, a 0.5 pixel among
// 0.45 neighbours becomes 0.5 + 2 * 0.2 = 0.9; an amount of 0 leaves the colour alone.
const char* const kSharpenShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

uniform float amount;
uniform vec2 uResolution;

void main() {
    // Both neighbour offsets are a pixel of the width.
    float reach = 1.0 / uResolution.x;
    vec4 c = texture2D(uImage0, vTexCoord);
    vec4 m1 = texture2D(uImage0, vTexCoord + vec2(reach, 0.0));
    vec4 m2 = texture2D(uImage0, vTexCoord - vec2(reach, 0.0));
    vec4 m3 = texture2D(uImage0, vTexCoord + vec2(0.0, reach));
    vec4 m4 = texture2D(uImage0, vTexCoord - vec2(0.0, reach));
    vec4 sum = c + amount * ((c - m1) + (c - m2) + (c - m3) + (c - m4));
    gl_FragColor = vec4(sum.rgb, 1.0);
}
)glsl";

}  // namespace

SharpenShader::SharpenShader(double amount) {
    model = std::make_shared<PostProcess>(*this, kSharpenShaderProgram, true);
    setAmount(amount);
}

// The string must match the uniform's name in the program above.
void SharpenShader::setAmount(double amount) { setProperty("amount", amount); }

RUNTIME_CLASS_TABLE(SharpenShader, "com.corvex.graphics.shaders.SharpenShader")
    RUNTIME_METHOD(setAmount)
    RUNTIME_CONSTRUCTOR(double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(2.0)
RUNTIME_CLASS_TABLE_END(SharpenShader)

}  // namespace com::corvex::graphics::shaders
