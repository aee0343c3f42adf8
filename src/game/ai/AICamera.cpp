/*
 * Runs a stationary watcher as a cycle of scan, alert and report. A thought either counts down a
 * running alert or takes one task, and an empty queue gets a new scan. A scan that finds the
 * player leads to the "foundPlayer" task, whose handler starts the alert and shouts the position
 * kept under "targetYA". The set-up in initialize has to run before the first scan, because it
 * makes the report task that the scan passes on.
 */
#include "game/ai/AICamera.h"

#include "game/actors/YActor.h"
#include "game/ai/aihandler/Senses.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapSpecial.h"
#include "game/player/Mobile.h"
#include "runtime/ClassTable.h"

namespace game::ai {

using facade::BrenicIsometric;
using runtime::Dynamic;

WatcherBrain::WatcherBrain(const MobilePtr& owner) : Brain(owner) {}

void WatcherBrain::do_thought(const AITaskPtr& task) {
    if (stop) return;
    // An alert of 3 takes three thoughts, from 3 to 2 to 1 to 0, and the third returns the actor
    // to idle. No task is handed over until the fourth.
    if (soundDelay >= 1) {
        if (--soundDelay == 0) {
            auto mob = owner.lock();
            if (mob && mob->yactor) mob->yactor->forceState("idle");
        }
        return;
    }
    AITaskPtr t = task ? task : nextTaskFromQueue();
    if (!t) {
        if (inCurrentMap()) standardInternal();
        return;
    }
    handOver(t);
}

std::string WatcherBrain::progIdentifier() { return "camera"; }

// Replaces the base body, which would report a missing override, so sounds are ignored quietly.
void WatcherBrain::hear(const runtime::NullableText&, double, const runtime::ListPtr&) {}

void WatcherBrain::initialize() { reportPlayerTask = task("foundPlayer", 0, priorityFunction(&priority_normal)); }

void WatcherBrain::standardInternal() {
    if (queue.empty()) queue.push_back(task("scan", 20, priorityFunction(&priority_normal)));
}

void WatcherBrain::thoughtHandler(const AITaskPtr& t) {
    success = false;
    if (!t) return;
    if (t->event == "scan") {
        // Touch and sight lead to the same report. A miss has no task of its own, so a later
        // thought queues the next scan.
        success = findPlayer(reportPlayerTask, reportPlayerTask, nullptr, true);
    } else if (t->event == "foundPlayer") {
        reportPlayerPosition(recallAs<actors::YActor>("targetYA"));
    } else {
        say("huh");
    }
}

void WatcherBrain::reportPlayerPosition(const YActorPtr& target) {
    auto mob = owner.lock();
    if (!mob) return;
    soundDelay = mob->soundDelay;
    auto me = mob->yactor;
    if (me) {
        detail::playOwnerSound(*mob, "alert", me->gx, me->gy, me->gz);
        me->forceState("alert");
    }
    // Tested after the alert, so without a target the sound and the state still come but no shout.
    if (!target) return;
    auto at = std::make_shared<runtime::List>();
    at->push_back(Dynamic(target->gx));
    at->push_back(Dynamic(target->gy));
    at->push_back(Dynamic(target->gz));
    shoutToMap(reportText(), at);
}

AICamera::AICamera(const MobilePtr& owner) : WatcherBrain(owner) {}

runtime::NullableText AICamera::reportText() const { return std::string("playerAt"); }

AISensor::AISensor(const MobilePtr& owner) : WatcherBrain(owner) {}

runtime::NullableText AISensor::reportText() const { return reportMessage; }

void AISensor::initialize() {
    // Comes first so that the report task exists even when there is no "sensor" special.
    WatcherBrain::initialize();
    auto mob = owner.lock();
    auto special = mob ? mob->getSpecialByName("sensor") : nullptr;
    if (!special) return;
    mob->angle_hfov = special->numberParameter(0);
    mob->angle_vfov = special->numberParameter(1);
    // Kept on the mobile, where reportPlayerPosition reads it again at each find.
    mob->soundDelay = special->integerParameter(2);
    reportMessage = special->textParameter(3);
    const runtime::NullableText name = special->textParameter(4);
    if (!detail::setMobileSound(*mob, "alert", name))
        BrenicIsometric::brenicError("AK00", "No sound \"" + name.value_or("null") + "\".");
}

// The shared members are listed in both tables, so a change to one of them has to be made twice.
RUNTIME_CLASS_TABLE(AICamera, "game.ai.AICamera")
    RUNTIME_FIELD(reportPlayerTask)
    RUNTIME_FIELD(soundDelay)
    RUNTIME_METHOD(standardInternal)
    RUNTIME_METHOD(standardExternal)
    RUNTIME_METHOD(reportPlayerPosition)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<player::Mobile>)
RUNTIME_CLASS_TABLE_END(AICamera)

RUNTIME_CLASS_TABLE(AISensor, "game.ai.AISensor")
    RUNTIME_FIELD(reportPlayerTask)
    RUNTIME_FIELD(soundDelay)
    RUNTIME_FIELD(reportMessage)
    RUNTIME_METHOD(standardInternal)
    RUNTIME_METHOD(standardExternal)
    RUNTIME_METHOD(reportPlayerPosition)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<player::Mobile>)
RUNTIME_CLASS_TABLE_END(AISensor)

}  // namespace game::ai
