#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models::actor {
class ActorType;
}

namespace com::corvex::models::scene {

/// The placement of one actor: read from the scene file, or made by the
/// engine for an actor created while the game runs.
class ActorInstance : public runtime::Object {
    RUNTIME_CLASS(ActorInstance, runtime::Object)

    /// Placement ID, the key of the scene's `actors`; 100000000 for an actor created at run time.
    std::int32_t elementID = 0;
    std::int32_t x = 0;  ///< pixels
    std::int32_t y = 0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    /// The scene layer the actor goes on.
    std::int32_t layerID = 0;
    /// Whole degrees.
    std::int32_t angle = 0;
    std::int32_t groupID = 0;
    /// Resource ID of the actor type.
    std::int32_t actorID = 0;
    /// The placement carries its own behaviour values.
    bool isCustomized = false;
    /// Behaviour ID (decimal text) to BehaviorInstance; null unless customised.
    runtime::TextMapPtr behaviorValues;
    /// Looked up by `actorID` at construction; null when there is no such resource.
    std::shared_ptr<actor::ActorType> actorType;

    ActorInstance(std::int32_t elementID, std::int32_t x, std::int32_t y, double scaleX, double scaleY,
                  std::int32_t layerID, std::int32_t angle, std::int32_t groupID, std::int32_t actorID,
                  const runtime::TextMapPtr& behaviorValues, bool isCustomized);
};

}  // namespace com::corvex::models::scene
