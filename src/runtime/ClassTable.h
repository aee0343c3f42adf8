#pragma once

// Member tables of classes reached by name. Include this in the .cpp that
// defines a table; headers need only RUNTIME_CLASS from runtime/Class.h.
//
//   // Knight.h
//   class Knight : public Actor {
//       RUNTIME_CLASS(Knight, Actor)
//   public:
//       Knight(int hp, std::optional<double> speed);
//       int hp = 0;
//       std::shared_ptr<Horse> horse;
//       std::vector<double> marks;                     // answers as a copied list
//       std::function<void(int)> onHit;                // answers as a callable
//       static double gravity;
//       void hit(int damage, double force);
//       Knight& heal(int amount);                      // answers with the knight
//       double get_speed() const;
//       void set_speed(double v);
//       static int count();
//   };
//
//   // Knight.cpp
//   RUNTIME_CLASS_TABLE(Knight, "game.actors.Knight")
//       RUNTIME_FIELD(hp)
//       RUNTIME_FIELD_KEEP(horse)                      // a value of another class is ignored
//                                                      // (_NONNULL: null too; _READONLY;
//                                                      // _UNLISTED: not in listFields)
//       RUNTIME_FIELD(marks)
//       RUNTIME_FIELD(onHit)
//       RUNTIME_METHOD(hit, 1.5)                       // force defaults to 1.5
//       RUNTIME_METHOD(heal)
//       RUNTIME_PROPERTY(speed, get_speed, set_speed)  // a property, not a field
//       RUNTIME_STATIC_FIELD(gravity)
//       RUNTIME_STATIC_METHOD(count)
//       RUNTIME_CONSTRUCTOR(int, std::optional<double>)
//   RUNTIME_CLASS_TABLE_END(Knight)
//
// Kinds of fields, parameters and results (Convert below):
// - int32_t, double, float, bool, other integers and enums (through Int);
// - std::string (null reads as ""), NullableText (null stays null);
// - ListPtr, TextMapPtr, IntMapPtr, FunctionPtr, Dynamic: shared as they are,
//   so a list or map field answers live;
// - std::vector<K>, std::map/unordered_map keyed by text or Int: copied both
//   ways, each element converted to or from K;
// - std::shared_ptr<T> and std::weak_ptr<T> for T derived from Object: a
//   value of another class converts to null; a copyable T by value (a point,
//   a rectangle) is a copy;
// - std::function<R(A...)>: a callable value; a value read back is the
//   callable it was made from;
// - std::optional<K>: null (or a missing argument) leaves it not given;
// - a result T& with T derived from Object: the object itself (chaining).
//
// Defaults: RUNTIME_METHOD(name, d1, d2) gives the last two parameters the
// values d1 and d2 when an argument is missing or null.

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/Class.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dynamic.h"
#include "runtime/Function.h"

