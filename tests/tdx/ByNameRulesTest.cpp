// What the format's hand-written classes do when reached by name: shared
// types and the reader's state are read only, the maps keyed by type answer
// by identity, and calls that would leave a null for a later call to follow
// are refused with a message.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "TdxTestFailure.h"
#include "TdxWriter.h"
#include "com/corvex/io/tdx/TdxBackground.h"
#include "com/corvex/io/tdx/TdxMusic.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Function.h"
#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxTypes.h"
#include "tdx/core/header/TdxHeader.h"
#include "tdx/core/reflect/SubstituteType.h"
#include "tdx/io/TdxDynamicHelper.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxTypedLists.h"

using com::corvex::io::tdx::TdxBackground;
using com::corvex::io::tdx::TdxMusic;
using com::corvex::io::tdx::Typedefs;
using runtime::Dynamic;
using runtime::List;

namespace {

// Looks a class up in the registry by its full dotted name. find answers null for an unknown name,
// and the throw turns that into an error carrying the name, so the callers can use the reference
// without a check.
const runtime::ClassInfo& classNamed(const char* name) {
    const runtime::ClassInfo* cls = runtime::classes::find(name);
    if (!cls) throw std::runtime_error(std::string(name) + " is not registered");
    return *cls;
}

// Calls a class-level function the way a script would, by class name and member name. The lookup
// answers a pair, whether the name exists and its value, and the first half is checked so that a
// misspelt name fails with its own message before anything is called.
Dynamic callStatic(const char* cls, const char* name, const List& args = {}) {
    auto [found, fn] = classNamed(cls).getStaticByName(name);
    if (!found) throw std::runtime_error(std::string(cls) + " has no " + name);
    return fn.call(args);
}

/// An object made by name, as the class asked for (null otherwise).
template <class T>
std::shared_ptr<T> make(const char* cls, const List& args) {
    // The cast answers null both when create made no object and when it made one of another class,
    // so a test has to assert the result before using it.
    return std::dynamic_pointer_cast<T>(runtime::classes::create(cls, args));
}

// Calls an instance method by name. Unlike callStatic it doesn't check the lookup: an unknown
// member name reads as a null value, so a wrong name shows at the call and not at the lookup.
Dynamic call(const runtime::ObjectPtr& self, const char* name, const List& args = {}) {
    return self->getFieldByName(name).call(args);
}

// Resources as the game's resource file holds them: a root list of dynamic
// values, two music records and a background.
struct ResourceFile {
    std::vector<std::uint8_t> bytes;
    // Addresses of the two music records as the writer gave them out. The tests compare them with
    // addresses seen through a reader, so they must mean the same place in the finished bytes.
    tdx::Address firstMusic = 0;
    tdx::Address secondMusic = 0;
};

// Builds the file in memory: two music records named theme and battle, one background, and a
// dynamic list of the three as the root. The order matters to the callers, which expect values 0
// and 1 to share a record type and value 2 to have another.
ResourceFile resourceFile() {
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    ResourceFile out;
    // Each record keeps a view of its own here, so its address can still be asked for after the
    // later records have been allocated.
    std::vector<tdx::TdxObjectPtr> records;
    for (const char* name : {"theme", "battle"}) {
        auto m = TdxMusic::create(w);
        // The record is allocated before its name is set, because the setter writes into the
        // record at the view's address.
        m->allocateNew();
        m->setName(name);
        records.push_back(m);
    }
    auto bg = TdxBackground::create(w);
    bg->allocateNew();
    records.push_back(bg);
    auto list = std::make_shared<tdx::TdxDynamicList>(w);
    // The length is fixed when the list is allocated, and the loop below then writes one value per
    // record, three in all, each at the place after the last.
    list->allocateNew(static_cast<std::int32_t>(records.size()));
    for (const auto& r : records) list->writeObject(Dynamic(r));
    w->setRoot(Dynamic(std::static_pointer_cast<tdx::TdxObject>(list)));
    out.firstMusic = records[0]->getAddress();
    out.secondMusic = records[1]->getAddress();
    // The root has to be set before finish, which gives the bytes that a reader takes.
    out.bytes = w->finish();
    return out;
}

// Turns raw bytes into the form a script would pass: a dynamic list with one integer from 0 to 255
// per byte.
Dynamic bytesValue(const std::vector<std::uint8_t>& bytes) {
    List out;
    for (auto b : bytes) out.push_back(Dynamic(static_cast<std::int32_t>(b)));
    return Dynamic::newList(std::move(out));
}

}  // namespace

