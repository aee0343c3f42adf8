#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::utils::motion {
class EasingFunction;
}

namespace com::corvex::graphics::shaders {

class PostProcess;

/// The base of the full-screen effect shaders. Each owns one pass, its
/// `model`, made by the effect's constructor; shaders combine into chains
/// a -> b -> c whose passes run in that order, enabled from the last one.
/// The effect's values are uniforms of the pass, set by name.
///
/// A chain is held from its end: each shader keeps the one before it
/// (multipassParent) and refers to the one after it without keeping it, so
/// that holding the last shader keeps the whole chain and no cycle forms.
class BasicShader : public runtime::Object {
    RUNTIME_CLASS(BasicShader, runtime::Object)

    BasicShader() = default;
    ~BasicShader() override;
    BasicShader(const BasicShader&) = delete;
    BasicShader& operator=(const BasicShader&) = delete;

    /// The shader combined before this one.
    std::shared_ptr<BasicShader> multipassParent;
    /// The shader combined after this one; its pass receives this one's output.
    std::weak_ptr<BasicShader> multipassTarget;
    /// This shader's pass.
    std::shared_ptr<PostProcess> model;

    /// Links this -> other and returns other, so that a.combine(b).combine(c)
    /// builds a -> b -> c. An earlier target keeps naming this as its parent.
    /// A link that would close a loop (other is this shader or one before
    /// it) is refused with a trace: the chain is walked back to its start.
    std::shared_ptr<BasicShader> combine(const std::shared_ptr<BasicShader>& other);
    /// Installs this pass and those of every shader before it in the chain,
    /// after removing whatever is installed. A shader without a pass (a
    /// plain one made by name) does nothing here and below.
    void enable();
    /// Removes every installed pass, not only this shader's.
    void disable();
    /// The pass's uniform `name` (a number or a list of numbers).
    ///
    /// These two hide runtime::Object's property access of the same names,
    /// which stays reachable through a runtime::Object reference.
    void setProperty(const std::string& name, const runtime::Dynamic& value);
    /// The value set before, or -1 for a name never set.
    double getProperty(const std::string& name);
    /// The factor of the pass's running time ("uTime").
    void setTimeScale(double scale);
    /// Moves the uniform towards `target` over `duration` seconds.
    void tweenProperty(const std::string& name, double target, double duration = 1,
                       std::shared_ptr<utils::motion::EasingFunction> easing = nullptr);
};

}  // namespace com::corvex::graphics::shaders
