#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "tdx/core/TdxType.h"

namespace tdx {

/// One field of a record type. Its address (getAddress) is the byte offset
/// from the start of the record. It lives in the field, or for a field of a
/// generated record class in a static of the class (its "home"), which the
/// getters read with one load at each call; so the stored-type logic can
/// move it (moveTo) for every view at once. That logic is the only writer
/// of it after the field is made, so by name it is read only.
///
/// A field of a record type (made by ComposedType::createField, moved by
/// moveTo) starts at most kLastOffset bytes into its record, so that what a
/// getter reads of it lies in the record's first kReach bytes and the
/// getters check a record's address once for all its fields
/// (TdxIO::reachInPlace). A stored field (SubstituteField) only describes
/// a file's layout; no view reads through it.
class TdxField : public runtime::Object {
    RUNTIME_CLASS(TdxField, runtime::Object)
    /// The bytes from a record's start that its fields' values may take.
    static constexpr std::int32_t kReach = 512;
    /// The greatest offset of a field: the widest value a getter reads, a
    /// dynamic one's typecode and payload, ends at kReach.
    static constexpr std::int32_t kLastOffset = kReach - 8;

    TdxField(std::string name, TdxTypePtr type, std::int32_t address)
        : own(address), home(&own), name(std::move(name)), type(std::move(type)) {}
    /// A field whose offset lives in `offsetHome`, set to `address` here: a
    /// generated record class's static, which its getters read directly.
    TdxField(std::string name, TdxTypePtr type, std::int32_t address, std::int32_t& offsetHome)
        : own(address), home(&offsetHome), name(std::move(name)), type(std::move(type)) {
        offsetHome = address;
    }
    TdxField(const TdxField&) = delete;
    TdxField& operator=(const TdxField&) = delete;

    const std::string& getName() const { return name; }
    const TdxTypePtr& getType() const { return type; }
    std::int32_t getAddress() const { return *home; }
    /// Whether a field of a record type may lie at `offset` (0 to kLastOffset).
    static bool offsetFits(std::int64_t offset) { return offset >= 0 && offset <= kLastOffset; }
    /// Moves the field to `offset`; refuses one that does not fit.
    void moveTo(std::int32_t offset);

    std::string toString() const override;

protected:
    std::int32_t own;    ///< the offset, where it has no home elsewhere
    std::int32_t* home;  ///< where the offset lives: `own` or the home given
    std::string name;
    TdxTypePtr type;  ///< may be null for a stored field whose type name is unknown
};

using TdxFieldPtr = std::shared_ptr<TdxField>;

}  // namespace tdx
