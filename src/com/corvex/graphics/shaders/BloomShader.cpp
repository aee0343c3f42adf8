/*
 * Builds a bloom effect from one fragment program and nine uniforms. The constructor makes the
 * pass and then sets the uniforms by name. For each pixel the program sums weighted samples around
 * it, squares the sum, scales it and adds it to the pixel's own colour.
 */
#include "com/corvex/graphics/shaders/BloomShader.h"

#include "com/corvex/graphics/shaders/PostProcess.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

namespace {

// The loops include the lower bound but not the upper: sampleX 4 and sampleY 3 give 8 rows of 6,
// or 48 samples. The red channel alone picks the multiplier, so with thresholds 0.4 and 0.6 a red
// of 0.5 takes the medium one.
const char* const kBloomShaderProgram = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
uniform sampler2D uImage0;

uniform float currPixelWeight;
uniform float neighborPixelWeight;
uniform float sampleX;
uniform float sampleY;
uniform float lowThreshold;
uniform float mediumThreshold;
uniform float lowMultiplier;
uniform float mediumMultiplier;
uniform float highMultiplier;
uniform vec2 uResolution;

void main() {
    // i, bounded by sampleX, steps vertically; j, bounded by sampleY,
    // horizontally; the steps do not depend on the resolution.
    int nx = int(sampleX);
    int ny = int(sampleY);
    vec4 sum = vec4(0.0);
    for (int i = -nx; i < nx; i++)
        for (int j = -ny; j < ny; j++)
            sum += texture2D(uImage0, vTexCoord + vec2(float(j), float(i)) * neighborPixelWeight) * currPixelWeight;
    vec4 o = texture2D(uImage0, vTexCoord);
    if (o.r < lowThreshold)
        gl_FragColor = sum * sum * lowMultiplier + o;
    else if (o.r < mediumThreshold)
        gl_FragColor = sum * sum * mediumMultiplier + o;
    else
        gl_FragColor = sum * sum * highMultiplier + o;
}
)glsl";

}  // namespace

BloomShader::BloomShader(double currPixelWeight, double neighborPixelWeight, double sampleX, double sampleY,
                         double lowThreshold, double mediumThreshold, double lowMultiplier, double mediumMultiplier,
                         double highMultiplier) {
    // The pass must exist first, because setProperty does nothing while model is null. The names
    // below must match the program's uniforms exactly.
    model = std::make_shared<PostProcess>(*this, kBloomShaderProgram, true);
    setProperty("currPixelWeight", currPixelWeight);
    setProperty("neighborPixelWeight", neighborPixelWeight);
    setProperty("sampleX", sampleX);
    setProperty("sampleY", sampleY);
    setProperty("lowThreshold", lowThreshold);
    setProperty("mediumThreshold", mediumThreshold);
    setProperty("lowMultiplier", lowMultiplier);
    setProperty("mediumMultiplier", mediumMultiplier);
    setProperty("highMultiplier", highMultiplier);
}
// The defaults are matched by position, so they must stay in the order of the constructor's
// parameters.
RUNTIME_CLASS_TABLE(BloomShader, "com.corvex.graphics.shaders.BloomShader")
    RUNTIME_CONSTRUCTOR(double, double, double, double, double, double, double, double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.25, 0.004, 4.0, 3.0, 0.4, 0.6, 0.012, 0.009, 0.0075)
RUNTIME_CLASS_TABLE_END(BloomShader)

}  // namespace com::corvex::graphics::shaders