namespace runtime {

/// The conversions of the by-name interface, from a Dynamic to a C++ kind
/// (`from`, never failing) and back (`to`). `accepts` tells whether a value
/// is of the kind at all (a field that keeps its value on a wrong class
/// asks it); kinds that take anything leave it out.
template <class T, class = void>
struct Convert;

template <>
struct Convert<Dynamic> {
    static Dynamic from(const Dynamic& v) { return v; }
    static Dynamic to(const Dynamic& v) { return v; }
};
template <>
struct Convert<std::int32_t> {
    static std::int32_t from(const Dynamic& v) { return v.toInt(); }
    static Dynamic to(std::int32_t v) { return v; }
};
template <>
struct Convert<double> {
    static double from(const Dynamic& v) { return v.toFloat(); }
    static Dynamic to(double v) { return v; }
};
template <>
struct Convert<float> {
    static float from(const Dynamic& v) { return static_cast<float>(v.toFloat()); }
    static Dynamic to(float v) { return static_cast<double>(v); }
};
template <>
struct Convert<bool> {
    static bool from(const Dynamic& v) { return v.toBool(); }
    static Dynamic to(bool v) { return v; }
};
/// Integers of other widths go through the 32-bit conversion (keeping its
/// low bits, as the system's integers do); 64-bit ones through the float,
/// clamped to their range, NaN giving 0.
template <class T>
struct Convert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                   !std::is_same_v<T, std::int32_t>>> {
    static T from(const Dynamic& v) {
        if constexpr (sizeof(T) <= 4) {
            return static_cast<T>(v.toInt());
        } else {
            if (v.isInt()) return static_cast<T>(v.intValue());
            double d = v.toFloat();
            if (std::isnan(d)) return 0;
            if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
            if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
            return static_cast<T>(d);
        }
    }
    static Dynamic to(T v) { return Dynamic(v); }
};
template <class E>
struct Convert<E, std::enable_if_t<std::is_enum_v<E>>> {
    static E from(const Dynamic& v) { return static_cast<E>(v.toInt()); }
    static Dynamic to(E v) { return Dynamic(static_cast<std::int32_t>(v)); }
};
template <>
struct Convert<std::string> {
    static std::string from(const Dynamic& v) { return v.isNull() ? std::string() : v.toText(); }
    static Dynamic to(const std::string& v) { return v; }
};
template <>
struct Convert<NullableText> {
    static NullableText from(const Dynamic& v) { return v.toNullableText(); }
    static Dynamic to(const NullableText& v) { return v; }
};
template <>
struct Convert<ListPtr> {
    static ListPtr from(const Dynamic& v) { return v.list(); }
    static Dynamic to(const ListPtr& v) { return v; }
    static bool accepts(const Dynamic& v) { return v.isNull() || v.isList(); }
};
template <>
struct Convert<TextMapPtr> {
    static TextMapPtr from(const Dynamic& v) { return v.textMap(); }
    static Dynamic to(const TextMapPtr& v) { return v; }
    static bool accepts(const Dynamic& v) { return v.isNull() || v.isTextMap(); }
};
template <>
struct Convert<IntMapPtr> {
    static IntMapPtr from(const Dynamic& v) { return v.intMap(); }
    static Dynamic to(const IntMapPtr& v) { return v; }
    static bool accepts(const Dynamic& v) { return v.isNull() || v.isIntMap(); }
};
template <>
struct Convert<FunctionPtr> {
    static FunctionPtr from(const Dynamic& v) { return v.function(); }
    static Dynamic to(const FunctionPtr& v) { return v; }
    static bool accepts(const Dynamic& v) { return v.isNull() || v.isFunction(); }
};
template <class T>
struct Convert<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static std::shared_ptr<T> from(const Dynamic& v) { return v.objectAs<T>(); }
    static Dynamic to(const std::shared_ptr<T>& v) { return Dynamic(v); }
    static bool accepts(const Dynamic& v) { return v.isNull() || v.objectAs<T>() != nullptr; }
};
/// A value object (a point, a rectangle) taken or given by value: a copy of
/// the object given, a default one for null or another class; a result is a
/// new shared copy.
template <class T>
struct Convert<T, std::enable_if_t<std::is_base_of_v<Object, T> && std::is_copy_constructible_v<T> &&
                                   std::is_default_constructible_v<T>>> {
    static T from(const Dynamic& v) {
        auto o = v.objectAs<T>();
        return o ? T(*o) : T();
    }
    static Dynamic to(const T& v) { return Dynamic(std::make_shared<T>(v)); }
    static bool accepts(const Dynamic& v) { return v.objectAs<T>() != nullptr; }
};
/// A back-reference: read as the object while it lives, null after.
template <class T>
struct Convert<std::weak_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static std::weak_ptr<T> from(const Dynamic& v) { return v.objectAs<T>(); }
    static Dynamic to(const std::weak_ptr<T>& v) { return Dynamic(v.lock()); }
    static bool accepts(const Dynamic& v) { return v.isNull() || v.objectAs<T>() != nullptr; }
};
// An optional text is NullableText itself; this covers the other kinds.
template <class T>
struct Convert<std::optional<T>, std::enable_if_t<!std::is_same_v<T, std::string>>> {
    static std::optional<T> from(const Dynamic& v) {
        if (v.isNull()) return std::nullopt;
        return Convert<T>::from(v);
    }
    static Dynamic to(const std::optional<T>& v) { return v ? Convert<T>::to(*v) : Dynamic(); }
};

/// Typed lists: a copy each way. A value that is not a list gives an empty
/// vector.
template <class T, class A>
struct Convert<std::vector<T, A>> {
    static std::vector<T, A> from(const Dynamic& v) {
        std::vector<T, A> out;
        if (auto l = v.list()) {
            out.reserve(l->size());
            for (const Dynamic& e : *l) out.push_back(Convert<T>::from(e));
        }
        return out;
    }
    static Dynamic to(const std::vector<T, A>& v) {
        auto l = std::make_shared<List>();
        l->reserve(v.size());
        for (const auto& e : v) l->push_back(Convert<T>::to(e));
        return Dynamic(std::move(l));
    }
    static bool accepts(const Dynamic& v) { return v.isNull() || v.isList(); }
};

namespace detail {
template <class M>
struct MapConvert {
    using Key = typename M::key_type;
    using Value = typename M::mapped_type;
    static constexpr bool textKeys = std::is_same_v<Key, std::string>;
    static M from(const Dynamic& v) {
        M out;
        if constexpr (textKeys) {
            if (auto m = v.textMap())
                for (const auto& [k, e] : *m) out.emplace(k, Convert<Value>::from(e));
        } else {
            if (auto m = v.intMap())
                for (const auto& [k, e] : *m) out.emplace(k, Convert<Value>::from(e));
        }
        return out;
    }
    static Dynamic to(const M& v) {
        Dynamic out = textKeys ? Dynamic::newTextMap() : Dynamic::newIntMap();
        if constexpr (textKeys) {
            auto m = out.textMap();
            for (const auto& [k, e] : v) (*m)[k] = Convert<Value>::to(e);
        } else {
            auto m = out.intMap();
            for (const auto& [k, e] : v) (*m)[k] = Convert<Value>::to(e);
        }
        return out;
    }
    static bool accepts(const Dynamic& v) { return v.isNull() || (textKeys ? v.isTextMap() : v.isIntMap()); }
};
}  // namespace detail

