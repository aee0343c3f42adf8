#include "com/corvex/graphics/shaders/PostProcess.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/shaders/BasicShader.h"
#include "com/corvex/graphics/shaders/Shader.h"
#include "com/corvex/utils/motion/EasingFunction.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

std::int32_t PostProcess::UNIFORM_NOT_FOUND = -1;
std::string PostProcess::vertexShader =
    "\n#ifdef GL_ES\n\tprecision mediump float;\n#endif\n\nattribute vec4 aVertex;\n\nattribute vec2 aTexCoord;\n"
    "varying vec2 vTexCoord;\n\nvoid main() {\n\tvTexCoord = aTexCoord;\n\tgl_Position = vec4(aVertex.x, aVertex.y, "
    "0.0, 1.0);\n}";

PostProcess::PostProcess(const std::shared_ptr<BasicShader>& owner, const std::string&, bool)
    : basicShader(owner),
      uniforms(std::make_shared<runtime::TextMap>()),
      changedUniforms(std::make_shared<runtime::List>()),
      uniformTweens(std::make_shared<runtime::TextMap>()) {}

runtime::ListPtr PostProcess::get_vertices() { CORVEX_UNBUILT(); }
bool PostProcess::get_isSupported() { return true; }

void PostProcess::capture() { CORVEX_UNBUILT(); }
void PostProcess::rebuild() { CORVEX_UNBUILT(); }
void PostProcess::createTexture(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void PostProcess::setUniform(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
double PostProcess::getUniform(const std::string&) { CORVEX_UNBUILT(); }
void PostProcess::tweenUniform(const std::string&, double, double, std::shared_ptr<utils::motion::EasingFunction>) {
    CORVEX_UNBUILT();
}
void PostProcess::renderGL(platform::gl::GlRenderer&) { CORVEX_UNBUILT(); }
void PostProcess::renderGLMask(platform::gl::GlRenderer&) { CORVEX_UNBUILT(); }
void PostProcess::enterFrame(std::int32_t) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(PostProcess, "com.corvex.graphics.shaders.PostProcess")
    // table entries wait for the platform's GL objects: gl, texture
    RUNTIME_FIELD(fullScreenShader)
    RUNTIME_FIELD(buffer)
    RUNTIME_FIELD(basicShader)
    RUNTIME_FIELD(time)
    RUNTIME_FIELD(timeScale)
    RUNTIME_FIELD(vertexSlot)
    RUNTIME_FIELD(texCoordSlot)
    RUNTIME_FIELD(imageUniform)
    RUNTIME_FIELD(resolutionUniform)
    RUNTIME_FIELD(resolutionUsUniform)
    RUNTIME_FIELD(timeUniform)
    RUNTIME_FIELD(uniforms)
    RUNTIME_FIELD(changedUniforms)
    RUNTIME_FIELD(uniformTweens)
    RUNTIME_METHOD(capture)
    RUNTIME_METHOD(rebuild)
    RUNTIME_METHOD(createTexture)
    RUNTIME_METHOD(setUniform)
    RUNTIME_METHOD(getUniform)
    RUNTIME_METHOD(tweenUniform, 1.0, runtime::Dynamic())
    RUNTIME_STATIC_FIELD(UNIFORM_NOT_FOUND)
    RUNTIME_STATIC_FIELD(vertexShader)
    RUNTIME_STATIC_ACCESSOR_READONLY(vertices, get_vertices)
    RUNTIME_STATIC_ACCESSOR_READONLY(isSupported, get_isSupported)
    RUNTIME_STATIC_METHOD(get_vertices)
    RUNTIME_STATIC_METHOD(get_isSupported)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<BasicShader>, std::string, bool)
    RUNTIME_CONSTRUCTOR_DEFAULTS(false)
RUNTIME_CLASS_TABLE_END(PostProcess)

}  // namespace com::corvex::graphics::shaders
