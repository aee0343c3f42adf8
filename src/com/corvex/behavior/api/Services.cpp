// Outside services (stand-ins that do nothing here) and web addresses.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

void Script::hideKeyboard() { CORVEX_UNBUILT(); }
void Script::setKeyboardText(const std::string&) { CORVEX_UNBUILT(); }
void Script::showKeyboard() { CORVEX_UNBUILT(); }
void Script::toggleFullScreen() { CORVEX_UNBUILT(); }
bool Script::getGPGConnectionInfo(std::int32_t) { CORVEX_UNBUILT(); }
void Script::incrementGPGAchievement(const std::string&, std::int32_t) { CORVEX_UNBUILT(); }
void Script::initGooglePlayGames() { CORVEX_UNBUILT(); }
std::int32_t Script::kongregateGetUserID() { CORVEX_UNBUILT(); }
std::string Script::kongregateGetUsername() { CORVEX_UNBUILT(); }
void Script::kongregateInitAPI() { CORVEX_UNBUILT(); }
bool Script::kongregateIsGuest() { CORVEX_UNBUILT(); }
void Script::kongregateSubmitStat(const std::string&, double) { CORVEX_UNBUILT(); }
void Script::newgroundsHelper(MouseEventPtr) { CORVEX_UNBUILT(); }
void Script::newgroundsSetMedalPosition(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void Script::newgroundsShowAd() { CORVEX_UNBUILT(); }
void Script::newgroundsShowScore(const std::string&) { CORVEX_UNBUILT(); }
void Script::newgroundsSubmitScore(const std::string&, double) { CORVEX_UNBUILT(); }
void Script::newgroundsUnlockMedal(const std::string&) { CORVEX_UNBUILT(); }
void Script::openURLInBrowser(const std::string&) { CORVEX_UNBUILT(); }
void Script::postToURL(const std::string&, const runtime::NullableText&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::setIconBadgeNumber(std::int32_t) { CORVEX_UNBUILT(); }
void Script::showAlert(const std::string&, const std::string&) { CORVEX_UNBUILT(); }
void Script::showGPGAchievements() { CORVEX_UNBUILT(); }
void Script::showGPGLeaderboard(const std::string&) { CORVEX_UNBUILT(); }
void Script::showGPGLeaderboards() { CORVEX_UNBUILT(); }
void Script::showGPGQuests() { CORVEX_UNBUILT(); }
void Script::simpleTweet(const std::string&, const std::string&) { CORVEX_UNBUILT(); }
void Script::stopGooglePlayGames() { CORVEX_UNBUILT(); }
void Script::submitGPGScore(const std::string&, std::int32_t) { CORVEX_UNBUILT(); }
void Script::unlockGPGAchievement(const std::string&) { CORVEX_UNBUILT(); }
void Script::updateGPGEvent(const std::string&, std::int32_t) { CORVEX_UNBUILT(); }
void Script::vibrate(std::optional<double>) { CORVEX_UNBUILT(); }
void Script::visitURL(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
