#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/Menu.h"
#include "UiTestSupport.h"

namespace {

using game::ui::InterfaceElement;
using game::ui::InterfaceManager;
using game::ui::Menu;
using ui_test::showingNames;
using ui_test::taken;
using ui_test::TraceLines;
using ui_test::UiStage;
using IM = InterfaceManager;
using Names = std::vector<std::string>;

std::string cannotAdd(const std::string& path) { return "WARNING: Cannot add menu \"" + path + "\"."; }

/// A 300 by 12 bar on the HUD at (x, 0), its font boxes 4 by 6 advancing 5.
std::shared_ptr<InterfaceElement> bar(int x = 0) {
    auto b = IM::createInterfaceElementWithName(x, 0, "Bar", -1, 0);
    b->width = 300;
    b->height = 12;
    b->title_font = ui_test::boxFont();
    IM::makeMenu("Bar");
    return b;
}

struct Menus : ::testing::Test {
    UiStage stage;
    std::vector<std::string> ran;
    void SetUp() override { IM::initialize(true); }
    /// File (Open, Save as) and Edit, as the editors build their bars.
    void fileAndEdit() {
        IM::addSubmenuToMenu("Bar", "File", "File");
        IM::addItemToMenu("Bar", "File.Open", "Open", [this] { ran.push_back("Open"); });
        IM::addItemToMenu("Bar", "File.SaveAs", "Save as", [this] { ran.push_back("SaveAs"); });
        IM::addItemToMenu("Bar", "Edit", "Edit", [this] { ran.push_back("Edit"); });
    }
};

TEST_F(Menus, PathsLeadThroughSubmenusOnly) {
    auto b = bar();
    TraceLines trace;
    IM::makeMenu("Bar");
    IM::addItemToMenu2("Bar", "FileMenu.Save", "Save");
    IM::addItemToMenu2("Bar", "Cmd", "Cmd");
    IM::addItemToMenu2("Bar", "Cmd.Save", "Save");
    IM::addSubmenuToMenu("Bar", "FileMenu", "File");
    IM::addSubmenuToMenu("Bar", "FileMenu", "File again");
    IM::addItemToMenu2("Bar", "FileMenu.Save", "Save");
    IM::createInterfaceElementWithName(0, 0, "Plain", -1, 0);
    IM::addItemToMenu2("Plain", "A", "A");
    EXPECT_EQ(trace.take(), (Names{"WARNING: InterfaceElement \"Bar\" already had menu.", cannotAdd("FileMenu.Save"),
                                   cannotAdd("Cmd.Save"),
                                   "WARNING: InterfaceElement \"Plain\" does not have a menu."}));
    ASSERT_EQ(b->menu->items.size(), 3u);
    EXPECT_EQ(b->menu->items[1]->id, "FileMenu");
    EXPECT_EQ(b->menu->items[2]->id, "FileMenu");
    // The first of two entries of one id is the one paths reach.
    EXPECT_EQ(b->getMenu({"FileMenu"}), b->menu->items[1]->menu);
    EXPECT_EQ(b->menu->getItem("FileMenu"), b->menu->items[1]);
    ASSERT_EQ(b->menu->items[1]->menu->items.size(), 1u);
    EXPECT_TRUE(b->menu->items[2]->menu->items.empty());
    EXPECT_EQ(b->getMenu({}), b->menu);
    EXPECT_FALSE(b->getMenu({"Cmd"}));
    EXPECT_FALSE(b->getMenu({"Nope", "FileMenu"}));
}

TEST_F(Menus, EntriesAreLaidOutFromTheirTextsAndBoxesWaitHidden) {
    auto b = bar();
    fileAndEdit();
    IM::renderElement("Bar");
    const struct {
        const char* name;
        int sx, sy, w, h, justify;
    } entries[] = {
        // A bar entry: its text and twice 4 pixels of spacing, as high as the bar.
        {"Bar.File", 4, 0, 28, 12, InterfaceElement::JUSTIFY_CENTER},
        {"Bar.Edit", 32, 0, 28, 12, InterfaceElement::JUSTIFY_CENTER},
        // A box entry: as wide as the widest, font height and 3 spacings high.
        {"Bar.File.submenu.Open", 4, 4, 43, 9, InterfaceElement::JUSTIFY_LEFT},
        {"Bar.File.submenu.SaveAs", 4, 13, 43, 9, InterfaceElement::JUSTIFY_LEFT},
    };
    for (const auto& e : entries) {
        auto x = IM::getInterfaceByName(e.name);
        ASSERT_TRUE(x) << e.name;
        EXPECT_EQ(x->sx, e.sx) << e.name;
        EXPECT_EQ(x->sy, e.sy) << e.name;
        EXPECT_EQ(x->width, e.w) << e.name;
        EXPECT_EQ(x->height, e.h) << e.name;
        EXPECT_EQ(x->title_justify, e.justify) << e.name;
        EXPECT_TRUE(x->can_click) << e.name;
        EXPECT_EQ(x->image->width(), e.w) << e.name;
    }
    auto box = IM::getInterfaceByName("Bar.File.submenu");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->parent.lock());
    EXPECT_EQ(box->layerID, -1);
    // At the entry's left, under the bar: 0 + 4 - 4 and 12 + 0 - 1 - 4.
    EXPECT_EQ(box->sx, 0);
    EXPECT_EQ(box->sy, 7);
    EXPECT_EQ(box->width, 43);
    EXPECT_EQ(box->height, 18);
    EXPECT_TRUE(IM::getInterfaceByName("Bar.File")->opens_menu);
    EXPECT_EQ(b->width, 300);  // a bar keeps its size

