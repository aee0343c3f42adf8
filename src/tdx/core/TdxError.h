#pragma once

#include <string>

#include "runtime/Failure.h"

namespace tdx {

/// The failure raised by every part of the data format: a refused file, a
/// malformed record or list, a write on the reader. A text failure of the
/// runtime, so the engine's handlers trace it like any other.
class TdxError : public runtime::Failure {
public:
    explicit TdxError(const std::string& message) : runtime::Failure(message) {}
};

/// A string whose record lies partly or wholly outside the file. Its message
/// is the platform's "OutsideBounds"; detail() says which string.
class TdxOutsideBounds : public TdxError {
public:
    explicit TdxOutsideBounds(std::string detail) : TdxError("OutsideBounds"), detail_(std::move(detail)) {}
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

}  // namespace tdx
