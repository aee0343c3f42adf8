/*
 * Checks how interface elements get onto and off the screen: the list of shown entries, the
 * sprites nested inside one another, sizes worked out at render, and positions. Elements are
 * created and rendered by a helper, shown through the manager, then examined both in the list and
 * in the layer's display tree, because the two can disagree. Deleting, clearing and killing are
 * compared by what each leaves behind in the registry, the list and the layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/TextInputField.h"
#include "platform/display/BitmapData.h"
#include "UiTestSupport.h"

namespace {

using com::corvex::Engine;
using game::ui::InterfaceElement;
using game::ui::InterfaceManager;
using ui_test::showingNames;
using ui_test::TraceLines;
using ui_test::UiStage;
using IM = InterfaceManager;
using Names = std::vector<std::string>;

std::shared_ptr<InterfaceElement> made(const std::string& name, const std::string& parent = "", int x = 0,
                                       int y = 0) {
    // Creates and renders the element but does not show it, so each test decides when it enters
    // the list.
    auto e = parent.empty() ? IM::createInterfaceElementWithName(x, y, name, -1, 0)
                            : IM::createChildInterfaceElementWithName(x, y, name, parent, 0);
    IM::renderElement(name);
    return e;
}

/// A dialog with two children, the first with a child of its own.
void dialogTree() {
    made("D");
    made("D.a", "D", 4, 4);
    made("D.a.x", "D.a", 1, 1);
    made("D.b", "D", 4, 20);
}

TEST(InterfaceDisplay, ShowAppendsEveryTimeAndHideTakesOneEntry) {
    UiStage stage;
    auto e = made("E");
    IM::showElement("E", false);
    // Holds the sprite, so it can still be examined after the element has let go of it.
    auto first = e->imageInstance;
    IM::showElement("E", false);
    EXPECT_EQ(showingNames(), (Names{"E", "E"}));
    // The second show kept the one sprite.
    EXPECT_EQ(e->imageInstance, first);
    EXPECT_EQ(first->parent(), stage.engine->hudLayer.get());
    IM::hideElement("E", false);
    EXPECT_EQ(showingNames(), Names{"E"});
    // One hide removes one entry but also the single sprite. The name still counts as showing
    // although nothing is drawn for it.
    EXPECT_TRUE(IM::showingInterfaceByName("E"));
    EXPECT_FALSE(IM::getBitmapWrapper("E"));
    EXPECT_EQ(first->parent(), nullptr);
}

TEST(InterfaceDisplay, WithChildrenShowsParentsFirstAndHidesChildrenFirst) {
    UiStage stage;
    dialogTree();
    IM::showElement("D", true);
    // Each child is followed by its own children before the next sibling: D.a.x comes before D.b.
    EXPECT_EQ(showingNames(), (Names{"D", "D.a", "D.a.x", "D.b"}));
    auto d = IM::getInterfaceByName("D"), a = IM::getInterfaceByName("D.a"), x = IM::getInterfaceByName("D.a.x");
    // Each child's sprite is inside its parent's.
    EXPECT_EQ(a->imageInstance->parent(), d->imageInstance.get());
    EXPECT_EQ(x->imageInstance->parent(), a->imageInstance.get());
    // Adds up the offsets along the tree: 0 + 4 + 1.
    EXPECT_EQ(x->screenX(), 5);

    IM::hideElement("D", false);
    EXPECT_EQ(showingNames(), (Names{"D.a", "D.a.x", "D.b"}));
    // D itself has already left the list, yet its children are still found and taken off.
    IM::hideElement("D", true);
    EXPECT_TRUE(showingNames().empty());
    for (const char* n : {"D", "D.a", "D.a.x", "D.b"}) EXPECT_FALSE(IM::getBitmapWrapper(n)) << n;
}

TEST(InterfaceDisplay, AParentShownAgainTakesItsChildrenBackAtTheirNextShow) {
    UiStage stage;
    dialogTree();
    IM::showElement("D", true);
    auto d = IM::getInterfaceByName("D"), a = IM::getInterfaceByName("D.a");
    auto kept = a->imageInstance;
    IM::hideElement("D", false);
    // D gets a new sprite here. Showing it without its children does not move their sprites over.
    IM::showElement("D", false);
    // The child kept its sprite, inside the parent's old one.
    EXPECT_EQ(a->imageInstance, kept);
    EXPECT_NE(kept->parent(), d->imageInstance.get());
    // Showing the child again moves its existing sprite into the parent's present one.
    IM::showElement("D.a", false);
    EXPECT_EQ(a->imageInstance, kept);
    EXPECT_EQ(kept->parent(), d->imageInstance.get());
}

TEST(InterfaceDisplay, PercentSizesAreStoredNegativeAndResolvedAtEachRender) {
    UiStage stage(640, 480);
    auto e = made("E");
    // The minus sign marks a percentage, so a percentage of -40 is stored as 40 and becomes a
    // fixed size. Fractions are cut: 33 per cent of 640 is 211.2 and gives 211, and 50 per cent of
    // 333 gives 166. 1000 per cent would be 6400 and is held to 4096.
    const struct {
        int percent;
        int stored;
        int screenWidth;
        int resolved;
    } cases[] = {
        {50, -50, 640, 320}, {100, 100 * -1, 640, 640}, {33, -33, 640, 211}, {0, 0, 640, 0},
        {-40, 40, 640, 40},  {50, -50, 333, 166},       {1000, -1000, 640, 4096},
    };
    for (const auto& c : cases) {
        IM::setSizeWidthP("E", c.percent);
        EXPECT_EQ(IM::getSizeWidth("E"), c.stored) << c.percent;
        // Changing the screen width has no effect on the element until the render below.
        Engine::screenWidth = c.screenWidth;
        IM::renderElement("E");
        EXPECT_EQ(e->rwidth, c.resolved) << c.percent << " of " << c.screenWidth;
        EXPECT_EQ(e->image->width(), c.resolved) << c.percent << " of " << c.screenWidth;
        // The stored size stays as it was for the next render.
        EXPECT_EQ(e->width, c.stored);
    }
    IM::setSizeHeightP("E", 25);
    IM::renderElement("E");
    EXPECT_EQ(IM::getSizeHeight("E"), -25);
    EXPECT_EQ(e->rheight, 120);
    EXPECT_EQ(e->image->height(), 120);
    // Asset scale 2: the same logical size in twice the pixels.
    Engine::SCALE = 2;
    IM::renderElement("E");
    EXPECT_EQ(e->rheight, 120);
    EXPECT_EQ(e->image->height(), 240);
}

TEST(InterfaceDisplay, SizesFromOutsideAreBoundedAtRender) {
    UiStage stage(640, 480);
    auto e = made("E");
    // The smallest 32-bit integer has no positive counterpart, so a plain sign change would
    // overflow. A size of -5 is 5 per cent: 32 of 640 and 24 of 480.
    const struct {
        int w, h;
        int rw, rh;
    } cases[] = {{-2147483647 - 1, 10, 4096, 10}, {2147483647, 2147483647, 4096, 4096}, {-5, -5, 32, 24},
                 {100000, 3, 4096, 3}};
    for (const auto& c : cases) {
        e->width = c.w;
        e->height = c.h;
        IM::renderElement("E");
        EXPECT_EQ(e->rwidth, c.rw) << c.w;
        EXPECT_EQ(e->rheight, c.rh) << c.h;
        // 4096 by 4096 is exactly 2 to the 24th. The product is taken in 64 bits, so an oversized
        // image could not overflow and slip past the check.
        EXPECT_LE(static_cast<long long>(e->image->width()) * e->image->height(), 1LL << 24);
    }
}

TEST(InterfaceDisplay, SetPositionMovesTheElementAndItsSubtreeWithIt) {
    UiStage stage;
    auto e = made("E", "", 10, 20);
    auto kid = made("K", "E", 5, 6);
    IM::setPositionX("E", 100);
    EXPECT_EQ(e->lx, 100);
    EXPECT_EQ(e->sx, 100);
    EXPECT_EQ(e->ly, 20);
    EXPECT_EQ(e->sy, 20);
    // The child keeps its place inside the element, so it moved with it.
    EXPECT_EQ(kid->sx, 5);
    EXPECT_EQ(kid->screenX(), 105);
    EXPECT_EQ(kid->screenY(), 26);
    IM::setPositionY("E", 0);
    IM::setPosition("E", 100, 0);  // the same place: nothing changes
    EXPECT_EQ(IM::getLocalX("E"), 100);
    EXPECT_EQ(IM::getLocalY("E"), 0);
    EXPECT_EQ(IM::getAbsoluteY("E"), 0);
    EXPECT_EQ(kid->screenY(), 6);
    // Shown, the sprite stands at the element's place.
    IM::showElement("E", true);
    EXPECT_EQ(e->imageInstance->get_imgX(), 100);
    // The child's sprite also keeps its local offset, since it sits inside the parent's sprite.
    EXPECT_EQ(kid->imageInstance->get_imgX(), 5);
}

TEST(InterfaceDisplay, GettersOfDataAndValueGiveTheirMissResults) {
    UiStage stage;
    made("E");
    TraceLines trace;
    EXPECT_TRUE(IM::getbdata("E").isNull());
    EXPECT_TRUE(IM::getValue("E").isNull());
    // Data or a value that was never set reads as null without a warning, unlike the lookup of an
    // unknown name.
    EXPECT_TRUE(trace.take().empty());
    IM::setbdata("E", runtime::Dynamic(7));
    EXPECT_EQ(IM::getbdata("E"), runtime::Dynamic(7));
    // Rendering alone makes no sprite; one exists only once the element is shown.
    EXPECT_FALSE(IM::getBitmapWrapper("E"));
    IM::showElement("E", false);
    EXPECT_TRUE(IM::getBitmapWrapper("E"));
}

TEST(InterfaceDisplay, RemoveChildrenForgetsTheNamesButLeavesTheScreen) {
    UiStage stage;
    dialogTree();
    IM::showElement("D", true);
    // Forgets D.a itself along with its child, so both lookups below miss, and each gives -1 and
    // one warning.
    IM::removeChildren(IM::getInterfaceByName("D.a"));
    TraceLines trace;
    EXPECT_EQ(IM::getAbsoluteX("D.a"), -1);
    EXPECT_EQ(IM::getAbsoluteX("D.a.x"), -1);
    EXPECT_EQ(trace.take().size(), 2u);
    EXPECT_EQ(showingNames(), (Names{"D", "D.a", "D.a.x", "D.b"}));
    // The shown list still holds the element, so it can be reached there although its name is
    // gone.
    EXPECT_TRUE(IM::getShowingInterfaceByName("D.a")->imageInstance);
}

TEST(InterfaceDisplay, ADeletedElementLeavesTheScreenAndTheListAndFreesItsName) {
    UiStage stage;
    const int before = stage.engine->hudLayer->numChildren();
    dialogTree();
    IM::showElement("D", true);
    auto d = IM::getInterfaceByName("D"), b = IM::getInterfaceByName("D.b");
    TraceLines trace;
    IM::deleteInterfaceByName("D.b");
    EXPECT_TRUE(trace.take().empty());
    EXPECT_FALSE(IM::isInterfaceByName("D.b"));
    EXPECT_FALSE(IM::showingInterfaceByName("D.b"));
    EXPECT_FALSE(b->imageInstance);
    // Still among its parent's children, and never shown with them again.
    ASSERT_EQ(d->children.size(), 2u);
    EXPECT_EQ(d->children[1], b);
    IM::hideElement("D", true);
    IM::showElement("D", true);
    EXPECT_EQ(showingNames(), (Names{"D", "D.a", "D.a.x"}));
    EXPECT_FALSE(b->imageInstance);
    // The name is free again.
    EXPECT_TRUE(IM::createChildInterfaceElementWithName(0, 0, "D.b", "D", 0));

    // Takes the whole subtree, including the new D.b, which was registered but never shown.
    IM::deleteInterfaceByName("D");
    EXPECT_TRUE(showingNames().empty());
    EXPECT_TRUE(IM::interfaceElements.empty());
    EXPECT_EQ(stage.engine->hudLayer->numChildren(), before);
}

TEST(InterfaceDisplay, ClearElementsTakesEveryTreeOffTheScreen) {
    UiStage stage;
    const int before = stage.engine->hudLayer->numChildren();
    dialogTree();
    made("Bar");
    made("Bar.File", "Bar");
    // Layer 0 puts this panel on the scene layer instead of the HUD, so clearing has to reach
    // both.
    auto scenePanel = IM::createInterfaceElementWithName(0, 0, "OnLayer", 0, 0);
    IM::renderElement("OnLayer");
    for (const char* n : {"D", "Bar", "OnLayer"}) IM::showElement(n, true);
    EXPECT_EQ(stage.layer0->numChildren(), 1);
    IM::clearElements();
    EXPECT_TRUE(IM::interfaceElements.empty());
    EXPECT_TRUE(showingNames().empty());
    for (const char* n : {"D", "D.a", "Bar", "Bar.File", "OnLayer"}) {
        EXPECT_FALSE(IM::getInterfaceByName(n)) << n;
        EXPECT_FALSE(IM::getShowingInterfaceByName(n)) << n;
    }
    EXPECT_EQ(stage.engine->hudLayer->numChildren(), before);
    EXPECT_EQ(stage.layer0->numChildren(), 0);
    EXPECT_FALSE(scenePanel->imageInstance);
}

TEST(InterfaceDisplay, AnElementOnALayerThatIsNotThereWarnsAndStaysOffScreen) {
    UiStage stage;
    IM::createInterfaceElementWithName(0, 0, "Lost", 7, 0);
    IM::renderElement("Lost");
    TraceLines trace;
    IM::showElement("Lost", false);
    EXPECT_EQ(trace.take(), Names{"WARNING: Cannot show InterfaceElement \"Lost\". No layer 7."});
    // The element enters the list even though it got no sprite, so an entry does not prove that
    // something is drawn.
    EXPECT_EQ(showingNames(), Names{"Lost"});
}

}  // namespace

namespace {

TEST(InterfaceDisplay, KillTakesEverySpriteOfTheSubtreeAndLeavesTextFieldsAsTyped) {
    UiStage stage;
    dialogTree();
    auto field = IM::getInterfaceByName("D.a.x");
    IM::makeTextInputField("D.a.x", std::string("start"), 0);
    IM::showElement("D", true);
    // Typed after showing, so the content now differs from the starting text.
    field->tif->addCharacter("!");
    IM::getInterfaceByName("D")->kill();
    for (const char* n : {"D", "D.a", "D.a.x", "D.b"}) {
        // Unlike deletion, kill leaves the names registered, so the elements can still be looked
        // up.
        auto e = IM::getInterfaceByName(n);
        EXPECT_TRUE(e->is_deleting) << n;
        EXPECT_FALSE(e->imageInstance) << n;
        // The element's own count of its entries must fall to zero together with the list.
        EXPECT_EQ(e->showingEntries, 0) << n;
    }
    EXPECT_TRUE(showingNames().empty());
    EXPECT_EQ(field->tif->content, "start!");
}

}  // namespace
