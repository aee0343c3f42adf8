// The member kinds of the table builder beyond plain values: typed lists and
// maps, callbacks, defaults declared on the table line, fields that keep
// their value on a wrong class, read-only fields, accessors and properties,
// chaining results, the ordered name lists and constructor defaults.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"

using runtime::Dynamic;
using runtime::List;

namespace kinds {

class Horse : public runtime::Object {
    RUNTIME_CLASS(Horse, runtime::Object)
};

// Derives from Horse, so a member declared as Horse must accept it: the right class without being
// the exact one.
class Pony : public Horse {
    RUNTIME_CLASS(Pony, Horse)
};

// Shares only runtime::Object with Horse, which makes it the object of the wrong class in the
// conversion cases.
class Cart : public runtime::Object {
    RUNTIME_CLASS(Cart, runtime::Object)
};

// Without explicit values these count from 0, so Canter crosses the table as 2.
enum class Gait { Walk, Trot, Canter };

// Carries a member for each kind of table entry under test. Several members have the same C++ type
// and differ only in their table line, so the behaviour of a field must be read from the table
// below together with the declaration here.
class Knight : public runtime::Object {
    RUNTIME_CLASS(Knight, runtime::Object)
public:
    Knight() = default;
    Knight(int hp, std::string title, double speed) : hp_(hp), title_(std::move(title)), speed_(speed) {}

    std::vector<double> marks;
    std::vector<std::shared_ptr<Horse>> stable;
    std::map<std::string, int> scores;
    std::unordered_map<std::int32_t, std::string> names;
    std::function<int(int, const std::string&)> onHit;
    std::function<void()> onDone;
    std::shared_ptr<Horse> mount;
    // Same type as mount, but its table line is the keeping kind: an object of another class
    // leaves it as it was, where mount would become null.
    std::shared_ptr<Horse> spare;
    // A shared pointer to a runtime list, so a read hands out this very list, unlike marks, which
    // is converted into a new one.
    runtime::ListPtr bag;
    std::weak_ptr<Horse> owner;
    int readOnlyCount = 3;
    Gait gait = Gait::Walk;
    std::int64_t gold = 0;
    std::uint8_t level = 0;
    std::shared_ptr<Horse> maskStore;
    // Starts with an object because its table line never lets null in; the field then holds a
    // Horse from construction on.
    std::shared_ptr<Horse> steady = std::make_shared<Horse>();
    std::function<void()> hidden;

    // The arguments as they arrived after conversion and defaults, written by hit and charge so
    // that a test can compare them as one text.
    List seen;

    void hit(int damage, double force, std::string how) { seen = {damage, force, Dynamic(how)}; }
    // The optionals tell a missing argument from a given one. The table declares one default,
    // which belongs to the last parameter, loud; speed can therefore arrive empty.
    void charge(std::optional<double> speed, std::optional<bool> loud) {
        seen = {speed ? Dynamic(*speed) : Dynamic("none"), loud ? Dynamic(*loud) : Dynamic("none")};
    }
    Knight& heal(int amount) {
        hp_ += amount;
        return *this;
    }
    // Answers -1 for an empty function, which shows what a missing argument was turned into.
    int callBack(const std::function<int(int)>& f) { return f ? f(20) : -1; }
    int hp() const { return hp_; }
    // Negative values become 0, so a write of -4 that ends as 0 proves the setter ran and the
    // member was not stored directly.
    void setHp(int v) { hp_ = v < 0 ? 0 : v; }
    std::shared_ptr<Horse> get_shape() const { return maskStore; }
    std::shared_ptr<Horse> set_shape(std::shared_ptr<Horse> h) {
        maskStore = std::move(h);
        return maskStore;
    }
    const std::string& title() const { return title_; }
    double speed() const { return speed_; }

    static double time;
    static double timeSetTo;
    // Records the value elsewhere and leaves time alone, so a test can tell a write through the
    // setter from a write to the field.
    static void set_time(double v) { timeSetTo = v; }
    static std::shared_ptr<Horse> lastMount;
    static std::vector<std::string> roster;
    // The table gives t a default of 1.0, which yields b: lerp(2, 4) is 2 + (4 - 2) * 1 = 4.
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }

private:
    int hp_ = 10;
    std::string title_;
    double speed_ = 0;
};

