#include "platform/gl/GlRenderer.h"

#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/gl/Context3D.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/GlHeaders.h"

namespace platform::gl {

namespace {

// Live drawables, so that a stage without any is not walked at all.
int liveDrawables = 0;

struct Reached {
    std::shared_ptr<DisplayObject> object;
    GlDrawable* drawable;
};

// Drawables in drawing order; `shownOnly` skips what the renderer would not
// draw (hidden, or scaled to nothing). The objects are held, so a drawable
// may change the display list while it is called.
void collect(const std::shared_ptr<DisplayObject>& object, bool shownOnly, std::vector<Reached>& out) {
    if (shownOnly && (!object->visible() || object->scaleX() == 0 || object->scaleY() == 0)) return;
    if (auto* drawable = dynamic_cast<GlDrawable*>(object.get())) out.push_back({object, drawable});
    if (const DisplayObjectContainer* container = object->asContainer())
        for (const auto& child : container->children()) collect(child, shownOnly, out);
}

std::vector<Reached> drawables(Stage& stage, bool shownOnly) {
    std::vector<Reached> out;
    if (liveDrawables == 0) return out;
    for (const auto& child : stage.children()) collect(child, shownOnly, out);
    return out;
}

}  // namespace

GlDrawable::GlDrawable() { ++liveDrawables; }
GlDrawable::GlDrawable(const GlDrawable& other) : renderDirty_(other.renderDirty_) { ++liveDrawables; }
GlDrawable::~GlDrawable() { --liveDrawables; }

GlRenderer::GlRenderer(std::shared_ptr<GlContext> gl, std::shared_ptr<Context3D> context3D)
    : gl_(std::move(gl)), context3D_(std::move(context3D)) {}

bool GlRenderer::anyDrawables() { return liveDrawables > 0; }

void GlRenderer::resetBlendMode() {
    if (!gl_->alive()) return;
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::enterFrame(Stage& stage, int elapsed) {
    for (const Reached& r : drawables(stage, false)) r.drawable->enterFrame(elapsed);
}

void GlRenderer::render(Stage& stage) {
    for (const Reached& r : drawables(stage, true)) {
        if (r.object->isMask())
            r.drawable->renderGLMask(*this);
        else
            r.drawable->renderGL(*this);
        r.drawable->renderDirty_ = false;
    }
}

}  // namespace platform::gl
