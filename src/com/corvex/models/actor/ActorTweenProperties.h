#pragma once

#include <memory>

#include "com/corvex/utils/motion/TweenFloat.h"
#include "runtime/Class.h"

namespace com::corvex::models::actor {

/// The four tweens of an actor: position (left and top edge), angle in
/// degrees, display alpha and scale. The actor gives each its update
/// callback, which writes the tweened value back.
class ActorTweenProperties : public runtime::Object {
    RUNTIME_CLASS(ActorTweenProperties, runtime::Object)
public:
    std::shared_ptr<utils::motion::TweenFloat2> xy = std::make_shared<utils::motion::TweenFloat2>();
    std::shared_ptr<utils::motion::TweenFloat> angle = std::make_shared<utils::motion::TweenFloat>();
    std::shared_ptr<utils::motion::TweenFloat> alpha = std::make_shared<utils::motion::TweenFloat>();
    std::shared_ptr<utils::motion::TweenFloat2> realScaleXY = std::make_shared<utils::motion::TweenFloat2>();

    ActorTweenProperties() = default;

    /// Takes each running tween out of the tween manager without a callback;
    /// the actor keeps the values last written.
    void cancel();
    void pause();
    void unpause();
};

using ActorTweenPropertiesPtr = std::shared_ptr<ActorTweenProperties>;

}  // namespace com::corvex::models::actor
