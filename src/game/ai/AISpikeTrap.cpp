/*
 * Runs the trap as a small state machine whose state lives in the actor, not in the brain. Sounds,
 * the idle check and the automatic lowering timer do no more than queue one of two prepared tasks;
 * thoughtHandler checks the actor's state, forces the moving state at once and leaves a timer to
 * force the resting one. initialize has to run first, because it makes both tasks and reads the
 * settings.
 */
#include "game/ai/AISpikeTrap.h"

#include "com/corvex/behavior/Script.h"
#include "game/actors/YActor.h"
#include "game/ai/aihandler/Senses.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"

namespace game::ai {

using com::corvex::behavior::Script;
using runtime::Dynamic;

AISpikeTrap::AISpikeTrap(const MobilePtr& owner) : Brain(owner) {}

void AISpikeTrap::do_thought(const AITaskPtr& task) {
    auto mob = owner.lock();
    // Without an actor no task is taken from the queue, so a pending raise or lower is not used up
    // in vain.
    if (!mob || !mob->yactor || stop) return;
    AITaskPtr t = task ? task : nextTaskFromQueue();
    if (!t) {
        if (inCurrentMap()) standardInternal();
        return;
    }
    handOver(t);
}

std::string AISpikeTrap::progIdentifier() { return "spiketrap"; }

void AISpikeTrap::contemplate(const AITaskPtr&, const AITaskPtr&, bool, bool, bool, bool) {}

void AISpikeTrap::queueTask(const AITaskPtr& t) { think(t, false, true, false); }

void AISpikeTrap::standardInternal() {
    if (!watchForPlayer) return;
    auto m = map::MapNode::currentMap;
    auto player = detail::mapPlayer(m);
    auto mob = owner.lock();
    auto me = mob ? mob->yactor : nullptr;
    if (!player || !me) return;
    // The idle test keeps a player who stays within reach from queuing a raise at every pass. If
    // he is still there when the trap is idle again, it rises again.
    if (detail::withinReach(*me, *player, *m) && me->getStateName() == "idle") queueTask(raiseTask);
}

void AISpikeTrap::forceLater(double seconds, const std::string& state) {
    auto mob = owner.lock();
    auto me = mob ? mob->yactor : nullptr;
    if (!me) return;
    // Held weakly, so a pending timer does not keep the actor alive; if it is gone when the timer
    // fires, nothing happens.
    std::weak_ptr<actors::YActor> actor = me;
    Script::runLater(seconds * 1000, runtime::makeFunction([actor, state](const runtime::List&) {
                         if (auto a = actor.lock()) a->forceState(state);
                     }, 0),
                     me->owner.lock());
}

void AISpikeTrap::thoughtHandler(const AITaskPtr& t) {
    auto mob = owner.lock();
    auto me = mob ? mob->yactor : nullptr;
    if (!t || !me) return;
    const std::string state = me->getStateName();
    if (t->event == "raise") {
        // A repeated raise neither replays the sound nor starts further timers.
        if (state == "raised" || state == "raising") return;
        me->forceState("raising");
        detail::playOwnerSound(*mob, "raising", me->gx, me->gy, me->gz);
        forceLater(mob->index ? mob->index->raisingTime : 0, "raised");
        // Counted from the start of the movement, not from "raised": a raisingTime of 0.5 and an
        // auto_lower_time of 2 leave the spikes fully up for about 1.5 seconds.
        if (auto_lower_time > 0) {
            std::weak_ptr<AISpikeTrap> self = std::static_pointer_cast<AISpikeTrap>(shared_from_this());
            Script::runLater(auto_lower_time * 1000, runtime::makeFunction([self](const runtime::List&) {
                                 // Goes through the queue, so the state is checked again then, and
                                 // a trap that has already been lowered ignores it.
                                 if (auto trap = self.lock()) trap->queueTask(trap->lowerTask);
                             }, 0),
                             me->owner.lock());
        }
    } else if (t->event == "lower") {
        if (state == "idle" || state == "lowering") return;
        me->forceState("lowering");
        detail::playOwnerSound(*mob, "lowering", me->gx, me->gy, me->gz);
        forceLater(mob->index ? mob->index->loweringTime : 0, "idle");
    }
}

void AISpikeTrap::hear(const runtime::NullableText& sound, double, const runtime::ListPtr&) {
    if (sound == raiseFlag) {
        queueTask(raiseTask);
    } else if (sound == lowerFlag) {
        queueTask(lowerTask);
    }
}

void AISpikeTrap::initialize() {
    const Dynamic& normal = priorityFunction(&priority_normal);
    lowerTask = task("lower", 0, normal);
    raiseTask = task("raise", 0, normal);
    auto mob = owner.lock();
    auto special = mob ? mob->getSpecialByName("spikes") : nullptr;
    // The tasks are made before this return, so they exist even without the special; the trap then
    // neither watches for the player nor lowers itself.
    if (!special) return;
    raiseFlag = special->textParameter(0);
    lowerFlag = special->textParameter(1);
    auto_lower_time = special->numberParameter(2);
    // "playernear" also stays an ordinary raise message: hear still answers to it.
    watchForPlayer = raiseFlag == std::string("playernear");
}

RUNTIME_CLASS_TABLE(AISpikeTrap, "game.ai.AISpikeTrap")
    RUNTIME_FIELD(auto_lower_time)
    RUNTIME_FIELD(lowerTask)
    RUNTIME_FIELD(raiseTask)
    RUNTIME_FIELD(raiseFlag)
    RUNTIME_FIELD(lowerFlag)
    RUNTIME_FIELD(watchForPlayer)
    RUNTIME_METHOD(standardInternal)
    RUNTIME_METHOD(standardExternal)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<player::Mobile>)
RUNTIME_CLASS_TABLE_END(AISpikeTrap)

}  // namespace game::ai
