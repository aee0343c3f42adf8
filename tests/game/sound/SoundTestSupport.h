#pragma once

// A data folder with sound files and a running engine with its 32 channels
// on the null audio device, for the sound library, the jukebox and the
// sound editor.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/SoundChannel.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/files/DataFiles.h"
#include "resources/ResourcesTestSupport.h"
#include "support/WavBytes.h"
#include "runtime/List.h"

namespace sound_test {

class SoundFolderTest : public resources_test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        using com::corvex::Engine;
        using com::corvex::behavior::Script;
        Engine::engine = std::make_shared<Engine>();
        Script::engine = Engine::engine;
        Engine::engine->channels = std::make_shared<runtime::List>();
        Engine::engine->whenUpdatedListeners = std::make_shared<runtime::List>();
        for (int i = 0; i < Script::CHANNELS; ++i) {
            channels.push_back(std::make_shared<com::corvex::models::SoundChannel>(Engine::engine, i));
            Engine::engine->channels->push_back(runtime::Dynamic(channels.back()));
        }
    }
    void TearDown() override {
        for (auto& c : channels) c->stopSound();
        channels.clear();
        com::corvex::behavior::Script::engine = nullptr;
        com::corvex::Engine::engine = nullptr;
        DataFolderTest::TearDown();
    }

    /// A track file "<name>.ogg" of `ms` milliseconds in the data folder.
    void writeTrack(const std::string& name, int ms) {
        std::string error;
        ASSERT_TRUE(platform::DataFiles::get().saveBytes(name + ".ogg", support::wavBytes(ms), &error)) << error;
    }
    /// Runs the engine's update listeners once: one update step.
    void step() {
        const runtime::List listeners = *com::corvex::Engine::engine->whenUpdatedListeners;
        runtime::List args;
        args.push_back(runtime::Dynamic(10));
        for (const auto& l : listeners) l.call(args);
    }
    /// Whether a sound is playing on the engine channel.
    bool playing(int channel) const {
        auto& c = channels[static_cast<std::size_t>(channel)];
        return c->currentSound && c->currentSound->playing();
    }

    std::vector<std::shared_ptr<com::corvex::models::SoundChannel>> channels;
};

}  // namespace sound_test
