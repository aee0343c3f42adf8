// The boot console's commands: those that stay in the console or end the
// program, and those that open another scene.

#include "game/facade/BrenicEngine.h"
#include "platform/display/BitmapData.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/console/Design_202_202_LoadGameBehavior.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;

namespace {

/// The resource nodes of cd, in the order they are tried, and of ls.
constexpr const char* CD_NODES[] = {"actor",  "map",    "image",       "text",   "sound",   "tileset", "object",
                                    "game",   "normal", "spriteplane", "yactor", "palette", "npc",     "projectile"};
// The same fourteen names as CD_NODES with "image" and "map" swapped. A node added to one table
// belongs in the other too, or ls would list a node that cd refuses.
constexpr const char* LS_NODES[] = {"actor",  "image",  "map",         "text",   "sound",   "tileset", "object",
                                    "game",   "normal", "spriteplane", "yactor", "palette", "npc",     "projectile"};

/// A file or map name typed at the console becomes a path only beneath the
/// data folder: it may hold no separator and no "..".
bool plainName(const std::string& name) {
    // Dots are judged in pairs: "level1.xml" passes, while "a..b" is refused although it holds no
    // separator. An empty name passes as well, so callers check for an argument first.
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// ---- staying in the console ----------------------------------------------------------

bool Design_202_202_LoadGameBehavior::acceptedName(const std::string& name) {
    // The refusal is printed here, so a caller just returns on false.
    if (plainName(name)) return true;
    _customBlock_lgb_append("A name of a file or map may hold no \"/\", \"\\\" or \"..\": " + inQuotes(name) +
                            " is refused.");
    return false;
}

void Design_202_202_LoadGameBehavior::_customEvent_help() {
    // Set before the arguments are looked at, here and in the commands below, so a known command
    // with a missing argument still counts as valid.
    _ValidCommand = true;
    for (const char* line : {"cd      -- Change node",
                             "edmap   -- Launch map editor and load specified map or NEW map",
                             "ysedit  -- Launch ysound editor",
                             "errors  -- View any logged error messages",
                             "import  -- Read assets from library",
                             "ls      -- List assets",
                             "view    -- View an image asset",
                             "vmap    -- Launch map viewer and load specified map",
                             "play    -- Play a sound track collection",
                             "",
                             "launch  -- Launch game",
                             "exit    -- Exits program"})
        _customBlock_lgb_append(line);
}

void Design_202_202_LoadGameBehavior::_customEvent_cd() {
    _ValidCommand = true;
    if (!hasArgument("What node?")) return;
    const std::string node = argument(1);
    // An empty _path is the root. Nodes do not nest, so inside one only "root" has an effect: with
    // _path "map", "cd image" changes nothing and prints nothing.
    if (!_path.empty()) {
        if (node == "root") _path = "";
        return;
    }
    // The match is exact, case included, so "Map" falls through to the message. So does "cd root"
    // at the root, since "root" is not in the table.
    for (const char* known : CD_NODES)
        if (node == known) {
            _path = node;
            return;
        }
    _customBlock_lgb_append("Node not recognized.");
}

void Design_202_202_LoadGameBehavior::_customEvent_ls() {
    _ValidCommand = true;
    if (_path.empty()) {
        _customBlock_lgb_append("Contents of root node:");
        for (const char* node : LS_NODES) _customBlock_lgb_append(std::string("  ") + node);
        return;
    }
    const Dynamic listing = BrenicEngine::listResources(_path);
    // An answer that is no list becomes null and is treated below like an empty node.
    _Output = listing.isList() ? listing.list() : nullptr;
    if (_Output && !_Output->empty()) {
        _customBlock_lgb_append("Contents of node: " + inQuotes(_path) + ":");
        for (const auto& entry : *_Output) _customBlock_lgb_append("  " + entry.toText());
        return;
    }
    _customBlock_lgb_append("Node is empty or invalid. Reverting to root level.");
    // Going back to the root lets the next cd choose a node at once, because cd enters one only
    // from there.
    _path = "";
}

void Design_202_202_LoadGameBehavior::_customEvent_import() {
    _ValidCommand = true;
    if (!hasArgument("Specify resource file.")) return;
    // Just the first word is taken, so a library name cannot contain spaces, unlike the map names
    // that wordsFrom joins.
    _Library = argument(1);
    if (!acceptedName(_Library)) return;
    _customBlock_lgb_append("Reading library " + _Library);
    // A library is read once; asking for it again ends here without reaching readAssets.
    if (BrenicEngine::libraryRead(_Library)) {
        _customBlock_lgb_append("Library " + inQuotes(_Library) + " was read already.");
        return;
    }
    BrenicEngine::readAssets(_Library);
}

void Design_202_202_LoadGameBehavior::_customEvent_errors() {
    _ValidCommand = true;
    if (!BrenicEngine::errorState()) {
        _customBlock_lgb_append("No errors encountered.");
        return;
    }
    _customBlock_lgb_append("* * *  ERRORS ENCOUNTERED  * * *");
    // The errors have to be printed before resetErrors drops them.
    appendErrors();
    BrenicEngine::resetErrors();
}

void Design_202_202_LoadGameBehavior::_customEvent_play() {
    _ValidCommand = true;
    // The command itself counts as word 0, so a sound and its volumes make three words. The
    // volumes must be typed without spaces: in "play horn 50, 80" only "50," would reach
    // soundTest.
    if (wordCount() < 3) {
        _customBlock_lgb_append("Syntax is sound volume1,volume2,...");
        return;
    }
    const std::string sound = argument(1);
    if (BrenicEngine::soundTest(sound, argument(2)))
        _customBlock_lgb_append("Playing " + sound + "...");
    else
        _customBlock_lgb_append("Could not play" + sound + "! Invalid volume array or something else...");
}

void Design_202_202_LoadGameBehavior::_customEvent_exit() {
    _ValidCommand = true;
    _customBlock_lgb_append("Goodbye!");
    support::endTheGame();
}

void Design_202_202_LoadGameBehavior::_customEvent_reboot() {
    _ValidCommand = true;
    // Both attributes are cleared before the restart and the switch, so code that reads them from
    // then on does not find the values of the earlier run.
    setGameAttribute("did_load_editor", Dynamic(false));
    setGameAttribute("Game Initialized", Dynamic(false));
    BrenicEngine::restart();
    // There is no leaving transition; the crossfade is passed as the entering one.
    support::switchToScene(25, nullptr, createCrossfadeTransition(0.01));
}

void Design_202_202_LoadGameBehavior::_customEvent_resize() { _ValidCommand = true; }

void Design_202_202_LoadGameBehavior::_customEvent_marble() {
    _ValidCommand = true;
    // A toggle: one use turns the attribute on, the next turns it off again. Lab Mode below works
    // the same way.
    setGameAttribute("Debug Enabled", Dynamic(!getGameAttribute("Debug Enabled").toBool()));
}

void Design_202_202_LoadGameBehavior::_customEvent_lanternfish() {
    _ValidCommand = true;
    setGameAttribute("Lab Mode", Dynamic(!getGameAttribute("Lab Mode").toBool()));
}

// ---- leaving it ------------------------------------------------------------------------

void Design_202_202_LoadGameBehavior::loadingLine(const std::string& label) {
    _customBlock_lgb_append("Loading " + inQuotes(label));
}

void Design_202_202_LoadGameBehavior::switchLater(double delayMs, std::int32_t scene, double fadeOut, double fadeIn) {
    // The scene is looked up when the timer fires, not when the command is typed, so the loading
    // line is printed first. The callback holds a plain this, so the behavior must still exist
    // after the delay.
    runLater(delayMs, runtime::makeFunction([this, scene, fadeOut, fadeIn](const List&) {
                 // A scene this game does not have: the console is usable again.
                 if (!support::sceneID(scene)) {
                     _customBlock_lgb_append("Scene " + std::to_string(scene) + " is not part of this game.");
                     // Undoes the _Closing that most callers set before the delay.
                     _Closing = false;
                     say("_customEvent_ResetPrompt");
                     return;
                 }
                 // Black is used on both sides: fadeOut is the time for leaving the console,
                 // fadeIn the time for entering the new scene.
                 support::switchToScene(scene, createFadeOut(fadeOut, 0x000000), createFadeIn(fadeIn, 0x000000));
             }),
             nullptr);
}

bool Design_202_202_LoadGameBehavior::hasArgument(const std::string& missing) {
    // Word 0 is the command, so a first argument means at least two words.
    if (wordCount() >= 2) return true;
    _customBlock_lgb_append(missing);
    return false;
}

std::string Design_202_202_LoadGameBehavior::wordsFrom(std::size_t k) const {
    // Words are joined with single spaces: for "edmap old temple", wordsFrom(1) gives "old
    // temple". A k at or past the word count gives an empty text.
    std::string words;
    for (std::size_t i = k; i < wordCount(); ++i) words += (i > k ? " " : "") + argument(i);
    return words;
}

void Design_202_202_LoadGameBehavior::chooseMap() {
    // Old errors are dropped first, so that a later errorState check speaks of this map and not of
    // an earlier command.
    BrenicEngine::resetErrors();
    setGameAttribute("Custom Launch", Dynamic(false));
    // The name is passed on through this attribute: edmap and bake read it back for setCurrentMap,
    // and vmap leaves it there for the scene it opens.
    setGameAttribute("maptoload", Dynamic(wordsFrom(1)));
}

void Design_202_202_LoadGameBehavior::notOpened(const std::string& otherwise) {
    // With no error logged, the caller's own line is all there is to say. Otherwise the logged
    // errors are printed in its place and then cleared, so they are not reported twice.
    if (!BrenicEngine::errorState()) {
        _customBlock_lgb_append(otherwise);
        return;
    }
    // Makes sure the next entry is taken as a command, whatever was set before, such as the
    // "NewMapParser" of edmap.
    _EnterBehavior = "CommandParser";
    appendErrors();
    BrenicEngine::resetErrors();
}

void Design_202_202_LoadGameBehavior::startLaunch(const std::string& label) {
    BrenicEngine::resetErrors();
    setGameAttribute("Custom Launch", Dynamic(false));
    // Callers must follow this with a timer that either switches the scene or sets _Closing back
    // to false, as switchLater and the callback of launch do.
    _Closing = true;
    loadingLine(label);
}

void Design_202_202_LoadGameBehavior::_customEvent_launch() {
    _ValidCommand = true;
    startLaunch("Temple of Orvane");
    // A bare "launch" has one word and takes the default "ZEK"; "launch my game" takes "my game".
    setGameAttribute("Game", Dynamic(wordCount() < 2 ? std::string("ZEK") : wordsFrom(1)));
    runLater(500, runtime::makeFunction([this](const List&) {
                 // The name is read back from the attribute when the timer fires, so a change made
                 // during the delay counts.
                 const std::string name = getGameAttribute("Game").toText();
                 if (BrenicEngine::beginGame(name)) {
                     RUNTIME_TRACE("Scene Switch");
                     // When the game has begun but there is no scene 16, control leaves this block
                     // and reaches the same reset as a refused game, so the prompt comes back in
                     // both cases.
                     if (support::sceneID(16)) {
                         support::fadeToScene(16, 0.01);
                         return;
                     }
                 } else {
                     _customBlock_lgb_append("Game definition " + inQuotes(name) + " not declared or fault.");
                 }
                 _Closing = false;
                 say("_customEvent_ResetPrompt");
             }),
             nullptr);
}

void Design_202_202_LoadGameBehavior::_customEvent_edmap() {
    _ValidCommand = true;
    if (!hasArgument("Specify map name or " + inQuotes("NEW") + " to create a new map.")) return;
    // Checked before chooseMap and closeMap, so without the editor library the map that is open
    // stays open.
    if (!_CanMapEdit) {
        _customBlock_lgb_append("Library " + inQuotes("editor") + " not found.");
        return;
    }
    // All words after the command form the name, so the check covers the whole of it and not just
    // the first word.
    if (!acceptedName(wordsFrom(1))) return;
    chooseMap();
    // The open map is closed before another is selected; the order matters because setCurrentMap
    // then sets the map that the editor scene will work on.
    BrenicEngine::closeMap(true);
    if (BrenicEngine::setCurrentMap(getGameAttribute("maptoload").toText())) {
        const std::string name = wordsFrom(1);
        // Just these two spellings start a new map; "New" is treated as the name of an existing
        // one.
        if (name != "new" && name != "NEW") {
            _Closing = true;
            loadingLine("Map Editor");
            switchLater(500, 27, 0.5, 0.1);
        } else {
            // The console has to stay open for the answer, so _Closing is not set here and the
            // next entry goes to another parser.
            _EnterBehavior = "NewMapParser";
            _customBlock_lgb_append("Name of the NEW map?");
        }
    } else if (const std::string refusal = BrenicEngine::mapRefusal(wordsFrom(1)); !refusal.empty()) {
        // The game holds no copy of a map it refused, so the editor cannot
        // open it: the reason is said again, with the way to mend it.
        BrenicEngine::resetErrors();
        _customBlock_lgb_append(refusal);
        _customBlock_lgb_append("Mend its file, then reboot to read it again.");
    } else {
        notOpened("Map not found or unreadable.");
    }
}

void Design_202_202_LoadGameBehavior::_customEvent_vmap() {
    _ValidCommand = true;
    if (!hasArgument("View what map?")) return;
    if (!acceptedName(wordsFrom(1))) return;
    // Unlike edmap, this does not try to select the map: the name is handed over and scene 20 is
    // opened whether or not such a map exists.
    chooseMap();
    _Closing = true;
    loadingLine("Map Viewer");
    switchLater(500, 20, 0.5, 0.1);
}

void Design_202_202_LoadGameBehavior::_customEvent_view() {
    _ValidCommand = true;
    if (!hasArgument("View what image?")) return;
    BrenicEngine::resetErrors();
    setGameAttribute("Custom Launch", Dynamic(false));
    auto image = BrenicEngine::getImageFromResource(argument(1));
    // A missing image is stored as null, so the image of an earlier view does not remain in the
    // attribute. The viewer is opened either way.
    setGameAttribute("imagetoload", image ? Dynamic(image) : Dynamic());
    _Closing = true;
    loadingLine("Image Viewer");
    switchLater(500, 19, 0.5, 0.1);
}

void Design_202_202_LoadGameBehavior::_customEvent_ysedit() {
    _ValidCommand = true;
    if (!hasArgument("Specify sound name")) return;
    BrenicEngine::resetErrors();
    // The sound is selected before leaving, so a name that cannot be opened keeps the user in the
    // console with the reason printed.
    if (BrenicEngine::setCurrentSound(argument(1))) {
        loadingLine("YSEdit");
        setGameAttribute("ysedit_sound", Dynamic(argument(1)));
        setGameAttribute("ysedit_lib", Dynamic(std::string("sounds.xml")));
        switchLater(300, 28, 0.05, 0.05);
    } else {
        notOpened("Sound data not found or unreadable.");
    }
}

void Design_202_202_LoadGameBehavior::_customEvent_bake() {
    _ValidCommand = true;
    if (!hasArgument("Specify map name.")) return;
    if (!acceptedName(wordsFrom(1))) return;
    chooseMap();
    if (BrenicEngine::setCurrentMap(getGameAttribute("maptoload").toText())) {
        _customBlock_lgb_append("Working...");
        BrenicEngine::buildWalls();
        // chooseMap cleared the log, so an error found here arose while this map was selected or
        // its walls were built. The file is then left unwritten.
        if (BrenicEngine::errorState()) {
            _customBlock_lgb_append("Error. Did not write file!");
        } else {
            _customBlock_lgb_append("Okay. Writing to file.");
            // A failed write gives the same line as a failed build, but after "Okay. Writing to
            // file.", which tells the two apart.
            if (!BrenicEngine::saveMap()) _customBlock_lgb_append("Error. Did not write file!");
        }
    } else {
        notOpened("Map not found or unreadable.");
    }
}

void Design_202_202_LoadGameBehavior::_customEvent_gtest() {
    _ValidCommand = true;
    // The pattern of all the test benches: startLaunch closes the console and prints the label at
    // once, and the scene follows half a second later. Words typed after the command are ignored.
    startLaunch("Graphics Test");
    switchLater(500, 18, 0.5, 0.1);
}

void Design_202_202_LoadGameBehavior::_customEvent_stest() {
    _ValidCommand = true;
    startLaunch("Squares Test");
    switchLater(500, 22, 0.5, 0.1);
}

void Design_202_202_LoadGameBehavior::_customEvent_bresenham() {
    _ValidCommand = true;
    startLaunch("Bresenham Super Test");
    switchLater(500, 17, 0.5, 0.1);
}

// The isometric engine's test scenes, which no other scene leads to, each
// opened as the other test benches are.

void Design_202_202_LoadGameBehavior::_customEvent_ltest() {
    _ValidCommand = true;
    startLaunch("Lighting Test");
    // If the game has no scene 42, switchLater says so after the 500 ms and gives the prompt back;
    // the same holds for scenes 43 to 45 below.
    switchLater(500, 42, 0.5, 0.1);
}

void Design_202_202_LoadGameBehavior::_customEvent_ptest() {
    _ValidCommand = true;
    startLaunch("Physics Test");
    switchLater(500, 43, 0.5, 0.1);
}

void Design_202_202_LoadGameBehavior::_customEvent_rtest() {
    _ValidCommand = true;
    startLaunch("Light Refresh Test");
    switchLater(500, 44, 0.5, 0.1);
}

void Design_202_202_LoadGameBehavior::_customEvent_ctest() {
    _ValidCommand = true;
    startLaunch("Camera Test");
    switchLater(500, 45, 0.5, 0.1);
}

// The block editor, which no other scene leads to.

void Design_202_202_LoadGameBehavior::_customEvent_blocks() {
    _ValidCommand = true;
    startLaunch("Block Editor");
    // No map or block name is passed on; the editor starts from its own attributes.
    switchLater(500, 48, 0.5, 0.1);
}

}  // namespace scripts
