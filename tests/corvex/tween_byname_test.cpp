#include <gtest/gtest.h>

#include "com/corvex/utils/motion/Easing.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Function.h"

using namespace com::corvex::utils::motion;
using runtime::Dynamic;

TEST(TweenByName, EasingTableAndCurvesAnswerByName) {
    const runtime::ClassInfo* easing = runtime::classes::find("com.corvex.utils.motion.Easing");
    ASSERT_TRUE(easing);
    auto [found, v] = easing->getStaticByName("quadInOut");
    ASSERT_TRUE(found);
    EXPECT_EQ(v.objectAs<QuadInOut>(), Easing::quadInOut);
    // A write must bring the member's own class.
    EXPECT_TRUE(easing->setStaticByName("quadIn", Dynamic(Easing::quadOut)));
    EXPECT_EQ(Easing::get("quadIn")->apply(0.25), 0.0625);
    auto fresh = std::make_shared<QuadIn>();
    easing->setStaticByName("quadIn", Dynamic(fresh));
    EXPECT_EQ(Easing::quadIn, fresh);
    EXPECT_FALSE(easing->getStaticByName("PI").first);  // the constants are not served

    // "apply" as a method value bound to the instance gives the virtual's result.
    for (auto n : Easing::names()) {
        auto curve = Easing::get(n);
        Dynamic apply = curve->getField("apply");
        ASSERT_TRUE(apply.isFunction()) << n;
        EXPECT_EQ(apply.call({0.3}).toFloat(), curve->apply(0.3)) << n;
    }
    EXPECT_TRUE(runtime::classes::find("com.corvex.utils.motion.ElasticOutIn"));
}

TEST(TweenByName, TweensAndManagerByName) {
    TweenManager::resetStatics();
    auto t = std::make_shared<TweenFloat>();
    std::vector<Dynamic> fields;
    t->listFields(fields);
    EXPECT_EQ(fields, (std::vector<Dynamic>{"startValue", "endValue", "value", "easing", "time", "duration",
                                            "active", "paused", "updated", "finished"}));
    int done = 0;
    t->setField("onComplete", runtime::makeFunction([&](const runtime::List&) { ++done; }));
    EXPECT_TRUE(t->getField("onComplete").isFunction());
    Dynamic r = t->getField("tween").call({0, 10, Dynamic(Easing::linear), 20});
    EXPECT_EQ(r.objectAs<TweenFloat>(), t);
    t->setField("easing", Dynamic("not a curve"));
    EXPECT_EQ(t->easing, nullptr);
    t->easing = Easing::linear;
    const runtime::ClassInfo* mgr = runtime::classes::find("com.corvex.utils.motion.TweenManager");
    ASSERT_TRUE(mgr);
    EXPECT_EQ(mgr->getStaticByName("activeObjects").second.list()->size(), 1u);
    mgr->getStaticByName("update").second.call({20});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t->getField("value").toFloat(), 10);
    Dynamic timer = mgr->getStaticByName("timer").second.call({0});
    EXPECT_TRUE(timer.objectAs<TweenTimer>()->finished);
    TweenManager::resetStatics();
}
