/*
 * Lets callers drive GL with plain integers, strings and vectors, casting them to GL's types on
 * the way. The object holds no GL names of its own: its one piece of state is the alive_ flag,
 * which each call tests before it touches GL. What a call works on is therefore whatever the
 * caller has bound or made current before it. GL's own refusals are not turned into exceptions;
 * they stay in GL's error flag until getError() fetches them.
 */
#include "platform/gl/GlContext.h"

#include <cstdint>
#include <limits>

#include "platform/gl/GlHeaders.h"

namespace platform::gl {

namespace {

// A double beyond the float range becomes an infinity instead of an
// undefined conversion.
GLfloat toGlFloat(double value) {
    // The largest float is exact as a double, so the comparisons lose nothing: 1e39 lies above
    // about 3.4e38 and becomes infinity, -1e39 becomes minus infinity.
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    // A NaN fails both comparisons and arrives here, where the cast keeps it a NaN.
    return static_cast<GLfloat>(value);
}

}  // namespace

// The header spells the values out because it includes no GL header; these checks stop the build
// if one differs from GL's. A constant added there needs its own line here.
static_assert(GlContext::VERTEX_SHADER == GL_VERTEX_SHADER);
static_assert(GlContext::FRAGMENT_SHADER == GL_FRAGMENT_SHADER);
static_assert(GlContext::COMPILE_STATUS == GL_COMPILE_STATUS);
static_assert(GlContext::LINK_STATUS == GL_LINK_STATUS);
static_assert(GlContext::VALIDATE_STATUS == GL_VALIDATE_STATUS);
static_assert(GlContext::FRAMEBUFFER == GL_FRAMEBUFFER);
static_assert(GlContext::FRAMEBUFFER_COMPLETE == GL_FRAMEBUFFER_COMPLETE);
static_assert(GlContext::FRAMEBUFFER_INCOMPLETE_ATTACHMENT == GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT);
static_assert(GlContext::FRAMEBUFFER_UNSUPPORTED == GL_FRAMEBUFFER_UNSUPPORTED);
static_assert(GlContext::ARRAY_BUFFER == GL_ARRAY_BUFFER);
static_assert(GlContext::STATIC_DRAW == GL_STATIC_DRAW);
static_assert(GlContext::DEPTH_BUFFER_BIT == GL_DEPTH_BUFFER_BIT);
static_assert(GlContext::COLOR_BUFFER_BIT == GL_COLOR_BUFFER_BIT);
static_assert(GlContext::TEXTURE_2D == GL_TEXTURE_2D);
static_assert(GlContext::TEXTURE0 == GL_TEXTURE0);
static_assert(GlContext::FLOAT == GL_FLOAT);
static_assert(GlContext::UNSIGNED_BYTE == GL_UNSIGNED_BYTE);
static_assert(GlContext::TRIANGLES == GL_TRIANGLES);
static_assert(GlContext::RGB == GL_RGB);
static_assert(GlContext::MAX_TEXTURE_SIZE == GL_MAX_TEXTURE_SIZE);
static_assert(GlContext::SHADING_LANGUAGE_VERSION == GL_SHADING_LANGUAGE_VERSION);

// Judged by whether GL reports a shading language version at all; the version itself is not
// compared with anything.
bool GlContext::supportsShaders() const { return alive_ && !getString(SHADING_LANGUAGE_VERSION).empty(); }

std::string GlContext::getString(std::int32_t name) const {
    if (!alive_) return {};
    const GLubyte* text = glGetString(static_cast<GLenum>(name));
    // GL answers null for a name it refuses, and a std::string must not be built from null. The
    // text belongs to GL, so it is copied into the result.
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::int32_t GlContext::getInteger(std::int32_t name) const {
    if (!alive_) return 0;
    // GL writes nothing for a name it refuses, so the preset 0 is the answer then. There is room
    // for one number: a name with several values, such as the viewport's four, must not be asked
    // for here.
    GLint value = 0;
    glGetIntegerv(static_cast<GLenum>(name), &value);
    return value;
}

// Reading the flag also clears it, so the same error is not reported twice. The 0 given after the
// context is lost equals GL_NO_ERROR.
std::int32_t GlContext::getError() const { return alive_ ? static_cast<std::int32_t>(glGetError()) : 0; }

std::uint32_t GlContext::createProgram() { return alive_ ? glCreateProgram() : 0; }

void GlContext::deleteProgram(std::uint32_t program) {
    // A program that is still current is only marked by GL and goes once another takes its place.
    if (alive_ && program != 0) glDeleteProgram(program);
}

std::uint32_t GlContext::createShader(std::int32_t type) {
    return alive_ ? glCreateShader(static_cast<GLenum>(type)) : 0;
}

void GlContext::shaderSource(std::uint32_t shader, const std::string& source) {
    if (!alive_) return;
    const GLchar* text = source.data();
    // With the length given, GL does not look for a terminating zero. It copies the text during
    // the call, so the source may be dropped afterwards.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
}

void GlContext::compileShader(std::uint32_t shader) {
    if (alive_) glCompileShader(shader);
}

std::int32_t GlContext::getShaderParameter(std::uint32_t shader, std::int32_t name) const {
    // For COMPILE_STATUS this 0 reads as GL_FALSE, so a lost context looks like a failed
    // compilation.
    if (!alive_) return 0;
    GLint value = 0;
    glGetShaderiv(shader, static_cast<GLenum>(name), &value);
    return value;
}

std::string GlContext::getShaderInfoLog(std::uint32_t shader) const {
    if (!alive_) return {};
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminating zero: 0 means no log and 1 an empty one.
    if (length <= 1) return {};
    std::string log(static_cast<size_t>(length), '\0');
    GLsizei written = 0;
    glGetShaderInfoLog(shader, length, &written, log.data());
    // Cuts off the terminator: for the log "bad" the length is 4 and written is 3, so the string
    // ends up with 3 characters.
    log.resize(static_cast<size_t>(written > 0 ? written : 0));
    return log;
}

void GlContext::attachShader(std::uint32_t program, std::uint32_t shader) {
    if (alive_) glAttachShader(program, shader);
}

void GlContext::deleteShader(std::uint32_t shader) {
    // A shader still attached to a program lives on until it is detached or that program is
    // deleted.
    if (alive_ && shader != 0) glDeleteShader(shader);
}

void GlContext::linkProgram(std::uint32_t program) {
    if (alive_) glLinkProgram(program);
}

std::int32_t GlContext::getProgramParameter(std::uint32_t program, std::int32_t name) const {
    if (!alive_) return 0;
    GLint value = 0;
    glGetProgramiv(program, static_cast<GLenum>(name), &value);
    return value;
}

// Takes the same steps as getShaderInfoLog(), terminator included.
std::string GlContext::getProgramInfoLog(std::uint32_t program) const {
    if (!alive_) return {};
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) return {};
    std::string log(static_cast<size_t>(length), '\0');
    GLsizei written = 0;
    glGetProgramInfoLog(program, length, &written, log.data());
    log.resize(static_cast<size_t>(written > 0 ? written : 0));
    return log;
}

void GlContext::useProgram(std::uint32_t program) {
    if (alive_) glUseProgram(program);
}

std::int32_t GlContext::getAttribLocation(std::uint32_t program, const std::string& name) const {
    // The program must have been linked before. The -1 can go straight on to the attribute calls,
    // which skip negative indices.
    return alive_ ? glGetAttribLocation(program, name.c_str()) : -1;
}

std::int32_t GlContext::getUniformLocation(std::uint32_t program, const std::string& name) const {
    return alive_ ? glGetUniformLocation(program, name.c_str()) : -1;
}

std::uint32_t GlContext::createBuffer() {
    GLuint buffer = 0;
    // GL only reserves the name here; the first bindBuffer() makes it a buffer.
    if (alive_) glGenBuffers(1, &buffer);
    return buffer;
}

void GlContext::deleteBuffer(std::uint32_t buffer) {
    if (alive_ && buffer != 0) glDeleteBuffers(1, &buffer);
}

void GlContext::bindBuffer(std::int32_t target, std::uint32_t buffer) {
    if (alive_) glBindBuffer(static_cast<GLenum>(target), buffer);
}

void GlContext::bufferData(std::int32_t target, const std::vector<float>& data, std::int32_t usage) {
    if (!alive_) return;
    // GL wants the size in bytes: 12 floats give 48. The numbers are copied and replace all that
    // the bound buffer held.
    glBufferData(static_cast<GLenum>(target), static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 static_cast<GLenum>(usage));
}

void GlContext::enableVertexAttribArray(std::int32_t index) {
    // Without the test, -1 would turn into 4294967295 in the cast and GL would raise an error.
    if (alive_ && index >= 0) glEnableVertexAttribArray(static_cast<GLuint>(index));
}

void GlContext::disableVertexAttribArray(std::int32_t index) {
    if (alive_ && index >= 0) glDisableVertexAttribArray(static_cast<GLuint>(index));
}

void GlContext::vertexAttribPointer(std::int32_t index, std::int32_t size, std::int32_t type, bool normalized,
                                    std::int32_t stride, std::int32_t offset) {
    if (!alive_ || index < 0) return;
    // GL takes the byte offset in the guise of a pointer. With a stride of 16, an offset of 8
    // starts at the third float of each vertex. The attribute remembers the buffer bound to
    // ARRAY_BUFFER now, so bindBuffer() has to come first.
    glVertexAttribPointer(static_cast<GLuint>(index), size, static_cast<GLenum>(type), normalized ? GL_TRUE : GL_FALSE,
                          stride, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)));
}

