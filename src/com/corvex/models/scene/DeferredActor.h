#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"

namespace com::corvex::models::actor {
class ActorType;
}

namespace com::corvex::models::scene {

/// An actor a behaviour asked to be created once the next scene has loaded.
class DeferredActor : public runtime::Object {
    RUNTIME_CLASS(DeferredActor, runtime::Object)

    std::shared_ptr<actor::ActorType> type;
    double x = 0;  ///< pixels
    double y = 0;
    /// The layer argument of the engine's actor creation, passed on unchanged.
    std::int32_t layer = 0;

    DeferredActor(const std::shared_ptr<actor::ActorType>& type, double x, double y, std::int32_t layer);
};

}  // namespace com::corvex::models::scene
