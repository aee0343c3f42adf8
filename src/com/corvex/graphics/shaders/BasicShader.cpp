#include "com/corvex/graphics/shaders/BasicShader.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/shaders/PostProcess.h"
#include "com/corvex/utils/motion/EasingFunction.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::shaders {

std::shared_ptr<BasicShader> BasicShader::combine(const std::shared_ptr<BasicShader>&) { CORVEX_UNBUILT(); }
void BasicShader::enable() { CORVEX_UNBUILT(); }
void BasicShader::disable() { CORVEX_UNBUILT(); }
void BasicShader::setProperty(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
double BasicShader::getProperty(const std::string&) { CORVEX_UNBUILT(); }
void BasicShader::setTimeScale(double) { CORVEX_UNBUILT(); }
void BasicShader::tweenProperty(const std::string&, double, double, std::shared_ptr<utils::motion::EasingFunction>) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(BasicShader, "com.corvex.graphics.shaders.BasicShader")
    RUNTIME_FIELD(multipassParent)
    RUNTIME_FIELD(multipassTarget)
    RUNTIME_FIELD(model)
    RUNTIME_METHOD(enable)
    RUNTIME_METHOD(disable)
    RUNTIME_METHOD(combine)
    RUNTIME_METHOD(setProperty)
    RUNTIME_METHOD(getProperty)
    RUNTIME_METHOD(setTimeScale)
    RUNTIME_METHOD(tweenProperty, 1.0, runtime::Dynamic())
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BasicShader)

}  // namespace com::corvex::graphics::shaders
