/*
 * Brings the player into a room and out of it again. The loading behaviour restores a saved game
 * if asked to, starts the loading sequence, loads one chunk with each drawing, and then has the
 * scene place the player and set its variables. Exit tiles write where the player will enter the
 * next room and register themselves with the room-exit manager, which checks doors and keys or
 * looks the exit up in its table. Both ways out leave the destination and the entrance in game
 * attributes and reload the scene, whose loading then reads the destination from them.
 */
#include "scripts/scene/RoomBehaviors.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/scene/SavedGame.h"

namespace scripts {

using com::corvex::behavior::Script;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::args;
using support::isTrue;
using support::numberOf;

namespace {

/// The parts of a text between the separators, empty ones kept (an empty
/// text is one empty part).
std::vector<std::string> splitAt(const std::string& text, char separator) {
    // Starting with one empty part keeps `back()` valid from the first character on. Splitting
    // "a||b" at '|' gives "a", "" and "b".
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

/// The live actors of a type, as they are now.
std::vector<Script::ActorPtr> liveActorsOf(std::int32_t typeID) {
    std::vector<Script::ActorPtr> out;
    auto type = Script::getActorType(typeID);
    if (!type) return out;
    auto list = Script::getActorsOfType(type);
    if (!list) return out;
    // The list can still hold dead or recycled actors, so they are filtered out here. Callers get
    // a separate vector and can tell an actor to discard itself without walking the engine's own
    // list. An unknown type or a missing list gives an empty vector.
    for (const auto& v : *list)
        if (auto a = v.objectAs<com::corvex::models::Actor>(); a && !a->dead && !a->recycled) out.push_back(a);
    return out;
}

/// The red fades of 0.05 s to the failure scene, then the behaviour stops.
void leaveForScene6(Script& self) {
    support::switchToScene(6, Script::createFadeOut(0.05, 0xFF0000), Script::createFadeIn(0.05, 0xFF0000));
    self.disableThisBehavior();
}

}  // namespace

// ---- the level loading ------------------------------------------------------------------

Design_207_207_LoadMetaScene::Design_207_207_LoadMetaScene(std::int32_t, Dynamic) {
    // The same attribute list also fills the class table at the end of the file, so an attribute
    // added to it reaches both places.
    nameMap = support::names({LOAD_META_SCENE_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_207_207_LoadMetaScene::init() {
    if (!_Player) _Player = getActorType(PLAYER_TYPE);
    BrenicEngine::jukebox_enableClock();
    if (auto type = getActorType(PROGRESS_TYPE))
        _LL = createRecycledActorOnLayer(type, 0, 0, engine ? engine->getLayerByName("LL") : nullptr);
    // The drawing listener is added at once, but the loading begins only after this delay.
    // `loadingStep` returns early while `_ChunkSize` is 0, and `restoreAndStart` is what sets it,
    // to 1 or more.
    runLater(10, makeFunction([this](const List&) { restoreAndStart(); }), nullptr);
    addWhenDrawingListener(nullptr, makeFunction([this](const List& a) { loadingStep(a); }));
}

void Design_207_207_LoadMetaScene::restoreAndStart() {
    if (isTrue(getGameAttribute("Load Bit"))) {
        const Dynamic hp = getGameAttribute("HP");
        // HP is read before the save is loaded, so it is the value the game had until now. At -3
        // the player gets full HP after the load; at exactly 0, or with no HP set, the loaded
        // value stays.
        _RestoreHP = !hp.isNull() && numberOf(hp) < 0;
        // Cleared so that the next reload of the scene does not load the save again.
        setGameAttribute("Load Bit", Dynamic(false));
        // The timer, both mute settings, the track and the lives are taken aside before the load,
        // and `restored` writes them back after it. They therefore carry on from the running game
        // instead of jumping back to the moment of the save.
        _Timer = numberOf(getGameAttribute("Game Timer"));
        _MuteTemp1 = isTrue(getGameAttribute("SFX Mute"));
        _MuteTemp2 = isTrue(getGameAttribute("Music Mute"));
        const Dynamic track = getGameAttribute("Current Track");
        // A track that is not set stays apart from one with an empty name, so `restored` can put
        // the null back as null.
        _TrackTemp = track.isNull() ? runtime::NullableText() : runtime::NullableText(track.toText());
        _Lives = numberOf(getGameAttribute("Lives"));
        // A save that cannot be continued leaves the game as it stands.
        const SavedGame::Read read = SavedGame::load();
        restored();
        // What the save held that the game cannot take is said, as the
        // title says why a save cannot be continued.
        if (!read.line.empty()) support::tellHUD(read.line);
        // The saved game goes on in the room it was saved in: its entrance
        // belongs to that room's map.
        BrenicEngine::setWorldMap(getGameAttribute("Current Scene").toText());
    } else if (!BrenicEngine::reloadPlayer()) {
        // A reload a room exit or the runes asked for enters the room they
        // named, when the game has a map of that name; a map exit has set
        // the world's map itself and carries the player over.
        BrenicEngine::setWorldMap(getGameAttribute("Current Scene").toText());
    }
    if (BrenicEngine::startLoadingSequence(support::wholeOf(_RenderingLayer))) {
        // A save made in this room names it, whichever way the player came.
        setGameAttribute("Current Scene", Dynamic(BrenicEngine::worldMapName()));
        _LoadingComplete = false;
        _firstStep = true;
        // At least 1, because `loadingStep` divides by it and takes 0 to mean that no loading has
        // begun. A map reporting 0 chunks is thus still stepped through to completion.
        _ChunkSize = std::max(1.0, double(BrenicEngine::chunksToLoad()));
        _cIndex = BrenicEngine::chunksLoaded();
    } else {
        RUNTIME_TRACE("did not startLoadingSequence");
        fail();
    }
}

// Runs after the save has been read and lays the values set aside by `restoreAndStart` over it.
// Anything added here that should survive a load must also be captured there, before the load.
void Design_207_207_LoadMetaScene::restored() {
    BrenicEngine::setInventoryFromList(getGameAttribute("Saved Inventory List").list());
    setGameAttribute("SFX Mute", Dynamic(_MuteTemp1));
    setGameAttribute("Music Mute", Dynamic(_MuteTemp2));
    setGameAttribute("Current Track", _TrackTemp ? Dynamic(*_TrackTemp) : Dynamic());
    setGameAttribute("Game Timer", Dynamic(_Timer));
    setGameAttribute("Lives", Dynamic(_Lives));
    // Max HP is read now, after the load, so the refill goes by the maximum in force from here on.
    if (_RestoreHP) setGameAttribute("HP", Dynamic(numberOf(getGameAttribute("Max HP"))));
    BrenicEngine::takePlayerPoints();
    static const char* const chances[] = {"This is your final chance.", "You have two chances remaining.",
                                          "You have three chances remaining.", "You have four chances remaining.",
                                          "You have five chances. Get ready."};
    const double lives = numberOf(getGameAttribute("Lives"));
    // Lives of 5 pick the last text and lives of 1 the first, as the index is one less than the
    // count. Zero, more than five or a fraction matches no n, and nothing is said.
    for (int n = 5; n >= 1; --n)
        if (lives == n) {
            support::tellHUD(chances[n - 1]);
            break;
        }
    // The timer has been put back above, so this goes by the running game's time and not the
    // save's: 3599 plays the sound, 3600 does not.
    const Dynamic timer = getGameAttribute("Game Timer");
    if (timer.isNull() || numberOf(timer) < 3600)
        sayToScene("Jukebox", "_customBlock_jb2_playsfx", args({Dynamic(getSound(GET_READY_SOUND))}));
}

// Called with each drawing while the room loads. It loads one chunk per call, so the progress
// picture and the map's name can be drawn between chunks. The call that finishes the loading sets
// the room up and returns before drawing either.
void Design_207_207_LoadMetaScene::loadingStep(const List& a) {
    if (!enabled(*this) || _LoadingComplete || _ChunkSize == 0) return;
    // The frame that begins the loading has torn the room left down and made
    // the new scene: its step leaves the lit walls to the next frame.
    const bool first = _firstStep;
    _firstStep = false;
    _LoadingComplete = first ? BrenicEngine::loadFirstChunk() : BrenicEngine::loadNextChunk();
    _cIndex = BrenicEngine::chunksLoaded();
    if (_LoadingComplete) {
        // Its actors, its player (or the debug cursor) and its HUD are set
        // up once: set up again, the star tiles and doors would lose their
        // pictures and the player its flag.
        if (!setUp_) shoutToScene("_customEvent_Initialize", nullptr);
        setUp_ = true;
        // In the lab the behaviour stays enabled, because `_customEvent_RegenerateSightMap`
        // restarts the loading by clearing `_LoadingComplete` and needs this listener to carry it
        // on. `setUp_` keeps that second run from initializing the room again.
        if (!isTrue(getGameAttribute("Lab Mode"))) {
            RUNTIME_TRACE("Exit Load Meta Scene");
            disableThisBehavior();
        }
        if (_LL) recycleActor(_LL);
        return;
    }
    _m = BrenicEngine::getMapDisplayName();
    support::drawAtFootOfScreen(support::drawing(a), getFont(NAME_FONT), _m);
    // Rounds the progress to a whole step, at most 10, which names the animation to show. With 3
    // of 8 chunks loaded, 3 / 8 * 10 is 3.75, adding 0.5 gives 4.25, and the floor is step 4.
    _p = std::floor(std::min(_cIndex / _ChunkSize * 10, 10.0) + 0.5);
    if (_LL) _LL->setAnimation(support::numberText(_p));
}

void Design_207_207_LoadMetaScene::fail() { leaveForScene6(*this); }

void Design_207_207_LoadMetaScene::_customEvent_Initialize() {
    RUNTIME_TRACE("Load Meta Scene.Initialize");
    // The array's order is the order of the shouts: the player is placed before
    // `_customEvent_InitVariables` looks at what is equipped.
    for (const char* event : {"EnableGravity", "EnableVelocity", "PlacePlayer", "InitVariables"})
        shoutToScene(std::string("_customEvent_") + event, nullptr);
}

// Puts the player in the room in one of two ways. A player carried over from another map is made
// at the coordinates the engine kept for it; otherwise a start flag in the room is told to place
// it.
void Design_207_207_LoadMetaScene::_customEvent_PlacePlayer() {
    RUNTIME_TRACE("Load Meta Scene.PlacePlayer");
    // The loading run again (the lab's sight map) finds the room's player
    // standing, its start flags used: there is no one to place.
    if (!BrenicEngine::reloadPlayer() && !support::liveGroupMembers(PLAYER_GROUP).empty()) return;
    if (BrenicEngine::reloadPlayer()) {
        // The carried-over player has its own position, so no flag may place one: all of them are
        // discarded before it is made.
        for (const auto& flag : liveActorsOf(START_FLAG_TYPE)) flag->shout("_customEvent_Discard", nullptr);
        _x = BrenicEngine::reloadPlayerX();
        _y = BrenicEngine::reloadPlayerY();
        _A = _Player ? createRecycledActorOnLayer(_Player, _x, _y, engine ? engine->getLayerById(0) : nullptr)
                     : nullptr;
        BrenicEngine::playerRebirth(_A);
        return;
    }
    // One player: the first flag places it, and any other a map maker put
    // in the room goes (each would make a player of its own).
    _CNT = 0;
    for (const auto& flag : liveActorsOf(START_FLAG_TYPE)) {
        RUNTIME_TRACE("Found Player Flag " + flag->toString());
        flag->shout(_CNT == 0 ? "_customEvent_PlacePlayer" : "_customEvent_Discard", nullptr);
        _CNT += 1;
    }
    // Without a live start flag there is nobody to play, so the error is reported and the game
    // leaves for the failure scene.
    if (_CNT == 0) {
        BrenicEngine::userError("LD00", "Player not found.");
        fail();
    }
}

void Design_207_207_LoadMetaScene::_customEvent_InitVariables() { setWieldedAttributes(); }

// Copies the figures of the first equipped weapon into game attributes, or clears the name and
// sets figures to 0 when no weapon is equipped. The attributes are a snapshot: they do not follow
// a later change of weapon until this runs again.
void Design_207_207_LoadMetaScene::setWieldedAttributes() {
    const std::string weapon = "weapon";
    setGameAttribute("Weapon Equipped", Dynamic(BrenicEngine::typeIsEquipped(weapon)));
    if (isTrue(getGameAttribute("Weapon Equipped"))) {
        setGameAttribute("Wielded Name", Dynamic(BrenicEngine::firstTypeEquipped(weapon)));
        // On the left is the game attribute written, on the right the inventory stat it is read
        // from. The two names can differ, as with "Stun Boost" and "Stunning Factor", so they
        // cannot be merged into one.
        static const char* const rows[][2] = {{"Wielded Mean", "Damage Mean"},   {"Wielded STD", "Damage STD"},
                                              {"Wielded DMG vs Armor", "Damage vs Armor"},
                                              {"Stun Boost", "Stunning Factor"}, {"Attack Time", "Attack Time"},
                                              {"Move Points Required", "Move Points"}};
        for (const auto& row : rows) {
            const std::string name = getGameAttribute("Wielded Name").toText();
            setGameAttribute(row[0], Dynamic(numberOf(BrenicEngine::getStatFromInventory(name, row[1]))));
        }
        return;
    }
    setGameAttribute("Wielded Name", Dynamic(std::string()));
    for (const char* name : {"Armor", "Stun Boost", "Wielded Mean", "Wielded STD", "Wielded DMG vs Armor",
                             "Move Points Required"})
        setGameAttribute(name, Dynamic(0));
}

void Design_207_207_LoadMetaScene::_customEvent_RegenerateSightMap() {
    RUNTIME_TRACE("RegenerateSightMap");
    BrenicEngine::forceRegenerate();
    // Makes `loadingStep` go on with the next drawing, provided the behaviour is still enabled.
    // `_firstStep` stays false, so it continues with `loadNextChunk` and does not begin the room
    // anew.
    _LoadingComplete = false;
}

Design_204_204_LoadMeta::Design_204_204_LoadMeta(std::int32_t, ActorPtr actor, Dynamic) : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, LOAD_META_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_204_204_LoadMeta::_customEvent_doLoad() {
    BrenicEngine::setDataFromMeta(actor.lock(), Asset, std::string("Initialize"));
}

// ---- the room-exit manager -----------------------------------------------------------

Design_325_325_GridSceneExit::Design_325_325_GridSceneExit(std::int32_t, Dynamic) {
    nameMap = support::names({GRID_SCENE_EXIT_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_325_325_GridSceneExit::init() {
    _Exits = std::make_shared<List>();
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) {
                               if (!enabled(*this)) return;
                               // A tile in contact sets `_EnterTemp`, and each update moves it to
                               // `_Enter` and clears it. So `_Enter` holds only while the contact
                               // is renewed: after the player steps off, the first update may
                               // still see true, and the one after that gives false.
                               _Enter = _EnterTemp;
                               _EnterTemp = false;
                           }));
    // For the first 1000 ms `_Ready` has not been set here, and both ways out refuse to work
    // without it, so arriving next to an exit does not send the player straight back. The exit
    // table is filled in the same task, before any exit can look into it.
    runLater(1000, makeFunction([this](const List&) {
                 if (!enabled(*this)) return;
                 _Ready = true;
                 parseExits();
             }),
             nullptr);
    addKeyStateListener("enter", makeFunction([this](const List& a) {
                            // Acts on the press and not the release, and only while the player is
                            // at a door tile that has registered itself.
                            if (support::pressed(a) && enabled(*this) && _Enter && _RegisteredExit)
                                _customBlock_doExit(Dynamic(runtime::ObjectPtr(_RegisteredExit)));
                        }));
}

// Entries are separated by '|' and their fields by ','. As `_customBlock_do_exit3` reads them, the
// fields are direction, column or row, level, scene, offset in tiles and offset in levels.
// "8,3,0,Hall,2,0|4,5,1,Cave,0,0" gives two entries of six fields, all still text; the reader
// turns them into numbers.
void Design_325_325_GridSceneExit::parseExits() {
    _ETemp = std::make_shared<List>();
    for (const auto& part : splitAt(ExitDataString, '|')) _ETemp->push_back(Dynamic(part));
    _Exits = std::make_shared<List>();
    for (const auto& entry : *_ETemp) {
        _ExitData = std::make_shared<List>();
        for (const auto& field : splitAt(entry.toText(), ',')) _ExitData->push_back(Dynamic(field));
        _Exits->push_back(Dynamic(_ExitData));
    }
}

// The latest tile in contact replaces the one before. A value that is not an actor leaves null,
// which the enter key listener ignores.
void Design_325_325_GridSceneExit::_customBlock_gse_register(const Dynamic& tile) {
    _RegisteredExit = tile.objectAs<com::corvex::models::Actor>();
}

namespace {

/// The side's exit name and door number of a direction code.
struct Side {
    // Both point into the behaviour's own members, so a Side must not be kept longer than the
    // behaviour lives.
    std::string* exit;
    double* door;
};

// The codes lie as on a numeric keypad: 8 is up, 6 right, 2 down and 4 left. Any other code has no
// side.
std::optional<Side> sideOf(Design_325_325_GridSceneExit& m, double code) {
    if (code == 8) return Side{&m.NorthExit, &m.NorthDoorNumber};
    if (code == 6) return Side{&m.EastExit, &m.EastDoorNumber};
    if (code == 2) return Side{&m.SouthExit, &m.SouthDoorNumber};
    if (code == 4) return Side{&m.WestExit, &m.WestDoorNumber};
    return std::nullopt;
}

double attribute(const char* name) { return numberOf(Script::getGameAttribute(name)); }

}  // namespace

// Leaves through a tile, if its side has no door or the player holds the key. The tile's `contact`
// has already written the entrance attributes; this method only adjusts them for a door, names the
// destination and asks for the reload.
void Design_325_325_GridSceneExit::_customBlock_doExit(const Dynamic& tile) {
    RUNTIME_TRACE("Exit from tile");
    if (!_Ready) return;
    RUNTIME_TRACE("Ready");
    if (_Closing) return;
    RUNTIME_TRACE("Not closing");
    // Blocks a second exit while this one is under way; the exit tiles check it too. Each refusal
    // below must clear it again, or no exit in the room would work any more. On success it stays
    // set until the scene is reloaded.
    _Closing = true;
    auto tileActor = tile.objectAs<com::corvex::models::Actor>();
    _dir = tileActor ? numberOf(tileActor->getValue("Exit Tile Behavior", "_Direction")) : 0;
    const auto side = sideOf(*this, _dir);
    if (!side) {
        _Closing = false;
        return;
    }
    const double door = *side->door;
    if (door != 0) {
        // Door 0 is open and never gets here. Door 2 needs the attribute "Has Key 2", while a
        // number other than 1, 2 or 3 has no key and always counts as locked.
        const bool hasKey = (door == 1 || door == 2 || door == 3) &&
                            isTrue(getGameAttribute("Has Key " + support::numberText(door)));
        if (!hasKey) {
            _Closing = false;
            support::tellHUD("The door is locked.");
            sayToScene("Jukebox", "_customBlock_play_sfx2", args({Dynamic(getSound(782)), Dynamic(1)}));
            return;
        }
        sayToScene("Jukebox", "_customBlock_jb2_playsfx", args({Dynamic(getSound(783))}));
        // Moves the entrance 16 further into the next room. Going north, `contact` wrote a Y of h
        // - 12, at the far edge of that room: with h at 600 this turns 588 into 572. Going south,
        // 12 becomes 28.
        if (_dir == 8) setGameAttribute("Entrance Y", Dynamic(attribute("Entrance Y") - 16));
        if (_dir == 6) setGameAttribute("Entrance X", Dynamic(attribute("Entrance X") + 16));
        if (_dir == 2) setGameAttribute("Entrance Y", Dynamic(attribute("Entrance Y") + 16));
        if (_dir == 4) setGameAttribute("Entrance X", Dynamic(attribute("Entrance X") - 16));
        // Through a door the player enters at rest, so the velocities recorded at the contact are
        // dropped.
        for (const char* v : {"Entrance xVel", "Entrance yVel", "Entrance zVel"}) setGameAttribute(v, Dynamic(0));
        setGameAttribute("Player State", Dynamic(std::string("idle")));
    }
    setGameAttribute("Current Scene", Dynamic(*side->exit));
    // The room's loading plays the world's map: an exit to another map the
    // game has takes the world there (one it does not have reloads this).
    BrenicEngine::setWorldMap(*side->exit);
    _Ready = false;
    RUNTIME_TRACE("========  Saving Entrance X to " + getGameAttribute("Entrance X").toText());
    reloadLater();
}

void Design_325_325_GridSceneExit::reloadLater() {
    // The closure captures nothing, so it does not depend on this behaviour when it runs. The
    // event it shouts leads to `_customEvent_ExitReload`.
    runLater(30, makeFunction([](const List&) { shoutToScene("_customEvent_ExitReload", nullptr); }), nullptr);
}

// Leaves over the room's edge in the given direction, without a tile or a door: the exit is looked
// up by the player's level and its column or row. The other two arguments are ignored.
void Design_325_325_GridSceneExit::_customBlock_do_exit3(double code, double, double) {
    _Player = getValueForScene("HUD Behavior", "_Player").objectAs<com::corvex::models::Actor>();
    if (!_Player) return;
    // Written before the checks below, so the velocities are recorded even when no exit is taken.
    setGameAttribute("Entrance xVel", Dynamic(BrenicEngine::gridActorVelocity(0, _Player)));
    setGameAttribute("Entrance yVel", Dynamic(BrenicEngine::gridActorVelocity(1, _Player)));
    setGameAttribute("Entrance zVel", Dynamic(BrenicEngine::gridActorVelocity(2, _Player)));
    if (!_Ready || _Closing) return;
    _ExitFound = false;
    _Closing = true;
    _dir = code;
    const double gz = BrenicEngine::gridActorPosition(2, _Player);
    const double level = BrenicEngine::levelAtGridZ(gz);
    const double column = BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, _Player));
    const double row = BrenicEngine::rowAtGridY(BrenicEngine::gridActorPosition(1, _Player));
    // Going north or south, an exit is told apart by its column; going east or west, by its row.
    const bool alongX = _dir == 2 || _dir == 8, alongY = _dir == 4 || _dir == 6;
    // A field missing at the end of an entry reads as null and not past the end of the list.
    auto field = [](const runtime::ListPtr& e, std::size_t i) { return e && i < e->size() ? (*e)[i] : Dynamic(); };
    const List exits = _Exits ? *_Exits : List{};
    for (const auto& entry : exits) {
        _ExitData = entry.list();
        // The first matching entry wins. "8,3,0,Hall,2,0" matches a player going north from column
        // 3 on level 0, but not from column 4 or on level 1.
        if (numberOf(field(_ExitData, 0)) != _dir || numberOf(field(_ExitData, 2)) != level) continue;
        const double cell = numberOf(field(_ExitData, 1));
        if (!((alongX && cell == column) || (alongY && cell == row))) continue;
        _ExitFound = true;
        _SceneExit = field(_ExitData, 3).isNull() ? "null" : field(_ExitData, 3).toText();
        _XYOffset = numberOf(field(_ExitData, 4));
        _ZOffset = numberOf(field(_ExitData, 5));
        break;
    }
    if (!_ExitFound) {
        _Closing = false;
        return;
    }
    const double t = BrenicEngine::getTileDimension(0), d = BrenicEngine::getTileDimension(2);
    const double w = BrenicEngine::getDimension(0);
    const double px = _Player->getX(), py = _Player->getY();
    double x = 0, y = 0;
    // The tile offset shifts the player along the edge, and the level offset by whole room widths,
    // since the levels lie side by side along x. With px 100, an offset of 2 tiles of 32 and one
    // level of width 640, x is 100 + 64 + 640 = 804.
    if (_dir == 8) x = px + _XYOffset * t + _ZOffset * w, y = 1000000;
    if (_dir == 6) x = level * w + 12 + _ZOffset * w, y = py + _XYOffset * t;
    if (_dir == 2) x = px + _XYOffset * t + _ZOffset * w, y = 12;
    if (_dir == 4) x = 1000000, y = py + _XYOffset * t;
    setGameAttribute("Entrance X", Dynamic(x));
    setGameAttribute("Entrance Y", Dynamic(y));
    setGameAttribute("Entrance Z", Dynamic(gz + _ZOffset * d));
    // The world's map is not set here, unlike in `_customBlock_doExit`: `restoreAndStart` takes it
    // from this attribute after the reload.
    setGameAttribute("Current Scene", Dynamic(_SceneExit));
    _Ready = false;
    reloadLater();
}

void Design_325_325_GridSceneExit::_customEvent_ExitReload() {
    RUNTIME_TRACE("ExitReload");
    // Must come before the reload, as it stores the cards and the inventory that the next room's
    // player is rebuilt from.
    shoutToScene("_customEvent_PrepExitReload", nullptr);
    reloadCurrentScene(nullptr, createCrossfadeTransition(0.05));
}

void Design_325_325_GridSceneExit::_customEvent_PrepExitReload() {
    RUNTIME_TRACE("PrepExitReload");
    sayToScene("HUD Behavior", "_customEvent_SaveCards", nullptr);
    // The player made again in the reloaded room rebuilds its inventory from
    // this list: without it, what was found since the last save would be lost.
    setGameAttribute("Saved Inventory List", Dynamic(BrenicEngine::savableInventoryAsList()));
}

// ---- the exit tiles ------------------------------------------------------------------------

Design_323_323_ExitTileBehavior::Design_323_323_ExitTileBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, EXIT_TILE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_323_323_ExitTileBehavior::init() {
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) {
                               if (!enabled(*this) || isTransitioning()) return;
                               // `contact` sets both flags to false. The next update copies that
                               // false and sets `_EnabledTemp` again, so `_Enabled` returns to
                               // true with the second update that has no contact.
                               _Enabled = _EnabledTemp;
                               _EnabledTemp = true;
                               // The player's engine actor stands at its place
                               // on the screen, never in the scene's layout
                               // where this tile lies, so the two never
                               // collide: standing on the tile's cell is the
                               // contact.
                               if (const auto p = support::playerOnCellOf(actor.lock())) contact(p);
                           }));
    addCollisionListener(actor.lock(), makeFunction([this](const List& a) {
                             if (a.empty()) return;
                             auto event = a[0].objectAs<com::corvex::models::actor::Collision>();
                             if (event) contact(event->otherActor.lock());
                         }));
}

