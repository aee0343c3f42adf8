/*
 * Opens an SDL2 window with an OpenGL compatibility context and shows frames in it through a
 * FramePresenter. A frame goes to the presenter in present() and reaches the screen in swap().
 * Input runs from SDL's queue through the translator to the caller's handler in pollEvents(),
 * which first delivers the events that setFullScreen() has queued in pending_. The two paths meet
 * in the size of the last frame, into which toStage() scales mouse positions. The presenter lives
 * inside the context, so it is made after it and released before it.
 */
#include "platform/window/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

#include "platform/gl/DriverPin.h"
#include "platform/gl/FramePresenter.h"
#include "platform/input/sdl/SdlInputTranslator.h"
#include "platform/input/sdl/SdlJoysticks.h"
#include "platform/window/sdl/WindowManager.h"

namespace platform {

namespace {

// SDL keeps only its latest error text, so this must run before another SDL call can replace it.
std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// SDL reads these attributes when it creates a window, so they must be set before
// SDL_CreateWindow. The reset drops what an earlier window or attempt asked for.
void setGlAttributes(const WindowSettings& s, int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The depth decides only the alpha bits: 32 asks for 8 of them, 24 or 16 for none. Red, green
    // and blue stay at 8 each.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, s.colorDepth >= 32 ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, s.depth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, s.stencil ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

}  // namespace

// The destructor does not run when a constructor throws, so each failure path here gives back what
// was already taken, in reverse order.
SdlWindow::SdlWindow(const WindowSettings& settings)
    : title_(settings.title),
      background_(settings.background),
      frameWidth_(settings.width),
      frameHeight_(settings.height) {
    // Tested before SDL starts, so a bad size leaves nothing to undo.
    if (settings.width <= 0 || settings.height <= 0) throw std::invalid_argument("window size must be positive");
    // SDL counts these starts. Each needs its own SDL_QuitSubSystem, and video ends only with the
    // last one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlFailure("Cannot start SDL's video");

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.allowHighDPI) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    if (settings.minimized) flags |= SDL_WINDOW_MINIMIZED;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (settings.alwaysOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;

    setGlAttributes(settings, settings.antialiasing);
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (window_ == nullptr && settings.antialiasing > 0) {
        // Multisampling is a wish, not a need: open without it.
        setGlAttributes(settings, 0);
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                   settings.height, flags);
    }
    if (window_ == nullptr) {
        // The reason is taken before video shuts down, because the shutdown may change SDL's error
        // text.
        std::runtime_error failure = sdlFailure("Cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw failure;
    }
    try {
        context_ = SDL_GL_CreateContext(window_);
        if (context_ == nullptr) throw sdlFailure("Cannot create an OpenGL context");
        if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0)
            throw sdlFailure("Cannot use the OpenGL context");
        gl::pinGraphicsDrivers();
        // Some drivers refuse a swap interval; the frame pacing still holds.
        SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
        // The presenter works in pixels, while the window's size is in screen units. On a high-DPI
        // display with a scale of 2, an 800 by 600 window has a drawable of 1600 by 1200. The
        // requested size stands in when SDL reports none.
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        presenter_ = std::make_unique<gl::FramePresenter>(dw > 0 ? dw : settings.width, dh > 0 ? dh : settings.height);
        presenter_->clear(background_);
        // Read back from SDL instead of copied from the settings, so it tells what the window got.
        fullScreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        // The callback keeps a pointer to this window, so the translator must not be used after
        // the window is gone. It has no joysticks until attachJoysticks() builds another.
        translator_ = std::make_unique<SdlInputTranslator>([this](double x, double y) { return toStage(x, y); });
    } catch (...) {
        presenter_.reset();
        if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

SdlWindow::~SdlWindow() {
    // Closes the devices and ends the joystick subsystem if it was started; does nothing when no
    // joysticks are attached.
    attachJoysticks(nullptr);
    // Another window's context may be current. The presenter must release its resources in the
    // context that it was made in.
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    presenter_.reset();
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindow::describeContext() const {
    return gl::FramePresenter::describeContext() + " (SDL " + SDL_GetCurrentVideoDriver() + ")";
}

void SdlWindow::setTitle(const std::string& title) {
    title_ = title;
    SDL_SetWindowTitle(window_, title_.c_str());
}

// Asks SDL each time, since the user can resize the window at any moment. The result is in screen
// units and can be smaller than the drawable's pixels.
int SdlWindow::width() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int SdlWindow::height() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

// Only asks for the new size. The presenter follows later through fitPresenter(), on SDL's size
// event or at the next present().
void SdlWindow::resize(int width, int height) {
    if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

// Gives the desktop's mode for the display that holds the window. An unknown display counts as the
// first one, and without a readable mode the window's own width is the answer.
int SdlWindow::displayWidth() const {
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) != 0) return width();
    return mode.w;
}

int SdlWindow::displayHeight() const {
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) != 0) return height();
    return mode.h;
}

void SdlWindow::setFullScreen(bool on) {
    // SDL does not count a covering window as full screen, so its flag is no guide here. Asking
    // for full screen again changes nothing; leaving it puts the old frame, place and size back.
    if (covering_) {
        if (!on) uncover();
        fullScreen_ = on;
        if (!on) pending_.push_back(WindowInput{WindowInput::Restore, 0, 0});
        return;
    }
    // The reported flag may have been set alone; the window's mode decides.
    if (on == ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0)) {
        // The window is already in the wanted mode, so only the flag is brought into line and no
        // event is queued.
        fullScreen_ = on;
        return;
    }
    // Full screen is the window manager's to grant. Without one (X with no
    // manager running) SDL's request would leave the window as it is while
    // the game lays out for the whole display, showing a corner of it: the
    // window covers the display itself instead.
    if (on && !windowManagerRuns(window_)) {
        cover();
    } else if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        // SDL refused the switch: the flag keeps its value and the handler hears nothing.
        return;
    }
    fullScreen_ = on;
    // Queued, not delivered, because the handler is known only inside pollEvents().
    pending_.push_back(WindowInput{on ? WindowInput::FullScreen : WindowInput::Restore, 0, 0});
}

