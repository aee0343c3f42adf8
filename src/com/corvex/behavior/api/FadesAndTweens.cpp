// Sound fades, number tweens and the game-centre stand-ins.

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "com/corvex/utils/motion/TweenManager.h"

namespace com::corvex::behavior {

namespace {

using models::SoundChannel;

// The engine's channel of that number; null outside 0..31 or before the engine.
std::shared_ptr<SoundChannel> channel(std::int32_t n) {
    if (!Script::engine || !Script::engine->channels || n < 0) return nullptr;
    const auto& list = *Script::engine->channels;
    if (static_cast<std::size_t>(n) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(n)].objectAs<SoundChannel>();
}

template <class F>
void forAllChannels(F f) {
    for (std::int32_t i = 0; i < Script::CHANNELS; ++i)
        if (auto c = channel(i)) f(*c);
}

}  // namespace

void Script::abortTweenNumber(const std::string& attributeName) {
    if (!attributeTweens) return;
    auto it = attributeTweens->find(attributeName);
    if (it == attributeTweens->end()) return;
    if (auto tween = it->second.objectAs<utils::motion::TweenFloat>()) utils::motion::TweenManager::cancel(tween);
}

void Script::fadeForAllSounds(double time, double percent) {
    const double volume = percent / 100.0;
    forAllChannels([&](SoundChannel& c) { c.fadeSound(time, volume); });
}

void Script::fadeInForAllSounds(double time) {
    forAllChannels([&](SoundChannel& c) { c.fadeInSound(time); });
}

void Script::fadeInSoundOnChannel(std::int32_t channelNum, double time) {
    if (auto c = channel(channelNum)) c->fadeInSound(time);
}

void Script::fadeOutForAllSounds(double time) {
    forAllChannels([&](SoundChannel& c) { c.fadeOutSound(time); });
}

void Script::fadeOutSoundOnChannel(std::int32_t channelNum, double time) {
    if (auto c = channel(channelNum)) c->fadeOutSound(time);
}

void Script::fadeSoundOnChannel(std::int32_t channelNum, double time, double percent) {
    if (auto c = channel(channelNum)) c->fadeSound(time, percent / 100.0);
}

// This desktop game has no game-centre service: the calls answer as a
// signed-out player would.
std::string Script::gameCenterGetPlayerID() { return "None"; }
std::string Script::gameCenterGetPlayerName() { return "None"; }
void Script::gameCenterInitialize() {}
bool Script::gameCenterIsAuthenticated() { return false; }
void Script::gameCenterResetAchievements() {}
void Script::gameCenterShowAchievements() {}
void Script::gameCenterShowBanner(const std::string&, const std::string&) {}
void Script::gameCenterShowLeaderboard(const std::string&) {}
void Script::gameCenterSubmitAchievement(const std::string&, double) {}
void Script::gameCenterSubmitScore(double, const std::string&) {}
runtime::ListPtr Script::getCompletedGPGQuests() { return std::make_shared<runtime::List>(); }

}  // namespace com::corvex::behavior