/// Typed maps keyed by text or Int: a copy each way.
template <class K, class V, class C, class A>
struct Convert<std::map<K, V, C, A>, std::enable_if_t<std::is_same_v<K, std::string> || std::is_same_v<K, std::int32_t>>>
    : detail::MapConvert<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct Convert<std::unordered_map<K, V, H, E, A>,
               std::enable_if_t<std::is_same_v<K, std::string> || std::is_same_v<K, std::int32_t>>>
    : detail::MapConvert<std::unordered_map<K, V, H, E, A>> {};

namespace detail {

template <class R, class... A>
class CallbackFunction;

/// A std::function made from a callable value: converts the arguments to
/// values, calls, converts the result back.
template <class R, class... A>
struct CallableValue {
    Dynamic fn;
    R operator()(A... a) const {
        List args{Convert<std::remove_cvref_t<A>>::to(a)...};
        if constexpr (std::is_void_v<R>) {
            fn.call(args);
        } else {
            return Convert<std::remove_cvref_t<R>>::from(fn.call(args));
        }
    }
};

/// A callable value made from a std::function.
template <class R, class... A>
class CallbackFunction final : public Function {
public:
    explicit CallbackFunction(std::function<R(A...)> f) : f_(std::move(f)) {}
    Dynamic call(const List& args) const override {
        return callWith(args, std::index_sequence_for<A...>{});
    }
    int arity() const noexcept override { return static_cast<int>(sizeof...(A)); }

private:
    template <std::size_t... I>
    Dynamic callWith(const List& args, std::index_sequence<I...>) const {
        static const Dynamic none;
        auto at = [&](std::size_t i) -> const Dynamic& { return i < args.size() ? args[i] : none; };
        if constexpr (std::is_void_v<R>) {
            f_(Convert<std::remove_cvref_t<A>>::from(at(I))...);
            return {};
        } else {
            return Convert<std::remove_cvref_t<R>>::to(f_(Convert<std::remove_cvref_t<A>>::from(at(I))...));
        }
    }
    std::function<R(A...)> f_;
};

}  // namespace detail

/// Callbacks: a callable value becomes a std::function and back; a
/// std::function made from a value gives that same value when read, so
/// that listeners set by name can be found and removed by name.
template <class R, class... A>
struct Convert<std::function<R(A...)>> {
    static std::function<R(A...)> from(const Dynamic& v) {
        if (!v.isFunction()) return nullptr;
        return detail::CallableValue<R, A...>{v};
    }
    static Dynamic to(const std::function<R(A...)>& f) {
        if (!f) return {};
        if (auto* made = f.template target<detail::CallableValue<R, A...>>()) return made->fn;
        return Dynamic(FunctionPtr(std::make_shared<detail::CallbackFunction<R, A...>>(f)));
    }
    static bool accepts(const Dynamic& v) { return v.isNull() || v.isFunction(); }
};

/// How a field answers by name, beyond its kind's conversion.
enum FieldFlags : unsigned {
    /// A value of another kind leaves the field as it is, instead of storing
    /// the kind's null.
    KeepOnWrongKind = 1,
    /// As KeepOnWrongKind, and null leaves it as it is too.
    KeepOnNull = 2,
    /// It cannot be written by name.
    ReadOnly = 4,
    /// It answers by name but listFields does not report it.
    Unlisted = 8,
};

namespace detail {

template <class T, class = void>
struct HasAccepts : std::false_type {};
template <class T>
struct HasAccepts<T, std::void_t<decltype(Convert<T>::accepts(std::declval<const Dynamic&>()))>> : std::true_type {};

/// Whether the value is of the kind T at all.
template <class T>
bool accepts(const Dynamic& v) {
    if constexpr (HasAccepts<T>::value) return Convert<T>::accepts(v);
    else return true;
}

template <class A>
using Plain = std::remove_cvref_t<A>;

template <class A>
Plain<A> convertArg(const MethodEntry& e, const List& args, std::size_t i) {
    static_assert(!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>,
                  "parameters reached by name take values or const references");
    return Convert<Plain<A>>::from(e.argument(args, i));
}

inline const Dynamic& argAt(const List& args, std::size_t i) {
    static const Dynamic none;
    return i < args.size() ? args[i] : none;
}

template <class A>
Plain<A> convertArg(const List& args, std::size_t i) {
    return Convert<Plain<A>>::from(argAt(args, i));
}

/// The object a T& result refers to, as a value: the object itself when a
/// shared_ptr holds it (a method returning its object); else, for a const
/// reference to a value object (a getter of a point), a copy; else null.
template <class T>
Dynamic selfValue(T& object) {
    using U = std::remove_const_t<T>;
    auto held = const_cast<U&>(object).weak_from_this().lock();
    if (held) return Dynamic(std::static_pointer_cast<U>(held));
    if constexpr (std::is_const_v<T> && std::is_copy_constructible_v<U>) return Dynamic(std::make_shared<U>(object));
    else return {};
}

/// A call's result as a value. One function per result kind, shared by every
/// member returning it: a T& of an object class is the object itself.
template <class R>
Dynamic resultOf(std::conditional_t<std::is_reference_v<R>, R, const R&> r) {
    if constexpr (std::is_lvalue_reference_v<R> && std::is_base_of_v<Object, Plain<R>>) return selfValue(r);
    else return Convert<Plain<R>>::to(r);
}

template <class Fn>
struct MethodTraits;
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
    static constexpr int arity = sizeof...(A);
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> : MethodTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const noexcept> : MethodTraits<R (C::*)(A...)> {};
template <class R, class... A>
struct MethodTraits<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
    static constexpr int arity = sizeof...(A);
};
template <class R, class... A>
struct MethodTraits<R (*)(A...) noexcept> : MethodTraits<R (*)(A...)> {};

