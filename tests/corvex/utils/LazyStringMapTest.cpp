/*
 * Covers the maps that fill themselves: get calls the initializer for a key without a value and
 * stores the result, null included. The first test counts the calls to pin down when a key counts
 * as missing; the second makes the maps through the class registry and uses their members by name,
 * sharing one backing map and one initializer.
 */
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

TEST(UtilsLazyMap, InitializerRules) {
    int calls = 0;
    // Gives null for key 0 and ten times the key otherwise, so 3 gives 30 and 0 stands for an
    // initializer without a result.
    auto init = runtime::makeFunction([&](const runtime::List& a) -> Dynamic {
                    ++calls;
                    return a.at(0).toInt() == 0 ? Dynamic() : Dynamic(a.at(0).toInt() * 10);
                }).function();
    LazyIntMap m(nullptr, init);
    EXPECT_FALSE(m.exists(3));
    EXPECT_EQ(m.get(3), Dynamic(30));
    EXPECT_EQ(m.get(3), Dynamic(30));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m.get(0), Dynamic());
    EXPECT_TRUE(m.exists(0));  // a stored null is an entry
    m.get(0);
    // One call for key 3 and two for key 0, because the stored null was looked up and made again.
    EXPECT_EQ(calls, 3);  // and counts as missing
    // Overwriting 30 with null makes the key missing once more, so the get that follows is call
    // four.
    m.set(3, Dynamic());
    m.get(3);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(m.remove(3));
    EXPECT_FALSE(m.remove(3));
    m.get(3);
    EXPECT_EQ(calls, 5);
    // Key 3 was made again after its removal, so 3 and 0 remain.
    EXPECT_EQ(m.keys()->size(), 2u);
    EXPECT_EQ(m.getField("initializer").function(), init);
    runtime::List fields;
    m.listFields(fields);
    // The initializer can be read by name but is not listed among the fields.
    EXPECT_EQ(fields, runtime::List{Dynamic("map")});
}

TEST(UtilsLazyMap, ReachedByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.LazyStringMap");
    ASSERT_TRUE(cls);
    auto backing = Dynamic::newTextMap();
    auto init = runtime::makeFunction([](const runtime::List& a) { return Dynamic("made " + a.at(0).toText()); });
    auto map = std::dynamic_pointer_cast<LazyStringMap>(cls->create({backing, init}));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->map, backing.textMap());  // kept as it is, not copied
    EXPECT_EQ(map->getField("get").call({"k"}), Dynamic("made k"));
    EXPECT_EQ(backing.textMap()->at("k"), Dynamic("made k"));
    EXPECT_TRUE(map->getField("initializer").identical(init));  // the value given
    auto other = runtime::makeFunction([](const runtime::List&) { return Dynamic(1); });
    map->setField("initializer", other);
    EXPECT_EQ(map->get("j"), Dynamic(1));
    // A value that cannot be called clears the initializer instead of being kept.
    map->setField("initializer", "not callable");
    EXPECT_EQ(map->initializer, nullptr);
    EXPECT_EQ(map->get("z"), Dynamic());  // no initializer: null is stored
    EXPECT_TRUE(map->exists("z"));
    runtime::List fields;
    map->listFields(fields);
    EXPECT_EQ(fields, runtime::List{Dynamic("map")});
    // The keys come in sorted order, and z is among them although its value is null.
    EXPECT_EQ(*map->getField("keys").call({}).list(), (runtime::List{"j", "k", "z"}));
    map->setField("map", Dynamic());
    EXPECT_THROW(map->get("k"), runtime::Failure);  // a clear failure, not a crash
    const runtime::ClassInfo* ints = runtime::classes::find("com.corvex.utils.LazyIntMap");
    ASSERT_TRUE(ints);
    auto byId = std::dynamic_pointer_cast<LazyIntMap>(ints->create({Dynamic(), init}));
    ASSERT_TRUE(byId);
    // Called by name with text, the integer map turns "12" into the key 12 and hands that to the
    // initializer.
    EXPECT_EQ(byId->getField("get").call({"12"}), Dynamic("made 12"));
    EXPECT_EQ(byId->map->count(12), 1u);
}
