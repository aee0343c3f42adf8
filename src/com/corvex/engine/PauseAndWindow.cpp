// Pause, focus, window and full screen.

#include <functional>

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/Background.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/ToInt32.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/window/Window.h"
#include "runtime/Trace.h"

namespace com::corvex {

namespace {

// Keeps the display in step with the window and tells the scene about full screen, focus and
// pause. Window events and toggles lead to setFullScreen, which flips the flag and has
// reloadScreen measure the screen again, refresh whatever depends on the scale and then call
// listeners. Focus and pause changes go to listeners of their own, and pausing also reaches the
// scene's actors. Walks over actors use a copied list, so an actor may alter the table meanwhile.
std::vector<std::shared_ptr<models::Actor>> actorsOf(const runtime::IntMapPtr& table) {
    std::vector<std::shared_ptr<models::Actor>> out;
    if (!table) return out;
    for (auto& [id, v] : *table) {
        (void)id;
        if (auto a = v.objectAs<models::Actor>()) out.push_back(std::move(a));
    }
    return out;
}

// Visits a node before its children. Children are pushed in reverse because the list is used as a
// stack: for children A, B, C it pushes C, B, A, so A is popped and visited first, with all of its
// subtree, before B.
void visitTree(const std::shared_ptr<platform::DisplayObject>& object,
               const std::function<void(std::shared_ptr<platform::DisplayObject>)>& visit) {
    // Iterative, over copies of each child list: a visitor may change the tree.
    std::vector<std::shared_ptr<platform::DisplayObject>> pending{object};
    while (!pending.empty()) {
        auto o = std::move(pending.back());
        pending.pop_back();
        if (!o) continue;
        visit(o);
        if (auto* c = o->asContainer()) {
            // Read after the visit, so children that the visitor has just added to this node are
            // visited too.
            auto children = c->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
        }
    }
}

}  // namespace

void Engine::onKeyDown(KeyboardEventPtr event) {
    if (isFullScreen && event && event->keyCode == 27) setFullScreen(false);
}

// Catches a window that has left full screen by itself. A minimized window does not count, and
// ignoreResize masks the resizes that setFullScreen causes while it is still switching.
void Engine::onWindowResize(EventPtr) {
    auto* w = Universal::window;
    if (isFullScreen && w && !w->fullScreen() && !w->minimized() && !ignoreResize) setFullScreen(false);
}

// A window that comes back from being minimized or maximized may have lost its full-screen flag.
// The engine's own flag decides, so the window is set to match it.
void Engine::onWindowRestore() {
    auto* w = Universal::window;
    if (isFullScreen && w && !w->fullScreen()) w->setFullScreenFlag(true);
}

void Engine::onWindowMaximize() { onWindowRestore(); }

void Engine::onWindowFullScreen() {
    if (!isFullScreen) setFullScreen(true);
}

// Asks the stage for its real state, whereas isFullScreen holds what the engine last requested.
bool Engine::isInFullScreen() {
    return stage && stage->displayState() == platform::StageDisplayState::FULL_SCREEN_INTERACTIVE;
}

void Engine::setFullScreen(bool value) {
    RUNTIME_TRACE(std::string("Set fullScreen: ") + (value ? "true" : "false"));
    // An unchanged value stops here, which also ends the loop when a window event reports a switch
    // that this method began.
    if (value == isFullScreen) return;
    ignoreResize = true;
    // Set before reloadScreen, which hands this flag to the root when it lays out the screen.
    isFullScreen = value;
    reloadScreen();
    invokeListeners(fullscreenListeners);
    ignoreResize = false;
}

void Engine::toggleFullScreen() { setFullScreen(!isFullScreen); }

void Engine::reloadScreen() {
    // The old values are taken before initScreen runs, so that the comparisons below can tell what
    // the new layout changed.
    const std::string oldBase = IMG_BASE;
    const double oldScale = SCALE;
    const std::int32_t oldWidth = screenWidth, oldHeight = screenHeight;

    if (root) root->initScreen(isFullScreen);
    screenWidth = utils::toInt32(Universal::logicalWidth);
    screenWidthHalf = utils::toInt32(screenWidth * 0.5);
    screenHeight = utils::toInt32(Universal::logicalHeight);
    screenHeightHalf = utils::toInt32(screenHeight * 0.5);

    if (scene) setColorBackground(runtime::Dynamic(scene->colorBackground));

    const bool sizeChanged = screenWidth != oldWidth || screenHeight != oldHeight;
    const bool scaleChanged = SCALE != oldScale;
    // Scaled resources are loaded again only when the image base differs, as a new scale may still
    // use the same image set. This comes before the animations and matrices are refreshed below.
    if (IMG_BASE != oldBase && Data::instance) Data::get()->reloadScaledResources();

    if (scaleChanged) {
        if (debugDrawer) debugDrawer->setDrawScale(SCALE * 10);
        if (g) {
            g->scaleX = SCALE;
            g->scaleY = SCALE;
        }
        if (root) visitTree(root, &Engine::scaleUpdateVisitor);
        for (const auto& a : actorsOf(allActors))
            if (!a->dead && !a->recycled) a->updateMatrix = true;
        // Pooled actors are refreshed as well, since they can come back into play later and would
        // otherwise show frames made for the old scale.
        if (recycledActorsOfType) {
            for (auto& [id, v] : *recycledActorsOfType) {
                (void)id;
                if (!v.isList()) continue;
                for (auto& e : *v.list()) {
                    auto a = e.objectAs<models::Actor>();
                    if (!a) continue;
                    if (a->currAnimation) a->currAnimation->framesUpdated();
                    a->updateMatrix = true;
                }
            }
        }
        if (g) {
            g->font = g->defaultFont;
            if (g->defaultFont && g->defaultFont->fontScale != SCALE) g->defaultFont->fontScale = SCALE;
        }
        // The camera goes to the position it already has, so that the move is worked out again
        // under the new scale.
        if (camera) moveCamera(camera->realX, camera->realY);
    }

    if (root) {
        screenScaleX = unzoomedScaleX = root->scaleX();
        screenScaleY = unzoomedScaleY = root->scaleY();
        screenOffsetX = utils::toInt32(root->x());
        screenOffsetY = utils::toInt32(root->y());
    }
    if (stats && stage) {
        stats->setX(stage->stageWidth() - stats->width());
        stats->setY(0);
    }
    resetShaders();

    // Listeners come last, when sizes, offsets, fonts and shaders are already up to date.
    if (scaleChanged) invokeListeners(gameScaleListeners);
    if (sizeChanged) invokeListeners(screenSizeListeners);
}

// inFocus filters repeated events, so listeners hear of a change once. They receive true for focus
// lost and false for focus gained.
void Engine::onFocus(EventPtr) {
    if (inFocus) return;
    inFocus = true;
    focusChanged(false);
}

void Engine::onFocusLost(EventPtr) {
    if (!inFocus) return;
    inFocus = false;
    focusChanged(true);
}

void Engine::focusChanged(bool lost) {
    if (!whenFocusChangedListeners) return;
    invokeListeners2(whenFocusChangedListeners, lost);
}

// Refused during a scene transition, while unpause is accepted at any time. The flag is set before
// actors and listeners are told, so isPaused already answers true for them.
void Engine::pause() {
    if (isTransitioning()) return;
    paused = true;
    for (const auto& a : actorsOf(allActors)) a->pause();
    invokeListeners2(whenPausedListeners, true);
}

void Engine::unpause() {
    paused = false;
    for (const auto& a : actorsOf(allActors)) a->unpause();
    invokeListeners2(whenPausedListeners, false);
}

bool Engine::isPaused() { return paused; }

}  // namespace com::corvex
