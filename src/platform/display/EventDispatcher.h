#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Event.h"

namespace platform {

/// Holds listeners by event type and phase. A listener is identified by its
/// pointer: adding the same one twice for a type and phase keeps one entry,
/// and removal finds it by identity.
class EventDispatcher : public runtime::Object {
public:
    using Listener = std::function<void(Event&)>;
    using ListenerPtr = std::shared_ptr<Listener>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    /// Listeners of higher priority run first; equal priorities in the order added.
    void addEventListener(const std::string& type, const ListenerPtr& listener, bool useCapture = false, int priority = 0);
    /// Wraps the function and returns the handle that removes it.
    ListenerPtr addEventListener(const std::string& type, Listener fn, bool useCapture = false, int priority = 0);
    void removeEventListener(const std::string& type, const ListenerPtr& listener, bool useCapture = false);
    bool hasEventListener(const std::string& type) const;
    /// True when the object listens for any type at all.
    bool hasAnyEventListener() const { return !listeners_.empty(); }
    /// True when this object or an ancestor listens for the type.
    virtual bool willTrigger(const std::string& type) const { return hasEventListener(type); }
    /// True when any dispatcher of the process listens for the type: where
    /// none does, a dispatch of it runs nothing.
    static bool anyListens(std::string_view type);

    /// Dispatches through the capture, target and bubble phases along the
    /// object's ancestors. Returns false when the default was prevented.
    virtual bool dispatchEvent(Event& event);

    /// Runs the listeners of one object for one phase. A listener removed
    /// during the walk does not run afterwards; one added does not run until
    /// the next dispatch.
    void invokeListeners(Event& event, bool capturePhase);

    /// Every dispatcher that listens for a broadcast type (enterFrame,
    /// exitFrame, activate, deactivate), in registration order.
    static std::vector<EventDispatcher*> broadcastListeners(const std::string& type);
    /// Dispatches a broadcast event to each of them, at target, no bubbling.
    static void broadcast(const std::string& type);

protected:
    /// The objects the capture and bubble phases pass, nearest first.
    virtual std::vector<std::shared_ptr<EventDispatcher>> propagationPath() { return {}; }

private:
    struct Entry {
        ListenerPtr fn;
        int priority;
        bool capture;
        bool removed = false;
    };
    std::map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
};

}  // namespace platform
