#include "app/ApplicationMain.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GameSaves.h"
#include "app/GameWindow.h"
#include "app/ManifestResources.h"
#include "com/corvex/config/Config.h"
#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/input/TakGestureAgent.h"
#include "com/corvex/Universal.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Joystick.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/CollisionPoint.h"
#include "com/corvex/models/collision/CollisionInfo.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/utils/ToolsetInterface.h"
#include "com/corvex/utils/Utils.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "com/corvex/utils/script/ClassRef.h"
#include "platform/app/Application.h"
#include "platform/app/StageHost.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Preloader.h"
#include "platform/audio/Audio.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/window/Backend.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/scene/CorvexPreloader.h"

namespace app {

using com::corvex::Universal;

namespace {

/// The platform's top display object (created on first use), the stage's
/// first child, under which the root display object hangs.
std::shared_ptr<platform::Sprite>& topObject() {
    static std::shared_ptr<platform::Sprite> current;
    return current;
}

/// The preloader of the start, driven by the stage's frames until it
/// completes; then the root display object creates the engine.
struct StartPreloader {
    platform::Preloader loader;
    platform::EventDispatcher::ListenerPtr frame;
    std::weak_ptr<platform::Stage> stage;

    /// No more frames drive it.
    void stopDriving() {
        if (const auto s = stage.lock(); s && frame) s->removeEventListener(platform::Event::ENTER_FRAME, frame);
        frame = nullptr;
    }
};

/// The start's preloader, from the start until the game is let go of.
std::shared_ptr<StartPreloader>& startPreloader() {
    static std::shared_ptr<StartPreloader> current;
    return current;
}

}  // namespace

std::vector<std::string> preloadPathsOf(const std::string& text, const std::string& imgBase) {
    std::vector<std::string> paths;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        for (std::size_t at = line.find("IMG_BASE"); at != std::string::npos; at = line.find("IMG_BASE", at)) {
            line.replace(at, 8, imgBase);
            at += imgBase.size();
        }
        paths.push_back(std::move(line));
    }
    return paths;
}

void ApplicationMain::main() {
    prepare();
    create(runtime::Dynamic());
}

void ApplicationMain::prepare() {
    Universal::am = std::make_shared<com::corvex::utils::script::ClassRef>(ApplicationMain::staticClassInfo());
    Universal::setupTracing(true);
    com::corvex::Config::load();
    // Each game keeps its saves apart, from before anything reads one; the
    // process runs in the game's folder.
    std::error_code ec;
    keepSavesOfGame(launchOptions.rootPath.empty() ? std::filesystem::current_path(ec).string()
                                                   : launchOptions.rootPath);
    com::corvex::Input::loadInputConfig();
    Universal::setupTracing();
    topObject() = std::make_shared<platform::Sprite>();
    // The link to the game-creation tool exists only when a port is configured.
    const runtime::Dynamic& port = com::corvex::Config::toolsetInterfacePort;
    if (port.isNumber() && port.toInt() != -1) com::corvex::utils::ToolsetInterface::createFromConfig();
    else com::corvex::utils::ToolsetInterface::ready = true;
}

