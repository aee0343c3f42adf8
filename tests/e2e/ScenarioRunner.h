#pragma once

// The scenario runner of the end-to-end tests: the real application, headless,
// in this process, on a game folder. The clock moves by exactly one frame
// period per frame, so a scenario of N frames always covers the same game
// time; keys and the mouse go through the platform's input queue, as a
// window's would; game attributes and actors are read by name; the frame
// shown can be compared with a golden picture.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/StageHost.h"
#include "platform/assets/Image.h"
#include "runtime/Dynamic.h"

namespace com::corvex::behavior {
class Behavior;
}
namespace com::corvex::models {
class Actor;
}
namespace scripts {
class CorvexPreloader;
}

namespace e2e {

class ScenarioRunner {
public:
    /// Starts a game on the runner's application and stage; the default is
    /// the application entry's start of the engine (startTheGame).
    using GameStart = std::function<void(ScenarioRunner&)>;

    /// Enters `gameFolder` (the working folder of the run; the previous one
    /// comes back when the runner ends), opens a headless window of the
    /// game's size and starts the game. Nothing runs until frames().
    explicit ScenarioRunner(const std::filesystem::path& gameFolder, GameStart start = startTheGame,
                            int width = 480, int height = 432, double frameRate = 65);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    /// The program's own start (its entry's preparation, then its start on
    /// the runner's application and stage) for the game folder, the game's
    /// saves beneath a folder of the test runs' own unless a test moved the
    /// store's shared folder; the preload sets are loaded at once, so that
    /// the engine runs from the first frame.
    static void startTheGame(ScenarioRunner& runner);

    platform::Application& application() { return *application_; }
    /// The game's preloader of the real start, once it has begun; null for
    /// another start.
    const std::shared_ptr<scripts::CorvexPreloader>& preloader() const { return preloader_; }
    platform::StageHost& host() { return *host_; }
    const std::filesystem::path& folder() const { return folder_; }

    /// Runs `count` frames; returns the application's exit code for them
    /// (a game that ends itself stops the run early).
    int frames(long count);
    /// Frames run so far.
    long frameCount() const { return frames_; }
    /// Frames, one at a time, until the condition holds; false when `most`
    /// frames did not bring it.
    bool until(const std::function<bool()>& done, long most);
    /// Frames until the scene of that ID is shown.
    bool untilScene(int id, long most = 600);

    /// Key presses by key name ("LEFT", "A", "F5"; the engine's key names):
    /// the key goes down and stays down until release().
    void press(const std::string& keyName);
    void release(const std::string& keyName);
    /// Down for `heldFrames` frames, then up.
    void tap(const std::string& keyName, long heldFrames = 1);
    /// Types the text as a player does: each character's key goes down, with
    /// the character it types, and up, one frame per character. Characters
    /// of the ASCII range only; a letter's key is its capital, a punctuation
    /// mark's its own key ("." PERIOD, "/" SLASH, ...).
    void type(const std::string& text);
    void moveMouse(double x, double y);
    void click(double x, double y);

    /// A game attribute by name; null when the engine is not running.
    static runtime::Dynamic gameAttribute(const std::string& name);
    /// A member, by name, of the first actor of the named actor type in the
    /// scene ("x", "getX", "getAnimation": methods are called without
    /// arguments); null when there is no such actor.
    static runtime::Dynamic actorValue(const std::string& typeName, const std::string& member);
    /// The live actors of the named actor type, and the first of them (null
    /// when there is none).
    static std::vector<std::shared_ptr<com::corvex::models::Actor>> actorsOf(const std::string& typeName);
    static std::shared_ptr<com::corvex::models::Actor> firstOf(const std::string& typeName);
    /// The number of live actors of the named actor type.
    static int actorCount(const std::string& typeName);
    /// The ID of the scene being shown; -1 without an engine.
    static int sceneID();
    /// The running scene's behaviour of that name; null without one.
    static std::shared_ptr<com::corvex::behavior::Behavior> sceneBehavior(const std::string& name);

    /// The last frame shown.
    platform::Image screenshot();
    /// The same, into `into`, whose storage is kept from one call to the
    /// next: a check every few frames allocates its picture once.
    void screenshot(platform::Image& into);

private:
    std::filesystem::path previousFolder_;
    std::filesystem::path folder_;
    std::unique_ptr<platform::Application> application_;
    std::unique_ptr<platform::StageHost> host_;
    long frames_ = 0;
    std::shared_ptr<scripts::CorvexPreloader> preloader_;
};

/// The share of the pixels in which the two pictures differ by more than
/// `tolerance` in a channel; 1 for pictures of different sizes.
double differingShare(const platform::Image& a, const platform::Image& b, int tolerance = 8);

/// Whether `got` matches the golden picture at `golden` (a PNG in the
/// tree): the same size, and at most `maxShare` of the pixels differ by
/// more than `tolerance` in a channel. On a mismatch the picture is written
/// beside the test's output as "<golden name>.got.png" for a look. With the
/// environment variable BRENIC_UPDATE_GOLDEN set, `got` becomes the golden
/// picture instead.
::testing::AssertionResult matchesGolden(const platform::Image& got, const std::filesystem::path& golden,
                                         int tolerance = 8, double maxShare = 0.002);

}  // namespace e2e
