// Game attributes and saving through the shared-object store.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using platform::SharedObjectStore;
using runtime::Dynamic;
namespace fs = std::filesystem;

// Checks game attributes and the save calls of Script against real files. Values go from
// Engine::gameAttributes into a named slot of the SharedObjectStore and back, and restart() stands
// between the two where they must come from disk. Two recorders watch the calls: answers takes the
// boolean handed to the callback, and traces takes the traced text. The store's folder and the
// trace sink are process-wide, so SetUp remembers the old folder and TearDown puts it back.
struct ScriptApi2Save : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("brenic-script2-saves-" + std::to_string(::getpid()));
    fs::path previous;
    std::vector<std::string> traces;
    std::vector<bool> answers;
    // Adds one entry per call; a call without arguments counts as false.
    Dynamic callback = runtime::makeFunction(
        [this](const runtime::List& args) { answers.push_back(!args.empty() && args[0].toBool()); }, 1);

    void SetUp() override {
        // Slots left in the folder would look like saves made by the test.
        fs::remove_all(dir);
        // Has to be read before setDirectory replaces it, or TearDown could not restore it.
        previous = SharedObjectStore::get().directory();
        SharedObjectStore::get().setDirectory(dir);
        Script::engine = std::make_shared<Engine>();
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            traces.push_back(text);
        });
    }
    void TearDown() override {
        // The sink captures this, so it must be gone before the fixture is destroyed.
        runtime::setTraceSink(nullptr);
        Script::engine = nullptr;
        SharedObjectStore::get().setDirectory(previous);
        fs::remove_all(dir);
    }
    // As a new run of the game: the store reads its files again.
    void restart() {
        SharedObjectStore::get().setDirectory(dir);
        // The new Engine starts without attributes, so what a test reads afterwards was loaded
        // from a slot or set again.
        Script::engine = std::make_shared<Engine>();
    }
};

TEST_F(ScriptApi2Save, GameAttributesReadAndWriteTheEnginesMap) {
    EXPECT_TRUE(Script::getGameAttribute("Coins").isNull());
    Script::setGameAttribute("Coins", Dynamic(5));
    // The trailing space belongs to the key: "Name " and "Name" are different attributes. Reading
    // the missing one gives null and adds no entry, so the size stays 2.
    Script::setGameAttribute("Name ", Dynamic("x"));
    EXPECT_EQ(Script::getGameAttribute("Coins").intValue(), 5);
    EXPECT_TRUE(Script::getGameAttribute("Name").isNull());
    EXPECT_EQ(Script::getGameAttribute("Name ").text(), "x");
    EXPECT_EQ(Script::engine->gameAttributes->size(), 2u);
}

