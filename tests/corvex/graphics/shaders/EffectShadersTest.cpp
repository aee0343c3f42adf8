/*
 * Runs pictures through the effect shaders on a ShaderStage and compares the result with golden
 * files or with the same formula worked out on the CPU. A test shows an input, effectThrough
 * installs the shaders' passes and runs frames, and the picture that comes back is checked channel
 * by channel or pixel by pixel. Setter tests draw nothing and read the uniforms back through
 * getProperty. Each test builds its stage before its shaders, because an effect made without GL
 * keeps no values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/graphics/shaders/BloomShader.h"
#include "com/corvex/graphics/shaders/BlurShader.h"
#include "com/corvex/graphics/shaders/CSBShader.h"
#include "com/corvex/graphics/shaders/GrainShader.h"
#include "com/corvex/graphics/shaders/GrayscaleShader.h"
#include "com/corvex/graphics/shaders/HueShader.h"
#include "com/corvex/graphics/shaders/InvertShader.h"
#include "com/corvex/graphics/shaders/ScanlineShader.h"
#include "com/corvex/graphics/shaders/SepiaShader.h"
#include "com/corvex/graphics/shaders/Shader.h"
#include "com/corvex/graphics/shaders/SharpenShader.h"
#include "com/corvex/graphics/shaders/TintShader.h"
#include "corvex/graphics/ScreenTestSupport.h"
#include "corvex/graphics/shaders/ShaderStage.h"
#include "runtime/ClassRegistry.h"

using namespace com::corvex::graphics::shaders;
using platform::Image;
using screen_test::channel;
using screen_test::expectNear;
using screen_test::readPng;
using shader_test::ShaderStage;

namespace {

const std::string kEffectGolden = "tests/corvex/graphics/shaders/golden/";

Image effectInput() { return readPng(kEffectGolden + "shader_input.png"); }

// The picture each pixel of which `f` maps from the input's (red, green,
// blue in 0-1), rounded as GL stores colours.
Image effectExpected(const Image& input, const std::function<void(double*)>& f) {
    Image out(input.width, input.height);
    for (size_t i = 0; i < input.pixels.size(); ++i) {
        // Channels 1, 2 and 3 are red, green and blue. The input's alpha is not handed to f.
        double c[3] = {channel(input.pixels[i], 1) / 255.0, channel(input.pixels[i], 2) / 255.0,
                       channel(input.pixels[i], 3) / 255.0};
        f(c);
        // Starts from full alpha, so the expected picture is opaque whatever the input holds.
        uint32_t p = 0xFF000000u;
        for (int k = 0; k < 3; ++k) {
            // Clamps to 0-1 first, since formulas may leave that range, then rounds to the nearest
            // step: 0.5 gives 127.5 + 0.5 = 128, or 0x80.
            double v = std::floor(std::fmin(1.0, std::fmax(0.0, c[k])) * 255.0 + 0.5);
            // The shifts are 16, 8 and 0 for red, green and blue, which places them below the
            // alpha byte.
            p |= static_cast<uint32_t>(v) << (16 - 8 * k);
        }
        out.pixels[i] = p;
    }
    return out;
}

// Installs the passes in the order of the list. It does not link the shaders, so a caller with
// more than one must combine them beforehand. The passes stay installed, and a later s.run() draws
// with them again.
Image effectThrough(ShaderStage& s, const std::vector<std::shared_ptr<BasicShader>>& chain, int frames = 1) {
    std::vector<std::shared_ptr<PostProcess>> passes;
    for (auto& shader : chain) passes.push_back(shader->model);
    s.install(passes);
    return s.run(frames);
}

}  // namespace

TEST(EffectShaders, EveryEffectCompilesAndRunsOnMesa) {
    ShaderStage s(16, 16);
    s.show(effectInput());
    screen_test::Traces traces;
    // Each name serves both as the label in failure messages and as the text expected from
    // toString().
    const std::vector<std::pair<const char*, std::shared_ptr<BasicShader>>> effects = {
        {"TintShader", std::make_shared<TintShader>(0x336699)},
        {"SepiaShader", std::make_shared<SepiaShader>()},
        {"InvertShader", std::make_shared<InvertShader>()},
        {"GrayscaleShader", std::make_shared<GrayscaleShader>()},
        {"HueShader", std::make_shared<HueShader>(90)},
        {"CSBShader", std::make_shared<CSBShader>(1.2, 0.9, 0.5)},
        {"SharpenShader", std::make_shared<SharpenShader>()},
        {"BlurShader", std::make_shared<BlurShader>()},
        {"BloomShader", std::make_shared<BloomShader>()},
        {"ScanlineShader", std::make_shared<ScanlineShader>()},
        {"GrainShader", std::make_shared<GrainShader>(0.2, true)},
    };
    for (const auto& [name, shader] : effects) {
        // Stops the test at once if there is no pass, because the lines below dereference it.
        ASSERT_TRUE(shader->model) << name;
        EXPECT_TRUE(shader->model->fullScreenShader->usable()) << name;
        // GL answers -1 for a uniform or attribute that the linked program does not have, so these
        // three checks show that the names were found.
        EXPECT_NE(shader->model->imageUniform, -1) << name;
        EXPECT_NE(shader->model->vertexSlot, -1) << name;
        EXPECT_NE(shader->model->texCoordSlot, -1) << name;
        Image shown = effectThrough(s, {shader});
        EXPECT_EQ(shown.width, 16) << name;
        EXPECT_EQ(shader->toString(), name);
    }
    // A single traced line fails the test, and the collected text is printed with the failure.
    EXPECT_TRUE(traces.lines.empty()) << traces.all();
}

TEST(EffectShaders, SepiaInvertAndGreyMatchImageMagick) {
    ShaderStage s(16, 16);
    const Image input = effectInput();
    s.show(input);
    const std::vector<std::pair<const char*, std::shared_ptr<BasicShader>>> cases = {
        {"shader_sepia.png", std::make_shared<SepiaShader>()},
        {"shader_invert.png", std::make_shared<InvertShader>()},
        {"shader_grayscale.png", std::make_shared<GrayscaleShader>()},
    };
    // A difference of 1 per channel is allowed, as the GPU and the tool that made the golden
    // picture may round a value to neighbouring steps.
    for (const auto& [golden, shader] : cases)
        expectNear(effectThrough(s, {shader}), readPng(kEffectGolden + golden), 1, golden);
}

TEST(EffectShaders, BlurAndSharpenKernelsMatchScipyCorrelate) {
    ShaderStage s(16, 16);
    s.show(effectInput());
    // The blur arguments are the radius and then the direction: (1, 0) blurs along x and (0, 1)
    // along y. One shader blurs along one line in a single pass.
    const std::vector<std::pair<const char*, std::shared_ptr<BasicShader>>> cases = {
        {"shader_blur_r1_x.png", std::make_shared<BlurShader>(1, 1, 0)},
        {"shader_blur_r1_y.png", std::make_shared<BlurShader>(1, 0, 1)},
        // The defaults: along the diagonal, taps 2 pixels apart.
        {"shader_blur_r2_xy.png", std::make_shared<BlurShader>()},
        {"shader_sharpen_2.png", std::make_shared<SharpenShader>()},
        {"shader_sharpen_0_25.png", std::make_shared<SharpenShader>(0.25)},
    };
    for (const auto& [golden, shader] : cases)
        expectNear(effectThrough(s, {shader}), readPng(kEffectGolden + golden), 1, golden);
}

TEST(EffectShaders, NeutralSettingsLeaveThePictureAsItIs) {
    ShaderStage s(16, 16);
    const Image input = effectInput();
    s.show(input);
    auto grainless = std::make_shared<GrainShader>(0.0, true);
    // The grain amount is 0.5 here, but the last argument, 0, cancels it, so the picture must
    // still come back unchanged.
    auto noLuminance = std::make_shared<GrainShader>(0.5, false, 0.6, 1.6, 0.0);
    auto emptyBloom = std::make_shared<BloomShader>();
    // Bloom adds the square of its summed samples, times a multiplier, to the pixel. With a count
    // below 1 nothing is summed, and 0 * 0 * multiplier + c leaves c. The negative count below
    // ends the same way.
    emptyBloom->setProperty("sampleX", 0.9);
    auto negativeBloom = std::make_shared<BloomShader>();
    negativeBloom->setProperty("sampleY", -3);
    const std::vector<std::pair<const char*, std::shared_ptr<BasicShader>>> cases = {
        {"tint amount 0", std::make_shared<TintShader>(0xFF0000, 0.0)},
        {"hue 0", std::make_shared<HueShader>()},
        {"CSB defaults", std::make_shared<CSBShader>()},
        {"CSB create()", CSBShader::create()},
        {"sharpen 0", std::make_shared<SharpenShader>(0.0)},
        {"blur radius 0", std::make_shared<BlurShader>(0.0)},
        {"grain amount 0", grainless},
        {"grain without luminance", noLuminance},
        {"bloom sampleX below 1", emptyBloom},
        {"bloom negative sampleY", negativeBloom},
    };
    // Each shader runs alone on the same input, so a failure names the one setting that is not
    // neutral.
    for (const auto& [what, shader] : cases) expectNear(effectThrough(s, {shader}), input, 1, what);
}

TEST(EffectShaders, ColourEffectsFollowTheirFormulas) {
    ShaderStage s(16, 16);
    const Image input = effectInput();
    s.show(input);

    // With the default amount of 1 nothing of the input is left, so the result is pure red and no
    // tolerance is needed.
    expectNear(effectThrough(s, {std::make_shared<TintShader>(0xFF0000)}), Image(16, 16, 0xFFFF0000u), 0, "tint red");
    // Half the input plus half the tint: green becomes c * 0.5 + 0.5, while red and blue are only
    // halved because the tint has none of them.
    expectNear(effectThrough(s, {std::make_shared<TintShader>(0x00FF00, 0.5)}),
               effectExpected(input, [](double* c) { c[0] *= 0.5, c[1] = c[1] * 0.5 + 0.5, c[2] *= 0.5; }), 1,
               "tint half green");
    // Contrast 0 pulls every channel to the middle, 0.5. That is 127.5 of 255, which may be stored
    // as 127 or 128, hence the tolerance of 1.
    expectNear(effectThrough(s, {std::make_shared<CSBShader>(0.0)}), Image(16, 16, 0xFF808080u), 1, "contrast 0");
    expectNear(effectThrough(s, {CSBShader::create("saturation", 0)}), effectExpected(input, [](double* c) {
                   // The three weights add up to 1, so white stays white and greys keep their
                   // value.
                   double g = 0.2125 * c[0] + 0.7154 * c[1] + 0.0721 * c[2];
                   c[0] = c[1] = c[2] = g;
               }),
               1, "saturation 0");
    expectNear(effectThrough(s, {std::make_shared<CSBShader>(1.5, 0.8, 1.3)}), effectExpected(input, [](double* c) {
                   // The order matters: brightness comes first, then the mix with the grey value,
                   // then contrast. Nothing is clamped in between, only at the end in
                   // effectExpected.
                   double b[3] = {c[0] * 0.8, c[1] * 0.8, c[2] * 0.8};
                   double i = 0.2125 * b[0] + 0.7154 * b[1] + 0.0721 * b[2];
                   // Contrast turns around 0.5: with 1.5 the offset is 0.5 * (1 - 1.5) = -0.25, so
                   // a mixed value of 0.5 gives 0.75 - 0.25 = 0.5 again.
                   for (int k = 0; k < 3; ++k) c[k] = 0.5 * (1 - 1.5) + (i * (1 - 1.3) + b[k] * 1.3) * 1.5;
               }),
               1, "contrast, brightness, saturation");
    // The chroma turned by half a turn in YIQ.
    expectNear(effectThrough(s, {std::make_shared<HueShader>(180)}), effectExpected(input, [](double* c) {
                   // The luma is kept while both chroma parts change sign, which is what a turn of
                   // 180 degrees does, with cosine -1 and sine 0. The last three lines convert
                   // back to red, green and blue.
                   double y = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
                   double i = -(0.595716 * c[0] - 0.274453 * c[1] - 0.321263 * c[2]);
                   double q = -(0.211456 * c[0] - 0.522591 * c[1] + 0.311135 * c[2]);
                   c[0] = y + 0.9563 * i + 0.6210 * q;
                   c[1] = y - 0.2721 * i - 0.6474 * q;
                   c[2] = y - 1.1070 * i + 1.7046 * q;
               }),
               1, "hue 180");

    Image greys(16, 16);
    // The 256 pixels hold each grey once. Multiplying by 0x010101 copies the value into all three
    // channels: 0x80 becomes 0x808080.
    for (int i = 0; i < 256; ++i) greys.pixels[i] = 0xFF000000u | static_cast<uint32_t>(i) * 0x010101u;
    s.show(greys);
    // The chroma weights in the conversion above add up to 0, so a grey has no chroma to turn and
    // any angle leaves it alone. The false makes 1.234 radians.
    expectNear(effectThrough(s, {std::make_shared<HueShader>(1.234, false)}), greys, 1, "greys under any hue");
}

TEST(EffectShaders, ColourSettersWriteTheirUniforms) {
    ShaderStage s(4, 4);
    auto tint = std::make_shared<TintShader>();
    // The top byte, 0xAA, plays no part. The others are divided by 255: 0x33 is 51 / 255 = 0.2,
    // 0x66 is 0.4 and 0x99 is 0.6. The cast is needed because the value exceeds the largest signed
    // 32-bit integer.
    tint->setColor(static_cast<std::int32_t>(0xAA336699u));
    EXPECT_NEAR(tint->getProperty("red"), 0.2, 1e-6);
    EXPECT_NEAR(tint->getProperty("green"), 0.4, 1e-6);
    EXPECT_NEAR(tint->getProperty("blue"), 0.6, 1e-6);
    EXPECT_EQ(tint->getProperty("amount"), 1.0);

    // The uniform holds radians. The constructor takes degrees unless its second argument is
    // false, so 180 and M_PI must give the same value.
    auto degrees = std::make_shared<HueShader>(180);
    auto radians = std::make_shared<HueShader>(M_PI, false);
    EXPECT_DOUBLE_EQ(degrees->getProperty("hue"), radians->getProperty("hue"));
    degrees->setHue(90);
    EXPECT_DOUBLE_EQ(degrees->getProperty("hue"), M_PI / 2);

    // Names are matched with their case. "Contrast" is not taken as "contrast": the 2 goes to
    // brightness and contrast keeps its 1.
    auto capital = CSBShader::create("Contrast", 2);
    EXPECT_EQ(capital->getProperty("brightness"), 2);
    EXPECT_EQ(capital->getProperty("contrast"), 1);
    EXPECT_EQ(CSBShader::create("saturation", 0.3)->getProperty("saturation"), 0.3);
    // Without a name the value goes to contrast.
    EXPECT_EQ(CSBShader::create(std::nullopt, 0.7)->getProperty("contrast"), 0.7);

    auto grain = std::make_shared<GrainShader>(0.05, true);
    EXPECT_EQ(grain->getProperty("colored"), 1.0);
    // Changes the one uniform: "colored" drops from 1 to 0, and the grain size read below still
    // has its default of 1.6.
    grain->disableColor();
    EXPECT_EQ(grain->getProperty("colored"), 0);
    EXPECT_EQ(grain->getProperty("grainsize"), 1.6);

    // By name: the defaults of absent and null arguments.
    auto byName = std::static_pointer_cast<BasicShader>(
        runtime::classes::create("com.corvex.graphics.shaders.BlurShader", {runtime::Dynamic(3.0)}));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->getProperty("radius"), 3.0);
    EXPECT_EQ(byName->getProperty("diry"), 1.0);
    auto bloom = std::static_pointer_cast<BasicShader>(runtime::classes::create(
        "com.corvex.graphics.shaders.BloomShader", {runtime::Dynamic(), runtime::Dynamic(0.01)}));
    // The first argument was passed as null and so took its default, while the second was taken as
    // given. The third read shows the default of an argument left out altogether.
    EXPECT_EQ(bloom->getProperty("currPixelWeight"), 0.25);
    EXPECT_EQ(bloom->getProperty("neighborPixelWeight"), 0.01);
    EXPECT_EQ(bloom->getProperty("highMultiplier"), 0.0075);
    auto hue = runtime::classes::create("com.corvex.graphics.shaders.HueShader", {runtime::Dynamic(45)});
    // Called by name with one argument, setHue again takes degrees, so 90 replaces the 45 from the
    // constructor and is stored as a quarter turn.
    hue->getField("setHue").call({runtime::Dynamic(90)});
    EXPECT_DOUBLE_EQ(std::static_pointer_cast<BasicShader>(hue)->getProperty("hue"), M_PI / 2);
}

TEST(EffectShaders, ScanlinesBlackOutBandsCountedFromTheBottom) {
    ShaderStage s(8, 8);
    // The picture is one flat colour, so any difference between rows comes from the scanlines.
    s.show(Image(8, 8, 0xFFC08040u));
    // Texture rows count from the bottom of the screen.
    for (int scale : {1, 2}) {
        Image shown = effectThrough(s, {std::make_shared<ScanlineShader>(scale)});
        for (int y = 0; y < 8; ++y) {
            // Bands are `scale` rows high and the lowest one is black. With scale 1, row 7 is
            // black and row 6 is not. With scale 2, rows 7 and 6 give 0 / 2 and 1 / 2, both 0, so
            // they are black, and rows 5 and 4 show the picture.
            const bool black = ((7 - y) / scale) % 2 == 0;
            EXPECT_EQ(shown.at(3, y), black ? 0xFF000000u : 0xFFC08040u) << "scale " << scale << " row " << y;
        }
    }
}

TEST(EffectShaders, BloomGlowsByTheBandOfTheRedChannel) {
    ShaderStage s(8, 8);
    // Red 0.5 falls in the medium band, red 0.6 in the high one.
    for (uint32_t red : {0x00u, 0x80u, 0x99u}) {
        const uint32_t pixel = 0xFF000000u | red << 16 | 0x4020u;
        s.show(Image(8, 8, pixel));
        // The arguments 0.4 and 0.6 are the limits between the bands, and 10, 20 and 40 are the
        // multipliers of the low, medium and high band.
        auto bloom = std::make_shared<BloomShader>(0.25, 0.004, 1, 1, 0.4, 0.6, 10, 20, 40);
        const double r = red / 255.0, g = 0x40 / 255.0, b = 0x20 / 255.0;
        // Red alone picks the multiplier for all three channels. 0x80 is about 0.502 and gets 20.
        // 0x99 is 153 / 255 = 0.6, which is not below the limit, so it gets 40.
        const double multiplier = r < 0.4 ? 10 : r < 0.6 ? 20 : 40;
        // Four samples of the flat picture, a quarter each: the sum is the colour.
        Image want = effectExpected(Image(1, 1, pixel), [&](double* c) {
            // For red 0, blue 0x20 is about 0.1255: 0.1255 * 0.1255 * 10 + 0.1255 is about 0.283,
            // which is stored as 72.
            c[0] = r * r * multiplier + r, c[1] = g * g * multiplier + g, c[2] = b * b * multiplier + b;
        });
        EXPECT_EQ(effectThrough(s, {bloom}).at(4, 4), want.at(0, 0)) << std::hex << red;
    }
}

TEST(EffectShaders, GrainMovesWithTimeUnlessItsTimeScaleIsZero) {
    ShaderStage s(16, 16);
    // On a flat grey any variation between pixels or frames must come from the grain.
    s.show(Image(16, 16, 0xFF808080u));
    auto grain = std::make_shared<GrainShader>(0.5);
    Image first = effectThrough(s, {grain});
    EXPECT_NE(first.pixels, Image(16, 16, 0xFF808080u).pixels);
    // The pass is still installed, so this draws one more frame with a later time and the grain
    // has to differ.
    Image second = s.run();
    EXPECT_NE(second.pixels, first.pixels);
    grain->setTimeScale(0);
    // The comparison starts with a frame drawn after the time scale became 0. The second frame is
    // no use for it, as time was still running then.
    Image frozen = s.run();
    EXPECT_EQ(s.run().pixels, frozen.pixels);
    // Grey grain keeps the pixel grey.
    EXPECT_EQ(channel(frozen.at(5, 5), 1), channel(frozen.at(5, 5), 3));
}

TEST(EffectShaders, AChainOfThreeRunsInChainOrderAndOnlyItsLastReachesTheScreen) {
    ShaderStage s(16, 16);
    const Image input = effectInput();
    s.show(input);
    auto a = std::make_shared<InvertShader>();
    auto b = std::make_shared<GrayscaleShader>();
    auto c = std::make_shared<TintShader>(0xFF0000, 0.25);
    // The links decide where each pass draws, so they are made before the passes are installed.
    EXPECT_EQ(a->combine(b)->combine(c), c);
    EXPECT_EQ(c->multipassParent, b);
    EXPECT_EQ(b->multipassParent, a);
    EXPECT_EQ(a->multipassTarget.lock(), b);

    // The calls nest from the inside out: invert, then grey, then tint. Each effectExpected rounds
    // to whole colour steps, as storing the picture between two passes does.
    Image want = effectExpected(effectExpected(effectExpected(input, [](double* v) {
        for (int k = 0; k < 3; ++k) v[k] = 1 - v[k];
    }),
                                               [](double* v) {
                                                   double g = 0.299 * v[0] + 0.587 * v[1] + 0.114 * v[2];
                                                   v[0] = v[1] = v[2] = g;
                                               }),
                                [](double* v) {
                                    // A quarter of red is mixed in last. A white input is inverted
                                    // to 0, stays 0 as grey and ends with red 0.25, stored as 64.
                                    // Were the tint to run before the grey step, no colour would
                                    // be left.
                                    v[0] = v[0] * 0.75 + 0.25, v[1] *= 0.75, v[2] *= 0.75;
                                });
    expectNear(effectThrough(s, {a, b, c}), want, 1, "invert, grey, tint");

    // The first of a chain draws into the next one's texture: nothing
    // reaches the screen, which stays black.
    expectNear(effectThrough(s, {a}), Image(16, 16, 0xFF000000u), 0, "first pass alone");
}