double Knight::time = 0;
double Knight::timeSetTo = 0;
std::shared_ptr<Horse> Knight::lastMount;
std::vector<std::string> Knight::roster;

// Finished by its factory, once a shared_ptr holds it.
class Squire : public runtime::Object {
    RUNTIME_CLASS(Squire, runtime::Object)
public:
    // Sets the rank only. A constructor cannot fill self, since no shared_ptr owns the object yet;
    // make does that afterwards.
    explicit Squire(int rank_) : rank(rank_) {}
    static std::shared_ptr<Squire> make(int rank, std::string name) {
        auto s = std::make_shared<Squire>(rank);
        s->name = std::move(name);
        // self is weak, so the object does not keep itself alive; a shared_ptr here would form a
        // cycle.
        s->self = s;
        return s;
    }
    int rank = 0;
    std::string name;
    std::weak_ptr<Squire> self;
};

// Creation by name runs through make instead of a constructor. The single default belongs to the
// last parameter, so the arguments {3} become make(3, "Wart").
RUNTIME_CLASS_TABLE(Squire, "kinds.Squire")
    RUNTIME_CONSTRUCTOR_VIA(make, int, std::string)
    RUNTIME_CONSTRUCTOR_DEFAULTS("Wart")
RUNTIME_CLASS_TABLE_END(Squire)

RUNTIME_CLASS_TABLE(Horse, "kinds.Horse")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(Horse)

RUNTIME_CLASS_TABLE(Pony, "kinds.Pony")
RUNTIME_CLASS_TABLE_END(Pony)

RUNTIME_CLASS_TABLE(Cart, "kinds.Cart")
RUNTIME_CLASS_TABLE_END(Cart)

RUNTIME_CLASS_TABLE(Knight, "kinds.Knight")
    RUNTIME_FIELD(marks)
    RUNTIME_METHOD(hit, 2.5, "sword")
    RUNTIME_FIELD(stable)
    RUNTIME_FIELD(scores)
    RUNTIME_FIELD(names)
    RUNTIME_FIELD(onHit)
    RUNTIME_FIELD(onDone)
    RUNTIME_FIELD(mount)
    RUNTIME_FIELD_KEEP(spare)
    RUNTIME_FIELD_KEEP(bag)
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD_READONLY(readOnlyCount)
    RUNTIME_FIELD(gait)
    RUNTIME_FIELD(gold)
    RUNTIME_FIELD(level)
    RUNTIME_FIELD(maskStore)
    RUNTIME_FIELD_NONNULL(steady)
    RUNTIME_FIELD_UNLISTED(hidden)
    RUNTIME_METHOD(charge, true)
    RUNTIME_METHOD(heal)
    RUNTIME_METHOD(callBack)
    RUNTIME_ACCESSOR(hitPoints, hp, setHp)
    RUNTIME_ACCESSOR_READONLY(title, title)
    RUNTIME_PROPERTY(shape, get_shape, set_shape)
    RUNTIME_METHOD(get_shape)
    RUNTIME_METHOD(set_shape)
    RUNTIME_LISTED(secret)
    RUNTIME_STATIC_FIELD(time)
    RUNTIME_STATIC_PROPERTY_SETTER(time, set_time)
    RUNTIME_STATIC_FIELD_KEEP(lastMount)
    RUNTIME_LISTED_STATIC(GROUP_OFFSET)
    RUNTIME_STATIC_FIELD(roster)
    RUNTIME_STATIC_METHOD(lerp, 1.0)
    RUNTIME_CONSTRUCTOR(int, std::string, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS("Sir", 1.5)
RUNTIME_CLASS_TABLE_END(Knight)

}  // namespace kinds

