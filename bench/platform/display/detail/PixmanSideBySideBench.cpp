// The display layer's bitmap work against pixman doing the same in the same
// run (see bench/SideBySide.h): each benchmark's time is this code's, its
// "vs_pixman" counter this code's time over pixman's.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "../../../SideBySide.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/detail/Pixels.h"
#include "platform/display/detail/Rows.h"

using namespace platform;

namespace {
constexpr int kSide = 512;

// Colours and alpha varying across the image; an opaque image keeps alpha 0xFF.
std::shared_ptr<BitmapData> picture(int w, int h, bool translucent) {
    auto b = std::make_shared<BitmapData>(w, h, translucent, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = translucent ? uint32_t((x * 3 + y * 5) & 0xFF) : 0xFF;
            uint32_t rgb = uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | uint32_t((x ^ y) & 0xFF);
            b->setPixel32(x, y, a << 24 | rgb);
        }
    return b;
}

// Plain premultiplied buffers and their pixman images, for the library side.
struct PixmanImage {
    std::vector<uint32_t> px;
    pixman_image_t* image;
    PixmanImage(const BitmapData& b) : px(size_t(b.width()) * b.height()) {
        for (size_t i = 0; i < px.size(); ++i)
            px[i] = detail::premultiply(b.getPixel32(int(i % size_t(b.width())), int(i / size_t(b.width()))));
        image = pixman_image_create_bits(PIXMAN_a8r8g8b8, b.width(), b.height(), px.data(), b.width() * 4);
    }
    PixmanImage(int w, int h, uint32_t fill) : px(size_t(w) * h, fill) {
        image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, px.data(), w * 4);
    }
    ~PixmanImage() { pixman_image_unref(image); }
    PixmanImage(const PixmanImage&) = delete;
    PixmanImage& operator=(const PixmanImage&) = delete;
};

void composite(pixman_op_t op, PixmanImage& src, PixmanImage& dst, int x = 0, int y = 0) {
    pixman_image_composite32(op, src.image, nullptr, dst.image, 0, 0, 0, 0, x, y, pixman_image_get_width(src.image),
                             pixman_image_get_height(src.image));
}

// An opaque 512 x 512 image copied onto an opaque one; pixman SRC.
void BM_CopyPixelsOpaque(benchmark::State& state) {
    auto src = picture(kSide, kSide, false);
    BitmapData dst(kSide, kSide, false, 0xFF336699u);
    PixmanImage ps(*src), pd(kSide, kSide, 0xFF336699u);
    auto mine = [&] { dst.copyPixels(*src, src->rect(), {0, 0}); };
    for (auto _ : state) {
        mine();
        benchmark::DoNotOptimize(dst.getPixel32(1, 1));
    }
    bench::report(state, bench::sideBySide(mine, [&] { composite(PIXMAN_OP_SRC, ps, pd); }), "vs_pixman");
}
BENCHMARK(BM_CopyPixelsOpaque)->Unit(benchmark::kMicrosecond);

// A translucent 512 x 512 image merged onto an opaque one; pixman OVER.
void BM_CopyPixelsMergeAlpha(benchmark::State& state) {
    auto src = picture(kSide, kSide, true);
    BitmapData dst(kSide, kSide, true, 0xFF336699u);
    PixmanImage ps(*src), pd(kSide, kSide, 0xFF336699u);
    auto mine = [&] { dst.copyPixels(*src, src->rect(), {0, 0}, nullptr, nullptr, true); };
    for (auto _ : state) {
        mine();
        benchmark::DoNotOptimize(dst.getPixel32(1, 1));
    }
    bench::report(state, bench::sideBySide(mine, [&] { composite(PIXMAN_OP_OVER, ps, pd); }), "vs_pixman");
}
BENCHMARK(BM_CopyPixelsMergeAlpha)->Unit(benchmark::kMicrosecond);

// draw() of a translucent 512 x 512 image onto an opaque one whose pixels
// were set since the last draw; pixman OVER.
void BM_DrawOntoChangedImage(benchmark::State& state) {
    auto src = picture(kSide, kSide, true);
    BitmapData dst(kSide, kSide, true, 0xFF336699u);
    PixmanImage ps(*src), pd(kSide, kSide, 0xFF336699u);
    int n = 0;
    auto mine = [&] {
        ++n;
        dst.setPixel32(n % kSide, (n / kSide) % kSide, 0xFF000000u | uint32_t(n));
        dst.draw(*src);
    };
    for (auto _ : state) {
        mine();
        benchmark::DoNotOptimize(dst.getPixel32(1, 1));
    }
    bench::report(state, bench::sideBySide(mine, [&] { composite(PIXMAN_OP_OVER, ps, pd); }), "vs_pixman");
}
BENCHMARK(BM_DrawOntoChangedImage)->Unit(benchmark::kMicrosecond);

