// Member lookup by name on a small hierarchy shaped like the engine's
// behaviour base: seven instance fields in a fixed order, class-level fields
// and methods, optional parameters and a list-taking method.

#include <gtest/gtest.h>

#include <optional>

#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"

using runtime::Dynamic;
using runtime::List;

namespace probe {

// Base of the hierarchy. Its table offers id and a constructor without arguments, so this class
// can be made by name through either create or createEmpty.
class Actor : public runtime::Object {
    RUNTIME_CLASS(Actor, runtime::Object)
    int id = 0;
};

// Adds no members of its own. It is there to show that a derived object passes where an Actor is
// wanted, and its table lists no constructor, so create gives null for it while createEmpty still
// gives an object.
class Region : public Actor {
    RUNTIME_CLASS(Region, Actor)
};

class Behavior : public runtime::Object {
    RUNTIME_CLASS(Behavior, runtime::Object)
    std::string name;
};

// What the adapters handed to the methods, for the tests to look at.
struct Seen {
    int calls = 0;
    List values;
    void clear() {
        calls = 0;
        values.clear();
    }
};
// Shared by every method below and outliving each test, so SetUp has to clear it. Most methods
// assign values as a whole, so only the latest call shows. The two init methods append instead,
// which keeps the order of several calls.
Seen seen;

// Only the members named in the class table further down can be reached by name. The order of the
// field entries there is the order listFields must report, so moving or adding an entry changes
// what the tests expect.
class Script : public runtime::Object {
    RUNTIME_CLASS(Script, runtime::Object)
    Script() = default;
    Script(int startLevel, std::string label) : level(startLevel), title(std::move(label)) {}

    std::shared_ptr<Behavior> wrapper;
    runtime::TextMapPtr propertyChangeListeners;
    runtime::IntMapPtr equalityPairs;
    bool checkProperties = false;
    runtime::TextMapPtr nameMap;
    runtime::TextMapPtr attributeTweens;
    bool scriptInit = false;

    // Not in the table: only reachable from C++.
    int level = 0;
    std::string title;

    virtual void init() { seen.values.push_back("Script.init"); }
    void addWhenUpdatedListener(std::shared_ptr<Actor> a, Dynamic listener) {
        seen.values = {Dynamic(a), listener};
    }
    // The cast cuts toward zero. With level 4 and the text "2.5" converted to 2.5 by the adapter,
    // the result is 10.
    int scale(double by) const { return static_cast<int>(level * by); }

    static double mpx;
    static bool imageApiAutoscale;
    static std::shared_ptr<Actor> lastCreatedActor;
    static const int STEP;

