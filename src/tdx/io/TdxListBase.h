#pragma once

#include <cstdint>

#include "tdx/core/TdxObject.h"
#include "tdx/core/TdxType.h"

namespace tdx {

/// Base of the list views: seated on a list block (count, element typecode,
/// elements), it reads the elements with a cursor that only moves forward.
/// Callers read length() once and step exactly that many times.
class TdxListBase : public TdxObject {
    RUNTIME_CLASS(TdxListBase, TdxObject)
    TdxListBase(TdxIOPtr data, TdxTypePtr elementType);

    /// Seats the view on the block at `newAddress` (0: the empty list) and
    /// puts the cursor on the first element. On a reader the block's count is
    /// checked against the bytes the file holds.
    void setAddress(Address newAddress) final {
        // A reader's bytes in place: a sound block is seated here, anything
        // else (the empty list, a bad block, another source) by seat().
        if (!seatInPlace(newAddress)) [[unlikely]]
            seat(newAddress);
    }
    std::int32_t length() const { return _length; }
    /// Writer side: a new block of `length` elements; refused on a reader.
    Address allocateNew(std::int32_t length);

    TdxTypePtr type;
    Address elementAddress = 0;
    std::int32_t elementSize = 0;
    std::int32_t _length = 0;

private:
    /// setAddress on a sound block whose head lies in a reader's bytes in
    /// place; false, with nothing changed, for anything else.
    [[gnu::always_inline]] bool seatInPlace(Address newAddress) {
        std::int32_t count, size;
        std::uint32_t code;
        if (!data->listBlockAt(newAddress, count, code, size)) return false;
        address = newAddress;
        _length = count;
        if (const TdxTypePtr& stored = data->typeInPlace(code); type != stored) type = stored;
        elementSize = size;
        elementAddress = newAddress + 8;
        return true;
    }
    /// setAddress with every check and its failure.
    [[gnu::noinline]] void seat(Address newAddress);
};

}  // namespace tdx
