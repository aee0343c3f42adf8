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

template <class R, class F>
Dynamic wrapResult(F&& f) {
    if constexpr (std::is_void_v<R>) {
        std::forward<F>(f)();
        return {};
    } else if constexpr (std::is_lvalue_reference_v<R> && std::is_base_of_v<Object, Plain<R>>) {
        return selfValue(std::forward<F>(f)());
    } else {
        return Convert<Plain<R>>::to(std::forward<F>(f)());
    }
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

template <class Self, auto M, class... A, std::size_t... I>
Dynamic callMember(const MethodEntry& e, Self& self, const List& args, std::tuple<A...>*,
                   std::index_sequence<I...>) {
    using R = typename MethodTraits<decltype(M)>::Result;
    return wrapResult<R>([&]() -> decltype(auto) { return (self.*M)(convertArg<A>(e, args, I)...); });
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
    return wrapResult<R>([&]() -> decltype(auto) { return F(convertArg<A>(e, args, I)...); });
}

template <auto F>
Dynamic staticInvoke(const MethodEntry& e, Object*, const List& args) {
    using Tr = MethodTraits<decltype(F)>;
    return callStatic<F>(e, args, static_cast<typename Tr::Args*>(nullptr), std::make_index_sequence<Tr::arity>{});
}

Dynamic customInvoke(const MethodEntry& e, Object* self, const List& args);

template <class Self, auto M>
Dynamic fieldGet(Object& self) {
    using T = Plain<decltype(static_cast<Self&>(self).*M)>;
    return Convert<T>::to(static_cast<Self&>(self).*M);
}

template <class Self, auto M>
void fieldSet(Object& self, const Dynamic& v) {
    using T = Plain<decltype(static_cast<Self&>(self).*M)>;
    static_cast<Self&>(self).*M = Convert<T>::from(v);
}

template <class Self, auto M>
void fieldSetKeep(Object& self, const Dynamic& v) {
    using T = Plain<decltype(static_cast<Self&>(self).*M)>;
    if (accepts<T>(v)) static_cast<Self&>(self).*M = Convert<T>::from(v);
}

template <class Self, auto M>
void fieldSetNonNull(Object& self, const Dynamic& v) {
    using T = Plain<decltype(static_cast<Self&>(self).*M)>;
    if (!v.isNull() && accepts<T>(v)) static_cast<Self&>(self).*M = Convert<T>::from(v);
}

template <auto P>
Dynamic staticGet() {
    return Convert<Plain<decltype(*P)>>::to(*P);
}

template <auto P>
void staticSet(const Dynamic& v) {
    *P = Convert<Plain<decltype(*P)>>::from(v);
}

template <auto P>
void staticSetKeep(const Dynamic& v) {
    using T = Plain<decltype(*P)>;
    if (accepts<T>(v)) *P = Convert<T>::from(v);
}

template <auto P>
void staticSetNonNull(const Dynamic& v) {
    using T = Plain<decltype(*P)>;
    if (!v.isNull() && accepts<T>(v)) *P = Convert<T>::from(v);
}

// Accessors: a name answered through a getter and a setter of the class.
template <class Fn>
using FirstArg = std::tuple_element_t<0, typename MethodTraits<Fn>::Args>;

template <class Self, auto G>
Dynamic accessorGet(Object& self) {
    using R = typename MethodTraits<decltype(G)>::Result;
    return wrapResult<R>([&]() -> decltype(auto) { return (static_cast<Self&>(self).*G)(); });
}

template <class Self, auto S>
void accessorSet(Object& self, const Dynamic& v) {
    (static_cast<Self&>(self).*S)(Convert<Plain<FirstArg<decltype(S)>>>::from(v));
}

template <auto G>
Dynamic staticAccessorGet() {
    using R = typename MethodTraits<decltype(G)>::Result;
    return wrapResult<R>([&]() -> decltype(auto) { return G(); });
}

template <auto S>
void staticAccessorSet(const Dynamic& v) {
    S(Convert<Plain<FirstArg<decltype(S)>>>::from(v));
}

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

template <auto P>
constexpr bool isNull = std::is_same_v<decltype(P), std::nullptr_t>;

}  // namespace detail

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

