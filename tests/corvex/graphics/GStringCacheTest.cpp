// The drawn-string cache: texts drawn through the drawing context, their
// lifetimes counted in frames.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/graphics/G.h"
#include "corvex/graphics/GFixtures.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassRegistry.h"

using com::corvex::graphics::G;
using com::corvex::graphics::TemporaryImage;
using runtime::Dynamic;

namespace g_string_cache_test {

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
    g_fixtures::SavedEngineState saved;
};

TEST_F(GStringCacheTest, AgeingDisposesWhatReachesZero) {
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
    const int lifetimes[] = {2, 1, 3, 1, 1, 2, 5};
    for (int i = 0; i < 7; ++i) entries.push_back(put("t" + std::to_string(i), lifetimes[i]));
    G::visitStringCache();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(entries[i]->lifetime, lifetimes[i] - 1) << i;
    EXPECT_EQ(keys().size(), 4u);
    for (const auto& key : keys()) EXPECT_TRUE(G::drawnStringCache->count(key)) << key;
}

TEST_F(GStringCacheTest, OnlyACountThatBecomesZeroEndsAnEntry) {
    auto gone = put("set to zero by name", 0);
    G::visitStringCache();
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
    G::resetStatics();
    EXPECT_FALSE(G::fontCache);
    EXPECT_EQ(keys().size(), 1u);
    const auto* cls = runtime::classes::find("com.corvex.graphics.G");
    ASSERT_TRUE(cls);
    EXPECT_TRUE(cls->getStaticByName("drawnStringCacheKeys").second.isList());
    auto made = runtime::classes::create("com.corvex.graphics._G.TemporaryImage", {});
    ASSERT_TRUE(std::dynamic_pointer_cast<TemporaryImage>(made));
}

}  // namespace g_string_cache_test
