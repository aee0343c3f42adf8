// The map editor on maps of 64 x 64 x 4 and 128 x 128 x 2 cells (a map
// holds at most 32768, MapNode::MAX_CELLS: 256 x 256 is beyond it), on the
// tiles of the small keep of the map tests (tests/game/map/fixtures/base.xml),
// floor on level 0 and air on level 1, every cell in one sector:
//
// - painting a 10 x 10 box the way the editor's user does (cursor to one
//   corner, the box begun, cursor to the other corner, the box painted with
//   floor or pillar in turn), each step with its redraw of the 10 x 10 x 3
//   view, as a share of a 15.4 ms frame; 128 x 128 x 2 beside 64 x 64 x 4;
// - saving a map of 32 x 32, 64 x 64 and 128 x 128 x 2 to disk beside
//   pugixml saving the same document, and reading the file as the game
//   reads it beside pugixml loading it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/ai/YGraph.h"
#include "game/editor/MapEditor.h"
#include "game/editor/MapWriter.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/TextResource.h"
#include "game/world/Tile.h"
#include "platform/display/Sprite.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFiles.h"
#include "platform/assets/Image.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace {

using game::editor::MapEditor;
using game::resources::ResourceHandler;

constexpr double FRAME_MS = 15.4;

/// The tiles' file beside the map tests, found upward from the binary.
std::filesystem::path tilesFile() {
    std::error_code ec;
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        const auto candidate = at / "tests" / "game" / "map" / "fixtures" / "base.xml";
        if (std::filesystem::exists(candidate, ec)) return candidate;
    }
    return {};
}