// Reads the shared types by name and compares them with the C++ objects by identity, then tries to
// write them. Two kinds of refusal appear: a class-level write answers false, while an instance
// write throws Invalid field with the member's name.
TEST(TdxByNameRules, SharedTypesAreReadButNeverWrittenByName) {
    Typedefs::get();
    const auto& types = classNamed("tdx.core.TdxTypes");
    const std::pair<const char*, tdx::TdxTypePtr> basics[] = {
        {"BOOLEAN", tdx::TdxTypes::BOOLEAN}, {"INTEGER", tdx::TdxTypes::INTEGER}, {"FLOAT", tdx::TdxTypes::FLOAT},
        {"STRING", tdx::TdxTypes::STRING},   {"LIST", tdx::TdxTypes::LIST},       {"DYNAMIC", tdx::TdxTypes::DYNAMIC}};
    for (const auto& [name, type] : basics) {
        SCOPED_TRACE(name);
        // Both sides are shared pointers, so this asks for the very same type object and not for
        // one with an equal name.
        EXPECT_EQ(types.getStaticByName(name).second.objectAs<tdx::TdxType>(), type);
        EXPECT_FALSE(types.setStaticByName(name, Dynamic()));
    }
    EXPECT_FALSE(types.canCreate() || types.canCreateEmpty());
    // A class with nothing but class-level functions can't be made by name: create answers null
    // here and doesn't throw.
    EXPECT_EQ(runtime::classes::create("tdx.io.TdxDynamicHelper", {}), nullptr);

    // basicTypes answers a copy: changing it leaves the type sets as they are.
    const auto& setClass = classNamed("tdx.core.TdxTypedefSet");
    auto listed = setClass.getStaticByName("basicTypes").second.list();
    ASSERT_TRUE(listed);
    // The nine are the six basic types followed by the three records that describe a file and its
    // stored types. Index 8 is therefore TdxFieldInfo, which matches its typecode in the schema.
    ASSERT_EQ(listed->size(), 9u);
    EXPECT_EQ((*listed)[8].objectAs<tdx::TdxType>()->getName(), "TdxFieldInfo");
    listed->clear();
    EXPECT_EQ(tdx::TdxTypedefSet::basicTypes().size(), 9u);
    EXPECT_FALSE(setClass.setStaticByName("basicTypes", Dynamic::newList()));

    // State that every reader shares refuses writes by name, so that no
    // script can move a field or resize a type under the views.
    auto scene = Typedefs::get()->getType(27);
    // One attempted write: the object, the member and the value. The values range from null and
    // empty lists to plausible ones such as a size of -4, since the refusal must not depend on
    // what is written.
    struct Write { runtime::ObjectPtr target; const char* name; Dynamic value; };
    const Write refused[] = {
        {tdx::TdxTypes::INTEGER, "size", Dynamic(-4)},
        {tdx::TdxTypes::INTEGER, "name", Dynamic("float")},
        {scene, "parent", Dynamic()},
        {scene, "fields", Dynamic::newList()},
        {scene, "instantiator", Dynamic()},
        {TdxMusic::volume, "address", Dynamic(0)},
        {TdxMusic::volume, "type", Dynamic()},
        {Typedefs::get(), "types", Dynamic::newList()},
        {Typedefs::get(), "typecodes", Dynamic()},
    };
    for (const auto& w : refused) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(failureText([&] { w.target->setFieldByName(w.name, w.value); }),
                  std::string("Invalid field:") + w.name);
    }
    // The refusal must also leave the value alone: after the attempt to store -4, integer still
    // takes 4 bytes.
    EXPECT_EQ(tdx::TdxTypes::INTEGER->getSize(), 4);
    EXPECT_EQ(TdxMusic::volume->getFieldByName("address").intValue(), TdxMusic::volume->getAddress());
    // Read, the list of fields is a copy of the type's own, in order.
    auto fields = scene->getFieldByName("fields").list();
    // The cast is unchecked and relies on typecode 27 being a record type. The typed getter gives
    // the type's own list, against which the by-name copy is compared for length and first
    // element.
    const auto& own = std::static_pointer_cast<tdx::ComposedType>(scene)->getFields();
    ASSERT_EQ(fields->size(), own.size());
    EXPECT_EQ((*fields)[0].objectAs<tdx::TdxField>(), own[0]);
}

