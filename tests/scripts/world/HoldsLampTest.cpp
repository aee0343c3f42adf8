// The player's lamp: lit by enablelamp with the reach and power of the lamp
// named by "Current Lamp", relighting the world as its actor changes cells,
// burning fuel every 12 seconds until it goes out with its line on the HUD.

#include "RoomStage.h"

#include <string>
#include <vector>

#include "com/corvex/behavior/SceneScript.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectData.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"
#include "game/player/Player.h"
#include "game/render/DrawStack.h"
#include "runtime/ClassTable.h"
#include "scripts/world/Design_553_553_HoldsLamp.h"

namespace room_test {

/// Keeps the lines said to the HUD.
class LampHudLines : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(LampHudLines, SceneScript)
    LampHudLines(std::int32_t, runtime::Dynamic) {}
    // Lines in the order they were said; the tests use the count to show that a message came once
    // only.
    std::vector<std::string> lines;
    void forwardMessage(const std::string&) override {}
    void _customBlock_hud_setmessage(const std::string& line) { lines.push_back(line); }
};

// The quoted name has to match the one the fixture passes when it attaches this script.
RUNTIME_CLASS_TABLE(LampHudLines, "room_test.LampHudLines")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_hud_setmessage)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(LampHudLines)

namespace {

using game::iso::IsometricActor;
using game::player::Player;
using runtime::Dynamic;
using scripts::Design_553_553_HoldsLamp;

// Stage for the lamp: a HUD that records, the player's inventory and an actor carrying the
// behaviour. The carrier is not made in SetUp but by hold, so a test can first fill the inventory
// and set the game attributes.
struct HoldsLamp : RoomStage {
    std::shared_ptr<LampHudLines> hud;
    ActorPtr carrier;
    std::shared_ptr<Design_553_553_HoldsLamp> lamp;

