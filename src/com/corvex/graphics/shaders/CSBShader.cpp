/*
 * Adjusts each pixel by three factors, for which 1 means no change. The constructor builds the
 * pass and sets the factors as uniforms; the factory method picks one factor by name and leaves
 * the other two neutral.
 */
#include "com/corvex/graphics/shaders/CSBShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

// _mix also extrapolates, so factors above 1 strengthen the effect: contrast 2 takes a channel of
// 0.75 to 0.5 * -1 + 0.75 * 2 = 1.0, while 0.5 stays put. Saturation 0 leaves only the weighted
// grey.
const char* const kCSBShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

uniform float contrast;
uniform float brightness;
uniform float saturation;

const vec3 luminanceCoefficient = vec3(0.2125, 0.7154, 0.0721);
const vec3 avgLuminance = vec3(0.5, 0.5, 0.5);

vec3 _mix(vec3 a, vec3 b, float amount) {
    return a * (1.0 - amount) + b * amount;
}

void main() {
    vec4 c = texture2D(uImage0, vTexCoord);
    vec3 b = c.rgb * brightness;
    float intensity = dot(b, luminanceCoefficient);
    vec3 s = _mix(vec3(intensity), b, saturation);
    gl_FragColor = vec4(_mix(avgLuminance, s, contrast), 1.0);
}
)glsl";

}  // namespace

CSBShader::CSBShader(double contrast, double brightness, double saturation) {
    // The program has to exist before the setters name its uniforms.
    model = std::make_shared<PostProcess>(*this, kCSBShaderProgram, true);
    setContrast(contrast);
    setBrightness(brightness);
    setSaturation(saturation);
}

void CSBShader::setContrast(double value) { setProperty("contrast", value); }
void CSBShader::setBrightness(double value) { setProperty("brightness", value); }
void CSBShader::setSaturation(double value) { setProperty("saturation", value); }

std::shared_ptr<CSBShader> CSBShader::create(const runtime::NullableText& type, double amount) {
    // A null type counts as "contrast", but an empty or unknown text does not: it falls through to
    // the last return, so ("other", 1.2) gives brightness 1.2.
    const std::string kind = type.value_or("contrast");
    if (kind == "contrast") return std::make_shared<CSBShader>(amount, 1.0, 1.0);
    if (kind == "saturation") return std::make_shared<CSBShader>(1.0, 1.0, amount);
    return std::make_shared<CSBShader>(1.0, amount, 1.0);
}

RUNTIME_CLASS_TABLE(CSBShader, "com.corvex.graphics.shaders.CSBShader")
    RUNTIME_METHOD(setContrast)
    RUNTIME_METHOD(setBrightness)
    RUNTIME_METHOD(setSaturation)
    RUNTIME_STATIC_METHOD(create, "contrast", 1.0)
    RUNTIME_CONSTRUCTOR(double, double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(1.0, 1.0, 1.0)
RUNTIME_CLASS_TABLE_END(CSBShader)

}  // namespace com::corvex::graphics::shaders
