/*
 * Runs a text console as a chain of named events over two shared lists: _MessagesList, whose last
 * row doubles as the input line, and _EventsList, the boot queue. A drawn frame paints the rows
 * and then takes at most one event off the queue; a boot step queues its successor, and the boot
 * ends when the queue is found empty. From then on typed() edits the prompt row, and Enter sends
 * the event named by _EnterBehavior, which reads that row back and splits it into _Command. init()
 * has to come first, as it makes both lists and registers the listeners.
 */
#include "scripts/console/Design_202_202_LoadGameBehavior.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Font.h"
#include "game/editor/MapEditor.h"
#include "game/facade/BrenicEngine.h"
#include "game/resources/ResourceHandler.h"
#include "game/ui/ColorConvert.h"
#include "game/ui/InterfaceManager.h"
#include "platform/display/Event.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

namespace {

// The behaviour name under which say() addresses its events back to this console.
constexpr const char* CONSOLE = "Load Game Behavior";
constexpr const char* INDEX = game::resources::ResourceHandler::MASTER_INDEX;
// Finding this name in the master index is what turns map editing on, in _customEvent_ReadLibrary.
constexpr const char* EDITOR_LIBRARY = "editor.xml";
constexpr const char* CREDITS[] = {"Brenic Engine", "Temple of Orvane"};

/// The text of a list entry ("" past its end).
std::string entryText(const runtime::ListPtr& list, std::size_t k) {
    return list && k < list->size() ? (*list)[k].toText() : std::string();
}

}  // namespace

Design_202_202_LoadGameBehavior::Design_202_202_LoadGameBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({LOAD_GAME_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_202_202_LoadGameBehavior::init() {
    _path = "";
    // Enter sends the event named here. _customEvent_NewMapParser puts this value back when its
    // dialogue is cancelled.
    _EnterBehavior = "CommandParser";
    _Hue = 0;
    _MessagesList = std::make_shared<List>();
    _EventsList = std::make_shared<List>();
    // The one event queued from outside the boot steps; without it the first queueStep() would
    // find the queue empty and end the boot at once.
    _EventsList->push_back(Dynamic(std::string("Initialize")));
    // Sent back to boot again with an error standing (the map editor, thrown
    // out by one, drops the game's copy of what it changed): the boot would
    // take the error for its own and stop, so its reports wait for the end.
    if (!getGameAttribute("Game Initialized").toBool() && BrenicEngine::errorState()) {
        // Copied before the reset, so that the text outlives the engine's error state;
        // _customEvent_LoadComplete prints the lines and empties the list.
        if (auto errors = BrenicEngine::errors())
            for (const auto& line : *errors) _CarriedErrors.push_back(line.toText());
        BrenicEngine::resetErrors();
    }
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    runPeriodically(250, makeFunction([this](const List&) {
                        if (enabled(*this)) BrenicEngine::updateramusage();
                    }),
                    nullptr);
    addAnyKeyPressedListener(makeFunction([this](const List& args) {
        if (!args.empty()) typed(args[0]);
    }));
    // The event name is put together at the moment of the press, so a change of _EnterBehavior
    // redirects the next Enter without a new listener.
    addKeyStateListener("enter", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) say("_customEvent_" + _EnterBehavior);
                        }));
}

void Design_202_202_LoadGameBehavior::say(const std::string& event) { sayToScene(CONSOLE, event, nullptr); }

std::string Design_202_202_LoadGameBehavior::argument(std::size_t k) const { return entryText(_Command, k); }

std::size_t Design_202_202_LoadGameBehavior::wordCount() const { return _Command ? _Command->size() : 0; }

void Design_202_202_LoadGameBehavior::_customBlock_lgb_append(const std::string& text) {
    // A prompt that carries typed-ahead text differs from PROMPT and is therefore traced.
    if (text != PROMPT) RUNTIME_TRACE(text);
    appendRows(text);
}

