// The live link's packet reader over 64 MB of packets handed over in random
// chunks, against a baseline that only copies the same bytes in the same
// chunks.
#include <cstring>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "com/corvex/utils/ToolsetPacket.h"

using namespace com::corvex::utils;

namespace {

constexpr std::size_t TOTAL = 64u << 20;

// A cursor over a borrowed buffer. Raising limit plays the arrival of more bytes, and readAt must
// stay at or below it, since the unsigned difference would otherwise wrap.
class BufferSource : public PacketSource {
public:
    const std::vector<uint8_t>* data = nullptr;
    std::size_t readAt = 0, limit = 0;
    std::size_t bytesAvailable() const override { return limit - readAt; }
    // Reads big-endian: bytes 0, 0, 1, 2 give 258. Nothing is checked here, so the caller must
    // first see four bytes available.
    uint32_t readUnsignedInt() override {
        const uint8_t* p = data->data() + readAt;
        readAt += 4;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
    // The target must already hold off + len bytes; the copy does not grow it.
    void readBytes(std::vector<uint8_t>& t, std::size_t off, std::size_t len) override {
        std::memcpy(t.data() + off, data->data() + readAt, len);
        readAt += len;
    }
};

// Builds all packets first and cuts the result afterwards without regard to packet borders, so a
// chunk may end inside a header or a body. The fixed seed repeats the same stream in every run.
struct Stream {
    std::vector<uint8_t> bytes;
    std::vector<std::size_t> chunks;
    std::size_t packets = 0;
    Stream() {
        std::mt19937 rng(5);
        while (bytes.size() < TOTAL) {
            // About a third of the bodies have 0 to 255 bytes, the rest 0 to 262,143, so empty
            // bodies can occur.
            std::size_t bodyLen = rng() % 3 == 0 ? rng() % 256 : rng() % (256 * 1024);
            std::string kind = rng() % 2 ? "Modified Asset" : "Hscript";
            PacketHeader h{{"Content-Type", kind}, {"Asset-ID", "assets/data/file-" + std::to_string(packets)},
                           {"Asset-Type", "BINARY"}};
            std::vector<uint8_t> body(bodyLen, static_cast<uint8_t>(packets));
            auto block = packet::generateHeader(h, body.size());
            auto p = packet::create(block, body.data(), body.size());
            bytes.insert(bytes.end(), p.begin(), p.end());
            ++packets;
        }
        std::size_t at = 0;
        while (at < bytes.size()) {
            // 1 to 65,536 bytes, clamped to what is left, so the chunks add up exactly to the
            // stream's size.
            std::size_t n = std::min(bytes.size() - at, std::size_t(1 + rng() % 65536));
            chunks.push_back(n);
            at += n;
        }
    }
};

const Stream& stream() {
    // Built on the first call, which both benchmarks make before their timed loops, and shared
    // from then on.
    static const Stream s;
    return s;
}

void BM_LinkReader64MB(benchmark::State& state) {
    const Stream& s = stream();
    std::size_t delivered = 0;
    for (auto _ : state) {
        // Reader and source start afresh in each iteration, because the cursor and limit must
        // begin at zero for the stream to be replayed.
        PacketReader reader;
        BufferSource src;
        src.data = &s.bytes;
        std::size_t got = 0;
        for (std::size_t c : s.chunks) {
            src.limit += c;
            // The extra one lets a packet with an empty body count too, so a full delivery reaches
            // at least s.packets.
            reader.read(src, [&](const PacketHeader&, const PacketBytes& b) { got += b->size() + 1; });
        }
        if (got < s.packets) state.SkipWithError("packets lost");
        delivered += s.bytes.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(delivered));
}
BENCHMARK(BM_LinkReader64MB)->Unit(benchmark::kMillisecond);

void BM_BaselineChunkedCopy64MB(benchmark::State& state) {
    const Stream& s = stream();
    // Allocated before the loop, so only the copying is timed.
    std::vector<uint8_t> target(s.bytes.size());
    std::size_t delivered = 0;
    for (auto _ : state) {
        std::size_t at = 0;
        for (std::size_t c : s.chunks) {
            std::memcpy(target.data() + at, s.bytes.data() + at, c);
            at += c;
        }
        benchmark::DoNotOptimize(target.data());
        delivered += s.bytes.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(delivered));
}
BENCHMARK(BM_BaselineChunkedCopy64MB)->Unit(benchmark::kMillisecond);

}  // namespace
