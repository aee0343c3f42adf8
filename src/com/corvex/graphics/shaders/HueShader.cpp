/*
 * Shifts all colours round the colour wheel by one angle while leaving their luma Y alone. Callers
 * may give degrees or radians; the uniform always receives radians, and the conversion takes place
 * before the value is stored.
 */
#include "com/corvex/graphics/shaders/HueShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

const double kHueShaderRadiansPerDegree = 3.141592653589793 / 180;
const char* const kHueShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

uniform float hue;

// Columns: what red, green and blue give to Y, I and Q; and what Y, I and Q
// give to red, green and blue.
const mat3 rgb2yiq = mat3(0.299, 0.595716, 0.211456,
                          0.587, -0.274453, -0.522591,
                          0.114, -0.321263, 0.311135);
const mat3 yiq2rgb = mat3(1.0, 1.0, 1.0,
                          0.9563, -0.2721, -1.1070,
                          0.6210, -0.6474, 1.7046);

void main() {
    vec4 c = texture2D(uImage0, vTexCoord);
    vec3 yiq = rgb2yiq * c.rgb;
    // The chroma (I, Q) turned by "hue": chroma * (cos, sin)(atan(Q, I) + hue)
    // written as a rotation, which also holds for greys, where atan(0, 0) is
    // undefined.
    float cosHue = cos(hue);
    float sinHue = sin(hue);
    vec3 turned = vec3(yiq.x, yiq.y * cosHue - yiq.z * sinHue, yiq.y * sinHue + yiq.z * cosHue);
    gl_FragColor = vec4(yiq2rgb * turned, 1.0);
}
)glsl";

}  // namespace

HueShader::HueShader(double hue, bool inDegrees) {
    model = std::make_shared<PostProcess>(*this, kHueShaderProgram, true);
    // Converted here and passed on with false, so that setHue does not convert again: 90 becomes
    // 1.5708, and a second conversion would make it 0.0274.
    if (inDegrees) hue *= kHueShaderRadiansPerDegree;
    setHue(hue, false);
}

// The angle replaces the previous one; it is not added to it.
void HueShader::setHue(double hue, bool inDegrees) {
    if (inDegrees) hue *= kHueShaderRadiansPerDegree;
    setProperty("hue", hue);
}

RUNTIME_CLASS_TABLE(HueShader, "com.corvex.graphics.shaders.HueShader")
    RUNTIME_METHOD(setHue, true)
    RUNTIME_CONSTRUCTOR(double, bool)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0, true)
RUNTIME_CLASS_TABLE_END(HueShader)

}  // namespace com::corvex::graphics::shaders
