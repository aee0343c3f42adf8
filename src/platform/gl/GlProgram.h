#pragma once

#include <string>

namespace platform::gl {

/// A linked GLSL program of one vertex and one fragment shader. Needs a
/// current context for its whole life.
class GlProgram {
public:
    /// Compiles and links; throws std::runtime_error with the driver's log.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned id() const { return program_; }
    void use() const;
    /// -1 when the program has no such active uniform.
    int uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace platform::gl
