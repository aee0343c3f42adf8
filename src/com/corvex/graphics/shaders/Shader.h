#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"

namespace platform::gl {
class GlContext;
}

namespace com::corvex::graphics::shaders {

/// One GLSL source of a program.
struct ShaderSource {
    /// The complete source.
    std::string src;
    /// A fragment program (true) or a vertex program (false).
    bool fragment = false;
};

/// One GL program linked from an ordered list of sources. A source that
/// does not compile, or a program that does not link, is traced with the
/// driver's log and leaves an unusable program (every location -1); nothing
/// is thrown. Its GL calls go to the context of the engine's stage; without
/// one the program is 0 and unusable.
class Shader : public runtime::Object {
    RUNTIME_CLASS(Shader, runtime::Object)

    /// Compiles and attaches the sources in order, then links; stops before
    /// linking at the first source that does not compile.
    explicit Shader(const std::vector<ShaderSource>& sources);
    /// Deletes the program it made (the one in `program` may have been
    /// replaced by name and is then left alone).
    ~Shader() override;
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// The GL program's name, made by the constructor.
    std::uint32_t program = 0;

    /// The compiled shader object, or none (0) when it does not compile.
    std::uint32_t compile(const std::string& source, std::int32_t type);
    /// The attribute's location; -1 when the program has no such active one.
    std::int32_t attribute(const std::string& name);
    /// The uniform's location; -1 when the program has no such active one.
    std::int32_t uniform(const std::string& name);
    /// Makes the program current.
    void bind();

    /// Whether the program linked, so that drawing with it works.
    bool usable() const;

private:
    std::shared_ptr<platform::gl::GlContext> gl_;
    std::uint32_t made_ = 0;
};

}  // namespace com::corvex::graphics::shaders
