/*
 * Runs one full-screen effect: the scene is captured in a texture, which is then drawn through a
 * shader program onto a quad covering the screen. Building a pass loads the programs, makes the
 * texture and vertex buffer, and looks up the locations that drawing uses. Uniform values are kept
 * by name and queued when they change, since they can only be sent while the program is bound; the
 * next draw empties the queue. Passes chain through their owners: each draws into the texture of
 * the next, and the last into the back buffer.
 */
#include "com/corvex/graphics/shaders/PostProcess.h"

#include <pugixml.hpp>

#include <string>
#include <utility>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/graphics/GLUtil.h"
#include "com/corvex/graphics/shaders/BasicShader.h"
#include "com/corvex/graphics/shaders/Shader.h"
#include "com/corvex/graphics/shaders/UniformEntry.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/motion/EasingFunction.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/Stage.h"
#include "platform/gl/Context3D.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/RenderTexture.h"
#include "platform/gl/StageGl.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace com::corvex::graphics::shaders {

using platform::gl::GlContext;

// The location that stands for a name the program does not use; setUniform drops such values.
std::int32_t PostProcess::UNIFORM_NOT_FOUND = -1;
// Used whenever a source brings no vertex program of its own. It passes positions through without
// a matrix, so they must already be in clip space. The text is read when a pass is built, so a
// change affects only passes built later.
std::string PostProcess::vertexShader =
    "\n#ifdef GL_ES\n\tprecision mediump float;\n#endif\n\nattribute vec4 aVertex;\n\nattribute vec2 aTexCoord;\n"
    "varying vec2 vTexCoord;\n\nvoid main() {\n\tvTexCoord = aTexCoord;\n\tgl_Position = vec4(aVertex.x, aVertex.y, "
    "0.0, 1.0);\n}";

