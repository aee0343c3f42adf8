// The objects, their templates and actions, the object states, the state
// library, the directional animations and the attribute state machine
// answer by name the members that the behaviours and editors reach them by.

#include "support/ByNameTables.h"

namespace {

// Each row holds a class's full dotted name, then two space-separated name lists: members reached
// through an object, and those reached through the class itself, as StateManager::forceState is.
// An empty list means the row names none of that kind, so YAStateLibrary has only the second.
// Adjacent literals join with nothing between them, so a piece that continues must end in a space:
// without it "motor " and "gateControl" would become the one name "motorgateControl". The names
// are plain text the compiler can't check, so a renamed member must be changed here by hand, in
// both rows for objectAction and takeAllFrom.
const ByNameRow objectRows[] = {
    {"game.actors.YObject",
     "index actions equipped statistics contents contained_in vnum yactor map sector gx gy gz coordsSet motor "
     "gateControl switchControl displayName getStatistic getStatisticValue hasStatistic setStatistic putInMap "
     "putInMapRCL pullFromMap drop undrop update makeStates setYActorState putInObject takeFromObject takeObject "
     "takeObjectByName containsObjectByName isEmpty useSwitch objectAsList",
     ""},
    {"game.actors.YObjectData",
     "object icon template name displayName description typename subtypename displayType actions canSave stacks "
     "psuedo yatname gold usesanim animdir animations statistics states copy getStatistic getStatisticValue "
     "hasStatistic setStatistic setDescription setType setSubType setSaveFlag setStacksFlag",
     ""},
    {"game.actors.Statistic", "name value hidden copy", ""},
    {"game.actors.YAState",
     "yactor name expiry event_on_continuous event_on_frame event_on_init event_on_up event_on_down event_on_left "
     "event_on_right event_on_action1 event_on_action2 event_on_action3 func_on_continuous func_on_frame "
     "func_on_init func_on_up func_on_down func_on_left func_on_right func_on_action1 func_on_action2 "
     "func_on_action3 initEvent",
     "UP_CONTROL DOWN_CONTROL LEFT_CONTROL RIGHT_CONTROL ACTION1_CONTROL ACTION2_CONTROL ACTION3_CONTROL "
     "playerControlBehaviors npcControlBehaviors addControl"},
    {"game.actors.YAStateLibrary", "",
     "make_player_idle make_player_walk make_player_attack make_player_damage make_npc_idle make_npc_walk "
     "make_npc_attack make_npc_shoot make_npc_damage make_npc_alert make_npc_raising make_npc_raised "
     "make_npc_lowering make_obj_idle make_obj_gen"},
    {"game.actors.YObjectAction", "",
     "objectAction takeAllFrom takeFrom getContentsDisplayList closeInventory consumeObject disarm drink equip "
     "remove use read"},
    {"game.actors.YAStateAnimation",
     "name directions looping current_dir current_frame expiry_ticks is_playing loadFrames play stop setDirection "
     "setFrame update directionArray directionFrame",
     "dirCodes"},
    {"game.actors.YADirAnimation", "frames addFrame", ""},
    {"game.actors.YADirFrame", "image expiry", ""},
    {"game.facade.BrenicEngine", "",
     "objectAction takeAllFrom objectDataAsList nearObjectAsList nearObjectDisplayName nearObjectEmpty "
     "nearObjectSwitch"},
    {"game.actors.StateManager", "",
     "forceState forceIdle getState getDirection setDirection copyAnimation initStateManager"},
};

// The table goes in as a whole array, with no count and no end marker, so a row added above is
// covered without a change here. A plain TEST is enough, since no map, actor or running engine is
// set up for these lookups.
TEST(ObjectsByName, TheObjectClassesAnswerTheirMembers) { expectByNameRows(objectRows); }

}  // namespace
