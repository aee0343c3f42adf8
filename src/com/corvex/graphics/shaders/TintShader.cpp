/*
 * Holds a fragment program that blends the screen towards one colour, and the effect that feeds
 * it. A packed colour is split into three float uniforms, and the blend strength is a fourth, so
 * colour and strength can be changed independently.
 */
#include "com/corvex/graphics/shaders/TintShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

const char* const kTintShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

uniform float amount;
uniform float red;
uniform float green;
uniform float blue;

vec3 _mix(vec3 a, vec3 b, float amount) {
    return a * (1.0 - amount) + b * amount;
}

void main() {
    vec4 c = texture2D(uImage0, vTexCoord);
    gl_FragColor = vec4(_mix(c.rgb, vec3(red, green, blue), amount), 1.0);
}
)glsl";

}  // namespace

TintShader::TintShader(std::int32_t color, double amount) {
    model = std::make_shared<PostProcess>(*this, kTintShaderProgram, true);
    setColor(color);
    setAmount(amount);
}

// Bits above the low 24 are masked off, so an alpha byte has no effect. 0xFF8000 gives red 1.0,
// green 128 / 255 = 0.502 and blue 0.
void TintShader::setColor(std::int32_t color) {
    const auto bits = static_cast<std::uint32_t>(color);
    setProperty("red", ((bits >> 16) & 255) / 255.0);
    setProperty("green", ((bits >> 8) & 255) / 255.0);
    setProperty("blue", (bits & 255) / 255.0);
}

void TintShader::setAmount(double amount) { setProperty("amount", amount); }

// With these defaults, colour 0 at amount 1, the tint replaces the picture with solid black.
RUNTIME_CLASS_TABLE(TintShader, "com.corvex.graphics.shaders.TintShader")
    RUNTIME_METHOD(setColor)
    RUNTIME_METHOD(setAmount)
    RUNTIME_CONSTRUCTOR(std::int32_t, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0, 1.0)
RUNTIME_CLASS_TABLE_END(TintShader)

}  // namespace com::corvex::graphics::shaders
