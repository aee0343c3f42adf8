// The map editor's path graphs: rebuilding the sector graph and the
// in-sector graphs, and the diagnostic images of both (and the older plan
// of the sector boxes). Every image is new at each call; one larger than
// the view's bounds is refused with an alert.

#include <algorithm>
#include <tuple>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/ai/Doorway.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/editor/MapEditor.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/PolyDraw.h"
#include "platform/display/BitmapData.h"

namespace game::editor {

using com::corvex::utils::clampToInt32;
using com::corvex::behavior::Script;
using render::PolyDraw;

namespace {

// Turns sector, doorway and cell link data into bitmaps. The sector view finds each sector's
// corner from the cells, sizes the image by the farthest corner, then draws doorway lines and last
// the sector dots. The in-sector view shows the rectangle of the selected sector on the cursor's
// level, again with links first and dots on top. The size getters and the drawing methods have to
// agree on scale and margins, so a change to one formula needs the same change in its partner.
// Only the two build methods mark the map as edited.
constexpr std::int32_t BACKGROUND = 0x070D19, DOORWAY = 0x263248, SECTOR = 0x7E97A2, OTHER_LEVEL = 0xCC4400,
                       LINKED = 0xFFE0E0, UNLINKED = 0x290909, NO_NODE = 0x000000;

// Both fields start at NO_CELL and are only lowered with std::min, so NO_CELL must be larger than
// any real row or column. The two are always lowered together, which is why owns() can test the
// row alone.
struct Corner {
    std::int32_t row = detail::NO_CELL, col = detail::NO_CELL;
    bool owns() const { return row != detail::NO_CELL; }
};

// The computed first row and column (Sectors.cpp) of every sector of the
// list, in list order, from one walk over the cells.
std::vector<Corner> corners() {
    const auto& m = *MapEditor::currentMap;
    std::vector<Corner> byPosition(m.sectors.size());
    for (std::int32_t r = 0; r < m.height; ++r)
        for (std::int32_t c = 0; c < m.width; ++c)
            for (std::int32_t l = 0; l < m.depth; ++l) {
                const std::int32_t n = m.sectorAt(r, c, l);
                // The cell holds a position in the sector list, not an id. A negative position or
                // one past the list belongs to no entry and is skipped.
                if (n < 0 || std::size_t(n) >= byPosition.size()) continue;
                byPosition[std::size_t(n)].row = std::min(byPosition[std::size_t(n)].row, r);
                byPosition[std::size_t(n)].col = std::min(byPosition[std::size_t(n)].col, c);
            }
    // A sector's corner gathers the cells of every position holding its id.
    std::vector<Corner> out(m.sectors.size());
    // Row and column minima are taken separately, so a corner need not be a cell of its sector. If
    // positions 2 and 5 share an id and have the minima (4, 9) and (7, 3), both end with (4, 3).
    // The work grows with the square of the sector count.
    for (std::size_t i = 0; i < m.sectors.size(); ++i) {
        if (!m.sectors[i]) continue;
        for (std::size_t j = 0; j < m.sectors.size(); ++j)
            if (m.sectors[j] && m.sectors[j]->id == m.sectors[i]->id) {
                out[i].row = std::min(out[i].row, byPosition[j].row);
                out[i].col = std::min(out[i].col, byPosition[j].col);
            }
    }
    return out;
}

// The sector graph view's size from the farthest corner of a sector that
// owns cells (a sector without cells has no place in the view).
std::pair<std::int64_t, std::int64_t> sectorViewSize(const std::vector<Corner>& list) {
    std::int64_t C = 0, R = 0;
    for (const auto& k : list)
        if (k.owns()) {
            C = std::max<std::int64_t>(C, k.col);
            R = std::max<std::int64_t>(R, k.row);
        }
    // With the farthest column at 20 the width is 160, and the dot at 5 * 20 + 30 = 130 keeps 30
    // pixels to the right edge. Rows start at 48 and keep the same 30 below. If no sector owns a
    // cell, the result is 60 x 78, the same as the getters give without a map.
    return {5 * C + 60, 5 * R + 78};
}

// A new image of that size filled with the colour, or null (with the
// alert) when it would pass the view's bounds.
MapEditor::BitmapPtr newView(const char* what, std::int64_t w, std::int64_t h, std::int32_t colour) {
    // The sides are tested first, so the product is only formed from sides already within bounds,
    // and the casts to int below see only accepted sizes.
    if (w < 1 || h < 1 || w > MapEditor::MAX_VIEW_SIDE || h > MapEditor::MAX_VIEW_SIDE ||
        w * h > MapEditor::MAX_VIEW_PIXELS) {
        MapEditor::appendAlert(std::string(what) + " too large to show (" + std::to_string(w) + " x " +
                               std::to_string(h) + ")");
        return nullptr;
    }
    auto image = std::make_shared<platform::BitmapData>(int(w), int(h), true, 0);
    Script::fillImage(image, colour);
    return image;
}

// Compares addresses rather than ids, so entries sharing an id stay distinct. The list's size
// stands for "not found" and must be tested before indexing.
std::size_t positionOf(const map::MapNode& m, const map::Sector* s) {
    for (std::size_t i = 0; i < m.sectors.size(); ++i)
        if (m.sectors[i].get() == s) return i;
    return m.sectors.size();
}

}  // namespace

bool MapEditor::buildSectorGraph() {
    if (!currentMap || currentMap->sectors.empty()) return false;
    currentMap->buildSectorGraph();
    detail::markEdited();
    appendAlert("Sector AI map built.");
    return true;
}

bool MapEditor::buildInSectorGraph() {
    if (!currentMap || currentMap->sectors.empty()) return false;
    // The graphs are made from each sector's cells as the sector map has
    // them now.
    adoptCells();
    currentMap->buildInSectorGraph();
    detail::markEdited();
    appendAlert("In-sector AI maps built.");
    return true;
}

// Every call walks all cells again through corners(), so a caller needing the width repeatedly
// does better to keep it.
std::int32_t MapEditor::ssgWidth() {
    if (!currentMap) return 60;
    return clampToInt32(sectorViewSize(corners()).first);
}

std::int32_t MapEditor::ssgHeight() {
    if (!currentMap) return 78;
    return clampToInt32(sectorViewSize(corners()).second);
}

MapEditor::BitmapPtr MapEditor::showSectorGraph() {
    if (!currentMap || currentMap->sectors.empty()) return nullptr;
    const auto& m = *currentMap;
    const auto list = corners();
    const auto [w, h] = sectorViewSize(list);
    auto image = newView("Sector graph view", w, h, BACKGROUND);
    if (!image) return nullptr;
    auto x = [](const Corner& k) { return 5.0 * k.col + 30; };
    auto y = [](const Corner& k) { return 5.0 * k.row + 48; };
    for (std::size_t i = 0; i < m.sectors.size(); ++i) {
        const auto& s = m.sectors[i];
        if (!s) continue;
        // A missing doorway list gives up the whole image, while an empty one just adds no lines.
        // The test comes before owns(), so even a sector without cells can end the view here.
        if (!s->doorways) return nullptr;
        if (!list[i].owns()) continue;
        for (const auto& d : *s->doorways) {
            auto to = d ? d->to.lock() : nullptr;
            const std::size_t j = to ? positionOf(m, to.get()) : m.sectors.size();
            // Covers a doorway without a living target as well as a target not in the list, since
            // both leave j at the list's size. A target without cells has no corner to draw to.
            if (j >= list.size() || !list[j].owns()) continue;
            PolyDraw::drawLine(image, x(list[i]), y(list[i]), x(list[j]), y(list[j]), DOORWAY, 1, 1);
        }
    }
    // Drawn after all lines so that the dots cover the line ends.
    for (const auto& k : list)
        if (k.owns()) PolyDraw::fillCircle(image, x(k), y(k), 3, SECTOR, 1);
    return image;
}

// A sector 4 cells wide gives 105 pixels: dots at 30, 45, 60 and 75, then a margin of 30. Without
// a selection the size is 1, not 0.
std::int32_t MapEditor::isssgWidth() {
    if (currentSectorID < 0 || !selected_sector) return 1;
    return clampToInt32(15 * std::int64_t(selected_sector->width) + 45);
}

std::int32_t MapEditor::isssgHeight() {
    if (currentSectorID < 0 || !selected_sector) return 1;
    return clampToInt32(15 * std::int64_t(selected_sector->height) + 51);
}

MapEditor::BitmapPtr MapEditor::showInSectorGraph() {
    if (currentSectorID < 0 || !selected_sector) {
        appendAlert("No sector selected");
        return nullptr;
    }
    if (!currentMap) return nullptr;
    const auto& m = *currentMap;
    const std::int64_t W = selected_sector->width, H = selected_sector->height;
    auto image = newView("In-sector graph view", 15 * W + 45, 15 * H + 51, BACKGROUND);
    if (!image) return nullptr;
    // The origin is computed from the cells, while width and height are the sector's stored ones.
    // All sums stay in 64 bits because origin plus size may leave the 32-bit range.
    const std::int64_t R0 = computedMinRow(selected_sector->id), C0 = computedMinCol(selected_sector->id);
    const std::int32_t L = cursor_l;
    auto px = [&](std::int64_t col) { return double(15 * (col - C0) + 30); };
    auto py = [&](std::int64_t row) { return double(15 * (row - R0) + 36); };
    auto cellNode = [&](std::int64_t r, std::int64_t c, std::int64_t l) -> ai::YGraphNodePtr {
        // A coordinate outside 32 bits counts as an empty cell; the casts below would otherwise
        // turn it into some other row or column.
        if (r < INT32_MIN || r > INT32_MAX || c < INT32_MIN || c > INT32_MAX) return nullptr;
        return m.nodeAtGrid(std::int32_t(r), std::int32_t(c), std::int32_t(l));
    };
    // The levels scanned for links, in drawing order, with their colour.
    std::vector<std::pair<std::int32_t, std::int32_t>> levels{{L, SECTOR}};
    // On the lowest or highest level only one neighbour exists: with depth 3 and L = 0, levels 0
    // and 1 are scanned.
    if (L >= 1) levels.push_back({L - 1, OTHER_LEVEL});
    if (L < m.depth - 1) levels.push_back({L + 1, OTHER_LEVEL});

    for (std::int64_t r = R0; r < R0 + H; ++r)
        for (std::int64_t c = C0; c < C0 + W; ++c) {
            auto node = cellNode(r, c, L);
            if (!node || !node->inSectorGraphNode) continue;
            const auto& N = node->inSectorGraphNode;
            // The cells of the grown area on the scanned levels whose graph
            // node N links to, in the order of a scan by level, row, column.
            std::vector<std::tuple<std::size_t, std::int32_t, std::int32_t>> targets;
            for (std::size_t j = 0; j < N->connections.size(); ++j) {
                const ai::GenNode* to = N->connections.link(j).to;
                auto cell = to ? to->ygNode.lock() : nullptr;
                if (!cell) continue;
                const std::int64_t r2 = cell->gridr, c2 = cell->gridc;
                // The area is one cell larger on each side, so links leaving the sector still
                // show. With R0 = 10 and H = 4, rows 9 to 14 pass although the dots cover only 10
                // to 13.
                if (r2 < R0 - 1 || r2 > R0 + H || c2 < C0 - 1 || c2 > C0 + W) continue;
                for (std::size_t li = 0; li < levels.size(); ++li) {
                    if (cell->gridl != levels[li].first) continue;
                    auto there = cellNode(r2, c2, cell->gridl);
                    // The link's cell must still be in the map with this same graph node;
                    // otherwise no line is drawn for it.
                    if (there && there->inSectorGraphNode.get() == to)
                        targets.emplace_back(li, std::int32_t(r2), std::int32_t(c2));
                }
            }
            // Sorting puts the cursor's level first, so lines to other levels are drawn over it,
            // and it brings duplicates together, which std::unique needs to remove them.
            std::sort(targets.begin(), targets.end());
            targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
            const double x = px(c), y = py(r);
            for (const auto& [li, r2, c2] : targets) {
                const double x2 = px(c2), y2 = py(r2);
                // Each line stops halfway, from 30 towards 45 at 37 after truncation. On the
                // cursor's level the other half comes from the neighbour's own link back, so a
                // one-way link shows as a half line.
                PolyDraw::drawLine(image, x, y, runtime::truncateToInt(x + 0.5 * (x2 - x)),
                                   runtime::truncateToInt(y + 0.5 * (y2 - y)), levels[li].second, 1, 1);
            }
        }
    // Every cell of the rectangle gets a dot, whichever sector it belongs to.
    for (std::int64_t r = R0; r < R0 + H; ++r)
        for (std::int64_t c = C0; c < C0 + W; ++c) {
            auto node = cellNode(r, c, L);
            std::int32_t colour = NO_NODE;
            if (node && node->inSectorGraphNode)
                colour = node->inSectorGraphNode->connections.empty() ? UNLINKED : LINKED;
            PolyDraw::fillCircle(image, px(c), py(r), 3, colour, 1);
        }
    return image;
}

std::int32_t MapEditor::ssgWidthOLD() { return currentMap ? clampToInt32(6 * std::int64_t(currentMap->width) + 8) : 0; }

std::int32_t MapEditor::ssgHeightOLD() {
    return currentMap ? clampToInt32(6 * std::int64_t(currentMap->height) + 28) : 0;
}

MapEditor::BitmapPtr MapEditor::showSectorGraphOLD() {
    if (!currentMap) return nullptr;
    const auto& m = *currentMap;
    auto image = newView("Sector plan", ssgWidthOLD(), ssgHeightOLD(), DOORWAY);
    if (!image) return nullptr;
    for (const auto& s : m.sectors) {
        if (!s) continue;
        // This plan uses the stored bounds, not corners(). Columns 2 to 12 give x = 28 and w = 36.
        const double x = 6.0 * s->min_column + 16, y = 6.0 * s->min_row + 36;
        const double w = 6.0 * (double(s->max_column) - s->min_column) - 24;
        const double h = 6.0 * (double(s->max_row) - s->min_row) - 24;
        // A span of four columns or rows leaves 6 * 4 - 24 = 0, so small sectors get no filling
        // and only the outline call.
        if (w >= 1 && h >= 1) PolyDraw::fillRectangle(image, x, y, w, h, SECTOR, 1);
        PolyDraw::drawRectangle(image, x, y, w, h, LINKED, 1, 2);
        if (!s->doorways) continue;
        for (const auto& d : *s->doorways) {
            auto to = d ? d->to.lock() : nullptr;
            if (!to) continue;
            // Only doorways leading to the next row or the next column get a tick; one leading the
            // other way adds nothing from this side.
            if (m.safeSectorAt(d->min_row + 1, d->min_col, d->min_lvl) == to->id) {
                // The middle of the box: columns 2 to 12 give 30 + 12 + 4 = 46, which is 28 + 36 /
                // 2. The tick starts 10 pixels below the box's lower edge.
                const double tx = runtime::truncateToInt(3.0 * (double(s->max_column) - s->min_column) +
                                                         6.0 * s->min_column + 4);
                PolyDraw::drawLine(image, tx, 6.0 * s->max_row + 22, tx, 6.0 * s->max_row + 32, LINKED, 1, 1);
            }
            if (m.safeSectorAt(d->min_row, d->min_col + 1, d->min_lvl) == to->id) {
                const double ty =
                    runtime::truncateToInt(3.0 * (double(s->max_row) - s->min_row) + 6.0 * s->min_row + 24);
                PolyDraw::drawLine(image, 6.0 * s->max_column + 2, ty, 6.0 * s->max_column + 12, ty, LINKED, 1, 1);
            }
        }
    }
    return image;
}

}  // namespace game::editor
