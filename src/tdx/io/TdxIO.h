#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "tdx/core/TdxField.h"
#include "tdx/core/TdxType.h"

namespace tdx {

/// A byte address in a data file. Files store 32-bit addresses, but every
/// sum of an address and an offset is made in 64 bits so that it cannot wrap
/// before it is checked against the file.
using Address = std::int64_t;

/// The big-endian 32-bit word at `p`, as the files store every integer.
[[gnu::always_inline]] inline std::int32_t bigEndianAt(const std::uint8_t* p) {
    return static_cast<std::int32_t>((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                                     (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]));
}

/// The data source that every view reads and writes through. The game only
/// has the read-only TdxReader; the build's data-file writer is the other one.
class TdxIO : public runtime::Object {
    RUNTIME_CLASS(TdxIO, runtime::Object)
    virtual bool readBool(Address address) = 0;
    virtual double readFloat(Address address) = 0;
    virtual std::int32_t readInt(Address address) = 0;
    /// The text of the string-table entry whose index is stored at `address`.
    virtual const std::string& readString(Address address) = 0;
    /// The same text as a dynamic value; a reader hands out one shared text
    /// per string-table entry.
    virtual runtime::Dynamic readStringValue(Address address) { return runtime::Dynamic(readString(address)); }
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
    virtual const TdxTypePtr& readTypecode(Address address) = 0;
    /// Bytes in the source; list blocks are checked against it.
    virtual Address byteLength() const = 0;

    // The record views' getters read through these: a reader's bytes
    // decoded in place, without a virtual call; every other source, and an
    // address outside the bytes, through the virtual reads above.
    [[gnu::always_inline]] std::int32_t intAt(Address address) {
        if (fitsFour(address)) [[likely]]
            return bigEndianAt(direct_ + address);
        return readInt(address);
    }
    bool boolAt(Address address) {
        if (direct_ && address >= 0 && address < directSize_) [[likely]]
            return direct_[address] != 0;
        return readBool(address);
    }
    double floatAt(Address address) {
        if (fitsFour(address)) [[likely]]
            return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(intAt(address))));
        return readFloat(address);
    }

    const TdxTypePtr& typeAt(Address address) {
        if (fitsFour(address)) {
            const auto code = static_cast<std::uint32_t>(intAt(address));
            if (code < directTypeCount_ && directTypes_[code]) [[likely]]
                return directTypes_[code];
        }
        return readTypecode(address);
    }
    /// readString in place: an entry of the string table already decoded
    /// is handed out without a virtual call; anything else (an entry not
    /// decoded yet, a bad index, another source) goes through readString.
    const std::string& stringAt(Address address) {
        if (fitsFour(address)) {
            const auto index = static_cast<std::uint32_t>(intAt(address));
            if (index < directStringCount_ && directStringLoaded_[index]) [[likely]]
                return directStrings_[index];
        }
        return readString(address);
    }
    /// readStringValue in place, on the same terms.
    runtime::Dynamic stringValueAt(Address address) {
        if (const runtime::Dynamic* kept = keptStringValue(address)) [[likely]]
            return *kept;
        return readStringValue(address);
    }
    /// The same as a reference: the entry the reader keeps when it is in
    /// place (valid as long as the string table, as `stringAt`'s), else
    /// `spare` set to the value read. Handing out the kept entry touches no
    /// count: a copy of a counted text made and dropped at once costs a
    /// stall of the count's store on every read.
    const runtime::Dynamic& stringValueRef(Address address, runtime::Dynamic& spare) {
        if (const runtime::Dynamic* kept = keptStringValue(address)) [[likely]]
            return *kept;
        spare = readStringValue(address);
        return spare;
    }

    /// Whether the first TdxField::kReach bytes from `record`, where every
    /// field of a record lies, are in the bytes read in place: one unsigned
    /// compare for all the fields of the record.
    [[gnu::always_inline]] bool reachInPlace(Address record) const {
        return static_cast<std::uint64_t>(record) < directReachStarts_;
    }
    // The record views' getters read the field at `offset` (a field's, so
    // within the reach) of the record at `record` through these: in place when
    // the record's reach is, else through the virtual reads, which check
    // every address (a record near the file's end, one outside it, a
    // source that is not a reader).
    [[gnu::always_inline]] std::int32_t intIn(Address record, std::int32_t offset) {
        if (reachInPlace(record)) [[likely]]
            return bigEndianAt(direct_ + record + offset);
        return readInt(record + offset);
    }
    [[gnu::always_inline]] bool boolIn(Address record, std::int32_t offset) {
        if (reachInPlace(record)) [[likely]]
            return direct_[record + offset] != 0;
        return readBool(record + offset);
    }
    [[gnu::always_inline]] double floatIn(Address record, std::int32_t offset) {
        if (reachInPlace(record)) [[likely]]
            return static_cast<double>(
                std::bit_cast<float>(static_cast<std::uint32_t>(bigEndianAt(direct_ + record + offset))));
        return readFloat(record + offset);
    }
    [[gnu::always_inline]] const std::string& stringIn(Address record, std::int32_t offset) {
        if (reachInPlace(record)) [[likely]] {
            const auto index = static_cast<std::uint32_t>(bigEndianAt(direct_ + record + offset));
            if (index < directStringCount_ && directStringLoaded_[index]) [[likely]]
                return directStrings_[index];
        }
        return readString(record + offset);
    }
    /// The dynamic value (typecode, payload) at `offset` of a record whose
    /// reach is in place: the type of its code, null for a code of no type,
    /// and its payload.
    [[gnu::always_inline]] const TdxType* dynamicInPlace(Address record, std::int32_t offset,
                                                         std::uint32_t& payload) const {
        const std::uint8_t* p = direct_ + record + offset;
        const auto code = static_cast<std::uint32_t>(bigEndianAt(p));
        payload = static_cast<std::uint32_t>(bigEndianAt(p + 4));
        return code < directTypeCount_ ? directTypes_[code].get() : nullptr;
    }
    /// The text value kept for string index `index`, or null for an index
    /// outside the table or an entry not made into a value yet.
    [[gnu::always_inline]] const runtime::Dynamic* keptStringValueOf(std::uint32_t index) const {
        return index < directStringCount_ && !directStringValues_[index].isNull() ? &directStringValues_[index]
                                                                                  : nullptr;
    }

    /// A list block read in place: its count, its element typecode and that
    /// type's size. False, for the caller to leave to the general reads and
    /// their checks, unless the block is sound: its head lies in the bytes
    /// read in place at an address from 1 on (0 is the empty list), its
    /// typecode names a type of the table of a size from 0 on, and its count
    /// of elements (an element of no bytes counted as one) fits the bytes
    /// after the head. The size comes from a table of the sizes, so that a
    /// list's seat waits on one load after its head, not on the type.
    [[gnu::always_inline]] bool listBlockAt(Address address, std::int32_t& count, std::uint32_t& code,
                                            std::int32_t& size) const {
        // One compare for 1 <= address <= bytes - 8.
        if (static_cast<std::uint64_t>(address - 1) >= directListHeads_) return false;
        const std::uint8_t* p = direct_ + address;
        code = static_cast<std::uint32_t>(bigEndianAt(p + 4));
        if (code >= directTypeCount_) return false;
        size = directTypeSizes_[code];
        count = bigEndianAt(p);
        if ((size | count) < 0) return false;
        return Address(count) * (size > 0 ? size : 1) <= Address(directListHeads_) - address;
    }
    /// The type of a typecode that listBlockAt accepted.
    const TdxTypePtr& typeInPlace(std::uint32_t code) const { return directTypes_[code]; }

    /// Whether the views read in place (a reader holding its bytes).
    bool readsInPlace() const { return direct_ != nullptr; }
    Address bytesInPlace() const { return directSize_; }

