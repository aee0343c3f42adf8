/*
 * Reaches record views, their classes and the registry by member name and checks that this agrees
 * with typed access. Most tests begin with a small file written in memory and read back, seat a
 * view at one of its addresses, then read, call or write members through Dynamic values. The rules
 * checked are that inherited members answer too, that a reader refuses to write or allocate, and
 * that members holding views, descriptors or types take just their own kind. Descriptors and
 * record types are class-level state shared by all views, so the tests that write them must leave
 * them as they were.
 */
#include <gtest/gtest.h>

#include "TdxTestFailure.h"
#include "TdxWriter.h"
#include "com/corvex/io/tdx/TdxBackground.h"
#include "com/corvex/io/tdx/TdxMusic.h"
#include "com/corvex/io/tdx/TdxResource.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/scene/layers/TdxLayer.h"
#include "com/corvex/io/tdx/shape/TdxPolygon.h"
#include "com/corvex/io/tdx/shape/TdxWireframe.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"
#include "tdx/core/TdxError.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxTypedLists.h"

using namespace com::corvex::io::tdx;
using runtime::Dynamic;

namespace {

// The reader owns the bytes, and the two addresses are places in them where a test can seat a
// view.
struct Fixture {
    std::shared_ptr<tdx::TdxReader> reader;
    tdx::Address music = 0;
    tdx::Address background = 0;
};

// Writes a music record named theme with volume 80 and a background with the durations 100 and
// 250, then opens the result in a reader. No root is set, so the tests go by the returned
// addresses.
Fixture fixture() {
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    auto m = TdxMusic::create(w);
    m->allocateNew();
    m->setName("theme");
    m->setVolume(80);
    auto b = TdxBackground::create(w);
    b->allocateNew();
    // This is the background's own list view, seated at the new block. Each writeInt writes one
    // element and moves on, so the two calls fill both places in order.
    auto& d = b->createDurations(2);
    d->writeInt(100);
    d->writeInt(250);
    Fixture f;
    f.music = m->getAddress();
    f.background = b->getAddress();
    f.reader = tdx::TdxReader::create(Typedefs::get(), false, true);
    f.reader->readData(w->finish());
    return f;
}

}  // namespace

// Reads fields and calls methods through their names, both the class's own and inherited ones. An
// unknown name reads as null, while writing to a method's name throws.
TEST(TdxMembersByName, ViewsAnswerTheirMembersAndTheirParentsMembers) {
    auto f = fixture();
    auto music = TdxMusic::create(f.reader);
    music->setAddress(f.music);
    Dynamic getName = music->getFieldByName("getName");  // inherited from TdxResource
    ASSERT_TRUE(getName.isFunction());
    EXPECT_EQ(getName.call().text(), "theme");
    EXPECT_EQ(music->getFieldByName("getVolume").call().intValue(), 80);
    EXPECT_EQ(music->getFieldByName("address").intValue(), f.music);
    EXPECT_TRUE(music->getFieldByName("data").objectAs<tdx::TdxReader>());
    // The record type answered by the view is the very object held by the class, not an equal one.
    EXPECT_TRUE(music->getFieldByName("getTdxType").call().objectAs<tdx::ComposedType>() == TdxMusic::TDX_MUSIC);
    EXPECT_TRUE(music->getFieldByName("noSuchMember").isNull());
    EXPECT_EQ(failureText([&] { music->getFieldByName("setPan").call({Dynamic(3)}); }), "Can't write on an TDX reader");
    EXPECT_EQ(failureText([&] { music->getFieldByName("allocateNew").call(); }), "Can't allocate on an TDX reader");
    EXPECT_EQ(failureText([&] { music->setFieldByName("getName", Dynamic(1)); }), "Invalid field:getName");

    auto bg = TdxBackground::create(f.reader);
    bg->setAddress(f.background);
    auto list = bg->getFieldByName("getDurations").call().objectAs<tdx::TdxIntList>();
    ASSERT_TRUE(list);
    // The getter seats the view kept in _durations and answers that same object, so a list held
    // from an earlier call moves when the getter is called again.
    EXPECT_EQ(list, bg->getFieldByName("_durations").objectAs<tdx::TdxIntList>());
    EXPECT_EQ(list->length(), 2);
    // The getter leaves the list at its first element, so the first sequential read gives 100, not
    // 250.
    EXPECT_EQ(list->getFieldByName("readInt").call().intValue(), 100);
    EXPECT_EQ(failureText([&] { bg->getFieldByName("createDurations").call({Dynamic(1)}); }),
              "Can't allocate new objects when reading");
}