// Checks the two maps whose keys are type objects: the typecodes of a set and the views of a pool.
// Equal names don't make equal keys. The second half follows one pooled view as successive reads
// move it from record to record.
TEST(TdxByNameRules, TypecodesAndPoolsAreMapsKeyedByTheTypeItself) {
    auto set = Typedefs::get();
    auto codes = set->getFieldByName("typecodes").objectAs<tdx::TdxTypecodeMap>();
    ASSERT_TRUE(codes);
    auto scene = set->getType(27);
    EXPECT_EQ(call(codes, "get", {Dynamic(scene)}).intValue(), 27);
    EXPECT_EQ(call(codes, "get", {Dynamic(tdx::TdxTypes::DYNAMIC)}).intValue(), 5);
    // A type of the same name that was never added is another key.
    auto twin = tdx::ComposedType::create(scene->getName());
    EXPECT_TRUE(call(codes, "get", {Dynamic(twin)}).isNull());
    EXPECT_FALSE(call(codes, "exists", {Dynamic(twin)}).toBool());
    EXPECT_TRUE(call(codes, "exists", {Dynamic(scene)}).toBool());
    EXPECT_EQ(call(codes, "keys").list()->size(), set->getTypes().size());
    // For a type it doesn't hold, the set answers 0 where the map answers null. 0 is also the
    // typecode of boolean, so the map's exists is what tells the two cases apart.
    EXPECT_EQ(call(set, "getTypecode", {Dynamic(twin)}).intValue(), 0);
    EXPECT_EQ(call(set, "getTypes").list()->size(), 55u);

    // The pooled reads of the resource file keep one view per record type.
    auto file = resourceFile();
    auto reader = tdx::TdxReader::create(set, false, false);
    reader->readData(file.bytes);
    auto pool = callStatic("tdx.io.TdxDynamicHelper", "createObjectPool").objectAs<tdx::TdxObjectPool>();
    ASSERT_TRUE(pool);
    auto list = reader->getRootDynamicList();
    std::vector<Dynamic> read;
    for (std::int32_t i = 0, n = list->length(); i < n; ++i)
        read.push_back(call(list, "readObjectUsingPool", {Dynamic(pool)}));
    ASSERT_EQ(read.size(), 3u);
    // Values 0 and 1 are the same view, and it stands where the last music read left it: at the
    // second record. Whoever keeps a pooled result must use it before the next pooled read of that
    // type.
    EXPECT_TRUE(read[0].identical(read[1]));
    EXPECT_FALSE(read[0].identical(read[2]));
    EXPECT_EQ(read[0].objectAs<tdx::TdxObject>()->getAddress(), file.secondMusic);
    EXPECT_TRUE(call(pool, "get", {Dynamic(TdxMusic::TDX_MUSIC)}).identical(read[0]));
    EXPECT_TRUE(call(pool, "exists", {Dynamic(TdxBackground::TDX_BACKGROUND)}).toBool());
    EXPECT_TRUE(call(pool, "get", {Dynamic(set->getType(27))}).isNull());
    // The keys are the music and background types. The scene type was never read, so it has no
    // entry, and asking for it above did not add one.
    EXPECT_EQ(call(pool, "keys").list()->size(), 2u);

    // The same value read by name, without and with the pool.
    const Dynamic firstAt(list->getAddress() + 8);
    // Without a pool each read makes a new view, so this one stands at the first record while the
    // pooled view is still at the second.
    Dynamic fresh = callStatic("tdx.io.TdxDynamicHelper", "readDynamic", {Dynamic(reader), firstAt});
    EXPECT_EQ(fresh.objectAs<tdx::TdxObject>()->getAddress(), file.firstMusic);
    EXPECT_FALSE(fresh.identical(read[0]));
    Dynamic pooled = callStatic("tdx.io.TdxDynamicHelper", "readDynamicUsingPool",
                                {Dynamic(reader), firstAt, Dynamic(pool)});
    // The pooled read answers the old view again, moved back to the first record, which is why its
    // name now reads theme and no longer battle.
    EXPECT_TRUE(pooled.identical(read[0]));
    EXPECT_EQ(call(pooled.objectAs<TdxMusic>(), "getName").text(), "theme");
}

