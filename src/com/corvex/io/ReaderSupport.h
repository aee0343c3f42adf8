#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/io/tdx/Typedefs.h"
#include "runtime/Dynamic.h"
#include "runtime/Trace.h"
#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxError.h"
#include "runtime/List.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxTypedLists.h"

namespace com::corvex::io::detail {

/// The name of a record type of the engine schema (built on first use).
inline std::string typeName(const ::tdx::ComposedTypePtr& type) {
    io::tdx::Typedefs::get();
    return type ? type->getName() : std::string();
}

/// The next element of a record list as a shared view of class T (the
/// list's one element view, re-seated by the next read).
template <class T>
std::shared_ptr<T> nextRecord(const std::shared_ptr<::tdx::TdxList>& list) {
    list->next<T>();
    return std::static_pointer_cast<T>(list->obj);
}

/// A duration rounded down to a multiple of the 10 ms update step.
inline std::int32_t toStep(std::int32_t ms) {
    return static_cast<std::int32_t>(std::floor(ms / 10.0)) * 10;
}

/// The integers of a list, each passed through `f`.
template <class F>
runtime::ListPtr readInts(const std::shared_ptr<::tdx::TdxIntList>& list, F f) {
    auto out = std::make_shared<runtime::List>();
    if (!list) return out;
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) out->push_back(f(list->readInt()));
    return out;
}

/// Runs `read`, which reads game data; a failure of the data format passes
/// on unchanged, traced first beside the file (and record) being read, so a
/// game maker can find the fault: "Error: OutsideBounds (string 7 ...),
/// reading assets/data/resources.tdx, resource 30".
template <class F>
decltype(auto) whileReading(const std::string& where, F&& read) {
    try {
        return read();
    } catch (const ::tdx::TdxError& failure) {
        std::string text = "Error: " + failure.text();
        if (const auto* outside = dynamic_cast<const ::tdx::TdxOutsideBounds*>(&failure))
            text += " (" + outside->detail() + ")";
        RUNTIME_TRACE(text + ", reading " + where);
        throw;
    }
}

}  // namespace com::corvex::io::detail
