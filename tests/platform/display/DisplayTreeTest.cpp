/*
 * Builds small trees of sprites and drives them through calls on the containers, the events and
 * the stage, then compares a log of strings, an order of names, a few coordinates or sampled
 * pixels with what is expected. Logs are filled by listeners that capture local variables by
 * reference, so those locals must stay alive for as long as events are dispatched. Two tests read
 * state shared by the whole process through static calls, the listening dispatchers and the living
 * display objects: one uses an event type of its own and the other compares with a count taken at
 * its start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/Errors.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "runtime/Dynamic.h"

using namespace platform;

namespace {
// The sprite has no drawing and so no size of its own; the name is what order() and the logs show.
std::shared_ptr<Sprite> named(const std::string& n) {
    auto s = std::make_shared<Sprite>();
    s->setName(n);
    return s;
}

// Joins the names from index 0 upwards, bottom child first, so with one-letter names "cab" reads
// as c at 0, a at 1 and b at 2.
std::string order(const DisplayObjectContainer& c) {
    std::string s;
    for (auto& k : c.children()) s += k->name();
    return s;
}

// The rectangle starts at the sprite's own origin and the sprite is moved to x and y. Local points
// therefore run from 0 to w and h, and the position can be changed without redrawing.
std::shared_ptr<Sprite> box(const std::string& n, double x, double y, double w, double h) {
    auto s = named(n);
    s->graphics()->beginFill(0xFF0000);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    s->setX(x);
    s->setY(y);
    return s;
}
}  // namespace

// Each step works on the order left by the one before it, so a step added in the middle shifts the
// expectations that follow.
TEST(DisplayTree, ChildOrderOperations) {
    auto p = named("p");
    auto a = named("a"), b = named("b"), c = named("c");
    p->addChild(a);
    p->addChild(b);
    // Inserting at 0 pushes a and b up by one: "ab" becomes "cab".
    p->addChildAt(c, 0);
    EXPECT_EQ(order(*p), "cab");
    // With three children, 4 lies beyond even the place after the last child, and -1 lies before
    // the first.
    EXPECT_THROW(p->addChildAt(named("x"), 4), RangeError);
    EXPECT_THROW(p->addChildAt(named("x"), -1), RangeError);
    EXPECT_EQ(order(*p), "cab") << "a failed add changes nothing";
    // The index is the one the child ends at: c leaves 0, the others close up, and c lands at 2.
    // With three children 2 is the highest such index, so 3 throws below.
    p->setChildIndex(c, 2);
    EXPECT_EQ(order(*p), "abc");
    EXPECT_THROW(p->setChildIndex(c, 3), RangeError);
    p->swapChildren(a, c);
    EXPECT_EQ(order(*p), "cba");
    // Swaps by position and not by child: "cba" becomes "bca".
    p->swapChildrenAt(0, 1);
    EXPECT_EQ(order(*p), "bca");
    p->addChild(b);  // re-adding moves to the top
    EXPECT_EQ(order(*p), "cab");
    EXPECT_EQ(p->getChildIndex(a.get()), 1);
    EXPECT_EQ(p->getChildByName("b"), b);
    // A search by name answers null when nothing matches, while asking for the index of a
    // stranger, or removing one, throws.
    EXPECT_EQ(p->getChildByName("zz"), nullptr);
    EXPECT_THROW(p->getChildIndex(named("q").get()), ArgumentError);
    EXPECT_THROW(p->removeChild(named("q")), ArgumentError);
    EXPECT_THROW(p->removeChildAt(3), RangeError);
    EXPECT_THROW(a->addChild(p), ArgumentError) << "no cycles";
    // A container added to itself is the shortest cycle, and is refused like the longer one above.
    EXPECT_THROW(p->addChild(p), ArgumentError);
    // Moving to another container removes it from the first.
    auto q = named("q");
    q->addChild(a);
    EXPECT_EQ(order(*p), "cb");
    EXPECT_EQ(a->parent(), q.get());
    // The locals b and c still hold their sprites, so the cleared parent link can be read after
    // the container has let them go.
    p->removeChildren();
    EXPECT_EQ(p->numChildren(), 0);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_TRUE(q->contains(a.get()));
    EXPECT_FALSE(q->contains(b.get()));
}

// The link from child to parent does not keep the parent alive. Leaving the inner block destroys p
// while child lives on, so the link has to be cleared by then or it would point at a dead object.
TEST(DisplayTree, ParentPointerClearedWhenContainerDies) {
    auto child = named("c");
    {
        auto p = named("p");
        p->addChild(child);
        EXPECT_EQ(child->parent(), p.get());
    }
    EXPECT_EQ(child->parent(), nullptr);
}

// Fixes the order of events while addChild is still running: root hears that it was added, then
// that it is on the stage. Its listener adds "late", whose own added event bubbles up to root, and
// only then does inner hear of the stage. "after" comes last, so nothing is put off until addChild
// has returned.
TEST(DisplayTree, AddedToStageFiresInsideAddChild) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto root = named("root");
    auto inner = named("inner");
    root->addChild(inner);
    std::vector<std::string> log;
    bool sawStage = false;
    root->addEventListener(Event::ADDED_TO_STAGE, [&](Event& e) {
        log.push_back("root:addedToStage");
        sawStage = root->stage() == stage.get();
        // Start-up builds its scene here: adding more while the event runs.
        root->addChild(named("late"));
        (void)e;
    });
    inner->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("inner:addedToStage"); });
    // The added event bubbles, so root hears its own and those of its descendants; the target
    // tells them apart.
    root->addEventListener(Event::ADDED, [&](Event& e) { log.push_back(std::string("root:added@") + (e.target() == root.get() ? "self" : "other")); });
    stage->addChild(root);
    log.push_back("after");
    EXPECT_TRUE(sawStage);
    EXPECT_EQ(log, (std::vector<std::string>{"root:added@self", "root:addedToStage", "root:added@other",
                                             "inner:addedToStage", "after"}));
    std::vector<std::string> gone;
    // During the removal event the stage can still be reached from the object. The link is null
    // only once removeChild has returned, as the last check shows.
    inner->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { gone.push_back("inner"); EXPECT_TRUE(inner->stage()); });
    stage->removeChild(root);
    EXPECT_EQ(gone, std::vector<std::string>{"inner"});
    EXPECT_EQ(inner->stage(), nullptr);
}

// The chain is a over b over c, with c as the target. Log entries read listener, phase, current
// object, where phase 1 is capture, 2 the target and 3 bubbling.
TEST(DisplayTree, EventPhasesAndPriorities) {
    auto a = named("a"), b = named("b"), c = named("c");
    a->addChild(b);
    b->addChild(c);
    std::vector<std::string> log;
    auto rec = [&](const std::string& who) {
        // The name is captured by value because the parameter is gone when the listener runs; the
        // log and the sprites are captured by reference and outlive the dispatches.
        return [&, who](Event& e) {
            log.push_back(who + ":" + std::to_string(e.eventPhase()) + ":" + (e.currentTarget() == a.get() ? "a" : e.currentTarget() == b.get() ? "b" : "c"));
        };
    };
    a->addEventListener("ping", rec("aCap"), true);
    a->addEventListener("ping", rec("aBub"));
    b->addEventListener("ping", rec("bCap"), true);
    // Registered as low, high, mid but expected as 5, 0, -5, so the order must come from the
    // priority and not from the time of registration.
    b->addEventListener("ping", rec("bLow"), false, -5);
    b->addEventListener("ping", rec("bHigh"), false, 5);
    b->addEventListener("ping", rec("bMid"), false, 0);
    // A capture listener on the target itself is not called, which is why this name is missing
    // from both expected logs.
    c->addEventListener("ping", rec("cCapIgnored"), true);
    c->addEventListener("ping", rec("cTarget"));
    struct Case { bool bubbles; std::vector<std::string> expect; };
    const Case cases[] = {
        {true, {"aCap:1:a", "bCap:1:b", "cTarget:2:c", "bHigh:3:b", "bMid:3:b", "bLow:3:b", "aBub:3:a"}},
        {false, {"aCap:1:a", "bCap:1:b", "cTarget:2:c"}},
    };
    // An event that does not bubble still passes down through the capture phase; only the phase 3
    // entries fall away.
    for (auto& cs : cases) {
        log.clear();
        Event e("ping", cs.bubbles);
        c->dispatchEvent(e);
        EXPECT_EQ(log, cs.expect) << "bubbles " << cs.bubbles;
        EXPECT_EQ(e.target(), c.get());
    }
}

TEST(DisplayTree, StopPropagationAndRemovalDuringDispatch) {
    auto a = named("a"), b = named("b");
    a->addChild(b);
    std::vector<std::string> log;
    // Declared before the first listener, which captures it by reference and reads it only when
    // the event runs, after it has been assigned.
    EventDispatcher::ListenerPtr second;
    auto first = b->addEventListener("x", [&](Event&) {
        log.push_back("first");
        // Priority 2 runs before priority 1, so this takes away the listener that would come next.
        // The removal counts at once, within the running dispatch.
        b->removeEventListener("x", second);  // by identity, while dispatching
    }, false, 2);
    second = b->addEventListener("x", [&](Event&) { log.push_back("second"); }, false, 1);
    // Stopping propagation keeps the event from the parent but lets the remaining listeners of the
    // same object run, so "fourth" is logged and "parent" is not.
    b->addEventListener("x", [&](Event& e) { log.push_back("third"); e.stopPropagation(); });
    b->addEventListener("x", [&](Event&) { log.push_back("fourth"); }, false, -1);
    a->addEventListener("x", [&](Event&) { log.push_back("parent"); });
    Event e("x", true);
    b->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "fourth"}));
    // Same function pointer added twice is one listener; immediate stop skips the rest.
    log.clear();
    auto c = named("c");
    auto once = std::make_shared<EventDispatcher::Listener>([&](Event& ev) { log.push_back("once"); ev.stopImmediatePropagation(); });
    c->addEventListener("y", once);
    c->addEventListener("y", once);
    c->addEventListener("y", [&](Event&) { log.push_back("never"); });
    Event y("y");
    c->dispatchEvent(y);
    EXPECT_EQ(log, std::vector<std::string>{"once"});
    // One removal undoes both additions of the shared pointer. What still listens is the lambda
    // that the immediate stop skipped.
    c->removeEventListener("y", once);
    EXPECT_TRUE(c->hasEventListener("y"));
}

// A dispatch of a type nobody listens for passes the tree by; the count of
// listening dispatchers follows every way a listener comes and goes.
TEST(DisplayTree, ATypeNobodyListensForIsPassedByUntilSomeoneListens) {
    // The question is asked of every dispatcher in the process, so the type must be one that no
    // other test listens for.
    const std::string type = "probeNobodyElseUses";
    auto a = named("a"), b = named("b"), c = named("c");
    a->addChild(b);
    b->addChild(c);
    EXPECT_FALSE(EventDispatcher::anyListens(type));
    Event quiet(type, true);
    // Even when no one listens, the dispatch reports true and sets the target, so a caller sees no
    // difference.
    EXPECT_TRUE(c->dispatchEvent(quiet));
    EXPECT_EQ(quiet.target(), c.get());

    std::vector<std::string> log;
    // An ancestor's listener, twice the same function: one listener.
    auto up = std::make_shared<EventDispatcher::Listener>([&](Event& e) {
        log.push_back(std::string("a@") + (e.target() == c.get() ? "c" : "other"));
    });
    a->addEventListener(type, up);
    a->addEventListener(type, up);
    {
        // A second dispatcher that listens and is destroyed with its listener.
        auto temp = named("temp");
        temp->addEventListener(type, [&](Event&) { log.push_back("temp"); });
        // While a is not listening, temp alone keeps the type known. The listener goes back before
        // temp is destroyed, so the end of temp must take off its own share and leave that of a.
        a->removeEventListener(type, up);
        EXPECT_TRUE(EventDispatcher::anyListens(type));
        a->addEventListener(type, up);
    }
    Event loud(type, true);
    c->dispatchEvent(loud);
    EXPECT_EQ(log, std::vector<std::string>{"a@c"});
    // Added twice but counted once, so a single removal brings the type back to having no
    // listener.
    a->removeEventListener(type, up);
    EXPECT_FALSE(EventDispatcher::anyListens(type));
    log.clear();
    Event again(type, true);
    c->dispatchEvent(again);
    EXPECT_TRUE(log.empty());

    // The removal events of a subtree reach a listener deep inside it.
    auto stage = std::make_shared<Stage>(32, 32);
    stage->addChild(a);
    // Only a is removed by the call below; c sits two levels beneath it, and neither a nor b
    // listens for the event.
    c->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { log.push_back("c:removedFromStage"); });
    stage->removeChild(a);
    EXPECT_EQ(log, std::vector<std::string>{"c:removedFromStage"});
}

// The listeners add 1, 10 and 100, so the sum tells which of them ran: 11 means the first two once
// each and the destroyed one not at all.
TEST(DisplayTree, EnterFrameReachesEveryListener) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto on = named("on"), off = named("off");
    stage->addChild(on);
    int n = 0;
    on->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++n; });
    off->addEventListener(Event::ENTER_FRAME, [&](Event&) { n += 10; });
    {
        auto temp = named("temp");
        temp->addEventListener(Event::ENTER_FRAME, [&](Event&) { n += 100; });
    }
    stage->dispatchFrame();
    EXPECT_EQ(n, 11) << "off the display list too, as the kit does; dead objects not";
}

TEST(DisplayTree, LocalGlobalAndBounds) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto outer = box("o", 10, 20, 10, 10);
    outer->setScaleX(2);
    auto inner = box("i", 5, 5, 4, 2);
    inner->setRotation(90);
    outer->addChild(inner);
    stage->addChild(outer);
    // Rotating (1, 0) by 90 degrees gives (0, 1); inner's place makes it (5, 6), outer's doubled x
    // makes it (10, 6), and outer's place makes it (20, 26).
    Point g = inner->localToGlobal({1, 0});
    EXPECT_NEAR(g.x, 10 + 2 * 5, 1e-9);
    EXPECT_NEAR(g.y, 20 + 5 + 1, 1e-9);
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    // The 4 by 2 box turned by 90 degrees spans x 3 to 5 and y 5 to 9 in outer. Doubling x and
    // adding 10 gives 16 to 20 on the stage, so the width is 4 and the height 4.
    Rectangle b = inner->getBounds(stage.get());
    EXPECT_NEAR(b.x, 10 + 2 * 3, 1e-9);
    EXPECT_NEAR(b.width, 4, 1e-9);
    EXPECT_NEAR(b.height, 4, 1e-9);
    EXPECT_NEAR(outer->width(), 20, 1e-9);
    // Setting the width changes the scale: the content is 10 wide unscaled, inner lying within it,
    // so 40 needs a scale of 4.
    outer->setWidth(40);
    EXPECT_NEAR(outer->scaleX(), 4, 1e-9);
    inner->setRotation(270);
    EXPECT_NEAR(inner->rotation(), -90, 1e-9);
    // scrollRect shifts the content and crops the bounds.
    auto view = named("v");
    // The content is shifted by -50 both ways, so the box at (55, 52) appears at 100 + 55 - 50 =
    // 105 and y 2, covering 105 to 110. The view's width is that of the rectangle, 20, and not
    // that of the box, 5.
    view->setScrollRect(Rectangle(50, 50, 20, 10));
    view->setX(100);
    stage->addChild(view);
    auto content = box("c", 55, 52, 5, 5);
    view->addChild(content);
    EXPECT_NEAR(content->localToGlobal({0, 0}).x, 105, 1e-9);
    EXPECT_NEAR(view->width(), 20, 1e-9);
    EXPECT_TRUE(content->hitTestPoint(106, 3, true));
    EXPECT_FALSE(content->hitTestPoint(111, 3, true));
}

TEST(DisplayTree, MouseTargetsAndEvents) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto back = box("back", 0, 0, 50, 50);
    auto front = box("front", 20, 20, 50, 50);
    auto label = std::make_shared<Shape>();  // non-interactive child of front
    label->graphics()->beginFill(0);
    label->graphics()->drawRect(60, 60, 20, 20);
    front->addChild(label);
    stage->addChild(back);
    stage->addChild(front);
    struct Case { double x, y; std::string target; };
    // The two boxes overlap at (30, 30), where the one added later wins. At (85, 85) only the
    // label is hit, which stands at 80 to 100 on the stage; as it takes no mouse itself, its
    // parent front is the target. Where nothing is hit the stage is.
    const Case cases[] = {{10, 10, "back"}, {30, 30, "front"}, {85, 85, "front"}, {95, 5, "stage"}};
    auto nameOf = [&](const std::shared_ptr<InteractiveObject>& t) { return t.get() == stage.get() ? "stage" : t->name(); };
    for (auto& c : cases) EXPECT_EQ(nameOf(stage->hitTarget(c.x, c.y)), c.target) << c.x << "," << c.y;
    front->setMouseEnabled(false);
    EXPECT_EQ(nameOf(stage->hitTarget(30, 30)), "back") << "a disabled object lets the mouse through";
    front->setMouseEnabled(true);
    auto child = box("child", 0, 0, 10, 10);
    front->addChild(child);
    EXPECT_EQ(nameOf(stage->hitTarget(25, 25)), "child");
    // With its children shut off, front takes the mouse in their place. This stays so for the
    // input sent below.
    front->setMouseChildren(false);
    EXPECT_EQ(nameOf(stage->hitTarget(25, 25)), "front");
    auto invisible = named("invisible");  // a hit area drawn with alpha 0
    invisible->graphics()->beginFill(0, 0);
    invisible->graphics()->drawRect(90, 0, 10, 10);
    stage->addChild(invisible);
    EXPECT_EQ(nameOf(stage->hitTarget(95, 5)), "invisible");
    stage->removeChild(invisible);

    std::vector<std::string> log;
    for (auto& s : {back, front}) {
        for (const char* t : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT,
                              MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::RIGHT_CLICK,
                              MouseEvent::MOUSE_WHEEL}) {
            std::string who = s->name(), type = t;
            Sprite* self = s.get();  // a shared_ptr here would keep the sprite alive through its own listener
            // Mouse events can also arrive from a descendant, so each listener logs only those
            // aimed at its own sprite.
            s->addEventListener(t, [&log, who, type, self](Event& e) {
                if (e.target() == self) log.push_back(who + ":" + type);
            });
        }
    }
    stage->dispatchInput(MouseMoveInput{10, 10});
    EXPECT_EQ(front->mouseX(), -10);
    EXPECT_EQ(stage->mouseY(), 10);
    stage->dispatchInput(MouseMoveInput{30, 30});
    stage->dispatchInput(MouseButtonInput{true, MouseButton::Left, 30, 30, 1});
    stage->dispatchInput(MouseButtonInput{false, MouseButton::Left, 30, 30, 1});
    // Pressed over front and released over back: the release first moves the mouse, giving the out
    // and over events, then back gets the mouse up. No click follows, as press and release hit
    // different objects.
    stage->dispatchInput(MouseButtonInput{true, MouseButton::Left, 30, 30, 1});
    stage->dispatchInput(MouseButtonInput{false, MouseButton::Left, 10, 10, 1});
    stage->dispatchInput(MouseButtonInput{true, MouseButton::Right, 10, 10, 1});
    stage->dispatchInput(MouseButtonInput{false, MouseButton::Right, 10, 10, 1});
    stage->dispatchInput(MouseWheelInput{10, 10, 3});
    EXPECT_EQ(log, (std::vector<std::string>{
        "back:mouseOver", "back:rollOver",
        "back:mouseOut", "back:rollOut", "front:mouseOver", "front:rollOver",
        "front:mouseDown", "front:mouseUp", "front:click",
        "front:mouseDown",
        "front:mouseOut", "front:rollOut", "back:mouseOver", "back:rollOver", "back:mouseUp",
        "back:rightClick", "back:mouseWheel"}));
}

// A chain of nested sprites as deep as data can make it (a display test
// nests a thousand at a key press) is drawn, hit and freed without running
// the stack out, and draws what the same boxes side by side draw.
TEST(DisplayTree, ADeepChainDrawsHitsAndFreesWithoutRecursion) {
    const long before = DisplayObject::liveCount();
    // A chain whose last boxes lie side by side, each one pixel right of its
    // parent; made from its end up, so that no box has parents to tell yet.
    auto chain = [](int depth) {
        std::shared_ptr<Sprite> below, last;
        for (int i = depth - 1; i >= 0; --i) {
            const bool shown = i >= depth - 40;
            // Box i ends at 40 - depth + i on the stage. With a depth of 1000 the top stands at
            // -960, box 960 at 0 and box 999 at 39; just the last 40 have a size, the others are
            // empty.
            auto b = box("b" + std::to_string(i), i == 0 ? 40 - depth : 1, 0, shown ? 4 : 0, shown ? 4 : 0);
            if (below) b->addChild(below);
            else last = b;
            below = b;
        }
        return std::make_pair(below, last);
    };
    {
        auto [top, last] = chain(20000);
        auto flat = std::make_shared<Sprite>();
        for (int i = 0; i < 40; ++i) flat->addChild(box("f" + std::to_string(i), i, 0, 4, 4));
        BitmapData nested(64, 64, false, 0), side(64, 64, false, 0);
        // Drawn into a picture, the top box's own place gives way to the
        // matrix.
        const Matrix shift(1, 0, 0, 1, 40 - 20000, 0);
        nested.draw(*top, &shift);
        side.draw(*flat);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) ASSERT_EQ(nested.getPixel32(x, y), side.getPixel32(x, y)) << x << "," << y;
        // Two empty pictures would be equal too, so one pixel is checked for the red of the boxes.
        EXPECT_EQ(nested.getPixel32(20, 2), 0xFFFF0000u);
    }
    {
        // On a stage the last box, on top, takes the mouse (a shorter chain:
        // each box a chain adds to the stage hears of it through its parents).
        auto stage = std::make_shared<Stage>(64, 64, 0x000000);
        auto [top, last] = chain(1000);
        stage->addChild(top);
        // The boxes at 38 and 39 both cover x 41; the deeper one is drawn over its parent and so
        // is hit first.
        EXPECT_EQ(stage->hitTarget(41, 2), last);
        BitmapData frame(64, 64, false, 0);
        stage->render(frame);
        EXPECT_EQ(frame.getPixel32(20, 2), 0xFFFF0000u);
    }
    EXPECT_EQ(DisplayObject::liveCount(), before) << "every sprite freed";
}

// Without a focus the key goes straight to the stage. With one it goes to the focused object and
// bubbles up, so the same stage listener sees another target.
TEST(DisplayTree, KeysGoToFocusOrStage) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto field = named("f");
    stage->addChild(field);
    std::vector<std::string> log;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        auto& k = static_cast<KeyboardEvent&>(e);
        log.push_back("stage:" + std::to_string(k.keyCode) + (e.target() == stage.get() ? ":direct" : ":bubbled"));
    });
    field->addEventListener(FocusEvent::FOCUS_IN, [&](Event&) { log.push_back("focusIn"); });
    stage->dispatchInput(KeyInput{true, 65});
    stage->setFocus(field);
    stage->dispatchInput(KeyInput{true, 66});
    EXPECT_EQ(log, (std::vector<std::string>{"stage:65:direct", "focusIn", "stage:66:bubbled"}));
}

TEST(DisplayTree, WindowInputReachesTheStage) {
    auto stage = std::make_shared<Stage>(480, 432);
    std::vector<std::string> log;
    auto other = named("other");  // off the display list: broadcasts still reach it
    other->addEventListener(Event::ACTIVATE, [&](Event&) { log.push_back("activate"); });
    other->addEventListener(Event::DEACTIVATE, [&](Event&) { log.push_back("deactivate"); });
    stage->addEventListener(Event::RESIZE, [&](Event&) {
        log.push_back("resize " + std::to_string(stage->stageWidth()) + "x" + std::to_string(stage->stageHeight()));
    });
    StageDisplayState asked = StageDisplayState::NORMAL;
    // Setting the display state passes the wish on through this callback; in this test it brings
    // no resize event.
    stage->onDisplayStateRequest = [&](StageDisplayState s) { asked = s; };
    stage->dispatchInput(WindowInput{WindowInput::Deactivate});
    stage->dispatchInput(WindowInput{WindowInput::Activate});
    stage->dispatchInput(WindowInput{WindowInput::Resize, 960, 864});
    stage->dispatchInput(WindowInput{WindowInput::Resize, 960, 864});  // no change, no event
    stage->setDisplayState(StageDisplayState::FULL_SCREEN_INTERACTIVE);
    EXPECT_EQ(asked, StageDisplayState::FULL_SCREEN_INTERACTIVE);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", "resize 960x864"}));
}

TEST(DisplayTree, ScaleModesPlaceTheStageInTheFrame) {
    struct Case { StageScaleMode mode; int fw, fh; int x, y; bool red; };
    // A 10 x 10 red stage on a black stage colour, in a 20 x 10 frame.
    const Case cases[] = {
        {StageScaleMode::NO_SCALE, 20, 10, 15, 5, false},   // outside the stage: the stage colour
        {StageScaleMode::EXACT_FIT, 20, 10, 15, 5, true},
        {StageScaleMode::SHOW_ALL, 20, 10, 2, 5, false},    // the left bar
        {StageScaleMode::SHOW_ALL, 20, 10, 10, 5, true},
        {StageScaleMode::NO_BORDER, 20, 10, 10, 5, true},
    };
    for (auto& c : cases) {
        auto stage = std::make_shared<Stage>(10, 10, 0x000000);
        auto r = std::make_shared<Shape>();
        r->graphics()->beginFill(0xFF0000);
        r->graphics()->drawRect(0, 0, 10, 10);
        stage->addChild(r);
        stage->setScaleMode(c.mode);
        BitmapData frame(c.fw, c.fh, false, 0);
        stage->render(frame);
        EXPECT_EQ(frame.getPixel32(c.x, c.y), c.red ? 0xFFFF0000u : 0xFF000000u) << int(c.mode) << " " << c.x;
    }
}

TEST(DisplayTree, PropertiesByName) {
    auto p = named("p");
    auto s = box("s", 3, 4, 10, 20);
    p->addChild(s);
    s->setFieldByName("alpha", runtime::Dynamic(0.25));
    s->setFieldByName("x", runtime::Dynamic(7));
    // Blend modes go by number here, and null stands for the normal mode.
    s->setFieldByName("blendMode", runtime::Dynamic(9));
    EXPECT_EQ(s->alpha(), 0.25);
    EXPECT_EQ(s->x(), 7);
    EXPECT_EQ(s->blendMode(), BlendMode::MULTIPLY);
    s->setFieldByName("blendMode", runtime::Dynamic());
    EXPECT_EQ(s->blendMode(), BlendMode::NORMAL) << "none draws normally";
    EXPECT_EQ(s->getFieldByName("width").toFloat(), 10);
    EXPECT_EQ(s->getFieldByName("name").toText(), "s");
    EXPECT_EQ(s->getFieldByName("parent").objectAs<Sprite>(), p);
    EXPECT_EQ(p->getFieldByName("numChildren").toInt(), 1);
    // Reading an unknown name gives null, whereas writing to one throws.
    EXPECT_TRUE(s->getFieldByName("nothing").isNull());
    EXPECT_ANY_THROW(s->setFieldByName("nothing", runtime::Dynamic(1)));
}
