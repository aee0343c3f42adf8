/*
 * Exercises the reader on small files built in memory with TdxBytes: number decoding, header
 * checks, the string table, typecodes, refused writes and the root value. Most tests lay out the
 * bytes, open them through openBytes and compare the values read or the text that failureText
 * catches. Failures raised while opening are tested by wrapping openBytes itself, later ones by
 * wrapping the single read. Addresses come from here() while the bytes are being appended, so the
 * order of the builder calls decides the layout that the later reads rely on.
 */
#include <gtest/gtest.h>

#include "TdxTestFailure.h"
#include "TdxTestBytes.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/scene/TdxScene.h"
#include "tdx/core/TdxError.h"
#include "tdx/core/header/TdxHeader.h"
#include "tdx/io/TdxReader.h"

using com::corvex::io::tdx::Typedefs;
using tdx::TdxError;
using tdx::TdxReader;

namespace {

// Opens against the built-in schema, not a type table stored in the file. A TdxError from readData
// passes straight to the caller, so failureText can wrap this call.
std::shared_ptr<TdxReader> openBytes(const std::vector<std::uint8_t>& bytes, bool allStrings = true) {
    auto r = TdxReader::create(Typedefs::get(), false, allStrings);
    r->readData(bytes);
    return r;
}

}  // namespace

// The string table is written before the test values, so the seven bytes end the file and f.here()
// is the first address past it. That lets the read at at + 5 cross the end with only two real
// bytes.
TEST(TdxReader, ReadsBigEndianValuesAndZerosOutsideTheBuffer) {
    TdxBytes f;
    f.header().strings({});
    const std::int32_t at = f.here();
    f.u8(0x3F).u8(0x80).u8(0x00).u8(0x00).u8(0x02).u8(0xAB).u8(0xCD);
    auto r = openBytes(f.b);
    // The same four bytes 3F 80 00 00 are read twice: as an integer they are 0x3F800000 =
    // 1065353216, as a 32-bit float 1.0.
    EXPECT_EQ(r->readInt(at), 1065353216);
    EXPECT_DOUBLE_EQ(r->readFloat(at), 1.0);
    EXPECT_TRUE(r->readBool(at + 4));  // 0x02 is true
    // The last two bytes of the file become the high half of the integer.
    EXPECT_EQ(static_cast<std::uint32_t>(r->readInt(at + 5)), 0xABCD0000u);
    EXPECT_EQ(r->readInt(f.here()), 0);
    EXPECT_EQ(r->readInt(f.here() + 1000000), 0);
    EXPECT_FALSE(r->readBool(-1));
    // Version 1 is stored as 00 00 00 01, so even the read at -1, which reaches bytes 0 to 2,
    // misses the one byte that is not zero.
    EXPECT_EQ(r->readInt(-2), 0);  // bytes -2 and -1 read 0, bytes 0 and 1 of the version are 0
    EXPECT_EQ(r->readInt(-3), 0);
    EXPECT_EQ(r->readInt(-1), 0);
    EXPECT_DOUBLE_EQ(r->readFloat(1 << 30), 0.0);
    // Sums near the 32-bit limit do not wrap round to the start of the file.
    EXPECT_EQ(r->readInt(tdx::Address(INT32_MAX) + 4), 0);
}

// With both words wrong the version is the one reported, which pins the order of the checks. Files
// too short to hold a version give the same message, since bytes past the end read as 0 and 0 is
// not version 1.
TEST(TdxReader, HeaderChecksRefuseVersionBeforeHash) {
    TdxBytes wrongVersion;
    wrongVersion.i32(2).i32(Typedefs::HASH).i32(0).i32(0).i32(0).i32(0);
    EXPECT_EQ(failureText([&] { openBytes(wrongVersion.b); }), "Can't read tdx. Wrong version.");
    TdxBytes bothWrong;
    bothWrong.i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
    EXPECT_EQ(failureText([&] { openBytes(bothWrong.b); }), "Can't read tdx. Wrong version.");
    TdxBytes wrongHash;
    wrongHash.header(0);
    EXPECT_EQ(failureText([&] { openBytes(wrongHash.b); }), "Can't read tdx. Wrong typedef info.");
    EXPECT_EQ(failureText([&] { openBytes({}); }), "Can't read tdx. Wrong version.");
    EXPECT_EQ(failureText([&] { openBytes({0, 0, 0}); }), "Can't read tdx. Wrong version.");
}

