// Opening and walking a generated 5 MB game-data file, every record and
// list, against a plain sequential read of the same bytes in the same run;
// reading the file from disk against fread (see bench/SideBySide.h).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

#include "SideBySide.h"

#include "TdxWriter.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/scene/TdxActorInstance.h"
#include "com/corvex/io/tdx/scene/TdxScene.h"
#include "com/corvex/io/tdx/scene/layers/TdxInteractiveLayer.h"
#include "com/corvex/io/tdx/scene/physics/TdxRegion.h"
#include "com/corvex/io/tdx/shape/TdxPoint.h"
#include "com/corvex/io/tdx/shape/TdxPolyRegion.h"
#include "com/corvex/io/tdx/snippet/TdxAttribute.h"
#include "com/corvex/io/tdx/snippet/TdxSnippet.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxWalker.h"

using namespace com::corvex::io::tdx;

namespace {

// A scene of many actors (each with a behaviour and attribute values),
// regions with polygon shapes and layers, about 5 MB.
const std::vector<std::uint8_t>& sceneFile() {
    // Built on the first call and kept for the rest of the process. The benchmarks that read the
    // file take this reference before their timed loop, so building the scene is not part of their
    // time.
    static const std::vector<std::uint8_t> bytes = [] {
        auto w = tdxwriter::TdxWriter::create(Typedefs::get());
        auto sc = scene::TdxScene::create(w);
        sc->allocateNew();
        sc->setWidth(64000);
        const int actors = 46000;
        // The list is created with its final count, and the loop below takes exactly that many
        // entries with next, so the two must change together.
        auto& list = sc->createActorInstances(actors);
        for (int i = 0; i < actors; ++i) {
            auto& a = list->next<scene::TdxActorInstance>();
            a.setAid(i);
            // Actors fill rows of 640: actor 1000 gets x 360 and y 1, and the last one, 45999,
            // lies in row 71.
            a.setX(i % 640);
            a.setY(i / 640);
            a.setScaleX(1);
            // openAndReadScene passes over the snippets of an actor without this flag, so clearing
            // it would drop the attribute lists from that walk and make it measure less.
            a.setCustomized(true);
            a.setName(i % 2 ? "crate" : "torch");
            auto& snippets = a.createSnippets(1);
            auto& s = snippets->next<snippet::TdxSnippet>();
            s.setEnabled(true);
            s.setId(i % 50);
            auto& props = s.createProperties(2);
            auto& p0 = props->next<snippet::TdxAttribute>();
            p0.setId(1);
            p0.setType("int");
            // The first attribute holds an integer and the second a text, so the typed walk meets
            // both kinds of value and its isInt test adds 1 per actor.
            p0.setValue(runtime::Dynamic(i));
            auto& p1 = props->next<snippet::TdxAttribute>();
            p1.setId(2);
            p1.setType("text");
            p1.setValue(runtime::Dynamic(std::string(i % 3 ? "open" : "shut")));
        }
        const int regions = 5000;
        auto& rl = sc->createRegions(regions);
        for (int i = 0; i < regions; ++i) {
            auto& r = rl->next<scene::physics::TdxRegion>();
            r.setId(i);
            // The polygon is not an entry of a list but an object of its own: it is created on the
            // same writer, allocated before its setters run, and then tied to the region through a
            // Dynamic.
            auto poly = shape::TdxPolyRegion::create(w);
            poly->allocateNew();
            poly->setWidth(32);
            auto& pts = poly->createPoints(8);
            for (int k = 0; k < 8; ++k) pts->next<shape::TdxPoint>().setX(k);
            r.setShape(runtime::Dynamic(poly));
        }
        auto& layers = sc->createLayers(16);
        for (int i = 0; i < 16; ++i) {
            auto layer = scene::layers::TdxInteractiveLayer::create(w);
            layer->allocateNew();
            layer->setId(i);
            // Layers go in as objects through writeObject, not as entries taken with next, so the
            // reading side must fetch them with readObject.
            layers->writeObject(runtime::Dynamic(layer));
        }
        // The root is set before finish turns the writer's content into bytes; getRootRecord in
        // the typed walk starts from this scene.
        w->setRoot(runtime::Dynamic(sc));
        return w->finish();
    }();
    return bytes;
}

// The bytes taken over as the reader takes them and read once from end to end.
void sequentialRead(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> copy(bytes);
    std::uint64_t sum = 0;
    // Four bytes at a time are joined with the highest first: 0, 0, 1, 2 gives 258. The condition
    // keeps copy[i + 3] in range, so with 10 bytes the words at 0 and 4 are read and the last two
    // bytes are left.
    for (std::size_t i = 0; i + 4 <= copy.size(); i += 4)
        sum += (std::uint32_t(copy[i]) << 24) | (std::uint32_t(copy[i + 1]) << 16) |
               (std::uint32_t(copy[i + 2]) << 8) | copy[i + 3];
    // Without a use of the sum the compiler could drop the whole loop, and the baseline would
    // shrink to the copy.
    benchmark::DoNotOptimize(sum);
}

void BM_SequentialRead(benchmark::State& state) {
    const auto& bytes = sceneFile();
    for (auto _ : state) sequentialRead(bytes);
    // Set after the loop, when the iteration count is final; the library turns the total into a
    // throughput, so runs with different counts can be compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Open (header, whole string table) and walk everything through the views.
void BM_OpenAndWalk(benchmark::State& state) {
    const auto& bytes = sceneFile();
    for (auto _ : state) {
        // A new reader for each pass keeps the cost of opening inside the measurement and lets no
        // state of the previous walk carry over.
        auto r = tdx::TdxReader::create(Typedefs::get(), false, true);
        r->readData(bytes);
        auto counts = tdx::TdxWalker(r).walkRoot();
        benchmark::DoNotOptimize(counts.values);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The same walk as the engine's loaders do it, through the typed getters.
void openAndReadScene(const std::vector<std::uint8_t>& bytes) {
    // The flags are the same as in BM_OpenAndWalk, so the two benchmarks differ in how they walk
    // and not in how the file is opened.
    auto r = tdx::TdxReader::create(Typedefs::get(), false, true);
    r->readData(bytes);
    auto sc = r->getRootRecord<scene::TdxScene>();
    std::int64_t sum = sc->getWidth();
    auto& actors = sc->getActorInstances();
    // The length is asked once and next takes no index, so the entries come in order and this
    // count alone ends the walk. The nested lists below are read the same way.
    for (int i = 0, n = actors->length(); i < n; ++i) {
        auto& a = actors->next<scene::TdxActorInstance>();
        sum += a.getAid() + a.getX() + a.getY() + static_cast<std::int64_t>(a.getScaleX()) + a.getZ();
        sum += static_cast<std::int64_t>(a.getName().size());
        if (!a.getCustomized()) continue;
        auto& snippets = a.getSnippets();
        for (int j = 0, m = snippets->length(); j < m; ++j) {
            auto& s = snippets->next<snippet::TdxSnippet>();
            auto& props = s.getProperties();
            for (int k = 0, p = props->length(); k < p; ++k) {
                auto& attr = props->next<snippet::TdxAttribute>();
                sum += attr.getId() + static_cast<std::int64_t>(attr.getType().size());
                // Only the kind of the value is looked at. Of an actor's two attributes the first
                // is an integer, so all actors together add 46000 here.
                sum += attr.getValue().isInt() ? 1 : 0;
            }
        }
    }
    auto& regions = sc->getRegions();
    for (int i = 0, n = regions->length(); i < n; ++i) {
        auto& reg = regions->next<scene::physics::TdxRegion>();
        // A shape that is not a polygon region gives null and is passed over. In the generated
        // file each region has one, with eight points whose x runs from 0 to 7, so a region adds
        // 28.
        if (auto poly = reg.getShape().objectAs<shape::TdxPolyRegion>()) {
            auto& pts = poly->getPoints();
            for (int k = 0, p = pts->length(); k < p; ++k) sum += static_cast<std::int64_t>(pts->next<shape::TdxPoint>().getX());
        }
    }
    auto& layers = sc->getLayers();
    for (int i = 0, n = layers->length(); i < n; ++i) sum += layers->readObject().isObject() ? 1 : 0;
    benchmark::DoNotOptimize(sum);
}

void BM_OpenAndReadScene(benchmark::State& state) {
    const auto& bytes = sceneFile();
    for (auto _ : state) openAndReadScene(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    // The comparison runs after the timed loop, so it does not count towards the benchmark's own
    // time. Both sides work on the same bytes.
    bench::report(state, bench::sideBySide([&] { openAndReadScene(bytes); }, [&] { sequentialRead(bytes); }, 9, 20e-3),
                  "vs_sequential");
    // The same by the thread's CPU time, which leaves out the waits for a
    // core on a loaded machine.
    state.counters["vs_sequential_cpu"] =
        bench::sideBySide<bench::ThreadCpuClock>([&] { openAndReadScene(bytes); }, [&] { sequentialRead(bytes); }, 9,
                                                 20e-3)
            .ratio();
}

// The data file read from disk (the page cache) by readFileBytes, against
// fread of the same file into a buffer of its size.
void BM_ReadFileBytes(benchmark::State& state) {
    const auto& bytes = sceneFile();
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir ? dir : "/tmp") + "/brenic-bench-XXXXXX";
    // mkstemp writes the chosen letters over the X's in place, which is why it gets the string's
    // own buffer; from here on path names the created file.
    int fd = ::mkstemp(path.data());
    // A short write is refused as well as a failed one, since both sides would otherwise be timed
    // on a truncated file.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        state.SkipWithError("cannot write the data file");
        return;
    }
    ::close(fd);
    auto mine = [&] { benchmark::DoNotOptimize(tdx::readFileBytes(path).data()); };
    // The size comes from seeking to the end, so the buffer is allocated once and filled by a
    // single fread. Opening, allocating and closing are part of what is timed.
    auto library = [&] {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::fseek(f, 0, SEEK_END);
        std::vector<std::uint8_t> buf(static_cast<std::size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        benchmark::DoNotOptimize(std::fread(buf.data(), 1, buf.size(), f));
        std::fclose(f);
        benchmark::DoNotOptimize(buf.data());
    };
    for (auto _ : state) mine();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    // Both sides open the file by its path again, so this must come before the unlink.
    bench::report(state, bench::sideBySide(mine, library, 15, 10e-3), "vs_fread");
    ::unlink(path.c_str());
}

}  // namespace

BENCHMARK(BM_SequentialRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndReadScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

namespace {
void BM_FileSize(benchmark::State& state) {
    // If this benchmark runs alone, the first call builds the scene inside the loop, so its time
    // says nothing about reading; the counter below is the result.
    for (auto _ : state) benchmark::DoNotOptimize(sceneFile().size());
    state.counters["bytes"] = static_cast<double>(sceneFile().size());
}
}  // namespace
// One pass is enough, because the size is the same however often it is asked.
BENCHMARK(BM_FileSize)->Iterations(1);
