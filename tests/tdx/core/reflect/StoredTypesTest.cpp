#include <gtest/gtest.h>

#include "TdxTestBytes.h"
#include "TdxTestFailure.h"
#include "TdxWriter.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/shape/TdxPoint.h"
#include "tdx/core/TdxError.h"
#include "tdx/core/TdxTypes.h"
#include "tdx/core/header/TdxFieldInfo.h"
#include "tdx/core/header/TdxHeader.h"
#include "tdx/core/header/TdxTypeInfo.h"
#include "tdx/core/reflect/SubstituteType.h"
#include "tdx/io/TdxDynamicHelper.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxReader.h"

using com::corvex::io::tdx::Typedefs;
using com::corvex::io::tdx::shape::TdxPoint;

namespace {

// A file whose stored type table holds, by typecode:
//   0 "integer" (with a stray field), 1 "TdxPoint" (x at 8, y at 0, size 16),
//   2 "Orphan" (parent "Nobody", no field list), 3 "Child" (parent "integer"),
//   4 "Twin" (size 4), 5 "Twin" (size 8)
// and a root dynamic value of typecode 1 at the record at `pointAt`.
struct StoredFile {
    std::vector<std::uint8_t> bytes;
    std::int32_t pointAt = 0;
    std::int32_t pointXOffsetAt = 0;  ///< where the stored offset of TdxPoint's x lies
};

StoredFile storedFile() {
    const std::vector<std::string> names = {"integer", "TdxPoint", "Orphan", "Nobody", "Child", "Twin", "x", "y", "float", ""};
    auto idx = [&](const std::string& s) {
        return static_cast<std::int32_t>(std::find(names.begin(), names.end(), s) - names.begin());
    };
    TdxBytes f;
    f.header();
    StoredFile out;
    out.pointAt = f.here();
    f.f32(2.5f).f32(0).f32(7.25f).f32(0);  // y at 0, x at 8
    // Field lists.
    const std::int32_t strayFields = f.here();
    f.i32(1).i32(idx("x")).i32(idx("float")).i32(0);
    const std::int32_t pointFields = f.here();
    out.pointXOffsetAt = pointFields + 12;
    f.i32(2).i32(idx("x")).i32(idx("float")).i32(8).i32(idx("y")).i32(idx("float")).i32(0);
    struct Info { std::string name, parent; std::int32_t fields, size; };
    const std::vector<Info> infos = {{"integer", "", strayFields, 4}, {"TdxPoint", "", pointFields, 16},
                                     {"Orphan", "Nobody", 0, 3},      {"Child", "integer", 0, 5},
                                     {"Twin", "", 0, 4},              {"Twin", "", 0, 8}};
    std::vector<std::int32_t> at;
    for (const auto& i : infos) {
        at.push_back(f.here());
        f.i32(idx(i.name)).i32(idx(i.parent)).i32(i.fields).i32(i.size);
    }
    f.put32(8, f.here());
    f.i32(static_cast<std::int32_t>(at.size()));
    for (auto a : at) f.i32(a);
    f.strings(names);
    f.root(1, out.pointAt);
    out.bytes = f.b;
    return out;
}

}  // namespace

