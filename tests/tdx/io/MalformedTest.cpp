#include <gtest/gtest.h>

#include <bit>

#include "TdxDescription.h"
#include "TdxTestBytes.h"
#include "TdxTestFailure.h"
#include "TdxWriter.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/scene/TdxActorInstance.h"
#include "com/corvex/io/tdx/scene/TdxScene.h"
#include "com/corvex/io/tdx/scene/physics/TdxRegion.h"
#include "com/corvex/io/tdx/snippet/TdxSnippet.h"
#include "tdx/core/TdxError.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxWalker.h"

// Malformed files: each read fails with a TdxError naming what is wrong, or
// reads zeros where the format says so; none crashes, loops or allocates
// what a count read from the file asks for.

using com::corvex::io::tdx::Typedefs;

namespace {

// Opens and walks the whole file; the failure's text, or "" when it reads.
std::string walk(const std::vector<std::uint8_t>& bytes, bool allStrings = true) {
    try {
        auto r = tdx::TdxReader::create(Typedefs::get(), false, allStrings);
        r->readData(bytes);
        tdx::TdxWalker(r).walkRoot();
    } catch (const tdx::TdxError& e) {
        return e.what();
    }
    return "";
}

// A file whose root is a dynamic value of `typecode` with `payload`, the
// bytes of `body` placed right after the header (address 24).
std::vector<std::uint8_t> rootFile(std::int32_t typecode, std::int32_t payload, const TdxBytes& body,
                                   std::vector<std::string> strings = {""}) {
    TdxBytes f;
    f.header();
    f.b.insert(f.b.end(), body.b.begin(), body.b.end());
    f.strings(strings);
    f.root(typecode, payload);
    return f.b;
}

}  // namespace

TEST(TdxMalformed, CountsTypecodesAndAddressesFromTheFile) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* expected;  // a part of the failure's text
    };
    TdxBytes negative;
    negative.i32(-5).i32(1);
    TdxBytes huge;
    huge.i32(0x7fffffff).i32(1);
    TdxBytes badElement;
    badElement.i32(1).i32(999).i32(0);
    TdxBytes zeroSize;  // TdxShape records take no bytes, yet a count must fit the file
    zeroSize.i32(100000).i32(41);
    TdxBytes dynamicKind;
    dynamicKind.i32(1).i32(5).i32(5).i32(0);  // a dynamic value of kind "dynamic"
    TdxBytes listOfLists;
    listOfLists.i32(1).i32(4).i32(0);
    TdxBytes badString;
    badString.i32(1).i32(5).i32(3).i32(7);  // a dynamic text with index 7
    TdxBytes nothing;
    const std::vector<Case> cases = {
        {"negative list length", rootFile(4, 24, negative), "negative length -5"},
        {"list longer than the file", rootFile(4, 24, huge), "more than the file holds"},
        {"zero-size elements", rootFile(4, 24, zeroSize), "more than the file holds"},
        {"element typecode outside the schema", rootFile(4, 24, badElement), "Typecode 999"},
        {"root typecode outside the schema", rootFile(-7, 0, nothing), "Typecode -7"},
        {"root typecode 55", rootFile(55, 0, nothing), "Typecode 55"},
        {"dynamic of kind dynamic", rootFile(4, 24, dynamicKind), "Can't create an instance of type dynamic"},
        {"list of lists", rootFile(4, 24, listOfLists), "Can't create an instance of type list"},
        {"string index outside the table", rootFile(4, 24, badString), "String index 7"},
        {"list block past the 32-bit range", rootFile(4, 0x7ffffffc, nothing), ""},
        {"record at the top of the address range", rootFile(27, 0x7fffffff, nothing), ""},
        {"record at a negative address, over the header", rootFile(27, -40, nothing), "String index"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string got = walk(c.bytes);
        if (*c.expected == 0) EXPECT_EQ(got, "");
        else EXPECT_NE(got.find(c.expected), std::string::npos) << got;
    }
}

