/*
 * Checks how keyboard, mouse and simulated input turn into control states, listener calls and
 * per-step flags. Input is a class of static state, so the fixture attaches a fake host that
 * records listener calls and resets that state around the tests. The sequence test feeds short
 * text actions through a step made of events, poll, late actions and update, then compares one
 * transcript string per step. The other tests call Input directly, or by name through the class
 * registry, and inspect its maps and fields. Flags for presses and releases have to be read before
 * update(), which clears them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "corvex/InputFakes.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dynamic.h"
#include "runtime/Statics.h"

namespace input_controls_test {
namespace {

using namespace input_fakes;
using runtime::Dynamic;

// A null list gives an empty vector, so a missing control and a control without keys look alike
// here; tests that care compare the list with nullptr.
std::vector<int> codes(const runtime::ListPtr& keys) {
    std::vector<int> out;
    if (keys)
        for (const Dynamic& k : *keys) out.push_back(k.toInt());
    return out;
}

/// Plays the engine's part around Input: events arrive between steps, the
/// key poll reports each control with key-state listeners, actions of
/// behaviours may follow the poll, and update() closes the step.
class ControlSteps : public ::testing::Test, public InputFixture {
protected:
    // The order matters: the transcripts list c before d.
    std::vector<std::string> polled = {"c", "d"};

    // Splits an action at its colons into an operation and up to two arguments. "down:37" gives
    // "down" and "37", while "def:c:37,40" gives "def", "c" and "37,40", whose codes are then
    // split at the commas. FAIL marks the test as failed and leaves this function, but the calling
    // step carries on.
    void act(const std::string& action) {
        std::istringstream in(action);
        std::string op, a, b;
        std::getline(in, op, ':');
        std::getline(in, a, ':');
        std::getline(in, b, ':');
        if (op == "down") Input::onKeyDown(key(std::stoi(a)));
        else if (op == "up") Input::onKeyUp(key(std::stoi(a)));
        else if (op == "sim") Input::simulateKeyPress(a);
        else if (op == "simup") Input::simulateKeyRelease(a);
        else if (op == "map") Input::mapKey(std::stoi(a), b);
        else if (op == "unmap") Input::unmapKey(std::stoi(a));
        else if (op == "unmapc") Input::unmapControl(a);
        else if (op == "unmapkb") Input::unmapKeyboardFromControl(a);
        else if (op == "def") {
            std::vector<int> codes;
            std::istringstream cs(b);
            std::string code;
            while (std::getline(cs, code, ',')) codes.push_back(std::stoi(code));
            Input::define(a, codes);
        } else FAIL() << "unknown action " << action;
    }

    /// Runs one step and returns the listener calls of its events, its poll
    /// and its late actions, then the state "c" and "d" are left in.
    std::string step(const std::vector<std::string>& before, const std::vector<std::string>& afterPoll = {}) {
        for (const auto& a : before) act(a);
        std::string out;
        // Emptying the record here keeps the calls made by the events ahead of the poll entries
        // and apart from those of the late actions.
        for (const auto& c : host->take()) out += c + "; ";
        for (const auto& name : polled) {
            // The two digits are pressed and released, so "poll c 11" is a press and a release
            // inside one step. A control with neither flag adds nothing to the transcript.
            bool p = Input::pressed(name), r = Input::released(name);
            if (p || r) out += "poll " + name + " " + (p ? "1" : "0") + (r ? "1" : "0") + "; ";
        }
        // Input sees this through keyPollOccurred(). While it is set, a press can no longer wait
        // for the poll, so the listeners are called directly. It must be false again before the
        // next step's events, or those would be reported as late ones.
        host->pollOccurred = true;
        for (const auto& a : afterPoll) act(a);
        for (const auto& c : host->take()) out += c + "; ";
        host->pollOccurred = false;
        Input::update();
        for (const auto& name : polled) {
            out += name + "=";
            out += Input::check(name) ? "down" : "up";
            std::ostringstream p;
            // Streaming prints a whole pressure as 1, where std::to_string would give 1.000000 and
            // match no expected text.
            p << Input::getButtonPressure(name);
            out += "(" + p.str() + ")";
            // No expected text contains this marker, so a flag that outlives update() fails the
            // comparison.
            if (Input::pressed(name) || Input::released(name)) out += "!flags";
            out += name == polled.back() ? "" : " ";
        }
        return out;
    }
};

// The first list runs ahead of the poll, the second between the poll and update(); either may be
// empty.
struct Step {
    std::vector<std::string> before, afterPoll;
    std::string expect;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(ControlSteps, EventSequencesGiveControlStatesPerStep) {
    // Some rows are easy to misread. With 37 and 65 both held, letting go of 37 already releases
    // c, and the later release of 65 polls nothing. An up event for 37 when only 65 is down leaves
    // c pressed. Redefining c as 37 and 40 while 37 is held gives "poll c 11", a release and a
    // fresh press in one step; redefining it as 40 alone gives just the release. Code 7000 still
    // reaches the any-key listeners, 7001 and -4 do not.
    const Case cases[] = {
        {"press and release before one step",
         {{{"down:37", "up:37"}, {}, "anyDown 37; anyUp 37; poll c 11; c=up(0) d=up(0)"}}},
        {"hold across steps",
         {{{"down:37"}, {}, "anyDown 37; poll c 10; c=down(1) d=up(0)"},
          {{}, {}, "c=down(1) d=up(0)"},
          {{"up:37"}, {}, "anyUp 37; poll c 01; c=up(0) d=up(0)"},
          {{}, {}, "c=up(0) d=up(0)"}}},
        {"repeated key-downs press once but reach any-key listeners each time",
         {{{"down:37", "down:37", "down:37"}, {}, "anyDown 37; anyDown 37; anyDown 37; poll c 10; c=down(1) d=up(0)"},
          {{"down:37"}, {}, "anyDown 37; c=down(1) d=up(0)"}}},
        {"two keys on one control",
         {{{"down:37"}, {}, "anyDown 37; poll c 10; c=down(1) d=up(0)"},
          {{"down:65"}, {}, "anyDown 65; c=down(1) d=up(0)"},
          {{"up:37"}, {}, "anyUp 37; poll c 01; c=up(0) d=up(0)"},
          {{}, {}, "c=up(0) d=up(0)"},
          {{"up:65"}, {}, "anyUp 65; c=up(0) d=up(0)"},
          {{"down:65"}, {}, "anyDown 65; poll c 10; c=down(1) d=up(0)"}}},
        {"release while still pressed",
         {{{"down:65", "up:37"}, {}, "anyDown 65; anyUp 37; poll c 10; c=down(1) d=up(0)"},
          {{"up:65"}, {}, "anyUp 65; poll c 01; c=up(0) d=up(0)"}}},
        {"unmapped and out-of-range codes",
         {{{"down:7000", "up:7000", "down:7001", "up:7001", "down:-4"}, {}, "anyDown 7000; anyUp 7000; c=up(0) d=up(0)"}}},
        {"a press after the poll reaches the listeners at once, once",
         {{{}, {"sim:c"}, "key c 10; c=down(1) d=up(0)"},
          {{}, {}, "c=down(1) d=up(0)"},
          {{}, {"simup:c"}, "key c 01; c=up(0) d=up(0)"},
          {{}, {"simup:c", "sim:nothing"}, "c=up(0) d=up(0)"}}},
        {"a simulated press of a held control only sets its pressure",
         {{{"down:37"}, {"sim:c"}, "anyDown 37; poll c 10; c=down(1) d=up(0)"}}},
        {"control reset by define while held",
         {{{"down:37"}, {}, "anyDown 37; poll c 10; c=down(1) d=up(0)"},
          {{"def:c:37,40"}, {}, "poll c 11; c=down(1) d=up(0)"},
          {{"def:c:40"}, {}, "poll c 01; c=up(0) d=up(0)"},
          {{"up:37"}, {}, "anyUp 37; c=up(0) d=up(0)"}}},
        {"mapKey of a held key moves the press",
         {{{"down:37"}, {}, "anyDown 37; poll c 10; c=down(1) d=up(0)"},
          {{"map:37:d"}, {}, "poll c 01; poll d 10; c=up(0) d=down(1)"},
          {{"up:37"}, {}, "anyUp 37; poll d 01; c=up(0) d=up(0)"}}},
        {"unmapping keys releases",
         {{{"down:37", "down:66"}, {}, "anyDown 37; anyDown 66; poll c 10; poll d 10; c=down(1) d=down(1)"},
          {{"unmap:37"}, {}, "poll c 01; c=up(0) d=down(1)"},
          {{"up:37", "unmapc:d"}, {}, "anyUp 37; poll d 01; c=up(0) d=up(0)"},
          {{"up:66", "down:66"}, {}, "anyUp 66; anyDown 66; c=up(0) d=up(0)"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the controls and held keys of the previous case, so the rows do not depend on
        // their order.
        Input::resetStatics();
        // Watching a name again replaces its listener list, so repeating this per case does not
        // double the recorded calls.
        host->watchControl("c");
        host->watchControl("d");
        // Codes 37 and 65 both drive c, and 66 drives d; the rows' numbers refer to these.
        Input::define("c", {37, 65});
        Input::define("d", {66});
        int n = 0;
        for (const auto& s : c.steps) EXPECT_EQ(step(s.before, s.afterPoll), s.expect) << "step " << ++n;
    }
}

TEST_F(ControlSteps, MappingKeepsOneControlPerKey) {
    Input::define("c", {37, 38});
    // Key 38 already belongs to c, so defining d takes it away: c is left with 37 alone and the
    // reverse map points to d.
    Input::define("d", {38});
    EXPECT_EQ(codes(Input::getKeys("c")), std::vector<int>{37});
    EXPECT_EQ(codes(Input::getKeys("d")), std::vector<int>{38});
    EXPECT_EQ(Input::_keyControlMap.at(38)->name, "d");
    // Held across the next define so that the object's identity can be compared, not just its
    // name.
    auto c = Input::_controlMap.at("c");
    Input::define("c", {39});
    EXPECT_EQ(Input::_controlMap.at("c"), c) << "define keeps the control object";
    EXPECT_EQ(Input::_keyControlMap.count(37), 0u);
    // getKeys hands out the control's own list.
    Input::getKeys("c")->push_back(Dynamic(90));
    // Code 90 shows in the control's keys but not in the reverse map, so a list changed from
    // outside does not bind a key.
    EXPECT_EQ(codes(c->keys), (std::vector<int>{39, 90}));
    EXPECT_EQ(Input::_keyControlMap.count(90), 0u);
    // A name that was never defined answers with null, false or zero and does not throw.
    EXPECT_EQ(Input::getKeys("none"), nullptr);
    EXPECT_FALSE(Input::check("none") || Input::pressed("none") || Input::released("none"));
    EXPECT_EQ(Input::getButtonPressure("none"), 0);
    // Mapping to an unknown control leaves no entry for the key.
    Input::mapKey(40, "none");
    EXPECT_EQ(Input::_keyControlMap.count(40), 0u);
}

TEST_F(ControlSteps, MouseFlagsPerStep) {
    using platform::MouseEvent;
    // A release counts even without a press before it.
    Input::onMouseUp(mouseEvent(MouseEvent::MOUSE_UP));
    EXPECT_TRUE(Input::mouseReleased);
    Input::onMouseDown(mouseEvent(MouseEvent::MOUSE_DOWN));
    Input::onMouseDown(mouseEvent(MouseEvent::MOUSE_DOWN));
    Input::onRightMouseDown(mouseEvent(MouseEvent::RIGHT_MOUSE_DOWN));
    Input::onMiddleMouseDown(mouseEvent(MouseEvent::MIDDLE_MOUSE_DOWN));
    Input::onMouseWheel(mouseEvent(MouseEvent::MOUSE_WHEEL, 0, 0, 3));
    Input::onMouseWheel(mouseEvent(MouseEvent::MOUSE_WHEEL, 0, 0, -2));
    EXPECT_TRUE(Input::mouseDown && Input::mousePressed && Input::rightMousePressed && Input::middleMousePressed);
    // The latest wheel event replaces the earlier one; a sum of 3 and -2 would be 1.
    EXPECT_EQ(Input::mouseWheelDelta, -2);
    host->mx = 130;
    host->my = 70;
    host->ox = 10;
    host->oy = -20;
    host->scx = 2;
    host->scy = 0.5;
    Input::update();
    EXPECT_FALSE(Input::mousePressed || Input::mouseReleased || Input::rightMousePressed || Input::middleMousePressed);
    // Held states survive the update, unlike the pressed and released flags checked above; the
    // wheel flag stays too, although its delta is back to zero.
    EXPECT_TRUE(Input::mouseDown && Input::rightMouseDown && Input::middleMouseDown && Input::mouseWheel);
    EXPECT_EQ(Input::mouseWheelDelta, 0);
    // The screen offset is subtracted before dividing by the scale: (130 - 10) / 2 is 60, and (70
    // + 20) / 0.5 is 180.
    EXPECT_DOUBLE_EQ(Input::mouseX, 60);
    EXPECT_DOUBLE_EQ(Input::mouseY, 180);
    // A zero screen scale keeps the last position rather than an infinite one.
    host->scx = 0;
    Input::update();
    EXPECT_DOUBLE_EQ(Input::mouseX, 60);
    Input::onRightMouseUp(mouseEvent(MouseEvent::RIGHT_MOUSE_UP));
    EXPECT_FALSE(Input::rightMouseDown);
    EXPECT_TRUE(Input::rightMouseReleased);
    Input::onMiddleMouseUp(nullptr);
    EXPECT_TRUE(Input::middleMouseReleased);
    Input::onKeyDown(nullptr);  // no event, no key
    EXPECT_TRUE(Input::_key.empty());
}

TEST_F(ControlSteps, EnableAndResetInstallOnce) {
    Input::enable();
    // The second call must add no listeners, or events would be handled twice.
    Input::enable();
    EXPECT_EQ(host->listenOn, 1);
    EXPECT_TRUE(Input::_enabled);
    EXPECT_EQ(Input::_swipeDirection, -1);
    ASSERT_TRUE(Input::_takAgent);
    EXPECT_EQ(host->root->gestureListeners.size(), 1u) << "the swipe listener on the root";
    Input::define("c", {37});
    Input::onKeyDown(key(37));
    Input::resetStatics();
    // The fixture's own reset ran before this host was attached, so the one call counted here
    // comes from the line above.
    EXPECT_EQ(host->listenOff, 1);
    EXPECT_FALSE(Input::_enabled);
    EXPECT_TRUE(Input::_controlMap.empty() && Input::_keyControlMap.empty() && Input::_key.empty());
    EXPECT_FALSE(Input::_takAgent);
    // The fake stores the last list of event types it was given, so an empty one means pointer
    // listening was withdrawn.
    EXPECT_TRUE(host->root->listened.empty()) << "the old recogniser left the root";
    EXPECT_TRUE(host->root->gestureListeners.empty());
    Input::enable();
    EXPECT_EQ(host->listenOn, 2);
    // Without a host, both the reset and enable() must return quietly.
    Input::setHost(nullptr);
    Input::resetStatics();
    Input::enable();
    EXPECT_FALSE(Input::_enabled) << "no stage, nothing installed";
}

TEST_F(ControlSteps, InputAnswersByName) {
    const runtime::ClassInfo* input = runtime::classes::find("com.corvex.Input");
    ASSERT_NE(input, nullptr);
    // Fetches the static method as a value and calls it with a list of dynamic arguments, the
    // route taken by code that knows just the name.
    auto call = [&](const char* name, runtime::List args = {}) {
        return input->getStaticByName(name).second.call(args);
    };
    call("define", {Dynamic("jump"), Dynamic::newList({Dynamic(32), Dynamic(33)})});
    // The key handlers take the keyboard event itself.
    call("onKeyDown", {Dynamic(key(32))});
    EXPECT_EQ(host->take(), std::vector<std::string>{"anyDown 32"});
    EXPECT_TRUE(call("check", {Dynamic("jump")}).toBool());
    EXPECT_FALSE(call("check", {Dynamic("walk")}).toBool());
    EXPECT_TRUE(input->setStaticByName("mouseX", Dynamic(12.5)));
    EXPECT_EQ(Input::mouseX, 12.5);

    // getKeys hands out the control's own list by name too.
    Dynamic keys = call("getKeys", {Dynamic("jump")});
    ASSERT_TRUE(keys.isList());
    keys.list()->push_back(Dynamic(90));
    EXPECT_EQ(codes(Input::_controlMap.at("jump")->keys), (std::vector<int>{32, 33, 90}));
    EXPECT_TRUE(call("getKeys", {Dynamic("none")}).isNull());

    // The state maps answer as maps and lists.
    Dynamic controls = input->getStaticByName("_controlMap").second;
    ASSERT_TRUE(controls.isTextMap());
    // Compares pointers: the map seen by name holds the same control object as the C++ map.
    EXPECT_EQ(controls.textMap()->at("jump").objectAs<Control>(), Input::_controlMap.at("jump"));
    EXPECT_EQ(input->getStaticByName("_keyControlMap").second.intMap()->count(33), 1u);
    // The held keys form a list indexed by key code, so the entry at 32 tells whether that key is
    // down.
    EXPECT_TRUE(input->getStaticByName("_key").second.list()->at(32).toBool());
    EXPECT_TRUE(input->getStaticByName("multiTouchPoints").second.isNull());
    // A pending direction is turned into a swipe flag and a listener call by the next update();
    // here 1 means right.
    ASSERT_TRUE(input->setStaticByName("_swipeDirection", Dynamic(1)));
    Input::update();
    EXPECT_TRUE(Input::swipedRight);

    // Releases the control while key 32 is still down, so check() follows the control's own state
    // and not the key's.
    call("controlReleased", {controls.textMap()->at("jump")});
    EXPECT_FALSE(Input::check("jump"));
    call("onKeyUp", {Dynamic(key(32, false))});
    // "swiped" was recorded by the update() above and so comes first. The control's press and
    // release leave no entry, because "jump" is not being watched.
    EXPECT_EQ(host->take(), (std::vector<std::string>{"swiped", "anyUp 32"}));

    auto control = Input::_controlMap.at("jump");
    EXPECT_EQ(control->getFieldByName("name").toText(), "jump");
    EXPECT_TRUE(control->getFieldByName("keys").list() == control->keys);
    EXPECT_TRUE(control->getFieldByName("buttons").list()->empty());
    const runtime::ClassInfo* controlClass = runtime::classes::find("com.corvex.Control");
    ASSERT_NE(controlClass, nullptr);
    // The registry passes the list on as constructor arguments, so "dash" becomes the control's
    // name.
    auto made = controlClass->create({Dynamic("dash")});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getFieldByName("name").toText(), "dash");
}

TEST_F(ControlSteps, NewControlIsIdle) {
    Control c("jump");
    EXPECT_EQ(c.name, "jump");
    ASSERT_TRUE(c.keys);
    EXPECT_TRUE(c.keys->empty());
    EXPECT_TRUE(c.buttons.empty());
    EXPECT_FALSE(c.down || c.pressed || c.released);
    EXPECT_EQ(c.pressure, 0);
    // A key list written away by name is an empty one again.
    Input::define("c", {37});
    Input::_controlMap.at("c")->setFieldByName("keys", Dynamic());
    // Key 37 still leads to the control although its key list is gone; the press has to cope with
    // that.
    Input::onKeyDown(key(37));
    Input::mapKey(38, "c");
    // The new list starts with 38 alone; 37 does not return.
    EXPECT_EQ(codes(Input::getKeys("c")), std::vector<int>{38});
}

TEST_F(ControlSteps, AGameReloadResetsInputWithTheOtherClasses) {
    Config::loadFromString(R"({"stageWidth":320,"keys":{"jump":["SPACE"]}})", false);
    Input::enable();
    // Set by the recogniser that enable() creates.
    EXPECT_TRUE(TakGestureAgent::initialized);
    Input::define("jump", {32});
    Input::onKeyDown(key(32));
    // Resets the registered classes together, Input and the gesture recogniser among them.
    runtime::resetAllStatics();
    EXPECT_FALSE(Input::_enabled);
    EXPECT_TRUE(Input::_controlMap.empty());
    EXPECT_EQ(host->listenOff, 1);
    EXPECT_FALSE(TakGestureAgent::initialized) << "the next recogniser measures the stage anew";
    // The configuration survives the reload, so the controls can be built again.
    EXPECT_EQ(Config::stageWidth, 320);
    // The control map was shown empty above, so the key found next can come just from the
    // configuration, where "SPACE" stands for code 32.
    Input::loadInputConfig();
    EXPECT_EQ(codes(Input::getKeys("jump")), std::vector<int>{32});
}

}  // namespace
}  // namespace input_controls_test