    static Dynamic getActor(int id) {
        seen.values = {id};
        return Dynamic("actor " + std::to_string(id));
    }
    static int randomInt(int low, int high) {
        seen.values = {low, high};
        return low;
    }
    // An argument of the wrong class arrives as a null pointer, so the result is false as soon as
    // one of the two did not match. The pointers are recorded as well, which lets a test see which
    // one was dropped.
    static bool isInRegion(std::shared_ptr<Actor> a, std::shared_ptr<Region> r) {
        seen.values = {Dynamic(a), Dynamic(r)};
        return a && r;
    }
    // The missing layer is recorded as a text, because a number such as 0 could not be told apart
    // from a layer that was really passed.
    static void attachImageToActor(std::shared_ptr<Behavior> img, std::shared_ptr<Actor> a, int x, int y,
                                   std::optional<int> layer) {
        seen.values = {Dynamic(img), Dynamic(a), x, y, layer ? Dynamic(*layer) : Dynamic("not given")};
    }
    // Three plain parameters and eight optional ones make eleven, enough for the function value to
    // report takesArgumentList, which the five of attachImageToActor do not.
    static Dynamic createHingeJoint(std::shared_ptr<Actor> a, std::shared_ptr<Actor> b, std::shared_ptr<Region> c,
                                    std::optional<int> d, std::optional<bool> e, std::optional<bool> f,
                                    std::optional<bool> g, std::optional<double> h, std::optional<double> i,
                                    std::optional<double> j, std::optional<double> k) {
        // Each ! asks whether the optional holds something, not what it holds, so a given false or
        // 0 is not counted. The bools add up as ints, from 0 when all eight are given to 8 when
        // none is.
        int notGiven = !d + !e + !f + !g + !h + !i + !j + !k;
        seen.values = {Dynamic(a), Dynamic(b), Dynamic(c), notGiven};
        return notGiven;
    }
    // Puts three kinds of parameter side by side: a text that may be null, a plain text that can't
    // be, and a list. The first is also returned, so null must survive the way in and the way out.
    static runtime::NullableText echo(runtime::NullableText t, std::string s, runtime::ListPtr l) {
        seen.values = {Dynamic(t), Dynamic(s), Dynamic(l)};
        return t;
    }
};

double Script::mpx = 0;
bool Script::imageApiAutoscale = true;
std::shared_ptr<Actor> Script::lastCreatedActor;
// Being const, it can be read by name, but setStaticByName answers false and leaves the 10 in
// place.
const int Script::STEP = 10;

// Its table holds just the two fields and a constructor. Names it lacks, such as scriptInit or
// init, are found through the table of Script, and the overridden init needs no entry of its own
// because the call is virtual.
class ActorScript : public Script {
    RUNTIME_CLASS(ActorScript, Script)
    ActorScript() = default;
    explicit ActorScript(std::shared_ptr<Actor> owner) : actor(std::move(owner)) {}
    std::shared_ptr<Actor> actor;
    double _Speed = 1.5;
    void init() override { seen.values.push_back("ActorScript.init"); }
};

// A behaviour that answers some names itself before its tables.
class Design_1_1_Mover : public ActorScript {
    RUNTIME_CLASS(Design_1_1_Mover, ActorScript)
    Dynamic getFieldByName(std::string_view name) override {
        // The inner call is virtual and enters this same override again. It ends because "_Speed"
        // is not the name tested here and so goes on to the base. Only reading knows the extra
        // name: setFieldByName is not overridden, so writing "Distance X" fails as an invalid
        // field.
        if (name == "Distance X") return getFieldByName("_Speed");
        return ActorScript::getFieldByName(name);
    }
};

// These tables decide what lookup by name can find. In Script's table level and title are left out
// on purpose of the tests, which expect "level" to be refused and not copied. The types given to
// RUNTIME_CONSTRUCTOR are those the arguments of create are converted to.
RUNTIME_CLASS_TABLE(Actor, "probe.Actor")
    RUNTIME_FIELD(id)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(Actor)

RUNTIME_CLASS_TABLE(Region, "probe.Region")
RUNTIME_CLASS_TABLE_END(Region)

RUNTIME_CLASS_TABLE(Behavior, "probe.Behavior")
    RUNTIME_FIELD(name)
RUNTIME_CLASS_TABLE_END(Behavior)

RUNTIME_CLASS_TABLE(Script, "probe.behavior.Script")
    RUNTIME_FIELD(wrapper)
    RUNTIME_FIELD(propertyChangeListeners)
    RUNTIME_FIELD(equalityPairs)
    RUNTIME_FIELD(checkProperties)
    RUNTIME_FIELD(nameMap)
    RUNTIME_FIELD(attributeTweens)
    RUNTIME_FIELD(scriptInit)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(addWhenUpdatedListener)
    RUNTIME_METHOD(scale)
    RUNTIME_STATIC_FIELD(mpx)
    RUNTIME_STATIC_FIELD(imageApiAutoscale)
    RUNTIME_STATIC_FIELD(lastCreatedActor)
    RUNTIME_STATIC_FIELD(STEP)
    RUNTIME_STATIC_METHOD(getActor)
    RUNTIME_STATIC_METHOD(randomInt)
    RUNTIME_STATIC_METHOD(isInRegion)
    RUNTIME_STATIC_METHOD(attachImageToActor)
    RUNTIME_STATIC_METHOD(createHingeJoint)
    RUNTIME_STATIC_METHOD(echo)
    RUNTIME_CONSTRUCTOR(int, std::string)
RUNTIME_CLASS_TABLE_END(Script)

RUNTIME_CLASS_TABLE(ActorScript, "probe.behavior.ActorScript")
    RUNTIME_FIELD(actor)
    RUNTIME_FIELD(_Speed)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<Actor>)