void SdlWindow::cover() {
    SDL_Rect bounds;
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) != 0) return;
    // Place and size are noted before the border goes and the window moves, because uncover()
    // returns to them.
    SDL_GetWindowPosition(window_, &coveredX_, &coveredY_);
    SDL_GetWindowSize(window_, &coveredWidth_, &coveredHeight_);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    covering_ = true;
}

void SdlWindow::uncover() {
    // From here on noteFullScreen() goes by SDL's flags again when the size events of this change
    // arrive.
    covering_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, coveredWidth_, coveredHeight_);
    SDL_SetWindowPosition(window_, coveredX_, coveredY_);
}

void SdlWindow::noteFullScreen(int width, int height) {
    // SDL's flag says windowed while the window covers the display by itself; taking it over would
    // clear fullScreen_ wrongly.
    if (covering_) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // SDL keeps its full-screen flag when the window manager ends full
    // screen and reports only the new size: a window in SDL's desktop full
    // screen that no longer covers its display has left it, and SDL is told
    // so, so that a later switch to full screen is made again.
    SDL_Rect bounds;
    const int index = SDL_GetWindowDisplayIndex(window_);
    // The desktop mode is several bits, one of them shared with plain full screen, so the whole
    // mask is compared. One short side is enough: on a 1920 by 1080 display, a size of 1920 by
    // 1040 means that full screen has ended.
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP && index >= 0 &&
        SDL_GetDisplayBounds(index, &bounds) == 0 && (width < bounds.w || height < bounds.h)) {
        SDL_SetWindowFullscreen(window_, 0);
        fullScreen_ = false;
        return;
    }
    fullScreen_ = (flags & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlWindow::minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

bool SdlWindow::maximized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0; }

// Turns a window position into one in the last frame, each axis by its own scale. With a 640 by
// 480 frame in a 1280 by 960 window, (200, 100) becomes (100, 50). Before the first present() the
// frame size is that of the settings. A window side of zero leaves its coordinate as it is, which
// avoids a division by zero.
std::pair<double, double> SdlWindow::toStage(double wx, double wy) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w > 0 ? wx * frameWidth_ / w : wx, h > 0 ? wy * frameHeight_ / h : wy};
}