void Design_202_202_LoadGameBehavior::appendRows(const std::string& text) {
    if (!_MessagesList) _MessagesList = std::make_shared<List>();
    // draw() sets _TheFont, so lines appended before the first painted frame fetch the font here.
    // With no font at all every text counts as fitting and stays one row.
    const FontPtr font = _TheFont ? _TheFont : getFont(1304);
    // The left margin is kept free on the right as well: a screen 640 wide with _StartX 10 leaves
    // 620.
    const double room = getScreenWidth() - 2 * _StartX;
    auto fits = [&](std::string_view t) {
        return !font || support::textWidth(font, std::string(t)) / Engine::SCALE <= room;
    };
    // A line wider than the screen goes on in rows below it, broken after
    // a blank where there is one, so that no message is cut at the edge.
    std::string_view rest = text;
    while (!fits(rest)) {
        // The longest start that fits, by halves (widths grow with length),
        // ended between two characters.
        std::size_t low = 0, high = rest.size();
        // low is a length taken to fit, high one that does not, and the loop ends when they are
        // neighbours. Of 8 bytes where 5 fit, 4 fits, 6 does not, 5 fits, and low stays at 5.
        while (high - low > 1) {
            const std::size_t mid = low + (high - low) / 2;
            (fits(rest.substr(0, mid)) ? low : high) = mid;
        }
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut in front of one would
        // split it. For "aé", three bytes long, a cut at 2 moves back to 1.
        std::size_t end = low;
        while (end > 0 && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80) --end;
        // Leaving here puts the remaining text into one overlong row; going on with a cut of 0
        // would never end.
        if (end == 0) break;  // not even one character fits
        // The last blank within the start that fits: the row ends with it.
        const std::size_t blank = rest.substr(0, end).rfind(' ');
        // The blank stays at the end of its row: "hello world" with end 8 is cut at 6 into "hello
        // " and "world". A blank at position 0 is not used, as it would make a row of nothing but
        // that blank. The cut is at least 1, so the rest shrinks with each pass.
        const std::size_t cut = blank != std::string_view::npos && blank > 0 ? blank + 1 : end;
        _MessagesList->push_back(Dynamic(std::string(rest.substr(0, cut))));
        rest.remove_prefix(cut);
    }
    _MessagesList->push_back(Dynamic(std::string(rest)));
}

// Called after a library is read and after a map is processed, so that a refusal appears beside
// the step that caused it.
void Design_202_202_LoadGameBehavior::refuseFaultyMaps() {
    const auto refused = BrenicEngine::refuseFaultyMaps();
    if (refused.empty()) return;
    // Above the progress line, which the next step replaces.
    std::string progress;
    if (_MessagesList && !_MessagesList->empty()) {
        progress = _MessagesList->back().toText();
        dropLastLine();
    }
    for (const auto& line : refused) _customBlock_lgb_append(line);
    // The total decides the closing line of _customEvent_ProcessMaps.
    _RefusedMaps += double(refused.size());
    // Put back directly and not through _customBlock_lgb_append, which would trace the same line a
    // second time.
    if (!progress.empty()) _MessagesList->push_back(Dynamic(progress));
}

void Design_202_202_LoadGameBehavior::dropLastLine() {
    if (_MessagesList && !_MessagesList->empty()) _MessagesList->pop_back();
}

void Design_202_202_LoadGameBehavior::appendErrors() {
    if (auto errors = BrenicEngine::errors())
        for (const auto& line : *errors) appendRows(line.toText());
}

void Design_202_202_LoadGameBehavior::_customEvent_ResetPrompt() {
    // The kept keystrokes become part of the prompt row, where they can still be edited. Clearing
    // them afterwards keeps them out of the prompt after this one.
    _customBlock_lgb_append(PROMPT + _TypedAhead);
    _TypedAhead.clear();
}

void Design_202_202_LoadGameBehavior::typed(const Dynamic& value) {
    // _Closing is set once a scene change has been arranged, and from then on keys leave the rows
    // alone.
    if (!enabled(*this) || _Closing || !_MessagesList || _MessagesList->empty()) return;
    auto event = value.objectAs<platform::KeyboardEvent>();
    if (!event) return;
    std::string line = _MessagesList->back().toText();
    // Typed while no prompt stands (the boot's lines, a reboot's): kept for
    // the next prompt, not written into the line shown.
    if (line.compare(0, 3, PROMPT) != 0) {
        // Key code 8 is backspace; here it shortens the kept text, and with nothing kept it does
        // nothing.
        if (event->keyCode == 8) {
            if (!_TypedAhead.empty()) _TypedAhead.pop_back();
        } else {
            _TypedAhead += charFromCharCode(event->charCode).value_or("");
        }
        return;
    }
    // Four characters are the prompt's three and one typed, so ">> a" may shrink to ">> " but this
    // branch never cuts into the prompt itself.
    if (event->keyCode == 8 && line.size() >= 4)
        line.pop_back();
    else
        line += charFromCharCode(event->charCode).value_or("");
    _MessagesList->back() = Dynamic(line);
}

