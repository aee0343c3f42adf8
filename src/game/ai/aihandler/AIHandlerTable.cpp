// The brain base's member table and the reset of its statics.

#include "game/ai/AIHandler.h"
#include "game/player/Mobile.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::ai {

// Puts the shared ray tile pair back to 0. Both are static, so the brains have one pair between
// them, and a row or column left by one is what the next one reads until it is overwritten or this
// runs. What a single brain holds, such as its memory, queue and current task, is left alone.
void AIHandler::resetStatics() {
    rayTileR = 0;
    rayTileC = 0;
}

// Each row spells a member exactly as the class declares it, so renaming a member in AIHandler
// means changing its row too. Static members take the STATIC forms and instance members the plain
// ones; memory alone has the NONNULL form. Some rows carry values after the name: do_say and
// shoutToMap give theirs as std::int32_t(1), which fixes the type as well as the number.
// Movement.cpp's walkToStep and planThroughDoorway have no row.
RUNTIME_CLASS_TABLE(AIHandler, "game.ai.AIHandler")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(awake)
    RUNTIME_FIELD(currentTask)
    RUNTIME_FIELD(queue)
    RUNTIME_FIELD(success)
    RUNTIME_FIELD(stop)
    RUNTIME_FIELD_NONNULL(memory)
    RUNTIME_FIELD(waitState)
    RUNTIME_FIELD(thoughtRecord)
    RUNTIME_FIELD(timeLastClear)
    RUNTIME_STATIC_FIELD(rayTileR)
    RUNTIME_STATIC_FIELD(rayTileC)
    // the brains' own operations (virtual: each kind answers them through
    // this table)
    RUNTIME_METHOD(do_thought)
    RUNTIME_METHOD(progIdentifier)
    RUNTIME_METHOD(messageIn)
    RUNTIME_METHOD(messageOut)
    RUNTIME_METHOD(thoughtHandler)
    RUNTIME_METHOD(contemplate, false, true, true, false)
    RUNTIME_METHOD(hear)
    RUNTIME_METHOD(initialize)
    // the thought loop and the memory
    RUNTIME_STATIC_METHOD(bootup)
    RUNTIME_METHOD(think, true, true, false)
    RUNTIME_METHOD(checkRecord)
    RUNTIME_METHOD(clearRecord)
    RUNTIME_METHOD(remember)
    RUNTIME_METHOD(recall)
    RUNTIME_METHOD(knows)
    RUNTIME_METHOD(forget)
    RUNTIME_METHOD(clear)
    RUNTIME_METHOD(sleep)
    RUNTIME_METHOD(wake)
    RUNTIME_METHOD(isAwake)
    RUNTIME_METHOD(do_say, std::int32_t(1))
    // tasks
    RUNTIME_METHOD(nextTaskFromQueue)
    RUNTIME_METHOD(checkDone)
    RUNTIME_METHOD(isDone)
    RUNTIME_METHOD(forceDone)
    RUNTIME_STATIC_METHOD(forceDone_fn)
    RUNTIME_METHOD(delayedAction)
    RUNTIME_STATIC_METHOD(priority_low)
    RUNTIME_STATIC_METHOD(priority_normal)
    RUNTIME_STATIC_METHOD(priority_important)
    RUNTIME_STATIC_METHOD(priority_urgent)
    RUNTIME_STATIC_METHOD(priority_immediate)
    RUNTIME_METHOD(huntScore)
    RUNTIME_METHOD(whileHuntingScore)
    // perception and messages
    RUNTIME_METHOD(findPlayer)
    RUNTIME_METHOD(lookAround)
    RUNTIME_STATIC_METHOD(bsCoverTest, false)
    RUNTIME_STATIC_METHOD(bsCoverTestGrid2D, false)
    RUNTIME_STATIC_METHOD(bsCoverTestGrid, false)
    RUNTIME_METHOD(shoutToMap, std::int32_t(1))
    RUNTIME_STATIC_METHOD(broadcastSound)
    RUNTIME_STATIC_METHOD(soundDistance)
    // movement, paths and hunting
    RUNTIME_METHOD(walkTo)
    RUNTIME_METHOD(setVelocityToTarget)
    RUNTIME_METHOD(isAtTargetCoords)
    RUNTIME_METHOD(isAtTaskCoords)
    RUNTIME_METHOD(setPathTo)
    RUNTIME_METHOD(setPathToInSector)
    RUNTIME_METHOD(setPathToSectorSector)
    RUNTIME_METHOD(huntCheck)
    RUNTIME_METHOD(strikePlayer)
    RUNTIME_METHOD(goToOneEleven)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<player::Mobile>)
RUNTIME_CLASS_TABLE_END(AIHandler)

RUNTIME_STATICS_RESET(AIHandler, 300)

}  // namespace game::ai
