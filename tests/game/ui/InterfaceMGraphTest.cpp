/*
 * Checks the graph that renderMGraph draws by changing its static settings through
 * InterfaceManager, rendering an image and reading pixels back. Settings outlive a render, so the
 * fixture sets the seven colours before each test, and a test makes its own changes before it
 * renders. Lines that fall between pixels blend with what lies under them, so colours are mostly
 * matched through nearest(), while runs() counts lines against the exact background. The sound
 * editor's settings give 256 / 3.2 = 80 pixels per x unit, which puts x = 0, 1 and 3 at columns 8,
 * 88 and 248.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/ui/InterfaceMGraph.h"
#include "game/ui/InterfaceManager.h"
#include "platform/display/BitmapData.h"
#include "UiTestSupport.h"

namespace {

using game::ui::InterfaceManager;
using G = game::ui::InterfaceMGraph;
using IM = InterfaceManager;

constexpr std::int32_t kBack = 0xFFFFFF, kGrid = 0x0000FF, kPlot = 0xFF0000, kPlot2 = 0x00FF00, kBar = 0xFFFF00,
                       kAxes = 0x000080, kBorder = 0x808080;

// Squared differences summed over blue, green and red. The shift stops before bit 24, so alpha
// plays no part, and the largest sum, 3 * 255 * 255 = 195075, fits an int.
int distance(std::uint32_t a, std::int32_t rgb) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - ((rgb >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

/// The colour of the palette nearest to the pixel.
std::int32_t nearest(const platform::BitmapData& image, int x, int y) {
    const std::int32_t palette[] = {kBack, kGrid, kPlot, kPlot2, kBar, kAxes, kBorder};
    std::int32_t best = kBack;
    // The strict < keeps the earlier entry on a tie. A pixel 0xFFFF4040 is 2 * 64 * 64 = 8192 from
    // kPlot but 2 * 191 * 191 = 72962 from kBack, so it counts as curve.
    for (std::int32_t c : palette)
        if (distance(image.getPixel32(x, y), c) < distance(image.getPixel32(x, y), best)) best = c;
    return best;
}

/// Runs of pixels other than the background along a row or a column.
int runs(const platform::BitmapData& image, bool alongRow, int at) {
    const int n = alongRow ? image.width() : image.height();
    int count = 0;
    bool inRun = false;
    for (int i = 0; i < n; ++i) {
        // The match with the opaque background is exact, so even a faintly tinted pixel is marked,
        // and lines that touch count as one run.
        const bool marked = (alongRow ? image.getPixel32(i, at) : image.getPixel32(at, i)) != (0xFF000000u | kBack);
        if (marked && !inRun) ++count;
        inRun = marked;
    }
    return count;
}

struct Graph : ::testing::Test {
    ui_test::UiStage stage;
    void SetUp() override {
        IM::set_back_color(kBack);
        IM::set_grid_color(kGrid);
        IM::set_plot_color(kPlot);
        IM::set_plt2_color(kPlot2);
        IM::set_obar_color(kBar);
        IM::set_axes_color(kAxes);
        IM::set_bord_color(kBorder);
    }
    /// The sound editor's graph.
    static void soundEditor() {
        IM::set_img_width(256);
        IM::set_img_height(256);
        IM::set_x_min(-0.1);
        IM::set_x_max(3.1);
        IM::set_y_min(-0.1);
        IM::set_y_max(1.1);
        IM::set_x_spacing(0.1);
        IM::set_y_spacing(0.1);
    }
    /// Both pieces flat at the value whose row is 128.5, so that the curve's
    /// hairline covers pixel row 128 whole.
    static void flatAtRow128() {
        // Inverts row = 256 * (1.1 - v) / 1.2, which gives v of about 0.498. This holds only for
        // the height and y range that soundEditor() sets.
        const double v = 1.2 * (1 - 128.5 / 256) - 0.1;
        IM::set_a(v);
        IM::set_d(v);
    }
};

TEST_F(Graph, TheDefaultsDrawSixGridLinesEachWayOnA64PixelSquare) {
    auto image = IM::renderMGraph();
    ASSERT_EQ(image->width(), 64);
    ASSERT_EQ(image->height(), 64);
    EXPECT_EQ(runs(*image, true, 6), 6);
    EXPECT_EQ(runs(*image, false, 6), 6);
    // Row 6 and column 6 cross on plain background, so neither count above was taken along a grid
    // line.
    EXPECT_EQ(image->getPixel32(6, 6), 0xFF000000u | kBack);
    // No marker bar in the default range.
    IM::set_obar(1.5);
    image = IM::renderMGraph();
    for (int x = 0; x < 64; ++x) EXPECT_NE(nearest(*image, x, 30), kBar) << x;
}

TEST_F(Graph, TheSoundEditorsSettingsDrawItsGridAxesAndTwoColouredCurve) {
    soundEditor();
    flatAtRow128();
    auto image = IM::renderMGraph();
    ASSERT_EQ(image->width(), 256);
    // From -0.1 to 3.1 in steps of 0.1 there are 33 lines, both edges included, and from -0.1 to
    // 1.1 there are 13.
    EXPECT_EQ(runs(*image, true, 5), 33);
    EXPECT_EQ(runs(*image, false, 5), 13);
    // The y axis at column 8, the x axis at row 234 2/3.
    EXPECT_EQ(nearest(*image, 8, 100), kAxes);
    EXPECT_EQ(nearest(*image, 100, 234), kAxes);
    // Column 88 is shared: the next piece's line end reaches into it.
    for (int x = 0; x < 256; ++x) {
        const std::int32_t got = nearest(*image, x, 128);
        if (x >= 8 && x <= 87) {
            // Column 8 carries the y axis too, so kPlot there means the curve is painted over the
            // axis.
            EXPECT_EQ(got, kPlot) << x;
        } else if (x >= 89 && x <= 247) {
            EXPECT_EQ(got, kPlot2) << x;
        } else if (x != 7 && x != 88 && x != 248) {
            EXPECT_TRUE(got != kPlot && got != kPlot2) << x;
        }
    }
}

TEST_F(Graph, TheMarkerBarStandsAtItsColumnOnlyWithinZeroToThree) {
    soundEditor();
    // 1.5 falls on column (1.5 + 0.1) * 80 = 128. Both 3.01 and -0.01 lie inside the drawn range
    // yet get no bar, so the limit is 0 to 3 and not the image's edge.
    const struct {
        double at;
        int column;  // -1: no bar
    } cases[] = {{1.5, 128}, {3.0, 248}, {3.01, -1}, {-0.01, -1}, {0, 8}};
    for (const auto& c : cases) {
        IM::set_obar(c.at);
        auto image = IM::renderMGraph();
        int found = -1;
        for (int x = 0; x < 256 && found < 0; ++x)
            if (nearest(*image, x, 50) == kBar) found = x + 1;  // the two-pixel bar's right pixel
        EXPECT_EQ(found, c.column) << c.at;
    }
}

TEST_F(Graph, PiecesAreKeptWithinZeroToOne) {
    soundEditor();
    IM::set_a(2);
    IM::set_d(-0.5);
    auto image = IM::renderMGraph();
    // A hairline centred on row 21 1/3 covers 20 5/6 to 21 5/6, so row 21 takes five sixths of it
    // and row 20 too little to count as curve.
    auto curveRows = [&](int x) {
        std::vector<int> rows;
        for (int y = 0; y < 256; ++y) {
            const std::int32_t c = nearest(*image, x, y);
            if (c == kPlot || c == kPlot2) rows.push_back(y);
        }
        return rows;
    };
    // y = 1 lies on row 21 1/3 and y = 0 on row 234 2/3.
    EXPECT_EQ(curveRows(50), (std::vector<int>{21}));
    EXPECT_EQ(curveRows(150), (std::vector<int>{234}));
}

TEST_F(Graph, ARangeBeyondThreeStopsTheCurveAndHidesTheYAxis) {
    soundEditor();
    IM::set_x_min(0.5);
    IM::set_x_max(3.5);
    flatAtRow128();
    auto image = IM::renderMGraph();
    // This range is 3 wide, so a unit takes 85 1/3 pixels: the pieces meet at column 42 2/3 and
    // the curve ends at 213 1/3.
    EXPECT_EQ(nearest(*image, 5, 128), kPlot);
    EXPECT_EQ(nearest(*image, 212, 128), kPlot2);
    for (int x = 214; x < 250; ++x) EXPECT_NE(nearest(*image, x, 128), kPlot2) << x;
    // x = 0 would lie at column -42 2/3, and the axis must not be pulled in to the left edge.
    for (int y = 10; y < 250; ++y) EXPECT_NE(nearest(*image, 0, y), kAxes) << y;
}

TEST_F(Graph, SettingsStayForEveryLaterRender) {
    IM::set_plot_color(0x00FFFF);
    IM::set_a(0.5);
    EXPECT_EQ(G::plot_color, 0x00FFFF);
    auto first = IM::renderMGraph(), second = IM::renderMGraph();
    // Compares the pointers: each render hands out an image of its own.
    EXPECT_NE(first, second);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(first->getPixel32(x, 32), second->getPixel32(x, 32));
    EXPECT_EQ(G::plot_color, 0x00FFFF);
}

TEST_F(Graph, SizesAndRangesFromOutsideStayBounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The hard cases are a range of no width, NaN or infinite ends, and spacings that would ask
    // for 1e9 lines or step backwards. Each render must still return, with its width held between
    // 0 and 4096.
    const struct {
        int w, h;
        double xmin, xmax, spacing;
        int wantW, wantH;
    } cases[] = {
        {100000, 1, 0, 1, 0.2, 4096, 1}, {-5, 64, 0, 1, 0.2, 0, 64},  {64, 64, 0, 0, 0.2, 64, 64},
        {64, 64, 0, 1, 1e-9, 64, 64},    {64, 64, nan, 1, nan, 64, 64}, {64, 64, -inf, inf, 0.5, 64, 64},
        {64, 64, 0, 1, -0.2, 64, 64},
    };
    for (const auto& c : cases) {
        IM::set_img_width(c.w);
        IM::set_img_height(c.h);
        IM::set_x_min(c.xmin);
        IM::set_x_max(c.xmax);
        IM::set_x_spacing(c.spacing);
        IM::set_obar(c.xmax);
        IM::set_bord_stroke(2147483647);
        auto image = IM::renderMGraph();
        EXPECT_EQ(image->width(), c.wantW);
        EXPECT_EQ(image->height(), c.wantH);
    }
}

}  // namespace
