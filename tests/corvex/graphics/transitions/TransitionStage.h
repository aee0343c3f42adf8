#pragma once

// An engine with the root's layers as transitions see them (the background
// colour, the scene's layers, the HUD and the transition layer) over a small
// screen, with the tween manager advanced as the engine's update steps do.

#include <memory>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/assets/Image.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace transition_test {

using com::corvex::Engine;
using com::corvex::graphics::transitions::Transition;
using com::corvex::utils::motion::TweenManager;

/// A scene picture: squares of two colours with a ramp, or, for the scene
/// that follows, diagonal stripes; opaque.
inline platform::Image scenePicture(int width, int height, bool next) {
    platform::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t r, g, b;
            if (!next) {
                const bool light = ((x / 6) + (y / 6)) % 2 == 0;
                r = light ? 0xE0 : 0x30;
                g = static_cast<uint32_t>((x * 255) / (width > 1 ? width - 1 : 1));
                b = light ? 0x40 : 0xC0;
            } else {
                const bool stripe = ((x + y) / 4) % 2 == 0;
                r = stripe ? 0xF0 : 0x10;
                g = stripe ? 0xD0 : 0x60;
                b = static_cast<uint32_t>((y * 255) / (height > 1 ? height - 1 : 1));
            }
            image.at(x, y) = 0xFF000000u | r << 16 | g << 8 | b;
        }
    return image;
}

struct TransitionStage {
    int width, height;
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> hud = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Bitmap> scene = std::make_shared<platform::Bitmap>();

    static constexpr uint32_t kBackground = 0x204060;
    static constexpr uint32_t kHud = 0xFFFFFF;

    /// Sizes in scene units; the images and shapes are `scale` times larger.
    TransitionStage(int w, int h, double scale = 1)
        : width(static_cast<int>(w * scale)), height(static_cast<int>(h * scale)) {
        Engine::engine = engine;
        Engine::SCALE = scale;
        Engine::screenWidth = w;
        Engine::screenHeight = h;
        Engine::screenWidthHalf = w / 2;
        Engine::screenHeightHalf = h / 2;
        engine->colorLayer = std::make_shared<platform::Shape>();
        engine->colorLayer->graphics()->beginFill(kBackground);
        engine->colorLayer->graphics()->drawRect(0, 0, width, height);
        engine->master = std::make_shared<platform::Sprite>();
        scene->setBitmapData(platform::BitmapData::fromImage(scenePicture(width, height * 3 / 4, false)));
        engine->master->addChild(scene);
        auto marker = std::make_shared<platform::Shape>();
        marker->graphics()->beginFill(kHud);
        marker->graphics()->drawRect(2, 2, 6, 4);
        hud->addChild(marker);
        engine->transitionLayer = std::make_shared<platform::Sprite>();
        root->addChild(engine->colorLayer);
        root->addChild(engine->master);
        root->addChild(hud);
        root->addChild(engine->transitionLayer);
        TweenManager::resetStatics();
    }
    ~TransitionStage() {
        TweenManager::resetStatics();
        Engine::engine = nullptr;
        Engine::SCALE = 1;
        Engine::screenWidth = Engine::screenHeight = 0;
        Engine::screenWidthHalf = Engine::screenHeightHalf = 0;
    }
    TransitionStage(const TransitionStage&) = delete;
    TransitionStage& operator=(const TransitionStage&) = delete;

    /// The scene that follows the old one: another picture, covering the
    /// whole screen.
    void nextScene() { scene->setBitmapData(platform::BitmapData::fromImage(scenePicture(width, height, true))); }

    /// Update steps as the engine runs them: the tweens, then the
    /// transition while it is active.
    void step(Transition& t, int steps) {
        for (int i = 0; i < steps; ++i) {
            TweenManager::update(10);
            if (t.isActive()) t.update(10);
        }
    }

    /// What the screen shows without drawing the transition.
    platform::Image shown() const {
        platform::BitmapData out(width, height, false, 0);
        out.draw(*root);
        return out.toImage();
    }
    /// A drawn frame: the transition's draw (while active), then the screen.
    platform::Image frame(Transition& t) {
        if (t.isActive()) t.draw(nullptr);
        return shown();
    }
    /// What the scene alone shows (background and layers).
    platform::Image sceneAlone() const {
        platform::BitmapData out(width, height, false, 0);
        out.draw(*engine->colorLayer);
        out.draw(*engine->master);
        return out.toImage();
    }
    int onLayer() const { return engine->transitionLayer->numChildren(); }
};

/// Frames side by side, for one golden picture per transition.
inline platform::Image strip(const std::vector<platform::Image>& frames) {
    const int w = frames.front().width, h = frames.front().height;
    platform::Image out(w * static_cast<int>(frames.size()), h);
    for (size_t i = 0; i < frames.size(); ++i)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out.at(static_cast<int>(i) * w + x, y) = frames[i].at(x, y);
    return out;
}

}  // namespace transition_test
