/*
 * Drives three readers, for interface styles, sounds and saved games, with one input each. Every
 * entry first makes a Run, which resets the process-wide state, moves the data root to a private
 * folder and writes the input there; its destructor puts root and trace back. Between the two, the
 * entry reads the input and then uses the result as the game would, so that values which parse but
 * cannot be worked with are met as well.
 */
#include "ReaderFuzzEntry.h"

#include "ProcessFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/actors/YObjectData.h"
#include "game/player/Player.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "game/sound/YSound.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/InterfaceReader.h"
#include "platform/display/Sprite.h"
#include "platform/files/DataFiles.h"
#include "platform/storage/SaveCodec.h"
#include "runtime/Failure.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace {

namespace fs = std::filesystem;

const fs::path& dataFolder() {
    static const ProcessFolder folder("brenic-reader-fuzz-");
    return folder.path;
}

// The input as the file `name` of the data folder, which stands in for
// "assets/data/" while the reader runs; everything put back after.
class Run {
public:
    // The root and the trace setting are taken in the initialiser list, before the body changes
    // them. The file is saved only after the root has moved, so it lands in the private folder.
    Run(const std::string& name, const std::uint8_t* data, std::size_t size)
        : savedRoot_(platform::DataFiles::get().root()), tracing_(runtime::traceEnabled()) {
        runtime::resetAllStatics();
        runtime::setTraceEnabled(false);
        platform::DataFiles::get().setRoot(dataFolder());
        std::string error;
        platform::DataFiles::get().saveText(name, std::string(reinterpret_cast<const char*>(data), size), &error);
    }
    // Being a destructor, this also runs on an early return, such as the one for a save that does
    // not decode.
    ~Run() {
        runtime::resetAllStatics();
        runtime::setTraceEnabled(tracing_);
        platform::DataFiles::get().setRoot(savedRoot_);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

private:
    fs::path savedRoot_;
    bool tracing_;
};

}  // namespace

int interfaceFuzzOne(const std::uint8_t* data, std::size_t size) {
    using com::corvex::Engine;
    using game::ui::InterfaceManager;
    using game::ui::InterfaceReader;
    // Declared before the engine, so it is destroyed after it: the local engine reference is gone
    // by the time the statics are reset.
    Run run("style.xml", data, size);
    // A stage of 320 x 240 with its interface layer, as the game has one.
    auto engine = std::make_shared<Engine>();
    // Engine and Script each hold a pointer of their own, so both are set here and both are
    // cleared at the end.
    Engine::engine = engine;
    com::corvex::behavior::Script::engine = engine;
    Engine::SCALE = 1;
    Engine::screenWidth = 320;
    Engine::screenHeight = 240;
    engine->hudLayer = std::make_shared<com::corvex::models::scene::Layer>(-1, "hud", 0, 1, 1, 1, std::nullopt, nullptr);
    engine->actorsPerLayer = std::make_shared<runtime::IntMap>();
    (*engine->actorsPerLayer)[0] = runtime::Dynamic(std::make_shared<platform::Sprite>());
    InterfaceManager::readLibrary("style.xml");
    // Every style the library names, applied to an element of its own.
    int n = 0;
    // Empty entries and styles without an id are skipped, as there is no name to apply them by.
    for (const auto& ui : InterfaceReader::library) {
        if (!ui) continue;
        const auto id = ui->att("id");
        if (!id) continue;
        const std::string name = "E" + std::to_string(n++);
        if (!InterfaceManager::createInterfaceElementWithName(10, 20, name, -1, 0)) continue;
        try {
            InterfaceManager::configureFromName(name, *id);
        } catch (const runtime::Failure&) {
            // A font is looked up in the game's data, which a fuzz run has
            // not loaded (a game always has): the failure is this entry's,
            // not the reader's.
        }
        // Bounds the work for a library with very many styles. The counter also names the
        // elements, so if each one is created, E0 to E63 are made and the loop stops.
        if (n >= 64) break;
    }
    Engine::engine = nullptr;
    com::corvex::behavior::Script::engine = nullptr;
    Engine::SCALE = 1;
    Engine::screenWidth = Engine::screenHeight = 0;
    return 0;
}

int soundFuzzOne(const std::uint8_t* data, std::size_t size) {
    using game::resources::ResourceHandler;
    Run run("sounds.xml", data, size);
    ResourceHandler::readAssets("sounds.xml");
    for (const auto& name : ResourceHandler::listSounds()) {
        const auto s = ResourceHandler::getSound(name);
        if (!s) continue;
        // The track index runs one past the end and x goes below 0 and above 1, so curveVolume is
        // also asked outside its data. A sound with two tracks gets indices 0, 1 and 2 with five
        // positions each, 15 calls.
        for (std::size_t t = 0; t <= s->tracks.size(); ++t)
            for (const double x : {-1.0, 0.0, 0.5, 1.0, 2.0}) (void)s->curveVolume(t, x);
        (void)game::sound::YSound::volumeCopy(s, 0.5);
    }
    (void)game::sound::YSound::libraryText(ResourceHandler::sounds, std::string("sounds.xml"));
    return 0;
}

int inventoryFuzzOne(const std::uint8_t* data, std::size_t size) {
    using game::player::Player;
    using game::resources::ResourceHandler;
    Run run("save.json", data, size);
    const auto decoded = platform::decodeSave(std::string_view(reinterpret_cast<const char*>(data), size));
    // Text that is no save ends here; there are no fields to restore from.
    if (!decoded) return 0;
    for (const char* name : {"Key", "Lamp"}) {
        auto t = game::actors::YObjectData::create(std::string(name), std::string(), std::string());
        t->typeName = std::string(name[0] == 'L' ? "light" : "key");
        ResourceHandler::objects.push_back(t);
    }
    // The list stands among the save's fields, or among the game's
    // attributes saved as one of them.
    auto restore = [](const runtime::TextMap& fields) {
        // Fields without the list leave the inventory as it is.
        const auto it = fields.find("Saved Inventory List");
        if (it != fields.end()) Player::setInventoryFromList(it->second.list());
    };
    restore(*decoded);
    // Nested maps come after the top level, so a list found in one of them is handed to the player
    // later than the top-level one.
    for (const auto& [name, value] : *decoded)
        if (const auto map = value.textMap()) restore(*map);
    (void)Player::savableInventoryAsList();
    (void)Player::inventoryAsList();
    Player::zapInventory();
    return 0;
}
