#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// A display object that can be the target of mouse and keyboard events.
class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    /// Double clicks are reported only to objects that enable them.
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool v) { tabEnabled_ = v; }
    bool isInteractive() const override { return true; }

private:
    bool mouseEnabled_ = true, doubleClickEnabled_ = false, tabEnabled_ = false;
};

}  // namespace platform
