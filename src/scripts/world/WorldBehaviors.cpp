/*
 * Drives the world's update, keeps the camera on its actor's sector and puts the player on the
 * map. The camera behaviour polls the sector, starts a motion when it changes and, once the motion
 * has ended, has the ambient light computed and shouts UpdatePlayerSector; the manager's handler
 * of that name passes the news on to three actor groups. The start flag creates the player from
 * the entrance attributes or from its own place, then recycles itself. Small actor behaviours keep
 * their actors simulating, and some then shout Ready. Behaviours reach each other by event name,
 * so the strings must match the handler names.
 */
#include "scripts/world/WorldBehaviors.h"

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/YActor.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicEngine.h"
#include "game/iso/IsometricActor.h"
#include "game/map/MapNode.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/PathGraph.h"

namespace scripts {

using com::corvex::behavior::Script;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberOf;

namespace {

/// Makes the actor always simulate and, 10 ms later, shouts Ready to its
/// behaviours (a task of the actor: it ends with the actor).
void readyLater(Script& self, const std::weak_ptr<com::corvex::models::Actor>& owner) {
    // The task holds the actor weakly and locks it again when it runs, so the 10 ms wait does not
    // keep the actor alive.
    auto a = owner.lock();
    if (!a) return;
    a->makeAlwaysSimulate(true);
    self.runLater(10, makeFunction([owner](const List&) {
                      if (auto a = owner.lock()) a->shout("_customEvent_Ready", nullptr);
                  }),
                  a);
}

/// Whether a cell of the current map lies under the scene place (its levels
/// side by side along x), as the game record of an actor made there needs.
bool onTheMap(double x, double y) {
    // The map's levels lie side by side along x, so x gives both the level and the place in it.
    // With tiles of 32 and a width of 10, a level is 320 wide: x = 700 is level 2, and 700 - 640 =
    // 60 is the place looked up at the height of 2 tile depths.
    const auto& m = game::map::MapNode::currentMap;
    if (!m || !(m->tileSize > 0) || !std::isfinite(x) || !std::isfinite(y) || x < 0) return false;
    const double w = double(m->tileSize) * m->width;
    const double level = std::floor(x / w);
    // Written as a negation so that NaN fails too: a map of width 0 makes w 0, and the quotient is
    // then NaN or infinite.
    if (!(level < m->depth)) return false;
    return m->nodeAtGridXYZ(x - level * w, y, level * m->tileDepth) != nullptr;
}

}  // namespace

// ---- the world manager ---------------------------------------------------------------

Design_651_651_GeneralGameManager::Design_651_651_GeneralGameManager(std::int32_t, Dynamic) {
    // A scene behaviour: it has no actor, and so no "Actor" entry in its names.
    nameMap = support::names({GENERAL_GAME_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_651_651_GeneralGameManager::init() {
    // The enabled test runs at each update, so disabling the behaviour halts the world's update
    // without removing the listener.
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) {
                               if (enabled(*this)) BrenicEngine::worldUpdate();
                           }));
}

// Needs MapNode::currentMap to be set when the event comes; without a map _GraphName keeps its old
// value.
void Design_651_651_GeneralGameManager::_customEvent_Initialize() {
    // The map is loaded: the enemies plan their paths on its graph.
    if (const auto& m = game::map::MapNode::currentMap) _GraphName = enemies::buildPathGraph(*m);
}

// Answers with the sector of the given actor and, on the way, leaves its cell in _row, _col and
// _level. A value that is no actor gives 0 and leaves those three as they were.
double Design_651_651_GeneralGameManager::_customBlock_GMM_Sector(const Dynamic& value) {
    auto a = value.objectAs<com::corvex::models::Actor>();
    if (!a) return 0;
    const auto [row, col, level] = support::cellWhereStands(a);
    _row = row;
    _col = col;
    _level = level;
    // The sector that the map gives the actor's cell: the sector-dependent
    // actors wake only in the camera's sector.
    return BrenicEngine::sectorAt(row, col, level);
}

void Design_651_651_GeneralGameManager::_customEvent_UpdatePlayerSector() {
    RUNTIME_TRACE("UpdatePlayerSector");
    for (std::int32_t id : {15, 9, 18}) {
        auto group = getActorGroup(id);
        if (!group || !group->list) continue;
        // Indexed, with the size read anew in each round, because a shout runs handlers that may
        // change the group's list; an iterator could be left dangling.
        for (std::size_t i = 0; i < group->list->size(); ++i) {
            auto a = (*group->list)[i].objectAs<com::corvex::models::Actor>();
            // Dead and recycled actors can still stand in the list, so they are passed over here.
            if (a && !a->dead && !a->recycled) a->shout("_customEvent_CheckPlayerSector", nullptr);
        }
    }
}

// ---- the camera ---------------------------------------------------------------------------

Design_644_644_CameraFollow::Design_644_644_CameraFollow(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, CAMERA_FOLLOW_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_644_644_CameraFollow::init() {
    // Two clocks work together: watch looks for the end of a motion at each update, while the 50
    // ms task looks for a change of sector.
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { watch(); }));
    std::weak_ptr<com::corvex::models::Actor> owner = actor;
    runPeriodically(50, makeFunction([this, owner](const List&) {
                        if (!enabled(*this)) return;
                        // Sent by name to the behaviour called "Camera Follow", which is how
                        // _customEvent_setCamera below is reached.
                        if (auto a = owner.lock()) a->say("Camera Follow", "_customEvent_setCamera", nullptr);
                    }),
                    actor.lock());
}

