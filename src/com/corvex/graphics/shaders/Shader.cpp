/*
 * Builds a GL program from a list of sources on the stage's context and answers location and state
 * queries about it. Construction runs straight through compile, attach and link, and a failure is
 * traced and not thrown, so a caller has to ask usable() before drawing. Sources may also arrive
 * as dynamic records, which the converter at the top turns into ShaderSource values.
 */
#include "com/corvex/graphics/shaders/Shader.h"

#include "com/corvex/graphics/GLUtil.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/StageGl.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace runtime {

/// A source given by name: a record (an object or a text map) whose "src"
/// is the text and whose "fragment" tells a fragment program (a number
/// counts as true when its integer part is not 0; a missing one as false).
template <>
struct Convert<com::corvex::graphics::shaders::ShaderSource> {
    // A text map is tried before an object, and a value that is neither yields empty fields.
    static com::corvex::graphics::shaders::ShaderSource from(const Dynamic& v) {
        auto field = [&v](std::string_view name) -> Dynamic {
            if (auto map = v.textMap()) {
                auto it = map->find(name);
                return it != map->end() ? it->second : Dynamic();
            }
            if (auto object = v.object()) return object->getField(name);
            return {};
        };
        Dynamic fragment = field("fragment");
        // Numbers go through their integer part, so 1 selects a fragment program while 0.5 selects
        // a vertex program.
        bool isFragment = fragment.isNumber() ? fragment.toInt() != 0 : fragment.toBool();
        return {Convert<std::string>::from(field("src")), isFragment};
    }
};

}  // namespace runtime

namespace com::corvex::graphics::shaders {

using platform::gl::GlContext;

Shader::Shader(const std::vector<ShaderSource>& sources) {
    if (auto stage = GLUtil::stageGl()) gl_ = stage->window->gl();
    if (!gl_) return;
    // Two copies are kept because `program` can be reassigned by name, while made_ must still name
    // the program to delete.
    program = made_ = gl_->createProgram();
    for (const ShaderSource& source : sources) {
        const std::uint32_t shader =
            compile(source.src, source.fragment ? GlContext::FRAGMENT_SHADER : GlContext::VERTEX_SHADER);
        // The program stays unlinked, with the shaders attached so far.
        if (shader == 0) return;
        gl_->attachShader(program, shader);
        // GL keeps an attached shader alive until its program goes, so deleting it here only gives
        // up this reference and leaves nothing to release later.
        gl_->deleteShader(shader);
    }
    gl_->linkProgram(program);
    // Linking reports failure only through this status; the constructor still finishes, with
    // `program` not 0.
    if (gl_->getProgramParameter(program, GlContext::LINK_STATUS) == 0) {
        RUNTIME_TRACE(gl_->getProgramInfoLog(program));
        RUNTIME_TRACE("VALIDATE_STATUS: " +
                      std::to_string(gl_->getProgramParameter(program, GlContext::VALIDATE_STATUS)));
        RUNTIME_TRACE("ERROR: " + std::to_string(gl_->getError()));
    }
}

Shader::~Shader() {
    if (gl_) gl_->deleteProgram(made_);
}

// The caller owns the returned shader object and must delete it. A result of 0 stands for both a
// missing context and a failed compile, and the failed object is already deleted by then.
std::uint32_t Shader::compile(const std::string& source, std::int32_t type) {
    if (!gl_) return 0;
    const std::uint32_t shader = gl_->createShader(type);
    gl_->shaderSource(shader, source);
    gl_->compileShader(shader);
    if (gl_->getShaderParameter(shader, GlContext::COMPILE_STATUS) == 0) {
        RUNTIME_TRACE(gl_->getShaderInfoLog(shader));
        RUNTIME_TRACE("From source:\n" + source);
        gl_->deleteShader(shader);
        return 0;
    }
    return shader;
}

std::int32_t Shader::attribute(const std::string& name) {
    return gl_ ? gl_->getAttribLocation(program, name) : -1;
}

std::int32_t Shader::uniform(const std::string& name) {
    return gl_ ? gl_->getUniformLocation(program, name) : -1;
}

void Shader::bind() {
    if (gl_) gl_->useProgram(program);
}

// Asks GL on each call and caches nothing, so the answer follows `program` even after it has been
// replaced.
bool Shader::usable() const {
    return gl_ && program != 0 && gl_->getProgramParameter(program, GlContext::LINK_STATUS) != 0;
}

RUNTIME_CLASS_TABLE(Shader, "com.corvex.graphics.shaders.Shader")
    RUNTIME_FIELD(program)
    RUNTIME_METHOD(bind)
    RUNTIME_METHOD(compile)
    RUNTIME_METHOD(uniform)
    RUNTIME_METHOD(attribute)
    RUNTIME_CONSTRUCTOR(std::vector<ShaderSource>)
RUNTIME_CLASS_TABLE_END(Shader)

}  // namespace com::corvex::graphics::shaders
