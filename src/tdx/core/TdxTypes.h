#pragma once

#include "tdx/core/TdxType.h"

namespace tdx {

/// The six basic types, shared by every type set and compared by identity.
/// A holder of class-level constants only: it is never made.
class TdxTypes final : public runtime::Object {
    RUNTIME_CLASS(TdxTypes, runtime::Object)
    TdxTypes() = delete;

    static const TdxTypePtr BOOLEAN;
    static const TdxTypePtr INTEGER;
    static const TdxTypePtr FLOAT;
    static const TdxTypePtr STRING;
    static const TdxTypePtr LIST;
    static const TdxTypePtr DYNAMIC;
};

}  // namespace tdx
