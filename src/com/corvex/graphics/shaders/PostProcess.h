#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/gl/GlRenderer.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform::gl {
class GlContext;
class RenderTexture;
}  // namespace platform::gl

namespace com::corvex::utils::motion {
class EasingFunction;
}

namespace com::corvex::graphics::shaders {

class BasicShader;
class Shader;

/// One full-screen post-processing pass: a display object owning a
/// window-size texture, a GL program and a quad. The engine's first
/// installed pass captures the frame into its texture (the stage's frame is
/// presented into it); the stage's GL renderer then reaches the passes in
/// the shader layer in order, and each draws its texture through its
/// fragment program, into the next pass of its owner's chain or onto the
/// screen. A pass whose program did not compile or link copies its texture
/// on unchanged, so that the chain goes on without it. Without GL (the
/// engine's stage not shown through a GL window) a pass keeps its values
/// and draws nothing.
///
/// Every program receives, at each draw: the attributes "aVertex" (the
/// quad's x, y in clip space) and "aTexCoord"; "uImage0" (texture unit 0,
/// clamped, nearest); "uTime" (ms); "uResolution" (the stage in window
/// pixels) and "uResolutionUs" (the screen in unscaled game pixels). Other
/// uniforms are floats or float arrays, set by name and sent at the next draw.
class PostProcess : public platform::DisplayObject, public platform::gl::GlDrawable {
    RUNTIME_CLASS(PostProcess, platform::DisplayObject)

    /// `source` is the fragment program itself when `literal`, otherwise the
    /// name of an asset: a ".glslx" document (vertex and fragment programs)
    /// or a bare fragment program. A ".glslx" document that cannot be read
    /// fails the construction.
    PostProcess(const std::shared_ptr<BasicShader>& owner, const std::string& source, bool literal = false);
    /// For an effect's constructor, which has no shared pointer to itself
    /// yet: the pass finds its owner's once it is made.
    PostProcess(BasicShader& owner, const std::string& source, bool literal = false);
    /// Its texture, program and quad go with it.
    ~PostProcess() override;

    /// The GL context of the stage's GL renderer, taken at construction.
    std::shared_ptr<platform::gl::GlContext> gl;
    /// The captured frame, or the previous pass's output; window-sized as of
    /// the last rebuild.
    std::shared_ptr<platform::gl::RenderTexture> texture;
    std::shared_ptr<Shader> fullScreenShader;
    /// The GL array buffer of the quad: six vertices of x, y, u, v floats.
    std::uint32_t buffer = 0;
    /// The owner, which keeps the pass for its life; read for its
    /// multipassTarget only. See owner().
    std::weak_ptr<BasicShader> basicShader;
    /// Running time in ms; never reset.
    double time = 0;
    /// The factor of the time's advance.
    double timeScale = 1.0;
    std::int32_t vertexSlot = -1;           ///< "aVertex"
    std::int32_t texCoordSlot = -1;         ///< "aTexCoord"
    std::int32_t imageUniform = -1;         ///< "uImage0"
    std::int32_t resolutionUniform = -1;    ///< "uResolution"
    std::int32_t resolutionUsUniform = -1;  ///< "uResolutionUs"
    std::int32_t timeUniform = -1;          ///< "uTime"
    /// Every uniform set so far, by name (UniformEntry).
    runtime::TextMapPtr uniforms;
    /// Entries waiting to be sent, oldest first; an entry may stand in it
    /// several times, always with its latest value.
    runtime::ListPtr changedUniforms;
    /// The tween of each tweened uniform (TweenFloat), made once and reused.
    runtime::TextMapPtr uniformTweens;

    /// The location GL gives for a name the program lacks.
    static std::int32_t UNIFORM_NOT_FOUND;
    /// The default vertex program: passes the texture coordinate on as
    /// "vTexCoord" and places the quad directly in clip space.
    static std::string vertexShader;

    /// A new list of the quad's 24 numbers on each call.
    static runtime::ListPtr get_vertices();
    /// Always true.
    static bool get_isSupported();

    /// Makes `texture` the render target and clears it.
    void capture();
    /// Replaces `texture` by a new one of the window's current size.
    void rebuild();
    /// Replaces `texture` by a new one of the given size.
    void createTexture(std::int32_t width, std::int32_t height);
    /// Records the value (a number or a list of numbers) and queues it; a
    /// name the program lacks is ignored and looked up again next time.
    void setUniform(const std::string& name, const runtime::Dynamic& value);
    /// The value set before, or -1.
    double getUniform(const std::string& name);
    /// Moves a uniform set before towards `target` over `duration` seconds,
    /// restarting its one tween; a name never set does nothing.
    void tweenUniform(const std::string& name, double target, double duration = 1,
                      std::shared_ptr<utils::motion::EasingFunction> easing = nullptr);

    /// Called by the platform's GL renderer when it reaches the pass: draws
    /// it (nothing while it is off the stage or not renderable).
    void renderGL(platform::gl::GlRenderer& renderer) override;
    /// A pass never draws into a mask.
    void renderGLMask(platform::gl::GlRenderer& renderer) override;
    /// Keeps the pass marked for rendering every frame.
    void enterFrame(std::int32_t elapsed) override;

    /// The owner: `basicShader`, or the shader whose constructor made the
    /// pass once that shader is held by a shared pointer; null when gone.
    std::shared_ptr<BasicShader> owner();

private:
    friend class BasicShader;
    void build(const std::string& source, bool literal);
    void sendChangedUniforms();
    /// The quad's buffer and the context it was made on, whatever `gl` and
    /// `buffer` are given by name later.
    std::shared_ptr<platform::gl::GlContext> madeOn_;
    std::uint32_t madeBuffer_ = 0;
    /// The shader whose constructor is making the pass, until owner() finds
    /// its shared pointer; cleared by that shader's destructor.
    BasicShader* pendingOwner_ = nullptr;
};

}  // namespace com::corvex::graphics::shaders
