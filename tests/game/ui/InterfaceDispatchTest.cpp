/*
 * Drives the interface manager with simulated pointer and keyboard input and checks which
 * callbacks run, in what order, and which elements end up highlighted. Most tests build elements
 * through a helper, let a fixture register the manager's handlers, then compare a log of callback
 * names with the expected sequence. A click pass first runs the not-click functions in list order
 * and then at most the click function of the topmost box under the pointer. Several tests change
 * the element list from inside a callback, and the last one repeats a typical sequence through the
 * runtime class table.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "UiTestSupport.h"

namespace {

using com::corvex::Input;
using game::ui::InterfaceElement;
using game::ui::InterfaceManager;
using ui_test::showingNames;
using ui_test::TraceLines;
using ui_test::UiStage;
using IM = InterfaceManager;

/// Click and not-click calls by element name, in order.
struct Calls {
    std::vector<std::string> log;
    std::function<void()> of(const std::string& what) {
        // The function keeps a pointer to this log, so the Calls object has to outlive every call
        // made through it.
        return [this, what] { log.push_back(what); };
    }
};

/// A click-enabled element on the HUD, drawn and shown.
std::shared_ptr<InterfaceElement> button(const std::string& name, int x, int y, int w, int h, Calls* calls = nullptr,
                                         const std::string& parent = "") {
    // With a parent, x and y count from the parent's corner; without one, from the screen's.
    auto e = parent.empty() ? IM::createInterfaceElementWithName(x, y, name, -1, 0)
                            : IM::createChildInterfaceElementWithName(x, y, name, parent, 0);
    // The size has to be set before the render below, which works out the drawn size from it.
    e->width = w;
    e->height = h;
    // Clickability comes before the functions: a mouse function given to an element that is not
    // click-enabled is dropped with a warning.
    IM::setClick(name, true);
    if (calls) {
        IM::setMouseFunction(name, calls->of(name));
        IM::setMouseNotFunction(name, calls->of("not " + name));
    }
    IM::renderElement(name);
    // The flag false shows this element alone, without its children.
    IM::showElement(name, false);
    return e;
}

// Gives each test a stage, a call log, five named keys and a manager whose handlers are registered
// once.
struct Dispatch : ::testing::Test {
    UiStage stage;
    Calls calls;
    void SetUp() override {
        // Input state is static and outlives a test, so it is cleared both before and after.
        Input::resetStatics();
        for (auto [name, code] : std::map<std::string, int>{{"up", 38}, {"down", 40}, {"left", 37}, {"right", 39},
                                                            {"enter", 13}})
            Input::define(name, {code});
        // Without this call the manager ignores the pointer, as DispatchBeforeInitialize shows.
        IM::initialize(true);
    }
    void TearDown() override { Input::resetStatics(); }
    /// A key as the key-pressed list delivers it, then the step's end.
    static void key(const std::string& name) {
        // The first keyboard pass runs while the key is down and the second after its release; the
        // input update then closes the step before the next key.
        Input::simulateKeyPress(name);
        IM::processKeyboard(nullptr);
        Input::simulateKeyRelease(name);
        IM::processKeyboard2(nullptr);
        Input::update();
    }
    static std::vector<std::string> highlighted() {
        std::vector<std::string> out;
        // Walks the registered elements, not the shown ones, so the result follows the registry's
        // order and includes a highlighted element even if it is off the screen.
        for (const auto& e : IM::interfaceElements)
            if (e->mouse_is_over) out.push_back(e->id);
        return out;
    }
};

TEST_F(Dispatch, TheBoxHoldsThePointerWithItsRightAndBottomEdges) {
    auto parent = IM::createInterfaceElementWithName(4, 6, "Frame", -1, 0);
    parent->width = parent->height = 200;
    IM::showElement("Frame", false);
    // Screen (10, 10): offsets (4, 6) and (6, 4) summed.
    button("B", 6, 4, 40, 20, &calls, "Frame");
    // B is 40 by 20 at (10, 10), so it reaches from 10 to 50 across and from 10 to 30 down, both
    // ends included. Fractions are dropped first: 50.7 counts as 50 and is inside, while 51 is
    // outside.
    const struct {
        double x, y;
        bool inside;
    } cases[] = {{10, 10, true},  {50, 30, true},  {51, 30, false}, {50, 31, false},
                 {9, 10, false},  {10, 9, false},  {30.9, 20, true}, {50.7, 30, true}};
    for (const auto& c : cases) {
        calls.log.clear();
        UiStage::click(c.x, c.y);
        // The not-click function runs on hits as well as misses; a hit merely adds the click
        // function after it.
        EXPECT_EQ(calls.log, (c.inside ? std::vector<std::string>{"not B", "B"} : std::vector<std::string>{"not B"}))
            << c.x << ", " << c.y;
        // Holds after a miss as well: the name recorded is that of the last click-enabled entry in
        // the list, not of an element that was hit.
        EXPECT_EQ(IM::getLastClicked(), "B");
    }
    // A per-cent width never holds the pointer.
    IM::setSizeWidthP("B", 50);
    calls.log.clear();
    UiStage::click(20, 15);
    EXPECT_EQ(calls.log, std::vector<std::string>{"not B"});
}

TEST_F(Dispatch, TheLastShownBoxUnderThePointerTakesTheClick) {
    button("Under", 0, 0, 50, 50, &calls);
    auto over = button("Over", 20, 20, 50, 50, &calls);
    // (30, 30) lies in both boxes, 0 to 50 and 20 to 70; Over was shown later and so is on top.
    UiStage::click(30, 30);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not Under", "not Over", "Over"}));
    // was_clicked marks a box that held the pointer, even when a box above it took the click.
    EXPECT_TRUE(IM::getInterfaceByName("Under")->was_clicked);
    EXPECT_TRUE(over->was_clicked);

    // A panel that is not click-enabled, shown over both, takes the click and
    // runs nothing; the last click-enabled entry is recorded.
    auto panel = IM::createInterfaceElementWithName(0, 0, "Panel", -1, 0);
    panel->width = panel->height = 100;
    IM::showElement("Panel", false);
    calls.log.clear();
    UiStage::click(30, 30);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not Under", "not Over"}));
    EXPECT_EQ(IM::getLastClicked(), "Over");

    // Outside everything: every not-click function, no click function.
    IM::hideElement("Panel", false);
    calls.log.clear();
    UiStage::click(300, 200);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not Under", "not Over"}));
    EXPECT_FALSE(over->was_clicked);
    EXPECT_EQ(IM::getLastClicked(), "Over");
}

TEST_F(Dispatch, AnEntryListedTwiceRunsTwiceAndASecondInitializeDoublesEveryHandler) {
    button("B", 0, 0, 20, 20, &calls);
    // Showing appends a second entry for the same element, and a pass visits entries, not distinct
    // elements.
    IM::showElement("B", false);
    UiStage::click(5, 5);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not B", "not B", "B", "B"}));

    // Takes off one of the two entries, so the doubling that follows comes from the handlers
    // alone.
    IM::hideElement("B", false);
    // Registers the handlers again without removing the first set.
    IM::initialize(true);
    calls.log.clear();
    // Through the engine's own lists, as its update step calls them.
    UiStage::pointer(5, 5);
    for (auto* list : {&stage.engine->whenMousePressedListeners, &stage.engine->whenMouseReleasedListeners}) {
        ASSERT_TRUE(*list);
        ASSERT_EQ((*list)->size(), 2u);
        for (const auto& f : *(*list)) f.call({});
    }
    // Each release handler finishes its whole pass before the next one starts. Were the not-click
    // functions run on the press, the log would begin with "not B" twice.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not B", "B", "not B", "B"}));
    EXPECT_EQ(stage.engine->whenMouseMovedListeners->size(), 2u);
    EXPECT_EQ(stage.engine->whenAnyKeyPressedListeners->size(), 2u);
    EXPECT_EQ(stage.engine->whenAnyKeyReleasedListeners->size(), 2u);
}

// Uses a plain stage instead of the fixture, whose SetUp would already have registered the
// handlers.
TEST(DispatchBeforeInitialize, NoHandlerDoesAnything) {
    UiStage stage;
    Calls calls;
    button("B", 0, 0, 20, 20, &calls);
    UiStage::hover(5, 5);
    UiStage::click(5, 5);
    EXPECT_TRUE(calls.log.empty());
    EXPECT_FALSE(IM::getInterfaceByName("B")->mouse_is_over);
    EXPECT_EQ(IM::getLastClicked(), "");
}

TEST_F(Dispatch, HoverAndPressFollowThePointerAndOnlyClickEnabledElementsChange) {
    // A covers 0 to 20 and B 40 to 60 across, so each hover point below falls on one element at
    // most.
    auto a = button("A", 0, 0, 20, 20);
    auto b = button("B", 40, 0, 20, 20);
    auto plain = IM::createInterfaceElementWithName(80, 0, "Plain", -1, 0);
    IM::showElement("Plain", false);
    UiStage::hover(5, 5);
    EXPECT_EQ(highlighted(), std::vector<std::string>{"A"});
    UiStage::hover(45, 5);
    EXPECT_EQ(highlighted(), std::vector<std::string>{"B"});
    UiStage::hover(85, 5);
    EXPECT_TRUE(highlighted().empty());
    EXPECT_FALSE(plain->mouse_is_over);

    // Pressed on A, released on B: B's click; A only lets go.
    IM::setMouseFunction("A", calls.of("A"));
    IM::setMouseFunction("B", calls.of("B"));
    UiStage::pointer(5, 5);
    // The press marks the element under the pointer as held down; it runs no click function.
    IM::processMousePress();
    EXPECT_TRUE(a->mouse_is_down);
    EXPECT_FALSE(b->mouse_is_down);
    UiStage::pointer(45, 5);
    // The click goes by the place of the release. B was never pressed, yet its function runs, and
    // A merely loses its held state.
    IM::processMouseRelease();
    EXPECT_FALSE(a->mouse_is_down);
    EXPECT_EQ(calls.log, std::vector<std::string>{"B"});
}

TEST_F(Dispatch, AMouseFunctionNeedsClickabilityFirst) {
    auto e = IM::createInterfaceElementWithName(0, 0, "Late", -1, 0);
    TraceLines trace;
    // The function is refused, not stored for later, so enabling clicks afterwards does not bring
    // it back.
    IM::setMouseFunction("Late", calls.of("Late"));
    EXPECT_EQ(trace.take(), std::vector<std::string>{
                                "WARNING: InterfaceElement \"Late\" has mouse function assigned but is not click enabled."});
    IM::setClick("Late", true);
    IM::showElement("Late", false);
    UiStage::click(5, 5);
    EXPECT_TRUE(calls.log.empty());
    EXPECT_FALSE(e->on_click);
}

TEST_F(Dispatch, ParametersAreCutTowardZeroAndUnknownCodesWarn) {
    auto e = IM::createInterfaceElementWithName(0, 0, "P", -1, 0);
    // Each row names its target through a pointer to member, so one loop checks all seven codes.
    // Cutting goes toward zero: -2.5 becomes -2, where rounding down would give -3.
    const struct {
        int code;
        double value;
        std::int32_t InterfaceElement::*field;
        std::int32_t want;
    } cases[] = {
        {0, 7.9, &InterfaceElement::margin_left, 7},   {1, -2.5, &InterfaceElement::margin_right, -2},
        {2, 3, &InterfaceElement::margin_top, 3},      {3, 9.99, &InterfaceElement::margin_bottom, 9},
        {4, 0.2, &InterfaceElement::margin_title, 0},  {5, 6, &InterfaceElement::line_spacing, 6},
        {6, 2.7, &InterfaceElement::border_stroke, 2},
    };
    for (const auto& c : cases) {
        IM::setParameter(c.code, "P", c.value);
        EXPECT_EQ((*e).*(c.field), c.want) << "code " << c.code;
    }
    // Code 6 also switches the border by the cut value: 2.7 is stored as 2 and turns it on, while
    // 0.9 becomes 0 and turns it off.
    EXPECT_TRUE(e->draw_border);
    IM::setParameter(6, "P", 0.9);
    EXPECT_EQ(e->border_stroke, 0);
    EXPECT_FALSE(e->draw_border);

    // The keyboard codes are a separate numbering, in which code 0 is the row and not the left
    // margin.
    const struct {
        int code;
        double value;
        std::int32_t InterfaceElement::*field;
        std::int32_t want;
    } kb[] = {{0, 1.5, &InterfaceElement::ks_row, 1},
              {1, 2, &InterfaceElement::ks_col, 2},
              {2, 3.99, &InterfaceElement::ks_row_dim, 3},
              {3, 4, &InterfaceElement::ks_col_dim, 4}};
    for (const auto& c : kb) {
        IM::setKBParameter(c.code, "P", c.value);
        EXPECT_EQ((*e).*(c.field), c.want) << "kb code " << c.code;
    }
    TraceLines trace;
    IM::setParameter(7, "P", 1);
    IM::setParameter(-1, "P", 1);
    IM::setKBParameter(4, "P", 1);
    EXPECT_EQ(trace.take(), (std::vector<std::string>{"WARNING: No pcode \"7\".", "WARNING: No pcode \"-1\".",
                                                      "WARNING: No KB pcode \"4\"."}));
    // The unknown codes left the earlier values alone.
    EXPECT_EQ(e->margin_left, 7);
    EXPECT_EQ(e->ks_col_dim, 4);
}

// Passes whose functions change the lists walk the list they began with,
// passing over entries taken off meanwhile.

TEST_F(Dispatch, ANotClickFunctionThatHidesAPanelDoesNotStopTheWalk) {
    auto panel = IM::createInterfaceElementWithName(100, 100, "Panel", -1, 0);
    // The children are shown on their own before the panel, which puts them ahead of it in the
    // list.
    for (const char* name : {"P1", "P2"}) button(name, 0, 0, 10, 10, &calls, "Panel");
    IM::showElement("Panel", false);
    // The list: P1, P2, Panel, After.
    button("After", 0, 0, 10, 10, &calls);
    // Hiding with children takes off P1 itself as well. Stepping by index through the live list
    // would go from 0 to 1 in a list that now holds After alone, and miss it.
    IM::setMouseNotFunction("P1", [&] {
        calls.log.push_back("not P1");
        IM::hideElement("Panel", true);
    });
    UiStage::click(300, 200);
    // P2 and Panel left during the pass and are passed over; After, which
    // moved up into P1's place, still has its turn.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not P1", "not After"}));
    EXPECT_EQ(showingNames(), std::vector<std::string>{"After"});
    EXPECT_FALSE(panel->imageInstance);
}

TEST_F(Dispatch, AClickFunctionThatDeletesElementsLeavesThemOffTheScreenForGood) {
    // Counts what the HUD layer already holds, so the later checks do not depend on how the stage
    // is built.
    const int before = stage.engine->hudLayer->numChildren();
    button("Close", 0, 0, 20, 20, &calls);
    // The test keeps its own references to Dialog and Ok, so their state can be read after the
    // manager has dropped them.
    auto dialog = button("Dialog", 0, 0, 100, 100, &calls);
    auto ok = button("Ok", 10, 10, 20, 20, &calls, "Dialog");
    IM::setMouseFunction("Close", [&] {
        calls.log.push_back("Close");
        IM::deleteInterfaceByName("Dialog");
    });
    // Shown anew in the order Dialog, Ok, Close: (5, 5) is inside Dialog and
    // Close, not Ok, and Close is the top.
    IM::hideElement("Dialog", true);
    IM::showElement("Dialog", true);
    IM::hideElement("Close", false);
    IM::showElement("Close", false);
    UiStage::click(5, 5);
    // The not-click functions of Dialog and Ok appear because they ran before the click function
    // deleted anything.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not Dialog", "not Ok", "not Close", "Close"}));
    EXPECT_FALSE(IM::isInterfaceByName("Dialog"));
    EXPECT_FALSE(IM::isInterfaceByName("Ok"));
    EXPECT_EQ(showingNames(), std::vector<std::string>{"Close"});
    EXPECT_TRUE(dialog->is_deleting);
    EXPECT_TRUE(ok->is_deleting);
    EXPECT_FALSE(dialog->imageInstance);
    EXPECT_FALSE(ok->imageInstance);
    // The one sprite left is Close's.
    EXPECT_EQ(stage.engine->hudLayer->numChildren(), before + 1);

    // Nothing brings them back: hover, clicks, showing them by hand.
    calls.log.clear();
    // (15, 15) lies in Close and also in the former boxes of Dialog and Ok, so any of them still
    // listed would show in the log.
    UiStage::hover(15, 15);
    UiStage::click(15, 15);
    // Passes the element itself, since its name is no longer registered. A deleted element must
    // refuse this route and a direct show() as well.
    IM::showElement2(dialog, true);
    dialog->show();
    EXPECT_EQ(showingNames(), std::vector<std::string>{"Close"});
    EXPECT_EQ(stage.engine->hudLayer->numChildren(), before + 1);
    // Close runs again and asks to delete a name that is already gone, which changes nothing.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not Close", "Close"}));
}

TEST_F(Dispatch, AClickFunctionThatDeletesItsOwnElementAndClearsEverythingEndsCleanly) {
    const int before = stage.engine->hudLayer->numChildren();
    auto self = button("Self", 0, 0, 20, 20, &calls);
    button("Later", 0, 0, 20, 20, &calls);
    // Hiding and showing again moves Self behind Later in the list, and so on top of it.
    IM::hideElement("Self", false);
    IM::showElement("Self", false);  // Self is the top
    // Drops the test's reference, so it does not keep the element alive while that element's own
    // click function is deleting it.
    self.reset();
    IM::setMouseFunction("Self", [&] {
        calls.log.push_back("Self");
        IM::deleteInterfaceByName("Self");
        IM::clearElements();
    });
    UiStage::click(5, 5);
    // The pass has to survive losing both its current element and the whole list in the middle of
    // a callback.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not Later", "not Self", "Self"}));
    EXPECT_TRUE(IM::interfaceElements.empty());
    EXPECT_TRUE(IM::activeElements().empty());
    EXPECT_EQ(stage.engine->hudLayer->numChildren(), before);
}

TEST_F(Dispatch, AnElementShownDuringAPassWaitsForTheNextPass) {
    button("Opener", 0, 0, 20, 20, &calls);
    // Built by hand, because the button helper would show it at once.
    auto fresh = IM::createInterfaceElementWithName(0, 0, "Fresh", -1, 0);
    fresh->width = fresh->height = 20;
    IM::setClick("Fresh", true);
    IM::setMouseFunction("Fresh", calls.of("Fresh"));
    IM::setMouseNotFunction("Fresh", calls.of("not Fresh"));
    IM::setMouseFunction("Opener", [&] {
        calls.log.push_back("Opener");
        IM::renderElement("Fresh");
        IM::showElement("Fresh", false);
    });
    UiStage::click(5, 5);
    // Fresh covers the same spot and is on top by the end of the pass, but the click was already
    // settled on Opener.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not Opener", "Opener"}));
    calls.log.clear();
    UiStage::click(5, 5);
    // Now Fresh takes the click, so Opener's function does not run again and Fresh is not listed
    // twice.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"not Opener", "not Fresh", "Fresh"}));
}

TEST_F(Dispatch, ListItemsMoveTheirHighlightWithWrapAroundAndEnterClicks) {
    auto list = IM::createInterfaceElementWithName(0, 100, "List", -1, 0);
    list->width = 100;
    list->height = 60;
    IM::showElement("List", false);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "I" + std::to_string(i);
        button(name, 0, i * 20, 100, 20, &calls, "List");
        // Marks the item as one that the up and down keys can reach inside its parent.
        IM::setKeyboardScrollable(name, true);
    }
    // Focusing the parent highlights its first item.
    IM::focusElement("List");
    EXPECT_EQ(highlighted(), std::vector<std::string>{"I0"});
    // Down from I2 wraps to I0, and up from I0 wraps to I2. Left has no meaning in a one-column
    // list and moves nothing.
    const struct {
        const char* key;
        const char* then;
    } moves[] = {{"down", "I1"}, {"down", "I2"}, {"down", "I0"}, {"up", "I2"}, {"up", "I1"}, {"left", "I1"}};
    for (const auto& m : moves) {
        key(m.key);
        EXPECT_EQ(highlighted(), std::vector<std::string>{m.then}) << m.key;
    }
    key("enter");
    // Enter runs the click function of the highlighted item and none of the not-click functions.
    EXPECT_EQ(calls.log, std::vector<std::string>{"I1"});
    EXPECT_TRUE(highlighted().empty());
    // Enter also ended the keyboard focus, so an arrow key finds nothing to move.
    key("down");
    EXPECT_TRUE(highlighted().empty());

    // The pointer over a plain button leaves the list's highlight; over
    // another entry it moves it.
    button("Plain", 200, 0, 20, 20);
    // The items start at 100, 120 and 140 down the screen, so 125 falls in I1 and 145 in I2. The
    // points avoid the shared edges, which belong to both neighbours.
    UiStage::hover(5, 125);
    EXPECT_EQ(highlighted(), std::vector<std::string>{"I1"});
    UiStage::hover(205, 5);
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"I1", "Plain"}));
    UiStage::hover(5, 145);
    EXPECT_EQ(highlighted(), std::vector<std::string>{"I2"});
    // A press anywhere clears every highlight.
    UiStage::pointer(300, 200);
    IM::processMousePress();
    EXPECT_TRUE(highlighted().empty());
}

TEST_F(Dispatch, GridCellsMoveByRowAndColumnInsideTheGrid) {
    auto grid = IM::createInterfaceElementWithName(0, 0, "Grid", -1, 0);
    grid->width = grid->height = 200;
    IM::showElement("Grid", false);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            const std::string name = "C" + std::to_string(r) + std::to_string(c);
            button(name, c * 20, r * 20, 20, 20, nullptr, "Grid");
            IM::setKeyboardScrollable2D(name, true);
            // Codes 0 and 1 give the cell's own row and column; codes 2 and 3 give the grid's
            // size, here 2 rows by 3 columns, stored on each cell.
            IM::setKBParameter(0, name, r);
            IM::setKBParameter(1, name, c);
            IM::setKBParameter(2, name, 2);
            IM::setKBParameter(3, name, 3);
        }
    IM::focusElement("Grid");
    EXPECT_EQ(highlighted(), std::vector<std::string>{"C00"});
    // Unlike the list, the grid does not wrap: up from row 0 and right from column 2 stay where
    // they are.
    const struct {
        const char* key;
        const char* then;
    } moves[] = {{"up", "C00"},   {"left", "C00"}, {"right", "C01"}, {"right", "C02"}, {"right", "C02"},
                 {"down", "C12"}, {"down", "C12"}, {"up", "C02"},    {"left", "C01"}};
    for (const auto& m : moves) {
        key(m.key);
        EXPECT_EQ(highlighted(), std::vector<std::string>{m.then}) << m.key;
    }
    // A missing cell: nothing moves there.
    IM::deleteInterfaceByName("C11");
    // From C01, down would lead to C11, which was just deleted, so the highlight stays.
    key("down");
    EXPECT_EQ(highlighted(), std::vector<std::string>{"C01"});
    // False means that no such cell was found: (5, 5) is beyond the grid, and C00 has no children
    // to search.
    EXPECT_FALSE(grid->focusRowColChild(5, 5));
    EXPECT_FALSE(IM::getInterfaceByName("C00")->focusRowColChild(0, 0));
}

}  // namespace

namespace {

// The editors reach the toolkit by name only: their calling sequence through
// the class table, with a function value of the script layer as the click.
TEST(DispatchByName, AnEditorsButtonMadeAndClickedByName) {
    UiStage stage;
    const runtime::ClassInfo* cls = runtime::classes::find("game.ui.InterfaceManager");
    ASSERT_TRUE(cls);
    // Looks up a static method by name and calls it without an object. An unknown name is reported
    // as a failure and yields null, so the remaining steps still run.
    auto call = [&](const char* name, runtime::List args) {
        const auto* m = cls->findStaticMethod(name);
        if (!m) {
            ADD_FAILURE() << name;
            return runtime::Dynamic();
        }
        return m->call(nullptr, args);
    };
    using runtime::Dynamic;
    int clicks = 0;
    // A script function takes a list of arguments and returns a Dynamic. It captures the counter
    // by reference, so it must not be called after this test ends.
    Dynamic onClick(runtime::makeFunction([&](const runtime::List&) {
        ++clicks;
        return Dynamic();
    }));
    call("initialize", {Dynamic(true)});
    EXPECT_TRUE(call("createInterfaceElementWithName", {Dynamic(10), Dynamic(10), Dynamic("Ok"), Dynamic(-1), Dynamic(0)})
                    .object());
    call("setSizeWidth", {Dynamic("Ok"), Dynamic(40)});
    call("setSizeHeight", {Dynamic("Ok"), Dynamic(20)});
    // The same order as in native code: size, clickability, click function, render, then show.
    call("setClick", {Dynamic("Ok"), Dynamic(true)});
    call("setMouseFunction", {Dynamic("Ok"), onClick});
    call("setbdata", {Dynamic("Ok"), Dynamic(3)});
    call("renderElement", {Dynamic("Ok")});
    call("showElement", {Dynamic("Ok"), Dynamic(false)});
    EXPECT_TRUE(call("showingInterfaceByName", {Dynamic("Ok")}).toBool());
    const auto shown = cls->getStaticProperty("activeInterfaceElements");
    // The first half of the pair is checked before the second is read, and the value must hold a
    // list before its size is taken.
    ASSERT_TRUE(shown.first);
    ASSERT_TRUE(shown.second.list());
    EXPECT_EQ(shown.second.list()->size(), 1u);

    // The button covers 10 to 50 across and 10 to 30 down, so (20, 15) is inside.
    UiStage::pointer(20, 15);
    for (const auto& f : *stage.engine->whenMousePressedListeners) f.call({});
    for (const auto& f : *stage.engine->whenMouseReleasedListeners) f.call({});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(call("getLastClicked", {}), Dynamic("Ok"));
    // The name of the last clicked element is the key to its stored data, so one click leads back
    // to the 3 set above.
    EXPECT_EQ(call("getbdata", {call("getLastClicked", {})}), Dynamic(3));
    EXPECT_EQ(call("getAbsoluteX", {Dynamic("Ok")}), Dynamic(10));
    call("deleteInterfaceByName", {Dynamic("Ok")});
    EXPECT_FALSE(call("isInterfaceByName", {Dynamic("Ok")}).toBool());
}

}  // namespace
