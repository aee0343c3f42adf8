/*
 * Looks up the GL objects behind the engine's stage and keeps them in static fields that the whole
 * program shares. initialize fetches them through stageGl and derives the texture limit from the
 * driver's answer; it has to run after the stage exists, and until it succeeds the pointers stay
 * null and the limit has no value. The image functions work without it.
 */
#include "com/corvex/graphics/GLUtil.h"

#include <algorithm>
#include <string>

#include "com/corvex/Engine.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/gl/Context3D.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/StageGl.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace com::corvex::graphics {

std::int32_t GLUtil::MAX_TEXTURE_CAP = 4096;
std::shared_ptr<platform::gl::GlContext> GLUtil::gl;
std::shared_ptr<platform::gl::GlRenderer> GLUtil::renderer;
std::shared_ptr<platform::gl::RenderContext> GLUtil::context;
std::shared_ptr<platform::gl::Context3D> GLUtil::context3D;
std::optional<std::int32_t> GLUtil::textureMaxSize;

std::shared_ptr<const platform::gl::StageGl> GLUtil::stageGl() { return platform::gl::stageGl(Engine::stage.get()); }

void GLUtil::initialize() {
    // A call that found no GL stage leaves gl null, so a later call tries again; after a success,
    // repeated calls return here.
    if (gl) return;
    auto stage = stageGl();
    if (!stage) return;
    context = stage->window;
    context3D = stage->context3D;
    renderer = stage->renderer;
    gl = context->gl();
    const std::int32_t largest = gl->getInteger(platform::gl::GlContext::MAX_TEXTURE_SIZE);
    RUNTIME_TRACE("GL value of MAX_TEXTURE_SIZE: " + std::to_string(largest));
    // Half the driver's limit, cut to a whole number, then capped: 16384 gives 8192 and so 4096,
    // while 4096 gives 2048. The cap is read only here, so changing it afterwards does not move
    // textureMaxSize.
    textureMaxSize = std::min(runtime::truncateToInt(largest * 0.5), MAX_TEXTURE_CAP);
}

// The dispose flag is ignored: the pixels stay even when the caller passes true.
void GLUtil::uploadTexture(const std::shared_ptr<platform::BitmapData>&, bool) {}
void GLUtil::disposeSoftwareBuffer(const std::shared_ptr<platform::BitmapData>&) {}
void GLUtil::clearTexture(const std::shared_ptr<platform::BitmapData>&) {}

std::shared_ptr<platform::BitmapData> GLUtil::createNewTexture(std::int32_t size) {
    // A size of -5 gives a 0 x 0 image. textureMaxSize is not consulted, so larger sizes pass
    // through unchanged.
    const int side = std::max(0, size);
    return std::make_shared<platform::BitmapData>(side, side, true, 0);
}

RUNTIME_CLASS_TABLE(GLUtil, "com.corvex.graphics.GLUtil")
    RUNTIME_STATIC_FIELD(MAX_TEXTURE_CAP)
    RUNTIME_STATIC_FIELD(gl)
    RUNTIME_STATIC_FIELD(renderer)
    RUNTIME_STATIC_FIELD(context)
    RUNTIME_STATIC_FIELD(context3D)
    RUNTIME_STATIC_FIELD(textureMaxSize)
    RUNTIME_STATIC_METHOD(initialize)
    RUNTIME_STATIC_METHOD(uploadTexture)
    RUNTIME_STATIC_METHOD(disposeSoftwareBuffer)
    RUNTIME_STATIC_METHOD(clearTexture)
    RUNTIME_STATIC_METHOD(createNewTexture)
RUNTIME_CLASS_TABLE_END(GLUtil)

}  // namespace com::corvex::graphics
