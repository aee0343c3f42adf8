#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/Class.h"
#include "tdx/core/TdxType.h"

namespace tdx {

/// The typecodes of a type set, keyed by the type object itself (two types
/// of the same name are two keys). Read only by name; the set fills it.
class TdxTypecodeMap : public runtime::Object {
    RUNTIME_CLASS(TdxTypecodeMap, runtime::Object)
    /// The typecode, or nothing for a type that is not a key.
    std::optional<std::int32_t> find(const TdxType* type) const {
        auto it = codes.find(type);
        if (it == codes.end()) return std::nullopt;
        return it->second.second;
    }
    std::optional<std::int32_t> get(const TdxTypePtr& type) const { return find(type.get()); }
    bool exists(const TdxTypePtr& type) const { return codes.count(type.get()) != 0; }
    std::vector<TdxTypePtr> keys() const {
        std::vector<TdxTypePtr> out;
        out.reserve(codes.size());
        for (const auto& [key, entry] : codes) out.push_back(entry.first);
        return out;
    }
    std::size_t size() const { return codes.size(); }

    void put(const TdxTypePtr& type, std::int32_t code) { codes[type.get()] = {type, code}; }

private:
    // The key's object is kept with its entry, so that an address is never
    // taken for a later type's.
    std::unordered_map<const TdxType*, std::pair<TdxTypePtr, std::int32_t>> codes;
};

}  // namespace tdx