template <auto F>
inline constexpr int arityOf = MethodTraits<decltype(F)>::arity;
template <class... A>
inline constexpr int countOf = static_cast<int>(sizeof...(A));

// The adapters below are one or two functions per member: a table has
// thousands of lines, and each function is compiled and instrumented on its
// own in the sanitizer build, so nothing per member goes through a lambda or
// a further helper.

template <class Self, auto M, class... A, std::size_t... I>
Dynamic callMember(const MethodEntry& e, Self& self, const List& args, std::tuple<A...>*,
                   std::index_sequence<I...>) {
    using R = typename MethodTraits<decltype(M)>::Result;
    if constexpr (std::is_void_v<R>) {
        (self.*M)(convertArg<A>(e, args, I)...);
        return {};
    } else {
        return resultOf<R>((self.*M)(convertArg<A>(e, args, I)...));
    }
}

template <class Self, auto M>
Dynamic memberInvoke(const MethodEntry& e, Object* self, const List& args) {
    using Tr = MethodTraits<decltype(M)>;
    return callMember<Self, M>(e, static_cast<Self&>(*self), args, static_cast<typename Tr::Args*>(nullptr),
                               std::make_index_sequence<Tr::arity>{});
}

template <auto F, class... A, std::size_t... I>
Dynamic callStatic(const MethodEntry& e, const List& args, std::tuple<A...>*, std::index_sequence<I...>) {
    using R = typename MethodTraits<decltype(F)>::Result;
    if constexpr (std::is_void_v<R>) {
        F(convertArg<A>(e, args, I)...);
        return {};
    } else {
        return resultOf<R>(F(convertArg<A>(e, args, I)...));
    }
}

template <auto F>
Dynamic staticInvoke(const MethodEntry& e, Object*, const List& args) {
    using Tr = MethodTraits<decltype(F)>;
    return callStatic<F>(e, args, static_cast<typename Tr::Args*>(nullptr), std::make_index_sequence<Tr::arity>{});
}

Dynamic customInvoke(const MethodEntry& e, Object* self, const List& args);

template <class Self, auto M>
using FieldType = std::remove_reference_t<decltype(std::declval<Self&>().*M)>;

template <class Self, auto M>
Dynamic fieldGet(Object& self) {
    return Convert<std::remove_const_t<FieldType<Self, M>>>::to(static_cast<Self&>(self).*M);
}

template <class Self, auto M>
void fieldSet(Object& self, const Dynamic& v) {
    static_cast<Self&>(self).*M = Convert<FieldType<Self, M>>::from(v);
}

template <class Self, auto M>
void fieldSetKeep(Object& self, const Dynamic& v) {
    using T = FieldType<Self, M>;
    if (accepts<T>(v)) static_cast<Self&>(self).*M = Convert<T>::from(v);
}

template <class Self, auto M>
void fieldSetNonNull(Object& self, const Dynamic& v) {
    using T = FieldType<Self, M>;
    if (!v.isNull() && accepts<T>(v)) static_cast<Self&>(self).*M = Convert<T>::from(v);
}

/// The setter of a field for its flags, picked when the table compiles so
/// that only that one is instantiated; null for a constant or a read-only
/// field.
template <class Self, auto M, unsigned Flags>
constexpr FieldSetter pickFieldSetter() {
    if constexpr (std::is_const_v<FieldType<Self, M>> || (Flags & ReadOnly)) return nullptr;
    else if constexpr (Flags & KeepOnNull) return &fieldSetNonNull<Self, M>;
    else if constexpr (Flags & KeepOnWrongKind) return &fieldSetKeep<Self, M>;
    else return &fieldSet<Self, M>;
}
template <class Self, auto M, unsigned Flags>
inline constexpr FieldSetter fieldSetter = pickFieldSetter<Self, M, Flags>();

template <auto P>
using StaticType = std::remove_reference_t<decltype(*P)>;

template <auto P>
Dynamic staticGet() {
    return Convert<std::remove_const_t<StaticType<P>>>::to(*P);
}

template <auto P>
void staticSet(const Dynamic& v) {
    *P = Convert<StaticType<P>>::from(v);
}

template <auto P>
void staticSetKeep(const Dynamic& v) {
    using T = StaticType<P>;
    if (accepts<T>(v)) *P = Convert<T>::from(v);
}

template <auto P>
void staticSetNonNull(const Dynamic& v) {
    using T = StaticType<P>;
    if (!v.isNull() && accepts<T>(v)) *P = Convert<T>::from(v);
}