void GlContext::drawArrays(std::int32_t mode, std::int32_t first, std::int32_t count) {
    // Both numbers count vertices: a count of 6 with TRIANGLES draws two triangles.
    if (alive_) glDrawArrays(static_cast<GLenum>(mode), first, count);
}

void GlContext::activeTexture(std::int32_t unit) {
    // The unit is an enum, TEXTURE0 + n, whereas a sampler uniform takes the bare n: unit 1 is
    // 0x84C1 here and 1 in uniform1i().
    if (alive_) glActiveTexture(static_cast<GLenum>(unit));
}

void GlContext::bindTexture(std::int32_t target, std::uint32_t texture) {
    if (alive_) glBindTexture(static_cast<GLenum>(target), texture);
}

void GlContext::texImage2D(std::int32_t target, std::int32_t level, std::int32_t internalFormat, std::int32_t width,
                           std::int32_t height, std::int32_t border, std::int32_t format, std::int32_t type) {
    if (!alive_) return;
    // With null for the pixels, the texels are undefined until something is drawn or cleared into
    // them.
    glTexImage2D(static_cast<GLenum>(target), level, internalFormat, width, height, border, static_cast<GLenum>(format),
                 static_cast<GLenum>(type), nullptr);
}

void GlContext::bindFramebuffer(std::int32_t target, std::uint32_t framebuffer) {
    // A framebuffer of 0 selects GL's default one.
    if (alive_) glBindFramebuffer(static_cast<GLenum>(target), framebuffer);
}

