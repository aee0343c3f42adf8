// The mobiles' calls into their brains, by member name.

#include "game/player/BrainLinks.h"

#include <string_view>

#include "game/map/Links.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace game::player::brains {

namespace {

// Forwards brain requests to map::links by class and member name, so this code needs no brain type
// when it is compiled. A brain comes from make, and the calls that take one do nothing, or answer
// null or false, when it is null. The longest path is thinkAbout, which builds a task first and
// then reaches the same "think" member that think calls without one.
constexpr std::string_view HANDLER = "game.ai.AIHandler";
constexpr std::string_view TASK = "game.ai.AITask";

runtime::Dynamic text(const std::string& s) { return runtime::Dynamic(s); }

}  // namespace

bool isKind(const std::string& name) {
    return name == "AICamera" || name == "AIPawn" || name == "AISensor" || name == "AISpikeTrap" || name == "none";
}

runtime::ObjectPtr make(const std::string& name, const runtime::ObjectPtr& mobile) {
    if (!isKind(name)) return nullptr;
    // "none" still asks for a real object: it becomes "game.ai.AINull", while "AIPawn" becomes
    // "game.ai.AIPawn".
    const std::string cls = "game.ai." + (name == "none" ? std::string("AINull") : name);
    runtime::ObjectPtr brain = map::links::make(cls, runtime::List{runtime::Dynamic(mobile)});
    if (brain) map::links::call(brain, "initialize");
    return brain;
}

void remember(const runtime::ObjectPtr& brain, const std::string& key, const runtime::Dynamic& value) {
    if (brain) map::links::call(brain, "remember", runtime::List{text(key), value});
}

runtime::Dynamic recall(const runtime::ObjectPtr& brain, const std::string& key) {
    return brain ? map::links::call(brain, "recall", runtime::List{text(key)}) : runtime::Dynamic();
}

bool knows(const runtime::ObjectPtr& brain, const std::string& key) {
    return brain && map::links::call(brain, "knows", runtime::List{text(key)}).toBool();
}

void forget(const runtime::ObjectPtr& brain, const std::string& key) {
    if (brain) map::links::call(brain, "forget", runtime::List{text(key)});
}

void think(const runtime::ObjectPtr& brain) {
    if (brain) map::links::call(brain, "think", runtime::List{runtime::Dynamic(), true, true, false});
}

void thinkAbout(const runtime::ObjectPtr& brain, const std::string& event) {
    if (!brain) return;
    // Wrapped in a function, so the priority is looked up when the function is called, not while
    // the task is being built.
    const runtime::Dynamic scoring = runtime::makeFunction(
        [](const runtime::List&) { return map::links::callStatic(HANDLER, "priority_normal"); }, 0);
    const runtime::List args{runtime::Dynamic(brain), text(event), 0, scoring, runtime::Dynamic(), runtime::Dynamic(),
                             runtime::Dynamic()};
    runtime::Dynamic task = map::links::callStatic(TASK, "create", args);
    // When the static "create" gives no object, the task is constructed by class name from the
    // same arguments. If that fails too, the brain is not asked to think at all.
    if (!task.object()) task = runtime::Dynamic(map::links::make(TASK, args));
    if (!task.object()) return;
    map::links::call(brain, "think", runtime::List{task, true, true, false});
}

}  // namespace game::player::brains
