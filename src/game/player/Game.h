#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::player {

/// A flag of a game definition that the game keeps in a game attribute of
/// its name: a chest's (opened or not) or a general one.
class ChestFlag : public runtime::Object {
    RUNTIME_CLASS(ChestFlag, runtime::Object)
    explicit ChestFlag(std::string name) : name(std::move(name)) {}
    std::string name;
};

class GeneralFlag : public runtime::Object {
    RUNTIME_CLASS(GeneralFlag, runtime::Object)
    explicit GeneralFlag(std::string name) : name(std::move(name)) {}
    std::string name;
};

/// A playable game, as a "game" asset of the definition files describes it:
/// names and credits, the player's starting numbers, its maps and the one
/// where play begins, the starting inventory and equipment, its flags and
/// messages. Kept in the resource handler's game registry.
class Game : public runtime::Object {
    RUNTIME_CLASS(Game, runtime::Object)
    Game() = default;

    std::string name;
    /// Unset until the definition gives one (the reader gives the name).
    std::optional<std::string> fullName;
    std::string date = "9 October 2016";
    std::string author = "Brenic Engine";
    std::string copyright = "The Brenic Engine authors";
    std::string url = "https://brenic.invalid/";
    std::int32_t startLives = -1;
    std::int32_t startTime = 3604;
    std::int32_t startHP = 20;
    std::int32_t startMaxHP = 20;
    std::int32_t startMV = 20;
    std::int32_t startMaxMV = 20;
    std::int32_t mvRefresh = 20;
    runtime::ListPtr maps = std::make_shared<runtime::List>();
    runtime::ListPtr chestflags = std::make_shared<runtime::List>();
    runtime::ListPtr generalflags = std::make_shared<runtime::List>();
    std::string startMap = "Foyer";
    /// Item names separated by ",".
    std::string initialInventory;
    std::string initialEquip;
    /// Message name to its ui::PromptMessage.
    runtime::TextMapPtr messages = std::make_shared<runtime::TextMap>();

    static std::shared_ptr<Game> create(const std::string& name);
    void addChestflags(const std::vector<std::string>& names);
    void addGeneralflags(const std::vector<std::string>& names);
    bool addMap(const std::string& map);
    /// Stores a message under its name (replacing an earlier one); a type
    /// that is no floating-label kind reports GA00 and stores nothing.
    void addMessage(const std::string& name, const std::string& message, const std::string& type,
                    const std::string& position);
    /// The texts of the flag names, chest flags first.
    std::vector<std::string> flagNames() const;
};

}  // namespace game::player
