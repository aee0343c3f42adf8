#pragma once

#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

namespace platform {

/// Input events injected from outside the window (tests, headless runs, the
/// live link); the frame loop delivers them between frames, after the
/// window's own events. Main thread only.
class InputQueue {
public:
    void push(InputEvent event) { events_.push_back(std::move(event)); }

    /// A key down and, unless `hold`, its key up; `charCode` as the key types it.
    void key(int keyCode, int charCode = 0, bool hold = false);
    void keyUp(int keyCode, int charCode = 0);
    /// Text as typed (a text event; no key events).
    void text(const std::string& utf8);
    void mouseMove(double x, double y);
    void click(double x, double y, MouseButton button = MouseButton::Left);
    void mouseButton(bool down, double x, double y, MouseButton button = MouseButton::Left);
    void wheel(int delta, double x = 0, double y = 0);

    /// Everything queued so far, in order; the queue ends empty.
    std::vector<InputEvent> drain();
    bool empty() const { return events_.empty(); }

private:
    std::vector<InputEvent> events_;
};

}  // namespace platform
