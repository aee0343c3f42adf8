/*
 * Runs screen passes through a real GL stage and judges them mainly by the pixels the window
 * shows. A typical test builds a ShaderStage, makes a shader, installs its pass, runs some frames
 * and compares a colour that encodes the value under test. The stage must exist before the shader,
 * because its constructor points the engine's statics at the GL window and its destructor clears
 * them again. Tests of the case without GL therefore build no ShaderStage. Shader assets are
 * served from the shared modifiedAssetCache, so entries put there have to be erased again, and
 * Traces collects the messages that failing programs write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "com/corvex/graphics/shaders/BasicShader.h"
#include "com/corvex/graphics/shaders/ExternalShader.h"
#include "com/corvex/graphics/shaders/InlineShader.h"
#include "com/corvex/graphics/shaders/InvertShader.h"
#include "com/corvex/graphics/shaders/Shader.h"
#include "com/corvex/graphics/shaders/TintShader.h"
#include "com/corvex/graphics/shaders/UniformEntry.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/motion/Easing.h"
#include "corvex/graphics/ScreenTestSupport.h"
#include "corvex/graphics/shaders/ShaderStage.h"
#include "platform/gl/Context3D.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/RenderTexture.h"
#include "platform/gl/StageGl.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"

using namespace com::corvex::graphics::shaders;
using com::corvex::Engine;
using com::corvex::Universal;
using com::corvex::graphics::GLUtil;
using com::corvex::utils::Assets;
using com::corvex::utils::motion::TweenManager;
using platform::Image;
using screen_test::channel;
using screen_test::expectNear;
using screen_test::Traces;
using shader_test::ShaderStage;

namespace {

// A fragment program that shows a value as the red channel (0-255).
std::string postProcessShowing(const std::string& declarations, const std::string& red,
                               const std::string& green = "0.0", const std::string& blue = "0.0") {
    // The arguments are pasted in as GLSL text, so declarations need their own semicolons and the
    // colours may be whole expressions. A channel value of 0.6 is read back as 0.6 x 255 = 153.
    return "varying vec2 vTexCoord;\nuniform sampler2D uImage0;\n" + declarations +
           "\nvoid main() { gl_FragColor = vec4(" + red + ", " + green + ", " + blue + ", 1.0); }\n";
}

// Replaces whatever passes were installed and runs one frame, which also sends pending uniforms
// and moves the shader's time on. The programs used with it paint all pixels alike, so the choice
// of (1, 1) does not matter.
int postProcessRed(ShaderStage& s, const std::shared_ptr<BasicShader>& shader) {
    s.install({shader->model});
    return channel(s.run().at(1, 1), 1);
}

// Holds a text in the asset cache for as long as it lives. It has to be declared before the shader
// that loads it. The shader is given the bare name, "fx.glslx", while the cache key carries the
// folder, "assets/data/fx.glslx".
struct PostProcessAsset {
    std::string path;
    PostProcessAsset(const std::string& name, const std::string& text) : path("assets/data/" + name) {
        (*Assets::modifiedAssetCache)[path] = text;
    }
    // Erasing here lets the next case in a loop reuse the same path with another text, and keeps
    // the entry from reaching other tests.
    ~PostProcessAsset() { Assets::modifiedAssetCache->erase(path); }
};

// Never samples uImage0, so the result is opaque red whatever picture lies beneath.
const char* const kPostProcessRedFragment =
    "varying vec2 vTexCoord;\nvoid main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }";

}  // namespace

TEST(PostProcess, ChangedUniformsReachTheProgramWithTheirLatestValue) {
    ShaderStage s(4, 4);
    auto shader = std::make_shared<InlineShader>(postProcessShowing("uniform float v;", "v"));
    shader->setProperty("v", 0.2);
    shader->setProperty("v", 0.6);
    EXPECT_DOUBLE_EQ(shader->getProperty("v"), 0.6);  // before it is sent
    // Two sets of one name queue two changes but share a single uniform entry, so sending both
    // still ends at the newest value.
    EXPECT_EQ(shader->model->changedUniforms->size(), 2u);
    EXPECT_EQ(shader->model->uniforms->size(), 1u);
    // 0.6 x 255 = 153; the older 0.2 would have shown 51.
    EXPECT_EQ(postProcessRed(s, shader), 153);
    EXPECT_TRUE(shader->model->changedUniforms->empty());

    // A name the program lacks is not kept and is looked up again next time.
    shader->setProperty("nothing", 1);
    // -1 is the answer for a name without a uniform entry, so it cannot be told apart from a
    // uniform that really holds -1.
    EXPECT_EQ(shader->getProperty("nothing"), -1);
    EXPECT_EQ(shader->model->uniforms->size(), 1u);

    // An integer goes as a float.
    shader->setProperty("v", 1);
    EXPECT_EQ(postProcessRed(s, shader), 255);
}

TEST(PostProcess, ListsGoToFloatArraysAndAnEmptyListSendsNothing) {
    ShaderStage s(4, 4);
    auto shader = std::make_shared<InlineShader>(postProcessShowing("uniform float a[3];", "a[0]", "a[1]", "a[2]"));
    auto list = std::make_shared<runtime::List>(runtime::List{0.2, 0.4, 0.6});
    shader->setProperty("a", list);
    s.install({shader->model});
    // 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153, or 33, 66 and 99 in hex.
    EXPECT_EQ(s.run().at(0, 0), 0xFF336699u);
    shader->setProperty("a", std::make_shared<runtime::List>());
    // GL keeps uniform values in the program between draws, so with nothing sent the old three
    // elements still show.
    EXPECT_EQ(s.run().at(0, 0), 0xFF336699u);
    // A number later sets the first element only.
    shader->setProperty("a", 1.0);
    // Red rises to FF while 66 and 99 stay from the first list.
    EXPECT_EQ(s.run().at(0, 0), 0xFFFF6699u);
}

TEST(PostProcess, TheRunningTimeFollowsTheTimeScaleAndSurvivesARebuild) {
    ShaderStage s(4, 4);
    // Dividing by 255 makes the red channel read directly as milliseconds, which works while the
    // time stays within 0 to 255.
    auto shader = std::make_shared<InlineShader>(postProcessShowing("uniform float uTime;", "uTime / 255.0"));
    s.install({shader->model});
    EXPECT_EQ(channel(s.run(3).at(0, 0), 1), 60);  // 20 ms per frame
    shader->setTimeScale(0);
    // A scale of 0 freezes the time at 60 although frames go on running.
    EXPECT_EQ(channel(s.run(2).at(0, 0), 1), 60);
    shader->setTimeScale(-0.5);
    // Two frames of 20 ms at -0.5 take 20 ms away: 60 - 20 = 40.
    EXPECT_EQ(channel(s.run(2).at(0, 0), 1), 40);
    // A rebuild must not restart the clock: the next frame at scale 1 continues from 40 to 60.
    shader->model->rebuild();
    EXPECT_DOUBLE_EQ(shader->model->time, 40);
    shader->setTimeScale(1);
    EXPECT_EQ(channel(s.run(1).at(0, 0), 1), 60);
}

TEST(PostProcess, EveryProgramReceivesTheStageResolutionInWindowAndGamePixels) {
    ShaderStage s(12, 10);
    // Set after the stage is made, since its constructor puts all scales back to 1. screenScaleY
    // stays 1, so the two axes divide by different amounts.
    Engine::SCALE = 2;
    Engine::screenScaleX = 1.5;
    // Blue packs both game-pixel sizes into one channel, x counting ones and y counting tens: 4 +
    // 5 x 10 = 54, which is hex 36. Red and green are the window size, 12 and 10.
    auto shader = std::make_shared<InlineShader>(postProcessShowing(
        "uniform vec2 uResolution;\nuniform vec2 uResolutionUs;", "uResolution.x / 255.0", "uResolution.y / 255.0",
        "uResolutionUs.x / 255.0 + uResolutionUs.y / 25.5"));
    s.install({shader->model});
    // 12 / (1.5 x 2) = 4; 10 / (1 x 2) = 5.
    EXPECT_EQ(s.run().at(0, 0), 0xFF0C0A36u);
}

TEST(PostProcess, TweenedUniformsRestartTheirOneTweenFromTheCurrentValue) {
    ShaderStage s(4, 4);
    auto shader = std::make_shared<InlineShader>(postProcessShowing("uniform float v;", "v"));
    // A tween needs a current value to start from, and v has none yet.
    shader->tweenProperty("v", 1.0);  // never set: nothing happens
    EXPECT_TRUE(shader->model->uniformTweens->empty());

    shader->setProperty("v", 0.0);
    shader->tweenProperty("v", 1.0, 0.1);
    // The test moves tweens by hand, in milliseconds: 50 of the 100 ms brings v from 0 to 0.5.
    TweenManager::update(50);
    EXPECT_DOUBLE_EQ(shader->getProperty("v"), 0.5);
    EXPECT_EQ(postProcessRed(s, shader), 128);
    // Kept to prove below that a second tweenProperty on the same name reuses this object. Two
    // tweens on one uniform would both write to it.
    auto tween = (*shader->model->uniformTweens)["v"];
    shader->tweenProperty("v", 0.0, 0.1, com::corvex::utils::motion::Easing::linear);
    EXPECT_EQ((*shader->model->uniformTweens)["v"], tween);
    EXPECT_EQ(TweenManager::activeObjects.size(), 1u);
    TweenManager::update(50);
    // The restarted tween runs from the 0.5 reached so far down to 0, so half its time gives 0.25.
    EXPECT_DOUBLE_EQ(shader->getProperty("v"), 0.25);
    // With a duration of 0 the target is in place at once, without a TweenManager update.
    shader->tweenProperty("v", 0.8, 0);
    EXPECT_DOUBLE_EQ(shader->getProperty("v"), 0.8);
    EXPECT_EQ(postProcessRed(s, shader), 204);
}

TEST(PostProcess, APassWhoseProgramFailsIsTracedAndLeftOutOfTheChain) {
    ShaderStage s(16, 16);
    const Image input = screen_test::readPng("tests/corvex/graphics/shaders/golden/shader_input.png");
    s.show(input);
    Traces traces;
    auto broken = std::make_shared<InlineShader>("void main() { gl_FragColor = vec4(undeclared); }");
    // A compile failure writes two lines, the driver's log and then the source. The assertion is
    // fatal because the lines are indexed next.
    ASSERT_EQ(traces.lines.size(), 2u) << traces.all();
    EXPECT_FALSE(traces.lines[0].empty());  // the driver's log
    EXPECT_EQ(traces.lines[1], "From source:\nvoid main() { gl_FragColor = vec4(undeclared); }");
    EXPECT_FALSE(broken->model->fullScreenShader->usable());
    EXPECT_EQ(broken->model->imageUniform, -1);

    s.install({broken->model});
    // A tolerance of 0 asks for the untouched picture: a chain with no working pass still has to
    // show its input.
    expectNear(s.run(), input, 0, "the broken pass alone");
    auto first = std::make_shared<InvertShader>();
    auto last = std::make_shared<InvertShader>();
    first->combine(broken)->combine(last);
    s.install({first->model, broken->model, last->model});
    // Two inversions cancel out, 255 - (255 - x) = x, so the picture returns exactly if both good
    // passes run and the broken one between them is skipped.
    expectNear(s.run(), input, 0, "invert, broken, invert");
}

TEST(PostProcess, TheFramebufferCheckTestsThePassesOwnTarget) {
    ShaderStage s(8, 8);
    auto stageGl = GLUtil::stageGl();
    ASSERT_TRUE(stageGl);
    // The bound target is incomplete (no storage); the pass's own is not.
    stageGl->context3D->setRenderToTexture(stageGl->context3D->createRectangleTexture(0, 0));
    {
        Traces traces;
        // Made while the storageless texture is bound, so a check of the current target instead of
        // the pass's own would trace an error here.
        auto fine = std::make_shared<InvertShader>();
        EXPECT_TRUE(traces.lines.empty()) << traces.all();
    }
    stageGl->context3D->setRenderToBackBuffer();
    // A window width of 0 leaves the next pass's own texture without storage, so this time the
    // check must report, even though the back buffer is bound.
    Universal::windowWidth = 0;
    Traces traces;
    auto empty = std::make_shared<InvertShader>();
    EXPECT_EQ(traces.lines, std::vector<std::string>{"FRAMEBUFFER_INCOMPLETE_ATTACHMENT"});
}

TEST(PostProcess, GlslxDocumentsGiveTheirProgramsAndOtherAssetsTheFragmentProgram) {
    ShaderStage s(4, 4);
    // The picture is blue, a colour none of the programs below produce, so a pass that failed to
    // draw would not match an expected pixel.
    s.show(Image(4, 4, 0xFF0000FFu));
    const std::string fragment = kPostProcessRedFragment;
    // The colours expected near the two edges of the 4 pixel wide window, at x = 0 and x = 3.
    struct Case {
        const char* what;
        std::string text;
        uint32_t left, right;
    };
    // Leaves x as it is, so a document with this program expects the same sides as one that has no
    // vertex element.
    const std::string mirrorVertex =
        "attribute vec4 aVertex;\nattribute vec2 aTexCoord;\nvarying vec2 vTexCoord;\n"
        "void main() { vTexCoord = aTexCoord; gl_Position = vec4(aVertex.x, aVertex.y, 0.0, 1.0); }";
    // Red on the left half and green on the right. The pixel centres tested lie at 0.125 and
    // 0.875, well away from the step at 0.5.
    const std::string sideFragment =
        "varying vec2 vTexCoord;\nvoid main() { float right = step(0.5, vTexCoord.x); "
        "gl_FragColor = vec4(1.0 - right, right, 0.0, 1.0); }";
    // Negating x swaps the sides, which shows that the document's own vertex program was used.
    const std::string flipVertex =
        "attribute vec4 aVertex;\nattribute vec2 aTexCoord;\nvarying vec2 vTexCoord;\n"
        "void main() { vTexCoord = aTexCoord; gl_Position = vec4(-aVertex.x, aVertex.y, 0.0, 1.0); }";
    // The root element is called shader, any or s, as its name plays no part. In the case with two
    // fragment elements the second is red all over, so green on the right proves the first was
    // taken.
    const Case cases[] = {
        {"without a vertex element", "<shader><fragment>" + sideFragment + "</fragment></shader>", 0xFFFF0000u,
         0xFF00FF00u},
        {"with its own vertex program",
         "<any><vertex>" + flipVertex + "</vertex><fragment>" + sideFragment + "</fragment></any>", 0xFF00FF00u,
         0xFFFF0000u},
        {"CDATA on lines of its own",
         "<s>\n  <fragment>\n    <![CDATA[" + sideFragment + "]]>\n  </fragment>\n</s>", 0xFFFF0000u, 0xFF00FF00u},
        {"the first of two fragment elements",
         "<s><fragment>" + sideFragment + "</fragment><fragment>" + fragment + "</fragment></s>", 0xFFFF0000u,
         0xFF00FF00u},
        {"a plain vertex element", "<s><vertex>" + mirrorVertex + "</vertex><fragment>" + sideFragment +
                                       "</fragment></s>",
         0xFFFF0000u, 0xFF00FF00u},
    };
    for (const Case& c : cases) {
        PostProcessAsset asset("fx.glslx", c.text);
        auto shader = std::make_shared<ExternalShader>("fx.glslx");
        s.install({shader->model});
        Image shown = s.run();
        EXPECT_EQ(shown.at(0, 1), c.left) << c.what;
        EXPECT_EQ(shown.at(3, 1), c.right) << c.what;
    }

    // Any other name, the extension in capitals included, is a bare program.
    {
        PostProcessAsset asset("fx.frag", fragment);
        auto shader = std::make_shared<ExternalShader>("fx.frag");
        s.install({shader->model});
        EXPECT_EQ(s.run().at(2, 2), 0xFFFF0000u);
    }
    {
        PostProcessAsset asset("fx.GLSLX", fragment);
        // The text is bare GLSL and not XML, so reading it as a document would fail. A usable
        // program shows that the extension is matched by case.
        auto shader = std::make_shared<ExternalShader>("fx.GLSLX");
        EXPECT_TRUE(shader->model->fullScreenShader->usable());
    }
    {
        (*Assets::modifiedAssetCache)[".glslx"] = fragment;
        Traces traces;
        // A name that is nothing but the extension also counts as a bare program. PostProcess
        // takes the full asset path, without the assets/data/ prefix, so PostProcessAsset does not
        // fit and the entry is erased by hand.
        auto pass = std::make_shared<PostProcess>(std::shared_ptr<BasicShader>(), ".glslx");
        EXPECT_TRUE(pass->fullScreenShader->usable()) << traces.all();
        Assets::modifiedAssetCache->erase(".glslx");
    }
}

TEST(PostProcess, AGlslxDocumentThatCannotBeReadFailsTheShader) {
    ShaderStage s(4, 4);
    const std::string fragment = kPostProcessRedFragment;
    // Content beside the program makes a document unreadable, be it a comment, an element or text
    // next to CDATA. Mere white space around CDATA is accepted in the test above. An empty vertex
    // element fails too, whereas leaving it out is allowed.
    const std::pair<const char*, std::string> bad[] = {
        {"not well formed", "<shader><fragment>" + fragment + "</shader>"},
        {"no fragment element", "<shader><vertex>" + fragment + "</vertex></shader>"},
        {"a comment beside the program", "<s><fragment><!-- red -->" + fragment + "</fragment></s>"},
        {"a child element", "<s><fragment><b/>" + fragment + "</fragment></s>"},
        {"text and CDATA", "<s><fragment>x<![CDATA[" + fragment + "]]></fragment></s>"},
        {"an empty fragment", "<s><fragment></fragment></s>"},
        {"an empty vertex", "<s><vertex/><fragment>" + fragment + "</fragment></s>"},
        {"nothing at all", ""},
    };
    for (const auto& [what, text] : bad) {
        PostProcessAsset asset("bad.glslx", text);
        EXPECT_THROW(std::make_shared<ExternalShader>("bad.glslx"), runtime::Failure) << what;
        // Creation by class name must let the same Failure through as the direct constructor.
        EXPECT_THROW(runtime::classes::create("com.corvex.graphics.shaders.ExternalShader",
                                              {runtime::Dynamic(std::string("bad.glslx"))}),
                     runtime::Failure)
            << what;
    }
}

TEST(PostProcess, WithoutGlAPassKeepsNothingAndDrawsNothing) {
    // A bare stage with no StageHost has no GL context, yet the shader and its pass are still
    // created as objects.
    Engine::stage = std::make_shared<platform::Stage>(8, 8);
    EXPECT_FALSE(PostProcess::get_isSupported());
    auto tint = std::make_shared<TintShader>(0x123456);
    ASSERT_TRUE(tint->model);
    EXPECT_FALSE(tint->model->gl);
    EXPECT_FALSE(tint->model->texture);
    EXPECT_FALSE(tint->model->fullScreenShader->usable());
    EXPECT_EQ(tint->getProperty("red"), -1);
    // These calls have no result to check; they must simply return when there is no context or
    // texture.
    tint->model->capture();
    tint->model->rebuild();
    tint->model->createTexture(4, 4);
    Engine::stage->addChild(tint->model);
    auto host = platform::gl::stageGl(Engine::stage.get());
    EXPECT_FALSE(host);
    // No ShaderStage clears this static here, so the test does it itself. Having no stage at all
    // must also count as unsupported.
    Engine::stage = nullptr;
    EXPECT_FALSE(PostProcess::get_isSupported());
}

TEST(PostProcess, ThePassFindsItsOwnerAndTheClassAnswersItsQuadAndSupport) {
    ShaderStage s(4, 4);
    EXPECT_TRUE(PostProcess::get_isSupported());
    auto tint = std::make_shared<TintShader>();
    EXPECT_EQ(tint->model->owner(), tint);
    EXPECT_EQ(tint->model->basicShader.lock(), tint);
    auto owner = std::make_shared<BasicShader>();
    // The final true says that the second argument is program text and not the path of an asset.
    const runtime::List args = {runtime::Dynamic(owner), runtime::Dynamic(std::string(kPostProcessRedFragment)),
                                runtime::Dynamic(true)};
    auto byName =
        std::static_pointer_cast<PostProcess>(runtime::classes::create("com.corvex.graphics.shaders.PostProcess", args));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->owner(), owner);
    EXPECT_TRUE(byName->fullScreenShader->usable());
    EXPECT_EQ(byName->toString(), "PostProcess");

    // A pass that outlives the shader that made it has no owner.
    std::shared_ptr<PostProcess> orphan;
    {
        auto made = std::make_shared<InvertShader>();
        // The pass refers to its shader weakly, so keeping the pass does not keep the shader,
        // which dies at the end of this block.
        orphan = made->model;
    }
    EXPECT_FALSE(orphan->owner());
    // Drawing must cope with the missing owner; a finished frame of the right width is proof
    // enough.
    s.install({orphan});
    EXPECT_EQ(s.run().width, 4);

    auto quad = PostProcess::get_vertices();
    ASSERT_EQ(quad->size(), 24u);
    EXPECT_EQ((*quad)[4].toFloat(), 1);
    // Two calls give two separate lists, so a caller that alters its quad does not alter
    // another's.
    EXPECT_NE(PostProcess::get_vertices(), quad);
    EXPECT_EQ(PostProcess::vertexShader.size(), 216u);

    tint->model->enterFrame(16);
    EXPECT_TRUE(tint->model->renderDirty());
}

TEST(ShaderProgram, SourcesCompileInListOrderAndFailuresAreTraced) {
    ShaderStage s(4, 4);
    const ShaderSource vertex{PostProcess::vertexShader, false};
    const ShaderSource fragment{kPostProcessRedFragment, true};
    {
        Traces traces;
        // The fragment program comes first on purpose: linking must not depend on the vertex
        // program leading the list.
        Shader fragmentFirst({fragment, vertex});
        EXPECT_TRUE(fragmentFirst.usable());
        EXPECT_NE(fragmentFirst.attribute("aVertex"), -1);
        EXPECT_EQ(fragmentFirst.attribute("aNothing"), -1);
        EXPECT_EQ(fragmentFirst.uniform("uImage0"), -1);  // not declared
        EXPECT_TRUE(traces.lines.empty()) << traces.all();
    }
    {
        Traces traces;
        Shader firstFails({{"void main() { nonsense; }", true}, vertex});
        ASSERT_EQ(traces.lines.size(), 2u) << traces.all();
        EXPECT_EQ(traces.lines[1], "From source:\nvoid main() { nonsense; }");
        EXPECT_FALSE(firstFails.usable());
        // The program id is non-zero even after a failed compile, so usable() is the test to rely
        // on, not the id.
        EXPECT_NE(firstFails.program, 0u);
        EXPECT_EQ(firstFails.attribute("aVertex"), -1);
    }
    {
        // The fragment program reads a varying that the vertex program lacks.
        Traces traces;
        // Both programs compile by themselves and fail at linking, which traces three lines
        // instead of two.
        Shader unlinked({{"void main() { gl_Position = vec4(0.0); }", false},
                         {"varying vec2 vTexCoord;\nvoid main() { gl_FragColor = vec4(vTexCoord, 0.0, 1.0); }", true}});
        ASSERT_EQ(traces.lines.size(), 3u) << traces.all();
        EXPECT_EQ(traces.lines[1], "VALIDATE_STATUS: 0");
        // rfind with position 0 can match at the start alone, so this checks the prefix and leaves
        // the driver's wording open.
        EXPECT_EQ(traces.lines[2].rfind("ERROR: ", 0), 0u);
        EXPECT_FALSE(unlinked.usable());
    }
    {
        Traces traces;
        // A null source list still yields an object. Its uniform lookup answers -1 and its compile
        // method works, returning a non-zero shader id.
        auto byName = runtime::classes::create("com.corvex.graphics.shaders.Shader", {runtime::Dynamic()});
        ASSERT_TRUE(byName);
        EXPECT_EQ(byName->getField("uniform").call({runtime::Dynamic(std::string("x"))}).toInt(), -1);
        EXPECT_EQ(byName->getField("compile")
                      .call({runtime::Dynamic(std::string(kPostProcessRedFragment)),
                             runtime::Dynamic(platform::gl::GlContext::FRAGMENT_SHADER)})
                      .toInt() != 0,
                  true);
    }
}

TEST(ShaderProgram, WithoutGlNothingIsMadeOrTraced) {
    Traces traces;
    // No stage exists here, so both valid sources are passed over without a trace, the ids stay 0
    // and lookups answer -1.
    Shader none({{PostProcess::vertexShader, false}, {kPostProcessRedFragment, true}});
    EXPECT_EQ(none.program, 0u);
    EXPECT_FALSE(none.usable());
    EXPECT_EQ(none.uniform("uImage0"), -1);
    EXPECT_EQ(none.compile("void main() {}", platform::gl::GlContext::VERTEX_SHADER), 0u);
    none.bind();
    EXPECT_TRUE(traces.lines.empty());
}
