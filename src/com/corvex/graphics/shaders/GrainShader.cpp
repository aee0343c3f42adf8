/*
 * Lays moving noise over the image, computed per pixel in the fragment program with no noise
 * texture. The setters only store uniforms; the program combines them with the running time and
 * the resolution that PostProcess sends on each draw. Time enters twice, in the hash and in the
 * angle by which the noise lattice is turned, so the pattern changes from frame to frame.
 */
#include "com/corvex/graphics/shaders/GrainShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

const char* const kGrainShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

uniform vec2 uResolution;
uniform float uTime;
uniform float grainamount;
uniform float colored;
uniform float coloramount;
uniform float grainsize;
uniform float lumamount;

// Gradient noise on a lattice of 256 cells; an arithmetic hash stands in for
// a permutation texture.
const float unit = 1.0 / 256.0;
const float halfUnit = 0.5 / 256.0;

vec4 rnm(vec2 t) {
    float n = sin(dot(t + vec2(uTime, uTime), vec2(12.9898, 78.233))) * 43758.5453;
    return vec4(fract(n) * 2.0 - 1.0, fract(n * 1.2154) * 2.0 - 1.0, fract(n * 1.3453) * 2.0 - 1.0,
                fract(n * 1.3647) * 2.0 - 1.0);
}

float fade(float t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

float corner(vec3 cell, vec3 f, float x, float y, float z) {
    float perm = rnm(cell.xy + vec2(x * unit, y * unit)).a;
    vec3 gradient = rnm(vec2(perm, cell.z + z * unit)).rgb * 4.0 - 1.0;
    return dot(gradient, f - vec3(x, y, z));
}

float gradientNoise(vec3 p) {
    vec3 cell = unit * floor(p) + halfUnit;
    vec3 f = fract(p);
    vec4 alongX = mix(vec4(corner(cell, f, 0.0, 0.0, 0.0), corner(cell, f, 0.0, 0.0, 1.0),
                           corner(cell, f, 0.0, 1.0, 0.0), corner(cell, f, 0.0, 1.0, 1.0)),
                      vec4(corner(cell, f, 1.0, 0.0, 0.0), corner(cell, f, 1.0, 0.0, 1.0),
                           corner(cell, f, 1.0, 1.0, 0.0), corner(cell, f, 1.0, 1.0, 1.0)),
                      fade(f.x));
    vec2 alongY = mix(alongX.xy, alongX.zw, fade(f.y));
    return mix(alongY.x, alongY.y, fade(f.z));
}

vec2 rotate(vec2 uv, float angle, float aspect) {
    float x = uv.x * 2.0 - 1.0;
    float y = uv.y * 2.0 - 1.0;
    float rx = x * aspect * cos(angle) - y * sin(angle);
    float ry = y * cos(angle) + x * aspect * sin(angle);
    return vec2(rx / aspect * 0.5 + 0.5, ry * 0.5 + 0.5);
}

void main() {
    float aspect = uResolution.x / uResolution.y;
    vec2 size = vec2(uResolution.x / grainsize, uResolution.y / grainsize);
    vec3 noise = vec3(gradientNoise(vec3(rotate(vTexCoord, uTime + 1.425, aspect) * size, 0.0)));
    if (colored == 1.0) {
        noise.g = mix(noise.r, gradientNoise(vec3(rotate(vTexCoord, uTime + 3.892, aspect) * size, 1.0)), coloramount);
        noise.b = mix(noise.r, gradientNoise(vec3(rotate(vTexCoord, uTime + 5.835, aspect) * size, 2.0)), coloramount);
    }
    vec4 c = texture2D(uImage0, vTexCoord);
    // The grain fades out on dark and bright pixels.
    float luminance = lumamount * (0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
    float t = clamp((0.2 - luminance) / 0.2, 0.0, 1.0);
    float lum = t * t * (3.0 - 2.0 * t) + luminance;
    noise *= 1.0 - lum * lum * lum * lum;
    gl_FragColor = vec4(c.rgb + noise * grainamount, 1.0);
}
)glsl";

}  // namespace

GrainShader::GrainShader(double grainAmount, bool colored, double colorAmount, double grainSize, double luminance) {
    // The pass is made first so that the names set below can be found in its program.
    model = std::make_shared<PostProcess>(*this, kGrainShaderProgram, true);
    setGrainAmount(grainAmount);
    setColorAmount(colorAmount);
    setGrainSize(grainSize);
    setLuminance(luminance);
    // The switch is a float uniform that the program compares with exactly 1.0, so it is set
    // through the two methods that send 1.0 or 0 and no other value.
    if (colored)
        enableColor();
    else
        disableColor();
}

void GrainShader::setGrainAmount(double amount) { setProperty("grainamount", amount); }
// Takes effect only while colour is enabled: at 0 green and blue repeat red's noise, at 1 each has
// its own.
void GrainShader::setColorAmount(double amount) { setProperty("coloramount", amount); }
// The resolution is divided by this: 800 pixels at size 1.6 give 500 lattice cells, so larger
// values mean fewer, coarser grains.
void GrainShader::setGrainSize(double size) { setProperty("grainsize", size); }
// Scales the brightness that the fade sees. At 0 every pixel counts as black, and the grain
// disappears.
void GrainShader::setLuminance(double luminance) { setProperty("lumamount", luminance); }
void GrainShader::enableColor() { setProperty("colored", 1.0); }
void GrainShader::disableColor() { setProperty("colored", 0); }

RUNTIME_CLASS_TABLE(GrainShader, "com.corvex.graphics.shaders.GrainShader")
    RUNTIME_METHOD(setGrainAmount)
    RUNTIME_METHOD(setColorAmount)
    RUNTIME_METHOD(setGrainSize)
    RUNTIME_METHOD(setLuminance)
    RUNTIME_METHOD(enableColor)
    RUNTIME_METHOD(disableColor)
    RUNTIME_CONSTRUCTOR(double, bool, double, double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.05, false, 0.6, 1.6, 1.0)
RUNTIME_CLASS_TABLE_END(GrainShader)

}  // namespace com::corvex::graphics::shaders
