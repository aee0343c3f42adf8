// Loading a scene of 200 x 200 cells in 4 tile layers, and building every
// model of a game of 2,000 resources, each against reading (copying) the
// same files' bytes in the same run (see bench/SideBySide.h). Each load also
// frees what the one before it built, as a scene change or a reset does.
// Both check first that the models hold what the files say.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CountingNew.h"
#include "SideBySide.h"

#include "TdxDescription.h"
#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/Tileset.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/ByteArray.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace {

using com::corvex::Data;
using com::corvex::models::GameModel;
using com::corvex::models::Scene;
using com::corvex::utils::Assets;
using com::corvex::utils::ByteArray;

// Turns JSON text into the bytes of a description file, using the type definitions from Typedefs,
// so the fixture can be written as readable text and still go through the loader as a real file
// would.
std::vector<std::uint8_t> describe(const std::string& json) {
    return tdxwriter::writeDescriptionText(json, com::corvex::io::tdx::Typedefs::get());
}

// The first four files describe the whole game; the last two belong to scene 1. Both benchmarks
// copy from these vectors for their baselines, so they must stay unchanged once built.
struct Files {
    std::vector<std::uint8_t> game, scenes, resources, behaviors, sceneTdx, sceneScn;
};

// Appends v high byte first: 40000 is 0x9C40 and becomes 00 00 9C 40. The cast to unsigned comes
// before the shift so that a negative value is shifted as a plain bit pattern.
void int32(std::vector<std::uint8_t>& out, std::int32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> s) & 0xFF));
}
// Keeps the low 16 bits, high byte first, so -1 is written as FF FF and 200 as 00 C8.
void int16(std::vector<std::uint8_t>& out, std::int32_t v) {
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

const Files& files() {
    // Built on the first call and kept for the life of the program, so the references and pointers
    // that callers take to its vectors stay valid.
    static const Files f = [] {
        Files out;
        out.game = describe(R"({"root": {"$type": "TdxGame"}})");
        out.scenes = describe(R"({"root": {"$list": "TdxSceneHeader", "items": [{"id": 1, "name": "Big"}]}})");
        out.behaviors = describe(R"({"root": {"$list": "TdxSnippetDef", "items": []}})");
        // 2,000 resources: tilesets of 16 tiles, sprites of 2 animations, actor types.
        std::string items;
        // Kinds repeat in threes and ids start at 1: id 1 is a tileset, id 2 a sprite, id 3 an
        // actor type, id 4 a tileset again. The check at the end of BM_BuildAGameOf2000Resources
        // relies on this order, and the scene benchmark relies on id 1 being a tileset.
        for (int i = 0; i < 2000; ++i) {
            if (i) items += ",";
            const std::string id = std::to_string(i + 1);
            if (i % 3 == 0) {
                items += R"({"$type": "TdxTileset", "id": )" + id + R"(, "name": "t)" + id +
                         R"(", "across": 4, "down": 4, "tileWidth": 16, "tileHeight": 16, "tiles": {"$list": "TdxTile", "items": [)";
                // Tile ids run from 0 to 15 to match the k % 16 that the scene's runs write below.
                for (int t = 0; t < 16; ++t)
                    items += std::string(t ? "," : "") + R"({"id": )" + std::to_string(t) +
                             R"(, "collision": -1, "autotile": -1, "durations": [100]})";
                items += "]}}";
            } else if (i % 3 == 1) {
                items += R"({"$type": "TdxSprite", "id": )" + id + R"(, "name": "s)" + id +
                         R"(", "animations": {"$list": "TdxAnimation", "items": [{"id": 0, "width": 64, "height": 32,
                           "across": 2, "down": 1, "numFrames": 2, "loop": true, "durations": [100, 100]},
                           {"id": 1, "width": 32, "height": 32, "across": 1, "down": 1, "numFrames": 1}]}})";
            } else {
                // Each actor type names resource 2 as its sprite, which the order of kinds makes a
                // sprite.
                items += R"({"$type": "TdxActorType", "id": )" + id + R"(, "name": "a)" + id +
                         R"(", "sprite": 2, "eventSnippetID": -1})";
            }
        }
        out.resources = describe(R"({"root": {"$list": "dynamic", "items": [)" + items + "]}}");
        // The scene: 3200 x 3200 pixels of 16-pixel tiles, 4 interactive layers.
        std::string layers;
        for (int l = 0; l < 4; ++l)
            layers += std::string(l ? "," : "") + R"({"$type": "TdxInteractiveLayer", "id": )" + std::to_string(l) +
                      R"(, "name": "L", "order": )" + std::to_string(l) + R"(, "opacity": 100, "scrollFactorX": 1, "scrollFactorY": 1})";
        // 3200 pixels over 16-pixel tiles gives the 200 x 200 cells that the run loops and
        // checkScene use; these numbers have to change together.
        out.sceneTdx = describe(R"({"root": {"$type": "TdxScene", "id": 1, "width": 3200, "height": 3200,
            "tileWidth": 16, "tileHeight": 16, "depth": 4, "eventSnippetID": -1,
            "layers": {"$list": "dynamic", "items": [)" + layers + "]}}}");
        // Each layer: runs of 1 to 4 cells cycling through the tiles of tileset 1.
        std::vector<std::vector<std::uint8_t>> blocks;
        for (int l = 0; l < 4; ++l) {
            std::vector<std::uint8_t> block;
            // A block opens with two 32-bit values, the layer's id and a zero, followed by four
            // 16-bit values for each run.
            int32(block, l);
            int32(block, 0);
            int cells = 0, k = 0;
            while (cells < 200 * 200) {
                // Run lengths go 1, 2, 3, 4, so four runs cover 10 cells and 16,000 runs cover the
                // 40,000 cells exactly. A block is therefore 8 + 16,000 x 8 = 128,008 bytes. The
                // min keeps the last run inside the layer should the sizes change.
                const int run = std::min(1 + k % 4, 200 * 200 - cells);
                int16(block, -1);
                // Every fifth run, starting with the first, has -1 in place of tileset 1 and
                // leaves its cells empty.
                int16(block, (k % 5 == 0) ? -1 : 1);
                int16(block, k % 16);
                int16(block, run);
                cells += run;
                ++k;
            }
            blocks.push_back(block);
        }
        // The sizes of all the blocks come before the first block, in the same order as the
        // blocks: 4 x 4 = 16 bytes, then the runs themselves.
        for (const auto& b : blocks) int32(out.sceneScn, static_cast<std::int32_t>(b.size()));
        for (const auto& b : blocks) out.sceneScn.insert(out.sceneScn.end(), b.begin(), b.end());
        return out;
    }();
    return f;
}

