// The overlays of the floating labels and the prompt line: the font and
// place of each label by its kind with its shadow, the newest prompt entry
// on its bar, the older overlay's stack of entries, and when the two draw
// and age (paused, under the HUD's inventory or card, disabled).

#include "RoomStage.h"

#include "Painted.h"
#include "com/corvex/behavior/SceneScript.h"
#include "game/ui/YLabel.h"
#include "game/ui/YPrompt.h"
#include "runtime/ClassTable.h"
#include "scripts/hud/HudOverlays.h"

namespace room_test {

/// A stand-in for the HUD's two attributes that the overlay reads.
class HudShowing : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(HudShowing, SceneScript)
    HudShowing(std::int32_t, runtime::Dynamic) {}
    bool _InventoryShowing = false;
    bool _CardSelected = false;
};

RUNTIME_CLASS_TABLE(HudShowing, "room_test.HudShowing")
    RUNTIME_FIELD(_InventoryShowing)
    RUNTIME_FIELD(_CardSelected)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(HudShowing)

namespace {

using game::ui::YLabel;
using game::ui::YPrompt;
using painted::Shape;
using scripts::Design_725_725_YLabelDisplayOld;
using scripts::YMessageHandler;

// The fonts by height: each drawing tells its font by its image's height.
constexpr int NORMAL = 6, WARNING = 7, DANGER = 8, ENDAMAGE = 9, PLDAMAGE = 11, ENHPS = 12, BONUS = 13, BLACK = 10;

struct Overlays : RoomStage {
    void SetUp() override {
        RoomStage::SetUp();
        YLabel::resetStatics();
        YPrompt::resetStatics();
        Engine::screenWidth = 480;
        Engine::screenHeight = 432;
    }
    void TearDown() override {
        YLabel::clear_messages();
        YPrompt::clear_prompt();
        RoomStage::TearDown();
    }
    std::shared_ptr<YMessageHandler> overlay(bool enabled = true) {
        return attach<YMessageHandler>(nullptr, "Message Handler", "scripts.YMessageHandler",
                                       [](YMessageHandler& m) {
                                           m.font_normal = painted::boxFont(NORMAL);
                                           m.font_warning = painted::boxFont(WARNING);
                                           m.font_danger = painted::boxFont(DANGER);
                                           m.font_endamage = painted::boxFont(ENDAMAGE);
                                           m.font_pldamage = painted::boxFont(PLDAMAGE);
                                           m.font_enhps = painted::boxFont(ENHPS);
                                           m.font_bonus = painted::boxFont(BONUS);
                                           m.font_black = painted::boxFont(BLACK);
                                       },
                                       enabled);
    }
    std::shared_ptr<Design_725_725_YLabelDisplayOld> older() {
        return attach<Design_725_725_YLabelDisplayOld>(nullptr, "Old Labels", "scripts.Design_725_725_YLabelDisplayOld",
                                                       [](Design_725_725_YLabelDisplayOld& m) {
                                                           m._MessageFont0 = painted::boxFont(NORMAL);
                                                           m._MessageFont1 = painted::boxFont(WARNING);
                                                           m._MessageFont2 = painted::boxFont(DANGER);
                                                       });
    }
    /// One frame of the scene's drawing listeners onto a target.
    std::vector<Shape> paint() {
        auto g = painted::context();
        call(engine->whenDrawingListeners, {runtime::Dynamic(g), runtime::Dynamic(0), runtime::Dynamic(0)});
        return painted::shapes(*g);
    }
    static void label(const std::string& text, double sx, double sy, std::int32_t kind, std::int32_t expiry = 100) {
        YLabel::create(text, sx, sy, expiry, kind, 0.0, 0.0);
    }
    static void expectText(const Shape& s, double x, double y, int height) {
        EXPECT_TRUE(s.text);
        EXPECT_DOUBLE_EQ(s.x, x);
        EXPECT_DOUBLE_EQ(s.y, y);
        EXPECT_EQ(s.h, height);
    }
};

TEST_F(Overlays, LabelsInTheFontOfTheirKindOverAShadowAndCentredFromKind3To6) {
    overlay();
    EXPECT_TRUE(paint().empty()) << "no labels and no prompt: nothing, not even the bar";

    struct Case {
        std::int32_t kind;
        int height;
        bool centred;
    } cases[] = {{0, NORMAL, false},  {1, WARNING, false}, {2, DANGER, false}, {3, ENDAMAGE, true},
                 {4, PLDAMAGE, true}, {5, ENHPS, true},    {6, BONUS, true},   {7, NORMAL, false},
                 {-1, NORMAL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        YLabel::clear_messages();
        label("-12", 100, 50, c.kind);
        const auto drawn = paint();
        ASSERT_EQ(drawn.size(), 2u);
        const double w = drawn[1].w;
        ASSERT_GT(w, 0);
        const double x = c.centred ? 100 - w / 2 : 100;
        expectText(drawn[0], x - 1, 49, BLACK);
        expectText(drawn[1], x, 50, c.height);
    }

    // Later labels are drawn over the earlier ones, each with its shadow.
    YLabel::clear_messages();
    label("a", 10, 10, 0);
    label("b", 20, 20, 1);
    const auto drawn = paint();
    ASSERT_EQ(drawn.size(), 4u);
    expectText(drawn[1], 10, 10, NORMAL);
    expectText(drawn[3], 20, 20, WARNING);
}

TEST_F(Overlays, TheNewestPromptEntryCentredOnItsBar) {
    overlay();
    YPrompt::send_to_char_gb("first", std::nullopt);
    YPrompt::send_to_char_gb("second", std::nullopt);
    YPrompt::send_to_char_gb("the newest", std::nullopt);
    auto drawn = paint();
    ASSERT_EQ(drawn.size(), 3u);
    // The bar across the screen, as high as the shadow font, at the bottom.
    EXPECT_FALSE(drawn[0].text);
    EXPECT_EQ(drawn[0].colour, 0x111E25u);
    EXPECT_DOUBLE_EQ(drawn[0].x, 0);
    EXPECT_DOUBLE_EQ(drawn[0].y, 432 - BLACK);
    EXPECT_DOUBLE_EQ(drawn[0].w, 480);
    EXPECT_DOUBLE_EQ(drawn[0].h, BLACK);
    // The text centred on it (both fonts advance alike), its shadow one
    // pixel above, not to the left.
    const double w = drawn[1].w;
    const double px = static_cast<int>((480 - w) * 0.5);
    expectText(drawn[1], px, 432 - BLACK - 1, BLACK);
    expectText(drawn[2], px, 432 - BLACK, NORMAL);
    EXPECT_EQ(drawn[2].w, w);

    // A newer message replaces it in the next frame.
    YPrompt::send_to_char_gb("ok", std::nullopt);
    drawn = paint();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_LT(drawn[2].w, w);

    // A text wider than the screen starts left of it.
    YPrompt::send_to_char_gb(std::string(120, 'x'), std::nullopt);
    drawn = paint();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_LT(drawn[2].x, 0);
    EXPECT_DOUBLE_EQ(drawn[0].w, 480);
}

TEST_F(Overlays, PausedUnderTheInventoryOrACardNothingShowsAndPausedNothingAges) {
    auto hud = attach<HudShowing>(nullptr, "HUD Behavior", "room_test.HudShowing", [](HudShowing&) {});
    overlay();
    label("7", 30, 30, 3, 3);
    YPrompt::send_to_char_gb("hello", std::nullopt);

    struct Case {
        const char* name;
        bool paused, inventory, card;
        std::size_t shapes;
    } cases[] = {
        {"running, inventory flag ignored", false, true, true, 5},
        {"paused", true, false, false, 5},
        {"paused with the inventory", true, true, false, 0},
        {"paused with a card", true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::paused = c.paused;
        hud->_InventoryShowing = c.inventory;
        hud->_CardSelected = c.card;
        EXPECT_EQ(paint().size(), c.shapes);
    }

    // Paused: the label stays however long; running, it leaves after its
    // three steps.
    Engine::paused = true;
    run(100);
    EXPECT_EQ(YLabel::get_messages()->size(), 1u);
    Engine::paused = false;
    run(30);
    EXPECT_EQ(YLabel::get_messages()->size(), 1u) << "the label at 0 leaves in the next step";
    run(10);
    EXPECT_TRUE(YLabel::get_messages()->empty());
    EXPECT_EQ(YPrompt::get_prompt()->size(), 1u);
    run(YPrompt::EXPIRY * 10);
    EXPECT_TRUE(YPrompt::get_prompt()->empty());
}

TEST_F(Overlays, ADisabledOverlayNeitherDrawsNorAges) {
    auto o = overlay(false);
    label("7", 30, 30, 0, 1);
    EXPECT_TRUE(paint().empty());
    run(100);
    EXPECT_EQ(YLabel::get_messages()->size(), 1u);
    // The members by name skip the enabled test.
    auto g = painted::context();
    o->draw(g);
    EXPECT_EQ(painted::shapes(*g).size(), 2u);
    o->update(10);
    o->update(10);
    EXPECT_TRUE(YLabel::get_messages()->empty());
}

TEST_F(Overlays, TheOlderOverlayStacksEveryEntryAndStopsWhilePaused) {
    older();
    label("-3", 100, 40, 3);
    YPrompt::send_to_char_gb("oldest", 0);
    YPrompt::send_to_char_gb("warning", 1);
    YPrompt::send_to_char_gb("newest", 2);
    const auto drawn = paint();
    ASSERT_EQ(drawn.size(), 4u);
    // No shadow, no centring: kind 3 in the first font at its x.
    expectText(drawn[0], 100, 40, NORMAL);
    // Each line its number plus one times its own font's height up.
    expectText(drawn[1], 3, 432 - 1 * NORMAL, NORMAL);
    expectText(drawn[2], 3, 432 - 2 * WARNING, WARNING);
    expectText(drawn[3], 3, 432 - 3 * DANGER, DANGER);

    // Paused: nothing drawn and nothing ages.
    Engine::paused = true;
    EXPECT_TRUE(paint().empty());
    run(YPrompt::EXPIRY * 10 + 10);
    EXPECT_EQ(YPrompt::get_prompt()->size(), 3u);
    Engine::paused = false;
    // Of entries that expire in the same step, the one that moves into a
    // removed one's place leaves in the next.
    run(YPrompt::EXPIRY * 10 + 30);
    EXPECT_TRUE(YPrompt::get_prompt()->empty());
    EXPECT_TRUE(paint().size() <= 1u) << "at most the label is left";
}

}  // namespace
}  // namespace room_test
