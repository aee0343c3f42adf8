// The preloader display: the progress handed on unchanged, and the end of
// the preloader once loading is complete and no advertisement plays,
// whichever comes last, off the display list before its listeners run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Function.h"
#include "scripts/scene/CorvexPreloader.h"

namespace scripts_test {

namespace {

using scripts::CorvexPreloader;
using scripts::LoadProgressEvent;

// Runs the preloader on a small stage and writes what listeners observe into one ordered list of
// strings. Progress and completion events are heard on the parent sprite, while the finish
// callback also notes whether the preloader still had a parent when it ran. The tests drive
// loading and advertisement calls in different orders, then compare that list and the display
// state.
struct Root {
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(480, 272);
    std::shared_ptr<platform::Sprite> top = std::make_shared<platform::Sprite>();
    std::shared_ptr<CorvexPreloader> preloader;
    std::vector<std::string> seen;

    // The listeners capture this, so a Root must stay where it was built and not be copied or
    // moved.
    Root() {
        stage->addChild(top);
        preloader = CorvexPreloader::create(top);
        preloader->onComplete->push_back(runtime::makeFunction([this](const runtime::List&) {
            seen.push_back(preloader->parent() ? "complete on the list" : "complete off the list");
        }));
        for (const char* type : {LoadProgressEvent::PROGRESS, LoadProgressEvent::COMPLETE})
            top->addEventListener(type, [this](platform::Event& e) {
                // The unchecked cast relies on events of these two types being LoadProgressEvent
                // objects.
                auto& p = static_cast<LoadProgressEvent&>(e);
                seen.push_back(e.type() + " " + std::to_string(p.bytesLoaded) + "/" + std::to_string(p.bytesTotal));
            });
    }
};

TEST(Preloader, ItFinishesWhenLoadingIsCompleteAndNoAdvertisementPlays) {
    struct Case {
        const char* what;
        std::vector<const char*> calls;  // "ad", "loaded", "adFinished"
        // Counted from 1: with "ad", "loaded", "adFinished", a value of 3 means the finish comes
        // at index 2, and the repeated "adFinished" must not add another.
        std::size_t completeAfter;       // the call after which onComplete has fired (0: never)
    };
    const Case cases[] = {
        {"no advertisement", {"loaded"}, 1},
        {"advertisement first", {"ad", "loaded", "adFinished", "adFinished"}, 3},
        {"advertisement over before loading", {"adFinished", "loaded"}, 2},
        {"advertisement never over", {"ad", "loaded"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Root r;
        EXPECT_EQ(r.preloader->parent(), r.top.get());
        // The counter is static and keeps running across cases, so only the difference from here
        // is compared.
        const int boxes = scripts::SplashBox::made;
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            const std::string call = c.calls[i];
            if (call == "ad") r.preloader->adPlaying = true;
            if (call == "loaded") r.preloader->onLoaded();
            if (call == "adFinished") r.preloader->adFinished();
            // Zero must be tested first, since i + 1 >= 0 would hold after every call.
            const bool done = c.completeAfter && i + 1 >= c.completeAfter;
            EXPECT_EQ(std::count(r.seen.begin(), r.seen.end(), "complete off the list"), done ? 1 : 0) << call;
        }
        EXPECT_EQ(scripts::SplashBox::made - boxes, c.completeAfter ? 1 : 0) << "one splash box per unload";
        EXPECT_EQ(r.preloader->parent() == nullptr, c.completeAfter != 0);
        EXPECT_TRUE(r.preloader->ready);
    }
}

TEST(Preloader, ProgressIsPassedOnUnchangedAndCompletionReportsTheWholeOnce) {
    Root r;
    r.preloader->onUpdate(0, 0);
    r.preloader->onUpdate(5, 12);
    EXPECT_EQ(r.preloader->loadInformation().bytesLoaded, 5);
    // A preloader taken off its root earlier is not removed again.
    r.top->removeChild(r.preloader.get());
    r.preloader->onLoaded();
    r.preloader->onLoaded();
    // The last update was 5 of 12, so completion reports 12/12, once; the second onLoaded adds
    // only another finish callback.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"progress 0/0", "progress 5/12", "complete 12/12",
                                                "complete off the list", "complete off the list"}));
    EXPECT_EQ(r.stage->focus(), nullptr);
    EXPECT_NE(runtime::classes::find("scripts.CorvexPreloader"), nullptr);
    EXPECT_NE(runtime::classes::find("scripts.SplashBox"), nullptr);
}

}  // namespace

}  // namespace scripts_test
