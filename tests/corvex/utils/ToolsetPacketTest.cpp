/*
 * Builds link packets with the packet helpers and feeds them to a PacketReader, checking the bytes
 * produced and the packets handed to the callback. The bytes sit in a ChunkSource, whose limit
 * stands for how much has arrived: a test raises it and calls read again on the same reader, which
 * carries its progress from call to call. Well-formed packets come from makePacket, while
 * rawPacket takes a header block as written, so a test can leave out or falsify the body length.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolsetPackets.h"
#include "com/corvex/utils/ToolsetPacket.h"

using namespace com::corvex::utils;

namespace toolset_packet_test {

// Bytes handed to the reader a chunk at a time.
class ChunkSource : public PacketSource {
public:
    std::vector<uint8_t> data;
    // readAt must not pass limit, nor limit the size of data: the subtraction below is unsigned
    // and would wrap to a huge count.
    std::size_t readAt = 0, limit = 0;
    std::size_t bytesAvailable() const override { return limit - readAt; }
    // Takes four bytes, highest first, without looking at limit, so the reader must have seen four
    // available. 00 00 00 31 gives 49.
    uint32_t readUnsignedInt() override {
        uint32_t v = uint32_t(data[readAt]) << 24 | uint32_t(data[readAt + 1]) << 16 |
                     uint32_t(data[readAt + 2]) << 8 | data[readAt + 3];
        readAt += 4;
        return v;
    }
    void readBytes(std::vector<uint8_t>& t, std::size_t off, std::size_t len) override {
        // A failed ASSERT leaves this function alone: the test is marked failed, but the reader
        // carries on without its bytes.
        ASSERT_GT(len, 0u);  // the reader never asks for nothing
        ASSERT_LE(off + len, t.size());
        std::copy(data.begin() + readAt, data.begin() + readAt + len, t.begin() + off);
        readAt += len;
    }
};

// Nothing here adds a Content-Length or the closing blank line; the caller writes them into the
// block.
std::vector<uint8_t> rawPacket(const std::string& headerBlock, const std::string& body) {
    std::vector<uint8_t> block(headerBlock.begin(), headerBlock.end());
    return packet::create(block, reinterpret_cast<const uint8_t*>(body.data()), body.size());
}

struct Got {
    PacketHeader h;
    std::string body;
};

}  // namespace toolset_packet_test

using namespace toolset_packet_test;

TEST(UtilsPacket, GeneratedPacketLayout) {
    auto p = makePacket({{"Content-Type", "Log"}, {"Line", "3"}}, "h\xC3\xA9llo");
    std::string block = "Content-Type: Log\r\nLine: 3\r\nContent-Length: 6\r\n\r\n";
    // The accented letter takes two bytes, so the body counts 6. With the 4-byte prefix and a
    // 49-byte block the packet has 59 bytes.
    ASSERT_EQ(p.size(), 4 + block.size() + 6);
    EXPECT_EQ(p[0], 0);
    // The prefix is big-endian and the block is under 256 bytes, so its whole length sits in the
    // last prefix byte.
    EXPECT_EQ(p[3], block.size());
    EXPECT_EQ(std::string(p.begin() + 4, p.begin() + 4 + static_cast<long>(block.size())), block);
    auto empty = makePacket({}, "");
    EXPECT_EQ(std::string(empty.begin() + 4, empty.end()), "Content-Length: 0\r\n\r\n");
    // Values of other kinds go as their text forms; null as "null".
    auto block2 = packet::generateHeader({{"A", 7}, {"B", runtime::Dynamic()}}, 0);
    EXPECT_EQ(std::string(block2.begin(), block2.end()), "A: 7\r\nB: null\r\nContent-Length: 0\r\n\r\n");
}

TEST(UtilsPacket, ParseHeaderRules) {
    auto h = packet::parseHeader("A: 1\r\nB:xyz\r\nC: a: b\r\nnocolon\r\nA: 2\r\n\r\n");
    EXPECT_EQ(h["A"], "2");    // a later line replaces an earlier one
    EXPECT_EQ(h["B"], "yz");   // no blank after the colon: the first character is lost
    EXPECT_EQ(h["C"], "a: b");
    EXPECT_EQ(packet::headerNumber(h, "A"), 2);
    // Text that is no number reads as 0, just like a missing field.
    EXPECT_EQ(packet::headerNumber(h, "B"), 0);
    EXPECT_EQ(packet::headerNumber(h, "missing"), 0);
}

TEST(UtilsPacket, RandomChunksDeliverEveryPacketOnce) {
    std::mt19937 rng(7);
    ChunkSource src;
    std::vector<std::string> bodies;
    for (int i = 0; i < 300; ++i) {
        // Lengths run from 0 to 2999, so many bodies need several arrivals of at most 700 bytes.
        std::string body(rng() % 3000, 'a' + char(i % 26));
        bodies.push_back(body);
        auto p = makePacket({{"Content-Type", "Log"}, {"N", std::to_string(i)}}, body);
        src.data.insert(src.data.end(), p.begin(), p.end());
        if (i % 50 == 0) src.data.insert(src.data.end(), 4, 0);  // zero prefixes are skipped
    }
    PacketReader reader;
    std::vector<Got> got;
    while (src.limit < src.data.size()) {
        // Lets in 1 to 700 more bytes, so an arrival can end inside a prefix, a header or a body.
        // The cap keeps limit within data and ends the loop.
        src.limit = std::min(src.data.size(), src.limit + 1 + rng() % 700);
        // read also returns true when no packet was completed; false means that the reader has
        // stopped.
        ASSERT_TRUE(reader.read(src, [&](const PacketHeader& h, const PacketBytes& b) {
            got.push_back({h, std::string(b->begin(), b->end())});
        }));
    }
    ASSERT_EQ(got.size(), bodies.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].h["N"], std::to_string(i));
        EXPECT_EQ(got[i].body, bodies[i]);
    }
    EXPECT_TRUE(reader.waiting());
}

TEST(UtilsPacket, EmptyBodiesCompleteAtOnceAndTwoPacketsInOneArrival) {
    ChunkSource src;
    auto a = rawPacket("Content-Type: Status\r\nStatus: Connected\r\n\r\n", "");  // no Content-Length
    auto b = makePacket({{"Content-Type", "Command"}}, "");
    src.data = a;
    src.data.insert(src.data.end(), b.begin(), b.end());
    src.limit = src.data.size();
    PacketReader reader;
    int n = 0;
    reader.read(src, [&](const PacketHeader&, const PacketBytes& body) {
        ++n;
        EXPECT_TRUE(body->empty());
    });
    EXPECT_EQ(n, 2);
}

TEST(UtilsPacket, PrefixSplitAcrossArrivalsStaysInStep) {
    ChunkSource src;
    src.data = makePacket({{"K", "v"}}, "body");
    PacketReader reader;
    int n = 0;
    // With 1 to 3 bytes the reader must leave the prefix untouched, since reading it takes four. 5
    // and 9 end inside the 27-byte header block.
    for (std::size_t lim : std::vector<std::size_t>{1, 2, 3, 5, 9, src.data.size()}) {
        src.limit = lim;
        reader.read(src, [&](const PacketHeader& h, const PacketBytes& b) {
            ++n;
            EXPECT_EQ(h.at("K"), "v");
            EXPECT_EQ(std::string(b->begin(), b->end()), "body");
        });
    }
    EXPECT_EQ(n, 1);
}

TEST(UtilsPacket, OversizedLengthsAreRefusedBeforeAllocating) {
    {
        ChunkSource src;
        src.data = {0xFF, 0xFF, 0xFF, 0xF0, 'x'};  // about 4 GiB of header
        src.limit = src.data.size();
        PacketReader reader;
        EXPECT_FALSE(reader.read(src, [](auto&, auto&) { FAIL(); }));
        EXPECT_TRUE(reader.failed());
        EXPECT_FALSE(reader.read(src, [](auto&, auto&) { FAIL(); }));  // stays stopped
    }
    // In turn: too large for 32 bits, negative, and a plain number above the default body limit.
    for (const char* len : {"99999999999", "-5", "300000000"}) {
        ChunkSource src;
        src.data = rawPacket(std::string("Content-Length: ") + len + "\r\n\r\n", "");
        src.limit = src.data.size();
        PacketReader reader;
        EXPECT_FALSE(reader.read(src, [](auto&, auto&) { FAIL(); })) << len;
        EXPECT_NE(reader.error().find("body"), std::string::npos);
    }
}

// A body claimed at the limit but sent a little at a time holds only what
// arrived, and never more than it claimed; discard() frees it.
TEST(UtilsPacket, BodiesGrowAsTheirBytesArrive) {
    const std::string claimed = std::to_string(PacketReader::DEFAULT_MAX_BODY);
    ChunkSource src;
    src.data = rawPacket("Content-Type: X\r\nContent-Length: " + claimed + "\r\n\r\n", "");
    std::size_t headerEnd = src.data.size();
    src.data.resize(headerEnd + 3000, 'b');
    PacketReader reader;
    // Four passes, with 0, 1000, 2000 and 3000 body bytes arrived. Capacity may be at most double
    // that plus one, so 2001 on the second pass.
    for (std::size_t lim = headerEnd; lim <= src.data.size(); lim += 1000) {
        src.limit = lim;
        ASSERT_TRUE(reader.read(src, [](auto&, auto&) { FAIL(); }));
        ASSERT_TRUE(reader.bytes());
        EXPECT_EQ(reader.bytes()->size(), lim - headerEnd);
        EXPECT_LE(reader.bytes()->capacity(), 2 * (lim - headerEnd) + 1);
    }
    EXPECT_EQ(reader.bytesExpected(), PacketReader::DEFAULT_MAX_BODY);
    reader.discard();
    EXPECT_FALSE(reader.bytes());
    EXPECT_TRUE(reader.waiting());

    // A body that arrives whole ends at exactly its size.
    ChunkSource whole;
    whole.data = makePacket({{"K", "v"}}, std::string(5000, 'w'));
    PacketReader second;
    std::size_t capacity = 0;
    // Prefix and header take 34 bytes, so the body stands at 6, then 666, then 5000 bytes. Plain
    // doubling could overshoot the final size.
    for (std::size_t lim : {std::size_t(40), std::size_t(700), whole.data.size()}) {
        whole.limit = lim;
        second.read(whole, [&](auto&, const PacketBytes& b) { capacity = b->capacity(); });
    }
    EXPECT_EQ(capacity, 5000u);
}
