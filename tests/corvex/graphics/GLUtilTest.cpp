/*
 * Checks how GLUtil records the GL objects of a stage, and how its texture calls behave on plain
 * in-memory images. The recorded objects and the texture cap are statics, so the first test steers
 * initialize() by changing the cap and by clearing GLUtil::gl between calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "com/corvex/graphics/GLUtil.h"
#include "corvex/graphics/ScreenTestSupport.h"
#include "corvex/graphics/shaders/ShaderStage.h"
#include "platform/display/BitmapData.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/StageGl.h"

using com::corvex::graphics::GLUtil;

TEST(GLUtil, InitializeRecordsTheStagesGlObjectsOnce) {
    shader_test::ShaderStage s(8, 8);
    auto stageGl = GLUtil::stageGl();
    ASSERT_TRUE(stageGl);
    const int largest = stageGl->window->gl()->getInteger(platform::gl::GlContext::MAX_TEXTURE_SIZE);
    // A cap this high cannot be the smaller number, so half of the reported maximum decides
    // textureMaxSize.
    GLUtil::MAX_TEXTURE_CAP = 1 << 30;
    {
        screen_test::Traces traces;
        GLUtil::initialize();
        EXPECT_EQ(traces.lines, std::vector<std::string>{"GL value of MAX_TEXTURE_SIZE: " + std::to_string(largest)});
    }
    EXPECT_EQ(GLUtil::gl, stageGl->window->gl());
    EXPECT_EQ(GLUtil::context, stageGl->window);
    EXPECT_EQ(GLUtil::context3D, stageGl->context3D);
    EXPECT_EQ(GLUtil::renderer, stageGl->renderer);
    EXPECT_EQ(GLUtil::textureMaxSize, largest / 2);
    {
        screen_test::Traces traces;
        // With gl already recorded the call does nothing: no trace, and the new cap is not
        // applied.
        GLUtil::MAX_TEXTURE_CAP = 4096;
        GLUtil::initialize();
        EXPECT_TRUE(traces.lines.empty());
        EXPECT_EQ(GLUtil::textureMaxSize, largest / 2);
    }
    // Clearing gl makes initialize() record again, and now the cap of 100 is the limit.
    GLUtil::gl = nullptr;
    GLUtil::MAX_TEXTURE_CAP = 100;
    screen_test::Traces traces;
    GLUtil::initialize();
    EXPECT_EQ(GLUtil::textureMaxSize, 100);
    // The cap is static; left at 100 it would also limit later tests in the same process.
    GLUtil::MAX_TEXTURE_CAP = 4096;
}

TEST(GLUtil, WithoutGlNothingIsRecorded) {
    GLUtil::initialize();
    EXPECT_FALSE(GLUtil::gl);
    EXPECT_FALSE(GLUtil::textureMaxSize);
}

TEST(GLUtil, ImagesStayInMemoryWhereTheDisplayListDrawsThem) {
    auto image = std::make_shared<platform::BitmapData>(3, 2, true, 0xFF112233u);
    GLUtil::uploadTexture(image, true);
    GLUtil::disposeSoftwareBuffer(image);
    GLUtil::clearTexture(image);
    EXPECT_TRUE(image->readable());
    EXPECT_EQ(image->getPixel32(2, 1), 0xFF112233u);
    auto made = GLUtil::createNewTexture(256);
    EXPECT_EQ(made->width(), 256);
    EXPECT_EQ(made->height(), 256);
    EXPECT_EQ(made->getPixel32(0, 0), 0u);
    // A negative size gives an empty image instead of failing.
    EXPECT_EQ(GLUtil::createNewTexture(-4)->width(), 0);
}
