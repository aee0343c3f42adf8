#include "platform/window/headless/HeadlessWindow.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/gl/DriverPin.h"
#include "platform/gl/FramePresenter.h"

namespace platform {

namespace {

// Every window shares the one surfaceless display. It stays initialised
// until the process ends: opening it again costs time.

bool hasExtension(const char* list, const char* name) {
    if (list == nullptr) return false;
    size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        bool startOk = p == list || p[-1] == ' ';
        bool endOk = p[length] == ' ' || p[length] == '\0';
        if (startOk && endOk) return true;
    }
    return false;
}

std::string eglFailure(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string("Headless rendering: ") + what + " failed (EGL error " + code + ")";
}

// Mesa's software driver (llvmpipe) starts a rasterising thread for every
// core when its screen is made, and wakes them all for each frame. A
// headless frame is one window-sized picture: waking fifteen threads costs
// the process more than drawing it on the caller's thread, so the driver
// draws there unless the user has chosen a count (LP_NUM_THREADS). The
// pixels are the same however many threads draw them. The driver reads the
// count when the display is first initialised; the environment is then put
// back as it was, so that a window of the desktop or a child process still
// gets the driver's own default.
constexpr const char* kSoftwareThreads = "LP_NUM_THREADS";

bool initialiseOnTheCallersThread(EGLDisplay display, EGLint* major, EGLint* minor) {
    const bool chosen = std::getenv(kSoftwareThreads) != nullptr;
    if (!chosen) ::setenv(kSoftwareThreads, "0", 0);
    const bool ok = eglInitialize(display, major, minor);
    if (!chosen) ::unsetenv(kSoftwareThreads);
    return ok;
}

EGLDisplay openSurfacelessDisplay() {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        throw std::runtime_error("Headless rendering needs EGL's surfaceless platform (Mesa), which is missing");
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr)
        throw std::runtime_error("Headless rendering needs eglGetPlatformDisplayEXT, which is missing");
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) throw std::runtime_error(eglFailure("opening the surfaceless display"));
    EGLint major = 0, minor = 0;
    if (!initialiseOnTheCallersThread(display, &major, &minor)) throw std::runtime_error(eglFailure("eglInitialize"));
    return display;
}

}  // namespace

HeadlessWindow::HeadlessWindow(const WindowSettings& settings)
    : title_(settings.title),
      width_(settings.width),
      height_(settings.height),
      windowedWidth_(settings.width),
      windowedHeight_(settings.height),
      background_(settings.background) {
    if (width_ <= 0 || height_ <= 0) throw std::invalid_argument("window size must be positive");
    EGLDisplay display = openSurfacelessDisplay();
    display_ = display;
    try {
        if (!eglBindAPI(EGL_OPENGL_API)) throw std::runtime_error(eglFailure("choosing desktop OpenGL"));
        const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
        if (!hasExtension(extensions, "EGL_KHR_surfaceless_context"))
            throw std::runtime_error("Headless rendering needs EGL_KHR_surfaceless_context, which is missing");

        // Frames go to an offscreen target, so the context needs no buffers
        // of its own; a configuration is chosen only where the driver wants one.
        EGLConfig config = EGL_NO_CONFIG_KHR;
        if (!hasExtension(extensions, "EGL_KHR_no_config_context") &&
            !hasExtension(extensions, "EGL_MESA_configless_context")) {
            const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                                     EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
            EGLint count = 0;
            if (!eglChooseConfig(display, wanted, &config, 1, &count) || count < 1)
                throw std::runtime_error(eglFailure("choosing an OpenGL configuration"));
        }
        const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                            EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
        EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
        if (context == EGL_NO_CONTEXT) throw std::runtime_error(eglFailure("creating an OpenGL context"));
        context_ = context;
        makeCurrent();
        gl::pinGraphicsDrivers();
        presenter_ = std::make_unique<gl::FramePresenter>(width_, height_);
        presenter_->clear(background_);
    } catch (...) {
        presenter_.reset();
        if (context_ != nullptr) {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, static_cast<EGLContext>(context_));
        }
        throw;
    }
}

HeadlessWindow::~HeadlessWindow() {
    EGLDisplay display = static_cast<EGLDisplay>(display_);
    makeCurrent();
    presenter_.reset();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(context_));
}

void HeadlessWindow::makeCurrent() const {
    EGLDisplay display = static_cast<EGLDisplay>(display_);
    if (eglGetCurrentContext() == context_) return;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context_)))
        throw std::runtime_error(eglFailure("making the context current"));
}

std::string HeadlessWindow::describeContext() const {
    makeCurrent();
    return gl::FramePresenter::describeContext() + " (EGL, surfaceless)";
}

void HeadlessWindow::resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    windowedWidth_ = width;
    windowedHeight_ = height;
    if (fullScreen_ || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    makeCurrent();
    presenter_->resize(width_, height_);
    presenter_->clear(background_);
    queue_.push_back(WindowInput{WindowInput::Resize, width_, height_});
}

void HeadlessWindow::setDisplaySize(int width, int height) {
    if (width > 0 && height > 0) {
        displayWidth_ = width;
        displayHeight_ = height;
    }
}

void HeadlessWindow::setFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    int w = on ? displayWidth_ : windowedWidth_;
    int h = on ? displayHeight_ : windowedHeight_;
    queue_.push_back(WindowInput{on ? WindowInput::FullScreen : WindowInput::Restore, 0, 0});
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        makeCurrent();
        gl::pinGraphicsDrivers();
        presenter_->resize(width_, height_);
        presenter_->clear(background_);
        queue_.push_back(WindowInput{WindowInput::Resize, width_, height_});
    }
}

void HeadlessWindow::pollEvents(const InputHandler& handler) {
    // Handlers may queue new events (a resize that answers a resize); those
    // wait for the next poll.
    std::deque<InputEvent> pending;
    pending.swap(queue_);
    for (const InputEvent& event : pending)
        if (handler) handler(event);
}

void HeadlessWindow::present(const PixelView& frame) {
    makeCurrent();
    presenter_->present(frame);
}

void HeadlessWindow::readFrame(Image& frame) {
    makeCurrent();
    presenter_->readBack(frame);
}

gl::FramePresenter* HeadlessWindow::glPresenter() {
    makeCurrent();
    return presenter_.get();
}

}  // namespace platform
