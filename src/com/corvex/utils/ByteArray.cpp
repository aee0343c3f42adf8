/*
 * Builds byte buffers that always own a vector, and reads text from them within their bounds.
 */
#include "com/corvex/utils/ByteArray.h"

#include <algorithm>
#include <limits>

#include "runtime/ClassTable.h"

namespace com::corvex::utils {

ByteArray::ByteArray(std::shared_ptr<Bytes> b) : bytes(b ? std::move(b) : std::make_shared<Bytes>()) {}

ByteArray::ByteArray(Bytes b) : bytes(std::make_shared<Bytes>(std::move(b))) {}

int32_t ByteArray::length() const {
    // A vector beyond the int32_t range reports 2147483647.
    return static_cast<int32_t>(std::min<std::size_t>(bytes->size(), std::numeric_limits<int32_t>::max()));
}

std::string ByteArray::readUTFBytes(int32_t count) {
    int64_t start = std::clamp<int64_t>(position, 0, length());
    // 64-bit sums cannot overflow here. At position 3 of 10, a count of 20 ends at 10; a negative
    // count reads nothing.
    int64_t end = std::clamp<int64_t>(start + std::max(count, 0), start, length());
    position = static_cast<int32_t>(end);
    return std::string(bytes->begin() + start, bytes->begin() + end);
}

RUNTIME_CLASS_TABLE(ByteArray, "com.corvex.utils.ByteArray")
    RUNTIME_FIELD(position)
    RUNTIME_ACCESSOR_READONLY(length, length)
    RUNTIME_METHOD(readUTFBytes)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ByteArray)

}  // namespace com::corvex::utils