namespace {

/// The words of a text split at every single blank (two blanks give an
/// empty word between them).
runtime::ListPtr splitAtBlanks(const std::string& text) { return support::split(text, ' '); }

/// The map editor's set-up stages of a new map, which the dialogue's
/// questions follow.
using game::editor::MapEditor;
constexpr std::int32_t NEW_MAP_NAME = MapEditor::MAP_LOAD_LEVEL_NEW;
constexpr std::int32_t NEW_MAP_DIMENSIONS = MapEditor::MAP_LOAD_LEVEL_SET_DIM;
constexpr std::int32_t NEW_MAP_TILES = MapEditor::MAP_LOAD_LEVEL_SET_TILE;
constexpr std::int32_t NEW_MAP_READY = MapEditor::MAP_LOAD_LEVEL_CAN_EDIT;

// Changes the letters A to Z alone, whatever the locale, so the bytes of other UTF-8 characters
// pass through unchanged.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

}  // namespace

void Design_202_202_LoadGameBehavior::_customEvent_CommandParser() {
    // After a failed boot, or with a scene change arranged, Enter does nothing.
    if (_Unrecoverable || _Closing) return;
    // Set when the console opens on an initialised game with an error standing: the first Enter
    // just brings up a prompt, and no command is read.
    if (_ErrorPause) {
        _ErrorPause = false;
        say("_customEvent_ResetPrompt");
        return;
    }
    if (!_MessagesList || _MessagesList->empty()) return;
    const std::string line = _MessagesList->back().toText();
    // While boot or output lines stand last there is no command to read.
    if (line.compare(0, 3, PROMPT) != 0) return;
    // The prompt's three characters are cut off: ">> launch Room A" gives "launch", "Room" and
    // "A".
    _Command = splitAtBlanks(line.substr(3));
    RUNTIME_TRACE(line);
    if (!_Command->empty()) {
        // Cleared before the shout and read after it: a flag that is still false means that no
        // handler claimed the word.
        _ValidCommand = false;
        const std::string word = argument(0);
        // Handler names are in lower case, so ">> HELP" and ">> help" both shout
        // _customEvent_help.
        shoutToScene("_customEvent_" + lowerCase(word), nullptr);
        if (word.empty())
            _customBlock_lgb_append("ENTER key works!");
        else if (!_ValidCommand)
            _customBlock_lgb_append("Command disabled or not recognized.");
    }
    // A command that is leaving for another scene gets no new prompt.
    if (!isTransitioning() && !_Closing) say("_customEvent_ResetPrompt");
}

// ---- the frame -------------------------------------------------------------------

