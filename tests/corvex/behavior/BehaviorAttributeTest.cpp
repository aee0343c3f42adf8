// Attribute values converted by type name, and their assignment to a
// behaviour's fields.

#include "BehaviorFixtures.h"

#include "com/corvex/models/Actor.h"

namespace {

using namespace behaviortest;
using com::corvex::behavior::Attribute;
using runtime::Dynamic;

// Checks attributes in two stages: getRealValue converting a raw value by its type name, and
// initScript writing the results into a script's fields. attr() makes one attribute, using the
// same text for both of its names. The assignment tests put such attributes in a text-keyed map,
// give it to a Behavior, call initScript and then read the script object through scriptOf. An
// unknown field shows up as a trace line, so these tests check the captured traces as well as the
// fields.
std::shared_ptr<Attribute> attr(const std::string& type, Dynamic value, std::shared_ptr<runtime::Object> owner = {},
                                 const std::string& field = "Field", bool hidden = false) {
    return std::make_shared<Attribute>(1, field, field, std::move(value), type, std::move(owner), hidden);
}

// What a conversion gives: the value itself, null, or a new empty container.
enum class Gives { Same, Null, EmptyList, EmptyMap, Int };

// One row of the conversion table. The number defaults to 0, so rows that expect another kind of
// result leave it out.
struct ConversionCase {
    const char* type;
    Dynamic value;
    Gives gives;
    std::int32_t number = 0;  // for Gives::Int
};

// The rows also cover the fallbacks: an unknown type name gives null, list and map turn null or
// empty text into a new empty container, and actor gives null for text that does not start with a
// number.
TEST(BehaviorAttribute, ConvertsByTypeName) {
    const ConversionCase cases[] = {
        {"int", Dynamic(5), Gives::Same},
        {"float", Dynamic(2.5), Gives::Same},
        {"number", Dynamic(3), Gives::Same},
        {"bool", Dynamic(true), Gives::Same},
        {"boolean", Dynamic(false), Gives::Same},
        {"color", Dynamic(-16777216), Gives::Same},
        {"text", Dynamic("words"), Gives::Same},
        {"control", Dynamic("jump"), Gives::Same},
        {"effect", Dynamic(2), Gives::Same},
        {"animation", Dynamic("Walk"), Gives::Same},
        {"game-attribute", Dynamic("Score"), Gives::Same},
        {"actorgroup", Dynamic(4), Gives::Same},
        {"joint", Dynamic(6), Gives::Same},
        {"region", Dynamic(7), Gives::Same},
        {"int", Dynamic(), Gives::Null},
        {"text", Dynamic(), Gives::Null},
        {"Number", Dynamic(3), Gives::Null},  // type names are case-sensitive
        {"vector", Dynamic(3), Gives::Null},
        {"sound", Dynamic(-1), Gives::Null},  // -1: no resource, not looked up
        {"actortype", Dynamic(-1.0), Gives::Null},
        {"list", Dynamic(""), Gives::EmptyList},
        {"list", Dynamic(), Gives::EmptyList},
        {"map", Dynamic(""), Gives::EmptyMap},
        {"map", Dynamic(), Gives::EmptyMap},
        {"actor", Dynamic("12"), Gives::Int, 12},
        {"actor", Dynamic(" -7 left"), Gives::Int, -7},
        {"actor", Dynamic("0x1F"), Gives::Int, 31},
        {"actor", Dynamic(12.9), Gives::Int, 12},
        {"actor", Dynamic("abc"), Gives::Null},
        {"actor", Dynamic(), Gives::Null},
        {"actor", Dynamic("thisactor"), Gives::Null},  // no owner given
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value.toText());
        auto a = attr(c.type, c.value);
        Dynamic got = a->getRealValue();
        switch (c.gives) {
            case Gives::Same: EXPECT_TRUE(got.identical(c.value)); break;
            // The stored realValue must be null too, not just the returned one.
            case Gives::Null: EXPECT_TRUE(got.isNull()); EXPECT_TRUE(a->realValue.isNull()); break;
            case Gives::EmptyList:
                // ASSERT rather than EXPECT because the next line dereferences the list; a failure
                // ends the whole test and skips the rows after it.
                ASSERT_TRUE(got.isList());
                EXPECT_TRUE(got.list()->empty());
                EXPECT_TRUE(a->getRealValue().identical(got));  // cached
                break;
            case Gives::EmptyMap:
                ASSERT_TRUE(got.isTextMap());
                EXPECT_TRUE(got.textMap()->empty());
                EXPECT_TRUE(a->getRealValue().identical(got));
                break;
            // Text is read up to where the number ends, so " -7 left" gives -7; "0x1F" is 16 + 15
            // = 31, and 12.9 is cut to 12.
            case Gives::Int:
                ASSERT_TRUE(got.isInt());
                EXPECT_EQ(got.intValue(), c.number);
                break;
        }
    }
}

