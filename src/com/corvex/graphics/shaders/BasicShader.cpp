/*
 * Links effect shaders into chains and passes each shader's calls on to its own pass. combine sets
 * the links in both directions, the backward one owning, and enable gives the engine the pass of
 * the shader it is called on. Uniform calls are skipped while there is no pass, and enable and
 * disable do nothing without an engine.
 */
#include "com/corvex/graphics/shaders/BasicShader.h"

#include <unordered_set>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/shaders/PostProcess.h"
#include "com/corvex/utils/motion/EasingFunction.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace com::corvex::graphics::shaders {

BasicShader::~BasicShader() {
    // The pass is shared and may outlive this shader, so its plain pointer back must not dangle.
    // It is cleared only if it still names this shader.
    if (model && model->pendingOwner_ == this) model->pendingOwner_ = nullptr;
}

std::shared_ptr<BasicShader> BasicShader::combine(const std::shared_ptr<BasicShader>& other) {
    if (!other) {
        multipassTarget.reset();
        return other;
    }
    // Each shader owns the one before it, so a loop would own itself and
    // never let the engine reach the start of the chain.
    std::unordered_set<const BasicShader*> before;
    // The insert test also ends the walk if the public parent fields already form a loop.
    for (const BasicShader* s = this; s && before.insert(s).second; s = s->multipassParent.get()) {
        if (s == other.get()) {
            RUNTIME_TRACE("A shader cannot be combined with itself or a shader before it in its chain.");
            return other;
        }
    }
    multipassTarget = other;
    // shared_from_this needs this shader to be held by a shared_ptr already, so combine cannot be
    // called from a constructor.
    other->multipassParent = std::static_pointer_cast<BasicShader>(shared_from_this());
    return other;
}

void BasicShader::enable() {
    if (model && Engine::engine) Engine::engine->addShader(model);
}

void BasicShader::disable() {
    if (Engine::engine) Engine::engine->clearShaders();
}

void BasicShader::setProperty(const std::string& name, const runtime::Dynamic& value) {
    if (model) model->setUniform(name, value);
}

double BasicShader::getProperty(const std::string& name) { return model ? model->getUniform(name) : -1; }

void BasicShader::setTimeScale(double scale) {
    if (model) model->timeScale = scale;
}

void BasicShader::tweenProperty(const std::string& name, double target, double duration,
                                std::shared_ptr<utils::motion::EasingFunction> easing) {
    if (model) model->tweenUniform(name, target, duration, std::move(easing));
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
