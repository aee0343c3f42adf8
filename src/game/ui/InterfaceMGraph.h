#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"

namespace platform {
class BitmapData;
}

namespace game::ui {

/// The graph widget: a curve of two quadratic pieces, y = a + b x + c x^2 up
/// to x = 1 and y = d + e x + f x^2 beyond, each kept within 0 to 1 and drawn
/// over 0 <= x <= 3, plotted into a new bitmap over a grid and axes, with a
/// marker bar and a border. Every setting is class-level and stays as last
/// set. Columns grow to the right and rows downward; y_max is the top row.
///
/// Bounds: the bitmap is at most 4096 pixels a side (a non-positive size
/// gives an empty bitmap); a grid of more than 4096 lines is not drawn; a
/// line with a coordinate that is not a finite number is left out.
class InterfaceMGraph : public runtime::Object {
    RUNTIME_CLASS(InterfaceMGraph, runtime::Object)
    InterfaceMGraph() = delete;

    using BitmapPtr = std::shared_ptr<platform::BitmapData>;

    static inline std::int32_t img_width = 64;
    static inline std::int32_t img_height = 64;
    static inline std::int32_t back_color = 0x263248;
    static inline std::int32_t axes_color = 0x070D19;
    static inline std::int32_t grid_color = 0x070D19;
    static inline std::int32_t bord_color = 0x070D19;
    static inline std::int32_t plot_color = 0xFFE0E0;
    static inline std::int32_t plt2_color = 0x7E97A2;
    static inline std::int32_t obar_color = 0xCC4400;
    static inline std::int32_t bord_stroke = 2;
    static inline std::int32_t axes_stroke = 2;
    static inline std::int32_t grid_stroke = 1;
    static inline std::int32_t plot_stroke = 1;
    static inline std::int32_t obar_stroke = 2;
    static inline double obar = -1.0;
    static inline double x_min = 0.0;
    static inline double y_min = 0.0;
    static inline double x_max = 1.0;
    static inline double y_max = 1.0;
    static inline double x_spacing = 0.2;
    static inline double y_spacing = 0.2;
    static inline double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;

    static BitmapPtr render();
    static void drawLine(const BitmapPtr& image, double x0, double y0, double x1, double y1, std::int32_t colour,
                         double stroke);
    static void drawRectangle(const BitmapPtr& image, double x, double y, double width, double height,
                              std::int32_t colour, double stroke);

    static void resetStatics();
};

}  // namespace game::ui
