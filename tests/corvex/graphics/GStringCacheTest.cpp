// The drawn-string cache: texts drawn through the drawing context, their
// lifetimes counted in frames.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/models/Font.h"
#include "corvex/graphics/GFixtures.h"
#include "corvex/graphics/fonts/FontFixtures.h"
#include "platform/display/Graphics.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassRegistry.h"

using com::corvex::Engine;
using com::corvex::graphics::G;
using com::corvex::models::Font;
using com::corvex::graphics::TemporaryImage;
using runtime::Dynamic;

namespace g_string_cache_test {

// The cache is two static containers that have to agree: a map from key to entry, and a list of
// the keys. Both are emptied before and after each test, as entries left behind would change the
// key counts of the next one.
class GStringCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved.save();
        G::drawnStringCache->clear();
        G::drawnStringCacheKeys->clear();
    }
    void TearDown() override {
        G::drawnStringCache->clear();
        G::drawnStringCacheKeys->clear();
        saved.restore();
    }
    // Adds an entry to the map and the key list without drawing, so a test can choose any starting
    // lifetime. The returned pointer keeps the entry alive after the cache drops it, which lets
    // tests still read its count and see whether its image was disposed.
    static std::shared_ptr<TemporaryImage> put(const std::string& key, int lifetime) {
        auto entry = std::make_shared<TemporaryImage>();
        entry->lifetime = lifetime;
        entry->img = std::make_shared<platform::BitmapData>(2, 2);
        (*G::drawnStringCache)[key] = Dynamic(entry);
        G::drawnStringCacheKeys->push_back(Dynamic(key));
        return entry;
    }
    static std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (const auto& k : *G::drawnStringCacheKeys) out.push_back(k.toText());
        return out;
    }
    // A context whose default font resource holds the box font (its
    // glyphs white boxes; "a" is 4 x 8 and advances 5).
    static std::shared_ptr<G> context() {
        auto g = std::make_shared<G>();
        g->defaultFont->font = font_fixtures::simpleFont();
        g->graphics = std::make_shared<platform::Graphics>();
        return g;
    }
    // Collects the bitmaps of the fill commands in drawing order. The same pointer at two places
    // means that one cached image was drawn twice.
    static std::vector<std::shared_ptr<platform::BitmapData>> filledImages(const G& g) {
        std::vector<std::shared_ptr<platform::BitmapData>> out;
        for (const auto& c : g.graphics->commands())
            if (const auto* fill = std::get_if<platform::Graphics::BitmapFill>(&c)) out.push_back(fill->bitmap);
        return out;
    }
    // Returns null when the key is not in the map, so the result also serves as a presence check.
    static std::shared_ptr<TemporaryImage> entry(const std::string& key) {
        auto it = G::drawnStringCache->find(key);
        return it == G::drawnStringCache->end() ? nullptr : it->second.objectAs<TemporaryImage>();
    }
    g_fixtures::SavedEngineState saved;
};

TEST_F(GStringCacheTest, CacheKeys) {
    auto g = context();
    auto other = std::make_shared<Font>(12, 0, "other", false);
    other->letterSpacing = -2;
    struct Case {
        std::string text;
        std::shared_ptr<Font> font;
        double alpha, scale;
        std::string key;
    };
    // A key joins text, font number, alpha, letter spacing and engine scale with colons: "a:b" in
    // font 12 at alpha 0.1, spacing -2 and scale 2 gives "a:b:12:0.1:-2:2". Colons inside the text
    // are not escaped, the default font counts as -1, and a third is written with 15 digits.
    const Case cases[] = {
        {"Hi", g->defaultFont, 0.5, 1, "Hi:-1:0.5:0:1"},
        {"Hi", g->defaultFont, 1.0, 1.5, "Hi:-1:1:0:1.5"},
        {"a:b", other, 0.1, 2, "a:b:12:0.1:-2:2"},
        {"", other, 1.0 / 3, 1, ":12:0.333333333333333:-2:1"},
    };
    for (const auto& c : cases) {
        Engine::SCALE = c.scale;
        EXPECT_EQ(g->getCacheKey(c.text, c.font, c.alpha), c.key);
    }
}

