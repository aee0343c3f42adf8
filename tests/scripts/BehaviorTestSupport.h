#pragma once

// A scene of behaviours without game data: an engine with its 32 sound
// channels on the null audio device, the scene's behaviour manager, the
// engine's tasks run by hand, controls pressed by name and the trace
// captured.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "runtime/List.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"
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
        runtime::setTraceSink({});
        for (auto& c : channels) c->stopSound();
        channels.clear();
        traces.clear();
        if (engine->behaviors) engine->behaviors->destroy();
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
        auto b = std::make_shared<com::corvex::behavior::Behavior>(engine, engine, 0, name, classname, enabled,
                                                                   false, std::make_shared<runtime::TextMap>(),
                                                                   "scene", false);
        engine->behaviors->add(b);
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
};

}  // namespace scripts_test
