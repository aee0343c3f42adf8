// Sound fades, number tweens and the game-centre stand-ins.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

void Script::abortTweenNumber(const std::string&) { CORVEX_UNBUILT(); }
void Script::fadeForAllSounds(double, double) { CORVEX_UNBUILT(); }
void Script::fadeInForAllSounds(double) { CORVEX_UNBUILT(); }
void Script::fadeInSoundOnChannel(std::int32_t, double) { CORVEX_UNBUILT(); }
void Script::fadeOutForAllSounds(double) { CORVEX_UNBUILT(); }
void Script::fadeOutSoundOnChannel(std::int32_t, double) { CORVEX_UNBUILT(); }
void Script::fadeSoundOnChannel(std::int32_t, double, double) { CORVEX_UNBUILT(); }
std::string Script::gameCenterGetPlayerID() { CORVEX_UNBUILT(); }
std::string Script::gameCenterGetPlayerName() { CORVEX_UNBUILT(); }
void Script::gameCenterInitialize() { CORVEX_UNBUILT(); }
bool Script::gameCenterIsAuthenticated() { CORVEX_UNBUILT(); }
void Script::gameCenterResetAchievements() { CORVEX_UNBUILT(); }
void Script::gameCenterShowAchievements() { CORVEX_UNBUILT(); }
void Script::gameCenterShowBanner(const std::string&, const std::string&) { CORVEX_UNBUILT(); }
void Script::gameCenterShowLeaderboard(const std::string&) { CORVEX_UNBUILT(); }
void Script::gameCenterSubmitAchievement(const std::string&, double) { CORVEX_UNBUILT(); }
void Script::gameCenterSubmitScore(double, const std::string&) { CORVEX_UNBUILT(); }
runtime::ListPtr Script::getCompletedGPGQuests() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