TEST(TdxMalformed, ARecordAtTheTopOfTheAddressRangeReadsZeros) {
    TdxBytes nothing;
    auto r = tdx::TdxReader::create(Typedefs::get(), false, true);
    r->readData(rootFile(27, 0x7fffffff, nothing));
    auto scene = r->getRootRecord<com::corvex::io::tdx::scene::TdxScene>();
    EXPECT_EQ(scene->getWidth(), 0);  // at 0x7fffffff + 77: past the end, not wrapped round
    EXPECT_EQ(scene->getTerrainRegions()->length(), 0);
    EXPECT_EQ(scene->getName(), "");
}

// A record at the end of the file: its getters check its address once for
// all its fields while the first 512 bytes from it lie in the file, and
// each field's address once they do not. Either way a field reads the bytes
// the file holds and zeros past its end (the reference below decodes them
// byte by byte), through the cut, down to a record that starts at the end.
TEST(TdxMalformed, ARecordWhoseFieldsRunPastTheEndOfTheFileReadsZerosThere) {
    using com::corvex::io::tdx::scene::TdxActorInstance;
    using com::corvex::io::tdx::snippet::TdxSnippet;
    using tdx::TdxField;
    const auto& set = Typedefs::get();
    const auto& type = TdxActorInstance::TDX_ACTOR_INSTANCE;
    const std::int32_t size = type->getSize();
    ASSERT_EQ(type->getFields().back(), TdxActorInstance::snippets);  // the last field, a list
    ASSERT_EQ(TdxActorInstance::snippets->getAddress() + 4, size);

    TdxBytes f;
    f.header().strings({"", "torch"});
    const std::int32_t block = f.here();  // two snippets for the record's list
    f.i32(2).i32(set->getTypecode(TdxSnippet::TDX_SNIPPET));
    f.b.resize(f.b.size() + static_cast<std::size_t>(2 * TdxSnippet::TDX_SNIPPET->getSize()));
    const std::int32_t at = f.here();
    f.b.resize(f.b.size() + static_cast<std::size_t>(size) + TdxField::kReach, 0xEE);
    auto put = [&](const tdx::TdxFieldPtr& field, std::int32_t v) { f.put32(at + field->getAddress(), v); };
    put(TdxActorInstance::angle, std::bit_cast<std::int32_t>(1.5f));
    put(TdxActorInstance::aid, -7);
    f.b[static_cast<std::size_t>(at + TdxActorInstance::customized->getAddress())] = 2;
    put(TdxActorInstance::groupID, 0x01020304);
    put(TdxActorInstance::id, 9);
    put(TdxActorInstance::name, 1);
    put(TdxActorInstance::scaleX, std::bit_cast<std::int32_t>(2.0f));
    put(TdxActorInstance::scaleY, std::bit_cast<std::int32_t>(-3.25f));
    put(TdxActorInstance::x, 640);
    put(TdxActorInstance::y, -480);
    put(TdxActorInstance::z, 0x7f00ff01);
    put(TdxActorInstance::snippets, block);
    f.root(set->getTypecode(type), at);

    const std::int32_t z = TdxActorInstance::z->getAddress();
    struct Cut {
        std::int32_t end;  // bytes of the file from the record's start
        std::int32_t z;    // what the cut leaves of z and the list
        std::int32_t snippets;
    };
    const std::vector<Cut> cuts = {
        {size + TdxField::kReach, 0x7f00ff01, 2},  // the reach in the file, bytes past the record
        {TdxField::kReach, 0x7f00ff01, 2},         // just so
        {TdxField::kReach - 1, 0x7f00ff01, 2},     // one byte short: every field checked
        {size, 0x7f00ff01, 2},                     // the record ends with the file
        {size - 2, 0x7f00ff01, 0},                 // its last field cut in two
        {size - 4, 0x7f00ff01, 0},                 // its last field past the end
        {z + 2, 0x7f000000, 0},                    // z cut in two
        {z, 0, 0},
        {9, 0, 0},
        {0, 0, 0},  // the record starts at the end of the file
    };
    for (const Cut& cut : cuts) {
        const std::int32_t end = cut.end;
        SCOPED_TRACE(end);
        const std::vector<std::uint8_t> bytes(f.b.begin(), f.b.begin() + at + end);
        auto byteAt = [&](std::int64_t a) -> std::uint32_t {
            return a >= 0 && a < static_cast<std::int64_t>(bytes.size()) ? bytes[static_cast<std::size_t>(a)] : 0;
        };
        auto word = [&](const tdx::TdxFieldPtr& field) {
            const std::int64_t a = at + field->getAddress();
            return (byteAt(a) << 24) | (byteAt(a + 1) << 16) | (byteAt(a + 2) << 8) | byteAt(a + 3);
        };
        auto integer = [&](const tdx::TdxFieldPtr& field) { return static_cast<std::int32_t>(word(field)); };
        auto real = [&](const tdx::TdxFieldPtr& field) {
            return static_cast<double>(std::bit_cast<float>(word(field)));
        };

        auto r = tdx::TdxReader::create(set, false, true);
        r->readData(bytes);
        auto a = r->getRootRecord<TdxActorInstance>();
        EXPECT_EQ(a->getAid(), integer(TdxActorInstance::aid));
        EXPECT_EQ(a->getGroupID(), integer(TdxActorInstance::groupID));
        EXPECT_EQ(a->getId(), integer(TdxActorInstance::id));
        EXPECT_EQ(a->getX(), integer(TdxActorInstance::x));
        EXPECT_EQ(a->getY(), integer(TdxActorInstance::y));
        EXPECT_EQ(a->getZ(), integer(TdxActorInstance::z));
        EXPECT_EQ(a->getAngle(), real(TdxActorInstance::angle));
        EXPECT_EQ(a->getScaleX(), real(TdxActorInstance::scaleX));
        EXPECT_EQ(a->getScaleY(), real(TdxActorInstance::scaleY));
        EXPECT_EQ(a->getCustomized(), byteAt(at + TdxActorInstance::customized->getAddress()) != 0);
        EXPECT_EQ(a->getName(), integer(TdxActorInstance::name) == 1 ? "torch" : "");
        const std::int32_t list = integer(TdxActorInstance::snippets);
        ASSERT_TRUE(list == block || list == 0) << list;
        EXPECT_EQ(a->getSnippets()->length(), list == block ? 2 : 0);
        EXPECT_EQ(integer(TdxActorInstance::z), cut.z);
        EXPECT_EQ(list == block ? 2 : 0, cut.snippets);
    }
}

