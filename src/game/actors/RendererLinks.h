#pragma once

// What the game actors and the camera ask of the renderer's run-time draw
// stacks: a game actor's draw-stack entry, the sector draw stack of a
// sector and its layers and flags, and the map draw stack's statics. The
// draw-stack classes are reached through their members' names (the
// renderer's classes are built beside these), so this file is the one place
// to type them once they have landed; until then every call on a missing
// stack or entry does nothing.

#include <cstdint>
#include <memory>

#include "runtime/Object.h"

namespace com::corvex::models {
class Actor;
}
namespace com::corvex::models::actor {
class ActorType;
}
namespace game::map {
class Sector;
}

namespace game::actors::renderer {

/// The sector's draw stack (its renderer's `myDrawStack`), or null.
runtime::ObjectPtr drawStackOf(const map::Sector* sector);
/// A new actor entry bound to the engine actor, or null.
runtime::ObjectPtr makeActorEntry(const std::shared_ptr<com::corvex::models::Actor>& actor);
/// Whether the entry is on a layer.
bool entryOnLayer(const runtime::ObjectPtr& entry);
void pullActorEntry(const runtime::ObjectPtr& stack, const runtime::ObjectPtr& entry);
/// The number of the stack's layers (0 without a stack).
std::int32_t layerCount(const runtime::ObjectPtr& stack);
/// Puts the entry on layer `index` of the stack (checked by the caller).
void addToLayer(const runtime::ObjectPtr& stack, std::int32_t index, const runtime::ObjectPtr& entry);
void sortActorsFlag(const runtime::ObjectPtr& stack);
void castActorShadowsFlag(const runtime::ObjectPtr& stack);
void updateLightsFlag(const runtime::ObjectPtr& stack);
void hideStack(const runtime::ObjectPtr& stack);
void showStack(const runtime::ObjectPtr& stack);
/// The map draw stack's operations and statics. Without the map draw
/// stack, `updatePlayerPosition` follows the actor's sector itself
/// (`MapNode.updateActorSector`, then `YCamera.setCameraToSector`).
void loadSectorDrawStack(const std::shared_ptr<map::Sector>& sector);
void updatePlayerPosition(const std::shared_ptr<com::corvex::models::Actor>& actor, bool forced);
std::int32_t renderingLayerID();
/// A recycled engine actor of the type at the scene point, on the map draw
/// stack's rendering layer (the front layer while there is none).
std::shared_ptr<com::corvex::models::Actor> makeEngineActor(
    const std::shared_ptr<com::corvex::models::actor::ActorType>& type, double x, double y);

}  // namespace game::actors::renderer
