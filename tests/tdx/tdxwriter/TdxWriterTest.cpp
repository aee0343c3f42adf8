/*
 * Tests the path from a JSON description to a data file by reading the result back with the
 * ordinary reader, so writer and reader must agree on the layout. The other tests cover the
 * messages for descriptions that can't be written, the type table stored on request, the
 * replacement of files on disk and the limits the writer sets on raw writes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "TdxDescription.h"
#include "TdxWriter.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/scene/TdxScene.h"
#include "com/corvex/io/tdx/scene/physics/TdxRegion.h"
#include "com/corvex/io/tdx/shape/TdxCircle.h"
#include "com/corvex/io/tdx/shape/TdxWireframe.h"
#include "tdx/core/TdxError.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxTypedLists.h"
#include "tdx/io/TdxWalker.h"

using namespace com::corvex::io::tdx;

namespace {

// Returns the failure's text, or the empty text when the description is accepted. Every expected
// fragment is non-empty, so a description that is wrongly accepted fails the search too.
std::string describeFailure(const std::string& json) {
    try {
        tdxwriter::writeDescriptionText(json, Typedefs::get());
    } catch (const tdx::TdxError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(TdxWriterDescription, RoundTripsValuesOfEveryKind) {
    // The nested positions carry no "$type", so their type has to come from the field that holds
    // them. The lists without "$list" likewise leave the element type to be worked out from the
    // field or the items.
    const char* json = R"({"root": {"$type": "TdxScene", "retainAtlases": true, "gravityX": -1.25,
        "atlasMembers": [3, 1, 2],
        "terrain": [{"$type": "TdxWireframe", "position": {"x": 4, "y": 5}, "points": [
            {"$type": "TdxPoint", "x": 1, "y": 2}, {"$type": "TdxPoint", "x": 3, "y": 4}]}],
        "regions": [{"$type": "TdxRegion", "shape": {"$type": "TdxCircle", "radius": 2.5,
                                                     "position": {"x": 1}}}],
        "joints": null}})";
    auto r = tdx::TdxReader::create(Typedefs::get(), false, false);
    r->readData(tdxwriter::writeDescriptionText(json, Typedefs::get()));
    auto sc = r->getRootRecord<scene::TdxScene>();
    EXPECT_TRUE(sc->getRetainAtlases());
    EXPECT_DOUBLE_EQ(sc->getGravityX(), -1.25);
    EXPECT_EQ(sc->getName(), "");  // unset strings read as the empty text
    auto& atlas = sc->getAtlasMembers();
    ASSERT_EQ(atlas->length(), 3);
    EXPECT_EQ(atlas->readInt(), 3);
    auto& wire = sc->getTerrain()->next<shape::TdxWireframe>();
    EXPECT_DOUBLE_EQ(wire.getPosition()->getY(), 5);
    ASSERT_EQ(wire.getPoints()->length(), 2);
    wire.getPoints()->next<shape::TdxPoint>();
    // A TdxPoint has two 4-byte coordinates, hence 8 bytes from one element to the next.
    EXPECT_DOUBLE_EQ(wire.getPoints()->elementSize, 8);
    auto circle = sc->getRegions()->next<scene::physics::TdxRegion>().getShape().objectAs<shape::TdxCircle>();
    // The shape is a dynamic value and objectAs gives an empty pointer for another class, so this
    // has to stop the test before the pointer is used.
    ASSERT_TRUE(circle);
    EXPECT_DOUBLE_EQ(circle->getRadius(), 2.5);
    EXPECT_DOUBLE_EQ(circle->getPosition()->getX(), 1);
    // A list given as null reads back as an empty list.
    EXPECT_EQ(sc->getJoints()->length(), 0);
}

TEST(TdxWriterDescription, RefusesWhatItCannotWriteWithThePlace) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Messages about a value begin with its path from the root, as in root.regions[0] for the
    // first item of a list. The number 4294967296 is 2^32, just beyond what 32 bits can hold. The
    // last two cases fail before there is any value to name, so they carry no path.
    const Case cases[] = {
        {R"({"root": {"$type": "TdxNothing"}})", "root: no type is named \"TdxNothing\""},
        {R"({"root": {"$type": "TdxScene", "widht": 3}})", "root.widht: TdxScene has no field widht"},
        {R"({"root": {"$type": "TdxScene", "width": "wide"}})", "root.width: expected an integer"},
        {R"({"root": {"$type": "TdxScene", "width": 4294967296}})", "root.width: integer out of 32-bit range"},
        {R"({"root": {"$type": "TdxScene", "layers": [1, "a"]}})", "root.layers: can't tell the element type"},
        {R"({"root": {"$type": "TdxScene", "regions": {"$list": "TdxRegion", "items": [{"$type": "TdxPoint"}]}}})",
         "root.regions[0]: a TdxPoint where a TdxRegion belongs"},
        {R"({"root": {"$type": "integer"}})", "root: \"integer\" is not a record type"},
        {R"({"rot": 1})", "A data file description is an object with a \"root\" value"},
        {R"({"root": )", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string got = describeFailure(c.json);
        EXPECT_NE(got.find(c.expected), std::string::npos) << got;
    }
}

TEST(TdxWriterDescription, StoredTypeInformationDescribesTheSchema) {
    auto bytes = tdxwriter::writeDescriptionText(R"({"root": 5, "storeTypeInformation": true})", Typedefs::get());
    // The reader is told to take its types from the file, so the checks below look at the table as
    // it was stored: its size, a parent link and a field address.
    auto r = tdx::TdxReader::create(Typedefs::get(), true, true);
    r->readData(bytes);
    ASSERT_EQ(r->getTypeTable().size(), 55u);
    auto scene = std::dynamic_pointer_cast<tdx::ComposedType>(r->getSubTypeMap().at("TdxInteractiveLayer"));
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getParent()->getName(), "TdxLayer");
    EXPECT_EQ(scene->getFields().at(0)->getAddress(), 30);
    EXPECT_EQ(r->getRoot().intValue(), 5);
}

TEST(TdxWriterDescription, FilesAreReplacedWholeOrNotAtAll) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("tdx-writer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = (dir / "game.tdx").string();
    tdxwriter::writeFileAtomically(path, {1, 2, 3});
    // The second content is shorter than the first, so a byte left over from {1, 2, 3} would show
    // up in the comparison.
    tdxwriter::writeFileAtomically(path, {4, 5});
    EXPECT_EQ(tdx::readFileBytes(path), (std::vector<std::uint8_t>{4, 5}));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // The parent directory doesn't exist, so the write must throw, and the file written earlier
    // must keep its content.
    EXPECT_THROW(tdxwriter::writeFileAtomically((dir / "missing" / "x.tdx").string(), {1}), tdx::TdxError);
    EXPECT_EQ(tdx::readFileBytes(path), (std::vector<std::uint8_t>{4, 5}));
    std::filesystem::remove_all(dir);
}

TEST(TdxWriterDescription, WriterRefusesWritesOutsideItsBlocks) {
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    // The header takes bytes 0 to 23 and nothing else has been allocated. An integer at 22 would
    // cover bytes 22 to 25 and so run past it.
    EXPECT_THROW(w->writeInt(22, 1), tdx::TdxError);
    EXPECT_THROW(w->writeInt(-1, 1), tdx::TdxError);
    EXPECT_THROW(w->allocate(-4), tdx::TdxError);
    // Stranger is created on the spot, so the schema has no typecode to write for it.
    EXPECT_THROW(w->writeTypecode(24, tdx::ComposedType::create("Stranger")), tdx::TdxError);
    w->finish();
    // Once finish has run, the layout is closed and even a valid size is refused.
    EXPECT_THROW(w->allocate(4), tdx::TdxError);
}
