#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/ai/AITask.h"
#include "game/ai/GenGraph.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace game::actors {
class YActor;
}
namespace game::map {
class Sector;
}
namespace game::player {
class Mobile;
}

namespace game::ai {

class GAStep;

/// The base of every NPC brain. A mobile owns its brain and runs one think
/// cycle (`think`) per update while it is not stunned; the brain drives the
/// mobile back through its walk, turn, strike and shoot operations.
///
/// The base holds what every brain shares: the task queue and the current
/// task with the thought loop that feeds them, a memory of values under
/// text keys (shared with the mobile's own walk and strike code), the
/// thought record that stops a brain whose thoughts run in a loop, and the
/// perception, message, path and hunting operations the brains call. The
/// eight virtual operations are the brains' own; the base bodies only
/// report (AI-1 to AI-7, AI-9) that a brain did not override them.
///
/// The class lives in several files under aihandler/: Thought.cpp (the
/// thought loop, the guard, the memory, the base bodies), Tasks.cpp
/// (choosing, finishing and ranking tasks), Perception.cpp (touch, sight,
/// shouts), Movement.cpp (walks, planned paths, hunting) and
/// AIHandlerTable.cpp (the member table).
///
/// The brain refers to its mobile without holding it; its tasks refer to it
/// likewise. Function values the brain makes of its own methods hold it
/// weakly too, so a mobile that drops its brain frees it.
class AIHandler : public runtime::Object {
    RUNTIME_CLASS(AIHandler, runtime::Object)

    using MobilePtr = std::shared_ptr<player::Mobile>;
    using YActorPtr = std::shared_ptr<actors::YActor>;

    /// The number of repeats past which the guard stops a brain.
    static constexpr double MAX_THOUGHT_CYCLES = 1000;
    /// The seconds after which the thought record starts over.
    static constexpr double RECORD_SECONDS = 10.0;

    explicit AIHandler(const MobilePtr& owner);
    ~AIHandler() override;

    std::weak_ptr<player::Mobile> owner;
    bool awake = false;
    AITaskPtr currentTask;
    std::vector<AITaskPtr> queue;
    bool success = false;
    bool stop = false;
    runtime::TextMapPtr memory = std::make_shared<runtime::TextMap>();
    std::int32_t waitState = 0;
    std::vector<std::string> thoughtRecord;
    double timeLastClear = 0;
    /// How many thinks of this brain are running, one inside another.
    std::int32_t thinking = 0;

    /// The row and packed column of the cell that blocked the last sight
    /// line; kept while lines are clear.
    static inline std::int32_t rayTileR = 0;
    static inline std::int32_t rayTileC = 0;

    /// The uniform source in [0, 1) of the look-around turns and the idle
    /// scans' delays; null uses the engine's (tests replace it).
    static inline std::function<double()> uniformSource;

    // The brains' own operations.

    /// One thought step: picks a task and hands it to the thought handler.
    virtual void do_thought(const AITaskPtr& task);
    /// A short name of the brain kind.
    virtual std::string progIdentifier();
    virtual void messageIn(const MobilePtr& from, const std::string& message);
    virtual void messageOut(const MobilePtr& to);
    /// Acts on a task by its event.
    virtual void thoughtHandler(const AITaskPtr& task);
    /// Queues the task as a sub-task of the parent.
    virtual void contemplate(const AITaskPtr& parent, const AITaskPtr& task, bool permanent = false, bool sort = true,
                             bool think = true, bool allowDuplicate = false);
    /// Receives a shout or a broadcast sound.
    virtual void hear(const runtime::NullableText& sound, double distance, const runtime::ListPtr& parameters);
    /// Set-up once the mobile has made the brain.
    virtual void initialize();

    // The thought loop and the memory (aihandler/Thought.cpp).

