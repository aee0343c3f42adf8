/*
 * Keeps listeners per type on each dispatcher and runs them for a dispatched event: down the
 * ancestors in capture, at the target, then back up if the event bubbles. Two process-wide tables
 * stand beside the per-object lists. One counts the dispatchers listening for each type, so a
 * dispatch nobody hears ends early; the other holds the dispatchers of broadcast types, which are
 * reached without the tree. Adding a type's first listener enters the object in them, and removing
 * the last one or destroying the object takes it out, so these three places must change together.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <mutex>

namespace platform {

namespace {
bool isBroadcastType(const std::string& t) {
    return t == Event::ENTER_FRAME || t == Event::EXIT_FRAME || t == Event::ACTIVATE || t == Event::DEACTIVATE;
}

// Broadcast events go to every listening object, on the display list or not,
// as the kit does. Non-owning: an object unregisters itself when it dies.
std::map<std::string, std::vector<EventDispatcher*>>& registry() {
    static std::map<std::string, std::vector<EventDispatcher*>> r;
    return r;
}

// The entry for the type stays even when its vector becomes empty, so a reference to that vector
// held by a running broadcast remains valid.
void unregister(const std::string& type, EventDispatcher* d) {
    auto it = registry().find(type);
    if (it == registry().end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), d), v.end());
}

// How many dispatchers listen for each type. A scene's tear-down removes
// every display object of a room, and each removal dispatches its events
// to the object and its subtree: where nobody listens for them, the walks
// up and down the tree are passed by.
struct Listening {
    std::mutex mutex;
    std::map<std::string, std::size_t, std::less<>> count;
};
// Never destroyed: a dispatcher held by a static of its own may outlive it.
Listening& listening() {
    static Listening* const l = new Listening;
    return *l;
}
// Counts dispatchers, not listeners: an object with three listeners for a type adds one. The entry
// goes at zero, so its mere presence answers anyListens.
void listens(const std::string& type, bool more) {
    Listening& l = listening();
    std::lock_guard lock(l.mutex);
    if (more) {
        ++l.count[type];
    } else if (auto it = l.count.find(type); it != l.count.end() && --it->second == 0) {
        l.count.erase(it);
    }
}
}  // namespace

EventDispatcher::~EventDispatcher() {
    for (auto& [type, list] : listeners_) {
        if (isBroadcastType(type)) unregister(type, this);
        listens(type, false);
    }
}

bool EventDispatcher::anyListens(std::string_view type) {
    Listening& l = listening();
    std::lock_guard lock(l.mutex);
    return l.count.find(type) != l.count.end();
}

// A stored list is not left empty: a new one has no duplicate to return on, so it receives its
// entry at once.
void EventDispatcher::addEventListener(const std::string& type, const ListenerPtr& fn, bool useCapture, int priority) {
    if (!fn) return;
    auto& list = listeners_[type];
    for (auto& e : list)
        if (e->fn == fn && e->capture == useCapture) return;
    bool wasEmpty = list.empty();
    auto entry = std::make_shared<Entry>(Entry{fn, priority, useCapture});
    // Stops at the first entry of strictly lower priority, which keeps equal ones in order: adding
    // 5 to 5, 0 gives 5, 5, 0 with the new one second.
    auto pos = std::find_if(list.begin(), list.end(), [&](auto& e) { return e->priority < priority; });
    list.insert(pos, entry);
    if (wasEmpty) listens(type, true);
    if (wasEmpty && isBroadcastType(type)) registry()[type].push_back(this);
}

EventDispatcher::ListenerPtr EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture, int priority) {
    auto p = std::make_shared<Listener>(std::move(fn));
    addEventListener(type, p, useCapture, priority);
    return p;
}

void EventDispatcher::removeEventListener(const std::string& type, const ListenerPtr& fn, bool useCapture) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->fn == fn && (*e)->capture == useCapture) {
            (*e)->removed = true;
            // The mark set just before lets a walk in progress skip the entry, since its snapshot
            // still holds it after this erase.
            list.erase(e);
            break;
        }
    }
    if (list.empty()) {
        listeners_.erase(it);
        listens(type, false);
        if (isBroadcastType(type)) unregister(type, this);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

void EventDispatcher::invokeListeners(Event& ev, bool capturePhase) {
    auto it = listeners_.find(ev.type());
    if (it == listeners_.end()) return;
    // Listeners may add, remove or empty the list while it is walked; the shared entries copied
    // here outlive such changes.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (auto& e : it->second)
        if (e->capture == capturePhase) snapshot.push_back(e);
    ev.currentTarget_ = this;
    for (auto& e : snapshot) {
        if (e->removed) continue;
        auto fn = e->fn;  // the listener may remove itself
        (*fn)(ev);
        // A listener may dispatch the same event again, which leaves currentTarget null or
        // elsewhere; this restores it for the next listener.
        ev.currentTarget_ = this;
        if (ev.stoppedNow_) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& ev) {
    ev.stopped_ = ev.stoppedNow_ = false;
    ev.target_ = this;
    if (!anyListens(ev.type())) {
        ev.phase_ = Event::AT_TARGET;
        return !ev.prevented_;
    }
    auto self = weak_from_this().lock();  // keeps this alive while listeners run
    auto path = propagationPath();
    // The path is nearest first, so walking it backwards runs capture from the outermost ancestor
    // inwards. Stopping is tested between objects, which lets the current one finish its
    // listeners.
    for (auto it = path.rbegin(); it != path.rend() && !ev.stopped_; ++it) {
        ev.phase_ = Event::CAPTURING_PHASE;
        (*it)->invokeListeners(ev, true);
    }
    if (!ev.stopped_) {
        ev.phase_ = Event::AT_TARGET;
        // Only non-capture listeners run here; a capture listener on the target itself is not
        // called in this step.
        invokeListeners(ev, false);
    }
    if (ev.bubbles()) {
        for (auto it = path.begin(); it != path.end() && !ev.stopped_; ++it) {
            ev.phase_ = Event::BUBBLING_PHASE;
            (*it)->invokeListeners(ev, false);
        }
    }
    ev.currentTarget_ = nullptr;
    return !ev.prevented_;
}

std::vector<EventDispatcher*> EventDispatcher::broadcastListeners(const std::string& type) {
    auto it = registry().find(type);
    if (it == registry().end()) return {};
    return it->second;
}

void EventDispatcher::broadcast(const std::string& type) {
    auto snapshot = broadcastListeners(type);
    for (auto* d : snapshot) {
        auto& now = registry()[type];
        // The pointer may dangle by now, so it is only compared with the registered ones before
        // any use.
        if (std::find(now.begin(), now.end(), d) == now.end()) continue;  // removed or destroyed meanwhile
        auto keep = d->weak_from_this().lock();
        // Each object gets a fresh event, so stopping it in one object does not keep it from the
        // next.
        Event ev(type);
        ev.target_ = d;
        ev.phase_ = Event::AT_TARGET;
        d->invokeListeners(ev, false);
    }
}

}  // namespace platform
