// The room's behaviours by name: every display name of a behaviour's name
// map leads to a field its member table answers, its events and blocks are
// answered, and the arrow tables answer their class-level names.

#include "RoomStage.h"

#include "com/corvex/behavior/Script.h"
#include "support/ByNameTables.h"

namespace room_test {
namespace {

// Runs a single test over a table of class names. Each row's class is attached by name, to an
// actor of its own or to the scene, and the name map that the instance carries is then compared
// with the member table found for the class. The row's events and blocks go on to expectByNameRow
// for their own check. The class-level names of scripts.Macros take that check once, after the
// loop, with no instance attached. A behaviour is covered only if it has a row here.
struct Row {
    const char* className;
    // True attaches the behaviour to a new actor at 0, 0; false passes a null actor, which
    // attaches it to the scene.
    bool actor;
    const char* members;  ///< events and blocks, blank-separated
};

// An empty member list does not skip the row: its name map is still checked, and so are the two
// names that the loop puts in front of every list.
const Row rows[] = {
    {"scripts.Design_207_207_LoadMetaScene", false,
     "_customEvent_Initialize _customEvent_PlacePlayer _customEvent_InitVariables _customEvent_RegenerateSightMap"},
    {"scripts.Design_204_204_LoadMeta", true, "_customEvent_doLoad"},
    {"scripts.Design_325_325_GridSceneExit", false,
     "_customBlock_gse_register _customBlock_doExit _customBlock_do_exit3 _customEvent_ExitReload "
     "_customEvent_PrepExitReload"},
    {"scripts.Design_323_323_ExitTileBehavior", true, ""},
    {"scripts.Design_651_651_GeneralGameManager", false, "_customBlock_GMM_Sector _customEvent_UpdatePlayerSector"},
    {"scripts.Design_644_644_CameraFollow", true,
     "_customEvent_CameraInitialize _customEvent_focusCamera _customEvent_setCamera"},
    {"scripts.Design_747_747_Projectile", true, ""},
    {"scripts.Design_742_742_GeneralSprite", true, ""},
    {"scripts.Design_722_722_NPC", true, "_customEvent_InitializeStateManager"},
    {"scripts.Design_693_693_EnemyManagerB", true, ""},
    {"scripts.Design_320_320_AnimatedImageBehavior", true, ""},
    {"scripts.Design_647_647_PlayerStartFlag", true, "_customEvent_PlacePlayer _customEvent_Discard"},
    {"scripts.Design_11_11_IsometricActor", true, ""},
    {"scripts.Design_666_666_PlayerInventoryManager", true, "_customEvent_Ready"},
    {"scripts.Design_467_467_LightHandler", false, ""},
    {"scripts.Design_42_42_HasShadow", true, ""},
    {"scripts.Design_199_199", true, "_customEvent_Initialize"},
    {"scripts.Design_196_196", true, "_customEvent_Initialize"},
    {"scripts.Design_195_195", true, "_customEvent_Initialize"},
    {"scripts.Design_209_209", true, ""},
    {"scripts.Design_24_24_IsometricFloor", true, "_customEvent_Initialize"},
    {"scripts.Design_285_285_IsometricPhysics", false, "_customEvent_EnableGravity _customEvent_EnableVelocity"},
    {"scripts.Design_208_208_IsometricRenderer", false, "_customEvent_Initialize"},
    {"scripts.Design_28_28_IsometricJump", true, ""},
    {"scripts.Design_27_27_4WayMovement", true,
     "_customEvent_MoveUp _customEvent_MoveDown _customEvent_MoveLeft _customEvent_MoveRight _customEvent_Ready"},
    {"scripts.Design_59_59_Illuminate", true, "_customEvent_Initialize"},
    {"scripts.Design_56_56_WallLighting", true, "_customEvent_Initialize"},
    {"scripts.Design_66_66_FloorLighting", true, "_customEvent_Initialize"},
    {"scripts.Design_688_688_LightBlocking", true, ""},
    {"scripts.Design_198_198", true, "_customEvent_Initialize"},
    {"scripts.Design_197_197", true, "_customEvent_Initialize"},
};

struct RoomByName : RoomStage {};

TEST_F(RoomByName, EveryDisplayNameLeadsToAnAnsweredField) {
    const ActorTypePtr body = type(1, 16, 16);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.className);
        ActorPtr a = r.actor ? actor(body, 0, 0) : nullptr;
        // The rows have no C++ type in common but Script, so the class comes from its name alone
        // and the setup callback has nothing to set.
        auto b = attach<com::corvex::behavior::Script>(a, "B", r.className, [](auto&) {});
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->nameMap);
        const runtime::ClassInfo* cls = runtime::classes::find(r.className);
        ASSERT_TRUE(cls);
        // A field or a property will do as the target. A failed entry is reported and the loop
        // goes on, whereas the assertions above end the whole test, with the rows after it.
        for (const auto& [display, field] : *b->nameMap)
            EXPECT_TRUE(cls->lookupField(field.toText()) || cls->lookupProperty(field.toText()))
                << display << " -> " << field.toText();
        // For LoadMeta this gives "init forwardMessage _customEvent_doLoad". The string is a named
        // local because the row below takes its c_str(), which has to stay valid during the call.
        const std::string members = std::string("init forwardMessage ") + r.members;
        expectByNameRow(ByNameRow{r.className, members.c_str(), ""});
    }
    const ByNameRow macros{"scripts.Macros", "",
                           "dirCodes xKeyDirs yKeyDirs xDirs yDirs motionCode directionCode xDirKey yDirKey xDir yDir"};
    expectByNameRow(macros);
}

}  // namespace
}  // namespace room_test
