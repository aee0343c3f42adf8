#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace platform {

/// Where a hat switch points; a diagonal sets two flags.
struct HatPosition {
    bool left = false, right = false, up = false, down = false;
    bool centered() const { return !left && !right && !up && !down; }
};

/// One connected joystick or gamepad. Handlers are owned by the joystick and
/// stay registered until the caller clears them; they run on the main thread
/// while `Joysticks` dispatches.
class Joystick : public runtime::Object {
public:
    Joystick(int id, std::string name, int numAxes, int numButtons, int numHats)
        : id_(id), name_(std::move(name)), numAxes_(numAxes), numButtons_(numButtons), numHats_(numHats) {}

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    int numAxes() const { return numAxes_; }
    int numButtons() const { return numButtons_; }
    int numHats() const { return numHats_; }
    bool connected() const { return connected_; }

    std::vector<std::function<void(int axis, double value)>> onAxisMove;  ///< value -1 to 1
    std::vector<std::function<void(int button)>> onButtonDown;
    std::vector<std::function<void(int button)>> onButtonUp;
    std::vector<std::function<void(int hat, HatPosition)>> onHatMove;
    std::vector<std::function<void(int ball, double dx, double dy)>> onTrackballMove;
    std::vector<std::function<void()>> onDisconnect;

private:
    friend class Joysticks;
    int id_;
    std::string name_;
    int numAxes_, numButtons_, numHats_;
    bool connected_ = true;
};

using JoystickPtr = std::shared_ptr<Joystick>;

/// The joystick devices. Devices come and go, and report their input, through
/// the calls below: the SDL backend (sdl/SdlJoysticks) makes them from SDL's
/// device events; a headless run or a test makes them directly, through the
/// very same dispatch.
class Joysticks {
public:
    Joysticks() = default;
    Joysticks(const Joysticks&) = delete;
    Joysticks& operator=(const Joysticks&) = delete;

    /// Handlers called with every newly connected device.
    std::vector<std::function<void(const JoystickPtr&)>> onConnect;

    /// The devices connected now, by id order.
    std::vector<JoystickPtr> devices() const;
    JoystickPtr device(int id) const;

    /// A device appears; one already there under `id` is disconnected first.
    JoystickPtr connect(int id, const std::string& name, int numAxes, int numButtons, int numHats);
    void disconnect(int id);
    void axis(int id, int axis, double value);
    void button(int id, int button, bool down);
    void hat(int id, int hat, HatPosition position);
    void trackball(int id, int ball, double dx, double dy);

private:
    std::map<int, JoystickPtr> devices_;
};

}  // namespace platform