TEST_F(GStringCacheTest, ATextDrawnEveryFrameRendersOnce) {
    auto g = context();
    g->translate(3, 4);
    for (int frame = 0; frame < 10; ++frame) {
        // Drops the commands of the frame before, so the checks after the loop see just the last
        // frame. The string cache is not touched by this.
        g->graphics->clear();
        g->drawString("score 12", 1, 1);
        // Each draw sets the lifetime back to 5 and the ageing at the end of the frame takes one
        // off, so a text drawn in every frame swings between 5 and 4 and never runs out.
        EXPECT_EQ(entry("score 12:-1:1:0:1")->lifetime, 5);
        G::visitStringCache();
        EXPECT_EQ(entry("score 12:-1:1:0:1")->lifetime, 4);
    }
    EXPECT_EQ(keys().size(), 1u);
    auto images = filledImages(*g);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0], entry("score 12:-1:1:0:1")->img);
    // Five letters advance 5 each and the space 3, which makes 28; the digits add nothing.
    EXPECT_EQ(images[0]->width(), 5 * 5 + 3);  // the box font has no digits
    EXPECT_EQ(images[0]->height(), 8);
    // The corner is the translation plus the position given to drawString: 3 + 1 and 4 + 1.
    EXPECT_EQ(g_fixtures::commandsOf(*g->graphics), (std::vector<std::string>{"bitmap", "rect 4 5 28 8", "end"}));
    auto fill = std::get<platform::Graphics::BitmapFill>(g->graphics->commands()[0]);
    EXPECT_FALSE(fill.repeat);
    // The fill's matrix carries the same offset as the rectangle, so the image's top left pixel
    // lands on the rectangle's corner.
    EXPECT_TRUE(fill.matrix.equals({1, 0, 0, 1, 4, 5}));
    // The glyphs keep their own colour (white boxes), at full alpha.
    EXPECT_EQ(images[0]->getPixel32(0, 0), 0xFFFFFFFFu);
    // A box is 4 wide but advances 5, so column 4 is the transparent gap between two letters.
    EXPECT_EQ(images[0]->getPixel32(4, 0), 0u);
}

TEST_F(GStringCacheTest, LifetimesCountInFrames) {
    auto g = context();
    // One frame: an optional draw, then the ageing. The order matters, since a text drawn in this
    // frame has already lost one count when the entry is looked up.
    auto frame = [&](bool draw) {
        if (draw) g->drawString("once", 0, 0);
        G::visitStringCache();
        return entry("once:-1:1:0:1");
    };
    // Drawn in frame 0 only: gone in frame 4's ageing.
    EXPECT_TRUE(frame(true));
    // Held here because the entry is gone by the time the image is checked for disposal.
    auto image = entry("once:-1:1:0:1")->img;
    EXPECT_TRUE(frame(false));
    EXPECT_TRUE(frame(false));
    EXPECT_TRUE(frame(false));
    // The counts after each ageing are 4, 3, 2, 1 and then 0, which removes the entry in the fifth
    // frame.
    EXPECT_FALSE(frame(false));
    EXPECT_FALSE(image->readable());
    // Drawn in frames 0 and 3: gone in frame 7's.
    frame(true);
    frame(false);
    frame(false);
    frame(true);
    // The draw in frame 3 starts the count afresh, leaving 4 after its ageing; frames 4 to 6 leave
    // 3, 2 and 1.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame(false)) << i;
    EXPECT_FALSE(frame(false));
}

TEST_F(GStringCacheTest, TheKeyTellsTextsApart) {
    auto g = context();
    auto other = std::make_shared<Font>(7, 0, "other", false);
    // Both fonts share the same glyph shapes, so the font number in the key is what separates
    // their images.
    other->font = font_fixtures::simpleFont();
    g->drawString("ab", 0, 0);
    g->drawString("ab", 0, 0);  // twice in a frame: rendered once, drawn twice
    g->alpha = 0.5;
    g->drawString("ab", 0, 0);
    g->setFont(other);
    g->drawString("ab", 0, 0);
    // Four draws leave three keys, because the first two draws share one.
    EXPECT_EQ(keys(), (std::vector<std::string>{"ab:-1:1:0:1", "ab:-1:0.5:0:1", "ab:7:0.5:0:1"}));
    auto images = filledImages(*g);
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[0], images[1]);
    // Alpha is rendered into the cached image, which is why it belongs in the key: half of 255 is
    // about 128.
    EXPECT_NEAR(double(images[2]->getPixel32(0, 0) >> 24), 128, 1);
    // The font's scale is not in the key: the old image stays in use.
    other->fontScale = 2;
    g->drawString("ab", 0, 0);
    EXPECT_EQ(filledImages(*g).back(), images[3]);
    EXPECT_EQ(keys().size(), 3u);
}

