/*
 * Takes an on-screen joystick from image files on disk to mouse input on a stage. The images are
 * written to a temporary folder and registered as an asset library, the host shows them under the
 * root, and mouse events dispatched to the stage change what Joystick reports. Joystick and the
 * libraries keep static state, so both are cleared before use and again at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "com/corvex/host/DisplayJoystickHost.h"
#include "com/corvex/models/Joystick.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/files/DataFiles.h"

namespace display_joystick_host_test {
namespace {

using com::corvex::models::Joystick;

TEST(DisplayJoystickHost, ImagesFromTheAssetsFollowTheMouseOnTheStage) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("joystick_assets_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    platform::DataFiles files(dir / "assets" / "data");
    ASSERT_TRUE(files.saveImage("outer-joystick.png", platform::Image(100, 100, 0xFF00FF00)));
    ASSERT_TRUE(files.saveImage("inner-joystick.png", platform::Image(50, 50, 0xFFFF0000)));
    platform::assets::clearLibraries();
    platform::assets::registerLibrary(platform::AssetLibrary::fromFolder(dir));

    auto stage = std::make_shared<platform::Stage>(480, 432);
    auto root = std::make_shared<platform::Sprite>();
    stage->addChild(root);
    Joystick::resetStatics();
    {
        auto host = std::make_shared<com::corvex::host::DisplayJoystickHost>(stage, root);
        Joystick::setHost(host);
        Joystick::addJoystick(1, 100, 100, 0, 0, 0, 0, 0, false);
        ASSERT_EQ(root->numChildren(), 2);
        // The radii come from the images: half of 100 for the outer one, half of 50 for the inner
        // one.
        EXPECT_EQ(Joystick::getJoystickRadius(1, false), 50);
        EXPECT_EQ(Joystick::getJoystickRadius(1, true), 25);
        stage->dispatchInput(platform::MouseButtonInput{true, platform::MouseButton::Left, 100, 110, 1});
        // Straight below the press with x unchanged; y grows downwards on the stage, so the
        // direction is 90. The flag in the calls below chooses between distance and direction.
        stage->dispatchInput(platform::MouseMoveInput{100, 140});
        EXPECT_TRUE(Joystick::isJoystickPressed(1));
        EXPECT_DOUBLE_EQ(Joystick::getJoystickDisDir(1, true), 1.0);
        EXPECT_NEAR(Joystick::getJoystickDisDir(1, false), 90, 1e-6);
        stage->dispatchInput(platform::MouseButtonInput{false, platform::MouseButton::Left, 100, 140, 1});
        EXPECT_FALSE(Joystick::isJoystickPressed(1));
        Joystick::removeJoystick(1);
        EXPECT_EQ(root->numChildren(), 0);
        EXPECT_FALSE(stage->hasEventListener(platform::MouseEvent::MOUSE_DOWN)) << "a removed joystick stops listening";
        // Clears the static host before the local pointer goes out of scope.
        Joystick::setHost(nullptr);
    }
    Joystick::resetStatics();
    platform::assets::clearLibraries();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace display_joystick_host_test
