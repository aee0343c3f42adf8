/*
 * Lets the player act on marked tiles: take an item, open a door, save, teleport, leave or blow up
 * the generator. A tile's behaviour notices the player on its cell or in a collision, and on
 * DoAction copies its values into the scene's one "Star Tile Manager" and sends it the event the
 * tile names. The values must arrive before the event, because the manager's handlers read them as
 * fields. Results live in game attributes, which both classes read: the manager to refuse a second
 * giving, the tile to fall quiet or vanish. The item table links chest letters, flags and
 * inventory objects for both.
 */
#include "scripts/scene/StarTileBehaviors.h"

#include <memory>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/StateManager.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/resources/ResourceHandler.h"
#include "game/ui/EasyMath.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/scene/SavedGame.h"

namespace scripts {

using com::corvex::behavior::Script;
using com::corvex::models::Actor;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::args;
using support::flag;
using support::live;
using support::liveActors;
using support::numberOf;

namespace {

/// The HUD message `ms` milliseconds from now.
void tellHUDLater(double ms, const std::string& text) {
    // The text is captured by value: callers pass literals, so the string made for the call is
    // gone long before the timer fires.
    Script::runLater(ms, makeFunction([text](const List&) { support::tellHUD(text); }), nullptr);
}

void sfx(std::int32_t id) {
    Script::sayToScene("Jukebox", "_customBlock_jb2_playsfx", args({Dynamic(Script::getSound(id))}));
}

// Unlike `sfx`, this goes to another block of the Jukebox, one that also takes a number of
// seconds.
void sfxFor(std::int32_t id, double seconds) {
    Script::sayToScene("Jukebox", "_customBlock_play_sfx2", args({Dynamic(Script::getSound(id)), Dynamic(seconds)}));
}

// Without a player the message is dropped, so the manager's handlers may pass on `_Player` without
// testing it first.
void toStateManager(const Script::ActorPtr& player, const std::string& message, runtime::ListPtr arguments) {
    if (player) player->say("State Manager", message, std::move(arguments));
}

// The items of the chests, by their letter, and the object the inventory
// shows each as (none where the game defines no object for it).
struct Item {
    // What a tile carries in `Value1` when its event is GetItem.
    const char* letter;
    // Name of the boolean game attribute that records the find. It decides whether the chest is
    // empty, whether a door's key is held and whether the tile is spent.
    const char* flag;
    // Shown at once. Null for the bow and the arrows, whose text depends on the other of the two;
    // `_customEvent_GetItem` must branch off for them before it uses this field, as a string
    // cannot be made from null.
    const char* found;
    // A second line four seconds after the first, or null for none.
    const char* later;
    // Rows that leave it out are recorded by their flag alone and add nothing to the inventory.
    const char* object = nullptr;
};

const Item ITEMS[] = {
    {"A", "Has Key 1", "You found an ivory key.", nullptr, "Ivory Key"},
    {"B", "Has Key 2", "You found a gold key.", nullptr},
    {"C", "Has Key 3", "You found a cobalt key.", nullptr},
    {"D", "Has Sword", "You found a sword!", "Oooh, swoosh!", "Sword"},
    {"E", "Has Shield", "You found a shield.", "This should help protect you from damage.", "Round Shield"},
    {"F", "Has Bow", nullptr, nullptr, "Bow"},
    {"G", "Has Arrows", nullptr, nullptr, "Arrows"},
    {"H", "Has Lamp", "You found a lamp!", "You can now see in dark areas.", "Oil Lamp"},
    {"I", "Has Wand", "You found a magic wand!", "What does it do?"},
    {"J", "Has Necklace", "You found a pearl necklace!", nullptr},
    {"K", "Has Emerald", "You found the Emerald of Orvane!", nullptr},
    {"L", "Has Coins", "You found some gold coins!", nullptr},
    {"M", "Has Goblet", "You found a golden goblet!", nullptr},
    {"N", "Has Gold", "You found two gold bars!", nullptr},
    {"O", "Has Crown", "You found a platinum crown!", nullptr},
    {"P", "Has Bomb", "This will make a big boom!", "Go find the monster engine!", "Bomb"},
};

const Item* itemOf(const std::string& letter) {
    for (const Item& i : ITEMS)
        if (letter == i.letter) return &i;
    // An empty or unknown letter ends here, so every caller has to test for null. Case counts: "a"
    // is not "A".
    return nullptr;
}

}  // namespace

// ---- the manager --------------------------------------------------------------------------

Design_332_332_StarTileManager::Design_332_332_StarTileManager(std::int32_t, Dynamic) {
    nameMap = support::names({STAR_TILE_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// For the first 100 ms `_customEvent_DoStarTile` does nothing. The timer runs once, so a manager
// disabled at that moment is not made ready by it. The other events do not look at `_Ready`.
void Design_332_332_StarTileManager::init() {
    runLater(100, makeFunction([this](const List&) {
                 if (enabled(*this)) _Ready = true;
             }),
             nullptr);
}

void Design_332_332_StarTileManager::_customEvent_DoStarTile() {
    if (!_Ready) return;
    RUNTIME_TRACE("DoStarTile");
    if (Event.empty()) return;
    // Passing DoStarTile on would call this event again and again, without end.
    if (Event == "DoStarTile") {
        RUNTIME_TRACE("Star Tile Manager: DoStarTile cannot pass on DoStarTile itself.");
        return;
    }
    // Built from the manager's own `Event`: "SaveGame" becomes "_customEvent_SaveGame". The shout
    // names no behaviour to receive it, unlike the tiles, which address the manager directly.
    shoutToScene("_customEvent_" + Event, nullptr);
}

// Gives the item whose letter is in `Value1`, once. For "E" without "Has Shield": the found line
// is shown, the second line follows after four seconds, the flag is set, "Round Shield" goes into
// the inventory if the game defines it, and the player enters the state "item" with a sound. A
// second press finds the flag set and stops at the empty chest.
void Design_332_332_StarTileManager::_customEvent_GetItem() {
    if (const Item* item = itemOf(Value1)) {
        // A `std::string`, so that the comparisons below compare text and not pointers.
        const std::string letter = item->letter;
        if (flag(item->flag)) {
            support::tellHUD("The chest is empty...");
            // The cobalt key's chest still sends the player into its
            // state "item"; every other one ends here.
            if (letter != "C") return;
        } else {
            // Bow and arrows each look at the other's flag, so the order of finding them chooses
            // the words. Bow first gives "You found a bow..." and its follow-up; the arrows found
            // afterwards give "You now have arrows for your bow." and no follow-up.
            if (letter == "F") {
                if (flag("Has Arrows")) {
                    support::tellHUD("Now you have a bow for your arrows.");
                } else {
                    support::tellHUD("You found a bow...");
                    tellHUDLater(4000, "But you don't have arrows for it.");
                }
            } else if (letter == "G") {
                if (flag("Has Bow")) {
                    support::tellHUD("You now have arrows for your bow.");
                } else {
                    support::tellHUD("You found some arrows...");
                    tellHUDLater(4000, "But you don't have a bow.");
                }
            } else {
                support::tellHUD(item->found);
                if (item->later) tellHUDLater(4000, item->later);
            }
            // This is what empties the chest. It is set whether or not the game has an object for
            // the item, so the inventory is not needed to know what was found.
            setGameAttribute(item->flag, Dynamic(true));
            // The inventory shows what the temple's chests give; a game that
            // defines no such object has only the game attribute.
            if (item->object && game::resources::ResourceHandler::getObject(std::string(item->object)))
                BrenicEngine::addInventoryByName(item->object);
            // The lamp found is the lamp in use: nothing else names the
            // "Current Lamp" the player's lamp burns and lights by.
            if (letter == "H" && item->object)
                setGameAttribute("Current Lamp", Dynamic(std::string(item->object)));
        }
    }
    sfx(787);
    toStateManager(_Player, "_customBlock_sm_setstate", args({Dynamic(std::string("item"))}));
}

// Reads the calling tile's values: `Value1` names the door's attribute, `Value2` to `Value4` give
// its row, column and level, and `Value5` names the flag of the key. The key's flag is left set,
// so one key may serve several doors.
void Design_332_332_StarTileManager::_customEvent_OpenDoor() {
    const Dynamic door = getGameAttribute(Value1);
    // A numeric 0 means open. An attribute that holds no number counts as closed and goes on to
    // the key check.
    if (door.isNumber() && door.toFloat() == 0) {
        support::tellHUD("The door is open.");
        return;
    }
    if (!flag(Value5)) {
        support::tellHUD("You don't have the key.");
        return;
    }
    support::tellHUD("You open the door.");
    RUNTIME_TRACE(Value5);
    // Written before the door actors are told, so that the new state already stands when their
    // CheckOpen runs. It also makes the tile's `isSpent` true.
    setGameAttribute(Value1, Dynamic(std::int32_t{0}));
    auto group = getActorGroup(DOOR_GROUP);
    for (const auto& a : liveActors(group ? group->list : nullptr)) {
        const double row = BrenicEngine::rowAtGridY(BrenicEngine::gridActorPosition(1, a));
        const double col = BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, a));
        const double level = BrenicEngine::levelAtGridZ(BrenicEngine::gridActorPosition(2, a));
        // Grid positions are turned into row, column and level to find the door meant: with values
        // 3, 5 and 0, an actor at row 3, column 5, level 0 matches and its neighbour at column 6
        // does not. The loop goes on after a match, so several actors on one cell are all told.
        if (Value2 == row && Value3 == col && Value4 == level && a->hasBehavior("Door Behavior")) {
            RUNTIME_TRACE(a->toString());
            a->say("Door Behavior", "_customEvent_CheckOpen", nullptr);
        }
    }
}

// Changes no health itself; the event of the same name in "HUD Behavior" is left to do so.
void Design_332_332_StarTileManager::_customEvent_HPHeal() {
    sfxFor(793, 4);
    sayToScene("HUD Behavior", "_customEvent_HPHeal", nullptr);
}

void Design_332_332_StarTileManager::_customEvent_Teleport() {
    if (!flag("Has Wand")) {
        support::tellHUD("It may be magical.");
        tellHUDLater(4000, "If you only had a wand...");
        return;
    }
    support::tellHUD("You wave the magic wand...");
    if (_Player) game::actors::StateManager::forceState(_Player, std::string("item"));
    toStateManager(_Player, "_customEvent_Lock", nullptr);
    // The half second leaves the wave of the wand on screen before the room goes. The lambda
    // captures nothing, so it works without the manager's fields; `_Player` is dealt with before
    // it.
    runLater(500, makeFunction([](const List&) {
                 sfx(798);
                 // The reload below takes no destination, so room, entrance and speed are handed
                 // over as game attributes and must all be written before it.
                 setGameAttribute("Current Scene", Dynamic(std::string("Room 27")));
                 setGameAttribute("Entrance X", Dynamic(std::int32_t{272}));
                 setGameAttribute("Entrance Y", Dynamic(std::int32_t{48}));
                 setGameAttribute("Entrance Z", Dynamic(std::int32_t{32}));
                 for (const char* v : {"Entrance xVel", "Entrance yVel", "Entrance zVel"})
                     setGameAttribute(v, Dynamic(std::int32_t{0}));
                 shoutToScene("_customEvent_PrepExitReload", nullptr);
                 reloadCurrentScene(createFadeOut(1.0, 0xFFE0E0), createFadeIn(0.5, 0x7E97A2));
             }),
             nullptr);
}

// Writes into the game attributes what a return to this place needs, then saves. All of it must be
// set before `saveGame`, which is the last step; its callback reports the outcome through `saved`.
void Design_332_332_StarTileManager::_customEvent_SaveGame() {
    RUNTIME_TRACE("Save in room: " + getGameAttribute("Current Scene").toText());
    // The entrance is the calling tile's place: without a tile there is no
    // place to come back to, and nothing is written.
    if (!_Star) {
        RUNTIME_TRACE("Star Tile Manager: SaveGame without a star tile; nothing saved.");
        // Gives the player the same answer as a failed write.
        saved(false);
        return;
    }
    setGameAttribute("Saved Time", Dynamic(numberOf(getGameAttribute("Game Timer"))));
    const double x = _Star->getX(), y = _Star->getY();
    setGameAttribute("Entrance X", Dynamic(x));
    setGameAttribute("Entrance Y", Dynamic(y));
    const double w = BrenicEngine::getDimension(0);
    // Levels lie side by side along x, each `w` wide: with w = 160, x = 320 gives level 2 and an
    // Entrance Z of 64. A width of 0 would divide by zero, so it counts as level 0.
    const std::int32_t level = w > 0 ? support::wholeOf(x / w) : 0;
    setGameAttribute("Entrance Z", Dynamic(std::int32_t(32 * level)));
    // Zero speed, the state "idle" and a fixed direction: the saved player stands still, whatever
    // the player was doing when the tile was used.
    for (const char* v : {"Entrance xVel", "Entrance yVel", "Entrance zVel"})
        setGameAttribute(v, Dynamic(std::int32_t{0}));
    setGameAttribute("Player State", Dynamic(std::string("idle")));
    setGameAttribute("Player Direction", Dynamic(std::string("1")));
    setGameAttribute("Load Bit", Dynamic(false));
    // The inventory is kept by the engine and not in an attribute, so a list of it is copied into
    // one for the save.
    setGameAttribute("Saved Inventory List", Dynamic(BrenicEngine::savableInventoryAsList()));
    // A callback without arguments counts as a failure, so success is announced on an explicit
    // true alone.
    saveGame(SavedGame::SLOT, makeFunction([this](const List& a) { saved(!a.empty() && a[0].toBool()); }));
}

void Design_332_332_StarTileManager::saved(bool ok) {
    if (ok) {
        support::tellHUD("You feel safe here.");
        sfxFor(799, 4);
    } else {
        support::tellHUD("Huh? You don't feel a thing.");
    }
}

// Needs "Generator Destroyed", which `_customEvent_DestroyGenerator` sets; until then the tile
// answers with a hint and can be tried again.
void Design_332_332_StarTileManager::_customEvent_ExitGame() {
    RUNTIME_TRACE("ExitGame");
    if (!flag("Generator Destroyed")) {
        support::tellHUD("The door won't budge!");
        sfx(782);
        tellHUDLater(4000, "Find and destroy the monster engine.");
        return;
    }
    support::tellHUD("Let's get out of here!");
    sfx(783);
    // The fade out lasts 3.5 seconds, so the player is locked and hidden before it starts.
    toStateManager(_Player, "_customEvent_Lock", nullptr);
    if (_Player) BrenicEngine::setVisibility(_Player, false);
    support::switchToScene(WIN_SCENE, createFadeOut(3.5, 0x000000), createFadeIn(0.5, 0x000000));
}

// Brings the flags into line with the inventory: with an "Oil Lamp" carried, "Has Lamp" becomes
// true and chest "H" counts as empty. It works one way, as an item not carried leaves its flag
// alone, and rows without an object are passed over because the inventory cannot tell of them.
void Design_332_332_StarTileManager::foundWhatIsCarried() {
    for (const Item& item : ITEMS)
        if (item.object && BrenicEngine::countInventoryByName(item.object) > 0)
            setGameAttribute(item.flag, Dynamic(true));
}

void Design_332_332_StarTileManager::_customEvent_DestroyGenerator() {
    if (flag("Generator Destroyed")) {
        support::tellHUD("It's been destroyed. Make your escape!");
        return;
    }
    if (!flag("Has Bomb")) {
        support::tellHUD("It's the monster engine!");
        tellHUDLater(4000, "You'll need a big boom to destroy it.");
        return;
    }
    support::tellHUD("You light the fuse...");
    // Set when the fuse is lit, not when the blast comes a second later. A press in between thus
    // meets the first check and cannot start a second blast.
    setGameAttribute("Generator Destroyed", Dynamic(true));
    runLater(1000, makeFunction([](const List&) {
                 sfx(785);
                 startShakingScreen(0.007, 2.0);
                 auto type = getActorType(MONSTER_ENGINE_TYPE);
                 for (const auto& a : liveActors(type ? getActorsOfType(type) : nullptr)) {
                     a->setAnimation("D");
                     // An engine drawn from its picture file while it ran
                     // would show nothing of its bursting: from now on its
                     // animation is what the room draws.
                     a->usesRawImage = false;
                 }
             }),
             nullptr);
}

// ---- the tiles ------------------------------------------------------------------------------

Design_332_332_StarTileBehavior::Design_332_332_StarTileBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    // "Actor" is added by hand, since `actor` is inherited and no row of this class's attributes.
    nameMap = support::names({{"Actor", "actor"}, STAR_TILE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// Sets up two ways of noticing the player, the cell test in each update and the collision
// listener, both ending in `reached`. An update runs in a fixed order: vanish if carried, shift
// the press flags, silence a spent prompt, then look for the player.
void Design_332_332_StarTileBehavior::init() {
    if (auto a = actor.lock()) a->makeAlwaysSimulate(true);
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) {
                               if (!enabled(*this) || isTransitioning()) return;
                               // The thing itself, lying on its star, is gone
                               // once carried: now, or when its room is made
                               // again with it carried.
                               if (isCarried()) {
                                   if (const auto self = actor.lock()) recycleActor(self);
                                   // Nothing further may run for a tile that has just been
                                   // recycled.
                                   return;
                               }
                               step();
                               if (isSpent()) quietPrompt();
                               // The player's engine actor stands at its place
                               // on the screen, never in the scene's layout
                               // where this tile lies, so the two never
                               // collide: standing on the tile's cell is
                               // being within reach.
                               if (const auto p = support::playerOnCellOf(actor.lock())) reached(p);
                           }));
    addCollisionListener(actor.lock(), makeFunction([this](const List& a) {
                             if (a.empty()) return;
                             if (auto event = a[0].objectAs<com::corvex::models::actor::Collision>())
                                 collided(event->otherActor.lock());
                         }));
}

// True for a tile whose actor is the item itself, not a chest holding it: the actor's type must
// bear the object's name. With `Value1` "D" and "Has Sword" set, an actor of type "Sword" goes,
// while a tile of another type with the same values stays and is merely spent.
bool Design_332_332_StarTileBehavior::isCarried() const {
    const Item* item = Event == "GetItem" ? itemOf(Value1) : nullptr;
    const auto self = actor.lock();
    if (!item || !item->object || !self) return false;
    const auto type = self->getType();
    return type && type->name == item->object && flag(item->flag);
}

// Tells whether the tile has nothing more to give, by the same attributes the manager tests.
// Events other than GetItem and OpenDoor are not spent, so saving, for instance, can be repeated.
bool Design_332_332_StarTileBehavior::isSpent() const {
    if (Event == "GetItem") {
        const Item* item = itemOf(Value1);
        return item && flag(item->flag);
    }
    if (Event == "OpenDoor") {
        const Dynamic door = getGameAttribute(Value1);
        return door.isNumber() && door.toFloat() == 0;
    }
    return false;
}

void Design_332_332_StarTileBehavior::quietPrompt() {
    const auto self = actor.lock();
    if (!self || !self->hasBehavior("Action Trigger")) return;
    // The prompt is read a single time, before it is emptied below. A later read would find the
    // emptied text, and both the HUD comparison and `reached` need the original.
    if (!offerKept_) {
        offer_ = self->getValue("Action Trigger", "_PromptString").toText();
        offerKept_ = true;
    }
    if (offer_.empty()) return;
    self->setValue("Action Trigger", "_PromptString", Dynamic(std::string()));
    // The offer shown in the step the star was spent in goes at once: the
    // answer ("The door is open.") never stands above "Press Enter to
    // unlock it.".
    if (getValueForScene("HUD Behavior", "_PromptString").toText() == offer_)
        setValueForScene("HUD Behavior", "_PromptString", Dynamic(std::string()));
}

// Moves the marks gathered since the last update into the live flags and resets them. A player
// arriving in update 1 sets `_CanPressEnterTemp`; `step` in update 2 makes `_CanPressEnter` true.
// If the player leaves before update 5, that step still passes on the mark of update 4, and update
// 6 turns it false.
void Design_332_332_StarTileBehavior::step() {
    _Enabled = _EnabledTemp;
    _EnabledTemp = true;
    _CanPressEnter = _CanPressEnterTemp;
    _CanPressEnterTemp = false;
}

void Design_332_332_StarTileBehavior::collided(const ActorPtr& other) {
    auto self = actor.lock();
    if (!self || !other || !enabled(*this) || other->getGroupID() != 0 || isTransitioning()) return;
    // A touch is not enough, the distance must be under one tile width: with tiles 32 wide, 31
    // passes and 32 does not.
    if (!(game::ui::EasyMath::distance_to_target(Dynamic(self), Dynamic(other)) < getTileWidth())) return;
    reached(other);
}

void Design_332_332_StarTileBehavior::reached(const ActorPtr& player) {
    if (!enabled(*this) || isTransitioning()) return;
    // Kept for `_customEvent_DoAction`, which gets no player of its own and hands this one to the
    // manager.
    _Player = player;
    _CanPressEnterTemp = true;
    // Sent on arrival alone: from the next step on `_CanPressEnter` is true, and standing on the
    // tile does not repeat the message.
    if (!_CanPressEnter) sayToScene("HUD Behavior", "_customBlock_hud_setmessage", args({Dynamic(Message)}));
    // A spent star shows no prompt, which would let the HUD's queue lapse
    // between the press and its answer: the star holds the lease itself, so
    // that Enter on it still says what it said before and opens no
    // inventory.
    if (offerKept_ && !offer_.empty() && isSpent())
        setValueForScene("HUD Behavior", "_ClearPromptString", Dynamic(false));
}

// Works only while the player is marked as within reach. All tiles share one manager, so the tile,
// the player and all five values are overwritten on every call, used by the event or not; a value
// left out would keep what the previous tile had put there.
void Design_332_332_StarTileBehavior::_customEvent_DoAction() {
    if (!_CanPressEnter) return;
    RUNTIME_TRACE("Trigger: " + Event);
    const char* manager = "Star Tile Manager";
    setValueForScene(manager, "_Star", Dynamic(actor.lock()));
    setValueForScene(manager, "_Player", Dynamic(_Player));
    setValueForScene(manager, "Value1", Dynamic(Value1));
    setValueForScene(manager, "Value2", Dynamic(Value2));
    setValueForScene(manager, "Value3", Dynamic(Value3));
    setValueForScene(manager, "Value4", Dynamic(Value4));
    setValueForScene(manager, "Value5", Dynamic(Value5));
    // A misspelt or missing event reaches no event of the manager: say so.
    const std::string message = "_customEvent_" + Event;
    // This lookup serves the trace alone. Whatever it finds, the message is sent below.
    if (engine && engine->behaviors && engine->behaviors->cache)
        if (auto it = engine->behaviors->cache->find(manager); it != engine->behaviors->cache->end())
            if (auto b = it->second.objectAs<com::corvex::behavior::Behavior>();
                b && b->script && !b->script->classInfo().lookupMethod(message))
                RUNTIME_TRACE(std::string("Star Tile Behavior: \"") + manager + "\" has no event \"" + Event + "\".");
    sayToScene(manager, message, nullptr);
}

// The tiles send event names as text, so an event must be listed here to be found, and
// `_customEvent_DoAction` looks in the same place before it complains. A new kind of tile needs
// both a handler in the manager and its row in this table. `saved` is called directly and has
// none.
RUNTIME_CLASS_TABLE(Design_332_332_StarTileManager, "scripts.Design_332_332_StarTileManager")
    STAR_TILE_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_DoStarTile)
    RUNTIME_METHOD(_customEvent_GetItem)
    RUNTIME_METHOD(_customEvent_OpenDoor)
    RUNTIME_METHOD(_customEvent_HPHeal)
    RUNTIME_METHOD(_customEvent_Teleport)
    RUNTIME_METHOD(_customEvent_SaveGame)
    RUNTIME_METHOD(_customEvent_ExitGame)
    RUNTIME_METHOD(_customEvent_DestroyGenerator)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_332_332_StarTileManager)

RUNTIME_CLASS_TABLE(Design_332_332_StarTileBehavior, "scripts.Design_332_332_StarTileBehavior")
    STAR_TILE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_DoAction)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_332_332_StarTileBehavior)

}  // namespace scripts