    IM::showElement("Bar", true);
    EXPECT_EQ(showingNames(), (Names{"Bar", "Bar.File", "Bar.Edit"}));
}

TEST_F(Menus, ClicksOpenABoxRunAnEntryAndCloseTheBoxes) {
    bar();
    fileAndEdit();
    IM::renderElement("Bar");
    IM::showElement("Bar", true);
    UiStage::click(10, 5);  // File
    EXPECT_EQ(showingNames(), (Names{"Bar", "Bar.File", "Bar.Edit", "Bar.File.submenu", "Bar.File.submenu.Open",
                                     "Bar.File.submenu.SaveAs"}));
    UiStage::click(10, 15);  // Open, in the box
    EXPECT_EQ(ran, Names{"Open"});
    // The entries leave at once, the box at the next release outside it.
    EXPECT_EQ(showingNames(), (Names{"Bar", "Bar.File", "Bar.Edit", "Bar.File.submenu"}));
    UiStage::click(200, 200);
    EXPECT_EQ(showingNames(), (Names{"Bar", "Bar.File", "Bar.Edit"}));
    UiStage::click(40, 5);  // Edit
    EXPECT_EQ(ran, (Names{"Open", "Edit"}));

    // Open, then a click on nothing: the box leaves with its entries.
    UiStage::click(10, 5);
    UiStage::click(200, 200);
    EXPECT_EQ(showingNames(), (Names{"Bar", "Bar.File", "Bar.Edit"}));
    IM::closeSubmenus();  // nothing open: nothing changes
    EXPECT_EQ(showingNames(), (Names{"Bar", "Bar.File", "Bar.Edit"}));
}

TEST_F(Menus, BoxesNearTheRightEdgeArePulledBackOrOpenOnTheLeft) {
    bar(280);  // on a 320 wide screen
    fileAndEdit();
    IM::addSubmenuToMenu("Bar", "File.Recent", "Recent");
    IM::addItemToMenu2("Bar", "File.Recent.One", "One");
    IM::renderElement("Bar");
    auto box = IM::getInterfaceByName("Bar.File.submenu");
    // 280 + 4 - 4 = 280 would end at 323: the box ends at the screen's edge.
    EXPECT_EQ(box->sx, 320 - 43);
    // The entry Edit runs on past the edge; only boxes are pulled back.
    EXPECT_EQ(IM::getInterfaceByName("Bar.Edit")->screenX(), 312);
    // No room on the right of the box: the nested box opens on its left.
    auto nested = IM::getInterfaceByName("Bar.File.submenu.Recent.submenu");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->sx, 277 - 23);
    EXPECT_EQ(nested->sy, 7 + 4 + 18 - 1);
}