// Both the cell check and the collision listener end here. While the player stays on the tile it
// runs again and again, rewriting the entrance each time, until the manager is closing or a
// transition runs. Only actors of group 0 count.
void Design_323_323_ExitTileBehavior::contact(const ActorPtr& other) {
    auto self = actor.lock();
    if (!self || !other || !enabled(*this) || other->getGroupID() != 0) return;
    if (isTrue(getValueForScene("Grid Scene Exit", "_Closing")) || isTransitioning()) return;
    _KeyExit = false;
    const std::int32_t w = BrenicEngine::getDimension(0), h = BrenicEngine::getDimension(1);
    const std::int32_t level = BrenicEngine::levelAtGridZ(BrenicEngine::gridActorPosition(2, other));
    const char* door = nullptr;
    Dynamic x = getGameAttribute("Entrance X"), y = getGameAttribute("Entrance Y");
    // The entrance lies at the opposite edge of the next room, 12 inside it. With w 640, h 600 and
    // level 1, north gives y 588, east x 652, south y 12 and west x 1268. Each level has its own
    // stretch of width w along x.
    if (_Direction == 8) door = "NorthDoorNumber", x = Dynamic(self->getX()), y = Dynamic(h - 12);
    if (_Direction == 6) door = "EastDoorNumber", x = Dynamic(level * w + 12), y = Dynamic(self->getY());
    if (_Direction == 2) door = "SouthDoorNumber", x = Dynamic(self->getX()), y = Dynamic(12);
    if (_Direction == 4) door = "WestDoorNumber", x = Dynamic(w - 12 + level * w), y = Dynamic(self->getY());
    if (door) {
        // A door number above 0 means the player has to press enter here. Without a door the flag
        // stays false, and so does the manager's `_EnterTemp` set below.
        _KeyExit = numberOf(getValueForScene("Grid Scene Exit", door)) > 0;
        setGameAttribute("Entrance X", x);
        setGameAttribute("Entrance Y", y);
    }
    setGameAttribute("Entrance Z", Dynamic(BrenicEngine::gridActorPosition(2, other)));
    setGameAttribute("Entrance xVel", Dynamic(BrenicEngine::gridActorVelocity(0, other)));
    setGameAttribute("Entrance yVel", Dynamic(BrenicEngine::gridActorVelocity(1, other)));
    setGameAttribute("Entrance zVel", Dynamic(BrenicEngine::gridActorVelocity(2, other)));
    // This is the tile's own flag, not the manager's `_Closing` tested above; it is set only while
    // the tile registers itself.
    _Closing = true;
    sayToScene("Grid Scene Exit", "_customBlock_gse_register", args({Dynamic(runtime::ObjectPtr(self))}));
    _Closing = false;
    setValueForScene("Grid Scene Exit", "_EnterTemp", Dynamic(_KeyExit));
    setValueForScene("HUD Behavior", "_EnterTemp", Dynamic(_KeyExit));
    _Enabled = false;
    _EnabledTemp = false;
}

