/*
 * Turns header entries and a body into one framed byte buffer, and rebuilds packets from a byte
 * stream that may arrive in fragments. For output, the header block is generated first, because
 * its size becomes the prefix of the final buffer. For input, the reader moves from prefix to
 * header block to body, keeping its place between calls. The parsed Content-Length decides how
 * many body bytes to collect before the handler gets the packet. An exceeded limit records an
 * error, after which reading stops at once.
 */
#include "com/corvex/utils/ToolsetPacket.h"

#include <algorithm>
#include <charconv>

namespace com::corvex::utils {

namespace packet {

std::vector<uint8_t> generateHeader(const PacketHeader& header, std::size_t bodyLength) {
    std::string text;
    for (auto& [k, v] : header) {
        text += k;
        text += ": ";
        text += v.toText();
        text += "\r\n";
    }
    // Written last, so that parseHeader lets it replace a caller's entry of the same key. With no
    // entries and a 5-byte body, the block is just this line and the empty line.
    text += "Content-Length: " + std::to_string(bodyLength) + "\r\n\r\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> create(const std::vector<uint8_t>& headerBlock, const uint8_t* body, std::size_t bodyLength) {
    std::vector<uint8_t> out;
    out.reserve(4 + headerBlock.size() + bodyLength);
    uint32_t n = static_cast<uint32_t>(headerBlock.size());
    // Shifting fixes the byte order whatever the machine's own: a block of 300 bytes gives 0, 0,
    // 1, 44.
    out.push_back(static_cast<uint8_t>(n >> 24));
    out.push_back(static_cast<uint8_t>(n >> 16));
    out.push_back(static_cast<uint8_t>(n >> 8));
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), headerBlock.begin(), headerBlock.end());
    if (bodyLength) out.insert(out.end(), body, body + bodyLength);
    return out;
}

// The empty line closing a block is split like the others, so the result also holds an entry with
// an empty key.
PacketHeader parseHeader(std::string_view block) {
    PacketHeader h;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = block.find("\r\n", start);
        std::string_view piece = block.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::size_t colon = piece.find(':');
        std::string key, value;
        if (colon == std::string_view::npos) {
            if (piece.size() > 1) value = std::string(piece.substr(1));
        } else {
            key = std::string(piece.substr(0, colon));
            // For a line ending at its colon, such as "a:", colon + 2 is 3 but the size is 2;
            // substr would throw there, so the value stays empty.
            if (colon + 2 <= piece.size()) value = std::string(piece.substr(colon + 2));
        }
        h[key] = runtime::Dynamic(std::move(value));
        if (end == std::string_view::npos) break;
        start = end + 2;
    }
    return h;
}

std::string headerText(const PacketHeader& header, std::string_view key) {
    auto it = header.find(key);
    return it == header.end() ? std::string() : it->second.toText();
}

int64_t headerNumber(const PacketHeader& header, std::string_view key) {
    auto it = header.find(key);
    if (it == header.end()) return 0;
    const std::string text = it->second.toText();
    std::string_view s = text;
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    int64_t v = 0;
    // from_chars stops at the first non-digit, so "12abc" gives 12; it skips no blanks itself,
    // hence the loop before it.
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), v);
    // Saturates rather than giving 0, so that an absurd length still fails the reader's limit
    // check instead of passing as an empty body.
    if (r.ec == std::errc::result_out_of_range) return s[i] == '-' ? INT64_MIN : INT64_MAX;
    if (r.ec != std::errc()) return 0;
    return v;
}

}  // namespace packet

// Returns true once the announced size is reached, at once when that is 0. False means the source
// has been drained.
bool PacketReader::fill(PacketSource& source) {
    std::size_t missing = static_cast<std::size_t>(bytesExpected_) - position_;
    std::size_t take = std::min(missing, source.bytesAvailable());
    if (take > 0) {
        std::vector<uint8_t>& b = *bytes_;
        std::size_t size = position_ + take;
        if (b.capacity() < size)
            b.reserve(std::min(static_cast<std::size_t>(bytesExpected_), std::max(size, 2 * b.capacity())));
        b.resize(size);
        source.readBytes(b, position_, take);
        position_ = size;
    }
    return position_ == bytesExpected_;
}

// Takes nothing from the source: whatever arrives next is read as a length prefix, even if it is
// the rest of the dropped packet.
void PacketReader::discard() {
    waiting_ = true;
    readingHeader_ = false;
    currentHeader_.clear();
    bytes_.reset();
    position_ = 0;
    bytesExpected_ = 0;
}

bool PacketReader::read(PacketSource& source, const Handler& ready) {
    if (failed()) return false;
    while (source.bytesAvailable() > 0) {
        if (waiting_) {
            // Wait for the whole prefix: taking fewer bytes would put the
            // stream out of step.
            if (source.bytesAvailable() < 4) return true;
            uint32_t n = source.readUnsignedInt();
            if (n == 0) continue;
            if (n > maxHeader_) {
                error_ = "header block of " + std::to_string(n) + " bytes (the limit is " +
                         std::to_string(maxHeader_) + ")";
                return false;
            }
            waiting_ = false;
            readingHeader_ = true;
            bytesExpected_ = n;
            bytes_ = std::make_shared<std::vector<uint8_t>>();
            position_ = 0;
            if (source.bytesAvailable() == 0) return true;
        }
        if (readingHeader_) {
            if (!fill(source)) continue;
            readingHeader_ = false;
            currentHeader_ = packet::parseHeader(
                std::string_view(reinterpret_cast<const char*>(bytes_->data()), bytes_->size()));
            int64_t length = packet::headerNumber(currentHeader_, "Content-Length");
            if (length < 0 || static_cast<uint64_t>(length) > maxBody_) {
                error_ = "body of " + std::to_string(length) + " bytes (the limit is " +
                         std::to_string(maxBody_) + ")";
                bytes_.reset();
                return false;
            }
            bytesExpected_ = static_cast<uint64_t>(length);
            bytes_ = std::make_shared<std::vector<uint8_t>>();
            position_ = 0;
        }
        // Reached straight after the header too, without testing for more input, so a packet with
        // an empty body is delivered now rather than when later bytes arrive.
        if (!fill(source)) continue;
        // The packet is moved into locals and the state reset before the handler runs, so a
        // handler that calls back into the reader finds it between packets. The handler may keep
        // the body, as the next packet gets a new buffer.
        PacketHeader header = std::move(currentHeader_);
        PacketBytes body = std::move(bytes_);
        currentHeader_.clear();
        bytes_.reset();
        bytesExpected_ = 0;
        position_ = 0;
        waiting_ = true;
        ready(header, body);
        if (failed()) return false;
    }
    return true;
}

}  // namespace com::corvex::utils