void ApplicationMain::create(const runtime::Dynamic& config) {
    using com::corvex::utils::ToolsetInterface;
    if (!ToolsetInterface::ready) ToolsetInterface::waitUntilReady();

    platform::WindowSettings settings = gameWindowSettings(com::corvex::Config::antialias);
    if (config.isTextMap()) {
        // Fields of the configuration object replace window attributes of
        // the same name; others are ignored.
        for (auto& [name, value] : *config.textMap()) {
            if (name == "width") settings.width = value.toInt();
            else if (name == "height") settings.height = value.toInt();
            else if (name == "frameRate") settings.frameRate = value.toFloat();
            else if (name == "title") settings.title = value.toText();
            else if (name == "resizable") settings.resizable = value.toBool();
            else if (name == "fullscreen") settings.fullscreen = value.toBool();
            else if (name == "borderless") settings.borderless = value.toBool();
            else if (name == "vsync") settings.vsync = value.toBool();
            else if (name == "antialiasing") settings.antialiasing = value.toInt();
        }
    }

    platform::OpenedWindow opened = platform::openWindow(
        settings, launchOptions.headless ? platform::BackendChoice::Headless : platform::BackendChoice::Automatic);
    if (!opened.note.empty()) std::printf("%s\n", opened.note.c_str());
    const bool headless = opened.window->headless();
    if (!headless) {
        std::string error;
        if (!platform::Audio::get().openSdl(&error)) std::printf("No sound: %s\n", error.c_str());
    }

    app = std::make_shared<platform::Application>(std::move(opened.window), nullptr, settings.frameRate);
    // The stage shows the window's background colour where the game does not
    // reach (the bands of a full screen).
    auto stage = std::make_shared<platform::Stage>(app->window().width(), app->window().height(), settings.background);
    platform::StageHost host(*app, stage);
    startOn(*app, stage);

    // Headless there is nobody to close the window: without a frame count
    // the run stops after five seconds of game time.
    long frames = launchOptions.frames;
    if (headless && frames == 0) frames = static_cast<long>(settings.frameRate * 5);
    exitCode = app->run(frames);
    if (const auto& preload = startPreloader()) preload->stopDriving();

    if (!launchOptions.screenshot.empty()) lastFrame = std::make_shared<platform::Image>(app->window().readFrame());
}

void ApplicationMain::startOn(platform::Application& application, const std::shared_ptr<platform::Stage>& stage) {
    // The process entry chose the game's folder: the manifest's root.
    ManifestResources::init(launchOptions.rootPath.empty()
                                ? runtime::Dynamic()
                                : runtime::Dynamic([&] {
                                      auto m = std::make_shared<runtime::TextMap>();
                                      (*m)["rootPath"] = runtime::Dynamic(launchOptions.rootPath);
                                      return m;
                                  }()));

    com::corvex::Engine::stage = stage;
    Universal::initWindow(&application.window());
    if (!topObject()) topObject() = std::make_shared<platform::Sprite>();
    stage->addChild(topObject());

    universal = std::make_shared<Universal>();
    topObject()->addChild(universal);

    // The preload sets: each path of the list, with the asset scale's folder.
    std::string text = com::corvex::utils::Utils::getConfigText("config/preloadPaths.txt");
    ManifestResources::preloadLibraries.clear();
    for (auto& name : ManifestResources::preloadLibraryNames)
        ManifestResources::preloadLibraries.push_back(ManifestResources::loadLibrary(name));
    ManifestResources::preloadLibraryNames.clear();
    for (const auto& path : preloadPathsOf(text, com::corvex::Engine::IMG_BASE))
        for (auto& lib : ManifestResources::preloadLibraries)
            if (lib) lib->markPreload(path);

    // The game's preloader display stands on the top display object while the
    // libraries load; its completion creates the engine.
    auto shown = scripts::CorvexPreloader::create(topObject());
    preloaderShown = shown;
    shown->onComplete->push_back(runtime::makeFunction([](const runtime::List&) {
        if (universal) universal->preloaderComplete();
    }));

    if (const auto& old = startPreloader()) old->stopDriving();
    auto preload = std::make_shared<StartPreloader>();
    startPreloader() = preload;
    preload->stage = stage;
    // The preloader lives until the game is let go of; its handlers hold it
    // plainly.
    StartPreloader* p = preload.get();
    p->loader.onProgress.push_back([shown](std::uint64_t loaded, std::uint64_t total) {
        auto int32 = [](std::uint64_t v) { return static_cast<std::int32_t>(std::min<std::uint64_t>(v, 0x7FFFFFFF)); };
        shown->onUpdate(int32(loaded), int32(total));
    });
    p->loader.onComplete.push_back([p, shown] {
        p->stopDriving();
        shown->onLoaded();
    });
    for (auto& lib : ManifestResources::preloadLibraries)
        if (lib) preload->loader.addLibrary(lib);
    p->frame = stage->addEventListener(platform::Event::ENTER_FRAME, [p](platform::Event&) {
        if (!p->loader.complete()) p->loader.update();
    });
    preload->loader.load();
}

