#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace platform::gl {

/// The GL calls of one window's context, by their names in the GL standard
/// (without the "gl" prefix), for code outside the platform, which sees no GL
/// header. Names are GL's object names; locations and enums are GL's values.
///
/// The presenter of the window makes it and marks it lost when the context
/// goes; from then on every call does nothing and answers 0 (-1 for a
/// location, "" for a log), so objects that outlive their window are safe to
/// drop. Calls go to the context current on the calling (main) thread, which
/// the windows keep current while their own calls run.
class GlContext : public runtime::Object {
public:
    // The enums used by the system, with GL's values.
    static constexpr std::int32_t VERTEX_SHADER = 0x8B31;
    static constexpr std::int32_t FRAGMENT_SHADER = 0x8B30;
    static constexpr std::int32_t COMPILE_STATUS = 0x8B81;
    static constexpr std::int32_t LINK_STATUS = 0x8B82;
    static constexpr std::int32_t VALIDATE_STATUS = 0x8B83;
    static constexpr std::int32_t FRAMEBUFFER = 0x8D40;
    static constexpr std::int32_t FRAMEBUFFER_COMPLETE = 0x8CD5;
    static constexpr std::int32_t FRAMEBUFFER_INCOMPLETE_ATTACHMENT = 0x8CD6;
    static constexpr std::int32_t FRAMEBUFFER_UNSUPPORTED = 0x8CDD;
    static constexpr std::int32_t ARRAY_BUFFER = 0x8892;
    static constexpr std::int32_t STATIC_DRAW = 0x88E4;
    static constexpr std::int32_t DEPTH_BUFFER_BIT = 0x0100;
    static constexpr std::int32_t COLOR_BUFFER_BIT = 0x4000;
    static constexpr std::int32_t TEXTURE_2D = 0x0DE1;
    static constexpr std::int32_t TEXTURE0 = 0x84C0;
    static constexpr std::int32_t FLOAT = 0x1406;
    static constexpr std::int32_t UNSIGNED_BYTE = 0x1401;
    static constexpr std::int32_t TRIANGLES = 0x0004;
    static constexpr std::int32_t RGB = 0x1907;
    static constexpr std::int32_t MAX_TEXTURE_SIZE = 0x0D33;
    static constexpr std::int32_t SHADING_LANGUAGE_VERSION = 0x8B8C;

    GlContext() = default;
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// False once the context is gone.
    bool alive() const { return alive_; }
    /// Called by the presenter when its context goes.
    void lose() { alive_ = false; }
    /// Whether the context compiles GLSL programs.
    bool supportsShaders() const;
    /// glGetString; "" when GL gives none.
    std::string getString(std::int32_t name) const;
    /// glGetIntegerv of one value.
    std::int32_t getInteger(std::int32_t name) const;
    std::int32_t getError() const;

    // Programs and shaders.
    std::uint32_t createProgram();
    void deleteProgram(std::uint32_t program);
    std::uint32_t createShader(std::int32_t type);
    void shaderSource(std::uint32_t shader, const std::string& source);
    void compileShader(std::uint32_t shader);
    /// glGetShaderiv.
    std::int32_t getShaderParameter(std::uint32_t shader, std::int32_t name) const;
    /// The driver's log of the shader's last compilation.
    std::string getShaderInfoLog(std::uint32_t shader) const;
    void attachShader(std::uint32_t program, std::uint32_t shader);
    void deleteShader(std::uint32_t shader);
    void linkProgram(std::uint32_t program);
    /// glGetProgramiv.
    std::int32_t getProgramParameter(std::uint32_t program, std::int32_t name) const;
    /// The driver's log of the program's last link or validation.
    std::string getProgramInfoLog(std::uint32_t program) const;
    void useProgram(std::uint32_t program);
    /// -1 when the program has no such active attribute.
    std::int32_t getAttribLocation(std::uint32_t program, const std::string& name) const;
    /// -1 when the program has no such active uniform.
    std::int32_t getUniformLocation(std::uint32_t program, const std::string& name) const;

    // Buffers and vertex attributes. A negative attribute index (a name the
    // program lacks) is skipped.
    std::uint32_t createBuffer();
    void deleteBuffer(std::uint32_t buffer);
    void bindBuffer(std::int32_t target, std::uint32_t buffer);
    /// The numbers as 32-bit floats.
    void bufferData(std::int32_t target, const std::vector<float>& data, std::int32_t usage);
    void enableVertexAttribArray(std::int32_t index);
    void disableVertexAttribArray(std::int32_t index);
    /// `offset` in bytes into the bound array buffer.
    void vertexAttribPointer(std::int32_t index, std::int32_t size, std::int32_t type, bool normalized,
                             std::int32_t stride, std::int32_t offset);
    void drawArrays(std::int32_t mode, std::int32_t first, std::int32_t count);

    // Textures and framebuffers.
    void activeTexture(std::int32_t unit);
    void bindTexture(std::int32_t target, std::uint32_t texture);
    /// Specifies the storage of the bound texture without data.
    void texImage2D(std::int32_t target, std::int32_t level, std::int32_t internalFormat, std::int32_t width,
                    std::int32_t height, std::int32_t border, std::int32_t format, std::int32_t type);
    void bindFramebuffer(std::int32_t target, std::uint32_t framebuffer);
    std::int32_t checkFramebufferStatus(std::int32_t target) const;
    void clear(std::int32_t mask);
    void enable(std::int32_t capability);
    void disable(std::int32_t capability);

    // Uniforms of the current program. A location of -1 is ignored, as GL does;
    // numbers beyond the float range go as infinities.
    void uniform1i(std::int32_t location, std::int32_t value);
    void uniform1f(std::int32_t location, double value);
    void uniform2f(std::int32_t location, double x, double y);
    /// The numbers as 32-bit floats (beyond their range: infinities), count =
    /// their number; none sends nothing.
    void uniform1fv(std::int32_t location, const std::vector<double>& values);

private:
    bool alive_ = true;
};

}  // namespace platform::gl
