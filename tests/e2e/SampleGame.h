#pragma once

// Where the tests find the sample games: their sources in the tree and the
// game folders the build compiled from them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

inline std::filesystem::path sourceTree() {
    const char* dir = std::getenv("BRENIC_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(BRENIC_E2E_SOURCE_DIR);
}
inline std::filesystem::path binaryTree() {
    const char* dir = std::getenv("BRENIC_BINARY_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(BRENIC_E2E_BINARY_DIR);
}
inline std::filesystem::path sampleSources() { return sourceTree() / "sample"; }
inline std::filesystem::path sampleGame() { return binaryTree() / "game"; }
/// The isometric game's sources and its compiled game folder.
inline std::filesystem::path isoSources() { return sourceTree() / "isogame"; }
inline std::filesystem::path isoGame() { return binaryTree() / "isogame"; }

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}
inline std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
/// The first `from` in the file becomes `to`; false, the file unchanged,
/// when it holds no `from`.
inline bool replaceInFile(const std::filesystem::path& p, const std::string& from, const std::string& to) {
    std::string text = fileText(p);
    const auto at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    std::ofstream(p, std::ios::binary) << text;
    return true;
}

/// A fresh, empty folder under the system's temporary folder, removed at
/// the end of the test.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("brenic-e2e-") + (info ? info->test_suite_name() : "x") + "-" +
                           (info ? info->name() : "y") + "-" + std::to_string(::getpid());
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The game in the folder made to start on the scene of that ID.
inline void startOnScene(const std::filesystem::path& game, int scene) {
    for (const auto& f : std::filesystem::directory_iterator(game / "config")) {
        if (f.path().extension() != ".json") continue;
        auto config = nlohmann::json::parse(fileText(f.path()), nullptr, false);
        if (!config.is_object() || !config.contains("initSceneID")) continue;
        config["initSceneID"] = scene;
        std::ofstream(f.path()) << config.dump(2);
    }
}

/// A copy of the compiled isometric game, in `into`/game, that starts on
/// the scene of that ID.
inline std::filesystem::path copyStartingOn(const std::filesystem::path& into, int scene) {
    const std::filesystem::path game = into / "game";
    std::filesystem::copy(isoGame(), game, std::filesystem::copy_options::recursive);
    startOnScene(game, scene);
    return game;
}

/// The game in the folder begins on the named map instead of "Room A";
/// false when the game's library names no such start.
inline bool startOnMap(const std::filesystem::path& game, const std::string& map) {
    const std::filesystem::path games = game / "assets/data/games.xml";
    std::string text = fileText(games);
    const std::string from = "startMap=\"Room A\"";
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), "startMap=\"" + map + "\"");
    std::ofstream(games) << text;
    return true;
}

/// The same copy, starting on scene 3 (the silent console), whose game
/// begins on the named map instead of "Room A"; empty when the game's
/// library names no such start.
inline std::filesystem::path copyStartingOnMap(const std::filesystem::path& into, const std::string& map) {
    const std::filesystem::path game = copyStartingOn(into, 3);
    return startOnMap(game, map) ? game : std::filesystem::path();
}

}  // namespace e2e
