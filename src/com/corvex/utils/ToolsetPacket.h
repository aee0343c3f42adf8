#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Dynamic.h"

namespace com::corvex::utils {

/// Header entries by key; the values are texts (a value of another kind is
/// written as its text form).
using PacketHeader = runtime::TextMap;
using PacketBytes = std::shared_ptr<std::vector<uint8_t>>;

/// Where the packet reader takes its bytes from: the live link's socket, or
/// a buffer in tests and benchmarks.
class PacketSource {
public:
    virtual ~PacketSource() = default;
    virtual std::size_t bytesAvailable() const = 0;
    /// A 32-bit big-endian integer; called only with 4 bytes available.
    virtual uint32_t readUnsignedInt() = 0;
    /// Copies `length` (> 0, <= available) bytes into target at offset.
    virtual void readBytes(std::vector<uint8_t>& target, std::size_t offset, std::size_t length) = 0;
};

/// The packet format of the live link, both ways: a 32-bit big-endian length
/// of the header block, header lines "key: value\r\n" ending with
/// "Content-Length: n\r\n\r\n", then exactly n bytes of body.
namespace packet {

/// The header block for a body of `bodyLength` bytes.
std::vector<uint8_t> generateHeader(const PacketHeader& header, std::size_t bodyLength);
/// Length prefix, header block and body in one buffer of exactly that size.
std::vector<uint8_t> create(const std::vector<uint8_t>& headerBlock, const uint8_t* body, std::size_t bodyLength);
/// Lines split at CR LF; the key is the text before the first colon and the
/// value starts two characters after it (the blank is skipped unseen); a
/// later line replaces an earlier one of the same key.
PacketHeader parseHeader(std::string_view block);
/// A header value as text; the empty text when the key is missing.
std::string headerText(const PacketHeader& header, std::string_view key);
/// A decimal number as the tool writes it; missing or not a number gives 0.
int64_t headerNumber(const PacketHeader& header, std::string_view key);

}  // namespace packet

/// Reads packets incrementally as bytes arrive. Sizes sent by the peer are
/// checked against the limits first; a packet over them stops the reader for
/// good (the stream can no longer be trusted to be in step). Each header and
/// body buffer grows as its bytes arrive, never past the size announced, so
/// a length claimed but never sent costs nothing.
class PacketReader {
public:
    static constexpr uint32_t DEFAULT_MAX_HEADER = 64 * 1024;
    static constexpr uint64_t DEFAULT_MAX_BODY = 64ull * 1024 * 1024;

    using Handler = std::function<void(const PacketHeader& header, const PacketBytes& body)>;

    PacketReader(uint32_t maxHeader = DEFAULT_MAX_HEADER, uint64_t maxBody = DEFAULT_MAX_BODY)
        : maxHeader_(maxHeader), maxBody_(maxBody) {}

    /// Works through every available byte, calling `ready` for each packet
    /// completed; may leave a packet half read for the next call. False once
    /// the reader refused a packet (see error()).
    bool read(PacketSource& source, const Handler& ready);

    /// Drops the packet half read and frees its buffers; a failure stays.
    void discard();

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    /// True between packets: the next bytes are a length prefix.
    bool waiting() const { return waiting_; }
    bool readingHeader() const { return readingHeader_; }
    uint64_t bytesExpected() const { return bytesExpected_; }
    /// The header of the packet whose body is being read; null otherwise.
    const PacketHeader* currentHeader() const { return waiting_ || readingHeader_ ? nullptr : &currentHeader_; }
    /// The buffer being filled (null between packets), as much as has arrived.
    const PacketBytes& bytes() const { return bytes_; }
    std::size_t received() const { return position_; }

private:
    bool fill(PacketSource& source);

    uint32_t maxHeader_;
    uint64_t maxBody_;
    bool waiting_ = true;
    bool readingHeader_ = false;
    PacketHeader currentHeader_;
    PacketBytes bytes_;
    std::size_t position_ = 0;
    uint64_t bytesExpected_ = 0;
    std::string error_;
};

}  // namespace com::corvex::utils
