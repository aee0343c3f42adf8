/*
 * Each sample comes as a pair: a function that builds the file's bytes and a JSON text with the
 * same content. One test feeds the JSON to the writer and compares the whole result with the
 * bytes; the other three open those same bytes and check the values through the getters. A change
 * to one half of a pair therefore needs the same change in the other, and usually in the read test
 * too. The bytes also hold typecodes, which must agree with Typedefs.
 */
#include <gtest/gtest.h>

#include "TdxDescription.h"
#include "TdxTestBytes.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/game/TdxGame.h"
#include "com/corvex/io/tdx/scene/TdxActorInstance.h"
#include "com/corvex/io/tdx/scene/TdxScene.h"
#include "com/corvex/io/tdx/scene/TdxSceneHeader.h"
#include "com/corvex/io/tdx/scene/layers/TdxColorBackground.h"
#include "com/corvex/io/tdx/snippet/TdxMapElement.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxWalker.h"

// Small files written byte by byte from the file layout (header, blocks in
// the order they are placed, string table last), read by the reader and
// compared with what the writer makes of the same content described in JSON.

using namespace com::corvex::io::tdx;

namespace {

// The `false` lets a file without a stored type table through, as these are; with `true`, readData
// throws for them. The walk runs before the reader is returned, so each read test also takes the
// walker over its file.
std::shared_ptr<tdx::TdxReader> open(const std::vector<std::uint8_t>& bytes) {
    auto r = tdx::TdxReader::create(Typedefs::get(), false, true);
    r->readData(bytes);
    tdx::TdxWalker(r).walkRoot();
    return r;
}

std::vector<std::uint8_t> sceneHeadersBytes() {
    TdxBytes f;
    f.header();
    // Typecode 4 is a typed list. The header ends at 24, so the block appended next lies where the
    // root points.
    f.root(4, 24);
    // This 24 is the typecode of the elements, not the address above, which happens to be equal.
    f.i32(2).i32(24);                // block at 24: two TdxSceneHeader records
    // Strings are stored as indices into the table below, whose order has to match the writer's
    // for the files to compare equal.
    f.i32(1).i32(1).i32(0).i32(2);   // id 1, "Title", "", "v1"
    f.i32(2).i32(3).i32(0).i32(2);   // id 2, "Level 1", "", "v1"
    f.strings({"", "Title", "v1", "Level 1"});
    return f.b;
}

const char* sceneHeadersJson = R"({"root": {"$list": "TdxSceneHeader", "items": [
    {"id": 1, "name": "Title", "description": "", "format": "v1"},
    {"id": 2, "name": "Level 1", "description": "", "format": "v1"}]}})";

std::vector<std::uint8_t> sceneBytes() {
    TdxBytes f;
    f.header();
    f.root(27, 24);
    // Fields not patched below stay zero, which reads as string 0 (the empty one) or as an empty
    // list.
    std::vector<std::uint8_t> scene(113, 0);
    f.b.insert(f.b.end(), scene.begin(), scene.end());  // TdxScene at 24
    f.put32(24 + 77, 320);                                 // width
    f.put32(24 + 41, 240);                                 // height
    f.put32(24 + 69, 16);                                  // tileWidth
    f.put32(24 + 65, 16);                                  // tileHeight
    f.put32(24 + 37, 0x41200000);                          // gravityY 10.0
    f.put32(24 + 9, -1);                                   // eventSnippetID
    f.put32(24 + 89, f.here());                            // layers
    // The chained calls before the last argument have already run when here() is evaluated: the
    // block starts at 137, the pointer lies at 149, and so it holds 153, where the colour follows.
    f.i32(1).i32(5).i32(29).i32(f.here() + 4);             // one dynamic: a TdxColorBackground just after
    f.i32(0xFF0000);
    // This block starts at 157, after the layers, although its pointer field comes earlier in the
    // record; the JSON has the same order.
    f.put32(24 + 81, f.here());                            // actorInstances
    f.i32(1).i32(28);
    const std::int32_t actor = f.here();
    std::vector<std::uint8_t> rec(45, 0);
    f.b.insert(f.b.end(), rec.begin(), rec.end());
    f.put32(actor + 4, 7);                                 // aid
    f.put32(actor + 29, 32);                               // x
    f.put32(actor + 33, 48);                               // y
    f.put32(actor + 21, 0x3F800000);                       // scaleX 1.0
    f.put32(actor + 25, 0x3F800000);                       // scaleY 1.0
    f.put32(actor + 17, 1);                                // name "hero"
    f.strings({"", "hero"});
    return f.b;
}

const char* sceneJson = R"({"root": {"$type": "TdxScene", "width": 320, "height": 240, "tileWidth": 16,
    "tileHeight": 16, "gravityY": {"$float": 10}, "eventSnippetID": -1,
    "layers": {"$list": "dynamic", "items": [{"$type": "TdxColorBackground", "color": 16711680}]},
    "actorInstances": [{"$type": "TdxActorInstance", "aid": 7, "x": 32, "y": 48,
                        "scaleX": {"$float": 1}, "scaleY": {"$float": 1}, "name": "hero"}]}})";