    /// Traces "It's Alive!" and answers true.
    static bool bootup();
    /// One think cycle: the wait countdown, the done tests, the given task
    /// queued (unless its event is queued, or with allowDuplicate), the
    /// queue sorted by score, the thought step, and the current task's
    /// contemplation of its sub-tasks. Nothing at all once stopped. A think
    /// that no think of the same brain runs begins a new thought record.
    void think(const AITaskPtr& task, bool sort = true, bool doThought = true, bool allowDuplicate = false);
    /// Records the task's event; true (after AI00, the brain stopped for
    /// good) when the record shows one cycle of events repeated more than
    /// MAX_THOUGHT_CYCLES times.
    bool checkRecord(const AITaskPtr& task);
    void clearRecord();
    void remember(const std::string& key, const runtime::Dynamic& value);
    /// The value under the key, or null.
    runtime::Dynamic recall(const std::string& key);
    bool knows(const std::string& key) const;
    void forget(const std::string& key);
    /// Null drops the current task; an event drops it only when it is the
    /// current task's. True when dropped (always for null).
    bool clear(const runtime::NullableText& event);
    void sleep();
    void wake();
    bool isAwake() const;
    /// The speech hook: it shows and keeps nothing.
    void do_say(const std::string& key, const runtime::ListPtr& lines, const runtime::Dynamic& third);

    // Tasks (aihandler/Tasks.cpp).

    /// The best ready task of the queue if it beats the current task
    /// (strictly greater score; ties keep the current task, then the
    /// earlier queued one), taken out of the queue; else the current task.
    AITaskPtr nextTaskFromQueue();
    /// Drops the current task and the ready queued tasks whose done tests
    /// report done, then runs the current task's act function.
    void checkDone();
    /// True without a current task or done test, else the test's result.
    bool isDone();
    /// Gives the task a done test that reports done.
    void forceDone(const AITaskPtr& task);
    static bool forceDone_fn();
    /// Waits `delay` think cycles and runs the action after `delay` ms.
    void delayedAction(double delay, const runtime::Dynamic& action);
    static std::int32_t priority_low();
    static std::int32_t priority_normal();
    static std::int32_t priority_important();
    static std::int32_t priority_urgent();
    static std::int32_t priority_immediate();
    std::int32_t huntScore();
    std::int32_t whileHuntingScore();

    // Perception and messages (aihandler/Perception.cpp).

    /// Touch, then sight within the field of view: remembers the player
    /// under "targetYA" and runs the near or the seen task; the not-found
    /// task otherwise.
    bool findPlayer(const AITaskPtr& nearTask, const AITaskPtr& seenTask, const AITaskPtr& notFoundTask,
                    bool clearFirst);
    /// A random turn by 45 degrees, counting down "alertscan".
    void lookAround();
    /// The supercover line between two cells of the current map's node rows
    /// (row, packed column): true when no cell between them blocks.
    static bool bsCoverTest(std::int32_t row0, std::int32_t k0, std::int32_t row1, std::int32_t k1,
                            bool missingBlocks = false);
    static bool bsCoverTestGrid2D(double x0, double y0, double z0, double x1, double y1, double z1,
                                  bool missingBlocks = false);
    /// The sight line between two grid points across levels (the first is
    /// the viewer).
    static bool bsCoverTestGrid(double x0, double y0, double z0, double x1, double y1, double z1,
                                bool missingBlocks = false);
    /// The message to every brain of the map within its hearing range and
    /// to every active action of the map.
    void shoutToMap(const runtime::NullableText& message, const runtime::ListPtr& parameters,
                    const runtime::Dynamic& factor = runtime::Dynamic(1));
    /// The message to every brain of the current map, without a distance test.
    static void broadcastSound(const runtime::NullableText& message, double distance, const runtime::ListPtr& parameters);
    /// The shout distance between two points, in units of 12 tiles.
    static double soundDistance(double x0, double y0, double z0, double x1, double y1, double z1);

    // Movement, paths and hunting (aihandler/Movement.cpp).

