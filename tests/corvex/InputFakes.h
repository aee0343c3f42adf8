/*
 * Lets Input and the gesture recogniser run without a real stage, clock or save folder. The fake
 * hosts answer queries from public fields that a test sets beforehand, and note calls and events
 * in lists that it reads afterwards. InputFixture ties the parts together: it clears the static
 * state, attaches a recording host, and undoes this when the test ends. Since Input, Config, the
 * tween manager, the save store and the trace sink are shared by the whole process, the order of
 * clearing and attaching matters.
 */
#pragma once

// Fakes shared by the tests of the input and configuration classes: a
// recogniser owner with a manual clock, an engine with recording listener
// lists, trace capture and fresh class state around each test.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/corvex/config/Config.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/input/TakGestureAgent.h"
#include "com/corvex/host/GestureHost.h"
#include "com/corvex/host/InputHost.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/display/Event.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace input_fakes {

using namespace com::corvex;
using host::GestureHost;
using host::PointerEvent;
using host::PointerEventPtr;

/// Collects the text of every trace while alive; captures nest.
struct TraceCapture {
    std::vector<std::string> lines;
    TraceCapture* previous;
    // Points to the innermost live capture. The static inside an inline function is one object for
    // the whole program, so test files that include this header share it.
    static TraceCapture*& current() {
        static TraceCapture* c = nullptr;
        return c;
    }
    // The outer capture is remembered before the body replaces it.
    TraceCapture() : previous(current()) {
        current() = this;
        // The sink holds no capture itself but looks up the current one at each trace. Lines go to
        // the innermost capture alone, and return to the outer one when that ends, without
        // installing the sink again.
        runtime::setTraceSink([](const runtime::TracePosition&, const std::string& text, const std::string&) {
            if (current()) current()->lines.push_back(text);
        });
    }
    ~TraceCapture() {
        current() = previous;
        // The sink is removed when the outermost capture ends. Captures must end in the reverse
        // order of their creation, or current() would point to a dead one.
        if (!previous) runtime::setTraceSink(nullptr);
    }
    // A copy would restore the previous capture a second time, so copying is ruled out.
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    bool contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

/// The configuration as before its first load. Config keeps its state across
/// a game reload, so no class reset clears it; its statics are public.
inline void clearConfig() {
    Config::loadFromString("{}", false);
    // Follows the load, so that whatever the empty configuration left in these fields is dropped
    // as well.
    Config::data = nullptr;
    Config::keys = nullptr;
    Config::hooks = {};
}

/// The gesture recogniser's class state as before its first agent.
inline void clearGestureClass() {
    TakGestureAgent::initialized = false;
    TakGestureAgent::moveToleSqr = 1.0;
}

inline std::shared_ptr<platform::KeyboardEvent> keyEvent(int code, bool down = true) {
    // The type follows the flag, while the code is set separately because the constructor call
    // does not take it.
    auto e = std::make_shared<platform::KeyboardEvent>(down ? platform::KeyboardEvent::KEY_DOWN
                                                            : platform::KeyboardEvent::KEY_UP,
                                                       true);
    e->keyCode = code;
    return e;
}

inline std::shared_ptr<platform::MouseEvent> mouseEvent(const char* type, double x = 0, double y = 0, int delta = 0) {
    auto e = std::make_shared<platform::MouseEvent>(type, true);
    e->stageX = x;
    e->stageY = y;
    e->delta = delta;
    return e;
}

inline PointerEventPtr touchEvent(const std::string& type, int id, double x, double y) {
    auto e = std::make_shared<PointerEvent>(type, x, y);
    e->touchPointID = id;
    return e;
}

/// A platform clock advanced by hand, in the engine's 10 ms update steps,
/// each of which advances the tween manager.
struct FakeClock {
    double ms = 1000;
    void advance(double by) {
        double target = ms + by;
        // Advancing by 25 gives steps of 10, 10 and 5; zero or a negative amount does nothing.
        while (ms < target) {
            double step = std::min(10.0, target - ms);
            // The clock moves first, so anything run by the tween update already reads the new
            // time. The tween manager receives whole milliseconds: a step of 0.5 moves the clock
            // but passes 0 on.
            ms += step;
            utils::motion::TweenManager::update(static_cast<int32_t>(step));
        }
    }
};

/// The owner of a recogniser: a display object at an offset on the stage.
class FakeGestureHost : public GestureHost {
public:
    FakeClock clock;
    double offX = 0, offY = 0;  // owner's position on the stage
    double w = 480, h = 432;
    double x = 0, y = 0, sx = 1, sy = 1, rot = 0;
    std::vector<TakGestureEventPtr> events;
    std::vector<std::pair<std::string, GestureListenerPtr>> gestureListeners;
    std::vector<std::string> listened;
    PointerHandler handler;
    std::function<void()> onResize;
    int overlaysMade = 0, overlayRaised = 0, overlayLowered = 0;

