#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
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

}  // namespace storage_test

namespace platform {
namespace {

namespace fs = std::filesystem;
using runtime::Dynamic;

struct StorageTest : ::testing::Test {
    fs::path home;
    std::vector<std::string> warnings;
    void SetUp() override {
        home = fs::temp_directory_path() / ("brenic-store-" + std::to_string(::getpid()));
        fs::remove_all(home);
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(home); }
    // A fresh store, as a new run of the game would open it.
    SharedObjectStore open() {
        SharedObjectStore s(SharedObjectStore::defaultDirectory());
        s.setWarningSink([this](const std::string& m) { warnings.push_back(m); });
        return s;
    }
    static void writeRaw(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
};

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
    return Dynamic::newList({Dynamic(), Dynamic(true), Dynamic(false), Dynamic(0), Dynamic(-2147483647 - 1),
                             Dynamic(2.0), Dynamic(0.1), Dynamic(-0.0), Dynamic(1e300), Dynamic(std::nan("")),
                             Dynamic(HUGE_VAL), Dynamic(-HUGE_VAL), Dynamic(""), Dynamic(std::string("\xFF\x00z", 3)),
                             Dynamic(inner), Dynamic(im), Dynamic(pt)});
}

void expectSame(const Dynamic& a, const Dynamic& b, const std::string& where) {
    ASSERT_EQ(a.kind(), b.kind()) << where;
    switch (a.kind()) {
        case Dynamic::Kind::Float:
            if (std::isnan(a.numberValue())) EXPECT_TRUE(std::isnan(b.numberValue())) << where;
            else {
                EXPECT_EQ(a.numberValue(), b.numberValue()) << where;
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
            for (auto& [k, v] : *a.textMap()) expectSame(v, b.textMap()->at(k), where + "." + k);
            break;
        case Dynamic::Kind::IntMap:
            ASSERT_EQ(a.intMap()->size(), b.intMap()->size()) << where;
            for (auto& [k, v] : *a.intMap()) expectSame(v, b.intMap()->at(k), where + "#" + std::to_string(k));
            break;
        case Dynamic::Kind::Object: {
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
    auto store = open();
    auto so = store.getLocal("mySave");
    EXPECT_FALSE(so->loadError());
    expectSame(everyKind(), so->data()->at("all"), "all");
    EXPECT_TRUE(so->data()->at("fn").isNull());
    EXPECT_TRUE(warnings.empty());
    // Integers and floats stay apart in the file itself.
    std::ifstream in(store.fileFor("mySave"));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"brenic-save\": 1"), std::string::npos);
    EXPECT_NE(text.find("2.0"), std::string::npos);
}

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
    for (std::string name : {"../escape", "/etc/passwd", "a/b", "..", ".", "_jc-default", "with space"}) {
        fs::path f = store.fileFor(name);
        EXPECT_EQ(f.parent_path(), store.directory()) << name;
        EXPECT_EQ(f.filename().string().find('/'), std::string::npos);
        auto so = store.getLocal(name);
        (*so->data())["v"] = Dynamic(1);
        so->flush();
    }
    EXPECT_EQ(store.fileFor("_jc-default").filename(), "_jc-default.json");
    EXPECT_EQ(store.fileFor("../escape").filename(), "%2E%2E%2Fescape.json");
    EXPECT_FALSE(fs::exists(home / "brenic" / "escape.json"));
    EXPECT_THROW(store.getLocal(""), runtime::Failure);
}

TEST_F(StorageTest, CorruptAndHostileFilesAreRefusedAndKeptAside) {
    auto dir = SharedObjectStore::defaultDirectory();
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
        auto so = store.getLocal(name);
        EXPECT_TRUE(so->loadError()) << name;
        EXPECT_TRUE(so->data()->empty()) << name;
    }
    EXPECT_EQ(warnings.size(), std::size(cases));
    EXPECT_NE(warnings[0].find("Could not read save \"truncated\""), std::string::npos) << warnings[0];
    // The game goes on: the next save writes a good file and keeps the bad one.
    auto so = store.getLocal("truncated");
    (*so->data())["ok"] = Dynamic(1);
    so->flush();
    std::ifstream aside(dir / "truncated.json.corrupt");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, cases[0].second);
    EXPECT_EQ(open().getLocal("truncated")->data()->at("ok").intValue(), 1);
}

TEST_F(StorageTest, AFlushKilledHalfwayLeavesThePreviousSave) {
    {
        auto store = open();
        auto so = store.getLocal("mySave");
        (*so->data())["level"] = Dynamic(1);
        so->flush();
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dieOnWritesBeyond(4096);
        auto store = open();
        auto so = store.getLocal("mySave");
        (*so->data())["level"] = Dynamic(2);
        (*so->data())["big"] = Dynamic(std::string(300000, 'x'));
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

TEST_F(StorageTest, AFailedFlushFailsAndKeepsTheFieldsInMemory) {
    auto store = open();
    fs::create_directories(store.directory());
    auto so = store.getLocal("blocked");
    fs::create_directories(store.fileFor("blocked"));  // a folder where the file should go
    (*so->data())["x"] = Dynamic(5);
    EXPECT_THROW(so->flush(), runtime::Failure);
    EXPECT_EQ(so->data()->at("x").intValue(), 5);
}

TEST_F(StorageTest, TheProcessStoreHandsOutOneObjectPerName) {
    SharedObjectStore::get().setDirectory(SharedObjectStore::defaultDirectory());
    auto a = SharedObject::getLocal("mySave");
    (*a->data())["x"] = Dynamic(1);
    EXPECT_EQ(SharedObject::getLocal("mySave"), a);
    EXPECT_EQ(a->flush(), FlushStatus::Flushed);
    EXPECT_TRUE(fs::exists(home / "brenic" / "saves" / "mySave.json"));
    a->clear();
    EXPECT_FALSE(fs::exists(home / "brenic" / "saves" / "mySave.json"));
    EXPECT_TRUE(SharedObject::getLocal("mySave")->data()->empty());
    SharedObjectStore::get().setDirectory(home / "unused");
}

TEST_F(StorageTest, TheDataFolderFollowsTheEnvironment) {
    EXPECT_EQ(SharedObjectStore::defaultDirectory(), home / "brenic" / "saves");
    const char* oldHome = std::getenv("HOME");
    std::string saved = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", "relative/path", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(SharedObjectStore::defaultDirectory(), fs::path("/home/someone/.local/share/brenic/saves"));
    if (oldHome) ::setenv("HOME", saved.c_str(), 1);
    else ::unsetenv("HOME");
}

}  // namespace
}  // namespace platform