    bool walkTo(double x, double y);
    bool setVelocityToTarget();
    bool isAtTargetCoords();
    bool isAtTaskCoords(const AITaskPtr& task);
    /// Plans the way to the cell at the point: within the NPC's sector at
    /// once, toward another sector over the sector graph and then to its
    /// first doorway. True when the NPC starts walking.
    bool setPathTo(double x, double y, double z);
    bool setPathToInSector(const GenNodePtr& goal);
    bool setPathToSectorSector(const GenNodePtr& goal);
    /// Walks the planned path one step per call; true when nothing is left.
    bool huntCheck();
    bool strikePlayer();
    /// The test command: a "goto" to (72, 72, 32).
    bool goToOneEleven();

    // C++ helpers.

    /// A brain of that name for the mobile ("AICamera", "AIPawn",
    /// "AISensor", "AISpikeTrap", "none" for the null brain); null for
    /// any other name.
    static std::shared_ptr<AIHandler> make(const std::string& name, const MobilePtr& owner);
    /// The owning mobile while it lives.
    MobilePtr ownerMobile() const { return owner.lock(); }
    /// The owner's unique name for messages ("null" without one).
    std::string ownerName() const;
    /// A uniform number in [0, 1) from `uniformSource`.
    static double uniform();
    /// A whole number between the bounds, both included.
    static std::int32_t uniformInt(std::int32_t low, std::int32_t high);
    /// The value under the key when it is an object of class T.
    template <class T>
    std::shared_ptr<T> recallAs(const std::string& key) {
        return recall(key).template objectAs<T>();
    }
    /// A new task of this brain.
    AITaskPtr task(const std::string& event, std::int32_t delay, const runtime::Dynamic& scoring,
                   const runtime::Dynamic& isDone = runtime::Dynamic(), const runtime::ListPtr& parameters = nullptr);
    /// A function value of no arguments running the method on this brain
    /// while it lives (null once it is gone).
    template <class R, class Self>
    runtime::Dynamic bound(R (Self::*method)());
    /// The scoring function value of one of the five priorities (null for
    /// another function).
    static const runtime::Dynamic& priorityFunction(std::int32_t (*priority)());
    /// The done test of `forceDone`.
    static const runtime::Dynamic& forceDoneFunction();
    /// Base bodies' report for an operation a brain did not override.
    void notOverridden(const char* code) const;
    /// The narration of the brains: no one hears it.
    static void say(const char*) {}

    static void resetStatics();

protected:
    /// Whether the mobile lives in the map being played.
    bool inCurrentMap() const;
    /// The end of every brain's thought step: a task that is not the
    /// current one becomes current when it has a done test, and goes to the
    /// thought handler unless the guard stops the brain.
    void handOver(const AITaskPtr& task);

private:
    /// The queued task with that event, if any.
    bool queuedEvent(const std::string& event) const;
    /// The outcome of planning the leg to the doorway into the next sector.
    enum class Leg { Broken, NoPath, Planned };
    /// Plans the cell path to the doorway from the NPC's sector into `next`
    /// and appends the step beyond it; a connection that carries no doorway
    /// gives no path, a missing connection and a doorway outside the cells
    /// are reported with the two codes.
    Leg planThroughDoorway(const std::shared_ptr<map::Sector>& next, const char* noDoorway, const char* noCell);
    /// Walks to the centre of the step's cell.
    void walkToStep(const std::shared_ptr<GAStep>& step);
};

using AIHandlerPtr = std::shared_ptr<AIHandler>;

template <class R, class Self>
runtime::Dynamic AIHandler::bound(R (Self::*method)()) {
    std::weak_ptr<Self> self = std::static_pointer_cast<Self>(shared_from_this());
    return runtime::makeFunction(
        [self, method](const runtime::List&) -> runtime::Dynamic {
            auto brain = self.lock();
            if (!brain) return {};
            if constexpr (std::is_void_v<R>) {
                ((*brain).*method)();
                return {};
            } else {
                return runtime::Dynamic(((*brain).*method)());
            }
        },
        0);
}

}  // namespace game::ai
