#include "com/corvex/graphics/shaders/Shader.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace runtime {

/// A source given by name: a record (an object or a text map) whose "src"
/// is the text and whose "fragment" tells a fragment program (a number
/// counts as true when its integer part is not 0; a missing one as false).
template <>
struct Convert<com::corvex::graphics::shaders::ShaderSource> {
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
        bool isFragment = fragment.isNumber() ? fragment.toInt() != 0 : fragment.toBool();
        return {Convert<std::string>::from(field("src")), isFragment};
    }
};

}  // namespace runtime

namespace com::corvex::graphics::shaders {

Shader::Shader(const std::vector<ShaderSource>&) { CORVEX_UNBUILT(); }

std::uint32_t Shader::compile(const std::string&, std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t Shader::attribute(const std::string&) { CORVEX_UNBUILT(); }
std::int32_t Shader::uniform(const std::string&) { CORVEX_UNBUILT(); }
void Shader::bind() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Shader, "com.corvex.graphics.shaders.Shader")
    RUNTIME_FIELD(program)
    RUNTIME_METHOD(bind)
    RUNTIME_METHOD(compile)
    RUNTIME_METHOD(uniform)
    RUNTIME_METHOD(attribute)
    RUNTIME_CONSTRUCTOR(std::vector<ShaderSource>)
RUNTIME_CLASS_TABLE_END(Shader)

}  // namespace com::corvex::graphics::shaders
