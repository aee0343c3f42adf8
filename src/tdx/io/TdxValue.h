#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "tdx/core/TdxObject.h"

namespace tdx {

/// A dynamic value of the format as read: null (only a list payload of 0),
/// a boolean, an integer, a float (as a double), a text, or a view (a record
/// view or a list view).
class TdxValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, double, std::string, TdxObjectPtr>;

    TdxValue() = default;
    TdxValue(bool v) : value(v) {}
    TdxValue(std::int32_t v) : value(v) {}
    TdxValue(double v) : value(v) {}
    TdxValue(std::string v) : value(std::move(v)) {}
    TdxValue(const char* v) : value(std::string(v)) {}
    TdxValue(TdxObjectPtr v) : value(std::move(v)) {
        if (!std::get<TdxObjectPtr>(value)) value = std::monostate{};
    }
    template <class T>
    TdxValue(std::shared_ptr<T> v) : TdxValue(TdxObjectPtr(std::move(v))) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    bool isBool() const { return std::holds_alternative<bool>(value); }
    bool isInt() const { return std::holds_alternative<std::int32_t>(value); }
    bool isFloat() const { return std::holds_alternative<double>(value); }
    bool isString() const { return std::holds_alternative<std::string>(value); }
    bool isObject() const { return std::holds_alternative<TdxObjectPtr>(value); }

    bool asBool() const { return std::get<bool>(value); }
    std::int32_t asInt() const { return std::get<std::int32_t>(value); }
    double asFloat() const { return std::get<double>(value); }
    const std::string& asString() const { return std::get<std::string>(value); }
    const TdxObjectPtr& asObject() const { return std::get<TdxObjectPtr>(value); }

    /// The view as class `T`, or null when the value is no such view.
    template <class T>
    std::shared_ptr<T> as() const {
        if (!isObject()) return nullptr;
        return std::dynamic_pointer_cast<T>(asObject());
    }

    Storage value;
};

}  // namespace tdx
