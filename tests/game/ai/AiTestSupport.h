#pragma once

// Helpers of the navigation tests: the trace lines an operation wrote, a
// clean graph registry, and path steps read back as plain values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/AITools.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace ai_test {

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
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

/// A test with an empty graph registry before and after, and its traces.
struct RegistryTest : ::testing::Test {
    Traces traces;
    void SetUp() override { game::ai::AITools::resetStatics(); }
    void TearDown() override { game::ai::AITools::resetStatics(); }
};

/// A list value's text form, "[0,1,a,start]".
inline std::string text(const runtime::ListPtr& list) { return list ? runtime::Dynamic(list).toText() : "null"; }

}  // namespace ai_test