/// The files as the asset cache holds them, made once: putting them in the
/// cache is not part of what is timed.
const std::vector<std::pair<std::string, std::shared_ptr<ByteArray>>>& cached() {
    static const auto entries = [] {
        const auto& f = files();
        std::vector<std::pair<std::string, std::shared_ptr<ByteArray>>> out;
        for (const auto& [path, bytes] : {std::pair{"assets/data/game.tdx", &f.game},
                                          std::pair{"assets/data/scenes.tdx", &f.scenes},
                                          std::pair{"assets/data/resources.tdx", &f.resources},
                                          std::pair{"assets/data/behaviors.tdx", &f.behaviors},
                                          std::pair{"assets/data/scene-1.tdx", &f.sceneTdx},
                                          std::pair{"assets/data/scene-1.scn", &f.sceneScn}})
            out.emplace_back(path, std::make_shared<ByteArray>(*bytes));
        return out;
    }();
    return entries;
}

/// A fresh game: the engine's registries emptied and the files in the cache.
void installGame() {
    // Replacing the cache and resetting the registries comes before the files are put in. Callers
    // ask for Data::get() or GameModel::get() only after this returns, when the new cache is
    // complete.
    Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
    Data::resetStatics();
    GameModel::resetStatics();
    com::corvex::models::actor::Animation::resetStatics();
    for (const auto& [path, bytes] : cached())
        Assets::updateAsset(path, "BINARY", bytes, nullptr);
}

