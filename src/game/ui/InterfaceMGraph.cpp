/*
 * Plots the two-piece curve into a fresh bitmap from the class-level settings, which callers set
 * by name before calling render. The layers go down in a fixed order, background, grid, axes,
 * curve, marker bar and border, so a later one covers an earlier one where they cross. The strokes
 * pass through drawLine and drawRectangle to the shape helpers.
 */
#include "game/ui/InterfaceMGraph.h"

#include <algorithm>

#include "com/corvex/behavior/Script.h"
#include "game/ui/ShapeDraw.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Dynamic.h"
#include "runtime/Statics.h"

namespace game::ui {

using MGraph = InterfaceMGraph;

namespace {

constexpr std::int32_t MAX_SIDE = 4096;
constexpr std::int32_t MAX_GRID_LINES = 4096;

double curve(double t) {
    // x = 1 itself belongs to the first piece. With a = 0.5, b = 1 and c = 0 it gives 1.5, which
    // is cut to 1 below.
    double v = t <= 1 ? (MGraph::a + t * MGraph::b) + (t * MGraph::c) * t : (MGraph::d + t * MGraph::e) + (t * MGraph::f) * t;
    if (v >= 1) v = 1;
    else if (v < 0) v = 0;
    return v;
}

}  // namespace

MGraph::BitmapPtr MGraph::render() {
    const std::int32_t w = std::clamp(img_width, 0, MAX_SIDE), h = std::clamp(img_height, 0, MAX_SIDE);
    const double W = w, H = h;
    auto image = std::make_shared<platform::BitmapData>(w, h, true, 0);
    com::corvex::behavior::Script::fillImage(image, back_color);

    // The spacing sets only the number of intervals; the lines are then spread evenly over the
    // whole width. A range of 1 with spacing 0.3 gives 3 intervals, so a 64 pixel image has lines
    // at 0, 21.3, 42.7 and 64.
    const std::int32_t nx = runtime::truncateToInt((x_max - x_min) / x_spacing);
    const std::int32_t ny = runtime::truncateToInt((y_max - y_min) / y_spacing);
    if (nx <= MAX_GRID_LINES)
        for (std::int32_t i = 0; i <= nx; ++i) {
            const double px = (static_cast<double>(i) / nx) * W;
            drawLine(image, px, 0, px, H, grid_color, grid_stroke);
        }
    if (ny <= MAX_GRID_LINES)
        for (std::int32_t i = 0; i <= ny; ++i) {
            const double py = (static_cast<double>(i) / ny) * H;
            drawLine(image, 0, py, W, py, grid_color, grid_stroke);
        }

    const double ax = (0 - x_min) * W / (x_max - x_min);
    const double ay = (1 - (0 - y_min) / (y_max - y_min)) * H;
    // An axis is drawn only when zero falls inside the image, the far edge excluded. With y_min at
    // 0, ay equals H and the horizontal axis is left out; with x_min at 0, ax is 0 and the
    // vertical one is drawn.
    if (0 <= ax && ax < W) drawLine(image, ax, 0, ax, H, axes_color, axes_stroke);
    if (0 <= ay && ay < H) drawLine(image, 0, ay, W, ay, axes_color, axes_stroke);

    // Turns a value into a row, flipped because rows grow downward: 0.25 in a range of 0 to 1
    // lands on row 48 of 64.
    auto row = [&](double v) { return (1 - (v - y_min) / (y_max - y_min)) * H; };
    for (std::int32_t i = 0; i < w; ++i) {
        const double xa = (x_max - x_min) * (i / W) + x_min;
        const double xb = (x_max - x_min) * ((i + 1) / W) + x_min;
        if (xa < 0 || xb > 3) continue;
        // Each column's segment ends where the next one starts, so the curve has no gaps. The left
        // end picks the colour, so a column that straddles x = 1 is still drawn in plot_color.
        drawLine(image, i, row(curve(xa)), i + 1, row(curve(xb)), xa <= 1 ? plot_color : plt2_color, plot_stroke);
    }

    // The default of -1 lies outside this range and so keeps the bar hidden.
    if (0 <= obar && obar <= 3) {
        const double ox = (obar - x_min) * W / (x_max - x_min);
        if (0 <= ox && ox < W) drawLine(image, ox, 0, ox, H, obar_color, obar_stroke);
    }
    drawRectangle(image, 1, 1, W - 1, H - 1, bord_color, bord_stroke);
    return image;
}

void MGraph::drawLine(const BitmapPtr& image, double x0, double y0, double x1, double y1, std::int32_t colour,
                    double stroke) {
    if (image) shape::strokeLine(*image, x0, y0, x1, y1, colour, 1.0, stroke);
}

void MGraph::drawRectangle(const BitmapPtr& image, double x, double y, double width, double height, std::int32_t colour,
                         double stroke) {
    if (image) shape::strokeRect(*image, x, y, width, height, colour, 1.0, stroke);
}

void MGraph::resetStatics() {
    // These values repeat the initialisers in the header; change both together, or a reset gives
    // other defaults than a fresh start.
    img_width = img_height = 64;
    back_color = 0x263248;
    axes_color = grid_color = bord_color = 0x070D19;
    plot_color = 0xFFE0E0;
    plt2_color = 0x7E97A2;
    obar_color = 0xCC4400;
    bord_stroke = axes_stroke = obar_stroke = 2;
    grid_stroke = plot_stroke = 1;
    obar = -1.0;
    x_min = y_min = 0.0;
    x_max = y_max = 1.0;
    x_spacing = y_spacing = 0.2;
    a = b = c = d = e = f = 0;
}

RUNTIME_CLASS_TABLE(InterfaceMGraph, "game.ui.InterfaceMGraph")
    RUNTIME_STATIC_FIELD(img_width)
    RUNTIME_STATIC_FIELD(img_height)
    RUNTIME_STATIC_FIELD(back_color)
    RUNTIME_STATIC_FIELD(axes_color)
    RUNTIME_STATIC_FIELD(grid_color)
    RUNTIME_STATIC_FIELD(bord_color)
    RUNTIME_STATIC_FIELD(plot_color)
    RUNTIME_STATIC_FIELD(plt2_color)
    RUNTIME_STATIC_FIELD(obar_color)
    RUNTIME_STATIC_FIELD(bord_stroke)
    RUNTIME_STATIC_FIELD(axes_stroke)
    RUNTIME_STATIC_FIELD(grid_stroke)
    RUNTIME_STATIC_FIELD(plot_stroke)
    RUNTIME_STATIC_FIELD(obar_stroke)
    RUNTIME_STATIC_FIELD(obar)
    RUNTIME_STATIC_FIELD(x_min)
    RUNTIME_STATIC_FIELD(y_min)
    RUNTIME_STATIC_FIELD(x_max)
    RUNTIME_STATIC_FIELD(y_max)
    RUNTIME_STATIC_FIELD(x_spacing)
    RUNTIME_STATIC_FIELD(y_spacing)
    RUNTIME_STATIC_FIELD(a)
    RUNTIME_STATIC_FIELD(b)
    RUNTIME_STATIC_FIELD(c)
    RUNTIME_STATIC_FIELD(d)
    RUNTIME_STATIC_FIELD(e)
    RUNTIME_STATIC_FIELD(f)
    RUNTIME_STATIC_METHOD(render)
    RUNTIME_STATIC_METHOD(drawLine)
    RUNTIME_STATIC_METHOD(drawRectangle)
RUNTIME_CLASS_TABLE_END(InterfaceMGraph)

RUNTIME_STATICS_RESET(InterfaceMGraph, 300)

}  // namespace game::ui
