// The facade's game actors, world step, lights, player and inventory: each
// forwards to the class that does the work.

#include <cmath>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/RendererLinks.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/actors/YLight.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectData.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/CharacterData.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/Trace.h"

namespace game::facade {

using actors::YActor;
using player::Player;

namespace {

// Gives behaviours static entry points to the game's actors, lights, player and inventory. Many
// functions forward in one call, while the rest look up an actor's YActor record, translate
// positions or keep two copies of the player's points in step. The state they share lives
// elsewhere: Player's statics, the current map and the last light created. flagPlayer sets the
// player record, and until then the player number readers give 0. After a saved-state transition,
// playerRebirth finishes what flagPlayer left undone.
std::shared_ptr<YActor> recordOf(const BrenicEngine::ActorPtr& actor) {
    return actor ? std::dynamic_pointer_cast<YActor>(actor->brenicData) : nullptr;
}

std::string actorText(const BrenicEngine::ActorPtr& actor) { return actor ? actor->toString() : std::string("null"); }

/// A number of the player's character data; 0 without a player.
template <class F>
std::int32_t playerNumber(F f) {
    // Both are needed: character data alone still reads as 0 until flagPlayer has set the player
    // record.
    if (!Player::yactor || !Player::charData) return 0;
    return f(*Player::charData);
}

void toHud(const char* event) {
    com::corvex::behavior::Script::sayToScene("HUD Behavior", event, nullptr);
}

std::string g15(double v) { return runtime::formatFloat(v); }

}  // namespace

void BrenicEngine::worldUpdate() { actors::World::globalUpdate(); }

void BrenicEngine::makeYActor(const ActorPtr& actor, double x, double y, double z, const runtime::NullableText& name) {
    // The type is looked up first, so an unknown name is reported and the actor gets no record
    // from this call.
    const auto yat = resources::ResourceHandler::getYActorTypeByName(name);
    if (!yat) {
        BrenicIsometric::brenicError("FD05", "Could not makeYActor (" + actorText(actor) + "," +
                                                 name.value_or("null") + ") yat not found.");
        return;
    }
    YActor::makeYActor(actor, x, y, z, yat);
}

// The scene point comes from a layout where the map's levels lie side by side along x, each one
// grid width wide. With 32-pixel tiles, 20 columns and a tile depth of 32, a level is 640 wide: x
// = 1500 gives n = 2, grid x = 1500 - 1280 = 220 and z = 64. y needs no change.
void BrenicEngine::makeYActor2(const ActorPtr& actor, double x, double y, const runtime::NullableText& name) {
    // An actor that already has a record is passed over without a report, so repeating the call
    // does not replace the record.
    if (!actor || actor->brenicData) return;
    const auto& m = map::MapNode::currentMap;
    if (!m) {
        BrenicIsometric::brenicError("YA00", "null map");
        return;
    }
    const double W = double(m->tileSize) * m->width;
    const std::int32_t n = runtime::truncateToInt(x / W);
    makeYActor(actor, x - n * W, y, double(n) * m->tileDepth, name);
}

// Makes the actor's record the player for both the current map and the Player statics. Without a
// record nothing is changed apart from the error report.
void BrenicEngine::flagPlayer(const ActorPtr& actor) {
    RUNTIME_TRACE("Player Flagged");
    const auto ya = recordOf(actor);
    if (!ya) {
        BrenicIsometric::brenicError("FD09", "Could not flagPlayer " + actorText(actor) + " null YActor.");
        return;
    }
    // The map is optional here: without one the Player static is still set, and the map's own
    // player is simply not assigned.
    if (const auto& m = map::MapNode::currentMap) m->player = ya;
    Player::yactor = ya;
    // While a saved state waits to be restored, the draw stack is not told the position here.
    // playerRebirth does that once direction and state are back.
    if (!reloadPlayer()) render::MapDrawStack::updatePlayerPosition(actor, true);
}

bool BrenicEngine::reloadPlayer() { return Player::save_state_transition; }

// Turns the saved grid position back into a scene x, the reverse of makeYActor2. With a grid width
// of 640 and a tile depth of 32, a saved z of 70 lies on level 2, so a saved x of 220 becomes 220
// + 1280 = 1500.
double BrenicEngine::reloadPlayerX() {
    const auto& m = map::MapNode::currentMap;
    // The test guards the division below: without a map or a positive tile depth the saved x is
    // returned with no level offset.
    if (!m || !(m->tileDepth > 0)) return Player::save_gx;
    return Player::save_gx + std::floor(Player::save_gz / m->tileDepth) * m->get_gridWidth();
}

double BrenicEngine::reloadPlayerY() { return Player::save_gy; }

// Restores the saved direction and state to the player and ends the transition. The flagged player
// record takes precedence, and the actor passed in serves only when no player is flagged.
void BrenicEngine::playerRebirth(const ActorPtr& actor) {
    auto ya = Player::yactor ? Player::yactor : recordOf(actor);
    if (!ya) {
        BrenicIsometric::brenicError("FD07", "Could not playerRebirth null YActor.");
        return;
    }
    // Direction and state are put back before setAnimation runs, so the animation is set on the
    // restored record and not on the one just spawned.
    ya->direction = Player::save_dir;
    ya->forceState(Player::save_state);
    ya->setAnimation();
    // From here reloadPlayer answers false, so a later flagPlayer updates the draw stack position
    // itself.
    Player::save_state_transition = false;
    render::MapDrawStack::updatePlayerPosition(ya->owner.lock(), true);
}

// One light object is shared by the map's and the sector's lists, so a change to it shows through
// both. Either argument may be null, and the light is then missing from that list only.
std::shared_ptr<actors::YLight> BrenicEngine::addYLight(const std::shared_ptr<map::MapNode>& map,
                                                        const std::shared_ptr<map::Sector>& sector, double x,
                                                        double y, double z) {
    auto light = actors::YLight::create(x, y, z);
    if (map) map->myLights.push_back(light);
    if (sector) sector->myLights.push_back(light);
    return light;
}

void BrenicEngine::addYLightByName(const runtime::NullableText& mapName, std::int32_t sectorId, double x, double y,
                                   double z) {
    const auto m = resources::ResourceHandler::getMapData(mapName);
    const auto s = m ? m->getSector(sectorId) : nullptr;
    // Unlike addYLight, this needs both the map and the sector: if either is not found, no light
    // is created.
    if (!s) return;
    addYLight(m, s, x, y, z);
}

// Acts on the last light created and not on one passed in, so it has to be called before another
// light takes that place. setLightSpot works the same way.
void BrenicEngine::setLightColor(double red, double green, double blue) {
    const auto& l = actors::YLight::lastLightCreated;
    if (!l) {
        RUNTIME_TRACE("No lights.");
        return;
    }
    l->redMultiplier = red;
    l->greenMultiplier = green;
    l->blueMultiplier = blue;
}

void BrenicEngine::setLightSpot(double spot, double dx, double dy, double dz) {
    const auto& l = actors::YLight::lastLightCreated;
    if (!l) {
        RUNTIME_TRACE("No lights.");
        return;
    }
    l->setSpot(spot, dx, dy, dz);
}

void BrenicEngine::updateBar_hp() { toHud("_customEvent_UpdateHPBar"); }
void BrenicEngine::updateBar_mv() { toHud("_customEvent_UpdateMVBar"); }

// Copies the game's attributes into the character data through a table of names and field
// pointers; MV is held in the field en. Without character data nothing happens and the bars are
// not told.
void BrenicEngine::takePlayerPoints() {
    const auto& c = Player::charData;
    if (!c) return;
    using com::corvex::behavior::Script;
    const std::pair<const char*, std::int32_t*> points[] = {
        {"HP", &c->hp}, {"Max HP", &c->max_hp}, {"MV", &c->en}, {"Max MV", &c->max_en}};
    for (const auto& [name, field] : points) {
        const runtime::Dynamic v = Script::getGameAttribute(name);
        // A missing attribute leaves the field as it was. A fractional one loses its fraction
        // here, so 7.5 becomes 7.
        if (!v.isNull()) *field = runtime::truncateToInt(v.toFloat());
    }
    // An attribute just copied now matches its field in whole numbers, so it is not written back
    // and keeps its fraction. For those the two calls serve to notify the bars.
    playerPointsChanged(true);
    playerPointsChanged(false);
}

// Handles one pair per call, current value and maximum. If the game holds 7.5 and the engine 7,
// the 7.5 stays; if the engine has dropped to 6, 6 is written.
void BrenicEngine::playerPointsChanged(bool hitPoints) {
    if (const auto& c = Player::charData) {
        using com::corvex::behavior::Script;
        const std::pair<const char*, std::int32_t> points[] = {{hitPoints ? "HP" : "MV", hitPoints ? c->hp : c->en},
                                                               {hitPoints ? "Max HP" : "Max MV",
                                                                hitPoints ? c->max_hp : c->max_en}};
        // A part of a point the HUD's rules left stays: only a change of
        // the whole number is the engine's.
        for (const auto& [name, value] : points)
            if (runtime::truncateToInt(Script::getGameAttribute(name).toFloat()) != value)
                Script::setGameAttribute(name, runtime::Dynamic(value));
    }
    // The bar is told even when no value differed or there is no character data.
    if (hitPoints) updateBar_hp();
    else updateBar_mv();
}
void BrenicEngine::do_strike() { Player::do_strike(); }

// Hit points below zero read as 0, so -3 shows as 0. The character data itself is not altered, and
// playerPointsChanged passes on the unclamped number.
std::int32_t BrenicEngine::player_hp() {
    return playerNumber([](const player::CharacterData& c) { return std::max(c.hp, 0); });
}
std::int32_t BrenicEngine::player_mv() {
    return playerNumber([](const player::CharacterData& c) { return std::max(c.en, 0); });
}
std::int32_t BrenicEngine::player_max_hp() {
    return playerNumber([](const player::CharacterData& c) { return c.max_hp; });
}
std::int32_t BrenicEngine::player_max_mv() {
    return playerNumber([](const player::CharacterData& c) { return c.max_en; });
}
std::int32_t BrenicEngine::player_armor() {
    return playerNumber([](const player::CharacterData& c) { return c.armor; });
}
std::int32_t BrenicEngine::player_experience() {
    return playerNumber([](const player::CharacterData& c) { return c.experience; });
}
std::int32_t BrenicEngine::player_earned_exp() {
    return playerNumber([](const player::CharacterData& c) { return c.earned_exp; });
}
// Gold is a static of Player and not part of the character data, but it follows the same rule of 0
// without a player.
std::int32_t BrenicEngine::player_gold() { return Player::yactor && Player::charData ? Player::gold : 0; }

namespace {

/// The lamp whose fuel the player's light burns: the light object the
/// player lit, else the lamp in use (the game's "Current Lamp"), whose
/// light the player's actor carries when a behaviour lit it.
Player::YObjectPtr lampBurning() {
    if (Player::lightObject) return Player::lightObject;
    const runtime::Dynamic name = com::corvex::behavior::Script::getGameAttribute("Current Lamp");
    // The attribute holds the lamp's name, which is looked up in the inventory. With no name set
    // there is no lamp.
    return name.isNull() ? nullptr : Player::getObjectFromInventory(name.toText());
}

}  // namespace

// -1 means that no light is lit or no lamp was found for it, which keeps that case apart from a
// lamp with 0 fuel left. player_max_light uses the same mark.
std::int32_t BrenicEngine::player_light() {
    const auto lamp = player_light_equipped() ? lampBurning() : nullptr;
    return lamp ? player::statisticInt(lamp, "Fuel") : -1;
}

std::int32_t BrenicEngine::player_max_light() {
    const auto lamp = player_light_equipped() ? lampBurning() : nullptr;
    return lamp ? player::statisticInt(lamp, "Max Fuel") : -1;
}

bool BrenicEngine::player_light_equipped() { return Player::yactor && Player::yactor->light; }

// From here to the display list, calls go straight to Player without the check for a player record
// that the number readers make.
std::int32_t BrenicEngine::playerSkillLevel(const std::string& skill) { return Player::skillLevel(skill); }
std::int32_t BrenicEngine::countInventoryByName(const std::string& name) { return Player::countInventoryByName(name); }
runtime::ObjectPtr BrenicEngine::addInventoryByName(const std::string& name) { return Player::addInventoryByName(name); }
void BrenicEngine::zapInventory() { Player::zapInventory(); }
runtime::ListPtr BrenicEngine::inventoryAsList() { return Player::inventoryAsList(); }
runtime::ListPtr BrenicEngine::savableInventoryAsList() { return Player::savableInventoryAsList(); }
void BrenicEngine::setInventoryFromList(const runtime::ListPtr& rows) { Player::setInventoryFromList(rows); }
bool BrenicEngine::typeIsEquipped(const std::string& type) { return Player::typeIsEquipped(type); }
std::string BrenicEngine::firstTypeEquipped(const std::string& type) { return Player::firstTypeEquipped(type); }

runtime::Dynamic BrenicEngine::getStatFromInventory(const std::string& name, const std::string& statistic) {
    return Player::getStatFromInventory(name, statistic);
}

void BrenicEngine::setStatFromInventory(const std::string& name, const std::string& statistic,
                                        const runtime::Dynamic& value) {
    Player::setStatFromInventory(name, statistic, value);
}

runtime::ListPtr BrenicEngine::getInventoryDisplayList(const runtime::NullableText& displayType) {
    return Player::getInventoryDisplayList(displayType);
}

bool BrenicEngine::isNearObject() { return Player::nearObject != nullptr; }
// Empty both when nothing is near and when the near object's type has no name, so isNearObject is
// the way to tell the two apart.
std::string BrenicEngine::nearObjectType() {
    return Player::nearObject ? Player::nearObject->typeName().value_or("") : std::string();
}

void BrenicEngine::printStuff() {
    const auto& m = map::MapNode::currentMap;
    if (m) {
        for (const auto& mob : m->mobiles) {
            if (!mob) continue;
            const auto& ya = mob->yactor;
            RUNTIME_TRACE("(M) " + mob->name + " " +
                          (ya ? g15(ya->gx) + "," + g15(ya->gy) + "," + g15(ya->gz) : std::string("null")));
        }
        for (const auto& o : m->objects) {
            if (!o) continue;
            const auto& ya = o->yactor;
            const std::string name = o->index ? o->index->name.value_or(std::string()) : std::string();
            RUNTIME_TRACE("(O) " + name + " " +
                          (ya ? g15(ya->gx) + "," + g15(ya->gy) + "," + g15(ya->gz) : std::string("null")));
        }
    }
    if (const auto& p = Player::yactor) {
        RUNTIME_TRACE("(P) " + p->ownerText() + " " + g15(p->gx) + "," + g15(p->gy) + "," + g15(p->gz));
        // Besides tracing, this calls sortActorsFlag on the draw stack of the player's sector,
        // when there is one.
        if (const auto stack = actors::renderer::drawStackOf(p->sector.lock().get())) stack->sortActorsFlag();
    }
}

}  // namespace game::facade
