#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "tdx/core/TdxType.h"

namespace tdx {

/// One field of a record type. `address` is the byte offset from the start
/// of the record; every getter reads it at each call, so the stored-type
/// logic can move it for every view at once. That logic is the only writer
/// of it after the field is made, so by name it is read only.
class TdxField : public runtime::Object {
    RUNTIME_CLASS(TdxField, runtime::Object)
    TdxField(std::string name, TdxTypePtr type, std::int32_t address)
        : address(address), name(std::move(name)), type(std::move(type)) {}

    const std::string& getName() const { return name; }
    const TdxTypePtr& getType() const { return type; }
    std::int32_t getAddress() const { return address; }

    std::string toString() const override;

    std::int32_t address;

protected:
    std::string name;
    TdxTypePtr type;  ///< may be null for a stored field whose type name is unknown
};

using TdxFieldPtr = std::shared_ptr<TdxField>;

}  // namespace tdx
