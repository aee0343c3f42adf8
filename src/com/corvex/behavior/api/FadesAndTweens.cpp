// Number tweens and the game-centre stand-ins.

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "com/corvex/utils/motion/TweenManager.h"

namespace com::corvex::behavior {

// Cancels the tween running under this attribute name. An unknown name, a missing map or an entry
// that is not a TweenFloat is ignored. The entry itself stays in attributeTweens.
void Script::abortTweenNumber(const std::string& attributeName) {
    if (!attributeTweens) return;
    auto it = attributeTweens->find(attributeName);
    if (it == attributeTweens->end()) return;
    if (auto tween = it->second.objectAs<utils::motion::TweenFloat>()) utils::motion::TweenManager::cancel(tween);
}

// This desktop game has no game-centre service: the calls answer as a
// signed-out player would.
std::string Script::gameCenterGetPlayerID() { return "None"; }
std::string Script::gameCenterGetPlayerName() { return "None"; }
// The void calls that follow do nothing and ignore their arguments, so scripts can call them in
// any order.
void Script::gameCenterInitialize() {}
bool Script::gameCenterIsAuthenticated() { return false; }
void Script::gameCenterResetAchievements() {}
void Script::gameCenterShowAchievements() {}
void Script::gameCenterShowBanner(const std::string&, const std::string&) {}
void Script::gameCenterShowLeaderboard(const std::string&) {}
void Script::gameCenterSubmitAchievement(const std::string&, double) {}
void Script::gameCenterSubmitScore(double, const std::string&) {}
// A new empty list for each call, so a caller may change it without affecting another.
runtime::ListPtr Script::getCompletedGPGQuests() { return std::make_shared<runtime::List>(); }

}  // namespace com::corvex::behavior
