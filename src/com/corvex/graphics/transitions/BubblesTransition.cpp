/*
 * Closes or opens the screen with circles that grow from randomly shifted points of a grid.
 * start() works out the grid, stores one centre for each cell and starts a single radius tween
 * that all circles share; draw() repaints them at the current radius. For "out" the circles are
 * filled with the colour, while for "in" they are filled with a capture of the scene over a full
 * cover, so they look like holes. cleanup() takes the shape off the layer.
 */
#include "com/corvex/graphics/transitions/BubblesTransition.h"

#include <cmath>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/utils/motion/Easing.h"
#include "platform/display/Point.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace com::corvex::graphics::transitions {

// The direction is not checked here; draw() paints nothing for one other than "in" or "out".
BubblesTransition::BubblesTransition(const runtime::NullableText& direction, double duration, std::int32_t numBubbles,
                                     std::int32_t color)
    : Transition(duration), color(color), numBubbles(numBubbles) {
    this->direction = direction;
}

namespace {

// Uniform in [0, 1), from the game's one generator: a seeded run replays
// its frames.
double bubblesTransitionRandom() { return behavior::Script::randomFloat(); }

}  // namespace

void BubblesTransition::start() {
    active = true;
    rect = std::make_shared<platform::Shape>();
    graphics = rect->graphics();
    screenWidth = runtime::truncateToInt(screenWidthPixels());
    screenHeight = runtime::truncateToInt(screenHeightPixels());

    // The grid: rows x columns square cells, centred on the screen.
    const double aspect = static_cast<double>(screenWidth) / screenHeight;
    // Rounding down means the grid may hold fewer bubbles than asked for: 50 on a 960 x 640 screen
    // has aspect 1.5, which gives 5 rows and 7 columns, so 35 bubbles.
    const double rowCount = std::trunc(std::sqrt(numBubbles / aspect));
    const double columnCount = std::trunc(aspect * rowCount);
    // A grid without a row or a column has no cell size to divide by; one
    // with more cells than the screen has pixels draws nothing a pixel wide.
    if (!(rowCount >= 1 && columnCount >= 1 && rowCount * columnCount <= double(screenWidth) * screenHeight)) {
        RUNTIME_TRACE("Invalid number of bubbles: " + std::to_string(numBubbles));
        // Nothing is on the layer yet; with both pointers null, cleanup() and draw() return early.
        rect = nullptr;
        graphics = nullptr;
        stop();
        return;
    }
    const auto rows = static_cast<std::int32_t>(rowCount);
    const auto columns = static_cast<std::int32_t>(columnCount);

    if (directionIs("in")) coverBubbleScreen();
    drawBitmap = std::make_shared<platform::BitmapData>(screenWidth, screenHeight);

    // The cell height fills the screen exactly, and the columns may fall short of its width. On
    // 960 x 640 with 5 rows and 7 columns the cell is 128, the columns span 896, and x0 is 32,
    // half of what is left over.
    const double cell = static_cast<double>(screenHeight) / rows;
    const double x0 = -runtime::truncateToInt(columns * cell - screenWidth) * 0.5;
    const double y0 = -runtime::truncateToInt(rows * cell - screenHeight) * 0.5;
    bubblePositions = std::make_shared<runtime::List>();
    bubblePositions->reserve(static_cast<size_t>(rows) * columns);
    double y = y0;
    for (std::int32_t row = 0; row < rows; ++row) {
        double x = x0;
        for (std::int32_t column = 0; column < columns; ++column) {
            // Two separate statements fix which number goes to x and which to y, since C++ leaves
            // the order of evaluating arguments open and a seeded run must repeat.
            const double u = bubblesTransitionRandom();
            const double v = bubblesTransitionRandom();
            // Shifts the centre by whole pixels, from 0 up to the cell size inclusive when that is
            // a whole number.
            bubblePositions->push_back(std::make_shared<platform::Point>(x + std::floor(u * (cell + 1)),
                                                                         y + std::floor(v * (cell + 1))));
            x += cell;
        }
        y += cell;
    }

    beginRadius = 0;
    // The cell's diagonal, rounded up, lets a circle cover its own cell wherever its centre
    // landed: a cell of 128 gives 182.
    endRadius = std::ceil(platform::Point::distance({0, 0}, {cell, cell}));
    radius = std::make_shared<utils::motion::TweenFloat>();
    addToLayer(rect);
    stopWhenDone(*radius);
    radius->tween(beginRadius, endRadius, utils::motion::Easing::linear, durationMs());
}

void BubblesTransition::coverBubbleScreen() {
    graphics->beginFill(static_cast<std::uint32_t>(color));
    graphics->drawRect(0, 0, screenWidth, screenHeight);
    graphics->endFill();
}

void BubblesTransition::cleanup() {
    if (!rect) return;
    removeFromLayer(rect);
    rect = nullptr;
}

// Clearing comes before the direction check, so an unknown direction leaves the shape empty.
void BubblesTransition::draw(const std::shared_ptr<platform::Graphics>&) {
    if (!graphics || !radius || !bubblePositions) return;
    graphics->clear();
    const bool in = directionIs("in");
    if (!in && !directionIs("out")) return;
    if (in) {
        if (!drawBitmap) return;
        // The capture is renewed on each draw, so the scene inside the circles keeps moving. The
        // cover must be painted before the circles, or it would hide them.
        captureScene(*drawBitmap);
        coverBubbleScreen();
    }
    for (const runtime::Dynamic& entry : *bubblePositions) {
        auto point = entry.objectAs<platform::Point>();
        // The list holds dynamic values and is reachable by name, so an entry that is not a point
        // is skipped.
        if (!point) continue;
        // The bitmap has the screen's size, so each circle shows the part of the scene that lies
        // at its own position.
        if (in)
            graphics->beginBitmapFill(drawBitmap);
        else
            graphics->beginFill(static_cast<std::uint32_t>(color));
        graphics->drawCircle(point->x, point->y, radius->value);
        graphics->endFill();
    }
}

RUNTIME_CLASS_TABLE(BubblesTransition, "com.corvex.graphics.transitions.BubblesTransition")
    RUNTIME_FIELD(color)
    RUNTIME_FIELD(numBubbles)
    RUNTIME_FIELD(radius)
    RUNTIME_FIELD(beginRadius)
    RUNTIME_FIELD(endRadius)
    RUNTIME_FIELD(rect)
    RUNTIME_FIELD(graphics)
    RUNTIME_FIELD(drawBitmap)
    RUNTIME_FIELD(bubblePositions)
    RUNTIME_FIELD(screenWidth)
    RUNTIME_FIELD(screenHeight)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(draw)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, double, std::int32_t, std::int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(50, OPAQUE_BLACK)
RUNTIME_CLASS_TABLE_END(BubblesTransition)

}  // namespace com::corvex::graphics::transitions
