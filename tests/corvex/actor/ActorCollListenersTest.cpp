// Actor values, listener bookkeeping, created and killed listeners, and the
// states of death and pausing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "runtime/Function.h"

using com::corvex::models::Actor;
using com::corvex::models::actor::ActorType;

namespace {

/// An actor with the lists the constructor makes.
std::shared_ptr<Actor> listenerActor() {
    auto a = std::make_shared<Actor>();
    a->registry = std::make_shared<runtime::TextMap>();
    a->allListeners = std::make_shared<runtime::IntMap>();
    a->allListenerReferences = std::make_shared<runtime::List>();
    // Walks over the addresses of the members so that each one gets a list of its own; sharing one
    // list would make the tests see each other's listeners.
    for (auto* list : {&a->whenCreatedListeners, &a->whenUpdatedListeners, &a->whenDrawingListeners,
                       &a->whenKilledListeners, &a->mouseOverListeners, &a->positionListeners,
                       &a->collisionListeners})
        *list = std::make_shared<runtime::List>();
    return a;
}

// The log is captured by reference and must outlive the callable, while the name is copied because
// the argument may be a temporary.
runtime::Dynamic recorder(std::vector<std::string>& log, const std::string& name) {
    return runtime::makeFunction([&log, name](const runtime::List&) { log.push_back(name); });
}

}  // namespace

TEST(ActorCollListenersTest, ActorValues) {
    auto a = listenerActor();
    EXPECT_TRUE(a->getActorValue("hp").isNull());
    // The answer has three states: true, false, and null when the actor has no registry at all,
    // which is why the type is checked as well as the value.
    EXPECT_FALSE(a->hasActorValue("hp").toBool());
    EXPECT_TRUE(a->hasActorValue("hp").isBool());
    a->setActorValue("hp", runtime::Dynamic(3));
    EXPECT_EQ(a->getActorValue("hp").toInt(), 3);
    EXPECT_TRUE(a->hasActorValue("hp").toBool());
    // Storing null makes the value count as absent.
    a->setActorValue("hp", runtime::Dynamic());
    EXPECT_FALSE(a->hasActorValue("hp").toBool());
    // Without a registry a write is dropped quietly and both reads give null.
    a->registry = nullptr;
    a->setActorValue("hp", runtime::Dynamic(1));
    EXPECT_TRUE(a->getActorValue("hp").isNull());
    EXPECT_TRUE(a->hasActorValue("hp").isNull());
}

// registerListener only notes which callable belongs to which list; putting the callable into the
// list is the caller's job. removeAllListeners later goes through those notes and takes the
// callables out of their lists.
TEST(ActorCollListenersTest, RegisteredListenersAreTakenOutEverywhere) {
    auto a = listenerActor();
    auto elsewhere = std::make_shared<runtime::List>();
    std::vector<std::string> log;
    auto f = recorder(log, "f");
    auto g = recorder(log, "g");
    auto other = recorder(log, "other");
    // f twice into one list, g into the actor's own list.
    elsewhere->push_back(f);
    a->registerListener(elsewhere, f);
    elsewhere->push_back(other);
    // The second f sits behind an unrelated listener, so the removal has to find both copies and
    // leave the one between them.
    elsewhere->push_back(f);
    a->registerListener(elsewhere, f);
    a->whenUpdatedListeners->push_back(g);
    a->registerListener(a->whenUpdatedListeners, g);
    // Registering the same list again adds no new reference. There are two lists, and the entry
    // under key 0 holds f twice for the first of them.
    ASSERT_EQ(a->allListenerReferences->size(), 2u);
    EXPECT_EQ((*a->allListeners)[0].list()->size(), 2u);
    // A list that no longer holds its callable is left alone.
    auto gone = std::make_shared<runtime::List>();
    // g was never put into this list, so the removal finds nothing to take out and must not remove
    // the unrelated entry instead.
    a->registerListener(gone, g);
    gone->push_back(other);

    a->removeAllListeners();
    ASSERT_EQ(elsewhere->size(), 1u);
    EXPECT_TRUE((*elsewhere)[0] == other);
    EXPECT_TRUE(a->whenUpdatedListeners->empty());
    EXPECT_EQ(gone->size(), 1u);
    EXPECT_TRUE(a->allListenerReferences->empty());
}

TEST(ActorCollListenersTest, ResetKeepsOnlyTheCreatedListeners) {
    auto a = listenerActor();
    std::vector<std::string> log;
    for (auto* list : {&a->whenCreatedListeners, &a->whenUpdatedListeners, &a->whenDrawingListeners,
                       &a->whenKilledListeners, &a->mouseOverListeners, &a->positionListeners,
                       &a->collisionListeners})
        (*list)->push_back(recorder(log, "x"));
    // Registered so that allListeners has an entry whose removal can be seen below.
    a->registerListener(a->whenUpdatedListeners, (*a->whenUpdatedListeners)[0]);
    // The counters are set by hand to values that do not match the lists, so the zeros below can
    // only come from the reset.
    a->positionListenerCount = 2;
    a->collisionListenerCount = 3;
    a->resetListeners();
    EXPECT_EQ(a->whenCreatedListeners->size(), 1u);
    for (auto& list : {a->whenUpdatedListeners, a->whenDrawingListeners, a->whenKilledListeners,
                       a->mouseOverListeners, a->positionListeners, a->collisionListeners})
        EXPECT_TRUE(list->empty());
    EXPECT_EQ(a->positionListenerCount, 0);
    EXPECT_EQ(a->collisionListenerCount, 0);
    EXPECT_TRUE(a->allListeners->empty());
}

