// Sector canvases: the grid of cells, its index rule and the bitmap beside it.

#include <gtest/gtest.h>

#include "game/render/SectorCanvas.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PixelBuffer.h"

namespace {

using game::render::SCPixel;
using game::render::SectorCanvas;

// Builds small canvases with no first argument and checks their cells, their bitmap and the calls
// that read or write a cell. The cells lie in one flat list, where column and row combine to col +
// row * width. Reads, writes and coordinate changes all go through that index, so the tests
// compare their results with the list itself. Each test makes its own canvas, so none depends on
// another.
TEST(SectorCanvasTest, CellsStandRowByRow) {
    const auto c = SectorCanvas::make(nullptr, 3, 2);
    ASSERT_EQ(c->pixels.size(), 6u);
    const std::pair<int, int> want[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(c->pixels[i]->sx, want[i].first);
        EXPECT_EQ(c->pixels[i]->sy, want[i].second);
        // The cell refers to its canvas weakly; since the canvas holds its cells, a strong
        // reference back would keep both alive forever.
        EXPECT_EQ(c->pixels[i]->owner.lock(), c);
        EXPECT_EQ(c->pixels[i]->gx, 0);
        EXPECT_TRUE(c->pixels[i]->wall.expired());
    }
    ASSERT_TRUE(c->stageImage && c->stageData && c->stage);
    EXPECT_EQ(c->stageImage->width(), 3);
    EXPECT_EQ(c->stageImage->height(), 2);
    EXPECT_EQ(c->stageData->getPixel(2, 1), 0u);
}

TEST(SectorCanvasTest, TheIndexRule) {
    const auto c = SectorCanvas::make(nullptr, 4, 3);
    struct {
        int col, row;
        int index;  // -1: no cell
    } rows[] = {{0, 0, 0}, {3, 2, 11}, {4, 0, 4}, {1, 1, 5}, {-1, 0, -1}, {0, 3, -1}, {12, 0, -1}, {5, -1, 1}};
    for (const auto& r : rows) {
        const auto cell = c->scPixelAt(r.col, r.row);
        if (r.index < 0)
            EXPECT_EQ(cell, nullptr) << r.col << "," << r.row;
        else
            EXPECT_EQ(cell, c->pixels[r.index]) << r.col << "," << r.row;
    }
    c->scPixelSetCoord(1, 2, 1.5, 2.5, -3);
    EXPECT_EQ(c->pixels[9]->gx, 1.5);
    EXPECT_EQ(c->pixels[9]->gy, 2.5);
    EXPECT_EQ(c->pixels[9]->gz, -3);
    c->scPixelSetCoord(0, 3, 9, 9, 9);  // outside: nothing changes
    c->scPixelSetCoord(-1, 0, 9, 9, 9);
    for (const auto& p : c->pixels) EXPECT_NE(p->gx, 9);
}

TEST(SectorCanvasTest, SettingPastTheEndLengthensTheList) {
    const auto c = SectorCanvas::make(nullptr, 3, 2);
    const auto cell = std::make_shared<SCPixel>(c);
    c->scPixelSet(2, 2, cell);  // index 8 = 6 + 2
    ASSERT_EQ(c->pixels.size(), 9u);
    EXPECT_EQ(c->pixels[6], nullptr);
    EXPECT_EQ(c->pixels[7], nullptr);
    EXPECT_EQ(c->pixels[8], cell);
    EXPECT_EQ(c->scPixelAt(2, 2), cell);
    // Index 0 + 2 * 3 = 6 is within the list but holds null, so the call must neither dereference
    // it nor create a cell.
    c->scPixelSetCoord(0, 2, 1, 1, 1);  // an empty slot
    EXPECT_EQ(c->pixels[6], nullptr);
    c->scPixelSet(-1, 0, cell);
    c->scPixelSet(0, -5, cell);
    EXPECT_EQ(c->pixels.size(), 9u);
    // Null is stored like any cell and empties the slot.
    c->scPixelSet(1, 0, nullptr);
    EXPECT_EQ(c->scPixelAt(1, 0), nullptr);
    // An index far beyond any sector's view is refused, not allocated.
    c->scPixelSet(0, 2000000000, cell);
    EXPECT_EQ(c->pixels.size(), 9u);
}

TEST(SectorCanvasTest, EmptySizesAndTheDepthDrawChangeNothing) {
    // The pair -2, -2 has a positive product, 4, so testing only width * height would wrongly make
    // cells.
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {-2, -2}}) {
        const auto c = SectorCanvas::make(nullptr, w, h);
        EXPECT_TRUE(c->pixels.empty());
        EXPECT_EQ(c->scPixelAt(0, 0), nullptr);
        ASSERT_TRUE(c->stageImage);
    }
    const auto c = SectorCanvas::make(nullptr, 2, 2);
    c->wfDepthDraw(0, 0, nullptr);
    c->wfDepthDraw(1, 1, c);
    EXPECT_EQ(c->pixels.size(), 4u);
    for (const auto& p : c->pixels) EXPECT_EQ(p->gx + p->gy + p->gz, 0);
    EXPECT_EQ(c->stageData->getPixel(1, 1), 0u);
}

}  // namespace
