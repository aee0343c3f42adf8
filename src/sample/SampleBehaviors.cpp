/*
 * Eight game behaviours whose init() either registers listeners or, in PlaceAtEntrance, acts once.
 * They share state through game attributes instead of holding each other: SceneDoor and SaveShrine
 * write the "Entrance" values, and PlaceAtEntrance reads them when a scene starts. SaveShrine also
 * reaches the Hud by method name through sayToScene. The tables at the end list the attributes and
 * methods under their names.
 */
#include "sample/SampleBehaviors.h"

#include <cmath>
#include <memory>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/Group.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::behavior::Script;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;

namespace {

/// The group every player actor is in (sample/game.json).
constexpr std::int32_t PLAYERS = 0;

using support::names;

/// A value as a whole number (0 for NaN, the nearest limit beyond the range).
int whole(const Dynamic& v) { return support::wholeOf(v.toFloat()); }

}  // namespace

// ---- Mover -----------------------------------------------------------------

Design_1_1_Mover::Design_1_1_Mover(std::int32_t, ActorPtr a, Dynamic) : ActorScript(std::move(a)) {
    // The same attribute macro feeds this map and the class table at the end, so an attribute
    // added to it appears in both.
    nameMap = names({MOVER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_1_1_Mover::init() {
    // The lambda holds a bare this and does not keep the behaviour alive, so the listener must not
    // run after the behaviour is gone. The other listeners here that capture this rely on the same
    // rule.
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { step(); }));
}

void Design_1_1_Mover::step() {
    auto a = actor.lock();
    if (!a) return;
    // Opposite keys cancel out: right and left together give 1 - 1 = 0. Each axis gets the full
    // _Speed, so right and down together move at about 1.41 * _Speed.
    const double dx = (isKeyDown("right") ? 1.0 : 0.0) - (isKeyDown("left") ? 1.0 : 0.0);
    const double dy = (isKeyDown("down") ? 1.0 : 0.0) - (isKeyDown("up") ? 1.0 : 0.0);
    a->setXVelocity(dx * _Speed);
    a->setYVelocity(dy * _Speed);
    const std::string& want = dx != 0 || dy != 0 ? _WalkAnimation : _IdleAnimation;
    // step() runs on every update, so the animation is set only when it differs from the current
    // one.
    if (a->getAnimation() != want) a->setAnimation(want);
}

// ---- Patrol ----------------------------------------------------------------

Design_2_2_Patrol::Design_2_2_Patrol(std::int32_t, ActorPtr a, Dynamic) : ActorScript(std::move(a)) {
    nameMap = names({PATROL_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_2_2_Patrol::init() {
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { step(); }));
}

void Design_2_2_Patrol::step() {
    auto a = actor.lock();
    // An empty or reversed range leaves the actor alone. Without this test, _Left = 100 and _Right
    // = 50 would make the clamps below throw the actor back and forth between 50 and 100.
    if (!a || _Right <= _Left) return;
    // _Speed is a distance per update; elapsed time plays no part. With _Right = 200, x = 199,
    // _Speed = 3 and direction 1, the sum 202 is clamped to 200 and direction becomes -1, so the
    // next update gives 197. An actor that starts outside the range is pulled to the nearer end in
    // the same way.
    double x = a->getX(false) + direction * _Speed;
    if (x >= _Right) {
        x = _Right;
        direction = -1;
    } else if (x <= _Left) {
        x = _Left;
        direction = 1;
    }
    a->setX(x);
}

// ---- Pickup ----------------------------------------------------------------

Design_3_3_Pickup::Design_3_3_Pickup(std::int32_t, ActorPtr a, Dynamic) : ActorScript(std::move(a)) {
    nameMap = names({PICKUP_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_3_3_Pickup::init() {
    addCollisionListener(actor.lock(), makeFunction([this](const List& args) {
                             if (!args.empty()) touched(args[0]);
                         }));
}

void Design_3_3_Pickup::touched(const Dynamic& collision) {
    auto c = collision.objectAs<com::corvex::models::actor::Collision>();
    // Once taken is set, later collisions do nothing, so one pickup adds to the attribute once.
    if (!c || taken) return;
    auto other = c->otherActor.lock();
    if (!other || other->getGroupID() != PLAYERS) return;
    // Set before the calls below, so that a collision reported while they run already finds the
    // pickup taken.
    taken = true;
    // _Attribute names the counter to raise: 2 becomes 3, and a value that reads as NaN counts as
    // 0 and becomes 1.
    setGameAttribute(_Attribute, Dynamic(whole(getGameAttribute(_Attribute)) + 1));
    if (_Sound) playSound(_Sound);
    if (auto a = actor.lock()) a->die();
}

// ---- SceneDoor -------------------------------------------------------------

Design_4_4_SceneDoor::Design_4_4_SceneDoor(std::int32_t, Dynamic) {
    nameMap = names({SCENE_DOOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_4_4_SceneDoor::init() {
    // A door without a region registers nothing and never opens.
    if (!_Region) return;
    addActorEntersRegionListener(_Region, makeFunction([this](const List& args) {
                                     if (!args.empty()) entered(args[0]);
                                 }));
}

void Design_4_4_SceneDoor::entered(const Dynamic& who) {
    auto a = who.objectAs<com::corvex::models::Actor>();
    // Nothing here clears leaving again. A player who steps out and back in during the fade would
    // otherwise raise "Visits" twice and ask for a second switch.
    if (!a || a->getGroupID() != PLAYERS || leaving) return;
    leaving = true;
    // The value must differ from "start", which makes PlaceAtEntrance do nothing, and from "save",
    // which SaveShrine::load() looks for. The entrance is written before switchScene so that it is
    // in place when the next scene's behaviours start.
    setGameAttribute("Entrance", Dynamic(std::string("door")));
    setGameAttribute("EntranceX", Dynamic(_ArriveX));
    setGameAttribute("EntranceY", Dynamic(_ArriveY));
    setGameAttribute("Visits", Dynamic(whole(getGameAttribute("Visits")) + 1));
    // A door with no _Scene set leads to the scene with ID 0.
    switchScene(_Scene ? _Scene->getID() : 0, createFadeOut(_Fade), createFadeIn(_Fade));
}

// ---- SaveShrine ------------------------------------------------------------

Design_5_5_SaveShrine::Design_5_5_SaveShrine(std::int32_t, Dynamic) { nameMap = names({SAVE_SHRINE_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)}); }

void Design_5_5_SaveShrine::init() {
    // Without a region only saving by touch is lost; the two keys below still work.
    if (_Region)
        addActorEntersRegionListener(_Region, makeFunction([this](const List& args) {
                                     auto a = args.empty() ? nullptr : args[0].objectAs<com::corvex::models::Actor>();
                                     if (a && a->getGroupID() == PLAYERS) save();
                                 }));
    addKeyStateListener("save", makeFunction([this](const List& args) {
                            if (!args.empty() && args[0].toBool()) save();
                        }));
    addKeyStateListener("load", makeFunction([this](const List& args) {
                            if (!args.empty() && args[0].toBool()) load();
                        }));
}

void Design_5_5_SaveShrine::save() {
    // "Saved" goes into the save itself, so a loaded game says it was
    // saved; a save that fails puts the earlier values back. The player's
    // place goes in as the entrance that the scene's PlaceAtEntrance puts
    // the player at when a load makes the scene again.
    const char* const kept[] = {"Saved", "Entrance", "EntranceX", "EntranceY"};
    // Shared with the callback, which may run after save() has returned. Entry i holds the earlier
    // value of kept[i], so both must keep the same order. The lambda copies the kept array, and
    // its pointers stay valid because they point at string literals.
    auto before = std::make_shared<std::vector<Dynamic>>();
    for (const char* name : kept) before->push_back(getGameAttribute(name));
    setGameAttribute("Saved", Dynamic(true));
    // The first actor of the group that is neither dead nor recycled gives the position. If there
    // is none, the entrance values already set go into the save unchanged.
    if (auto group = getActorGroup(PLAYERS); group && group->list)
        for (const Dynamic& p : *group->list)
            if (auto a = p.objectAs<com::corvex::models::Actor>(); a && !a->dead && !a->recycled) {
                setGameAttribute("Entrance", Dynamic(std::string("save")));
                setGameAttribute("EntranceX", Dynamic(a->getX()));
                setGameAttribute("EntranceY", Dynamic(a->getY()));
                break;
            }
    saveGame("mySave", makeFunction([before, kept](const List& args) {
                 // A callback without arguments counts as a failed save.
                 const bool saved = !args.empty() && args[0].toBool();
                 // The player is told either way: a save that failed must not look made.
                 sayToScene("Hud", "_customBlock_hud_notice",
                            std::make_shared<List>(List{Dynamic(std::string(saved ? "SAVED" : "SAVE FAILED"))}));
                 // After a successful save the new values also stay in the running game, so
                 // "Entrance" reads "save" until something such as a door changes it.
                 if (saved) return;
                 for (std::size_t i = 0; i < before->size(); ++i) setGameAttribute(kept[i], (*before)[i]);
             }));
}

void Design_5_5_SaveShrine::load() {
    // The attributes come back; the scene made again puts the player where
    // the save was made.
    loadGame("mySave", makeFunction([](const List& args) {
                 if (args.empty() || !args[0].toBool()) return;
                 // A save made while no player was alive may hold another entrance, such as
                 // "door"; the scene is then not made again.
                 if (getGameAttribute("Entrance").toText() == "save")
                     reloadCurrentScene(createFadeOut(0.1), createFadeIn(0.1));
             }));
}

// ---- Hud -------------------------------------------------------------------

Design_6_6_Hud::Design_6_6_Hud(std::int32_t, Dynamic) { nameMap = names({HUD_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)}); }

void Design_6_6_Hud::init() {
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               auto g = args.empty() ? nullptr : args[0].objectAs<com::corvex::graphics::G>();
                               if (!g) return;
                               if (_Font) g->setFont(_Font);
                               g->drawString(text(), 8, 8);
                               // The notice goes one line below the text: without a font the
                               // height counts as 16, which gives y = 8 + 16 + 4 = 28.
                               if (noticeLeft > 0) g->drawString(notice, 8, 8 + (_Font ? _Font->getHeight() : 16) + 4);
                           }));
    addWhenUpdatedListener(nullptr, makeFunction([this](const List& args) {
                               // The update's first argument is taken off the time left. From
                               // 2000, updates of 16 each show the notice for 125 updates. An
                               // update without arguments takes nothing off.
                               if (noticeLeft > 0) noticeLeft -= args.empty() ? 0 : support::numberOf(args[0]);
                           }));
}

// SaveShrine::save() reaches this method by its name, so the string there, the table entry and
// this name must change together. A new notice replaces the one showing and starts the count
// again.
void Design_6_6_Hud::_customBlock_hud_notice(const Dynamic& text) {
    notice = text.toText();
    noticeLeft = 2000;
}

std::string Design_6_6_Hud::text() {
    // Read afresh at each draw, so the count is current: a _Title of "CAVE" with 3 coins gives
    // "CAVE  COINS 3". A Pickup shows up here only if its _Attribute is "Coins".
    return _Title + "  COINS " + std::to_string(whole(getGameAttribute("Coins")));
}

// ---- PlaceAtEntrance -------------------------------------------------------

Design_7_7_PlaceAtEntrance::Design_7_7_PlaceAtEntrance(std::int32_t, Dynamic) {
    nameMap = names({PLACE_AT_ENTRANCE_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_7_7_PlaceAtEntrance::init() {
    // "start" leaves the players where the scene itself put them.
    if (getGameAttribute("Entrance").toText() == "start") return;
    const double x = getGameAttribute("EntranceX").toFloat(), y = getGameAttribute("EntranceY").toFloat();
    // Either coordinate being NaN or infinite cancels the move, so such a value never reaches setX
    // or setY.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!_PlayerType) return;
    auto players = getActorsOfType(_PlayerType);
    if (!players) return;
    // A copy: moving an actor may change the engine's lists.
    const List snapshot = *players;
    // Each actor of the type is moved to the same point; entries that are not actors are passed
    // over.
    for (const Dynamic& p : snapshot)
        if (auto a = p.objectAs<com::corvex::models::Actor>()) {
            a->setX(x);
            a->setY(y);
        }
}

// ---- ScreenKeys ------------------------------------------------------------

Design_8_8_ScreenKeys::Design_8_8_ScreenKeys(std::int32_t, Dynamic) { nameMap = names({}); }

// The first key switches full screen on or off, while the second only ever leaves it and does
// nothing in a window. Both act only when the first argument is true, so a report of false has no
// effect.
void Design_8_8_ScreenKeys::init() {
    addKeyStateListener("fullScreen", makeFunction([](const List& args) {
                            if (!args.empty() && args[0].toBool()) toggleFullScreen();
                        }));
    addKeyStateListener("windowed", makeFunction([](const List& args) {
                            if (!args.empty() && args[0].toBool() && engine && engine->isFullScreen)
                                engine->setFullScreen(false);
                        }));
}

// ---- the member tables -----------------------------------------------------

RUNTIME_CLASS_TABLE(Design_1_1_Mover, "scripts.Design_1_1_Mover")
    MOVER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(step)
    RUNTIME_CONSTRUCTOR(std::int32_t, Script::ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_1_1_Mover)

RUNTIME_CLASS_TABLE(Design_2_2_Patrol, "scripts.Design_2_2_Patrol")
    PATROL_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(step)
    RUNTIME_CONSTRUCTOR(std::int32_t, Script::ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_2_2_Patrol)

RUNTIME_CLASS_TABLE(Design_3_3_Pickup, "scripts.Design_3_3_Pickup")
    PICKUP_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(touched)
    RUNTIME_CONSTRUCTOR(std::int32_t, Script::ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_3_3_Pickup)

RUNTIME_CLASS_TABLE(Design_4_4_SceneDoor, "scripts.Design_4_4_SceneDoor")
    SCENE_DOOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(entered)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_4_4_SceneDoor)

RUNTIME_CLASS_TABLE(Design_5_5_SaveShrine, "scripts.Design_5_5_SaveShrine")
    SAVE_SHRINE_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(save)
    RUNTIME_METHOD(load)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_5_5_SaveShrine)

RUNTIME_CLASS_TABLE(Design_6_6_Hud, "scripts.Design_6_6_Hud")
    HUD_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customBlock_hud_notice)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(text)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_6_6_Hud)

RUNTIME_CLASS_TABLE(Design_7_7_PlaceAtEntrance, "scripts.Design_7_7_PlaceAtEntrance")
    PLACE_AT_ENTRANCE_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_7_7_PlaceAtEntrance)

RUNTIME_CLASS_TABLE(Design_8_8_ScreenKeys, "scripts.Design_8_8_ScreenKeys")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_8_8_ScreenKeys)

}  // namespace scripts