namespace {

// Turns the expected failure into its text. If f throws nothing, the marker text makes the
// comparison fail readably; exceptions of other types pass through.
std::string writeFailure(const std::function<void()>& f) {
    try {
        f();
    } catch (const runtime::Failure& e) {
        return e.text();
    }
    return "(no failure)";
}

class MemberKinds : public ::testing::Test {
protected:
    // Static members outlive a test, so values left by one would otherwise reach the next.
    void SetUp() override {
        kinds::Knight::time = 0;
        kinds::Knight::timeSetTo = 0;
        kinds::Knight::lastMount = nullptr;
        kinds::Knight::roster.clear();
    }
    // Held by a shared_ptr because a method returning its own object can answer with it only when
    // something owns it.
    std::shared_ptr<kinds::Knight> k = std::make_shared<kinds::Knight>();
    const runtime::ClassInfo& cls = kinds::Knight::staticClassInfo();
};

TEST_F(MemberKinds, TypedListsAndMapsAreCopiedBothWays) {
    k->marks = {1.5, 2};
    Dynamic read = k->getFieldByName("marks");
    ASSERT_TRUE(read.isList());
    EXPECT_EQ(read.toText(), "[1.5,2]");
    read.list()->push_back(9);  // a copy: the member does not change
    EXPECT_EQ(k->marks.size(), 2u);

    // Elements are converted one by one, the text "4.5" to 4.5 and true to 1, and the new list
    // replaces the old contents.
    k->setFieldByName("marks", Dynamic::newList({3, "4.5", true}));
    EXPECT_EQ(k->marks, (std::vector<double>{3, 4.5, 1}));
    // A value that is no list empties the member; it neither throws nor keeps the old marks.
    k->setFieldByName("marks", "not a list");
    EXPECT_TRUE(k->marks.empty());

    auto h = std::make_shared<kinds::Horse>();
    auto p = std::make_shared<kinds::Pony>();
    // The cart cannot be stored as a Horse, but it still takes up its place as null, so the pony
    // stays at index 2.
    k->setFieldByName("stable", Dynamic::newList({h, Dynamic(std::make_shared<kinds::Cart>()), p}));
    ASSERT_EQ(k->stable.size(), 3u);
    EXPECT_EQ(k->stable[0], h);
    EXPECT_EQ(k->stable[1], nullptr);  // an element of another class
    EXPECT_EQ(k->stable[2], p);

    auto scores = Dynamic::newTextMap();
    (*scores.textMap())["joust"] = 3.9;
    (*scores.textMap())["archery"] = "7";
    // Values are converted to int on the way in: 3.9 is cut to 3 and the text "7" becomes 7.
    k->setFieldByName("scores", scores);
    EXPECT_EQ(k->scores, (std::map<std::string, int>{{"archery", 7}, {"joust", 3}}));
    Dynamic back = k->getFieldByName("scores");
    ASSERT_TRUE(back.isTextMap());
    EXPECT_TRUE((*back.textMap())["archery"].identical(7));

    k->names = {{4, "four"}};
    // The key type picks the kind of map: integer keys read as an Int map, where scores above
    // reads as a text map.
    Dynamic names = k->getFieldByName("names");
    ASSERT_TRUE(names.isIntMap());
    EXPECT_TRUE((*names.intMap())[4].identical("four"));
    k->setFieldByName("names", scores);  // a text map is not an Int map
    EXPECT_TRUE(k->names.empty());

    kinds::Knight::roster = {"Gawain"};
    EXPECT_EQ(cls.getStaticByName("roster").second.toText(), "[Gawain]");
}

TEST_F(MemberKinds, CallbacksCrossBothWays) {
    List got;
    Dynamic listener = runtime::makeFunction([&](const List& a) {
        got = a;
        // Doubles the first argument only if more than one arrived, so 42 from 21 shows that both
        // were passed on.
        return Dynamic(a.size() > 1 ? a[0].toInt() * 2 : -1);
    });
    k->setFieldByName("onHit", listener);
    ASSERT_TRUE(k->onHit);
    EXPECT_EQ(k->onHit(21, "left"), 42);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[1].identical("left"));
    // The value read back is the value given, so a listener can be found again.
    EXPECT_TRUE(k->getFieldByName("onHit").identical(listener));

