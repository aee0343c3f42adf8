#pragma once

// Shared by the tests of the transitions and the post-processing passes:
// trace capture, golden pictures and picture comparison with a tolerance.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/Image.h"
#include "runtime/Trace.h"

namespace screen_test {

/// Collects the text of every trace while alive.
struct Traces {
    std::vector<std::string> lines;
    Traces() {
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            lines.push_back(text);
        });
    }
    ~Traces() { runtime::setTraceSink(nullptr); }
    Traces(const Traces&) = delete;
    Traces& operator=(const Traces&) = delete;
    bool contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::string all() const {
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }
};

inline std::string sourcePath(const std::string& relative) {
    const char* top = std::getenv("BRENIC_SOURCE_DIR");
    return std::string(top ? top : ".") + "/" + relative;
}

inline platform::Image readPng(const std::string& relative) {
    std::ifstream in(sourcePath(relative), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto image = platform::decodeImage(bytes, &error);
    if (!image) {
        ADD_FAILURE() << relative << ": " << error;
        return {};
    }
    return *image;
}

inline int channel(uint32_t argb, int i) { return static_cast<int>((argb >> (24 - 8 * i)) & 0xFF); }

/// Every pixel within `tolerance` per channel (alpha included); reports how
/// many differ and the first few.
inline void expectNear(const platform::Image& got, const platform::Image& want, int tolerance,
                       const std::string& what) {
    ASSERT_EQ(got.width, want.width) << what;
    ASSERT_EQ(got.height, want.height) << what;
    int bad = 0;
    std::ostringstream first;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            uint32_t g = got.at(x, y), w = want.at(x, y);
            for (int i = 0; i < 4; ++i)
                if (std::abs(channel(g, i) - channel(w, i)) > tolerance) {
                    if (bad++ < 5)
                        first << " (" << x << "," << y << ") got " << std::hex << g << " want " << w << std::dec;
                    break;
                }
        }
    EXPECT_EQ(bad, 0) << what << ": " << bad << " pixels differ by more than " << tolerance << ";" << first.str();
}

/// Compares with a golden picture of the tree; BRENIC_UPDATE_GOLDEN=1 rewrites it.
inline void expectGolden(const platform::Image& got, const std::string& relative, int tolerance) {
    if (std::getenv("BRENIC_UPDATE_GOLDEN")) {
        auto error = platform::writePng(sourcePath(relative), got.view());
        ASSERT_FALSE(error) << *error;
    }
    expectNear(got, readPng(relative), tolerance, relative);
}

}  // namespace screen_test