RUNTIME_CLASS_TABLE_END(ActorScript)

RUNTIME_CLASS_TABLE(Design_1_1_Mover, "probe.Design_1_1_Mover")
RUNTIME_CLASS_TABLE_END(Design_1_1_Mover)

}  // namespace probe

namespace {

using probe::seen;

// Turns an expected failure into a text that can be compared. When nothing is thrown the fixed
// answer matches no expected message, so the test fails visibly. Exceptions of other types are not
// caught and reach the test framework.
std::string failureText(const std::function<void()>& f) {
    try {
        f();
    } catch (const runtime::Failure& e) {
        return e.text();
    }
    return "(no failure)";
}

// The framework builds a new fixture for each test, so script always starts with default fields.
// The class-level fields of Script and the record in seen are global and would carry over, which
// is why SetUp puts them back.
class MembersByName : public ::testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        probe::Script::mpx = 0;
        probe::Script::imageApiAutoscale = true;
        probe::Script::lastCreatedActor = nullptr;
    }
    std::shared_ptr<probe::Script> script = std::make_shared<probe::Script>();
    const runtime::ClassInfo& cls = probe::Script::staticClassInfo();

    // Uses EXPECT because ASSERT returns without a value and can't stand in a function that
    // returns one. A missing name is therefore reported and the test goes on with whatever value
    // came back.
    Dynamic staticMethod(std::string_view name) {
        auto [found, value] = cls.getStaticByName(name);
        EXPECT_TRUE(found) << name;
        return value;
    }
};

TEST_F(MembersByName, FieldsReadAndWriteWithConversions) {
    auto behavior = std::make_shared<probe::Behavior>();
    auto actor = std::make_shared<probe::Actor>();
    auto tm = Dynamic::newTextMap();
    struct Case {
        const char* field;
        Dynamic given;
        Dynamic stored;
    };
    // All cases write to the same object, so the order matters: wrapper first holds the behavior,
    // and the next case proves that a value of another class clears it instead of leaving it
    // alone. The flag cases agree with a cut to a whole number: 0.5 gives 0 and false, -1.5 gives
    // -1 and true, and "true" holds no number, so it gives false.
    const Case cases[] = {
        {"wrapper", behavior, behavior},
        {"wrapper", actor, Dynamic()},  // another class: null
        {"wrapper", "text", Dynamic()},
        {"nameMap", tm, tm},
        {"nameMap", 3, Dynamic()},
        {"nameMap", Dynamic::newList(), Dynamic()},
        {"scriptInit", true, true},
        {"scriptInit", 0.5, false},
        {"scriptInit", -1.5, true},
        {"scriptInit", 2, true},
        {"scriptInit", "1", true},
        {"scriptInit", "true", false},
        {"scriptInit", Dynamic(), false},
        {"checkProperties", 1, true},
    };
    for (const auto& c : cases) {
        // The result is the value as given, not as stored: giving the actor to wrapper returns the
        // actor although the field then holds null.
        Dynamic returned = script->setFieldByName(c.field, c.given);
        EXPECT_TRUE(returned.identical(c.given)) << c.field;  // gives back the value given
        Dynamic now = script->getFieldByName(c.field);
        EXPECT_TRUE(now.identical(c.stored)) << c.field << " from " << c.given.toText() << " holds " << now.toText();
    }
}

