#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/corvex/models/JoystickHost.h"
#include "platform/display/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class Stage;
}  // namespace platform

namespace com::corvex::models {

/// The on-screen joystick on the display list: images from the asset
/// library as bitmaps on the engine's root layer, and the stage's mouse
/// events sent to every started joystick. The engine sets the scales and
/// offsets; this desktop has no touch events.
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
    JoystickImagePtr loadImage(const std::string& path) override;
    void addToRoot(const JoystickImagePtr& image) override;
    void removeFromRoot(const JoystickImagePtr& image) override;

private:
    std::weak_ptr<platform::Stage> stage_;
    std::weak_ptr<platform::DisplayObjectContainer> root_;
    std::vector<std::pair<std::string, platform::EventDispatcher::ListenerPtr>> handles_;
};

}  // namespace com::corvex::models