std::size_t copyBytes(const std::vector<const std::vector<std::uint8_t>*>& sources) {
    std::size_t sum = 0;
    for (const auto* s : sources) {
        // A new vector for each source makes the baseline pay for an allocation as well as the
        // copy. DoNotOptimize keeps the compiler from dropping a copy that nobody reads.
        std::vector<std::uint8_t> copy(*s);
        benchmark::DoNotOptimize(copy.data());
        sum += copy.size();
    }
    return sum;
}

/// The cells of one layer that hold a tile, as the fixture's runs place them.
int filledCellsPerLayer() {
    // Repeats the run pattern of files(), as GridFill does too, so a change to one must be made in
    // all three. In 20 runs, which cover 50 cells, the empty ones have lengths 1, 2, 3 and 4, so
    // 10 cells in 50 stay empty and the result is 32,000.
    int cells = 0, k = 0, filled = 0;
    while (cells < 200 * 200) {
        const int run = std::min(1 + k % 4, 200 * 200 - cells);
        if (k % 5 != 0) filled += run;
        cells += run;
        ++k;
    }
    return filled;
}

/// Empty when the loaded scene holds what its files say, else what is wrong.
std::string checkScene(const Scene& scene) {
    if (!scene.layers || scene.layers->size() != 4) return "the scene does not have 4 layers";
    for (const auto& [id, value] : *scene.layers) {
        auto layer = value.objectAs<com::corvex::models::scene::Layer>();
        if (!layer || !layer->tiles) return "layer " + std::to_string(id) + " has no tiles";
        const auto& tiles = *layer->tiles;
        if (tiles.numRows != 200 || tiles.numCols != 200) return "layer " + std::to_string(id) + " is not 200 x 200";
        // The runs are the same in every layer, so one expected count serves for all four.
        int filled = 0;
        for (int r = 0; r < 200; ++r)
            for (int c = 0; c < 200; ++c)
                if (layer->tiles->getTileAt(r, c)) ++filled;
        if (filled != filledCellsPerLayer()) return "layer " + std::to_string(id) + " has the wrong cells filled";
    }
    return {};
}

/// The tile layers' own containers, built and filled by a plain loop: for
/// each of the 4 layers 200 lists of 200 cells and 200 lists of 200 autotile
/// values, the cells that the fixture's runs fill holding their tile. The
/// grids built before are freed, as a load frees the layers it replaces.
/// What a load costs beyond this is the reading.
struct GridFill {
    // Two lists for each layer, its rows and then its autotile values, kept until the next call
    // replaces them.
    std::vector<runtime::ListPtr> grids;
    // Must hold at least 16 entries before the call, because k % 16 indexes it without a bounds
    // check.
    std::vector<runtime::Dynamic> tiles;  // tileset 1's 16 tiles
    void operator()() {
        std::vector<runtime::ListPtr> next;
        for (int l = 0; l < 4; ++l) {
            auto rows = std::make_shared<runtime::List>();
            auto autotiles = std::make_shared<runtime::List>();
            for (int r = 0; r < 200; ++r) {
                // Cells start as default values, and those in empty runs stay that way. Below,
                // cell c goes to row c / 200 and column c % 200, so cell 199 ends row 0 and cell
                // 200 starts row 1.
                rows->push_back(std::make_shared<runtime::List>(200));
                autotiles->push_back(std::make_shared<runtime::List>(200, runtime::Dynamic(0)));
            }
            int cells = 0, k = 0;
            while (cells < 200 * 200) {
                const int run = std::min(1 + k % 4, 200 * 200 - cells);
                if (k % 5 != 0)
                    for (int c = cells; c < cells + run; ++c) {
                        (*(*rows)[static_cast<std::size_t>(c / 200)].list())[static_cast<std::size_t>(c % 200)] =
                            tiles[static_cast<std::size_t>(k % 16)];
                        (*(*autotiles)[static_cast<std::size_t>(c / 200)].list())[static_cast<std::size_t>(c % 200)] =
                            runtime::Dynamic(0);
                    }
                cells += run;
                ++k;
            }
            next.push_back(rows);
            next.push_back(autotiles);
        }
        // The old grids are freed only here, after the new ones are complete, so both sets are
        // alive for a while and the freeing is part of the timed work.
        grids = std::move(next);
    }
};