void Design_202_202_LoadGameBehavior::draw(const List& args) {
    // Without a drawing surface the painting is skipped, yet the queue step at the end still runs,
    // so the boot goes on.
    auto g = support::drawing(args);
    if (g) {
        g->translateToScreen();
        _TheFont = getFont(1304);
        _TheFont2 = getFont(1305);
    }
    // The unseen console paints nothing until an error stands. If a transition is already running
    // then, it covers the screen with a plain colour and waits for the transition to end.
    if (_NoDraw) {
        if (BrenicEngine::errorState()) {
            if (isTransitioning()) {
                if (g) {
                    g->fillColor = 0xDFF9D1;
                    g->fillRect(0, 0, getScreenWidth(), getScreenHeight());
                }
            } else {
                support::fadeToScene(33, 0.05);
                // Disabling ends both the drawing listener's calls to draw() and the queue step
                // below, so the switch to the error scene is started once.
                disableThisBehavior();
            }
        }
    } else if (g) {
        const bool halted = BrenicEngine::errorState();
        if (halted) {
            g->fillColor = 0x111E25;
            g->strokeColor = 0x111E25;
        } else if (getGameAttribute("Debug Enabled").toBool()) {
            g->fillColor = game::ui::ColorConvert::getColorHSL(200, 100, 100);
        } else if (getGameAttribute("Lab Mode").toBool()) {
            g->fillColor = game::ui::ColorConvert::getColorHSL(130, 100, 100);
        } else {
            g->fillColor = 0x263248;
        }
        _Hue += 1;
        if (_Hue >= 360) _Hue = 0;

        const double w = getScreenWidth();
        double lh = 0;
        // Row positions are multiples of lh, so font and line height change together, and a font
        // has to be chosen here before any row is drawn.
        auto useFont = [&](const FontPtr& font) {
            g->setFont(font);
            lh = support::lineHeight(g->font) / Engine::SCALE;
        };
        auto centred = [&](const std::string& text) {
            _m = text;
            // Half of the space left over goes in front: a text 200 wide on a screen of 640 starts
            // at 220.
            const double x = (w - support::textWidth(g->font, text) / Engine::SCALE) * 0.5;
            g->drawString(text, x, _StartY + _Row * lh + 6);
        };
        // An error during the boot still shows the normal header, in the error colour; the halt
        // box needs the boot to have ended.
        if (getGameAttribute("Game Initialized").toBool() && halted) {
            useFont(_TheFont2);
            g->strokeSize = 4;
            g->drawRect(8, 4, w - 16, 3 * lh + 9);
            // _Row counts line heights and may be fractional. Here it runs from -0.2 over 1.2 to
            // 4, and in the other branch from 0 over 1 and 2 to 4, so the output lines begin at
            // row 4 under either header.
            _Row = -0.2;
            centred("ENGINE HALT.  GURU MEDITATION:");
            _Row += 1.4;
            centred(BrenicEngine::errorCodes());
            _Row += 2.8;
        } else {
            useFont(_TheFont);
            g->fillRoundRect(8, 4, w - 16, 3 * lh + 9, 15);
            g->fillRect(8, 4, w - 16, 3 * lh + 9);
            _Row = 0;
            centred(CREDITS[0]);
            _Row += 1;
            centred(CREDITS[1]);
            _Row += 1;
            centred("RAM Usage Megabytes: " + support::numberText(BrenicEngine::ramusage()));
            _Row += 2;
        }

        useFont(_TheFont);
        const double count = _MessagesList ? static_cast<double>(_MessagesList->size()) : 0;
        // The newest rows are shown: with 50 messages and _Rows 20 drawing starts at index 30 and
        // ends at 49, while 5 messages are drawn from index 0.
        _start = _Rows > count ? 0 : count - _Rows;
        const std::int32_t shown = support::wholeOf(std::min(count, _Rows));
        for (std::int32_t i = 0; i < shown; ++i) {
            g->drawString(entryText(_MessagesList, static_cast<std::size_t>(_start + i)), _StartX,
                          _StartY + _Row * lh);
            _Row += 1;
        }
    }
    // Tested again because the unseen branch above may have disabled the behaviour during this
    // very frame.
    if (enabled(*this)) queueStep();
}

void Design_202_202_LoadGameBehavior::queueStep() {
    // _Ready marks the boot as ended or not needed, which makes later frames paint without serving
    // events.
    if (isTransitioning() || _Ready) return;
    // The console was opened again after an earlier boot, so nothing is read a second time.
    // Whether maps can be edited comes from the game attribute that the earlier boot left.
    if (getGameAttribute("Game Initialized").toBool()) {
        BrenicEngine::jukebox_enableClock();
        _CanMapEdit = getGameAttribute("did_load_editor").toBool();
        _Ready = true;
        // With an error standing no prompt is written; the Enter that ends _ErrorPause brings it.
        if (BrenicEngine::errorState())
            _ErrorPause = true;
        else
            runLater(100, makeFunction([this](const List&) { say("_customEvent_ResetPrompt"); }), nullptr);
        return;
    }
    if (_EventsList && !_EventsList->empty()) {
        _Event = _EventsList->front().toText();
        // Taken off before it is sent, as its handler may push the next event onto the same list.
        _EventsList->erase(_EventsList->begin());
        say("_customEvent_" + _Event);
        if (BrenicEngine::errorState()) {
            // From here Enter is dead. The queue is emptied, so the next step passes on to the end
            // of the boot, where the standing error holds back _customEvent_LoadComplete and with
            // it the prompt.
            _Unrecoverable = true;
            _customBlock_lgb_append("* * *  SYSTEM UNRECOVERABLE CHECK DEFINES  * * *");
            _EventsList->clear();
            appendErrors();
        }
        return;
    }
    _Ready = true;
    // Set even when the boot failed, which lets draw() change to the halt header.
    setGameAttribute("Game Initialized", Dynamic(true));
    if (!BrenicEngine::errorState()) say("_customEvent_LoadComplete");
}

