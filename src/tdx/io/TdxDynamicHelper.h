#pragma once

#include <memory>

#include "runtime/Class.h"
#include "tdx/core/TdxTypes.h"
#include "tdx/io/TdxIO.h"
#include "tdx/io/TdxListBase.h"
#include "tdx/io/TdxObjectPool.h"
#include "tdx/io/TdxValue.h"

namespace tdx {

/// The record view a getter of a dynamic field last made, with the type it
/// was made for. The next read of a record of that type seats it again
/// instead of making a new view, but only while nothing else holds it (nor
/// any view it keeps): a view handed out and still held never moves.
///
/// The getter hands its value out by reference: the reader's kept entry for
/// a text, else `value`, the value it read last. The reference holds until
/// the same getter of the same view is called again (a copy is the caller's
/// own), and a text's as long as the reader's string table.
struct TdxViewSlot {
    TdxTypePtr type;
    TdxObjectPtr view;
    TdxValue value;
};

/// Turns the 8-byte dynamic values of a file (typecode, payload) into
/// values and views, and back on a writing data source. Class-level
/// operations only: it is never made.
class TdxDynamicHelper final : public runtime::Object {
    RUNTIME_CLASS(TdxDynamicHelper, runtime::Object)
    TdxDynamicHelper() = delete;

    /// The value at `address`; a record or list is a new view.
    static TdxValue readDynamic(const TdxIOPtr& data, Address address);
    /// As readDynamic, but a record read into a view that `slot` keeps when
    /// nobody else holds it, and the value handed out by reference (see
    /// TdxViewSlot); the value read is the same.
    static const TdxValue& readDynamicReusing(const TdxIOPtr& data, Address address, TdxViewSlot& slot);
    /// The same for the field at `offset` (within the fields' reach, see
    /// TdxIO) of the record at `record`: an integer, or a text already made,
    /// read in place with the one check of the record; the rest as above.
    [[gnu::always_inline]] static const TdxValue& readDynamicReusing(const TdxIOPtr& data, Address record,
                                                                     std::int32_t offset, TdxViewSlot& slot) {
        if (data && data->reachInPlace(record)) [[likely]] {
            std::uint32_t payload;
            const TdxType* type = data->dynamicInPlace(record, offset, payload);
            if (type == TdxTypes::INTEGER.get()) {
                slot.value.setInt(static_cast<std::int32_t>(payload));
                return slot.value;
            }
            if (type == TdxTypes::STRING.get())
                if (const runtime::Dynamic* kept = data->keptStringValueOf(payload)) [[likely]]
                    return *kept;
        }
        return readDynamicReusing(data, record + offset, slot);
    }
    /// As readDynamic, but a record is the pool's one view of its type.
    static TdxValue readDynamicUsingPool(const TdxIOPtr& data, Address address, const TdxObjectPoolPtr& pool);
    static TdxObjectPoolPtr createObjectPool() { return std::make_shared<TdxObjectPool>(); }
    /// Writes `value` as a dynamic value; a list view is written as a list.
    static void writeDynamic(const TdxIOPtr& data, Address address, const TdxValue& value);
    /// A new list view seated on the block at `listAddress` (not 0), of the
    /// class its stored element type calls for.
    static std::shared_ptr<TdxListBase> readList(const TdxIOPtr& data, Address listAddress);

private:
    /// A basic value, a list, or a record through the view that `viewFor`
    /// gives for its type (defined and used in the .cpp only).
    template <class ViewFor>
    static TdxValue readDynamicWith(const TdxIOPtr& data, Address address, ViewFor viewFor);
    /// The value at `address` whose stored type is `type` (already read).
    template <class ViewFor>
    static TdxValue readTyped(const TdxIOPtr& data, const TdxTypePtr& type, Address address, ViewFor viewFor);
    /// readDynamicReusing past its first kinds; refuses a missing source.
    static TdxValue readTypedReusing(const TdxIOPtr& data, const TdxTypePtr& type, Address address,
                                     TdxViewSlot& slot);
    /// The same kept in the slot's value, which lets its view go first (so
    /// that the view is held by the slot alone again and may be seated anew).
    static const TdxValue& readKept(const TdxIOPtr& data, const TdxTypePtr& type, Address address,
                                    TdxViewSlot& slot);
    static TdxObjectPtr seat(TdxObjectPtr view, const TdxTypePtr& type, Address at);
};

}  // namespace tdx
