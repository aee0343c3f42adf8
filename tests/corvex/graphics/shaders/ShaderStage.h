#pragma once

// A headless window that shows a stage through GL, with the engine's statics
// pointing at it, so that passes made in a test run on Mesa: a picture is
// shown, the passes stand in the stage's list in chain order as the engine's
// shader layer holds them, the first one captures each frame, and what the
// window shows afterwards is read back.

#include <memory>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/graphics/GLUtil.h"
#include "com/corvex/graphics/shaders/PostProcess.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/app/Application.h"
#include "platform/app/StageHost.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/window/headless/HeadlessWindow.h"

namespace shader_test {

using com::corvex::Engine;
using com::corvex::Universal;
using com::corvex::graphics::shaders::PostProcess;

struct ShaderStage {
    platform::HeadlessWindow* window = nullptr;
    std::unique_ptr<platform::Application> app;
    std::shared_ptr<platform::Stage> stage;
    std::unique_ptr<platform::StageHost> host;
    std::shared_ptr<platform::Bitmap> picture = std::make_shared<platform::Bitmap>();
    std::vector<std::shared_ptr<PostProcess>> installed;

    ShaderStage(int width, int height) {
        platform::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        auto w = std::make_unique<platform::HeadlessWindow>(settings);
        window = w.get();
        app = std::make_unique<platform::Application>(std::move(w), nullptr, 50);
        stage = std::make_shared<platform::Stage>(width, height);
        stage->addChild(picture);
        host = std::make_unique<platform::StageHost>(*app, stage);
        Engine::stage = stage;
        Engine::SCALE = 1;
        Engine::screenScaleX = 1;
        Engine::screenScaleY = 1;
        Engine::elapsedTime = 20;
        Universal::windowWidth = width;
        Universal::windowHeight = height;
        com::corvex::utils::motion::TweenManager::resetStatics();
        stage->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
            if (!installed.empty()) installed.front()->capture();
        });
    }
    ~ShaderStage() {
        installed.clear();
        host.reset();
        Engine::stage = nullptr;
        Engine::SCALE = 1;
        Engine::screenScaleX = 0;
        Engine::screenScaleY = 0;
        Engine::elapsedTime = 0;
        Universal::windowWidth = 0;
        Universal::windowHeight = 0;
        com::corvex::graphics::GLUtil::gl = nullptr;
        com::corvex::graphics::GLUtil::renderer = nullptr;
        com::corvex::graphics::GLUtil::context = nullptr;
        com::corvex::graphics::GLUtil::context3D = nullptr;
        com::corvex::graphics::GLUtil::textureMaxSize.reset();
        com::corvex::utils::motion::TweenManager::resetStatics();
    }
    ShaderStage(const ShaderStage&) = delete;
    ShaderStage& operator=(const ShaderStage&) = delete;

    void show(const platform::Image& image) { picture->setBitmapData(platform::BitmapData::fromImage(image)); }

    /// Puts the passes after the picture in this order, replacing those
    /// installed before.
    void install(const std::vector<std::shared_ptr<PostProcess>>& passes) {
        for (auto& p : installed) stage->removeChild(p);
        installed = passes;
        for (auto& p : installed) stage->addChild(p);
    }

    /// Runs frames and reads what the window shows.
    platform::Image run(int frames = 1) {
        app->run(frames);
        return window->readFrame();
    }
};

}  // namespace shader_test