// Reading and writing differ for an unknown name. A read quietly gives null, so it can't be told
// from a field that holds null, while a write throws a Failure that names the field.
TEST_F(MembersByName, UnknownNames) {
    EXPECT_TRUE(script->getFieldByName("nothing").isNull());
    EXPECT_TRUE(script->getFieldByName("").isNull());
    EXPECT_TRUE(script->getFieldByName("ScriptInit").isNull());  // names are case-sensitive
    EXPECT_EQ(failureText([&] { script->setFieldByName("nothing", 1); }), "Invalid field:nothing");
    // level is a real C++ member, but it has no table entry, so it is refused just like a name
    // that does not exist.
    EXPECT_EQ(failureText([&] { script->setField("level", 1); }), "Invalid field:level");
    // A class-level name looked up on an object is unknown there.
    EXPECT_TRUE(script->getFieldByName("getActor").isNull());
    EXPECT_TRUE(script->getFieldByName("mpx").isNull());
    // And an instance name is unknown on the class.
    auto [found, value] = cls.getStaticByName("scriptInit");
    EXPECT_FALSE(found);
    EXPECT_TRUE(value.isNull());
}

TEST_F(MembersByName, ListFieldsInDeclaredOrder) {
    List names;
    script->listFields(names);
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(Dynamic::newList(names).toText(),
              "[wrapper,propertyChangeListeners,equalityPairs,checkProperties,nameMap,attributeTweens,scriptInit]");
    // A derived class lists its own first, then its base's, after what was there.
    List more{"x"};
    probe::ActorScript().listFields(more);
    // One entry already there, two from ActorScript and seven from Script make ten, so the last
    // name sits at index 9. The ASSERT stops the test before the indexing below could run past a
    // shorter list.
    ASSERT_EQ(more.size(), 10u);
    EXPECT_EQ(more[0].text(), "x");
    EXPECT_EQ(more[1].text(), "actor");
    EXPECT_EQ(more[2].text(), "_Speed");
    EXPECT_EQ(more[3].text(), "wrapper");
    EXPECT_EQ(more[9].text(), "scriptInit");
}

// The bool returned tells whether the name was accepted, not whether the value fitted.
TEST_F(MembersByName, Statics) {
    EXPECT_TRUE(cls.setStaticByName("mpx", "12.5"));
    EXPECT_EQ(probe::Script::mpx, 12.5);
    EXPECT_TRUE(cls.setStaticByName("mpx", true));
    EXPECT_EQ(probe::Script::mpx, 1.0);
    EXPECT_TRUE(cls.setStaticByName("imageApiAutoscale", 0.5));
    EXPECT_FALSE(probe::Script::imageApiAutoscale);
    auto actor = std::make_shared<probe::Actor>();
    EXPECT_TRUE(cls.setStaticByName("lastCreatedActor", actor));
    EXPECT_EQ(probe::Script::lastCreatedActor, actor);
    // A Script is no Actor, so the call succeeds and stores null. The step before put a real actor
    // there, which makes the change visible.
    EXPECT_TRUE(cls.setStaticByName("lastCreatedActor", script));
    EXPECT_EQ(probe::Script::lastCreatedActor, nullptr);
    // Unknown names and constants are not accepted, nothing fails.
    EXPECT_FALSE(cls.setStaticByName("nothing", 1));
    EXPECT_FALSE(cls.setStaticByName("STEP", 1));
    EXPECT_EQ(probe::Script::STEP, 10);

    auto [found, mpx] = cls.getStaticByName("mpx");
    EXPECT_TRUE(found);
    EXPECT_TRUE(mpx.identical(1.0));
    EXPECT_EQ(cls.getStaticByName("STEP").second.intValue(), 10);
    EXPECT_FALSE(cls.getStaticByName("nothing").first);
    // Class-level members belong to their class alone.
    EXPECT_FALSE(probe::ActorScript::staticClassInfo().getStaticByName("mpx").first);
}