void BM_LoadSceneOf4LayersOf200x200(benchmark::State& state) {
    installGame();
    GameModel::get()->loadScenes();
    auto scene = (*GameModel::get()->scenes)[1].objectAs<Scene>();
    const auto& f = files();
    // This first load is not timed. It gives checkScene something to examine, and it means that
    // every timed load has an earlier one to replace.
    scene->load();
    if (auto wrong = checkScene(*scene); !wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        // Leaves before the state loop, so no figures are reported for a scene that loaded
        // wrongly.
        return;
    }
    GridFill fill;
    auto tileset = Data::get()->resources->get(1).objectAs<com::corvex::models::scene::Tileset>();
    for (const auto& t : *tileset->tiles) fill.tiles.push_back(t);
    for (auto _ : state) {
        auto s = bench::sideBySide([&] { scene->load(); }, [&] { copyBytes({&f.sceneTdx, &f.sceneScn}); }, 7, 5e-2);
        bench::report(state, s, "vs_reading_bytes");
        // s.mine is in seconds and a load covers 160,000 cells, so a load of 8 ms would give 50 ns
        // per cell.
        state.counters["ns_per_cell"] = s.mine * 1e9 / (4 * 200 * 200);
        // The load is timed again here beside the grid fill, so both sides of this ratio come from
        // the same comparison.
        auto g = bench::sideBySide([&] { scene->load(); }, fill, 7, 5e-2);
        state.counters["vs_filling_grids"] = g.ratio();
        state.counters["grids_us"] = g.library * 1e6;
    }
    state.counters["file_kB"] = (f.sceneTdx.size() + f.sceneScn.size()) / 1024.0;
    // Counted outside the loop, so the counting has no part in the times above.
    state.counters["allocs"] = bench::allocationsPer(3, [&] { scene->load(); });
}
// One iteration is enough because sideBySide runs both functions itself. The library's own time
// column then covers the whole of both comparisons, so the counters are the figures to read.
BENCHMARK(BM_LoadSceneOf4LayersOf200x200)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BuildAGameOf2000Resources(benchmark::State& state) {
    const auto& f = files();
    for (auto _ : state) {
        auto s = bench::sideBySide(
            [&] {
                // Part of the timed work: each build starts from empty registries, and clearing
                // out the game before it is paid for here.
                installGame();
                auto data = Data::get();
                for (int id = 1; id <= 2000; ++id) benchmark::DoNotOptimize(data->resources->get(id));
            },
            [&] { copyBytes({&f.game, &f.scenes, &f.resources, &f.behaviors}); }, 7, 5e-2);
        bench::report(state, s, "vs_reading_bytes");
        // A build of 10 ms would give 5 microseconds for each resource.
        state.counters["us_per_resource"] = s.mine * 1e6 / 2000;
    }
    state.counters["file_kB"] = (f.game.size() + f.scenes.size() + f.resources.size() + f.behaviors.size()) / 1024.0;
    state.counters["allocs_per_resource"] = bench::allocationsPer(3, [] {
        installGame();
        auto data = Data::get();
        for (int id = 1; id <= 2000; ++id) benchmark::DoNotOptimize(data->resources->get(id));
    }) / 2000;
    // Every resource became the model of its kind.
    auto data = Data::get();
    // Looks at the game left by the last allocation count, so the check adds nothing to the times.
    for (int id = 1; id <= 2000; ++id) {
        auto r = data->resources->get(id);
        // id - 1 is the loop index i in files(), so the same remainder picks the kind: id 2000
        // gives 1999 % 3 = 1, a sprite. A null from objectAs means the resource is absent or of
        // another kind.
        const bool right = (id - 1) % 3 == 0   ? r.objectAs<com::corvex::models::scene::Tileset>() != nullptr
                           : (id - 1) % 3 == 1 ? r.objectAs<com::corvex::models::actor::Sprite>() != nullptr
                                               : r.objectAs<com::corvex::models::actor::ActorType>() != nullptr;
        if (!right) {
            state.SkipWithError(("resource " + std::to_string(id) + " was not built").c_str());
            return;
        }
    }
}
BENCHMARK(BM_BuildAGameOf2000Resources)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
