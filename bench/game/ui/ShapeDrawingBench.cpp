// What the interface helpers' shapes cost beside the plain operations doing
// the same work, timed interleaved (bench/SideBySide.h): a filled rectangle
// (the map editor's widget backgrounds) beside BitmapData::fillRect, the
// same rectangle erased beside drawn, and a quarter arc drawn as one piece
// per degree beside the same points as one polygon outline (which adds the
// closing chord).
#include <benchmark/benchmark.h>

#include <memory>

#include "SideBySide.h"
#include "game/ui/BitmapDrawingUtilities.h"
#include "platform/display/BitmapData.h"

namespace {

using D = game::ui::BitmapDrawingUtilities;

std::shared_ptr<platform::BitmapData> stageSized() {
    return std::make_shared<platform::BitmapData>(480, 432, true, 0xFF204060);
}

void BM_DrawRectFilled(benchmark::State& state) {
    auto target = stageSized();
    D::fillingOptions(0x80C0FF, 1);
    bench::SideBySide s;
    for (auto _ : state) {
        s = bench::sideBySide([&] { D::drawRect(40, 30, 120, 24, target, false, true, false, 0, 0); },
                              [&] { target->fillRect({40, 30, 120, 24}, 0xFF80C0FF); });
    }
    bench::report(state, s, "vs_fillRect");
}
BENCHMARK(BM_DrawRectFilled)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_EraseRect(benchmark::State& state) {
    auto erased = stageSized(), drawn = stageSized();
    D::fillingOptions(0, 1);
    bench::SideBySide s;
    for (auto _ : state) {
        s = bench::sideBySide([&] { D::drawRect(40, 30, 120, 24, erased, false, true, true, 0, 0); },
                              [&] { D::drawRect(40, 30, 120, 24, drawn, false, true, false, 0, 0); });
    }
    bench::report(state, s, "vs_draw");
}
BENCHMARK(BM_EraseRect)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_DrawArcQuarter(benchmark::State& state) {
    auto target = stageSized();
    D::strokeOptions(2, 0xFFFFFF, 1);
    bench::SideBySide s;
    for (auto _ : state) {
        s = bench::sideBySide([&] { D::drawArc(240, 216, 0, 90, 100, target, false); },
                              [&] {
                                  D::beginDrawPolygon(true, false, false, target,
                                                      [] { D::addArc(240, 216, 0, 90, 100); });
                              },
                              7);
    }
    bench::report(state, s, "vs_one_outline");
}
BENCHMARK(BM_DrawArcQuarter)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
