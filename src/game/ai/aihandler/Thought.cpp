// The thought loop, its guard, the memory and the base bodies of the
// brains' own operations.

#include <chrono>
#include <cmath>
#include <utility>

#include "com/corvex/behavior/Script.h"
#include "game/actors/World.h"
#include "game/ai/AIHandler.h"
#include "game/ai/aihandler/Senses.h"
#include "game/map/MapNode.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/Mobile.h"
#include "runtime/Trace.h"

namespace game::ai {

using facade::BrenicIsometric;
using runtime::Dynamic;

namespace {

// The thought guard's clock: the seconds of the World's steps, so that a
// brain handing over a chain of tasks once a step is never taken for a loop,
// however fast the game runs (a headless run steps many times faster than
// the wall clock); the wall clock where no World runs.
double guardSeconds() {
    if (const auto& world = actors::World::currentWorld) return world->stepSeconds;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

AIHandler::AIHandler(const MobilePtr& owner) : owner(owner) {}

AIHandler::~AIHandler() = default;

std::string AIHandler::ownerName() const {
    auto o = owner.lock();
    return o ? o->uniqueName() : std::string("null");
}

void AIHandler::notOverridden(const char* code) const {
    BrenicIsometric::brenicError(code, "Derp. This method should have been override " + ownerName());
}

// The base bodies: a brain overrides each of them.

void AIHandler::do_thought(const AITaskPtr&) { notOverridden("AI-1"); }

std::string AIHandler::progIdentifier() {
    notOverridden("AI-2");
    return "???";
}

void AIHandler::messageIn(const MobilePtr&, const std::string&) { notOverridden("AI-3"); }

void AIHandler::messageOut(const MobilePtr&) { notOverridden("AI-4"); }

void AIHandler::thoughtHandler(const AITaskPtr&) { notOverridden("AI-5"); }

void AIHandler::contemplate(const AITaskPtr&, const AITaskPtr&, bool, bool, bool, bool) { notOverridden("AI-6"); }

void AIHandler::hear(const runtime::NullableText&, double, const runtime::ListPtr&) { notOverridden("AI-7"); }

void AIHandler::initialize() { notOverridden("AI-9"); }

// The thought loop.

bool AIHandler::inCurrentMap() const {
    auto o = owner.lock();
    return o && detail::held(o->map) == map::MapNode::currentMap;
}

void AIHandler::handOver(const AITaskPtr& t) {
    if (!t || t == currentTask) return;
    if (t->hasDoneTest()) currentTask = t;
    if (!checkRecord(t)) thoughtHandler(t);
}

bool AIHandler::bootup() {
    RUNTIME_TRACE("It's Alive!");
    return true;
}

bool AIHandler::queuedEvent(const std::string& event) const {
    for (const auto& t : queue)
        if (t && t->event == event) return true;
    return false;
}

void AIHandler::think(const AITaskPtr& task, bool sort, bool doThought, bool allowDuplicate) {
    if (stop) return;
    // A task's function may make the mobile drop its brain mid-cycle.
    auto self = shared_from_this();
    // The guard looks for a chain of thoughts that never ends within one
    // think: the same thoughts once a step are a brain's steady life (a
    // villager beside the player scans and strikes at every step), which
    // over ten seconds of steps would reach the guard's count.
    if (thinking == 0) clearRecord();
    ++thinking;
    struct Leave {
        std::int32_t& depth;
        ~Leave() { --depth; }
    } leave{thinking};
    if (waitState >= 1) --waitState;
    checkDone();
    detail::enqueueTask(queue, task, allowDuplicate);
    if (sort) detail::sortByScore(queue);
    if (doThought) do_thought(nullptr);
    if (AITaskPtr current = currentTask) current->contemplate(nullptr, false, true, true);
}

bool AIHandler::checkRecord(const AITaskPtr& task) {
    // A clock that went back (a new World's steps) starts the record over too.
    const double now = guardSeconds();
    if (now - timeLastClear > RECORD_SECONDS || now < timeLastClear) clearRecord();
    thoughtRecord.push_back(task ? task->event : std::string());
    const auto& R = thoughtRecord;
    const std::size_t n = R.size();
    if (n < 2) return false;
    // A repeat: two equal entries, the second one step further each time.
    std::size_t i = 0, j = 1;
    while (j < n && R[i] != R[j]) {
        i += 1;
        j += 2;
    }
    if (j >= n) return false;
    // Where the loop begins (mu) ...
    std::size_t k = 0, mu = 0;
    do {
        ++k;
        ++j;
        ++mu;
        if (j >= n || k >= n) return false;
    } while (R[k] != R[j]);
    // ... and its length (m).
    std::size_t l = k + 1, m = 2;
    if (l >= n) return false;
    while (R[k] != R[l]) {
        ++l;
        ++m;
        if (l >= n) return false;
    }
    // mu + m - 1 is l, inside the record.
    const double cycles = std::trunc(double(n - mu) / double(m));
    if (cycles <= MAX_THOUGHT_CYCLES) return false;
    std::string dump;
    for (std::size_t e = mu; e < mu + m; ++e) {
        if (!dump.empty()) dump += ",";
        dump += R[e];
    }
    BrenicIsometric::brenicError("AI00",
                                 "Thought loop max cycles exceeded (" + ownerName() + ") brain dump: " + dump);
    stop = true;
    return true;
}

void AIHandler::clearRecord() {
    thoughtRecord.clear();
    timeLastClear = guardSeconds();
}

// The memory.

void AIHandler::remember(const std::string& key, const Dynamic& value) { (*memory)[key] = value; }

Dynamic AIHandler::recall(const std::string& key) {
    auto at = memory->find(key);
    return at == memory->end() ? Dynamic() : at->second;
}

bool AIHandler::knows(const std::string& key) const { return memory->find(key) != memory->end(); }

void AIHandler::forget(const std::string& key) { memory->erase(key); }

bool AIHandler::clear(const runtime::NullableText& event) {
    if (!event) {
        currentTask = nullptr;
        return true;
    }
    if (currentTask && currentTask->event == *event) {
        currentTask = nullptr;
        return true;
    }
    return false;
}

void AIHandler::sleep() { awake = false; }
void AIHandler::wake() { awake = true; }
bool AIHandler::isAwake() const { return awake; }

void AIHandler::do_say(const std::string&, const runtime::ListPtr&, const Dynamic&) {}

// Helpers.

double AIHandler::uniform() {
    return uniformSource ? uniformSource() : com::corvex::behavior::Script::randomFloat();
}

std::int32_t AIHandler::uniformInt(std::int32_t low, std::int32_t high) {
    if (low > high) std::swap(low, high);
    const double span = double(high) - double(low) + 1;
    const double v = std::floor(double(low) + span * uniform());
    return v > double(high) ? high : std::int32_t(v);
}

AITaskPtr AIHandler::task(const std::string& event, std::int32_t delay, const Dynamic& scoring, const Dynamic& isDone,
                          const runtime::ListPtr& parameters) {
    return AITask::create(std::static_pointer_cast<AIHandler>(shared_from_this()), event, delay, scoring, isDone,
                          Dynamic(), parameters);
}

}  // namespace game::ai
