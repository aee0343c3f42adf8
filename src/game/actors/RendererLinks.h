#pragma once

// The game actors' steps into the renderer's draw stacks that take more
// than a call: a sector's draw stack (absent before its renderer has made
// one), an actor's new draw-stack entry, the checked move of an entry onto
// a layer and an engine actor on the map draw stack's rendering layer.

#include <cstdint>
#include <memory>

namespace com::corvex::models {
class Actor;
}
namespace com::corvex::models::actor {
class ActorType;
}
namespace game::map {
class Sector;
}
namespace game::render {
class DrawStackWrapper;
class SectorDrawStack;
}  // namespace game::render

namespace game::actors::renderer {

/// The sector's draw stack (its renderer's `myDrawStack`), or null.
render::SectorDrawStack* drawStackOf(const map::Sector* sector);
/// A new actor entry bound to the engine actor.
std::shared_ptr<render::DrawStackWrapper> makeActorEntry(const std::shared_ptr<com::corvex::models::Actor>& actor);
/// The number of the stack's layers (0 without a stack).
std::int32_t layerCount(const render::SectorDrawStack* stack);
/// Puts the entry on layer `index` of the stack; nothing for an index
/// out of range.
void addToLayer(render::SectorDrawStack* stack, std::int32_t index,
                const std::shared_ptr<render::DrawStackWrapper>& entry);
/// A recycled engine actor of the type at the scene point, on the map draw
/// stack's rendering layer (the front layer while there is none).
std::shared_ptr<com::corvex::models::Actor> makeEngineActor(
    const std::shared_ptr<com::corvex::models::actor::ActorType>& type, double x, double y);

}  // namespace game::actors::renderer