TEST_F(MembersByName, StaticMethodValues) {
    Dynamic getActor = staticMethod("getActor");
    ASSERT_TRUE(getActor.isFunction());
    EXPECT_EQ(getActor.function()->arity(), 1);
    EXPECT_EQ(getActor.function()->name(), "getActor");
    EXPECT_EQ(getActor.function()->boundObject(), nullptr);
    // The null standing in for the missing id converts to int 0, hence "actor 0". In the other
    // direction, the call with three arguments uses the 5 and drops the two beyond the arity.
    EXPECT_EQ(getActor.call({}).text(), "actor 0");  // a missing argument is null
    EXPECT_EQ(seen.values[0].intValue(), 0);
    EXPECT_EQ(getActor.call({5, "surplus", 7}).text(), "actor 5");
    // Each lookup may hand out its own value, so equality has to rest on the member meant.
    EXPECT_TRUE(staticMethod("getActor") == getActor);
    EXPECT_FALSE(staticMethod("randomInt") == getActor);
}

TEST_F(MembersByName, ArgumentConversions) {
    struct Case {
        List given;
        int low, high;
    };
    // Text is read as a leading number: " 12px" gives 12 and "abc" gives 0. Doubles are cut toward
    // zero, so -2.9 gives -2 and not -3. NaN becomes the smallest int, and 1e10 wraps modulo 2^32:
    // 10000000000 - 2 * 4294967296 = 1410065408.
    const Case cases[] = {
        {{"3", "9"}, 3, 9},
        {{"abc", 2.9}, 0, 2},
        {{-2.9, true}, -2, 1},
        {{Dynamic(), Dynamic::newList()}, 0, 0},
        {{" 12px", "-4"}, 12, -4},
        {{std::numeric_limits<double>::quiet_NaN(), 1e10}, std::numeric_limits<int>::min(), 1410065408},
    };
    Dynamic randomInt = staticMethod("randomInt");
    for (const auto& c : cases) {
        Dynamic r = randomInt.call(c.given);
        ASSERT_EQ(seen.values.size(), 2u);
        EXPECT_EQ(seen.values[0].intValue(), c.low);
        EXPECT_EQ(seen.values[1].intValue(), c.high);
        EXPECT_TRUE(r.isInt());
    }

    Dynamic echo = staticMethod("echo");
    auto list = Dynamic::newList();
    EXPECT_TRUE(echo.call({Dynamic(), Dynamic(), list}).isNull());
    EXPECT_TRUE(seen.values[0].isNull());       // the null text
    EXPECT_TRUE(seen.values[1].identical(""));  // a plain text parameter reads null as ""
    EXPECT_TRUE(seen.values[2].identical(list));
    // The number and the bool become texts, but a text does not become a list, so the third
    // parameter arrives as null.
    EXPECT_TRUE(echo.call({2.5, true, "not a list"}).identical("2.5"));
    EXPECT_TRUE(seen.values[1].identical("true"));
    EXPECT_TRUE(seen.values[2].isNull());
}

TEST_F(MembersByName, ObjectParametersTakeTheirClassOnly) {
    auto actor = std::make_shared<probe::Actor>();
    auto region = std::make_shared<probe::Region>();
    Dynamic isInRegion = staticMethod("isInRegion");
    EXPECT_TRUE(isInRegion.call({actor, region}).boolValue());
    // Region derives from Actor, so it fits the first parameter too. The reverse in the next call
    // does not hold: a plain Actor given as region becomes null, and the method returns false.
    EXPECT_TRUE(isInRegion.call({region, region}).boolValue());  // a derived class counts
    EXPECT_FALSE(isInRegion.call({region, actor}).boolValue());
    EXPECT_TRUE(seen.values[1].isNull());
    EXPECT_FALSE(isInRegion.call({script, region}).boolValue());
    EXPECT_TRUE(seen.values[0].isNull());
}

