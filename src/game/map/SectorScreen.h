#pragma once
// What a sector's camera cell shows: a sector is drawn from its fixed camera
// cell, the screen put on that cell as play puts it (centred there, held
// inside the scene), and a cell of the sector whose floor lies past the
// screen would let the player walk out of sight. The map editor refuses such
// a sector and the boot refuses such a map; both ask here.

#include <cstdint>
#include <optional>
#include <string>

namespace game::ai {
class YGraphNode;
}

namespace game::map {

class MapNode;
class Sector;

struct ScreenSize {
    double width = 0, height = 0;
};

struct GridCell {
    std::int32_t r = 0, c = 0, l = 0;
};

/// Whether a player may stand on the cell (a floor, a stair): walls and air
/// above the floors need not be on the screen.
bool standsOn(const ai::YGraphNode& cell);

/// The game's screen in scene pixels (0 by 0 before the engine has one).
ScreenSize gameScreen();

/// The screen as it stands with the camera on `camera`, as play puts it
/// there.
class CameraView {
public:
    CameraView(const MapNode& m, GridCell camera, ScreenSize screen);
    /// Whether the centre of the cell's floor lies on the screen. A screen
    /// of no size shows everything (there is no screen to compare with).
    bool shows(GridCell cell) const;

private:
    const MapNode& m_;
    ScreenSize screen_;
    double baseX_ = 0, baseY_ = 0, left_ = 0, top_ = 0;
};

/// The largest n for which every cell of the n by n box on `level` whose
/// first row and column are the camera cell's lies on the screen (0 when not
/// even the first does; at most `limit`, and no more than the map holds from
/// the camera cell).
std::int32_t largestSquareOnScreen(const MapNode& m, GridCell camera, std::int32_t level, ScreenSize screen,
                                   std::int32_t limit = 64);

/// The cell the sector's camera is put on in play once the map is saved: its
/// own camera cell when it has a size, moved back on each axis before its
/// first cells (as the save writes it), or its first cells' corner when it
/// has none yet (as the save sizes it).
GridCell playedCamera(const MapNode& m, const Sector& s);

/// The first cell of the sector (rows, then columns, then levels) a player
/// may stand on off the screen from `camera`, if any; a cell of the sector
/// not built yet counts on the sector's lowest level.
std::optional<GridCell> firstCellOffScreen(const MapNode& m, const Sector& s, GridCell camera, ScreenSize screen);

/// What the map maker and the boot are told of a sector with a cell off the
/// screen: the sector, the cell, its camera cell and the largest sector that
/// camera cell shows.
std::string offScreenMessage(const MapNode& m, const Sector& s, GridCell camera, GridCell cell, ScreenSize screen);

}  // namespace game::map