TEST_F(Menus, GeneratedNamesThatCollideAreLeftOutAndRenderingAgainReusesTheEntries) {
    auto b = bar();
    fileAndEdit();
    IM::addItemToMenu2("Bar", "Dup", "One");
    IM::addItemToMenu2("Bar", "Dup", "Two");
    // Elements that already hold two of the names the bar will make.
    auto foreign = IM::createInterfaceElementWithName(50, 60, "Bar.Edit", -1, 0);
    auto foreignBox = IM::createInterfaceElementWithName(70, 80, "Bar.File.submenu", -1, 0);
    TraceLines trace;
    IM::renderElement("Bar");
    EXPECT_EQ(trace.take(), (Names{taken("Bar.File.submenu"), taken("Bar.Edit"), taken("Bar.Dup")}));
    // The other elements are left as they were, and nothing opens them.
    EXPECT_EQ(foreign->sx, 50);
    EXPECT_FALSE(foreign->can_click);
    EXPECT_EQ(foreignBox->sx, 70);
    EXPECT_FALSE(foreignBox->menu);
    EXPECT_FALSE(IM::getInterfaceByName("Bar.File")->opens_menu);
    ASSERT_EQ(b->children.size(), 2u);  // File and the first Dup
    EXPECT_EQ(IM::getInterfaceByName("Bar.Dup")->title, "One");
    // File, then Dup, after the left-out Edit.
    EXPECT_EQ(IM::getInterfaceByName("Bar.Dup")->sx, 32);

    // Built again (say after a style change), the bar makes nothing new.
    IM::deleteInterfaceByName("Bar.Edit");
    IM::deleteInterfaceByName("Bar.File.submenu");
    IM::renderElement("Bar");
    trace.take();
    const std::size_t registered = IM::interfaceElements.size();
    const std::size_t children = b->children.size();
    b->background_color = 0x123456;
    IM::renderElement("Bar");
    IM::renderElement("Bar");
    EXPECT_EQ(trace.take(), (Names{taken("Bar.Dup"), taken("Bar.Dup")}));
    EXPECT_EQ(IM::interfaceElements.size(), registered);
    EXPECT_EQ(b->children.size(), children);
    EXPECT_EQ(IM::getInterfaceByName("Bar.Edit")->sx, 32);
    EXPECT_EQ(IM::getInterfaceByName("Bar.Edit")->background_color, 0x123456);
    EXPECT_EQ(IM::getInterfaceByName("Bar.File.submenu")->sx, 0);
    EXPECT_EQ(IM::getInterfaceByName("Bar.File.submenu")->height, 18);
    EXPECT_TRUE(IM::getInterfaceByName("Bar.File")->opens_menu);
}

TEST_F(Menus, AChildElementsMenuIsAVerticalSubmenuAndSizesNeedAFont) {
    auto b = bar();
    auto column = IM::createChildInterfaceElementWithName(0, 20, "Column", "Bar", 0);
    IM::makeMenu("Column");
    EXPECT_EQ(column->menu->parent.lock(), b->menu);
    EXPECT_EQ(column->menu->owner.lock(), column);
    IM::addItemToMenu2("Column", "A", "ab");
    column->title_font = b->title_font;
    IM::renderElement("Column");
    EXPECT_FALSE(column->horizontal);
    EXPECT_EQ(column->width, 18);
    EXPECT_EQ(column->height, 9);

    auto fontless = IM::createInterfaceElementWithName(0, 0, "NoFont", -1, 0);
    IM::makeMenu("NoFont");
    TraceLines trace;
    EXPECT_EQ(fontless->menuItemWidth("x"), -1);
    EXPECT_EQ(fontless->menuItemHeight(), -1);
    EXPECT_EQ(IM::getInterfaceByName("Column")->menuItemWidth("ab"), 18);
    auto menuless = IM::createInterfaceElementWithName(0, 0, "NoMenu", -1, 0);
    EXPECT_EQ(menuless->menuItemWidth("x"), -1);
    EXPECT_EQ(trace.take(), (Names{"Null font.NoFont", "Null font.NoFont", "Null menu.NoMenu"}));
}

TEST_F(Menus, MenusNestedWithoutEndStopAtABoundedDepth) {
    bar();
    std::string path = "M";
    for (int i = 0; i < 40; ++i) {
        IM::addSubmenuToMenu("Bar", path, "m");
        path += ".M";
    }
    TraceLines trace;
    IM::renderElement("Bar");
    const auto lines = trace.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nested too deep"), std::string::npos);
    EXPECT_LT(IM::interfaceElements.size(), 40u);
}

}  // namespace
