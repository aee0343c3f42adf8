#pragma once

// Behaviour classes as the game's generated code shapes them, a trace
// capture and the engine statics a test changes, for the behaviour tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/Attribute.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace scripts {

/// A scene behaviour with two attributes, two events and a block.
class Design_7_7_Probe : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_7_7_Probe, com::corvex::behavior::SceneScript)

    Design_7_7_Probe(std::int32_t, std::shared_ptr<com::corvex::Engine>) {
        (*nameMap)["Speed"] = runtime::Dynamic("_Speed");
        (*nameMap)["Center X"] = runtime::Dynamic("CenterX");
        (*nameMap)["Items"] = runtime::Dynamic("_Items");
        (*nameMap)["Table"] = runtime::Dynamic("_Table");
        (*nameMap)["Other"] = runtime::Dynamic("_Other");
    }

    double _Speed = 5;
    double CenterX = 0;
    runtime::ListPtr _Items;
    runtime::TextMapPtr _Table;
    runtime::Dynamic _Other;

    /// What ran, in order, across every probe: "init", "ping", "forward:msg"...
    static inline std::vector<std::string> log;
    /// init fails with a text while set.
    static inline bool failInit = false;
    int inits = 0;
    std::vector<std::string> forwarded;
    /// The value `_customEvent_ping` answers.
    std::int32_t answer = 0;
    /// Run by every ping, when set.
    static inline std::function<void()> onPing;

    void init() override {
        ++inits;
        log.push_back("init");
        if (failInit) throw runtime::Failure("broken init");
    }
    void forwardMessage(const std::string& msg) override {
        forwarded.push_back(msg);
        log.push_back("forward:" + msg);
    }
    runtime::Dynamic _customEvent_ping() {
        log.push_back("ping" + std::to_string(answer));
        if (onPing) onPing();
        return runtime::Dynamic(answer);
    }
    /// `_customEvent_leave` switches this behaviour off while it runs.
    bool leaves = false;
    runtime::Dynamic _customEvent_leave() {
        log.push_back("leave" + std::to_string(answer));
        if (!leaves) return runtime::Dynamic("stayed");
        disableThisBehavior();
        return runtime::Dynamic("left");
    }
    runtime::Dynamic _customBlock_fail(double) { throw runtime::Failure("block failed"); }
};

/// An actor behaviour with an actor attribute.
class Design_8_8_Walker : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_8_8_Walker, com::corvex::behavior::ActorScript)

    Design_8_8_Walker(std::int32_t, ActorPtr owner, std::shared_ptr<com::corvex::Engine>)
        : com::corvex::behavior::ActorScript(owner) {
        (*nameMap)["Actor"] = runtime::Dynamic("actor");
        (*nameMap)["Target"] = runtime::Dynamic("_Target");
    }

    runtime::Dynamic _Target = runtime::Dynamic("untouched");
};

}  // namespace scripts

namespace behaviortest {

/// Captures trace lines for the length of a test.
class TraceCapture {
public:
    TraceCapture() {
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            lines.push_back(text);
        });
    }
    ~TraceCapture() { runtime::setTraceSink({}); }
    std::vector<std::string> lines;
};

/// A bare engine object as Script::engine, restored afterwards.
class EngineScope {
public:
    EngineScope() : saved_(com::corvex::behavior::Script::engine), engine(std::make_shared<com::corvex::Engine>()) {
        com::corvex::behavior::Script::engine = engine;
    }
    ~EngineScope() { com::corvex::behavior::Script::engine = saved_; }

private:
    std::shared_ptr<com::corvex::Engine> saved_;

public:
    std::shared_ptr<com::corvex::Engine> engine;
};

inline std::shared_ptr<com::corvex::behavior::Behavior> sceneBehavior(
    const std::shared_ptr<com::corvex::Engine>& engine, const std::string& name,
    const std::string& classname = "scripts.Design_7_7_Probe", bool enabled = true,
    runtime::TextMapPtr attributes = std::make_shared<runtime::TextMap>()) {
    return std::make_shared<com::corvex::behavior::Behavior>(engine, engine, 7, name, classname, enabled, false,
                                                             attributes, "scene", false);
}

template <class T = scripts::Design_7_7_Probe>
std::shared_ptr<T> scriptOf(const std::shared_ptr<com::corvex::behavior::Behavior>& b) {
    return std::dynamic_pointer_cast<T>(b->script);
}

}  // namespace behaviortest
