#pragma once

#include <cstdint>
#include <memory>

#include "platform/assets/Image.h"
#include "runtime/Object.h"

namespace platform::gl {

class GlContext;

/// A colour texture that passes render into and sample from: RGBA8, clamped
/// at the edges, sampled nearest, no mipmaps; its framebuffer (colour only,
/// no depth or stencil) is made on first request. Its GL objects are freed
/// by dispose or when it goes, as long as its context lives.
class RenderTexture : public runtime::Object {
public:
    /// Storage of width x height without data; a negative size counts as 0,
    /// one beyond GL's largest texture as that largest.
    RenderTexture(std::shared_ptr<GlContext> gl, int width, int height);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    void dispose();
    bool disposed() const { return texture_ == 0; }

    /// The GL texture; 0 once disposed.
    std::uint32_t glTexture() const { return texture_; }
    /// The framebuffer with the texture as its colour attachment; 0 once
    /// disposed.
    std::uint32_t glFramebuffer();
    int width() const { return width_; }
    int height() const { return height_; }
    /// GL's target and internal format of the texture, for re-specifying it.
    std::int32_t textureTarget() const;
    std::int32_t internalFormat() const;
    /// Specifies the storage again without data; the content is undefined.
    void clearStorage();
    /// The content, top row first (GL counts rows from the bottom), opaque
    /// as stored; empty once disposed or when the context is gone.
    Image read();

private:
    std::shared_ptr<GlContext> gl_;
    std::uint32_t texture_ = 0;
    std::uint32_t framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::gl
