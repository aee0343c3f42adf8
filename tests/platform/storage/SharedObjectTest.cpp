/*
 * Exercises the save store against real files: a test takes a named save from a store, edits its
 * `data()`, flushes it, and then looks at the result through a second store or as raw bytes. The
 * fixture points `XDG_DATA_HOME` at a folder of its own, and the default save directory follows
 * from that variable. Because `flush()` returns before the disk is done, a test that reads the raw
 * file after a successful flush first calls `settle()` or lets the store go out of scope. Two
 * tests fork a child that is killed in the middle of a write, and the parent inspects what it
 * left. Warnings from stores made by `open()` collect in one vector, so a test can require that
 * there were none.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <sys/file.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>

#include "platform/files/AtomicFile.h"
#include "platform/files/WriteLimit.h"
#include "platform/storage/SaveCodec.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Class.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"

namespace storage_test {

// Holds one integer and one float, so both number kinds are also covered as object fields.
// `everyKind()` fills it with 3 and 4.5, and `expectSame()` has those two numbers built in; change
// them together.
class SavedPoint : public runtime::Object {
    RUNTIME_CLASS(SavedPoint, runtime::Object)
public:
    int32_t x = 0;
    double y = 0;
};

RUNTIME_CLASS_TABLE(SavedPoint, "tests.SavedPoint")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
RUNTIME_CLASS_TABLE_END(SavedPoint)

// An object whose identity the object gives itself.
class SavedReadOnly : public runtime::Object {
    RUNTIME_CLASS(SavedReadOnly, runtime::Object)
public:
    int32_t id = 0;
    int32_t x = 0;
};

// The name given here is what a save holds under "object", as the hand-written save further down
// shows. `id` is registered read-only, so it is left out when the object is written and is back at
// its default of 0 after loading.
RUNTIME_CLASS_TABLE(SavedReadOnly, "tests.SavedReadOnly")
    RUNTIME_FIELD_READONLY(id)
    RUNTIME_FIELD(x)
RUNTIME_CLASS_TABLE_END(SavedReadOnly)

// A link of a chain of objects, for nesting.
class SavedLink : public runtime::Object {
    RUNTIME_CLASS(SavedLink, runtime::Object)
public:
    // Held as a Dynamic and not as a pointer to SavedLink, so that the innermost link can hold the
    // plain number that ends a chain.
    runtime::Dynamic next;
};

RUNTIME_CLASS_TABLE(SavedLink, "tests.SavedLink")
    RUNTIME_FIELD(next)
RUNTIME_CLASS_TABLE_END(SavedLink)

// A class nobody registered: it answers with the table of Object.
class NotRegistered : public runtime::Object {};

}  // namespace storage_test

namespace platform {
namespace {

namespace fs = std::filesystem;
using runtime::Dynamic;

struct StorageTest : ::testing::Test {
    fs::path home;
    std::vector<std::string> warnings;
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder. A
        // forked child does not run SetUp again: it inherits both this path and the environment
        // variable, and so works on its parent's saves.
        home = fs::temp_directory_path() / ("brenic-store-" + std::to_string(::getpid()));
        // Process ids are reused, so a run that was cut short may have left a folder of this name.
        fs::remove_all(home);
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    // A forked child must not get here, or it would delete the saves its parent is about to check.
    // It ends by a signal or by `_exit`, and neither runs the teardown.
    void TearDown() override { fs::remove_all(home); }
    // A fresh store, as a new run of the game would open it.
    SharedObjectStore open() {
        SharedObjectStore s(SharedObjectStore::defaultDirectory());
        // Captures the fixture and not the local store, so the sink stays valid when the store is
        // returned to the caller. The fixture has to outlive the stores it opens.
        s.setWarningSink([this](const std::string& m) { warnings.push_back(m); });
        return s;
    }
    static void writeRaw(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the caller's next step. An existing file is replaced, not appended to.
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string readRaw(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The temporary files of writes in the save folder.
    static std::vector<std::string> temporaries() {
        std::vector<std::string> out;
        std::error_code ec;
        // With the error code passed in, a save folder that does not exist yet gives an empty list
        // instead of an exception. Only the shared folder itself is listed, not the game folders
        // inside it, and the order of the entries is unspecified.
        for (const auto& e : fs::directory_iterator(SharedObjectStore::defaultDirectory(), ec)) {
            std::string n = e.path().filename().string();
            // Matches on the marker alone, so a file that merely resembles a temporary one, such
            // as ".notes.tmp-draft", is listed too. One test depends on that.
            if (n.find(".tmp-") != std::string::npos) out.push_back(n);
        }
        return out;
    }
};

// Builds a new value on each call, so the copy put into a save and the copy it is compared with
// later share no containers. `inner` occurs twice, directly in the list and under key 7 of the
// integer map.
Dynamic everyKind() {
    auto inner = std::make_shared<runtime::TextMap>();
    (*inner)["deep"] = Dynamic::newList({Dynamic(1), Dynamic(2.0)});
    (*inner)["name with spaces/and slash"] = Dynamic("\xC3\xA9t\xC3\xA9");
    auto im = std::make_shared<runtime::IntMap>();
    (*im)[-5] = Dynamic("minus five");
    (*im)[7] = Dynamic(inner);
    auto pt = std::make_shared<storage_test::SavedPoint>();
    pt->x = 3;
    pt->y = 4.5;
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int. 2.0 has
    // to come back as a float, not as the integer 2. The text with a zero byte needs its explicit
    // length of 3, or it would end at that byte; it is not UTF-8 either, which is accepted in a
    // value though refused in a map key.
    return Dynamic::newList({Dynamic(), Dynamic(true), Dynamic(false), Dynamic(0), Dynamic(-2147483647 - 1),
                             Dynamic(2.0), Dynamic(0.1), Dynamic(-0.0), Dynamic(1e300), Dynamic(std::nan("")),
                             Dynamic(HUGE_VAL), Dynamic(-HUGE_VAL), Dynamic(""), Dynamic(std::string("\xFF\x00z", 3)),
                             Dynamic(inner), Dynamic(im), Dynamic(pt)});
}

// Walks both values in step and extends `where` into a path, so a failure names its spot:
// "all[15]#7.deep[1]" is the 2.0 inside the list under "deep", reached through the integer map. A
// failed ASSERT leaves only the current call, so the callers go on to compare the remaining
// elements.
void expectSame(const Dynamic& a, const Dynamic& b, const std::string& where) {
    ASSERT_EQ(a.kind(), b.kind()) << where;
    switch (a.kind()) {
        case Dynamic::Kind::Float:
            // NaN is unequal to itself, so it needs a test of its own.
            if (std::isnan(a.numberValue())) EXPECT_TRUE(std::isnan(b.numberValue())) << where;
            else {
                EXPECT_EQ(a.numberValue(), b.numberValue()) << where;
                // -0.0 equals 0.0, so a lost sign shows up only here.
                EXPECT_EQ(std::signbit(a.numberValue()), std::signbit(b.numberValue())) << where;
            }
            break;
        case Dynamic::Kind::List:
            ASSERT_EQ(a.list()->size(), b.list()->size()) << where;
            for (size_t i = 0; i < a.list()->size(); ++i)
                expectSame((*a.list())[i], (*b.list())[i], where + "[" + std::to_string(i) + "]");
            break;
        case Dynamic::Kind::TextMap:
            ASSERT_EQ(a.textMap()->size(), b.textMap()->size()) << where;
            // With the sizes already equal, finding each key of `a` in `b` proves the key sets are
            // the same. A missing key makes `at()` throw, which also fails the test.
            for (auto& [k, v] : *a.textMap()) expectSame(v, b.textMap()->at(k), where + "." + k);
            break;
        case Dynamic::Kind::IntMap:
            ASSERT_EQ(a.intMap()->size(), b.intMap()->size()) << where;
            for (auto& [k, v] : *a.intMap()) expectSame(v, b.intMap()->at(k), where + "#" + std::to_string(k));
            break;
        case Dynamic::Kind::Object: {
            // Compares with fixed numbers and does not look at `a`, so this case fits only the
            // point made by `everyKind()`.
            auto p = b.objectAs<storage_test::SavedPoint>();
            ASSERT_TRUE(p) << where;
            EXPECT_EQ(p->x, 3);
            EXPECT_EQ(p->y, 4.5);
            break;
        }
        default: EXPECT_TRUE(a.identical(b) || a == b) << where << ": " << a.toText() << " vs " << b.toText();
    }
}

TEST_F(StorageTest, EveryKindSurvivesAFlushAndANewRun) {
    {
        auto store = open();
        auto so = store.getLocal("mySave");
        EXPECT_EQ(so, store.getLocal("mySave"));  // one object per name in a run
        (*so->data())["all"] = everyKind();
        (*so->data())["fn"] = Dynamic(runtime::FunctionPtr());
        EXPECT_EQ(so->flush(), FlushStatus::Flushed);
    }
    // The first store is gone by now, so this one has to take its values from the file and not
    // from the object already in memory.
    auto store = open();
    auto so = store.getLocal("mySave");
    EXPECT_FALSE(so->loadError());
    expectSame(everyKind(), so->data()->at("all"), "all");
    // An entry made from an empty function keeps its key and comes back as null; were the key
    // dropped, `at()` would throw.
    EXPECT_TRUE(so->data()->at("fn").isNull());
    EXPECT_TRUE(warnings.empty());
    // Integers and floats stay apart in the file itself.
    std::ifstream in(store.fileFor("mySave"));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"brenic-save\": 1"), std::string::npos);
    EXPECT_NE(text.find("2.0"), std::string::npos);
}

// Uses the codec directly, with no store or file. The list [1, itself] comes back as [1, null],
// because a container met again inside itself is written as null. The list under both "a" and "b"
// is no cycle, so it is written out in full at each place.
TEST_F(StorageTest, CyclesAreCutAndSharedValuesStoredPerReference) {
    auto list = std::make_shared<runtime::List>();
    list->push_back(Dynamic(1));
    list->push_back(Dynamic(list));  // itself
    auto shared = Dynamic::newList({Dynamic(9)});
    runtime::TextMap data{{"loop", Dynamic(list)}, {"a", shared}, {"b", shared}};
    auto back = decodeSave(encodeSave(data));
    ASSERT_TRUE(back);
    auto loop = back->at("loop").list();
    ASSERT_EQ(loop->size(), 2u);
    EXPECT_TRUE((*loop)[1].isNull());
    EXPECT_EQ((*back->at("b").list())[0].intValue(), 9);
    list->clear();  // break the cycle for the leak checker
}

TEST_F(StorageTest, NamesStayInsideTheSaveFolder) {
    auto store = open();
    // Mixes names that would climb out of the folder, name an absolute path or mean a directory
    // with ordinary ones. Each is also flushed, so the mapping is tried on a real file and not
    // just computed.
    for (std::string name : {"../escape", "/etc/passwd", "a/b", "..", ".", "_jc-default", "with space"}) {
        fs::path f = store.fileFor(name);
        EXPECT_EQ(f.parent_path(), store.directory()) << name;
        EXPECT_EQ(f.filename().string().find('/'), std::string::npos);
        auto so = store.getLocal(name);
        (*so->data())["v"] = Dynamic(1);
        so->flush();
    }
    EXPECT_EQ(store.fileFor("_jc-default").filename(), "_jc-default.json");
    // Both dots become %2E and the slash becomes %2F, which leaves a single path component.
    EXPECT_EQ(store.fileFor("../escape").filename(), "%2E%2E%2Fescape.json");
    // This is where an unescaped "../escape" would have landed, one level above the "saves"
    // folder.
    EXPECT_FALSE(fs::exists(home / "brenic" / "escape.json"));
    EXPECT_THROW(store.getLocal(""), runtime::Failure);
}

TEST_F(StorageTest, CorruptAndHostileFilesAreRefusedAndKeptAside) {
    auto dir = SharedObjectStore::defaultDirectory();
    // "truncated" has to stay first: `warnings[0]` and `cases[0].second` below both refer to it by
    // position.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", R"({"brenic-save": 1, "data": {"a": [1, 2)"},
        {"notjson", "\x00\x01garbage"},
        {"wrongversion", R"({"brenic-save": 99, "data": {}})"},
        {"unknowntag", R"({"brenic-save": 1, "data": {"a": {"evil": 1}}})"},
        {"badclass", R"({"brenic-save": 1, "data": {"a": {"object": "no.Such", "fields": {}}}})"},
        {"deep", R"({"brenic-save": 1, "data": {"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}}"},
        {"badintmap", R"({"brenic-save": 1, "data": {"a": {"intmap": [[1e99, 2]]}}})"},
        {"empty", ""},
    };
    for (auto& [name, text] : cases) writeRaw(dir / (std::string(name) + ".json"), text);
    auto store = open();
    for (auto& [name, text] : cases) {
        // A file that is refused still yields a usable object, with empty data and `loadError()`
        // set, so the caller can carry on with a fresh save.
        auto so = store.getLocal(name);
        EXPECT_TRUE(so->loadError()) << name;
        EXPECT_TRUE(so->data()->empty()) << name;
    }
    // One warning per file: asking for the save reports the problem once, and reading
    // `loadError()` or `data()` adds nothing.
    EXPECT_EQ(warnings.size(), std::size(cases));
    EXPECT_NE(warnings[0].find("Could not read save \"truncated\""), std::string::npos) << warnings[0];
    // The game goes on: the next save writes a good file and keeps the bad one.
    auto so = store.getLocal("truncated");
    (*so->data())["ok"] = Dynamic(1);
    so->flush();
    store.settle();  // the run's end
    std::ifstream aside(dir / "truncated.json.corrupt");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, cases[0].second);
    // Read through yet another store, since the one above would hand back its object in memory.
    EXPECT_EQ(open().getLocal("truncated")->data()->at("ok").intValue(), 1);
}

TEST_F(StorageTest, AFlushKilledHalfwayLeavesThePreviousSave) {
    {
        auto store = open();
        auto so = store.getLocal("mySave");
        (*so->data())["level"] = Dynamic(1);
        so->flush();
    }
    // Only the calling thread exists in the child after a fork. The store above is closed before
    // this point, and the child opens one of its own.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Has to come before the flush. The 300000-byte text below goes well past 4096 bytes, so
        // the kernel stops the child with SIGXFSZ while the file is only partly written.
        dieOnWritesBeyond(4096);
        auto store = open();
        auto so = store.getLocal("mySave");
        (*so->data())["level"] = Dynamic(2);
        (*so->data())["big"] = Dynamic(std::string(300000, 'x'));
        // Should this return after all, the child exits normally and the parent's WIFSIGNALED
        // check fails, so a limit that has no effect cannot pass unnoticed.
        so->flush();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the flush was not killed mid-write";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    auto store = open();
    auto so = store.getLocal("mySave");
    EXPECT_FALSE(so->loadError());
    EXPECT_EQ(so->data()->at("level").intValue(), 1);
}

// A flush leaves the wait for the disk to the store's writer: many flushes
// in a row end as the last of them, a clear after them stays cleared, and a
// store moved to another game reads what was flushed just before.
TEST_F(StorageTest, FlushesReachTheDiskInTheirOrder) {
    auto store = open();
    auto so = store.getLocal("mySave");
    for (int i = 0; i < 50; ++i) {
        (*so->data())["level"] = Dynamic(i);
        ASSERT_EQ(so->flush(), FlushStatus::Flushed);
    }
    // Needed before looking at the raw file: the 50 flushes above have returned, but their bytes
    // may not be in place yet. The last one carried level 49.
    store.settle();
    EXPECT_NE(readRaw(store.fileFor("mySave")).find("49"), std::string::npos);
    (*so->data())["level"] = Dynamic(50);
    so->flush();
    so->clear();
    // Checked without `settle()`, although a flush was issued just before the clear: once
    // `clear()` returns, that earlier write must not bring the file back.
    EXPECT_FALSE(fs::exists(store.fileFor("mySave")));
    store.setGame("brenic.sample");
    auto mine = store.getLocal("mySave");
    (*mine->data())["level"] = Dynamic(7);
    mine->flush();
    // Switching away and back makes the store fetch the save anew. There is no `settle()` in
    // between, so changing the game has to let pending writes land first.
    store.setGame("another.game");
    store.setGame("brenic.sample");
    EXPECT_EQ(store.getLocal("mySave")->data()->at("level").toInt(), 7);
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(temporaries().empty());
}

// The kinds of container that `nested()` can build. `inside()` and `dismantle()` tell the same
// four apart by Dynamic::Kind, so a new kind needs a case in all three.
enum class Nesting { List, Map, IntMap, Object };

// `containers` containers of one kind, each inside the one before, around the
// number 7.
Dynamic nested(Nesting kind, int containers) {
    // Grows outward from the number in a loop: for two lists, 7 becomes [7] and then [[7]].
    // Building 100000 levels therefore takes no recursion.
    Dynamic v(7);
    for (int i = 0; i < containers; ++i) {
        switch (kind) {
            case Nesting::List: v = Dynamic::newList({v}); break;
            case Nesting::Map: {
                auto m = std::make_shared<runtime::TextMap>();
                (*m)["k"] = v;
                v = Dynamic(m);
                break;
            }
            case Nesting::IntMap: {
                auto m = std::make_shared<runtime::IntMap>();
                (*m)[-1] = v;
                v = Dynamic(m);
                break;
            }
            case Nesting::Object: {
                auto o = std::make_shared<storage_test::SavedLink>();
                o->next = v;
                v = Dynamic(o);
                break;
            }
        }
    }
    return v;
}

// The value one container down, or null below the innermost one.
Dynamic inside(const Dynamic& v) {
    // Looks at the first element only, which is enough for the one-element containers of
    // `nested()`; [a, b] would give a.
    switch (v.kind()) {
        case Dynamic::Kind::List: return v.list()->empty() ? Dynamic() : (*v.list())[0];
        case Dynamic::Kind::TextMap: return v.textMap()->empty() ? Dynamic() : v.textMap()->begin()->second;
        case Dynamic::Kind::IntMap: return v.intMap()->empty() ? Dynamic() : v.intMap()->begin()->second;
        case Dynamic::Kind::Object: {
            auto link = v.objectAs<storage_test::SavedLink>();
            return link ? link->next : Dynamic();
        }
        default: return Dynamic();
    }
}

// Empties the chain from the top, so that destroying it never recurses deeply.
void dismantle(Dynamic v) {
    // Stops at the number that ends a chain, or at null if a container turns out to be empty.
    while (!v.isNull() && v.kind() != Dynamic::Kind::Int) {
        // Taken before the container is cleared, and the order matters: this copy keeps the rest
        // of the chain alive. Without it, clearing the top would destroy all the levels below in
        // one nested run of destructors.
        Dynamic next = inside(v);
        switch (v.kind()) {
            case Dynamic::Kind::List: v.list()->clear(); break;
            case Dynamic::Kind::TextMap: v.textMap()->clear(); break;
            case Dynamic::Kind::IntMap: v.intMap()->clear(); break;
            // Requires the objects in the chain to be SavedLink, since the cast result is used
            // unchecked.
            case Dynamic::Kind::Object: v.objectAs<storage_test::SavedLink>()->next = Dynamic(); break;
            default: break;
        }
        v = next;
    }
}

TEST_F(StorageTest, NestingIsWrittenOnlyAsDeepAsItReadsBack) {
    const std::pair<Nesting, const char*> kinds[] = {
        {Nesting::List, "list"}, {Nesting::Map, "map"}, {Nesting::IntMap, "intmap"}, {Nesting::Object, "object"}};
    for (auto [kind, label] : kinds) {
        SCOPED_TRACE(label);
        auto store = open();
        auto so = store.getLocal("deep");
        // A field of the save is at level 1: 199 containers put the number at 200.
        Dynamic deepest = nested(kind, kMaxSaveDepth - 1);
        (*so->data())["v"] = deepest;
        ASSERT_EQ(so->flush(), FlushStatus::Flushed);
        store.settle();
        const std::string written = readRaw(store.fileFor("deep"));

        auto again = open();
        auto back = again.getLocal("deep");
        ASSERT_FALSE(back->loadError()) << *back->loadError();
        Dynamic v = back->data()->at("v");
        // Takes as many steps down as there are containers, so it ends exactly on the number. A
        // level lost on the way would give null here instead.
        for (int i = 0; i < kMaxSaveDepth - 1; ++i) v = inside(v);
        EXPECT_EQ(v.kind(), Dynamic::Kind::Int);
        EXPECT_EQ(v.toInt(), 7);
        // The loaded copy is a chain of its own, separate from `deepest`, and has to be taken
        // apart separately.
        dismantle(back->data()->at("v"));

        // One more level, and a map as deep as once crashed the writer: the
        // flush fails and the file stays as it was.
        for (int containers : {kMaxSaveDepth, kind == Nesting::Map ? 100000 : kMaxSaveDepth}) {
            // With `kMaxSaveDepth` containers the number sits at level 201, the first depth that
            // is refused. For kinds other than Map the second pass repeats the first.
            Dynamic tooDeep = nested(kind, containers);
            (*so->data())["v"] = tooDeep;
            // Caught by hand instead of with EXPECT_THROW, because the message is checked as well:
            // a failure for some other reason must not count.
            try {
                so->flush();
                ADD_FAILURE() << containers << " levels were written";
            } catch (const runtime::Failure& f) {
                EXPECT_NE(std::string(f.what()).find("nested more than 200 levels"), std::string::npos) << f.what();
            }
            EXPECT_EQ(readRaw(store.fileFor("deep")), written);
            (*so->data())["v"] = Dynamic();
            // Comes after the save has let go of the value, so that nothing but this local still
            // holds the chain.
            dismantle(tooDeep);
        }
        dismantle(deepest);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(StorageTest, ObjectsAreWrittenOnlyAsTheReaderCanMakeThem) {
    auto store = open();
    auto so = store.getLocal("objects");
    auto ro = std::make_shared<storage_test::SavedReadOnly>();
    // Differs from the default of 0 on purpose; otherwise the check after loading could not tell a
    // skipped field from a restored one.
    ro->id = 9;
    ro->x = 5;
    (*so->data())["ro"] = Dynamic(ro);
    ASSERT_EQ(so->flush(), FlushStatus::Flushed);
    store.settle();
    const std::string written = readRaw(store.fileFor("objects"));
    EXPECT_EQ(written.find("\"id\""), std::string::npos) << written;
    {
        auto back = open().getLocal("objects");
        ASSERT_FALSE(back->loadError()) << *back->loadError();
        auto p = back->data()->at("ro").objectAs<storage_test::SavedReadOnly>();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->x, 5);
        EXPECT_EQ(p->id, 0);
    }

    // What the reader would refuse fails the flush and leaves the file.
    const std::pair<const char*, Dynamic> refused[] = {
        {"cannot be saved", Dynamic(std::make_shared<storage_test::NotRegistered>())},
        {"not UTF-8", Dynamic(std::make_shared<runtime::TextMap>(runtime::TextMap{{"\xFF", Dynamic(1)}}))},
    };
    // Both values go under the same key, so the second replaces the first and each failure has a
    // single cause.
    for (const auto& [message, value] : refused) {
        (*so->data())["bad"] = value;
        try {
            so->flush();
            ADD_FAILURE() << message << ": written";
        } catch (const runtime::Failure& f) {
            EXPECT_NE(std::string(f.what()).find(message), std::string::npos) << f.what();
            // The message also names the save, so that whoever sees it knows which one was not
            // written.
            EXPECT_NE(std::string(f.what()).find("\"objects\""), std::string::npos) << f.what();
        }
        EXPECT_EQ(readRaw(store.fileFor("objects")), written);
    }

    // Saves written before read-only fields were left out still load.
    writeRaw(store.fileFor("older"),
             R"({"brenic-save": 1, "data": {"ro": {"object": "tests.SavedReadOnly", "fields": {"id": 3, "x": 4}}}})");
    auto older = open().getLocal("older");
    ASSERT_FALSE(older->loadError()) << *older->loadError();
    // The file lists `id` as 3 although the field is read-only. That must not make the load fail,
    // and the ordinary field beside it still arrives.
    EXPECT_EQ(older->data()->at("ro").objectAs<storage_test::SavedReadOnly>()->x, 4);
}

TEST_F(StorageTest, ASaveLargerThanTheReaderTakesFailsTheFlush) {
    auto store = open();
    auto so = store.getLocal("big");
    (*so->data())["level"] = Dynamic(3);
    so->flush();
    store.settle();
    const std::string written = readRaw(store.fileFor("big"));
    // A text too long, and shared lists whose written form doubles with each
    // level: the writer stops at the limit.
    Dynamic doubling = Dynamic::newList({Dynamic(1)});
    // Memory holds just 41 lists, but each reference is written out in full, so the text would
    // contain 2^40 ones, about 1.1 trillion. The depth stays far below 200, so it is the size
    // limit that answers and not the one for nesting.
    for (int i = 0; i < 40; ++i) doubling = Dynamic::newList({doubling, doubling});
    // The first text alone is as long as the limit, and the quotes and the save's header push it
    // over.
    for (const Dynamic& v : {Dynamic(std::string(kMaxSaveBytes, 'x')), doubling}) {
        (*so->data())["big"] = v;
        try {
            so->flush();
            ADD_FAILURE() << "written";
        } catch (const runtime::Failure& f) {
            EXPECT_NE(std::string(f.what()).find("larger than 64 MiB"), std::string::npos) << f.what();
        }
        EXPECT_EQ(readRaw(store.fileFor("big")), written);
    }
}

TEST_F(StorageTest, EveryRefusedSaveIsKeptAsideUnderItsOwnName) {
    auto dir = SharedObjectStore::defaultDirectory();
    const std::string bad[] = {"{first", "{second", "{third"};
    for (int i = 0; i < 3; ++i) {
        // Overwrites the good save that the previous round flushed. That round's store has ended
        // by now, so none of its writes can land on top of this text.
        writeRaw(dir / "mySave.json", bad[i]);
        auto store = open();
        auto so = store.getLocal("mySave");
        EXPECT_TRUE(so->loadError());
        (*so->data())["run"] = Dynamic(i);
        so->flush();
    }
    // The first refused file gets the bare ending and later ones count up from 2, so an earlier
    // one is not overwritten.
    EXPECT_EQ(readRaw(dir / "mySave.json.corrupt"), bad[0]);
    EXPECT_EQ(readRaw(dir / "mySave.json.corrupt-2"), bad[1]);
    EXPECT_EQ(readRaw(dir / "mySave.json.corrupt-3"), bad[2]);
    EXPECT_EQ(open().getLocal("mySave")->data()->at("run").toInt(), 2);
}

TEST_F(StorageTest, KilledFlushesLeaveNoTemporaryFileAfterTheNextOpen) {
    {
        auto store = open();
        auto so = store.getLocal("mySave");
        (*so->data())["level"] = Dynamic(1);
        so->flush();
    }
    for (int kill = 0; kill < 3; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set before the store opens, though opening only removes the leftover file; it is the
            // large flush below that runs into the limit.
            dieOnWritesBeyond(4096);
            auto store = open();
            auto so = store.getLocal("mySave");
            (*so->data())["big"] = Dynamic(std::string(300000, 'x'));
            so->flush();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the flush was not killed mid-write";
    }
    // Each child's own open removed the file of the child before it.
    EXPECT_EQ(temporaries().size(), 1u);
    // A write still going on holds its file locked: that one stays, and so
    // does a file that only looks like a temporary one.
    const fs::path live = SharedObjectStore::defaultDirectory() / ".mySave.json.tmp-1-0";
    const fs::path notOurs = SharedObjectStore::defaultDirectory() / ".notes.tmp-draft";
    writeRaw(live, "half written");
    writeRaw(notOurs, "mine");
    // The lock belongs to this opened file and not to the process, so the store meets it as if
    // another process held it, even though both run here.
    int fd = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    auto store = open();
    std::vector<std::string> left = temporaries();
    // Directory order is unspecified, while the expected list is in sorted order. The third
    // child's leftover is missing from it because the open above removed it.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{live.filename().string(), notOurs.filename().string()}));
    EXPECT_EQ(store.getLocal("mySave")->data()->at("level").toInt(), 1);
    ::close(fd);
    // Opening is enough to clean up; no save has to be requested. The close just before released
    // the lock, so the half-written file now counts as abandoned.
    open();
    EXPECT_EQ(temporaries(), std::vector<std::string>{notOurs.filename().string()});
}

TEST_F(StorageTest, AFailedFlushFailsAndKeepsTheFieldsInMemory) {
    auto store = open();
    fs::create_directories(store.directory());
    // Taken before the folder below is created, so loading meets no obstacle and only the flush
    // does.
    auto so = store.getLocal("blocked");
    fs::create_directories(store.fileFor("blocked"));  // a folder where the file should go
    (*so->data())["x"] = Dynamic(5);
    // The failure comes out of `flush()` itself and is not put off until `settle()`, so the caller
    // learns of it at once.
    EXPECT_THROW(so->flush(), runtime::Failure);
    EXPECT_EQ(so->data()->at("x").intValue(), 5);
}

TEST_F(StorageTest, TheProcessStoreHandsOutOneObjectPerName) {
    // The process-wide store outlives a single test, so it has to be pointed at this test's folder
    // before the first save is requested.
    SharedObjectStore::get().setDirectory(SharedObjectStore::defaultDirectory());
    auto a = SharedObject::getLocal("mySave");
    (*a->data())["x"] = Dynamic(1);
    EXPECT_EQ(SharedObject::getLocal("mySave"), a);
    EXPECT_EQ(a->flush(), FlushStatus::Flushed);
    SharedObjectStore::get().settle();
    EXPECT_TRUE(fs::exists(home / "brenic" / "saves" / "mySave.json"));
    a->clear();
    EXPECT_FALSE(fs::exists(home / "brenic" / "saves" / "mySave.json"));
    EXPECT_TRUE(SharedObject::getLocal("mySave")->data()->empty());
    SharedObjectStore::get().setDirectory(home / "unused");
}

// Each game has a folder of its own beneath the shared one. Saves written
// when every game shared the folder are copied into a game's folder the
// first time it is opened, and stay where they were; from then on the game
// reads only its own.
TEST_F(StorageTest, EachGameKeepsItsSavesApartAndTakesTheSharedOnesOnce) {
    const fs::path shared = SharedObjectStore::defaultDirectory();
    {
        SharedObjectStore before = open();
        auto so = before.getLocal("mySave");
        (*so->data())["coins"] = Dynamic(7);
        ASSERT_EQ(so->flush(), FlushStatus::Flushed);
    }
    // Kept byte for byte, to show later that the game's own flush did not touch the shared file.
    const std::string earlier = readRaw(shared / "mySave.json");
    writeRaw(shared / ".mySave.json.tmp-1-1", "half a write");
    writeRaw(shared / "notes.txt", "not a save");

    SharedObjectStore first = open();
    first.setGame("brenic.sample");
    EXPECT_EQ(first.directory(), shared / "brenic.sample");
    EXPECT_EQ(first.sharedDirectory(), shared);
    EXPECT_EQ(first.getLocal("mySave")->data()->at("coins").intValue(), 7) << "the shared save is taken";
    EXPECT_FALSE(fs::exists(first.directory() / "notes.txt"));
    // Only saves are taken over: neither the half-written temporary file nor the text file beside
    // them reaches the game's folder.
    EXPECT_FALSE(fs::exists(first.directory() / ".mySave.json.tmp-1-1"));
    auto mine = first.getLocal("mySave");
    (*mine->data())["coins"] = Dynamic(9);
    ASSERT_EQ(mine->flush(), FlushStatus::Flushed);
    first.settle();
    EXPECT_EQ(readRaw(shared / "mySave.json"), earlier) << "the shared save stays as it was";

    // Another game takes its own copy and does not see the first one's.
    SharedObjectStore second = open();
    second.setGame("another.game");
    // Gives 7, the shared value, and not the 9 that the first game has flushed by now.
    EXPECT_EQ(second.getLocal("mySave")->data()->at("coins").intValue(), 7);
    auto theirs = second.getLocal("mySave");
    (*theirs->data())["coins"] = Dynamic(1);
    ASSERT_EQ(theirs->flush(), FlushStatus::Flushed);
    second.settle();

    // Once a game has its folder, the shared one is not read again: a save
    // it cleared stays cleared, and a later shared file is not taken.
    writeRaw(shared / "late.json", readRaw(shared / "mySave.json"));
    SharedObjectStore again = open();
    again.setGame("brenic.sample");
    EXPECT_EQ(again.getLocal("mySave")->data()->at("coins").intValue(), 9);
    EXPECT_TRUE(again.getLocal("late")->data()->empty());
    again.getLocal("mySave")->clear();
    // The game's folder still exists although its save is gone. Were the shared saves copied
    // whenever a save was missing, 7 coins would reappear here.
    SharedObjectStore cleared = open();
    cleared.setGame("brenic.sample");
    EXPECT_TRUE(cleared.getLocal("mySave")->data()->empty());
    // The message part is evaluated only if the check fails, so `front()` is not called on an
    // empty vector.
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    // The shared folder moves with the game's; no game is the shared folder.
    cleared.setDirectory(home / "elsewhere");
    // The store remembers the game when its directory changes and appends the game's folder to the
    // new path.
    EXPECT_EQ(cleared.directory(), home / "elsewhere" / "brenic.sample");
    cleared.setGame("");
    EXPECT_EQ(cleared.directory(), home / "elsewhere");
}

TEST_F(StorageTest, AGameNameIsOneFolderOfTheSharedOne) {
    // A space, a slash and the bytes of a non-ASCII letter are each written as a percent sign and
    // two hex digits. A dot is escaped at the start only: ".." becomes "%2E.", which no longer
    // means the parent, while "brenic.sample" stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"brenic.sample", "brenic.sample"}, {"My Game", "My%20Game"}, {"a/b", "a%2Fb"},
        {"..", "%2E."},                     {".hidden", "%2Ehidden"}, {"\xC3\xA9", "%C3%A9"},
    };
    for (const auto& [game, folder] : cases) EXPECT_EQ(SharedObjectStore::folderNameFor(game), folder) << game;
    SharedObjectStore store = open();
    store.setGame("../../x");
    // Climbing names give one folder directly beneath the shared one, not a path leading out of
    // it.
    EXPECT_EQ(store.directory().parent_path(), SharedObjectStore::defaultDirectory());
}

TEST_F(StorageTest, TheDataFolderFollowsTheEnvironment) {
    EXPECT_EQ(SharedObjectStore::defaultDirectory(), home / "brenic" / "saves");
    const char* oldHome = std::getenv("HOME");
    // Copied because the pointer from `getenv` may become invalid once `setenv` changes the
    // variable.
    std::string saved = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", "relative/path", 1);
    ::setenv("HOME", "/home/someone", 1);
    // A relative `XDG_DATA_HOME` is ignored, and the path falls back to ".local/share" under
    // `HOME`.
    EXPECT_EQ(SharedObjectStore::defaultDirectory(), fs::path("/home/someone/.local/share/brenic/saves"));
    // The environment belongs to the whole process, so later tests would see the changed `HOME`.
    // `XDG_DATA_HOME` needs no restoring for this fixture, since SetUp sets it again.
    if (oldHome) ::setenv("HOME", saved.c_str(), 1);
    else ::unsetenv("HOME");
}

}  // namespace
}  // namespace platform
