#pragma once

#include <cstdint>

namespace platform {
class BitmapData;
}

namespace game::ui::shape {

// Single vector figures built on a platform Shape and drawn into bitmap data
// once each, blended over what is there: the interface elements' fills,
// borders and carets and the graph widget's lines. Colours are 0xRRGGBB
// (higher bits ignored), alphas 0 to 1 (outside: clamped; not a number:
// nothing drawn); a coordinate, size or stroke that is not a finite number
// draws nothing.

/// The rectangle filled, without outline; nothing when w or h is below 1.
void fillRect(platform::BitmapData& target, double x, double y, double w, double h, std::int32_t colour,
              double alpha);
/// The outline of the rectangle, `stroke` pixels wide (0: a hairline).
void strokeRect(platform::BitmapData& target, double x, double y, double w, double h, std::int32_t colour,
                double alpha, double stroke);
/// A line from (x1, y1) to (x2, y2), `stroke` pixels wide (0: a hairline).
void strokeLine(platform::BitmapData& target, double x1, double y1, double x2, double y2, std::int32_t colour,
                double alpha, double stroke);

}  // namespace game::ui::shape