std::vector<std::uint8_t> gameBytes() {
    TdxBytes f;
    f.header();
    f.root(19, 24);
    // Six fields of 4 bytes fill 24 to 47, so the list block starts at 48.
    f.i32(0).i32(0).i32(0).i32(0).i32(0).i32(48);  // TdxGame at 24; gameAttributes at 48
    // A record is 12 bytes: key index, value typecode, value. Four of them from 56 end at 104,
    // where the nested list starts.
    f.i32(4).i32(52);                              // four TdxMapElement records
    f.i32(1).i32(1).i32(3);                        // "lives": 3
    // The first 3 is the typecode of a string, the second the index of "Ada".
    f.i32(2).i32(3).i32(3);                        // "name": "Ada"
    f.i32(4).i32(2).f32(1.5f);                     // "speed": 1.5
    f.i32(5).i32(4).i32(104);                      // "items": a list at 104
    f.i32(2).i32(5);                               // two dynamic values
    // A boolean takes one byte; three zeros pad the value to 4, so the next one starts 8 bytes on.
    f.i32(0).u8(1).u8(0).u8(0).u8(0);              // true
    f.i32(1).i32(2);                               // 2
    f.strings({"", "lives", "name", "Ada", "speed", "items"});
    return f.b;
}

// The JSON number's form picks the typecode here: 3 is stored as an integer (1), 1.5 as a float
// (2).
const char* gameJson = R"({"root": {"$type": "TdxGame", "gameAttributes": [
    {"$type": "TdxMapElement", "key": "lives", "value": 3},
    {"$type": "TdxMapElement", "key": "name", "value": "Ada"},
    {"$type": "TdxMapElement", "key": "speed", "value": 1.5},
    {"$type": "TdxMapElement", "key": "items", "value": {"$list": "dynamic", "items": [true, 2]}}]}})";

}  // namespace

TEST(TdxGolden, WriterMatchesTheHandWrittenBytes) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* json;
    };
    const Case cases[] = {{"scenes", sceneHeadersBytes(), sceneHeadersJson},
                          {"scene", sceneBytes(), sceneJson},
                          {"game", gameBytes(), gameJson}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares every byte, so block order, padding and string numbering count as well as the
        // values.
        EXPECT_EQ(tdxwriter::writeDescriptionText(c.json, Typedefs::get()), c.bytes);
    }
}

TEST(TdxGolden, SceneHeaders) {
    auto r = open(sceneHeadersBytes());
    auto list = r->getRootRecordList();
    ASSERT_EQ(list->length(), 2);
    auto& h = list->next<scene::TdxSceneHeader>();
    EXPECT_EQ(h.getId(), 1);
    EXPECT_EQ(h.getName(), "Title");
    EXPECT_EQ(h.getFormat(), "v1");
    // Each next() steps one record on, so the checks have to follow the file's order.
    EXPECT_EQ(list->next<scene::TdxSceneHeader>().getName(), "Level 1");
}

TEST(TdxGolden, Scene) {
    auto r = open(sceneBytes());
    auto sc = r->getRootRecord<scene::TdxScene>();
    EXPECT_EQ(sc->getWidth(), 320);
    EXPECT_EQ(sc->getHeight(), 240);
    EXPECT_EQ(sc->getTileHeight(), 16);
    EXPECT_DOUBLE_EQ(sc->getGravityY(), 10.0);
    EXPECT_EQ(sc->getEventSnippetID(), -1);
    EXPECT_EQ(sc->getName(), "");
    auto bg = sc->getLayers()->readObject().objectAs<scene::layers::TdxColorBackground>();
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->getColor(), 0xFF0000);
    auto& a = sc->getActorInstances()->next<scene::TdxActorInstance>();
    EXPECT_EQ(a.getAid(), 7);
    EXPECT_EQ(a.getX(), 32);
    EXPECT_EQ(a.getY(), 48);
    EXPECT_DOUBLE_EQ(a.getScaleX(), 1.0);
    EXPECT_EQ(a.getName(), "hero");
    // The joints pointer was left zero: the getter still gives a list, of length 0.
    EXPECT_EQ(sc->getJoints()->length(), 0);
}

TEST(TdxGolden, GameAttributes) {
    auto r = open(gameBytes());
    auto game = r->getRootRecord<game::TdxGame>();
    auto& attrs = game->getGameAttributes();
    ASSERT_EQ(attrs->length(), 4);
    auto& e = attrs->next<snippet::TdxMapElement>();
    EXPECT_EQ(e.getKey(), "lives");
    EXPECT_EQ(e.getValue().intValue(), 3);
    EXPECT_EQ(attrs->next<snippet::TdxMapElement>().getValue().text(), "Ada");
    EXPECT_DOUBLE_EQ(attrs->next<snippet::TdxMapElement>().getValue().numberValue(), 1.5);
    // The value is a pointer to a list of dynamic values, so it is taken as an object and checked
    // before use.
    auto items = attrs->next<snippet::TdxMapElement>().getValue().objectAs<tdx::TdxDynamicList>();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->length(), 2);
    EXPECT_TRUE(items->readObject().boolValue());
    EXPECT_EQ(items->readObject().intValue(), 2);
    EXPECT_EQ(game->getShapes()->length(), 0);
}