/// The editor's stage: a data folder of its own with the keep's tiles and
/// the 19 editor images, an engine whose five scene layers hold display
/// containers, a scene, a screen of 480 x 432; tracing off while it stands.
class Stage {
public:
    Stage() {
        runtime::setTraceEnabled(false);
        runtime::resetAllStatics();
        savedRoot = platform::DataFiles::get().root();
        std::string pattern = (std::filesystem::temp_directory_path() / "brenic-editor-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder = pattern;
        std::error_code ec;
        std::filesystem::copy_file(tilesFile(), folder / "base.xml", ec);
        platform::DataFiles::get().setRoot(folder);
        readTiles();
        std::string images = "<library>";
        for (const std::string* name :
             {&MapEditor::CURSOR_IMG_NAME, &MapEditor::GRID_IMG_NAME, &MapEditor::NONE_SECTOR_NAME,
              &MapEditor::NONE2_SECTOR_NAME, &MapEditor::GRID_SECTOR_NAME1, &MapEditor::GRID_SECTOR_NAME2,
              &MapEditor::DIR_LIGHT_ICON_NAME, &MapEditor::FLOOD_LIGHT_ICON_NAME, &MapEditor::DIR_LIGHT2_ICON_NAME,
              &MapEditor::FLOOD_LIGHT2_ICON_NAME, &MapEditor::DIR_LIGHT3_ICON_NAME,
              &MapEditor::FLOOD_LIGHT3_ICON_NAME, &MapEditor::DOOR_DIR_2_NAME, &MapEditor::DOOR_DIR_4_NAME,
              &MapEditor::DOOR_DIR_6_NAME, &MapEditor::DOOR_DIR_8_NAME, &MapEditor::DOOR_DIR_U_NAME,
              &MapEditor::DOOR_DIR_D_NAME, &MapEditor::SPECIALTAG_NAME}) {
            std::string error;
            platform::DataFiles::get().saveImage(*name, platform::Image(64, 64, 0xFF336699u), &error);
            images += "<asset type=\"image\">" + *name + "</asset>";
        }
        std::ofstream(folder / "images.xml", std::ios::binary) << images << "</library>";
        ResourceHandler::readAssets("images.xml");

        using com::corvex::Engine;
        Engine::engine = engine;
        com::corvex::behavior::Script::engine = engine;
        Engine::SCALE = 1;
        Engine::screenWidth = 480;
        Engine::screenHeight = 432;
        engine->actorsPerLayer = std::make_shared<runtime::IntMap>();
        for (int id = 0; id < 5; ++id) (*engine->actorsPerLayer)[id] = runtime::Dynamic(std::make_shared<platform::Sprite>());
        engine->topLayer =
            std::make_shared<com::corvex::models::scene::Layer>(3, "cursor", 3, 1, 1, 1, std::nullopt, nullptr);
        engine->scene = std::make_shared<com::corvex::models::Scene>(7, "editor");
        engine->scene->sceneWidth = 640;
        engine->scene->sceneHeight = 480;
    }
    ~Stage() {
        using com::corvex::Engine;
        runtime::resetAllStatics();
        Engine::engine = nullptr;
        com::corvex::behavior::Script::engine = nullptr;
        Engine::screenWidth = Engine::screenHeight = 0;
        platform::DataFiles::get().setRoot(savedRoot);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        runtime::setTraceEnabled(true);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static void readTiles() { ResourceHandler::readAssets("base.xml"); }
    static std::shared_ptr<game::world::Tile> tile(int id) {
        auto tileset = ResourceHandler::getTileset("keep");
        return tileset ? tileset->getTileID(id) : nullptr;
    }

    /// A map of that size, floor on level 0 and air on level 1, every cell
    /// in sector 0.
    static std::shared_ptr<game::map::MapNode> makeMap(int side, int levels) {
        auto m = game::map::MapNode::create(std::string("big"));
        m->height = m->width = side;
        m->depth = levels;
        m->tileSize = 32;
        m->tileDepth = 64;
        m->initialize();
        auto sector = game::map::Sector::create(0);
        sector->displayName = "Hall";
        m->addSector(sector);
        const auto floor = tile(1), air = tile(0);
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) {
                for (int l = 0; l < levels; ++l) m->setSectorAt(r, c, l, 0);
                m->addYGraphNode(floor, r, c, 0);
                if (levels > 1) m->addYGraphNode(air, r, c, 1);
            }
        // Cells made as a map maker paints them: the save builds the
        // doorways and graphs of the cells, and writes them.
        MapEditor::cellsChanged = true;
        return m;
    }
    /// The map opened and the editor started on it, as the editor scene
    /// starts it.
    static void open(const std::shared_ptr<game::map::MapNode>& m) {
        MapEditor::currentMap = m;
        MapEditor::mapLoadLevel = MapEditor::MAP_LOAD_LEVEL_CAN_EDIT;
        MapEditor::setRenderingLayer(0);
        MapEditor::setSpriteLayer(1);
        MapEditor::setGridLayer(2);
        MapEditor::setCursorLayer(3);
        MapEditor::setfxLayer(4);
        MapEditor::initDrawingLayer();
    }

    std::shared_ptr<com::corvex::Engine> engine = std::make_shared<com::corvex::Engine>();
    std::filesystem::path folder, savedRoot;
};

// Seconds of one call by the thread's CPU clock, over `reps` calls.
template <class F> double cpuSeconds(F&& f, int reps = 1) {
    const auto t0 = bench::ThreadCpuClock::now();
    for (int i = 0; i < reps; ++i) f();
    return std::chrono::duration<double>(bench::ThreadCpuClock::now() - t0).count() / reps;
}

// The two maps in turn, each opened in the editor before its block of
// paints (outside the timing), so that both see the same load of the
// machine; the figure of each is the median of its blocks.
void BM_PaintBoxAndRedraw(benchmark::State& state) {
    constexpr int ROUNDS = 9, PAINTS = 20;
    Stage stage;
    const std::shared_ptr<game::map::MapNode> maps[2] = {Stage::makeMap(64, 4), Stage::makeMap(128, 2)};
    const auto floor = Stage::tile(1), pillar = Stage::tile(2);
    bool toPillar = true;
    auto paint = [&] {
        MapEditor::currentTile = toPillar ? pillar : floor;
        toPillar = !toPillar;
        MapEditor::moveCursorTo(0, 0, 0);
        MapEditor::beginHighlight();
        MapEditor::moveCursorTo(9, 9, 0);
        MapEditor::endHighlight();
        MapEditor::paintTiles();
    };
    std::vector<double> ms[2];
    for (auto _ : state) {
        for (int r = 0; r < ROUNDS; ++r)
            for (int k = 0; k < 2; ++k) {
                const int i = r % 2 ? 1 - k : k;
                Stage::open(maps[i]);
                if (!MapEditor::drawMap || !floor || !pillar) {
                    state.SkipWithError("the editor did not start");
                    return;
                }
                ms[i].push_back(cpuSeconds(paint, PAINTS) * 1e3);
                if (maps[i]->nodeAtGrid(5, 5, 0)->tile != (toPillar ? floor : pillar)) {
                    state.SkipWithError("the box was not painted");
                    return;
                }
            }
    }
    using bench::sidebyside_detail::median;
    const double small = median(ms[0]), large = median(ms[1]);
    state.counters["small_ms"] = small;
    state.counters["large_ms"] = large;
    state.counters["small_frame_share"] = small / FRAME_MS;
    state.counters["large_frame_share"] = large / FRAME_MS;
    state.counters["large_vs_small"] = small > 0 ? large / small : 0;
}
BENCHMARK(BM_PaintBoxAndRedraw)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Wall and thread CPU seconds of one call.
struct Took {
    double wall, cpu;
};
template <class F> Took took(F&& f) {
    const auto w0 = std::chrono::steady_clock::now();
    const auto c0 = bench::ThreadCpuClock::now();
    f();
    const auto c1 = bench::ThreadCpuClock::now();
    const auto w1 = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(w1 - w0).count(), std::chrono::duration<double>(c1 - c0).count()};
}

