/*
 * Pins how InterfaceManager registers elements under unique names and what it answers when a name
 * is taken or unknown. The registry is static state shared by the tests, so each of them opens
 * with a UiStage before it creates anything. Elements are then read back through the manager's
 * lookups and through the pointers it returned. A refused creation shows up twice, as a null or
 * empty result and as a warning line. TraceLines gathers those lines until take() empties it, so a
 * take() before a step limits the next one to that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "UiTestSupport.h"

namespace {

using game::ui::InterfaceElement;
using game::ui::InterfaceManager;
using ui_test::taken;
using ui_test::TraceLines;
using ui_test::UiStage;

// Tests compare whole trace lines with this text, so the quotes around the name and the final full
// stop count too.
std::string missing(const std::string& name) { return "WARNING: No InterfaceElement by name \"" + name + "\"."; }

TEST(InterfaceRegistry, GeneratedNamesCountTheRegistryAndTheParentsChildren) {
    UiStage stage;
    EXPECT_EQ(InterfaceManager::createInterfaceElement(0, 0, -1, 0), "GUI.0");
    InterfaceManager::createInterfaceElementWithName(0, 0, "Dialog", -1, 0);
    // A and B are named by hand but still count as children 0 and 1, which is why the generated
    // child name further down ends in 2.
    for (const char* child : {"A", "B"}) InterfaceManager::createChildInterfaceElementWithName(0, 0, child, "Dialog", 0);
    // Five registered: GUI.0, Dialog and its two children, then one more.
    EXPECT_EQ(InterfaceManager::createInterfaceElement(0, 0, -1, 0), "GUI.4");
    EXPECT_EQ(InterfaceManager::createChildInterfaceElement(0, 0, "Dialog", 0), "GUI.Dialog.2");
    auto dialog = InterfaceManager::getInterfaceByName("Dialog");
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->children.size(), 3u);
    EXPECT_EQ(dialog->children[2]->id, "GUI.Dialog.2");
    // The link to the parent is weak and has to be locked before it can be compared.
    EXPECT_EQ(dialog->children[2]->parent.lock(), dialog);
    // GUI.0, Dialog, A, B, GUI.4 and GUI.Dialog.2: children count in the registry just as
    // top-level elements do.
    EXPECT_EQ(InterfaceManager::interfaceElements.size(), 6u);
}

TEST(InterfaceRegistry, LookupsAreExactAndSilent) {
    UiStage stage;
    // Opened before Dialog is created, so the empty trace at the end covers the creation as well
    // as the lookups.
    TraceLines trace;
    InterfaceManager::createInterfaceElementWithName(3, 4, "Dialog", -1, 0);
    const struct {
        const char* name;
        bool found;
    } cases[] = {{"Dialog", true}, {"dialog", false}, {"Dialog ", false}, {"", false}, {"Dia", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(InterfaceManager::isInterfaceByName(c.name), c.found) << c.name;
        EXPECT_EQ(InterfaceManager::getInterfaceByName(c.name) != nullptr, c.found) << c.name;
        // False even for Dialog, which is registered but has not been shown.
        EXPECT_FALSE(InterfaceManager::showingInterfaceByName(c.name)) << c.name;
    }
    EXPECT_TRUE(trace.take().empty());
}

TEST(InterfaceRegistry, TakenNamesAndMissingParentsAreRefusedWithTheirWarning) {
    UiStage stage;
    TraceLines trace;
    auto first = InterfaceManager::createInterfaceElementWithName(10, 20, "Box", -1, 0);
    first->width = 77;
    InterfaceManager::createChildInterfaceElementWithName(0, 0, "Kid", "Box", 0);
    trace.take();
    // The four calls run while this array is being built. Braced initialisers are evaluated left
    // to right, so warning i belongs to case i; reordering the cases keeps that pairing.
    const struct {
        const char* what;
        bool made;
        std::string line;
    } cases[] = {
        {"named top-level, taken", InterfaceManager::createInterfaceElementWithName(1, 1, "Box", 0, 0) != nullptr,
         taken("Box")},
        {"named child, taken", InterfaceManager::createChildInterfaceElementWithName(1, 1, "Kid", "Box", 0) != nullptr,
         taken("Kid")},
        // The parent is examined first, even when the child's name is taken.
        {"named child, no parent", InterfaceManager::createChildInterfaceElementWithName(1, 1, "Kid", "Nope", 0) != nullptr,
         missing("Nope")},
        {"unnamed child, no parent", !InterfaceManager::createChildInterfaceElement(1, 1, "Nope", 0).empty(),
         missing("Nope")},
    };
    const auto lines = trace.take();
    // Fatal on a mismatch, because the loop below indexes lines by case number.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(cases[i].made) << cases[i].what;
        EXPECT_EQ(lines[i], cases[i].line) << cases[i].what;
    }
    EXPECT_EQ(InterfaceManager::interfaceElements.size(), 2u);
    // The refused call asked for position (1, 1) under the same name. The old position and the
    // width written by hand show that the existing element was neither replaced nor reset.
    EXPECT_EQ(first->sx, 10);
    EXPECT_EQ(first->width, 77);
    EXPECT_EQ(first->children.size(), 1u);

    // A generated name that is taken: deleting GUI.0 of two frees no number.
    InterfaceManager::resetStatics();
    EXPECT_EQ(InterfaceManager::createInterfaceElement(0, 0, -1, 0), "GUI.0");
    EXPECT_EQ(InterfaceManager::createInterfaceElement(0, 0, -1, 0), "GUI.1");
    // One element is left, so the next generated number is 1, and GUI.1 is still registered.
    InterfaceManager::deleteInterfaceByName("GUI.0");
    // Drops whatever was traced so far, so that the comparison below sees the refused creation
    // alone.
    trace.take();
    EXPECT_EQ(InterfaceManager::createInterfaceElement(0, 0, -1, 0), "");
    EXPECT_EQ(trace.take(), std::vector<std::string>{taken("GUI.1")});
}

TEST(InterfaceRegistry, NewElementsStandAtTheirDefaultsWhereTheyWereMade) {
    UiStage stage;
    // The fourth argument comes back as layerID; the 0 here differs from the -1 used by most other
    // tests.
    auto e = InterfaceManager::createInterfaceElementWithName(12, 34, "Panel", 0, 99);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->layerID, 0);
    EXPECT_EQ(e->sx, 12);
    EXPECT_EQ(e->sy, 34);
    EXPECT_EQ(e->lx, 12);
    EXPECT_EQ(e->ly, 34);
    EXPECT_EQ(e->width, 32);
    EXPECT_EQ(e->height, 32);
    for (int m : {e->margin_top, e->margin_bottom, e->margin_left, e->margin_right, e->margin_title}) EXPECT_EQ(m, 4);
    EXPECT_EQ(e->background_color, 0x263248);
    EXPECT_EQ(e->border_color, 0x7E97A2);
    EXPECT_EQ(e->border_stroke, 1);
    EXPECT_TRUE(e->draw_background);
    EXPECT_TRUE(e->draw_border);
    EXPECT_EQ(e->title_justify, InterfaceElement::JUSTIFY_CENTER);
    EXPECT_EQ(e->title_vjustify, InterfaceElement::JUSTIFY_TOP);
    EXPECT_FALSE(e->can_click);
    EXPECT_FALSE(e->image);
    EXPECT_FALSE(e->imageInstance);
    // Creation only registers an element; it does not make it active.
    EXPECT_TRUE(InterfaceManager::activeElements().empty());
    EXPECT_EQ(InterfaceManager::getLastClicked(), "");
}

TEST(InterfaceRegistry, EveryNameTakingOperationWarnsOnAMissingNameAndChangesNothing) {
    UiStage stage;
    // One real element keeps the registry from being empty, so the size of 1 checked at the end
    // shows that no call created Ghost or removed Real.
    InterfaceManager::createInterfaceElementWithName(0, 0, "Real", -1, 0);
    TraceLines trace;
    const std::string n = "Ghost";
    const std::vector<std::function<void()>> calls = {
        [&] { InterfaceManager::showElement(n, true); },
        [&] { InterfaceManager::hideElement(n, false); },
        [&] { InterfaceManager::renderElement(n); },
        [&] { EXPECT_EQ(InterfaceManager::getAbsoluteX(n), -1); },
        [&] { EXPECT_EQ(InterfaceManager::getAbsoluteY(n), -1); },
        [&] { EXPECT_EQ(InterfaceManager::getLocalX(n), -1); },
        [&] { EXPECT_EQ(InterfaceManager::getLocalY(n), -1); },
        [&] { EXPECT_EQ(InterfaceManager::getSizeWidth(n), -1); },
        [&] { EXPECT_EQ(InterfaceManager::getSizeHeight(n), -1); },
        [&] { EXPECT_TRUE(InterfaceManager::getValue(n).isNull()); },
        [&] { EXPECT_EQ(InterfaceManager::getbdata(n), runtime::Dynamic(-1)); },
        [&] { EXPECT_FALSE(InterfaceManager::getBitmapWrapper(n)); },
        [&] { InterfaceManager::setColorBackground(n, 1); },
        [&] { InterfaceManager::setTitleText(n, "x"); },
        [&] { InterfaceManager::setSizeWidthP(n, 50); },
        [&] { InterfaceManager::setPosition(n, 5, 5); },
        [&] { InterfaceManager::setClick(n, true); },
        [&] { InterfaceManager::setMouseFunction(n, [] {}); },
        [&] { InterfaceManager::setParameter(0, n, 1); },
        [&] { InterfaceManager::setKBParameter(0, n, 1); },
        [&] { InterfaceManager::focusElement(n); },
        [&] { InterfaceManager::makeMenu(n); },
        [&] { InterfaceManager::addItemToMenu2(n, "File", "File"); },
        [&] { InterfaceManager::makeTextInputField(n, std::string("a"), 0); },
        [&] { InterfaceManager::updateTIFStart(n, std::string("a")); },
        [&] { InterfaceManager::configureFromName(n, "style"); },
    };
    // The trace is emptied after each call, so a call that stays silent or warns twice fails under
    // its own index. Getters check their fallback value inside the lambda, mostly -1.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        calls[i]();
        EXPECT_EQ(trace.take(), std::vector<std::string>{missing(n)}) << "call " << i;
    }
    // Deleting an unknown name says nothing.
    InterfaceManager::deleteInterfaceByName(n);
    EXPECT_TRUE(trace.take().empty());
    EXPECT_EQ(InterfaceManager::interfaceElements.size(), 1u);
    EXPECT_TRUE(InterfaceManager::activeElements().empty());
}

}  // namespace
