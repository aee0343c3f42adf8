/*
 * Runs one input through the map reader and the build of the draw data. The registries are
 * process-wide, so they are reset first, then given the two texts, and reset again at the end. The
 * tiles are read before the map, the processing is driven until it reports that it is done, and
 * only then are the maps questioned.
 */
#include "MapFuzzEntry.h"

#include "ProcessFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/TextResource.h"
#include "platform/files/DataFiles.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace {

using game::resources::ResourceHandler;
using game::resources::TextResource;

const std::filesystem::path& emptyDataFolder() {
    static const ProcessFolder folder("brenic-map-fuzz-");
    return folder.path;
}

// Stands a file's text in the text registry, where the definition-file
// reader finds it: the file is looked for in the empty folder, then given
// the text.
void putText(const std::string& file, std::string text) {
    auto r = TextResource::create(file);
    r->text = TextResource::normaliseLineEnds(std::move(text));
    ResourceHandler::textResources.push_back(r);
}

}  // namespace

int mapFuzzOne(const std::string& tiles, const std::uint8_t* data, std::size_t size,
               std::vector<std::string>* codes) {
    runtime::resetAllStatics();
    runtime::setTraceEnabled(false);
    platform::DataFiles& files = platform::DataFiles::get();
    const std::filesystem::path savedRoot = files.root();
    files.setRoot(emptyDataFolder());
    putText("tiles.xml", tiles);
    putText("map.xml", std::string(reinterpret_cast<const char*>(data), size));
    ResourceHandler::readAssets("tiles.xml");
    ResourceHandler::readAssets("map.xml");
    // The start-up's processing: every map's draw data, one per call.
    ResourceHandler::startMapProcessing();
    while (!ResourceHandler::processNextMap()) {
    }
    for (const auto& m : ResourceHandler::maps) {
        if (!m) continue;
        // These are the last indices inside the map, so the calls below ask for its first cell,
        // its last and one just outside: a height of 10 gives row 9, then row 10. A size of 0
        // gives -1.
        const std::int32_t r = m->height - 1, c = m->width - 1, l = m->depth - 1;
        (void)m->sectorAt(0, 0, 0);
        (void)m->sectorAt(r, c, l);
        (void)m->sectorAt(r + 1, c + 1, l + 1);
        (void)m->nodeAtGrid(r, c, l);
        (void)m->listSectors();
        // front() needs a sector to exist, which holds here because the body runs only for a map
        // that has one.
        for (const auto& s : m->sectors) (void)m->sectorsConnected(s, m->sectors.front());
    }
    // The codes are copied out before the reset below.
    if (codes)
        for (const auto& c : *game::render::DrawStack::errorCodes) codes->push_back(c.toText());
    runtime::resetAllStatics();
    files.setRoot(savedRoot);
    runtime::setTraceEnabled(true);
    return 0;
}
