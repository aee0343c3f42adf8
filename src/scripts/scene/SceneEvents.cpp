#include "scripts/scene/SceneEvents.h"

#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

namespace {

enum class Input { Mouse, Key, Timer, Escape };

/// The sheets that act: their inputs in the order `init` registers them,
/// the timer's delay, the next scene and the entering crossfade; and
/// whether the sheet tells the scene's actors that carry "Load Meta" to
/// load their meta actors once the scene has started (a test scene has no
/// map whose loading would set them up).
struct Acting {
    std::int32_t scene;
    Input inputs[3];
    int count;
    double timerMs;
    std::int32_t next;
    double crossfade;
    bool loadsActors = false;
};
const Acting acting[] = {
    {9, {Input::Mouse, Input::Key, Input::Timer}, 3, 1000.0, 15, 0.01},
    {12, {Input::Mouse, Input::Key}, 2, 0, 13, 0.1},
    {13, {Input::Mouse, Input::Key}, 2, 0, 14, 0.1},
    {14, {Input::Mouse, Input::Key}, 2, 0, 15, 0.1},
    {16, {Input::Key, Input::Mouse, Input::Timer}, 3, 4500.0, 15, 0.01},
    {23, {Input::Key, Input::Mouse}, 2, 0, 9, 0.5},
    {32, {Input::Key, Input::Mouse}, 2, 0, 15, 0.01},
    {43, {Input::Escape}, 1, 0, 6, 0.25, true},
    {44, {Input::Escape}, 1, 0, 6, 0.25},
    {45, {Input::Escape}, 1, 0, 6, 0.25},
    {48, {Input::Escape}, 1, 0, 6, 0.25},
};

const Acting* rowOf(std::int32_t scene) {
    for (const Acting& a : acting)
        if (a.scene == scene) return &a;
    return nullptr;
}

}  // namespace

void SceneEventSheet::init() {
    const Acting* row = rowOf(scene);
    if (!row) return;
    // After the scene's own behaviours have started the isometric engine.
    if (row->loadsActors) runLater(10, runtime::makeFunction([this](const runtime::List&) { loadActors(); }), nullptr);
    for (int i = 0; i < row->count; ++i) {
        runtime::Dynamic handler = runtime::makeFunction([this](const runtime::List&) { moveOn(); });
        switch (row->inputs[i]) {
            case Input::Mouse: addMousePressedListener(handler); break;
            case Input::Key: addAnyKeyPressedListener(handler); break;
            case Input::Timer: runLater(row->timerMs, handler, nullptr); break;
            case Input::Escape:
                addKeyStateListener("escape", runtime::makeFunction([this](const runtime::List& args) {
                                        if (support::pressed(args)) moveOn();
                                    }));
                break;
        }
    }
}

void SceneEventSheet::loadActors() {
    if (!support::enabled(*this) || !engine || !engine->allActors) return;
    // The loading makes actors of its own (image actors): the scene's, first.
    std::vector<ActorPtr> loading;
    for (const auto& [id, v] : *engine->allActors)
        if (auto a = v.objectAs<com::corvex::models::Actor>(); a && !a->dead && !a->recycled && a->hasBehavior("Load Meta"))
            loading.push_back(a);
    for (const auto& a : loading) a->say("Load Meta", "_customEvent_doLoad", nullptr);
}

void SceneEventSheet::moveOn() {
    const Acting* row = rowOf(scene);
    if (!row || !support::enabled(*this)) return;
    support::switchToScene(row->next, nullptr, createCrossfadeTransition(row->crossfade));
}

RUNTIME_CLASS_TABLE(SceneEventSheet, "scripts.SceneEventSheet")
    RUNTIME_METHOD(init)
RUNTIME_CLASS_TABLE_END(SceneEventSheet)

#define BRENIC_SCENE_SHEET_TABLE(N)                                       \
    RUNTIME_CLASS_TABLE(SceneEvents_##N, "scripts.SceneEvents_" #N)       \
        RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)               \
    RUNTIME_CLASS_TABLE_END(SceneEvents_##N)
BRENIC_EACH_SCENE_SHEET(BRENIC_SCENE_SHEET_TABLE)
#undef BRENIC_SCENE_SHEET_TABLE

}  // namespace scripts
