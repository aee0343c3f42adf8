/*
 * Runs a program as repeated frames, timed by a clock that is passed in or chosen to suit the
 * window. In run(), window events and queued input pass through one delivery function before the
 * frame's own work. exit() only records a code and sets a flag, which the loop tests after input
 * and again after the swap. The pointer behind current() is shared by all instances and is
 * restored when a loop ends.
 */
#include "platform/app/Application.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/audio/Audio.h"
#include "platform/net/Socket.h"

namespace platform {

namespace {

Application* currentApplication = nullptr;

}  // namespace

Application::Application(std::unique_ptr<Window> window, std::shared_ptr<Clock> clock, double frameRate)
    : window_(std::move(window)), clock_(std::move(clock)), frameRate_(60.0) {
    if (!window_) throw std::invalid_argument("Application needs a window");
    if (!clock_) {
        if (window_->headless())
            clock_ = std::make_shared<ManualClock>();
        else
            clock_ = std::make_shared<SteadyClock>();
    }
    // frameRate_ already holds 60, so a NaN, infinite, zero or negative argument leaves 60 in
    // force.
    setFrameRate(frameRate);
    window_->attachJoysticks(&joysticks_);
}

Application::~Application() {
    // Members are destroyed in reverse order, joysticks_ before window_, so the window has to drop
    // its pointer here.
    window_->attachJoysticks(nullptr);
    if (currentApplication == this) currentApplication = nullptr;
}

void Application::setFrameRate(double fps) {
    if (std::isfinite(fps) && fps > 0) frameRate_ = fps;
}

int Application::getTimer() const {
    double ms = std::floor(clock_->now());
    // The negated test also catches NaN, whose conversion to int would be undefined.
    if (!(ms >= 0)) return 0;
    if (ms >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(ms);
}

void Application::exit(int code) {
    exitCode_ = code;
    exiting_ = true;
}

Application* Application::current() { return currentApplication; }

int Application::run(long maxFrames) {
    if (running_) throw std::logic_error("Application::run is already running");
    struct Running {
        Application& app;
        Application* previous;
        explicit Running(Application& a) : app(a), previous(currentApplication) {
            currentApplication = &a;
            app.running_ = true;
        }
        // Runs on exceptions too, so a throwing handler leaves run() callable again.
        ~Running() {
            currentApplication = previous;
            app.running_ = false;
        }
    } running(*this);

    exiting_ = false;
    exitCode_ = 0;
    const InputHandler deliver = [this](const InputEvent& event) {
        if (inputHandler_) inputHandler_(event);
        // If the handler already called exit(3) on Close, exiting_ is set and code 3 survives.
        if (const auto* w = std::get_if<WindowInput>(&event); w && w->kind == WindowInput::Close && !exiting_)
            exit(0);
    };
    long framesThisRun = 0;
    double next = clock_->now();
    for (;;) {
        window_->pollEvents(deliver);
        for (const InputEvent& event : input_.drain()) deliver(event);
        if (exiting_) break;
        // Sockets, then sound completions, reach their listeners here on the
        // main thread, between frames.
        pumpSockets();
        Audio::get().frame(clock_->now());
        if (frameHandler_) frameHandler_();
        window_->swap();
        ++frames_;
        ++framesThisRun;
        if (exiting_ || (maxFrames > 0 && framesThisRun >= maxFrames)) break;

        const double period = 1000.0 / frameRate_;
        next += period;
        const double now = clock_->now();
        // After a stall the schedule starts again from now rather than
        // running a burst of frames to catch up.
        if (now > next + period) next = now;
        clock_->sleepUntil(next);
    }
    return exitCode_;
}

}  // namespace platform