// Each case passes null or an object of the wrong class where a type, a typedef set or a data
// source is needed, and expects a message at that call. The probe type is checked afterwards to
// show that the refused calls left no trace in it.
TEST(TdxByNameRules, CallsThatWouldLeaveANullBehindAreRefused) {
    auto file = resourceFile();
    auto reader = tdx::TdxReader::create(Typedefs::get(), false, true);
    reader->readData(file.bytes);
    // A fresh record type with no fields and size 0, so that a field added by a refused call would
    // show in both.
    auto type = tdx::ComposedType::create("Probe");
    // The calls are kept as functions and run one at a time in the loop below. They capture the
    // reader and the probe by reference, so both must outlive the table.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { call(type, "createField", {Dynamic("x"), Dynamic()}); }, "Field x of type Probe needs a type"},
        {[&] { call(type, "createField", {Dynamic("x"), Dynamic(reader)}); }, "Field x of type Probe needs a type"},
        {[&] { runtime::classes::create("tdx.io.TdxReader", {Dynamic(), Dynamic(false), Dynamic(true)}); },
         "A reader needs the typedef set its files are checked against"},
        {[&] { call(reader, "reconfigureComposition", {Dynamic()}); }, "Only a record type can be reconfigured"},
        {[&] { callStatic("tdx.io.TdxDynamicHelper", "readDynamic", {Dynamic(), Dynamic(16)}); },
         "A dynamic value is read and written through a data source"},
        {[&] { callStatic("tdx.io.TdxDynamicHelper", "readDynamicUsingPool", {Dynamic(), Dynamic(16), Dynamic()}); },
         "A dynamic value is read and written through a data source"},
        {[&] { callStatic("tdx.io.TdxDynamicHelper", "writeDynamic", {Dynamic(), Dynamic(16), Dynamic(1)}); },
         "A dynamic value is read and written through a data source"},
        {[&] { callStatic("tdx.io.TdxDynamicHelper", "writeDynamic", {Dynamic(reader), Dynamic(16), Dynamic(1)}); },
         "Can't write on an TDX reader"},
        {[&] {
             // The list given as the stored fields holds a record type instead of a stored field,
             // and the message names the type being made, Twin.
             runtime::classes::create("tdx.core.reflect.SubstituteType",
                                      {Dynamic("Twin"), Dynamic(""), Dynamic::newList({Dynamic(type)}), Dynamic(4)});
         },
         "The fields of stored type Twin must be stored fields"},
        {[&] { runtime::classes::create("tdx.io.TdxIntList", {Dynamic()}); },
         "A view of the data format needs a data source"},
        {[&] { TdxMusic::create(reader)->setFieldByName("data", Dynamic()); },
         "The data of a view must be a data source"},
    };
    for (const auto& [f, text] : cases) EXPECT_EQ(failureText(f), text);
    // The two refused createField calls must have added neither a field nor any bytes. The
    // accepted one then starts at address 0 and brings the size to 4, the width of an integer.
    EXPECT_TRUE(type->getFields().empty());
    EXPECT_EQ(type->getSize(), 0);
    auto made = call(type, "createField", {Dynamic("x"), Dynamic(tdx::TdxTypes::INTEGER)}).objectAs<tdx::TdxField>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getAddress(), 0);
    EXPECT_EQ(type->getSize(), 4);
}