// Writes members by name with values of other kinds. Numbers and booleans are converted to an
// address, whereas an object of the wrong class leaves the view member null, which the next getter
// then reports.
TEST(TdxMembersByName, WritingByNameConvertsAndChecksClasses) {
    auto f = fixture();
    auto bg = TdxBackground::create(f.reader);
    bg->setAddress(f.background);
    // A copy of the shared pointer and not a reference: it keeps the view alive while the member
    // is null and is what gets put back below.
    const auto cached = bg->_durations;
    bg->getDurations();
    bg->setFieldByName("address", Dynamic(f.music + 0.9));  // truncated toward zero
    EXPECT_EQ(bg->getAddress(), f.music);
    EXPECT_EQ(cached->getAddress(), bg->_durations->getAddress());  // cached views stay until the next getter
    // A boolean is converted as well, true becoming address 1. Nothing is read there, so the odd
    // place does no harm.
    bg->setFieldByName("address", Dynamic(true));
    EXPECT_EQ(bg->getAddress(), 1);

    bg->setFieldByName("_durations", Dynamic(std::make_shared<tdx::TdxFloatList>(f.reader)));
    EXPECT_EQ(bg->_durations, nullptr);  // not a view of the member's class
    EXPECT_EQ(failureText([&] { bg->getDurations(); }), "TdxBackground has no view in _durations");
    bg->setFieldByName("_durations", Dynamic(cached));
    EXPECT_EQ(bg->_durations, cached);

    runtime::List names;
    // The names come from the class outwards: _position from TdxWireframe, _points from its parent
    // TdxPolygon, then data and address from the common view. Methods are not listed.
    shape::TdxWireframe::create(f.reader)->listFields(names);
    std::vector<std::string> texts;
    for (const auto& n : names) texts.push_back(n.text());
    EXPECT_EQ(texts, (std::vector<std::string>{"_position", "_points", "data", "address"}));
}

// Checks that class-level names are found through the registry and that objects can be made from a
// full class name. The schema is asked for first, so the test doesn't rely on an earlier one
// having done so.
TEST(TdxMembersByName, ClassesAreRegisteredWithTheirStatics) {
    Typedefs::get();
    const runtime::ClassInfo* layer = runtime::classes::find("com.corvex.io.tdx.scene.layers.TdxLayer");
    ASSERT_NE(layer, nullptr);
    auto [found, id] = layer->getStaticByName("id");
    ASSERT_TRUE(found);
    EXPECT_EQ(id.objectAs<tdx::TdxField>(), scene::layers::TdxLayer::id);
    EXPECT_EQ(layer->getStaticByName("TDX_LAYER").second.objectAs<tdx::ComposedType>(), scene::layers::TdxLayer::TDX_LAYER);
    EXPECT_TRUE(layer->getStaticByName("initializeType").second.isFunction());
    EXPECT_TRUE(layer->getStaticByName("new_TdxLayer_list").second.isFunction());
    // The field color belongs to TdxInteractiveLayer, a child of TdxLayer, so the parent class
    // must not answer it.
    EXPECT_FALSE(layer->getStaticByName("color").first);

    auto f = fixture();
    auto made = runtime::classes::create("com.corvex.io.tdx.shape.TdxWireframe", {Dynamic(f.reader)});
    auto wire = std::dynamic_pointer_cast<shape::TdxWireframe>(made);
    ASSERT_TRUE(wire);
    // isA follows the chain of parents: a wireframe is a polygon, while a point has no shape above
    // it.
    EXPECT_TRUE(wire->classInfo().isA(shape::TdxPolygon::staticClassInfo()));
    EXPECT_FALSE(shape::TdxPoint::staticClassInfo().isA(shape::TdxShape::staticClassInfo()));
    EXPECT_EQ(wire->toString(), "TdxWireframe");
    // Without a reader there is nothing to read through: refused, not a view
    // that would fault at its first getter.
    EXPECT_EQ(failureText([&] { runtime::classes::create("com.corvex.io.tdx.shape.TdxWireframe", {}); }),
              "A view of the data format needs a data source");
}

