/*
 * The tween classes and their manager are driven here through names and dynamic values, the way
 * script code reaches them. Fields are read and written with getField and setField, and the
 * manager's statics are found through the class registry. The tests check that values of the wrong
 * type are turned into null or dropped, and that calls by name act on the same static lists as
 * direct calls, which is why each test resets them at its start and end.
 */
#include <gtest/gtest.h>

#include "com/corvex/utils/motion/Easing.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Function.h"

using namespace com::corvex::utils::motion;
using runtime::Dynamic;

TEST(TweenByName, TweensAndManagerByName) {
    TweenManager::resetStatics();
    auto t = std::make_shared<TweenFloat>();
    runtime::List fields;
    t->listFields(fields);
    // The order is part of the expectation, with the range and value ahead of the state shared by
    // tweens. The callback fields can be reached by name but are not listed.
    EXPECT_EQ(fields, (runtime::List{"startValue", "endValue", "value", "easing", "time", "duration",
                                            "active", "paused", "updated", "finished"}));
    int done = 0;
    t->setField("onComplete", runtime::makeFunction([&](const runtime::List&) { ++done; }));
    EXPECT_TRUE(t->getField("onComplete").isFunction());
    Dynamic r = t->getField("tween").call({0, 10, Dynamic(Easing::linear), 20});
    // The call returns the tween itself and not a copy, so calls can be chained by name too.
    EXPECT_EQ(r.objectAs<TweenFloat>(), t);
    t->setField("easing", Dynamic("not a curve"));
    // A value of the wrong type clears the field instead of keeping the old curve, so a working
    // curve is put back before the update below.
    EXPECT_EQ(t->easing, nullptr);
    t->easing = Easing::linear;
    const runtime::ClassInfo* mgr = runtime::classes::find("com.corvex.utils.motion.TweenManager");
    ASSERT_TRUE(mgr);
    EXPECT_EQ(mgr->getStaticByName("activeObjects").second.list()->size(), 1u);
    // 20 ms is the whole duration, so this single update completes the tween: done becomes 1 and
    // the value 10.
    mgr->getStaticByName("update").second.call({20});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t->getField("value").toFloat(), 10);
    Dynamic timer = mgr->getStaticByName("timer").second.call({0});
    EXPECT_TRUE(timer.objectAs<TweenTimer>()->finished);
    TweenManager::resetStatics();
}

TEST(TweenByName, CallbacksAndListsThroughTheTable) {
    TweenManager::resetStatics();
    auto t = std::make_shared<TweenFloat>();
    int updates = 0;
    auto onUpdate = runtime::makeFunction([&](const runtime::List&) { ++updates; });
    Dynamic chained = t->getField("doOnUpdate").call({onUpdate});
    EXPECT_EQ(chained.objectAs<TweenFloat>(), t);  // chains with the tween itself
    // The dynamic function must come back as the same object, not as a new wrapper around it, or
    // comparing callbacks by identity would fail.
    EXPECT_TRUE(t->getField("onUpdate").identical(onUpdate));  // read back as the value given
    // Something that cannot be called leaves the callback empty, so completing the tween has
    // nothing to run.
    t->setField("onComplete", "not callable");
    EXPECT_FALSE(t->onComplete);
    t->getField("_tween").call({Dynamic(), 30});  // no easing: the linear one
    EXPECT_EQ(t->easing, Easing::linear);
    const runtime::ClassInfo* mgr = runtime::classes::find("com.corvex.utils.motion.TweenManager");
    ASSERT_TRUE(mgr);
    // A written list keeps its tweens only, each listed once.
    auto other = std::make_shared<TweenTimer>();
    // The string is skipped without failing the write. t is already on the list from _tween and
    // must still end up there once.
    EXPECT_TRUE(mgr->setStaticByName("activeObjects", Dynamic::newList({Dynamic(t), "x", Dynamic(other)})));
    EXPECT_EQ(TweenManager::activeObjects, (std::vector<TweenObjectPtr>{t, other}));
    EXPECT_TRUE(t->listed());
    EXPECT_TRUE(mgr->setStaticByName("finishedObjects", Dynamic::newList({Dynamic(), Dynamic(other)})));
    EXPECT_EQ(TweenManager::finishedObjects, (std::vector<TweenObjectPtr>{other}));
    // A null argument has to be ignored, since an empty entry would be met by the update that
    // follows.
    mgr->getStaticByName("markActive").second.call({Dynamic()});  // nothing to list
    mgr->getStaticByName("update").second.call({10});
    // One step of 10 out of 30 ms gives one onUpdate call, which confirms that t was not listed
    // twice by the write.
    EXPECT_EQ(updates, 1);
    TweenManager::resetStatics();
}
