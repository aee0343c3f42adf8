#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/corvex/host/JoystickHost.h"
#include "platform/display/EventDispatcher.h"

namespace platform {
class Stage;
}  // namespace platform

namespace com::corvex::host {

/// The on-screen joystick on the display list: its images on the engine's
/// root layer, the stage's mouse events sent to every listening joystick.
/// The engine sets the scales and offsets; this desktop has no touch events.
class DisplayJoystickHost : public JoystickHost {
public:
    DisplayJoystickHost(std::shared_ptr<platform::Stage> stage, std::shared_ptr<platform::DisplayObjectContainer> root);
    ~DisplayJoystickHost() override;

    double assetScale = 1;  ///< Engine.SCALE
    double stageScaleX = 1, stageScaleY = 1;
    int offsetX = 0, offsetY = 0;

    double scale() const override { return assetScale; }
    double screenScaleX() const override { return stageScaleX; }
    double screenScaleY() const override { return stageScaleY; }
    int screenOffsetX() const override { return offsetX; }
    int screenOffsetY() const override { return offsetY; }
    std::shared_ptr<platform::DisplayObjectContainer> root() const override { return root_.lock(); }
    void listen(const std::shared_ptr<models::Joystick>& joystick, bool touch) override;
    void unlisten(const std::shared_ptr<models::Joystick>& joystick) override;

private:
    struct Listening {
        std::weak_ptr<models::Joystick> joystick;
        std::vector<std::pair<std::string, platform::EventDispatcher::ListenerPtr>> handles;
    };
    void remove(Listening& l);

    std::weak_ptr<platform::Stage> stage_;
    std::weak_ptr<platform::DisplayObjectContainer> root_;
    std::vector<Listening> listening_;
};

}  // namespace com::corvex::host
