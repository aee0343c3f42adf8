#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/corvex/host/DisplayGestureHost.h"
#include "com/corvex/host/InputHost.h"
#include "platform/display/EventDispatcher.h"

namespace platform {
class Sprite;
class Stage;
}  // namespace platform

namespace com::corvex::host {

/// The input layer's host on the display list: the stage's keyboard and
/// mouse events go to Input's handlers, the gesture recogniser works on the
/// engine's root sprite. The engine fills in its listener lists, its key
/// poll flag, the screen offset and scale; until it does, nothing is called
/// and they keep 0 and 1.
class StageInputHost : public InputHost {
public:
    StageInputHost(std::shared_ptr<platform::Stage> stage, std::shared_ptr<platform::Sprite> root,
                   std::function<double()> now = {});
    ~StageInputHost() override;

    // The engine's side.
    std::function<bool()> pollOccurred;
    std::function<std::vector<platform::JoystickPtr>()> joystickList;
    int offsetX = 0, offsetY = 0;
    double scaleX = 1, scaleY = 1;

    bool keyPollOccurred() const override { return pollOccurred && pollOccurred(); }
    std::vector<platform::JoystickPtr> joysticks() const override {
        return joystickList ? joystickList() : std::vector<platform::JoystickPtr>{};
    }

    /// Installs the nine keyboard and mouse listeners at priority 2, in place
    /// of any installed before; false removes them.
    void listenStage(bool on) override;
    bool touchSupported() const override;
    std::optional<std::array<double, 3>> accelerometer() const override;
    double stageMouseX() const override;
    double stageMouseY() const override;
    int screenOffsetX() const override { return offsetX; }
    int screenOffsetY() const override { return offsetY; }
    double screenScaleX() const override { return scaleX; }
    double screenScaleY() const override { return scaleY; }
    GestureHostPtr gestureRoot() override { return root_; }

private:
    std::weak_ptr<platform::Stage> stage_;
    std::shared_ptr<DisplayGestureHost> root_;
    std::vector<std::pair<std::string, platform::EventDispatcher::ListenerPtr>> handles_;
};

}  // namespace com::corvex::host