void ApplicationMain::preloadAtOnce() {
    const auto preload = startPreloader();
    if (!preload) return;
    while (!preload->loader.complete()) preload->loader.update(1000.0);
}

void ApplicationMain::resetEngineClasses() {
    // In this order, the engine last.
    using namespace com::corvex;
    behavior::Script::resetStatics();
    graphics::G::resetStatics();
    models::Actor::resetStatics();
    models::Font::resetStatics();
    models::GameModel::resetStatics();
    models::Joystick::resetStatics();
    models::SoundChannel::resetStatics();
    models::actor::Animation::resetStatics();
    models::actor::Collision::resetStatics();
    models::actor::CollisionPoint::resetStatics();
    models::collision::CollisionInfo::resetStatics();
    models::scene::TileLayer::resetStatics();
    utils::motion::TweenManager::resetStatics();
    utils::Utils::resetStatics();
    utils::ToolsetInterface::resetStatics();
    Data::resetStatics();
    Input::resetStatics();
    Engine::resetStatics();
}

void ApplicationMain::shutDown() {
    // What holds display objects, so that they go before the display list's
    // own bookkeeping; the rest of the class-level state ends with the process.
    if (auto running = com::corvex::Engine::engine) running->tearDown();
    com::corvex::Engine::resetStatics();
    com::corvex::behavior::Script::engine = nullptr;
    com::corvex::behavior::Script::lastCreatedActor = nullptr;
    com::corvex::behavior::Script::lastCreatedRegion = nullptr;
    com::corvex::behavior::Script::lastCreatedTerrainRegion = nullptr;
    com::corvex::behavior::Script::lastCreatedJoint = nullptr;
    com::corvex::Input::setHost(nullptr);
    com::corvex::TakGestureAgent::resetStatics();
    com::corvex::Input::_takAgent = nullptr;
    com::corvex::models::GameModel::instance = nullptr;
    com::corvex::Data::instance = nullptr;
    com::corvex::models::Actor::recycledAnimation = nullptr;
    if (universal) {
        if (auto* parent = universal->parent()) parent->removeChild(universal.get());
    }
    universal = nullptr;
    if (topObject()) {
        if (auto* parent = topObject()->parent()) parent->removeChild(topObject().get());
    }
    topObject() = nullptr;
    if (const auto& preload = startPreloader()) preload->stopDriving();
    startPreloader() = nullptr;
    preloaderShown = nullptr;
    app = nullptr;
}

void ApplicationMain::reloadGame() {
    if (reloadListeners) {
        const runtime::List listeners = *reloadListeners;
        for (const auto& l : listeners) l.call();
    }
    // The old engine's scene goes before the class-level state is reset:
    // what it made does not outlive it.
    if (auto old = com::corvex::Engine::engine) old->tearDown();
    // The new root display object takes the old one's place: the top
    // display object, or the stage where the game was started without it.
    std::shared_ptr<platform::DisplayObjectContainer> place = topObject();
    if (!place && universal && universal->parent())
        place = std::static_pointer_cast<platform::DisplayObjectContainer>(universal->parent()->shared_from_this());
    resetEngineClasses();
    if (universal) {
        if (auto* parent = universal->parent()) parent->removeChild(universal.get());
    }
    com::corvex::Input::loadInputConfig();
    universal = std::make_shared<Universal>();
    if (place) place->addChild(universal);
    universal->preloaderComplete();
}

// The platform application is not a runtime object and answers nothing by
// name.
RUNTIME_CLASS_TABLE(ApplicationMain, "ApplicationMain")
    RUNTIME_STATIC_FIELD(universal)
    RUNTIME_STATIC_FIELD(reloadListeners)
    RUNTIME_STATIC_METHOD(main)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_STATIC_METHOD(reloadGame)
RUNTIME_CLASS_TABLE_END(ApplicationMain)

}  // namespace app
