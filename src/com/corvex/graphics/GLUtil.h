#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/Class.h"

namespace platform {
class BitmapData;
}

namespace platform::gl {
class Context3D;
class GlContext;
class GlRenderer;
class RenderContext;
struct StageGl;
}  // namespace platform::gl

namespace com::corvex::graphics {

/// Records, once the stage exists, the platform's GL objects and the usable
/// texture size. Static members only.
///
/// The image helpers keep every image as it is: this platform's display list
/// composites in software from an image's pixels, so a GPU copy would never
/// be drawn and an image without its pixels would vanish from the screen.
class GLUtil : public runtime::Object {
    RUNTIME_CLASS(GLUtil, runtime::Object)
    GLUtil() = delete;

    /// The largest value textureMaxSize takes.
    static std::int32_t MAX_TEXTURE_CAP;
    /// None until initialize has run on a stage shown through GL; its being
    /// set marks initialize done.
    static std::shared_ptr<platform::gl::GlContext> gl;
    /// The stage's GL renderer.
    static std::shared_ptr<platform::gl::GlRenderer> renderer;
    /// The render context of the stage's window.
    static std::shared_ptr<platform::gl::RenderContext> context;
    /// The stage's 3D context.
    static std::shared_ptr<platform::gl::Context3D> context3D;
    /// Half the GL maximum texture size, at most MAX_TEXTURE_CAP; none until
    /// initialize has run.
    static std::optional<std::int32_t> textureMaxSize;

    /// Records the stage's GL objects and the texture size, once; does
    /// nothing while the engine's stage is not shown through GL.
    static void initialize();
    /// Keeps the image drawable and readable (see the class note).
    static void uploadTexture(const std::shared_ptr<platform::BitmapData>& image, bool dispose);
    /// Keeps the image drawable and readable (see the class note).
    static void disposeSoftwareBuffer(const std::shared_ptr<platform::BitmapData>& image);
    /// Leaves the image as it is (see the class note).
    static void clearTexture(const std::shared_ptr<platform::BitmapData>& image);
    /// A new size x size transparent image filled with 0 (a negative size
    /// counts as 0).
    static std::shared_ptr<platform::BitmapData> createNewTexture(std::int32_t size);

    /// The GL objects of the engine's stage; null while it is not shown
    /// through GL (no window, or one without GL).
    static std::shared_ptr<const platform::gl::StageGl> stageGl();
};

}  // namespace com::corvex::graphics
