#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Object.h"

namespace com::corvex::utils {

/// A byte buffer with a read position, as byte data crosses the by-name
/// interface: file contents, replaced assets and the live link's packets.
/// The bytes are shared with whoever made the buffer, never copied.
class ByteArray : public runtime::Object {
    RUNTIME_CLASS(ByteArray, runtime::Object)
    using Bytes = std::vector<uint8_t>;

    /// An empty buffer, or one over the given bytes (an empty one for null).
    explicit ByteArray(std::shared_ptr<Bytes> bytes = nullptr);
    explicit ByteArray(Bytes bytes);

    /// Never null.
    std::shared_ptr<Bytes> bytes;
    /// Bytes already read; reads take it as 0 when negative and stop at the end.
    int32_t position = 0;

    int32_t length() const;
    /// `count` bytes from the position as text (fewer at the end); the
    /// position moves past them.
    std::string readUTFBytes(int32_t count);
    /// Every byte as text, whatever the position.
    std::string text() const { return std::string(bytes->begin(), bytes->end()); }
};

using ByteArrayPtr = std::shared_ptr<ByteArray>;

}  // namespace com::corvex::utils
