/*
 * Runs the platform file functions against a real folder tree and checks what is left on disk
 * afterwards. The fixture gives each of its tests a fresh "data" folder and a sibling "outside"
 * that no name or link may reach. The tests go from confining names, through reading whole files
 * up to a cap, to replacing files in one step and clearing up leftovers. Forked children are
 * killed halfway through a write, and a second thread swaps a folder for a link, so the guarantees
 * are tried under interruption and races. Write functions return an optional error, so
 * ASSERT_FALSE on one of them means that the write succeeded.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/DataFiles.h"
#include "platform/files/SafePath.h"
#include "platform/files/WriteLimit.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The process id in the folder name keeps two runs at the same time apart, and SetUp clears
// whatever an earlier process with that id left. "outside" lies beside "data", so "../outside"
// seen from the data folder names a place that really exists: an escape would succeed there, not
// fail for lack of a target.
struct FilesTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("brenic-files-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "outside");
    }
    void TearDown() override { fs::remove_all(dir); }
    // Reads with a plain stream, not with the functions under test, so a fault shared by their
    // reading and writing can't hide itself. A missing file gives an empty string here.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(FilesTest, NamesThatLeaveTheFolderAreRefused) {
    fs::create_symlink(dir / "outside", dir / "data" / "escape");
    fs::create_directories(dir / "data" / "maps");
    fs::create_symlink("maps", dir / "data" / "inner");
    fs::create_directories(dir / "data" / "maps" / "deep");
    // A relative link is resolved from the folder that holds it. From data/maps, "../../outside"
    // climbs to the fixture's folder and leaves data, while from data/maps/deep, "../../maps"
    // climbs only to data and comes back to maps. So ".." inside a link is judged by where it
    // arrives, not refused by its text.
    fs::create_symlink("../../outside", dir / "data" / "maps" / "up");
    fs::create_symlink("../../maps", dir / "data" / "maps" / "deep" / "back");
    // An absolute link is refused even when it points inside: the folder
    // is resolved from itself, never through a path from outside.
    fs::create_symlink(dir / "data" / "maps", dir / "data" / "absolute");
    struct Case { const char* name; bool ok; };
    // None of the accepted files exist, so a name may be confined before its file is made, even
    // when its parent folder "a" is missing too. "escape" alone is refused as well as "escape/x":
    // the last part of a name is checked like the parts before it.
    const Case cases[] = {
        {"maps/a.xml", true},      {"inner/a.xml", true},    {"a/./b.txt", true},
        {"../x", false},           {"maps/../../x", false},  {"/etc/passwd", false},
        {"", false},               {"escape/x", false},      {"escape", false},
        {"..", false},             {"maps/up/x", false},     {"maps/deep/back/a.xml", true},
        {"absolute/a.xml", false},
    };
    for (const Case& c : cases) {
        std::string err;
        auto p = confinedPath(dir / "data", c.name, &err);
        EXPECT_EQ(p.has_value(), c.ok) << c.name << " " << err;
        if (!c.ok) {
            EXPECT_FALSE(err.empty()) << c.name;
        }
    }
    // The length of 3 keeps the zero byte and the "b" in the string. Built from the bare literal
    // it would end at "a", a name that is fine, and the check would test nothing.
    EXPECT_FALSE(confinedPath(dir / "data", std::string("a\0b", 3)));
}

TEST_F(FilesTest, DataFilesRoundTripAndKeepTheFolderPrefix) {
    DataFiles files(dir / "data");
    ASSERT_TRUE(files.saveText("maps/one.xml", "<map/>"));
    EXPECT_EQ(read(dir / "data" / "maps" / "one.xml"), "<map/>");
    // The file was saved as "maps/one.xml", and the three spellings with the folder prefix must
    // all find it. With value_or("?") a failed load shows up as a mismatch instead of an exception
    // from an empty optional.
    EXPECT_EQ(files.loadText("assets/data/maps/one.xml").value_or("?"), "<map/>");
    EXPECT_EQ(files.loadText("./assets/data/maps/one.xml").value_or("?"), "<map/>");
    EXPECT_EQ(files.loadText("/assets/data/maps/one.xml").value_or("?"), "<map/>");
    std::vector<uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(files.saveBytes("b.bin", bytes));
    EXPECT_EQ(files.loadBytes("b.bin").value(), bytes);
    Image img(2, 1);
    // PNG is lossless, so both pixels must come back bit for bit and not merely close.
    img.pixels = {0xFF112233, 0x80FFFFFF};
    ASSERT_TRUE(files.saveImage("pic.png", img));
    auto back = files.loadImage("pic.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, img.pixels);
    std::string err;
    EXPECT_FALSE(files.saveText("../outside/x.txt", "no", &err));
    EXPECT_FALSE(fs::exists(dir / "outside" / "x.txt"));
    EXPECT_FALSE(files.loadText("missing.txt", &err));
    EXPECT_FALSE(files.loadBytes("maps", &err));  // a folder is no file
}

// A data file is read whole only up to its cap: a sparse file of a
// gigabyte (a few bytes of disk) is refused from its size, at once.
TEST_F(FilesTest, ADataFileOverTheCapIsRefusedBeforeItIsRead) {
    DataFiles files(dir / "data");
    // The second size is the smallest that must be refused, one byte over the cap. Together with
    // the read at exactly MAX_FILE_BYTES after the loop it pins the limit as inclusive.
    for (uint64_t size : {uint64_t(1) << 30, DataFiles::MAX_FILE_BYTES + 1}) {
        { std::ofstream(dir / "data" / "big.xml", std::ios::trunc) << "<library>"; }
        // Growing the file this way leaves a hole that reads as zeros, so on a file system with
        // sparse files the test needs hardly any disk space.
        fs::resize_file(dir / "data" / "big.xml", size);
        std::string err;
        EXPECT_FALSE(files.loadText("big.xml", &err));
        EXPECT_NE(err.find("file too large"), std::string::npos) << err;
    }
    fs::resize_file(dir / "data" / "big.xml", DataFiles::MAX_FILE_BYTES);
    EXPECT_EQ(files.loadBytes("big.xml").value_or(std::vector<uint8_t>()).size(), DataFiles::MAX_FILE_BYTES);
}

// A file is read whole as bytes and as text at every size around the
// reader's first buffer (the size the file reports), its probe for the end
// and the text's pieces, the pieces handed on in order with the size the
// file reports, and refused one byte over the cap; a file that reports no
// size but holds text (as /proc's do) is read whole all the same.
TEST_F(FilesTest, FilesAreReadWholeAtEverySizeAndRefusedOverTheirCap) {
    for (std::size_t size : {0u, 1u, 4095u, 4096u, 4097u, 8192u, 65535u, 65536u, 65537u, 70001u, 200000u}) {
        std::string content;
        // The i / 13 term keeps the letters from repeating every 26 bytes: byte 0 is 'a', but byte
        // 26 is (182 + 2) % 26 = 2, a 'c'. The pattern comes round only after 338 bytes, which
        // divides neither 4096 nor 65536, so a block of either size lost, doubled or put out of
        // order changes the text.
        for (std::size_t i = 0; i < size; ++i) content += char('a' + (i * 7 + i / 13) % 26);
        { std::ofstream(dir / "data" / "f.txt", std::ios::binary | std::ios::trunc) << content; }
        // For a size of 4096 the caps are 4096, 4097 and 8202. The first matters most: a file that
        // fills its cap exactly has to be told apart from one that goes on. For the empty file it
        // is a cap of 0, which must still read.
        for (uint64_t cap : {uint64_t(size), uint64_t(size) + 1, uint64_t(size) * 2 + 10}) {
            std::string err;
            auto text = readConfinedText(dir / "data", "f.txt", &err, cap);
            ASSERT_TRUE(text) << size << " " << cap << " " << err;
            EXPECT_EQ(*text, content) << size << " " << cap;
            std::string pieces;
            // With a callback the text is both handed over in pieces and returned whole, and the
            // two must agree. Each call also gets the size the file reports, not the length of the
            // piece.
            auto inPieces = readConfinedText(dir / "data", "f.txt", &err, cap, [&](std::string_view p, uint64_t reported) {
                EXPECT_EQ(reported, size);
                pieces += p;
            });
            EXPECT_EQ(inPieces.value_or(""), content) << size << " " << cap;
            EXPECT_EQ(pieces, content) << size << " " << cap;
            auto bytes = readConfinedFile(dir / "data", "f.txt", &err, cap);
            ASSERT_TRUE(bytes) << size << " " << cap << " " << err;
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), content) << size << " " << cap;
        }
        // An empty file has no smaller cap to try: size - 1 is unsigned and would wrap round to
        // the largest value, which refuses nothing.
        if (size > 0) {
            std::string err;
            EXPECT_FALSE(readConfinedText(dir / "data", "f.txt", &err, size - 1)) << size;
            EXPECT_NE(err.find("file too large"), std::string::npos) << err;
        }
    }
    // /proc/self/cmdline reports a size of 0; it is read as it stands.
    std::string expected;
    {
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        expected.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(expected.empty());
    auto proc = readRegularFile("/proc/self/cmdline");
    ASSERT_TRUE(proc);
    EXPECT_EQ(std::string(proc->begin(), proc->end()), expected);
    std::string err;
    // The reported size of 0 is under any cap, so this refusal can come only from counting the
    // bytes as they are read. A check of the size alone would let such a file through without
    // limit.
    EXPECT_FALSE(readConfinedText("/proc/self", "cmdline", &err, expected.size() - 1));
    EXPECT_NE(err.find("file too large"), std::string::npos) << err;
    EXPECT_EQ(readConfinedText("/proc/self", "cmdline", &err).value_or(""), expected) << err;
}

// One name, however it is spelt, gives one key; names refused by their
// text give none.
TEST(DataFileKeys, EverySpellingOfANameGivesOneKey) {
    // The key comes from the name's text: fileKey is called without a DataFiles object, so it has
    // no folder to look in. "./assets/data/b.png" loses its "./" and then the folder prefix,
    // leaving "b.png".
    for (const char* name : {"b.png", "./b.png", "assets/data/b.png", "/assets/data/b.png", "./assets/data/b.png",
                             ".//b.png", "././b.png", "assets/data/./b.png"})
        EXPECT_EQ(DataFiles::fileKey(name), std::optional<std::string>("b.png")) << name;
    EXPECT_EQ(DataFiles::fileKey("gfx//x/./y.png"), std::optional<std::string>("gfx/x/y.png"));
    // A ".." is refused even where it would stay inside, as in "gfx/../b.png". A leading slash is
    // accepted only as part of "/assets/data/", so "//b.png" gives no key although ".//b.png"
    // does.
    for (const char* name : {"", "../b.png", "gfx/../b.png", "/etc/passwd", "//b.png"})
        EXPECT_EQ(DataFiles::fileKey(name), std::nullopt) << name;
}

// Reads from the descriptor's present position until read returns 0 or an error, and leaves
// closing it to the caller. An error ends the text just as the end of the file does.
std::string readFd(int fd) {
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    return out;
}

TEST_F(FilesTest, OpeningBeneathTheFolderFollowsOnlyLinksThatStayInside) {
    const fs::path data = dir / "data";
    fs::create_directories(data / "maps" / "deep");
    std::ofstream(data / "maps" / "a.xml") << "A";
    std::ofstream(dir / "outside" / "secret.txt") << "SECRET";
    fs::create_symlink("maps", data / "inner");
    fs::create_symlink("../../maps", data / "maps" / "deep" / "back");
    fs::create_symlink("maps/a.xml", data / "file-link");
    fs::create_symlink("../../outside", data / "maps" / "up");
    fs::create_symlink("../outside/secret.txt", data / "out-file");
    fs::create_symlink(dir / "outside", data / "escape");
    fs::create_symlink(data / "maps", data / "absolute");
    // Two links that name each other never arrive anywhere, so resolving must give up with ELOOP
    // instead of going round for ever.
    fs::create_symlink("loop2", data / "loop1");
    fs::create_symlink("loop1", data / "loop2");
    struct Case {
        const char* name;
        const char* contents;  // or null when refused with `err`
        int err;
    };
    // The error number tells the refusals apart. A link that leads out gives EXDEV, while a ".."
    // written in the name itself gives EINVAL. "maps/a.xml/x" gives ENOTDIR because a.xml is a
    // file and can't be passed through.
    const Case cases[] = {
        {"maps/a.xml", "A", 0},           {"inner/a.xml", "A", 0},       {"maps/deep/back/a.xml", "A", 0},
        {"file-link", "A", 0},            {"./maps//a.xml", "A", 0},     {"escape/secret.txt", nullptr, EXDEV},
        {"absolute/a.xml", nullptr, EXDEV}, {"maps/up/secret.txt", nullptr, EXDEV}, {"out-file", nullptr, EXDEV},
        {"loop1", nullptr, ELOOP},        {"missing.txt", nullptr, ENOENT}, {"maps/a.xml/x", nullptr, ENOTDIR},
        {"../outside/secret.txt", nullptr, EINVAL},
    };
    // O_PATH gives a descriptor that only marks the folder as a starting point and can't itself be
    // read. Both openers start from it, so they don't look up the folder's path again.
    int root = ::open(data.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(root, 0);
    using Opener = int (*)(int, std::string_view, int, std::string*);
    // Both ways of opening run through the same table, so they must agree on the contents and on
    // errno too. A caller can then not tell which of them served it.
    const std::pair<const char*, Opener> openers[] = {{"kernel", &openBeneath}, {"walk", &openBeneathByWalk}};
    for (auto [label, openIt] : openers) {
        for (const Case& c : cases) {
            std::string err;
            int fd = openIt(root, c.name, O_RDONLY, &err);
            // errno is taken straight after the call, since the checks and messages that follow
            // may make calls that change it.
            int got = fd < 0 ? errno : 0;
            if (c.contents) {
                ASSERT_GE(fd, 0) << label << " " << c.name << ": " << err;
                EXPECT_EQ(readFd(fd), c.contents) << label << " " << c.name;
            } else {
                EXPECT_LT(fd, 0) << label << " " << c.name;
                EXPECT_EQ(got, c.err) << label << " " << c.name << ": " << err;
                EXPECT_FALSE(err.empty()) << label << " " << c.name;
            }
            if (fd >= 0) ::close(fd);
        }
    }
    ::close(root);
    // A whole file read beneath the folder is confined by its open alone:
    // the same names read or are refused, whichever way the folder itself
    // is named (through a link, or with a ".." of its own).
    fs::create_directory_symlink("data", dir / "data-link");
    for (const fs::path& folder : {data, dir / "data-link", dir / "outside" / ".." / "data"}) {
        for (const Case& c : cases) {
            std::string err;
            const auto text = readConfinedText(folder, c.name, &err);
            const auto bytes = readConfinedFile(folder, c.name);
            EXPECT_EQ(text.has_value(), c.contents != nullptr) << folder << " " << c.name << ": " << err;
            EXPECT_EQ(bytes.has_value(), c.contents != nullptr) << folder << " " << c.name;
            if (c.contents) {
                EXPECT_EQ(text.value_or("?"), c.contents) << folder << " " << c.name;
            } else {
                EXPECT_FALSE(err.empty()) << folder << " " << c.name;
            }
        }
    }
}

TEST_F(FilesTest, ALinkSwappedDuringReadsAndWritesNeverLeadsOutside) {
    // "sub" is the real folder one moment and a link out of the folder the
    // next, swapped in one step while the files under it are read and written.
    const fs::path data = dir / "data", sub = data / "sub", swap = data / "swap";
    fs::create_directories(sub);
    std::ofstream(sub / "file.txt") << "inside";
    std::ofstream(dir / "outside" / "file.txt") << "outside";
    // "sub" and "swap" lie in the same folder, so the relative target "../outside" means the same
    // place under either name and the link still works after every swap.
    fs::create_symlink("../outside", swap);
    std::atomic<bool> stop{false};
    std::atomic<long> swaps{0};
    std::thread swapper([&] {
        const fs::path spare = data / "spare";
        while (!stop.load()) {
            // RENAME_EXCHANGE trades the two names in one step, so "sub" exists at every moment.
            // With the three renames it is missing for a short while, and an attempt made then
            // merely counts as refused.
            if (::renameat2(AT_FDCWD, sub.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE) != 0) {
                // A file system without the exchange: three renames do it.
                ::rename(sub.c_str(), spare.c_str());
                ::rename(swap.c_str(), sub.c_str());
                ::rename(spare.c_str(), swap.c_str());
            }
            ++swaps;
        }
    });
    int root = ::open(data.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(root, 0);
    DataFiles files(data);
    struct Tally {
        long inside = 0, refused = 0, outside = 0;
    };
    // One deadline is shared by all four races. A race that starts after it makes no attempts, and
    // its zero counts then fail the checks below, so a slow run can't pass without having tested
    // anything.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Until both states were met often enough to count as a race.
    auto race = [&](auto attempt) {
        Tally t;
        // At least 2000 attempts are made, and more until both outcomes were seen 20 times. A
        // fixed number alone could fall wholly into one state of the swap and prove nothing.
        for (long i = 0; i < 2000 || t.inside < 20 || t.refused < 20; ++i) {
            if (std::chrono::steady_clock::now() > deadline) break;
            attempt(t);
        }
        return t;
    };
    using Opener = int (*)(int, std::string_view, int, std::string*);
    auto readWith = [&](Opener openIt) {
        return race([&](Tally& t) {
            int fd = openIt(root, "sub/file.txt", O_RDONLY, nullptr);
            if (fd < 0) {
                ++t.refused;
                return;
            }
            std::string got = readFd(fd);
            ::close(fd);
            // Anything but the exact text "inside" counts as outside, an empty or cut-off read
            // included, so doubtful results fail the test.
            ++(got == "inside" ? t.inside : t.outside);
        });
    };
    const Tally kernel = readWith(&openBeneath);
    const Tally walk = readWith(&openBeneathByWalk);
    const Tally loads = race([&](Tally& t) {
        auto got = files.loadText("sub/file.txt");
        ++(!got ? t.refused : *got == "inside" ? t.inside : t.outside);
    });
    // A save reports only success or failure, not where the bytes landed, so this tally's outside
    // count always stays 0. The listing of the outside folder below is what checks the saves.
    const Tally saves = race([&](Tally& t) { ++(files.saveText("sub/written.txt", "w") ? t.inside : t.refused); });
    // The swapper is stopped and joined before the results are examined, so nothing moves while
    // the folder is listed.
    stop = true;
    swapper.join();
    ::close(root);
    for (auto [label, t] : {std::pair{"kernel", kernel}, {"walk", walk}, {"DataFiles", loads}, {"saves", saves}}) {
        EXPECT_EQ(t.outside, 0) << label << ": " << t.outside << " reads of the outside file";
        EXPECT_GT(t.inside, 0) << label;
        EXPECT_GT(t.refused, 0) << label << ": the race never happened";
        std::printf("%s: %ld inside, %ld refused, %ld outside\n", label, t.inside, t.refused, t.outside);
    }
    EXPECT_GT(swaps.load(), 0);
    std::set<std::string> outsideFiles;
    // Every name is collected, so a stray temporary file outside would show up as well as
    // written.txt itself.
    for (const auto& e : fs::directory_iterator(dir / "outside")) outsideFiles.insert(e.path().filename().string());
    EXPECT_EQ(outsideFiles, std::set<std::string>{"file.txt"}) << "a write landed outside";
    EXPECT_EQ(read(dir / "outside" / "file.txt"), "outside");
}

TEST_F(FilesTest, WritesOverSpecialFilesAreRefusedAndReadsNeverWait) {
    const fs::path data = dir / "data";
    // Nobody ever opens this FIFO for writing, so an ordinary blocking open for reading would wait
    // for ever. That the test comes to its end is itself part of the check.
    ASSERT_EQ(::mkfifo((data / "fifo").c_str(), 0644), 0);
    std::ofstream(data / "target.txt") << "keep";
    fs::create_symlink("target.txt", data / "link");
    fs::create_symlink("nowhere", data / "dangling");
    fs::create_directories(data / "folder");
    DataFiles files(data);
    // Renaming a new file over a link or FIFO would replace the entry itself, and following the
    // link would change its target. Both are ruled out: afterwards each entry is still what it
    // was, and neither target.txt nor "nowhere" has been touched.
    for (const char* name : {"fifo", "link", "dangling", "folder"}) {
        auto failed = writeFileAtomic(data / name, "new");
        ASSERT_TRUE(failed) << name;
        EXPECT_NE(failed->find("not a regular file"), std::string::npos) << *failed;
        std::string err;
        EXPECT_FALSE(files.saveText(name, "new", &err)) << name;
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << name << ": " << err;
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(data / "fifo")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(data / "link")));
    EXPECT_EQ(fs::read_symlink(data / "link"), "target.txt");
    EXPECT_EQ(read(data / "target.txt"), "keep");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(data / "dangling")));
    EXPECT_FALSE(fs::exists(data / "nowhere"));
    EXPECT_TRUE(fs::is_empty(data / "folder"));
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    // A FIFO where a file should be is refused at once, not waited on.
    std::string err;
    EXPECT_FALSE(files.loadText("fifo", &err));
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    // Links are refused only for writing. Reading through one that stays inside the folder still
    // works.
    EXPECT_EQ(files.loadText("link").value_or("?"), "keep");
}

TEST_F(FilesTest, AWriteKilledHalfwayLeavesTheOldFile) {
    fs::path target = dir / "data" / "save.txt";
    ASSERT_FALSE(writeFileAtomic(target, "old contents"));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The limit is set in the child alone, so the parent can go on writing. The child tries 1
        // MiB against a limit of 64 KiB. If it is not killed it leaves by _exit, which skips the
        // fixture's TearDown that would delete the folder the parent still uses, and the
        // WIFSIGNALED check then fails.
        dieOnWritesBeyond(64 * 1024);  // killed after the first chunk
        writeFileAtomic(target, std::string(1 << 20, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was not killed mid-write";
    // SIGXFSZ is the signal for passing the file size limit, so the child died of that limit and
    // not of some other crash.
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(read(target), "old contents");
    const auto temporaries = [&] {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir / "data"))
            if (e.path().filename().string().rfind(".save.txt.tmp-", 0) == 0) out.push_back(e.path().filename());
        return out;
    };
    EXPECT_EQ(temporaries().size(), 1u) << "the killed write's, beside its file";
    // The leftover is only moments old, yet this write takes it away at once: it holds bytes and
    // no living process has it locked. Age counts only for empty files, as the next test shows.
    ASSERT_FALSE(writeFileAtomic(target, "new"));
    EXPECT_EQ(read(target), "new");
    EXPECT_TRUE(temporaries().empty()) << "taken away by the next write of the file";
}

// What the next write of a file takes away beside it: the temporary files
// of its own writes that no running write holds; what the sweep of the
// folder takes away: those of every file. A file another write holds, one
// just made and still empty, and names that are no temporary file stay.
TEST_F(FilesTest, TheNextWriteOfAFileTakesAwayTheTemporaryFilesOfItsKilledWrites) {
    const fs::path data = dir / "data";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // The two last flags say whether the file is gone after the write of map.xml and after the
    // sweep. ".map.xml.tmp-4242-0.tmp-1-2" is a temporary file of a file called
    // "map.xml.tmp-4242-0", so the write leaves it and only the sweep takes it. "draft" is no pair
    // of numbers, and the last name lacks the leading dot, so both stay.
    const struct {
        const char* name;
        const char* bytes;
        bool aged, locked, byTheWrite, byTheSweep;
    } cases[] = {
        {".map.xml.tmp-4242-0", "<asset", true, false, true, true},
        {".map.xml.tmp-4242-1", "", true, false, true, true},
        {".map.xml.tmp-4243-0", "", false, false, false, false},
        {".map.xml.tmp-4244-0", "<asset", true, true, false, false},
        {".other.xml.tmp-7-0", "<library", true, false, false, true},
        {".map.xml.tmp-4242-0.tmp-1-2", "x", true, false, false, true},
        {".map.xml.tmp-draft", "x", true, false, false, false},
        {"map.xml.tmp-1-0", "x", true, false, false, false},
    };
    std::vector<int> held;
    for (const auto& c : cases) {
        std::ofstream(data / c.name) << c.bytes;
        // The stream above is a temporary and is already closed here. Setting the time any earlier
        // would be undone when its buffered bytes reached the file.
        if (c.aged) fs::last_write_time(data / c.name, old);
        if (c.locked) {
            // An flock lock belongs to the open file, not to the process, so it stands in the way
            // of the write below even though both run in this process. The descriptor is kept
            // because closing it would release the lock.
            held.push_back(::open((data / c.name).c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(held.back(), LOCK_EX | LOCK_NB), 0);
        }
    }
    ASSERT_FALSE(writeConfinedFileAtomic(data, "map.xml", "<asset/>"));
    for (const auto& c : cases) EXPECT_EQ(fs::exists(data / c.name), !c.byTheWrite) << c.name << " after the write";
    removeAbandonedTemporaryFiles(data);
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(data / c.name), !c.byTheWrite && !c.byTheSweep) << c.name << " after the sweep";
    for (const int fd : held) ::close(fd);
    EXPECT_EQ(read(data / "map.xml"), "<asset/>");
}

// A file made piece by piece is the pieces in order; a write killed after
// some pieces, and a maker of pieces that fails between two, leave the old
// file and no temporary one.
TEST_F(FilesTest, AFileWrittenInPiecesIsThemInOrderOrTheOldFile) {
    const fs::path target = dir / "data" / "pieces.txt";
    ASSERT_FALSE(writeFileAtomic(target, "old contents"));
    const std::string big(200 * 1024, 'b');
    // The empty piece must be accepted and add nothing, and the 200 KiB one between two single
    // letters shows that small and large pieces keep their order.
    ASSERT_FALSE(writeConfinedFileAtomic(dir / "data", "pieces.txt", [&](const FilePut& put) {
        EXPECT_TRUE(put("a"));
        EXPECT_TRUE(put(""));
        EXPECT_TRUE(put(big));
        EXPECT_TRUE(put("c"));
    }));
    EXPECT_EQ(read(target), "a" + big + "c");
    ASSERT_FALSE(writeFileAtomic(target, "old contents"));

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The limit of 300 KiB falls inside the second of four 200 KiB pieces, so the writer dies
        // with one piece handed over whole and the next one cut.
        dieOnWritesBeyond(300 * 1024);
        writeFileAtomic(target, [&](const FilePut& put) {
            for (int i = 0; i < 4; ++i) put(big);
        });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was not killed mid-write";
    EXPECT_EQ(read(target), "old contents");

    // An exception from the maker of the pieces must reach the caller as it is, not be turned into
    // an error text, and the target must not be replaced by the part already put.
    EXPECT_THROW(writeFileAtomic(target,
                                 [&](const FilePut& put) {
                                     put(big);
                                     throw std::runtime_error("no more pieces");
                                 }),
                 std::runtime_error);
    EXPECT_EQ(read(target), "old contents");
    removeAbandonedTemporaryFiles(dir / "data");  // the killed write's own
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir / "data")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"pieces.txt"});
}

// A write begun is all in its temporary file, the old file still whole and
// shown, until it is finished (on another thread, as a save's is); one
// dropped unfinished, or whose target became a folder meanwhile, leaves the
// old file and no temporary one.
TEST_F(FilesTest, AWriteBegunReplacesTheFileOnlyWhenFinished) {
    const fs::path target = dir / "data" / "later.txt";
    ASSERT_FALSE(writeFileAtomic(target, "old contents"));
    const auto names = [&] {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir / "data")) out.insert(e.path().filename().string());
        return out;
    };

    PendingReplacement pending;
    ASSERT_FALSE(beginConfinedFileAtomic(dir / "data", "later.txt", "new contents", pending));
    EXPECT_EQ(read(target), "old contents");
    // The two names are the target and the temporary file that holds the new contents.
    EXPECT_EQ(names().size(), 2u);
    EXPECT_EQ(removeAbandonedTemporaryFiles(dir / "data"), 0) << "a begun write's file is its own";
    // Starting from a failure text means that the check below passes only if finish really ran and
    // cleared it. The join comes before the value is read, so the two threads never touch it at
    // once.
    std::optional<std::string> failed = std::string("not run");
    std::thread([&] { failed = pending.finish(); }).join();
    EXPECT_FALSE(failed) << *failed;
    EXPECT_EQ(read(target), "new contents");
    EXPECT_EQ(names(), std::set<std::string>{"later.txt"});
    EXPECT_TRUE(pending.finish()) << "a write finishes once";

    {
        // The block ends without finish, so the destructor alone has to remove the temporary file.
        PendingReplacement dropped;
        ASSERT_FALSE(beginConfinedFileAtomic(dir / "data", "later.txt", "dropped", dropped));
    }
    EXPECT_EQ(read(target), "new contents");
    EXPECT_EQ(names(), std::set<std::string>{"later.txt"});

    const fs::path other = dir / "data" / "other.txt";
    PendingReplacement blocked;
    ASSERT_FALSE(beginConfinedFileAtomic(dir / "data", "other.txt", "never", blocked));
    // This makes other.txt a folder with something in it after the write has begun, too late for
    // the checks at the beginning to see. The replacement itself must then fail, leaving the
    // folder as it is.
    fs::create_directories(other / "inside");
    const auto why = blocked.finish();
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("cannot replace"), std::string::npos) << *why;
    EXPECT_TRUE(fs::is_directory(other));
    // "blocked" is still alive here, so the failed finish has removed the temporary file itself
    // and did not leave it to the destructor.
    EXPECT_EQ(names(), (std::set<std::string>{"later.txt", "other.txt"}));

    // The checks and the bytes fail at the beginning, before any thread.
    PendingReplacement refused;
    // other.txt is still a folder, so the same write that could begin before is now refused at its
    // start.
    EXPECT_TRUE(beginConfinedFileAtomic(dir / "data", "other.txt", "x", refused));
    EXPECT_TRUE(beginConfinedFileAtomic(dir / "data", "../outside/x.txt", "x", refused));
    EXPECT_FALSE(fs::exists(dir / "outside" / "x.txt"));
}

}  // namespace
}  // namespace platform
