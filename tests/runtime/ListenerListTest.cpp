#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"
#include "runtime/ListenerList.h"
#include "runtime/Trace.h"

using runtime::Dynamic;
using runtime::List;
using runtime::ListenerList;
namespace listenerprobe {

using runtime::ListenerList;

class Watcher : public runtime::Object {
    RUNTIME_CLASS(Watcher, runtime::Object)
    int hits = 0;
    void onEvent(Dynamic, Dynamic) { ++hits; }
    // Leaves the list it is called from, found by looking itself up again.
    void leave(Dynamic listeners) {
        ++hits;
        ListenerList(listeners.list()).remove(getFieldByName("leave"));
    }
};

RUNTIME_CLASS_TABLE(Watcher, "probe.Watcher")
    RUNTIME_METHOD(onEvent)
    RUNTIME_METHOD(leave)
RUNTIME_CLASS_TABLE_END(Watcher)

}  // namespace listenerprobe

namespace {

// Captures traces for the length of a test.
class TraceCapture {
public:
    TraceCapture() {
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            texts.push_back(text);
        });
    }
    ~TraceCapture() { runtime::setTraceSink(nullptr); }
    std::vector<std::string> texts;
};

class ListenerWalk : public ::testing::Test {
protected:
    ListenerList list;
    std::string order;

    // A listener that writes its tag and then does what `then` says.
    Dynamic make(char tag, std::function<void(const List&)> then = {}) {
        return runtime::makeFunction([this, tag, then](const List& args) {
            order += tag;
            if (then) then(args);
        });
    }
    // Removes this very listener from the list it received (its last argument).
    Dynamic selfRemoving(char tag, std::shared_ptr<Dynamic> self) {
        return make(tag, [self](const List& args) {
            ListenerList(args.back().list()).remove(*self);
        });
    }
};

TEST_F(ListenerWalk, CallsEachWithTheArgumentsAndTheList) {
    List got;
    list.add(runtime::makeFunction([&](const List& args) { got = args; }));
    list.invoke({1, "two"});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(got[0].identical(1));
    EXPECT_TRUE(got[1].identical("two"));
    EXPECT_TRUE(got[2].identical(list.value()));
}

TEST_F(ListenerWalk, NoDuplicateCheck) {
    Dynamic a = make('a');
    list.add(a);
    list.add(a);
    list.invoke();
    EXPECT_EQ(order, "aa");
    EXPECT_TRUE(list.remove(a));
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(ListenerWalk, SelfRemovalDoesNotSkipTheNext) {
    auto self = std::make_shared<Dynamic>();
    *self = selfRemoving('b', self);
    list.add(make('a'));
    list.add(*self);
    list.add(make('c'));
    list.add(make('d'));
    list.invoke();
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(list.size(), 3u);
    order.clear();
    list.invoke();
    EXPECT_EQ(order, "acd");
    *self = Dynamic();
}

TEST_F(ListenerWalk, EveryListenerRemovingItself) {
    std::vector<std::shared_ptr<Dynamic>> selves;
    for (char t : std::string("abcde")) {
        selves.push_back(std::make_shared<Dynamic>());
        *selves.back() = selfRemoving(t, selves.back());
        list.add(*selves.back());
    }
    list.invoke();
    EXPECT_EQ(order, "abcde");
    EXPECT_TRUE(list.empty());
    for (auto& s : selves) *s = Dynamic();
}

TEST_F(ListenerWalk, RemovingTheNextOneSkipsIt) {
    Dynamic c = make('c');
    list.add(make('a'));
    list.add(make('b', [&](const List&) { list.remove(c); }));
    list.add(c);
    list.add(make('d'));
    list.invoke();
    EXPECT_EQ(order, "abd");
}

TEST_F(ListenerWalk, RemovingAnEarlierOneSkipsTheNext) {
    // Only self-removal is made up for.
    Dynamic a = make('a');
    list.add(a);
    list.add(make('b', [&](const List&) { list.remove(a); }));
    list.add(make('c'));
    list.add(make('d'));
    list.invoke();
    EXPECT_EQ(order, "abd");
}

TEST_F(ListenerWalk, AddedDuringTheWalkRunsInTheSameWalk) {
    bool added = false;
    list.add(make('a', [&](const List& args) {
        if (!added) {
            added = true;
            args.back().list()->push_back(make('z'));
        }
    }));
    list.add(make('b'));
    list.invoke();
    EXPECT_EQ(order, "abz");
}

TEST_F(ListenerWalk, SelfRemovalStepsBackThoughAnEqualEntryStandsLater) {
    // The slot taken out is made up for even when the same listener is in
    // the list once more, so the one after it still runs.
    auto self = std::make_shared<Dynamic>();
    *self = selfRemoving('a', self);
    list.add(*self);
    list.add(make('b'));
    list.add(*self);
    list.add(make('c'));
    list.invoke();
    EXPECT_EQ(order, "abac");
    EXPECT_EQ(list.size(), 2u);
    *self = Dynamic();
}

TEST_F(ListenerWalk, LeavingAndComingBackAtTheEndStillStands) {
    // Neither the slot nor its neighbours tell; the search finds the entry,
    // so the walk does not step back (and the one after it is skipped).
    auto self = std::make_shared<Dynamic>();
    bool again = false;
    *self = make('a', [&, self](const List& args) {
        if (again) return;
        again = true;
        ListenerList l(args.back().list());
        l.remove(*self);
        l.add(*self);
    });
    list.add(*self);
    list.add(make('b'));
    list.add(make('c'));
    list.invoke();
    EXPECT_EQ(order, "aca");
    *self = Dynamic();
}

TEST_F(ListenerWalk, ClearingTheListEndsTheWalk) {
    list.add(make('a', [&](const List&) { list.clear(); }));
    list.add(make('b'));
    list.invoke();
    EXPECT_EQ(order, "a");
}

TEST_F(ListenerWalk, TextFailureIsTracedAndTheWalkGoesOn) {
    TraceCapture capture;
    list.add(make('a', [](const List&) { throw runtime::Failure("broken listener"); }));
    list.add(Dynamic());  // an empty entry fails as text too
    list.add(make('b'));
    list.invoke();
    EXPECT_EQ(order, "ab");
    ASSERT_EQ(capture.texts.size(), 2u);
    EXPECT_EQ(capture.texts[0], "broken listener");
    EXPECT_EQ(capture.texts[1], "Null Function Pointer");
}

TEST_F(ListenerWalk, SelfRemovalThenFailureDoesNotStepBack) {
    // After a failure the walk goes straight to the next index.
    TraceCapture capture;
    auto self = std::make_shared<Dynamic>();
    *self = make('a', [&](const List& args) {
        ListenerList(args.back().list()).remove(*self);
        throw runtime::Failure("after removing");
    });
    list.add(*self);
    list.add(make('b'));
    list.add(make('c'));
    list.invoke();
    EXPECT_EQ(order, "ac");
    EXPECT_EQ(capture.texts.size(), 1u);
    *self = Dynamic();
}

TEST_F(ListenerWalk, OtherFailuresLeaveTheWalk) {
    list.add(make('a', [](const List&) { throw runtime::Failure(Dynamic(42)); }));
    list.add(make('b'));
    EXPECT_THROW(list.invoke(), runtime::Failure);
    list.clear();
    list.add(make('c', [](const List&) { throw std::runtime_error("x"); }));
    list.add(make('d'));
    EXPECT_THROW(list.invoke(), std::runtime_error);
    EXPECT_EQ(order, "ac");
}

TEST_F(ListenerWalk, MethodValuesAreFoundByEquality) {
    auto w = std::make_shared<listenerprobe::Watcher>();
    auto other = std::make_shared<listenerprobe::Watcher>();
    list.add(w->getFieldByName("onEvent"));
    list.add(other->getFieldByName("onEvent"));
    list.invoke({1});
    EXPECT_EQ(w->hits, 1);
    EXPECT_EQ(other->hits, 1);
    EXPECT_TRUE(list.contains(w->getFieldByName("onEvent")));
    EXPECT_TRUE(list.remove(w->getFieldByName("onEvent")));
    EXPECT_FALSE(list.remove(w->getFieldByName("onEvent")));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.list()->at(0).function()->boundObject(), other.get());
}

