/*
 * Connects joysticks to the display list and to the mouse. The constructor registers three stage
 * listeners that pass stage coordinates to the static dispatch functions of Joystick, and the
 * destructor takes them off again. Images are created by loadImage, then shown and hidden through
 * addToRoot and removeFromRoot, which recognise only the bitmap wrapper defined here. Stage and
 * root are held weakly, so this host keeps neither alive.
 */
#include "com/corvex/models/DisplayJoystickHost.h"

#include "com/corvex/models/Joystick.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"

namespace com::corvex::models {

namespace {

/// A joystick image as a bitmap of the display list.
class BitmapImage : public JoystickImage {
public:
    explicit BitmapImage(std::shared_ptr<platform::Bitmap> b) : bitmap(std::move(b)) {}
    // Without bitmap data both width and height are 0, which is how an image that failed to load
    // shows itself.
    double width() const override { return bitmap->bitmapData() ? bitmap->bitmapData()->width() : 0; }
    double height() const override { return bitmap->bitmapData() ? bitmap->bitmapData()->height() : 0; }
    double getX() const override { return bitmap->x(); }
    double getY() const override { return bitmap->y(); }
    void setX(double v) override { bitmap->setX(v); }
    void setY(double v) override { bitmap->setY(v); }
    void setAlpha(double v) override { bitmap->setAlpha(v); }
    void setVisible(bool v) override { bitmap->setVisible(v); }
    std::shared_ptr<platform::Bitmap> bitmap;
};

// Wraps a function taking (x, y) as an event listener; events that are not mouse events are
// dropped. The listener holds only a copy of `f`, not the host.
template <class F>
platform::EventDispatcher::Listener pointer(F f) {
    return [f](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) f(m->stageX, m->stageY);
    };
}

}  // namespace

DisplayJoystickHost::DisplayJoystickHost(std::shared_ptr<platform::Stage> stage,
                                         std::shared_ptr<platform::DisplayObjectContainer> root)
    : stage_(stage), root_(root) {
    // Without a stage nothing is registered, and the images still work.
    if (!stage) return;
    using platform::MouseEvent;
    handles_.emplace_back(MouseEvent::MOUSE_DOWN, stage->addEventListener(MouseEvent::MOUSE_DOWN, pointer(&Joystick::dispatchMouseDown)));
    handles_.emplace_back(MouseEvent::MOUSE_MOVE, stage->addEventListener(MouseEvent::MOUSE_MOVE, pointer(&Joystick::dispatchMouseMove)));
    handles_.emplace_back(MouseEvent::MOUSE_UP, stage->addEventListener(MouseEvent::MOUSE_UP, pointer(&Joystick::dispatchMouseUp)));
}

// Removal needs both the event type and the handle, hence the pairs in `handles_`. If the stage is
// already gone there is nothing left to detach from.
DisplayJoystickHost::~DisplayJoystickHost() {
    if (auto stage = stage_.lock())
        for (auto& [type, handle] : handles_) stage->removeEventListener(type, handle);
}

// Never returns null: a missing image gives a bitmap without data, so callers can position or hide
// it without a check.
JoystickImagePtr DisplayJoystickHost::loadImage(const std::string& path) {
    platform::ImagePtr image = platform::assets::getBitmapData(path);
    auto data = image ? platform::BitmapData::fromImage(*image) : nullptr;
    return std::make_shared<BitmapImage>(std::make_shared<platform::Bitmap>(data));
}

// A null image, an image of another class or an expired root makes this a no-op.
void DisplayJoystickHost::addToRoot(const JoystickImagePtr& image) {
    auto root = root_.lock();
    auto* b = dynamic_cast<BitmapImage*>(image.get());
    if (root && b) root->addChild(b->bitmap);
}

// Asks the bitmap for its actual parent instead of using `root_`, so it also works once the root
// has expired; an image that was never added is left alone.
void DisplayJoystickHost::removeFromRoot(const JoystickImagePtr& image) {
    auto* b = dynamic_cast<BitmapImage*>(image.get());
    if (!b) return;
    if (auto* parent = b->bitmap->parent()) parent->removeChild(b->bitmap.get());
}

}  // namespace com::corvex::models