protected:
    /// Sets the bytes read in place (null: none).
    void setBytesInPlace(const std::uint8_t* bytes, Address size) {
        direct_ = bytes;
        directSize_ = bytes ? size : 0;
        directFourStarts_ = bytes && size >= 4 ? static_cast<std::uint64_t>(size - 3) : 0;
        directListHeads_ = bytes && size >= 9 ? static_cast<std::uint64_t>(size - 8) : 0;
        directReachStarts_ =
            bytes && size >= TdxField::kReach ? static_cast<std::uint64_t>(size - TdxField::kReach + 1) : 0;
    }

    /// Set by a source whose bytes and type table may be read in place; null
    /// otherwise.
    const TdxTypePtr* directTypes_ = nullptr;
    /// Each type's size, -1 for a typecode without a type; directTypeCount_
    /// entries, as directTypes_.
    const std::int32_t* directTypeSizes_ = nullptr;
    std::size_t directTypeCount_ = 0;
    /// The string table in place: its texts, which of them are decoded, and
    /// the shared text values (null until first made); all of
    /// directStringCount_ entries, or none.
    const std::string* directStrings_ = nullptr;
    const char* directStringLoaded_ = nullptr;
    const runtime::Dynamic* directStringValues_ = nullptr;
    std::size_t directStringCount_ = 0;

private:
    /// The bytes read in place (set by setBytesInPlace).
    const std::uint8_t* direct_ = nullptr;
    Address directSize_ = 0;
    /// Four bytes from `address` lie in the bytes read in place: one
    /// unsigned compare (a negative address compares as a huge one).
    bool fitsFour(Address address) const {
        return static_cast<std::uint64_t>(address) < directFourStarts_;
    }
    /// The text value kept for the string index at `address` when it is in
    /// place and already made, or null.
    const runtime::Dynamic* keptStringValue(Address address) {
        if (fitsFour(address)) [[likely]]
            return keptStringValueOf(static_cast<std::uint32_t>(intAt(address)));
        return nullptr;
    }
    /// The addresses where four bytes in place start: size - 3, or 0.
    std::uint64_t directFourStarts_ = 0;
    /// The addresses after 0 where a list block's eight-byte head lies in
    /// place (1 to size - 8), as many as the bytes after a head at 0 would
    /// be: size - 8, or 0.
    std::uint64_t directListHeads_ = 0;
    /// The same for a record's reach: size - TdxField::kReach + 1, or 0.
    std::uint64_t directReachStarts_ = 0;
};

using TdxIOPtr = std::shared_ptr<TdxIO>;

}  // namespace tdx
