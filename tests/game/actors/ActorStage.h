#pragma once

// The isometric test stage with a scene, so that the engine's update steps
// run its timed tasks and key-state listeners, and actors whose one
// behaviour records every message sent to them: "owner:message", in the
// order received.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/input/Input.h"
#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/models/Scene.h"
#include "game/iso/IsoStage.h"

namespace scripts {

/// Takes every message through forwardMessage.
class Design_9_9_Recorder : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_9_9_Recorder, com::corvex::behavior::ActorScript)

    Design_9_9_Recorder(std::int32_t, ActorPtr owner, std::shared_ptr<com::corvex::Engine>);

    /// Every message of every recorder, as "name:message".
    static inline std::vector<std::string> log;
    /// Run after each message is logged, when set (the owner and message).
    static inline std::function<void(const ActorPtr&, const std::string&)> onMessage;
    std::string name;

    void forwardMessage(const std::string& msg) override;
};

}  // namespace scripts

namespace actor_test {

using namespace iso_test;

struct ActorStage : IsoStage {
    ActorTypePtr body;

    void SetUp() override {
        IsoStage::SetUp();
        com::corvex::Input::resetStatics();
        for (auto [name, code] :
             std::vector<std::pair<std::string, int>>{{"up", 38}, {"down", 40}, {"left", 37}, {"right", 39},
                                                     {"action1", 65}, {"action2", 83}, {"action3", 68}})
            com::corvex::Input::define(name, {code});
        engine->scene = std::make_shared<com::corvex::models::Scene>(1, "Stage");
        scripts::Design_9_9_Recorder::log.clear();
        scripts::Design_9_9_Recorder::onMessage = nullptr;
        body = type(1, 16, 16, 0xFF808080u,
                    {"default", "-", "idle-", "idle-2", "idle-6", "walk-2", "walk-6", "attack-6", "dmg-6"});
    }
    void TearDown() override {
        scripts::Design_9_9_Recorder::onMessage = nullptr;
        com::corvex::Input::resetStatics();
        IsoStage::TearDown();
    }

    /// An actor whose recorder logs under that name.
    ActorPtr recorded(const std::string& name);

    /// One update step of the engine, then the input's end of step.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine->update(Engine::STEP_SIZE);
            com::corvex::Input::update();
        }
    }
    static std::vector<std::string> takeLog() {
        auto out = scripts::Design_9_9_Recorder::log;
        scripts::Design_9_9_Recorder::log.clear();
        return out;
    }
};

}  // namespace actor_test
