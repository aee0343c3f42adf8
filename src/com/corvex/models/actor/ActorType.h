#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/models/Resource.h"
#include "runtime/Dynamic.h"

namespace com::corvex::physics {
class B2BodyDef;
}

namespace com::corvex::models::actor {

/// A kind of actor: the group its actors join, the sprite that shows them,
/// the behaviours attached to them, the body settings and the physics mode.
class ActorType : public Resource {
    RUNTIME_CLASS(ActorType, Resource)

    /// The group the actors join.
    std::int32_t groupID = 0;
    /// Resource ID of the sprite that shows the actors.
    std::int32_t spriteID = 0;
    /// Behaviour ID (decimal text) to BehaviorInstance.
    runtime::TextMapPtr behaviorValues;
    /// The body settings used in normal physics.
    std::shared_ptr<physics::B2BodyDef> bodyDef;
    /// A PhysicsMode value.
    std::int32_t physicsMode = 0;
    bool autoScale = false;
    /// The actors take part in pausing the game.
    bool pausable = false;
    bool ignoreGravity = false;

    /// Loads no graphics.
    ActorType(std::int32_t ID, std::int32_t atlasID, const std::string& name, std::int32_t groupID,
              std::int32_t spriteID, const runtime::TextMapPtr& behaviorValues,
              const std::shared_ptr<physics::B2BodyDef>& bodyDef, std::int32_t physicsMode, bool autoScale,
              bool pausable, bool ignoreGravity);

    /// Loads the graphics of the type's sprite.
    void loadGraphics() override;
    void unloadGraphics() override;
    /// The type's name (not the ID and name of other resources).
    std::string toString() const override { return name; }
};

}  // namespace com::corvex::models::actor