TEST(TdxStoredTypes, TypeTableComesFromTheFile) {
    auto file = storedFile();
    auto r = tdx::TdxReader::create(Typedefs::get(), true, true);
    r->readData(file.bytes);
    const auto& table = r->getTypeTable();
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[0], tdx::TdxTypes::INTEGER);  // stored fields of a basic name are dropped
    auto point = std::dynamic_pointer_cast<tdx::SubstituteType>(table[1]);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->getSize(), 16);  // as stored, not summed
    ASSERT_EQ(point->getFields().size(), 2u);
    EXPECT_EQ(point->getFields()[0]->getType(), nullptr);  // no stored type is named "float"
    auto orphan = std::dynamic_pointer_cast<tdx::SubstituteType>(table[2]);
    EXPECT_EQ(orphan->getParent(), nullptr);
    EXPECT_TRUE(orphan->getFields().empty());
    EXPECT_FALSE(orphan->hasFieldList);
    EXPECT_EQ(std::dynamic_pointer_cast<tdx::ComposedType>(table[3])->getParent(), nullptr);  // parent is basic
    EXPECT_NE(table[4], table[5]);
    EXPECT_EQ(r->getSubTypeMap().at("Twin"), table[5]);
    EXPECT_EQ(tdx::SubstituteField("x", "integer", 4).toString(), "TdxField [name=x, typeName=integer, address=4]");

    // A value of a stored record type has no class to make a view of.
    try {
        r->getRoot();
        FAIL();
    } catch (const tdx::TdxError& e) {
        EXPECT_STREQ(e.what(), "Can't create an instance of type TdxPoint");
    }
}

TEST(TdxStoredTypes, ReconfigureCompositionMovesOffsetsForEveryView) {
    auto file = storedFile();
    Typedefs::get();
    const auto x = TdxPoint::x->getAddress();
    const auto y = TdxPoint::y->getAddress();
    auto stored = tdx::TdxReader::create(Typedefs::get(), true, true);
    stored->readData(file.bytes);
    auto plain = tdx::TdxReader::create(Typedefs::get(), false, true);
    plain->readData(file.bytes);
    auto view = TdxPoint::create(plain);
    view->setAddress(file.pointAt);
    EXPECT_DOUBLE_EQ(view->getX(), 2.5);
    stored->reconfigureComposition(TdxPoint::TDX_POINT);
    EXPECT_EQ(TdxPoint::x->getAddress(), 8);
    EXPECT_EQ(TdxPoint::y->getAddress(), 0);
    EXPECT_DOUBLE_EQ(view->getX(), 7.25);  // a view of another reader reads the new offsets too
    EXPECT_DOUBLE_EQ(view->getY(), 2.5);
    EXPECT_EQ(TdxPoint::TDX_POINT->getSize(), 8);  // the size stays
    // No stored type of the name, or a basic one: nothing moves.
    stored->reconfigureComposition(tdx::ComposedType::create("Elsewhere"));
    TdxPoint::x->moveTo(x);
    TdxPoint::y->moveTo(y);
}

