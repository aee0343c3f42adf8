#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::player {
class Game;
}

namespace game::facade {

/// The isometric engine's engine-wide grid settings and its error reporter.
///
/// Grid space is in pixels: x along the columns, y along the rows, z up; a
/// cell is `tileSize` x `tileSize` x `tileDepth`. The settings are set once
/// per isometric scene by `engineInitialize` and read everywhere else.
class BrenicIsometric : public runtime::Object {
    RUNTIME_CLASS(BrenicIsometric, runtime::Object)
    BrenicIsometric() = delete;

    /// Side of a cell's square base, pixels.
    static inline std::int32_t tileSize = 32;
    /// Height of one level, pixels.
    static inline std::int32_t tileDepth = 16;
    /// Width of one level of the grid, pixels: in the Stacked Map layout the
    /// scene width divided by the levels, in the Layer Map layout the scene
    /// width.
    static inline std::int32_t gridWidth = 320;
    static inline std::int32_t gridHeight = 320;
    /// Height of the whole grid, pixels.
    static inline std::int32_t gridDepth = 112;
    static inline std::int32_t nLevels = 7;
    static inline std::int32_t nRows = 10;
    static inline std::int32_t nColumns = 10;
    /// Scene x and y of the grid origin (0, 0, 0).
    static inline std::int32_t startX = 320;
    static inline std::int32_t startY = 112;
    /// 0: Stacked Map (the levels of the scene lie side by side, level l
    /// shifted right by l x `gridWidth`); anything else: Layer Map.
    static inline std::int32_t conversionMode = 0;
    static inline std::int32_t bucketDivisor = 8;
    static inline double drawRatio = 0.5;
    /// Whole part of tileDepth / tileSize.
    static inline std::int32_t aspectRatio = 0;
    /// Sets the grid settings for the current scene: the tile size from the
    /// argument or, without one, from the scene's tiles (which must be
    /// square: BI01 otherwise), the depths and layout from the arguments;
    /// then enlarges the scene so that the whole grid and one screen fit.
    /// Every setting is traced. Then the scene starts empty: no isometric
    /// actor, light, lit actor or light blocker, no image in the draw
    /// stack's buckets, and floor tables of one entry per cell. Sizes that leave no cell or level (zero or
    /// negative) are refused with BI02 and nothing is set; no scene to read
    /// the tiles from gives BI03. Returns whether the settings were set.
    static bool engineInitialize(std::int32_t gridDepth, std::int32_t tileDepth, std::int32_t conversionMode,
                                 std::optional<std::int32_t> tileSize = std::nullopt);

    /// Reports an error of the isometric engine: traces "BrenicEngine Error "
    /// + code + ": " + message and appends the report to the error log (the
    /// first since the last reset becomes the error state). Past the log's
    /// bound a report is only counted there, neither traced nor kept; a very
    /// long message is traced and kept cut (DrawStack::fitMessage). Returns
    /// to the caller, which goes on with its neutral value. The third value
    /// is accepted and not used.
    static void brenicError(const std::string& code, const std::string& message,
                            const runtime::Dynamic& extra = runtime::Dynamic());

    // The game start (code in Bootstrap.cpp).
    /// The game being played: the one the last successful beginGame started.
    static inline std::shared_ptr<player::Game> game;
    /// Starts the registered game of that name: its start map becomes the
    /// world's map (none read: BI07, false), the starting numbers become the
    /// game attributes "HP", "Max HP", "MV", "Max MV", "MV Refresh Rate",
    /// "Game Timer" and "Lives", the player starts with the initial
    /// inventory and equipment, every chest flag and general flag is set
    /// to "0", and every map special is set up again. No such game: false
    /// without a report.
    static bool beginGame(const std::string& name);
    /// The start map of the registered game of that name; none: BI05 and "".
    static std::string getStartMap(const std::string& name);

    /// The settings back to their defaults (a game reload, a test).
    static void resetStatics();
};

}  // namespace game::facade