template <auto P, unsigned Flags>
constexpr StaticSetter pickStaticSetter() {
    if constexpr (std::is_const_v<StaticType<P>> || (Flags & ReadOnly)) return nullptr;
    else if constexpr (Flags & KeepOnNull) return &staticSetNonNull<P>;
    else if constexpr (Flags & KeepOnWrongKind) return &staticSetKeep<P>;
    else return &staticSet<P>;
}
template <auto P, unsigned Flags>
inline constexpr StaticSetter staticSetter = pickStaticSetter<P, Flags>();

// Accessors: a name answered through a getter and a setter of the class.
template <class Fn>
using FirstArg = std::tuple_element_t<0, typename MethodTraits<Fn>::Args>;

template <class Self, auto G>
Dynamic accessorGet(Object& self) {
    using R = typename MethodTraits<decltype(G)>::Result;
    return resultOf<R>((static_cast<Self&>(self).*G)());
}

template <class Self, auto S>
void accessorSet(Object& self, const Dynamic& v) {
    (static_cast<Self&>(self).*S)(Convert<Plain<FirstArg<decltype(S)>>>::from(v));
}

template <auto G>
Dynamic staticAccessorGet() {
    using R = typename MethodTraits<decltype(G)>::Result;
    return resultOf<R>(G());
}

template <auto S>
void staticAccessorSet(const Dynamic& v) {
    S(Convert<Plain<FirstArg<decltype(S)>>>::from(v));
}

template <auto P>
constexpr bool isNull = std::is_same_v<decltype(P), std::nullptr_t>;

// The getter and setter of an accessor or property, either of which may be
// nullptr.
template <class Self, auto G>
constexpr FieldGetter accessorGetter() {
    if constexpr (isNull<G>) return nullptr;
    else return &accessorGet<Self, G>;
}
template <class Self, auto S>
constexpr FieldSetter accessorSetter() {
    if constexpr (isNull<S>) return nullptr;
    else return &accessorSet<Self, S>;
}
template <auto G>
constexpr StaticGetter staticAccessorGetter() {
    if constexpr (isNull<G>) return nullptr;
    else return &staticAccessorGet<G>;
}
template <auto S>
constexpr StaticSetter staticAccessorSetter() {
    if constexpr (isNull<S>) return nullptr;
    else return &staticAccessorSet<S>;
}
template <class Self, auto G>
inline constexpr FieldGetter getterOf = accessorGetter<Self, G>();
template <class Self, auto S>
inline constexpr FieldSetter setterOf = accessorSetter<Self, S>();
template <auto G>
inline constexpr StaticGetter staticGetterOf = staticAccessorGetter<G>();
template <auto S>
inline constexpr StaticSetter staticSetterOf = staticAccessorSetter<S>();

template <class Self, class... A, std::size_t... I>
ObjectPtr constructWith(const List& args, std::index_sequence<I...>) {
    return std::make_shared<Self>(convertArg<A>(args, I)...);
}

template <class Self, class... A>
ObjectPtr construct(const List& args) {
    return constructWith<Self, A...>(args, std::index_sequence_for<A...>{});
}

/// Creation through a factory of the class, for a class that finishes its
/// objects once a shared_ptr holds them.
template <auto F, class... A, std::size_t... I>
ObjectPtr constructViaWith(const List& args, std::index_sequence<I...>) {
    return F(convertArg<A>(args, I)...);
}

template <auto F, class... A>
ObjectPtr constructVia(const List& args) {
    return constructViaWith<F, A...>(args, std::index_sequence_for<A...>{});
}

template <class Self>
ObjectPtr constructEmpty() {
    return std::make_shared<Self>();
}

template <class Self>
constexpr EmptyCreator emptyCreatorOf() {
    if constexpr (!std::is_abstract_v<Self> && std::is_default_constructible_v<Self>) return &constructEmpty<Self>;
    else return nullptr;
}

}  // namespace detail

/// Default values of a method's last parameters, as the table line gives
/// them.
struct Defaults {
    std::vector<Dynamic> values;
    Defaults() = default;
    Defaults(std::initializer_list<Dynamic> v) : values(v) {}
};

namespace detail {

/// What fills a ClassInfo, apart from the class: every line of a table is
/// one call of these with its adapters as constants, compiled once here
/// rather than once per line.
class TableBuilder {
public:
    TableBuilder(std::string_view fullName, const ClassInfo* base, EmptyCreator empty);

    void addField(std::string_view name, FieldGetter get, FieldSetter set, unsigned flags);
    void addProperty(std::string_view name, FieldGetter get, FieldSetter set);
    void addStaticField(std::string_view name, StaticGetter get, StaticSetter set);
    void addStaticProperty(std::string_view name, StaticGetter get, StaticSetter set);
    /// A method; d (may be null) gives the defaults of its last parameters.
    void addMethod(std::string_view name, MethodInvoker invoke, int arity, Defaults* d, bool isStatic);
    void addCustom(std::string_view name, MethodThunk call, int arity, bool isStatic);
    void addListed(std::string_view name, bool isStatic);
    void setCreator(Creator create, int arity);
    void setConstructorDefaults(Defaults d);
    void setEmptyCreator(EmptyCreator e);
    ClassInfo build();

private:
    ClassInfo info_;
    Creator create_ = nullptr;
    EmptyCreator empty_ = nullptr;
    int constructorArity_ = 0;
    std::vector<Dynamic> constructorDefaults_;
};

}  // namespace detail

