#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "runtime/Object.h"

namespace runtime {

class Dynamic;
class Function;

/// A list value (runtime/List.h): shared and mutable, so every copy of the
/// Dynamic sees the same elements.
class List;
using ListPtr = std::shared_ptr<List>;
/// A map keyed by text; keys iterate in byte order.
using TextMap = std::map<std::string, Dynamic, std::less<>>;
using TextMapPtr = std::shared_ptr<TextMap>;
/// A map keyed by 32-bit integers.
using IntMap = std::map<std::int32_t, Dynamic>;
using IntMapPtr = std::shared_ptr<IntMap>;
using FunctionPtr = std::shared_ptr<const Function>;
/// Text that may be missing (the null text), which is not the empty text.
using NullableText = std::optional<std::string>;

/// The tagged value that crosses every name-based interface.
class Dynamic {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Float, Text, List, TextMap, IntMap, Object, Function };

    Dynamic() noexcept : num_{} {}
    Dynamic(std::nullptr_t) noexcept : num_{} {}
    Dynamic(const Dynamic&) = default;
    /// A value whose share moved out is left null, never a text or container
    /// without one; a number or boolean is copied.
    Dynamic(Dynamic&& other) noexcept : kind_(other.kind_), num_(other.num_), ref_(std::move(other.ref_)) {
        if (kind_ >= Kind::Text) other.kind_ = Kind::Null;
    }
    Dynamic& operator=(const Dynamic& other) {
        Dynamic copy(other);
        swap(copy);
        return *this;
    }
    Dynamic& operator=(Dynamic&& other) noexcept {
        Dynamic taken(std::move(other));
        swap(taken);
        return *this;
    }
    /// The last reference to a list or map is released without recursing
    /// into it, so that containers nested to any depth are freed on a
    /// bounded stack.
    ~Dynamic() {
        if (kind_ >= Kind::List && kind_ <= Kind::IntMap && ref_ && ref_.use_count() == 1) releaseContainer(std::move(ref_));
    }
    /// `*this = Dynamic(i)`, made in place when this holds no reference (a
    /// null, a flag or a number), as a reader refilling one value does.
    void setInt(std::int32_t i) noexcept {
        if (kind_ >= Kind::Text) [[unlikely]] {
            *this = Dynamic(i);
            return;
        }
        kind_ = Kind::Int;
        num_.i = i;
    }
    void swap(Dynamic& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(num_, other.num_);
        ref_.swap(other.ref_);
    }
    Dynamic(bool b) noexcept : kind_(Kind::Bool) { num_.b = b; }
    Dynamic(std::int32_t i) noexcept : kind_(Kind::Int) { num_.i = i; }
    /// Other integer types: an Int when the value fits in 32 bits, else a Float.
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, std::int32_t>)
    Dynamic(T v) noexcept {
        if (std::in_range<std::int32_t>(v)) {
            kind_ = Kind::Int;
            num_.i = static_cast<std::int32_t>(v);
        } else {
            kind_ = Kind::Float;
            num_.f = static_cast<double>(v);
        }
    }
    Dynamic(double f) noexcept : kind_(Kind::Float) { num_.f = f; }
    Dynamic(float f) noexcept : Dynamic(static_cast<double>(f)) {}
    /// A null pointer gives null.
    Dynamic(const char* text);
    Dynamic(std::string text);
    Dynamic(std::string_view text);
    /// The null text gives null.
    Dynamic(const NullableText& text);
    Dynamic(ListPtr list);
    Dynamic(TextMapPtr map);
    Dynamic(IntMapPtr map);
    Dynamic(FunctionPtr function);
    template <class T>
        requires std::derived_from<T, Object>
    Dynamic(std::shared_ptr<T> object) : Dynamic(ObjectPtr(std::move(object)), 0) {}

    /// A new empty list, or one with the given elements.
    static Dynamic newList();
    static Dynamic newList(List elements);
    static Dynamic newTextMap();
    static Dynamic newIntMap();

    Kind kind() const noexcept { return kind_; }
    bool isNull() const noexcept { return kind_ == Kind::Null; }
    bool isBool() const noexcept { return kind_ == Kind::Bool; }
    bool isInt() const noexcept { return kind_ == Kind::Int; }
    /// Only a Float; see isNumber for "any number".
    bool isFloat() const noexcept { return kind_ == Kind::Float; }
    bool isNumber() const noexcept { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool isText() const noexcept { return kind_ == Kind::Text; }
    bool isList() const noexcept { return kind_ == Kind::List; }
    bool isTextMap() const noexcept { return kind_ == Kind::TextMap; }
    bool isIntMap() const noexcept { return kind_ == Kind::IntMap; }
    bool isObject() const noexcept { return kind_ == Kind::Object; }
    bool isFunction() const noexcept { return kind_ == Kind::Function; }

    // Raw accessors: the held value when the kind matches, else a neutral one.
    bool boolValue() const noexcept { return kind_ == Kind::Bool && num_.b; }
    std::int32_t intValue() const noexcept { return kind_ == Kind::Int ? num_.i : 0; }
    /// The number of an Int or a Float; 0 for anything else.
    double numberValue() const noexcept;
    /// The held text; the empty text for other kinds.
    const std::string& text() const noexcept;
    ListPtr list() const noexcept;
    TextMapPtr textMap() const noexcept;
    IntMapPtr intMap() const noexcept;
    ObjectPtr object() const noexcept;
    /// The held object when it is a T (or derived from it), else null.
    template <class T>
    std::shared_ptr<T> objectAs() const noexcept {
        // An object of exactly T, the common case, without the walk of the
        // class tree: one compare of the class's type information (a
        // second copy of it, as a shared library may hold, takes the walk).
        if constexpr (requires(Object* o) { static_cast<T*>(o); }) {
            if (Object* o = objectIn(); o && &typeid(*o) == &typeid(T))
                return std::shared_ptr<T>(ref_, static_cast<T*>(o));
        }
        return std::dynamic_pointer_cast<T>(object());
    }
    FunctionPtr function() const noexcept;
    /// The held callable without taking a reference to it (null for other
    /// kinds); valid while this value holds it.
    const Function* callable() const noexcept {
        return kind_ == Kind::Function ? static_cast<const Function*>(ref_.get()) : nullptr;
    }
    /// The held list without taking a reference to it (null for other
    /// kinds); valid while this value holds it.
    List* listIn() const noexcept {
        return kind_ == Kind::List ? const_cast<List*>(static_cast<const List*>(ref_.get())) : nullptr;
    }
    /// The held object without taking a reference to it (null for other
    /// kinds); valid while this value holds it.
    Object* objectIn() const noexcept {
        return kind_ == Kind::Object ? const_cast<Object*>(static_cast<const Object*>(ref_.get())) : nullptr;
    }

    // Conversions of the by-name interface; none of them fails.
    /// null 0; Int itself; Float truncated (see truncateToInt); Bool 1/0;
    /// text by atoi rules; any other value 0.
    std::int32_t toInt() const;
    /// null 0; numbers as they are; Bool 1/0; text by atof rules; others 0.
    double toFloat() const;
    /// A Bool as it is; anything else: toInt() != 0.
    bool toBool() const;
    /// The text form: "null", "true"/"false", decimal numbers, the text
    /// itself, "[a,b]" for lists, "{k => v, ...}" for maps, the object's
    /// toString(), "<function>" for callables.
    std::string toText() const;
    /// As toText, but null gives the null text.
    NullableText toNullableText() const;

    /// Calls a Function value with the arguments; fails with
    /// "Null Function Pointer" for any other kind.
    Dynamic call(const List& args) const;
    Dynamic call() const;

    /// Lists and maps are copied element by element (shared references and
    /// cycles copied once); objects of a class that can be created empty are
    /// copied field by field; other objects are kept; functions give null.
    Dynamic deepCopy() const;

    /// The same value: same kind and same payload, containers and objects by
    /// identity. Stricter than operator==.
    bool identical(const Dynamic& other) const noexcept;

    /// The system's value equality (see equals()).
    friend bool operator==(const Dynamic& a, const Dynamic& b) { return equals(a, b); }
    /// Null equals only null; Bools count as 1/0 and numbers compare by
    /// value (NaN equals nothing); texts by characters, never equal to a
    /// number; a text and another value by that value's text form; a number
    /// and a non-number by 0; everything else by identity (functions by
    /// Function::equals).
    static bool equals(const Dynamic& a, const Dynamic& b);

private:
    Dynamic(ObjectPtr object, int);
    static void releaseContainer(std::shared_ptr<const void> container) noexcept;

    Kind kind_ = Kind::Null;
    union {
        bool b;
        std::int32_t i;
        double f;
    } num_;
    // Text (const std::string), List, TextMap, IntMap, Object or Function.
    std::shared_ptr<const void> ref_;
};