std::int32_t GlContext::checkFramebufferStatus(std::int32_t target) const {
    // The 0 for a lost context differs from FRAMEBUFFER_COMPLETE, so a caller testing for that
    // sees a failure.
    return alive_ ? static_cast<std::int32_t>(glCheckFramebufferStatus(static_cast<GLenum>(target))) : 0;
}

void GlContext::clear(std::int32_t mask) {
    // Bits may be combined: colour and depth together are 0x4100.
    if (alive_) glClear(static_cast<GLbitfield>(mask));
}

void GlContext::enable(std::int32_t capability) {
    if (alive_) glEnable(static_cast<GLenum>(capability));
}

void GlContext::disable(std::int32_t capability) {
    if (alive_) glDisable(static_cast<GLenum>(capability));
}

void GlContext::uniform1i(std::int32_t location, std::int32_t value) {
    // The value goes to the program made current by useProgram(), so the location must come from
    // that same program.
    if (alive_ && location != -1) glUniform1i(location, value);
}

void GlContext::uniform1f(std::int32_t location, double value) {
    if (alive_ && location != -1) glUniform1f(location, toGlFloat(value));
}

void GlContext::uniform2f(std::int32_t location, double x, double y) {
    if (alive_ && location != -1) glUniform2f(location, toGlFloat(x), toGlFloat(y));
}

void GlContext::uniform1fv(std::int32_t location, const std::vector<double>& values) {
    if (!alive_ || location == -1 || values.empty()) return;
    std::vector<GLfloat> floats;
    floats.reserve(values.size());
    // GL takes an array of floats, so the doubles are narrowed one by one into a temporary, which
    // GL has read by the time the call returns.
    for (double v : values) floats.push_back(toGlFloat(v));
    glUniform1fv(location, static_cast<GLsizei>(floats.size()), floats.data());
}

}  // namespace platform::gl