// The code above calls many of these methods by name, as text: `_customEvent_PlacePlayer`, for
// one, is put together from two strings. Renaming a method therefore means changing its entry here
// and the strings that name it, which the compiler does not check.
RUNTIME_CLASS_TABLE(Design_207_207_LoadMetaScene, "scripts.Design_207_207_LoadMetaScene")
    LOAD_META_SCENE_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_METHOD(_customEvent_PlacePlayer)
    RUNTIME_METHOD(_customEvent_InitVariables)
    RUNTIME_METHOD(_customEvent_RegenerateSightMap)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_207_207_LoadMetaScene)

RUNTIME_CLASS_TABLE(Design_204_204_LoadMeta, "scripts.Design_204_204_LoadMeta")
    LOAD_META_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_doLoad)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_204_204_LoadMeta)

RUNTIME_CLASS_TABLE(Design_325_325_GridSceneExit, "scripts.Design_325_325_GridSceneExit")
    GRID_SCENE_EXIT_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customBlock_gse_register)
    RUNTIME_METHOD(_customBlock_doExit)
    RUNTIME_METHOD(_customBlock_do_exit3)
    RUNTIME_METHOD(_customEvent_ExitReload)
    RUNTIME_METHOD(_customEvent_PrepExitReload)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_325_325_GridSceneExit)

RUNTIME_CLASS_TABLE(Design_323_323_ExitTileBehavior, "scripts.Design_323_323_ExitTileBehavior")
    EXIT_TILE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_323_323_ExitTileBehavior)

}  // namespace scripts
