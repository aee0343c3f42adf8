// Camera, zoom, screen shake, colour background, statistics overlay, shaders and units.

#include <algorithm>

#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/graphics/shaders/BasicShader.h"
#include "com/corvex/graphics/shaders/PostProcess.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Background.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/utils/ToInt32.h"
#include "com/corvex/utils/Utils.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gl/Context3D.h"
#include "platform/gl/StageGl.h"
#include "runtime/Trace.h"

namespace com::corvex {

// Controls what part of the scene is seen and how it is drawn: shader passes, zoom, camera
// position, shake, background and unit conversion. setZoom derives the visible size in screenWidth
// and screenHeight, which setColorBackground fills and moveCamera uses to find the view's corner,
// so it updates the sizes before calling either. addShader replaces the current passes with a new
// chain and hangs them in shaderLayer, which clearShaders empties. The conversions between pixels
// and physics units all go through physicsScale.
void Engine::addShader(PostProcessPtr pass) {
    if (!graphics::shaders::PostProcess::get_isSupported()) {
        RUNTIME_TRACE("Shaders are not supported on this platform.");
        return;
    }
    if (shaders) {
        RUNTIME_TRACE("Enabling a shader over an existing shader. Clearing existing shader first.");
        clearShaders();
    }
    // A null pass ends with an empty list, after any earlier shaders have been cleared.
    shaders = std::make_shared<runtime::List>();
    if (!pass) return;
    auto shader = pass->owner();
    if (!shader) {
        shaders->push_back(runtime::Dynamic(pass));
    } else {
        // The walk goes from the given shader up through its parents and puts each in front, so
        // the topmost parent comes first. Passing C, whose parent is B, whose parent is A, gives
        // A, B, C.
        shaders->push_back(runtime::Dynamic(shader->model));
        // A chain refuses links that would close a loop; the bound is a guard only.
        std::size_t guard = 0;
        for (auto parent = shader->multipassParent; parent && guard < 4096; parent = parent->multipassParent, ++guard)
            shaders->insert(shaders->begin(), runtime::Dynamic(parent->model));
    }
    // Without a shader layer the passes are only remembered in the list.
    if (!shaderLayer) return;
    for (auto& v : *shaders)
        if (auto p = v.objectAs<graphics::shaders::PostProcess>()) shaderLayer->addChild(p);
}

// Rendering goes back to the back buffer, so later drawing does not end in the target of a removed
// pass. The list becomes empty rather than null.
void Engine::clearShaders() {
    if (shaderLayer) utils::Utils::removeAllChildren(shaderLayer);
    if (stage) {
        if (auto gl = platform::gl::stageGl(stage.get()); gl && gl->context3D) gl->context3D->setRenderToBackBuffer();
    }
    shaders = std::make_shared<runtime::List>();
}

// Swaps the depth of the two layers, so a second call undoes the first. Both must be children of
// root, which is checked before the swap.
void Engine::toggleShadersForHUD() {
    if (!shaderLayer || !hudLayer || !root) return;
    if (root->getChildIndex(shaderLayer.get()) < 0 || root->getChildIndex(hudLayer.get()) < 0) return;
    root->swapChildren(shaderLayer, hudLayer);
}

void Engine::resetShaders() {
    if (!shaders) return;
    for (auto& v : *shaders)
        if (auto p = v.objectAs<graphics::shaders::PostProcess>()) p->rebuild();
}

void Engine::setStatsVisible(bool visible) {
    if (visible == (stats != nullptr)) return;
    if (visible) {
        // The overlay: a small panel at the stage's top-right corner.
        auto panel = std::make_shared<platform::Sprite>();
        panel->graphics()->beginFill(0x000033, 0.8);
        panel->graphics()->drawRect(0, 0, 70, 48);
        panel->graphics()->endFill();
        stats = panel;
        if (stage) {
            stage->addChild(stats);
            // On a stage 800 wide the 70 wide panel lands at x 730. Without a stage the panel is
            // kept but not shown.
            stats->setX(stage->stageWidth() - stats->width());
            stats->setY(0);
        }
    } else {
        // The panel may never have been added to a stage, so its parent is checked before removal.
        if (stage && stats->parent()) stage->removeChild(stats.get());
        stats = nullptr;
    }
}

// Anything that is not a Background leaves the layer as it is. The fill covers the visible area in
// scaled pixels: with SCALE 2 and screenWidth 320 it is 640 wide.
void Engine::setColorBackground(const runtime::Dynamic& bg) {
    auto background = bg.objectAs<models::Background>();
    if (!background || !colorLayer) return;
    background->draw(colorLayer->graphics(), 0, 0, utils::toInt32(SCALE * screenWidth),
                     utils::toInt32(SCALE * screenHeight));
}

// A new shake replaces a running one; times and intensities do not add up.
void Engine::shakeScreen(double intensity, double duration) {
    shakeTimer = utils::toInt32(duration * MS_PER_SEC);
    isShaking = true;
    shakeIntensity = intensity;
}

void Engine::stopShakingScreen() {
    shakeTimer = 0;
    isShaking = false;
    if (master) {
        // Returns the display to its resting place, which a shake may have left shifted.
        master->setX(0);
        master->setY(0);
    }
}

// Centres the view on the actor once; following a moving actor takes a call for each step. The two
// flags are ignored.
void Engine::cameraFollow(ActorPtr actor, std::optional<bool>, std::optional<bool>) {
    if (!actor) return;
    moveCamera(actor->colX + 0.5 * actor->cacheWidth, actor->colY + 0.5 * actor->cacheHeight);
}

// Takes the point to centre on and derives the top-left corner of the view. The position is read
// back from the camera, so whatever it settled on is used.
void Engine::moveCamera(double x, double y) {
    double cx = x, cy = y;
    if (camera) {
        camera->setLocation(x, y);
        cx = camera->realX;
        cy = camera->realY;
    }
    double left = cx - screenWidthHalf;
    double top = cy - screenHeightHalf;
    if (limitCameraToScene) {
        // With a scene 1000 wide, a screen 400 wide and x 900, left is 700 and is held at 600. The
        // lower bound is applied last, so a scene narrower than the screen is pinned at 0.
        left = std::max(std::min(left, static_cast<double>(sceneWidth - screenWidth)), 0.0);
        top = std::max(std::min(top, static_cast<double>(sceneHeight - screenHeight)), 0.0);
    }
    cameraX = left * SCALE;
    cameraY = top * SCALE;
    // A HUD that zooms with the scene is shifted against the camera by the unscaled corner.
    if (zoomMultiplier != 1.0 && isHUDZoomable && hudLayer) {
        hudLayer->setX(-left);
        hudLayer->setY(-top);
    }
}

void Engine::setZoom(double zoom) {
    // Written as a negation so that NaN is refused too.
    if (!(zoom > 0)) {
        RUNTIME_TRACE("You cannot set Zoom less than or equal to 0");
        return;
    }
    zoomMultiplier = zoom;
    screenScaleX = unzoomedScaleX * zoom;
    screenScaleY = unzoomedScaleY * zoom;
    if (root) {
        root->setScaleX(screenScaleX);
        root->setScaleY(screenScaleY);
    }
    // Zooming in shows less: zoom 2 on a logical width of 800 gives screenWidth 400 and a half of
    // 200.
    screenWidth = utils::toInt32((1 / zoom) * Universal::logicalWidth);
    screenWidthHalf = utils::toInt32(0.5 * screenWidth);
    screenHeight = utils::toInt32((1 / zoom) * Universal::logicalHeight);
    screenHeightHalf = utils::toInt32(0.5 * screenHeight);
    if (scene) setColorBackground(runtime::Dynamic(scene->colorBackground));
    if (root) root->setScrollRect(platform::Rectangle{0, 0, SCALE * screenWidth, SCALE * screenHeight});
    // The camera stays at its point, but the corner must be worked out again from the new half
    // sizes and limits.
    if (camera) moveCamera(camera->realX, camera->realY);
    // The inverse scale cancels that of root, so the HUD keeps its size: at zoom 2 it is scaled by
    // 0.5.
    if (!isHUDZoomable && hudLayer) {
        hudLayer->setScaleX(1 / zoom);
        hudLayer->setScaleY(1 / zoom);
    }
}

double Engine::getPhysicalWidth() { return physicalWidth; }
double Engine::getPhysicalHeight() { return physicalHeight; }

void Engine::setOffscreenTolerance(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right) {
    paddingTop = top;
    paddingLeft = left;
    paddingBottom = bottom;
    paddingRight = right;
}

double Engine::toPhysicalUnits(double value) { return value / physicsScale; }
double Engine::toPixelUnits(double value) { return value * physicsScale; }

// Converts the vector in place and returns the same pointer, so converting it twice scales it
// twice. Null passes through.
Engine::B2Vec2Ptr Engine::vToPhysicalUnits(B2Vec2Ptr v) {
    if (v) {
        v->x = toPhysicalUnits(v->x);
        v->y = toPhysicalUnits(v->y);
    }
    return v;
}

Engine::B2Vec2Ptr Engine::vToPixelUnits(B2Vec2Ptr v) {
    if (v) {
        v->x = toPixelUnits(v->x);
        v->y = toPixelUnits(v->y);
    }
    return v;
}

}  // namespace com::corvex
