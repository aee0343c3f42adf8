#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/Class.h"
#include "tdx/core/TdxType.h"
#include "tdx/core/TdxTypecodeMap.h"

namespace tdx {

/// The set of all types a reader can meet; a type's typecode is its index.
/// Every set begins with the six basic types and the three header types.
class TdxTypedefSet : public runtime::Object {
    RUNTIME_CLASS(TdxTypedefSet, runtime::Object)
    /// A built set holding only the nine basic and header types.
    static std::shared_ptr<TdxTypedefSet> create();
    /// BOOLEAN ... DYNAMIC, TdxHeader, TdxTypeInfo, TdxFieldInfo.
    static const std::vector<TdxTypePtr>& basicTypes();

    /// null when the typecode is outside the set.
    TdxTypePtr getType(std::int32_t typecode) const;
    /// 0 for a type that is not in the set.
    std::int32_t getTypecode(const TdxType* type) const;
    std::int32_t getTypecode(const TdxTypePtr& type) const { return getTypecode(type.get()); }
    /// The typecode, or nothing for a type that is not in the set.
    std::optional<std::int32_t> findTypecode(const TdxType* type) const { return typecodes->find(type); }
    const std::vector<TdxTypePtr>& getTypes() const { return types; }

    virtual void addTypes() {}
    virtual std::int32_t getHash() const { return 0; }

protected:
    TdxTypedefSet() = default;
    /// The construction steps; run once, after the object exists, so that the
    /// subclass's addTypes is the one called.
    void build();

    /// addTypes appends a subclass's types here, in typecode order.
    std::vector<TdxTypePtr> types;

private:
    std::shared_ptr<TdxTypecodeMap> typecodes = std::make_shared<TdxTypecodeMap>();
};

using TdxTypedefSetPtr = std::shared_ptr<TdxTypedefSet>;

}  // namespace tdx