TEST_F(ScriptApi2Save, AWholeGameComesBackFromDiskWithItsKindsKept) {
    auto inventory = Dynamic::newList();
    inventory.list()->push_back(Dynamic("key"));
    inventory.list()->push_back(Dynamic(2.0));
    auto flags = Dynamic::newTextMap();
    (*flags.textMap())["door"] = Dynamic(true);
    // 3 and 3.0 are equal as numbers but differ in kind; the first has to come back as an int and
    // the second as a float.
    Script::setGameAttribute("Lives", Dynamic(3));
    Script::setGameAttribute("Speed", Dynamic(3.0));
    Script::setGameAttribute("Half", Dynamic(0.5));
    Script::setGameAttribute("Inventory", inventory);
    Script::setGameAttribute("Flags", flags);
    // A null value is still an entry, and its key has to be there after loading.
    Script::setGameAttribute("Nothing", Dynamic());
    Script::saveGame("mySave", callback);
    ASSERT_EQ(answers, std::vector<bool>{true});
    // The saved copy does not follow the live list.
    inventory.list()->push_back(Dynamic("later"));

    restart();
    // Loading overwrites the attributes found in the slot, so 9 goes back to 3, and keeps those
    // the slot lacks, such as OnlyHere.
    Script::setGameAttribute("Lives", Dynamic(9));
    Script::setGameAttribute("OnlyHere", Dynamic("kept"));
    Script::loadGame("mySave", callback);
    ASSERT_EQ(answers, (std::vector<bool>{true, true}));
    Dynamic lives = Script::getGameAttribute("Lives"), speed = Script::getGameAttribute("Speed");
    EXPECT_TRUE(lives.isInt());
    EXPECT_EQ(lives.intValue(), 3);
    EXPECT_TRUE(speed.isFloat());
    EXPECT_EQ(speed.numberValue(), 3.0);
    EXPECT_EQ(Script::getGameAttribute("Half").numberValue(), 0.5);
    Dynamic loaded = Script::getGameAttribute("Inventory");
    ASSERT_TRUE(loaded.isList());
    ASSERT_EQ(loaded.list()->size(), 2u);
    EXPECT_EQ((*loaded.list())[0].text(), "key");
    EXPECT_TRUE((*loaded.list())[1].isFloat());
    EXPECT_TRUE((*Script::getGameAttribute("Flags").textMap())["door"].boolValue());
    EXPECT_EQ(Script::getGameAttribute("OnlyHere").text(), "kept");
    EXPECT_TRUE(Script::engine->gameAttributes->count("Nothing"));

    // What loadGame handed out is a copy: changing it leaves the slot alone.
    loaded.list()->clear();
    // Without a copy, the list cleared above would come back empty here. A null callback is
    // accepted.
    Script::loadGame("mySave", Dynamic());
    EXPECT_EQ(Script::getGameAttribute("Inventory").list()->size(), 2u);
}

TEST_F(ScriptApi2Save, AnUnsavedSlotLoadsNothingAndStillReportsTrue) {
    Script::setGameAttribute("Lives", Dynamic(4));
    // True does not tell the script that a save existed, only that the load did not fail.
    Script::loadGame("neverSaved", callback);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Script::getGameAttribute("Lives").intValue(), 4);
    EXPECT_EQ(Script::engine->gameAttributes->size(), 1u);
}

TEST_F(ScriptApi2Save, TaggedDataSharesTheSlotWithTheGame) {
    // The tag becomes a key in the same slot that saveGame writes, which is why loadGame below
    // brings Checkpoint in as a game attribute.
    Script::saveData("mySave", "Checkpoint", Dynamic(7), callback);
    // A missing tag gives null, yet the callback still receives true.
    EXPECT_TRUE(Script::loadData("mySave", "Missing", callback).isNull());
    EXPECT_EQ(Script::loadData("mySave", "Checkpoint", callback).intValue(), 7);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    restart();
    Script::loadGame("mySave", Dynamic());
    EXPECT_EQ(Script::getGameAttribute("Checkpoint").intValue(), 7);
}

TEST_F(ScriptApi2Save, SlotNamesStayInsideTheSaveFolder) {
    Script::setGameAttribute("Lives", Dynamic(1));
    // Both names are accepted, but their files must land directly in dir; the loop checks the
    // parent folder of each entry.
    Script::saveGame("../../escape", callback);
    Script::saveGame("/tmp/abs", callback);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        EXPECT_EQ(entry.path().parent_path(), dir) << entry.path();
    // Two levels above dir is where the first name would lead if it were taken as a path.
    EXPECT_FALSE(fs::exists(dir.parent_path().parent_path() / "escape"));

    // A name the store refuses is reported and nothing is written.
    Script::saveGame("", callback);
    Script::saveData("", "tag", Dynamic(1), callback);
    EXPECT_TRUE(Script::loadData("", "tag", callback).isNull());
    // The two accepted saves answered true; the three refused calls answered false, and three
    // traces were left.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(traces.size(), 3u);
}

TEST_F(ScriptApi2Save, SceneValuesWithoutABehaviourManagerAreReported) {
    // The read falls back to null, and the read and the write together leave two traces. The first
    // names the behaviour that was asked for.
    EXPECT_TRUE(Script::getValueForScene("Mover", "Speed").isNull());
    Script::setValueForScene("Mover", "_Speed", Dynamic(2));
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_EQ(traces[0], "Warning: Behavior does not exist - Mover");
}

}  // namespace
