#pragma once

#include <optional>
#include <string_view>

#include <SDL.h>

#include "platform/input/InputEvent.h"

namespace platform {

/// Key codes at and above this value are not keys of the system's table; the
/// input layer drops them. Keys SDL knows but the table lacks are delivered as
/// kUnmappedKeyBase + SDL scancode so that they stay distinguishable.
inline constexpr int kUnmappedKeyBase = 7001;

/// The system's key code of an SDL key. Letters and digits follow the keyboard
/// layout (the SDL keycode); where the layout gives no Latin letter or digit,
/// the physical position (scancode) decides. Keypad keys always go by scancode.
int keyCodeFromSdl(SDL_Keycode key, SDL_Scancode scancode);

/// 0 standard, 1 left, 2 right, 3 numeric pad.
int keyLocationFromSdl(SDL_Keycode key, SDL_Scancode scancode);

/// The character a key types under the given modifiers when no text event
/// follows (keys such as Enter, Tab, Backspace, Escape, Delete and the keypad);
/// 0 for keys that type nothing.
int charCodeFromSdl(SDL_Keycode key, SDL_Scancode scancode, Uint16 mod);

/// A keyboard event in the system's terms; `repeat` is SDL's auto-repeat mark.
KeyInput keyInputFromSdl(const SDL_KeyboardEvent& event);

/// The first Unicode code point of a UTF-8 text (0 for an empty or broken one).
int firstCodePoint(std::string_view utf8);

/// The button of an SDL mouse button number; none for the extra buttons.
std::optional<MouseButton> mouseButtonFromSdl(Uint8 button);

/// Wheel lines, positive away from the user (SDL's flipped direction undone).
int wheelDeltaFromSdl(const SDL_MouseWheelEvent& event);

}  // namespace platform
