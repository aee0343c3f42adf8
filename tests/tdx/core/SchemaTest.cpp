/*
 * These tests check the type descriptions that the record views are built on: where fields lie,
 * how types are numbered, and how a type makes views and lists. Small types built by hand show the
 * layout rules with simple numbers, and the generated schema is then checked against the same
 * rules. The schema is shared by the whole process, so types used from it are compared by pointer,
 * while types made here by create stay out of it.
 */
#include <gtest/gtest.h>

#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/scene/layers/TdxInteractiveLayer.h"
#include "com/corvex/io/tdx/shape/TdxCircle.h"
#include "com/corvex/io/tdx/shape/TdxPoint.h"
#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxError.h"
#include "tdx/core/TdxTypedefSet.h"
#include "tdx/core/TdxTypes.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxReader.h"

using namespace com::corvex::io::tdx;
using tdx::TdxTypes;

// Fields are packed without padding. An integer takes 4 bytes and a boolean 1, so the third field
// of P starts at 5, not at 8, and the size is 9.
TEST(TdxSchema, FieldsLieBackToBackFromTheParentsSize) {
    auto parent = tdx::ComposedType::create("P");
    parent->createField("a", TdxTypes::INTEGER);
    parent->createField("b", TdxTypes::BOOLEAN);
    parent->createField("c", TdxTypes::INTEGER);
    EXPECT_EQ(parent->getFields()[1]->getAddress(), 4);
    EXPECT_EQ(parent->getFields()[2]->getAddress(), 5);
    EXPECT_EQ(parent->getSize(), 9);

    auto base = tdx::ComposedType::create("Base");
    for (int k = 0; k < 4; ++k) base->createField("f" + std::to_string(k), TdxTypes::INTEGER);
    auto child = tdx::ComposedType::create("Child");
    // The parent comes before the fields, since its size gives the first offset. Four integers
    // make 16, so x is at 16, y at 20, z at 21 and the end at 25.
    child->inherit(base);
    auto x = child->createField("x", TdxTypes::INTEGER);
    auto y = child->createField("y", TdxTypes::BOOLEAN);
    auto z = child->createField("z", TdxTypes::FLOAT);
    EXPECT_EQ(x->getAddress(), 16);
    EXPECT_EQ(y->getAddress(), 20);
    EXPECT_EQ(z->getAddress(), 21);
    EXPECT_EQ(child->getSize(), 25);
    // getFields lists only the type's own fields, while allFields adds the four inherited ones.
    EXPECT_EQ(child->getFields().size(), 3u);
    EXPECT_EQ(child->allFields().size(), 7u);
    EXPECT_EQ(tdx::ComposedType::create("Empty")->getSize(), 0);
}

// The getters check a record's address once for all its fields, so no
// field of a record type may start past the first 504 bytes (its widest
// value, a dynamic one, then ends within 512), made or moved.
TEST(TdxSchema, AFieldLiesWithinTheRecordsReach) {
    auto wide = tdx::ComposedType::create("Wide");
    // 63 dynamic fields of 8 bytes fill 504 bytes, so the next one starts exactly at the last
    // allowed offset.
    for (int k = 0; k < 63; ++k) wide->createField("d" + std::to_string(k), TdxTypes::DYNAMIC);
    auto last = wide->createField("last", TdxTypes::DYNAMIC);
    EXPECT_EQ(last->getAddress(), tdx::TdxField::kLastOffset);
    EXPECT_EQ(last->getAddress() + TdxTypes::DYNAMIC->getSize(), tdx::TdxField::kReach);
    try {
        wide->createField("past", TdxTypes::BOOLEAN);
        // Reached only if no error was thrown; without it a missing check would go unnoticed.
        FAIL();
    } catch (const tdx::TdxError& e) {
        EXPECT_STREQ(e.what(),
                     "Field past of type Wide would lie at offset 512: a record's fields lie in its first 512 bytes");
    }
    // The refused field must leave no trace, so the count stays 64 and the size 512.
    EXPECT_EQ(wide->getFields().size(), 64u);
    EXPECT_EQ(wide->getSize(), 512);

    struct Move {
        std::int32_t offset;
        bool fits;
    };
    // The limit is on the start of the field, whatever its width: an integer at 505 would end at
    // 509, within 512, yet it is refused. Negative offsets are refused as well, down to the
    // smallest integer.
    for (const Move m : {Move{0, true}, Move{504, true}, Move{505, false}, Move{-1, false}, Move{INT32_MIN, false}}) {
        SCOPED_TRACE(m.offset);
        auto field = std::make_shared<tdx::TdxField>("f", TdxTypes::INTEGER, 8);
        if (m.fits) {
            field->moveTo(m.offset);
            EXPECT_EQ(field->getAddress(), m.offset);
        } else {
            EXPECT_THROW(field->moveTo(m.offset), tdx::TdxError);
            // A refused move keeps the old offset, here the 8 given at construction.
            EXPECT_EQ(field->getAddress(), 8);
        }
    }
}

