/*
 * Replaces the engine around the input layer, so that tests run without a stage or a real clock.
 * FakeInputHost logs calls made by Input and keeps saved maps in memory; its root is a
 * FakeGestureHost, which records gesture events and hands mouse events to the handler registered
 * on it. Timers and tweens of that host sit in a FakeClock and move when a test calls advance().
 * InputFixture and TraceCapture change shared static state on construction and put it back on
 * destruction, so their lifetimes must nest.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Config.h"
#include "com/corvex/GestureHost.h"
#include "com/corvex/Input.h"
#include "com/corvex/InputHost.h"
#include "com/corvex/InputLog.h"
#include "com/corvex/TakGestureAgent.h"
#include "com/corvex/models/Joystick.h"

namespace input_test {

using namespace com::corvex;

/// Collects trace lines while alive.
struct TraceCapture {
    std::vector<std::string> lines;
    InputTraceSink previous;
    // The sink holds a pointer to this object, so a capture must not be copied or moved while
    // installed. A second capture takes over the lines until it ends, and captures must end in
    // reverse order because each puts back the sink it found.
    TraceCapture() {
        previous = setInputTraceSink([this](const char*, int, const std::string& t) { lines.push_back(t); });
    }
    ~TraceCapture() { setInputTraceSink(previous); }
    bool contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

/// A manual clock with tween-manager timers and two-value tweens.
struct FakeClock {
    double ms = 1000;
    GestureHost::TimerId next = 1;
    struct Timer {
        double end;
        double start;
        std::function<void()> done;
        std::function<void(double)> update;
    };
    std::map<GestureHost::TimerId, Timer> timers;
    // Runs what falls due in steps of at most 10 ms: advance(25) stops after 10, 20 and 25. A
    // timer fires at the first step at or past its end, and an amount of zero or less runs
    // nothing.
    void advance(double by) {
        double target = ms + by;
        // Step in 10 ms, as the engine's update steps do.
        while (ms < target) {
            ms = std::min(target, ms + 10);
            // Callbacks may start or cancel timers, so the loop walks a copy. The count() check
            // skips a timer cancelled earlier in the same step, and one started by a callback gets
            // its first turn in the next step.
            auto snapshot = timers;
            for (auto& [id, t] : snapshot) {
                if (!timers.count(id)) continue;
                // Share of the duration that has passed, held at 1: a 2000 ms tween started at
                // 1000 is at 0.5 when the clock reads 2000. An empty duration counts as finished,
                // which avoids dividing by zero.
                double f = t.end > t.start ? std::min(1.0, (ms - t.start) / (t.end - t.start)) : 1.0;
                if (t.update) t.update(f);
                if (ms >= t.end) {
                    // The timer leaves the map before its callback runs, so the callback already
                    // finds it gone.
                    timers.erase(id);
                    if (t.done) t.done();
                }
            }
        }
    }
};

class FakeGestureHost : public GestureHost {
public:
    FakeClock clock;
    double offX = 0, offY = 0;  // owner's position on the stage
    double w = 480, h = 432;
    // Position, scale and rotation for gesture handlers to change. The coordinate conversions
    // below use offX and offY alone, so moving or scaling the owner does not affect them.
    double x = 0, y = 0, sx = 1, sy = 1, rot = 0;
    std::vector<TakGestureEventPtr> events;
    std::vector<std::string> listened;
    PointerHandler handler;
    int overlayRaised = 0, overlayLowered = 0;

    GesturePoint globalToLocal(GesturePoint p) const override { return {p.x - offX, p.y - offY}; }
    GesturePoint localToGlobal(GesturePoint p) const override { return {p.x + offX, p.y + offY}; }
    void dispatch(const TakGestureEventPtr& e) override { events.push_back(e); }
    void listenPointer(const std::vector<std::string>& types, PointerHandler h) override {
        listened = types;
        handler = std::move(h);
    }
    double stageWidth() const override { return w; }
    double stageHeight() const override { return h; }
    // Only counts. The overlay's handler is dropped, so tests keep sending through the one given
    // to listenPointer().
    void raiseOverlay(const std::vector<std::string>&, PointerHandler) override { ++overlayRaised; }
    void lowerOverlay() override { ++overlayLowered; }
    double nowMs() const override { return clock.ms; }
    TimerId startTimer(int ms, std::function<void()> done) override {
        TimerId id = clock.next++;
        clock.timers[id] = {clock.ms + ms, clock.ms, std::move(done), nullptr};
        return id;
    }
    // Both pairs of values run linearly, a0 to a1 and b0 to b1. The last update comes with f = 1
    // and lands on the end values.
    TimerId startTween2(double a0, double a1, double b0, double b1, int ms,
                        std::function<void(double, double)> up) override {
        TimerId id = clock.next++;
        clock.timers[id] = {clock.ms + ms, clock.ms, nullptr,
                            [=](double f) { up(a0 + (a1 - a0) * f, b0 + (b1 - b0) * f); }};
        return id;
    }
    void cancel(TimerId id) override { clock.timers.erase(id); }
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

    // rfind() from position 0 is a prefix test, so the default leaves out the tak_touch_ events of
    // the relay mode.
    std::vector<std::string> types(bool gesturesOnly = true) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (!gesturesOnly || e->type().rfind("tak_gesture_", 0) == 0) out.push_back(e->type());
        return out;
    }
    TakGestureEventPtr last(const std::string& type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if ((*it)->type() == type) return *it;
        return nullptr;
    }
    /// Sends a mouse event through the registered handler.
    void mouse(const std::string& type, double stageX, double stageY, bool buttonDown = true,
               bool targetIsOwner = true) {
        PointerEvent e;
        e.type = type;
        e.stageX = stageX;
        e.stageY = stageY;
        // The same shift as in globalToLocal(): with offX = 10, a stage x of 112 is 102 locally.
        e.localX = stageX - offX;
        e.localY = stageY - offY;
        e.buttonDown = buttonDown;
        e.targetIsListener = targetIsOwner;
        if (handler) handler(e);
    }
};

/// Records every listener call the input layer makes of the engine.
class FakeInputHost : public InputHost {
public:
    bool pollOccurred = false;
    std::vector<std::string> calls;
    std::map<std::string, nlohmann::json> store;
    std::shared_ptr<FakeGestureHost> root = std::make_shared<FakeGestureHost>();
    std::vector<JoystickInfo> known;
    int listenOn = 0, listenOff = 0;
    bool touch = false;
    double mx = 0, my = 0;
    int ox = 0, oy = 0;
    double scx = 1, scy = 1;

    bool keyPollOccurred() const override { return pollOccurred; }
    void callKeyStateListeners(const std::string& c, bool p, bool r) override {
        calls.push_back("key " + c + " " + (p ? "1" : "0") + (r ? "1" : "0"));
    }
    void callAnyKeyPressed(const platform::KeyInput& k) override { calls.push_back("anyDown " + std::to_string(k.keyCode)); }
    void callAnyKeyReleased(const platform::KeyInput& k) override { calls.push_back("anyUp " + std::to_string(k.keyCode)); }
    void callAnyGamepadPressed(const std::string& id) override { calls.push_back("padDown " + id); }
    void callAnyGamepadReleased(const std::string& id) override { calls.push_back("padUp " + id); }
    void callSwiped() override { calls.push_back("swiped"); }
    void callMultiTouchStart(const PointerEvent& e) override { calls.push_back("mtStart " + std::to_string(e.touchPointID)); }
    void callMultiTouchEnd(const PointerEvent& e) override { calls.push_back("mtEnd " + std::to_string(e.touchPointID)); }
    void listenStage(bool on) override { ++(on ? listenOn : listenOff); }
    bool touchSupported() const override { return touch; }
    double stageMouseX() const override { return mx; }
    double stageMouseY() const override { return my; }
    int screenOffsetX() const override { return ox; }
    int screenOffsetY() const override { return oy; }
    double screenScaleX() const override { return scx; }
    double screenScaleY() const override { return scy; }
    GestureHostPtr gestureRoot() override { return root; }
    std::vector<JoystickInfo> joysticks() const override { return known; }
    void saveMap(const std::string& name, const nlohmann::json& fields) override { store[name] = fields; }
    // A name that was never saved gives an empty object, not null.
    nlohmann::json loadMap(const std::string& name) override {
        auto it = store.find(name);
        return it == store.end() ? nlohmann::json::object() : it->second;
    }
    // Hands the log over and empties it, so each comparison covers just the calls since the one
    // before.
    std::vector<std::string> take() {
        auto out = calls;
        calls.clear();
        return out;
    }
};

/// Fresh input and configuration state around each test.
struct InputFixture {
    std::shared_ptr<FakeInputHost> host = std::make_shared<FakeInputHost>();
    TraceCapture quiet;  // keeps the expected traces of a test off the output
    // Input, Config and the agent class keep static state that outlives a test. The old host goes
    // first and the new one comes last, so the new host sees none of the clearing.
    InputFixture() {
        Input::setHost(nullptr);
        Input::resetStatics();
        Config::resetForTests();
        TakGestureAgent::resetClassForTests();
        Input::setHost(host);
    }
    ~InputFixture() {
        Input::resetStatics();
        Input::setHost(nullptr);
        Config::resetForTests();
    }
    static platform::KeyInput key(int code) {
        platform::KeyInput k;
        k.keyCode = code;
        return k;
    }
};

}  // namespace input_test