/// Fills a ClassInfo; used through the RUNTIME_ macros below. Its members
/// are instantiated once per class, and a table line is one call with
/// constant arguments (the first group below); the member templates after
/// them say the same with the member as a template argument.
template <class Self>
class ClassBuilder {
public:
    ClassBuilder(std::string_view fullName, const ClassInfo* base)
        : b_(fullName, base, detail::emptyCreatorOf<Self>()) {}

    // What the table macros call.
    ClassBuilder& fieldOf(const char* name, FieldGetter get, FieldSetter set, unsigned flags = 0) {
        b_.addField(name, get, set, flags);
        return *this;
    }
    ClassBuilder& propertyOf(const char* name, FieldGetter get, FieldSetter set) {
        b_.addProperty(name, get, set);
        return *this;
    }
    ClassBuilder& methodOf(const char* name, MethodInvoker invoke, int arity) {
        b_.addMethod(name, invoke, arity, nullptr, false);
        return *this;
    }
    ClassBuilder& methodOf(const char* name, MethodInvoker invoke, int arity, Defaults&& d) {
        b_.addMethod(name, invoke, arity, &d, false);
        return *this;
    }
    ClassBuilder& staticFieldOf(const char* name, StaticGetter get, StaticSetter set) {
        b_.addStaticField(name, get, set);
        return *this;
    }
    ClassBuilder& staticPropertyOf(const char* name, StaticGetter get, StaticSetter set) {
        b_.addStaticProperty(name, get, set);
        return *this;
    }
    ClassBuilder& staticMethodOf(const char* name, MethodInvoker invoke, int arity) {
        b_.addMethod(name, invoke, arity, nullptr, true);
        return *this;
    }
    ClassBuilder& staticMethodOf(const char* name, MethodInvoker invoke, int arity, Defaults&& d) {
        b_.addMethod(name, invoke, arity, &d, true);
        return *this;
    }
    ClassBuilder& creatorOf(Creator create, int arity) {
        b_.setCreator(create, arity);
        return *this;
    }

    /// A field, answering as its FieldFlags say.
    template <auto M>
    ClassBuilder& field(std::string_view name, unsigned flags = 0) {
        FieldSetter set = detail::fieldSetter<Self, M, 0>;
        if (flags & KeepOnWrongKind) set = detail::fieldSetter<Self, M, KeepOnWrongKind>;
        if (flags & KeepOnNull) set = detail::fieldSetter<Self, M, KeepOnNull>;
        if (flags & ReadOnly) set = nullptr;
        b_.addField(name, &detail::fieldGet<Self, M>, set, flags);
        return *this;
    }
    /// A field read and written by hand-written functions.
    ClassBuilder& field(std::string_view name, FieldGetter get, FieldSetter set) {
        b_.addField(name, get, set, 0);
        return *this;
    }
    /// A field answered by a getter and a setter of the class (S may be
    /// nullptr: read only).
    template <auto G, auto S>
    ClassBuilder& accessor(std::string_view name) {
        b_.addField(name, &detail::accessorGet<Self, G>, detail::setterOf<Self, S>, 0);
        return *this;
    }
    /// A property; either side may be nullptr, which leaves that side to the
    /// field of the same name.
    template <auto G, auto S>
    ClassBuilder& property(std::string_view name) {
        b_.addProperty(name, detail::getterOf<Self, G>, detail::setterOf<Self, S>);
        return *this;
    }
    template <auto M>
    ClassBuilder& method(std::string_view name, Defaults d = {}) {
        b_.addMethod(name, &detail::memberInvoke<Self, M>, detail::arityOf<M>, &d, false);
        return *this;
    }
    /// A method with a hand-written adapter.
    ClassBuilder& method(std::string_view name, MethodThunk call, int arity) {
        b_.addCustom(name, call, arity, false);
        return *this;
    }
    template <auto P>
    ClassBuilder& staticField(std::string_view name, unsigned flags = 0) {
        StaticSetter set = detail::staticSetter<P, 0>;
        if (flags & KeepOnWrongKind) set = detail::staticSetter<P, KeepOnWrongKind>;
        if (flags & KeepOnNull) set = detail::staticSetter<P, KeepOnNull>;
        if (flags & ReadOnly) set = nullptr;
        b_.addStaticField(name, &detail::staticGet<P>, set);
        return *this;
    }
    ClassBuilder& staticField(std::string_view name, StaticGetter get, StaticSetter set) {
        b_.addStaticField(name, get, set);
        return *this;
    }
    template <auto G, auto S>
    ClassBuilder& staticAccessor(std::string_view name) {
        b_.addStaticField(name, &detail::staticAccessorGet<G>, detail::staticSetterOf<S>);
        return *this;
    }
    template <auto G, auto S>
    ClassBuilder& staticProperty(std::string_view name) {
        b_.addStaticProperty(name, detail::staticGetterOf<G>, detail::staticSetterOf<S>);
        return *this;
    }
    template <auto F>
    ClassBuilder& staticMethod(std::string_view name, Defaults d = {}) {
        b_.addMethod(name, &detail::staticInvoke<F>, detail::arityOf<F>, &d, true);
        return *this;
    }
    ClassBuilder& staticMethod(std::string_view name, MethodThunk call, int arity) {
        b_.addCustom(name, call, arity, true);
        return *this;
    }
    /// A name of the class's type information that answers nothing.
    ClassBuilder& listed(std::string_view name) {
        b_.addListed(name, false);
        return *this;
    }
    ClassBuilder& listedStatic(std::string_view name) {
        b_.addListed(name, true);
        return *this;
    }
    template <class... A>
    ClassBuilder& constructor() {
        return creatorOf(&detail::construct<Self, A...>, detail::countOf<A...>);
    }
    /// Creation by name through a factory F(A...) returning the new object.
    template <auto F, class... A>
    ClassBuilder& constructorVia() {
        return creatorOf(&detail::constructVia<F, A...>, detail::countOf<A...>);
    }
    ClassBuilder& constructorDefaults(Defaults d) {
        b_.setConstructorDefaults(std::move(d));
        return *this;
    }
    /// Replaces the empty creation (default: the default constructor).
    ClassBuilder& emptyCreator(EmptyCreator e) {
        b_.setEmptyCreator(e);
        return *this;
    }
    ClassInfo build() { return b_.build(); }

private:
    detail::TableBuilder b_;
};