// Refreshes _sector from the actor. Both camera events call it first, and watch later works with
// the value it left.
void Design_644_644_CameraFollow::obtainSector() {
    _sector = support::reportedSector(actor.lock());
}

// The common end of a camera change, whether it jumped or moved. It must run after the camera's
// sector is set, since the actors told here check the player's sector.
void Design_644_644_CameraFollow::settled() {
    sayToScene("Light Handler", "_customEvent_ComputeAmbient", nullptr);
    shoutToScene("_customEvent_UpdatePlayerSector", nullptr);
}

void Design_644_644_CameraFollow::_customEvent_CameraInitialize() {
    RUNTIME_TRACE("CameraInitialize");
    if (auto a = actor.lock()) a->say("Camera Follow", "_customEvent_focusCamera", nullptr);
}

// Puts the camera on the actor's sector at once, for the start. Unlike _customEvent_setCamera it
// does not compare sectors first, so it does its whole work even when the sector is unchanged.
void Design_644_644_CameraFollow::_customEvent_focusCamera() {
    RUNTIME_TRACE("focusCamera");
    obtainSector();
    const std::int32_t s = support::wholeOf(_sector);
    BrenicEngine::addSector(actor.lock(), s);
    BrenicEngine::setCameraSector(s, 0);
    BrenicEngine::hideXORSector(s);
    // Drops a motion still awaited; otherwise watch would run settled a second time.
    _CameraMotionStarted = false;
    settled();
}

// Called by the 50 ms task. It only starts the change of sector; hideXORSector and settled are
// left to watch.
void Design_644_644_CameraFollow::_customEvent_setCamera() {
    obtainSector();
    // The usual way out: the actor is still in the camera's sector.
    if (_sector == BrenicEngine::getCameraSector()) return;
    const std::int32_t s = support::wholeOf(_sector);
    BrenicEngine::addSector(actor.lock(), s);
    // The new sector is shown before the camera sets off, so that it is there to be seen during
    // the motion.
    BrenicEngine::showSector(s);
    BrenicEngine::setCameraSector(s, 0.25);
    RUNTIME_TRACE("Starting Camera Motion");
    // Tells watch that a motion is to be finished; without it the steps after the motion would not
    // run.
    _CameraMotionStarted = true;
}

void Design_644_644_CameraFollow::watch() {
    // Leaves unless a motion was started here and the camera has come to rest. The flag keeps
    // motions started elsewhere from counting.
    if (!enabled(*this) || !_CameraMotionStarted || BrenicEngine::isMovingCamera()) return;
    RUNTIME_TRACE("Camera Motion Stopped");
    // Cleared before the closing steps, so they run once for a motion and not again at the next
    // update.
    _CameraMotionStarted = false;
    BrenicEngine::hideXORSector(support::wholeOf(_sector));
    settled();
}

// ---- the actors that announce themselves ready ----------------------------------------------

Design_747_747_Projectile::Design_747_747_Projectile(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}
// Nothing but the shared start: always simulating, then Ready. The general sprite and the NPC do
// the same.
void Design_747_747_Projectile::init() { readyLater(*this, actor); }

Design_742_742_GeneralSprite::Design_742_742_GeneralSprite(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}
void Design_742_742_GeneralSprite::init() { readyLater(*this, actor); }

Design_722_722_NPC::Design_722_722_NPC(std::int32_t, ActorPtr actor, Dynamic) : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}
void Design_722_722_NPC::init() { readyLater(*this, actor); }
void Design_722_722_NPC::_customEvent_InitializeStateManager() {
    // Answered by name and does nothing: an NPC's states are its game actor's, made with it.
}

// Has no handlers of its own; the class and its table let the behaviour be created by name.
Design_693_693_EnemyManagerB::Design_693_693_EnemyManagerB(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}

