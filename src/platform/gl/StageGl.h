#pragma once

#include <memory>
#include <string>

#include "runtime/Object.h"

namespace platform {
class Stage;
}

namespace platform::gl {

class Context3D;
class GlContext;
class GlRenderer;

/// The window's render context: its kind ("opengl" for desktop GL) and the
/// GL context its calls go to.
class RenderContext : public runtime::Object {
public:
    RenderContext(std::string type, std::shared_ptr<GlContext> gl) : type_(std::move(type)), gl_(std::move(gl)) {}
    const std::string& type() const { return type_; }
    const std::shared_ptr<GlContext>& gl() const { return gl_; }

private:
    std::string type_;
    std::shared_ptr<GlContext> gl_;
};

/// The GL objects through which a window shows a stage: the window's render
/// context, the stage's 3D context and its GL renderer, all on one GL
/// context. The window's presenter makes them.
struct StageGl {
    std::shared_ptr<RenderContext> window;
    std::shared_ptr<Context3D> context3D;
    std::shared_ptr<GlRenderer> renderer;
};

/// The GL objects of a stage that a host presents through a GL window; null
/// for any other stage (then nothing can be drawn with GL).
std::shared_ptr<const StageGl> stageGl(const Stage* stage);
/// Set by the stage's host for as long as it presents the stage; null
/// removes them.
void setStageGl(const Stage* stage, std::shared_ptr<const StageGl> gl);

}  // namespace platform::gl
