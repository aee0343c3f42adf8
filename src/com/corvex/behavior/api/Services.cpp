// Outside services (stand-ins that do nothing here) and web addresses.
//
// The game-service and device operations answer as a desktop without those
// services does: nothing happens and the queries give their guest answers.
// Addresses go to the platform's web layer: an address is opened by handing
// it to the browser opener as one argument (never through a shell), and only
// http and https addresses are opened or requested.

#include <memory>
#include <string>
#include <utility>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/TimedTask.h"
#include "platform/display/Event.h"
#include "platform/web/Browser.h"
#include "platform/web/UrlLoader.h"
#include "platform/web/UrlTools.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace com::corvex::behavior {

namespace {

/// The share page of simpleTweet; the message goes into its `status` value.
constexpr const char* shareEndpoint = "https://twitter.com/home?status=";

/// The completion callable of a request: the caller's, else defaultURLHandler.
runtime::Dynamic completionHandler(const runtime::Dynamic& fn) {
    if (!fn.isNull()) return fn;
    return runtime::makeFunction(
        [](const runtime::List& args) {
            Script::defaultURLHandler(args.empty() ? nullptr : args[0].objectAs<platform::Event>());
        },
        1);
}

/// Starts a request whose "complete" event reaches the handler; an address
/// that is not http or https is refused with a trace and nothing is sent.
std::shared_ptr<platform::web::UrlLoader> startRequest(const std::string& url, platform::web::UrlLoader::Request req,
                                                       const runtime::Dynamic& fn) {
    if (!platform::web::parseHttpUrl(url)) {
        RUNTIME_TRACE("Refused web address (only http and https are requested): " + url);
        return nullptr;
    }
    auto loader = std::make_shared<platform::web::UrlLoader>();
    runtime::Dynamic handler = completionHandler(fn);
    loader->onComplete.push_back([handler](platform::web::UrlLoader&) {
        auto event = std::make_shared<platform::Event>("complete");
        try {
            handler.call(runtime::List{runtime::Dynamic(event)});
        } catch (const std::exception& e) {
            RUNTIME_TRACE(std::string("Error in URL completion handler: ") + e.what());
        }
    });
    req.url = url;
    loader->load(std::move(req));
    return loader;
}

}  // namespace

void Script::hideKeyboard() {}
void Script::setKeyboardText(const std::string&) {}
void Script::showKeyboard() {}

void Script::toggleFullScreen() {
    if (engine) engine->toggleFullScreen();
}

bool Script::getGPGConnectionInfo(std::int32_t) { return false; }
void Script::incrementGPGAchievement(const std::string&, std::int32_t) {}
void Script::initGooglePlayGames() {}
std::int32_t Script::kongregateGetUserID() { return 0; }
std::string Script::kongregateGetUsername() { return "Guest"; }
void Script::kongregateInitAPI() {}
bool Script::kongregateIsGuest() { return true; }
void Script::kongregateSubmitStat(const std::string&, double) {}
void Script::newgroundsHelper(MouseEventPtr) {}
void Script::newgroundsSetMedalPosition(std::int32_t, std::int32_t) {}
void Script::newgroundsShowAd() {}
void Script::newgroundsShowScore(const std::string&) {}
void Script::newgroundsSubmitScore(const std::string&, double) {}
void Script::newgroundsUnlockMedal(const std::string&) {}

void Script::openURLInBrowser(const std::string& url) {
    std::string error;
    if (!platform::web::openInBrowser(url, &error)) RUNTIME_TRACE("Could not open address " + url + ": " + error);
}

void Script::postToURL(const std::string& url, const runtime::NullableText& data, const runtime::Dynamic& fn) {
    platform::web::UrlLoader::Request req;
    req.method = "POST";
    if (data) req.variables = platform::web::parseVariables(*data);
    auto loader = startRequest(url, std::move(req), fn);
    if (!loader) return;
    // The post is closed 500 ms of game time after it began, answered or not.
    runtime::Dynamic closer = runtime::makeFunction([loader](const runtime::List&) { loader->close(); }, 1);
    if (engine) runLater(500, closer, nullptr);
}

void Script::setIconBadgeNumber(std::int32_t) {}
void Script::showAlert(const std::string&, const std::string&) {}
void Script::showGPGAchievements() {}
void Script::showGPGLeaderboard(const std::string&) {}
void Script::showGPGLeaderboards() {}
void Script::showGPGQuests() {}

void Script::simpleTweet(const std::string& message, const std::string& url) {
    openURLInBrowser(std::string(shareEndpoint) + platform::web::percentEncode(message + " " + url));
}

void Script::stopGooglePlayGames() {}
void Script::submitGPGScore(const std::string&, std::int32_t) {}
void Script::unlockGPGAchievement(const std::string&) {}
void Script::updateGPGEvent(const std::string&, std::int32_t) {}
void Script::vibrate(std::optional<double>) {}

void Script::visitURL(const std::string& url, const runtime::Dynamic& fn) {
    platform::web::UrlLoader::Request req;
    req.method = "GET";
    startRequest(url, std::move(req), fn);
}

}  // namespace com::corvex::behavior
