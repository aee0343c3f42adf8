/*
 * Compiles two GLSL sources and links them into one program, turning a failure at either stage
 * into an exception that carries the driver's log. The shader objects serve only the constructor,
 * which frees them whether or not it succeeds; the program name is all that is kept. Uniform
 * locations can be asked for at any time, but setting their values needs use() first.
 */
#include "platform/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

#include "platform/gl/GlHeaders.h"

namespace platform::gl {

namespace {

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zero character is there, so the result is a valid empty string when there is no
    // log.
    std::vector<char> log(length > 1 ? length : 1, '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(length > 1 ? length : 1, '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

GLuint compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    if (shader == 0) throw std::runtime_error("Cannot create a shader");
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log goes with the shader, so it is fetched before the deletion.
        std::string log = shaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "Vertex" : "Fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the vertex shader has to be freed
        // here.
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // The quad feeds these two attributes; binding them keeps every program
    // usable with it whatever order the driver would pick.
    glBindAttribLocation(program_, 0, "position");
    // Bound locations take effect at the next link, so both calls must precede it.
    glBindAttribLocation(program_, 1, "texCoord");
    glLinkProgram(program_);
    // The linked program no longer needs its shaders; once detached, they are freed at the
    // deletion and not merely marked.
    glDetachShader(program_, vs);
    glDetachShader(program_, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = programLog(program_);
        glDeleteProgram(program_);
        program_ = 0;
        throw std::runtime_error("Shader program does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

void GlProgram::use() const { glUseProgram(program_); }

int GlProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace platform::gl