Design_320_320_AnimatedImageBehavior::Design_320_320_AnimatedImageBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}
void Design_320_320_AnimatedImageBehavior::init() {
    // Keeps the actor simulating but, unlike readyLater, shouts no Ready.
    if (auto a = actor.lock()) a->makeAlwaysSimulate();
}

// ---- the player start flag ------------------------------------------------------------------

Design_647_647_PlayerStartFlag::Design_647_647_PlayerStartFlag(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, PLAYER_START_FLAG_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_647_647_PlayerStartFlag::init() {
    if (auto a = actor.lock()) a->makeAlwaysSimulate(true);
}

// Picks a place, creates the player there and recycles the flag. The place is the flag's own when
// "Entrance X" is negative, else the one in the three Entrance attributes, with the flag's place
// as the fallback when the entrance cannot be used.
void Design_647_647_PlayerStartFlag::_customEvent_PlacePlayer() {
    auto self = actor.lock();
    if (!self) return;
    RUNTIME_TRACE("Player Start Flag.PlacePlayer");
    const Dynamic ex = getGameAttribute("Entrance X");
    // Takes the place of the flag itself. It is used up to three ways below, so the flag must not
    // be recycled before the last of them.
    const auto atTheFlag = [&] {
        _x = self->getX();
        _y = self->getY();
        _z = BrenicEngine::gridActorPosition(2, self);
    };
    // Set only while the place comes from the entrance attributes; it decides whether the player's
    // cell is checked after creation.
    bool atAnEntrance = false;
    // A missing "Entrance X" does not count as negative: it takes the entrance branch and is left
    // to the map check there.
    if (hasValue(ex) && numberOf(ex) < 0) {
        RUNTIME_TRACE("First Place");
        atTheFlag();
    } else {
        atAnEntrance = true;
        RUNTIME_TRACE("Secondary Place");
        const double z = numberOf(getGameAttribute("Entrance Z"));
        // An X above 999999 stands for the right edge of the level that "Entrance Z" lies on. With
        // a dimension of 320 and level 2 it becomes 2 * 320 + 304 = 944, which is 16 short of that
        // level's end at 960.
        if (numberOf(ex) > 999999) {
            const std::int32_t w = BrenicEngine::getDimension(0);
            setGameAttribute("Entrance X", Dynamic(BrenicEngine::levelAtGridZ(z) * w + (w - 16)));
        }
        // The same for Y, with no level offset since levels are laid out along x only: a dimension
        // of 480 gives 464.
        if (numberOf(getGameAttribute("Entrance Y")) > 999999)
            setGameAttribute("Entrance Y", Dynamic(BrenicEngine::getDimension(1) - 16));
        // Read again rather than taken from ex, because the edge values may just have been
        // replaced.
        _x = numberOf(getGameAttribute("Entrance X"));
        _y = numberOf(getGameAttribute("Entrance Y"));
        _z = numberOf(getGameAttribute("Entrance Z"));
        // The player's record is made on the cell under its place: an
        // entrance that is no number, or lies off the map, has none, and the
        // game would stop at the error screen.
        if (!onTheMap(_x, _y) || !std::isfinite(_z)) {
            const auto& m = game::map::MapNode::currentMap;
            RUNTIME_TRACE("Player Start Flag: the entrance " + getGameAttribute("Entrance X").toText() + "," +
                          getGameAttribute("Entrance Y").toText() + "," + getGameAttribute("Entrance Z").toText() +
                          " is no place on the map \"" + (m ? m->nameText() : std::string()) +
                          "\"; the player starts at the map's start.");
            atTheFlag();
            // The place is now the flag's, so the cell check below, whose fallback is that same
            // place, is skipped.
            atAnEntrance = false;
        }
    }
    const Dynamic lab = getGameAttribute("Lab Mode");
    // Only a boolean true chooses the lab player; a number or a text in "Lab Mode" does not.
    auto type = getActorType(lab.isBool() && lab.toBool() ? LAB_PLAYER_TYPE : PLAYER_TYPE);
    // Without an engine the layer is null, and without a type no player is created; the flag is
    // recycled all the same.
    const auto layer = engine ? engine->getLayerById(0) : nullptr;
    const ActorPtr player = type ? createRecycledActorOnLayer(type, _x, _y, layer) : nullptr;
    // The player's record stands its type's origin from the entrance: an
    // entrance on a floor beside a wall (an exit tile's, at its row of the
    // map it leads from) may put the record in the wall. The player then
    // starts at the map's start, as from an entrance off the map.
    if (const auto r = player && atAnEntrance ? game::iso::IsometricActor::recordOf(player) : nullptr) {
        const auto& m = game::map::MapNode::currentMap;
        // Looks at the cell of the record, not at _x and _y, since the two can differ by the
        // type's origin.
        const auto node = m ? m->nodeAtGridXYZ(r->gx, r->gy, r->gz) : nullptr;
        if (!node || !node->nodeIsOccupiable()) {
            RUNTIME_TRACE("Player Start Flag: the entrance puts the player in a cell no one can be in; the player "
                          "starts at the map's start.");
            // The misplaced player goes first, so that two players do not stand on the map
            // together.
            recycleActor(player);
            atTheFlag();
            // This second player is not checked again, so the fallback happens at most once.
            createRecycledActorOnLayer(type, _x, _y, layer);
        }
    }
    // Last, because the flag's place may be needed until here; self holds the actor through the
    // whole handler.
    recycleActor(self);
}

// Removes the flag without placing a player.
void Design_647_647_PlayerStartFlag::_customEvent_Discard() {
    if (auto self = actor.lock()) recycleActor(self);
}

// ---- the isometric actor --------------------------------------------------------------------

Design_11_11_IsometricActor::Design_11_11_IsometricActor(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, ISOMETRIC_ACTOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_11_11_IsometricActor::init() {
    auto self = actor.lock();
    if (!self) return;
    // The game record is made from the actor's present place and its type before flagPlayer is
    // called on the actor.
    BrenicEngine::makeYActor2(self, self->getX(), self->getY(), _yactorType);
    if (_FlagPlayer) BrenicEngine::flagPlayer(self);
    std::weak_ptr<com::corvex::models::Actor> owner = self;
    // Waits 10 ms and then calls readyLater, which waits 10 more, so Ready comes about 20 ms after
    // init, later than for the sprites above.
    runLater(10, makeFunction([this, owner](const List&) { readyLater(*this, owner); }), self);
}

// ---- the attribute holders ----------------------------------------------------------------------

Design_467_467_LightHandler::Design_467_467_LightHandler(std::int32_t, Dynamic) {
    // Only the attributes are set up here; the same goes for the shadow behaviour below.
    nameMap = support::names({LIGHT_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

Design_42_42_HasShadow::Design_42_42_HasShadow(std::int32_t, ActorPtr actor, Dynamic) : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, HAS_SHADOW_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// Events sent by name need their handler listed in the table. Helpers such as watch, obtainSector
// and settled are called directly and so are not listed.
RUNTIME_CLASS_TABLE(Design_651_651_GeneralGameManager, "scripts.Design_651_651_GeneralGameManager")
    GENERAL_GAME_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customBlock_GMM_Sector)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_METHOD(_customEvent_UpdatePlayerSector)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_651_651_GeneralGameManager)

RUNTIME_CLASS_TABLE(Design_644_644_CameraFollow, "scripts.Design_644_644_CameraFollow")
    CAMERA_FOLLOW_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_CameraInitialize)
    RUNTIME_METHOD(_customEvent_focusCamera)
    RUNTIME_METHOD(_customEvent_setCamera)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_644_644_CameraFollow)

RUNTIME_CLASS_TABLE(Design_747_747_Projectile, "scripts.Design_747_747_Projectile")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_747_747_Projectile)

