// The game actor record's member table.

#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/actors/YActorType.h"
#include "game/actors/YAState.h"
#include "game/actors/SubsectorSearch.h"
#include "game/actors/YCylinder.h"
#include "game/actors/YLight.h"
#include "game/actors/YObject.h"
#include "game/actors/YPhysics.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/CharacterData.h"
#include "game/player/Mobile.h"
#include "game/player/Projectile.h"
#include "game/render/DrawStackWrapper.h"
#include "game/ui/YLabel.h"
#include "game/world/Subsector.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::actors {

// Puts both direction tables back to their starting contents and resets the subsector search with
// them, so one call restarts both classes. A new static of this class that changes while the game
// runs needs its starting value set here too.
void YActor::resetStatics() {
    // Eight codes at positions 0 to 7, using the digits 1 to 9 without 5. Their order matters:
    // reading rev_dirLookupCodes at each code in turn gives 45, 90, 135, 180, 225, 270, 315 and 0,
    // so position i leads to 45 * (i + 1), with 360 written as 0.
    dirLookupCodes = {2, 1, 4, 7, 8, 9, 6, 3};
    // Has ten entries so that the largest code, 9, is still a valid index. For example, position 2
    // of dirLookupCodes holds code 4, and entry 4 here is 135. Entries 0 and 5 match none of the
    // codes, yet they hold the same 0 as code 3, so a 0 does not show which of the three was read.
    rev_dirLookupCodes = {0, 90, 45, 0, 135, 0, 315, 180, 225, 270};
    SubsectorSearch::reset();
}

// Entries refer to members by name, so renaming a member means changing its entry as well. The
// values after a method name line up with its last parameters: 0 and true for forceState are
// expiry and clear, 0 for requestState is expiry, and false for initializeYAState is controls.
// Keep them equal to the defaults that C++ callers get. The steps runStateTask and controlPressed
// have no entry, because the periodic tasks and key listeners call them directly. Objects are
// built through create, which takes the actor, type, cylinder and graph node in that order.
RUNTIME_CLASS_TABLE(YActor, "game.actors.YActor")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(map)
    RUNTIME_FIELD(sector)
    RUNTIME_FIELD(subsector)
    RUNTIME_FIELD(node)
    RUNTIME_FIELD(yat)
    RUNTIME_FIELD(mob)
    RUNTIME_FIELD(projectile)
    RUNTIME_FIELD(yobject)
    RUNTIME_FIELD(freeze)
    RUNTIME_FIELD(gravity)
    RUNTIME_FIELD(movable)
    RUNTIME_FIELD(yaSensor)
    RUNTIME_FIELD(sx)
    RUNTIME_FIELD(sy)
    RUNTIME_FIELD(gx)
    RUNTIME_FIELD(gy)
    RUNTIME_FIELD(gz)
    RUNTIME_FIELD(last_gx)
    RUNTIME_FIELD(last_gy)
    RUNTIME_FIELD(last_gz)
    RUNTIME_FIELD(vx)
    RUNTIME_FIELD(vy)
    RUNTIME_FIELD(vz)
    RUNTIME_FIELD(do_jump_to)
    RUNTIME_FIELD(jump_to_x)
    RUNTIME_FIELD(jump_to_y)
    RUNTIME_FIELD(hang)
    RUNTIME_FIELD(position_updated)
    RUNTIME_FIELD(bounding_cyl)
    RUNTIME_FIELD(imageActor)
    RUNTIME_FIELD(dsWrapper)
    RUNTIME_FIELD(physics)
    RUNTIME_FIELD(layerIndex)
    RUNTIME_FIELD(states)
    RUNTIME_FIELD(stateQueue)
    RUNTIME_FIELD(idleState)
    RUNTIME_FIELD(lastState)
    RUNTIME_FIELD(direction)
    RUNTIME_FIELD(hpmsg)
    RUNTIME_FIELD(isPlayer)
    RUNTIME_FIELD(isNPC)
    RUNTIME_FIELD(isProjectile)
    RUNTIME_FIELD(isObject)
    RUNTIME_FIELD(player_collide)
    RUNTIME_FIELD(player_collide_temp)
    RUNTIME_FIELD(player_zcollide)
    RUNTIME_FIELD(player_zcollide_temp)
    RUNTIME_FIELD(onGround)
    RUNTIME_FIELD(onGround_temp)
    RUNTIME_FIELD(xyCollisionHandler)
    RUNTIME_FIELD(zCollisionHandler)
    RUNTIME_FIELD(xyCollisionHandlerNPC)
    RUNTIME_FIELD(recastMe)
    RUNTIME_FIELD(light)
    RUNTIME_STATIC_FIELD(dirLookupCodes)
    RUNTIME_STATIC_FIELD(rev_dirLookupCodes)
    RUNTIME_STATIC_METHOD(makeYActor)
    RUNTIME_METHOD(killMe)
    RUNTIME_METHOD(clear)
    RUNTIME_METHOD(physicsClear)
    RUNTIME_METHOD(doLater)
    RUNTIME_METHOD(getCharData)
    RUNTIME_METHOD(in_map)
    RUNTIME_METHOD(in_sector)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(xy_move_by, false)
    RUNTIME_METHOD(z_move_by, false)
    RUNTIME_METHOD(set_gx)
    RUNTIME_METHOD(set_gy)
    RUNTIME_METHOD(set_gz)
    RUNTIME_METHOD(XYAccelerate)
    RUNTIME_METHOD(XYDecelerate)
    RUNTIME_METHOD(velocity)
    RUNTIME_METHOD(jump_to)
    RUNTIME_METHOD(getDirection)
    RUNTIME_METHOD(setDirection)
    RUNTIME_METHOD(setDirectionToAngle)
    RUNTIME_METHOD(setDirectionToPoint)
    RUNTIME_METHOD(turn_by)
    RUNTIME_METHOD(facing_angle)
    RUNTIME_METHOD(angle_to)
    RUNTIME_METHOD(is_facing_h, 0.0)
    RUNTIME_METHOD(is_facing_v, 0.0)
    RUNTIME_METHOD(is_facing, 0.0, 0.0)
    RUNTIME_METHOD(proximity_to)
    RUNTIME_METHOD(z_proximity_to)
    RUNTIME_METHOD(is_close_to, 0.375)
    RUNTIME_METHOD(is_close_to_object)
    RUNTIME_METHOD(currentState)
    RUNTIME_METHOD(getStateName)
    RUNTIME_METHOD(getState)
    RUNTIME_METHOD(stateString)
    RUNTIME_METHOD(setAnimation)
    RUNTIME_METHOD(copyAnimation)
    RUNTIME_METHOD(forceState, 0, true)
    RUNTIME_METHOD(requestState, 0)
    RUNTIME_METHOD(nextState)
    RUNTIME_METHOD(initializeYAState, false)
    RUNTIME_METHOD(positionUpdate)
    RUNTIME_METHOD(positionActor)
    RUNTIME_METHOD(projectileDamage)
    RUNTIME_METHOD(spikeDamage)
    RUNTIME_METHOD(spikesInstaKill)
    RUNTIME_METHOD(makeLight)
    RUNTIME_METHOD(updateLight)
    RUNTIME_METHOD(removeLight)
    RUNTIME_CONSTRUCTOR_VIA(create, std::shared_ptr<com::corvex::models::Actor>, std::shared_ptr<YActorType>,
                            std::shared_ptr<YCylinder>, std::shared_ptr<ai::YGraphNode>)
RUNTIME_CLASS_TABLE_END(YActor)

RUNTIME_STATICS_RESET(YActor, 300)

}  // namespace game::actors
