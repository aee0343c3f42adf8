#pragma once

// A generated map for the map benchmarks: 64 x 64 cells, 8 levels, 16
// sectors of 16 x 16 x 8 in a 4 x 4 layout, on the tiles of the small keep
// of the map tests (tests/game/map/fixtures/base.xml). Level 0 is floor
// with a wall of pillars two levels high along the sectors' edges, each
// edge with a doorway (a door or a gap) and a window, and a flight of two
// stairs in every sector; the levels above are air. The file is written into
// a data folder of its own, beside the tiles, and read as the game reads it.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/resources/ResourceHandler.h"
#include "platform/files/DataFiles.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace bench_map {

constexpr int SIDE = 64, LEVELS = 8, SECTOR = 16, PER_ROW = SIDE / SECTOR, SECTORS = PER_ROW * PER_ROW;
// Tile ids of the keep's tileset.
constexpr int AIR = 0, FLOOR = 1, PILLAR = 2, LOW_STEP = 3, HIGH_STEP = 4, WINDOW = 5, DOOR = 6;

/// The tile of a cell; without doors a south doorway is a gap too.
inline int tileAt(int r, int c, int l, bool doors = true) {
    if (l > 1) return AIR;
    const int rr = r % SECTOR, cc = c % SECTOR;
    const bool southEdge = rr == SECTOR - 1 && r < SIDE - 1, eastEdge = cc == SECTOR - 1 && c < SIDE - 1;
    if (southEdge || eastEdge) {
        if (l == 0 && southEdge && !eastEdge && cc == SECTOR / 2) return doors ? DOOR : FLOOR;
        if (l == 0 && southEdge && !eastEdge && cc == 3) return WINDOW;
        if (eastEdge && !southEdge && rr == SECTOR / 2) return l == 0 ? FLOOR : AIR;  // a gap
        return PILLAR;
    }
    if (l == 1) return AIR;
    if (rr == 4 && cc == 4) return LOW_STEP;
    if (rr == 5 && cc == 4) return HIGH_STEP;
    return FLOOR;
}

/// The map file; `extra` goes in before its end (placements, say). A map
/// of fewer levels has the same floor and walls.
inline std::string mapText(const std::string& name = "big", const std::string& extra = "", int levels = LEVELS,
                           bool doors = true) {
    std::ostringstream o;
    o << "<asset type=\"map\" name=\"" << name << "\" width=\"" << SIDE << "\" height=\"" << SIDE << "\" depth=\""
      << levels << "\" tilesize=\"32\" tiledepth=\"64\" description=\"The generated map\">\n";
    o << "\t<viewbox width=\"16\" height=\"16\" depth=\"8\"/>\n";
    for (int s = 0; s < SECTORS; ++s) {
        const int r0 = (s / PER_ROW) * SECTOR, c0 = (s % PER_ROW) * SECTOR;
        o << "\t<sector id=\"" << s << "\" cameraX=\"" << c0 << "\" cameraY=\"" << r0 << "\" cameraZ=\"0\" row=\""
          << r0 << "\" col=\"" << c0 << "\" level=\"0\" width=\"" << SECTOR << "\" height=\"" << SECTOR
          << "\" depth=\"" << levels << "\" displayname=\"Room " << s
          << "\" baseambient=\"0.2\" multambient=\"0.15\"/>\n";
    }
    o << "\t<sectormap>";
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c) o << (r || c ? "," : "") << (r / SECTOR) * PER_ROW + c / SECTOR;
    o << "</sectormap>\n";
    for (int l = 0; l < levels; ++l) {
        o << "\t<floorplan tileset=\"keep\" level=\"" << l << "\" sector=\"map\">";
        for (int r = 0; r < SIDE; ++r)
            for (int c = 0; c < SIDE; ++c) o << (r || c ? "," : "") << tileAt(r, c, l, doors);
        o << "</floorplan>\n";
    }
    // A doorway across each inner edge: the door cell of a south edge, the
    // gap of an east edge; and the sector graph of those links.
    std::ostringstream graph;
    graph << "\t<sectorgraph>\n";
    for (int s = 0; s < SECTORS; ++s) graph << "\t\t<node sec=\"" << s << "\"/>\n";
    for (int s = 0; s < SECTORS; ++s) {
        const int i = s / PER_ROW, j = s % PER_ROW, r0 = i * SECTOR, c0 = j * SECTOR;
        if (i + 1 < PER_ROW) {
            const int r = r0 + SECTOR - 1, c = c0 + SECTOR / 2;
            o << "\t<doorway ownerid=\"" << s << "\" toid=\"" << s + PER_ROW << "\" minrow=\"" << r << "\" maxrow=\""
              << r << "\" mincol=\"" << c << "\" maxcol=\"" << c << "\" minlvl=\"0\" maxlvl=\"0\"/>\n";
            graph << "\t\t<cons from=\"" << s << "\" to=\"" << s + PER_ROW << "\"/>\n";
        }
        if (j + 1 < PER_ROW) {
            const int r = r0 + SECTOR / 2, c = c0 + SECTOR - 1;
            o << "\t<doorway ownerid=\"" << s << "\" toid=\"" << s + 1 << "\" minrow=\"" << r << "\" maxrow=\"" << r
              << "\" mincol=\"" << c << "\" maxcol=\"" << c << "\" minlvl=\"0\" maxlvl=\"0\"/>\n";
            graph << "\t\t<cons from=\"" << s << "\" to=\"" << s + 1 << "\"/>\n";
        }
    }
    graph << "\t</sectorgraph>\n";
    o << graph.str() << extra << "</asset>\n";
    return o.str();
}

/// The fixture folder of the map tests, found upward from the binary.
inline std::filesystem::path fixtureFolder() {
    std::error_code ec;
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        const std::filesystem::path candidate = at / "tests" / "game" / "map" / "fixtures";
        if (std::filesystem::exists(candidate / "base.xml", ec)) return candidate;
    }
    return {};
}

/// A data folder of its own holding the tiles ("base.xml") and the map
/// ("big.xml"); tracing off while it stands.
class DataFolder {
public:
    explicit DataFolder(const std::string& extra = "", int levels = LEVELS, bool doors = true) {
        runtime::setTraceEnabled(false);
        savedRoot = platform::DataFiles::get().root();
        std::string pattern = (std::filesystem::temp_directory_path() / "brenic-map-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder = pattern;
        std::filesystem::copy_file(fixtureFolder() / "base.xml", folder / "base.xml");
        text = mapText("big", extra, levels, doors);
        std::ofstream(folder / "big.xml", std::ios::binary) << text;
        platform::DataFiles::get().setRoot(folder);
    }
    ~DataFolder() {
        runtime::resetAllStatics();
        platform::DataFiles::get().setRoot(savedRoot);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        runtime::setTraceEnabled(true);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The registries afresh and the tiles read.
    static void readTiles() {
        runtime::resetAllStatics();
        game::resources::ResourceHandler::readAssets("base.xml");
    }

    std::filesystem::path folder, savedRoot;
    std::string text;  ///< the map file's text
};

}  // namespace bench_map
