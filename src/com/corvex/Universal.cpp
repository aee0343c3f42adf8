/*
 * Fits the game into its window or the full screen and then starts the engine on it. The
 * constructor only registers a listener; being added to the stage runs onAdded, which makes the
 * cover layer and calls initScreen. That method reads Config and publishes its results in static
 * state: the stage, asset scale and screen scale in Engine, the window and logical sizes here.
 * preloaderComplete later passes this object to Engine::create and sends the stage a resize event.
 */
#include "com/corvex/Universal.h"

#include <cmath>
#include <sstream>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/ScaleMode.h"
#include "com/corvex/utils/ToInt32.h"
#include "com/corvex/utils/ToolsetInterface.h"
#include "com/corvex/utils/script/ClassRef.h"
#include "platform/display/Event.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/window/Window.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"

namespace com::corvex {

namespace {

std::string numberText(double v) { return runtime::Dynamic(v).toText(); }

std::shared_ptr<platform::Stage> sharedStage(platform::Stage* s) {
    // shared_from_this joins the stage's existing ownership, so the stage must already be held by
    // a shared_ptr.
    if (!s) return nullptr;
    return std::static_pointer_cast<platform::Stage>(s->shared_from_this());
}

bool traceSaved = false;

}  // namespace

Universal::Universal() {
    auto handle = std::make_shared<platform::EventDispatcher::Listener>();
    // The closure holds its own handle weakly; a strong copy would make the function own itself
    // and never be freed.
    std::weak_ptr<platform::EventDispatcher::Listener> weakHandle = handle;
    *handle = [this, weakHandle](platform::Event&) {
        // Stop listening first: onAdded runs once.
        if (auto h = weakHandle.lock()) removeEventListener(platform::Event::ADDED_TO_STAGE, h);
        onAdded(nullptr);
    };
    addedHandler_ = handle;
    addEventListener(platform::Event::ADDED_TO_STAGE, handle);
}

void Universal::onAdded(std::shared_ptr<platform::Event>) {
    if (addedHandler_) {
        removeEventListener(platform::Event::ADDED_TO_STAGE, addedHandler_);
        addedHandler_ = nullptr;
    }
    initServices();
    // The layer must exist before initScreen, which draws the bands only when maskLayer is set.
    maskLayer = std::make_shared<platform::Shape>();
    initScreen(Config::startInFullScreen);
}

void Universal::initServices() {}

// Both sides must reach a factor, so the tighter one decides. For a 480x320 game, 1000x700 gives
// 2, since 960x640 fits but 1440x960 does not. An area smaller than the game still gives 1.
double Universal::getDesiredScale(double width, double height, std::int32_t originalWidth,
                                  std::int32_t originalHeight) {
    const double W = originalWidth, H = originalHeight;
    if (width >= 4 * W && height >= 4 * H) return 4;
    if (width >= 3 * W && height >= 3 * H) return 3;
    if (width >= 2 * W && height >= 2 * H) return 2;
    if (width >= (3 * W) * 0.5 && height >= (3 * H) * 0.5) return 1.5;
    return 1;
}

void Universal::initScreen(bool full) {
    RUNTIME_TRACE("initScreen");
    // Before the sprite is on a stage, stage() is null and the stage stored in Engine is used. The
    // result can still be null, which the steps below allow for.
    auto stage = sharedStage(this->stage());
    if (!stage) stage = Engine::stage;
    if (stage) {
        stage->setDisplayState(full ? platform::StageDisplayState::FULL_SCREEN_INTERACTIVE
                                    : platform::StageDisplayState::NORMAL);
        stage->setLogicalSize(0, 0);
    }
    // A configuration without a stage size keeps the window as it was opened.
    if (!full && window && Config::stageWidth * Config::gameScale >= 1 && Config::stageHeight * Config::gameScale >= 1)
        window->resize(utils::toInt32(Config::stageWidth * Config::gameScale),
                       utils::toInt32(Config::stageHeight * Config::gameScale));

    if (auto* p = parent()) {
        if (p != stage.get()) {
            auto* top = static_cast<platform::DisplayObject*>(p);
            top->setX(0);
            top->setY(0);
            top->setScaleX(1);
            top->setScaleY(1);
        }
    }
    // The centring step adds to x() and y(), so without this reset a second call would shift the
    // sprite further.
    setX(0);
    setY(0);
    setScaleX(1);
    setScaleY(1);
    Engine::stage = stage;

    std::vector<double> enabled = Config::scales.value_or(std::vector<double>{});
    auto isEnabled = [&](double s) {
        for (double e : enabled)
            if (e == s) return true;
        return false;
    };

    const double fullWidth = stage ? static_cast<double>(static_cast<std::uint32_t>(stage->fullScreenWidth())) : 0;
    const double fullHeight = stage ? static_cast<double>(static_cast<std::uint32_t>(stage->fullScreenHeight())) : 0;
    if (full) {
        windowWidth = fullWidth;
        windowHeight = fullHeight;
    } else {
        // In a window the area comes from the configuration, not from the window's actual size.
        windowWidth = Config::gameScale * Config::stageWidth;
        windowHeight = Config::gameScale * Config::stageHeight;
    }

    std::ostringstream scalesText;
    scalesText << "[";
    for (std::size_t i = 0; i < enabled.size(); ++i) scalesText << (i ? "," : "") << numberText(enabled[i]);
    scalesText << "]";
    RUNTIME_TRACE("Game Width: " + std::to_string(Config::stageWidth));
    RUNTIME_TRACE("Game Height: " + std::to_string(Config::stageHeight));
    RUNTIME_TRACE("Game Scale: " + numberText(Config::gameScale));
    RUNTIME_TRACE("Window Width: " + numberText(windowWidth));
    RUNTIME_TRACE("Window Height: " + numberText(windowHeight));
    RUNTIME_TRACE("FullScreen Width: " + numberText(fullWidth));
    RUNTIME_TRACE("FullScreen Height: " + numberText(fullHeight));
    RUNTIME_TRACE("Enabled Scales: " + scalesText.str());
    RUNTIME_TRACE("Scale Mode: " + graphics::ScaleMode::toString(Config::scaleMode));

    const double desired = getDesiredScale(windowWidth, windowHeight, Config::stageWidth, Config::stageHeight);
    const double fullDesired = getDesiredScale(fullWidth, fullHeight, Config::stageWidth, Config::stageHeight);
    // Forced high-resolution assets are chosen by the full screen even when the game runs in a
    // smaller window; the fitting below makes up for the difference.
    const double theoretical = Config::forceHiResAssets ? fullDesired : desired;

    // Falls through to the next smaller enabled scale. With a theoretical scale of 4 and only 2
    // and 1.5 enabled, the 2x assets are taken; 1x needs no entry in the list.
    if (theoretical == 4 && isEnabled(4)) {
        Engine::SCALE = 4;
        Engine::IMG_BASE = "4x";
    } else if (theoretical >= 3 && isEnabled(3)) {
        Engine::SCALE = 3;
        Engine::IMG_BASE = "3x";
    } else if (theoretical >= 2 && isEnabled(2)) {
        Engine::SCALE = 2;
        Engine::IMG_BASE = "2x";
    } else if (theoretical >= 1.5 && isEnabled(1.5)) {
        Engine::SCALE = 1.5;
        Engine::IMG_BASE = "1.5x";
    } else {
        Engine::SCALE = 1;
        Engine::IMG_BASE = "1x";
    }
    RUNTIME_TRACE("Theoretical Scale: " + numberText(theoretical));
    RUNTIME_TRACE("Asset Scale: " + Engine::IMG_BASE);

    // The game's size in asset pixels, on which the fitting works: 480x320 at SCALE 2 is 960x640.
    const double gw = Engine::SCALE * Config::stageWidth;
    const double gh = Engine::SCALE * Config::stageHeight;
    double scaleX = 1, scaleY = 1;
    const bool same = !Config::forceHiResAssets && windowWidth == Config::stageWidth &&
                      windowHeight == Config::stageHeight;
    if (!same && gw > 0 && gh > 0) {
        const double sx = windowWidth / gw, sy = windowHeight / gh;
        bool centre = true;
        switch (Config::scaleMode) {
            case graphics::ScaleMode::FULLSCREEN:
                // This makes up for assets that are not enabled: if the area allows 2 but only 1x
                // could be chosen, the sprite is enlarged by 2.
                if (Engine::SCALE != desired) scaleX = scaleY = desired / Engine::SCALE;
                // The game stays at the origin; in full screen the spare space becomes extra
                // logical size below.
                centre = false;
                break;
            case graphics::ScaleMode::STRETCH_TO_FIT:
                scaleX = sx;
                scaleY = sy;
                break;
            case graphics::ScaleMode::SCALE_TO_FIT_LETTERBOX: scaleX = scaleY = std::min(sx, sy); break;
            case graphics::ScaleMode::SCALE_TO_FIT_FILL: scaleX = scaleY = std::max(sx, sy); break;
            case graphics::ScaleMode::SCALE_TO_FIT_FULLSCREEN:
                scaleX = scaleY = std::min(sx, sy);
                centre = false;
                break;
            case graphics::ScaleMode::NO_SCALING:
                if (Engine::SCALE != desired) scaleX = scaleY = desired / Engine::SCALE;
                break;
            default: break;
        }
        if (centre) {
            // The offset is half the spare space and turns negative when the image overflows.
            // SCALE_TO_FIT_FILL of 960x640 into 1000x700 gives the scale 1.09375 and a width of
            // 1050, so x becomes -25 and y stays 0.
            setX(x() + (windowWidth - scaleX * gw) * 0.5);
            setY(y() + (windowHeight - scaleY * gh) * 0.5);
        }
    }

    logicalWidth = Config::stageWidth;
    logicalHeight = Config::stageHeight;
    if (full && (Config::scaleMode == graphics::ScaleMode::SCALE_TO_FIT_FULLSCREEN ||
                 Config::scaleMode == graphics::ScaleMode::FULLSCREEN)) {
        // Dividing the area by both scales gives game pixels. A 1366 pixel wide screen with SCALE
        // 2 and a fitted scale of 1.2 gives a logical width of about 569.17.
        logicalWidth = windowWidth / scaleX / Engine::SCALE;
        logicalHeight = windowHeight / scaleY / Engine::SCALE;
        if (logicalWidth != std::trunc(logicalWidth) || logicalHeight != std::trunc(logicalHeight)) {
            // Once the size is made whole, the scales are recomputed so that it still fills the
            // area: a width of 569 gives 1366 / 2 / 569, about 1.2004. The check keeps a zero size
            // from becoming a divisor.
            logicalWidth = utils::toInt32(logicalWidth);
            logicalHeight = utils::toInt32(logicalHeight);
            if (logicalWidth > 0 && logicalHeight > 0) {
                scaleX = windowWidth / Engine::SCALE / logicalWidth;
                scaleY = windowHeight / Engine::SCALE / logicalHeight;
            }
        }
    }
    setScaleX(scaleX);
    setScaleY(scaleY);
    Engine::screenScaleX = scaleX;
    Engine::screenScaleY = scaleY;

    if (maskLayer) {
        auto g = maskLayer->graphics();
        // Clearing comes before the mode test so that bands from an earlier full-screen call
        // disappear when the new mode needs none.
        g->clear();
        if (full && (Config::scaleMode == graphics::ScaleMode::SCALE_TO_FIT_LETTERBOX ||
                     Config::scaleMode == graphics::ScaleMode::NO_SCALING)) {
            // The bands surround the rectangle from 0,0 to gw,gh. For 960x640 centred in 1000x700
            // at scale 1, ox is 20 and oy is 30: the top and bottom bands are 1000x30, the side
            // bands 20x640.
            const double ox = x(), oy = y();
            const std::uint32_t colour = stage ? stage->color() : 0;
            g->beginFill(colour, 1);
            g->drawRect(-ox, -oy, windowWidth, oy);
            g->drawRect(-ox, 0, ox, gh);
            g->drawRect(gw, 0, ox, gh);
            g->drawRect(-ox, gh, windowWidth, oy);
            g->endFill();
        }
    }

    RUNTIME_TRACE("Logical Width: " + numberText(logicalWidth));
    RUNTIME_TRACE("Logical Height: " + numberText(logicalHeight));
    RUNTIME_TRACE("Scale X: " + numberText(scaleX));
    RUNTIME_TRACE("Scale Y: " + numberText(scaleY));
}

void Universal::preloaderComplete() {
    auto self = std::static_pointer_cast<Universal>(shared_from_this());
    // The error is kept as text and thrown only at the end, so the stage still gets its resize
    // event after a failed start. The Failure thrown then carries the text, not the original
    // exception type.
    std::optional<std::string> failure;
    try {
        Engine::create(self);
    } catch (const runtime::Failure& f) {
        failure = f.text();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure) {
        if (Config::useGciLogging) {
            RUNTIME_TRACE(*failure);
            utils::ToolsetInterface::preloadedUpdate();
        }
    }
    auto stage = Engine::stage ? Engine::stage : sharedStage(this->stage());
    if (stage) {
        platform::Event resize(platform::Event::RESIZE, false, false);
        stage->dispatchEvent(resize);
        if (window && window->fullScreen()) {
            platform::Event fullScreen(platform::Event::FULLSCREEN, false, false);
            stage->dispatchEvent(fullScreen);
        }
    }
    // The stage's error handler reports the failure: it goes on to the
    // process's guard.
    if (failure) throw runtime::Failure(*failure);
}

void Universal::initWindow(platform::Window* w) {
    window = w;
    // Before Engine::stage is set, the call only stores the window.
    if (Engine::stage) {
        Engine::stage->setAlign("TL");
        Engine::stage->setScaleMode(platform::StageScaleMode::NO_SCALE);
    }
}

void Universal::reloadGame() {
    if (!am) return;
    auto [found, fn] = am->info().getStaticByName("reloadGame");
    if (found) fn.call();
}

void Universal::addReloadListener(const runtime::Dynamic& listener) {
    if (!am) return;
    auto [found, list] = am->info().getStaticByName("reloadListeners");
    // Duplicates are not filtered: a listener added twice is in the list twice.
    if (found && list.isList()) list.list()->push_back(listener);
}

void Universal::setupTracing(bool enable) {
    if (!traceSaved) {
        traceSaved = true;
        oldTrace = nullptr;
    }
    // Outside release mode tracing goes on even when enable is false. Switching it off leaves the
    // installed sink as it was.
    if (enable || !Config::releaseMode) {
        runtime::setTraceEnabled(true);
        if (Config::useGciLogging) utils::ToolsetInterface::installTraceSink();
        else runtime::setTraceSink(oldTrace);
    } else {
        runtime::setTraceEnabled(false);
    }
}

// The window and the saved trace output are not runtime objects and answer
// nothing by name; initWindow, which takes the window, neither.
RUNTIME_CLASS_TABLE(Universal, "com.corvex.Universal")
    RUNTIME_FIELD(maskLayer)
    RUNTIME_METHOD(onAdded)
    RUNTIME_METHOD(initServices)
    RUNTIME_METHOD(initScreen)
    RUNTIME_METHOD(getDesiredScale)
    RUNTIME_METHOD(preloaderComplete)
    RUNTIME_STATIC_FIELD(am)
    RUNTIME_STATIC_FIELD(windowWidth)
    RUNTIME_STATIC_FIELD(windowHeight)
    RUNTIME_STATIC_FIELD(logicalWidth)
    RUNTIME_STATIC_FIELD(logicalHeight)
    RUNTIME_STATIC_METHOD(reloadGame)
    RUNTIME_STATIC_METHOD(addReloadListener)
    RUNTIME_STATIC_METHOD(setupTracing, false)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(Universal)

}  // namespace com::corvex