// Follows a script function used as a type's instantiator: none set, one that makes views, and one
// that answers something else. The type passes the data source as the first argument and uses the
// object that comes back.
TEST(TdxByNameRules, InstantiatorsSetByNameMakeTheViews) {
    auto reader = tdx::TdxReader::create(Typedefs::get(), false, true);
    auto type = make<tdx::ComposedType>("tdx.core.ComposedType", {Dynamic("Probe")});
    ASSERT_TRUE(type);
    EXPECT_EQ(failureText([&] { call(type, "createInstance", {Dynamic(reader)}); }),
              "Can't create an instance of type Probe");

    // The function below counts its calls here by reference, so the counter has to stay alive as
    // long as the function can be called.
    int made = 0;
    Dynamic maker = runtime::makeFunction(
        [&](const List& args) -> Dynamic {
            ++made;
            return Dynamic(TdxMusic::create(args.at(0).objectAs<tdx::TdxIO>()));
        },
        1);
    call(type, "setInstantiator", {maker});
    EXPECT_TRUE(type->getFieldByName("instantiator").identical(maker));
    auto view = call(type, "createInstance", {Dynamic(reader)}).objectAs<TdxMusic>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getTdx(), reader);
    auto list = call(type, "createList", {Dynamic(reader)}).objectAs<tdx::TdxList>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(std::dynamic_pointer_cast<TdxMusic>(list->obj));
    // One call came from createInstance and one from createList, which makes the single view the
    // list keeps in obj.
    EXPECT_EQ(made, 2);

    // An instantiator that makes no view: the type answers null.
    call(type, "setInstantiator", {runtime::makeFunction([](const List&) { return Dynamic(3); }, 1)});
    EXPECT_TRUE(call(type, "createInstance", {Dynamic(reader)}).isNull());
}

// A stored type carries the names of its parent and of its fields' types until mapTypes looks them
// up in a map from name to type. The test checks the names before, the types after, and that
// release takes them away again.
TEST(TdxByNameRules, StoredTypesMadeByNameResolveTheirNames) {
    auto x = make<tdx::SubstituteField>("tdx.core.reflect.SubstituteField",
                                        {Dynamic("x"), Dynamic("integer"), Dynamic(4)});
    ASSERT_TRUE(x);
    EXPECT_EQ(x->getFieldByName("typeName").text(), "integer");
    EXPECT_EQ(x->toString(), "TdxField [name=x, typeName=integer, address=4]");
    // The base has no parent name, no list of fields and a given size of 8; the child is likewise
    // given its size, 12, along with its one field.
    auto base = std::make_shared<tdx::SubstituteType>("Base", "", std::nullopt, 8);
    const List childArgs{Dynamic("Child"), Dynamic("Base"), Dynamic::newList({Dynamic(x)}), Dynamic(12)};
    auto child = make<tdx::SubstituteType>("tdx.core.reflect.SubstituteType", childArgs);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->getFieldByName("parentName").text(), "Base");
    EXPECT_EQ(child->getSize(), 12);
    // A field added since is a plain field; resolving names leaves it be.
    call(child, "createField", {Dynamic("y"), Dynamic(tdx::TdxTypes::FLOAT)});

    Dynamic names = Dynamic::newTextMap();
    (*names.textMap())["Base"] = Dynamic(std::static_pointer_cast<tdx::TdxType>(base));
    (*names.textMap())["integer"] = Dynamic(tdx::TdxTypes::INTEGER);
    // The map must hold each name the type uses: Base for the parent and integer for field x.
    // Field y already has its type and needs no entry for float.
    call(child, "mapTypes", {names});
    EXPECT_EQ(child->getParent(), base);
    ASSERT_EQ(child->getFields().size(), 2u);
    EXPECT_EQ(child->getFields()[0]->getType(), tdx::TdxTypes::INTEGER);
    EXPECT_EQ(child->getFields()[1]->getType(), tdx::TdxTypes::FLOAT);
    child->release();
    // After release the parent and the mapped field type are null again, so code that follows
    // either must do so before this call.
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getFields()[0]->getType(), nullptr);
}