namespace {

// Two triangles over the screen: x, y in clip space, then u, v.
const float kPostProcessQuad[24] = {
    -1, -1, 0, 0,  //
    1,  -1, 1, 0,  //
    -1, 1,  0, 1,  //
    1,  -1, 1, 0,  //
    1,  1,  1, 1,  //
    -1, 1,  0, 1,
};

// The match is case-sensitive and needs a name before the extension. The size test comes first
// because the subtraction would wrap round for a shorter text.
bool endsWithGlslx(const std::string& source) {
    static const std::string extension = ".glslx";
    return source.size() > extension.size() &&
           source.compare(source.size() - extension.size(), extension.size(), extension) == 0;
}

// The program text of a ".glslx" element: one run of character data, or
// one CDATA section between blanks; anything else fails.
std::string postProcessProgramText(const pugi::xml_node& element, const std::string& path) {
    std::string text;
    int parts = 0;
    for (const pugi::xml_node& child : element.children()) {
        const bool data = child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
        const bool blank = child.type() == pugi::node_pcdata &&
                           std::string_view(child.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
        // Blank runs are skipped so that a CDATA section may stand on its own lines. A blank CDATA
        // section is not skipped; it counts as the program.
        if (blank) continue;
        // A comment, instruction or child element fails at once; text followed by a CDATA section
        // fails at the second part.
        if (!data || ++parts > 1)
            throw runtime::Failure("Invalid shader file " + path + ": the <" + element.name() +
                                   "> element holds more than its program");
        text = child.value();
    }
    if (parts == 0)
        throw runtime::Failure("Invalid shader file " + path + ": the <" + element.name() + "> element is empty");
    return text;
}

// The vertex and the fragment program of a ".glslx" document.
std::pair<std::string, std::string> readGlslx(const std::string& path) {
    // A null text is parsed as an empty document, which pugixml rejects, so it ends in the failure
    // below.
    const runtime::NullableText text = utils::Assets::getText(path);
    pugi::xml_document document;
    // Comments and instructions are kept, so that an element holding one is
    // seen to hold more than its text; blank runs are kept for the same check.
    const pugi::xml_parse_result parsed = document.load_string(
        text ? text->c_str() : "", pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata);
    if (!parsed) throw runtime::Failure("Invalid shader file " + path + ": " + parsed.description());
    const pugi::xml_node root = document.document_element();
    // Only the first element of this name is used, and the name of the root is not checked.
    const pugi::xml_node fragment = root.child("fragment");
    if (!fragment) throw runtime::Failure("Invalid shader file " + path + ": no <fragment> element");
    const pugi::xml_node vertex = root.child("vertex");
    // Only an absent element falls back to the default; one that is present but empty fails. The
    // programs are returned as copies, because the nodes end with the document.
    std::string vertexProgram = vertex ? postProcessProgramText(vertex, path) : PostProcess::vertexShader;
    return {std::move(vertexProgram), postProcessProgramText(fragment, path)};
}

}  // namespace

PostProcess::PostProcess(const std::shared_ptr<BasicShader>& owner, const std::string& source, bool literal)
    : basicShader(owner) {
    build(source, literal);
}

// For an owner whose constructor is still running: no shared pointer to it exists yet, so a plain
// pointer is kept until owner() can exchange it.
PostProcess::PostProcess(BasicShader& owner, const std::string& source, bool literal) : pendingOwner_(&owner) {
    build(source, literal);
}

PostProcess::~PostProcess() {
    // The context and buffer remembered from build are used, not the public fields, which may have
    // been reassigned since. Without GL there is nothing to delete.
    if (madeOn_) madeOn_->deleteBuffer(madeBuffer_);
}

void PostProcess::build(const std::string& source, bool literal) {
    uniforms = std::make_shared<runtime::TextMap>();
    changedUniforms = std::make_shared<runtime::List>();
    uniformTweens = std::make_shared<runtime::TextMap>();

    // The programs first: a document that cannot be read fails the pass
    // before it has made any GL object.
    std::string vertexProgram = vertexShader, fragmentProgram;
    // Literal text is never treated as a path. For a bare fragment asset a null text becomes an
    // empty program instead of a failure.
    if (literal) {
        fragmentProgram = source;
    } else if (endsWithGlslx(source)) {
        std::tie(vertexProgram, fragmentProgram) = readGlslx(source);
    } else {
        fragmentProgram = utils::Assets::getText(source).value_or("");
    }

    auto stage = GLUtil::stageGl();
    // This has to precede rebuild, which makes no texture while gl is null. Without a stage the
    // pass is still constructed, but its draws return early.
    if (stage) gl = stage->renderer->gl();
    rebuild();
    if (gl && texture && stage) {
        // The pass's own target is checked, not whatever happens to be bound.
        gl->bindFramebuffer(GlContext::FRAMEBUFFER, texture->glFramebuffer());
        const std::int32_t status = gl->checkFramebufferStatus(GlContext::FRAMEBUFFER);
        // Hands the binding back to the context's current target. An incomplete framebuffer is
        // only traced; construction goes on.
        stage->context3D->bindRenderTarget();
        if (status == GlContext::FRAMEBUFFER_INCOMPLETE_ATTACHMENT)
            RUNTIME_TRACE("FRAMEBUFFER_INCOMPLETE_ATTACHMENT");
        else if (status == GlContext::FRAMEBUFFER_UNSUPPORTED)
            RUNTIME_TRACE("GL_FRAMEBUFFER_UNSUPPORTED");
        else if (status != GlContext::FRAMEBUFFER_COMPLETE)
            RUNTIME_TRACE("Check frame buffer: " + std::to_string(status));
    }
    if (gl) {
        madeOn_ = gl;
        // The buffer holds the six fixed vertices and is filled once; renderGL only binds it.
        buffer = madeBuffer_ = gl->createBuffer();
        gl->bindBuffer(GlContext::ARRAY_BUFFER, buffer);
        const std::vector<float> quad(std::begin(kPostProcessQuad), std::end(kPostProcessQuad));
        gl->bufferData(GlContext::ARRAY_BUFFER, quad, GlContext::STATIC_DRAW);
        gl->bindBuffer(GlContext::ARRAY_BUFFER, 0);
    }

    fullScreenShader =
        std::make_shared<Shader>(std::vector<ShaderSource>{{vertexProgram, false}, {fragmentProgram, true}});
    // Looked up once here and reused on each draw. A vertex program from a document has to use
    // these two attribute names to receive the quad.
    imageUniform = fullScreenShader->uniform("uImage0");
    timeUniform = fullScreenShader->uniform("uTime");
    resolutionUniform = fullScreenShader->uniform("uResolution");
    resolutionUsUniform = fullScreenShader->uniform("uResolutionUs");
    vertexSlot = fullScreenShader->attribute("aVertex");
    texCoordSlot = fullScreenShader->attribute("aTexCoord");
}

// Gives the owner, or null if it is gone or still under construction. The first success after
// construction stores a weak reference and drops the plain pointer, so the pass never keeps its
// owner alive.
std::shared_ptr<BasicShader> PostProcess::owner() {
    if (auto held = basicShader.lock()) return held;
    if (pendingOwner_) {
        if (auto made = std::static_pointer_cast<BasicShader>(pendingOwner_->weak_from_this().lock())) {
            basicShader = made;
            pendingOwner_ = nullptr;
            return made;
        }
    }
    return nullptr;
}

// Builds a new list on each call, so changing the result does not alter the quad that is drawn.
runtime::ListPtr PostProcess::get_vertices() {
    auto list = std::make_shared<runtime::List>();
    for (float v : kPostProcessQuad) list->push_back(static_cast<double>(v));
    return list;
}

bool PostProcess::get_isSupported() {
    auto stage = GLUtil::stageGl();
    return stage && stage->window->gl()->supportsShaders();
}

// Directs the drawing that follows into this pass's texture, which renderGL later reads. Clearing
// removes the previous frame's colour and depth.
void PostProcess::capture() {
    auto stage = GLUtil::stageGl();
    if (!stage || !gl || !texture) return;
    stage->context3D->setRenderToTexture(texture);
    gl->bindFramebuffer(GlContext::FRAMEBUFFER, texture->glFramebuffer());
    gl->clear(GlContext::COLOR_BUFFER_BIT | GlContext::DEPTH_BUFFER_BIT);
}

// Sizes the target to the window as it is now, dropping fractions (800.7 gives 800). A change of
// window size needs another call.
void PostProcess::rebuild() {
    if (texture) texture->dispose();
    createTexture(runtime::truncateToInt(Universal::windowWidth), runtime::truncateToInt(Universal::windowHeight));
}

void PostProcess::createTexture(std::int32_t width, std::int32_t height) {
    auto stage = GLUtil::stageGl();
    if (!stage || !gl) return;
    platform::gl::Context3D& context3D = *stage->context3D;
    texture = context3D.createRectangleTexture(width, height);
    context3D.bindTexture(texture->glTexture());
    // No pixels are passed; this only sets size and format. The size is the one the texture
    // reports, not the one requested.
    gl->texImage2D(texture->textureTarget(), 0, texture->internalFormat(), texture->width(), texture->height(), 0,
                   GlContext::RGB, GlContext::UNSIGNED_BYTE);
    context3D.bindTexture(0);
}

// Stores a value and queues it for the next draw, with no GL call to set it. The map and the queue
// share one entry per name, so setting 2 and then 3 queues the entry twice and both copies carry
// 3.
void PostProcess::setUniform(const std::string& name, const runtime::Dynamic& value) {
    if (auto it = uniforms->find(name); it != uniforms->end()) {
        if (auto entry = it->second.objectAs<UniformEntry>()) {
            entry->value = value;
            changedUniforms->push_back(entry);
            return;
        }
    }
    const std::int32_t location = fullScreenShader ? fullScreenShader->uniform(name) : UNIFORM_NOT_FOUND;
    // Nothing is stored for an unknown name, so getUniform and tweenUniform treat it as never set.
    if (location == UNIFORM_NOT_FOUND) return;
    auto entry = std::make_shared<UniformEntry>();
    entry->id = location;
    entry->value = value;
    (*uniforms)[name] = entry;
    changedUniforms->push_back(entry);
}

// Reads the stored value, not GL's; during a tween that is the latest step. The -1 for an unset
// name looks the same as a stored -1.
double PostProcess::getUniform(const std::string& name) {
    auto it = uniforms->find(name);
    if (it == uniforms->end()) return -1;
    auto entry = it->second.objectAs<UniformEntry>();
    return entry ? entry->value.toFloat() : -1;
}

void PostProcess::tweenUniform(const std::string& name, double target, double duration,
                               std::shared_ptr<utils::motion::EasingFunction> easing) {
    auto found = uniforms->find(name);
    // A tween starts from the stored value, so a uniform that was never set cannot be tweened.
    if (found == uniforms->end()) return;
    auto entry = found->second.objectAs<UniformEntry>();
    if (!entry) return;
    std::shared_ptr<utils::motion::TweenFloat> tween;
    // Each name has one tween. A second call reuses it and continues from the value reached so
    // far, so two tweens never compete for one uniform.
    if (auto it = uniformTweens->find(name); it != uniformTweens->end())
        tween = it->second.objectAs<utils::motion::TweenFloat>();
    if (!tween) {
        tween = std::make_shared<utils::motion::TweenFloat>();
        // The tween is the pass's; the callback holds neither of them.
        std::weak_ptr<utils::motion::TweenFloat> weakTween = tween;
        // The pass owns the tween and the tween owns the callback, so strong references here would
        // form a cycle that keeps all of them alive.
        std::weak_ptr<runtime::Object> weakPass = weak_from_this();
        std::weak_ptr<UniformEntry> weakEntry = entry;
        tween->doOnUpdate([weakTween, weakPass, weakEntry] {
            auto t = weakTween.lock();
            auto pass = std::static_pointer_cast<PostProcess>(weakPass.lock());
            auto e = weakEntry.lock();
            if (!t || !pass || !e) return;
            e->value = t->value;
            if (pass->changedUniforms) pass->changedUniforms->push_back(e);
        });
        (*uniformTweens)[name] = tween;
    }
    // The duration is given in seconds and passed on in whole milliseconds: 0.25 becomes 250.
    tween->tween(entry->value.toFloat(), target, std::move(easing), runtime::truncateToInt(duration * 1000));
}

// Must run while this pass's program is bound, because glUniform calls act on the current program.
// An entry queued several times is simply sent again with the same value.
void PostProcess::sendChangedUniforms() {
    if (!changedUniforms) return;
    // Newest first: every copy of an entry carries its latest value.
    for (size_t n = changedUniforms->size(); n > 0 && !changedUniforms->empty(); --n) {
        runtime::Dynamic last = changedUniforms->back();
        changedUniforms->pop_back();
        auto entry = last.objectAs<UniformEntry>();
        if (!entry) continue;
        // A list goes out as a float array, so [1, 2] fills two elements; any other value is sent
        // as a single float.
        if (auto list = entry->value.list()) {
            std::vector<double> numbers;
            numbers.reserve(list->size());
            for (const runtime::Dynamic& v : *list) numbers.push_back(v.toFloat());
            gl->uniform1fv(entry->id, numbers);
        } else {
            gl->uniform1f(entry->id, entry->value.toFloat());
        }
    }
}

void PostProcess::renderGL(platform::gl::GlRenderer& renderer) {
    platform::Stage* onStage = stage();
    // Returning here also stops the clock, so an effect does not advance while it is hidden.
    if (!onStage || !visible() || !gl || !texture) return;
    platform::gl::Context3D& context3D = *renderer.context3D();
    renderer.resetBlendMode();
    // The next pass in the chain receives the result in its own texture, so it has to draw after
    // this one.
    auto next = owner() ? owner()->multipassTarget.lock() : nullptr;
    if (next && next->model)
        context3D.setRenderToTexture(next->model->texture);
    else
        context3D.setRenderToBackBuffer();
    context3D.clear();
    // Advanced before the program is checked, and scaled: a time scale of 0 freezes effects that
    // use "uTime", 2 doubles their speed.
    time += Engine::elapsedTime * timeScale;

    if (!fullScreenShader || !fullScreenShader->usable()) {
        // Without a usable program the captured image is shown unchanged instead of a blank
        // screen.
        context3D.copyToRenderTarget(*texture);
        return;
    }
    // Enabling TEXTURE_2D belongs to desktop GL's fixed pipeline; OpenGL ES 2 reports an error for
    // it.
    const bool desktopGl = GLUtil::stageGl() && GLUtil::stageGl()->window->type() == "opengl";
    fullScreenShader->bind();
    gl->enableVertexAttribArray(vertexSlot);
    gl->enableVertexAttribArray(texCoordSlot);
    gl->activeTexture(GlContext::TEXTURE0);
    gl->bindTexture(GlContext::TEXTURE_2D, texture->glTexture());
    if (desktopGl) gl->enable(GlContext::TEXTURE_2D);
    gl->bindBuffer(GlContext::ARRAY_BUFFER, buffer);
    // Each vertex is four floats, or 16 bytes: the position at offset 0, the texture coordinates
    // at offset 8.
    gl->vertexAttribPointer(vertexSlot, 2, GlContext::FLOAT, false, 16, 0);
    gl->vertexAttribPointer(texCoordSlot, 2, GlContext::FLOAT, false, 16, 8);

    const double width = onStage->stageWidth(), height = onStage->stageHeight();
    // The sampler gets the unit number 0, matching the TEXTURE0 made active above.
    gl->uniform1i(imageUniform, 0);
    gl->uniform1f(timeUniform, time);
    gl->uniform2f(resolutionUniform, width, height);
    // The stage size with both scales divided out: a width of 1280 at screen scale 2 and SCALE 1
    // gives 640. Fractions are dropped.
    gl->uniform2f(resolutionUsUniform, runtime::truncateToInt(width / (Engine::screenScaleX * Engine::SCALE)),
                  runtime::truncateToInt(height / (Engine::screenScaleY * Engine::SCALE)));
    // Sent after the built-in values, so a property set as "uTime" wins for this one draw; the
    // next draw sends the clock again.
    sendChangedUniforms();
    gl->drawArrays(GlContext::TRIANGLES, 0, 6);

    // The bindings made above are undone, so that later drawing does not inherit this pass's
    // buffer, texture or program.
    gl->bindBuffer(GlContext::ARRAY_BUFFER, 0);
    if (desktopGl) gl->disable(GlContext::TEXTURE_2D);
    gl->bindTexture(GlContext::TEXTURE_2D, 0);
    gl->disableVertexAttribArray(vertexSlot);
    gl->disableVertexAttribArray(texCoordSlot);
    context3D.resetProgramState();
}

// Left empty: the pass contributes nothing to a mask.
void PostProcess::renderGLMask(platform::gl::GlRenderer&) {}

// Asks for a redraw on every frame, because time and tweens alter the result even when nothing in
// the scene has changed.
void PostProcess::enterFrame(std::int32_t) {
    if (!renderDirty()) setRenderDirty();
}

// Only the constructor taking a shared owner is registered; the one taking a reference serves
// owners under construction in C++. The defaults here give tweenUniform one second and a null
// easing.
RUNTIME_CLASS_TABLE(PostProcess, "com.corvex.graphics.shaders.PostProcess")
    RUNTIME_FIELD(gl)
    RUNTIME_FIELD(texture)
    RUNTIME_FIELD(fullScreenShader)
    RUNTIME_FIELD(buffer)
    RUNTIME_FIELD(basicShader)
    RUNTIME_FIELD(time)
    RUNTIME_FIELD(timeScale)
    RUNTIME_FIELD(vertexSlot)
    RUNTIME_FIELD(texCoordSlot)
    RUNTIME_FIELD(imageUniform)
    RUNTIME_FIELD(resolutionUniform)
    RUNTIME_FIELD(resolutionUsUniform)
    RUNTIME_FIELD(timeUniform)
    RUNTIME_FIELD_NONNULL(uniforms)
    RUNTIME_FIELD_NONNULL(changedUniforms)
    RUNTIME_FIELD_NONNULL(uniformTweens)
    RUNTIME_METHOD(capture)
    RUNTIME_METHOD(rebuild)
    RUNTIME_METHOD(createTexture)
    RUNTIME_METHOD(setUniform)
    RUNTIME_METHOD(getUniform)
    RUNTIME_METHOD(tweenUniform, 1.0, runtime::Dynamic())
    RUNTIME_STATIC_FIELD(UNIFORM_NOT_FOUND)
    RUNTIME_STATIC_FIELD(vertexShader)
    RUNTIME_STATIC_ACCESSOR_READONLY(vertices, get_vertices)
    RUNTIME_STATIC_ACCESSOR_READONLY(isSupported, get_isSupported)
    RUNTIME_STATIC_METHOD(get_vertices)
    RUNTIME_STATIC_METHOD(get_isSupported)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<BasicShader>, std::string, bool)
    RUNTIME_CONSTRUCTOR_DEFAULTS(false)
RUNTIME_CLASS_TABLE_END(PostProcess)

}  // namespace com::corvex::graphics::shaders
