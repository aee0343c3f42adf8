// The boot of the game's engine: the AI layer and the worker threads, the
// maps' processing at start-up and the start of a game.

#include <memory>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/Game.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/TextResource.h"
#include "platform/thread/WorkerPool.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace game::facade {

using resources::ResourceHandler;

namespace {

constexpr int WORKERS = 8;

std::unique_ptr<platform::WorkerPool>& pool() {
    static std::unique_ptr<platform::WorkerPool> workers;
    return workers;
}

/// A static operation of a class of the game, called by its name when the
/// class is registered; null otherwise.
runtime::Dynamic byName(const char* className, const char* operation, const runtime::List& args) {
    const runtime::ClassInfo* cls = runtime::classes::find(className);
    const auto* op = cls ? cls->findStaticMethod(operation) : nullptr;
    return op ? op->call(nullptr, args) : runtime::Dynamic();
}

// The parts of the boot and of a game's start that other areas bring, each
// reached by its class's name so that it runs once its area is part of the
// build: the AI layer's start-up, the player's set-up, inventory and
// equipment.
bool aiBootup() {
    if (!runtime::classes::find("game.ai.AIHandler")) {
        RUNTIME_TRACE("It's Alive!");
        return true;
    }
    return byName("game.ai.AIHandler", "bootup", {}).toBool();
}
void initializePlayer() { byName("game.player.Player", "initialize", {}); }
void addInventoryByName(const std::string& item) {
    byName("game.player.Player", "addInventoryByName", {runtime::Dynamic(item)});
}
void equip(const std::string& item) { byName("game.player.Player", "equip", {runtime::Dynamic(item)}); }

// Hooks of the world's map: the start map becomes the world's map, and every
// special of the map is set up again (its used mark cleared, `use` run).
// Nothing to do until the map node and the world are part of the build.
void makeWorldMap(const std::string&) {}
void useMapSpecials() {}

}  // namespace

void BrenicEngine::bootup() {
    if (!pool()) pool() = std::make_unique<platform::WorkerPool>(WORKERS);
    if (!aiBootup()) userError("FD06", "AIHandler bootup FAIL");
}

platform::WorkerPool* BrenicEngine::workerPool() { return pool().get(); }

void BrenicEngine::startMapProcessing() { ResourceHandler::startMapProcessing(); }
bool BrenicEngine::processNextMap() { return ResourceHandler::processNextMap(); }
bool BrenicEngine::beginGame(const std::string& name) { return BrenicIsometric::beginGame(name); }
std::string BrenicEngine::getStartMap(const std::string& name) { return BrenicIsometric::getStartMap(name); }
bool BrenicEngine::libraryRead(const std::string& file) {
    // A file that could not be read (or was empty) holds no text: it may be
    // read again.
    for (const auto& r : ResourceHandler::textResources)
        if (r && r->fileName == file && r->text && !r->text->empty()) return true;
    return false;
}

bool BrenicIsometric::beginGame(const std::string& name) {
    auto found = ResourceHandler::getGame(name);
    if (!found) return false;
    game = found;
    if (!ResourceHandler::hasMap(found->startMap)) {
        brenicError("BI07", "No such map as \"" + found->startMap + "\".");
        return false;
    }
    makeWorldMap(found->startMap);
    using com::corvex::behavior::Script;
    const std::pair<const char*, std::int32_t> numbers[] = {
        {"HP", found->startHP},       {"Max HP", found->startMaxHP},           {"MV", found->startMV},
        {"Max MV", found->startMaxMV}, {"MV Refresh Rate", found->mvRefresh}, {"Game Timer", found->startTime},
        {"Lives", found->startLives}};
    for (const auto& [attribute, value] : numbers) Script::setGameAttribute(attribute, runtime::Dynamic(value));
    initializePlayer();
    if (!found->initialInventory.empty())
        for (const auto& item : resources::detail::splitAtCommas(found->initialInventory)) addInventoryByName(item);
    if (!found->initialEquip.empty())
        for (const auto& item : resources::detail::splitAtCommas(found->initialEquip)) equip(item);
    for (const auto& flag : found->flagNames()) Script::setGameAttribute(flag, runtime::Dynamic(std::string("0")));
    useMapSpecials();
    return true;
}

std::string BrenicIsometric::getStartMap(const std::string& name) {
    auto found = ResourceHandler::getGame(name);
    if (!found) {
        brenicError("BI05", "Game \"" + name + "\" not defined.");
        return "";
    }
    return found->startMap;
}

}  // namespace game::facade
