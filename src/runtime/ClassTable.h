#pragma once

// Member tables of classes reached by name. Include this in the .cpp that
// defines a table; headers need only RUNTIME_CLASS from runtime/Class.h.
//
//   // Knight.h
//   class Knight : public Actor {
//       RUNTIME_CLASS(Knight, Actor)
//       Knight(int hp, std::optional<double> speed);
//       int hp = 0;
//       bool brave = false;
//       static double gravity;
//       void hit(int damage);
//       static int count();
//   };
//
//   // Knight.cpp
//   RUNTIME_CLASS_TABLE(Knight, "game.actors.Knight")
//       RUNTIME_FIELD(hp)
//       RUNTIME_FIELD(brave)
//       RUNTIME_METHOD(hit)
//       RUNTIME_STATIC_FIELD(gravity)
//       RUNTIME_STATIC_METHOD(count)
//       RUNTIME_CONSTRUCTOR(int, std::optional<double>)
//   RUNTIME_CLASS_TABLE_END(Knight)
//
// Parameter and field kinds: int32_t, double, bool, std::string (null reads
// as ""), NullableText, ListPtr, TextMapPtr, IntMapPtr, FunctionPtr,
// Dynamic, std::shared_ptr<T> for any class T derived from Object, and
// std::optional<K> of those for the optional ("?") kinds: null leaves the
// argument not given.

#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/Class.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dynamic.h"

namespace runtime {

/// The conversions of the by-name interface, from a Dynamic to a C++ kind
/// (`from`, never failing) and back (`to`).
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
};
template <>
struct Convert<TextMapPtr> {
    static TextMapPtr from(const Dynamic& v) { return v.textMap(); }
    static Dynamic to(const TextMapPtr& v) { return v; }
};
template <>
struct Convert<IntMapPtr> {
    static IntMapPtr from(const Dynamic& v) { return v.intMap(); }
    static Dynamic to(const IntMapPtr& v) { return v; }
};
template <>
struct Convert<FunctionPtr> {
    static FunctionPtr from(const Dynamic& v) { return v.function(); }
    static Dynamic to(const FunctionPtr& v) { return v; }
};
template <class T>
struct Convert<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static std::shared_ptr<T> from(const Dynamic& v) { return v.objectAs<T>(); }
    static Dynamic to(const std::shared_ptr<T>& v) { return Dynamic(v); }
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

