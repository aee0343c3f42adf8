#pragma once

#include <cstdint>
#include <string>

#include "runtime/Class.h"
#include "tdx/core/TdxType.h"

namespace tdx {

/// A byte address in a data file. Files store 32-bit addresses, but every
/// sum of an address and an offset is made in 64 bits so that it cannot wrap
/// before it is checked against the file.
using Address = std::int64_t;

/// The data source that every view reads and writes through. The game only
/// has the read-only TdxReader; the build's data-file writer is the other one.
class TdxIO : public runtime::Object {
    RUNTIME_CLASS(TdxIO, runtime::Object)
    virtual bool readBool(Address address) = 0;
    virtual double readFloat(Address address) = 0;
    virtual std::int32_t readInt(Address address) = 0;
    /// The text of the string-table entry whose index is stored at `address`.
    virtual std::string readString(Address address) = 0;
    virtual void writeInt(Address address, std::int32_t value) = 0;
    virtual void writeBool(Address address, bool value) = 0;
    virtual void writeFloat(Address address, double value) = 0;
    virtual void writeString(Address address, const std::string& value) = 0;
    virtual bool isReader() const = 0;
    virtual bool isWriter() const = 0;
    /// Address of `size` new bytes.
    virtual Address allocate(Address size) = 0;
    virtual void writeTypecode(Address address, const TdxTypePtr& type) = 0;
    /// The type whose typecode is stored at `address`; fails on a typecode
    /// that names no type.
    virtual TdxTypePtr readTypecode(Address address) = 0;
    /// Bytes in the source; list blocks are checked against it.
    virtual Address byteLength() const = 0;
};

using TdxIOPtr = std::shared_ptr<TdxIO>;

}  // namespace tdx