TEST_F(MembersByName, OptionalArgumentsNotGiven) {
    auto img = std::make_shared<probe::Behavior>();
    auto actor = std::make_shared<probe::Actor>();
    Dynamic attach = staticMethod("attachImageToActor");
    EXPECT_EQ(attach.function()->arity(), 5);
    attach.call({img, actor, 1, 2});
    EXPECT_TRUE(seen.values[4].identical("not given"));
    // An explicit null counts as not given, so a caller can't pass null as a value of its own to
    // an optional parameter. A value that is there is converted as usual, as the "7" below shows.
    attach.call({img, actor, 1, 2, Dynamic()});
    EXPECT_TRUE(seen.values[4].identical("not given"));
    attach.call({img, actor, 1, 2, "7"});
    EXPECT_TRUE(seen.values[4].identical(7));

    Dynamic hinge = staticMethod("createHingeJoint");
    EXPECT_EQ(hinge.function()->arity(), 11);
    EXPECT_TRUE(hinge.function()->takesArgumentList());
    EXPECT_FALSE(attach.function()->takesArgumentList());
    auto region = std::make_shared<probe::Region>();
    EXPECT_EQ(hinge.call({actor, actor, region}).intValue(), 8);
    EXPECT_TRUE(seen.values[2].identical(region));
    // After the region come 1, false, null, 0 and 1.5 for d to h. Only f is null there, and i, j
    // and k are missing, which makes 4. The false and the 0 count as given.
    EXPECT_EQ(hinge.call({actor, actor, region, 1, false, Dynamic(), 0, 1.5}).intValue(), 4);
}

TEST_F(MembersByName, BoundMethodValues) {
    auto other = std::make_shared<probe::Script>();
    Dynamic a = script->getFieldByName("addWhenUpdatedListener");
    Dynamic b = script->getFieldByName("addWhenUpdatedListener");
    Dynamic c = other->getFieldByName("addWhenUpdatedListener");
    ASSERT_TRUE(a.isFunction());
    EXPECT_FALSE(a.identical(b));  // every lookup makes a new value...
    EXPECT_TRUE(a == b);           // ...equal to the others of the same member and object
    EXPECT_FALSE(a == c);
    // Same object but another member, so the values differ. Equality needs both the member and the
    // object to match.
    EXPECT_FALSE(a == script->getFieldByName("init"));
    EXPECT_EQ(a.function()->boundObject(), script.get());
    EXPECT_EQ(a.function()->arity(), 2);

    // The value keeps its object alive and acts on it.
    Dynamic scale = other->getFieldByName("scale");
    other->level = 4;
    std::weak_ptr<probe::Script> watch = other;
    // Drops the test's own pointer. From here only c and scale hold the object, and both must be
    // let go before watch can expire; a and b are bound to script and play no part.
    other.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(scale.call({"2.5"}).intValue(), 10);
    scale = Dynamic();
    c = Dynamic();  // the other value bound to it
    EXPECT_TRUE(watch.expired());
}

// Both lookups find the same entry in Script's table, yet each call runs the init of the object's
// real class. The two entries in seen are in call order because init appends.
TEST_F(MembersByName, VirtualMethodsRunTheOverride) {
    auto derived = std::make_shared<probe::ActorScript>();
    derived->getFieldByName("init").call();
    script->getFieldByName("init").call();
    ASSERT_EQ(seen.values.size(), 2u);
    EXPECT_EQ(seen.values[0].text(), "ActorScript.init");
    EXPECT_EQ(seen.values[1].text(), "Script.init");
}

TEST_F(MembersByName, DerivedClassFallsBackToItsBase) {
    auto mover = std::make_shared<probe::Design_1_1_Mover>();
    EXPECT_TRUE(mover->getFieldByName("Distance X").identical(1.5));
    EXPECT_TRUE(mover->getFieldByName("_Speed").identical(1.5));
    // The leading number is used and the "x" dropped, so 3.25 is stored. The write passes through
    // the table of ActorScript, as the class of the object has no fields in its own.
    mover->setFieldByName("_Speed", "3.25x");
    EXPECT_EQ(mover->_Speed, 3.25);
    mover->setFieldByName("scriptInit", 1);
    EXPECT_TRUE(mover->scriptInit);
    EXPECT_TRUE(mover->getFieldByName("init").isFunction());
    EXPECT_EQ(failureText([&] { mover->setFieldByName("Distance X", 1); }), "Invalid field:Distance X");
    EXPECT_EQ(mover->className(), "probe.Design_1_1_Mover");
    // The text form is the class name without the part up to the dot, while className keeps the
    // full name used for lookup.
    EXPECT_EQ(mover->toString(), "Design_1_1_Mover");
    EXPECT_EQ(Dynamic(mover).toText(), "Design_1_1_Mover");
    EXPECT_TRUE(mover->classInfo().isA(probe::Script::staticClassInfo()));
    EXPECT_FALSE(probe::Script::staticClassInfo().isA(mover->classInfo()));
}

