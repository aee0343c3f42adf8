#include "scripts/enemies/EnemyLife.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/utils/motion/Easing.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/iso/IsometricActor.h"
#include "game/map/MapNode.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/EnemyBody.h"

namespace scripts {

using com::corvex::behavior::Script;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberOf;

// ---- the placement ----------------------------------------------------------------------------

Design_423_423_EnemyPlacement::Design_423_423_EnemyPlacement(std::int32_t, Dynamic) {
    nameMap = support::names({ENEMY_PLACEMENT_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_423_423_EnemyPlacement::init() {
    // The enemies stand on the map's cells: a room places them when its map
    // has loaded.
    runLater(50, makeFunction([this](const List&) {
                 if (!sceneHasBehavior("Load Meta Scene")) placementPass();
             }),
             nullptr);
    runPeriodically(1000, makeFunction([this](const List&) { reinforcementCheck(); }), nullptr);
}

void Design_423_423_EnemyPlacement::_customEvent_Initialize() {
    // Told by the room's loading, before the player it places looks about
    // for the first time: the enemies are there for the first sector notice.
    placementPass();
}

runtime::ListPtr Design_423_423_EnemyPlacement::splitDataArray(const std::string& text) {
    return support::split(text, ',');
}

double Design_423_423_EnemyPlacement::item(const List& items, std::size_t index) {
    if (index >= items.size()) return 0;
    return runtime::readLeadingNumber(items[index].toText());
}

std::string Design_423_423_EnemyPlacement::placeRow() {
    _AT = nullptr;
    for (int k = 1; k <= 6; ++k)
        if (_a1 == k) _AT = getActorType(KIND_TYPES[k - 1]);
    const bool kind = _a1 == 1 || _a1 == 2 || _a1 == 3 || _a1 == 4 || _a1 == 5 || _a1 == 6;
    if (!kind) return "the kind " + support::numberText(_a1) + " is none of 1 to 6";
    _x = _a4 * LEVEL_WIDTH + _a2;
    _y = _a3;
    if (!_AT) return "the game has no actor type for the kind " + support::numberText(_a1);
    // An enemy stands on a cell of the map: its level one of the map's, its
    // place within that level's strip of the scene (the levels stand side
    // by side), and a floor under it, where its game record is made.
    if (const auto& m = game::map::MapNode::currentMap) {
        if (!(_a4 >= 0 && _a4 < m->depth && _a4 == std::floor(_a4)))
            return "the level " + support::numberText(_a4) + " is none of the map's " + std::to_string(m->depth);
        const double w = double(m->tileSize) * m->width, h = double(m->tileSize) * m->height;
        if (!(w > 0 && std::floor(_x / w) == _a4 && _y >= 0 && _y < h))
            return "the place " + support::numberText(_x) + "," + support::numberText(_y) + " lies off level " +
                   support::numberText(_a4) + " of the map";
    }
    const int level = support::wholeOf(_a4);
    const double half = BrenicEngine::getTileDimension(0) * 0.5;
    if (!enemies::floorAt(_x, _y, level) || !enemies::floorAt(_x + half, _y + half, level))
        return "no floor for " + _AT->toString() + " at " + support::numberText(_x) + "," + support::numberText(_y) +
               " on level " + std::to_string(level);
    const ActorPtr a = enemies::make(_AT, _x, _y);
    if (!a) return "no enemy of " + _AT->toString() + " could be made";
    a->setValue("Enemy Manager", "_InitialDirection", Dynamic(support::numberText(_a5)));
    BrenicEngine::setActorPosition(2, a, _a4 * LEVEL_HEIGHT);
    // An actor placed by a game record was made at its place; any other
    // stands where it is put.
    if (!game::iso::IsometricActor::recordOf(a)) {
        a->setX(_x);
        a->setY(_y);
    }
    return "";
}

void Design_423_423_EnemyPlacement::placementPass() {
    if (passRun_) return;
    passRun_ = true;
    if (!enabled(*this)) return;
    if (support::isTrue(getGameAttribute("Generator Destroyed"))) return;
    if (DataArray.empty()) return;
    _EnemyData = splitDataArray(DataArray);
    if (_EnemyData->empty()) return;
    RUNTIME_TRACE("Enemy Placement " + Dynamic(_EnemyData).toText());
    // A copy: a placed enemy's start may change the attribute.
    const List items = *_EnemyData;
    const auto& m = game::map::MapNode::currentMap;
    const std::string map = "map \"" + (m ? m->nameText() : std::string()) + "\"";
    // A trailing comma's empty item begins no row.
    const std::size_t count = items.size() - (items.back().toText().empty() && items.size() % 5 == 1 ? 1 : 0);
    const std::size_t rows = (count + 4) / 5;
    if (rows > MOST_ENEMIES)
        RUNTIME_TRACE("Enemy Placement: " + map + " gives " + std::to_string(rows) + " rows, more than the " +
                      std::to_string(MOST_ENEMIES) + " enemies a room holds; the rows after row " +
                      std::to_string(MOST_ENEMIES) + " are left out.");
    for (std::size_t row = 0; row < std::min(rows, MOST_ENEMIES); ++row) {
        const std::size_t i = row * 5;
        _i = double(i);
        // A row cut short by the end of the list reads 0 for the items it
        // lacks; an item that is there but spells no number spoils its row.
        std::string text, why;
        double* const columns[] = {&_a1, &_a2, &_a3, &_a4, &_a5};
        for (std::size_t k = 0; k < 5; ++k) {
            *columns[k] = item(items, i + k);
            if (i + k >= count) continue;
            const std::string t = items[i + k].toText();
            text += (k ? "," : "") + t;
            if (std::isnan(*columns[k]) && why.empty()) why = "\"" + t + "\" is no number";
        }
        if (why.empty()) why = placeRow();
        if (!why.empty())
            RUNTIME_TRACE("Enemy Placement: " + map + ", row " + std::to_string(row + 1) + " \"" + text + "\": " +
                          why + "; the row is left out.");
    }
}

void Design_423_423_EnemyPlacement::reinforcementCheck() {
    if (!enabled(*this) || com::corvex::Engine::paused) return;
    if (numberOf(getGameAttribute("Game Timer")) >= 1) return;
    sayToScene("Jukebox", "_customBlock_jb2_playsfx", std::make_shared<List>(List{Dynamic(getSound(REINFORCEMENT_SOUND))}));
    _a1 = 6;
    _a2 = 88;
    _a3 = 88;
    _a4 = 1;
    _a5 = 3;
    // A room with no floor at the reinforcements' place says so once, not
    // every second.
    const std::string why = placeRow();
    if (!why.empty() && !reinforcementRefused_)
        RUNTIME_TRACE("Enemy Placement: the reinforcements find " + why + "; none comes.");
    reinforcementRefused_ = !why.empty();
}

// ---- the death handler ---------------------------------------------------------------------------

Design_36_36_EnemyHandler::Design_36_36_EnemyHandler(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, ENEMY_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_36_36_EnemyHandler::_customEvent_killMe() {
    auto a = actor.lock();
    if (!a) return;
    // An actor drawn without an image actor spins itself.
    ActorPtr image = BrenicEngine::getImageActor(a);
    if (!image) image = a;
    image->spinBy(1440, 2, com::corvex::utils::motion::Easing::quadInOut);
    _Dying = true;
    if (auto sound = getSound(DEATH_SOUND)) playSound(sound);
    BrenicEngine::setActorVelocity(2, a, 12);
    BrenicEngine::setZFloor(a, false);
    // The spinning body stops no one: a shot meant for the next enemy flies
    // through it, and the player walks over it.
    if (auto record = std::dynamic_pointer_cast<game::actors::YActor>(a->brenicData)) record->yaSensor = true;
    runLater(1000, makeFunction([this](const List&) {
                 if (auto self = actor.lock()) recycleActor(self);
             }),
             a);
}

RUNTIME_CLASS_TABLE(Design_423_423_EnemyPlacement, "scripts.Design_423_423_EnemyPlacement")
    ENEMY_PLACEMENT_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_423_423_EnemyPlacement)

RUNTIME_CLASS_TABLE(Design_36_36_EnemyHandler, "scripts.Design_36_36_EnemyHandler")
    ENEMY_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_killMe)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_36_36_EnemyHandler)

}  // namespace scripts
