#pragma once

// A scene of behaviours without game data: an engine with its 32 sound
// channels on the null audio device, the scene's behaviour manager, the
// engine's tasks run by hand, controls pressed by name, keys typed, the
// mouse pressed, frames drawn and the trace captured; on request, a game
// of scene headers to switch to, a data folder and a saves folder of its
// own.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Event.h"
#include "platform/files/DataFiles.h"
#include "platform/storage/SharedObject.h"
#include "runtime/List.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"
#include "corvex/models/GameDataFixture.h"
#include "support/WavBytes.h"

namespace scripts_test {

class SceneTest : public ::testing::Test {
protected:
    using Script = com::corvex::behavior::Script;

    void SetUp() override {
        runtime::resetAllStatics();
        clock = 0;
        engine = std::make_shared<com::corvex::Engine>();
        Script::engine = engine;
        com::corvex::Engine::engine = engine;
        engine->behaviors = std::make_shared<com::corvex::behavior::BehaviorManager>();
        engine->channels = std::make_shared<runtime::List>();
        for (int i = 0; i < Script::CHANNELS; ++i) {
            channels.push_back(std::make_shared<com::corvex::models::SoundChannel>(engine, i));
            engine->channels->push_back(runtime::Dynamic(channels.back()));
        }
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            traces.push_back(text);
        });
        platform::Audio::get().frame(0);
    }
    void TearDown() override {
        if (!folder.empty()) {
            platform::DataFiles::get().setRoot(savedRoot);
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
            folder.clear();
        }
        if (!saves.empty()) {
            platform::SharedObjectStore::get().setDirectory(savedStore);
            std::error_code ec;
            std::filesystem::remove_all(saves, ec);
            saves.clear();
        }
        runtime::setTraceSink({});
        com::corvex::utils::Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
        com::corvex::Data::resetStatics();
        com::corvex::models::GameModel::resetStatics();
        for (auto& c : channels) c->stopSound();
        channels.clear();
        traces.clear();
        if (engine->behaviors) engine->behaviors->destroy();
        // As a scene's end does: the actors' behaviours go, and with them
        // the references they hold to their actors.
        for (auto& m : actorManagers) m->destroy();
        actorManagers.clear();
        Script::engine = nullptr;
        com::corvex::Engine::engine = nullptr;
        runtime::resetAllStatics();
    }

    /// A fresh scene, for the next case of a table.
    void restart() {
        TearDown();
        SetUp();
    }

    /// Adds a scene behaviour of the class under its display name, its
    /// fields set by `setup` before its init runs.
    template <class T, class Setup>
    std::shared_ptr<T> add(const std::string& name, const std::string& classname, Setup setup, bool enabled = true) {
        return attach<T>(engine, "scene", name, classname, setup, enabled);
    }
    /// The same for an actor behaviour of `actor`.
    template <class T, class Setup>
    std::shared_ptr<T> addToActor(const std::shared_ptr<com::corvex::models::Actor>& actor, const std::string& name,
                                  const std::string& classname, Setup setup, bool enabled = true) {
        return attach<T>(actor, "actor", name, classname, setup, enabled);
    }
    template <class T, class Setup>
    std::shared_ptr<T> attach(std::shared_ptr<runtime::Object> owner, const std::string& type, const std::string& name,
                              const std::string& classname, Setup setup, bool enabled) {
        // An actor's behaviours are its own manager's.
        auto manager = engine->behaviors;
        if (auto a = std::dynamic_pointer_cast<com::corvex::models::Actor>(owner)) {
            if (!a->behaviors) a->behaviors = std::make_shared<com::corvex::behavior::BehaviorManager>();
            manager = a->behaviors;
            actorManagers.push_back(manager);
        }
        auto b = std::make_shared<com::corvex::behavior::Behavior>(std::move(owner), engine, 0, name, classname,
                                                                   enabled, false,
                                                                   std::make_shared<runtime::TextMap>(), type, false);
        manager->add(b);
        b->initScript(true);
        auto script = std::dynamic_pointer_cast<T>(b->script);
        EXPECT_TRUE(script) << classname;
        if (!script) return nullptr;
        setup(*script);
        script->init();
        return script;
    }

    /// A sound of `ms` milliseconds.
    std::shared_ptr<com::corvex::models::Sound> sound(std::int32_t id, int ms) {
        auto s = std::make_shared<com::corvex::models::Sound>(id, "sound" + std::to_string(id), false, false, 0, 1,
                                                              "ogg", 0);
        std::string error;
        s->src = platform::Sound::fromBytes(support::wavBytes(ms), &error);
        EXPECT_TRUE(s->src) << error;
        return s;
    }

    /// Runs `ms` milliseconds of game steps of 10 ms: the engine's tasks,
    /// the tweens and the audio output's clock.
    void run(int ms) {
        for (int t = 0; t < ms; t += 10) {
            clock += 10;
            platform::Audio::get().frame(clock);
            const runtime::List tasks = engine->tasks ? *engine->tasks : runtime::List{};
            for (const auto& task : tasks)
                if (auto tt = task.objectAs<com::corvex::behavior::TimedTask>(); tt && !tt->done) tt->update(10);
            com::corvex::utils::motion::TweenManager::update(10);
        }
    }
    /// The key-state listeners of a control, called as a press or a release.
    void control(const std::string& name, bool pressed) {
        if (!engine->whenKeyPressedListeners) return;
        auto it = engine->whenKeyPressedListeners->find(name);
        if (it == engine->whenKeyPressedListeners->end() || !it->second.isList()) return;
        const runtime::List listeners = *it->second.list();
        runtime::List args{runtime::Dynamic(pressed), runtime::Dynamic(!pressed)};
        for (const auto& l : listeners) l.call(args);
    }
    /// The any-key listeners, called with a key event of that key and character.
    void key(int keyCode, int charCode = 0) {
        auto event = std::make_shared<platform::KeyboardEvent>(platform::KeyboardEvent::KEY_DOWN);
        event->keyCode = keyCode;
        event->charCode = charCode;
        call(engine->whenAnyKeyPressedListeners, {runtime::Dynamic(event)});
    }
    /// Each character of the text typed as its own key.
    void type(const std::string& text) {
        for (unsigned char c : text) key(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, c);
    }
    /// The mouse-pressed listeners.
    void mousePress() { call(engine->whenMousePressedListeners, {}); }
    /// One drawn frame: the scene's drawing listeners with a drawing
    /// interface of default settings (drawing to nothing).
    void frame() {
        auto g = std::make_shared<com::corvex::graphics::G>();
        call(engine->whenDrawingListeners, {runtime::Dynamic(g), runtime::Dynamic(0), runtime::Dynamic(0)});
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    static void call(const runtime::ListPtr& listeners, const runtime::List& args) {
        if (!listeners) return;
        const runtime::List copy = *listeners;
        for (const auto& l : copy) l.call(args);
    }

    /// A game of scene headers only, with those scene IDs (each scene's
    /// name is "Scene " + its ID), for the behaviours' switches by number.
    void scenes(std::initializer_list<int> ids) {
        com::corvex::utils::Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
        com::corvex::Data::resetStatics();
        com::corvex::models::GameModel::resetStatics();
        std::string headers;
        for (int id : ids)
            headers += std::string(headers.empty() ? "" : ",") + R"({"$type": "TdxSceneHeader", "id": )" +
                       std::to_string(id) + R"(, "name": "Scene )" + std::to_string(id) + "\"}";
        game_data_fixture::putData("assets/data/game.tdx", R"({"root": {"$type": "TdxGame"}})");
        game_data_fixture::putData("assets/data/scenes.tdx",
                                   R"({"root": {"$list": "TdxSceneHeader", "items": [)" + headers + "]}}");
        game_data_fixture::putData("assets/data/resources.tdx", R"({"root": {"$list": "dynamic", "items": []}})");
        game_data_fixture::putData("assets/data/behaviors.tdx",
                                   R"({"root": {"$list": "TdxSnippetDef", "items": []}})");
        com::corvex::models::GameModel::get()->loadScenes();
    }
    /// The scene the engine is switching to (0 when none was asked for) and
    /// the entering transition asked for.
    std::int32_t switchedTo() const { return engine->enter ? engine->sceneToEnter : 0; }
    std::shared_ptr<com::corvex::graphics::transitions::Transition> entering() const { return engine->enter; }

    /// A data folder of the test's own (removed at its end), written file by
    /// file.
    void dataFolder() {
        savedRoot = platform::DataFiles::get().root();
        std::string pattern = (std::filesystem::temp_directory_path() / "brenic-scripts-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        platform::DataFiles::get().setRoot(folder);
    }
    /// A folder of the test's own (removed at its end) for the save store.
    void savesFolder() {
        savedStore = platform::SharedObjectStore::get().directory();
        std::string pattern = (std::filesystem::temp_directory_path() / "brenic-saves-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        saves = pattern;
        platform::SharedObjectStore::get().setDirectory(saves);
    }
    /// The smallest map asset the map reader takes: a grid of one cell.
    static std::string mapAsset(const std::string& name) {
        return "<asset type=\"map\" name=\"" + name +
               "\" width=\"1\" height=\"1\" depth=\"1\" tilesize=\"32\" tiledepth=\"32\"/>";
    }
    void write(const std::string& name, const std::string& text) {
        std::string error;
        ASSERT_TRUE(platform::DataFiles::get().saveText(name, text, &error)) << error;
    }

    std::size_t listenersOf(const std::string& name) const {
        if (!engine->whenKeyPressedListeners) return 0;
        auto it = engine->whenKeyPressedListeners->find(name);
        return it == engine->whenKeyPressedListeners->end() || !it->second.isList() ? 0 : it->second.list()->size();
    }
    bool playing(int channel) const {
        auto& c = channels[static_cast<std::size_t>(channel)];
        return c->currentSound && c->currentSound->playing();
    }
    double volume(int channel) const { return channels[static_cast<std::size_t>(channel)]->volume; }

    std::shared_ptr<com::corvex::Engine> engine;
    std::vector<std::shared_ptr<com::corvex::models::SoundChannel>> channels;
    std::vector<std::string> traces;
    double clock = 0;
    std::filesystem::path folder, savedRoot, saves, savedStore;
    std::vector<std::shared_ptr<com::corvex::behavior::BehaviorManager>> actorManagers;
};

}  // namespace scripts_test
