/*
 * Turns tasks into pawn behaviour by matching their event strings. do_thought takes the task it is
 * given or the next one from the queue and hands it over; thoughtHandler then branches on the
 * event to scan, walk, shoot or strike. Several branches queue further tasks, so behaviour runs as
 * a chain: a scan can lead to gotoPlayer, which pursue turns into a goto with a hunt-evaluate
 * under it. Results travel through the inherited success flag. A second brain at the end has empty
 * handlers and so never acts.
 */
#include "game/ai/AIPawn.h"

#include "game/actors/YActor.h"
#include "game/ai/aihandler/Senses.h"
#include "game/map/MapNode.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "runtime/ClassTable.h"

namespace game::ai {

using runtime::Dynamic;

AIPawn::AIPawn(const MobilePtr& owner) : Brain(owner) {}

void AIPawn::do_thought(const AITaskPtr& task) {
    // Tested before the queue is touched, so a stopped pawn loses no queued task, and even a task
    // passed in directly is ignored.
    if (stop) return;
    AITaskPtr t = task ? task : nextTaskFromQueue();
    if (!t) {
        if (inCurrentMap()) {
            standardInternal();
        } else {
            standardExternal();
        }
        return;
    }
    handOver(t);
}

std::string AIPawn::progIdentifier() { return "pawn"; }

void AIPawn::initialize() {}

void AIPawn::standardInternal() {
    // Reached whenever no task was picked, which includes a queue whose tasks are still waiting.
    // The test for an empty queue keeps those idle cycles from piling up scans.
    if (queue.empty()) queue.push_back(task("scan", uniformInt(25, 35), priorityFunction(&priority_normal)));
}

std::int32_t AIPawn::priority_playerAt() { return priority_important(); }

void AIPawn::thoughtHandler(const AITaskPtr& t) {
    // Cleared before the null test, so branches that never assign it, such as shoot or
    // look-around, do not report the result of an earlier event.
    success = false;
    if (!t) return;
    const std::string& e = t->event;
    if (e == "scan" || e == "walkscan") {
        scan(false);
    } else if (e == "arrived") {
        scan(true);
    } else if (e == "hunt-scan") {
        const auto& urgent = priorityFunction(&priority_urgent);
        // Unlike a plain scan, this offers urgent tasks and passes null in place of the
        // look-around.
        success = findPlayer(task("strikePlayer", 0, urgent), task("gotoPlayer", 0, urgent), nullptr, true);
    } else if (e == "goto") {
        go(t);
    } else if (e == "gotoPlayer") {
        pursue();
    } else if (e == "hunt-evaluate") {
        if (clear(std::string("goto"))) {
            say("stilllookin");
            think(task("scan", 1, priorityFunction(&priority_normal)));
        }
    } else if (e == "strikePlayer") {
        success = strikePlayer();
    } else if (e == "shoot") {
        // The target comes from the brain's memory, so a shot needs an earlier step to have stored
        // it; without one the event does nothing.
        auto target = recallAs<actors::YActor>("targetYA");
        auto mob = owner.lock();
        if (target && mob) mob->shootToward(target->gx, target->gy, target->gz);
    } else if (e == "look-around") {
        lookAround();
    } else if (e == "huntPlayer") {
        success = setVelocityToTarget();
    } else if (e == "hunt") {
        huntCheck();
    } else {
        say("huh");
    }
}

void AIPawn::scan(bool arrived) {
    const auto& normal = priorityFunction(&priority_normal);
    // The walk that arrived is over, whatever the scan finds: a pawn left
    // walking at its goal arrives again at every step, and one beside the
    // player strikes at every arrival, without end.
    auto mob = owner.lock();
    if (arrived && mob) mob->stop_walk(true);
    success = findPlayer(task("strikePlayer", 0, normal), task("gotoPlayer", 0, normal),
                         task("look-around", 0, normal), true);
    if (!arrived || success) return;
    clear(std::string("goto"));
}

void AIPawn::go(const AITaskPtr& t) {
    const auto& p = t->parameters;
    if (!p || p->size() < 3) return;
    auto mob = owner.lock();
    auto me = mob ? mob->yactor : nullptr;
    auto m = mob ? detail::held(mob->map) : nullptr;
    if (me) detail::playOwnerSound(*mob, "acknowledge", me->gx, me->gy, me->gz);
    const double X = (*p)[0].toInt(), Y = (*p)[1].toInt(), Z = (*p)[2].toInt();
    if (!m || !m->nodeAtGridXYZ(X, Y, Z)) {
        say("nodeDNE");
    } else {
        // The line to the goal is tested three quarters of a tile depth above both ends, not along
        // the floor: a tileDepth of 20 gives a lift of 15.
        const double lift = 0.75 * m->tileDepth;
        // A straight walk needs a clear line to the goal and also the player, not the goal, in the
        // field of view. Otherwise a path is sought.
        if (me && bsCoverTestGrid(me->gx, me->gy, me->gz + lift, X, Y, Z + lift, true) &&
            detail::inFieldOfView(*mob, *me, player::Player::yactor)) {
            say("walkingTo");
            success = walkTo(X, Y);
        } else {
            say("pathingTo");
            success = setPathTo(X, Y, Z);
        }
    }
    if (!success) {
        say("cantgoto");
        // No movement began, so the task is ended here instead of waiting on its done test for a
        // walk that does not exist.
        forceDone(currentTask);
    }
}

void AIPawn::pursue() {
    auto target = recallAs<actors::YActor>("targetYA");
    auto mob = owner.lock();
    if (!target || !mob) return;
    auto me = mob->yactor;
    auto m = detail::held(mob->map);
    const auto& type = mob->index;
    // Despite its name, shootMinimumDistance is an upper limit, counted in tiles: 3 with a
    // tileSize of 40 allows a shot while the footprints are at most 120 apart. The chance is drawn
    // anew at each pursuit.
    if (type && type->shooter && uniform() < type->shootProbability && !knows("no_shoot") && me && m &&
        detail::footprintGap(*me, *target) <= type->shootMinimumDistance * m->tileSize) {
        think(task("shoot", 0, priorityFunction(&priority_normal)));
        return;
    }
    // Come up to him already, beside him or behind one who stands by him: a
    // walk would end at its first step, and the next scan would start
    // another.
    if (me && mob->metThePlayer(me, target)) return;
    // The position is taken as numbers now, so the goto heads for where the target stood at this
    // moment and does not follow him.
    auto at = std::make_shared<runtime::List>();
    at->push_back(Dynamic(target->gx));
    at->push_back(Dynamic(target->gy));
    at->push_back(Dynamic(target->gz));
    const Dynamic check = bound(&AIHandler::huntCheck);
    AITaskPtr pursuit = task("goto", 0, bound(&AIHandler::huntScore), check, at);
    think(pursuit);
    // Added after think has received the parent. When its delay of 100 has run out, hunt-evaluate
    // tries to clear the goto and start a fresh scan, which bounds a chase towards an old
    // position.
    contemplate(pursuit, task("hunt-evaluate", 100, bound(&AIHandler::whileHuntingScore), check, at));
}

void AIPawn::hear(const runtime::NullableText& sound, double, const runtime::ListPtr& parameters) {
    if (sound != std::string("playerAt") || !parameters || parameters->size() < 3) return;
    auto at = std::make_shared<runtime::List>();
    // The three coordinates go into a new list, so the tasks do not share the one the reporter
    // passed in.
    for (std::size_t i = 0; i < 3; ++i) at->push_back(Dynamic((*parameters)[i].toFloat()));
    const Dynamic score = bound(&AIPawn::priority_playerAt), check = bound(&AIHandler::huntCheck);
    AITaskPtr investigation = task("goto", 200, score, check, at);
    think(investigation);
    // Permanent, so the pawn keeps looking for the player during the walk. The delay must stay at
    // 1 or more, because AITask refuses a permanent sub-task without one.
    contemplate(investigation, task("hunt-scan", 10, score, check, at), true);
}

// The null brain.

AINull::AINull(const MobilePtr& owner) : Brain(owner) {}

void AINull::do_thought(const AITaskPtr&) {}
std::string AINull::progIdentifier() { return "nullbrain"; }
void AINull::thoughtHandler(const AITaskPtr&) {}
void AINull::contemplate(const AITaskPtr&, const AITaskPtr&, bool, bool, bool, bool) {}
void AINull::hear(const runtime::NullableText&, double, const runtime::ListPtr&) {}
void AINull::initialize() {}
void AINull::standardInternal() {}

RUNTIME_CLASS_TABLE(AIPawn, "game.ai.AIPawn")
    RUNTIME_METHOD(standardInternal)
    RUNTIME_METHOD(standardExternal)
    RUNTIME_METHOD(priority_playerAt)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<player::Mobile>)
RUNTIME_CLASS_TABLE_END(AIPawn)

RUNTIME_CLASS_TABLE(AINull, "game.ai.AINull")
    RUNTIME_METHOD(standardInternal)
    RUNTIME_METHOD(standardExternal)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<player::Mobile>)
RUNTIME_CLASS_TABLE_END(AINull)

}  // namespace game::ai
