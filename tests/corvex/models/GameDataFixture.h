#pragma once

// Game data for the model tests: the four data files and scene files are
// written from readable descriptions with the data-file writer and handed to
// the asset layer as replaced assets, so every reader finds them where the
// game keeps them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TdxDescription.h"
#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/ByteArray.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/Failure.h"

namespace game_data_fixture {

using com::corvex::Data;
using com::corvex::Engine;
using com::corvex::utils::Assets;
using com::corvex::utils::ByteArray;

/// Writes a data file from its description and puts it at `path`.
inline void putData(const std::string& path, const std::string& description) {
    auto bytes = tdxwriter::writeDescriptionText(description, com::corvex::io::tdx::Typedefs::get());
    Assets::updateAsset(path, "BINARY", std::make_shared<ByteArray>(std::move(bytes)), nullptr);
}

inline void putBytes(const std::string& path, std::vector<std::uint8_t> bytes) {
    Assets::updateAsset(path, "BINARY", std::make_shared<ByteArray>(std::move(bytes)), nullptr);
}

/// Big-endian bytes of a ".scn" file.
struct ScnWriter {
    std::vector<std::uint8_t> bytes;
    void int32(std::int32_t v) {
        for (int s = 24; s >= 0; s -= 8) bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> s) & 0xFF));
    }
    void int16(std::int16_t v) {
        bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint16_t>(v) >> 8) & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) & 0xFF));
    }
    struct Run {
        std::int16_t autotile, tileset, tile, length;
    };
    /// One layer block of the runs; its stated length counts `extra` bytes more.
    static std::vector<std::uint8_t> block(std::int32_t layerID, const std::vector<Run>& runs, std::int32_t extra = 0) {
        ScnWriter w;
        w.int32(layerID);
        w.int32(0);
        for (const auto& r : runs) {
            w.int16(r.autotile);
            w.int16(r.tileset);
            w.int16(r.tile);
            w.int16(r.length);
        }
        for (std::int32_t i = 0; i < extra; ++i) w.bytes.push_back(0);
        return w.bytes;
    }
    /// A whole file of blocks, with their lengths in the table.
    static std::vector<std::uint8_t> file(const std::vector<std::vector<std::uint8_t>>& blocks) {
        ScnWriter w;
        for (const auto& b : blocks) w.int32(static_cast<std::int32_t>(b.size()));
        for (const auto& b : blocks) w.bytes.insert(w.bytes.end(), b.begin(), b.end());
        return w.bytes;
    }
};

/// Fresh statics of the models and the registry around each test.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
        Data::resetStatics();
        com::corvex::models::GameModel::resetStatics();
        com::corvex::models::actor::Animation::resetStatics();
        com::corvex::models::scene::TileLayer::resetStatics();
        com::corvex::models::SoundChannel::resetStatics();
        Engine::NO_PHYSICS = false;
        Engine::SCALE = 1.0;
        Engine::IMG_BASE = "1x";
        Engine::engine = nullptr;
    }

    /// The four game-data files; an empty description gives an empty list root.
    static void putGame(const std::string& game, const std::string& scenes = "[]",
                        const std::string& resources = "[]", const std::string& behaviors = "[]") {
        putData("assets/data/game.tdx", R"({"root": )" + game + "}");
        putData("assets/data/scenes.tdx", R"({"root": {"$list": "TdxSceneHeader", "items": )" + scenes + "}}");
        putData("assets/data/resources.tdx", R"({"root": {"$list": "dynamic", "items": )" + resources + "}}");
        putData("assets/data/behaviors.tdx", R"({"root": {"$list": "TdxSnippetDef", "items": )" + behaviors + "}}");
    }
};

/// Runs `statement`; a neighbour's operation that is not built yet skips the test.
#define SKIP_IF_UNBUILT(statement)                                                           \
    try {                                                                                    \
        statement;                                                                           \
    } catch (const runtime::Failure& failure_) {                                             \
        if (std::string(failure_.what()).rfind("not built yet", 0) == 0) GTEST_SKIP() << failure_.what(); \
        throw;                                                                               \
    }

}  // namespace game_data_fixture