// Runs a reader wholly by name: made from a typedef set and two flags, asked whether it can read
// the bytes, then fed. Its state is read before and after, and the writes at the end must all be
// refused.
TEST(TdxByNameRules, AReaderMadeAndFedByName) {
    auto file = resourceFile();
    auto reader = make<tdx::TdxReader>("tdx.io.TdxReader", {Dynamic(Typedefs::get()), Dynamic(false), Dynamic(false)});
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->getFieldByName("data").isNull());
    // canRead answers a text saying why the bytes can't be read, or null when they can. A null in
    // place of the bytes gives a reason and no failure of its own.
    EXPECT_EQ(call(reader, "canRead", {Dynamic()}).text(), "Mismatched typetable");
    EXPECT_TRUE(call(reader, "canRead", {bytesValue(file.bytes)}).isNull());
    call(reader, "readData", {bytesValue(file.bytes)});

    // The bytes are null before readData and a list of the same length afterwards.
    EXPECT_EQ(reader->getFieldByName("data").list()->size(), file.bytes.size());
    EXPECT_EQ(reader->getFieldByName("typedefSet").objectAs<Typedefs>(), Typedefs::get());
    EXPECT_FALSE(reader->getFieldByName("initStringList").toBool());
    EXPECT_EQ(reader->getFieldByName("typeTable").list()->size(), 55u);
    EXPECT_EQ(call(reader, "getTypeTable").list()->size(), 55u);
    EXPECT_TRUE(reader->getFieldByName("subTypeMap").isTextMap());
    auto header = reader->getFieldByName("header").objectAs<tdx::TdxHeader>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->getVersion(), 1);
    EXPECT_EQ(reader->getFieldByName("stringTableAddress").intValue(), header->getStringTablePointer());

    // Strings load on first use; the table by name shows which are loaded.
    auto strings = reader->getFieldByName("stringTable").list();
    ASSERT_GE(strings->size(), 3u);
    for (const auto& s : *strings) EXPECT_TRUE(s.isNull());
    auto music = TdxMusic::create(reader);
    music->setAddress(file.secondMusic);
    // Asking for one name loads that one string, so exactly one entry of the table becomes text
    // and theme stays unloaded.
    EXPECT_EQ(music->getName(), "battle");
    // The table is fetched again, so the check doesn't rest on the earlier list following later
    // loads.
    strings = reader->getFieldByName("stringTable").list();
    int loaded = 0;
    for (const auto& s : *strings) loaded += s.isText() ? 1 : 0;
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(std::find(strings->begin(), strings->end(), Dynamic("battle")) != strings->end());

    for (const char* name : {"data", "header", "typedefSet", "stringTable", "typeTable", "subTypeMap",
                             "readStoredTypeInformation", "stringTableAddress"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(failureText([&] { reader->setFieldByName(name, Dynamic()); }), std::string("Invalid field:") + name);
    }
    EXPECT_EQ(reader->getTypeTable().size(), 55u);
}

// Writing address by name must do the same work as setAddress: for a list that means taking its
// length and the place of its elements from the block, not just storing a number.
TEST(TdxByNameRules, AViewsAddressWrittenByNameSeatsIt) {
    auto w = tdxwriter::TdxWriter::create(Typedefs::get());
    auto bg = TdxBackground::create(w);
    bg->allocateNew();
    auto& durations = bg->createDurations(3);
    // The address is taken from the writer's view and used later in the reader, so it must hold
    // unchanged in the finished bytes.
    const tdx::Address block = durations->getAddress();
    w->setRoot(Dynamic(std::static_pointer_cast<tdx::TdxObject>(bg)));
    auto reader = tdx::TdxReader::create(Typedefs::get(), false, true);
    reader->readData(w->finish());

    auto list = make<tdx::TdxIntList>("tdx.io.TdxIntList", {Dynamic(reader)});
    ASSERT_TRUE(list);
    // A list view that was never given an address has length 0.
    EXPECT_EQ(list->length(), 0);
    list->setFieldByName("address", Dynamic(block));
    EXPECT_EQ(list->length(), 3);
    // The elements begin 8 bytes into the block, after its head.
    EXPECT_EQ(list->elementAddress, block + 8);
    // A block that claims more than the file holds is refused as setAddress refuses it.
    EXPECT_NE(failureText([&] { list->setFieldByName("address", Dynamic(4)); }), "(no failure)");
}
