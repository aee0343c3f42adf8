// The facade's share of the resource definitions: reading, restarting and
// listing, handed on to the resource handler.

#include <string>

#include "game/actors/World.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapSpecial.h"
#include "game/player/MobileIndexData.h"
#include "game/player/ImageResource.h"
#include "game/render/MapDrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "platform/display/BitmapData.h"
#include "runtime/List.h"

namespace game::facade {

using resources::ResourceHandler;

std::vector<std::string> BrenicEngine::readIndex(const std::string& file) { return ResourceHandler::readIndex(file); }
void BrenicEngine::readAssets(const std::string& file) { ResourceHandler::readAssets(file); }
void BrenicEngine::restart() {
    ResourceHandler::restart();
    // What reading the libraries made beside the resource lists goes with
    // them, so that a second boot reads every library as the first did: the
    // NPC types, the maps' draw stacks and specials, the maps' mobiles and
    // objects waiting for a game, and the game played on the old maps.
    player::MobileIndexData::registry.clear();
    render::MapDrawStack::drawStacks.clear();
    map::MapSpecial::allSpecials.clear();
    actors::World::mob_registry_0.clear();
    actors::World::obj_registry_0.clear();
    actors::World::currentWorld = nullptr;
}
std::int32_t BrenicEngine::mapCount() { return ResourceHandler::mapCount; }
std::int32_t BrenicEngine::chunksToLoad() { return ResourceHandler::chunksToLoad; }
std::int32_t BrenicEngine::chunksLoaded() { return ResourceHandler::chunksLoaded; }
std::vector<std::string> BrenicEngine::listNormals() { return ResourceHandler::listNormals(); }
std::vector<std::string> BrenicEngine::listPaletteDescriptions() { return ResourceHandler::listPaletteDescriptions(); }

std::shared_ptr<platform::BitmapData> BrenicEngine::getImageFromResource(const runtime::NullableText& name) {
    if (!name) return nullptr;
    auto r = ResourceHandler::getImageResource(name);
    return r ? r->image : nullptr;
}

runtime::Dynamic BrenicEngine::listResources(const std::string& kind) {
    auto asList = [](const std::vector<std::string>& names) {
        auto out = std::make_shared<runtime::List>();
        for (const auto& n : names) out->push_back(runtime::Dynamic(n));
        return runtime::Dynamic(out);
    };
    if (kind == "actor") return asList(ResourceHandler::listMetaActors());
    if (kind == "image") return asList(ResourceHandler::listImages());
    if (kind == "map") return asList(ResourceHandler::listMaps());
    if (kind == "normal") return asList(ResourceHandler::listNormals());
    if (kind == "object") return asList(ResourceHandler::listObjects());
    if (kind == "palette") return asList(ResourceHandler::listPalettes());
    if (kind == "spriteplane") return asList(ResourceHandler::listSpritePlanes());
    if (kind == "text") return asList(ResourceHandler::listTexts());
    if (kind == "tileset") return asList(ResourceHandler::listTilesets());
    if (kind == "tileplane") return asList(ResourceHandler::listTilePlanes());
    if (kind == "npc") return asList(ResourceHandler::listNPCs());
    if (kind == "projectile") return asList(ResourceHandler::listProjectileTypes());
    if (kind == "yactor") return asList(ResourceHandler::listYActorTypes());
    if (kind == "sound") return asList(ResourceHandler::listSounds());
    if (kind == "game") return asList(ResourceHandler::listGames());
    return runtime::Dynamic();
}

}  // namespace game::facade
