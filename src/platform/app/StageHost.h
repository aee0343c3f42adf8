#pragma once

#include <memory>

#include "platform/app/Application.h"

namespace platform {

class BitmapData;
class Stage;
namespace gl {
struct StageGl;
}

/// Puts the display list into the application's frame loop: the window's
/// input goes to the stage, each frame dispatches the stage's frame event,
/// renders the stage into a frame bitmap of the stage's size and presents
/// it; the stage's frame rate drives the loop and its display state drives
/// the window's full-screen mode. The host must outlive the loop's run.
///
/// Through a GL window the host also gives the stage its GL objects
/// (gl::stageGl) for its life: then each frame, after the frame event, the
/// display objects that draw with GL get their enterFrame, and once the
/// frame is presented (into the 3D context's current target) the GL
/// renderer runs their drawing.
class StageHost {
public:
    StageHost(Application& application, std::shared_ptr<Stage> stage);
    ~StageHost();
    StageHost(const StageHost&) = delete;
    StageHost& operator=(const StageHost&) = delete;

    const std::shared_ptr<Stage>& stage() const { return stage_; }
    /// The last frame rendered; null before the first.
    const std::shared_ptr<BitmapData>& frame() const { return frame_; }

private:
    void runFrame();

    Application& application_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<BitmapData> frame_;
    std::shared_ptr<const gl::StageGl> gl_;
    int lastTimer_ = -1;
};

}  // namespace platform