// Replaces the attached joysticks, or detaches them on null. The translator holds a pointer to the
// SDL side, so it goes first and is rebuilt last.
void SdlWindow::attachJoysticks(Joysticks* joysticks) {
    if (joysticks == joysticks_) return;
    // The devices close before SDL's joystick support ends.
    translator_.reset();
    if (sdlJoysticks_) {
        sdlJoysticks_.reset();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    // Stays null when SDL's joystick support does not start, so a later call with the same object
    // tries again.
    joysticks_ = nullptr;
    if (joysticks != nullptr && SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
        joysticks_ = joysticks;
        sdlJoysticks_ = std::make_unique<SdlJoysticks>(*joysticks);
        sdlJoysticks_->openDevices();
    }
    // Built even without joysticks, with a null pointer for them, because pollEvents() uses the
    // translator unconditionally.
    translator_ = std::make_unique<SdlInputTranslator>([this](double x, double y) { return toStage(x, y); },
                                                       sdlJoysticks_.get());
}

void SdlWindow::deliver(const InputEvent& event, const InputHandler& handler) {
    if (const auto* w = std::get_if<WindowInput>(&event); w && w->kind == WindowInput::Close) {
        // SDL reports a closed window twice: as a window event and as quit.
        if (closeSent_) return;
        // Not cleared again, so a window delivers Close once in its life.
        closeSent_ = true;
    }
    if (handler) handler(event);
}

// Brings the offscreen target to the drawable's pixel size and clears it, but only when the size
// differs. A drawable of zero size keeps the old target.
void SdlWindow::fitPresenter() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    if (dw > 0 && dh > 0 && (dw != presenter_->width() || dh != presenter_->height())) {
        presenter_->resize(dw, dh);
        presenter_->clear(background_);
    }
}

void SdlWindow::pollEvents(const InputHandler& handler) {
    std::deque<InputEvent> ours;
    // The queue is emptied before any handler runs. A handler that calls setFullScreen() adds to
    // the fresh queue, and that event waits for the next poll.
    ours.swap(pending_);
    for (const InputEvent& event : ours) deliver(event, handler);

    std::vector<InputEvent> translated;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The translator takes keys, text, mouse and joysticks; it hands
        // back a key-down it held before any other event, so order is kept.
        translated.clear();
        const bool taken = translator_->translate(e, translated);
        // Delivered even when the translator did not take the event itself: a held key-down may
        // come out ahead of, say, a loss of focus.
        for (const InputEvent& event : translated) deliver(event, handler);
        if (taken) continue;
        switch (e.type) {
            case SDL_QUIT:
                deliver(WindowInput{WindowInput::Close, 0, 0}, handler);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        deliver(WindowInput{WindowInput::FocusIn, 0, 0}, handler);
                        deliver(WindowInput{WindowInput::Activate, 0, 0}, handler);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        deliver(WindowInput{WindowInput::FocusOut, 0, 0}, handler);
                        deliver(WindowInput{WindowInput::Deactivate, 0, 0}, handler);
                        break;
                    // SDL sends this for changes made by the program as well as by the user.
                    // SDL_WINDOWEVENT_RESIZED is left to the default case, so one change does not
                    // give two Resize events.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The target and the full-screen flag are settled first, so a handler that
                        // answers Resize already sees the new state.
                        fitPresenter();
                        noteFullScreen(e.window.data1, e.window.data2);
                        deliver(WindowInput{WindowInput::Resize, e.window.data1, e.window.data2}, handler);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        deliver(WindowInput{WindowInput::Minimize, 0, 0}, handler);
                        break;
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        deliver(WindowInput{WindowInput::Maximize, 0, 0}, handler);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        deliver(WindowInput{WindowInput::Restore, 0, 0}, handler);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        deliver(WindowInput{WindowInput::Close, 0, 0}, handler);
                        break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    translated.clear();
    // With SDL's queue empty, a key-down that the translator still holds goes out in this poll
    // instead of waiting for the next event.
    translator_->flush(translated);
    for (const InputEvent& event : translated) deliver(event, handler);
}

void SdlWindow::present(const PixelView& frame) {
    frame.check();
    fitPresenter();
    presenter_->present(frame);
    // Noted only after the presenter has returned, so mouse positions keep to the earlier frame if
    // presenting throws.
    frameWidth_ = frame.width;
    frameHeight_ = frame.height;
}

void SdlWindow::swap() {
    int dw = 0, dh = 0;
    // Asked afresh, because the window may have changed size since present(); the presenter's
    // target can then differ from the drawable.
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    presenter_->blitToWindow(dw, dh);
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::readFrame(Image& frame) { presenter_->readBack(frame); }

}  // namespace platform
