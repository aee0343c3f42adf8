// What a sector's camera cell shows, reckoned as play shows it: the camera
// put on the cell's corner (YCamera), the screen centred on that point and
// held inside the scene (Engine::moveCamera) as the map's load and the
// isometric engine size it, the map's cells projected with the margins the
// map reader gives the view box.

#include "game/map/SectorScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"

namespace game::map {

namespace {

using com::corvex::Engine;

std::string rcl(GridCell g) {
    return "row " + std::to_string(g.r) + ", column " + std::to_string(g.c) + ", level " + std::to_string(g.l);
}

}  // namespace

bool standsOn(const ai::YGraphNode& cell) { return cell.nodeIsWalkable(); }

ScreenSize gameScreen() { return {double(Engine::screenWidth), double(Engine::screenHeight)}; }

CameraView::CameraView(const MapNode& m, GridCell camera, ScreenSize screen) : m_(m), screen_(screen) {
    const double T = m.tileSize, TD = m.tileDepth, S = Engine::SCALE > 0 ? Engine::SCALE : 1.0;
    const double W = m.viewboxWidth, H = m.viewboxHeight, D = m.viewboxDepth;
    // The margins as the map reader computes them from the view box.
    const double marginX = std::max(0.0, std::trunc(screen.width / S - (W + H) * T / S));
    const double marginY = std::max(0.0, std::trunc(screen.height / S - std::max(W, H) * T + D * TD / S));
    baseX_ = T * double(m.height) + marginX;
    baseY_ = TD * double(m.depth) + marginY;
    const double gx = T * camera.c, gy = T * camera.r, gz = TD * camera.l;
    // The camera's point: the cell's corner, a tile and a level lower.
    const double sx = std::trunc(baseX_ + (gx - gy));
    const double sy = std::trunc(baseY_ + 0.5 * gy + 0.5 * gx - gz) + T + TD;
    left_ = sx - std::trunc(0.5 * screen.width);
    top_ = sy - std::trunc(0.5 * screen.height);
    if (Engine::limitCameraToScene) {
        // The scene as the map's load sizes it: its levels side by side,
        // widened by the engine to the projected grid and a screen beyond.
        const double gridW = T * double(m.width), gridH = T * double(m.height);
        const double sceneW = std::max(gridW * double(m.depth), gridH + gridW + screen.width);
        const double sceneH = std::max(gridH, std::floor((gridW + gridH) / 2) + TD * double(m.depth) + screen.height);
        left_ = std::max(std::min(left_, sceneW - screen.width), 0.0);
        top_ = std::max(std::min(top_, sceneH - screen.height), 0.0);
    }
}

bool CameraView::shows(GridCell cell) const {
    if (!(screen_.width > 0 && screen_.height > 0)) return true;
    const double T = m_.tileSize, TD = m_.tileDepth;
    const double gx = T * (cell.c + 0.5), gy = T * (cell.r + 0.5), gz = TD * cell.l;
    const double x = gx - gy + baseX_ - left_, y = 0.5 * (gx + gy) + baseY_ - gz - top_;
    // The screen's edges count as on it: a map held against the scene's
    // end has its last floors' centres on the screen's last line.
    return x >= 0 && x <= screen_.width && y >= 0 && y <= screen_.height;
}

std::int32_t largestSquareOnScreen(const MapNode& m, GridCell camera, std::int32_t level, ScreenSize screen,
                                   std::int32_t limit) {
    const CameraView view(m, camera, screen);
    // No larger than the map holds from the camera cell.
    limit = std::min({limit, std::max(0, m.height - camera.r), std::max(0, m.width - camera.c)});
    std::int32_t n = 0;
    // The square grows by its far row and column while they all show.
    for (; n < limit; ++n) {
        bool all = true;
        for (std::int32_t k = 0; k <= n && all; ++k)
            all = view.shows({camera.r + n, camera.c + k, level}) && view.shows({camera.r + k, camera.c + n, level});
        if (!all) break;
    }
    return n;
}

GridCell playedCamera(const MapNode& m, const Sector& s) {
    const bool sized = s.width >= 1 && s.height >= 1 && s.depth >= 1;
    constexpr std::int32_t NONE = std::numeric_limits<std::int32_t>::max();
    GridCell first{NONE, NONE, NONE};
    for (std::int32_t l = 0; l < m.depth; ++l)
        for (std::int32_t r = 0; r < m.height; ++r)
            for (std::int32_t c = 0; c < m.width; ++c) {
                if (m.sectorAt(r, c, l) != s.id) continue;
                // A sized sector's camera moves back before its built cells
                // only, as the save writes it.
                if (sized && !m.nodeAtGrid(r, c, l)) continue;
                first = {std::min(first.r, r), std::min(first.c, c), std::min(first.l, l)};
            }
    if (!sized) return first.r == NONE ? GridCell{s.cameraY, s.cameraX, s.cameraZ} : first;
    return {std::min(s.cameraY, first.r), std::min(s.cameraX, first.c), std::min(s.cameraZ, first.l)};
}

std::optional<GridCell> firstCellOffScreen(const MapNode& m, const Sector& s, GridCell camera, ScreenSize screen) {
    const CameraView view(m, camera, screen);
    // A cell not built yet is reckoned on the sector's lowest level, where
    // its floor would lie.
    std::int32_t lowest = -1;
    for (std::int32_t l = 0; l < m.depth && lowest < 0; ++l)
        for (std::int32_t r = 0; r < m.height && lowest < 0; ++r)
            for (std::int32_t c = 0; c < m.width && lowest < 0; ++c)
                if (m.sectorAt(r, c, l) == s.id) lowest = l;
    if (lowest < 0) return std::nullopt;
    for (std::int32_t r = 0; r < m.height; ++r)
        for (std::int32_t c = 0; c < m.width; ++c)
            for (std::int32_t l = lowest; l < m.depth; ++l) {
                if (m.sectorAt(r, c, l) != s.id) continue;
                const auto node = m.nodeAtGrid(r, c, l);
                if (node ? !standsOn(*node) : l != lowest) continue;
                if (!view.shows({r, c, l})) return GridCell{r, c, l};
            }
    return std::nullopt;
}

std::string offScreenMessage(const MapNode& m, const Sector& s, GridCell camera, GridCell cell, ScreenSize screen) {
    const std::string name = s.displayName.empty() ? s.referenceName : s.displayName;
    const std::int32_t most = largestSquareOnScreen(m, camera, cell.l, screen);
    std::string text = "Sector " + std::to_string(s.id) + (name.empty() ? "" : " \"" + name + "\"") +
                       " reaches past what its camera cell shows: its cell at " + rcl(cell) +
                       " is off the screen. From its camera cell at " + rcl(camera);
    if (most > 0)
        return text + " the screen shows a sector of at most " + std::to_string(most) + " by " +
               std::to_string(most) + " cells on level " + std::to_string(cell.l) + ".";
    // A camera cell far from the sector shows none of it: the size a camera
    // cell on the sector's first cell shows says more.
    GridCell first{m.height, m.width, cell.l};
    for (std::int32_t r = 0; r < m.height; ++r)
        for (std::int32_t c = 0; c < m.width; ++c)
            for (std::int32_t l = 0; l < m.depth; ++l)
                if (m.sectorAt(r, c, l) == s.id) first = {std::min(first.r, r), std::min(first.c, c), cell.l};
    const std::int32_t there = largestSquareOnScreen(m, first, cell.l, screen);
    return text + " the screen shows none of level " + std::to_string(cell.l) +
           "; from a camera cell at its first cell, " + rcl(first) + ", it shows a sector of at most " +
           std::to_string(there) + " by " + std::to_string(there) + " cells.";
}

}  // namespace game::map