/// Default values of a method's last parameters, as the table line gives
/// them.
struct Defaults {
    std::vector<Dynamic> values;
    Defaults() = default;
    Defaults(std::initializer_list<Dynamic> v) : values(v) {}
};

/// Fills a ClassInfo; used through the RUNTIME_ macros below.
template <class Self>
class ClassBuilder {
public:
    ClassBuilder(std::string_view fullName, const ClassInfo* base) : info_(fullName, base) {
        if constexpr (!std::is_abstract_v<Self> && std::is_default_constructible_v<Self>)
            empty_ = &detail::constructEmpty<Self>;
    }

    /// A field, answering as its FieldFlags say.
    template <auto M>
    ClassBuilder& field(std::string_view name, unsigned flags = 0) {
        using T = std::remove_reference_t<decltype(std::declval<Self&>().*M)>;
        FieldSetter set = nullptr;
        if constexpr (!std::is_const_v<T>) {
            if (flags & KeepOnNull) set = &detail::fieldSetNonNull<Self, M>;
            else if (flags & KeepOnWrongKind) set = &detail::fieldSetKeep<Self, M>;
            else set = &detail::fieldSet<Self, M>;
            if (flags & ReadOnly) set = nullptr;
        }
        info_.addField({name, &detail::fieldGet<Self, M>, set, !(flags & Unlisted)});
        return *this;
    }
    /// A field read and written by hand-written functions.
    ClassBuilder& field(std::string_view name, FieldGetter get, FieldSetter set) {
        info_.addField({name, get, set});
        return *this;
    }
    /// A field answered by a getter and a setter of the class (S may be
    /// nullptr: read only).
    template <auto G, auto S>
    ClassBuilder& accessor(std::string_view name) {
        info_.addField({name, &detail::accessorGet<Self, G>, setterOf<S>()});
        return *this;
    }
    /// A property; either side may be nullptr, which leaves that side to the
    /// field of the same name.
    template <auto G, auto S>
    ClassBuilder& property(std::string_view name) {
        FieldGetter get = nullptr;
        if constexpr (!detail::isNull<G>) get = &detail::accessorGet<Self, G>;
        info_.addProperty({name, get, setterOf<S>()});
        return *this;
    }
    template <auto M>
    ClassBuilder& method(std::string_view name, Defaults d = {}) {
        MethodEntry e{name, &detail::memberInvoke<Self, M>, detail::MethodTraits<decltype(M)>::arity};
        withDefaults(e, std::move(d));
        info_.addMethod(e);
        return *this;
    }
    /// A method with a hand-written adapter.
    ClassBuilder& method(std::string_view name, MethodThunk call, int arity) {
        MethodEntry e{name, &detail::customInvoke, arity};
        e.custom = call;
        info_.addMethod(e);
        return *this;
    }
    template <auto P>
    ClassBuilder& staticField(std::string_view name, unsigned flags = 0) {
        using T = std::remove_reference_t<decltype(*P)>;
        StaticSetter set = nullptr;
        if constexpr (!std::is_const_v<T>) {
            if (flags & KeepOnNull) set = &detail::staticSetNonNull<P>;
            else if (flags & KeepOnWrongKind) set = &detail::staticSetKeep<P>;
            else set = &detail::staticSet<P>;
            if (flags & ReadOnly) set = nullptr;
        }
        info_.addStaticField({name, &detail::staticGet<P>, set});
        return *this;
    }
    ClassBuilder& staticField(std::string_view name, StaticGetter get, StaticSetter set) {
        info_.addStaticField({name, get, set});
        return *this;
    }
    template <auto G, auto S>
    ClassBuilder& staticAccessor(std::string_view name) {
        info_.addStaticField({name, &detail::staticAccessorGet<G>, staticSetterOf<S>()});
        return *this;
    }
    template <auto G, auto S>
    ClassBuilder& staticProperty(std::string_view name) {
        StaticGetter get = nullptr;
        if constexpr (!detail::isNull<G>) get = &detail::staticAccessorGet<G>;
        info_.addStaticProperty({name, get, staticSetterOf<S>()});
        return *this;
    }
    template <auto F>
    ClassBuilder& staticMethod(std::string_view name, Defaults d = {}) {
        MethodEntry e{name, &detail::staticInvoke<F>, detail::MethodTraits<decltype(F)>::arity};
        withDefaults(e, std::move(d));
        info_.addStaticMethod(e);
        return *this;
    }
    ClassBuilder& staticMethod(std::string_view name, MethodThunk call, int arity) {
        MethodEntry e{name, &detail::customInvoke, arity};
        e.custom = call;
        info_.addStaticMethod(e);
        return *this;
    }
    /// A name of the class's type information that answers nothing.
    ClassBuilder& listed(std::string_view name) {
        info_.addListedName(name, false);
        return *this;
    }
    ClassBuilder& listedStatic(std::string_view name) {
        info_.addListedName(name, true);
        return *this;
    }
    template <class... A>
    ClassBuilder& constructor() {
        create_ = &detail::construct<Self, A...>;
        constructorArity_ = static_cast<int>(sizeof...(A));
        return *this;
    }
    /// Creation by name through a factory F(A...) returning the new object.
    template <auto F, class... A>
    ClassBuilder& constructorVia() {
        create_ = &detail::constructVia<F, A...>;
        constructorArity_ = static_cast<int>(sizeof...(A));
        return *this;
    }
    ClassBuilder& constructorDefaults(Defaults d) {
        constructorDefaults_ = std::move(d.values);
        return *this;
    }
    /// Replaces the empty creation (default: the default constructor).
    ClassBuilder& emptyCreator(EmptyCreator e) {
        empty_ = e;
        return *this;
    }
    ClassInfo build() {
        if (constructorDefaults_.size() > static_cast<std::size_t>(constructorArity_))
            throw std::logic_error("more constructor defaults than parameters in " + std::string(info_.fullName()));
        info_.setConstructorDefaults(std::move(constructorDefaults_));
        info_.setCreators(create_, empty_, constructorArity_);
        info_.seal();
        return std::move(info_);
    }

private:
    template <auto S>
    static FieldSetter setterOf() {
        if constexpr (detail::isNull<S>) return nullptr;
        else return &detail::accessorSet<Self, S>;
    }
    template <auto S>
    static StaticSetter staticSetterOf() {
        if constexpr (detail::isNull<S>) return nullptr;
        else return &detail::staticAccessorSet<S>;
    }
    void withDefaults(MethodEntry& e, Defaults d) {
        if (d.values.empty()) return;
        if (d.values.size() > static_cast<std::size_t>(e.arity))
            throw std::logic_error("more defaults than parameters for " + std::string(info_.fullName()) + "." +
                                   std::string(e.name));
        e.defaultCount = static_cast<int>(d.values.size());
        e.defaults = info_.keepDefaults(std::move(d.values));
    }

