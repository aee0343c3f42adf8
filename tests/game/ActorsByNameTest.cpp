// The game's actors, the World, the camera and lights, the player rules
// (the player, mobiles and their types, projectiles, character data, flags,
// the game record, constants), their readers and the facade's forwards
// answer by name every member their callers reach them by.

#include "support/ByNameTables.h"

#include "runtime/Class.h"
#include "runtime/List.h"
#include "runtime/Statics.h"

namespace {

// Three tables pair a class name with two space-separated lists of member names, first those asked
// of an object, then those asked of the class itself. Three tests hand one table each to
// expectByNameRows. A last test creates a World and a YLight through their ClassInfo and reads
// fields and statics back, with a reset of all statics at both ends because these constructors can
// write static members. Neighbouring string literals join with nothing between them, so the space
// before a closing quote keeps two names from fusing where a list runs on to another line.
const ByNameRow actorRows[] = {
    {"game.actors.YActorType",
     "name originX originY offsetX offsetY radius depth width height useStateManager player npc projectile yobject "
     "drawBottom sensor onXYCollision onZCollision gridOriginX gridOriginY gridOffsetX gridOffsetY gridRadius "
     "gridDepth gridWidth gridHeight get_gridOriginX get_gridOriginY get_gridOffsetX get_gridOffsetY get_gridRadius "
     "get_gridDepth get_gridWidth get_gridHeight",
     "create"},
    {"game.actors.YPhysics", "owner gravityZ yactors addYActor removeYActor",
     "closestPoint collisionOffsetCC collisionOffsetCCFrac collisionOffsetCCFracTest collisionOffsetSC "
     "segmentCircleCollide"},
    {"game.actors.YActor",
     "owner map sector subsector node yat mob projectile yobject freeze gravity movable yaSensor sx sy gx gy gz "
     "last_gx last_gy last_gz vx vy vz do_jump_to jump_to_x jump_to_y hang position_updated bounding_cyl imageActor "
     "dsWrapper physics layerIndex states stateQueue idleState lastState direction hpmsg isPlayer isNPC "
     "isProjectile isObject player_collide player_collide_temp player_zcollide player_zcollide_temp onGround "
     "onGround_temp xyCollisionHandler zCollisionHandler xyCollisionHandlerNPC recastMe light killMe clear "
     "physicsClear doLater getCharData in_map in_sector update xy_move_by z_move_by set_gx set_gy set_gz "
     "XYAccelerate XYDecelerate velocity jump_to getDirection setDirection setDirectionToAngle setDirectionToPoint "
     "turn_by facing_angle angle_to is_facing_h is_facing_v is_facing proximity_to z_proximity_to is_close_to "
     "is_close_to_object currentState getStateName getState stateString setAnimation copyAnimation forceState "
     "requestState nextState initializeYAState positionUpdate positionActor projectileDamage spikeDamage "
     "spikesInstaKill makeLight updateLight removeLight",
     "makeYActor dirLookupCodes rev_dirLookupCodes"},
    {"game.actors.World",
     "mob_registry obj_registry map nextMobVNUM nextObjVNUM getNextMobVNUM getNextObjVNUM registerMobile "
     "registerObject registerProjectile unregisterMobile unregisterObject unregisterProjectile setMap update",
     "currentWorld mob_registry_0 obj_registry_0 initialize globalUpdate changeMap registerMobile_0 "
     "registerObject_0"},
    {"game.actors.YCamera", "",
     "currentSector gx gy gz sx sy movingCamera updateCamera currentStep camera_xs camera_ys CAMERA_STEPS target_sx "
     "target_sy cameraSector setCameraToSector setCameraPosition setScreenCoordinates cameraUpdate setSceneCamera "
     "viewBoxInitialize"},
    {"game.actors.YLight",
     "sector lightImage radius sectorAmbient mapAmbient fRadius power castShadows x y z redMultiplier "
     "greenMultiplier blueMultiplier shadows temp_shadows spot dirx diry dirz rel_x rel_y rel_z autoSun copy setSpot "
     "isDirLight isAutoSun setAmbient setMapAmbient setPower setfRadius setRedMultiplier setGreenMultiplier "
     "setBlueMultiplier",
     "lastLightCreated create"},
    {"game.actors.YAState",
     "yactor name expiry event_on_continuous event_on_frame event_on_init event_on_up func_on_continuous "
     "func_on_frame func_on_init func_on_up func_on_down func_on_left func_on_right func_on_action1 func_on_action2 "
     "func_on_action3 event_on_action3 initEvent",
     "addControl"},
    {"game.actors.YAStateLibrary", "",
     "make_player_idle make_player_walk make_player_attack make_player_damage make_npc_idle make_npc_walk "
     "make_npc_attack make_npc_shoot make_npc_damage make_obj_idle make_obj_gen"},
    {"game.actors.YAStateAnimation",
     "name directions looping loadFrames play stop setDirection setFrame update directionArray directionFrame",
     "create"},
    {"game.actors.YADirAnimation", "frames addFrame", ""},
    {"game.actors.YADirFrame", "image expiry", ""},
};

// Player has an empty object list: its names, gold and inventory included, are asked of the class,
// while Mobile's are asked of an object, apart from create. charData stands in both rows but in
// different lists, so a member that changes between static and instance has to move to the other
// list here too.
const ByNameRow playerRows[] = {
    {"game.player.Player", "",
     "WALK_SPEED addGold addInventoryByName addInventory animations animdir charData clear curr_en curr_exp curr_hp "
     "do_jump1 do_walk equipObject equip firstObjectOfTypeEquipped gainExperienceFromMobile gainExperience "
     "getInventoryDisplayList getObjectFromInventory gold hasInventoryByName initialize inventoryAsList jump_vz "
     "light_burn_fuel loseExperience makeStates nearObject_temp nearObject parrySkill perm_exp "
     "projectileShieldBlockSkill put_light_out removeInventoryByName removeInventory savableInventoryAsList "
     "save_dir save_gx save_gy save_gz save_state_transition save_state setInventoryFromList shieldBlockProjectile "
     "shieldBlockSkill shieldBlockStrike shield soundMap start_attack start_damage start_en start_hp start_walk "
     "stop_walk strengthBoost turn_first_light_on turn_light_on unequipObject update yactor inventory lightObject "
     "do_strike shot end_damage countInventoryByName zapInventory typeIsEquipped firstTypeEquipped "
     "getStatFromInventory setStatFromInventory skillLevel"},
    {"game.player.Mobile",
     "clear disable do_stand_and_strike do_walk_and_strike do_walk enable getSpecialByName initBrain makeStates map "
     "pullFromMap putInMap scan_on_frame_while_walking setDirectionToPoint shootToward startWalkingTo start_damage "
     "end_damage stop_walk uniqueName update vnum yactor index name displayName charData actor sector node brain "
     "soundMap soundDelay angle_hfov angle_vfov mapSpecials init_row init_col init_lvl do_strike do_shoot "
     "resume_shoot walk_speed",
     "create"},
    {"game.player.MobileIndexData",
     "name displayName template yatname level difficulty gravity movable maxHP maxEN armor walk_speed states "
     "animdir animations strikeMean strikeCriticalStd strikeMissStd strikeDmgVsArmor strikeTime strikeAnimationTime "
     "strikeDelay strikeWarmup strikeMoves shooter shootProjectile shootTime shootAnimationTime "
     "shootMinimumDistance shootProbability shootDelay stunResist angle_hfov angle_vfov defaultstate defaultdir "
     "soundDelay raisingTime loweringTime AIHandler hearingRange flag_sector_guard soundMap",
     "registry create getMobileIndexData"},
    {"game.player.Projectile",
     "type displayName mean criticalStd missStd dmgVsArmor velocity max_life_ticks ticks actor yactor update",
     "makeProjectile kill"},
    {"game.player.ProjectileType",
     "name displayName template yatname mean criticalStd missStd dmgVsArmor explodeSound max_life_ticks velocity",
     "create"},
    {"game.player.CharacterData",
     "hp en max_hp max_en is_player experience earned_exp owning_mobile decrease_hp encumbrance increase_hp "
     "increase_max_hp increase_max_mv increase_mv reset_ac reset_mv setSkill skillLevel wearing_on_slot",
     "create"},
    {"game.player.Flag", "addNode saves toStringArray", "create"},
    {"game.player.Game", "addMessage showMessage", "show"},
    {"game.player.Consts", "", "CHAR_NAME"},
};

// A row need not name the whole class. BrenicEngine and BrenicIsometric also have rows in
// IsoCoreByNameTest.cpp with other names, so a member that seems absent here may be asked for
// there.
const ByNameRow readerAndFacadeRows[] = {
    {"ResourceHandler", "",
     "yActorTypes projectileTypes getYActorTypeByName getProjectileTypeByName listYActorTypes listProjectileTypes "
     "listNPCs readYActorType readNPC readProjectileType readPlayerData"},
    {"game.world.Tile", "mobileIndexData setMobileIndexData", ""},
    {"game.facade.BrenicEngine", "",
     "worldUpdate makeYActor makeYActor2 flagPlayer reloadPlayer reloadPlayerX reloadPlayerY playerRebirth "
     "addYLight addYLightByName setLightColor setLightSpot updateBar_hp updateBar_mv takePlayerPoints "
     "playerPointsChanged do_strike player_hp player_mv player_max_hp player_max_mv player_armor "
     "player_experience player_earned_exp player_gold player_light player_max_light player_light_equipped "
     "playerSkillLevel countInventoryByName addInventoryByName zapInventory inventoryAsList savableInventoryAsList "
     "setInventoryFromList typeIsEquipped firstTypeEquipped getStatFromInventory setStatFromInventory "
     "getInventoryDisplayList isNearObject nearObjectType nearObjectDisplayName nearObjectAsList nearObjectEmpty "
     "nearObjectSwitch"},
    {"game.facade.BrenicIsometric", "", "game"},
};

// A new class or member takes only an entry in a table; the test itself stays as it is.
TEST(ActorsByName, TheActorsAndTheWorld) { expectByNameRows(actorRows); }
// One test for each table, so the name of a failing test already tells which group of classes to
// look at.
TEST(ActorsByName, ThePlayerRules) { expectByNameRows(playerRows); }
TEST(ActorsByName, TheReadersAndTheFacade) { expectByNameRows(readerAndFacadeRows); }

// The order of the steps matters: the World made without an argument is checked before the one
// made with true, because the second fills currentWorld and nothing clears it in between.
TEST(ActorsByName, MadeByNameTheWorldAndALightStartAsTheirConstructorsSay) {
    // The null check on currentWorld further down needs a fresh start; a World left there by an
    // earlier test in the same process would make it fail.
    runtime::resetAllStatics();
    // Classes are found by their full dotted name, and a name that is not registered gives null.
    const runtime::ClassInfo* world = runtime::classes::find("game.actors.World");
    // Fatal, unlike an EXPECT, because the pointer is followed straight afterwards.
    ASSERT_NE(world, nullptr);
    // The empty list leaves out the constructor's flag, so this World must not make itself the
    // current one.
    const runtime::ObjectPtr w = world->create({});
    ASSERT_NE(w, nullptr);
    // No number has been taken from this World yet, so the counter still shows its starting value.
    EXPECT_EQ(w->getFieldByName("nextMobVNUM").toInt(), 0);
    // getStaticByName answers a pair: first whether the name was found, second the value. Only the
    // value is tested here; the World row in actorRows asks for the name itself.
    EXPECT_TRUE(world->getStaticByName("currentWorld").second.isNull());
    // With true as its one argument, the constructor puts the new World into currentWorld.
    const runtime::ObjectPtr current = world->create({true});
    // This compares object identity, so another World with equal fields would not pass.
    EXPECT_EQ(world->getStaticByName("currentWorld").second.object(), current);
    const runtime::ClassInfo* light = runtime::classes::find("game.actors.YLight");
    ASSERT_NE(light, nullptr);
    // Three different numbers make a mix-up of the arguments visible: y has to come from the
    // second one, 64, and not from 32 or 16.
    const runtime::ObjectPtr l = light->create({32.0, 64.0, 16.0});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getFieldByName("y").toFloat(), 64);
    // The constructor also leaves the new light in a static of its class, as the very object
    // returned by create and not a copy.
    EXPECT_EQ(light->getStaticByName("lastLightCreated").second.object(), l);
    // This has to follow the last check, which still reads a static. It clears the World and the
    // light out of the statics so that later tests do not meet them.
    runtime::resetAllStatics();
}

}  // namespace
