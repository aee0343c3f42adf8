// The map editor's saving: the derived data brought up to date with the
// cells and sectors, then the map file written whole through the atomic
// writer (which takes away the temporary files of the file's saves killed
// before), beneath the data folder only; the text goes to the file a
// bounded buffer at a time. A save replaces no file of the data folder but one that holds
// the map alone, and a map saved under its own name is listed by the master
// index, so that the next boot reads it.

#include <algorithm>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/ai/Doorway.h"
#include "game/ai/YGraph.h"
#include "game/editor/MapEditor.h"
#include "game/editor/MapWriter.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/resources/DataFileSaves.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFiles.h"

namespace game::editor {

std::optional<std::string> MapEditor::refusedFileName(const std::string& fileName) {
    return resources::refusedSaveName(fileName);
}

namespace {

// Whether a definition file holds the map of that name and nothing else:
// the map's own file (or a copy exported before).
bool holdsOnlyMap(const resources::XmlElement* root, const runtime::NullableText& name) {
    if (!root) return false;
    auto isTheMap = [&](const resources::XmlElement& e) {
        return e.name() == "asset" && e.att("type") == std::optional<std::string>("map") && e.att("name") == name;
    };
    if (isTheMap(*root)) return true;
    if (root->name() != "library") return false;
    const auto children = root->elements();
    return children.size() == 1 && isTheMap(*children[0]);
}

}  // namespace

bool MapEditor::replacesGameFile(const std::string& fileName) {
    const runtime::NullableText name = currentMap ? currentMap->name : runtime::NullableText();
    return resources::replacesGameFile(
        fileName, [&](const resources::XmlElement* root) { return currentMap && holdsOnlyMap(root, name); });
}

std::string MapEditor::ownFile() {
    return (currentMap ? currentMap->name.value_or(std::string()) : std::string()) + ".xml";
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

namespace {

// A doorway as its box of cells, apart from the nodes it holds.
struct DoorwayBox {
    MapEditor::SectorPtr owner, to;
    std::int32_t r0, c0, l0, r1, c1, l1;
    double aicost;
};

std::vector<DoorwayBox> doorwayBoxes(const map::MapNode& m) {
    std::vector<DoorwayBox> boxes;
    for (const auto& s : m.sectors) {
        if (!s || !s->doorways) continue;
        for (const auto& d : *s->doorways)
            if (auto to = d ? d->to.lock() : nullptr)
                boxes.push_back({s, to, d->min_row, d->min_col, d->min_lvl, d->max_row, d->max_col, d->max_lvl,
                                 d->aicost});
    }
    return boxes;
}

bool overlaps(const ai::Doorway& d, const DoorwayBox& b) {
    return d.min_row <= b.r1 && b.r0 <= d.max_row && d.min_col <= b.c1 && b.c0 <= d.max_col && d.min_lvl <= b.l1 &&
           b.l0 <= d.max_lvl;
}

// The doorway of the box again, from the cells there now; null when one of
// them left the owner sector or is no longer of a kind a doorway takes.
ai::DoorwayPtr doorwayAgain(const map::MapNode& m, const DoorwayBox& b) {
    if (b.r0 > b.r1 || b.c0 > b.c1 || b.l0 > b.l1) return nullptr;
    auto d = ai::Doorway::create(b.owner, b.to);
    for (std::int32_t r = b.r0; r <= b.r1; ++r)
        for (std::int32_t c = b.c0; c <= b.c1; ++c)
            for (std::int32_t l = b.l0; l <= b.l1; ++l) {
                auto node = m.nodeAtGrid(r, c, l);
                if (!node) continue;
                if (node->sectorNum != b.owner->id || !ai::YGraphNode::isNeighboringType(node->nodeType))
                    return nullptr;
                d->addNode(node);
            }
    if (d->allNodes.empty()) return nullptr;
    d->aicost = b.aicost;
    return d;
}

}  // namespace

void MapEditor::prepareForSaving() {
    if (!currentMap) return;
    auto& m = *currentMap;
    // Sectors without a size take the box of their cells, as reading the
    // file would give them.
    m.autoSector();
    adoptCells();
    const auto list = m.sectors;
    // Cells as they were read keep the doorways and graphs read with them
    // (or built by the Build menu): a map file's own doorways, as the one
    // through a gate, are no doorways the cells make.
    if (cellsChanged) {
        const auto before = doorwayBoxes(m);
        for (const auto& s : list) {
            if (!s) continue;
            s->findNeighbors();
            s->makeDoorways();
        }
        // A doorway the cells do not make stays while its cells are still
        // the owner sector's, of a kind a doorway takes, and no doorway
        // made between the two sectors covers them.
        for (const auto& b : before) {
            if (m.getSector(b.owner->id) != b.owner || m.getSector(b.to->id) != b.to || !b.owner->doorways)
                continue;
            auto& made = *b.owner->doorways;
            const bool covered = std::any_of(made.begin(), made.end(), [&](const ai::DoorwayPtr& d) {
                return d && d->to.lock() == b.to && overlaps(*d, b);
            });
            if (covered) continue;
            if (auto d = doorwayAgain(m, b)) made.push_back(d);
        }
        if (!list.empty()) {
            m.buildSectorGraph();
            m.buildInSectorGraph();
        }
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

bool MapEditor::writeMap(const std::string& fileName) {
    savedUnbuildable = false;
    if (!currentMap) {
        appendAlert("Map not saved: no map is open.");
        return false;
    }
    if (auto why = refusedFileName(fileName)) {
        appendAlert("Map not saved: " + *why + ".");
        return false;
    }
    // A map may replace its own file (or a copy of it); no map replaces the
    // index, the game's data, a library or another map's file.
    if (replacesGameFile(fileName)) {
        appendAlert("Map not saved: \"" + fileName + "\" is another file of the game.");
        return false;
    }
    prepareForSaving();
    // A sector the screen cannot show whole from its camera cell would let
    // the player walk out of sight, and the boot refuses it: the file is
    // left as it was until the sector fits.
    for (const auto& s : currentMap->sectors)
        if (s)
            if (auto why = detail::pastItsCamera(*s)) {
                appendAlert("Map not saved: " + *why);
                return false;
            }
    const auto& root = platform::DataFiles::get().root();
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
    // The status bar shows the newest alert: what was left out says more.
    if (leftOut.empty()) appendAlert("Map saved to " + fileName + ".");
    if (platform::DataFiles::fileKeyOrName(fileName) == platform::DataFiles::fileKeyOrName(ownFile()))
        unsavedEdits = false;
    return true;
}

// What the boot would refuse is said at once, while the map maker can still
// mend it; the file is kept, as it holds the work.
void MapEditor::checkAsTheBootReads(const std::string& fileName) {
    const auto reports = resources::ResourceHandler::bootReportsOf(fileName);
    savedUnbuildable = !reports.empty();
    if (reports.empty()) return;
    appendAlert("Map saved to " + fileName + ", but the game cannot build it and its boot refuses it: " +
                reports.front() +
                (reports.size() > 1 ? " (and " + std::to_string(reports.size() - 1) + " more)" : std::string()));
}

bool MapEditor::saveMapAs(const std::string& fileName) {
    if (!writeMap(fileName)) return false;
    checkAsTheBootReads(fileName);
    return true;
}

bool MapEditor::saveMap() {
    const std::string file = ownFile();
    if (!writeMap(file) || !listInIndex(file)) return false;
    checkAsTheBootReads(file);
    return true;
}

bool MapEditor::listInIndex(const std::string& fileName) {
    const std::string index(resources::ResourceHandler::MASTER_INDEX);
    const auto& files = platform::DataFiles::get();
    std::string error;
    auto text = files.loadText(index, &error);
    auto notListed = [&](const std::string& why) {
        appendAlert("Map saved, but not listed in " + index + " (" + why + "): the next boot does not read it.");
        return false;
    };
    if (!text) return notListed(error);
    auto root = resources::XmlElement::parseStored(*text, &error);
    if (!root) return notListed("not well formed: " + error);
    const std::string key = platform::DataFiles::fileKeyOrName(fileName);
    for (const auto& library : root->elementsNamed("library"))
        if (auto listed = library->innerData(); listed && platform::DataFiles::fileKeyOrName(*listed) == key)
            return true;
    // The new map is read last: after every library whose tiles and actors
    // it may name.
    const std::size_t end = text->rfind("</index>");
    if (end == std::string::npos) return notListed("it has no end tag");
    text->insert(end, "\t<library>" + escaped(fileName) + "</library>\n");
    if (auto why = platform::writeConfinedFileAtomic(files.root(), index, *text)) return notListed(*why);
    appendAlert("Map saved to " + fileName + " and listed in " + index + ": the next boot reads it.");
    return true;
}

}  // namespace game::editor
