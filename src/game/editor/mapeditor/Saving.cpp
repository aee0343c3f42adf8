// The map editor's saving: the derived data brought up to date with the
// cells and sectors, then the map file written whole through the atomic
// writer, beneath the data folder only, after the temporary files of saves
// killed before were swept away; the text goes to the file a bounded buffer
// at a time.

#include <string>
#include <unordered_map>
#include <vector>

#include "game/ai/YGraph.h"
#include "game/editor/MapEditor.h"
#include "game/editor/MapWriter.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFiles.h"

namespace game::editor {

std::optional<std::string> MapEditor::refusedFileName(const std::string& fileName) {
    if (fileName.empty()) return std::string("the file name is empty");
    if (fileName.find('\0') != std::string::npos) return std::string("the file name holds a NUL character");
    if (fileName.find_first_of("/\\") != std::string::npos)
        return "\"" + fileName + "\" is no plain file name (a map is saved in the data folder itself)";
    if (fileName == "." || fileName == "..") return "\"" + fileName + "\" is no file name";
    return std::nullopt;
}

void MapEditor::adoptCells() {
    if (!currentMap) return;
    auto& m = *currentMap;
    m.copySectorData();
    std::unordered_map<std::int32_t, SectorPtr> byId;
    for (const auto& s : m.sectors)
        if (s) {
            s->myNodes.clear();
            byId.try_emplace(s->id, s);
        }
    // Rows, then packed columns: the order the game's draw-data build gives
    // each sector its cells in.
    for (const auto& row : m.mapNodes)
        for (const auto& node : row) {
            if (!node) continue;
            auto it = byId.find(node->sectorNum);
            if (it == byId.end()) {
                node->sector.reset();
                continue;
            }
            it->second->myNodes.push_back(node);
            node->sector = it->second;
        }
}

void MapEditor::prepareForSaving() {
    if (!currentMap) return;
    auto& m = *currentMap;
    // Sectors without a size take the box of their cells, as reading the
    // file would give them.
    m.autoSector();
    adoptCells();
    const auto list = m.sectors;
    for (const auto& s : list) {
        if (!s) continue;
        s->findNeighbors();
        s->makeDoorways();
    }
    if (!list.empty()) {
        m.buildSectorGraph();
        m.buildInSectorGraph();
    }
    // Stored wall records describe the walls the game joined from the cells.
    // After the cells changed they describe cells that are gone: they are
    // dropped and the game joins the walls again. Otherwise a sector whose
    // walls were joined stores them anew, and one without keeps its records.
    for (const auto& s : list) {
        if (!s) continue;
        if (cellsChanged) s->wids.reset();
        else if (!s->walls.empty()) s->buildWIDs();
    }
}

bool MapEditor::saveMapAs(const std::string& fileName) {
    if (!currentMap) {
        appendAlert("Map not saved: no map is open.");
        return false;
    }
    if (auto why = refusedFileName(fileName)) {
        appendAlert("Map not saved: " + *why + ".");
        return false;
    }
    prepareForSaving();
    const auto& root = platform::DataFiles::get().root();
    // A save killed before its rename left its hidden temporary file in the
    // data folder: each save takes away those no running write holds.
    platform::removeAbandonedTemporaryFiles(root);
    // The text goes to the file as it is written, a bounded buffer at a
    // time: a large map's text is never held whole.
    std::vector<std::string> leftOut;
    const auto why = platform::writeConfinedFileAtomic(
        root, fileName, [&](const platform::FilePut& put) { leftOut = writeMapPieces(*currentMap, put); });
    for (const auto& line : leftOut) appendAlert(line);
    if (why) {
        appendAlert("Map not saved to " + fileName + ": " + *why);
        return false;
    }
    return true;
}

}  // namespace game::editor
