#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::ui {
class PromptMessage;
}

namespace game::player {

/// A chest flag of a game definition: a name.
class ChestFlag : public runtime::Object {
    RUNTIME_CLASS(ChestFlag, runtime::Object)
public:
    runtime::NullableText name;
    explicit ChestFlag(const runtime::NullableText& name = std::nullopt) : name(name) {}
    static std::shared_ptr<ChestFlag> create(const runtime::NullableText& name);
};

/// A general flag of a game definition: a name.
class GeneralFlag : public runtime::Object {
    RUNTIME_CLASS(GeneralFlag, runtime::Object)
public:
    runtime::NullableText name;
    explicit GeneralFlag(const runtime::NullableText& name = std::nullopt) : name(name) {}
    static std::shared_ptr<GeneralFlag> create(const runtime::NullableText& name);
};

/// A game definition: its credits, the player's starting numbers, its maps,
/// flags, start map, starting inventory and the game messages shown by name
/// (with "%0", "%1"... placeholders for the arguments).
class Game : public runtime::Object {
    RUNTIME_CLASS(Game, runtime::Object)
public:
    runtime::NullableText name;
    runtime::NullableText fullName;
    std::string date = "9 October 2016";
    std::string author;
    std::string copyright;
    std::string url;
    std::int32_t startLives = -1;
    std::int32_t startTime = 3604;
    std::int32_t startHP = 20;
    std::int32_t startMaxHP = 20;
    std::int32_t startMV = 20;
    std::int32_t startMaxMV = 20;
    std::int32_t mvRefresh = 20;
    std::vector<std::string> maps;
    std::vector<std::shared_ptr<ChestFlag>> chestflags;
    std::vector<std::shared_ptr<GeneralFlag>> generalflags;
    std::string startMap = "Foyer";
    std::string initialInventory;
    std::string initialEquip;
    std::map<std::string, std::shared_ptr<ui::PromptMessage>> messages;

    explicit Game(const runtime::NullableText& name = std::nullopt);
    static std::shared_ptr<Game> create(const runtime::NullableText& name);

    void addChestflags(const std::vector<runtime::NullableText>& names);
    void addGeneralflags(const std::vector<runtime::NullableText>& names);
    bool addMap(const std::string& name);
    /// GA00 for a type that is no floating-label kind (nothing stored).
    void addMessage(const std::string& name, const std::string& message, const std::string& type,
                    const std::string& position);
    /// The message of that name with "%i" replaced by argument i, to the
    /// prompt line; GA01 for a message not placed on the prompt.
    void showMessage(const std::string& name, const runtime::ListPtr& arguments = nullptr) const;
    /// The same on the running game (`BrenicIsometric.game`); nothing
    /// without one.
    static void show(const std::string& name, const runtime::ListPtr& arguments = nullptr);
    /// The names of the flags, chest flags first ("" for a flag of no name).
    std::vector<std::string> flagNames() const;
    /// The game attributes a game starts with and their values: "HP",
    /// "Max HP", "MV", "Max MV", "MV Refresh Rate", "Game Timer" and "Lives".
    std::vector<std::pair<std::string, std::int32_t>> startingNumbers() const;
};

using GamePtr = std::shared_ptr<Game>;

}  // namespace game::player
