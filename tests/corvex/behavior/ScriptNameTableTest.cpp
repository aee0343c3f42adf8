// The scripting interface answers by exactly the names of its method table:
// every name listed here, and no other, on the Script class.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"
#include "runtime/List.h"

namespace {

// The seven instance fields, in the order listFields reports them.
const char* const scriptFields =
    "wrapper propertyChangeListeners equalityPairs checkProperties nameMap attributeTweens scriptInit";

// Instance methods, reached on a script object.
const char* const scriptMethods =
    "clearListeners disableThisBehavior forwardMessage init addActorEntersRegionListener "
    "addActorExitsRegionListener addActorPositionListener addActorTypeGroupPositionListener "
    "addAnyGamepadPressedListener addAnyGamepadReleasedListener addAnyKeyPressedListener "
    "addAnyKeyReleasedListener addCollisionListener addFocusChangeListener addFullscreenListener "
    "addGameCenterListener addGameScaleListener addKeyStateListener addMobileAdListener "
    "addMobileKeyboardListener addMouseDraggedListener addMouseMovedListener addMouseOverActorListener "
    "addMousePressedListener addMouseReleasedListener addMultiTouchEndListener addMultiTouchMoveListener "
    "addMultiTouchStartListener addPauseListener addPropertyChangeListener addSceneCollisionListener "
    "addScreenSizeListener addSoundListener addSwipeListener addWhenCreatedListener "
    "addWhenDrawingListener addWhenKilledListener addWhenTypeGroupCreatedListener "
    "addWhenTypeGroupKilledListener addWhenUpdatedListener abortTweenNumber internalGetGroup pauseTweens "
    "propertyChanged toInternalName tweenNumber unpauseTweens ";

// Class-level fields.
const char* const scriptStaticFields =
    "engine mpx mpy mrx mry dummyVec dummyRect dummyPoint lastCreatedActor lastCreatedJoint lastCreatedRegion "
    "lastCreatedTerrainRegion imageApiAutoscale";

// Class-level methods, reached on the Script class.
const char* const scriptStaticMethods =
    "disableBehaviorForScene enableBehaviorForScene exitGame isBehaviorEnabledForScene sceneHasBehavior "
    "getGameAttribute getValueForScene sayToScene setGameAttribute setValueForScene shoutToScene "
    "getStepSize isTransitioning pause pauseAll runLater runPeriodically setTimeScale unpause unpauseAll "
    "checkData loadData loadGame resetStatics saveData saveGame getMousePressedX getMousePressedY "
    "getMouseReleasedX getMouseReleasedY getMouseWorldX getMouseWorldY getMouseX getMouseY hideCursor "
    "hideKeyboard isCtrlDown isKeyDown isKeyPressed isKeyReleased isMouseDown isMousePressed "
    "isMouseReleased isShiftDown setKeyboardText showCursor showKeyboard simulateKeyPress "
    "simulateKeyRelease createActor createActorInNextScene createBoxRegion createCircularRegion "
    "createRecycledActor createRecycledActorOnLayer getActor getActorGroup getActorsInRegion "
    "getActorsOfType getActorType getActorTypeByName getAllActorTypes getAllRegions getGroupByName "
    "getLastCreatedActor getLastCreatedRegion getRegion isInRegion makeActorNotPassThroughTerrain "
    "makeActorPassThroughTerrain recycleActor removeRegion disableDebugDrawing enableDebugDrawing "
    "getCamera getCurrentScene getCurrentSceneName getIDForScene getScene getSceneHeight getSceneWidth "
    "getScreenHeight getScreenWidth getScreenX getScreenXCenter getScreenY getScreenYCenter "
    "getStageHeight getStageWidth reloadCurrentScene setColorBackground setOffscreenTolerance "
    "startShakingScreen stopShakingScreen switchScene toggleFullScreen addBackgroundFromImage "
    "changeBackgroundImage addBackground addTileLayer changeBackground createDynamicTile fadeTileLayerTo "
    "getBottomLayer getMiddleLayer getTileAt getTileColIDAt getTileDataAt getTileDataForCollision "
    "getTileForCollision getTileHeight getTileIDAt getTileLayerAt getTileLayerOpacity getTilePosition "
    "getTilesetIDAt getTilesetIDByName getTileWidth getTopLayer hideTileLayer removeTileAt "
    "setBlendModeForLayer setDrawingLayer setDrawingLayerToActorLayer setDrawingLayerToSceneLayer "
    "setScrollFactorForLayer setScrollSpeedForBackground setTileAt showTileLayer tileCollisionAt "
    "tileExistsAt enableContinuousCollisions getGravity setGravity toPhysicalUnits toPixelUnits "
    "attachImageToActor attachImageToHUD attachImageToLayer bringImageBack bringImageForward "
    "bringImageToBack bringImagetoFront captureScreenshot clearFiltersForImage clearImage "
    "clearImagePartially clearImageUsingMask drawImageOnImage drawTextOnImage fadeImageTo fillImage "
    "filterImage flipImageHorizontal flipImageVertical getExternalImage getImageForActor getOrderForImage "
    "getSubImage growImageTo imageFromText imageGetPixel imageSetPixel imageSwapColor imageToText "
    "loadImageFromURL moveImageBy moveImageTo newImage removeImage resizeImage retainImageUsingMask "
    "setFilterForImage setOrderForImage setOriginForImage setXForImage setYForImage spinImageBy "
    "spinImageTo createBlindsIn createBlindsOut createBrightnessFilter createBubblesIn createBubblesOut "
    "createCircleIn createCircleOut createCrossfadeTransition createFadeIn createFadeOut "
    "createGrayscaleFilter createHueFilter createNegativeFilter createPixelizeIn createPixelizeOut "
    "createRectangleIn createRectangleOut createSaturationFilter createSepiaFilter "
    "createSlideDownTransition createSlideLeftTransition createSlideRightTransition createSlideTransition "
    "createSlideUpTransition createTintFilter fadeForAllSounds fadeInForAllSounds fadeInSoundOnChannel "
    "fadeOutForAllSounds fadeOutSoundOnChannel fadeSoundOnChannel getPositionForChannel getSound "
    "getSoundByName getSoundLength getSoundLengthForChannel loopSound loopSoundOnChannel mute "
    "pauseSoundOnChannel playSound playSoundOnChannel resumeSoundOnChannel setPanningForChannel "
    "setPositionForChannel setVolumeForAllSounds setVolumeForChannel stopAllSounds stopSoundOnChannel "
    "unmute asBoolean asNumber charFromCharCode convertToPseudoUnicode fromBase64 getDefaultValue getFont "
    "hasValue isPrimitive randomFloat randomFloatBetween randomInt sameAs sameAsAny strCompare "
    "strCompareAfter strCompareBefore toBase64 atlasIsLoaded loadAtlas unloadAtlas defaultURLHandler "
    "gameURL gameCenterGetPlayerID gameCenterGetPlayerName gameCenterInitialize gameCenterIsAuthenticated "
    "gameCenterResetAchievements gameCenterShowAchievements gameCenterShowBanner "
    "gameCenterShowLeaderboard gameCenterSubmitAchievement gameCenterSubmitScore getCompletedGPGQuests "
    "getGPGConnectionInfo incrementGPGAchievement initGooglePlayGames kongregateGetUserID "
    "kongregateGetUsername kongregateInitAPI kongregateIsGuest kongregateSubmitStat newgroundsHelper "
    "newgroundsSetMedalPosition newgroundsShowAd newgroundsShowScore newgroundsSubmitScore "
    "newgroundsUnlockMedal openURLInBrowser postToURL setIconBadgeNumber showAlert showGPGAchievements "
    "showGPGLeaderboard showGPGLeaderboards showGPGQuests simpleTweet stopGooglePlayGames submitGPGScore "
    "unlockGPGAchievement updateGPGEvent vibrate visitURL ";

// Splits a list at white space, so line joins and the blank at the end of some lists do no harm. A
// multiset keeps repeats: a name written twice counts twice, and the comparison with the class
// then fails instead of hiding the slip.
std::multiset<std::string> words(const char* text) {
    std::istringstream in(text);
    std::multiset<std::string> out;
    for (std::string w; in >> w;) out.insert(w);
    return out;
}

// Works for any range whose elements have a name, which lets the four member tables share it. The
// names are copied into strings, so the result has the same type as that of words and the two can
// be compared directly.
template <class C>
std::multiset<std::string> names(const C& entries) {
    std::multiset<std::string> out;
    for (const auto& e : entries) out.insert(std::string(e.name));
    return out;
}

// Looks the class up by its registered name, the way a caller that knows just the name would. A
// missing registration is recorded as a failure, and the class's own description is returned so
// that the reference stays valid and the test can go on. EXPECT is used because the ASSERT macros
// cannot appear in a function that returns a value.
const runtime::ClassInfo& scriptClass() {
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.behavior.Script");
    EXPECT_TRUE(cls);
    return cls ? *cls : com::corvex::behavior::Script::staticClassInfo();
}

TEST(ScriptNameTable, AnswersExactlyTheListedNames) {
    const runtime::ClassInfo& cls = scriptClass();
    // The counts guard the lists themselves. Dropping a name from both a list and the class would
    // still compare equal below, but changes the count here. Adding or removing a member therefore
    // means updating the list and its number together.
    EXPECT_EQ(words(scriptFields).size(), 7u);
    EXPECT_EQ(words(scriptMethods).size(), 47u);
    EXPECT_EQ(words(scriptStaticFields).size(), 13u);
    EXPECT_EQ(words(scriptStaticMethods).size(), 292u);

    // Equality of multisets works both ways: a name missing from the class fails, and so does an
    // extra one. The order plays no part here. For the instance fields it is checked in the next
    // test.
    EXPECT_EQ(names(cls.fields()), words(scriptFields));
    EXPECT_EQ(names(cls.methods()), words(scriptMethods));
    EXPECT_EQ(names(cls.staticFields()), words(scriptStaticFields));
    // Instance and class-level members are compared separately, so a method that moved from one
    // group to the other fails in two places even though its name still exists.
    EXPECT_EQ(names(cls.staticMethods()), words(scriptStaticMethods));
}

TEST(ScriptNameTable, FieldsListInOrderAndClassLevelNamesStayOnTheClass) {
    // A scene script stands in for the base class, as an ordinary object that can be asked for its
    // fields. The result must still be exactly the seven names, so SceneScript may not list any of
    // its own.
    auto script = std::make_shared<com::corvex::behavior::SceneScript>();
    runtime::List listed;
    // The names are added to the list passed in, which starts empty here.
    script->listFields(listed);
    std::string joined;
    // Joined with single blanks and none in front, the names can be compared with scriptFields as
    // one text. That makes the order count, which the multisets above ignore, so a new field has
    // to be inserted in that text at the place where listFields reports it.
    for (const runtime::Dynamic& n : listed) joined += (joined.empty() ? "" : " ") + n.text();
    EXPECT_EQ(joined, scriptFields);

    // A class-level method is not found on a behaviour, only on the class.
    EXPECT_TRUE(script->getFieldByName("getActor").isNull());
    // The answer is a pair: whether the name exists, and its value. The separate flag lets a
    // caller tell a class-level field that holds null from a name that is not there.
    auto [found, value] = scriptClass().getStaticByName("getActor");
    EXPECT_TRUE(found);
    EXPECT_TRUE(value.isFunction());
    // The four constants answer nothing by name.
    for (const char* constant : {"FRONT", "MIDDLE", "BACK", "CHANNELS"})
        EXPECT_FALSE(scriptClass().getStaticByName(constant).first) << constant;
}

TEST(ScriptNameTable, WritingFieldsByNameConverts) {
    auto script = std::make_shared<com::corvex::behavior::SceneScript>();
    // A value of the wrong kind is not rejected. A number cannot become a map, so the field ends
    // up null, and code that uses nameMap after such a write has to expect that.
    script->setFieldByName("nameMap", runtime::Dynamic(3));
    EXPECT_EQ(script->nameMap, nullptr);
    // Set to true first, so that the false seen below can come from nothing but the write.
    script->scriptInit = true;
    // Converting a number to a boolean is not a test for non-zero: 0.5 ends up false.
    script->setFieldByName("scriptInit", runtime::Dynamic(0.5));
    EXPECT_FALSE(script->scriptInit);
    try {
        script->setFieldByName("noSuchField", runtime::Dynamic(1));
        // Reached only if the line before did not throw. Without it, a write that was silently
        // accepted would let the test pass.
        ADD_FAILURE() << "an unknown field was written";
    } catch (const runtime::Failure& f) {
        // The message carries the field name directly after the colon, without a blank. The whole
        // text is compared, so a change in wording shows up here.
        EXPECT_EQ(f.text(), "Invalid field:noSuchField");
    }

    // mpx is static and shared with the other tests in the process, so its value is kept and put
    // back at the end. The checks in between are EXPECTs, which carry on after a failure, so a
    // failed one does not skip the restoring line.
    const double mpx = com::corvex::behavior::Script::mpx;
    // The text "12.5" is converted to the number 12.5 on its way into the numeric field, and the
    // true result says that the name was found.
    EXPECT_TRUE(scriptClass().setStaticByName("mpx", runtime::Dynamic("12.5")));
    EXPECT_EQ(com::corvex::behavior::Script::mpx, 12.5);
    // An unknown class-level name is reported by a false result, not by an exception as for an
    // object's field. A caller that ignores the result will not notice that nothing was written.
    EXPECT_FALSE(scriptClass().setStaticByName("noSuchStatic", runtime::Dynamic(1)));
    com::corvex::behavior::Script::mpx = mpx;
}

TEST(ScriptNameTable, MethodValuesOfOneMemberOfOneScriptAreEqual) {
    auto a = std::make_shared<com::corvex::behavior::SceneScript>();
    auto b = std::make_shared<com::corvex::behavior::SceneScript>();
    // Each side asks for the method anew, so the two values come from separate lookups. They must
    // still be equal, which holds if equality goes by the object and the member and not by the
    // individual function value.
    EXPECT_EQ(a->getFieldByName("addWhenUpdatedListener"), a->getFieldByName("addWhenUpdatedListener"));
    // The same member of another script is a different value, although both objects have the same
    // class. Equality that looked at the member alone would confuse the methods of two scripts.
    EXPECT_FALSE(a->getFieldByName("addWhenUpdatedListener") == b->getFieldByName("addWhenUpdatedListener"));
}

}  // namespace