TEST(TdxMalformed, SelfHoldingAndDeeplyNestedValuesEndTheWalk) {
    // A dynamic list whose one element is itself.
    TdxBytes loop;
    loop.i32(1).i32(5).i32(4).i32(24);
    EXPECT_EQ(walk(rootFile(4, 24, loop)), "");

    // A chain of 100 dynamic lists, each holding the next.
    TdxBytes chain;
    for (int k = 0; k < 100; ++k) {
        const std::int32_t next = 24 + 16 * (k + 1);
        chain.i32(1).i32(5).i32(4).i32(k == 99 ? 0 : next);
    }
    EXPECT_NE(walk(rootFile(4, 24, chain)).find("nested deeper than 64"), std::string::npos);
}

TEST(TdxMalformed, EveryTruncationOfAFileFailsCleanlyOrReads) {
    const char* json = R"({"root": {"$type": "TdxScene", "width": 320, "name": "cave",
        "layers": {"$list": "dynamic", "items": [{"$type": "TdxColorBackground", "color": 5}, 7, "x"]},
        "regions": [{"$type": "TdxRegion", "id": 1, "shape": {"$type": "TdxCircle", "radius": 4}}],
        "snippets": [{"$type": "TdxSnippet", "enabled": true, "properties": [
            {"$type": "TdxAttribute", "id": 1, "type": "list", "value": [1, 2, 3]}]}]}})";
    const auto bytes = tdxwriter::writeDescriptionText(json, Typedefs::get());
    ASSERT_EQ(walk(bytes), "");
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        walk(cut, true);
        walk(cut, false);
    }
    // Every single byte flipped, too.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto flipped = bytes;
        flipped[n] ^= 0xA5;
        walk(flipped);
    }
}

TEST(TdxMalformed, StoredTypeTableCounts) {
    for (std::int32_t count : {-1, 0x40000000}) {
        TdxBytes f;
        f.header().strings({""});
        f.put32(8, f.here());
        f.i32(count);
        auto r = tdx::TdxReader::create(Typedefs::get(), true, true);
        try {
            r->readData(f.b);
            FAIL() << count;
        } catch (const tdx::TdxError& e) {
            EXPECT_NE(std::string(e.what()).find("more than the file holds"), std::string::npos);
        }
    }
}