RUNTIME_CLASS_TABLE(Design_742_742_GeneralSprite, "scripts.Design_742_742_GeneralSprite")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_742_742_GeneralSprite)

RUNTIME_CLASS_TABLE(Design_722_722_NPC, "scripts.Design_722_722_NPC")
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_InitializeStateManager)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_722_722_NPC)

RUNTIME_CLASS_TABLE(Design_693_693_EnemyManagerB, "scripts.Design_693_693_EnemyManagerB")
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_693_693_EnemyManagerB)

RUNTIME_CLASS_TABLE(Design_320_320_AnimatedImageBehavior, "scripts.Design_320_320_AnimatedImageBehavior")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_320_320_AnimatedImageBehavior)

RUNTIME_CLASS_TABLE(Design_647_647_PlayerStartFlag, "scripts.Design_647_647_PlayerStartFlag")
    PLAYER_START_FLAG_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_PlacePlayer)
    RUNTIME_METHOD(_customEvent_Discard)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_647_647_PlayerStartFlag)

RUNTIME_CLASS_TABLE(Design_11_11_IsometricActor, "scripts.Design_11_11_IsometricActor")
    ISOMETRIC_ACTOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_11_11_IsometricActor)

RUNTIME_CLASS_TABLE(Design_467_467_LightHandler, "scripts.Design_467_467_LightHandler")
    LIGHT_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_467_467_LightHandler)

RUNTIME_CLASS_TABLE(Design_42_42_HasShadow, "scripts.Design_42_42_HasShadow")
    HAS_SHADOW_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_42_42_HasShadow)

}  // namespace scripts
