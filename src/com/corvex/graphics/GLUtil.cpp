#include "com/corvex/graphics/GLUtil.h"

#include "com/corvex/Unbuilt.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

std::int32_t GLUtil::MAX_TEXTURE_CAP = 4096;
std::shared_ptr<platform::gl::GlContext> GLUtil::gl;
std::shared_ptr<platform::gl::GlRenderer> GLUtil::renderer;
std::shared_ptr<platform::gl::RenderContext> GLUtil::context;
std::shared_ptr<platform::gl::Context3D> GLUtil::context3D;
std::optional<std::int32_t> GLUtil::textureMaxSize;

void GLUtil::initialize() { CORVEX_UNBUILT(); }
void GLUtil::uploadTexture(const std::shared_ptr<platform::BitmapData>&, bool) { CORVEX_UNBUILT(); }
void GLUtil::disposeSoftwareBuffer(const std::shared_ptr<platform::BitmapData>&) { CORVEX_UNBUILT(); }
void GLUtil::clearTexture(const std::shared_ptr<platform::BitmapData>&) { CORVEX_UNBUILT(); }
std::shared_ptr<platform::BitmapData> GLUtil::createNewTexture(std::int32_t) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(GLUtil, "com.corvex.graphics.GLUtil")
    RUNTIME_STATIC_FIELD(MAX_TEXTURE_CAP)
    // table entries wait for the platform's GL objects: gl, renderer, context, context3D
    RUNTIME_STATIC_FIELD(textureMaxSize)
    RUNTIME_STATIC_METHOD(initialize)
    RUNTIME_STATIC_METHOD(uploadTexture)
    RUNTIME_STATIC_METHOD(disposeSoftwareBuffer)
    RUNTIME_STATIC_METHOD(clearTexture)
    RUNTIME_STATIC_METHOD(createNewTexture)
RUNTIME_CLASS_TABLE_END(GLUtil)

}  // namespace com::corvex::graphics