using DynamicKind = Dynamic::Kind;

// Inline: the listener walk, every list read and every view read from a
// data file go through these.
inline Dynamic::Dynamic(ListPtr list) : num_{} {
    if (list) {
        kind_ = Kind::List;
        ref_ = std::move(list);
    }
}

inline Dynamic::Dynamic(FunctionPtr function) : num_{} {
    if (function) {
        kind_ = Kind::Function;
        ref_ = std::move(function);
    }
}

inline Dynamic::Dynamic(ObjectPtr object, int) : num_{} {
    if (object) {
        kind_ = Kind::Object;
        ref_ = std::move(object);
    }
}

inline ObjectPtr Dynamic::object() const noexcept {
    if (kind_ != Kind::Object) return nullptr;
    return std::const_pointer_cast<Object>(std::static_pointer_cast<const Object>(ref_));
}

inline ListPtr Dynamic::list() const noexcept {
    if (kind_ != Kind::List) return nullptr;
    return std::const_pointer_cast<List>(std::static_pointer_cast<const List>(ref_));
}

inline FunctionPtr Dynamic::function() const noexcept {
    if (kind_ != Kind::Function) return nullptr;
    return std::static_pointer_cast<const Function>(ref_);
}

// Number readers and writers shared by the conversions above.

/// Truncation toward zero; NaN gives INT32_MIN; a value outside the 32-bit
/// range gives the low 32 bits of its truncation to 64 bits, and 0 when even
/// that does not fit (the infinities included).
std::int32_t truncateToInt(double value) noexcept;
/// atoi: leading blanks, an optional sign, decimal digits; 0 when none.
/// Saturates at the 32-bit limits.
std::int32_t readLeadingInt(std::string_view text) noexcept;
/// strtod on the decimal forms: leading blanks, sign, digits, fraction,
/// exponent, "inf"/"infinity"/"nan"; NaN when no number starts the text.
double readLeadingNumber(std::string_view text) noexcept;
/// atof: as readLeadingNumber but 0 when no number starts the text.
double readLeadingFloat(std::string_view text) noexcept;
/// parseInt: blanks, sign, then "0x"/"0X" and hexadecimal digits or decimal
/// digits (strtol rules); null when no digit is read, else an Int (the low
/// 32 bits when the number is larger).
Dynamic parseIntValue(std::string_view text);
/// parseFloat: as readLeadingNumber (NaN when refused).
double parseFloatValue(std::string_view text) noexcept;
/// The text form of a Float: "NaN", "Infinity", "-Infinity", else the
/// digits "%.15g" gives (1.0 gives "1", 0.1 gives "0.1").
std::string formatFloat(double value);

}  // namespace runtime

#include "runtime/List.h"