TEST(TdxSchema, BasicTypesAndTypesWithoutInstantiatorRefuseInstances) {
    EXPECT_EQ(TdxTypes::INTEGER->toString(), "TdxType [name=integer]");
    auto reader = tdx::TdxReader::create(Typedefs::get(), false, true);
    try {
        TdxTypes::INTEGER->createInstance(reader);
        FAIL();
    } catch (const tdx::TdxError& e) {
        EXPECT_STREQ(e.what(), "Can't create an instance of type integer");
    }
    // A composed type also fails if nothing was given that can make its views, so having fields or
    // a name is not enough.
    EXPECT_THROW(tdx::ComposedType::create("Bare")->createInstance(reader), tdx::TdxError);
}

// A typecode is the position of a type in its set, so changing the order changes the meaning of
// stored codes. Codes outside the range give null and don't throw.
TEST(TdxSchema, TypeSetsNumberTheirTypesInOrder) {
    auto plain = tdx::TdxTypedefSet::create();
    ASSERT_EQ(plain->getTypes().size(), 9u);
    EXPECT_EQ(plain->getHash(), 0);
    EXPECT_EQ(plain->getType(3), TdxTypes::STRING);
    EXPECT_EQ(plain->getType(-1), nullptr);
    EXPECT_EQ(plain->getType(9), nullptr);
    EXPECT_EQ(plain->getType(6)->getName(), "TdxHeader");
    EXPECT_EQ(plain->getTypecode(TdxTypes::DYNAMIC), 5);
    // An unknown type gets 0, which is also the code of the first type. A result of 0 therefore
    // doesn't prove that the type belongs to the set.
    EXPECT_EQ(plain->getTypecode(tdx::ComposedType::create("Stranger")), 0);

    auto schema = Typedefs::get();
    EXPECT_EQ(schema, Typedefs::get());
    // TdxBytes::header uses this same number as its default hash, so the two must change together.
    EXPECT_EQ(schema->getHash(), 1466594936);
    EXPECT_EQ(schema->getType(55), nullptr);
    // Going from code to type and back must return the same code for 0 to 54. A type entered twice
    // would fail at one of its two positions.
    for (std::int32_t c = 0; c < 55; ++c) EXPECT_EQ(schema->getTypecode(schema->getType(c)), c);
}

TEST(TdxSchema, InitializeTypeRunsOnceAndBuildsParentsFirst) {
    using scene::layers::TdxInteractiveLayer;
    using scene::layers::TdxLayer;
    // Fetching the schema builds the types first, so the pointers saved next come from that build.
    // If a later initializeType built them again, the comparisons below would see new objects.
    Typedefs::get();
    auto type = TdxInteractiveLayer::TDX_INTERACTIVE_LAYER;
    auto field = TdxInteractiveLayer::color;
    TdxInteractiveLayer::initializeType();
    TdxLayer::initializeType();
    EXPECT_EQ(TdxInteractiveLayer::TDX_INTERACTIVE_LAYER, type);
    EXPECT_EQ(TdxInteractiveLayer::color, field);
    EXPECT_EQ(type->getParent(), TdxLayer::TDX_LAYER);
    // The address counts from the start of the whole record, inherited layer fields included.
    EXPECT_EQ(field->getAddress(), 30);

    auto reader = tdx::TdxReader::create(Typedefs::get(), false, true);
    auto view = type->createInstance(reader);
    EXPECT_TRUE(std::dynamic_pointer_cast<TdxInteractiveLayer>(view));
    EXPECT_EQ(view->getTdxType(), type);  // the sub-class's own type, not the parent's
    EXPECT_EQ(view->toString(), "TdxInteractiveLayer");
    EXPECT_EQ(view->className(), "com.corvex.io.tdx.scene.layers.TdxInteractiveLayer");

    // A list made from a type brings its element view along, and takes its step from the type's
    // size: 8 bytes for a point.
    auto list = shape::TdxPoint::TDX_POINT->createList(reader);
    EXPECT_TRUE(std::dynamic_pointer_cast<shape::TdxPoint>(list->obj));
    EXPECT_EQ(list->elementSize, 8);
}

// The lists are compared name by name and in order, so adding, renaming or moving a field means
// changing them here too. After the fixed names, each ordinary field adds its getter and then its
// setter.
TEST(TdxSchema, MemberNameListsFollowTheFieldOrder) {
    using scene::layers::TdxLayer;
    const std::vector<std::string> layer = {"getTdxType", "allocateNew", "getId", "setId", "getName", "setName",
                                            "getOrder", "setOrder", "getOpacity", "setOpacity", "getBlendmode",
                                            "setBlendmode", "getScrollFactorX", "setScrollFactorX",
                                            "getScrollFactorY", "setScrollFactorY", "getVisible", "setVisible",
                                            "getLocked", "setLocked"};
    EXPECT_EQ(TdxLayer::memberNames(), layer);
    // The position is an inline record, so it has a getter and a "_position" entry but no setter;
    // radius has both accessors.
    EXPECT_EQ(shape::TdxCircle::memberNames(),
              (std::vector<std::string>{"getTdxType", "_position", "allocateNew", "getPosition", "getRadius",
                                        "setRadius"}));
    EXPECT_EQ(shape::TdxCircle::staticNames(),
              (std::vector<std::string>{"position", "radius", "TDX_CIRCLE", "initializeType", "new_TdxCircle_list"}));
}
