#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"

namespace tdx {

class TdxIO;
class TdxObject;

/// One type of the data format: a name and the bytes a value of it takes
/// inline (in a record, as a list element or as a dynamic payload). Types
/// are shared by every reader, so neither is written by name.
class TdxType : public runtime::Object {
    RUNTIME_CLASS(TdxType, runtime::Object)
    TdxType(std::string name, std::int32_t size) : name(std::move(name)), size(size) {}

    const std::string& getName() const { return name; }
    std::int32_t getSize() const { return size; }

    /// A new view of this type on `data`; basic types refuse.
    virtual std::shared_ptr<TdxObject> createInstance(const std::shared_ptr<TdxIO>& data);

    std::string toString() const override { return "TdxType [name=" + name + "]"; }

protected:
    std::string name;
    std::int32_t size;
};

using TdxTypePtr = std::shared_ptr<TdxType>;

}  // namespace tdx
