#include "game/player/Game.h"

#include "game/facade/BrenicIsometric.h"
#include "game/ui/YLabel.h"
#include "game/ui/YPrompt.h"
#include "runtime/ClassTable.h"

namespace game::player {

std::shared_ptr<Game> Game::create(const std::string& name) {
    auto g = std::make_shared<Game>();
    g->name = name;
    return g;
}

void Game::addChestflags(const std::vector<std::string>& names) {
    for (const auto& n : names) chestflags->push_back(runtime::Dynamic(std::make_shared<ChestFlag>(n)));
}

void Game::addGeneralflags(const std::vector<std::string>& names) {
    for (const auto& n : names) generalflags->push_back(runtime::Dynamic(std::make_shared<GeneralFlag>(n)));
}

bool Game::addMap(const std::string& map) {
    maps->push_back(runtime::Dynamic(map));
    return true;
}

void Game::addMessage(const std::string& messageName, const std::string& message, const std::string& type,
                      const std::string& position) {
    // The label kinds by name, as the floating labels keep them.
    const runtime::TextMapPtr kinds = ui::YLabel::typeConversion;
    const auto kind = kinds ? kinds->find(type) : runtime::TextMap::iterator();
    if (!kinds || kind == kinds->end()) {
        facade::BrenicIsometric::brenicError("GA00", "No YLabel typename \"" + type + "\"");
        return;
    }
    (*messages)[messageName] =
        runtime::Dynamic(ui::PromptMessage::create(messageName, message, kind->second.toInt(), position));
}

std::vector<std::string> Game::flagNames() const {
    std::vector<std::string> out;
    for (const auto& f : *chestflags)
        if (auto c = f.objectAs<ChestFlag>()) out.push_back(c->name);
    for (const auto& f : *generalflags)
        if (auto g = f.objectAs<GeneralFlag>()) out.push_back(g->name);
    return out;
}

RUNTIME_CLASS_TABLE(ChestFlag, "game.player.ChestFlag")
    RUNTIME_FIELD(name)
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(ChestFlag)

RUNTIME_CLASS_TABLE(GeneralFlag, "game.player.GeneralFlag")
    RUNTIME_FIELD(name)
    RUNTIME_CONSTRUCTOR(std::string)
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
RUNTIME_CLASS_TABLE_END(Game)

}  // namespace game::player