    int calls = 0;
    k->onDone = [&] { ++calls; };
    Dynamic done = k->getFieldByName("onDone");
    ASSERT_TRUE(done.isFunction());
    // The member takes no parameters, so the extra argument is dropped and the call still goes
    // through.
    done.call({"ignored"});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(done.function()->arity(), 0);

    // A number is not callable: the member becomes an empty std::function, which then reads back
    // as null.
    k->setFieldByName("onDone", 5);
    EXPECT_FALSE(k->onDone);
    EXPECT_TRUE(k->getFieldByName("onDone").isNull());

    Dynamic callBack = k->getFieldByName("callBack");
    // The runtime function arrives as a std::function; callBack passes it 20 and gets 21. With no
    // argument it arrives empty, hence -1 on the next line.
    EXPECT_EQ(callBack.call({runtime::makeFunction([](const List& a) { return a[0].toInt() + 1; })}).intValue(), 21);
    EXPECT_EQ(callBack.call({}).intValue(), -1);
}

TEST_F(MemberKinds, DefaultsOfTheLastParameters) {
    struct Case {
        List given;
        const char* seen;
    };
    // Null counts as not given, so it takes the default wherever one is declared. That lets a
    // caller skip force and still pass how.
    const Case cases[] = {
        {{5}, "[5,2.5,sword]"},
        {{5, Dynamic(), Dynamic()}, "[5,2.5,sword]"},
        {{5, 7}, "[5,7,sword]"},
        {{5, Dynamic(), "lance"}, "[5,2.5,lance]"},
        {{}, "[0,2.5,sword]"},  // a parameter without a default takes the null conversion
        {{5, 0, ""}, "[5,0,]"},  // given values, even neutral ones, are kept
    };
    Dynamic hit = k->getFieldByName("hit");
    EXPECT_EQ(hit.function()->arity(), 3);
    for (const auto& c : cases) {
        hit.call(c.given);
        EXPECT_EQ(Dynamic::newList(k->seen).toText(), c.seen) << Dynamic::newList(c.given).toText();
    }
    // A default on an optional parameter gives the value; the one without stays not given.
    k->getFieldByName("charge").call({});
    EXPECT_EQ(Dynamic::newList(k->seen).toText(), "[none,true]");

    auto [found, lerp] = cls.getStaticByName("lerp");
    ASSERT_TRUE(found);
    EXPECT_EQ(lerp.call({2, 4}).toFloat(), 4.0);
    // Halfway between 2 and 4: a given t replaces the default.
    EXPECT_EQ(lerp.call({2, 4, 0.5}).toFloat(), 3.0);
}

TEST_F(MemberKinds, ClassFieldsStoreNullOrKeepOnAnotherClass) {
    auto h = std::make_shared<kinds::Horse>();
    auto p = std::make_shared<kinds::Pony>();
    auto cart = std::make_shared<kinds::Cart>();
    struct Case {
        const char* field;
        Dynamic given;
        Dynamic expected;  // after starting from h
    };
    const Case cases[] = {
        {"mount", p, p},
        {"mount", cart, Dynamic()},
        {"mount", 3, Dynamic()},
        {"spare", p, p},
        {"spare", cart, h},  // keeps
        {"spare", "text", h},
        {"spare", Dynamic(), Dynamic()},  // null is of every class
    };
    for (const auto& c : cases) {
        // Both fields go back to h before each case, so a null afterwards was caused by this
        // write, and a kept value can be told from a cleared one.
        k->mount = h;
        k->spare = h;
        k->setFieldByName(c.field, c.given);
        EXPECT_TRUE(k->getFieldByName(c.field).identical(c.expected)) << c.field << " " << c.given.toText();
    }
    // A field that never holds null keeps its value on null too.
    auto first = k->steady;
    k->setFieldByName("steady", Dynamic());
    k->setFieldByName("steady", cart);
    EXPECT_EQ(k->steady, first);
    k->setFieldByName("steady", p);
    EXPECT_EQ(k->steady, p);

    auto list = Dynamic::newList();
    k->bag = list.list();
    k->setFieldByName("bag", Dynamic::newTextMap());
    // Compares pointers: the same list must still be there, not an equal copy.
    EXPECT_EQ(k->bag, list.list());
    // A list member answers live.
    k->getFieldByName("bag").list()->push_back(1);
    EXPECT_EQ(k->bag->size(), 1u);

    EXPECT_TRUE(cls.setStaticByName("lastMount", h));
    // Still true although the cart is not stored: the result does not tell whether the value was
    // taken, as the next check shows.
    EXPECT_TRUE(cls.setStaticByName("lastMount", cart));
    EXPECT_EQ(kinds::Knight::lastMount, h);

    // A back-reference reads as the object while it lives.
    auto owner = std::make_shared<kinds::Horse>();
    k->setFieldByName("owner", owner);
    EXPECT_TRUE(k->getFieldByName("owner").identical(owner));
    std::weak_ptr<kinds::Horse> w = owner;
    // Drops the last strong reference. The values made for the write and the read above were
    // temporaries and are already gone, so only the weak ones remain.
    owner.reset();
    EXPECT_TRUE(w.expired());  // the field did not keep it alive
    EXPECT_TRUE(k->getFieldByName("owner").isNull());
}

