// The game actors' calls into the renderer's draw stacks, by member name.

#include "game/actors/RendererLinks.h"

#include <string_view>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YCamera.h"
#include "game/map/Links.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/SectorRenderer.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::actors::renderer {

namespace {

constexpr std::string_view ENTRY = "game.render.DrawStackWrapper";
constexpr std::string_view MAP_STACK = "game.render.MapDrawStack";

void callWithout(const runtime::ObjectPtr& o, std::string_view method) {
    if (o) map::links::call(o, method);
}

}  // namespace

runtime::ObjectPtr drawStackOf(const map::Sector* sector) {
    if (!sector || !sector->renderer) return nullptr;
    return sector->renderer->getFieldByName("myDrawStack").object();
}

runtime::ObjectPtr makeActorEntry(const std::shared_ptr<com::corvex::models::Actor>& actor) {
    runtime::ObjectPtr entry = map::links::make(ENTRY, runtime::List{0});
    if (entry && actor) map::links::call(entry, "setActor", runtime::List{runtime::Dynamic(runtime::ObjectPtr(actor))});
    return entry;
}

bool entryOnLayer(const runtime::ObjectPtr& entry) {
    return entry && entry->getFieldByName("on_layer").object() != nullptr;
}

void pullActorEntry(const runtime::ObjectPtr& stack, const runtime::ObjectPtr& entry) {
    if (stack && entry) map::links::call(stack, "pullActorWrapper", runtime::List{runtime::Dynamic(entry)});
}

std::int32_t layerCount(const runtime::ObjectPtr& stack) {
    if (!stack) return 0;
    const runtime::ListPtr layers = stack->getFieldByName("layers").list();
    return layers ? static_cast<std::int32_t>(layers->size()) : 0;
}

void addToLayer(const runtime::ObjectPtr& stack, std::int32_t index, const runtime::ObjectPtr& entry) {
    if (!stack || !entry || index < 0) return;
    const runtime::ListPtr layers = stack->getFieldByName("layers").list();
    if (!layers || static_cast<std::size_t>(index) >= layers->size()) return;
    map::links::call((*layers)[static_cast<std::size_t>(index)].object(), "addActor",
                     runtime::List{runtime::Dynamic(entry)});
}

void sortActorsFlag(const runtime::ObjectPtr& stack) { callWithout(stack, "sortActorsFlag"); }
void castActorShadowsFlag(const runtime::ObjectPtr& stack) { callWithout(stack, "castActorShadowsFlag"); }
void updateLightsFlag(const runtime::ObjectPtr& stack) { callWithout(stack, "updateLightsFlag"); }
void hideStack(const runtime::ObjectPtr& stack) { callWithout(stack, "hideMe"); }
void showStack(const runtime::ObjectPtr& stack) { callWithout(stack, "showMe"); }

void loadSectorDrawStack(const std::shared_ptr<map::Sector>& sector) {
    map::links::callStatic(MAP_STACK, "loadSectorDrawStack", runtime::List{runtime::Dynamic(runtime::ObjectPtr(sector))});
}

void updatePlayerPosition(const std::shared_ptr<com::corvex::models::Actor>& actor, bool forced) {
    if (map::links::hasStatic(MAP_STACK, "updatePlayerPosition")) {
        map::links::callStatic(MAP_STACK, "updatePlayerPosition",
                               runtime::List{runtime::Dynamic(runtime::ObjectPtr(actor)), forced});
        return;
    }
    // Without the map draw stack: the same follow of the actor's sector.
    if (!actor || !map::MapNode::updateActorSector(actor, forced)) return;
    const auto& m = map::MapNode::currentMap;
    if (const auto s = m ? m->getSector(actor->currentSector) : nullptr) YCamera::setCameraToSector(s, forced);
}

std::int32_t renderingLayerID() { return map::links::getStatic(MAP_STACK, "renderingLayerID").toInt(); }

std::shared_ptr<com::corvex::models::Actor> makeEngineActor(
    const std::shared_ptr<com::corvex::models::actor::ActorType>& type, double x, double y) {
    using com::corvex::behavior::Script;
    const auto& engine = com::corvex::Engine::engine;
    if (!engine || !type) return nullptr;
    if (const auto layer = engine->getLayerById(renderingLayerID())) return Script::createRecycledActorOnLayer(type, x, y, layer);
    return Script::createRecycledActor(type, x, y, Script::FRONT);
}

}  // namespace game::actors::renderer
