/*
 * Builds a small game folder on disk for each test and checks how its assets are listed, served by
 * id, kept under the root and preloaded. The fixture scans that folder into a manifest and writes
 * it to a run folder beside the assets; open() then loads the library from there. Tests that use
 * the global getters register the library first. Libraries and audio state are shared by the whole
 * process, so they are cleared around the tests.
 */
#include <gtest/gtest.h>

#include <sndfile.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Preloader.h"
#include "platform/files/DataFiles.h"
#include "platform/audio/Audio.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct AssetsTest : ::testing::Test {
    fs::path game;
    void SetUp() override {
        game = fs::temp_directory_path() / ("brenic-assets-" + std::to_string(::getpid()));
        // All tests in one process use the same folder name, so anything an earlier one left must
        // go first.
        fs::remove_all(game);
        put("assets/data/game.tdx", std::string("\x01\x02\x03", 3));
        put("assets/data/interface.xml", "<ui/>");
        put("assets/graphics/default-font.png", pngBytes(2, 2, 0xFF00FF00));
        // Lies in a hidden folder, which the scan has to skip. It is no valid picture either.
        put("assets/graphics/.hidden/skip.png", "x");
        // A real file beside the assets folder, so a refused request for it cannot be explained by
        // the file being absent.
        put("secret.txt", "outside the assets folder");
        writeWav("assets/sfx/sound-12.wav", 100);
        writeWav("assets/music/sound-3.wav", 200);
        AssetManifest m = AssetManifest::scan(game);
        m.rootPath = "..";
        // As a build folder beside the assets holds it: the root is the
        // manifest folder's parent plus "..", the game folder itself.
        fs::create_directories(game / "run" / "manifest");
        std::ofstream(game / "run" / "manifest" / "default.json") << m.toJson();
        assets::clearLibraries();
        Audio::resetStatics();
    }
    void TearDown() override {
        assets::clearLibraries();
        fs::remove_all(game);
    }
    void put(const std::string& rel, const std::string& bytes) {
        fs::create_directories((game / rel).parent_path());
        std::ofstream(game / rel, std::ios::binary) << bytes;
    }
    static std::string pngBytes(int w, int h, uint32_t c) {
        auto b = encodePng(Image(w, h, c));
        return std::string(b.begin(), b.end());
    }
    void writeWav(const std::string& rel, int ms) {
        fs::create_directories((game / rel).parent_path());
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open((game / rel).c_str(), SFM_WRITE, &info);
        // 8000 samples a second are 8 per millisecond, so 100 ms gives 800 samples. With one
        // channel, samples and frames are the same count, as sf_writef_float needs.
        std::vector<float> s(static_cast<size_t>(8 * ms), 0.25f);
        sf_writef_float(f, s.data(), static_cast<sf_count_t>(s.size()));
        sf_close(f);
    }
    // Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one. On failure the caller gets a null library.
    AssetLibraryPtr open() {
        std::string err;
        auto lib = AssetLibrary::fromManifestFile(game / "run" / "manifest" / "default.json", &err);
        EXPECT_TRUE(lib) << err;
        return lib;
    }
};

TEST_F(AssetsTest, ScanListsTheAssetsFolderWithTypes) {
    AssetManifest m = AssetManifest::scan(game);
    std::map<std::string, AssetType> got;
    for (auto& a : m.assets) got[a.id] = a.type;
    // The two .wav files get different types, Music and Sound, so the extension alone does not
    // decide. The secret file and the hidden folder must not appear.
    std::map<std::string, AssetType> want = {
        {"assets/data/game.tdx", AssetType::Binary},           {"assets/data/interface.xml", AssetType::Text},
        {"assets/graphics/default-font.png", AssetType::Image}, {"assets/music/sound-3.wav", AssetType::Music},
        {"assets/sfx/sound-12.wav", AssetType::Sound},
    };
    EXPECT_EQ(got, want);
    auto back = AssetManifest::parse(m.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->assets.size(), m.assets.size());
    // Order counts here: the first entry must be game.tdx with its 3 bytes.
    EXPECT_EQ(back->assets[0].size, 3u);
    std::string err;
    // Three refusals: an object without an asset list, a root that is no object, and an unknown
    // type name.
    EXPECT_FALSE(AssetManifest::parse("{\"brenic-assets\": 1}", &err));
    EXPECT_FALSE(AssetManifest::parse("[]", &err));
    EXPECT_FALSE(AssetManifest::parse(R"({"brenic-assets":1,"assets":[{"id":"a","type":"WEIRD"}]})", &err));
}