// The created listeners may edit their own list while it is being walked. After the first one
// erases itself, the adder moves to the front and must still run, and what the adder appends runs
// in the same walk.
TEST(ActorCollListenersTest, CreatedListenersSurviveChangesDuringTheirWalk) {
    auto a = listenerActor();
    a->physicsMode = 1;
    std::vector<std::string> log;
    auto list = a->whenCreatedListeners;
    list->push_back(runtime::makeFunction([&](const runtime::List& args) {
        log.push_back("self-removing");
        EXPECT_EQ(args.size(), 1u);  // the list only
        args[0].list()->erase(args[0].list()->begin());
    }));
    list->push_back(runtime::makeFunction([&](const runtime::List& args) {
        log.push_back("adder");
        args[0].list()->push_back(recorder(log, "added"));
    }));
    a->initScripts();
    EXPECT_EQ(log, (std::vector<std::string>{"self-removing", "adder", "added"}));
    EXPECT_TRUE(a->handlesCollisions);

    // In physics mode 2 initScripts calls no created listener and switches collision handling off,
    // even though it was on before. The last log entry therefore stays the one from the first
    // actor.
    auto minimal = listenerActor();
    minimal->physicsMode = 2;
    minimal->handlesCollisions = true;
    minimal->whenCreatedListeners->push_back(recorder(log, "never"));
    minimal->initScripts();
    EXPECT_FALSE(minimal->handlesCollisions);
    EXPECT_EQ(log.back(), "added");
}

// The actor already counts as not alive when its killed listeners run. Listeners it registered in
// foreign lists are taken out as well.
TEST(ActorCollListenersTest, DieRunsKilledListenersAndTakesRegisteredOnesOut) {
    auto a = listenerActor();
    std::vector<std::string> log;
    auto elsewhere = std::make_shared<runtime::List>();
    auto mine = recorder(log, "mine");
    elsewhere->push_back(mine);
    a->registerListener(elsewhere, mine);
    a->whenKilledListeners->push_back(runtime::makeFunction([&](const runtime::List& args) {
        log.push_back("first");
        EXPECT_FALSE(a->isAlive());
        // As with the created listeners, removing itself must not make the walk skip the next one.
        args[0].list()->erase(args[0].list()->begin());
    }));
    a->whenKilledListeners->push_back(recorder(log, "second"));
    EXPECT_TRUE(a->isAlive());
    a->die();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(a->isDying());
    EXPECT_FALSE(a->isAlive());
    EXPECT_TRUE(elsewhere->empty());
    // Nothing stops a second call from running the list again. The listeners here were pushed
    // without being registered, so the first death left the remaining one in place.
    a->die();  // runs again; the self-removed one is gone
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second"}));

    // Being recycled or being dead is each enough on its own to make an actor not alive.
    auto recycled = listenerActor();
    recycled->recycled = true;
    EXPECT_FALSE(recycled->isAlive());
    auto dead = listenerActor();
    dead->dead = true;
    EXPECT_FALSE(dead->isAlive());
}

// Pausing is decided by the actor's type. An actor without a type cannot be paused, and the two
// types below differ in the middle one of their last three flags, which allows it.
TEST(ActorCollListenersTest, OnlyPausableTypesPause) {
    auto typeless = listenerActor();
    typeless->pause();
    EXPECT_FALSE(typeless->isPaused());
    EXPECT_FALSE(typeless->isPausable());
    auto fixed = listenerActor();
    fixed->type = std::make_shared<ActorType>(1, -1, "Rock", 3, 0, nullptr, nullptr, 1, false, false, false);
    fixed->pause();
    EXPECT_FALSE(fixed->isPaused());
    auto pausable = listenerActor();
    pausable->physicsMode = 1;
    pausable->type = std::make_shared<ActorType>(2, -1, "Bird", 3, 0, nullptr, nullptr, 1, false, true, false);
    pausable->pause();
    EXPECT_TRUE(pausable->isPaused());
    pausable->unpause();
    EXPECT_FALSE(pausable->isPaused());
}

TEST(ActorCollListenersTest, FollowingNoOneDoesNothing) {
    auto a = listenerActor();
    a->physicsMode = 1;
    // A starting value other than zero, so a jump to the origin or to the offset would show.
    a->realX = 5;
    a->follow(nullptr);
    a->followWithOffset(nullptr, 3, 4);
    EXPECT_EQ(a->realX, 5);
}
