// Game definitions, their flags and their messages.

#include "game/player/Game.h"

#include "game/facade/BrenicIsometric.h"
#include "game/ui/YLabel.h"
#include "game/ui/YPrompt.h"
#include "runtime/ClassTable.h"

namespace game::player {

using facade::BrenicIsometric;

// Builds game definitions and shows their messages. A definition is filled through the add
// methods; addMessage turns a type name into its number once, so showMessage can later fill in the
// arguments and send the text straight to the prompt. The static show does the same through the
// running game held by BrenicIsometric.
std::shared_ptr<ChestFlag> ChestFlag::create(const runtime::NullableText& name) {
    return std::make_shared<ChestFlag>(name);
}

std::shared_ptr<GeneralFlag> GeneralFlag::create(const runtime::NullableText& name) {
    return std::make_shared<GeneralFlag>(name);
}

Game::Game(const runtime::NullableText& name_)
    // Neutral credits, kept when a definition names none.
    : name(name_), author("The game's authors"), copyright("All rights reserved."), url("http://localhost/") {}

std::shared_ptr<Game> Game::create(const runtime::NullableText& name) { return std::make_shared<Game>(name); }

void Game::addChestflags(const std::vector<runtime::NullableText>& names) {
    // New flags go after those already there, so adding the same names twice keeps both sets.
    for (const auto& n : names) chestflags.push_back(ChestFlag::create(n));
}

void Game::addGeneralflags(const std::vector<runtime::NullableText>& names) {
    for (const auto& n : names) generalflags.push_back(GeneralFlag::create(n));
}

std::vector<std::string> Game::flagNames() const {
    std::vector<std::string> out;
    // Null entries are skipped but unnamed flags still give an entry, so positions in the result
    // match those in the lists only while no entry is null.
    for (const auto& f : chestflags)
        if (f) out.push_back(f->name.value_or(""));
    for (const auto& f : generalflags)
        if (f) out.push_back(f->name.value_or(""));
    return out;
}

std::vector<std::pair<std::string, std::int32_t>> Game::startingNumbers() const {
    // A vector of pairs keeps this order, where a map would sort by name.
    return {{"HP", startHP},
            {"Max HP", startMaxHP},
            {"MV", startMV},
            {"Max MV", startMaxMV},
            {"MV Refresh Rate", mvRefresh},
            {"Game Timer", startTime},
            {"Lives", startLives}};
}

bool Game::addMap(const std::string& mapName) {
    // No check is made for a name already present, and the result is true for every name.
    maps.push_back(mapName);
    return true;
}

void Game::addMessage(const std::string& messageName, const std::string& message, const std::string& type,
                      const std::string& position) {
    const auto& kinds = ui::YLabel::typeConversion;
    // Without a conversion table this iterator is only a placeholder. The next line tests kinds
    // first, so it is never compared or read in that case.
    const auto at = kinds ? kinds->find(type) : runtime::TextMap::const_iterator();
    if (!kinds || at == kinds->end()) {
        BrenicIsometric::brenicError("GA00", "No YLabel typename \"" + type + "\"");
        return;
    }
    // A message added under an existing name replaces the earlier one.
    messages[messageName] = ui::PromptMessage::create(messageName, message, at->second.toInt(), position);
}

void Game::showMessage(const std::string& messageName, const runtime::ListPtr& arguments) const {
    const auto at = messages.find(messageName);
    // An unknown name ends quietly, with no error reported.
    if (at == messages.end() || !at->second) return;
    const ui::PromptMessage& m = *at->second;
    // Position 0 is the only one shown; any other number reports GA01 and sends nothing.
    if (m.position != 0) {
        BrenicIsometric::brenicError("GA01", "Message position \"" + std::to_string(m.position) + "\" not supported.");
        return;
    }
    // Works on a copy, so the stored message keeps its placeholders for the next showing. With no
    // arguments the loop does not run and the marks stay in the text.
    std::string text = m.message;
    // The highest index first, so that "%1" does not take the start of "%10".
    for (std::size_t i = arguments ? arguments->size() : 0; i-- > 0;) {
        std::string mark(1, '%');
        mark += std::to_string(i);
        // With the arguments 5 and "Bob", "%1 takes %0" first becomes "Bob takes %0" and then "Bob
        // takes 5".
        const std::string value = (*arguments)[i].toText();
        // The search goes on after the inserted value. Starting again at the same place would
        // never end for a value that contains its own mark, such as "%0" given as argument 0.
        for (std::size_t p = text.find(mark); p != std::string::npos; p = text.find(mark, p + value.size()))
            text.replace(p, mark.size(), value);
    }
    ui::YPrompt::send_to_char_gb(text, m.type);
}

void Game::show(const std::string& messageName, const runtime::ListPtr& arguments) {
    // Without a running game the call is dropped, so callers need not check for one.
    if (const auto& g = BrenicIsometric::game) g->showMessage(messageName, arguments);
}

RUNTIME_CLASS_TABLE(ChestFlag, "game.player.ChestFlag")
    RUNTIME_FIELD(name)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(runtime::NullableText)
RUNTIME_CLASS_TABLE_END(ChestFlag)

RUNTIME_CLASS_TABLE(GeneralFlag, "game.player.GeneralFlag")
    RUNTIME_FIELD(name)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(runtime::NullableText)
RUNTIME_CLASS_TABLE_END(GeneralFlag)

RUNTIME_CLASS_TABLE(Game, "game.player.Game")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(fullName)
    RUNTIME_FIELD(date)
    RUNTIME_FIELD(author)
    RUNTIME_FIELD(copyright)
    RUNTIME_FIELD(url)
    RUNTIME_FIELD(startLives)
    RUNTIME_FIELD(startTime)
    RUNTIME_FIELD(startHP)
    RUNTIME_FIELD(startMaxHP)
    RUNTIME_FIELD(startMV)
    RUNTIME_FIELD(startMaxMV)
    RUNTIME_FIELD(mvRefresh)
    RUNTIME_FIELD(maps)
    RUNTIME_FIELD(chestflags)
    RUNTIME_FIELD(generalflags)
    RUNTIME_FIELD(startMap)
    RUNTIME_FIELD(initialInventory)
    RUNTIME_FIELD(initialEquip)
    RUNTIME_FIELD(messages)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_METHOD(addChestflags)
    RUNTIME_METHOD(addGeneralflags)
    RUNTIME_METHOD(addMap)
    RUNTIME_METHOD(addMessage)
    RUNTIME_METHOD(flagNames)
    RUNTIME_METHOD(showMessage, runtime::ListPtr())
    RUNTIME_STATIC_METHOD(show, runtime::ListPtr())
    RUNTIME_CONSTRUCTOR(runtime::NullableText)
RUNTIME_CLASS_TABLE_END(Game)

}  // namespace game::player
