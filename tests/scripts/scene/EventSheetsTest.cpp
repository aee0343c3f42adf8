// The event sheets of scenes and actor types: the sheets that move the game
// on to their next scene on a key, a mouse press or a timer, the quiet ones,
// and what the actor sheets do to their actor.

#include "BehaviorTestSupport.h"

#include "com/corvex/graphics/transitions/CrossfadeTransition.h"
#include "runtime/ClassRegistry.h"
#include "scripts/scene/ActorEvents.h"
#include "scripts/scene/SceneEvents.h"

namespace scripts_test {

namespace {

using scripts::ActorEventSheet;
using scripts::SceneEventSheet;

class EventSheetsTest : public SceneTest {
protected:
    void gameScenes() { scenes({3, 6, 9, 12, 13, 14, 15, 16, 19, 23, 25, 29, 30, 32, 33, 43, 44, 45, 48}); }
    std::shared_ptr<SceneEventSheet> sheet(int scene, bool enabled = true) {
        const std::string n = std::to_string(scene);
        return add<SceneEventSheet>("Scene Events " + n, "scripts.SceneEvents_" + n, [](SceneEventSheet&) {}, enabled);
    }
    std::size_t registered() const {
        auto size = [](const runtime::ListPtr& l) { return l ? l->size() : 0; };
        return size(engine->whenAnyKeyPressedListeners) + size(engine->whenMousePressedListeners) +
               size(engine->tasks);
    }
};

enum class Input { Key, Mouse, Timer, Escape };

TEST_F(EventSheetsTest, ActingSceneSheetsMoveOnByTheirInputsWithACrossfade) {
    struct Case {
        int scene;
        Input input;
        int next;
        double crossfade;
        int timerMs;
    };
    const Case cases[] = {
        {12, Input::Key, 13, 0.1, 0},    {12, Input::Mouse, 13, 0.1, 0},  {13, Input::Key, 14, 0.1, 0},
        {13, Input::Mouse, 14, 0.1, 0},  {14, Input::Key, 15, 0.1, 0},    {14, Input::Mouse, 15, 0.1, 0},
        {23, Input::Key, 9, 0.5, 0},     {23, Input::Mouse, 9, 0.5, 0},   {9, Input::Key, 15, 0.01, 0},
        {9, Input::Mouse, 15, 0.01, 0},  {9, Input::Timer, 15, 0.01, 1000}, {16, Input::Key, 15, 0.01, 0},
        {16, Input::Mouse, 15, 0.01, 0}, {16, Input::Timer, 15, 0.01, 4500}, {32, Input::Key, 15, 0.01, 0},
        {32, Input::Mouse, 15, 0.01, 0}, {43, Input::Escape, 6, 0.25, 0}, {44, Input::Escape, 6, 0.25, 0},
        {45, Input::Escape, 6, 0.25, 0}, {48, Input::Escape, 6, 0.25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " input " + std::to_string(static_cast<int>(c.input)));
        restart();
        gameScenes();
        sheet(c.scene);
        EXPECT_EQ(switchedTo(), 0);
        switch (c.input) {
            case Input::Key: key(65, 'a'); break;
            case Input::Mouse: mousePress(); break;
            case Input::Escape:
                key(65, 'a');
                control("escape", false);
                EXPECT_EQ(switchedTo(), 0) << "another key, or escape's release, changes nothing";
                control("escape", true);
                break;
            case Input::Timer:
                run(c.timerMs - 10);
                EXPECT_EQ(switchedTo(), 0) << "not before the timer's end";
                run(10);
                break;
        }
        EXPECT_EQ(switchedTo(), c.next);
        auto crossfade = std::dynamic_pointer_cast<com::corvex::graphics::transitions::CrossfadeTransition>(entering());
        ASSERT_TRUE(crossfade);
        EXPECT_DOUBLE_EQ(crossfade->duration, c.crossfade);
    }
}

TEST_F(EventSheetsTest, QuietAndDisabledSheetsChangeNothing) {
    // Sheets without handlers register nothing.
    for (int scene : {3, 6, 7, 8, 10, 11, 15, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 33}) {
        SCOPED_TRACE(scene);
        restart();
        gameScenes();
        ASSERT_TRUE(sheet(scene));
        EXPECT_EQ(registered(), 0u);
        key(65, 'a');
        mousePress();
        // Nothing is registered, so no timer can run out later.
        run(100);
        EXPECT_EQ(switchedTo(), 0);
    }
    // A disabled acting sheet ignores its inputs and its timer.
    restart();
    gameScenes();
    sheet(16, false);
    EXPECT_EQ(registered(), 3u);
    key(65, 'a');
    mousePress();
    run(5000);
    EXPECT_EQ(switchedTo(), 0);
    // The next scene missing from the game: traced, no switch.
    restart();
    scenes({12});
    sheet(12);
    key(65, 'a');
    EXPECT_EQ(switchedTo(), 0);
    EXPECT_EQ(traces, std::vector<std::string>{"No scene 13 in the game."});
}

TEST_F(EventSheetsTest, ActorSheetsActOnTheirActor) {
    struct Case {
        int type;
        const char* what;
    };
    // One actor type of each kind: the dart shows its trace, the spawn
    // marker is hidden and always simulated, the spark is a particle that
    // expires, the pillar casts no shadow, the shadow stone is hidden, and
    // the explorer's sheet does nothing.
    const Case cases[] = {{732, "trace"}, {1252, "marker"}, {1004, "particle"},
                          {842, "shadowless"}, {571, "hidden"}, {37, "quiet"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        auto actor = std::make_shared<com::corvex::models::Actor>();
        actor->drawActor = true;
        actor->shadowMultiplier = 1;
        const std::string n = std::to_string(c.type);
        auto sheetOf = addToActor<ActorEventSheet>(actor, "Actor Events " + n, "scripts.ActorEvents_" + n,
                                                   [](ActorEventSheet&) {});
        ASSERT_TRUE(sheetOf);
        const std::string what = c.what;
        EXPECT_EQ(actor->drawTrace, what == "trace");
        EXPECT_EQ(actor->drawActor, what != "marker" && what != "hidden");
        EXPECT_EQ(actor->alwaysSimulate, what == "marker");
        EXPECT_EQ(actor->killLeaveScreen, what == "particle");
        run(10);
        EXPECT_EQ(actor->shadowMultiplier, 1);
        run(10);
        EXPECT_EQ(actor->shadowMultiplier, what == "shadowless" ? 0 : 1) << "after 20 ms";
        EXPECT_EQ(engine->tasks ? engine->tasks->size() : 0u, what == "shadowless" || what == "particle" ? 1u : 0u);
    }
}

TEST_F(EventSheetsTest, EveryActorSheetIsRegisteredByClassName) {
    std::size_t acting = 0, total = 0;
#define COUNT_SHEET(ID, KIND)                                                                    \
    ++total;                                                                                     \
    acting += scripts::ActorSheetKind::KIND != scripts::ActorSheetKind::Quiet;                    \
    EXPECT_NE(runtime::classes::find("scripts.ActorEvents_" #ID), nullptr) << #ID;
    BRENIC_EACH_ACTOR_SHEET(COUNT_SHEET)
#undef COUNT_SHEET
    EXPECT_EQ(total, 255u);
    EXPECT_EQ(acting, 21u);
}

}  // namespace

}  // namespace scripts_test