// A stored layout that would put a field where the getters' one check of a
// record does not reach is refused whole: no field of the type moves.
TEST(TdxStoredTypes, ReconfigureCompositionRefusesAnOffsetOutsideTheReach) {
    Typedefs::get();
    const auto x = TdxPoint::x->getAddress();
    const auto y = TdxPoint::y->getAddress();
    struct Case {
        std::int32_t offset;
        const char* expected;  // "" when the layout is taken
    };
    const std::vector<Case> cases = {
        {504, ""},
        {505, "Stored field x of type TdxPoint lies at offset 505, outside the first 512 bytes a record's fields take"},
        {-4, "Stored field x of type TdxPoint lies at offset -4, outside the first 512 bytes a record's fields take"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        auto file = storedFile();
        TdxBytes patch;
        patch.b = file.bytes;
        patch.put32(file.pointXOffsetAt, c.offset);
        auto stored = tdx::TdxReader::create(Typedefs::get(), true, true);
        stored->readData(patch.b);
        const std::string got = failureText([&] { stored->reconfigureComposition(TdxPoint::TDX_POINT); });
        if (*c.expected) {
            EXPECT_EQ(got, c.expected);
            EXPECT_EQ(TdxPoint::x->getAddress(), x);
            EXPECT_EQ(TdxPoint::y->getAddress(), y);
        } else {
            EXPECT_EQ(got, "(no failure)");
            EXPECT_EQ(TdxPoint::x->getAddress(), c.offset);
            EXPECT_EQ(TdxPoint::y->getAddress(), 0);
            // Read on a file too short for the offset: zeros, as past any end.
            auto view = TdxPoint::create(stored);
            view->setAddress(file.pointAt);
            EXPECT_DOUBLE_EQ(view->getX(), 0.0);
            EXPECT_DOUBLE_EQ(view->getY(), 2.5);
        }
        TdxPoint::x->moveTo(x);
        TdxPoint::y->moveTo(y);
    }
}

TEST(TdxStoredTypes, HeaderRecordViewsAndTheirLists) {
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    auto bytes = w->finish(true);
    auto r = tdx::TdxReader::create(Typedefs::get(), true, true);
    r->readData(bytes);
    EXPECT_EQ(r->getTypeTable().size(), 55u);
    EXPECT_EQ(r->getTypeTable()[5], tdx::TdxTypes::DYNAMIC);
    auto header = r->getHeader();
    EXPECT_EQ(header->getTdxType(), tdx::TdxHeader::TDX_HEADER);
    EXPECT_EQ(header->getVersion(), 1);
    EXPECT_EQ(header->getTypeTableHash(), Typedefs::HASH);
    auto info = tdx::TdxTypeInfo::create(r);
    EXPECT_EQ(info->getTdxType(), tdx::TdxTypeInfo::TDX_TYPE_INFO);
    info->setAddress(r->readInt(header->getTypeTablePointer() + 4 + 4 * 27));
    EXPECT_EQ(info->getName(), "TdxScene");
    EXPECT_EQ(info->getSize(), 113);

    // Built the way a list block would be: element typecode 8 steps 12 bytes.
    auto w2 = tdxwriter::TdxWriter::create(Typedefs::get());
    auto list = tdx::TdxFieldInfo::new_TdxFieldInfo_list(w2);
    list->allocateNew(2);
    list->next<tdx::TdxFieldInfo>().setName("a");
    list->next<tdx::TdxFieldInfo>().setName("b");
    auto r2 = tdx::TdxReader::create(Typedefs::get(), false, true);
    const auto block = list->getAddress();
    r2->readData(w2->finish());
    auto back = tdx::TdxFieldInfo::new_TdxFieldInfo_list(r2);
    back->setAddress(block);
    EXPECT_EQ(back->elementSize, 12);
    EXPECT_EQ(back->next<tdx::TdxFieldInfo>().getName(), "a");
    EXPECT_EQ(back->next<tdx::TdxFieldInfo>().getAddress(), block + 8 + 12);
}

TEST(TdxStoredTypes, TypesThatNameThemselvesAreFreedWithTheReader) {
    // "Loop" is its own parent and the type of its own field; the reader's
    // end must free it (the leak checker of the test run watches).
    TdxBytes f;
    f.header();
    const std::int32_t fields = f.here();
    f.i32(1).i32(1).i32(1).i32(0);  // field "Loop" of type "Loop" at 0
    const std::int32_t info = f.here();
    f.i32(1).i32(1).i32(fields).i32(4);
    f.put32(8, f.here());
    f.i32(1).i32(info);
    f.strings({"", "Loop"});
    f.root(0, 1);
    std::weak_ptr<tdx::TdxType> loop;
    {
        auto r = tdx::TdxReader::create(Typedefs::get(), true, true);
        r->readData(f.b);
        loop = r->getTypeTable().at(0);
        auto type = std::dynamic_pointer_cast<tdx::ComposedType>(loop.lock());
        EXPECT_EQ(type->getParent(), type);
        EXPECT_EQ(type->getFields().at(0)->getType(), type);
        EXPECT_THROW(r->getRoot(), tdx::TdxError);  // typecode 0 is the stored "Loop", which has no class
    }
    EXPECT_TRUE(loop.expired());
}

TEST(TdxStoredTypes, AFileWithoutATableIsRefusedWhenOneIsRequired) {
    TdxBytes f;
    f.header().strings({""});
    auto r = tdx::TdxReader::create(Typedefs::get(), true, true);
    try {
        r->readData(f.b);
        FAIL();
    } catch (const tdx::TdxError& e) {
        EXPECT_STREQ(e.what(), "Missing required type information");
    }
}
