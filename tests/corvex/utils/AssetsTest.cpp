#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/utils/Assets.h"
#include "platform/assets/Image.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

namespace assets_test {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override { Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>(); }
    void TearDown() override { Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>(); }
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.Assets");
    Dynamic call(const char* name, runtime::List args) { return cls->getStaticByName(name).second.call(args); }
};

ByteArrayPtr bytesOf(const std::string& s) { return std::make_shared<ByteArray>(ByteArray::Bytes(s.begin(), s.end())); }

}  // namespace assets_test

using namespace assets_test;

TEST_F(AssetsTest, ReplacedBytesAreTheSameBufferFromTheStart) {
    ASSERT_TRUE(cls);
    auto data = bytesOf("abcdef");
    int done = 0;
    auto callback = runtime::makeFunction([&](const runtime::List&) { ++done; });
    call("updateAsset", {"assets/data/game.tdx", "BINARY", Dynamic(data), callback});
    EXPECT_EQ(done, 1);
    Dynamic first = call("getBytes", {"assets/data/game.tdx"});
    EXPECT_EQ(first.objectAs<ByteArray>(), data);
    data->readUTFBytes(6);
    EXPECT_EQ(data->position, 6);
    EXPECT_EQ(Assets::getBytes("assets/data/game.tdx"), data);
    EXPECT_EQ(data->position, 0);  // every caller reads from the start
    EXPECT_EQ(Assets::getText("assets/data/game.tdx"), std::optional<std::string>("abcdef"));
}

TEST_F(AssetsTest, KindsAndTheirLookups) {
    auto text = bytesOf("xyhello");
    text->position = 2;  // a text is read from the buffer's position
    Assets::updateAsset("assets/t.txt", "TEXT", text, nullptr);
    EXPECT_EQ(Assets::getText("assets/t.txt"), std::optional<std::string>("hello"));
    EXPECT_EQ(Assets::getBitmapData("assets/t.txt"), nullptr);  // replaced by text: no picture
    EXPECT_EQ(Assets::getBytes("assets/t.txt"), nullptr);

    auto png = platform::encodePng(platform::Image(2, 2, 0xFF102030u));
    bool called = false;
    Assets::updateAsset("assets/graphics/1x/p.png", "IMAGE", std::make_shared<ByteArray>(png), [&] { called = true; });
    EXPECT_TRUE(called);
    auto picture = Assets::getBitmapData("assets/graphics/1x/p.png", false);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getPixel32(1, 1), 0xFF102030u);
    EXPECT_EQ(call("getBitmapData", {"assets/graphics/1x/p.png"}).objectAs<platform::BitmapData>(), picture);
    EXPECT_EQ(Assets::getSound("assets/graphics/1x/p.png"), nullptr);

    // The later kind wins; an unknown kind changes nothing and calls nothing.
    Assets::updateAsset("assets/graphics/1x/p.png", "TEXT", bytesOf("now text"), nullptr);
    EXPECT_EQ(Assets::getBitmapData("assets/graphics/1x/p.png"), nullptr);
    called = false;
    Assets::updateAsset("assets/graphics/1x/p.png", "image", std::make_shared<ByteArray>(png), [&] { called = true; });
    Assets::updateAsset("assets/graphics/1x/q.png", "IMAGE", bytesOf("not a png"), [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(Assets::modifiedAssetCache->count("assets/graphics/1x/q.png"), 0u);
    EXPECT_EQ(Assets::getText("assets/graphics/1x/p.png"), std::optional<std::string>("now text"));
}

TEST_F(AssetsTest, TheCacheByName) {
    Dynamic cache = cls->getStaticByName("modifiedAssetCache").second;
    ASSERT_TRUE(cache.isTextMap());
    EXPECT_EQ(cache.textMap(), Assets::modifiedAssetCache);  // live, not a copy
    (*cache.textMap())["assets/hidden.txt"] = Dynamic();
    EXPECT_FALSE(Assets::getText("assets/hidden.txt").has_value());  // a null entry hides the packaged one
    auto replacement = Dynamic::newTextMap();
    (*replacement.textMap())["assets/r.txt"] = "from the map";
    EXPECT_TRUE(cls->setStaticByName("modifiedAssetCache", replacement));
    EXPECT_EQ(call("getText", {"assets/r.txt"}), Dynamic("from the map"));
    EXPECT_TRUE(cls->setStaticByName("modifiedAssetCache", Dynamic()));
    EXPECT_FALSE(Assets::getText("assets/r.txt").has_value());  // no cache: the library, which lacks it
    Assets::updateAsset("assets/r.txt", "TEXT", bytesOf("again"), nullptr);
    EXPECT_EQ(Assets::getText("assets/r.txt"), std::optional<std::string>("again"));
}

// The replaced assets stay within their bound, counted as decoded: a new one
// makes room by dropping the oldest, whose packaged assets are served again,
// and one larger than the whole bound is refused without its callback.
TEST_F(AssetsTest, TheCacheKeepsItsBoundOldestFirst) {
    const std::size_t chunk = 64 * 1024;
    const std::size_t fits = Assets::MAX_CACHE_BYTES / chunk;
    std::vector<std::string> traced;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& t, const std::string&) {
        traced.push_back(t);
    });
    int done = 0;
    for (std::size_t i = 0; i < fits + 100; ++i)
        Assets::updateAsset("assets/data/f" + std::to_string(i), "BINARY",
                            std::make_shared<ByteArray>(ByteArray::Bytes(chunk, 'x')), [&] { ++done; });
    EXPECT_EQ(done, static_cast<int>(fits + 100));
    EXPECT_LE(Assets::cachedBytes(), Assets::MAX_CACHE_BYTES);
    EXPECT_GE(Assets::cachedBytes(), Assets::MAX_CACHE_BYTES - 2 * chunk);
    EXPECT_EQ(Assets::modifiedAssetCache->count("assets/data/f0"), 0u);
    EXPECT_EQ(Assets::modifiedAssetCache->count("assets/data/f90"), 0u);
    EXPECT_EQ(Assets::modifiedAssetCache->count("assets/data/f" + std::to_string(fits + 99)), 1u);
    ASSERT_FALSE(traced.empty());
    EXPECT_NE(traced.back().find("the 1 oldest were dropped for assets/data/f" + std::to_string(fits + 99)),
              std::string::npos);

    // Replacing a path counts it once; a picture counts as its pixels.
    std::size_t before = Assets::cachedBytes();
    Assets::updateAsset("assets/data/f" + std::to_string(fits + 99), "TEXT", bytesOf("small"), nullptr);
    EXPECT_LT(Assets::cachedBytes(), before);
    auto png = platform::encodePng(platform::Image(3000, 3000, 0xFF000000u));  // 72 MB decoded
    bool called = false;
    Assets::updateAsset("assets/graphics/1x/huge.png", "IMAGE", std::make_shared<ByteArray>(png),
                        [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(Assets::modifiedAssetCache->count("assets/graphics/1x/huge.png"), 0u);
    EXPECT_NE(traced.back().find("huge.png takes 72000"), std::string::npos);
    runtime::setTraceSink({});

    // A cache replaced or filled by name is counted again from what it holds.
    auto replacement = std::make_shared<runtime::TextMap>();
    (*replacement)["assets/a.txt"] = std::string(1000, 'a');
    Assets::modifiedAssetCache = replacement;
    EXPECT_GT(Assets::cachedBytes(), 1000u);
    EXPECT_LT(Assets::cachedBytes(), 2000u);
}
