#include "DefinitionFuzzEntry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "platform/files/DataFiles.h"
#include "runtime/Trace.h"

namespace {

namespace fs = std::filesystem;

// The resource tests' fixture folder: the libraries and pictures that a
// fuzzed index or library may name.
fs::path fixtureFolder() {
    const char* root = std::getenv("BRENIC_SOURCE_DIR");
    return fs::path(root ? root : BRENIC_DEFAULT_SOURCE_DIR) / "tests" / "game" / "resources" / "fixtures";
}

// A copy of the fixtures in a temporary folder of this process, removed at
// its exit. The path itself is never destroyed: the exit handler that
// removes the folder runs after the destructors of statics made later.
const fs::path& dataFolder() {
    static const fs::path* const folder = new fs::path([] {
        std::string pattern = (fs::temp_directory_path() / "brenic-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        fs::copy(fixtureFolder(), pattern, fs::copy_options::recursive);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(dataFolder(), ec);
        });
        return fs::path(pattern);
    }());
    return *folder;
}

void clearAll() {
    game::resources::ResourceHandler::resetStatics();
    game::render::DrawStack::resetErrors();
}

}  // namespace

int definitionFuzzOne(const std::uint8_t* data, std::size_t size) {
    using game::resources::ResourceHandler;
    const fs::path& folder = dataFolder();
    {
        std::ofstream out(folder / "fuzz.xml", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::DataFiles& files = platform::DataFiles::get();
    const fs::path savedRoot = files.root();
    const bool tracing = runtime::traceEnabled();
    files.setRoot(folder);
    runtime::setTraceEnabled(false);
    clearAll();
    for (const std::string& library : ResourceHandler::readIndex("fuzz.xml")) ResourceHandler::readAssets(library);
    ResourceHandler::readAssets("fuzz.xml");
    // What was read, listed as the boot console's commands list it.
    ResourceHandler::listImages();
    ResourceHandler::listMetaActors();
    ResourceHandler::listPaletteDescriptions();
    ResourceHandler::listNormals();
    ResourceHandler::listTilesets();
    clearAll();
    runtime::setTraceEnabled(tracing);
    files.setRoot(savedRoot);
    return 0;
}