// ---- the boot ----------------------------------------------------------------------

void Design_202_202_LoadGameBehavior::_customEvent_Initialize() {
    _customBlock_lgb_append("Brenic Engine 0.9.6 -- 7 2017");
    _customBlock_lgb_append("Initializing...");
    BrenicEngine::bootup();
    game::ui::InterfaceManager::readLibrary("interface.xml");
    // The next step is queued and not called, so a frame can show the lines above before the
    // master index is read.
    _EventsList->push_back(Dynamic(std::string("ReadMaster")));
}

void Design_202_202_LoadGameBehavior::_customEvent_ReadMaster() {
    // Starts as false for each boot and turns true when _customEvent_ReadLibrary meets the
    // editor's library.
    setGameAttribute("did_load_editor", Dynamic(false));
    _customBlock_lgb_append("Reading master resource list...");
    // Each library is read once: the index lists a name once, and the index
    // itself is left out (traced), so that an index listing itself cannot
    // read a file again.
    _Libraries = std::make_shared<List>();
    for (const auto& name : BrenicEngine::readIndex(INDEX)) {
        if (name == INDEX) {
            RUNTIME_TRACE("Library \"" + name + "\" is listed again: read once.");
            continue;
        }
        _Libraries->push_back(Dynamic(name));
    }
    _customBlock_lgb_append(support::numberText(static_cast<double>(_Libraries->size())) + " libraries listed.");
    _EventsList->push_back(Dynamic(std::string("ReadLibrary")));
    // _ind counts from 1 for display, and _maxl keeps the total because _Libraries shrinks as it
    // is read.
    _ind = 1;
    _maxl = static_cast<double>(_Libraries->size());
}

void Design_202_202_LoadGameBehavior::_customEvent_ReadLibrary() {
    if (_Libraries && !_Libraries->empty()) {
        _Library = entryText(_Libraries, 0);
        if (_Library == EDITOR_LIBRARY) {
            _CanMapEdit = true;
            setGameAttribute("did_load_editor", Dynamic(true));
        }
        _Libraries->erase(_Libraries->begin());
        // Each progress line replaces the one before it; the first has none to replace and leaves
        // the "libraries listed" line standing.
        if (_ind > 1) dropLastLine();
        _customBlock_lgb_append("Reading library " + support::numberText(_ind) + " of " +
                                support::numberText(_maxl) + ": " + _Library);
        const std::int32_t before = BrenicEngine::rammb();
        if (BrenicEngine::libraryRead(_Library))
            RUNTIME_TRACE("Library \"" + _Library + "\" was read already.");
        else
            BrenicEngine::readAssets(_Library);
        RUNTIME_TRACE("RAM Used is " + std::to_string(BrenicEngine::rammb() - before));
        // Run before the next progress line is written, while this library's line is still the
        // last one.
        refuseFaultyMaps();
    }
    // An index that lists no library goes on to the maps at once.
    if (_Libraries && !_Libraries->empty()) {
        _ind += 1;
        _EventsList->push_back(Dynamic(std::string("ReadLibrary")));
        return;
    }
    // With no library listed there is no progress line, and dropping one would remove "0 libraries
    // listed.".
    if (_maxl > 0) dropLastLine();
    _customBlock_lgb_append("All libraries read correctly.");
    _CurrentMap = 1;
    _EventsList->push_back(Dynamic(std::string("ProcessMaps")));
    BrenicEngine::startMapProcessing();
    // Read after startMapProcessing(), and kept as the total for the "Building map" lines.
    _MapCount = BrenicEngine::mapCount();
    _customBlock_lgb_append(support::numberText(_MapCount) + " maps loaded");
}

