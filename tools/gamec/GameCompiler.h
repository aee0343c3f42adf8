#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gamec {

/// Compiles the readable sources of a game (see sample/README.md) into a game
/// folder: the four game-data files, one ".tdx" and one ".scn" file per
/// scene, the images, fonts and sounds drawn by the sources, the engine
/// configuration and the preload paths. The asset manifest is written
/// afterwards by brenic-manifest over the same folder.
///
/// Mistakes in the sources throw SourceError (file, line, what) before
/// anything is written, so a failed compile leaves the folder as it was.
/// Every file is written through a temporary file and a rename; files of an
/// earlier compile that this one no longer makes are removed from the
/// folder's "assets/".
struct CompileResult {
    std::vector<std::string> written;  ///< paths relative to the output folder
};
CompileResult compileGame(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir);

/// The variant index of an autotile cell in the format every autotile of the
/// sample uses, from the mask of its neighbours that differ (bit values of
/// the engine's Autotile constants).
int autotileVariant(int mask);
/// The neighbour mask of cell (column, row) in a grid of `same` flags: the
/// flags of the eight neighbours that do not hold the same tile; cells
/// outside the grid count as the same.
int autotileMask(const std::vector<std::vector<bool>>& same, int column, int row);

}  // namespace gamec
