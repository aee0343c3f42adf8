/*
 * Softens the image with nine weighted texture reads per pixel along one line. The constructor
 * builds the pass from the program text, then hands radius and direction to the uniforms that the
 * program multiplies into the step between its reads.
 */
#include "com/corvex/graphics/shaders/BlurShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

// The nine weights add up to 1, so flat areas keep their brightness. With radius 2, direction (1,
// 0) and a width of 800 the step is 0.0025, which puts the outermost reads 0.01, or 8 pixels, to
// each side.
const char* const kBlurShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

uniform float radius;
uniform float dirx;
uniform float diry;
uniform vec2 uResolution;

void main() {
    // Both components of a tap's offset are scaled by the width.
    vec2 tap = radius / uResolution.x * vec2(dirx, diry);
    vec4 sum = vec4(0.0);
    sum += texture2D(uImage0, vTexCoord - 4.0 * tap) * 0.0162162162;
    sum += texture2D(uImage0, vTexCoord - 3.0 * tap) * 0.0540540541;
    sum += texture2D(uImage0, vTexCoord - 2.0 * tap) * 0.1216216216;
    sum += texture2D(uImage0, vTexCoord - 1.0 * tap) * 0.1945945946;
    sum += texture2D(uImage0, vTexCoord) * 0.2270270270;
    sum += texture2D(uImage0, vTexCoord + 1.0 * tap) * 0.1945945946;
    sum += texture2D(uImage0, vTexCoord + 2.0 * tap) * 0.1216216216;
    sum += texture2D(uImage0, vTexCoord + 3.0 * tap) * 0.0540540541;
    sum += texture2D(uImage0, vTexCoord + 4.0 * tap) * 0.0162162162;
    gl_FragColor = vec4(sum.rgb, 1.0);
}
)glsl";

}  // namespace

BlurShader::BlurShader(double radius, double directionX, double directionY) {
    // The model comes before the setters, because a uniform is looked up by name in the program it
    // builds.
    model = std::make_shared<PostProcess>(*this, kBlurShaderProgram, true);
    setRadius(radius);
    setDirectionX(directionX);
    setDirectionY(directionY);
}

void BlurShader::setRadius(double radius) { setProperty("radius", radius); }
// The direction is not normalised: doubling both components widens the step just as doubling the
// radius does.
void BlurShader::setDirectionX(double directionX) { setProperty("dirx", directionX); }
void BlurShader::setDirectionY(double directionY) { setProperty("diry", directionY); }

RUNTIME_CLASS_TABLE(BlurShader, "com.corvex.graphics.shaders.BlurShader")
    RUNTIME_METHOD(setRadius)
    RUNTIME_METHOD(setDirectionX)
    RUNTIME_METHOD(setDirectionY)
    RUNTIME_CONSTRUCTOR(double, double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(2.0, 1.0, 1.0)
RUNTIME_CLASS_TABLE_END(BlurShader)

}  // namespace com::corvex::graphics::shaders
