// Clipping a wall's screen quad by another (the depth ordering's overlap
// test), through the polygon toolkit with its results recycled into the
// vertex pool, against Boost.Geometry's intersection of the same quads, side
// by side in the same run. A second pair compares the toolkit with and
// without recycling (the pool's point: no vertex allocated per clip).
#include <benchmark/benchmark.h>

#define BOOST_GEOMETRY_NO_ROBUSTNESS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "SideBySide.h"
#include "game/render/ClipManager.h"

namespace {

using game::render::ClipManager;
using game::render::ClipPolygon;
namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false, false>;

// Two overlapping wall quads on screen, positive orientation.
constexpr double A[8] = {0, 0, 32, 16, 32, 48, 0, 32};
constexpr double B[8] = {16, 8, 48, 24, 48, 56, 16, 40};

double toolkitClip(bool recycle) {
    ClipPolygon r = ClipManager::clipQuadrilateral(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7],  //
                                                   B[0], B[1], B[2], B[3], B[4], B[5], B[6], B[7]);
    const double area = ClipManager::polygonArea(r);
    if (recycle) ClipManager::recycleClipVertices(r);
    return area;
}

double boostClip() {
    BPolygon a, b;
    for (int i = 0; i < 8; i += 2) bg::append(a.outer(), BPoint(A[i], A[i + 1]));
    for (int i = 0; i < 8; i += 2) bg::append(b.outer(), BPoint(B[i], B[i + 1]));
    bg::model::multi_polygon<BPolygon> out;
    bg::intersection(a, b, out);
    return bg::area(out);
}

void BM_ClipQuadrilateral(benchmark::State& state) {
    ClipManager::resetStatics();
    double sink = 0;
    for (auto _ : state) {
        auto s = bench::sideBySide([&] { sink += toolkitClip(true); }, [&] { sink += boostClip(); });
        bench::report(state, s, "vs_boost");
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_ClipQuadrilateral)->Unit(benchmark::kMicrosecond)->Iterations(1);

void BM_ClipQuadrilateralPooled(benchmark::State& state) {
    ClipManager::resetStatics();
    double sink = 0;
    for (auto _ : state) {
        auto s = bench::sideBySide([&] { sink += toolkitClip(true); }, [&] { sink += toolkitClip(false); });
        bench::report(state, s, "vs_unpooled");
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_ClipQuadrilateralPooled)->Unit(benchmark::kMicrosecond)->Iterations(1);

}  // namespace
