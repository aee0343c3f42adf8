#pragma once

#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::utils {

/// A text-keyed map whose missing values come from an initializer on first
/// request. A key whose value is null counts as missing.
class LazyStringMap : public runtime::Object {
    RUNTIME_CLASS(LazyStringMap, runtime::Object)

    /// The backing map; holds every value created or set so far.
    runtime::TextMapPtr map;
    /// Makes the value of a missing key; called with the key alone.
    runtime::FunctionPtr initializer;

    LazyStringMap(runtime::TextMapPtr map, runtime::FunctionPtr initializer);

    runtime::Dynamic get(const std::string& key);
    void set(const std::string& key, const runtime::Dynamic& value);
    /// Whether the backing map has an entry (also a null one); no initializer call.
    bool exists(const std::string& key) const;
    bool remove(const std::string& key);
    /// The keys created or set so far.
    runtime::ListPtr keys() const;
    /// The values created or set so far.
    runtime::ListPtr iterator() const;

};

/// As LazyStringMap, with 32-bit integer keys.
class LazyIntMap : public runtime::Object {
    RUNTIME_CLASS(LazyIntMap, runtime::Object)

    runtime::IntMapPtr map;
    runtime::FunctionPtr initializer;

    LazyIntMap(runtime::IntMapPtr map, runtime::FunctionPtr initializer);

    runtime::Dynamic get(int32_t key);
    void set(int32_t key, const runtime::Dynamic& value);
    bool exists(int32_t key) const;
    bool remove(int32_t key);
    runtime::ListPtr keys() const;
    runtime::ListPtr iterator() const;

};

}  // namespace com::corvex::utils