// Rendering an empty 480 x 432 stage into its frame; a pixman clear.
void BM_StageRenderEmpty(benchmark::State& state) {
    auto stage = std::make_shared<Stage>(480, 432, 0x336699);
    BitmapData frame(480, 432, false, 0);
    PixmanImage pd(480, 432, 0);
    auto mine = [&] { stage->render(frame); };
    for (auto _ : state) {
        mine();
        benchmark::DoNotOptimize(frame.getPixel32(1, 1));
    }
    auto clear = [&] { pixman_fill(pd.px.data(), 480, 32, 0, 0, 480, 432, 0xFF336699u); };
    bench::report(state, bench::sideBySide(mine, clear), "vs_pixman");
}
BENCHMARK(BM_StageRenderEmpty)->Unit(benchmark::kMicrosecond);

// What each 32 x 32 translucent Bitmap on the stage adds to a frame, against
// what pixman OVER of its rectangle adds to a clear: 200 of them at whole
// pixels, overlapping, against the empty stage.
void BM_StageBitmapChild(benchmark::State& state) {
    constexpr int kChildren = 200;
    auto img = picture(32, 32, true);
    auto empty = std::make_shared<Stage>(480, 432, 0x336699);
    auto full = std::make_shared<Stage>(480, 432, 0x336699);
    std::vector<std::pair<int, int>> at;
    for (int i = 0; i < kChildren; ++i) {
        at.emplace_back((i * 37) % 448, (i * 53) % 400);
        auto b = std::make_shared<Bitmap>(img);
        b->setX(at.back().first);
        b->setY(at.back().second);
        full->addChild(b);
    }
    BitmapData frame(480, 432, false, 0);
    PixmanImage ps(*img), pd(480, 432, 0);
    auto mineFull = [&] { full->render(frame); };
    auto mineEmpty = [&] { empty->render(frame); };
    auto clear = [&] { pixman_fill(pd.px.data(), 480, 32, 0, 0, 480, 432, 0xFF336699u); };
    auto libFull = [&] {
        clear();
        for (auto& [x, y] : at) composite(PIXMAN_OP_OVER, ps, pd, x, y);
    };
    for (auto _ : state) {
        mineFull();
        benchmark::DoNotOptimize(frame.getPixel32(1, 1));
    }
    auto withChildren = bench::sideBySide(mineFull, libFull);
    auto without = bench::sideBySide(mineEmpty, clear);
    bench::SideBySide perChild{(withChildren.mine - without.mine) / kChildren,
                               (withChildren.library - without.library) / kChildren};
    bench::report(state, perChild, "vs_pixman");
}
BENCHMARK(BM_StageBitmapChild)->Unit(benchmark::kMicrosecond);

// A translucent picture of the size of the cellar's lit floor (289 x 144),
// its pixels written whole before every frame (as a lit face's are), on a
// 480 x 272 stage: the frame composites it from its straight pixels. Against
// what that took before, its premultiplied copy made and pixman's OVER of
// the copy onto the cleared frame.
void BM_StageChangedPicture(benchmark::State& state) {
    auto img = picture(289, 144, true);
    // A lit face's picture: clear outside its outline, opaque and
    // translucent within.
    uint32_t* px = img->data();
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 289; ++x) {
            uint32_t& p = px[size_t(y) * 289 + size_t(x)];
            const int edge = std::abs(x - 144) * 144 / 289 + std::abs(y - 72);
            p = edge > 72 ? 0 : edge > 66 ? p : (p | 0xFF000000u);
        }
    img->markChanged();
    auto stage = std::make_shared<Stage>(480, 272, 0x0B1016);
    auto b = std::make_shared<Bitmap>(img);
    b->setX(95);
    b->setY(60);
    stage->addChild(b);
    BitmapData frame(480, 272, false, 0);
    std::vector<uint32_t> straight(img->data(), img->data() + 289 * 144), copy(straight.size());
    pixman_image_t* source = pixman_image_create_bits(PIXMAN_a8r8g8b8, 289, 144, copy.data(), 289 * 4);
    PixmanImage pd(480, 272, 0);
    auto mine = [&] {
        img->markChanged();
        stage->render(frame);
    };
    auto library = [&] {
        pixman_fill(pd.px.data(), 480, 32, 0, 0, 480, 272, 0xFF0B1016u);
        detail::premultiplyRow(copy.data(), straight.data(), copy.size());
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, pd.image, 0, 0, 0, 0, 95, 60, 289, 144);
    };
    for (auto _ : state) {
        mine();
        benchmark::DoNotOptimize(frame.getPixel32(1, 1));
    }
    library();
    int differing = 0;
    for (int y = 0; y < 272; ++y)
        for (int x = 0; x < 480; ++x) differing += frame.getPixel32(x, y) != pd.px[size_t(y) * 480 + size_t(x)];
    bench::report(state, bench::sideBySide(mine, library), "vs_copy_and_pixman");
    state.counters["pixels_differing"] = differing;
    pixman_image_unref(source);
}
BENCHMARK(BM_StageChangedPicture)->Unit(benchmark::kMicrosecond);
}  // namespace
