/*
 * Plays the Continue of a saved game with the input as the save file. The store is pointed at a
 * private folder and the input written under the slot's file name, then just enough of a running
 * game is set up for the load to find its engine, attributes, record and map. After the load the
 * inventory is restored and the numeric attributes are checked. The statics are reset before and
 * after.
 */
#include "SaveFuzzEntry.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "game/actors/YObjectData.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/player/Game.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "ProcessFolder.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"
#include "scripts/scene/SavedGame.h"

namespace {

namespace fs = std::filesystem;
using com::corvex::behavior::Script;
using runtime::Dynamic;

const fs::path& savesFolder() {
    static const ProcessFolder folder("brenic-save-fuzz-");
    return folder.path;
}

// A value the game reads as a number is one, and finite, when it is there.
void mustBeANumber(const char* name) {
    const Dynamic v = Script::getGameAttribute(name);
    // A missing value passes; one that is not a number, or is NaN or infinite, stops the process,
    // so the fuzzer records the input as a crash.
    if (!v.isNull() && !(v.isNumber() && std::isfinite(v.toFloat()))) __builtin_trap();
}

}  // namespace

int continueFuzzOne(const std::uint8_t* data, std::size_t size) {
    auto& store = platform::SharedObjectStore::get();
    const fs::path savedStore = store.sharedDirectory();
    const bool tracing = runtime::traceEnabled();
    runtime::resetAllStatics();
    runtime::setTraceEnabled(false);
    // The store forgets the objects it opened: the file is read anew.
    store.setDirectory(savesFolder());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // load opens the file.
    std::ofstream(store.fileFor(scripts::SavedGame::SLOT), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    // The running game on the title: its name, a record with its start and
    // flags, a map, an object the inventory knows.
    auto engine = std::make_shared<com::corvex::Engine>();
    Script::engine = engine;
    // The map must exist before the setGameAttribute calls below fill it.
    engine->gameAttributes = std::make_shared<runtime::TextMap>();
    Script::setGameAttribute("Game", Dynamic(std::string("ZEK")));
    Script::setGameAttribute("Game Exists", Dynamic(false));
    auto game = game::player::Game::create(std::string("ZEK"));
    game->startMap = "Atrium";
    game->addChestflags({std::string("gallery_chest")});
    game::resources::ResourceHandler::games.push_back(game);
    game::facade::BrenicIsometric::game = game;
    game::resources::ResourceHandler::maps.push_back(game::map::MapNode::create(std::string("Atrium")));
    game::resources::ResourceHandler::objects.push_back(
        game::actors::YObjectData::create(std::string("Key"), std::string(), std::string()));

    (void)scripts::SavedGame::load();
    // The result of load is not looked at, so the inventory step runs after a refused save too.
    game::facade::BrenicEngine::setInventoryFromList(Script::getGameAttribute("Saved Inventory List").list());
    for (const char* name : {"HP", "Max HP", "Lives", "Game Timer", "Entrance X", "Entrance Y", "Entrance Z"})
        mustBeANumber(name);
    (void)game::player::Player::savableInventoryAsList();

    Script::engine = nullptr;
    runtime::resetAllStatics();
    runtime::setTraceEnabled(tracing);
    store.setDirectory(savedStore);
    return 0;
}
