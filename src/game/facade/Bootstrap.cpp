// The boot of the game's engine: the AI layer and the worker threads, and
// the start of a game.

#include <algorithm>
#include <memory>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "game/actors/World.h"
#include "game/actors/YObject.h"
#include "game/ai/AIHandler.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/PGate.h"
#include "game/map/PMotor.h"
#include "game/player/Game.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/TextResource.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFiles.h"
#include "platform/thread/WorkerPool.h"
#include "runtime/List.h"

namespace game::facade {

using resources::ResourceHandler;

namespace {


// Every special of every map read so far is set up afresh: its used mark
// cleared and `use` run, in the order the specials were made. The walk goes
// over a copy, since a special's set-up may read further definitions.
void useMapSpecials() {
    const auto specials = map::MapSpecial::allSpecials;
    for (const auto& special : specials) {
        if (!special) continue;
        special->used = false;
        special->use();
    }
}

// A new game after an earlier one: every mobile that a map placed, those
// the earlier game killed as well as those it took into its World, is made
// again, fresh from its NPC type at the cell the map placed it on, and
// waits for the new World; the old one leaves its map. (The maps' mobiles
// are made once, when the maps are read, and the first game's World takes
// them all; a killed one leaves its map's list.)
void remakeMapMobiles() {
    for (const auto& m : ResourceHandler::maps) {
        if (!m) continue;
        auto mobiles = m->mobiles;
        for (const auto& placed : m->placedMobiles)
            if (placed && std::find(mobiles.begin(), mobiles.end(), placed) == mobiles.end()) mobiles.push_back(placed);
        std::vector<std::shared_ptr<player::Mobile>> placedAgain;
        for (const auto& old : mobiles) {
            if (!old) continue;
            const bool placed =
                std::find(m->placedMobiles.begin(), m->placedMobiles.end(), old) != m->placedMobiles.end();
            // One no World has taken yet waits for this game as it is.
            if (old->vnum < 0) {
                if (placed) placedAgain.push_back(old);
                continue;
            }
            old->pullFromMap();
            old->yactor = nullptr;
            old->actor = nullptr;
            const auto fresh = player::Mobile::create(old->index, false);
            fresh->putInMap(m, old->init_row, old->init_col, old->init_lvl);
            fresh->mapSpecials = old->mapSpecials;
            if (placed) placedAgain.push_back(fresh);
        }
        m->placedMobiles = std::move(placedAgain);
    }
}

// A new game after an earlier one: every gate the earlier game moved stands
// where its map placed it again, shut, so that its door's special finds it
// in its cell (a raised gate stood a level up, and New Game stopped at SP05).
void shutMovedGates() {
    for (const auto& m : ResourceHandler::maps) {
        if (!m) continue;
        for (const auto& o : m->objects) {
            if (!o || !o->gateControl || !o->gateControl->f_motor) continue;
            const auto& rest = *o->gateControl->f_motor;
            o->gx = rest.p0x;
            o->gy = rest.p0y;
            o->gz = rest.p0z;
            o->gateControl = nullptr;
        }
    }
}

}  // namespace

void BrenicEngine::bootup() {
    // The platform's pool, started here once per run; the renderer relights
    // wall faces on it.
    platform::WorkerPool::shared();
    // The editors' saves killed before their rename (the game closed in the
    // middle of one) left their temporary files in the data folder; the boot
    // takes away those no running write holds.
    platform::removeAbandonedTemporaryFiles(platform::DataFiles::get().root());
    if (!ai::AIHandler::bootup()) userError("FD06", "AIHandler bootup FAIL");
}

platform::WorkerPool* BrenicEngine::workerPool() { return &platform::WorkerPool::shared(); }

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
    auto startMap = ResourceHandler::getMapData(found->startMap);
    if (!startMap) {
        brenicError("BI07", "No such map as \"" + found->startMap + "\".");
        return false;
    }
    remakeMapMobiles();
    // The new world is on the start map, which the room's loader then loads
    // and brings to life (`World.setMap`) once its last chunk is in.
    actors::World::initialize();
    actors::World::currentWorld->map = startMap;
    using com::corvex::behavior::Script;
    for (const auto& [attribute, value] : found->startingNumbers())
        Script::setGameAttribute(attribute, runtime::Dynamic(value));
    player::Player::initialize();
    BrenicEngine::takePlayerPoints();
    if (!found->initialInventory.empty())
        for (const auto& item : resources::detail::splitAtCommas(found->initialInventory))
            player::Player::addInventoryByName(item);
    if (!found->initialEquip.empty())
        for (const auto& item : resources::detail::splitAtCommas(found->initialEquip)) player::Player::equip(item);
    for (const auto& flag : found->flagNames()) Script::setGameAttribute(flag, runtime::Dynamic(std::string("0")));
    shutMovedGates();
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
