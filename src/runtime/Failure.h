#pragma once

#include <exception>
#include <string>

#include "runtime/Dynamic.h"

namespace runtime {

/// A failure thrown up the stack: the system's failures are values, almost
/// always texts ("Invalid field:x").
class Failure : public std::exception {
public:
    explicit Failure(Dynamic value);
    explicit Failure(std::string text) : Failure(Dynamic(std::move(text))) {}
    explicit Failure(const char* text) : Failure(Dynamic(text)) {}

    const Dynamic& value() const noexcept { return value_; }
    /// A failure whose value is a text (the kind that listener walks and
    /// message dispatch catch).
    bool isText() const noexcept { return value_.isText(); }
    /// The value's text form.
    const std::string& text() const noexcept { return text_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    Dynamic value_;
    std::string text_;
};

}  // namespace runtime