namespace detail {

inline const Dynamic& argAt(const List& args, std::size_t i) {
    static const Dynamic none;
    return i < args.size() ? args[i] : none;
}

template <class A>
using Plain = std::remove_cvref_t<A>;

template <class A>
Plain<A> convertArg(const List& args, std::size_t i) {
    static_assert(!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>,
                  "parameters reached by name take values or const references");
    return Convert<Plain<A>>::from(argAt(args, i));
}

template <class R, class F>
Dynamic wrapResult(F&& f) {
    if constexpr (std::is_void_v<R>) {
        std::forward<F>(f)();
        return {};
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
Dynamic callMember(Self& self, const List& args, std::tuple<A...>*, std::index_sequence<I...>) {
    using R = typename MethodTraits<decltype(M)>::Result;
    return wrapResult<R>([&]() -> decltype(auto) { return (self.*M)(convertArg<A>(args, I)...); });
}

template <class Self, auto M>
Dynamic memberThunk(Object* self, const List& args) {
    using Tr = MethodTraits<decltype(M)>;
    return callMember<Self, M>(static_cast<Self&>(*self), args, static_cast<typename Tr::Args*>(nullptr),
                               std::make_index_sequence<Tr::arity>{});
}

template <auto F, class... A, std::size_t... I>
Dynamic callStatic(const List& args, std::tuple<A...>*, std::index_sequence<I...>) {
    using R = typename MethodTraits<decltype(F)>::Result;
    return wrapResult<R>([&]() -> decltype(auto) { return F(convertArg<A>(args, I)...); });
}

template <auto F>
Dynamic staticThunk(Object*, const List& args) {
    using Tr = MethodTraits<decltype(F)>;
    return callStatic<F>(args, static_cast<typename Tr::Args*>(nullptr), std::make_index_sequence<Tr::arity>{});
}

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

template <auto P>
Dynamic staticGet() {
    return Convert<Plain<decltype(*P)>>::to(*P);
}

template <auto P>
void staticSet(const Dynamic& v) {
    *P = Convert<Plain<decltype(*P)>>::from(v);
}

template <class Self, class... A, std::size_t... I>
ObjectPtr constructWith(const List& args, std::index_sequence<I...>) {
    return std::make_shared<Self>(convertArg<A>(args, I)...);
}

template <class Self, class... A>
ObjectPtr construct(const List& args) {
    return constructWith<Self, A...>(args, std::index_sequence_for<A...>{});
}

template <class Self>
ObjectPtr constructEmpty() {
    return std::make_shared<Self>();
}

}  // namespace detail

/// Fills a ClassInfo; used through the RUNTIME_ macros below.
template <class Self>
class ClassBuilder {
public:
    ClassBuilder(std::string_view fullName, const ClassInfo* base) : info_(fullName, base) {
        if constexpr (!std::is_abstract_v<Self> && std::is_default_constructible_v<Self>)
            empty_ = &detail::constructEmpty<Self>;
    }

    template <auto M>
    ClassBuilder& field(std::string_view name) {
        using T = std::remove_reference_t<decltype(std::declval<Self&>().*M)>;
        FieldSetter set = nullptr;
        if constexpr (!std::is_const_v<T>) set = &detail::fieldSet<Self, M>;
        info_.addField({name, &detail::fieldGet<Self, M>, set});
        return *this;
    }
    /// A field read and written by hand-written functions.
    ClassBuilder& field(std::string_view name, FieldGetter get, FieldSetter set) {
        info_.addField({name, get, set});
        return *this;
    }
    template <auto M>
    ClassBuilder& method(std::string_view name) {
        info_.addMethod({name, &detail::memberThunk<Self, M>, detail::MethodTraits<decltype(M)>::arity});
        return *this;
    }
    /// A method with a hand-written adapter.
    ClassBuilder& method(std::string_view name, MethodThunk call, int arity) {
        info_.addMethod({name, call, arity});
        return *this;
    }
    template <auto P>
    ClassBuilder& staticField(std::string_view name) {
        using T = std::remove_reference_t<decltype(*P)>;
        StaticSetter set = nullptr;
        if constexpr (!std::is_const_v<T>) set = &detail::staticSet<P>;
        info_.addStaticField({name, &detail::staticGet<P>, set});
        return *this;
    }
    ClassBuilder& staticField(std::string_view name, StaticGetter get, StaticSetter set) {
        info_.addStaticField({name, get, set});
        return *this;
    }
    template <auto F>
    ClassBuilder& staticMethod(std::string_view name) {
        info_.addStaticMethod({name, &detail::staticThunk<F>, detail::MethodTraits<decltype(F)>::arity});
        return *this;
    }
    ClassBuilder& staticMethod(std::string_view name, MethodThunk call, int arity) {
        info_.addStaticMethod({name, call, arity});
        return *this;
    }
    template <class... A>
    ClassBuilder& constructor() {
        create_ = &detail::construct<Self, A...>;
        return *this;
    }
    /// Replaces the empty creation (default: the default constructor).
    ClassBuilder& emptyCreator(EmptyCreator e) {
        empty_ = e;
        return *this;
    }
    ClassInfo build() {
        info_.setCreators(create_, empty_);
        info_.seal();
        return std::move(info_);
    }

private:
    ClassInfo info_;
    Creator create_ = nullptr;
    EmptyCreator empty_ = nullptr;
};

/// Registers a class by name when the program starts.
struct ClassRegistrar {
    explicit ClassRegistrar(const ClassInfo& (*info)()) { classes::add(info()); }
};

}  // namespace runtime

/// Opens the table of Self (declared with RUNTIME_CLASS) under its full name.
#define RUNTIME_CLASS_TABLE(Self, FullName)                                              \
    const ::runtime::ClassInfo& Self::staticClassInfo() {                                \
        using RuntimeTableSelf [[maybe_unused]] = Self;                                                 \
        static const ::runtime::ClassInfo info =                                         \
            ::runtime::ClassBuilder<Self>(FullName, &Self::RuntimeBase::staticClassInfo())

/// An instance field; a member of Self or of a base that has no table.
#define RUNTIME_FIELD(member) .field<&RuntimeTableSelf::member>(#member)
/// An instance field under another name (a C++ keyword, say).
#define RUNTIME_FIELD_AS(name, member) .field<&RuntimeTableSelf::member>(name)
/// An instance method; virtual methods dispatch to the object's override.
#define RUNTIME_METHOD(member) .method<&RuntimeTableSelf::member>(#member)
/// An instance method given by an expression (an overload picked with
/// static_cast, say).
#define RUNTIME_METHOD_AS(name, pointer) .method<pointer>(name)
#define RUNTIME_STATIC_FIELD(member) .staticField<&RuntimeTableSelf::member>(#member)
#define RUNTIME_STATIC_METHOD(member) .staticMethod<&RuntimeTableSelf::member>(#member)
#define RUNTIME_STATIC_METHOD_AS(name, pointer) .staticMethod<pointer>(name)
/// Creation by name with an argument list converted to these kinds.
#define RUNTIME_CONSTRUCTOR(...) .constructor<__VA_ARGS__>()

/// Closes the table and registers the class by name.
#define RUNTIME_CLASS_TABLE_END(Self)                                                   \
    .build();                                                                           \
    return info;                                                                        \
    }                                                                                   \
    namespace {                                                                         \
    const ::runtime::ClassRegistrar runtimeRegistrar_##Self(&Self::staticClassInfo);    \
    }
