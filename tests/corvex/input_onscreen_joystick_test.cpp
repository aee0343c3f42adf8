/*
 * Drives the on-screen joystick through its static interface, first with a fake host that records
 * images in memory, then with the display host on a real stage. A test adds a joystick by ID,
 * sends mouse events and reads back press state, distance, direction and image positions. Joystick
 * keeps its state in statics, so each test must reset them and set a host before adding anything.
 * With the default images the ring's radius is 50 and the knob's 25, which leaves the knob a
 * travel of 50 - 25 = 25.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "com/corvex/models/Joystick.h"

namespace {

using com::corvex::models::Joystick;
using com::corvex::models::JoystickHost;
using com::corvex::models::JoystickImage;
using com::corvex::models::JoystickImagePtr;

// Plain storage for what the joystick sets. x and y are the image's top left corner, so a knob of
// radius 25 centred on 100 has x = 75.
class FakeImage : public JoystickImage {
public:
    std::string path;
    double w = 0, h = 0, x = 0, y = 0, alpha = 1;
    bool visible = true;
    double width() const override { return w; }
    double height() const override { return h; }
    double getX() const override { return x; }
    double getY() const override { return y; }
    void setX(double v) override { x = v; }
    void setY(double v) override { y = v; }
    void setAlpha(double v) override { alpha = v; }
    void setVisible(bool v) override { visible = v; }
};

class FakeHost : public JoystickHost {
public:
    double s = 1;
    int ox = 0, oy = 0;
    double outerSize = 100, innerSize = 50;
    // Images now on the root, in the order they were added: for a single joystick, index 0 is the
    // ring and index 1 the knob.
    std::vector<std::shared_ptr<FakeImage>> onRoot;
    std::vector<std::string> loaded;
    double scale() const override { return s; }
    int screenOffsetX() const override { return ox; }
    int screenOffsetY() const override { return oy; }
    JoystickImagePtr loadImage(const std::string& path) override {
        loaded.push_back(path);
        auto img = std::make_shared<FakeImage>();
        img->path = path;
        // The size depends on the path: "outer" anywhere in it gives the ring's size, and other
        // paths the knob's. A path containing "missing" keeps width and height at 0, like an image
        // that could not be loaded.
        double size = path.find("outer") != std::string::npos ? outerSize : innerSize;
        if (path.find("missing") == std::string::npos) img->w = img->h = size;
        return img;
    }
    // The static cast is valid because the images handed in here were made as FakeImage by
    // loadImage.
    void addToRoot(const JoystickImagePtr& i) override { onRoot.push_back(std::static_pointer_cast<FakeImage>(i)); }
    void removeFromRoot(const JoystickImagePtr& i) override {
        std::erase_if(onRoot, [&](const auto& x) { return x == i; });
    }
};

// Starts and ends each test with cleared statics, since joysticks or a held press left by one test
// would otherwise reach the next. The host member is initialised before the constructor body uses
// it.
class OnScreenJoystick : public ::testing::Test {
protected:
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    OnScreenJoystick() {
        Joystick::resetStatics();
        Joystick::setHost(host);
    }
    ~OnScreenJoystick() override {
        Joystick::resetStatics();
        Joystick::setHost(nullptr);
    }
    double dist(int id = 1) { return Joystick::getJoystickDisDir(id, true); }
    double dir(int id = 1) { return Joystick::getJoystickDisDir(id, false); }
};

TEST_F(OnScreenJoystick, FixedCentreDistanceAndDirection) {
    Joystick::addJoystick(1, 100, 100);
    EXPECT_EQ(Joystick::getJoystickRadius(1, false), 50);
    EXPECT_EQ(Joystick::getJoystickRadius(1, true), 25);
    EXPECT_EQ(host->onRoot.size(), 2u);
    EXPECT_EQ(host->loaded, (std::vector<std::string>{"assets/data/outer-joystick.png", "assets/data/inner-joystick.png"}));

    Joystick::dispatchMouseDown(151, 100);  // beyond the ring
    EXPECT_FALSE(Joystick::isJoystickPressed(1));
    // The press test includes the edge: 150 is exactly 50 from the centre. The distance is
    // measured against the travel of 25 and capped at 1, and straight right reads as about 360,
    // not 0.
    Joystick::dispatchMouseDown(150, 100);  // exactly on it
    EXPECT_TRUE(Joystick::isJoystickPressed(1));
    EXPECT_DOUBLE_EQ(dist(), 1.0);
    EXPECT_DOUBLE_EQ(dir(), 360.0000000051448);
    auto knob = host->onRoot[1];
    EXPECT_DOUBLE_EQ(knob->x, 125 - 25);  // held on the travel circle

    struct Case {
        double x, y, distance, direction;
    };
    // The press at (150, 100) is still held during these moves. Distance is offset over travel, so
    // 10 / 25 = 0.4 and 20 / 25 = 0.8, while 300 / 25 is capped at 1. Angles grow clockwise on
    // screen because y points down: below the centre is 90, left 180, above 270. The centre itself
    // reads 180.
    const Case cases[] = {
        {100, 110, 0.4, 89.99999999742762}, {90, 100, 0.4, 180}, {100, 80, 0.8, 270.0000000025724},
        {100, 100, 0, 180}, {100, 400, 1, 89.99999999742762},
    };
    for (const auto& c : cases) {
        Joystick::dispatchMouseMove(c.x, c.y);
        EXPECT_NEAR(dist(), c.distance, 1e-12) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(dir(), c.direction) << c.x << "," << c.y;
    }
    Joystick::dispatchMouseMove(105, 100);
    EXPECT_DOUBLE_EQ(knob->x, 105 - 25) << "inside the travel the knob follows the pointer";

    // After release the default direction replaces the last one, the distance falls to 0 and the
    // knob returns to the centre, x = 100 - 25 = 75.
    Joystick::setDefaultDirection(1, 90);
    Joystick::dispatchMouseUp(0, 0);
    EXPECT_FALSE(Joystick::isJoystickPressed(1));
    EXPECT_EQ(dist(), 0);
    EXPECT_EQ(dir(), 90);
    EXPECT_DOUBLE_EQ(knob->x, 75);
}

TEST_F(OnScreenJoystick, OneTouchAtATime) {
    Joystick::addJoystick(1, 100, 100);
    Joystick::dispatchTouchBegin(100, 100, 3);
    EXPECT_FALSE(Joystick::isJoystickPressed(1)) << "without touch support the mouse drives it";
    Joystick::dispatchMouseDown(110, 100);
    Joystick::dispatchMouseMove(100, 110);
    // A second press while the first is held must change nothing. Had it been taken, the pointer
    // at the exact centre would give direction 180 instead of about 90.
    Joystick::dispatchMouseDown(100, 100);
    EXPECT_DOUBLE_EQ(dir(), 89.99999999742762);
    // The release counts wherever it happens, here far outside the ring.
    Joystick::dispatchMouseUp(0, 0);
    EXPECT_FALSE(Joystick::isJoystickPressed(1));
}

TEST_F(OnScreenJoystick, ShowWherePressedRegion) {
    host->s = 2;
    host->ox = 10;
    // The region is given in unscaled units and the getters return it that way. On screen its
    // corner is scaled and then offset: 50 * 2 + 10 = 110 and 60 * 2 + 0 = 120.
    Joystick::addJoystick(2, 0, 0, Joystick::showWherePressed, 50, 60, 100, 40, true);
    EXPECT_EQ(host->loaded.front(), "assets/data/outer-joystick@2x.png");
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(2, 1), 50);
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(2, 2), 60);
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(2, 3), 100);
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(2, 4), 40);
    EXPECT_FALSE(host->onRoot[0]->visible);
    Joystick::dispatchMouseDown(50, 50);  // outside: region starts at 110, 120
    EXPECT_FALSE(Joystick::isJoystickPressed(2));
    Joystick::dispatchMouseDown(160, 130);
    EXPECT_TRUE(Joystick::isJoystickPressed(2));
    EXPECT_TRUE(host->onRoot[0]->visible);
    // The centre moves to the press point, converted back to unscaled units: (160 - 10) / 2 = 75
    // and (130 - 0) / 2 = 65.
    EXPECT_EQ(Joystick::getJoystickCenter(2, true), 75);
    EXPECT_EQ(Joystick::getJoystickCenter(2, false), 65);
    Joystick::dispatchMouseUp(0, 0);
    EXPECT_FALSE(host->onRoot[1]->visible);

    Joystick::addJoystick(3, 0, 0);
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(3, 1), 0) << "fixed-centre joysticks have no region";
    Joystick::addJoystick(4, 0, 0, Joystick::showWherePressed);
    // With no region given, its size is 0 and its corner is the screen offset (10, 0). The edges
    // count as inside, so this one point still presses it.
    Joystick::dispatchMouseDown(10, 0);  // the empty region's corner
    EXPECT_TRUE(Joystick::isJoystickPressed(4));
}

TEST_F(OnScreenJoystick, ReAddingAndRemovingLeaveOneJoystick) {
    Joystick::addJoystick(1, 100, 100);
    // Adding a used ID replaces the old joystick; otherwise the root would hold four images.
    Joystick::addJoystick(1, 100, 100);
    EXPECT_EQ(host->onRoot.size(), 2u);
    Joystick::dispatchMouseDown(100, 100);
    // Removal during a press must end the press too. Later queries for the ID answer false or 0,
    // and setting its alpha has to be harmless.
    Joystick::removeJoystick(1);
    EXPECT_TRUE(host->onRoot.empty());
    EXPECT_FALSE(Joystick::isJoystickPressed(1));
    EXPECT_EQ(Joystick::getJoystickCenter(1), 0);
    Joystick::setJoystickAlpha(1, true, 0.5);
    Joystick::addJoystick(5, 0, 0);
    // The two calls differ in their last argument: the ring's alpha is checked at rest, the knob's
    // during a press.
    Joystick::setJoystickAlpha(5, true, 0.5, true);
    Joystick::setJoystickAlpha(5, false, 0.25, false);
    EXPECT_EQ(host->onRoot[0]->alpha, 0.5);
    Joystick::dispatchMouseDown(0, 0);
    EXPECT_EQ(host->onRoot[1]->alpha, 0.25);
    // Joystick 5 is still pressed here, so the reset has to drop the press. Joystick 6 then works
    // without another setHost.
    Joystick::resetStatics();
    EXPECT_FALSE(Joystick::isJoystickPressed(5));
    Joystick::addJoystick(6, 300, 300);
    Joystick::dispatchMouseDown(300, 300);
    EXPECT_TRUE(Joystick::isJoystickPressed(6));
}

TEST_F(OnScreenJoystick, NoTravelGivesNoDistance) {
    Joystick::addJoystick(1, 100, 100);
    double outer = Joystick::getJoystickRadius(1, false);
    Joystick::setJoystickRadius(1, true, outer);
    EXPECT_EQ(Joystick::getJoystickRadius(1, true), 25) << "setting the ring's radius keeps the knob's";
    // Travel is now 50 - 50 = 0, so offset over travel would divide by zero. The press still
    // registers, with distance 0 and a finite direction.
    Joystick::setJoystickRadius(1, false, outer);  // knob as large as the ring: no travel
    Joystick::dispatchMouseDown(110, 100);
    Joystick::dispatchMouseMove(120, 100);
    EXPECT_TRUE(Joystick::isJoystickPressed(1));
    EXPECT_EQ(dist(), 0);
    EXPECT_TRUE(std::isfinite(dir()));
    host->outerSize = 0;
    host->innerSize = 0;
    Joystick::addJoystick(7, 0, 0);
    Joystick::setJoystickImage(7, true, "missing");
    EXPECT_EQ(Joystick::getJoystickRadius(7, false), 0);
}

TEST_F(OnScreenJoystick, ScaleSuffixes) {
    // A scale of 3 has no suffix of its own and takes the 4x image.
    const std::pair<double, const char*> cases[] = {
        {1, "assets/data/outer-joystick.png"},
        {1.5, "assets/data/outer-joystick@1.5x.png"},
        {2, "assets/data/outer-joystick@2x.png"},
        {3, "assets/data/outer-joystick@4x.png"},
        {4, "assets/data/outer-joystick@4x.png"},
    };
    for (const auto& [s, path] : cases) {
        host->s = s;
        // Cleared so that front() is the ring image loaded in this round.
        host->loaded.clear();
        Joystick::addJoystick(1, 0, 0);
        EXPECT_EQ(host->loaded.front(), path);
    }
}

}  // namespace

#include <filesystem>
#include <unistd.h>

#include "com/corvex/models/DisplayJoystickHost.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/files/DataFiles.h"

namespace {

// Runs the same path with real parts: image files on disk, the asset library, sprites on a stage
// and input sent through that stage. It shows that DisplayJoystickHost passes the stage's mouse
// events on to Joystick.
TEST(OnScreenJoystickDisplay, ImagesFromTheAssetsFollowTheMouseOnTheStage) {
    namespace fs = std::filesystem;
    // The process ID keeps test processes running at the same time out of each other's folder, and
    // remove_all clears leftovers from an earlier process with the same ID.
    fs::path dir = fs::temp_directory_path() / ("joystick_assets_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    platform::DataFiles files(dir / "assets" / "data");
    ASSERT_TRUE(files.saveImage("outer-joystick.png", platform::Image(100, 100, 0xFF00FF00)));
    ASSERT_TRUE(files.saveImage("inner-joystick.png", platform::Image(50, 50, 0xFFFF0000)));
    platform::assets::clearLibraries();
    // The library's root is dir, so the files saved under assets/data are found by the paths the
    // joystick asks for, such as assets/data/outer-joystick.png.
    platform::assets::registerLibrary(platform::AssetLibrary::fromFolder(dir));

    auto stage = std::make_shared<platform::Stage>(480, 432);
    auto root = std::make_shared<platform::Sprite>();
    stage->addChild(root);
    Joystick::resetStatics();
    {
        auto host = std::make_shared<com::corvex::models::DisplayJoystickHost>(stage, root);
        Joystick::setHost(host);
        Joystick::addJoystick(1, 100, 100);
        ASSERT_EQ(root->numChildren(), 2);
        EXPECT_EQ(Joystick::getJoystickRadius(1, false), 50);
        EXPECT_EQ(Joystick::getJoystickRadius(1, true), 25);
        stage->dispatchInput(platform::MouseButtonInput{true, platform::MouseButton::Left, 100, 110, 1});
        // The press was 10 below the centre, inside the ring. This move goes 40 below it, past the
        // travel of 25, so the distance is capped at 1 and the direction is about 90.
        stage->dispatchInput(platform::MouseMoveInput{100, 140});
        EXPECT_TRUE(Joystick::isJoystickPressed(1));
        EXPECT_DOUBLE_EQ(Joystick::getJoystickDisDir(1, true), 1.0);
        EXPECT_NEAR(Joystick::getJoystickDisDir(1, false), 90, 1e-6);
        stage->dispatchInput(platform::MouseButtonInput{false, platform::MouseButton::Left, 100, 140, 1});
        EXPECT_FALSE(Joystick::isJoystickPressed(1));
        Joystick::removeJoystick(1);
        EXPECT_EQ(root->numChildren(), 0);
        Joystick::setHost(nullptr);
    }
    Joystick::resetStatics();
    platform::assets::clearLibraries();
    fs::remove_all(dir);
}

}  // namespace