    // The two conversions just shift by the offset; the scale and rotation fields play no part in
    // them.
    platform::Point globalToLocal(const platform::Point& p) const override { return {p.x - offX, p.y - offY}; }
    platform::Point localToGlobal(const platform::Point& p) const override { return {p.x + offX, p.y + offY}; }
    void dispatch(const TakGestureEventPtr& e) override {
        events.push_back(e);
        // A listener may add or remove listeners while it runs, which would invalidate a loop over
        // the live vector. The copy also means that one removed during a dispatch is still called
        // in that round.
        auto snapshot = gestureListeners;
        for (auto& [type, fn] : snapshot)
            if (type == e->type() && fn && *fn) (*fn)(e);
    }
    void addGestureListener(const std::string& type, const GestureListenerPtr& fn) override {
        // Duplicates are kept, so a function added twice is called twice.
        gestureListeners.emplace_back(type, fn);
    }
    void removeGestureListener(const std::string& type, const GestureListenerPtr& fn) override {
        // Matches on the type and on the same function object, and erases all equal entries at
        // once.
        std::erase_if(gestureListeners, [&](const auto& e) { return e.first == type && e.second == fn; });
    }
    void listenPointer(const std::vector<std::string>& types, PointerHandler h) override {
        // Replaces the previous registration instead of adding to it.
        listened = types;
        handler = std::move(h);
    }
    double stageWidth() const override { return w; }
    double stageHeight() const override { return h; }
    void listenResize(std::function<void()> f) override { onResize = std::move(f); }
    runtime::ObjectPtr makeOverlay() override {
        ++overlaysMade;
        return std::make_shared<runtime::Object>();
    }
    void raiseOverlay(const runtime::ObjectPtr&, const std::vector<std::string>&, PointerHandler) override {
        // Just counts; the handler is dropped, so no events arrive by way of an overlay.
        ++overlayRaised;
    }
    void lowerOverlay(const runtime::ObjectPtr&) override { ++overlayLowered; }
    double nowMs() const override { return clock.ms; }
    double getX() const override { return x; }
    double getY() const override { return y; }
    void setX(double v) override { x = v; }
    void setY(double v) override { y = v; }
    double getScaleX() const override { return sx; }
    double getScaleY() const override { return sy; }
    void setScaleX(double v) override { sx = v; }
    void setScaleY(double v) override { sy = v; }
    double getRotation() const override { return rot; }
    void setRotation(double v) override { rot = v; }

    std::vector<std::string> types(bool gesturesOnly = true) const {
        std::vector<std::string> out;
        // By default other event types are left out, so a test can compare the plain sequence of
        // gestures.
        for (const auto& e : events)
            if (!gesturesOnly || e->type().rfind("tak_gesture_", 0) == 0) out.push_back(e->type());
        return out;
    }
    TakGestureEventPtr last(const std::string& type) const {
        // Searches from the newest event backwards and gives null when the type never occurred.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if ((*it)->type() == type) return *it;
        return nullptr;
    }
    /// Sends a mouse event through the registered handler.
    void mouse(const std::string& type, double stageX, double stageY, bool buttonDown = true,
               bool targetIsOwner = true) {
        auto e = std::make_shared<PointerEvent>(type, stageX, stageY);
        // Local coordinates are the stage position less the owner's offset, in line with
        // globalToLocal.
        e->localX = stageX - offX;
        e->localY = stageY - offY;
        e->buttonDown = buttonDown;
        e->targetIsListener = targetIsOwner;
        // The type is not checked against the list in listened, so a test can send any event;
        // without a handler it is dropped.
        if (handler) handler(e);
    }
};

/// A payload point of a gesture event.
inline platform::Point extraPoint(const TakGestureEventPtr& e) {
    auto p = e ? e->extra.objectAs<platform::Point>() : nullptr;
    // Without an event or a point the result is NaN, which equals nothing, so a comparison fails
    // instead of reading through a null pointer.
    return p ? *p : platform::Point(NAN, NAN);
}

/// The engine around Input: its listener lists record every call.
class FakeInputHost : public host::InputHost {
public:
    bool pollOccurred = false;
    std::vector<std::string> calls;
    std::shared_ptr<FakeGestureHost> root = std::make_shared<FakeGestureHost>();
    std::vector<platform::JoystickPtr> known;
    int listenOn = 0, listenOff = 0;
    bool touch = false;
    double mx = 0, my = 0;
    int ox = 0, oy = 0;
    double scx = 1, scy = 1;

