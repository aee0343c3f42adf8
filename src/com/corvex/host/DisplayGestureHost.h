#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "com/corvex/host/GestureHost.h"
#include "platform/display/EventDispatcher.h"

namespace platform {
class InteractiveObject;
class Sprite;
class Stage;
}  // namespace platform

namespace com::corvex::host {

/// A display object of the display list as the owner of a gesture
/// recogniser: its mouse events feed the recogniser, its gestures are
/// dispatched on it and bubble, the capture overlay goes on the stage.
class DisplayGestureHost : public GestureHost {
public:
    /// The stage is the one the owner is (or will be) on; `now` the
    /// platform's millisecond clock (the steady clock when empty).
    DisplayGestureHost(std::shared_ptr<platform::InteractiveObject> owner, std::shared_ptr<platform::Stage> stage,
                       std::function<double()> now = {});
    ~DisplayGestureHost() override;

    const std::shared_ptr<platform::InteractiveObject>& object() const { return owner_; }

    platform::Point globalToLocal(const platform::Point& p) const override;
    platform::Point localToGlobal(const platform::Point& p) const override;
    void dispatch(const std::shared_ptr<TakGestureEvent>& e) override;
    void addGestureListener(const std::string& type, const GestureListenerPtr& listener) override;
    void removeGestureListener(const std::string& type, const GestureListenerPtr& listener) override;
    void listenPointer(const std::vector<std::string>& types, PointerHandler handler) override;
    void setMouseEnabled(bool on) override;
    bool touchSupported() const override;
    double stageWidth() const override;
    double stageHeight() const override;
    void listenResize(std::function<void()> onResize) override;
    runtime::ObjectPtr makeOverlay() override;
    void raiseOverlay(const runtime::ObjectPtr& overlay, const std::vector<std::string>& types,
                      PointerHandler handler) override;
    void lowerOverlay(const runtime::ObjectPtr& overlay) override;
    double nowMs() const override;
    double getX() const override;
    double getY() const override;
    void setX(double v) override;
    void setY(double v) override;
    double getScaleX() const override;
    double getScaleY() const override;
    void setScaleX(double v) override;
    void setScaleY(double v) override;
    double getRotation() const override;
    void setRotation(double v) override;
    platform::Point parentLocalToGlobal(const platform::Point& p) const override;
    platform::Point parentGlobalToLocal(const platform::Point& p) const override;

    /// The display list's mouse event in the recogniser's terms.
    static PointerEventPtr toPointer(platform::Event& e);

private:
    using Handles = std::vector<std::pair<std::string, platform::EventDispatcher::ListenerPtr>>;
    static void unlisten(platform::EventDispatcher& on, Handles& handles);
    static Handles listen(platform::EventDispatcher& on, const std::vector<std::string>& types,
                          const PointerHandler& handler);

    std::shared_ptr<platform::InteractiveObject> owner_;
    std::weak_ptr<platform::Stage> stage_;
    std::function<double()> now_;
    Handles ownerHandles_;
    std::weak_ptr<platform::Sprite> raised_;
    Handles overlayHandles_;
    platform::EventDispatcher::ListenerPtr resizeHandle_;
    std::vector<std::tuple<std::string, GestureListenerPtr, platform::EventDispatcher::ListenerPtr>> gestureHandles_;
};

}  // namespace com::corvex::host
