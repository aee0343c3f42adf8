#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Hand-made file bytes for tests, written field by field from the file
// layout itself and independent of the data-file writer.
struct TdxBytes {
    std::vector<std::uint8_t> b;

    TdxBytes& u8(std::uint8_t v) { b.push_back(v); return *this; }
    TdxBytes& i32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(u >> s));
        return *this;
    }
    TdxBytes& f32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        return i32(static_cast<std::int32_t>(u));
    }
    TdxBytes& text(const std::string& s) { b.insert(b.end(), s.begin(), s.end()); return *this; }
    std::int32_t here() const { return static_cast<std::int32_t>(b.size()); }
    void put32(std::int32_t at, std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(u >> (24 - 8 * i));
    }
    /// A 24-byte header: version 1, the hash, no stored types, string table
    /// and root filled in later with put32.
    TdxBytes& header(std::int32_t hash = 1466594936) { return i32(1).i32(hash).i32(0).i32(0).i32(0).i32(0); }
    /// Appends a string table of `texts` and points the header at it.
    TdxBytes& strings(const std::vector<std::string>& texts) {
        const std::int32_t table = here();
        put32(12, table);
        i32(static_cast<std::int32_t>(texts.size()));
        const std::int32_t slots = here();
        for (std::size_t i = 0; i < texts.size(); ++i) i32(0);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            put32(slots + static_cast<std::int32_t>(4 * i), here());
            i32(static_cast<std::int32_t>(texts[i].size())).text(texts[i]);
        }
        return *this;
    }
    void root(std::int32_t typecode, std::int32_t payload) { put32(16, typecode); put32(20, payload); }
};
