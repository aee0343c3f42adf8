#pragma once

// Sound files made in memory for the tests that play sounds.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace support {

/// A mono 16-bit WAV file of `ms` milliseconds of a quiet square wave. The
/// decoder tells files by their content, so a track file named ".ogg" may
/// hold it.
inline std::vector<std::uint8_t> wavBytes(int ms, int rate = 8000) {
    const std::uint32_t frames = static_cast<std::uint32_t>(rate) * static_cast<std::uint32_t>(ms) / 1000;
    const std::uint32_t data = frames * 2;
    std::vector<std::uint8_t> out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    put(36 + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data, 4);
    for (std::uint32_t i = 0; i < frames; ++i) put((i / 20) % 2 ? 0x0400u : 0xFC00u, 2);
    return out;
}

}  // namespace support