namespace {

// A scene with two regions, written by the data-file writer: the bytes, the
// address of the scene's region list field and of the list block it names.
struct SceneWithRegions {
    std::vector<std::uint8_t> bytes;
    std::int32_t field = 0;
    std::int32_t block = 0;
};

SceneWithRegions sceneWithRegions() {
    using namespace com::corvex::io::tdx;
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    auto sc = scene::TdxScene::create(w);
    sc->allocateNew();
    auto& regions = sc->createRegions(2);
    regions->next<scene::physics::TdxRegion>().setId(11);
    regions->next<scene::physics::TdxRegion>().setId(12);
    w->setRoot(runtime::Dynamic(sc));
    SceneWithRegions s;
    s.bytes = w->finish();
    auto r = tdx::TdxReader::create(Typedefs::get(), false, true);
    r->readData(s.bytes);
    auto read = r->getRootRecord<scene::TdxScene>();
    s.field = static_cast<std::int32_t>(read->getAddress() + scene::TdxScene::regions->getAddress());
    s.block = static_cast<std::int32_t>(read->getRegions()->getAddress());
    return s;
}

void put32(std::vector<std::uint8_t>& b, std::int64_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.at(static_cast<std::size_t>(at + i)) = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (24 - 8 * i));
}

}  // namespace

// A record list read through a typed getter: a sound block is seated with
// its count and elements; a bad count, element type or address is refused
// with the message the general checks give, or reads as the empty list
// where the format says zeros; a refused block leaves the list usable.
TEST(TdxMalformed, RecordListBlocksSeatedByTheTypedGetters) {
    using namespace com::corvex::io::tdx;
    const SceneWithRegions base = sceneWithRegions();
    const auto size = static_cast<std::int32_t>(base.bytes.size());
    struct Case {
        const char* what;
        std::int32_t pointer;          // written into the scene's field
        std::int32_t count, typecode;  // written over the block's head unless 0
        const char* expected;          // a part of the failure's text; "" reads
        std::int32_t length;           // the list's length when it reads
    };
    const std::vector<Case> cases = {
        {"sound block", base.block, 0, 0, "", 2},
        {"empty list", 0, 0, 0, "", 0},
        {"negative count", base.block, -3, 0, "negative length -3", 0},
        {"count beyond the file", base.block, 0x7fffffff, 0, "more than the file holds", 0},
        {"element typecode outside the schema", base.block, 0, 999, "Typecode 999", 0},
        {"negative element typecode", base.block, 0, -2, "Typecode -2", 0},
        {"head past the end of the file (zeros)", size, 0, 0, "", 0},
        {"head across the end of the file", size - 4, 0, 0, "", -1},
        {"negative address (zeros)", -8, 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = base.bytes;
        put32(bytes, base.field, c.pointer);
        if (c.count) put32(bytes, base.block, c.count);
        if (c.typecode) put32(bytes, base.block + 4, c.typecode);
        auto r = tdx::TdxReader::create(Typedefs::get(), false, true);
        r->readData(bytes);
        auto sc = r->getRootRecord<scene::TdxScene>();
        std::int32_t length = -1;
        const std::string got = failureText([&] { length = sc->getRegions()->length(); });
        if (*c.expected) {
            EXPECT_NE(got.find(c.expected), std::string::npos) << got;
        } else {
            EXPECT_EQ(got, "(no failure)");
            if (c.length >= 0) { EXPECT_EQ(length, c.length); }
        }
        // The same list view is seated afterwards: on the empty list, and on
        // the block where its head was left whole.
        const auto& list = sc->_regions;
        list->setAddress(0);
        EXPECT_EQ(list->length(), 0);
        if (c.count == 0 && c.typecode == 0) {
            list->setAddress(base.block);
            ASSERT_EQ(list->length(), 2);
            EXPECT_EQ(list->next<scene::physics::TdxRegion>().getId(), 11);
            EXPECT_EQ(list->next<scene::physics::TdxRegion>().getId(), 12);
        }
    }
}
