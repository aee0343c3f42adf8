#include "scripts/scene/SavedGame.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/GameModel.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/Game.h"
#include "game/resources/ResourceHandler.h"
#include "platform/storage/SharedObject.h"
#include "runtime/List.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/Macros.h"
#include "scripts/world/Design_321_321_StateManager.h"

namespace scripts {

using com::corvex::behavior::Script;
using game::facade::BrenicEngine;
using runtime::Dynamic;

namespace {

/// The title's line for each save that cannot be continued.
constexpr const char* NO_SAVE = "There is no saved game to continue.";
constexpr const char* UNREADABLE = "The saved game cannot be read.";
constexpr const char* NO_GAME = "The saved game holds no game to continue.";
constexpr const char* OTHER_GAME = "The saved game belongs to another game.";

/// The game's own numbers are 32-bit integers: no count, timer or point of
/// play goes beyond them.
constexpr double MOST = 2147483647;
/// An entrance is a place of the map, -1 for none, or 1000000 for the far
/// edge; a velocity is far smaller.
constexpr double FAR_EDGE = 1000000;
/// A saved inventory or set of cards holds at most this many rows: each row
/// becomes an object or a card's actor, and the objects of a million rows (a
/// save of 17 MB) took half a gigabyte.
constexpr double MOST_ROWS = 10000;

enum class Kind { NUMBER, WHOLE, TRUTH, TEXT, LIST, ROOM, STATE, DIRECTION };

/// What a value of the save must be to be taken.
struct Rule {
    Kind kind = Kind::TEXT;
    /// A number's range; a list's most rows.
    double least = -MOST, most = MOST;
    /// The game attribute whose value bounds this one from above ("HP"
    /// never exceeds "Max HP").
    const char* atMost = nullptr;
};

/// The values the game reads from a save by name, each bound checked before
/// the value it bounds. The entrance belongs to the room ("Current Scene").
const std::pair<const char*, Rule> RULES[] = {
    {"Max HP", {Kind::WHOLE, 0, MOST}},
    {"HP", {Kind::NUMBER, -1, MOST, "Max HP"}},
    {"Max MV", {Kind::WHOLE, 0, MOST}},
    {"MV", {Kind::NUMBER, -10, MOST, "Max MV"}},
    {"Lives", {Kind::WHOLE, -1, MOST}},
    {"Game Timer", {Kind::NUMBER, -1, MOST}},
    {"Attack Time", {Kind::NUMBER, 0, MOST}},
    {"Armor", {Kind::NUMBER}},
    {"Current Scene", {Kind::ROOM}},
    {"Entrance X", {Kind::NUMBER, -1, FAR_EDGE}},
    {"Entrance Y", {Kind::NUMBER, -1, FAR_EDGE}},
    {"Entrance Z", {Kind::NUMBER, -1, FAR_EDGE}},
    {"Entrance xVel", {Kind::NUMBER, -FAR_EDGE, FAR_EDGE}},
    {"Entrance yVel", {Kind::NUMBER, -FAR_EDGE, FAR_EDGE}},
    {"Entrance zVel", {Kind::NUMBER, -FAR_EDGE, FAR_EDGE}},
    {"Player State", {Kind::STATE}},
    {"Player Direction", {Kind::DIRECTION}},
    {"Current Lamp", {Kind::TEXT}},
    {"Current Track", {Kind::TEXT}},
    {"Saved Inventory List", {Kind::LIST, 0, MOST_ROWS}},
    {"Saved Cards", {Kind::LIST, 0, MOST_ROWS}},
    {"Generator Destroyed", {Kind::TRUTH}},
    {"Using Lamp", {Kind::TRUTH}},
    {"SFX Mute", {Kind::TRUTH}},
    {"Music Mute", {Kind::TRUTH}},
};
constexpr const char* ENTRANCE[] = {"Entrance X",    "Entrance Y",    "Entrance Z",
                                    "Entrance xVel", "Entrance yVel", "Entrance zVel"};

/// The game attributes that are the program's and the player's settings,
/// not a game's: the boot's and the console's switches, the game launched,
/// the editors' choices and the sound's mutes. A new game keeps them.
constexpr const char* SETTINGS[] = {"Game Initialized", "did_load_editor", "Debug Enabled", "Lab Mode",
                                    "Custom Launch",    "Game",            "Music Mute",    "SFX Mute",
                                    "maptoload",        "ysedit_sound",    "ysedit_lib"};

const runtime::TextMap* initialAttributes() {
    const auto& model = com::corvex::models::GameModel::instance;
    return model && model->gameAttributes ? model->gameAttributes.get() : nullptr;
}

bool isFlagOfTheGame(const std::string& name) {
    const auto& g = game::facade::BrenicIsometric::game;
    if (!g) return false;
    for (const auto& f : g->flagNames())
        if (f == name) return true;
    return false;
}

/// The rule of a value of the save by its name; none for a value the game
/// does not read, which is kept as it is.
std::optional<Rule> ruleFor(const std::string& name) {
    for (const auto& [n, rule] : RULES)
        if (name == n) return rule;
    // The game's flags are texts ("0" while a chest holds its things);
    // what a star tile gives is a truth ("Has Key 1", "Has Bomb").
    if (isFlagOfTheGame(name)) return Rule{Kind::TEXT};
    if (name.rfind("Has ", 0) == 0) return Rule{Kind::TRUTH};
    // The others the game data gives a first value of: that value's kind.
    if (const auto* initial = initialAttributes()) {
        const auto it = initial->find(name);
        if (it != initial->end()) {
            const Dynamic& v = it->second;
            if (v.isBool()) return Rule{Kind::TRUTH};
            if (v.isText()) return Rule{Kind::TEXT};
            if (v.isList()) return Rule{Kind::LIST};
            if (v.isNumber()) return Rule{Kind::NUMBER};
        }
    }
    return std::nullopt;
}

bool isDirectionCode(const std::string& text) {
    for (const std::int32_t code : Macros::dirCodes)
        if (code != 0 && text == std::to_string(code)) return true;
    return false;
}

/// Whether the value is what the rule asks, its upper bound `most`.
bool passes(const Rule& r, const Dynamic& v, double most) {
    switch (r.kind) {
        case Kind::NUMBER:
        case Kind::WHOLE: {
            if (!v.isNumber()) return false;
            const double x = v.toFloat();
            // Written so that NaN fails.
            if (!(x >= r.least && x <= most)) return false;
            return r.kind == Kind::NUMBER || x == std::floor(x);
        }
        case Kind::TRUTH: return v.isBool();
        case Kind::TEXT: return v.isText();
        case Kind::LIST: return v.isList() && double(v.list()->size()) <= most;
        case Kind::ROOM: return v.isText() && game::resources::ResourceHandler::getMapData(v.text());
        case Kind::STATE: return v.isText() && Design_321_321_StateManager::isPlayerState(v.text());
        case Kind::DIRECTION: return v.isText() && isDirectionCode(v.text());
    }
    return false;
}

/// What the rule asks, for the trace.
std::string wanted(const Rule& r, double most) {
    const std::string upTo =
        r.atMost ? std::string(r.atMost) + " (" + support::numberText(most) + ")" : support::numberText(most);
    switch (r.kind) {
        case Kind::NUMBER: return "a number from " + support::numberText(r.least) + " to " + upTo;
        case Kind::WHOLE: return "a whole number from " + support::numberText(r.least) + " to " + upTo;
        case Kind::TRUTH: return "true or false";
        case Kind::TEXT: return "a text";
        case Kind::LIST: return r.most < MOST ? "a list of at most " + support::numberText(r.most) + " rows" : "a list";
        case Kind::ROOM: return "a map of the game";
        case Kind::STATE: return "a state of the player";
        case Kind::DIRECTION: return "a direction";
    }
    return "";
}

/// A value as the trace shows it: its text, cut short.
std::string shown(const Dynamic& v) {
    std::string t = v.isText() ? "\"" + v.text() + "\"" : v.toText();
    if (t.size() > 40) t = t.substr(0, 37) + "...";
    return t;
}

std::string text(const char* s) { return s; }

/// New Game's values, each made when it is asked for.
const std::pair<const char*, std::function<Dynamic()>> NEW_GAME[] = {
    {"Current Lamp", [] { return Dynamic(std::string()); }},
    {"Saved Inventory List", [] { return Dynamic(BrenicEngine::inventoryAsList()); }},
    {"Saved Cards", [] { return Dynamic(std::make_shared<runtime::List>()); }},
    {"Game Exists", [] { return Dynamic(true); }},
    {"Start Game", [] { return Dynamic(false); }},
    {"Entrance X", [] { return Dynamic(std::int32_t{-1}); }},
    {"Entrance Y", [] { return Dynamic(std::int32_t{-1}); }},
    {"Entrance Z", [] { return Dynamic(std::int32_t{-1}); }},
    {"Player State", [] { return Dynamic(text("idle")); }},
    {"Player Direction", [] { return Dynamic(text("1")); }},
    {"Current Scene",
     [] { return Dynamic(BrenicEngine::getStartMap(Script::getGameAttribute("Game").toText())); }},
    {"Load Bit", [] { return Dynamic(false); }},
    {"Current Track", [] { return Dynamic(text("restart")); }},
};

/// The value a new game has for the name: New Game's, the game's start, a
/// flag's "0", the game data's first value; none (null) for a value a new
/// game does not have.
Dynamic newGameValue(const std::string& name) {
    for (const auto& [n, value] : NEW_GAME)
        if (name == n) return value();
    if (const auto& g = game::facade::BrenicIsometric::game)
        for (const auto& [n, value] : g->startingNumbers())
            if (name == n) return Dynamic(value);
    if (isFlagOfTheGame(name)) return Dynamic(text("0"));
    if (const auto* initial = initialAttributes()) {
        const auto it = initial->find(name);
        if (it != initial->end()) return it->second;
    }
    return {};
}

/// Every game attribute the game data's first value, but the settings; what
/// play adds ("Generator Destroyed", a door's state, the lamp lit) is given
/// no first value and goes. Then the launch's beginning of the game, again:
/// the world and the rooms' people as the maps place them, the starting
/// points, the first inventory and the flags.
void beginAnew() {
    const auto& attributes = Script::engine ? Script::engine->gameAttributes : nullptr;
    if (!attributes) return;
    runtime::TextMap fresh;
    if (const auto* initial = initialAttributes())
        for (const auto& [name, value] : *initial) fresh[name] = value.deepCopy();
    for (const char* name : SETTINGS)
        if (const auto it = attributes->find(name); it != attributes->end()) fresh[name] = it->second;
    *attributes = std::move(fresh);
    const Dynamic game = Script::getGameAttribute("Game");
    if (!game.isNull()) BrenicEngine::beginGame(game.toText());
}

/// The player's line for what a read save gave up: the values refused, the
/// rows cut, the objects the game no longer has; empty for none. Long
/// lists end in a count, so that the line fits the screen.
std::string gaveUpLine(const SavedGame::Read& read) {
    std::vector<std::string> parts;
    const auto add = [&parts](const std::string& part) {
        if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
    };
    const auto cut = [&read](const std::string& name) {
        return std::find(read.cut.begin(), read.cut.end(), name) != read.cut.end();
    };
    for (const std::string& name : read.refused) {
        if (name.rfind("Entrance", 0) == 0) add("the entrance");
        else if (name == "Saved Inventory List") add(cut(name) ? "the last items" : "the inventory");
        else if (name == "Saved Cards") add(cut(name) ? "the last cards" : "the cards");
        else add(name);
    }
    for (const std::string& item : read.lostItems) add(item.empty() ? "an item with no name" : item);
    if (parts.empty()) return "";
    constexpr std::size_t MOST_CHARS = 64;
    std::string line = "Not kept from the save: " + parts[0];
    std::size_t taken = 1;
    for (; taken < parts.size(); ++taken) {
        const std::string more = " and " + std::to_string(parts.size() - taken - 1) + " more";
        if (line.size() + 2 + parts[taken].size() + (taken + 1 < parts.size() ? more.size() : 0) + 1 > MOST_CHARS)
            break;
        line += ", " + parts[taken];
    }
    if (taken < parts.size()) line += " and " + std::to_string(parts.size() - taken) + " more";
    return line + ".";
}

/// Puts the value in the game attributes; a null one takes the attribute
/// away, as a new game does not have it.
void replace(const std::string& name, const Dynamic& value) {
    const auto& attributes = Script::engine ? Script::engine->gameAttributes : nullptr;
    if (!attributes) return;
    if (value.isNull())
        attributes->erase(name);
    else
        (*attributes)[name] = value;
}

}  // namespace

void SavedGame::beginNewGame() {
    beginAnew();
    try {
        if (const auto slot = platform::SharedObjectStore::get().getLocal(SLOT)) slot->data()->clear();
    } catch (const std::exception& e) {
        RUNTIME_TRACE(std::string("Saved game \"") + SLOT + "\" cannot be opened: " + e.what());
    }
}

std::vector<std::pair<std::string, Dynamic>> SavedGame::newGame() {
    std::vector<std::pair<std::string, Dynamic>> out;
    for (const auto& [name, value] : NEW_GAME) out.emplace_back(name, value());
    return out;
}

SavedGame::Read SavedGame::load(bool anew) {
    Read read;
    platform::SharedObjectPtr slot;
    try {
        slot = platform::SharedObjectStore::get().getLocal(SLOT);
    } catch (const std::exception& e) {
        RUNTIME_TRACE(std::string("Saved game \"") + SLOT + "\" cannot be opened: " + e.what());
    }
    if (!slot || slot->data()->empty()) {
        read.empty = true;
        read.refusal = slot && slot->loadError() ? UNREADABLE : NO_SAVE;
        return read;
    }
    // A snapshot of the fields: what is loaded is checked against it.
    const runtime::TextMap fields = *slot->data();
    const auto field = [&fields](const char* name) {
        const auto it = fields.find(name);
        return it == fields.end() ? Dynamic() : it->second;
    };
    // The running game is named by "Game", as New Game takes its start map.
    const Dynamic game = field("Game"), exists = field("Game Exists"), running = Script::getGameAttribute("Game");
    if (!game.isNull() && !running.isNull() && !(game.isText() && game.text() == running.toText()))
        read.refusal = OTHER_GAME;
    else if (!(exists.isBool() && exists.toBool()))
        read.refusal = NO_GAME;
    if (!read.refusal.empty()) {
        RUNTIME_TRACE(std::string("Saved game \"") + SLOT + "\" is not continued: " + read.refusal);
        return read;
    }

    // The console's switch belongs to this run, not to the game saved: a
    // save made in Lab Mode continues in the mode the console set.
    const Dynamic lab = Script::getGameAttribute("Lab Mode");
    // What the save lacks is a new game's, not what the last game left.
    if (anew) beginAnew();
    Script::loadGame(SLOT, Dynamic());
    std::string line;
    const auto note = [&](const std::string& name, const Dynamic& value, const std::string& why) {
        read.refused.push_back(name);
        line += (line.empty() ? "" : ", ") + name + " " + shown(value) + " (" + why + ")";
    };
    const auto refuse = [&](const std::string& name, const Dynamic& value, const std::string& why) {
        note(name, value, why);
        replace(name, newGameValue(name));
    };
    // Bounds first, then what they bound; then the save's other values.
    std::vector<std::string> order;
    for (const auto& [name, rule] : RULES)
        if (fields.count(name)) order.emplace_back(name);
    for (const auto& entry : fields) {
        const std::string& name = entry.first;
        if (std::none_of(std::begin(RULES), std::end(RULES), [&](const auto& r) { return name == r.first; }))
            order.push_back(name);
    }
    bool roomRefused = false;
    for (const std::string& name : order) {
        const auto rule = ruleFor(name);
        if (!rule) continue;
        const Dynamic value = Script::getGameAttribute(name);
        const double most = rule->atMost ? support::numberOf(Script::getGameAttribute(rule->atMost)) : rule->most;
        if (passes(*rule, value, most)) continue;
        if (rule->kind == Kind::LIST && value.isList()) {
            // A list over its bound keeps its first rows: the player keeps
            // what the game can take of his inventory.
            note(name, value, wanted(*rule, most) + ", its first rows kept");
            const runtime::List& all = *value.list();
            read.cut.push_back(name);
            replace(name, Dynamic(std::make_shared<runtime::List>(all.begin(), all.begin() + std::ptrdiff_t(most))));
            continue;
        }
        refuse(name, value, wanted(*rule, most));
        if (rule->kind == Kind::ROOM) roomRefused = true;
    }
    // The entrance is a place of the saved room: with that room, it goes.
    if (roomRefused)
        for (const char* name : ENTRANCE)
            if (fields.count(name) &&
                std::find(read.refused.begin(), read.refused.end(), name) == read.refused.end())
                refuse(name, Script::getGameAttribute(name), "the entrance of that room");
    if (!line.empty())
        RUNTIME_TRACE(std::string("Saved game \"") + SLOT + "\": refused " + line +
                      "; a new game's values stand in their place.");
    if (lab.isBool()) Script::setGameAttribute("Lab Mode", lab);
    // The inventory's rows of objects the game no longer has, which the
    // inventory passes by, each name once.
    if (const auto rows = Script::getGameAttribute("Saved Inventory List").list())
        for (const Dynamic& r : runtime::List(*rows)) {
            const auto row = r.list();
            const std::string item = row && !row->empty() ? (*row)[0].toText() : std::string();
            if (game::resources::ResourceHandler::getObject(item)) continue;
            if (std::find(read.lostItems.begin(), read.lostItems.end(), item) == read.lostItems.end())
                read.lostItems.push_back(item);
        }
    read.line = gaveUpLine(read);
    return read;
}

}  // namespace scripts