TEST_F(MemberKinds, ReadOnlyFieldsAndAccessors) {
    EXPECT_TRUE(k->getFieldByName("readOnlyCount").identical(3));
    EXPECT_EQ(writeFailure([&] { k->setFieldByName("readOnlyCount", 4); }), "Invalid field:readOnlyCount");
    EXPECT_EQ(k->readOnlyCount, 3);

    EXPECT_TRUE(k->getFieldByName("hitPoints").identical(10));
    k->setFieldByName("hitPoints", -4);
    EXPECT_EQ(k->hp(), 0);  // through the setter
    EXPECT_TRUE(k->getFieldByName("title").identical(""));
    EXPECT_EQ(writeFailure([&] { k->setFieldByName("title", "x"); }), "Invalid field:title");
}

TEST_F(MemberKinds, PropertiesAreNotFields) {
    auto h = std::make_shared<kinds::Horse>();
    k->maskStore = h;
    // A plain read of a property name quietly gives null, while the plain write below throws.
    EXPECT_TRUE(k->getFieldByName("shape").isNull());
    EXPECT_TRUE(k->getProperty("shape").identical(h));
    EXPECT_EQ(writeFailure([&] { k->setFieldByName("shape", h); }), "Invalid field:shape");
    auto p = std::make_shared<kinds::Pony>();
    k->setProperty("shape", p);
    EXPECT_EQ(k->maskStore, p);
    // A name without a property reads and writes as a field either way.
    k->setProperty("marks", Dynamic::newList({1}));
    EXPECT_EQ(k->getProperty("marks").toText(), "[1]");

    // A class-level property with a setter only: reads go to the field.
    kinds::Knight::time = 2;
    EXPECT_TRUE(cls.getStaticProperty("time").second.identical(2.0));
    // The 7 goes to set_time, so timeSetTo changes and time keeps its 2.
    EXPECT_TRUE(cls.setStaticProperty("time", 7));
    EXPECT_EQ(kinds::Knight::timeSetTo, 7.0);
    EXPECT_EQ(kinds::Knight::time, 2.0);
    EXPECT_TRUE(cls.setStaticByName("time", 5));  // the plain field
    EXPECT_EQ(kinds::Knight::time, 5.0);
}

TEST_F(MemberKinds, MethodsReturningTheirObjectAnswerWithIt) {
    // heal returns a reference to its own object, which comes back as the same shared object that
    // k holds, with hp at 10 + 5.
    Dynamic r = k->getFieldByName("heal").call({5});
    EXPECT_TRUE(r.identical(k));
    EXPECT_EQ(k->hp(), 15);
    // No shared_ptr owns this one, so there is nothing to hand out, and null is returned in place
    // of a pointer to a stack object.
    kinds::Knight onStack;
    EXPECT_TRUE(onStack.getFieldByName("heal").call({1}).isNull());  // held by nothing
}

