#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/Class.h"

namespace platform {
class BitmapData;
}

// What the texture helpers need of the platform's GL layer and it does not
// offer yet: the stage's GL objects.
namespace platform::gl {
class Context3D;      ///< the stage's 3D context: render targets, textures
class GlContext;      ///< the GL context GL calls go through
class GlRenderer;     ///< the stage's GL renderer of the display list
class RenderContext;  ///< the window's render context and its type ("opengl")
}  // namespace platform::gl

namespace com::corvex::graphics {

/// Records, once the stage exists, the platform's GL objects and the usable
/// texture size, and moves images to the GPU (dropping their software
/// copies) when the game is configured to keep animation frames there only.
/// Static members only.
class GLUtil : public runtime::Object {
    RUNTIME_CLASS(GLUtil, runtime::Object)
    GLUtil() = delete;

    /// The largest value textureMaxSize takes.
    static std::int32_t MAX_TEXTURE_CAP;
    /// None until initialize has run; its being set marks initialize done.
    static std::shared_ptr<platform::gl::GlContext> gl;
    /// None when the stage's renderer is no GL renderer.
    static std::shared_ptr<platform::gl::GlRenderer> renderer;
    static std::shared_ptr<platform::gl::RenderContext> context;
    /// Every texture helper works on it.
    static std::shared_ptr<platform::gl::Context3D> context3D;
    /// Half the GL maximum texture size, at most MAX_TEXTURE_CAP; none until
    /// initialize has run.
    static std::optional<std::int32_t> textureMaxSize;

    /// Records the stage's GL objects and the texture size, once.
    static void initialize();
    /// Gives the image its GPU texture and, with `dispose`, drops its
    /// software copy.
    static void uploadTexture(const std::shared_ptr<platform::BitmapData>& image, bool dispose);
    /// Drops everything of the image but its GPU texture: it stays drawable,
    /// its pixels can no longer be read.
    static void disposeSoftwareBuffer(const std::shared_ptr<platform::BitmapData>& image);
    /// Specifies the image's GPU texture again without data.
    static void clearTexture(const std::shared_ptr<platform::BitmapData>& image);
    /// A size x size image that exists only as a GPU texture.
    static std::shared_ptr<platform::BitmapData> createNewTexture(std::int32_t size);
};

}  // namespace com::corvex::graphics