TEST_F(GStringCacheTest, NothingToDrawCachesNothing) {
    auto g = context();
    g->drawString("", 0, 0);
    g->drawString("???", 0, 0);  // no glyphs: width 0
    EXPECT_TRUE(keys().empty());
    EXPECT_TRUE(g->graphics->commands().empty());
    // A font resource whose glyphs are not loaded draws nothing either.
    auto unloaded = std::make_shared<Font>(3, 0, "unloaded", false);
    // This font has a number but no glyph data, unlike the case above, where the font is loaded
    // and the characters are missing.
    g->setFont(unloaded);
    g->drawString("ab", 0, 0);
    EXPECT_TRUE(keys().empty());
}

TEST_F(GStringCacheTest, FontsFallBackToTheDefault) {
    auto g = context();
    auto other = std::make_shared<Font>(7, 0, "other", false);
    g->setFont(other);
    // Passing null keeps the font that was set; going back to the default takes resetFont().
    g->setFont(nullptr);
    EXPECT_EQ(g->font, other);
    g->resetFont();
    EXPECT_EQ(g->font, g->defaultFont);
    // With the font set to none by name, drawing takes the default font at the asset scale.
    g->setField("font", runtime::Dynamic());
    Engine::SCALE = 2;
    g->scaleX = g->scaleY = 2;
    g->drawString("a", 0, 0);
    EXPECT_EQ(g->font, g->defaultFont);
    // Drawing without a font writes the engine's scale into the default font, so the "a" that is 5
    // by 8 at scale 1 becomes 10 by 16.
    EXPECT_DOUBLE_EQ(g->defaultFont->fontScale, 2);
    EXPECT_EQ(filledImages(*g).at(0)->width(), 10);
    EXPECT_EQ(filledImages(*g).at(0)->height(), 16);
}

TEST_F(GStringCacheTest, ActorModeTakesTheCameraOffTheText) {
    auto g = context();
    Engine::cameraX = 100;
    Engine::cameraY = 50;
    g->translateToActor(nullptr);
    g->translate(10, 10);
    g->drawString("a", 0, 0);
    // The camera comes off the translated position: 10 - 100 = -90 and 10 - 50 = -40.
    EXPECT_EQ(g_fixtures::commandsOf(*g->graphics)[1], "rect -90 -40 5 8");
    // The camera offset holds just for the drawing; the translation of 10 is back in place
    // afterwards.
    EXPECT_DOUBLE_EQ(g->x, 10);
    EXPECT_DOUBLE_EQ(g->y, 10);
    // Inside a caller's startGraphics the outline in force also frames the text.
    g->graphics->clear();
    g->strokeSize = 1;
    g->startGraphics();
    g->drawString("a", 0, 0);
    // Here the camera is taken off twice, once for startGraphics() and once for the text: 10 - 200
    // = -190 and 10 - 100 = -90.
    EXPECT_EQ(g_fixtures::commandsOf(*g->graphics),
              (std::vector<std::string>{"line 1 0 1", "bitmap", "rect -190 -90 5 8", "end"}));
    // Closes the startGraphics() above. It comes after the comparison, so nothing it records can
    // appear in the expected list.
    g->endGraphics();
}