TEST_F(ListenerWalk, SelfRemovalThroughAFreshMethodValue) {
    auto w = std::make_shared<listenerprobe::Watcher>();
    list.add(make('a'));
    list.add(w->getFieldByName("leave"));
    list.add(make('b'));
    list.invoke();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(w->hits, 1);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(ListenerWalk, LeavingByIdentityDuringTheWalk) {
    // Listeners that know themselves by a plain pointer leave the list they
    // receive; the one after each still runs, and the list ends empty of them.
    std::vector<const runtime::Function*> selves(3, nullptr);
    list.add(make('a'));
    for (std::size_t i = 0; i < selves.size(); ++i) {
        Dynamic f = make(static_cast<char>('b' + i), [&selves, i](const List& args) {
            EXPECT_TRUE(ListenerList::removeCallableFrom(args.back(), *selves[i]));
            EXPECT_FALSE(ListenerList::removeCallableFrom(args.back(), *selves[i]));
        });
        selves[i] = f.callable();
        list.add(f);
    }
    list.add(make('z'));
    list.invoke();
    EXPECT_EQ(order, "abcdz");
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(ListenerList::removeCallableFrom(Dynamic(3), *list.list()->at(0).callable()));
}

TEST_F(ListenerWalk, RemovalByIdentityIgnoresEqualMethodValues) {
    // Two method values of one member of one object are equal, but only the
    // very callable given is taken out by identity.
    auto w = std::make_shared<listenerprobe::Watcher>();
    Dynamic first = w->getFieldByName("onEvent");
    Dynamic second = w->getFieldByName("onEvent");
    ASSERT_FALSE(first.identical(second));
    list.add(first);
    list.add(second);
    EXPECT_TRUE(list.removeCallable(*second.callable()));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.list()->at(0).identical(first));
    EXPECT_FALSE(list.removeCallable(*second.callable()));
    EXPECT_TRUE(list.remove(second));  // by value it is equal to the first
    EXPECT_TRUE(list.empty());
}

TEST_F(ListenerWalk, TheListMayBeReplacedByItsOwnerDuringTheWalk) {
    ListenerList owner;
    owner.add(make('a', [&](const List&) { owner = ListenerList(); }));
    owner.add(make('b'));
    owner.invoke();
    EXPECT_EQ(order, "ab");
    EXPECT_TRUE(owner.empty());
}

}  // namespace