TEST(BehaviorAttribute, ThisActorGivesTheOwner) {
    auto actor = std::make_shared<com::corvex::models::Actor>();
    // The same text gives null in the table above, where no owner is passed.
    auto a = attr("actor", Dynamic("thisactor"), actor);
    EXPECT_EQ(a->getRealValue().object(), actor);
}

class BehaviorAttributeAssignment : public ::testing::Test {
protected:
    std::shared_ptr<com::corvex::behavior::Behavior> make(const std::string& name, runtime::TextMapPtr attributes) {
        auto b = sceneBehavior(scope.engine, name, "scripts.Design_7_7_Probe", true, attributes);
        // Attributes are assigned here, so callers get a behaviour whose script fields are already
        // filled.
        b->initScript();
        return b;
    }
    EngineScope scope;
    TraceCapture traces;
};

TEST_F(BehaviorAttributeAssignment, ListsAndMapsAreCopiedPerBehaviour) {
    auto items = Dynamic::newList(runtime::List{Dynamic(1), Dynamic("two")});
    auto table = Dynamic::newIntMap();
    (*table.intMap())[3] = Dynamic("three");
    auto defs = std::make_shared<runtime::TextMap>();
    (*defs)["1"] = Dynamic(attr("list", items, nullptr, "Items"));
    (*defs)["2"] = Dynamic(attr("map", table, nullptr, "Table"));

    auto first = scriptOf(make("First", defs));
    auto second = scriptOf(make("Second", defs));
    ASSERT_TRUE(first->_Items && second->_Items);
    // The pointers must differ while the contents match: two behaviours made from one definition
    // map must not change each other's list or the definition's own.
    EXPECT_NE(first->_Items, second->_Items);
    EXPECT_NE(first->_Items, items.list());
    EXPECT_EQ(*first->_Items, *items.list());
    ASSERT_TRUE(first->_Table);
    // The int key 3 is found under the text "3", as the script's map is keyed by text.
    EXPECT_EQ(first->_Table->at("3"), Dynamic("three"));
    EXPECT_NE(first->_Table, second->_Table);
    EXPECT_TRUE(traces.lines.empty());
}

TEST_F(BehaviorAttributeAssignment, HiddenAndUnknownAttributesLeaveTheRestAssigned) {
    auto defs = std::make_shared<runtime::TextMap>();
    (*defs)["1"] = Dynamic(attr("float", Dynamic(9.0), nullptr, "Speed", true));  // hidden: keeps 5
    (*defs)["2"] = Dynamic(attr("float", Dynamic(1.0), nullptr, "Nowhere"));
    (*defs)["3"] = Dynamic(attr("number", Dynamic(4.0), nullptr, "Center X"));
    auto s = scriptOf(make("Probe", defs));
    EXPECT_EQ(s->_Speed, 5.0);
    // The unknown field does not stop the others: "Center X" still reaches CenterX, without its
    // space, and the script's own init still runs, once.
    EXPECT_EQ(s->CenterX, 4.0);
    EXPECT_EQ(s->inits, 1);
    // Exactly one line, so the hidden attribute was skipped without a trace.
    EXPECT_EQ(traces.lines, std::vector<std::string>{"Could not init attribute: Nowhere - Invalid field:Nowhere"});
}

