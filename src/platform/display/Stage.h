#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/input/InputEvent.h"

namespace platform {

class BitmapData;

enum class StageScaleMode { NO_SCALE, SHOW_ALL, EXACT_FIT, NO_BORDER };
enum class StageDisplayState { NORMAL, FULL_SCREEN, FULL_SCREEN_INTERACTIVE };

/// The root of the display list. The window layer calls, once per frame,
/// dispatchFrame(), then render() into its frame bitmap, and presents that
/// bitmap's ARGB32 pixels; it feeds raw input through dispatchInput().
class Stage : public DisplayObjectContainer {
public:
    explicit Stage(int width = 480, int height = 432, uint32_t color = 0xFFFFFF);
    ~Stage() override;

    /// Whether a stage of the process keeps the object as its focus, as the
    /// object the pointer is over or as one a button went down on: the
    /// objects its next pointer and key events are reckoned against.
    static bool anyTracks(const DisplayObject* object);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    /// Changes the size and dispatches "resize" to the stage.
    void setSize(int width, int height);
    /// Background colour 0xRRGGBB.
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    StageScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(StageScaleMode m) { scaleMode_ = m; }
    StageDisplayState displayState() const { return displayState_; }
    /// Records the state and asks the window through onDisplayStateRequest.
    void setDisplayState(StageDisplayState s);
    /// The screen's size for full-screen display, as the window reports it.
    int fullScreenWidth() const { return fullScreenWidth_; }
    int fullScreenHeight() const { return fullScreenHeight_; }
    void setFullScreenSize(int w, int h) { fullScreenWidth_ = w; fullScreenHeight_ = h; }
    /// A fixed logical size for the window's scaling; 0 x 0 is none.
    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }
    void setLogicalSize(int w, int h) { logicalWidth_ = std::max(0, w); logicalHeight_ = std::max(0, h); }
    /// Alignment of the stage in the window ("" centred, "TL" top left, ...).
    const std::string& align() const { return align_; }
    void setAlign(std::string a) { align_ = std::move(a); }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }

    /// The object that receives key events; null: the stage itself.
    std::shared_ptr<InteractiveObject> focus() const { return focus_.lock(); }
    /// Dispatches focusOut to the old and focusIn to the new focus.
    void setFocus(const std::shared_ptr<InteractiveObject>& obj);

    /// Turns raw input into the kit's events on the display list.
    void dispatchInput(const InputEvent& input);
    /// The frame event: "enterFrame" to every listening display object.
    void dispatchFrame();
    /// Composites the display list into target (ARGB32, opaque), scaled by
    /// the scale mode when its size differs from the stage's, then runs the
    /// render hook on it.
    void render(BitmapData& target);

    /// Runs after compositing, before presenting: post-processing draws here.
    std::function<void(BitmapData& frame)> renderHook;
    /// Called when the display state is set, so the window can follow it.
    std::function<void(StageDisplayState)> onDisplayStateRequest;

    /// The top-most mouse-enabled object under a stage point (the stage when none).
    std::shared_ptr<InteractiveObject> hitTarget(double stageX, double stageY);

private:
    void mouseMove(double x, double y, bool buttonDown);
    void mouseButton(const MouseButtonInput& in);
    void dispatchMouse(const std::shared_ptr<InteractiveObject>& target, const char* type, double x, double y,
                       int delta = 0, const std::shared_ptr<InteractiveObject>& related = nullptr);

    int width_, height_;
    uint32_t color_;
    StageScaleMode scaleMode_ = StageScaleMode::NO_SCALE;
    StageDisplayState displayState_ = StageDisplayState::NORMAL;
    double frameRate_ = 60;
    int fullScreenWidth_ = 0, fullScreenHeight_ = 0, logicalWidth_ = 0, logicalHeight_ = 0;
    std::string align_;
    double mouseX_ = 0, mouseY_ = 0;
    bool buttonDown_[3] = {false, false, false};
    bool shift_ = false, ctrl_ = false, alt_ = false;
    std::weak_ptr<InteractiveObject> focus_;
    std::weak_ptr<InteractiveObject> over_;
    std::weak_ptr<InteractiveObject> pressed_[3];
};

}  // namespace platform
