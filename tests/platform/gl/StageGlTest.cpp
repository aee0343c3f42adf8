/*
 * Drives the GL side of a stage in a headless window and checks the outcome by reading pixels back
 * and by logging the order of calls. A fixture ties window, application, stage and host together,
 * and tests fetch the shared GL objects through the stage while its host lives. Each frame first
 * tells the display objects that it begins, then draws them into whatever target the 3D context
 * has at that moment. That order lets an enter-frame listener divert a whole frame into a texture.
 * Pixels read back as 0xAARRGGBB.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/StageHost.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gl/Context3D.h"
#include "platform/gl/FramePresenter.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/RenderTexture.h"
#include "platform/gl/StageGl.h"
#include "platform/window/headless/HeadlessWindow.h"

using namespace platform;
using namespace platform::gl;

namespace {

// Members are destroyed in reverse order, so the host goes before the stage and the application it
// was built on.
struct GlStageFixture {
    // Borrowed: the application owns the window, so this pointer is good for as long as app lives.
    HeadlessWindow* window;
    std::unique_ptr<Application> app;
    std::shared_ptr<Stage> stage;
    std::unique_ptr<StageHost> host;

    // Asks for a green stage, which reads back as 0xFF00FF00. The 50 passed to the application
    // matches the step of 20 ms that later frames report, as 1000 / 50 = 20.
    explicit GlStageFixture(int width = 8, int height = 6) {
        WindowSettings s;
        s.width = width;
        s.height = height;
        auto w = std::make_unique<HeadlessWindow>(s);
        // The raw pointer has to be taken before the move below empties w.
        window = w.get();
        app = std::make_unique<Application>(std::move(w), nullptr, 50);
        stage = std::make_shared<Stage>(width, height, 0x00FF00);
        host = std::make_unique<StageHost>(*app, stage);
    }
    // Looked up afresh on each call, so it turns null once the host is gone; a result kept by the
    // caller stays valid as an object.
    std::shared_ptr<const StageGl> gl() const { return stageGl(stage.get()); }
};

// Records the renderer's calls; on renderGL it fills the current target of
// the 3D context with its colour.
struct RecordingDrawable : DisplayObject, GlDrawable {
    // Not owned: the vector must outlive any frame that reaches this drawable.
    std::vector<std::string>* log;
    std::string name;
    // A negative value means log without painting; 0 or more clears the entire current target to
    // that red.
    double red = -1;
    RecordingDrawable(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void renderGL(GlRenderer& renderer) override {
        log->push_back(name);
        if (red >= 0) renderer.context3D()->clear(red, 0, 0, 1);
    }
    void renderGLMask(GlRenderer&) override { log->push_back(name + " as mask"); }
    void enterFrame(int elapsed) override { log->push_back(name + " frame " + std::to_string(elapsed)); }
};

}  // namespace

// The lookup goes by stage: a stage without a host gets null, even while another stage has one.
TEST(StageGl, AHostGivesItsStageTheWindowsGlObjectsForItsLife) {
    auto stage = std::make_shared<Stage>(4, 4);
    EXPECT_FALSE(stageGl(stage.get()));
    {
        GlStageFixture f;
        auto gl = f.gl();
        ASSERT_TRUE(gl);
        // Stage and presenter hand out the same shared object, not two equal ones.
        EXPECT_EQ(gl, f.window->glPresenter()->stageGl());
        EXPECT_EQ(gl->window->type(), "opengl");
        EXPECT_EQ(gl->window->gl(), gl->context3D->gl());
        EXPECT_EQ(gl->renderer->context3D(), gl->context3D);
        EXPECT_TRUE(gl->window->gl()->supportsShaders());
        EXPECT_GE(gl->window->gl()->getInteger(GlContext::MAX_TEXTURE_SIZE), 1024);
        EXPECT_FALSE(stageGl(stage.get()));
        // Dropping the host alone ends the link, though window, application and stage are still
        // there.
        f.host.reset();
        EXPECT_FALSE(f.gl());
    }
}

// Clears go to the target set last. The texture is 5x3 and the window 8x6, so a read at (4, 2) or
// (7, 5) tests the far corner, which a wrongly sized clear would miss.
TEST(StageGl, RenderTexturesTakeDrawingAndTheBackBufferIsWhatTheWindowShows) {
    GlStageFixture f(8, 6);
    auto c3d = f.gl()->context3D;
    auto texture = c3d->createRectangleTexture(5, 3);
    EXPECT_EQ(texture->width(), 5);
    EXPECT_NE(texture->glTexture(), 0u);
    EXPECT_NE(texture->glFramebuffer(), 0u);
    // Asking twice must give the same framebuffer, not a new one for each call.
    EXPECT_EQ(texture->glFramebuffer(), texture->glFramebuffer());
    c3d->setRenderToTexture(texture);
    EXPECT_EQ(c3d->renderTarget(), texture);
    c3d->clear(0, 0, 1, 1);
    Image read = texture->read();
    ASSERT_EQ(read.width, 5);
    EXPECT_EQ(read.at(4, 2), 0xFF0000FFu);

    // Without this the red clear would land in the texture and the window would not change.
    c3d->setRenderToBackBuffer();
    EXPECT_FALSE(c3d->renderTarget());
    c3d->clear(1, 0, 0, 1);
    EXPECT_EQ(f.window->readFrame().at(7, 5), 0xFFFF0000u);

    // Copied on, stretched.
    c3d->copyToRenderTarget(*texture);
    EXPECT_EQ(f.window->readFrame().at(0, 0), 0xFF0000FFu);

    // After disposal the texture has no framebuffer, choosing it as target leaves the back buffer
    // selected, and reading it gives an image without pixels.
    texture->dispose();
    EXPECT_TRUE(texture->disposed());
    EXPECT_EQ(texture->glFramebuffer(), 0u);
    c3d->setRenderToTexture(texture);
    EXPECT_FALSE(c3d->renderTarget());
    EXPECT_TRUE(texture->read().pixels.empty());
    // A negative size is taken as 0 instead of failing.
    EXPECT_EQ(c3d->createRectangleTexture(-3, 2)->width(), 0);
}

// Runs two frames: the first is drawn wholly into a texture and leaves the window black, the
// second adds a drawable that copies the texture to the window.
TEST(StageGl, ACapturedFrameReachesTheScreenOnlyThroughItsDrawables) {
    GlStageFixture f(8, 6);
    auto shape = std::make_shared<Shape>();
    shape->graphics()->beginFill(0x0000FF);
    shape->graphics()->drawRect(0, 0, 4, 6);
    f.stage->addChild(shape);
    auto c3d = f.gl()->context3D;
    auto capture = c3d->createRectangleTexture(8, 6);
    // Fires before the stage is drawn, so both the background and the shape go to the texture. It
    // holds c3d and capture by reference, so no frame may run after they leave scope.
    f.stage->addEventListener(Event::ENTER_FRAME, [&](Event&) { c3d->setRenderToTexture(capture); });

    f.app->run(1);
    Image captured = capture->read();
    // x = 1 lies inside the blue rectangle, which covers x from 0 up to 4; x = 6 lies beside it.
    EXPECT_EQ(captured.at(1, 1), 0xFF0000FFu);
    EXPECT_EQ(captured.at(6, 1), 0xFF00FF00u);  // the stage's colour
    EXPECT_EQ(f.window->readFrame().at(1, 1), 0xFF000000u);

    std::vector<std::string> log;
    // Its red stays negative, so it takes part in the frame without changing a pixel.
    auto copier = std::make_shared<RecordingDrawable>(&log, "copier");
    f.stage->addChild(copier);
    // Must be the last child: by the time it is reached, the shape is already in the texture.
    struct Copy : DisplayObject, GlDrawable {
        std::shared_ptr<RenderTexture> source;
        void renderGL(GlRenderer& r) override {
            // The listener left the texture as target, so without this switch the texture would be
            // copied onto itself and not to the window.
            r.context3D()->setRenderToBackBuffer();
            r.context3D()->copyToRenderTarget(*source);
        }
        void renderGLMask(GlRenderer&) override {}
        void enterFrame(int) override {}
    };
    auto copy = std::make_shared<Copy>();
    copy->source = capture;
    f.stage->addChild(copy);
    f.app->run(1);
    Image shown = f.window->readFrame();
    EXPECT_EQ(shown.at(1, 1), 0xFF0000FFu);
    EXPECT_EQ(shown.at(6, 4), 0xFF00FF00u);
}

// Frame notices reach hidden objects too and all come before the drawing. An object used as a mask
// gets the mask call in place of the normal one.
TEST(StageGl, TheRendererReachesDrawablesInDrawingOrderAndSkipsHiddenOnes) {
    GlStageFixture f(4, 4);
    std::vector<std::string> log;
    auto layer = std::make_shared<Sprite>();
    auto a = std::make_shared<RecordingDrawable>(&log, "a");
    auto b = std::make_shared<RecordingDrawable>(&log, "b");
    auto hidden = std::make_shared<RecordingDrawable>(&log, "hidden");
    auto c = std::make_shared<RecordingDrawable>(&log, "c");
    auto masked = std::make_shared<Shape>();
    layer->addChild(a);
    layer->addChild(b);
    f.stage->addChild(layer);
    f.stage->addChild(hidden);
    f.stage->addChild(c);
    f.stage->addChild(masked);
    masked->setMask(c);
    hidden->setVisible(false);
    // b fills the target with red, and nothing after it paints, so the window shows red at the
    // end.
    b->red = 1;

    f.app->run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a frame 0", "b frame 0", "hidden frame 0", "c frame 0", "a", "b",
                                             "c as mask"}));
    EXPECT_EQ(f.window->readFrame().at(2, 2), 0xFFFF0000u);

    // A drawable off the stage is not reached; frames tell their length.
    log.clear();
    // Takes a and b away together, since both are children of the layer.
    f.stage->removeChild(layer);
    // The first frame of a run reports 0 elapsed and the second 20, hence the two groups in the
    // log.
    f.app->run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden frame 0", "c frame 0", "c as mask", "hidden frame 20",
                                             "c frame 20", "c as mask"}));
}

// Objects kept past their window must answer with neutral values (0, -1, empty) and not reach into
// a context that no longer exists.
TEST(StageGl, ObjectsThatOutliveTheirWindowDoNothing) {
    std::shared_ptr<const StageGl> kept;
    std::shared_ptr<RenderTexture> texture;
    {
        GlStageFixture f;
        kept = f.gl();
        texture = kept->context3D->createRectangleTexture(4, 4);
        // Makes the texture hold a framebuffer while the context lives, so that its release
        // further down has something to deal with.
        texture->glFramebuffer();
    }
    auto gl = kept->window->gl();
    EXPECT_FALSE(gl->alive());
    EXPECT_FALSE(gl->supportsShaders());
    EXPECT_EQ(gl->createProgram(), 0u);
    EXPECT_EQ(gl->getUniformLocation(1, "x"), -1);
    EXPECT_EQ(gl->getShaderInfoLog(1), "");
    kept->context3D->clear();
    kept->context3D->setRenderToTexture(texture);
    EXPECT_TRUE(texture->read().pixels.empty());
    // The last reference goes here, after the context has died, so the cleanup runs without a live
    // window.
    texture.reset();
    // A new window's objects are not touched by the old texture going.
    GlStageFixture next;
    EXPECT_TRUE(next.gl()->window->gl()->alive());
}