void Design_202_202_LoadGameBehavior::_customEvent_ProcessMaps() {
    const bool done = BrenicEngine::processNextMap();
    // Comes before the dropLastLine() calls below: refusals are written above the progress line,
    // which stays last and is the one removed.
    refuseFaultyMaps();
    if (done) {
        dropLastLine();
        // One refused map gives "All maps processed; 1 map refused.", two give "2 maps refused.".
        _customBlock_lgb_append(_RefusedMaps == 0 ? std::string("All maps processed successfully.")
                                                  : "All maps processed; " + support::numberText(_RefusedMaps) +
                                                        (_RefusedMaps == 1 ? " map" : " maps") + " refused.");
        // No successor is queued, so the following step finds the queue empty and completes the
        // boot.
        return;
    }
    // With 3 maps, "Building map 1 of 3" takes the place of "3 maps loaded"; with a single map
    // that count line stays.
    if (_MapCount > 1) dropLastLine();
    _customBlock_lgb_append("Building map " + support::numberText(_CurrentMap) + " of " +
                            support::numberText(_MapCount));
    _EventsList->push_back(Dynamic(std::string("ProcessMaps")));
    _CurrentMap += 1;
}

void Design_202_202_LoadGameBehavior::_customEvent_LoadComplete() {
    // Names still waiting here mean that the reading stopped short, so the boot ends with an error
    // report and without a prompt or an automatic launch.
    if (_Libraries && !_Libraries->empty()) {
        BrenicEngine::userError("IN00", "Library error check syntax.");
        BrenicEngine::userError("FSTP", "FAST parse error.");
        return;
    }
    _customBlock_lgb_append("Initialization complete.");
    _customBlock_lgb_append("Type 'launch' to run game.");
    _customBlock_lgb_append("Type 'help' to list commands.");
    // Printed after the boot's own lines, so that the carried reports stand directly above the
    // prompt.
    if (!_CarriedErrors.empty()) {
        _customBlock_lgb_append("* * *  ERRORS ENCOUNTERED  * * *");
        for (const auto& line : _CarriedErrors) appendRows(line);
        _CarriedErrors.clear();
    }
    RUNTIME_TRACE("Total of RAM MB by LoadComplete: " + std::to_string(BrenicEngine::rammb()));
    say("_customEvent_ResetPrompt");
    say("_customEvent_AutoExecute");
}

void Design_202_202_LoadGameBehavior::_customEvent_AutoExecute() {
    RUNTIME_TRACE("AutoExecute");
    // A visible console stops here and waits for a command.
    if (!_NoDraw) return;
    // Filled in as if the line had been typed, because launching reads its arguments from
    // _Command: argument(0) is "launch" and argument(1) "ZEK". The event goes straight to this
    // console, without the command parser.
    _Command = splitAtBlanks("launch ZEK");
    say("_customEvent_launch");
}