/// pugixml's save of the document to disk: its `save_file`, then the file's
/// bytes synced, as the atomic writer syncs the map's before its rename.
bool pugixmlSaveToDisk(const pugi::xml_document& doc, const std::filesystem::path& file, bool sync) {
    if (!doc.save_file(file.c_str(), "\t")) return false;
    if (!sync) return true;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The map of side x side x 2 (floor on level 0, air on level 1) at sides of
// 32, 64 and 128 (the largest a map's 32768 cells allow), saved by the
// editor and read by the game, each beside pugixml doing the same with the
// same document, in turn in each round:
//
// - the save is what the map maker waits for: the whole file written to
//   disk as the save command writes it (the text in bounded pieces through
//   the atomic writer: a temporary file, synced, renamed), by the wall
//   clock, beside pugixml saving the document and syncing the file. Its
//   figures by the thread's CPU clock are given too: that clock leaves out
//   the waits for the disk, which the earlier form of this benchmark
//   measured by (the reason its ratio was far below a probe's by the wall
//   clock against pugixml's save without a sync). The save as it was made
//   before, the whole text and then the file, is timed beside it;
// - the reading is the game's (`readAssets`: the text, `parseData`, the map
//   reader) beside pugixml loading the file, by the thread's CPU clock (no
//   disk is waited for: the file was just written).
//
// The first two rounds are played and not counted: pugixml's load takes up
// to three times as long in them as after (its large blocks are first
// mapped, then taken from a heap that grows, before the heap holds them),
// so the figures' medians would move with whether the third round is warm.
void BM_SaveAndReadVsPugixml(benchmark::State& state) {
    constexpr int WARM = 2, ROUNDS = 5;
    const int side = int(state.range(0));
    Stage stage;
    auto m = Stage::makeMap(side, 2);
    if (!m->nodeAtGrid(0, 0, 0)) {
        state.SkipWithError("the map was not made");
        return;
    }
    Stage::open(m);
    const auto file = stage.folder / "big.xml", pugiFile = stage.folder / "pugi.xml";
    // The save command builds the in-sector graphs (seven eighths of the
    // file): the map is brought to the state it is saved in before the text
    // that pugixml saves is taken, so both save the same document.
    if (!MapEditor::saveMapAs("big.xml")) {
        state.SkipWithError("the map was not saved");
        return;
    }
    pugi::xml_document doc;
    std::size_t length = 0;
    {
        const std::string text = game::editor::writeMapText(*m).text;
        length = text.size();
        if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default)) {
            state.SkipWithError("pugixml does not read the saved text");
            return;
        }
    }
    const auto& root = platform::DataFiles::get().root();
    std::vector<double> save, saveCpu, wholeText, pugiSave, pugiSaveCpu, pugiNoSync, read, pugiRead, saveAs, parse;
    for (auto _ : state) {
        for (int r = 0; r < WARM + ROUNDS; ++r) {
            std::size_t written = 0;
            // The file part of the save command, as it writes it.
            const Took t = took([&] {
                benchmark::DoNotOptimize(platform::writeConfinedFileAtomic(root, "big.xml", [&](const platform::FilePut& put) {
                    game::editor::writeMapPieces(*m, [&](std::string_view piece) {
                        written += piece.size();
                        return put(piece);
                    });
                }));
            });
            if (written != length) {
                state.SkipWithError("the saved map is not the document pugixml saves");
                return;
            }
            save.push_back(t.wall);
            saveCpu.push_back(t.cpu);
            // The save as it was made before: the whole text first, then
            // written.
            wholeText.push_back(took([&] {
                const auto text = game::editor::writeMapText(*m);
                benchmark::DoNotOptimize(platform::writeConfinedFileAtomic(root, "big.xml", text.text));
            }).wall);
            bool saved = true;
            const Took p = took([&] { saved = pugixmlSaveToDisk(doc, pugiFile, true); });
            pugiSave.push_back(p.wall);
            pugiSaveCpu.push_back(p.cpu);
            pugiNoSync.push_back(took([&] { saved = saved && pugixmlSaveToDisk(doc, pugiFile, false); }).wall);
            if (!saved) {
                state.SkipWithError("pugixml did not save");
                return;
            }
            // The whole save command: the graphs rebuilt, then the file.
            saveAs.push_back(took([&] { benchmark::DoNotOptimize(MapEditor::saveMapAs("big.xml")); }).wall);
            pugiRead.push_back(took([&] {
                pugi::xml_document again;
                benchmark::DoNotOptimize(again.load_file(file.c_str(), pugi::parse_default));
            }).cpu);
            // A fresh reading of the file by the game: the registries empty
            // but for the tiles (outside the timing).
            auto& texts = ResourceHandler::textResources;
            for (std::size_t i = texts.size(); i-- > 0;)
                if (texts[i]->fileName == "big.xml") texts.erase(texts.begin() + std::ptrdiff_t(i));
            ResourceHandler::maps.clear();
            // The grid graph registry holds the previous reading's graph
            // under the map's name: it goes with the map, not in the timing.
            game::ai::YGraphTools::graphs.erase("YG" + m->nameText());
            read.push_back(took([&] { ResourceHandler::readAssets("big.xml"); }).cpu);
            if (!ResourceHandler::getMapData("big")) {
                state.SkipWithError("the saved map did not read");
                return;
            }
            // The text and its parse alone, from the file (the reading's
            // share that does not build the map).
            for (std::size_t i = texts.size(); i-- > 0;)
                if (texts[i]->fileName == "big.xml") texts.erase(texts.begin() + std::ptrdiff_t(i));
            parse.push_back(took([&] { benchmark::DoNotOptimize(ResourceHandler::parseData("big.xml")); }).cpu);
        }
    }
    for (auto* v : {&save, &saveCpu, &wholeText, &pugiSave, &pugiSaveCpu, &pugiNoSync, &read, &pugiRead, &saveAs, &parse})
        v->erase(v->begin(), v->begin() + std::min<std::ptrdiff_t>(WARM, std::ptrdiff_t(v->size())));
    using bench::sidebyside_detail::median;
    state.counters["save_vs_pugixml"] = median(save) / median(pugiSave);
    state.counters["save_vs_pugixml_nosync"] = median(save) / median(pugiNoSync);
    state.counters["save_cpu_vs_pugixml_cpu"] = median(saveCpu) / median(pugiSaveCpu);
    state.counters["read_vs_pugixml"] = median(read) / median(pugiRead);
    state.counters["save_ms"] = median(save) * 1e3;
    state.counters["save_cpu_ms"] = median(saveCpu) * 1e3;
    state.counters["whole_text_save_ms"] = median(wholeText) * 1e3;
    state.counters["pugixml_save_ms"] = median(pugiSave) * 1e3;
    state.counters["pugixml_save_cpu_ms"] = median(pugiSaveCpu) * 1e3;
    state.counters["pugixml_save_nosync_ms"] = median(pugiNoSync) * 1e3;
    state.counters["save_command_ms"] = median(saveAs) * 1e3;
    state.counters["read_ms"] = median(read) * 1e3;
    state.counters["pugixml_read_ms"] = median(pugiRead) * 1e3;
    state.counters["parse_ms"] = median(parse) * 1e3;
    state.counters["parse_vs_pugixml"] = median(parse) / median(pugiRead);
    state.counters["file_MB"] = double(length) / (1024 * 1024);
}
BENCHMARK(BM_SaveAndReadVsPugixml)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
