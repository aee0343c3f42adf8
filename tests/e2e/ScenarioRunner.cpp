#include "ScenarioRunner.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "app/ApplicationMain.h"
#include "app/GameSaves.h"
#include "app/GameWindow.h"
#include "app/ManifestResources.h"
#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/input/Key.h"
#include "com/corvex/Universal.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/utils/Utils.h"
#include "platform/app/Clock.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Preloader.h"
#include "platform/display/Stage.h"
#include "platform/storage/SharedObject.h"
#include "platform/window/Backend.h"
#include "runtime/ClassInfo.h"
#include "runtime/Function.h"
#include "runtime/Object.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"
#include "scripts/scene/CorvexPreloader.h"

namespace e2e {

namespace fs = std::filesystem;
using runtime::Dynamic;

namespace {

/// The shared save folder of the runs of this process, under the system's
/// temporary folder and removed when the process ends: a run never reaches
/// the player's own saves.
const fs::path& savesOfTheRuns() {
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("brenic-e2e-saves-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

int keyCodeOf(const std::string& name) {
    const int code = com::corvex::Key::keyFromName(name);
    if (code <= 0) throw std::invalid_argument("no key is named " + name);
    return code;
}

}  // namespace

ScenarioRunner::ScenarioRunner(const fs::path& gameFolder, GameStart start, int width, int height,
                               double frameRate)
    : previousFolder_(fs::current_path()), folder_(fs::absolute(gameFolder)) {
    fs::current_path(folder_);
    platform::WindowSettings settings = app::gameWindowSettings();
    settings.width = width;
    settings.height = height;
    settings.frameRate = frameRate;
    platform::OpenedWindow opened = platform::openWindow(settings, platform::BackendChoice::Headless);
    // Without a clock the application of a headless window runs on a manual
    // one: one frame period per frame.
    application_ = std::make_unique<platform::Application>(std::move(opened.window), nullptr, frameRate);
    host_ = std::make_unique<platform::StageHost>(*application_, std::make_shared<platform::Stage>(width, height));
    if (start) start(*this);
}

ScenarioRunner::~ScenarioRunner() {
    // The game's display objects and class-level holders go before the
    // stage and the application.
    app::ApplicationMain::shutDown();
    // The next run starts from every class's start values (keys held down,
    // game attributes, the model; the game's own engine: its registries, the
    // files it has read, its map specials and its error log), as a new
    // process would.
    runtime::resetAllStatics();
    preloader_.reset();
    host_.reset();
    application_.reset();
    std::error_code ec;
    fs::current_path(previousFolder_, ec);
}

void ScenarioRunner::startTheGame(ScenarioRunner& runner) {
    std::string root = runner.folder_.generic_string();
    if (root.empty() || root.back() != '/') root += '/';
    // The game's saves go beneath a folder of the test runs' own, unless a
    // test has chosen the store's shared folder.
    auto& saves = platform::SharedObjectStore::get();
    if (saves.sharedDirectory() == platform::SharedObjectStore::defaultDirectory())
        saves.setDirectory(savesOfTheRuns());
    // A process plays one game folder; a runner on another folder than the
    // runner before it starts from that folder's own asset libraries.
    if (auto known = platform::assets::library("default")) {
        std::error_code ec;
        if (!fs::equivalent(known->root(), runner.folder_, ec)) platform::assets::clearLibraries();
    }
    // The program's own start, as its entry runs it for the game's folder,
    // on the runner's application and stage instead of a window of its own.
    app::ApplicationMain::launchOptions = app::GameOptions();
    app::ApplicationMain::launchOptions.rootPath = root;
    app::ApplicationMain::launchOptions.headless = true;
    // A trace sink a test has set before the start hears the start too: the
    // program's start sets up its own tracing.
    const runtime::TraceSink sink = runtime::traceSink();
    app::ApplicationMain::prepare();
    if (sink) runtime::setTraceSink(sink);
    app::ApplicationMain::startOn(runner.application(), runner.host().stage());
    runner.preloader_ = app::ApplicationMain::preloaderShown;
    // The preload sets loaded whole before the first frame (the program
    // spreads them over its first frames), so that a scenario's frames
    // count from the engine's start.
    app::ApplicationMain::preloadAtOnce();
}

int ScenarioRunner::frames(long count) {
    if (count <= 0) return 0;
    const long before = application_->frameCount();
    const int code = application_->run(count);
    frames_ += application_->frameCount() - before;
    // A run of n frames moves the manual clock between its frames, n - 1
    // periods; the last period passes here, so that scenarios stepped a few
    // frames at a time see the same clock as one long run.
    if (auto* manual = dynamic_cast<platform::ManualClock*>(&application_->clock()))
        manual->advance(1000.0 / application_->frameRate());
    return code;
}

bool ScenarioRunner::until(const std::function<bool()>& done, long most) {
    for (long i = 0; i < most; ++i) {
        if (done()) return true;
        frames(1);
    }
    return done();
}

bool ScenarioRunner::untilScene(int id, long most) {
    return until([id] { return sceneID() == id; }, most);
}

void ScenarioRunner::press(const std::string& keyName) { application_->input().key(keyCodeOf(keyName), 0, true); }
void ScenarioRunner::release(const std::string& keyName) { application_->input().keyUp(keyCodeOf(keyName)); }
void ScenarioRunner::tap(const std::string& keyName, long heldFrames) {
    press(keyName);
    frames(heldFrames);
    release(keyName);
}
void ScenarioRunner::type(const std::string& text) {
    // The punctuation keys have codes of their own, as a keyboard gives them
    // (a "." is not the code of Delete).
    static const std::pair<char, const char*> punctuation[] = {
        {'.', "PERIOD"},      {'/', "SLASH"},        {',', "COMMA"},     {'-', "MINUS"},
        {'=', "EQUAL"},       {';', "SEMICOLON"},    {'\'', "QUOTE"},    {'`', "BACKQUOTE"},
        {'[', "LEFTBRACKET"}, {']', "RIGHTBRACKET"}, {'\\', "BACKSLASH"}};
    for (unsigned char c : text) {
        if (c >= 0x80) throw std::invalid_argument("type() takes ASCII text");
        int keyCode = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
        for (const auto& [ch, name] : punctuation)
            if (c == static_cast<unsigned char>(ch)) keyCode = keyCodeOf(name);
        application_->input().key(keyCode, c);
        frames(1);
    }
}
void ScenarioRunner::moveMouse(double x, double y) { application_->input().mouseMove(x, y); }
void ScenarioRunner::click(double x, double y) { application_->input().click(x, y); }

Dynamic ScenarioRunner::gameAttribute(const std::string& name) {
    auto engine = com::corvex::Engine::engine;
    if (!engine || !engine->gameAttributes) return {};
    auto it = engine->gameAttributes->find(name);
    return it == engine->gameAttributes->end() ? Dynamic() : it->second;
}

std::vector<std::shared_ptr<com::corvex::models::Actor>> ScenarioRunner::actorsOf(const std::string& typeName) {
    std::vector<std::shared_ptr<com::corvex::models::Actor>> out;
    auto engine = com::corvex::Engine::engine;
    if (!engine || !engine->allActors) return out;
    for (const auto& [id, value] : *engine->allActors) {
        auto a = value.objectAs<com::corvex::models::Actor>();
        if (!a || a->dead || a->recycled) continue;
        auto type = a->getType();
        if (type && type->name == typeName) out.push_back(a);
    }
    return out;
}

std::shared_ptr<com::corvex::models::Actor> ScenarioRunner::firstOf(const std::string& typeName) {
    const auto all = actorsOf(typeName);
    return all.empty() ? nullptr : all.front();
}

Dynamic ScenarioRunner::actorValue(const std::string& typeName, const std::string& member) {
    for (const auto& a : actorsOf(typeName)) {
        Dynamic v = a->getProperty(member);
        if (v.isFunction()) return v.function()->call(runtime::List{});
        return v;
    }
    return {};
}

int ScenarioRunner::actorCount(const std::string& typeName) { return static_cast<int>(actorsOf(typeName).size()); }

int ScenarioRunner::sceneID() {
    auto engine = com::corvex::Engine::engine;
    return engine && engine->scene ? engine->scene->ID : -1;
}

std::shared_ptr<com::corvex::behavior::Behavior> ScenarioRunner::sceneBehavior(const std::string& name) {
    auto engine = com::corvex::Engine::engine;
    if (!engine || !engine->behaviors || !engine->behaviors->cache) return nullptr;
    auto it = engine->behaviors->cache->find(name);
    return it == engine->behaviors->cache->end() ? nullptr
                                                 : it->second.objectAs<com::corvex::behavior::Behavior>();
}

platform::Image ScenarioRunner::screenshot() { return application_->window().readFrame(); }
void ScenarioRunner::screenshot(platform::Image& into) { application_->window().readFrame(into); }

::testing::AssertionResult matchesGolden(const platform::Image& got, const fs::path& golden, int tolerance,
                                         double maxShare) {
    if (std::getenv("BRENIC_UPDATE_GOLDEN")) {
        fs::create_directories(golden.parent_path());
        if (auto why = platform::writePng(golden, got.view())) return ::testing::AssertionFailure() << *why;
        return ::testing::AssertionSuccess() << "golden picture written";
    }
    std::ifstream in(golden, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto want = platform::decodeImage(bytes, &error);
    auto keep = [&] {
        const fs::path out = fs::temp_directory_path() / (golden.stem().string() + ".got.png");
        platform::writePng(out, got.view());
        return out.string();
    };
    if (!want) return ::testing::AssertionFailure() << golden << ": " << error << "; got written to " << keep();
    if (want->width != got.width || want->height != got.height)
        return ::testing::AssertionFailure() << "the frame is " << got.width << "x" << got.height << ", the golden "
                                             << want->width << "x" << want->height << "; got written to " << keep();
    const double share = differingShare(got, *want, tolerance);
    if (share > maxShare)
        return ::testing::AssertionFailure() << share * 100 << "% of the pixels differ by more than " << tolerance
                                             << " from " << golden << "; got written to " << keep();
    return ::testing::AssertionSuccess();
}

double differingShare(const platform::Image& a, const platform::Image& b, int tolerance) {
    if (a.width != b.width || a.height != b.height || a.width <= 0 || a.height <= 0) return 1;
    long bad = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::uint32_t g = a.at(x, y), w = b.at(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                const int d = static_cast<int>((g >> shift) & 0xFF) - static_cast<int>((w >> shift) & 0xFF);
                if (d > tolerance || -d > tolerance) {
                    ++bad;
                    break;
                }
            }
        }
    return static_cast<double>(bad) / (static_cast<double>(a.width) * a.height);
}

}  // namespace e2e