TEST_F(AssetsTest, GettersServeByIdWithTheirUseCacheFlag) {
    assets::registerLibrary(open());
    auto a = assets::getBitmapData("assets/graphics/default-font.png");
    auto b = assets::getBitmapData("assets/graphics/default-font.png");
    // Passing false skips the cache, so this is another object with the same picture.
    auto c = assets::getBitmapData("assets/graphics/default-font.png", false);
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a, b);  // the kept one
    EXPECT_NE(a, c);  // a fresh one, not the cache
    EXPECT_EQ(a->at(1, 1), 0xFF00FF00u);
    EXPECT_EQ(assets::getText("assets/data/interface.xml").value_or("?"), "<ui/>");
    // The part before the colon names the library. This one was registered without a name and
    // answers to "default"; an unknown name such as "nolib" below gives nothing.
    EXPECT_EQ(assets::getBytes("default:assets/data/game.tdx")->size(), 3u);
    auto s = assets::getSound("assets/sfx/sound-12.wav", false);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->length(), 100, 1);
    EXPECT_NE(s, assets::getSound("assets/sfx/sound-12.wav", false));
    auto path = assets::getPath("assets/music/sound-3.wav");
    ASSERT_TRUE(path);
    // Compares the files themselves, since the library may spell the path with the ".." from the
    // manifest.
    EXPECT_TRUE(fs::equivalent(*path, game / "assets/music/sound-3.wav"));
    ASSERT_TRUE(Sound::stream(*path));
    // Wrong kinds and unknown ids give nothing.
    EXPECT_FALSE(assets::getBitmapData("assets/data/interface.xml"));
    EXPECT_FALSE(assets::getSound("assets/graphics/default-font.png"));
    EXPECT_FALSE(assets::getText("assets/none.txt"));
    EXPECT_FALSE(assets::getBytes("nolib:assets/data/game.tdx"));
    EXPECT_FALSE(assets::library("other"));
}

TEST_F(AssetsTest, PathsStayUnderTheRoot) {
    auto lib = open();
    for (const char* id : {"../secret.txt", "assets/../secret.txt", "/etc/passwd", "secret.txt", "assets/../../x"})
        EXPECT_FALSE(lib->getText(id)) << id;
    // A manifest that points outside its root is refused too.
    AssetManifest hostile;
    // The id looks harmless and the path behind it leaves the root, so checking ids alone would
    // not be enough.
    hostile.assets.push_back({"evil", "../../etc/passwd", AssetType::Text, 0, false});
    hostile.assets.push_back({"link", "assets/out/x.txt", AssetType::Text, 0, false});
    fs::create_symlink("/etc", game / "assets" / "out");
    AssetLibrary bad(hostile, game);
    EXPECT_FALSE(bad.getText("evil"));
    EXPECT_FALSE(bad.getPath("evil"));
    EXPECT_FALSE(bad.getText("link"));
    // A file the editor wrote after the manifest was made is still found.
    assets::registerLibrary(lib);
    // The manifest was made in SetUp and does not list this file, so the getter below has to look
    // on disk under the root.
    ASSERT_TRUE(DataFiles::get().saveText("maps/new.xml", "<map/>"));
    EXPECT_EQ(assets::getText("assets/data/maps/new.xml").value_or("?"), "<map/>");
    // DataFiles is one shared object, so its root is set again before another test uses it.
    DataFiles::get().setRoot("assets/data");
}

