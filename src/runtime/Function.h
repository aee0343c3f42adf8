#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/Dynamic.h"

namespace runtime {

/// A callable dynamic value: listeners, callbacks, method values.
class Function {
public:
    virtual ~Function() = default;
    /// Calls with one list of arguments (missing ones read as null).
    virtual Dynamic call(const List& args) const = 0;
    /// Identity by default; method values compare by member and object.
    virtual bool equals(const Function& other) const noexcept { return this == &other; }
    /// True when equals() is identity; an override of equals() that
    /// accepts others must return false here (list searches rely on it).
    virtual bool equalsOnlyItself() const noexcept { return true; }
    /// The member name of a method value; empty for other callables.
    virtual std::string_view name() const noexcept { return {}; }
    /// Declared parameter count; -1 when it takes any number.
    virtual int arity() const noexcept { return -1; }
    /// Methods of more than five parameters take their arguments as one list.
    bool takesArgumentList() const noexcept { return arity() > 5; }
    /// The object a method value is bound to; null otherwise.
    virtual const Object* boundObject() const noexcept { return nullptr; }
};

namespace detail {
template <class F>
class LambdaFunction final : public Function {
public:
    LambdaFunction(F f, int arity) : f_(std::move(f)), arity_(arity) {}
    Dynamic call(const List& args) const override {
        if constexpr (std::is_void_v<std::invoke_result_t<const F&, const List&>>) {
            f_(args);
            return {};
        } else {
            return Dynamic(f_(args));
        }
    }
    int arity() const noexcept override { return arity_; }

private:
    F f_;
    int arity_;
};
}  // namespace detail

/// A callable value from a C++ callable taking `const List&` (returning a
/// Dynamic, something a Dynamic is made from, or nothing). Each call of
/// makeFunction gives a new value, equal only to itself.
template <class F>
Dynamic makeFunction(F f, int arity = -1) {
    return Dynamic(FunctionPtr(std::make_shared<detail::LambdaFunction<F>>(std::move(f), arity)));
}

}  // namespace runtime
