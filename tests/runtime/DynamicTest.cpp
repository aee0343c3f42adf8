/*
 * Pins down how a Dynamic value is built, moved, printed, converted, compared, copied and freed.
 * Most conversion rules are tables of a value and its expected result, checked in one loop. The
 * rules lean on each other: equality with a text uses the text form, and the loose readers near
 * the end are built from the text form and the leading-number reader. Containers are shared by
 * reference, so tests that make a list hold itself empty it before they finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/Dynamic.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"

using runtime::Dynamic;
using runtime::List;

namespace {

// Unequal even to itself, so tables compared with EXPECT_EQ cannot expect it; such results are
// checked with std::isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

Dynamic listOf(List elements) { return Dynamic::newList(std::move(elements)); }

TEST(DynamicKinds, ConstructorsGiveTheirKinds) {
    EXPECT_TRUE(Dynamic().isNull());
    EXPECT_TRUE(Dynamic(nullptr).isNull());
    // A null pointer, an absent text and an empty list pointer all become the null value, rather
    // than a text or list with nothing behind it.
    EXPECT_TRUE(Dynamic(static_cast<const char*>(nullptr)).isNull());
    EXPECT_TRUE(Dynamic(runtime::NullableText()).isNull());
    EXPECT_TRUE(Dynamic(runtime::ListPtr()).isNull());
    EXPECT_TRUE(Dynamic(true).isBool());
    EXPECT_TRUE(Dynamic(3).isInt());
    EXPECT_TRUE(Dynamic(3.0).isFloat());
    EXPECT_FALSE(Dynamic(3).isFloat());
    EXPECT_TRUE(Dynamic(3).isNumber());
    EXPECT_TRUE(Dynamic(3.5).isNumber());
    // A boolean is not a number by kind, although it converts to 0 or 1 and compares equal to
    // those.
    EXPECT_FALSE(Dynamic(true).isNumber());
    EXPECT_TRUE(Dynamic("").isText());
    EXPECT_EQ(Dynamic("").text(), "");
    EXPECT_TRUE(Dynamic(std::string("a")).isText());
    EXPECT_TRUE(Dynamic::newList().isList());
    EXPECT_TRUE(Dynamic::newTextMap().isTextMap());
    EXPECT_TRUE(Dynamic::newIntMap().isIntMap());
    // Wider integers stay Int when they fit, else become Float.
    EXPECT_TRUE(Dynamic(std::int64_t{5}).isInt());
    // 2 to the power 40 does not fit 32 bits, but a double holds it exactly, so the comparison
    // below can be exact.
    EXPECT_TRUE(Dynamic(std::int64_t{1} << 40).isFloat());
    EXPECT_EQ(Dynamic(std::int64_t{1} << 40).numberValue(), 1099511627776.0);
    EXPECT_TRUE(Dynamic(4000000000u).isFloat());
}

TEST(DynamicKinds, ListsAreSharedByReference) {
    Dynamic a = Dynamic::newList();
    Dynamic b = a;
    b.list()->push_back(1);
    EXPECT_EQ(a.list()->size(), 1u);
    EXPECT_TRUE(a.identical(b));
}

// A value moved out of is left as something every reader can take: null for
// the kinds that hold a share (a text read from it would find no string),
// the same number or boolean for the others.
TEST(DynamicKinds, AMovedFromValueIsNullOrKeepsItsNumber) {
    const Dynamic shared[] = {Dynamic("text"), Dynamic::newList(), Dynamic::newTextMap(), Dynamic::newIntMap(),
                              Dynamic(std::make_shared<runtime::Object>())};
    for (const Dynamic& original : shared) {
        // Moves are made from copies, so that original remains available to compare with.
        Dynamic from = original;
        Dynamic to(std::move(from));
        EXPECT_TRUE(from.isNull()) << original.toText();  // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(from.toText(), "null");  // NOLINT(bugprone-use-after-move)
        EXPECT_TRUE(to.identical(original));
        Dynamic assigned;
        Dynamic again = original;
        // Move assignment is separate code from the move constructor above and has to leave the
        // same null behind.
        assigned = std::move(again);
        EXPECT_TRUE(again.isNull());  // NOLINT(bugprone-use-after-move)
        EXPECT_TRUE(assigned.identical(original));
    }
    Dynamic number(7);
    Dynamic moved(std::move(number));
    EXPECT_EQ(number.intValue(), 7);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.intValue(), 7);
}

// objectAs hands out the held object as its own class or any class it
// derives from (one it does not, or another kind of value, gives null), and
// the pointer it gives shares the value's ownership of the object.
struct Shape : runtime::Object {};
struct Circle : Shape {};
struct Wheel : Circle {};
// Has no tie to runtime::Object. A value holding an object can reach this base only by going
// through the object's real class.
struct Named {
    virtual ~Named() = default;
};
// The two bases are separate parts of one object, so a pointer to the Named part may differ from a
// pointer to the whole.
struct Tag : runtime::Object, Named {};

TEST(DynamicKinds, ObjectAsTakesItsOwnClassOrABaseOfIt) {
    auto wheel = std::make_shared<Wheel>();
    const Dynamic value(wheel);
    EXPECT_EQ(value.objectAs<Wheel>().get(), wheel.get());
    EXPECT_EQ(value.objectAs<Circle>().get(), wheel.get());
    // Asking for a const class is allowed and gives the same object.
    EXPECT_EQ(value.objectAs<const Shape>().get(), wheel.get());
    EXPECT_EQ(value.objectAs<runtime::Object>().get(), wheel.get());
    EXPECT_FALSE(value.objectAs<Tag>());
    EXPECT_FALSE(value.objectAs<Named>());
    {
        auto held = value.objectAs<Wheel>();
        EXPECT_EQ(wheel.use_count(), 3);  // wheel, the value and held
    }
    EXPECT_EQ(wheel.use_count(), 2);

    const Dynamic circle(std::make_shared<Circle>());
    // The request is checked against the object's real class: a plain Circle is no Wheel, even
    // though each Wheel is a Circle.
    EXPECT_FALSE(circle.objectAs<Wheel>());
    EXPECT_TRUE(circle.objectAs<Circle>());
    auto tag = std::make_shared<Tag>();
    // The static_cast moves the pointer to the Named part, which is the address objectAs must
    // return as well.
    EXPECT_EQ(Dynamic(tag).objectAs<Named>().get(), static_cast<Named*>(tag.get()));
    EXPECT_EQ(Dynamic(tag).objectAs<Tag>().get(), tag.get());
    EXPECT_FALSE(Dynamic().objectAs<Wheel>());
    EXPECT_FALSE(Dynamic(3).objectAs<runtime::Object>());
    EXPECT_FALSE(Dynamic("wheel").objectAs<runtime::Object>());
}

struct TextCase {
    Dynamic value;
    const char* text;
};

TEST(DynamicText, TextForms) {
    // Keys go in as b then a, and below as 7 then -1, while the expected texts list them in key
    // order.
    auto map = Dynamic::newTextMap();
    (*map.textMap())["b"] = 2;
    (*map.textMap())["a"] = "x";
    auto imap = Dynamic::newIntMap();
    (*imap.intMap())[7] = true;
    (*imap.intMap())[-1] = Dynamic();
    // Floats print with up to 15 significant digits, so one third gives fifteen threes and 0.1
    // stays short. A whole Float prints without a decimal point: 1.0 and the Int 1 have the same
    // text.
    const TextCase cases[] = {
        {Dynamic(), "null"},
        {true, "true"},
        {false, "false"},
        {0, "0"},
        {-42, "-42"},
        {1.0, "1"},
        {-3.0, "-3"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e20, "1e+20"},
        {1.5e-7, "1.5e-07"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {"", ""},
        {"hello", "hello"},
        {listOf({}), "[]"},
        {listOf({1, "a", true, Dynamic(), 2.5}), "[1,a,true,null,2.5]"},
        {listOf({listOf({1}), listOf({})}), "[[1],[]]"},
        {map, "{a => x, b => 2}"},
        {imap, "{-1 => null, 7 => true}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.toText(), c.text) << c.text;
    // The text does not tell one function from another, so it cannot serve as an identity.
    EXPECT_EQ(runtime::makeFunction([](const List&) {}).toText(), "<function>");
}

TEST(DynamicText, ListHoldingItselfPrintsOnce) {
    Dynamic a = Dynamic::newList();
    a.list()->push_back(1);
    a.list()->push_back(a);
    a.list()->push_back(a);
    // The list is recognised while it is still being printed, and each mention of it inside itself
    // becomes a short mark instead of another descent.
    EXPECT_EQ(a.toText(), "[1,[...],[...]]");
    a.list()->clear();  // break the cycle
}

// An object whose text form adds entries to the map that holds it.
struct GrowsItsMap : runtime::Object {
    // Does not own the map. A shared pointer would close a ring, since the map already owns this
    // object.
    runtime::TextMap* map = nullptr;
    std::string toString() const override {
        // The keys k0 to k63 sort after a and b, so a printer still walking the live map would
        // come across them.
        for (int i = 0; i < 64; ++i) (*map)["k" + std::to_string(i)] = i;
        return "grower";
    }
};

TEST(DynamicText, MapChangedByAnEntrysTextFormPrintsWhatItHeld) {
    Dynamic m = Dynamic::newTextMap();
    auto grower = std::make_shared<GrowsItsMap>();
    grower->map = m.textMap().get();
    (*m.textMap())["a"] = Dynamic(grower);
    (*m.textMap())["b"] = 2;
    EXPECT_EQ(m.toText(), "{a => grower, b => 2}");
    // The two original entries plus the 64 added during printing: the additions stay in the map
    // although they were left out of the text.
    EXPECT_EQ(m.textMap()->size(), 66u);
}

TEST(DynamicText, NullableText) {
    // Absence and emptiness are kept apart: null gives no text at all, while an empty text gives a
    // string of length 0.
    EXPECT_EQ(Dynamic().toNullableText(), std::nullopt);
    EXPECT_EQ(Dynamic("").toNullableText(), std::optional<std::string>(""));
    EXPECT_EQ(Dynamic(2.5).toNullableText(), std::optional<std::string>("2.5"));
}

// Also used by the ParseInt test, where value holds the text to read.
struct IntCase {
    Dynamic value;
    std::int32_t expected;
};

TEST(DynamicConversions, ToInt) {
    // Text is read after leading spaces and a sign, up to the first character that does not
    // belong, and is clamped when too large: 99999999999 gives 2147483647. A Float is cut towards
    // zero and wraps instead: 4294967301 is 2 to the power 32 plus 5 and gives 5. NaN gives the
    // smallest Int, and a value with no number in it gives 0.
    const IntCase cases[] = {
        {Dynamic(), 0},
        {7, 7},
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {true, 1},
        {false, 0},
        {"12abc", 12},
        {"  -7", -7},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {"3.9", 3},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483648},
        {kNaN, std::numeric_limits<std::int32_t>::min()},
        {2147483647.9, 2147483647},
        {-2147483648.5, -2147483648},
        // Outside 32 bits: the low 32 bits of the 64-bit truncation.
        {2147483648.0, -2147483648},
        {4294967296.0 + 5.0, 5},
        {-4294967296.0 - 1.0, -1},
        // Outside 64 bits, infinities included: 0.
        {1e19, 0},
        {kInf, 0},
        {-kInf, 0},
        {Dynamic::newList(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.toInt(), c.expected) << c.value.toText();
}

struct FloatCase {
    Dynamic value;
    double expected;
};

TEST(DynamicConversions, ToFloat) {
    // Text gives the number it begins with, hexadecimal included, and 0 when there is none. A
    // container also gives 0.
    const FloatCase cases[] = {
        {Dynamic(), 0},   {3, 3},        {2.5, 2.5},         {true, 1},   {false, 0}, {" 42.5kg", 42.5},
        {"1e3", 1000},    {"abc", 0},    {"", 0},            {"-.5", -0.5}, {"0x10", 16},
        {Dynamic::newList(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.toFloat(), c.expected) << c.value.toText();
    EXPECT_TRUE(std::isnan(Dynamic(kNaN).toFloat()));
    // The word nan counts as a number here, unlike abc, which falls back to 0.
    EXPECT_TRUE(std::isnan(Dynamic("nan").toFloat()));
}

struct BoolCase {
    Dynamic value;
    bool expected;
};

TEST(DynamicConversions, ToBool) {
    // Each row agrees with asking whether toInt gives something other than 0. That is why 0.5 is
    // false, -1.5 is true, the text true is false, and NaN, which converts to the smallest Int, is
    // true.
    const BoolCase cases[] = {
        {Dynamic(), false}, {true, true}, {false, false}, {0.5, false}, {-1.5, true}, {2, true},
        {0, false},         {"1", true},  {"true", false}, {"0", false}, {kNaN, true},
        {Dynamic::newList(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.toBool(), c.expected) << c.value.toText();
}

TEST(DynamicReaders, LeadingNumber) {
    // An exponent is taken when digits come before it, so -3e2x reads as -300. A number too large
    // for a double becomes infinity instead of being refused.
    const FloatCase cases[] = {
        {"12abc", 12}, {" 42.5kg", 42.5}, {"\t-3e2x", -300}, {"+.25", 0.25}, {"1e999", kInf}, {"inf", kInf},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::readLeadingNumber(c.value.text()), c.expected) << c.value.text();
    // NaN reports that no number was found, which keeps it apart from a text that really says 0. A
    // lone sign, a lone point, an exponent without digits and a doubled sign are refused.
    for (const char* refused : {"", "abc", " ", "-", ".", "e5", "+-1"})
        EXPECT_TRUE(std::isnan(runtime::readLeadingNumber(refused))) << refused;
    // Here a missing number becomes 0, whereas parseFloatValue on the next line passes NaN on.
    EXPECT_EQ(runtime::readLeadingFloat("abc"), 0);
    EXPECT_TRUE(std::isnan(runtime::parseFloatValue("x1")));
    EXPECT_EQ(runtime::parseFloatValue("3.25 m"), 3.25);
}

TEST(DynamicReaders, ParseInt) {
    // A 0x prefix in either case selects base 16, also after a sign, and gives 0 when no
    // hexadecimal digit follows. Leading zeros do not select octal. A large value wraps to 32
    // bits, 4294967297 giving 1, while toInt clamps text that is too large.
    const IntCase cases[] = {
        {"12", 12},     {"  -34x", -34}, {"+7", 7},         {"0x1F", 31}, {"0XfF", 255}, {"-0x10", -16},
        {"0x", 0},      {"0xg", 0},      {"3.9", 3},        {"007", 7},   {"4294967297", 1},
    };
    for (const auto& c : cases) {
        Dynamic r = runtime::parseIntValue(c.value.text());
        // Stops the test when nothing was parsed, because intValue below expects an Int.
        ASSERT_TRUE(r.isInt()) << c.value.text();
        EXPECT_EQ(r.intValue(), c.expected) << c.value.text();
    }
    // Text without leading digits gives null and not 0, so a caller can tell it from a real zero;
    // toInt makes no such difference.
    for (const char* refused : {"", "abc", "-", " +", "x12", ".5"})
        EXPECT_TRUE(runtime::parseIntValue(refused).isNull()) << refused;
}

struct EqualityCase {
    Dynamic a, b;
    bool equal;
};

TEST(DynamicEquality, Rules) {
    Dynamic list = Dynamic::newList();
    Dynamic other = Dynamic::newList();
    // Two functions made from the same code, used below to show that functions are compared by
    // identity and not by what they do.
    Dynamic f = runtime::makeFunction([](const List&) {});
    Dynamic g = runtime::makeFunction([](const List&) {});
    Dynamic tm = Dynamic::newTextMap();
    // Null equals nothing but null in these rows. Numbers and booleans compare by numeric value,
    // so true equals 1 but not 2. A text does not equal a number or boolean, yet it equals a list
    // or function whose text form is the same. Two containers or two functions are equal when they
    // are the same object.
    const EqualityCase cases[] = {
        {Dynamic(), Dynamic(), true},
        {Dynamic(), 0, false},
        {Dynamic(), "", false},
        {Dynamic(), false, false},
        {3, 3.0, true},
        {3, 3, true},
        {3, 4, false},
        {true, 1, true},
        {true, 1.0, true},
        {false, 0, true},
        {true, 2, false},
        {true, true, true},
        {true, false, false},
        {kNaN, kNaN, false},
        {kNaN, 0, false},
        {"3", 3, false},
        {3, "3", false},
        {"true", true, false},
        {"a", "a", true},
        {"a", "b", false},
        {"", "", true},
        {"[]", list, true},
        {list, "[]", true},
        {list, list, true},
        {list, other, false},
        {list, 0, true},  // a non-number counts as 0 against a number
        {1, list, false},
        {tm, tm, true},
        {tm, list, false},
        {f, f, true},
        {f, g, false},
        {f, "<function>", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.toText() << " vs " << c.b.toText();
    }
}

TEST(DynamicEquality, IdenticalIsStricter) {
    // The kind counts here, so an Int and a Float of equal value differ. NaN is identical to NaN,
    // texts match by content, and lists match only when they are the same list, even if both are
    // empty.
    EXPECT_FALSE(Dynamic(3).identical(Dynamic(3.0)));
    EXPECT_TRUE(Dynamic(kNaN).identical(Dynamic(kNaN)));
    EXPECT_TRUE(Dynamic("a").identical(Dynamic("a")));
    EXPECT_FALSE(Dynamic::newList().identical(Dynamic::newList()));
}

TEST(DynamicCopy, DeepCopyOfContainers) {
    // This list is reached by three ways below, twice directly and once through the map, to show
    // that the copy keeps the sharing.
    Dynamic inner = listOf({1, 2});
    Dynamic map = Dynamic::newTextMap();
    (*map.textMap())["k"] = inner;
    Dynamic src = listOf({inner, inner, map, runtime::makeFunction([](const List&) {}), "t"});
    Dynamic copy = src.deepCopy();
    ASSERT_TRUE(copy.isList());
    ASSERT_EQ(copy.list()->size(), 5u);
    EXPECT_FALSE(copy.list()->at(0).identical(inner));
    // One copy per source: both references lead to it, and so does the map.
    EXPECT_TRUE(copy.list()->at(0).identical(copy.list()->at(1)));
    EXPECT_TRUE(copy.list()->at(2).textMap()->at("k").identical(copy.list()->at(0)));
    // A function is not carried over: its place holds null, so the elements after it keep their
    // positions.
    EXPECT_TRUE(copy.list()->at(3).isNull());
    EXPECT_EQ(copy.toText(), "[[1,2],[1,2],{k => [1,2]},null,t]");
    // The source grows after the copy was made, and the copy must still show two elements.
    inner.list()->push_back(3);
    EXPECT_EQ(copy.list()->at(0).toText(), "[1,2]");
}

TEST(DynamicCopy, CycleCopiesOnce) {
    Dynamic a = Dynamic::newList();
    a.list()->push_back(a);
    Dynamic c = a.deepCopy();
    // The element inside the copy leads to the copy itself and not back to the source list.
    EXPECT_TRUE(c.list()->at(0).identical(c));
    EXPECT_FALSE(c.identical(a));
    // Both lists own themselves through their element, so without clearing them neither would be
    // released.
    a.list()->clear();
    c.list()->clear();
}

TEST(DynamicCall, CallsFunctionsAndRefusesOthers) {
    Dynamic f = runtime::makeFunction([](const List& args) { return Dynamic(static_cast<int>(args.size())); });
    EXPECT_EQ(f.call({1, 2, 3}).intValue(), 3);
    try {
        Dynamic().call();
        // Reached only when the call above does not throw. The catch clause then checks that the
        // failure carries a text, and exactly which one.
        FAIL() << "no failure";
    } catch (const runtime::Failure& e) {
        EXPECT_TRUE(e.isText());
        EXPECT_EQ(e.text(), "Null Function Pointer");
    }
}

}  // namespace

namespace {

// The loose readers of the scripting interface stand on these primitives:
// each case is the reader written out over Dynamic, checked on the cases the
// behaviours rely on.
bool asBoolean(const Dynamic& v) { return v == Dynamic(true) || v.toText() == "true"; }
double asNumber(const Dynamic& v) {
    // Null has to be handled before the last line, where its text form would contain no number and
    // give NaN instead of 0.
    if (v.isNull()) return 0;
    if (v.isNumber()) return v.numberValue();
    if (v.isBool()) return v.boolValue() ? 1 : 0;
    return runtime::readLeadingNumber(v.toText());
}

TEST(DynamicReaders, LooseReadersOfTheScriptingInterface) {
    struct BoolCase {
        Dynamic v;
        bool expected;
    };
    // Equality with true accepts 1 and 1.0 but not 2, and the text form accepts exactly the
    // lower-case word, so True, TRUE and the text 1 are false.
    const BoolCase bools[] = {{1.0, true}, {1, true},      {"true", true},   {"True", false}, {Dynamic(), false},
                              {"TRUE", false}, {"1", false}, {0, false},     {2, false},      {true, true}};
    for (const auto& c : bools) EXPECT_EQ(asBoolean(c.v), c.expected) << c.v.toText();

    EXPECT_EQ(asNumber(" 42.5kg"), 42.5);
    EXPECT_TRUE(std::isnan(asNumber("abc")));
    EXPECT_EQ(asNumber(true), 1);
    EXPECT_TRUE(std::isnan(asNumber(Dynamic::newList())));  // "[]" holds no number
    // The text form is [5], and the bracket in front keeps the reader from reaching the digit.
    EXPECT_TRUE(std::isnan(asNumber(Dynamic::newList({5}))));
}

}  // namespace

// Containers nested far deeper than the stack could recurse are freed, from
// the outside in, on a bounded stack; so is a chain held only from inside.
TEST(DynamicRelease, DeeplyNestedContainersAreFreedWithoutRecursing) {
    for (int kind = 0; kind < 3; ++kind) {
        runtime::Dynamic outer = kind == 0 ? runtime::Dynamic::newList()
                                           : kind == 1 ? runtime::Dynamic::newTextMap() : runtime::Dynamic::newIntMap();
        // Follows the innermost container while outer holds on to the outermost one.
        runtime::Dynamic at = outer;
        for (int i = 0; i < 200000; ++i) {
            runtime::Dynamic inner = kind == 0   ? runtime::Dynamic::newList()
                                     : kind == 1 ? runtime::Dynamic::newTextMap()
                                                 : runtime::Dynamic::newIntMap();
            if (kind == 0) at.list()->push_back(inner);
            else if (kind == 1) (*at.textMap())["next"] = inner;
            else (*at.intMap())[0] = inner;
            // Steps inwards; the container just left is now kept alive by the one around it.
            at = inner;
        }
        // Lets go of the innermost container first, so that outer is the sole remaining hold on
        // the chain and the next line releases all 200000 levels in one go.
        at = runtime::Dynamic();
        outer = runtime::Dynamic();  // would overflow the stack if freed recursively
    }
    // There is no value to compare: the test passes by getting here without exhausting the stack.
    SUCCEED();
}
