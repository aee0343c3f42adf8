// The game actors' steps into the renderer's draw stacks.

#include "game/actors/RendererLinks.h"

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/map/Sector.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/SectorRenderer.h"

namespace game::actors::renderer {

// The pointer is borrowed from the renderer, which keeps ownership; do not hold it beyond the
// renderer's own stack.
render::SectorDrawStack* drawStackOf(const map::Sector* sector) {
    if (!sector || !sector->renderer) return nullptr;
    return sector->renderer->myDrawStack.get();
}

// A null actor still yields an entry of the actor kind, just with no actor set, so the result is
// never null.
std::shared_ptr<render::DrawStackWrapper> makeActorEntry(const std::shared_ptr<com::corvex::models::Actor>& actor) {
    auto entry = std::make_shared<render::DrawStackWrapper>(render::DrawStackWrapper::DS_ACTOR);
    if (actor) entry->setActor(actor);
    return entry;
}

std::int32_t layerCount(const render::SectorDrawStack* stack) {
    return stack ? static_cast<std::int32_t>(stack->layers.size()) : 0;
}

void addToLayer(render::SectorDrawStack* stack, std::int32_t index,
                const std::shared_ptr<render::DrawStackWrapper>& entry) {
    // With three layers, indexes 0 to 2 pass and 3 is dropped silently, as are a null stack or
    // entry. A layer slot may itself be empty, which is checked next.
    if (!stack || !entry || index < 0 || static_cast<std::size_t>(index) >= stack->layers.size()) return;
    if (const auto& layer = stack->layers[static_cast<std::size_t>(index)]) layer->addActor(entry);
}

std::shared_ptr<com::corvex::models::Actor> makeEngineActor(
    const std::shared_ptr<com::corvex::models::actor::ActorType>& type, double x, double y) {
    using com::corvex::behavior::Script;
    // Null comes back when there is no engine or no type, so callers must check. The layer is
    // looked up by its ID on each call, so a changed rendering layer takes effect at the next
    // actor.
    const auto& engine = com::corvex::Engine::engine;
    if (!engine || !type) return nullptr;
    if (const auto layer = engine->getLayerById(render::MapDrawStack::renderingLayerID))
        return Script::createRecycledActorOnLayer(type, x, y, layer);
    return Script::createRecycledActor(type, x, y, Script::FRONT);
}

}  // namespace game::actors::renderer
