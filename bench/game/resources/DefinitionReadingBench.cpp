// Reading a library of N definitions of one kind (palettes, refused when
// their name is taken; meta actors, updated in place when it is) beside the
// plain loop every reader sits on: the same file loaded and parsed with
// pugixml, each asset's attributes read into a vector. Each definition looks
// its name up in its registry, so the ratio stays flat as N grows while
// lookups cost the same at any size, and grows with N once they scan.
// Timed by the thread's CPU time, which leaves out the waits for a core.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <pugixml.hpp>

#include "SideBySide.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "platform/files/DataFiles.h"
#include "runtime/Trace.h"

namespace {

namespace fs = std::filesystem;
using game::resources::ResourceHandler;

struct Library {
    fs::path folder;
    explicit Library(const std::string& asset, int n) {
        std::string pattern = (fs::temp_directory_path() / "brenic-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        std::string text = "<library>";
        for (int i = 0; i < n; ++i) {
            std::string a = asset;
            a.replace(a.find('#'), 1, std::to_string(i));
            text += a;
        }
        text += "</library>";
        platform::DataFiles(folder).saveText("lib.xml", text);
        platform::DataFiles::get().setRoot(folder);
        runtime::setTraceEnabled(false);
    }
    ~Library() {
        ResourceHandler::resetStatics();
        game::render::DrawStack::resetErrors();
        runtime::setTraceEnabled(true);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

struct Attributes {
    std::string kind, name, other;
};

// The plain loop: load, parse, and take each asset's attributes.
std::size_t parseOnly() {
    auto text = platform::DataFiles::get().loadText("lib.xml");
    pugi::xml_document document;
    document.load_buffer(text->data(), text->size());
    std::vector<Attributes> out;
    for (pugi::xml_node a : document.document_element().children("asset"))
        out.push_back({a.attribute("type").value(), a.attribute("name").value(), a.attribute("template").value()});
    return out.size();
}

void readingBeside(benchmark::State& state, const std::string& asset) {
    Library library(asset, static_cast<int>(state.range(0)));
    std::size_t parsed = 0;
    for (auto _ : state) {
        auto s = bench::sideBySide<bench::ThreadCpuClock>(
            [&] {
                ResourceHandler::restart();
                ResourceHandler::readAssets("lib.xml");
            },
            [&] { parsed = parseOnly(); }, 7, 50e-3);
        bench::report(state, s, "vs_parse_only");
    }
    state.counters["definitions"] = static_cast<double>(parsed);
}

void BM_ReadPalettes(benchmark::State& state) {
    readingBeside(state, R"(<asset type="palettelib" name="palette #" description="d"/>)");
}
BENCHMARK(BM_ReadPalettes)->Arg(1000)->Arg(8000)->Arg(64000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadMetaActors(benchmark::State& state) {
    readingBeside(state, R"(<asset type="actor" template="t" name="actor #"/>)");
}
BENCHMARK(BM_ReadMetaActors)->Arg(1000)->Arg(8000)->Arg(64000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The parse of a definition text whose values hold character references,
// as the readers parse it, beside pugixml's parse of the same text alone:
// the parse first looks at every '&' for a reference to the character 0,
// which it refuses; with a comment that holds one, it walks the text's
// whole markup to find where the references are read.
void parsingBeside(benchmark::State& state, const std::string& before) {
    std::string text = before + "<library>";
    for (int i = 0; i < state.range(0); ++i)
        text += "<asset type=\"actor\" template=\"t&amp;&#49;\" name=\"actor &#x41;" + std::to_string(i) + "\"/>";
    text += "</library>";
    bool read = false;
    for (auto _ : state) {
        auto s = bench::sideBySide<bench::ThreadCpuClock>(
            [&] { read = game::resources::XmlElement::parseStored(text) != nullptr; },
            [&] {
                pugi::xml_document document;
                benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
            },
            7, 50e-3);
        bench::report(state, s, "vs_pugixml");
    }
    if (!read) state.SkipWithError("the text did not parse");
    state.counters["text_kB"] = double(text.size()) / 1024;
}

void BM_ParseReferencesVsPugixml(benchmark::State& state) { parsingBeside(state, ""); }
BENCHMARK(BM_ParseReferencesVsPugixml)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ParseReferencesAfterAZeroInACommentVsPugixml(benchmark::State& state) {
    parsingBeside(state, "<!-- &#0; -->");
}
BENCHMARK(BM_ParseReferencesAfterAZeroInACommentVsPugixml)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