    ClassInfo info_;
    Creator create_ = nullptr;
    EmptyCreator empty_ = nullptr;
    int constructorArity_ = 0;
    std::vector<Dynamic> constructorDefaults_;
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

/// An instance field; a member of Self or of a base that has no table.
#define RUNTIME_FIELD(member) .field<&RuntimeTableSelf::member>(#member)
/// A field of a class, list, map or callable kind that keeps its value when
/// written with a value of another kind.
#define RUNTIME_FIELD_KEEP(member) .field<&RuntimeTableSelf::member>(#member, ::runtime::KeepOnWrongKind)
/// A field that keeps its value when written with null or another kind.
#define RUNTIME_FIELD_NONNULL(member) .field<&RuntimeTableSelf::member>(#member, ::runtime::KeepOnNull)
/// A field that reads by name but cannot be written by name.
#define RUNTIME_FIELD_READONLY(member) .field<&RuntimeTableSelf::member>(#member, ::runtime::ReadOnly)
/// A field that answers by name but is not in the field list.
#define RUNTIME_FIELD_UNLISTED(member) .field<&RuntimeTableSelf::member>(#member, ::runtime::Unlisted)
/// A field with any combination of FieldFlags.
#define RUNTIME_FIELD_FLAGS(member, flags) .field<&RuntimeTableSelf::member>(#member, (flags))
/// An instance field under another name (a C++ keyword, say).
#define RUNTIME_FIELD_AS(name, member) .field<&RuntimeTableSelf::member>(name)
/// A field answered by a getter and a setter of the class.
#define RUNTIME_ACCESSOR(name, getter, setter) \
    .accessor<&RuntimeTableSelf::getter, &RuntimeTableSelf::setter>(#name)
/// A field answered by a getter alone: it cannot be written by name.
#define RUNTIME_ACCESSOR_READONLY(name, getter) .accessor<&RuntimeTableSelf::getter, nullptr>(#name)
/// A property: a property read runs the getter, a write the setter. It is
/// not a field: a plain field read or write does not see it.
#define RUNTIME_PROPERTY(name, getter, setter) \
    .property<&RuntimeTableSelf::getter, &RuntimeTableSelf::setter>(#name)
/// A property with a setter only: a property read reads the field.
#define RUNTIME_PROPERTY_SETTER(name, setter) .property<nullptr, &RuntimeTableSelf::setter>(#name)
/// A property with a getter only: a property write writes the field.
#define RUNTIME_PROPERTY_GETTER(name, getter) .property<&RuntimeTableSelf::getter, nullptr>(#name)
/// An instance method; virtual methods dispatch to the object's override.
/// Values after the name are the defaults of the last parameters.
#define RUNTIME_METHOD(member, ...) \
    .method<&RuntimeTableSelf::member>(#member __VA_OPT__(, ::runtime::Defaults{__VA_ARGS__}))
/// An instance method given by an expression (an overload picked with
/// static_cast, say).
#define RUNTIME_METHOD_AS(name, pointer, ...) \
    .method<pointer>(name __VA_OPT__(, ::runtime::Defaults{__VA_ARGS__}))
#define RUNTIME_STATIC_FIELD(member) .staticField<&RuntimeTableSelf::member>(#member)
#define RUNTIME_STATIC_FIELD_KEEP(member) .staticField<&RuntimeTableSelf::member>(#member, ::runtime::KeepOnWrongKind)
#define RUNTIME_STATIC_FIELD_NONNULL(member) .staticField<&RuntimeTableSelf::member>(#member, ::runtime::KeepOnNull)
#define RUNTIME_STATIC_FIELD_READONLY(member) .staticField<&RuntimeTableSelf::member>(#member, ::runtime::ReadOnly)
#define RUNTIME_STATIC_FIELD_AS(name, member) .staticField<&RuntimeTableSelf::member>(name)
#define RUNTIME_STATIC_ACCESSOR(name, getter, setter) \
    .staticAccessor<&RuntimeTableSelf::getter, &RuntimeTableSelf::setter>(#name)
#define RUNTIME_STATIC_ACCESSOR_READONLY(name, getter) .staticAccessor<&RuntimeTableSelf::getter, nullptr>(#name)
#define RUNTIME_STATIC_PROPERTY(name, getter, setter) \
    .staticProperty<&RuntimeTableSelf::getter, &RuntimeTableSelf::setter>(#name)
#define RUNTIME_STATIC_PROPERTY_SETTER(name, setter) .staticProperty<nullptr, &RuntimeTableSelf::setter>(#name)
#define RUNTIME_STATIC_PROPERTY_GETTER(name, getter) .staticProperty<&RuntimeTableSelf::getter, nullptr>(#name)
#define RUNTIME_STATIC_METHOD(member, ...) \
    .staticMethod<&RuntimeTableSelf::member>(#member __VA_OPT__(, ::runtime::Defaults{__VA_ARGS__}))
#define RUNTIME_STATIC_METHOD_AS(name, pointer, ...) \
    .staticMethod<pointer>(name __VA_OPT__(, ::runtime::Defaults{__VA_ARGS__}))
/// Names of the class's type information that answer nothing by name.
#define RUNTIME_LISTED(name) .listed(#name)
#define RUNTIME_LISTED_STATIC(name) .listedStatic(#name)
/// Creation by name with an argument list converted to these kinds.
#define RUNTIME_CONSTRUCTOR(...) .constructor<__VA_ARGS__>()
/// Creation by name through a static factory of the class taking these
/// kinds, for objects that need a shared_ptr to themselves to be complete.
#define RUNTIME_CONSTRUCTOR_VIA(factory, ...) .constructorVia<&RuntimeTableSelf::factory, __VA_ARGS__>()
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