TEST_F(MembersByName, CreateByName) {
    // Arguments are converted to the constructor's types: the text "3" becomes the int 3 and the
    // number 7 the text "7". With an empty list, as in the next create, both are read from null
    // and give 0 and "".
    runtime::ObjectPtr o = runtime::classes::create("probe.behavior.Script", {"3", 7});
    auto s = std::dynamic_pointer_cast<probe::Script>(o);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->level, 3);
    EXPECT_EQ(s->title, "7");
    s = std::dynamic_pointer_cast<probe::Script>(runtime::classes::create("probe.behavior.Script", {}));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->level, 0);
    EXPECT_EQ(s->title, "");

    auto actor = std::make_shared<probe::Actor>();
    auto as = std::dynamic_pointer_cast<probe::ActorScript>(
        runtime::classes::create("probe.behavior.ActorScript", {actor}));
    ASSERT_TRUE(as);
    EXPECT_EQ(as->actor, actor);

    // Runs without constructor arguments, so the actor pointer stays null, unlike in the object
    // made by create above.
    auto empty = runtime::classes::createEmpty("probe.behavior.ActorScript");
    ASSERT_TRUE(std::dynamic_pointer_cast<probe::ActorScript>(empty));
    EXPECT_EQ(std::dynamic_pointer_cast<probe::ActorScript>(empty)->actor, nullptr);

    EXPECT_EQ(runtime::classes::create("probe.Nothing", {}), nullptr);
    EXPECT_EQ(runtime::classes::createEmpty("probe.Nothing"), nullptr);
    // Differs from a registered name only in the small "s". Class names are case-sensitive, and an
    // unknown one gives null instead of a failure.
    EXPECT_EQ(runtime::classes::create("probe.behavior.script", {}), nullptr);
    // A class without a constructor in its table is not created with arguments.
    EXPECT_EQ(runtime::classes::create("probe.Region", {}), nullptr);
    EXPECT_NE(runtime::classes::createEmpty("probe.Region"), nullptr);
    EXPECT_EQ(runtime::classes::find("probe.Region"), &probe::Region::staticClassInfo());
}

TEST_F(MembersByName, DeepCopyOfObjectsGoesThroughTheirFields) {
    auto behavior = std::make_shared<probe::Behavior>();
    behavior->name = "b";
    script->wrapper = behavior;
    script->nameMap = std::make_shared<runtime::TextMap>();
    (*script->nameMap)["Speed"] = "_Speed";
    script->scriptInit = true;
    script->level = 9;  // not in the table: not copied
    // The copy is a new Script filled from the fields in its table, so level keeps its default 0
    // and not the 9 set above. Objects and maps held by those fields are copied too: wrapper and
    // nameMap must be different pointers with equal content.
    Dynamic copy = Dynamic(script).deepCopy();
    auto s = copy.objectAs<probe::Script>();
    ASSERT_TRUE(s);
    EXPECT_NE(s, script);
    EXPECT_TRUE(s->scriptInit);
    EXPECT_EQ(s->level, 0);
    ASSERT_TRUE(s->wrapper);
    EXPECT_NE(s->wrapper, behavior);
    EXPECT_EQ(s->wrapper->name, "b");
    ASSERT_TRUE(s->nameMap);
    EXPECT_NE(s->nameMap, script->nameMap);
    EXPECT_EQ(s->nameMap->at("Speed").text(), "_Speed");
}

}  // namespace