TEST_F(BehaviorAttributeAssignment, ActorAttributesNameTheOwnerOrNothing) {
    auto owner = std::make_shared<com::corvex::models::Actor>();
    auto defs = std::make_shared<runtime::TextMap>();
    (*defs)["1"] = Dynamic(attr("actor", Dynamic("thisactor"), nullptr, "Target"));
    auto b = std::make_shared<com::corvex::behavior::Behavior>(owner, scope.engine, 8, "Walker",
                                                               "scripts.Design_8_8_Walker", true, false, defs,
                                                               "actor", false);
    b->initScript();
    auto s = scriptOf<scripts::Design_8_8_Walker>(b);
    ASSERT_TRUE(s);
    // The script holds its actor weakly, so owner must stay alive for lock() to give it.
    EXPECT_EQ(s->actor.lock(), owner);
    // "thisactor" without an owner on the attribute still means this actor.
    EXPECT_EQ(s->_Target.object(), owner);

    // A value that names no actor leaves the field null, not the actor 0.
    auto defs2 = std::make_shared<runtime::TextMap>();
    (*defs2)["1"] = Dynamic(attr("actor", Dynamic("nobody"), nullptr, "Target"));
    (*defs2)["2"] = Dynamic(attr("actor", Dynamic(5), nullptr, "actor"));  // never overwrites the own actor
    (*defs2)["3"] = Dynamic(attr("joint", Dynamic(2), nullptr, "Joint"));  // assigns nothing, so no trace
    auto b2 = std::make_shared<com::corvex::behavior::Behavior>(owner, scope.engine, 8, "Walker",
                                                                "scripts.Design_8_8_Walker", true, false, defs2,
                                                                "actor", false);
    b2->initScript();
    auto s2 = scriptOf<scripts::Design_8_8_Walker>(b2);
    EXPECT_TRUE(s2->_Target.isNull());
    EXPECT_EQ(s2->actor.lock(), owner);
    EXPECT_TRUE(traces.lines.empty());
}

TEST_F(BehaviorAttributeAssignment, ActorAndRegionIDsNameTheEnginesObjects) {
    auto owner = std::make_shared<com::corvex::models::Actor>();
    auto twelve = std::make_shared<com::corvex::models::Actor>();
    // An actor is registered under 0 so that text wrongly read as 0 would give this object instead
    // of null. The owner is a third object, so falling back to it would show too.
    auto zero = std::make_shared<com::corvex::models::Actor>();
    scope.engine->allActors = std::make_shared<runtime::IntMap>();
    (*scope.engine->allActors)[12] = Dynamic(twelve);
    (*scope.engine->allActors)[0] = Dynamic(zero);
    struct Case {
        Dynamic value;
        std::shared_ptr<com::corvex::models::Actor> expected;
    } cases[] = {
        {Dynamic("12"), twelve}, {Dynamic(12.0), twelve}, {Dynamic(0), zero},
        {Dynamic("0x0C"), twelve}, {Dynamic("99"), nullptr},
        {Dynamic("none"), nullptr},  // not the actor 0
    };
    // "0x0C" is 12 in hex and 12.0 becomes 12, so both reach the same actor; "99" is a valid
    // number with no entry in the table and gives null.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toText());
        auto defs = std::make_shared<runtime::TextMap>();
        (*defs)["1"] = Dynamic(attr("actor", c.value, nullptr, "Target"));
        auto b = std::make_shared<com::corvex::behavior::Behavior>(owner, scope.engine, 8, "Walker",
                                                                   "scripts.Design_8_8_Walker", true, false, defs,
                                                                   "actor", false);
        b->initScript();
        EXPECT_EQ(scriptOf<scripts::Design_8_8_Walker>(b)->_Target.object(), c.expected);
    }
    // An ID that names no actor is not reported as an error: the field is null and nothing is
    // traced.
    EXPECT_TRUE(traces.lines.empty());
}

}  // namespace
