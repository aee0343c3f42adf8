/*
 * Turns one SDL event at a time into raw input events, appended in the order they came. A key-down
 * that types text is held in pendingDown_ until the next event shows whether its character
 * follows. Mouse positions pass through the stage mapping, and joystick events are handed on
 * without adding anything to the output.
 */
#include "platform/input/sdl/SdlInputTranslator.h"

#include "platform/input/sdl/SdlJoysticks.h"
#include "platform/input/sdl/SdlKeys.h"

namespace platform {

SdlInputTranslator::SdlInputTranslator(ToStage toStage, SdlJoysticks* joysticks)
    : toStage_(std::move(toStage)), joysticks_(joysticks) {}

std::pair<double, double> SdlInputTranslator::stage(double x, double y) const {
    return toStage_ ? toStage_(x, y) : std::pair{x, y};
}

void SdlInputTranslator::flush(std::vector<InputEvent>& out) {
    if (pendingDown_) {
        out.emplace_back(*pendingDown_);
        pendingDown_.reset();
    }
}

bool SdlInputTranslator::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (e.type == SDL_TEXTINPUT) {
        if (pendingDown_) {
            // Only the first character fits in the key event; a result of 0 leaves the code the
            // key-down came with.
            if (int cp = firstCodePoint(e.text.text)) pendingDown_->charCode = cp;
            flush(out);
        }
        out.emplace_back(TextInput{e.text.text});
        return true;
    }
    // Any event other than text ends the wait, so the held key goes out ahead of it. The output
    // can therefore grow even when the result is false.
    flush(out);
    switch (e.type) {
        case SDL_KEYDOWN: {
            // A code of 97 without ctrl is held back, while 13 or 127 goes out at once.
            KeyInput k = keyInputFromSdl(e.key);
            // Keys that type printable text wait for the text event; the rest
            // (arrows, Enter, Escape, modifiers, ctrl chords) go out at once.
            if (k.charCode >= 32 && k.charCode != 127 && !k.ctrl) pendingDown_ = k;
            else out.emplace_back(k);
            return true;
        }
        case SDL_KEYUP:
            out.emplace_back(keyInputFromSdl(e.key));
            return true;
        case SDL_MOUSEMOTION: {
            auto [x, y] = stage(e.motion.x, e.motion.y);
            // Kept in stage coordinates for the wheel case, which reports the last known pointer
            // position.
            lastX_ = x; lastY_ = y;
            out.emplace_back(MouseMoveInput{x, y});
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            auto b = mouseButtonFromSdl(e.button.button);
            // A button with no counterpart counts as handled but yields nothing.
            if (!b) return true;
            auto [x, y] = stage(e.button.x, e.button.y);
            lastX_ = x; lastY_ = y;
            out.emplace_back(MouseButtonInput{e.type == SDL_MOUSEBUTTONDOWN, *b, x, y, e.button.clicks});
            return true;
        }
        case SDL_MOUSEWHEEL:
            out.emplace_back(MouseWheelInput{lastX_, lastY_, wheelDeltaFromSdl(e.wheel)});
            return true;
        case SDL_JOYDEVICEADDED: case SDL_JOYDEVICEREMOVED: case SDL_JOYAXISMOTION:
        case SDL_JOYBUTTONDOWN: case SDL_JOYBUTTONUP: case SDL_JOYHATMOTION: case SDL_JOYBALLMOTION:
            if (joysticks_) joysticks_->handle(e);
            return true;
        default:
            return false;
    }
}

}  // namespace platform