// Unlike opening, which stops at the first failure, canRead lets a later check replace an earlier
// result. The 10-byte file lacks a whole header and has a wrong hash, and the hash message is the
// one that remains.
TEST(TdxReader, CanReadReportsTheLastFailingCheck) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        bool stored;
        // No value means the file can be read.
        std::optional<std::string> expected;
    };
    TdxBytes shortOne;
    shortOne.i32(1).i32(7).u8(0).u8(0);  // 10 bytes: version 1, wrong hash
    TdxBytes version2;
    version2.i32(2).i32(Typedefs::HASH).i32(0).i32(0).i32(0).i32(0);
    TdxBytes good;
    good.header().strings({});
    // The 23-byte case is a sound header short of its last byte: version and hash still match, so
    // only the length check fails. The last two cases share their bytes and differ only in whether
    // stored type information is required.
    std::vector<Case> cases = {
        {{}, false, "Mismatched typetable"},
        {std::vector<std::uint8_t>(good.b.begin(), good.b.begin() + 23), false, "Missing header"},
        {shortOne.b, false, "Mismatched typetable"},
        {version2.b, false, "Mismatched version -- 2"},
        {good.b, false, std::nullopt},
        {good.b, true, "Missing required type information"},
    };
    for (const auto& c : cases) {
        auto r = TdxReader::create(Typedefs::get(), c.stored, true);
        EXPECT_EQ(r->canRead(&c.bytes), c.expected);
        EXPECT_EQ(r->byteLength(), 0);  // canRead leaves no buffer behind
    }
    auto r = TdxReader::create(Typedefs::get(), false, true);
    // A null pointer gives the same answer as an empty buffer, whereas the missing file in the
    // next check raises an error instead of returning a message.
    EXPECT_EQ(r->canRead(nullptr), std::optional<std::string>("Mismatched typetable"));
    EXPECT_EQ(failureText([&] { r->canReadFile("/nonexistent/game.tdx"); }), "Can't open data file /nonexistent/game.tdx");
}

// Three string fields precede the table and hold the indexes 1, 1 and 0. The lazy reader is asked
// for index 1 twice through different fields, and its count of 1 shows that the second read reuses
// the loaded entry.
TEST(TdxReader, StringTableLoadsWholeOrOnFirstUse) {
    TdxBytes f;
    f.header();
    const std::int32_t field = f.here();
    f.i32(1).i32(1).i32(0);
    f.strings({"", "scene", "\xC3\xA9t\xC3\xA9"});
    auto eager = openBytes(f.b, true);
    EXPECT_EQ(eager->loadedStringCount(), 3u);
    EXPECT_EQ(eager->readString(field), "scene");
    EXPECT_EQ(eager->readString(field + 8), "");

    auto lazy = openBytes(f.b, false);
    EXPECT_EQ(lazy->loadedStringCount(), 0u);
    EXPECT_EQ(lazy->readString(field), "scene");
    EXPECT_EQ(lazy->readString(field + 4), "scene");
    EXPECT_EQ(lazy->loadedStringCount(), 1u);
}

TEST(TdxReader, BadStringsFailClearly) {
    // Index outside the table, in both load modes.
    TdxBytes f;
    f.header();
    const std::int32_t field = f.here();
    f.i32(5).i32(-1);
    f.strings({"a"});
    // The index is checked when a field is read, so opening succeeds in both modes and the failure
    // names the field's address.
    for (bool all : {true, false}) {
        auto r = openBytes(f.b, all);
        EXPECT_EQ(failureText([&] { r->readString(field); }),
                  "String index 5 at address " + std::to_string(field) + " is outside the string table of 1 entries");
        EXPECT_NE(failureText([&] { r->readString(field + 4); }).find("String index -1"), std::string::npos);
    }

    // A string record that runs past the end: OutsideBounds, when the table
    // is loaded whole at open and at the first read otherwise.
    TdxBytes g;
    g.header().strings({"abc"});
    // Dropping the last byte cuts into the text of "abc", the last thing in the file, while the
    // table's count and record address stay intact.
    g.b.resize(g.b.size() - 1);
    EXPECT_EQ(failureText([&] { openBytes(g.b, true); }), "OutsideBounds");
    auto lazy = openBytes(g.b, false);
    EXPECT_EQ(failureText([&] { lazy->readString(8); }), "OutsideBounds");  // header word 8 holds 0

    // A negative record address, a negative count, a count beyond the file.
    TdxBytes h;
    h.header();
    // Header word 12 holds the address of the string table. Pointing it at here() lets the test
    // write the table by hand: a count of 1 and then one record address, -8.
    h.put32(12, h.here());
    h.i32(1).i32(-8);
    EXPECT_EQ(failureText([&] { openBytes(h.b, true); }), "OutsideBounds");
    TdxBytes neg;
    neg.header();
    neg.put32(12, neg.here());
    neg.i32(-1);
    EXPECT_NE(failureText([&] { openBytes(neg.b); }).find("negative count"), std::string::npos);
    TdxBytes huge;
    huge.header();
    huge.put32(12, huge.here());
    huge.i32(0x7fffffff);
    EXPECT_NE(failureText([&] { openBytes(huge.b); }).find("more than the file holds"), std::string::npos);
}