// The data of a view may be swapped for another data source but not for a plain value. After the
// refusal the view must still hold its first reader.
TEST(TdxMembersByName, DataTakesOnlyADataSource) {
    auto f = fixture();
    auto view = TdxMusic::create(f.reader);
    EXPECT_EQ(failureText([&] { view->setFieldByName("data", Dynamic(5)); }), "The data of a view must be a data source");
    EXPECT_EQ(view->getTdx(), f.reader);
    auto other = tdx::TdxReader::create(Typedefs::get(), false, true);
    view->setFieldByName("data", Dynamic(other));
    EXPECT_EQ(view->getTdx(), other);
}

// Goes from the registry to the schema and on to a type using names alone. The instance can be
// read but not replaced: the write answers false and doesn't throw.
TEST(TdxMembersByName, TheRegistryAnswersByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.io.tdx.Typedefs");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->getStaticByName("instance").second.objectAs<Typedefs>(), Typedefs::get());
    EXPECT_FALSE(cls->setStaticByName("instance", Dynamic()));
    EXPECT_EQ(Typedefs::get()->getFieldByName("getHash").call().intValue(), 1466594936);
    auto type = Typedefs::get()->getFieldByName("getType").call({Dynamic(27)}).objectAs<tdx::ComposedType>();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->getFieldByName("getName").call().text(), "TdxScene");
    // 113 is the size of a whole scene record, the same figure the layout table in
    // RecordLayoutTest gives for typecode 27.
    EXPECT_EQ(type->getFieldByName("size").intValue(), 113);
}

// Every getter reads through its field descriptor and allocateNew through the
// record type, so writing either by name with null or an object of another
// class is refused, and the class keeps the one it had.
TEST(TdxMembersByName, FieldDescriptorsAndRecordTypesRefuseOtherValues) {
    auto f = fixture();
    auto music = TdxMusic::create(f.reader);
    music->setAddress(f.music);
    const runtime::ClassInfo& musicClass = TdxMusic::staticClassInfo();
    const runtime::ClassInfo& resourceClass = TdxResource::staticClassInfo();
    // Copies of the shared pointers taken before any write, so that the end of the test can tell
    // whether the class still holds the same objects.
    const auto volume = TdxMusic::volume;
    const auto name = TdxResource::name;
    const auto type = TdxMusic::TDX_MUSIC;
    // One refused write: the class, its member, the value offered and the expected message. The
    // values cover null, a number, and a type and a descriptor each offered in the other's place.
    struct Case {
        const runtime::ClassInfo* cls;
        const char* member;
        Dynamic value;
        const char* failure;
    };
    const Case cases[] = {
        {&musicClass, "volume", Dynamic(), "TdxMusic.volume must be a field descriptor"},
        {&musicClass, "volume", Dynamic(type), "TdxMusic.volume must be a field descriptor"},
        {&resourceClass, "name", Dynamic(7), "TdxResource.name must be a field descriptor"},
        {&musicClass, "TDX_MUSIC", Dynamic(), "TdxMusic.TDX_MUSIC must be a record type"},
        {&musicClass, "TDX_MUSIC", Dynamic(volume), "TdxMusic.TDX_MUSIC must be a record type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(failureText([&] { c.cls->setStaticByName(c.member, c.value); }), c.failure);
        // The getters read through the descriptors just attacked by the write, so 80 and theme
        // show that those are still in use. Volume is read both directly and by name.
        EXPECT_EQ(music->getVolume(), 80);
        EXPECT_EQ(music->getName(), "theme");
        EXPECT_EQ(music->getFieldByName("getVolume").call().intValue(), 80);
        EXPECT_TRUE(music->getTdxType() == type);
    }
    EXPECT_TRUE(TdxMusic::volume == volume && TdxResource::name == name && TdxMusic::TDX_MUSIC == type);

    // One of the class's own kind is taken.
    ASSERT_TRUE(musicClass.setStaticByName("volume", Dynamic(volume)));
    EXPECT_TRUE(TdxMusic::volume == volume);
    ASSERT_TRUE(musicClass.setStaticByName("TDX_MUSIC", Dynamic(type)));
    EXPECT_TRUE(TdxMusic::TDX_MUSIC == type);
}