    // The recorders keep a pointer to this host, so its listener lists must not be called after it
    // is gone. Listeners for single controls start out empty and are added by watchControl.
    FakeInputHost() {
        listeners.whenKeyPressedListeners = std::make_shared<runtime::TextMap>();
        listeners.whenAnyKeyPressedListeners = recorder("anyDown", keyCodeOf);
        listeners.whenAnyKeyReleasedListeners = recorder("anyUp", keyCodeOf);
        listeners.whenAnyGamepadPressedListeners = recorder("padDown", textOf);
        listeners.whenAnyGamepadReleasedListeners = recorder("padUp", textOf);
        listeners.whenSwipedListeners = recorder("swiped", nullptr);
        listeners.whenMTStartListeners = recorder("mtStart", touchIdOf);
        listeners.whenMTDragListeners = recorder("mtDrag", touchIdOf);
        listeners.whenMTEndListeners = recorder("mtEnd", touchIdOf);
    }
    /// Key-state listeners for the control, recorded as "key NAME pr".
    void watchControl(const std::string& name) {
        runtime::ListPtr list = std::make_shared<runtime::List>();
        // The first two arguments become the digits for pressed and released, so a fresh press of
        // c is noted as "key c 10". Fewer than two arguments would throw.
        list->push_back(runtime::makeFunction(
            [this, name](const runtime::List& args) {
                calls.push_back("key " + name + " " + (args.at(0).toBool() ? "1" : "0") +
                                (args.at(1).toBool() ? "1" : "0"));
            },
            3));
        (*listeners.whenKeyPressedListeners)[name] = runtime::Dynamic(list);
    }

    bool keyPollOccurred() const override { return pollOccurred; }
    // Counts both directions separately, which lets tests notice a repeated installation.
    void listenStage(bool on) override { ++(on ? listenOn : listenOff); }
    bool touchSupported() const override { return touch; }
    double stageMouseX() const override { return mx; }
    double stageMouseY() const override { return my; }
    int screenOffsetX() const override { return ox; }
    int screenOffsetY() const override { return oy; }
    double screenScaleX() const override { return scx; }
    double screenScaleY() const override { return scy; }
    host::GestureHostPtr gestureRoot() override { return root; }
    std::vector<platform::JoystickPtr> joysticks() const override { return known; }
    // Returns the calls since the last take and clears them, so successive checks do not see old
    // entries.
    std::vector<std::string> take() {
        auto out = calls;
        calls.clear();
        return out;
    }

private:
    using Describe = std::string (*)(const runtime::Dynamic&);
    static std::string keyCodeOf(const runtime::Dynamic& v) {
        auto k = v.objectAs<platform::KeyboardEvent>();
        // An argument of another type is noted as "?", which shows up in the comparison without
        // crashing the test.
        return k ? std::to_string(k->keyCode) : "?";
    }
    static std::string textOf(const runtime::Dynamic& v) { return v.toText(); }
    static std::string touchIdOf(const runtime::Dynamic& v) {
        auto t = v.objectAs<PointerEvent>();
        return t ? std::to_string(t->touchPointID) : "?";
    }
    runtime::ListPtr recorder(const std::string& tag, Describe describe) {
        auto list = std::make_shared<runtime::List>();
        list->push_back(runtime::makeFunction([this, tag, describe](const runtime::List& args) {
            // A null describer or an empty argument list leaves the bare tag: a swipe gives
            // "swiped", while key 37 gives "anyDown 37".
            calls.push_back(describe && !args.empty() ? tag + " " + describe(args.front()) : tag);
        }));
        return list;
    }
};

/// A save store of the test's own, in a fresh folder, while alive.
struct TempStore {
    std::filesystem::path dir;
    std::filesystem::path before;
    explicit TempStore(const std::string& name) {
        // The process id keeps test processes running side by side out of each other's folder. Two
        // stores of the same name in one process would share it, and the second would wipe the
        // first.
        dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        // Has to be read before the store is redirected, or the old folder could not be restored.
        before = platform::SharedObjectStore::get().directory();
        platform::SharedObjectStore::get().setDirectory(dir);
    }
    ~TempStore() {
        // The store is pointed back before the folder is deleted, so it does not refer to a
        // removed one.
        platform::SharedObjectStore::get().setDirectory(before);
        std::filesystem::remove_all(dir);
    }
};

/// Fresh input and configuration state around each test.
struct InputFixture {
    std::shared_ptr<FakeInputHost> host = std::make_shared<FakeInputHost>();
    // As a member it exists before the constructor's body and outlives the destructor's, so traces
    // from the resets are caught too.
    TraceCapture quiet;  // keeps the expected traces of a test off the output
    TempStore store{"input_store"};
    InputFixture() {
        // With no host attached, the reset cannot reach the new one, whose counters therefore
        // still stand at zero when the test starts.
        Input::setHost(nullptr);
        Input::resetStatics();
        clearConfig();
        clearGestureClass();
        utils::motion::TweenManager::resetStatics();
        Input::setHost(host);
    }
    ~InputFixture() {
        // Runs while the host is still attached, so that Input can withdraw its listeners from it;
        // the host is let go afterwards.
        Input::resetStatics();
        Input::setHost(nullptr);
        clearConfig();
        utils::motion::TweenManager::resetStatics();
    }
    static std::shared_ptr<platform::KeyboardEvent> key(int code, bool down = true) { return keyEvent(code, down); }
};

}  // namespace input_fakes