void Design_202_202_LoadGameBehavior::_customEvent_NewMapParser() {
    const std::string line = _MessagesList && !_MessagesList->empty() ? _MessagesList->back().toText() : "";
    // ">> 20,30,4" gives "20,30,4"; a row with nothing after the prompt gives an empty answer,
    // which cancels the dialogue.
    const std::string answer = line.size() > 3 ? line.substr(3) : std::string();
    _Command = splitAtBlanks(answer);
    // A size is its first word; a name is the whole answer, blanks and all.
    const std::string word = argument(0);
    if (word.empty()) {
        _customBlock_lgb_append("Cancel new map.");
        _EnterBehavior = "CommandParser";
        say("_customEvent_ResetPrompt");
        return;
    }
    // The parts of a size answer, each a whole number.
    auto parts = [this, &word](std::size_t wanted, const std::function<void(const std::vector<std::int32_t>&)>& set) {
        _SubCommand = support::split(word, ',');
        // "20,30,4" has the three parts a map size needs, while "20,30" is turned down before
        // anything reaches the map editor, so its stage does not change.
        if (_SubCommand->size() != wanted) {
            _customBlock_lgb_append("Not the correct format.");
            return;
        }
        std::vector<std::int32_t> values;
        for (const auto& p : *_SubCommand) values.push_back(runtime::readLeadingInt(p.toText()));
        set(values);
    };
    // The stage before the answer picks the setter, since it tells which question the line replies
    // to.
    switch (BrenicEngine::mapEditorLoadLevel()) {
        case NEW_MAP_NAME: BrenicEngine::setMapName(answer); break;
        case NEW_MAP_DIMENSIONS:
            parts(3, [](const std::vector<std::int32_t>& v) { BrenicEngine::setMapDimensions(v[0], v[1], v[2]); });
            break;
        case NEW_MAP_TILES:
            parts(2, [](const std::vector<std::int32_t>& v) { BrenicEngine::setTileDimensions(v[0], v[1]); });
            break;
        default: break;
    }
    // A refused answer leaves its question open: it is asked again, so that
    // the next line typed answers what is shown.
    if (BrenicEngine::errorState()) {
        appendErrors();
        // Cleared once printed, as a standing error would turn the header into the halt box.
        BrenicEngine::resetErrors();
    }
    // The stage is read afresh because a setter may have moved it on. An unchanged stage prints
    // the same question again.
    switch (BrenicEngine::mapEditorLoadLevel()) {
        case NEW_MAP_NAME: _customBlock_lgb_append("Enter the (ID) name of the map."); break;
        case NEW_MAP_DIMENSIONS:
            _customBlock_lgb_append("Enter the dimensions of the map.");
            _customBlock_lgb_append("Like this: rows,columns,levels");
            break;
        case NEW_MAP_TILES:
            _customBlock_lgb_append("Enter the tile dimensions of the map.");
            _customBlock_lgb_append("Like this: tilesize,tiledepth");
            break;
        case NEW_MAP_READY:
            _customBlock_lgb_append("OK, got it.");
            // Set before the loading line, so that keys typed during the wait change nothing on
            // the screen.
            _Closing = true;
            loadingLine("Map Editor");
            switchLater(500, 27, 0.5, 0.1);
            // Leaves without a prompt, as the scene is about to change.
            return;
        default: break;
    }
    say("_customEvent_ResetPrompt");
}

// Events are sent by name as strings, and the handlers stand here under those names; a command's
// row carries the lower-case word that the parser shouts.
RUNTIME_CLASS_TABLE(Design_202_202_LoadGameBehavior, "scripts.Design_202_202_LoadGameBehavior")
    LOAD_GAME_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customBlock_lgb_append)
    RUNTIME_METHOD(_customEvent_ResetPrompt)
    RUNTIME_METHOD(_customEvent_CommandParser)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_METHOD(_customEvent_ReadMaster)
    RUNTIME_METHOD(_customEvent_ReadLibrary)
    RUNTIME_METHOD(_customEvent_ProcessMaps)
    RUNTIME_METHOD(_customEvent_LoadComplete)
    RUNTIME_METHOD(_customEvent_AutoExecute)
    RUNTIME_METHOD(_customEvent_NewMapParser)
    RUNTIME_METHOD(_customEvent_help)
    RUNTIME_METHOD(_customEvent_cd)
    RUNTIME_METHOD(_customEvent_ls)
    RUNTIME_METHOD(_customEvent_import)
    RUNTIME_METHOD(_customEvent_errors)
    RUNTIME_METHOD(_customEvent_play)
    RUNTIME_METHOD(_customEvent_exit)
    RUNTIME_METHOD(_customEvent_reboot)
    RUNTIME_METHOD(_customEvent_resize)
    RUNTIME_METHOD(_customEvent_marble)
    RUNTIME_METHOD(_customEvent_lanternfish)
    RUNTIME_METHOD(_customEvent_launch)
    RUNTIME_METHOD(_customEvent_edmap)
    RUNTIME_METHOD(_customEvent_vmap)
    RUNTIME_METHOD(_customEvent_view)
    RUNTIME_METHOD(_customEvent_ysedit)
    RUNTIME_METHOD(_customEvent_bake)
    RUNTIME_METHOD(_customEvent_gtest)
    RUNTIME_METHOD(_customEvent_stest)
    RUNTIME_METHOD(_customEvent_bresenham)
    RUNTIME_METHOD(_customEvent_ltest)
    RUNTIME_METHOD(_customEvent_ptest)
    RUNTIME_METHOD(_customEvent_rtest)
    RUNTIME_METHOD(_customEvent_ctest)
    RUNTIME_METHOD(_customEvent_blocks)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_202_202_LoadGameBehavior)

}  // namespace scripts
