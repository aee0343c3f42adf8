// Game attributes, messages to the scene's behaviours, timed tasks and the end of sounds.

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/event/ListenerMap.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/SoundChannel.h"
#include "platform/audio/SoundChannel.h"
#include "runtime/ListenerList.h"

namespace com::corvex {

// Answers game code that talks to the running scene: attribute reads and writes, messages to
// behaviours, the list of timed tasks and the end of a sound. Behaviour calls pass straight to the
// scene's manager and give an empty value while no scene has one. Game attributes live in their
// own map, made on the first write, while tasks and sound listeners belong to the scene and are
// replaced with it.
void Engine::soundFinished(std::int32_t channelNum) {
    if (!channels || channelNum < 0 || static_cast<std::size_t>(channelNum) >= channels->size()) return;
    auto channel = (*channels)[static_cast<std::size_t>(channelNum)].objectAs<models::SoundChannel>();
    if (!channel) return;
    runtime::ListPtr soundList;
    // The clip picks the listener list, so it is looked up before any listener runs and can change
    // the channel.
    if (soundListeners && channel->currentClip) soundList = soundListeners->get(runtime::Dynamic(channel->currentClip));
    // Cleared before the listeners run: they find the channel without a sound, and one that they
    // start here is not wiped afterwards.
    channel->currentSound = nullptr;
    if (soundList) invokeListeners(soundList);
    if (channelListeners) {
        auto it = channelListeners->find(channelNum);
        if (it != channelListeners->end() && it->second.isList()) invokeListeners(it->second.list());
    }
}

void Engine::addTask(TimedTaskPtr task) {
    if (!tasks) tasks = std::make_shared<runtime::List>();
    tasks->push_back(runtime::Dynamic(task));
    // The actor gets the task as well, so a task with an actor is held in two places.
    if (task && task->actor) task->actor->keepScheduledTask(task);
}

void Engine::removeTask(TimedTaskPtr task) {
    if (!tasks || !task) return;
    for (std::size_t i = 0; i < tasks->size(); ++i) {
        // Tasks are compared by identity, not content. Only the first match goes, and returning at
        // once avoids using the list after the erase has shifted it.
        if ((*tasks)[i].objectIn() == task.get()) {
            tasks->erase(tasks->begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

runtime::Dynamic Engine::getValue(const std::string& behaviorName, const std::string& attributeName) {
    if (!behaviors) return {};
    return behaviors->getAttribute(behaviorName, attributeName);
}

void Engine::setValue(const std::string& behaviorName, const std::string& attributeName, const runtime::Dynamic& value) {
    if (behaviors) behaviors->setAttribute(behaviorName, attributeName, value);
}

runtime::Dynamic Engine::say(const std::string& behaviorName, const std::string& msg, runtime::ListPtr args) {
    if (!behaviors) return {};
    return behaviors->call2(behaviorName, msg, std::move(args));
}

runtime::Dynamic Engine::shout(const std::string& msg, runtime::ListPtr args) {
    if (!behaviors) return {};
    return behaviors->call(msg, std::move(args));
}

void Engine::setGameAttribute(const std::string& name, const runtime::Dynamic& value) {
    if (!gameAttributes) gameAttributes = std::make_shared<runtime::TextMap>();
    (*gameAttributes)[name] = value;
}

runtime::Dynamic Engine::getGameAttribute(const std::string& name) {
    if (!gameAttributes) return {};
    auto it = gameAttributes->find(name);
    // An unknown name gives an empty value and, unlike indexing the map, adds no entry.
    return it == gameAttributes->end() ? runtime::Dynamic() : it->second;
}

}  // namespace com::corvex
