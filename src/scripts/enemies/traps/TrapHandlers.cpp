#include "scripts/enemies/traps/TrapHandlers.h"

#include <cmath>
#include <functional>
#include <memory>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/EnemyLife.h"

namespace scripts {

using com::corvex::behavior::Script;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using Placement = Design_423_423_EnemyPlacement;

namespace {

constexpr double SET_UP_DELAY = 50;

/// The room's map is still being loaded in chunks: the walls and posts its
/// placements make are not there yet.
bool mapLoading() {
    if (!Script::sceneHasBehavior("Load Meta Scene")) return false;
    const Dynamic done = Script::getValueForScene("Load Meta Scene", "_LoadingComplete");
    return done.isBool() && !done.toBool();
}

/// Runs the set-up 50 ms from now; with `placed`, in a room whose map is
/// still loading, 50 ms at a time until it has loaded: the walls to set up
/// are the map's placements, made a chunk a frame.
void setUpLater(Script& handler, bool placed, const std::function<void()>& setUp) {
    handler.runLater(SET_UP_DELAY, makeFunction([&handler, placed, setUp](const List&) {
                         if (placed && mapLoading())
                             setUpLater(handler, placed, setUp);
                         else
                             setUp();
                     }),
                     nullptr);
}

/// The items of a data array, none for an empty text.
runtime::ListPtr itemsOf(const std::string& text) {
    return text.empty() ? nullptr : Placement::splitDataArray(text);
}

}  // namespace

// ---- the spikeball handler ------------------------------------------------------------------

Design_419_419_SpikeballHandler::Design_419_419_SpikeballHandler(std::int32_t, Dynamic) {
    nameMap = support::names({SPIKEBALL_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_419_419_SpikeballHandler::init() {
    // The spikeballs are its own: made once the map's values have given the
    // data array, which the room's loading does at its start, before the
    // posts that bind them look for them.
    setUpLater(*this, false, [this] { setUp(); });
}

void Design_419_419_SpikeballHandler::setUp() {
    if (!enabled(*this)) return;
    const auto items = itemsOf(DataArray);
    if (!items || items->empty()) return;
    _SpikeballData = items;
    RUNTIME_TRACE("Spikeball Handler " + Dynamic(_SpikeballData).toText());
    const auto type = getActorType(SPIKEBALL_TYPE);
    if (!type) {
        RUNTIME_TRACE("Spikeball Handler: the game has no spikeball (actor type " +
                      std::to_string(SPIKEBALL_TYPE) + "); none is made.");
        return;
    }
    // A copy: a spikeball's start may change the attribute.
    const List list = *_SpikeballData;
    for (_i = 0; _i < double(list.size()); _i += 5) {
        const std::size_t i = std::size_t(_i);
        _a1 = Placement::item(list, i);
        _a2 = Placement::item(list, i + 1);
        _a3 = Placement::item(list, i + 2);
        _a4 = Placement::item(list, i + 3);
        _a5 = Placement::item(list, i + 4);
        _x = (_a4 + _a1) + _a3 * LEVEL_WIDTH;
        _y = _a2;
        // A place that is no number would put the spikeball nowhere.
        if (!std::isfinite(_x) || !std::isfinite(_y) || !std::isfinite(_a3)) {
            RUNTIME_TRACE("Spikeball Handler: the row at item " + std::to_string(i) +
                          " gives no place; its spikeball is left out.");
            continue;
        }
        const ActorPtr ball = createRecycledActor(type, 1, 1, FRONT);
        if (!ball) continue;
        BrenicEngine::setActorPosition(2, ball, _a3 * LEVEL_HEIGHT);
        ball->setX(_x);
        ball->setY(_y);
        ball->setValue("Rotate Around Point", "CenterX", Dynamic(_a3 * LEVEL_WIDTH + _a1));
        ball->setValue("Rotate Around Point", "CenterY", Dynamic(_a2));
        ball->setValue("Rotate Around Point", "Speed", Dynamic(_a5));
    }
}

// ---- the shooter handler --------------------------------------------------------------------

Design_416_416_ShooterHandler::Design_416_416_ShooterHandler(std::int32_t, Dynamic) {
    nameMap = support::names({SHOOTER_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_416_416_ShooterHandler::init() {
    setUpLater(*this, true, [this] { setUp(); });
}

void Design_416_416_ShooterHandler::setUp() {
    if (!enabled(*this)) return;
    const auto items = itemsOf(DataArray);
    if (!items || items->empty()) return;
    _ShooterData = items;
    RUNTIME_TRACE("Shooter Handler");
    const List list = *_ShooterData;
    const double count = double(list.size());
    // An item past the end is given as an empty value: the wall reads it as 0.
    const auto itemAt = [&list](std::size_t k) { return k < list.size() ? list[k] : Dynamic(std::string()); };
    _i = 0;
    for (const std::int32_t id : WALL_TYPES) {
        const auto type = getActorType(id);
        const auto walls = type ? getActorsOfType(type) : nullptr;
        if (!walls) continue;
        const List snapshot = *walls;
        for (const auto& w : snapshot) {
            const auto wall = w.objectAs<com::corvex::models::Actor>();
            if (!wall || wall->dead || wall->recycled) continue;
            _n = std::fmod(_i, count);
            const std::size_t n = std::size_t(_n);
            wall->setValue("Projectile Wall", "FireRate", itemAt(n));
            wall->setValue("Projectile Wall", "FireDelay", itemAt(n + 1));
            wall->say("Projectile Wall", "_customEvent_activate", nullptr);
            _i += 2;
        }
    }
}

RUNTIME_CLASS_TABLE(Design_419_419_SpikeballHandler, "scripts.Design_419_419_SpikeballHandler")
    SPIKEBALL_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_419_419_SpikeballHandler)

RUNTIME_CLASS_TABLE(Design_416_416_ShooterHandler, "scripts.Design_416_416_ShooterHandler")
    SHOOTER_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_416_416_ShooterHandler)

}  // namespace scripts
