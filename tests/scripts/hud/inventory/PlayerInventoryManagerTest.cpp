// The player's inventory restore: a player made for a game or a load
// takes the saved list; one carried over a change of map keeps what it
// carries, the list being that of the last save.

#include "RoomStage.h"

#include <string>

#include "game/ObjectBuilders.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "scripts/hud/inventory/Design_666_666_PlayerInventoryManager.h"

namespace room_test {
namespace {

using InventoryRestore = RoomStage;

TEST_F(InventoryRestore, ThePlayerCarriedOverAChangeOfMapKeepsItsInventory) {
    using game::player::Player;
    using runtime::Dynamic;
    Player::resetStatics();
    Player::initialize();
    auto key = object_builders::kind("Key", "key");
    auto sword = object_builders::kind("Sword", "weapon");
    game::resources::ResourceHandler::objects = {key, sword};
    set("Saved Inventory List", Dynamic::newList({Dynamic::newList({Dynamic(std::string("Key")), Dynamic(true)})}));
    const auto restored = [&](bool carriedOver) {
        Player::zapInventory();
        Player::addInventory(object_builders::thing(sword));
        Player::save_state_transition = carriedOver;
        auto a = actor(type(7, 16, 16), 0, 0);
        attach<scripts::Design_666_666_PlayerInventoryManager>(
            a, "Player Inventory Manager", "scripts.Design_666_666_PlayerInventoryManager",
            [](scripts::Design_666_666_PlayerInventoryManager&) {});
        Player::save_state_transition = false;  // the player's rebirth, before Ready
        a->shout("_customEvent_Ready", nullptr);
        std::string out;
        for (const auto& o : Player::inventory) out += o->templateName().value_or("") + (o->equipped ? "*" : "");
        return out;
    };
    EXPECT_EQ(restored(false), "Key*") << "a new room of a game or a load";
    EXPECT_EQ(restored(true), "Sword") << "a change of map";
    Player::resetStatics();
}

}  // namespace
}  // namespace room_test