/// Registers a class by name when the program starts.
struct ClassRegistrar {
    explicit ClassRegistrar(const ClassInfo& (*info)()) { classes::add(info()); }
};

}  // namespace runtime

/// Opens the table of Self (declared with RUNTIME_CLASS) under its full name.
#define RUNTIME_CLASS_TABLE(Self, FullName)                                              \
    const ::runtime::ClassInfo& Self::staticClassInfo() {                                \
        using RuntimeTableSelf [[maybe_unused]] = Self;                                  \
        static const ::runtime::ClassInfo info =                                         \
            ::runtime::ClassBuilder<Self>(FullName, &Self::RuntimeBase::staticClassInfo())

// Each line below is one call with its adapters as constant arguments (see
// ClassBuilder): no function of its own per line.
#define RUNTIME_DETAIL_FIELD(name, member, flags)                                             \
    .fieldOf(name, &::runtime::detail::fieldGet<RuntimeTableSelf, &RuntimeTableSelf::member>, \
             ::runtime::detail::fieldSetter<RuntimeTableSelf, &RuntimeTableSelf::member, (flags)>, (flags))
#define RUNTIME_DETAIL_STATIC_FIELD(name, member, flags)                              \
    .staticFieldOf(name, &::runtime::detail::staticGet<&RuntimeTableSelf::member>, \
                   ::runtime::detail::staticSetter<&RuntimeTableSelf::member, (flags)>)

/// An instance field; a member of Self or of a base that has no table.
#define RUNTIME_FIELD(member) RUNTIME_DETAIL_FIELD(#member, member, 0u)
/// A field of a class, list, map or callable kind that keeps its value when
/// written with a value of another kind.
#define RUNTIME_FIELD_KEEP(member) RUNTIME_DETAIL_FIELD(#member, member, ::runtime::KeepOnWrongKind)
/// A field that keeps its value when written with null or another kind.
#define RUNTIME_FIELD_NONNULL(member) RUNTIME_DETAIL_FIELD(#member, member, ::runtime::KeepOnNull)
/// A field that reads by name but cannot be written by name.
#define RUNTIME_FIELD_READONLY(member) RUNTIME_DETAIL_FIELD(#member, member, ::runtime::ReadOnly)
/// A field that answers by name but is not in the field list.
#define RUNTIME_FIELD_UNLISTED(member) RUNTIME_DETAIL_FIELD(#member, member, ::runtime::Unlisted)
/// A field with any combination of FieldFlags (a constant).
#define RUNTIME_FIELD_FLAGS(member, flags) RUNTIME_DETAIL_FIELD(#member, member, (flags))
/// An instance field under another name (a C++ keyword, say).
#define RUNTIME_FIELD_AS(name, member) RUNTIME_DETAIL_FIELD(name, member, 0u)
/// A field answered by a getter and a setter of the class.
#define RUNTIME_ACCESSOR(name, getter, setter)                                                \
    .fieldOf(#name, &::runtime::detail::accessorGet<RuntimeTableSelf, &RuntimeTableSelf::getter>, \
             &::runtime::detail::accessorSet<RuntimeTableSelf, &RuntimeTableSelf::setter>)
/// A field answered by a getter alone: it cannot be written by name.
#define RUNTIME_ACCESSOR_READONLY(name, getter) \
    .fieldOf(#name, &::runtime::detail::accessorGet<RuntimeTableSelf, &RuntimeTableSelf::getter>, nullptr)
/// A property: a property read runs the getter, a write the setter. It is
/// not a field: a plain field read or write does not see it.
#define RUNTIME_PROPERTY(name, getter, setter)                                                       \
    .propertyOf(#name, &::runtime::detail::accessorGet<RuntimeTableSelf, &RuntimeTableSelf::getter>, \
                &::runtime::detail::accessorSet<RuntimeTableSelf, &RuntimeTableSelf::setter>)
/// A property with a setter only: a property read reads the field.
#define RUNTIME_PROPERTY_SETTER(name, setter) \
    .propertyOf(#name, nullptr, &::runtime::detail::accessorSet<RuntimeTableSelf, &RuntimeTableSelf::setter>)
/// A property with a getter only: a property write writes the field.
#define RUNTIME_PROPERTY_GETTER(name, getter) \
    .propertyOf(#name, &::runtime::detail::accessorGet<RuntimeTableSelf, &RuntimeTableSelf::getter>, nullptr)
/// An instance method; virtual methods dispatch to the object's override.
/// Values after the name are the defaults of the last parameters.
#define RUNTIME_METHOD(member, ...) RUNTIME_METHOD_AS(#member, &RuntimeTableSelf::member __VA_OPT__(, ) __VA_ARGS__)
/// An instance method given by an expression (an overload picked with
/// static_cast, say).
#define RUNTIME_METHOD_AS(name, pointer, ...)                                                                    \
    .methodOf(name, &::runtime::detail::memberInvoke<RuntimeTableSelf, pointer>, ::runtime::detail::arityOf<pointer> \
              __VA_OPT__(, ::runtime::Defaults{__VA_ARGS__}))
#define RUNTIME_STATIC_FIELD(member) RUNTIME_DETAIL_STATIC_FIELD(#member, member, 0u)
#define RUNTIME_STATIC_FIELD_KEEP(member) RUNTIME_DETAIL_STATIC_FIELD(#member, member, ::runtime::KeepOnWrongKind)
#define RUNTIME_STATIC_FIELD_NONNULL(member) RUNTIME_DETAIL_STATIC_FIELD(#member, member, ::runtime::KeepOnNull)
#define RUNTIME_STATIC_FIELD_READONLY(member) RUNTIME_DETAIL_STATIC_FIELD(#member, member, ::runtime::ReadOnly)
#define RUNTIME_STATIC_FIELD_AS(name, member) RUNTIME_DETAIL_STATIC_FIELD(name, member, 0u)
#define RUNTIME_STATIC_ACCESSOR(name, getter, setter)                                         \
    .staticFieldOf(#name, &::runtime::detail::staticAccessorGet<&RuntimeTableSelf::getter>, \
                   &::runtime::detail::staticAccessorSet<&RuntimeTableSelf::setter>)
#define RUNTIME_STATIC_ACCESSOR_READONLY(name, getter) \
    .staticFieldOf(#name, &::runtime::detail::staticAccessorGet<&RuntimeTableSelf::getter>, nullptr)
#define RUNTIME_STATIC_PROPERTY(name, getter, setter)                                            \
    .staticPropertyOf(#name, &::runtime::detail::staticAccessorGet<&RuntimeTableSelf::getter>, \
                      &::runtime::detail::staticAccessorSet<&RuntimeTableSelf::setter>)
#define RUNTIME_STATIC_PROPERTY_SETTER(name, setter) \
    .staticPropertyOf(#name, nullptr, &::runtime::detail::staticAccessorSet<&RuntimeTableSelf::setter>)
#define RUNTIME_STATIC_PROPERTY_GETTER(name, getter) \
    .staticPropertyOf(#name, &::runtime::detail::staticAccessorGet<&RuntimeTableSelf::getter>, nullptr)
#define RUNTIME_STATIC_METHOD(member, ...) \
    RUNTIME_STATIC_METHOD_AS(#member, &RuntimeTableSelf::member __VA_OPT__(, ) __VA_ARGS__)
#define RUNTIME_STATIC_METHOD_AS(name, pointer, ...)                                                   \
    .staticMethodOf(name, &::runtime::detail::staticInvoke<pointer>, ::runtime::detail::arityOf<pointer> \
                    __VA_OPT__(, ::runtime::Defaults{__VA_ARGS__}))
/// Names of the class's type information that answer nothing by name.
#define RUNTIME_LISTED(name) .listed(#name)
#define RUNTIME_LISTED_STATIC(name) .listedStatic(#name)
/// Creation by name with an argument list converted to these kinds.
#define RUNTIME_CONSTRUCTOR(...)                                                                   \
    .creatorOf(&::runtime::detail::construct<RuntimeTableSelf __VA_OPT__(, ) __VA_ARGS__>, \
               ::runtime::detail::countOf<__VA_ARGS__>)
/// Creation by name through a static factory of the class taking these
/// kinds, for objects that need a shared_ptr to themselves to be complete.
#define RUNTIME_CONSTRUCTOR_VIA(factory, ...)                                                              \
    .creatorOf(&::runtime::detail::constructVia<&RuntimeTableSelf::factory __VA_OPT__(, ) __VA_ARGS__>, \
               ::runtime::detail::countOf<__VA_ARGS__>)
/// Defaults of the constructor's last parameters.
#define RUNTIME_CONSTRUCTOR_DEFAULTS(...) .constructorDefaults(::runtime::Defaults{__VA_ARGS__})

/// Closes the table and registers the class by name.
#define RUNTIME_CLASS_TABLE_END(Self)                                                   \
    .build();                                                                           \
    return info;                                                                        \
    }                                                                                   \
    namespace {                                                                         \
    const ::runtime::ClassRegistrar runtimeRegistrar_##Self(&Self::staticClassInfo);    \
    }

