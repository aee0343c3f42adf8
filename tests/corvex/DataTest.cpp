/*
 * Builds small valid data files from text descriptions, overwrites chosen bytes, and reads them
 * through the real loading classes. Each case runs against the fixture's file set with one file
 * swapped for a bad one. The exception's text is kept, and the traces captured during the read are
 * searched for a line that joins that text to the expected location. The byte patching relies on
 * fixed offsets in the written format, so a change of layout has to be followed in the helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputFakes.h"
#include "com/corvex/models/Scene.h"
#include "models/GameDataFixture.h"

// A damaged game-data file stops the game with the data format's own text
// ("OutsideBounds", "Can't create an instance of type dynamic"); the trace
// says beside it which file, and which record where one is known, so that a
// game maker can find the fault.

namespace data_test {
namespace {

using namespace game_data_fixture;
using input_fakes::TraceCapture;

// Reads four bytes, highest first, so 0, 0, 1, 2 gives 258. Widening to unsigned before the shift
// keeps a first byte of 0x80 or more from overflowing a signed int. The caller must leave four
// bytes after the offset.
std::int32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
                                     std::uint32_t(b[at + 2]) << 8 | std::uint32_t(b[at + 3]));
}
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (24 - 8 * i));
}

std::vector<std::uint8_t> written(const std::string& description) {
    return tdxwriter::writeDescriptionText(description, com::corvex::io::tdx::Typedefs::get());
}

// The file with the length of its string `index` made far larger than the file.
std::vector<std::uint8_t> withStringPastTheEnd(std::vector<std::uint8_t> b, int index) {
    const auto table = static_cast<std::size_t>(get32(b, 12));
    // The word at offset 12 locates the table; its first word is skipped and the next ones hold
    // record offsets. Index 1 is therefore read at table + 8.
    const auto record = static_cast<std::size_t>(get32(b, table + 4 + 4 * static_cast<std::size_t>(index)));
    // The value stays positive as a signed 32-bit number, so it is an oversized length and not a
    // negative one.
    put32(b, record, 0x7fff0000);
    return b;
}

// The file whose root list's first element is a dynamic value of kind "dynamic".
std::vector<std::uint8_t> withFirstElementOfKindDynamic(std::vector<std::uint8_t> b) {
    const auto list = static_cast<std::size_t>(get32(b, 20));
    put32(b, list + 8, 5);
    return b;
}

const char* RESOURCES = R"({"root": {"$list": "dynamic", "items": [
    {"$type": "TdxActorType", "id": 30, "name": "Hero", "eventSnippetID": -1}]}})";
const char* SCENES = R"({"root": {"$list": "TdxSceneHeader", "items": [{"$type": "TdxSceneHeader", "id": 5, "name": "Cave"}]}})";
// The actor's id 30 matches the entry in RESOURCES, which is how loading this scene reaches the
// damaged resource.
const char* SCENE = R"({"root": {"$type": "TdxScene", "id": 5, "width": 64, "height": 48, "tileWidth": 16,
    "tileHeight": 16, "actorInstances": [{"$type": "TdxActorInstance", "aid": 1, "id": 30}]}})";

class DataTest : public GameDataTest {};

TEST_F(DataTest, AFailureIsTracedWithItsFileAndRecord) {
    struct Case {
        const char* what;
        const char* file;
        std::vector<std::uint8_t> bytes;
        std::function<void()> read;
        std::string failure;
        std::string where;  // what the trace says beside the failure
    };
    // The scene list has to be loaded first, because the lookup of scene 5 depends on the entry it
    // creates.
    auto loadScene = [] {
        auto model = com::corvex::models::GameModel::get();
        model->loadScenes();
        (*model->scenes)[5].objectAs<com::corvex::models::Scene>()->load();
    };
    const std::vector<Case> cases = {
        {"a resource name past the end", "assets/data/resources.tdx", withStringPastTheEnd(written(RESOURCES), 1),
         [] { Data::get(); }, "OutsideBounds", ", reading assets/data/resources.tdx"},
        {"a resource of kind dynamic", "assets/data/resources.tdx", withFirstElementOfKindDynamic(written(RESOURCES)),
         [] { Data::get()->resources->get(30); }, "Can't create an instance of type dynamic",
         ", reading assets/data/resources.tdx, resource 30"},
        {"a scene name past the end", "assets/data/scenes.tdx", withStringPastTheEnd(written(SCENES), 1),
         [] { com::corvex::models::GameModel::get()->loadScenes(); }, "OutsideBounds",
         ", reading assets/data/scenes.tdx"},
        {"a scene whose actor names a damaged resource", "assets/data/resources.tdx",
         withFirstElementOfKindDynamic(written(RESOURCES)), loadScene, "Can't create an instance of type dynamic",
         ", reading assets/data/scene-5.tdx, scene 5 (Cave)"},
        {"a game file cut short", "assets/data/game.tdx", {0, 0, 0, 1}, [] { Data::get(); },
         "", ", reading assets/data/game.tdx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        putGame(R"({"$type": "TdxGame"})");
        putData("assets/data/resources.tdx", RESOURCES);
        putData("assets/data/scenes.tdx", SCENES);
        putData("assets/data/scene-5.tdx", SCENE);
        // Written last, over the intact file of the same path, so a case has a single fault.
        putBytes(c.file, c.bytes);
        TraceCapture trace;
        // This text stays when nothing is thrown, so the trace search below fails even for the
        // case that leaves its failure text empty.
        std::string failure = "(no failure)";
        try {
            c.read();
        } catch (const runtime::Failure& f) {
            failure = f.text();
        }
        if (!c.failure.empty()) {
            EXPECT_EQ(failure, c.failure);
        }
        bool found = false;
        // Both parts must stand in the same line: the failure at its very start, the location
        // anywhere in it.
        for (const auto& line : trace.lines)
            found = found || (line.rfind("Error: " + failure, 0) == 0 && line.find(c.where) != std::string::npos);
        EXPECT_TRUE(found) << ::testing::PrintToString(trace.lines);
    }
}

}  // namespace
}  // namespace data_test
