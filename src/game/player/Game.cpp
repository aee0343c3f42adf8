#include "game/player/Game.h"

#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassTable.h"

namespace game::player {

namespace {

/// The floating-label kinds by name.
std::optional<std::int32_t> labelKind(const std::string& type) {
    static const char* const kinds[] = {"normal", "warning", "danger", "endamage", "pldamage", "enhealth", "bonus"};
    for (std::int32_t k = 0; k < 7; ++k)
        if (type == kinds[k]) return k;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<PromptMessage> PromptMessage::create(const std::string& name, const std::string& message,
                                                     std::int32_t kind, const std::string& position) {
    auto m = std::make_shared<PromptMessage>();
    m->name = name;
    m->message = message;
    m->type = kind;
    if (position == "label") m->position = 1;
    else if (position == "prompt") m->position = 0;
    else facade::BrenicIsometric::brenicError("PM00", "Prompt Message no Position=" + position);
    return m;
}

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
    const auto kind = labelKind(type);
    if (!kind) {
        facade::BrenicIsometric::brenicError("GA00", "No YLabel typename \"" + type + "\"");
        return;
    }
    (*messages)[messageName] = runtime::Dynamic(PromptMessage::create(messageName, message, *kind, position));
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

RUNTIME_CLASS_TABLE(PromptMessage, "game.player.PromptMessage")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(message)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(position)
    RUNTIME_STATIC_METHOD(create)
RUNTIME_CLASS_TABLE_END(PromptMessage)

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
