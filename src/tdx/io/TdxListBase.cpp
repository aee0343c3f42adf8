/*
 * Seats a list view on a block in the data source, or allocates a new block when writing. Both
 * sides use one layout: the count in the first four bytes, the element typecode in the next four,
 * the elements from offset 8. Whichever route is taken, the count, the element size and the cursor
 * end up describing the same block.
 */
#include "tdx/io/TdxListBase.h"

#include <algorithm>

#include "tdx/core/TdxError.h"

namespace tdx {

TdxListBase::TdxListBase(TdxIOPtr data, TdxTypePtr elementType) : TdxObject(std::move(data)) {
    if (elementType) {
        type = std::move(elementType);
        elementSize = type->getSize();
    }
}

// On a writer only the address changes; the count and cursor are set by allocateNew.
void TdxListBase::seat(Address newAddress) {
    address = newAddress;
    if (!data->isReader()) return;
    if (newAddress == 0) {
        type = nullptr;
        elementSize = 0;
        _length = 0;
        elementAddress = 0;
        return;
    }
    const std::int32_t count = data->intAt(newAddress);
    const TdxTypePtr& stored = data->typeAt(newAddress + 4);
    const std::int32_t size = stored->getSize();
    if (count < 0)
        throw TdxError("List at address " + std::to_string(newAddress) + " has a negative length " +
                       std::to_string(count));
    if (size < 0)
        throw TdxError("List at address " + std::to_string(newAddress) + " has elements of type " +
                       stored->getName() + " with a negative size");
    // Zero-size elements still count one byte each here, so that a count read
    // from the file can never make a walk longer than the file itself.
    const Address need = 8 + Address(count) * std::max<Address>(size, 1);
    // The space left is compared instead of adding the address to the need. Three elements of 12
    // bytes need 8 + 36 = 44 bytes, so a list at 100 requires a limit of at least 144.
    const Address limit = data->readsInPlace() ? data->bytesInPlace() : data->byteLength();
    if (count > 0 && (newAddress < 0 || need > limit - newAddress))
        throw TdxError("List at address " + std::to_string(newAddress) + " holds " + std::to_string(count) +
                       " elements of " + std::to_string(size) + " bytes, more than the file holds");
    // Count, type and cursor change only once every check has passed.
    _length = count;
    if (type != stored) type = stored;
    elementSize = size;
    elementAddress = newAddress + 8;
}

Address TdxListBase::allocateNew(std::int32_t length) {
    if (!data->isWriter()) throw TdxError("Can't allocate new objects when reading");
    if (length < 0) throw TdxError("Can't allocate a list of negative length " + std::to_string(length));
    if (!type) throw TdxError("Can't allocate a list without an element type");
    // The size is multiplied as an Address. Three 12-byte elements take 44 bytes: in a block at
    // 200 the typecode goes to 204 and the first element to 208.
    const Address block = data->allocate(Address(elementSize) * length + 8);
    _length = length;
    address = block;
    data->writeInt(block, length);
    data->writeTypecode(block + 4, type);
    elementAddress = block + 8;
    return block;
}

}  // namespace tdx
