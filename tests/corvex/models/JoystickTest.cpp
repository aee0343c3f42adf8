/*
 * Drives on-screen joysticks with simulated mouse and touch input and checks their distance,
 * direction, visibility and images. JoystickEngine stands in for the game: it supplies scale,
 * offset and root layer, and passes mouse events to the joysticks that registered with it. The
 * fixture installs that host and replaces the joystick images before a test adds a joystick.
 * Joysticks, host and replaced images live in statics, so the fixture also clears them afterwards.
 * The last test repeats the main calls by name through the class registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "com/corvex/host/JoystickHost.h"
#include "com/corvex/models/Joystick.h"
#include "com/corvex/utils/Assets.h"
#include "platform/assets/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace onscreen_joystick_test {
namespace {

using com::corvex::models::Joystick;
using com::corvex::utils::Assets;
using runtime::Dynamic;

// Opaque green and opaque red in ARGB order, so one drawn pixel tells which image is on top.
constexpr uint32_t RING = 0xFF00FF00, KNOB = 0xFFFF0000;

/// The engine around the joystick: a root layer of its own and the stage's
/// mouse events handed to every listening joystick.
class JoystickEngine : public com::corvex::host::JoystickHost {
public:
    double s = 1;
    int ox = 0, oy = 0;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    // Weak pointers keep this list from extending a joystick's life, so an entry may expire while
    // it is still listed.
    std::vector<std::weak_ptr<Joystick>> listening;

    double scale() const override { return s; }
    int screenOffsetX() const override { return ox; }
    int screenOffsetY() const override { return oy; }
    std::shared_ptr<platform::DisplayObjectContainer> root() const override { return layer; }
    void listen(const std::shared_ptr<Joystick>& j, bool) override {
        // Registering the same joystick twice must not deliver each event to it twice.
        for (auto& w : listening)
            if (w.lock() == j) return;
        listening.push_back(j);
    }
    void unlisten(const std::shared_ptr<Joystick>& j) override {
        std::erase_if(listening, [&](const std::weak_ptr<Joystick>& w) { return w.lock() == j; });
    }
    void mouse(const char* type, double x, double y) {
        auto e = std::make_shared<platform::MouseEvent>(type, true);
        e->stageX = x;
        e->stageY = y;
        // A handler may register or unregister joysticks, which would invalidate iteration over
        // the live list, so the loop runs over a copy.
        auto snapshot = listening;
        for (auto& w : snapshot) {
            auto j = w.lock();
            if (!j) continue;
            if (std::string(type) == platform::MouseEvent::MOUSE_DOWN) j->onMouseDown(e);
            else if (std::string(type) == platform::MouseEvent::MOUSE_MOVE) j->onMouseMove(e);
            else j->onMouseUp(e);
        }
    }
    void down(double x, double y) { mouse(platform::MouseEvent::MOUSE_DOWN, x, y); }
    void move(double x, double y) { mouse(platform::MouseEvent::MOUSE_MOVE, x, y); }
    void up(double x, double y) { mouse(platform::MouseEvent::MOUSE_UP, x, y); }
    // The ring is added first and the knob second, so for a single joystick child 0 is the ring
    // and child 1 the knob.
    std::shared_ptr<platform::Bitmap> child(int i) const {
        return std::dynamic_pointer_cast<platform::Bitmap>(layer->getChildAt(i));
    }
};

class OnScreenJoystick : public ::testing::Test {
protected:
    std::shared_ptr<JoystickEngine> host = std::make_shared<JoystickEngine>();
    std::vector<std::string> replaced;

    OnScreenJoystick() {
        Joystick::resetStatics();
        Joystick::setHost(host);
        // Each scale suffix gets the same sizes, so the radii are 50 for the ring and 25 for the
        // knob whichever file the scale selects.
        for (const char* suffix : {".png", "@1.5x.png", "@2x.png", "@4x.png"}) {
            replace(std::string("outer-joystick") + suffix, 100, RING);
            replace(std::string("inner-joystick") + suffix, 50, KNOB);
        }
    }
    ~OnScreenJoystick() override {
        Joystick::resetStatics();
        Joystick::setHost(nullptr);
        // The asset cache outlives the fixture, so the replaced images are taken out again to keep
        // them from later tests.
        for (const auto& path : replaced) Assets::modifiedAssetCache->erase(path);
    }
    /// The game-creation tool's replacement of an image under assets/data/.
    void replace(const std::string& name, int size, uint32_t colour) {
        std::string path = "assets/data/" + name;
        (*Assets::modifiedAssetCache)[path] = std::make_shared<platform::BitmapData>(size, size, true, colour);
        // The path is remembered for the destructor, including paths replaced in the middle of a
        // test.
        replaced.push_back(path);
    }
    // One call answers both questions: true asks for the distance as a share of the travel, false
    // for the direction in degrees.
    double dist(int id = 1) { return Joystick::getJoystickDisDir(id, true); }
    double dir(int id = 1) { return Joystick::getJoystickDisDir(id, false); }
    // The defaults give a joystick with a fixed centre, no touch region and no hiding.
    static void add(int id, double x, double y, int kind = 0, double left = 0, double top = 0, double width = 0,
                    double height = 0, bool hide = false) {
        Joystick::addJoystick(id, x, y, kind, left, top, width, height, hide);
    }
};

TEST_F(OnScreenJoystick, FixedCentreDistanceAndDirection) {
    add(1, 100, 100);
    EXPECT_EQ(Joystick::getJoystickRadius(1, false), 50);
    EXPECT_EQ(Joystick::getJoystickRadius(1, true), 25);
    ASSERT_EQ(host->layer->numChildren(), 2);

    // The ring's radius is 50 around 100, so 51 away misses and exactly 50 counts as a press.
    host->down(151, 100);  // beyond the ring
    EXPECT_FALSE(Joystick::isJoystickPressed(1));
    host->down(150, 100);  // exactly on it
    EXPECT_TRUE(Joystick::isJoystickPressed(1));
    // The knob can travel 50 - 25 = 25, so a pointer 50 away is cut to a distance of 1. Straight
    // right reads as about 360, not 0.
    EXPECT_DOUBLE_EQ(dist(), 1.0);
    EXPECT_DOUBLE_EQ(dir(), 360.0000000051448);
    auto knob = host->child(1);
    // A bitmap's x is its left edge: the knob's centre is held at 125 and its half width is 25.
    EXPECT_DOUBLE_EQ(knob->x(), 125 - 25);  // held on the travel circle

    struct Case {
        double x, y, distance, direction;
    };
    // Angles grow clockwise on screen because y points down, so below is 90 and above is 270.
    // Distances are divided by the travel: 10 / 25 is 0.4, 20 / 25 is 0.8, and 300 is cut to 1. A
    // pointer on the exact centre gives distance 0 and direction 180.
    const Case cases[] = {
        {100, 110, 0.4, 89.99999999742762}, {90, 100, 0.4, 180}, {100, 80, 0.8, 270.0000000025724},
        {100, 100, 0, 180}, {100, 400, 1, 89.99999999742762},
    };
    for (const auto& c : cases) {
        host->move(c.x, c.y);
        EXPECT_NEAR(dist(), c.distance, 1e-12) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(dir(), c.direction) << c.x << "," << c.y;
    }
    host->move(105, 100);
    EXPECT_DOUBLE_EQ(knob->x(), 105 - 25) << "inside the travel the knob follows the pointer";

    Joystick::setDefaultDirection(1, 90);
    // A release counts wherever the pointer is, even far outside the ring. It recentres the knob
    // and replaces the last direction with the default.
    host->up(0, 0);
    EXPECT_FALSE(Joystick::isJoystickPressed(1));
    EXPECT_EQ(dist(), 0);
    EXPECT_EQ(dir(), 90);
    EXPECT_DOUBLE_EQ(knob->x(), 75);
}

TEST_F(OnScreenJoystick, OneTouchAtATime) {
    add(1, 100, 100);
    auto j = (*Joystick::joystickMap)[1];
    auto touch = std::make_shared<com::corvex::host::PointerEvent>("touchBegin", 100, 100);
    touch->touchPointID = 3;
    // The mouse press is tracked as touch 0, so the touch with ID 3 that follows must be ignored.
    host->down(110, 100);
    j->onTouchBegin(touch);  // a second pointer while the mouse is tracked
    host->move(100, 110);
    // A second press is ignored while one is tracked. Had it been taken, the pointer on the centre
    // would have turned the direction to 180.
    host->down(100, 100);
    EXPECT_DOUBLE_EQ(dir(), 89.99999999742762);
    touch->type = "touchEnd";
    // The ending touch has ID 3, which is not the tracked one, so it must not release the
    // joystick.
    j->onTouchEnd(touch);
    EXPECT_TRUE(Joystick::isJoystickPressed(1)) << "the mouse's press, touch id 0, is still tracked";
    host->up(0, 0);
    EXPECT_FALSE(Joystick::isJoystickPressed(1));
}

TEST_F(OnScreenJoystick, ShowWherePressedRegion) {
    // Scale and offset are set before the joystick is added. With scale 2 and offset 10, the
    // region's left edge is 50 * 2 + 10 = 110 and its top is 60 * 2 = 120.
    host->s = 2;
    host->ox = 10;
    add(2, 0, 0, Joystick::showWherePressed, 50, 60, 100, 40, true);
    // Properties 1 to 4 are left, top, width and height, returned in the unscaled units they were
    // given in.
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(2, 1), 50);
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(2, 2), 60);
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(2, 3), 100);
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(2, 4), 40);
    EXPECT_FALSE(host->child(0)->visible());
    host->down(50, 50);  // outside: region starts at 110, 120
    EXPECT_FALSE(Joystick::isJoystickPressed(2));
    host->down(160, 130);
    EXPECT_TRUE(Joystick::isJoystickPressed(2));
    EXPECT_TRUE(host->child(0)->visible());
    // The press becomes the centre, converted back to unscaled units: (160 - 10) / 2 is 75 and 130
    // / 2 is 65.
    EXPECT_EQ(Joystick::getJoystickCenter(2, true), 75);
    EXPECT_EQ(Joystick::getJoystickCenter(2, false), 65);
    // With hide set, the images show during a press and disappear again on release.
    host->up(0, 0);
    EXPECT_FALSE(host->child(1)->visible());

    add(3, 0, 0);
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(3, 1), 0) << "fixed-centre joysticks have no region";
    add(4, 0, 0, Joystick::showWherePressed);
    // The empty region is the single point (0 * 2 + 10, 0). Its edges are inclusive, so a press
    // exactly there still counts.
    host->down(10, 0);  // the empty region's corner
    EXPECT_TRUE(Joystick::isJoystickPressed(4));
}

TEST_F(OnScreenJoystick, ReAddingAndRemovingLeaveOneJoystick) {
    add(1, 100, 100);
    // Adding an ID that is already in use replaces the old joystick, so the layer holds two images
    // and not four.
    add(1, 100, 100);
    EXPECT_EQ(host->layer->numChildren(), 2);
    // The joystick is pressed first, so that the removal happens in the middle of a press.
    host->down(100, 100);
    Joystick::removeJoystick(1);
    EXPECT_EQ(host->layer->numChildren(), 0);
    // Either outcome will do: the joystick unregistered itself, or it is gone and its weak entry
    // has expired.
    EXPECT_TRUE(host->listening.empty() || host->listening.front().expired());
    // An unknown ID reads as not pressed and centred at 0, and setting its alpha does nothing.
    EXPECT_FALSE(Joystick::isJoystickPressed(1));
    EXPECT_EQ(Joystick::getJoystickCenter(1, true), 0);
    Joystick::setJoystickAlpha(1, true, 0.5, true);
    add(5, 0, 0);
    // The last argument picks the state an alpha belongs to. The ring's value, given with true,
    // shows at rest, and the knob's, given with false, is checked after a press.
    Joystick::setJoystickAlpha(5, true, 0.5, true);
    Joystick::setJoystickAlpha(5, false, 0.25, false);
    EXPECT_EQ(host->child(0)->alpha(), 0.5);
    host->down(0, 0);
    EXPECT_EQ(host->child(1)->alpha(), 0.25);
    Joystick::resetStatics();
    EXPECT_FALSE(Joystick::isJoystickPressed(5));
    // After the reset, joysticks can be added and pressed again without another setHost() call.
    add(6, 300, 300);
    host->down(300, 300);
    EXPECT_TRUE(Joystick::isJoystickPressed(6));
}

TEST_F(OnScreenJoystick, NoTravelGivesNoDistance) {
    add(1, 100, 100);
    double outer = Joystick::getJoystickRadius(1, false);
    // The second argument picks the image: true resizes the ring, false the knob.
    Joystick::setJoystickRadius(1, true, outer);
    EXPECT_EQ(Joystick::getJoystickRadius(1, true), 25) << "setting the ring's radius keeps the knob's";
    Joystick::setJoystickRadius(1, false, outer);  // knob as large as the ring: no travel
    host->down(110, 100);
    host->move(120, 100);
    EXPECT_TRUE(Joystick::isJoystickPressed(1));
    // With both radii at 50 the travel is 0, so dividing by it must not leak an infinite or
    // undefined value into the distance or direction.
    EXPECT_EQ(dist(), 0);
    EXPECT_TRUE(std::isfinite(dir()));
    add(7, 0, 0);
    Joystick::setJoystickImage(7, true, "missing");
    EXPECT_EQ(Joystick::getJoystickRadius(7, false), 0) << "an image that does not exist is empty";
}

TEST_F(OnScreenJoystick, ScaleSuffixes) {
    // Scale 3 has no suffix of its own and uses the @4x images.
    const std::pair<double, const char*> cases[] = {
        {1, ".png"}, {1.5, "@1.5x.png"}, {2, "@2x.png"}, {3, "@4x.png"}, {4, "@4x.png"},
    };
    int size = 20;
    for (const auto& [s, suffix] : cases) {
        // Each case gets a new size, from 40 up to 120, so the loaded width shows which file was
        // chosen. The image has to be replaced before add(), which loads it.
        size += 20;
        replace(std::string("outer-joystick") + suffix, size, RING);
        host->s = s;
        add(1, 0, 0);
        ASSERT_TRUE((*Joystick::joystickMap)[1]->outerImage->bitmapData());
        EXPECT_EQ((*Joystick::joystickMap)[1]->outerImage->bitmapData()->width(), size) << suffix;
    }
}

TEST_F(OnScreenJoystick, ItDrawsTheImagesTheToolReplaced) {
    add(1, 100, 100);
    // Draws the whole layer onto a fresh transparent canvas for each query, so a pixel reflects
    // the images as they are at that moment.
    auto drawn = [&](int x, int y) {
        platform::BitmapData canvas(200, 200, true, 0);
        canvas.draw(*host->layer);
        return canvas.getPixel32(x, y);
    };
    EXPECT_EQ(drawn(100, 100), KNOB);
    // The ring covers 50 to 150 and the knob 75 to 125, so x = 55 shows the ring alone.
    EXPECT_EQ(drawn(100 - 45, 100), RING);

    const uint32_t NEW_RING = 0xFF0000FF;
    replace("outer-joystick.png", 160, NEW_RING);
    // Replacing the asset does not change a joystick already on screen, so its image is set again
    // by name, without suffix or extension.
    Joystick::setJoystickImage(1, true, "outer-joystick");
    EXPECT_EQ(Joystick::getJoystickRadius(1, false), 80);
    // The new ring is 160 wide and covers 20 to 180, so x = 25 lies outside the old one.
    EXPECT_EQ(drawn(100 - 75, 100), NEW_RING);
    EXPECT_EQ(drawn(100, 100), NEW_RING) << "the new ring goes above the knob";
}

TEST_F(OnScreenJoystick, StaticsAndStateAnswerByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.models.Joystick");
    ASSERT_NE(cls, nullptr);
    // Looks up a static member by name and calls it with a list of dynamic arguments, where
    // trailing ones may be left out.
    auto call = [&](const char* name, runtime::List args) { return cls->getStaticByName(name).second.call(args); };
    EXPECT_TRUE(cls->getStaticByName("joystickMap").second.isNull()) << "no registry before the first start";
    call("addJoystick", {Dynamic(1), Dynamic(100), Dynamic(100)});  // kind, region and hide left out
    ASSERT_TRUE(Joystick::isJoystickPressed(1) == false);
    EXPECT_EQ(cls->getStaticByName("joystickMap").second.intMap()->size(), 1u);
    EXPECT_EQ(call("getJoystickRadius", {Dynamic(1)}).toFloat(), 25) << "inner by default";
    // An empty value in the middle counts as left out, so the default applies and the later
    // argument keeps its place.
    call("setJoystickRadius", {Dynamic(1), Dynamic(), Dynamic(60)});  // outer left out: the ring
    EXPECT_EQ(call("getJoystickRadius", {Dynamic(1), Dynamic(false)}).toFloat(), 60);
    // With the ID alone, the alpha falls back to 1 and the ring stays opaque.
    call("setJoystickAlpha", {Dynamic(1)});
    auto j = (*Joystick::joystickMap)[1];
    EXPECT_EQ(j->outerImage->alpha(), 1.0);
    EXPECT_EQ(j->getFieldByName("outerImage").objectAs<platform::Bitmap>(), j->outerImage);
    EXPECT_EQ(j->getFieldByName("center").objectAs<platform::Point>()->x, 100);
    // A method fetched from an instance stays bound to it. The press at (100, 120) with touch ID 4
    // is 20 below the centre, which gives the direction of 90 checked below.
    j->getFieldByName("onBegin").call({Dynamic(100), Dynamic(120), Dynamic(4)});
    EXPECT_EQ(j->getFieldByName("joystickTouchID").toInt(), 4);
    EXPECT_TRUE(call("isJoystickPressed", {Dynamic(1)}).toBool());
    EXPECT_NEAR(call("getJoystickDisDir", {Dynamic(1), Dynamic(false)}).toFloat(), 90, 1e-6);
    call("resetStatics", {});
    EXPECT_FALSE(Joystick::initialized);
}

}  // namespace
}  // namespace onscreen_joystick_test
