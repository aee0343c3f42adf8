#pragma once

// The small keep beside the map tests (fixtures/base.xml: its tiles,
// fixtures/keep.xml: the map), copied into each test's own data folder so
// that a test may read it as it is or changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/map/MapNode.h"
#include "game/resources/ResourceHandler.h"
#include "resources/ResourcesTestSupport.h"

namespace map_test {

/// The fixture folder beside the map tests, found upward from the binary.
inline std::filesystem::path fixtureFolder() {
    std::error_code ec;
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        std::filesystem::path candidate = at / "tests" / "game" / "map" / "fixtures";
        if (std::filesystem::exists(candidate / "keep.xml", ec)) return candidate;
    }
    return {};
}

inline std::string fixtureText(const std::string& name) {
    std::ifstream in(fixtureFolder() / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class KeepTest : public resources_test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        ASSERT_FALSE(fixtureFolder().empty()) << "fixture folder not found";
        keepText = fixtureText("keep.xml");
        readLibrary(fixtureText("base.xml"), "base.xml");
        ASSERT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    }
    /// Reads a map file of that text; the map of that name, or null when it
    /// was not registered.
    std::shared_ptr<game::map::MapNode> readMap(const std::string& text, const std::string& name = "keep") {
        readLibrary(text, "map.xml");
        return game::resources::ResourceHandler::getMapData(name);
    }
    /// The keep's text with `from` replaced by `to` (the first occurrence).
    std::string keepWith(const std::string& from, const std::string& to) const {
        std::string t = keepText;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    }

    std::string keepText;
};

}  // namespace map_test