TEST_F(AssetsTest, PreloaderReportsProgressAndCompletesOnce) {
    auto lib = open();
    lib->markPreload("assets/data/game.tdx");
    lib->markPreload("assets/graphics/default-font.png");
    lib->markPreload("assets/sfx/sound-12.wav");
    // An id the manifest does not know is dropped: three progress calls are expected below, not
    // four.
    lib->markPreload("not/listed");
    // Replaced after the manifest was written and before load(), so the library still lists it as
    // an image but cannot decode it.
    put("assets/graphics/default-font.png", "broken now");  // fails, still counted
    Preloader p;
    p.addLibrary(lib);
    std::vector<std::pair<uint64_t, uint64_t>> progress;
    int completions = 0;
    p.onProgress.push_back([&](uint64_t l, uint64_t t) { progress.emplace_back(l, t); });
    p.onComplete.push_back([&] { ++completions; });
    p.load();
    // More updates than the three assets need, to show that completion is reported once and not
    // again by later calls.
    for (int i = 0; i < 10; ++i) p.update(0);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(progress.size(), 3u);
    // The failed picture counts as done, otherwise the loaded amount would never reach the total
    // and a progress bar would stay short of its end.
    EXPECT_EQ(progress.back().first, progress.back().second);
    EXPECT_LT(progress.front().first, progress.back().first);
    EXPECT_EQ(p.failures(), std::vector<std::string>{"assets/graphics/default-font.png"});
    // Preloaded bytes are served from memory, and a caller's copy is its own.
    fs::remove(game / "assets/data/game.tdx");
    auto bytes = lib->getBytes("assets/data/game.tdx");
    ASSERT_TRUE(bytes);
    (*bytes)[0] = 9;
    // Still 1 after the caller wrote 9 into its own bytes.
    EXPECT_EQ((*lib->getBytes("assets/data/game.tdx"))[0], 1);
}

TEST_F(AssetsTest, AFolderWithoutAManifestIsListedWhenOpened) {
    auto lib = AssetLibrary::fromFolder(game);
    EXPECT_EQ(lib->typeOf("assets/music/sound-3.wav"), AssetType::Music);
    EXPECT_EQ(lib->getText("assets/data/interface.xml").value_or("?"), "<ui/>");
    for (const AssetEntry& a : lib->manifest().assets) EXPECT_EQ(a.id.find(".hidden"), std::string::npos);
    // The five files SetUp puts under assets, without the hidden one.
    EXPECT_EQ(lib->manifest().assets.size(), 5u);
}

TEST_F(AssetsTest, EmptyPreloadCompletesInTheFirstUpdate) {
    Preloader p;
    p.addLibrary(open());
    int done = 0;
    p.onComplete.push_back([&] { ++done; });
    p.load();
    p.update();
    EXPECT_EQ(done, 1);
    // The total stays 0 here, so code that shows loaded / total has to handle a division by zero.
    EXPECT_EQ(p.bytesTotal(), 0u);
}

TEST_F(AssetsTest, TheGeneratorToolWritesTheManifest) {
    const char* bin = std::getenv("BRENIC_BINARY_DIR");
    fs::path tool = bin ? fs::path(bin) / "tools/manifest/brenic-manifest" : fs::path();
    // The tool is a separate program, so the test is skipped when the variable is not set or the
    // file is not there. Testing bin first keeps the null case away from the path.
    if (!bin || !fs::exists(tool)) GTEST_SKIP() << "brenic-manifest not built";
    fs::path out = game / "build" / "manifest" / "default.json";
    std::string cmd = tool.string() + " " + game.string() + " " + out.string() + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto lib = AssetLibrary::fromManifestFile(out);
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->manifest().rootPath, "..");
    EXPECT_EQ(lib->getText("assets/data/interface.xml").value_or("?"), "<ui/>");
    // The second run has the same input and must leave the time stamp alone, so that builds which
    // compare time stamps do not redo work.
    auto before = fs::last_write_time(out);
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(fs::last_write_time(out), before);  // unchanged, not rewritten
}

}  // namespace
}  // namespace platform