TEST_F(MemberKinds, OtherIntegersAndEnums) {
    k->setFieldByName("gait", 2);
    EXPECT_EQ(k->gait, kinds::Gait::Canter);
    EXPECT_TRUE(k->getFieldByName("gait").identical(2));
    // Converting a double outside the range of int64 is undefined in C++, so such values must be
    // clamped to the limits first and NaN turned into 0. The 1e12 case would be lost if the value
    // passed through a 32-bit int.
    const std::pair<Dynamic, std::int64_t> golds[] = {
        {Dynamic(5), 5},
        {Dynamic(1e12), 1000000000000},
        {Dynamic(std::nan("")), 0},
        {Dynamic(1e300), std::numeric_limits<std::int64_t>::max()},
        {Dynamic(-1e300), std::numeric_limits<std::int64_t>::min()},
        {Dynamic(-HUGE_VAL), std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& [given, stored] : golds) {
        k->setFieldByName("gold", given);
        EXPECT_EQ(k->gold, stored) << given.toText();
    }
    // Here the value wraps rather than clamps: 300 keeps its low eight bits, 44.
    k->setFieldByName("level", 300);
    EXPECT_EQ(k->level, 300 % 256);
}

TEST_F(MemberKinds, NameListsInDeclaredOrder) {
    std::vector<std::string> names(cls.instanceNames().begin(), cls.instanceNames().end());
    // Stops the test before the indexed reads below could run past the end.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "marks");
    EXPECT_EQ(names[1], "hit");  // fields and methods interleaved as declared
    EXPECT_EQ(names.back(), "secret");
    EXPECT_EQ(std::count(names.begin(), names.end(), "shape"), 0);  // a property is not listed
    std::vector<std::string> statics(cls.staticNames().begin(), cls.staticNames().end());
    // time stands here once although it has two table lines, so the setter line adds no name of
    // its own.
    EXPECT_EQ(statics, (std::vector<std::string>{"time", "lastMount", "GROUP_OFFSET", "roster", "lerp"}));
    EXPECT_FALSE(cls.getStaticByName("GROUP_OFFSET").first);  // listed only
    // Listing a name gives it no value; reading it from the object yields null.
    EXPECT_TRUE(k->getFieldByName("secret").isNull());

    // An unlisted field answers by name but listFields leaves it out.
    List fields;
    k->listFields(fields);
    EXPECT_EQ(std::count_if(fields.begin(), fields.end(), [](const Dynamic& d) { return d.text() == "hidden"; }), 0);
    EXPECT_EQ(std::count_if(fields.begin(), fields.end(), [](const Dynamic& d) { return d.text() == "steady"; }), 1);
    k->setFieldByName("hidden", runtime::makeFunction([](const List&) {}));
    EXPECT_TRUE(k->getFieldByName("hidden").isFunction());
}

TEST_F(MemberKinds, ConstructorDefaults) {
    // Only hp is given; title and speed come from the two defaults, which belong to the last two
    // parameters.
    auto made = std::dynamic_pointer_cast<kinds::Knight>(cls.create({7}));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->hp(), 7);
    EXPECT_EQ(made->title(), "Sir");
    EXPECT_EQ(made->speed(), 1.5);
    // The null third argument takes its default just as a missing one does, while the given title
    // stays.
    made = std::dynamic_pointer_cast<kinds::Knight>(cls.create({7, "Dame", Dynamic()}));
    EXPECT_EQ(made->title(), "Dame");
    EXPECT_EQ(made->speed(), 1.5);

    // A factory finishes what the constructor could not (a pointer to itself).
    auto squire = std::dynamic_pointer_cast<kinds::Squire>(runtime::classes::create("kinds.Squire", {3}));
    ASSERT_TRUE(squire);
    EXPECT_EQ(squire->rank, 3);
    EXPECT_EQ(squire->name, "Wart");
    EXPECT_EQ(squire->self.lock(), squire);
    // The table offers only the factory with its arguments, so the class reports that it cannot be
    // made empty.
    EXPECT_FALSE(kinds::Squire::staticClassInfo().canCreateEmpty());
}

}  // namespace