TEST(TdxReader, TypecodesResolveThroughTheSchemaAndFailOutsideIt) {
    TdxBytes f;
    f.header();
    const std::int32_t at = f.here();
    // The schema has 55 types, so valid typecodes run from 0 to 54. Here 27 resolves, 55 is the
    // first one past the end and -1 lies below the range.
    f.i32(27).i32(55).i32(-1);
    f.strings({});
    auto r = openBytes(f.b);
    EXPECT_EQ(r->readTypecode(at), com::corvex::io::tdx::scene::TdxScene::TDX_SCENE);
    EXPECT_EQ(r->getTypeTable().size(), 55u);
    EXPECT_NE(failureText([&] { r->readTypecode(at + 4); }).find("Typecode 55"), std::string::npos);
    EXPECT_NE(failureText([&] { r->readTypecode(at + 8); }).find("names no type"), std::string::npos);
}

TEST(TdxReader, EveryWriteIsRefused) {
    TdxBytes f;
    f.header().strings({});
    auto r = openBytes(f.b);
    EXPECT_TRUE(r->isReader());
    EXPECT_FALSE(r->isWriter());
    const std::string write = "Can't write on an TDX reader";
    EXPECT_EQ(failureText([&] { r->writeInt(0, 1); }), write);
    EXPECT_EQ(failureText([&] { r->writeBool(0, true); }), write);
    EXPECT_EQ(failureText([&] { r->writeFloat(0, 1); }), write);
    EXPECT_EQ(failureText([&] { r->writeString(0, "x"); }), write);
    EXPECT_EQ(failureText([&] { r->writeTypecode(0, tdx::TdxTypes::INTEGER); }), write);
    EXPECT_EQ(failureText([&] { r->allocate(4); }), "Can't allocate on an TDX reader");
    EXPECT_EQ(r->readInt(0), 1);  // nothing changed
    // The header is a view over the reader, so its setters meet the same refusal as direct writes.
    // A failed allocateNew must also leave the view where it was, at address 0.
    auto header = r->getHeader();
    EXPECT_EQ(failureText([&] { header->setVersion(2); }), write);
    EXPECT_EQ(failureText([&] { header->allocateNew(); }), "Can't allocate on an TDX reader");
    EXPECT_EQ(header->getAddress(), 0);
}

TEST(TdxReader, RootValueAndItsRootListHelpers) {
    TdxBytes f;
    f.header().strings({});
    // A list at address 0 is a null root, yet both list helpers return an empty list for it, so
    // callers need no null check. Asking for a record still fails, because the root's type is a
    // list.
    f.root(4, 0);  // a list of address 0
    auto r = openBytes(f.b);
    EXPECT_TRUE(r->getRoot().isNull());
    EXPECT_EQ(r->getRootRecordList()->length(), 0);
    EXPECT_EQ(r->getRootDynamicList()->length(), 0);
    EXPECT_EQ(failureText([&] { r->getRootRecord<com::corvex::io::tdx::scene::TdxScene>(); }),
              "The root of the file is not a record of the class asked for");

    // Typecode 1 makes the root an integer whose value, 42, is the payload itself rather than an
    // address.
    f.root(1, 42);
    auto r2 = openBytes(f.b);
    EXPECT_EQ(r2->getRoot().intValue(), 42);
    EXPECT_EQ(failureText([&] { r2->getRootRecordList(); }), "The root of the file is not a list of records");
}
