/*
 * Checks that an SDL cursor keeps the kind and visibility it was given, and skips where SDL has no
 * video.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/input/sdl/SdlCursor.h"

namespace platform {
namespace {

TEST(SdlCursor, KeepsItsStateOnTheDummyVideoDriver) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    {
        // The inner scope destroys the cursor before the video subsystem it depends on is shut
        // down.
        auto c = makeSdlCursor();
        c->setKind(CursorKind::Hand);
        c->setVisible(false);
        EXPECT_EQ(c->kind(), CursorKind::Hand);
        EXPECT_FALSE(c->visible());
        c->setVisible(true);
        EXPECT_TRUE(c->visible());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace platform