    void SetUp() override {
        RoomStage::SetUp();
        hud = attach<LampHudLines>(nullptr, "HUD Behavior", "room_test.LampHudLines", [](LampHudLines&) {});
        // The inventory is static and outlives each test, so it is emptied both before and after;
        // a lamp left by another test would otherwise be found by name.
        Player::inventory.clear();
    }
    void TearDown() override {
        Player::inventory.clear();
        RoomStage::TearDown();
    }
    /// A lamp of the inventory under `name` with these statistics.
    void carry(const std::string& name, std::vector<std::pair<const char*, Dynamic>> statistics) {
        auto t = game::actors::YObjectData::create(name, std::string(), std::string());
        t->typeName = "light";
        auto o = game::actors::YObject::create(t, false);
        // Values may be numbers or text. The tests use both, because the behaviour has to read
        // "176" and 176 alike.
        for (const auto& [n, v] : statistics) o->setStatistic(n, v);
        Player::inventory.push_back(o);
    }
    // The attribute is written before the behaviour is attached, because a lamp that was in use is
    // already lit when its behaviour starts.
    void hold(bool usingLamp = false) {
        (*engine->gameAttributes)["Using Lamp"] = Dynamic(usingLamp);
        carrier = actor(type(1, 16, 16), 40, 40);
        lamp = attach<Design_553_553_HoldsLamp>(carrier, "Holds Lamp", "scripts.Design_553_553_HoldsLamp",
                                                [](Design_553_553_HoldsLamp&) {});
    }
    // The behaviour notices a change of cell while its actor is drawn, so the frame is followed by
    // a direct call of the drawing listeners with a fresh canvas at 0, 0.
    void drawn() {
        frame();
        call(carrier->whenDrawingListeners, {Dynamic(std::make_shared<com::corvex::graphics::G>()), Dynamic(0),
                                             Dynamic(0)});
    }
    // Always asks for "Oil Lamp", whatever "Current Lamp" says, so its fuel can still be read
    // after another lamp, or none, has been chosen.
    Dynamic stat(const char* name) { return Player::getStatFromInventory("Oil Lamp", name); }
    std::string attribute(const char* name) { return (*engine->gameAttributes)[name].toText(); }
    // Compares pointers, so it is true only when this very carrier is among the light sources.
    bool isLight() const {
        for (const auto& a : game::iso::IsometricLight::illuminates)
            if (a == carrier) return true;
        return false;
    }
};

TEST_F(HoldsLamp, EnableLampLightsWithTheLampsReachAndPowerAndRelightsOnACellChange) {
    // The radius is given as text on purpose; the reach below still has to come out as the number
    // 176.
    carry("Oil Lamp", {{"Light Radius", Dynamic(std::string("176"))}, {"Light Power", Dynamic(0.8)}});
    (*engine->gameAttributes)["Current Lamp"] = Dynamic(std::string("Oil Lamp"));
    hold();
    EXPECT_FALSE(lamp->_Illuminated) << "dark until enablelamp";
    lamp->_customEvent_enablelamp();
    EXPECT_TRUE(isLight());
    EXPECT_EQ(IsometricActor::getActorLightReach(carrier), 176);
    EXPECT_EQ(IsometricActor::getActorLightPower(carrier), 0.8);
    EXPECT_EQ(IsometricActor::gridLightOffsetZ(carrier), 20) << "the light sits above the actor";
    EXPECT_TRUE(lamp->_Illuminated);
    EXPECT_EQ(attribute("Using Lamp"), "true");

    // Within the cell nothing is relit; a new cell relights every light.
    game::render::DrawStack::updateLights = false;
    // With cells 32 wide, moving from 40 to 44 stays in column 1. The next move, to 84, reaches
    // column 2. Measured at the centre, 48, 52 and 92, the result is the same.
    carrier->setX(carrier->getX() + 4);
    drawn();
    EXPECT_FALSE(game::render::DrawStack::updateLights) << "the same cell";
    carrier->setX(carrier->getX() + 40);
    drawn();
    EXPECT_TRUE(game::render::DrawStack::updateLights) << "the next cell";

    // Without the lamp's item the light reaches nowhere.
    (*engine->gameAttributes)["Current Lamp"] = Dynamic(std::string("Candle"));
    // Enabling again reads "Current Lamp" anew. No item is called "Candle", so the reach falls
    // from 176 to 0 instead of keeping the old value.
    lamp->_customEvent_enablelamp();
    EXPECT_EQ(IsometricActor::getActorLightReach(carrier), 0);
}

TEST_F(HoldsLamp, FuelBurnsEveryTwelveSecondsAndTheLightGoesOutBelowOne) {
    // Each burn takes the Burn Rate from the Fuel, so 5 goes to 3, 1 and then -1 at 12, 24 and 36
    // seconds of light.
    carry("Oil Lamp", {{"Light Radius", Dynamic(160)}, {"Light Power", Dynamic(1)}, {"Fuel", Dynamic(5)},
                       {"Burn Rate", Dynamic(2)}});
    (*engine->gameAttributes)["Current Lamp"] = Dynamic(std::string("Oil Lamp"));
    hold();
    // Two full burn periods pass in the dark, so a timer that ignored the light would have left 1
    // instead of 5.
    run(24000);
    EXPECT_EQ(stat("Fuel").toInt(), 5) << "a dark lamp burns nothing";
    lamp->_customEvent_enablelamp();
    run(12000);
    EXPECT_EQ(stat("Fuel").toInt(), 3);
    run(12000);
    EXPECT_EQ(stat("Fuel").toInt(), 1);
    // A fuel of exactly 1 still burns: the light goes out below one, not at it.
    EXPECT_TRUE(hud->lines.empty());
    run(12000);
    // The last burn is taken in full and not cut off at zero.
    EXPECT_EQ(stat("Fuel").toInt(), -1);
    EXPECT_EQ(hud->lines, std::vector<std::string>{"The light goes out!"});
    // Going out also zeroes the item's Burn Rate and resets both attributes, so neither this lamp
    // nor a later scene goes on burning.
    EXPECT_EQ(stat("Burn Rate").toInt(), 0);
    EXPECT_EQ(attribute("Current Lamp"), "");
    EXPECT_EQ(attribute("Using Lamp"), "false");
    EXPECT_FALSE(isLight());
    EXPECT_FALSE(lamp->_Illuminated);
    // Two more periods would bring two more messages if the lamp were still being checked.
    run(24000);
    EXPECT_EQ(hud->lines.size(), 1u) << "out for good";
}

TEST_F(HoldsLamp, ALampLitInTheLastSceneBurnsFromItsStartAndWithoutAnItemGoesOut) {
    // "Using Lamp" keeps the lamp lit across scenes: it burns before any
    // enablelamp, and with no item under "Current Lamp" it has no fuel.
    carry("Oil Lamp", {{"Fuel", Dynamic(std::string("3.5"))}, {"Burn Rate", Dynamic(std::string("1"))}});
    (*engine->gameAttributes)["Current Lamp"] = Dynamic(std::string("Oil Lamp"));
    // Lit from the start without any event, so the first burn comes 12 seconds after this call.
    hold(true);
    EXPECT_TRUE(lamp->_Illuminated);
    // 3.5 less 1 leaves 2.5. Reading either text as a whole number would lose the half.
    run(12000);
    EXPECT_EQ(stat("Fuel").toFloat(), 2.5) << "a decimal fuel stays decimal";
    (*engine->gameAttributes)["Current Lamp"] = Dynamic(std::string());
    // The burn looks up the lamp by the current name, finds no item and puts the light out. The
    // Oil Lamp itself is not touched and keeps its 2.5.
    run(12000);
    EXPECT_EQ(hud->lines, std::vector<std::string>{"The light goes out!"});
    EXPECT_EQ(stat("Fuel").toFloat(), 2.5) << "no item of the empty name";
}

}  // namespace
}  // namespace room_test