TEST_F(GStringCacheTest, AFrameOfThousandsOfTextsKeepsTheCacheBounded) {
    auto g = context();
    // Writes the number in base 26 with the lowest digit first, so different numbers give
    // different texts: 0 is "a", 26 is "ab" and 27 is "bb".
    auto text = [](int i) {
        std::string t;
        for (int n = i; n > 0 || t.empty(); n /= 26) t += char('a' + n % 26);
        return t;
    };
    // Frame 0: more distinct texts than the cache holds; all are drawn.
    for (int i = 0; i < 3000; ++i) g->drawString(text(i), 0, 0);
    // Texts beyond the limit are still drawn, hence 3000 fills, but the map and the key list both
    // stop at the limit.
    EXPECT_EQ(keys().size(), G::drawnStringCacheLimit);
    EXPECT_EQ(filledImages(*g).size(), 3000u);
    EXPECT_EQ(G::drawnStringCache->size(), G::drawnStringCacheLimit);
    G::visitStringCache();
    // Frame 1: ten of them again, then new texts: the others make room.
    g->graphics->clear();
    for (int i = 0; i < 10; ++i) g->drawString(text(i), 0, 0);
    for (int i = 5000; i < 5020; ++i) g->drawString(text(i), 0, 0);
    // The ten repeated texts and the twenty new ones remain. Making room in a full cache clears
    // out the texts that this frame has not drawn.
    EXPECT_EQ(keys().size(), 30u);
    EXPECT_EQ(entry(text(3) + ":-1:1:0:1")->lifetime, 5);
    EXPECT_TRUE(entry(text(5000) + ":-1:1:0:1"));
    // Texts kept within the limit keep their five frames.
    for (int f = 0; f < 4; ++f) G::visitStringCache();
    EXPECT_EQ(keys().size(), 30u);
    // Drawn at 5, the thirty texts stand at 1 after four ageings; the fifth brings them to 0.
    G::visitStringCache();
    EXPECT_TRUE(keys().empty());
}

TEST_F(GStringCacheTest, AgeingDisposesWhatReachesZero) {
    // The entries that end lie on both sides of the one that stays, so removal is tried at the
    // first and the last place of the key list.
    auto k0 = put("k0", 1), k1 = put("k1", 5), k2 = put("k2", 1);
    G::visitStringCache();
    EXPECT_EQ(keys(), std::vector<std::string>{"k1"});
    EXPECT_EQ(k1->lifetime, 4);
    EXPECT_FALSE(k0->img->readable());
    EXPECT_FALSE(k2->img->readable());
    EXPECT_TRUE(k1->img->readable());
    EXPECT_EQ(G::drawnStringCache->size(), 1u);
    for (int frame = 0; frame < 3; ++frame) G::visitStringCache();
    EXPECT_EQ(k1->lifetime, 1);
    G::visitStringCache();
    EXPECT_TRUE(keys().empty());
    EXPECT_TRUE(G::drawnStringCache->empty());
}

TEST_F(GStringCacheTest, EveryEntryCountsDownOncePerFrame) {
    std::vector<std::shared_ptr<TemporaryImage>> entries;
    // Two entries of lifetime 1 stand side by side: removing one during the walk must not make the
    // walk skip its neighbour or count it down twice. Three of the seven end here, which leaves
    // four.
    const int lifetimes[] = {2, 1, 3, 1, 1, 2, 5};
    for (int i = 0; i < 7; ++i) entries.push_back(put("t" + std::to_string(i), lifetimes[i]));
    G::visitStringCache();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(entries[i]->lifetime, lifetimes[i] - 1) << i;
    EXPECT_EQ(keys().size(), 4u);
    // Every key left in the list must still have its entry in the map.
    for (const auto& key : keys()) EXPECT_TRUE(G::drawnStringCache->count(key)) << key;
}

TEST_F(GStringCacheTest, OnlyACountThatBecomesZeroEndsAnEntry) {
    auto gone = put("set to zero by name", 0);
    G::visitStringCache();
    // The count goes from 0 to -1 without ever arriving at 0, so the entry stays, and a further
    // ageing does not end it either.
    EXPECT_EQ(gone->lifetime, -1);
    EXPECT_EQ(keys().size(), 1u);
    // A key written by name that names no entry is dropped.
    G::drawnStringCacheKeys->push_back(Dynamic("stray"));
    G::visitStringCache();
    EXPECT_EQ(keys(), std::vector<std::string>{"set to zero by name"});
}

TEST_F(GStringCacheTest, ResetStaticsClearsOnlyTheFontCache) {
    G::fontCache = std::make_shared<runtime::IntMap>();
    put("kept", 3);
    // The font cache becomes null, while drawn strings survive the reset.
    G::resetStatics();
    EXPECT_FALSE(G::fontCache);
    EXPECT_EQ(keys().size(), 1u);
    const auto* cls = runtime::classes::find("com.corvex.graphics.G");
    ASSERT_TRUE(cls);
    EXPECT_TRUE(cls->getStaticByName("drawnStringCacheKeys").second.isList());
    // The registry can build an entry by its class name without arguments.
    auto made = runtime::classes::create("com.corvex.graphics._G.TemporaryImage", {});
    ASSERT_TRUE(std::dynamic_pointer_cast<TemporaryImage>(made));
}

}  // namespace g_string_cache_test
