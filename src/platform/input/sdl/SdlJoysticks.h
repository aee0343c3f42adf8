#pragma once

#include <map>

// SDL's types, declared here so that users of this header need no SDL headers.
union SDL_Event;
struct _SDL_Joystick;

namespace platform {

class Joysticks;

/// Feeds SDL's joystick devices into a `Joysticks`: opens each device SDL
/// reports, turns its events into the device calls and closes the devices
/// it opened when it ends. Needs SDL's joystick subsystem for its whole life.
class SdlJoysticks {
public:
    /// `joysticks` must outlive this object.
    explicit SdlJoysticks(Joysticks& joysticks) : joysticks_(joysticks) {}
    ~SdlJoysticks();
    SdlJoysticks(const SdlJoysticks&) = delete;
    SdlJoysticks& operator=(const SdlJoysticks&) = delete;

    /// Opens the devices SDL already lists.
    void openDevices();
    /// Handles SDL_JOY* events; other events are ignored.
    void handle(const SDL_Event& event);

private:
    Joysticks& joysticks_;
    std::map<int, _SDL_Joystick*> handles_;
};

}  // namespace platform
